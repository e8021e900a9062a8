// Initialisation after a transport is bound: the requests that read the sensor's identity,
// versions, access point, optics, Wi-Fi profiles and joined network, and the checks that end it.
#include "devices/kavriqzw.h"
#include "devices/kavriqzw_p.h"

#include <QStringList>

using kq::le16;
using kq::le32;
using qzw::hexText;
using qzw::readRequest;

// The increment happens first, so the step sent is m_initStage - 1; _initCompleted reads the same
// step back. From m_initStage 0, the first pass hits case 0 and only logs an error.
void KavriQZW::_nextInitStage()
{
    for (;;) {
        ++m_initStage;
        VendorRequest r;
        switch (m_initStage - 1) {
        case 1:
            // Network devices skip step 1; the loop moves straight on to step 2.
            if (ipDevice())
                continue;
            r = VendorRequest(0x1F, 0, 0);
            break;
        case 2:
            r = VendorRequest(0x81, 0xFFFF, 0);
            break;
        case 3:
            // Variable-length replies, such as the 65-, 64-, 707- and 38-byte reads, are requested
            // without an exact length, and their parsers check the size.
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
            // Initialisation ends by forcing a full sync and scheduling it.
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
        // A request that cannot be sent stops initialisation at stage 0.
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
    // Each case either returns, which stops initialisation here, or breaks to send the next step.
    const int step = m_initStage - 1;
    const ByteVector& d = r.data;
    switch (step) {
    case 1:
        // A successful step 1 means the sensor answered as its update stub. Initialisation stops
        // and the stub update begins; a failed step 1 just continues.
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
        // The parsers and checks signal failure by setting m_initStage to 0, which is why it is
        // tested after each call.
        _parseDeviceInformation(d);
        if (m_initStage == 0)
            return;
        break;
    case 4:
        // A failed step 4 is not fatal; the minor version just stays unset.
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
        // Initialisation stops after _checkContinueUpdate whenever _checkFirmwareUpdate returns
        // false. Otherwise it stops only when _checkContinueUpdate returns true.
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
    // Case -1 is reached when m_initStage is 0.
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
    // Replies longer than 65 bytes are cut to 65. A reply shorter than DeviceInfoMinSize stops
    // initialisation with an error.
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
    // The MAC address is built from bytes 26 to 31 as six hex pairs joined by colons.
    if (d.size() > 32) {
        QStringList parts;
        for (int i = 26; i < 32; ++i)
            parts << QStringLiteral("%1").arg(d[i], 2, 16, QLatin1Char('0'));
        update_macAddress(parts.join(QLatin1Char(':')));
    }
    // Byte 32 gives the SSID length, and the SSID must fill the rest exactly. For example, a
    // length of 5 requires 38 bytes.
    if (d.size() > 33 && d.size() == 33 + d[32])
        update_accessPointSSID(d.mid(33).toByteArray());
}

void KavriQZW::_parseOptics(const ByteVector& d)
{
    // Any reply that is not 8 bytes marks the hardware unsupported.
    if (d.size() != 8) {
        m_initStage = 0;
        _markUnsupportedHardware();
        return;
    }
    // Focus is given in thousandths. For example, 30250 gives 30.25, which lies inside the 29 to
    // 31 range that does not require service.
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
    // Replies longer than 38 bytes are cut to 38. Byte 5 is the SSID length, and the SSID must run
    // from byte 6 to the end and be at most 32 bytes; for example, n = 4 requires 10 bytes.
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
    // This is stricter than _checkHardwareVersion: it also requires hardware model 0.
    if (hardwareProduct() == Product && hardwareVersion() == 1 && hardwareModel() == 0)
        return true;
    m_initStage = 0;
    _markUnsupportedHardware();
    return false;
}

bool KavriQZW::_checkProtocolVersion()
{
    // Major versions up to 17 are accepted, and 17 with a minor above 1 recommends an upgrade.
    // Version 18 and above requires one and stops initialisation.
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
    // Any product other than version 1 of this product gets a name built from its hardware
    // version.
    QString name = w2 ? QStringLiteral("QZ-W2") : QStringLiteral("KAVRI-H{%1}").arg(hardwareVersion());
    if (stub())
        name += QStringLiteral("-STUB");
    update_name(name);
}
