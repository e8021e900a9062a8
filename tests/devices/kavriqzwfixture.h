#pragma once

#include "firmwarescript.h"

#include "devices/kavriqzw.h"
#include "models/eventhook.h"

#include <QtTest>

// The three containers of the wireless sensor (hardware 1): main firmware, update stub and Wi-Fi
// module, each in the given version, written into folder; extraArgs go to every call of the script.
inline bool makeWirelessContainers(
    const QString& folder, int mainVersion, int stubVersion, int wifiVersion, const QStringList& extraArgs = {})
{
    const struct {
        const char* ext;
        int version;
    } kinds[] = { { "kavrifirmware", mainVersion }, { "stub", stubVersion }, { "wifi", wifiVersion } };
    for (const auto& k : kinds) {
        const QStringList args { QStringLiteral("general"), folder + QStringLiteral("/pid2017hw0001.") + k.ext,
            QStringLiteral("--product"), QStringLiteral("0x2017"), QStringLiteral("--hw"), QStringLiteral("1"),
            QStringLiteral("--version"), QString::number(k.version) };
        if (!makeFirmware(args + extraArgs))
            return false;
    }
    return true;
}

// Collects the texts of the Error entries the driver puts into the application's event log.
inline void collectErrorEvents(QStringList* events)
{
    kq::setEventHandler([events](kq::EventLevel level, const QString& text) {
        if (level == kq::EventLevel::Error)
            *events << text;
    });
}

// A driver bound to device and walked through its initialisation and first synchronisation.
inline void bindInitialised(KavriQZW& qzw, QObject* device)
{
    qzw.set_device(device);
    QTRY_VERIFY(qzw.initialized());
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QVERIFY(!qzw.error());
}
