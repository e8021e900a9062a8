#include "hardwarefixture.h"

#include "devices/firmwaremanager.h"
#include "devices/kavriqzwfixture.h"
#include "support/sensorsimulator.h"

#include <QDir>
#include <QElapsedTimer>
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

} // namespace

// The program's road of a shot, played by the test as the range would: a session on the catalogue
// air rifle target, a wireless sensor found on the network, two aimings with a shot each.
class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twoAimingsOverTheNetwork();

private:
    QTemporaryDir m_dir;
    SettingsSandbox m_sandbox { "test_endtoend" };
    std::unique_ptr<FirmwareManager> m_firmware;
};

void TestEndToEnd::initTestCase()
{
    QCOMPARE(qgetenv("KAVRI_DISCOVERY_HOSTS"), QByteArray("127.0.0.2"));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(makeWirelessContainers(m_dir.path(), 22, 10, 4));
    m_firmware.reset(new FirmwareManager(nullptr, m_dir.path()));
}

void TestEndToEnd::twoAimingsOverTheNetwork()
{
    // Another test process may hold the discovery port for a while (every application object binds
    // it): wait for it to go rather than share the replies with it.
    QString conflict = SensorSimulator::discoveryPortConflict();
    QElapsedTimer waited;
    waited.start();
    while (!conflict.isEmpty() && waited.elapsed() < 90000) {
        QTest::qWait(500);
        conflict = SensorSimulator::discoveryPortConflict();
    }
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

    TargetManager targets({ issf_10m_air_rifle_target }, nullptr);
    QTRY_VERIFY(targets.initialized());
    TargetDescriptor* airRifle = targets.findByUuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
    QVERIFY(airRifle);

    MonitorHost host;
    FakeStore store;
    auto* shooter = new Shooter(&store, &store);
    shooter->set_name(QStringLiteral("Ann"));
    auto* session = new Session(&store, &store);
    session->set_shooter(shooter);
    session->update_sampleRate(100);
    session->set_targetDescriptor(airRifle);
    session->set_distance(RealValue(10, RealValue::METERS));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));

    HardwareData hd;
    EventLog log(&hd);
    QVector<Shot*> shots;
    connect(&hd, &HardwareData::shot, this, [&](Shot* s) { shots << s; });
    hd.set_session(session);
    QSignalSpy discovered(&host.monitor, &IpDeviceMonitor::deviceDiscovered);
    hd.set_state(HardwareData::ConfigureSelectDevice);
    QVERIFY(hd.scanningForIpDevice());
    QVERIFY(host.monitor.searching());
    QTRY_COMPARE(discovered.count(), 1);
    QPointer<IpDevice> link = discovered.at(0).at(0).value<IpDevice*>();
    QVERIFY(link);

    KavriQZW qzw;
    qzw._set_device(link);
    QTRY_VERIFY(qzw.initialized());
    hd.set_device(&qzw);
    hd.update_serialNumber(qzw.serialNumber());
    QVERIFY(!hd.scanningForIpDevice());
    QVERIFY(!host.monitor.searching());
    hd.set_state(HardwareData::ConfigureTarget);
    hd.set_state(HardwareData::Shooting);
    QCOMPARE(hd.pixelsPerMm(), 2.0);
    QTRY_VERIFY(qzw.started());

    const QStringList aiming { "aimingStarted", "shotDetected", "shot", "aimingEnded" };
    QTRY_VERIFY_WITH_TIMEOUT(log.events.size() >= 8, 15000);
    QCOMPARE(log.events, aiming + aiming);
    QVERIFY(!log.events.contains(QStringLiteral("targetExit")));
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

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_endtoend.moc"
