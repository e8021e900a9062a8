#include "devices/kavriqzw.h"

#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/usbdevicebase.h"
#include "models/eventhook.h"
#include "targets/util.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>

#include <cmath>
#include <cstring>

Q_LOGGING_CATEGORY(qzwLog, "qzw", QtWarningMsg)

namespace {

using kq::le16;
using kq::le32;

void put16(ByteVector& b, quint16 v)
{
    b << quint8(v) << quint8(v >> 8);
}

void put32(ByteVector& b, quint32 v)
{
    b << quint8(v) << quint8(v >> 8) << quint8(v >> 16) << quint8(v >> 24);
}

QString hexText(const ByteVector& b, int offset, int count)
{
    QString s;
    s.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        s += QStringLiteral("%1").arg(b[offset + i], 2, 16, QLatin1Char('0'));
    return s;
}

VendorRequest registerWrite(quint16 number, quint16 value)
{
    return VendorRequest(0xBA, value, number);
}

VendorRequest readRequest(quint8 code, quint16 length, bool exact = true)
{
    VendorRequest r(code, 0, 0, length);
    r.exactLength = exact;
    return r;
}

// Cant from the two acceleration readings (2048 = zero), in [-pi, pi].
double cantAngle(quint16 a, quint16 b)
{
    return KavriQZBase::_wrapAngle(-polar_angle(0, 0, double(a) - 2048, 2048 - double(b)));
}

// Size of the records the stream parser reads at fixed offsets (link header included).
constexpr int LinkHeader = 8;
constexpr int UsbFirstFrame = 61;
constexpr quint8 PowerEventCode = 0xFE;

// Tables of the update status texts; -1 marks "the last stage: empty text".
const char* const UpdateTexts[] = {
    QT_TRANSLATE_NOOP("KavriQZW", "Firmware update has failed"),
    QT_TRANSLATE_NOOP("KavriQZW", "Starting the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Starting the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Preparing the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Writing the firmware to the device"),
    QT_TRANSLATE_NOOP("KavriQZW", "Finishing the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Preparing the stub firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Writing the stub firmware to the device"),
    QT_TRANSLATE_NOOP("KavriQZW", "Finishing the stub firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Preparing the WiFi module firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Writing the WiFi module firmware to the device"),
    QT_TRANSLATE_NOOP("KavriQZW", "Finishing the WiFi module firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Restarting the device"),
};
constexpr int UpdateLastStage = 13;
constexpr int StubLastStage = 9;

} // namespace

WlanProfile::WlanProfile(QObject* parent)
    : QObject(parent)
{
}

WlanProfile::WlanProfile(int profileIndex, const QByteArray& ssid, bool secure, QObject* parent)
    : QObject(parent)
    , m_profileIndex(profileIndex)
    , m_ssid(ssid)
    , m_secure(secure)
{
}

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

QString KavriQZW::getAccessPointIP() const
{
    const QHostAddress& a = state().accessPointAddress;
    return a.isNull() ? QString() : a.toString();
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

void KavriQZW::_releaseSync()
{
    // The newest desired state outlives the connection; a run that waited for a reply of the old
    // transport would otherwise never finish and would block every later synchronisation.
    const FirmwareState newest = state();
    m_syncedState = newest;
    m_syncingState = newest;
    m_queuedState = false;
    m_syncStateStage = SyncIdle;
    _cancelSync();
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

void KavriQZW::set_firmware(Firmware* firmware)
{
    kq::assignObject(this, m_firmware, firmware, &KavriQZW::firmwarePreChanged, &KavriQZW::firmwareChanged,
        &KavriQZW::firmwareDestroyed);
}

void KavriQZW::firmwareDestroyed()
{
    m_firmware.clear();
    emit firmwareChanged(nullptr);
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

void KavriQZW::_nextInitStage()
{
    for (;;) {
        ++m_initStage;
        VendorRequest r;
        switch (m_initStage - 1) {
        case 1:
            if (ipDevice())
                continue;
            r = VendorRequest(0x1F, 0, 0);
            break;
        case 2:
            r = VendorRequest(0x81, 0xFFFF, 0);
            break;
        case 3:
            r = readRequest(0x50, 65, false);
            break;
        case 4:
            r = readRequest(0xF1, 4);
            break;
        case 5:
            r = readRequest(0xFE, 4);
            break;
        case 6:
            r = readRequest(0x57, QZW_WIFI_MODULE_VERSION::Size);
            break;
        case 7:
            r = readRequest(0x58, 64, false);
            break;
        case 8:
            r = readRequest(0x59, 1);
            break;
        case 9:
            r = readRequest(0x5A, 4);
            break;
        case 10:
            r = readRequest(0x52, 8);
            break;
        case 11:
            r = readRequest(0x54, 707, false);
            break;
        case 12:
            r = readRequest(0x5C, 38, false);
            break;
        case 13:
            update_initialized(true);
            m_forceFullSync = true;
            // A run that failed on an earlier connection is taken up again here.
            if (m_syncStateStage == SyncIdle || m_syncStateStage == SyncStopped)
                m_syncStateStage = SyncStarted;
            _scheduleSync();
            return;
        default:
            qCCritical(qzwLog, "unexpected m_initStage=%d", m_initStage);
            return;
        }
        if (!_send(r)) {
            m_initStage = 0;
            emit requestError();
        }
        return;
    }
}

void KavriQZW::_initFatal(bool emitResponseError)
{
    m_initStage = 0;
    if (emitResponseError)
        emit requestResponseError();
}

void KavriQZW::_initCompleted(const VendorRequest& r)
{
    const int step = m_initStage - 1;
    const ByteVector& d = r.data;
    switch (step) {
    case 1:
        if (r.success) {
            update_stub(true);
            _updateModelName();
            _nextStubStage(false);
            return;
        }
        break;
    case 2:
        if (!r.success)
            return _initFatal(true);
        break;
    case 3:
        _parseDeviceInformation(d);
        if (m_initStage == 0)
            return;
        break;
    case 4:
        if (r.success)
            update_firmwareMinorVersion(int(le32(d, 0)));
        break;
    case 5:
        if (!r.success)
            return _initFatal(true);
        update_firmwareStubVersion(le16(d, 0));
        if (!_checkModelSupported())
            return;
        break;
    case 6:
        if (!r.success)
            return _initFatal(true);
        update_firmwareWiFiVersion(wifiToFirmwareVersion(wifiModuleVersion(d)));
        if (!_checkFirmwareUpdate()) {
            _checkContinueUpdate();
            return;
        }
        if (_checkContinueUpdate())
            return;
        break;
    case 7: {
        if (!r.success)
            return _initFatal(true);
        FirmwareState s = state();
        s.accessPointPassword = d.toByteArray();
        setState(s);
        break;
    }
    case 8: {
        if (!r.success)
            return _initFatal(true);
        FirmwareState s = state();
        s.accessPointChannel = d[0];
        setState(s);
        break;
    }
    case 9: {
        if (!r.success)
            return _initFatal(true);
        FirmwareState s = state();
        s.accessPointAddress = QHostAddress(le32(d, 0));
        setState(s);
        break;
    }
    case 10:
        // A reply of the wrong size is the sensor's fault, not the link's: it marks the hardware.
        if (!r.success && (d.isEmpty() || d.size() == 8))
            return _initFatal(true);
        _parseOptics(d);
        if (m_initStage == 0 || hardwareServiceRequired())
            return;
        break;
    case 11:
        if (!r.success)
            return _initFatal(true);
        _parseWlanProfiles(d);
        break;
    case 12:
        _parseJoinedNetwork(d);
        if (m_initStage == 0)
            return;
        break;
    case -1:
        // Stopped by a failure: a late completion changes nothing.
        return;
    default:
        qCCritical(qzwLog, "unexpected m_initStage=%d", m_initStage);
        return;
    }
    _nextInitStage();
}

void KavriQZW::_parseDeviceInformation(const ByteVector& reply)
{
    const ByteVector d = reply.size() > 65 ? reply.mid(0, 65) : reply;
    if (d.size() < DeviceInfoMinSize) {
        m_initStage = 0;
        update_error(true);
        return;
    }
    update_serialNumber(hexText(d, 0, 8));
    update_hardwareVersion(le16(d, 12));
    update_firmwareVersion(le16(d, 14));
    update_hardwareModel(le16(d, 16));
    _updateModelName();
    if (!_checkHardwareVersion())
        return;
    update_protocolVersionMajor(le16(d, 20));
    update_protocolVersionMinor(le16(d, 22));
    if (!_checkProtocolVersion())
        return;
    update_wifiMode(d[25]);
    if (d.size() > 32) {
        QStringList parts;
        for (int i = 26; i < 32; ++i)
            parts << QStringLiteral("%1").arg(d[i], 2, 16, QLatin1Char('0'));
        update_macAddress(parts.join(QLatin1Char(':')));
    }
    if (d.size() > 33 && d.size() == 33 + d[32])
        update_accessPointSSID(d.mid(33).toByteArray());
}

void KavriQZW::_parseOptics(const ByteVector& d)
{
    if (d.size() != 8) {
        m_initStage = 0;
        _markUnsupportedHardware();
        return;
    }
    const float focus = float(le32(d, 0)) / 1000.0f;
    update_focus(double(focus));
    update_opticalCenter(QPoint(le16(d, 4), le16(d, 6)));
    if (focus < 29.0f || focus > 31.0f) {
        update_hardwareServiceRequired(true);
        update_error(true);
    }
}

void KavriQZW::_parseJoinedNetwork(const ByteVector& reply)
{
    if (reply.size() <= 5) {
        m_initStage = 0;
        update_error(true);
        return;
    }
    const ByteVector d = reply.size() > 38 ? reply.mid(0, 38) : reply;
    const int n = d[5];
    if (n == d.size() - 6 && n <= 32)
        update_SSID(d.mid(6).toByteArray());
}

bool KavriQZW::_checkHardwareVersion()
{
    if (hardwareProduct() == Product && hardwareVersion() == 1)
        return true;
    m_initStage = 0;
    _markUnsupportedHardware();
    return false;
}

bool KavriQZW::_checkModelSupported()
{
    if (hardwareProduct() == Product && hardwareVersion() == 1 && hardwareModel() == 0)
        return true;
    m_initStage = 0;
    _markUnsupportedHardware();
    return false;
}

bool KavriQZW::_checkProtocolVersion()
{
    if (protocolVersionMajor() < 18) {
        if (protocolVersionMajor() == 17 && protocolVersionMinor() > 1)
            update_softwareUpgradeRecommended(true);
        return true;
    }
    m_initStage = 0;
    update_softwareUpgradeRequired(true);
    update_error(true);
    return false;
}

void KavriQZW::_updateModelName()
{
    const bool w2 = hardwareProduct() == Product && hardwareVersion() == 1;
    QString name = w2 ? QStringLiteral("QZ-W2") : QStringLiteral("KAVRI-H{%1}").arg(hardwareVersion());
    if (stub())
        name += QStringLiteral("-STUB");
    update_name(name);
}

void KavriQZW::_data(qlonglong time, const ByteVector& bytes)
{
    if (!initialized() || updating() || m_startUpdatePending)
        return;
    if (ipDevice()) {
        _handleFrameQZW_V1(time, bytes);
        return;
    }
    // Handed over in place: samples arrive many times a second.
    _forEachUsbFrame(bytes, [&](int offset, int length) { _handleUsbFrame(time, bytes.constData() + offset, length); });
}

void KavriQZW::_beginPacket(qint64 time, const quint8* header, qint64 expectedPayload)
{
    _dropAssembly();
    m_continuation = 0;
    m_packetTime = time;
    std::memcpy(m_packet.raw.data(), header, PacketQZW_V1::Size);
    // A length below the header, or one beyond the largest preview, cannot be a real packet.
    if (expectedPayload < 0 || expectedPayload > MaxPacketPayload)
        return;
    if (expectedPayload == 0) {
        _handlePacketQZW_V1(time, m_packet, ByteVector());
        return;
    }
    m_expectedPayload = expectedPayload;
    m_assembling = true;
}

void KavriQZW::_appendContinuation(int sequence, const quint8* bytes, int count)
{
    if (!m_assembling)
        return;
    ++m_continuation;
    // The link numbers continuation frames with 16 bits, USB with one byte.
    const int expected = ipDevice() ? (m_continuation & 0xFFFF) : (m_continuation & 0xFF);
    if (sequence != expected || m_payload.size() + qint64(count) > m_expectedPayload) {
        _dropAssembly();
        return;
    }
    const int at = m_payload.size();
    m_payload.resize(at + count);
    std::memcpy(m_payload.data() + at, bytes, size_t(count));
    if (m_payload.size() == m_expectedPayload) {
        m_assembling = false;
        _handlePacketQZW_V1(m_packetTime, m_packet, m_payload);
        m_payload.resize(0); // keeps the capacity for the next packet
    }
}

void KavriQZW::_handleUsbFrame(qint64 time, const quint8* frame, int size)
{
    if (size <= 0)
        return;
    if (frame[0] == 0) {
        if (size != UsbFirstFrame)
            return;
        PacketQZW_V1 header;
        std::memcpy(header.raw.data(), frame + 1, PacketQZW_V1::Size);
        _beginPacket(time, frame + 1, qint64(header.totalLength()) - PacketQZW_V1::Size);
    } else {
        _appendContinuation(frame[0], frame + 1, size - 1);
    }
}

void KavriQZW::_handleFrameQZW_V1(qint64 time, const ByteVector& frame)
{
    if (frame.isEmpty())
        return;
    if (!ipDevice()) {
        _handleUsbFrame(time, frame.constData(), frame.size());
        return;
    }

    if (frame.size() < LinkHeader)
        return;
    const int sequence = le16(frame, 0);
    if (sequence != 0) {
        _appendContinuation(sequence, frame.constData() + LinkHeader, frame.size() - LinkHeader);
        return;
    }
    _dropAssembly();
    m_continuation = 0;
    m_packetTime = time;
    const int linkPayload = frame.size() - LinkHeader;
    if (linkPayload < 5)
        return;
    const quint8 type = frame[LinkHeader + 4];
    if (type == 7) {
        if (linkPayload < QZW_NO_AIMING_PACKET::Size)
            return;
        const int o = LinkHeader;
        QZW_NO_AIMING_PACKET p;
        p.status = le16(frame, o + 6);
        p.counter = le32(frame, o + 8);
        p.powerOffTicks = le32(frame, o + 16);
        p.microphone = le16(frame, o + 20);
        p.cantA = le16(frame, o + 22);
        p.cantB = le16(frame, o + 24);
        p.tilt = le16(frame, o + 26);
        p.powerWord = le16(frame, o + 28);
        p.temperatureTenths = le16(frame, o + 30);
        _handlePacketQZW_V1(time, p);
        return;
    }
    if (type != 2 && type != 3 && type != 5 && type != 6)
        return;
    if (linkPayload < PacketQZW_V1::Size)
        return;
    PacketQZW_V1 header;
    std::memcpy(header.raw.data(), frame.constData() + LinkHeader, PacketQZW_V1::Size);
    _beginPacket(time, frame.constData() + LinkHeader, qint64(header.totalLength()) - linkPayload);
}

void KavriQZW::_handlePacketQZW_V1(qint64 time, const PacketQZW_V1& p, const ByteVector& payload)
{
    Sample s;
    s.time = time;
    s.counter = p.clock();
    const quint8 bits = p.statusBits();
    s.imageFound = bits & 0x01;
    s.imageOutOfZone = bits & 0x02;
    s.targetShiftedRight = bits & 0x08;
    s.targetShiftedLeft = bits & 0x10;
    s.targetLost = bits & 0x20;
    s.status = p.packetCounter();
    s.angle = cantAngle(p.cantA(), p.cantB());
    s.tilt = _tiltAngle(p.tilt());
    s.x = p.x();
    s.y = p.y();
    s.targetVisible = s.imageFound && !std::isnan(s.angle) && !std::isnan(s.x) && !std::isnan(s.y);
    s.microphone = p.microphone();
    s.hitLevel = p.hitLevel();
    s.motionLevel = p.motionLevel();
    s.gain = p.gain();
    s.shutter = p.shutter();

    update_microphone(p.microphone());
    if ((p.packetCounter() & 1) == 0)
        update_temperature(double(float(qint16(p.word54())) / 10.0f));
    else
        _handleVoltageValue(time, p.word54());
    update_powerOffTimerSec(-1);
    update_calibrationSensitiveDiameterInPixels(p.sensitiveDiameter());

    if (!_emitSample(s))
        return;

    if (state().sensorMode == 5)
        _showPreview(payload, p.previewWidth(), p.previewHeight());
}

void KavriQZW::_handlePacketQZW_V1(qint64 time, const QZW_NO_AIMING_PACKET& p)
{
    NoAiming n;
    n.time = time;
    n.counter = p.counter;
    n.status = p.status;
    n.angle = cantAngle(p.cantA, p.cantB);
    n.tilt = _tiltAngle(p.tilt);
    update_temperature(double(float(p.temperatureTenths) / 10.0f));
    _handleVoltageValue(time, p.powerWord);
    update_microphone(p.microphone);
    n.microphone = p.microphone;
    update_powerOffTimerSec(int(p.powerOffTicks / 93750));
    n.powerOffTimerSec = int(p.powerOffTicks / 93750);
    emit noAiming(n);
}

void KavriQZW::_handlePacketQZW_V1(qint64 time, const QZW_POWER_TIMEOUT_EVENT& e)
{
    update_temperature(double(e.temperatureTenths) / 10.0);
    _handleVoltageValue(time, e.powerWord);
    update_powerOffTimerSec(int(e.powerOffTicks / 93750));
}

void KavriQZW::_eventData(qlonglong time, const ByteVector& frame)
{
    if (frame.size() < LinkHeader + QZW_POWER_TIMEOUT_EVENT::Size || frame[5] != PowerEventCode)
        return;
    QZW_POWER_TIMEOUT_EVENT e;
    e.powerOffTicks = le32(frame, LinkHeader + 4);
    e.powerWord = le16(frame, LinkHeader + 8);
    e.temperatureTenths = le16(frame, LinkHeader + 10);
    _handlePacketQZW_V1(time, e);
}

void KavriQZW::_handleVoltageValue(qint64 time, ushort word)
{
    const double volts = double(word & 0x3FFF) * 5 / 4096;
    update_voltage(volts);
    update_usbPowered(word & 0x4000);
    update_charging(word & 0x8000);
    if (word & 0x8000) {
        update_charge(-1);
        m_voltageStart = 0;
        m_voltageCount = 0;
        m_voltageSum = 0;
        return;
    }
    m_voltageSum += volts;
    ++m_voltageCount;
    if (m_voltageStart == 0) {
        m_voltageStart = time;
        return;
    }
    if (qAbs(time - m_voltageStart) >= 1000) {
        const int percent = QZW_chargeToPercent(m_voltageSum / m_voltageCount);
        m_voltageCount = 0;
        m_voltageSum = 0;
        m_voltageStart = time;
        // While discharging the shown charge only falls: the voltage recovers under a lighter load.
        if ((charge() < 0 || percent < charge()) && percent != charge())
            update_charge(percent);
    }
}

const KavriQZW::FirmwareState& KavriQZW::state() const
{
    if (!initialized() || m_syncStateStage == SyncIdle)
        return m_syncedState;
    if (m_syncStateStage == SyncStarted)
        return m_syncingState;
    return m_queuedState ? m_queued : m_syncingState;
}

void KavriQZW::setState(const FirmwareState& s)
{
    if (!initialized()) {
        m_syncedState = s;
        m_syncingState = s;
        return;
    }
    // A failed run does not end synchronisation for good: the next desired state tries again.
    if (m_syncStateStage == SyncIdle || m_syncStateStage == SyncStopped) {
        m_syncStateStage = SyncStarted;
        m_syncingState = s;
        _scheduleSync();
        return;
    }
    if (m_syncStateStage == SyncStarted) {
        m_syncingState = s;
        return;
    }
    m_queued = s;
    m_queuedState = true;
}

void KavriQZW::_syncFirmwareState()
{
    // The update owns the request slot: a setting sent now would take one of its completions.
    if (!m_syncScheduled || updating() || m_startUpdatePending)
        return;
    m_syncScheduled = false;
    _nextSyncStateStage(false);
}

void KavriQZW::_nextSyncStateStage(bool)
{
    for (;;) {
        if (m_queuedState) {
            m_queuedState = false;
            m_syncingState = m_queued;
            m_syncStateStage = SyncFirstStep;
        } else {
            ++m_syncStateStage;
        }
        if (m_syncStateStage == SyncIdle) {
            m_forceFullSync = false;
            _syncSucceeded();
            // One run adds and deletes at most one profile each; the rest stays wanted and is
            // taken up by another run rather than dropped.
            m_syncedState.profilesToAdd = m_syncingState.profilesToAdd;
            m_syncedState.ssidsToDelete = m_syncingState.ssidsToDelete;
            if (!m_syncingState.profilesToAdd.isEmpty() || !m_syncingState.ssidsToDelete.isEmpty()) {
                m_syncStateStage = SyncStarted;
                _scheduleSync();
            }
            return;
        }
        if (m_syncStateStage < SyncFirstStep || m_syncStateStage > SyncLastStep) {
            qCCritical(qzwLog, "unexpected m_syncStateStage=%d", m_syncStateStage);
            return;
        }
        if (_startSyncStep(m_syncStateStage - 1))
            return;
    }
}

// Sends the request of one step; false when the step needs none (the caller moves on).
bool KavriQZW::_startSyncStep(int step)
{
    const FirmwareState& f = m_syncingState;
    FirmwareState& s = m_syncedState;
    const bool forced = m_forceFullSync;
    VendorRequest r;
    bool ignore = false;

    switch (step) {
    case 1:
        if (!forced && f.register41 == s.register41)
            return false;
        if (firmwareVersion() < 20) {
            s.register41 = f.register41;
            return false;
        }
        r = registerWrite(41, f.register41);
        break;
    case 2:
        if (f.accessPointPassword == s.accessPointPassword)
            return false;
        r = VendorRequest(0x58, 0, 0, 0, ByteVector::fromByteArray(f.accessPointPassword));
        break;
    case 3:
        if (f.accessPointChannel == s.accessPointChannel)
            return false;
        r = VendorRequest(0x59, 0, 0, 0, ByteVector { quint8(f.accessPointChannel) });
        break;
    case 4: {
        if (f.accessPointAddress == s.accessPointAddress)
            return false;
        ByteVector b;
        put32(b, f.accessPointAddress.toIPv4Address());
        r = VendorRequest(0x5A, 0, 0, 0, b);
        break;
    }
    case 5:
        if (f.wifiMode == s.wifiMode)
            return false;
        r = registerWrite(39, quint16(f.wifiMode));
        break;
    case 6:
        if (!forced && f.usbLink == s.usbLink)
            return false;
        if (!_usbTransport()) {
            s.usbLink = f.usbLink;
            return false;
        }
        r = registerWrite(40, f.usbLink);
        ignore = true;
        break;
    case 7: {
        m_deleteProfileIndex = -1;
        m_deleteSsid.clear();
        QList<QByteArray>& names = m_syncingState.ssidsToDelete;
        while (!names.isEmpty()) {
            const QByteArray name = names.first();
            if (WlanProfile* p = _profileBySsid(name)) {
                m_deleteProfileIndex = p->profileIndex();
                m_deleteSsid = name;
                break;
            }
            names.removeAll(name);
        }
        if (m_deleteSsid.isEmpty())
            return false;
        r = VendorRequest(0x55, 0, quint16(m_deleteProfileIndex));
        break;
    }
    case 8: {
        if (f.profilesToAdd.isEmpty())
            return false;
        m_addProfile = f.profilesToAdd.first();
        ByteVector b = ByteVector::fromByteArray(m_addProfile.ssid);
        b += ByteVector::fromByteArray(m_addProfile.password);
        r = VendorRequest(0x56, quint16(m_addProfile.ssid.size()), quint16(m_addProfile.password.size()), 0, b);
        if (_usbTransport())
            m_reloadProfiles = true;
        break;
    }
    case 9:
        if (!m_reloadProfiles)
            return false;
        r = readRequest(0x54, 707, false);
        break;
    case 10: {
        if (!forced && f.targetUuid == s.targetUuid && f.distanceMM == s.distanceMM)
            return false;
        ByteVector b = uuidBytes(f.targetUuid);
        put32(b, quint32(f.distanceMM));
        b << quint8(f.sensorMode);
        r = VendorRequest(0xC0, 0, 0, 0, b);
        ignore = true;
        break;
    }
    case 11:
        if (!forced && f.sensorMode == s.sensorMode)
            return false;
        r = VendorRequest(0xC1, quint16(f.sensorMode), 0);
        ignore = true;
        break;
    case 12:
        if (!forced && f.aimPointX == s.aimPointX && f.aimPointY == s.aimPointY)
            return false;
        r = VendorRequest(0x8C, quint16(f.aimPointX), quint16(f.aimPointY));
        ignore = true;
        break;
    case 13:
        if (!forced && f.register5 == s.register5)
            return false;
        r = registerWrite(5, f.register5);
        ignore = true;
        break;
    case 14:
        if (!forced && f.sampleRate == s.sampleRate)
            return false;
        r = registerWrite(21, f.sampleRate);
        ignore = true;
        break;
    case 15:
        if (!forced && f.triggerMode == s.triggerMode)
            return false;
        r = registerWrite(15, f.triggerMode);
        ignore = true;
        break;
    case 16:
        if (!forced && f.ultraSensitiveThreshold == s.ultraSensitiveThreshold)
            return false;
        r = registerWrite(16, f.ultraSensitiveThreshold);
        ignore = true;
        break;
    case 17:
        if (!forced && f.triggerThreshold == s.triggerThreshold)
            return false;
        r = registerWrite(34, f.triggerThreshold);
        ignore = true;
        break;
    case 18:
        if (!forced && f.started == s.started)
            return false;
        _dropAssembly();
        if (f.started) {
            _setPolling(true);
            r = VendorRequest(0x80, 0, 0);
        } else {
            r = VendorRequest(0x81, 0, 0);
        }
        ignore = true;
        break;
    case 19:
        if (!forced && f.testMode == s.testMode)
            return false;
        r = registerWrite(42, f.testMode);
        break;
    case 20:
        if (f.runMode == s.runMode || (f.runMode != 0 && f.runMode != 2))
            return false;
        r = VendorRequest(0x5B, f.runMode == 0 ? SwitchOffCommand : RestartCommand, 0);
        break;
    default:
        return false;
    }

    if (ignore)
        _ignoreData(100);
    if (!_send(r)) {
        _syncFailed(tr("The sensor could not be sent setting request 0x%1").arg(r.request, 2, 16, QLatin1Char('0')));
        emit requestError();
    }
    return true;
}

void KavriQZW::_syncCompleted(const VendorRequest& r)
{
    if (m_syncStateStage < SyncFirstStep || m_syncStateStage > SyncLastStep)
        return;
    const int step = m_syncStateStage - 1;
    const bool tolerated = step == 8 || step == 10 || step == 11 || step == 19;
    if (!r.success && !tolerated) {
        _syncFailed(tr("The sensor refused setting request 0x%1").arg(r.request, 2, 16, QLatin1Char('0')));
        emit requestResponseError();
        return;
    }
    FirmwareState& s = m_syncedState;
    FirmwareState& f = m_syncingState;
    switch (step) {
    case 1:
        s.register41 = f.register41;
        break;
    case 2:
        s.accessPointPassword = f.accessPointPassword;
        break;
    case 3:
        s.accessPointChannel = f.accessPointChannel;
        break;
    case 4:
        s.accessPointAddress = f.accessPointAddress;
        break;
    case 5:
        s.wifiMode = f.wifiMode;
        update_wifiMode(f.wifiMode);
        break;
    case 6:
        s.usbLink = f.usbLink;
        break;
    case 7:
        // Removed from the wanted list in any case: a name that stayed would be sent again forever.
        f.ssidsToDelete.removeAll(m_deleteSsid);
        // A state queued meanwhile was copied before this completion and still names the profile.
        if (m_queuedState)
            m_queued.ssidsToDelete.removeAll(m_deleteSsid);
        if (WlanProfile* p = _profileByIndex(m_deleteProfileIndex))
            m_wlanProfiles->remove(p);
        m_deleteSsid.clear();
        m_deleteProfileIndex = -1;
        break;
    case 8:
        if (!r.success) {
            // Never listed: the sensor did not store it, and its status byte is no slot number.
            kq::reportEvent(kq::EventLevel::Error,
                tr("The sensor could not store the Wi-Fi profile \"%1\"").arg(QString::fromUtf8(m_addProfile.ssid)));
        } else if (ipDevice() && r.transferred >= 0) {
            m_wlanProfiles->append(new WlanProfile(r.transferred, m_addProfile.ssid, m_addProfile.secure));
        }
        f.profilesToAdd.removeAll(m_addProfile);
        if (m_queuedState)
            m_queued.profilesToAdd.removeAll(m_addProfile);
        m_addProfile = FirmwareState::Profile();
        break;
    case 9:
        _parseWlanProfiles(r.data);
        m_reloadProfiles = false;
        break;
    case 10:
        s.targetUuid = f.targetUuid;
        s.distanceMM = f.distanceMM;
        if (r.success)
            s.sensorMode = f.sensorMode;
        update_unsupportedTarget(!r.success);
        break;
    case 11:
        s.sensorMode = f.sensorMode;
        break;
    case 12:
        s.aimPointX = f.aimPointX;
        s.aimPointY = f.aimPointY;
        break;
    case 13:
        s.register5 = f.register5;
        break;
    case 14:
        s.sampleRate = f.sampleRate;
        break;
    case 15:
        s.triggerMode = f.triggerMode;
        break;
    case 16:
        s.ultraSensitiveThreshold = f.ultraSensitiveThreshold;
        break;
    case 17:
        s.triggerThreshold = f.triggerThreshold;
        break;
    case 18:
        s.started = f.started;
        if (!f.started) {
            _setPolling(false);
            _dropAssembly();
        }
        update_started(f.started);
        break;
    case 19:
        s.testMode = f.testMode;
        break;
    case 20:
        s.runMode = f.runMode;
        break;
    default:
        break;
    }
    _nextSyncStateStage(false);
}

void KavriQZW::_syncFailed(const QString& why)
{
    m_syncStateStage = SyncStopped;
    // What the sensor holds is uncertain now: the next run writes every forced setting again.
    m_forceFullSync = true;
    _reportSyncError(why);
    if (m_queuedState) {
        m_queuedState = false;
        m_syncingState = m_queued;
        m_syncStateStage = SyncStarted;
        _scheduleSync();
    }
}

WlanProfile* KavriQZW::_profileBySsid(const QByteArray& ssid) const
{
    for (int i = 0; i < m_wlanProfiles->count(); ++i) {
        WlanProfile* p = m_wlanProfiles->at(i);
        if (p && p->ssid() == ssid)
            return p;
    }
    return nullptr;
}

WlanProfile* KavriQZW::_profileByIndex(int index) const
{
    for (int i = 0; i < m_wlanProfiles->count(); ++i) {
        WlanProfile* p = m_wlanProfiles->at(i);
        if (p && p->profileIndex() == index)
            return p;
    }
    return nullptr;
}

void KavriQZW::_parseWlanProfiles(const ByteVector& bytes)
{
    m_wlanProfiles->clear();
    int pos = 0;
    while (bytes.size() - pos >= 4) {
        const int n = bytes[pos + 2];
        if (pos + 3 + n > bytes.size())
            break;
        m_wlanProfiles->append(new WlanProfile(bytes[pos], bytes.mid(pos + 3, n).toByteArray(), bytes[pos + 1] != 0));
        pos += 3 + n;
    }
}

ByteVector KavriQZW::uuidBytes(const QString& text)
{
    const QUuid u(text);
    ByteVector b;
    put32(b, u.data1);
    put16(b, u.data2);
    put16(b, u.data3);
    for (int i = 0; i < 8; ++i)
        b << u.data4[i];
    return b;
}

void KavriQZW::setPassword(const QByteArray& password)
{
    FirmwareState s = state();
    s.accessPointPassword = password;
    setState(s);
}

void KavriQZW::setAccessPointChannel(int channel)
{
    FirmwareState s = state();
    s.accessPointChannel = channel;
    setState(s);
}

void KavriQZW::setAccessPointIP(const QString& text)
{
    QHostAddress address;
    if (!address.setAddress(text))
        return;
    FirmwareState s = state();
    s.accessPointAddress = address;
    setState(s);
}

void KavriQZW::setWifiMode(int mode)
{
    if (mode != 1 && mode != 2)
        return;
    FirmwareState s = state();
    s.wifiMode = mode;
    setState(s);
}

void KavriQZW::reboot()
{
    FirmwareState s = state();
    s.runMode = 2;
    setState(s);
}

void KavriQZW::powerOff()
{
    FirmwareState s = state();
    s.runMode = 0;
    setState(s);
}

void KavriQZW::addWlanProfile(const QByteArray& ssid, const QByteArray& password)
{
    if (!initialized() || ssid.isEmpty() || ssid.size() > 32)
        return;
    if (!password.isEmpty() && (password.size() < 8 || password.size() > 64))
        return;
    FirmwareState s = state();
    if (_profileBySsid(ssid) && !s.ssidsToDelete.contains(ssid))
        s.ssidsToDelete.append(ssid);
    FirmwareState::Profile p;
    p.ssid = ssid;
    p.secure = !password.isEmpty();
    p.password = password;
    s.profilesToAdd.append(p);
    setState(s);
}

void KavriQZW::deleteWlanProfile(const QByteArray& ssid)
{
    if (!initialized() || ssid.isEmpty() || ssid.size() > 32 || !_profileBySsid(ssid))
        return;
    FirmwareState s = state();
    if (s.ssidsToDelete.contains(ssid))
        return;
    s.ssidsToDelete.append(ssid);
    setState(s);
}

KavriQZW::QZW_WIFI_MODULE_VERSION KavriQZW::wifiModuleVersion(const ByteVector& reply)
{
    QZW_WIFI_MODULE_VERSION v;
    if (reply.size() >= QZW_WIFI_MODULE_VERSION::Size) {
        v.major = le32(reply, 24);
        v.minor = le32(reply, 28);
        v.patch = le32(reply, 32);
        v.build = le32(reply, 36);
    }
    return v;
}

int KavriQZW::_compare(unsigned a, unsigned b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int KavriQZW::_compare(const QZW_WIFI_MODULE_VERSION& v, unsigned major, unsigned minor, unsigned patch, unsigned build)
{
    if (int c = _compare(v.major, major))
        return c;
    if (int c = _compare(v.minor, minor))
        return c;
    if (int c = _compare(v.patch, patch))
        return c;
    return _compare(v.build, build);
}

int KavriQZW::wifiToFirmwareVersion(const QZW_WIFI_MODULE_VERSION& v)
{
    if (_compare(v, 1, 0, 1, 11) < 0)
        return 0;
    if (_compare(v, 1, 0, 1, 13) < 0)
        return 1;
    if (_compare(v, 2, 10, 0, 0) < 0)
        return 2;
    const int c = _compare(v, 2, 11, 0, 1);
    return c < 0 ? 3 : (c == 0 ? 4 : 5);
}

bool KavriQZW::_checkList(const QString& serial, CheckOperation op)
{
    static QStringList postponed;
    switch (op) {
    case CheckAdd:
        if (postponed.contains(serial))
            return false;
        postponed.append(serial);
        return true;
    case CheckContains:
        return postponed.contains(serial);
    case CheckRemove:
        return postponed.removeAll(serial) > 0;
    }
    return false;
}

Firmware* KavriQZW::_image(Firmware::FirmwareType type) const
{
    FirmwareManager* manager = FirmwareManager::instance();
    return manager ? manager->findById(hardwareProduct(), ushort(hardwareVersion()), type) : nullptr;
}

bool KavriQZW::_checkFirmwareUpdate()
{
    if (hardwareProduct() == 0)
        return false;
    Firmware* stubImage = _image(Firmware::Stub);
    if (!stubImage) {
        _markUnsupportedHardware();
        return false;
    }
    update_firmwareStubUpdateAvailable(firmwareStubVersion() < stubImage->version);
    update_firmwareStubUpdateVersion(stubImage->version);
    Firmware* mainImage = _image(Firmware::Main);
    if (!mainImage) {
        _markUnsupportedHardware();
        return false;
    }
    update_firmwareUpdateAvailable(firmwareVersion() < mainImage->version);
    update_firmwareUpdateVersion(mainImage->version);
    Firmware* wifiImage = _image(Firmware::WiFiModule);
    if (!wifiImage) {
        _markUnsupportedHardware();
        return false;
    }
    update_firmwareWiFiUpdateAvailable(firmwareWiFiVersion() < wifiImage->version);
    update_firmwareWiFiUpdateVersion(wifiImage->version);

    if (firmwareStubVersion() < minFirmwareStubVersion())
        update_firmwareStubUpgradeRequired(true);
    if (firmwareVersion() < minFirmwareVersion())
        update_firmwareUpgradeRequired(true);
    if (firmwareWiFiVersion() < minFirmwareWiFiVersion())
        update_firmwareWiFiUpgradeRequired(true);
    if (!firmwareStubUpgradeRequired() && !firmwareUpgradeRequired() && !firmwareWiFiUpgradeRequired())
        return true;
    m_initStage = 0;
    update_error(true);
    return false;
}

bool KavriQZW::_checkContinueUpdate()
{
    if (firmwareWiFiUpdateAvailable() && _checkList(serialNumber(), CheckContains)) {
        _checkList(serialNumber(), CheckRemove);
        updateFirmware();
        return true;
    }
    return false;
}

bool KavriQZW::_firmwareUpdateImageUsable() const
{
    const Firmware* f = _image(Firmware::Main);
    return f && !f->placeholder && !f->image.isEmpty();
}

void KavriQZW::_startUpdateFirmware()
{
    if (stub() || hardwareProduct() == 0)
        return;
    if (!firmwareStubUpdateAvailable() && !firmwareUpdateAvailable() && !firmwareWiFiUpdateAvailable())
        return;
    // Every image the update would write is checked before the sensor's stream is stopped.
    QString problem = _imageProblem(_image(Firmware::Main));
    if (problem.isEmpty() && firmwareStubUpdateAvailable())
        problem = _imageProblem(_image(Firmware::Stub));
    if (problem.isEmpty() && firmwareWiFiUpdateAvailable())
        problem = _imageProblem(_image(Firmware::WiFiModule));
    if (!problem.isEmpty()) {
        _updateFailed(problem);
        update_updateStatusText(problem);
        return;
    }
    set_firmwareUpdateStage(1);
    if (m_requestPending) {
        m_startUpdatePending = true;
        return;
    }
    update_updating(true);
    _nextUpdateStage(false);
}

void KavriQZW::set_firmwareUpdateStage(int stage)
{
    if (m_firmwareUpdateStage == stage)
        return;
    m_firmwareUpdateStage = stage;
    _calc_updateStatusText();
}

void KavriQZW::set_stubStage(int stage)
{
    if (m_stubStage == stage)
        return;
    m_stubStage = stage;
    _calc_updateStatusText();
}

void KavriQZW::_calc_updateStatusText()
{
    if (stub()) {
        const int stage = m_stubStage;
        const bool stubImage = firmwareStubUpdateAvailable();
        const char* text = nullptr;
        switch (stage) {
        case 0:
            text = QT_TR_NOOP("Firmware update has failed");
            break;
        case 1:
        case 2:
        case 3:
            text = QT_TR_NOOP("Starting the firmware update");
            break;
        case 4:
            text = QT_TR_NOOP("Erasing the flash memory");
            break;
        case 5:
        case 6:
            text = stubImage ? QT_TR_NOOP("Writing the stub firmware to the device")
                             : QT_TR_NOOP("Writing the firmware to the device");
            break;
        case 7:
            text = stubImage ? QT_TR_NOOP("Validating the stub firmware") : QT_TR_NOOP("Validating the firmware");
            break;
        case 8:
            text = QT_TR_NOOP("Restarting the device");
            break;
        case StubLastStage:
            reset_updateStatusText();
            return;
        default:
            return;
        }
        update_updateStatusText(tr(text));
        return;
    }
    const int stage = m_firmwareUpdateStage;
    if (stage == UpdateLastStage) {
        reset_updateStatusText();
        return;
    }
    if (stage < 0 || stage >= UpdateLastStage)
        return;
    update_updateStatusText(tr(UpdateTexts[stage]));
}

void KavriQZW::_updateFailed(const QString& why)
{
    set_firmwareUpdateStage(0);
    kq::reportEvent(kq::EventLevel::Error, tr("Firmware update has failed: %1").arg(why));
}

void KavriQZW::_stubFailed(const QString& why)
{
    set_stubStage(0);
    kq::reportEvent(kq::EventLevel::Error, tr("Firmware update has failed: %1").arg(why));
}

// Takes the image of one kind for the update through the running firmware and sends its 0xFB.
QString KavriQZW::_imageProblem(const Firmware* f) const
{
    if (!f || f->image.isEmpty())
        return tr("No firmware image for this sensor is built into the program");
    // The build carries stand-ins for the real images; writing one would leave a dead sensor.
    if (f->placeholder)
        return tr("The built-in firmware image is a placeholder and cannot be written");
    return QString();
}

bool KavriQZW::_loadUpdateImage(int kind, quint16 value)
{
    Firmware* f = _image(Firmware::FirmwareType(kind));
    set_firmware(f);
    const QString problem = _imageProblem(f);
    if (!problem.isEmpty()) {
        _updateFailed(problem);
        update_updateStatusText(problem);
        return false;
    }
    ByteVector b;
    put32(b, quint32(f->image.size()));
    VendorRequest r(0xFB, value, 0, 0, b);
    r.timeout = 15000;
    if (!_send(r)) {
        set_firmwareUpdateStage(0);
        emit requestError();
        return false;
    }
    return true;
}

void KavriQZW::_nextUpdateStage(bool repeat)
{
    for (;;) {
        if (!repeat)
            set_firmwareUpdateStage(m_firmwareUpdateStage + 1);
        repeat = false;
        const int stage = m_firmwareUpdateStage;
        const bool wifiAllowed
            = firmwareStubVersion() >= minFirmwareStubVersion() && firmwareVersion() >= minFirmwareVersion();
        VendorRequest r;
        switch (stage) {
        case 2:
            _dropAssembly();
            r = VendorRequest(0x81, 0, 0);
            break;
        case 3:
            _loadUpdateImage(Firmware::Main, 0);
            return;
        case 6:
            if (!firmwareStubUpdateAvailable())
                continue;
            _loadUpdateImage(Firmware::Stub, 1);
            return;
        case 9:
            if (!firmwareWiFiUpdateAvailable())
                continue;
            if (!wifiAllowed) {
                // The module can only be written by a main firmware and stub recent enough; the
                // update goes on by itself once the sensor is back with them.
                _checkList(serialNumber(), CheckAdd);
                continue;
            }
            _loadUpdateImage(Firmware::WiFiModule, 2);
            return;
        case 4:
        case 7:
        case 10: {
            if ((stage == 7 && !firmwareStubUpdateAvailable())
                || (stage == 10 && (!firmwareWiFiUpdateAvailable() || !wifiAllowed)))
                continue;
            if (!m_firmware) {
                _updateFailed(tr("the firmware image went away"));
                return;
            }
            const ByteVector& image = m_firmware->image;
            const int chunkSize = ipDevice() ? NetworkUpdateChunk : UsbUpdateChunk;
            m_updateChunk = quint16(qMin(chunkSize, image.size() - m_updateOffset));
            ByteVector b;
            put32(b, quint32(m_updateOffset));
            b += image.mid(m_updateOffset, m_updateChunk);
            r = VendorRequest(0xFC, 0, 0, 0, b);
            r.timeout = 15000;
            break;
        }
        case 5:
        case 8:
        case 11:
            if ((stage == 8 && !firmwareStubUpdateAvailable())
                || (stage == 11 && (!firmwareWiFiUpdateAvailable() || !wifiAllowed)))
                continue;
            m_updateOffset = 0;
            m_updateChunk = 0;
            r = VendorRequest(0xFD, 0, 0);
            break;
        case 12:
            r = VendorRequest(0xFF, 0, 0);
            break;
        default:
            return;
        }
        if (!_send(r)) {
            set_firmwareUpdateStage(0);
            emit requestError();
        }
        return;
    }
}

void KavriQZW::_updateCompleted(const VendorRequest& r)
{
    const int stage = m_firmwareUpdateStage;
    if (stage <= 1 || stage >= 12)
        return;
    if (!r.success) {
        set_firmwareUpdateStage(0);
        emit requestResponseError();
        return;
    }
    switch (stage) {
    case 3:
    case 6:
    case 9:
        m_updateOffset = 0;
        m_updateChunk = 0;
        break;
    case 4:
    case 7:
    case 10: {
        m_updateOffset += m_updateChunk;
        const int total = m_firmware ? m_firmware->image.size() : 0;
        if (total > 0)
            update_updateProgress(double(m_updateOffset) / total);
        if (m_firmware && m_updateOffset < total) {
            _nextUpdateStage(true);
            return;
        }
        break;
    }
    case 5:
    case 8:
    case 11:
        reset_updateProgress();
        break;
    default:
        break;
    }
    _nextUpdateStage(false);
}

bool KavriQZW::_stubImageUsable(QString* why) const
{
    Firmware* f = _image(firmwareStubUpdateAvailable() ? Firmware::Stub : Firmware::Main);
    if (!f) {
        *why = tr("No firmware image for this sensor is built into the program");
        return false;
    }
    if (f->placeholder) {
        *why = tr("The built-in firmware image is a placeholder and cannot be written");
        return false;
    }
    if (f->startBlock.size() != 8) {
        *why = tr("The built-in firmware image has no valid start block");
        return false;
    }
    bool anyBytes = false;
    for (const auto& section : f->sections)
        anyBytes = anyBytes || !section.second.isEmpty();
    if (!anyBytes) {
        *why = tr("The built-in firmware image has no sections to write");
        return false;
    }
    if (m_stubChunkSize <= 0) {
        *why = tr("The sensor's update stub reports a transfer size too small to write the firmware");
        return false;
    }
    return true;
}

void KavriQZW::_nextStubStage(bool repeat)
{
    update_updating(true);
    if (!repeat)
        set_stubStage(m_stubStage + 1);
    VendorRequest r;
    switch (m_stubStage) {
    case 2:
        r = readRequest(0x14, 42);
        break;
    case 3:
        r = readRequest(0x15, 8);
        break;
    case 4:
        r = VendorRequest(0x10, 0, 0);
        r.timeout = 10000;
        break;
    case 5: {
        set_firmware(_image(firmwareStubUpdateAvailable() ? Firmware::Stub : Firmware::Main));
        QString why;
        if (!m_firmware || !_stubImageUsable(&why)) {
            _stubFailed(why.isEmpty() ? tr("the firmware image went away") : why);
            if (!why.isEmpty())
                update_updateStatusText(why);
            return;
        }
        r = VendorRequest(0x16, 0, 0, 0, m_firmware->startBlock);
        break;
    }
    case 6:
        m_stubChunk = qMin(m_stubChunkSize, m_sectionData.size());
        r = VendorRequest(0x11, quint16(m_sectionAddress & 0xFFFF), quint16(m_sectionAddress >> 16), 0,
            m_sectionData.mid(0, m_stubChunk));
        break;
    case 7:
        r = VendorRequest(0x13, 0, 0);
        break;
    case 8:
        r = VendorRequest(0x12, 0, 0);
        break;
    default:
        return;
    }
    if (!_send(r)) {
        set_stubStage(0);
        emit requestError();
    }
}

// Loads the section at m_sectionIndex, passing over empty ones; false after the last section.
void KavriQZW::_loadStubSection()
{
    const auto& sections = m_firmware->sections;
    while (m_sectionIndex < sections.size() && sections[m_sectionIndex].second.isEmpty())
        ++m_sectionIndex;
    if (m_sectionIndex < sections.size()) {
        m_sectionAddress = sections[m_sectionIndex].first;
        m_sectionData = sections[m_sectionIndex].second;
    } else {
        m_sectionData.clear();
    }
}

void KavriQZW::_stubCompleted(const VendorRequest& r)
{
    const int stage = m_stubStage;
    if (stage < 2 || stage > 7)
        return;
    if (!r.success) {
        set_stubStage(0);
        emit requestResponseError();
        return;
    }
    const ByteVector& d = r.data;
    switch (stage) {
    case 2: {
        update_hardwareVersion(le16(d, 22));
        update_firmwareStubVersion(le16(d, 24));
        const int transfer = ipDevice() ? int(le16(d, 28)) - 8 : int(le16(d, 26)) - 6;
        m_stubChunkSize = transfer > 0 ? (transfer & ~7) : 0;
        update_serialNumber(hexText(d, 34, 8));
        _updateModelName();
        if (!_checkHardwareVersion()) {
            set_stubStage(0);
            return;
        }
        break;
    }
    case 3: {
        if (le16(d, 0) == Vendor && le16(d, 2) == hardwareProduct() && le16(d, 4) == hardwareVersion())
            update_firmwareVersion(le16(d, 6));
        else
            update_firmwareVersion(0);
        _checkFirmwareUpdate();
        if (!firmwareStubUpdateAvailable() && !firmwareUpdateAvailable()) {
            set_stubStage(7);
            break;
        }
        // Checked before the erase: a stub left with an erased flash and nothing to write is worse
        // than a sensor that stays in its stub.
        QString why;
        if (!_stubImageUsable(&why)) {
            _stubFailed(why);
            update_updateStatusText(why);
            return;
        }
        break;
    }
    case 5:
        m_sectionIndex = 0;
        m_stubTotalBytes = 0;
        for (const auto& section : m_firmware->sections)
            m_stubTotalBytes += section.second.size();
        m_stubWrittenBytes = 0;
        _loadStubSection();
        break;
    case 6:
        m_sectionAddress += quint32(m_stubChunk);
        m_sectionData.remove(0, m_stubChunk);
        m_stubWrittenBytes += m_stubChunk;
        if (m_stubTotalBytes > 0)
            update_updateProgress(double(m_stubWrittenBytes) / m_stubTotalBytes);
        if (m_sectionData.isEmpty()) {
            ++m_sectionIndex;
            _loadStubSection();
            if (m_sectionData.isEmpty())
                break;
        }
        _nextStubStage(true);
        return;
    case 7:
        reset_updateProgress();
        break;
    default:
        break;
    }
    _nextStubStage(false);
}
