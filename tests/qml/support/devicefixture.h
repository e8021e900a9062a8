#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

#include <memory>

class IpDevice;
class KavriQZBase;
class KavriQZW;
class SensorSimulator;

namespace kq::test {

// What the diagnostics tests put into the application's sensor list, as the QML type
// `DeviceFixture` of `KavriTest.Devices 1.0`:
// - driver doubles: real KavriQZ and KavriQZW objects that never open a transport, whose
//   read-only properties the test sets through set(); "Update" on them starts a pretend update
//   (updating, the first step text, no progress yet) and counts the call;
// - a real wireless driver on a network link to the sensor simulator on 127.0.0.2, whose Wi-Fi
//   settings, profiles and received requests the test reads back;
// - folders for saving a traffic recording.
// Everything it added leaves the list when the fixture goes or on clear().
class DeviceFixture : public QObject {
    Q_OBJECT
    // The run was asked (by the environment) to start with "enableForceFirmwareUpdate" on.
    Q_PROPERTY(bool forceFirmwareUpdateRun READ forceFirmwareUpdateRun CONSTANT)

public:
    explicit DeviceFixture(QObject* parent = nullptr);
    ~DeviceFixture() override;

    static bool forceFirmwareUpdateRun();
    // Writes the settings the application reads once at start; runs before it exists.
    static void prepareSettings();

    // A wired double (product 0x1F01) or a wireless double (0x2017), appended to app.devices.
    Q_INVOKABLE QObject* addWired();
    Q_INVOKABLE QObject* addWireless();
    // Sets a read-only driver property by its name, as the driver itself would (with notification).
    // False for a name it does not know.
    Q_INVOKABLE bool set(QObject* device, const QString& property, const QVariant& value);
    // Adds a profile to a double's list as if the sensor had reported it.
    Q_INVOKABLE void addProfile(QObject* device, int index, const QString& ssid, bool secure);
    Q_INVOKABLE int updateCalls(QObject* device) const;
    // Removes every driver the fixture added from app.devices and deletes it; stops the simulator.
    Q_INVOKABLE void clear();

    // The simulator, started on 127.0.0.2; its Wi-Fi starts from the simulator's defaults and the
    // changes below. False when it cannot bind.
    Q_INVOKABLE bool startSimulator();
    Q_INVOKABLE void setSimulatorChannel(int channel);
    Q_INVOKABLE void setSimulatorMode(int mode, const QString& joinedSsid);
    Q_INVOKABLE void addSimulatorProfile(const QString& ssid, const QString& password);
    // A real wireless driver linked to the simulator, appended to app.devices at once.
    Q_INVOKABLE QObject* connectSimulator();
    Q_INVOKABLE QString simulatorPassword() const;
    Q_INVOKABLE int simulatorChannel() const;
    Q_INVOKABLE QString simulatorAddress() const;
    Q_INVOKABLE int simulatorMode() const;
    // "ssid" for an open profile, "ssid*" for a secured one, in the sensor's order.
    Q_INVOKABLE QStringList simulatorProfiles() const;
    // Request codes written (not read) to the sensor since the last call of clearRequests().
    Q_INVOKABLE QVariantList writtenRequests() const;
    Q_INVOKABLE void clearRequests();
    // The wireless driver's synchronisation is idle (nothing left to write).
    Q_INVOKABLE bool synchronised(QObject* device) const;

    // A fresh folder.
    Q_INVOKABLE QString folder();
    // A folder where no file can be made: a fresh one without write permission, or, for root (who
    // ignores permissions), /proc.
    Q_INVOKABLE QString readOnlyFolder();
    Q_INVOKABLE static bool fileExists(const QString& path);
    Q_INVOKABLE static QString localFile(const QVariant& url);

private:
    void adopt(KavriQZBase* driver);

    QVector<QPointer<KavriQZBase>> m_drivers;
    std::unique_ptr<SensorSimulator> m_simulator;
    std::unique_ptr<IpDevice> m_link;
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

}
