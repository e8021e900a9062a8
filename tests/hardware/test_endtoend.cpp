#include "hardwarefixture.h"

#include "devices/firmwaremanager.h"
#include "devices/kavriqzwfixture.h"
#include "support/sensorsimulator.h"

#include <QDir>
#include <QTemporaryDir>

using namespace hw;

namespace {

// The application's side of the seam: the network search runs a real discovery.
class MonitorHost : public HardwareHost {
public:
    IpDeviceMonitor monitor;

    MonitorHost() { HardwareHost::install(this); }

protected:
    void _startNetworkSearch() override { monitor.ref(); }
    void _stopNetworkSearch() override { monitor.unref(); }
};

// What the range does to shoot over the network: a session on the catalogue air rifle target and a
// wireless sensor found by discovery, attached and driven into Shooting.
struct NetworkShooting {
    MonitorHost host;
    FakeStore store;
    Session* session = nullptr;
    HardwareData hd;
    EventLog log { &hd };
    QVector<Shot*> shots;
    KavriQZW qzw;

    bool start(TargetDescriptor* target)
    {
        auto* shooter = new Shooter(&store, &store);
        shooter->set_name(QStringLiteral("Ann"));
        session = new Session(&store, &store);
        session->set_shooter(shooter);
        session->update_sampleRate(100);
        session->set_targetDescriptor(target);
        session->set_distance(RealValue(10, RealValue::METERS));
        session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));

        QObject::connect(&hd, &HardwareData::shot, &hd, [this](Shot* s) { shots << s; });
        hd.set_session(session);
        QSignalSpy discovered(&host.monitor, &IpDeviceMonitor::deviceDiscovered);
        hd.set_state(HardwareData::ConfigureSelectDevice);
        if (!hd.scanningForIpDevice() || !host.monitor.searching())
            return false;
        if (!QTest::qWaitFor([&] { return discovered.count() == 1; }, 10000))
            return false;
        QPointer<IpDevice> link = discovered.at(0).at(0).value<IpDevice*>();
        if (!link)
            return false;
        qzw._set_device(link);
        if (!QTest::qWaitFor([&] { return qzw.initialized(); }, 10000))
            return false;
        hd.set_device(&qzw);
        hd.update_serialNumber(qzw.serialNumber());
        if (hd.scanningForIpDevice() || host.monitor.searching())
            return false;
        hd.set_state(HardwareData::ConfigureTarget);
        hd.set_state(HardwareData::Shooting);
        return QTest::qWaitFor([&] { return qzw.started(); }, 10000);
    }
};

} // namespace

// The program's road of a shot, played by the test as the range would: a session on the catalogue
// air rifle target, a wireless sensor found on the network, two aimings with a shot each.
class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twoAimingsOverTheNetwork();
    void heldBackStreamKeepsTheSensorsPace();

private:
    TargetDescriptor* airRifle();

    QTemporaryDir m_dir;
    SettingsSandbox m_sandbox { "test_endtoend" };
    std::unique_ptr<FirmwareManager> m_firmware;
    std::unique_ptr<TargetManager> m_targets;
};

void TestEndToEnd::initTestCase()
{
    QCOMPARE(qgetenv("KAVRI_DISCOVERY_HOSTS"), QByteArray("127.0.0.2"));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(makeWirelessContainers(m_dir.path(), 22, 10, 4));
    m_firmware.reset(new FirmwareManager(nullptr, m_dir.path()));
    m_targets.reset(new TargetManager({ issf_10m_air_rifle_target }, nullptr));
    QTRY_VERIFY(m_targets->initialized());
}

TargetDescriptor* TestEndToEnd::airRifle()
{
    return m_targets->findByUuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
}

void TestEndToEnd::twoAimingsOverTheNetwork()
{
    // Another test process may hold the discovery port for a while (every application object binds
    // it): wait for it to go rather than share the replies with it.
    const QString conflict = SensorSimulator::awaitFreeDiscoveryPort(90000);
    if (!conflict.isEmpty())
        QFAIL(qPrintable(conflict));
    SensorSimulator sim;
    QVERIFY(sim.start());
    sim.setClockStart(4000000000u); // wraps during the stream
    // Two steady aimings, 2.5 s each, split by half a second without the target.
    sim.setAimPath(
        { { 0, { 376, 240 } }, { 2500, { 376, 240 }, false }, { 3000, { 382, 240 } }, { 6000, { 382, 240 } } });
    sim.addShot(1000);
    sim.addShot(4200);
    QVERIFY(airRifle());

    NetworkShooting range;
    QVERIFY(range.start(airRifle()));
    HardwareData& hd = range.hd;
    Session* session = range.session;
    QCOMPARE(hd.pixelsPerMm(), 2.0);

    const QStringList aiming { "aimingStarted", "shotDetected", "shot", "aimingEnded" };
    QTRY_VERIFY_WITH_TIMEOUT(range.log.events.size() >= 8, 15000);
    QCOMPARE(range.log.events, aiming + aiming);
    QVERIFY(!range.log.events.contains(QStringLiteral("targetExit")));
    const QVector<Shot*>& shots = range.shots;
    QCOMPARE(shots.size(), 2);
    QCOMPARE(session->segments()->count(), 2);

    const struct {
        QPointF breach;
        double result;
    } expected[] = { { QPointF(0, 0), 10.9 }, { QPointF(-12, 0), 6.2 } };
    for (int i = 0; i < 2; ++i) {
        const QPointF breach = shots[i]->breach();
        QVERIFY2(std::abs(breach.x() - expected[i].breach.x()) < 0.01, qPrintable(QString::number(breach.x())));
        QVERIFY2(std::abs(breach.y() - expected[i].breach.y()) < 0.01, qPrintable(QString::number(breach.y())));
        QCOMPARE(shots[i]->result(), expected[i].result);
        QCOMPARE(shots[i]->serieIndex(), 0);
    }

    hd.set_state(HardwareData::Stoped);
    QVERIFY(!hd.device());
}

// A program that reads nothing for seconds (a busy interface) gets the stream of those seconds in
// one read: its traces and shots still lie as far apart as the sensor took them.
void TestEndToEnd::heldBackStreamKeepsTheSensorsPace()
{
    // Another test process may hold the discovery port for a while (every application object binds
    // it): wait for it to go rather than share the replies with it.
    const QString conflict = SensorSimulator::awaitFreeDiscoveryPort(90000);
    if (!conflict.isEmpty())
        QFAIL(qPrintable(conflict));
    SensorSimulator sim;
    QVERIFY(sim.start());
    // Three aimings of 1.4 s with a shot 1 s into each, 1.5 s apart, split by 100 ms without the
    // target.
    QVector<SensorSimulator::AimPoint> path;
    for (int i = 0; i < 3; ++i) {
        path << SensorSimulator::AimPoint { 1500 * i, { 376, 240 }, true }
             << SensorSimulator::AimPoint { 1500 * i + 1400, { 376, 240 }, false };
        sim.addShot(1500 * i + 1000);
    }
    sim.setAimPath(path);
    QVERIFY(airRifle());

    NetworkShooting range;
    QVERIFY(range.start(airRifle()));
    // Held back from the first aiming on until the stream's end: everything arrives in one block.
    QTRY_VERIFY(sim.samplesSent() > 20);
    sim.setHoldBack(true);
    QTRY_VERIFY_WITH_TIMEOUT(sim.samplesSent() + sim.noAimingSent() >= 470, 15000);
    sim.setHoldBack(false);
    QTRY_COMPARE_WITH_TIMEOUT(range.shots.size(), 3, 5000);

    QCOMPARE(range.session->segments()->count(), 3);
    for (int i = 0; i < 3; ++i) {
        const Trace* trace = range.session->segments()->at(i);
        if (i > 0) {
            // The sensor's 1500 ms, give or take a sample.
            const qint64 shotGap = range.shots[i]->timer() - range.shots[i - 1]->timer();
            QVERIFY2(std::abs(shotGap - 1500) <= 10, qPrintable(QStringLiteral("shot gap %1 ms").arg(shotGap)));
            QVERIFY(trace->timerStart() >= range.session->segments()->at(i - 1)->timerEnd());
            // The aiming began a second before the shot (the first one lost its start to the
            // pause after the stream's start).
            const qint64 aimed = range.shots[i]->timer() - trace->timerStart();
            QVERIFY2(aimed >= 980 && aimed <= 1000, qPrintable(QStringLiteral("aimed %1 ms").arg(aimed)));
        }
        QVERIFY(trace->timerEnter() > trace->timerStart());
    }
    range.hd.set_state(HardwareData::Stoped);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_endtoend.moc"
