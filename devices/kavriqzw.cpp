// The wireless sensor's driver: binding it to a USB or network transport, the link's own events,
// and handing each completed request to the stage machine that sent it. The stage machines, the
// sample stream and the Wi-Fi operations are in the kavriqzw_*.cpp files beside this one.
#include "devices/kavriqzw.h"

#include "devices/ipdevice.h"
#include "devices/usbdevicebase.h"

Q_LOGGING_CATEGORY(qzwLog, "qzw", QtWarningMsg)

KavriQZW::KavriQZW(QObject* parent)
    : KavriQZBase(parent)
    , m_wlanProfiles(new QQmlObjectListModel<WlanProfile>(this))
{
    qRegisterMetaType<KavriQZW::FirmwareState>("KavriQZW::FirmwareState");
    kq::registerDeviceMetaTypes();
    connect(&m_waitTimer, &QTimer::timeout, this, &KavriQZW::_syncFirmwareState);
}

KavriQZW::~KavriQZW()
{
    _set_device(nullptr);
}

IpDevice* KavriQZW::ipDevice() const
{
    return qobject_cast<IpDevice*>(m_device.data());
}

void KavriQZW::_set_device(QObject* device)
{
    if (device == m_device.data())
        return;

    if (QObject* old = m_device.data()) {
        disconnect(old, nullptr, this, nullptr);
        if (auto* usb = qobject_cast<UsbDeviceBase*>(old))
            _stopAndClose(usb);
        else if (auto* ip = qobject_cast<IpDevice*>(old))
            ip->disconnectFromDevice();
        _releaseSync();
        _reset();
        _storeDevice(nullptr);
        emit ipDeviceChanged();
    }

    if (auto* usb = qobject_cast<UsbDeviceBase*>(device)) {
        // Before the base's own handler, which resets the driver: the run in progress is still known.
        connect(usb, &QObject::destroyed, this, &KavriQZW::_transportDestroyed);
        _storeDevice(usb);
        emit ipDeviceChanged();
        if (usb->vendor() != Vendor || usb->product() != Product) {
            _markUnsupportedHardware();
            usb->setOpened(false);
            return;
        }
        update_hardwareProduct(Product);
        update_usbPowered(true);
        connect(usb, &UsbDeviceBase::data, this, &KavriQZW::_data);
        connect(usb, &UsbDeviceBase::requestCompleted, this, &KavriQZW::_requestCompleted);
        if (!usb->open()) {
            update_error(true);
            return;
        }
        update_connected(true);
        _nextInitStage();
    } else if (auto* ip = qobject_cast<IpDevice*>(device)) {
        connect(ip, &QObject::destroyed, this, &KavriQZW::_transportDestroyed);
        _storeDevice(ip);
        emit ipDeviceChanged();
        if (ip->product() != Product) {
            _markUnsupportedHardware();
            return;
        }
        update_hardwareProduct(Product);
        update_stub(ip->stub());
        update_hardwareVersion(ip->hardwareVersion());
        update_firmwareVersion(ip->firmwareVersion());
        update_hardwareModel(ip->hardwareModel());
        update_serialNumber(ip->serialNumber());
        update_charge(ip->charge());
        update_usbPowered(ip->usbPowered());
        update_charging(ip->charging());
        update_voltage(ip->voltage());
        connect(ip, &IpDevice::connected, this, &KavriQZW::_linkConnected);
        connect(ip, &IpDevice::disconnected, this, &KavriQZW::_linkDisconnected);
        connect(ip, &IpDevice::stubChanged, this, &KavriQZBase::update_stub);
        connect(ip, &IpDevice::hardwareVersionChanged, this, &KavriQZBase::update_hardwareVersion);
        connect(ip, &IpDevice::firmwareVersionChanged, this, &KavriQZBase::update_firmwareVersion);
        connect(ip, &IpDevice::eventData, this, &KavriQZW::_eventData);
        connect(ip, &IpDevice::data, this, &KavriQZW::_data);
        connect(ip, &IpDevice::requestCompleted, this, &KavriQZW::_requestCompleted);
        connect(ip, &IpDevice::error, this, &KavriQZW::_linkError);
        ip->connectToDevice();
    }
}

void KavriQZW::_transportDestroyed()
{
    _releaseSync();
    emit ipDeviceChanged();
}

void KavriQZW::_linkConnected()
{
    update_connected(true);
    if (stub())
        _nextStubStage(false);
    else
        _nextInitStage();
}

void KavriQZW::_linkDisconnected()
{
    update_connected(false);
}

void KavriQZW::_linkError()
{
    update_error(true);
}

void KavriQZW::_reset()
{
    KavriQZBase::_reset();
    m_initStage = 1;
    m_stubStage = 1;
    set_firmware(nullptr);
    m_firmwareUpdateStage = 1;
    m_updateChunk = 0;
    m_stubChunkSize = 0;
    m_stubTotalBytes = 0;
    m_stubWrittenBytes = 0;
    m_sectionIndex = 0;
    m_sectionData.clear();
    m_updateOffset = 0;
    m_startUpdatePending = false;
    m_wlanProfiles->clear();
    m_deleteProfileIndex = -1;
    m_addProfile.ssid.clear();
    m_deleteSsid.clear();
    m_reloadProfiles = false;
    m_expectedPayload = 0;
    update_macAddress(QString());
    update_wifiMode(0);
    update_accessPointSSID(QByteArray());
    update_SSID(QByteArray());
}

bool KavriQZW::_sendAsync(const VendorRequest& request)
{
    if (IpDevice* ip = ipDevice())
        return ip->vendorRequestAsync(request);
    return KavriQZBase::_sendAsync(request);
}

void KavriQZW::_requestCompleted(const VendorRequest& completed)
{
    m_requestPending = false;
    VendorRequest r = completed;
    // A reply shorter than asked for is read at fixed offsets below: treat it as the failure it is,
    // whatever status the transport gave it.
    if (r.success && r.isRead() && r.exactLength && r.data.size() < int(r.length))
        r.success = false;
    // The network link hands over a longer reply whole (a sensor may answer longer than asked);
    // what was asked for is read, so that a password or a name never grows past its limit.
    if (r.isRead() && r.data.size() > int(r.length))
        r.data.resize(int(r.length));

    if (stub()) {
        _stubCompleted(r);
    } else if (m_startUpdatePending) {
        m_startUpdatePending = false;
        update_updating(true);
        _nextUpdateStage(false);
    } else if (updating()) {
        _updateCompleted(r);
    } else if (initialized()) {
        _syncCompleted(r);
    } else {
        _initCompleted(r);
    }
}
