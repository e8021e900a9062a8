/*
 * Implements the QML type StepFixture, registered under KavriTest.Steps 1.0 when the application
 * starts. It sets a hardware object's serial, builds calibration aimings of one sample each, and
 * runs an owned SensorSimulator with a scripted ten-minute aim path and shots. It also reads the
 * storage file through the sqlite3 program. sensorSerial() is non-empty only between a started
 * sensor and stopSensor() or the fixture's destruction.
 */
#include "stepfixture.h"

#include "hardware/calibrationaiming.h"
#include "hardware/hardwaredata.h"
#include "models/qmlobjectlistmodel.h"
#include "support/sensorsimulator.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtQml>

#include <cmath>

namespace {

void registerStepFixture()
{
    qmlRegisterType<kq::test::StepFixture>("KavriTest.Steps", 1, 0, "StepFixture");
}

} // namespace

// Runs the registration when the QCoreApplication is constructed, so QML can import the type
// without the test calling anything.
Q_COREAPP_STARTUP_FUNCTION(registerStepFixture)

namespace kq::test {

StepFixture::StepFixture(QObject* parent)
    : QObject(parent)
{
}

// Defined here, where SensorSimulator is a complete type, as the unique_ptr of a forward-declared
// class requires.
StepFixture::~StepFixture() = default;

void StepFixture::setHeldSerial(QObject* hardware, const QString& serial)
{
    // Objects that are not HardwareData are ignored.
    if (auto* h = qobject_cast<HardwareData*>(hardware))
        h->update_serialNumber(serial);
}

QObject* StepFixture::newAimingList()
{
    // The list is parented to the fixture and lives as long as it does.
    return new QQmlObjectListModel<CalibrationAiming>(this);
}

QObject* StepFixture::addAiming(QObject* list, double x, double y)
{
    // Anything other than a list of CalibrationAiming gives nullptr, and nothing is appended.
    auto* aimings = dynamic_cast<QQmlObjectListModel<CalibrationAiming>*>(list);
    if (!aimings)
        return nullptr;
    auto* aiming = new CalibrationAiming(aimings);
    // Differs from newAiming only in the last argument, true here, matching the header's shot
    // aiming against a live one.
    aiming->appendSample(0, QPointF(x, y), QPointF(x, y), true);
    aimings->append(aiming);
    return aiming;
}

QObject* StepFixture::newAiming(double x, double y)
{
    auto* aiming = new CalibrationAiming(this);
    aiming->appendSample(0, QPointF(x, y), QPointF(x, y), false);
    return aiming;
}

bool StepFixture::startShootingSensor()
{
    SensorSimulator::awaitFreeDiscoveryPort();
    m_simulator = std::make_unique<SensorSimulator>();
    if (!m_simulator->start())
        return false;
    // Small slow circles around the optical centre and a shot every 2 s; half a second after each
    // shot the gun leaves the target for half a second, as a shooter lowers it before the next aim.
    const double cx = m_simulator->identity().opticalCenterX;
    const double cy = m_simulator->identity().opticalCenterY;
    // 600 * 8 + 1 = 4801 points at 125 ms steps cover 0 to 600000 ms, that is ten minutes
    // including both ends.
    QVector<SensorSimulator::AimPoint> path(600 * 8 + 1);
    for (int i = 0; i < path.size(); ++i) {
        const qint64 ms = qint64(i) * 125;
        // One full circle every 8000 ms, with a radius of 10 sensor pixels around the optical
        // centre.
        const double a = 2 * M_PI * double(ms) / 8000.0;
        path[i].atMs = ms;
        path[i].position = QPointF(cx + 10 * std::cos(a), cy + 10 * std::sin(a));
        // Within each 2000 ms, the aim is hidden from 500 to 999 ms. For example, 2625 ms gives
        // 625 and is hidden, while 3000 ms gives 1000 and is visible again.
        path[i].visible = ms % 2000 < 500 || ms % 2000 >= 1000;
    }
    m_simulator->setAimPath(path);
    // 300 shots at 2, 4, … 600 s. Each falls on a period start, so the aim drops away 500 ms after
    // every shot.
    for (qint64 ms = 2000; ms <= 600 * 1000; ms += 2000)
        m_simulator->addShot(ms);
    return true;
}

QString StepFixture::discoveryPortConflict()
{
    return SensorSimulator::discoveryPortConflict(true);
}

void StepFixture::stopSensor()
{
    m_simulator.reset();
}

QString StepFixture::sensorSerial() const
{
    // The simulator's serial bytes are shown as lower-case hex, and the result is empty when no
    // sensor runs.
    return m_simulator ? QString::fromLatin1(m_simulator->identity().serial.toHex()) : QString();
}

bool StepFixture::sqliteAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty();
}

QString StepFixture::storageFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).filePath(QStringLiteral("storage.dat"));
}

QStringList StepFixture::sqlite(const QString& file, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), { QStringLiteral("-bail"), file, sql });
    // On a 30-second timeout, a crash or a non-zero exit, the result is a single line carrying
    // sqlite3's error output. A comparison with the expected rows then fails and shows the reason.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return { QStringLiteral("<sqlite3 failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError())) };
    QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // No output gives an empty list rather than one empty line.
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

}
