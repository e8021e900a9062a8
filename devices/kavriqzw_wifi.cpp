// The Wi-Fi settings of the sensor: its access point, its stored profiles and its Wi-Fi mode, and
// the switch-off and restart that the diagnostics panel asks for, all as changes of the desired state.
#include "devices/kavriqzw.h"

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

QString WlanProfile::ssidText() const
{
    return KavriQZW::sensorText(m_ssid);
}

QString KavriQZW::sensorText(const QByteArray& bytes)
{
    // fromUtf8 takes a byte-order mark at the very start for a marker and drops it; in a name it
    // is a character like any other.
    static const QByteArray mark("\xEF\xBB\xBF");
    if (bytes.startsWith(mark))
        return QChar(0xFEFF) + sensorText(bytes.mid(mark.size()));
    // The size is passed on: the QByteArray overload would end the text at the first NUL.
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

QString KavriQZW::getAccessPointIP() const
{
    const QHostAddress& a = state().accessPointAddress;
    return a.isNull() ? QString() : a.toString();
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
