#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class SensorSimulator;

namespace kq::test {

// What the practice-step tests need beyond the application, as the QML type `StepFixture` of
// `KavriTest.Steps 1.0`:
// - the serial number another window holds;
// - calibration aimings with chosen shot points, in a list of the hardware session's kind;
// - a wireless sensor on 127.0.0.2 that aims near its optical centre and shoots every 2 s;
// - the sqlite3 program's view of the storage file.
class StepFixture : public QObject {
    Q_OBJECT

public:
    explicit StepFixture(QObject* parent = nullptr);
    ~StepFixture() override;

    Q_INVOKABLE void setHeldSerial(QObject* hardware, const QString& serial);

    Q_INVOKABLE QObject* newAimingList();
    // A shot aiming at (x, y) sensor pixels, appended to the list.
    Q_INVOKABLE QObject* addAiming(QObject* list, double x, double y);
    // A live aiming at (x, y) that sees the target, not shot yet.
    Q_INVOKABLE QObject* newAiming(double x, double y);

    // Waits for another process's simulator to let go of the discovery port first; false when the
    // simulator cannot bind.
    Q_INVOKABLE bool startShootingSensor();
    // Why the network search may not see the simulator: another process on UDP 5002; empty if none.
    Q_INVOKABLE static QString discoveryPortConflict();
    Q_INVOKABLE void stopSensor();
    Q_INVOKABLE QString sensorSerial() const;

    Q_INVOKABLE static bool sqliteAvailable();
    Q_INVOKABLE static QString storageFile();
    // The output lines of the sqlite3 program for the statement ("|" between columns).
    Q_INVOKABLE static QStringList sqlite(const QString& file, const QString& sql);

private:
    std::unique_ptr<SensorSimulator> m_simulator;
};

}
