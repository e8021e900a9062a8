#pragma once

#include <QByteArray>
#include <QMetaType>

// A Wi-Fi profile still to be stored in the wireless sensor (the driver's desired state names it
// KavriQZW::FirmwareState::Profile).
struct WlanProfileValue {
    QByteArray ssid; // 1 to 32 bytes
    bool secure = false; // a password is given
    QByteArray password; // empty, or 8 to 64 bytes

    bool operator==(const WlanProfileValue& o) const
    {
        return ssid == o.ssid && secure == o.secure && password == o.password;
    }
    bool operator!=(const WlanProfileValue& o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(WlanProfileValue)
