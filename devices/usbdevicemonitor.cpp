/*
 * Discovers the sensors' USB interfaces through the shared UsbBackend and keeps the base class's
 * device list in step with them. A table maps product ids to interface class GUIDs, and paths are
 * built from a class and parsed back into vendor, product and class before a device is listed.
 * start checks the vendor and the filter, registers for plug notices, then enumerates what is
 * already present. Notices are posted to this object's thread and applied by onDeviceChange.
 * cleanup drops the registration and runs on start, stop and destruction.
 */
#include "devices/usbdevicemonitor.h"
#include "devices/usbbackend.h"
#include "devices/usbdevice.h"

#include <QRegularExpression>

namespace {

struct ProductClass {
    ushort product;
    const char* guid;
};

// Order matters: rows 1 and 2 share one class, and a lookup by class finds row 1.
const ProductClass productTable[] = {
    { 0x0020, "{7D318304-5D35-11D2-9420-00105A075F6B}" },
    { 0x0013, "{448A342C-4663-4C50-AB76-24A45DA27C03}" },
    { 0x000A, "{448A342C-4663-4C50-AB76-24A45DA27C03}" },
    { 0x0002, "{14EA0900-B960-11D7-AAEC-0090F5067976}" },
    { 0x0005, "{22208D80-EAC3-11D7-AAEC-0090F5067976}" },
    { 0x1F01, "{6DD29847-8B42-4AB4-AB06-4B9BF751334C}" },
    { 0x2017, "{BA3DAAB5-94A2-48FA-8D4A-3873BA1FAD65}" },
    { 0x000E, "{8E42B302-E8EA-4AFC-994F-45F9C4F4C718}" },
    { 0x0017, "{2F60BE07-4F40-4A1A-A03E-2DDD80D0A40A}" },
    { 0x00FF, "{F4D2667F-49BB-478D-8B9D-9D83C4AA7A0F}" },
};

// Upper-cased so the text matches the upper-case GUID pattern that getKavriDeviceInfo searches a
// path for.
QString guidText(const QUuid& guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

} // namespace

UsbDeviceMonitor::UsbDeviceMonitor(QObject* parent)
    : UsbDeviceMonitorBase(parent)
{
}

UsbDeviceMonitor::~UsbDeviceMonitor()
{
    cleanup();
}

bool UsbDeviceMonitor::getKavriProductGuid(ushort product, QUuid& guid)
{
    for (const ProductClass& row : productTable) {
        if (row.product == product) {
            guid = QUuid(QLatin1String(row.guid));
            return true;
        }
    }
    return false;
}

ushort UsbDeviceMonitor::getKavriProductId(const QString& text)
{
    // Unparsable text gives a null UUID and so 0. UUIDs are compared by value, so the case of the
    // hex digits does not matter.
    const QUuid guid = QUuid::fromString(text);
    if (guid.isNull())
        return 0;
    for (const ProductClass& row : productTable) {
        if (QUuid(QLatin1String(row.guid)) == guid)
            return row.product;
    }
    return 0;
}

// Vendor and product come from the hex after VID_ and PID_, e.g. VID_ABCD&PID_0012 gives 0xABCD
// and 0x0012. info.path is set even on failure, and vendor and product are already written when
// only the GUID check fails.
bool UsbDeviceMonitor::getKavriDeviceInfo(const QString& path, DeviceInfo& info)
{
    static const QRegularExpression ids(QStringLiteral("VID_(\\w+)&PID_(\\w+)"));
    static const QRegularExpression guid(
        QStringLiteral("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}"));
    info.path = path;
    const QRegularExpressionMatch m = ids.match(path);
    if (!m.hasMatch())
        return false;
    bool vendorOk = false;
    bool productOk = false;
    const uint vendor = m.captured(1).toUInt(&vendorOk, 16);
    const uint product = m.captured(2).toUInt(&productOk, 16);
    // An id wider than 16 bits would be cut to another, valid-looking id.
    if (!vendorOk || !productOk || vendor > 0xFFFF || product > 0xFFFF)
        return false;
    info.vendor = quint16(vendor);
    info.product = quint16(product);
    const QRegularExpressionMatch g = guid.match(path);
    if (!g.hasMatch())
        return false;
    return getKavriProductId(g.captured(0)) != 0;
}

QStringList UsbDeviceMonitor::enumerate(ushort vendor, ushort product)
{
    Q_UNUSED(vendor);
    QUuid cls;
    if (!getKavriProductGuid(product, cls))
        return {};
    UsbBackend* backend = UsbBackend::instance();
    if (!backend || !backend->isValid())
        return {};
    QStringList paths;
    // Every present device whose own product maps to the same class is listed, so two products
    // that share a class yield each other's interfaces.
    for (const UsbPresentDevice& d : backend->presentDevices()) {
        QUuid own;
        if (getKavriProductGuid(d.product, own) && own == cls)
            paths.append(usbInterfacePath(d, guidText(own)));
    }
    return paths;
}

bool UsbDeviceMonitor::start()
{
    cleanup();
    if (vendor() != 0x1224) {
        qCCritical(lcUsb, "unsupported vendor id:0x%04x", vendor());
        return false;
    }
    QUuid unused;
    // One filtered id without a table row makes start fail before any registration.
    for (quint16 id : productFilter()) {
        if (!getKavriProductGuid(id, unused))
            return false;
    }

    UsbBackend* backend = UsbBackend::instance();
    if (!backend || !backend->isValid())
        return false;
    // Each start takes a new number for the callback to capture, so notices still queued from an
    // earlier registration fail the comparison at delivery.
    const int session = ++m_watchSession;
    m_watch = backend->watchPlugs(vendor(), [this, session](bool arrived, const UsbPresentDevice& d) {
        QUuid cls;
        if (!getKavriProductGuid(d.product, cls))
            return;
        const QString path = usbInterfacePath(d, guidText(cls));
        // Handling is queued onto this object's thread. At delivery, a zero m_watch (stopped) or a
        // different session (restarted) drops the notice.
        QMetaObject::invokeMethod(
            this,
            [this, session, arrived, path] {
                if (m_watch && session == m_watchSession)
                    onDeviceChange(arrived, path);
            },
            Qt::QueuedConnection);
    });
    m_backend = backend;
    if (!m_watch) {
        cleanup();
        return false;
    }

    QStringList paths;
    if (productFilter().isEmpty()) {
        for (const ProductClass& row : productTable)
            paths += enumerate(vendor(), row.product);
    } else {
        for (quint16 id : productFilter())
            paths += enumerate(vendor(), id);
    }
    for (const QString& path : qAsConst(paths)) {
        DeviceInfo info;
        // Rows sharing a class enumerate the same interface twice; it is listed once.
        if (!accepts(path, info) || findDevice(path))
            continue;
        auto* device = new UsbDevice(path, info.vendor, info.product);
        deviceList()->append(device);
        emit deviceAdded(device);
    }
    return true;
}

void UsbDeviceMonitor::stop()
{
    cleanup();
}

void UsbDeviceMonitor::cleanup()
{
    // Without both a registration and its backend there is nothing to unwatch, but zeroing m_watch
    // still stops queued notices.
    if (!m_watch || !m_backend) {
        m_watch = 0;
        return;
    }
    m_backend->unwatchPlugs(m_watch);
    m_watch = 0;
    m_backend = nullptr;
}

// A vendor of 0 accepts any vendor and an empty filter accepts any product. The product tested is
// the one parsed from the path.
bool UsbDeviceMonitor::accepts(const QString& path, DeviceInfo& info) const
{
    if (!getKavriDeviceInfo(path, info))
        return false;
    if (vendor() != 0 && info.vendor != vendor())
        return false;
    return productFilter().isEmpty() || productFilter().contains(info.product);
}

UsbDeviceBase* UsbDeviceMonitor::findDevice(const QString& path) const
{
    for (int row = 0; row < deviceList()->count(); ++row) {
        UsbDeviceBase* device = deviceList()->at(row);
        if (device && device->address() == path)
            return device;
    }
    return nullptr;
}

void UsbDeviceMonitor::onDeviceChange(bool arrived, const QString& rawPath)
{
    // Upper-cased because the GUID pattern matches only upper-case hex and listed paths are
    // compared exactly.
    const QString path = rawPath.toUpper();
    DeviceInfo info;
    if (!accepts(path, info))
        return;
    if (arrived) {
        // A device that arrives between the plug registration and the enumeration is reported by both.
        if (findDevice(path))
            return;
        auto* device = new UsbDevice(path, info.vendor, info.product);
        deviceList()->append(device);
        emit deviceConnected(device);
    } else if (UsbDeviceBase* device = findDevice(path)) {
        // disconnected is emitted while the device is still listed, before remove takes it out.
        emit device->disconnected();
        deviceList()->remove(device);
    }
}
