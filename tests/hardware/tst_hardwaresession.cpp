/*
 * Tests for HardwareData, which ties a target session, an attached sensor device and a state
 * machine together. init() installs a fresh FakeHost before each test so network-search counts
 * start at zero. Each test builds a Range from a target descriptor, attaches a wired or wireless
 * double, and drives states. It then checks emitted signals, calibration offsets, whether a
 * network scan is held, and what the device double was told through its state(). Stream pushes
 * samples through a double, and EventLog collects event names that take() returns and clears.
 */
#include "hardwarefixture.h"

using namespace hw;

class TestHardwareSession : public QObject {
    Q_OBJECT

private slots:
    void init();

    void setStateIgnoresSameAndUnknown();
    void stateSignalsInOrder();
    void calibrationAndPreviewKeepOffsets();
    void enteringCalibrationStartsAtOpticalCentre();
    void firstDeviceStartsAtOpticalCentre();
    void selectingADeviceDropsTheWirelessLink();
    void scanning_data();
    void scanning();
    void losingTheDevice_data();
    void losingTheDevice();
    void attachingResetsLiveValues();
    void destructionReleasesOneSearchReference();
    void sessionTargetChangeRebuildsTheRecord();
    void interruptionClosesTheOpenTrace_data();
    void interruptionClosesTheOpenTrace();

private:
    SettingsSandbox m_sandbox { "tst_hardwaresession" };
    std::unique_ptr<FakeHost> m_host;
    QObject m_owner;
};

void TestHardwareSession::init()
{
    // Resetting first destroys the previous host before the next one is created, so two hosts
    // never exist at once.
    m_host.reset();
    m_host = std::make_unique<FakeHost>();
}

void TestHardwareSession::setStateIgnoresSameAndUnknown()
{
    HardwareData hd;
    QSignalSpy changed(&hd, &HardwareData::stateChanged);
    QSignalSpy just(&hd, &HardwareData::stateJustChanged);
    hd.reset_state();
    // Values outside the enum, such as 9 and −1, are ignored. Setting the same state twice emits
    // only once.
    hd.set_state(9);
    hd.set_state(-1);
    QCOMPARE(hd.state(), HardwareData::Stoped);
    hd.set_state(HardwareData::ConfigureTarget);
    hd.set_state(HardwareData::ConfigureTarget);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(just.count(), 1);
    QCOMPARE(hd.stateName(), QStringLiteral("ConfigureTarget"));
}

void TestHardwareSession::stateSignalsInOrder()
{
    HardwareData hd;
    QStringList order;
    connect(&hd, &HardwareData::stateJustChanged, this,
        [&](HardwareData::State s, HardwareData::State p) { order << QStringLiteral("just %1 %2").arg(s).arg(p); });
    connect(&hd, &HardwareData::stateChanged, this,
        [&](HardwareData::State s) { order << QStringLiteral("changed %1").arg(s); });
    hd.set_state(HardwareData::Shooting);
    hd.reset_state();
    // stateJustChanged carries the new and the previous state and is emitted before stateChanged.
    // Shooting is 5 and Stoped is 0.
    QCOMPARE(order, (QStringList { "just 5 0", "changed 5", "just 0 5", "changed 0" }));
}

void TestHardwareSession::calibrationAndPreviewKeepOffsets()
{
    Range range(airRifleLike(&m_owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Calibration);
    hd.set_calibrationOffset(QPointF(300, 200));
    hd.set_previousCalibrationOffset(QPointF(310, 210));
    hd.calibrationAimings()->append(new CalibrationAiming);

    // Entering preview clears the aimings, and returning to calibration from preview clears them
    // again. Neither step touches the current or the previous offset.
    hd.set_state(HardwareData::CalibrationPreview);
    QCOMPARE(hd.calibrationAimings()->count(), 0);
    hd.calibrationAimings()->append(new CalibrationAiming);
    hd.set_state(HardwareData::Calibration);
    QCOMPARE(hd.calibrationOffset(), QPointF(300, 200));
    QCOMPARE(hd.previousCalibrationOffset(), QPointF(310, 210));
    QCOMPARE(hd.calibrationAimings()->count(), 0); // cleared on entering calibration too
}

void TestHardwareSession::enteringCalibrationStartsAtOpticalCentre()
{
    Range range(airRifleLike(&m_owner));
    WiredDouble dev;
    dev.update_opticalCenter(QPoint(370, 236));
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::ConfigureTarget);
    hd.set_calibrationOffset(QPointF(380, 250));
    // Entering calibration from target setup saves the current offset as the previous one and
    // jumps to the device's optical centre, which is also sent to the device as the window centre.
    // cancelCalibration() restores the saved offset.
    hd.set_state(HardwareData::Calibration);
    QCOMPARE(hd.previousCalibrationOffset(), QPointF(380, 250));
    QCOMPARE(hd.calibrationOffset(), QPointF(370, 236));
    QCOMPARE(dev.state().windowCenterX, 370);
    hd.cancelCalibration();
    QCOMPARE(hd.calibrationOffset(), QPointF(380, 250));
}

void TestHardwareSession::firstDeviceStartsAtOpticalCentre()
{
    Range range(airRifleLike(&m_owner));
    WiredDouble first;
    first.update_opticalCenter(QPoint(370, 236));
    WiredDouble second;
    second.update_opticalCenter(QPoint(390, 250));
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_state(HardwareData::ConfigureTarget);
    hd.set_device(&first);
    QCOMPARE(hd.calibrationOffset(), QPointF(370, 236));
    hd.set_calibrationOffset(QPointF(360, 230));
    // A later attachment outside calibration keeps the offset; in calibration it restarts.
    hd.set_device(&second);
    QCOMPARE(hd.calibrationOffset(), QPointF(360, 230));
    hd.set_state(HardwareData::Shooting);
    hd.set_device(&first);
    QCOMPARE(hd.calibrationOffset(), QPointF(360, 230));
    hd.set_state(HardwareData::Calibration);
    hd.set_device(&second);
    QCOMPARE(hd.calibrationOffset(), QPointF(390, 250));
    // After a drop, the next device is a first device again.
    hd.set_state(HardwareData::ConfigureSelectDevice);
    hd.set_calibrationOffset(QPointF(1, 1));
    hd.set_state(HardwareData::ConfigureTarget);
    hd.set_device(&first);
    QCOMPARE(hd.calibrationOffset(), QPointF(370, 236));
}

void TestHardwareSession::selectingADeviceDropsTheWirelessLink()
{
    Range range(airRifleLike(&m_owner));
    WirelessDouble dev(true);
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.update_serialNumber(QStringLiteral("0011223344556677"));
    hd.set_state(HardwareData::Shooting);
    emit dev.powerOffTimerSecChanged(30);
    QCOMPARE(hd.devicePowerOffTimerSec(), 30);
    QCOMPARE(dev.state().started, true);

    QStringList order;
    connect(&hd, &HardwareData::devicePreChanged, this,
        [&](KavriQZBase* d) { order << (d == &dev ? "pre dev" : "pre ?"); });
    connect(&hd, &HardwareData::deviceChanged, this,
        [&](KavriQZBase* d) { order << (d ? "changed dev" : "changed null"); });
    // Selecting a device announces the old device through devicePreChanged, then emits
    // deviceChanged with null. It clears the serial number, resets the power-off timer to −1 and
    // takes one network-search reference.
    hd.set_state(HardwareData::ConfigureSelectDevice);
    QCOMPARE(order, (QStringList { "pre dev", "changed null" }));
    QVERIFY(!hd.device());
    QVERIFY(hd.serialNumber().isEmpty());
    QCOMPARE(hd.devicePowerOffTimerSec(), -1);
    QVERIFY(hd.scanningForIpDevice());
    QCOMPARE(m_host->networkSearchUsers(), 1);
    // The dropped sensor was told to stop; the driver no longer feeds this session.
    QCOMPARE(dev.state().started, false);
    QSignalSpy visible(&hd, &HardwareData::targetVisibleChanged);
    // Samples sent by the dropped device no longer reach the session, so targetVisibleChanged
    // stays silent.
    Stream(&dev).visible();
    QCOMPARE(visible.count(), 0);
}

void TestHardwareSession::scanning_data()
{
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<bool>("withDevice");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("scanning");

    // A scan is held only with a session, no device, and a state of device selection, target setup
    // or shooting.
    QTest::newRow("stopped") << true << false << int(HardwareData::Stoped) << false;
    QTest::newRow("device selection") << true << false << int(HardwareData::ConfigureSelectDevice) << true;
    QTest::newRow("device selection, no session")
        << false << false << int(HardwareData::ConfigureSelectDevice) << false;
    QTest::newRow("target selection, no device") << true << false << int(HardwareData::ConfigureTarget) << true;
    QTest::newRow("shooting, no device") << true << false << int(HardwareData::Shooting) << true;
    QTest::newRow("shooting, device") << true << true << int(HardwareData::Shooting) << false;
    QTest::newRow("shooting, no session") << false << false << int(HardwareData::Shooting) << false;
}

void TestHardwareSession::scanning()
{
    QFETCH(bool, withSession);
    QFETCH(bool, withDevice);
    QFETCH(int, state);
    QFETCH(bool, scanning);
    Range range(airRifleLike(&m_owner));
    WirelessDouble dev;
    HardwareData hd;
    if (withSession)
        hd.set_session(range.session);
    if (withDevice)
        hd.set_device(&dev);
    hd.set_state(state);
    QCOMPARE(hd.scanningForIpDevice(), scanning);
    // Each scanning session holds exactly one search reference on the host.
    QCOMPARE(m_host->networkSearchUsers(), scanning ? 1 : 0);
}

void TestHardwareSession::losingTheDevice_data()
{
    QTest::addColumn<bool>("wireless");
    QTest::newRow("wireless") << true;
    QTest::newRow("wired") << false;
}

void TestHardwareSession::losingTheDevice()
{
    QFETCH(bool, wireless);
    Range range(airRifleLike(&m_owner));
    std::unique_ptr<KavriQZBase> dev;
    if (wireless)
        dev.reset(new WirelessDouble);
    else
        dev.reset(new WiredDouble);
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(dev.get());
    hd.set_state(HardwareData::Shooting);
    emit dev->calibrationSensitiveDiameterInPixelsChanged(99);
    QVERIFY(!hd.scanningForIpDevice());
    QSignalSpy changed(&hd, &HardwareData::deviceChanged);
    // Destroying the device emits deviceChanged once. A wireless device makes the session scan
    // again while a wired one does not, and the live values fall back to their empty defaults.
    dev.reset();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!hd.device());
    QCOMPARE(hd.scanningForIpDevice(), wireless);
    QCOMPARE(hd.calibrationSensitiveDiameterInPixels(), 0);
    QCOMPARE(hd.devicePowerOffTimerSec(), -1);
    QVERIFY(!hd.targetVisible());
}

void TestHardwareSession::attachingResetsLiveValues()
{
    Range range(airRifleLike(&m_owner));
    WirelessDouble dev;
    WirelessDouble other;
    other.update_opticalCenter(QPoint(376, 240));
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_state(HardwareData::Shooting);
    range.session->set_distance(RealValue(2.5, RealValue::METERS));
    hd.set_device(&dev);
    Stream stream(&dev);
    for (int i = 0; i < 5; ++i)
        stream.send([] {
            auto s = Stream::sampleAt(376, 240);
            s.angle = 0.3;
            return s;
        }());
    emit dev.powerOffTimerSecChanged(30);
    // Five identical angles of 0.3: the first seeds the angle filter, so the output sits at 0.3.
    QVERIFY(std::abs(hd.angle() - 0.3) < 1e-9);

    // Attaching another device resets the power-off timer and the angle. The angle filter is
    // reseeded, so the new device's first angle, −0.7, comes through unchanged.
    hd.set_device(&other);
    QCOMPARE(hd.devicePowerOffTimerSec(), -1);
    QCOMPARE(hd.angle(), 0.0);
    // The filter starts afresh: the first angle of the new sensor passes unchanged.
    Stream s2(&other);
    auto s = Stream::sampleAt(376, 240);
    s.angle = -0.7;
    s2.send(s);
    QCOMPARE(hd.lastPointHwAngle(), -0.7);
}

void TestHardwareSession::destructionReleasesOneSearchReference()
{
    Range range(airRifleLike(&m_owner));
    auto a = std::make_unique<HardwareData>();
    auto b = std::make_unique<HardwareData>();
    a->set_session(range.session);
    b->set_session(range.session);
    a->set_state(HardwareData::ConfigureSelectDevice);
    b->set_state(HardwareData::ConfigureSelectDevice);
    QCOMPARE(m_host->networkSearchUsers(), 2);
    // Two sessions share one search: it starts once and stops only when the second reference goes.
    QCOMPARE(m_host->starts, 1);
    a.reset();
    QCOMPARE(m_host->networkSearchUsers(), 1);
    QCOMPARE(m_host->stops, 0);
    b.reset();
    QCOMPARE(m_host->networkSearchUsers(), 0);
    QCOMPARE(m_host->stops, 1);

    // A session that holds no reference releases none.
    HardwareData c;
    c.set_session(range.session);
    {
        HardwareData d;
        d.set_session(range.session);
        d.set_state(HardwareData::ConfigureSelectDevice);
        QCOMPARE(m_host->networkSearchUsers(), 1);
        // d releases its reference on leaving device selection, so its destruction releases
        // nothing more and stops reaches 2 in total.
        d.set_state(HardwareData::Stoped);
        QCOMPARE(m_host->networkSearchUsers(), 0);
    }
    QCOMPARE(m_host->networkSearchUsers(), 0);
    QCOMPARE(m_host->stops, 2);
}

void TestHardwareSession::sessionTargetChangeRebuildsTheRecord()
{
    Range range(nullptr);
    WirelessDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    // Without a target descriptor the device is not started. Setting one starts it and passes the
    // target's UUID. A 25 m distance reaches the device as 25000 mm.
    QCOMPARE(dev.state().started, false);
    range.session->set_targetDescriptor(airRifleLike(&m_owner));
    QCOMPARE(dev.state().started, true);
    QCOMPARE(dev.state().targetUuid, QStringLiteral("{AAAA}"));
    range.session->set_distance(RealValue(25, RealValue::METERS));
    QCOMPARE(dev.state().distanceMM, 25000);

    // A replaced session no longer drives the record.
    Range other(nullptr);
    // Switching to another session stops the device. The 10000 mm comes from the new session, and
    // the old session's 50 m no longer reaches the device.
    hd.set_session(other.session);
    QCOMPARE(dev.state().started, false);
    range.session->set_distance(RealValue(50, RealValue::METERS));
    QCOMPARE(dev.state().distanceMM, 10000); // still the new session's distance
}

void TestHardwareSession::interruptionClosesTheOpenTrace_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("leaving shooting for calibration") << "calibration";
    QTest::newRow("leaving shooting for target selection") << "target";
    QTest::newRow("device replaced") << "replaced";
    QTest::newRow("device removed") << "removed";
    QTest::newRow("device destroyed") << "destroyed";
}

void TestHardwareSession::interruptionClosesTheOpenTrace()
{
    QFETCH(QString, how);
    Range range(airRifleLike(&m_owner));
    range.session->set_distance(RealValue(2.5, RealValue::METERS));
    auto dev = std::make_unique<WirelessDouble>();
    WirelessDouble other;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(dev.get());
    hd.set_state(HardwareData::Shooting);
    EventLog log(&hd);
    // Ten visible samples open a writable trace. take() empties the log so that only the
    // interruption's events are compared.
    Stream(dev.get()).visibleRun(10);
    Trace* trace = hd.currentTrace();
    QVERIFY(trace);
    QVERIFY(!trace->readOnly());
    log.take();

    if (how == "calibration")
        hd.set_state(HardwareData::Calibration);
    else if (how == "target")
        hd.set_state(HardwareData::ConfigureTarget);
    else if (how == "replaced")
        hd.set_device(&other);
    else if (how == "removed")
        hd.set_device(nullptr);
    else
        dev.reset();
    // Every form of interruption makes the open trace read-only, stops waiting for the target
    // exit, and logs exactly one aimingEnded.
    QVERIFY(trace->readOnly());
    QVERIFY(!hd.waitingForTargetExit());
    QCOMPARE(log.take(), QStringList { "aimingEnded" });

    // Back in shooting with a sensor, the next aiming is a new trace.
    if (how == "calibration" || how == "target")
        hd.set_state(HardwareData::Shooting);
    if (!hd.device())
        hd.set_device(&other);
    Stream(hd.device()).visibleRun(3);
    // The next aiming opens a new trace. The closed one keeps its 10 points and only aimingStarted
    // is logged.
    QVERIFY(hd.currentTrace() != trace);
    QCOMPARE(trace->count(), 10);
    QCOMPARE(log.take(), QStringList { "aimingStarted" });
}

QTEST_GUILESS_MAIN(TestHardwareSession)
#include "tst_hardwaresession.moc"
