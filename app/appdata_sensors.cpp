// Sensor attachment: the drivers made for the sensors the USB and network monitors find, the errors
// they report, and which range each one goes to.
#include "app/appdata.h"

#include "devices/ipdevice.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "hardware/hardwaredata.h"

// Several disconnect and destroy handlers can report the same driver, and a guarded pointer may
// already be null. The null and contains checks turn every repeat call into a no-op.
void AppData::removeDevice(KavriQZBase* driver)
{
    if (driver && m_devices->contains(driver))
        m_devices->remove(driver);
}

void AppData::reportDeviceErrors(KavriQZBase* driver, bool usb)
{
    UsbDeviceBase* usbDevice = qobject_cast<UsbDeviceBase*>(driver->device());
    // The usb flag says which transport the error came from. A driver whose device is now of the
    // other kind is skipped, and usbDevice is known to be non-null wherever usb is true below.
    if (usb ? !usbDevice : !qobject_cast<IpDevice*>(driver->device()))
        return;
    if (!m_log)
        return;
    // Each condition is checked on its own, so one error notification can log several messages.
    if (driver->unsupportedHardware())
        m_log->error(tr("The device is not supported by this version of software"));
    if (driver->hardwareServiceRequired())
        m_log->error(tr("Service required. Please contact KAVRI tech support"));
    if (usb && usbDevice->errorNoWinUsbDriver())
        m_log->error(tr("The device driver for the KAVRI device is not installed or outdated. Please download and "
                        "install the latest driver from <a href=\"%1\">%1</a>.")
                         .arg(QStringLiteral("https://www.kavri-electronics.example/drivers")));
    if (usb && usbDevice->errorInsufficientPermission())
        m_log->error(tr("Insufficient permission for usb device"));
    if (driver->firmwareStubUpgradeRequired() || driver->firmwareUpgradeRequired()
        || driver->firmwareWiFiUpgradeRequired())
        m_log->error(tr("The device firmware is outdated. Please update to latest version"));
}

// The driver class is chosen from the product value. A product not listed creates no driver and
// leaves the device unhandled.
void AppData::onNewUsbDevice(UsbDeviceBase* device)
{
    if (!device)
        return;
    KavriQZBase* driver = nullptr;
    switch (device->product()) {
    case 0x1F01:
    case 0x00FF:
        driver = new KavriQZ;
        break;
    case 0x2017:
        driver = new KavriQZW;
        break;
    default:
        return;
    }
    // The lambdas hold this guard rather than the raw pointer. If the driver is deleted first,
    // guard.data() returns null and each handler does nothing.
    const QPointer<KavriQZBase> guard(driver);
    connect(device, &UsbDeviceBase::disconnected, this, [this, guard] { removeDevice(guard.data()); });
    connect(device, &QObject::destroyed, this, [this, guard] { removeDevice(guard.data()); });
    connect(driver, &KavriQZBase::errorChanged, this, [this, guard](bool error) {
        if (error && guard)
            reportDeviceErrors(guard.data(), true);
    });
    // The serial number is only matched against the ranges once the driver reports it is
    // initialized.
    connect(driver, &KavriQZBase::initializedChanged, this, [this, guard](bool initialized) {
        if (initialized && guard)
            attachUsbDriver(guard.data());
    });
    // The handlers are connected before set_device hands the device over, so an errorChanged or
    // initializedChanged raised from then on is not missed.
    driver->set_device(device);
    m_devices->append(driver);
}

void AppData::attachUsbDriver(KavriQZBase* driver)
{
    // An empty serial number cannot be told apart from other sensors, so nothing is attached
    // automatically.
    const QString serial = driver->serialNumber();
    // A range without a remembered sensor is in its selection step and chooses by hand.
    if (serial.isEmpty())
        return;
    // The first range whose remembered serial matches takes the USB driver; any later matching
    // range is left alone.
    for (int i = 0; i < m_ranges->count(); ++i) {
        HardwareData* hardware = m_ranges->at(i)->hardware();
        if (!hardware || hardware->serialNumber() != serial)
            continue;
        // If that range is currently driven over the network, its link is cut, so only the USB
        // driver talks to the sensor.
        if (KavriQZW* wireless = qobject_cast<KavriQZW*>(hardware->device())) {
            if (IpDevice* link = wireless->ipDevice())
                link->disconnectFromDevice();
        }
        hardware->set_device(driver);
        return;
    }
    // When no range remembers the sensor, the network entry with the same serial is removed from
    // the discovered links, so the sensor is not listed twice. Only the first match is removed.
    if (!m_ipDeviceMonitor)
        return;
    QQmlObjectListModel<IpDevice>* links = m_ipDeviceMonitor->devices();
    for (int i = 0; i < links->count(); ++i) {
        IpDevice* link = links->at(i);
        if (link && link->serialNumber() == serial) {
            links->remove(link);
            return;
        }
    }
}

// A discovered link is connected automatically only to a range that remembers its serial and has
// no device yet. The empty-serial check stops an empty serial on both sides from counting as a
// match.
void AppData::onIpDeviceDiscovered(IpDevice* device)
{
    if (!device)
        return;
    for (int i = 0; i < m_ranges->count(); ++i) {
        RangeBase* range = m_ranges->at(i);
        HardwareData* hardware = range->hardware();
        if (!hardware || hardware->device())
            continue;
        if (!hardware->serialNumber().isEmpty() && hardware->serialNumber() == device->serialNumber()) {
            connectDevice(range, device);
            return;
        }
    }
}

// Returns the first wireless driver bound to this link, or null when none is.
KavriQZW* AppData::driverOfLink(IpDevice* link) const
{
    for (int i = 0; i < m_devices->count(); ++i) {
        KavriQZW* wireless = qobject_cast<KavriQZW*>(m_devices->at(i));
        if (wireless && wireless->ipDevice() == link)
            return wireless;
    }
    return nullptr;
}

// Accepts a wired driver, a wireless driver or a bare network link, and tries them in that order.
void AppData::connectDevice(QObject* rangeObject, QObject* device)
{
    RangeBase* range = qobject_cast<RangeBase*>(rangeObject);
    HardwareData* hardware = range ? range->hardware() : nullptr;
    if (!hardware || !device)
        return;

    if (KavriQZ* wired = qobject_cast<KavriQZ*>(device)) {
        // The serial is stored in the range so that attachUsbDriver and onIpDeviceDiscovered can
        // find it again later.
        hardware->update_serialNumber(wired->serialNumber());
        hardware->set_device(wired);
        return;
    }
    if (KavriQZW* wireless = qobject_cast<KavriQZW*>(device)) {
        KavriQZW* current = qobject_cast<KavriQZW*>(hardware->device());
        // Picking the sensor the range already uses must not cut its own link.
        if (current && current != wireless) {
            if (IpDevice* link = current->ipDevice())
                link->disconnectFromDevice();
        }
        hardware->update_serialNumber(wireless->serialNumber());
        hardware->set_device(wireless);
        return;
    }
    IpDevice* link = qobject_cast<IpDevice*>(device);
    if (!link)
        return;

    // A link carries one conversation: a second driver on it would fight the first over every
    // request, so a link that already has a driver keeps it and the range takes that one.
    if (KavriQZW* existing = driverOfLink(link)) {
        // Re-pointing m_linkRange makes this range the one that gets the driver. If the driver is
        // not initialized yet, its initializedChanged handler, installed when it was created, sets
        // the device later through this map.
        m_linkRange.insert(existing, range);
        hardware->update_serialNumber(link->serialNumber());
        if (existing->initialized())
            hardware->set_device(existing);
        return;
    }

    KavriQZW* driver = new KavriQZW;
    const QPointer<KavriQZBase> guard(driver);
    const QPointer<IpDevice> linkGuard(link);
    m_linkRange.insert(driver, range);
    // The raw pointer is only used as a map key here and is never dereferenced, so it is still
    // valid to use after destruction.
    connect(driver, &QObject::destroyed, this, [this, driver] { m_linkRange.remove(driver); });
    // Losing the link drops both the driver and the link from their lists; linkGuard stops a
    // deleted link from being removed again.
    connect(link, &IpDevice::disconnected, this, [this, guard, linkGuard] {
        removeDevice(guard.data());
        if (linkGuard && m_ipDeviceMonitor)
            m_ipDeviceMonitor->devices()->remove(linkGuard.data());
    });
    connect(link, &QObject::destroyed, this, [this, guard] { removeDevice(guard.data()); });
    connect(driver, &KavriQZBase::errorChanged, this, [this, guard](bool error) {
        if (error && guard)
            reportDeviceErrors(guard.data(), false);
    });
    connect(driver, &KavriQZBase::initializedChanged, this, [this, guard](bool initialized) {
        if (!initialized || !guard)
            return;
        // The range is looked up at initialization time rather than captured, so a later
        // connectDevice for the same link redirects the driver. A range deleted meanwhile yields
        // null and is skipped.
        RangeBase* target = m_linkRange.value(guard.data()).data();
        if (target && target->hardware())
            target->hardware()->set_device(guard.data());
    });
    hardware->update_serialNumber(link->serialNumber());
    driver->_set_device(link);
    m_devices->append(driver);
}
