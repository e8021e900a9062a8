/*
 * Drives the shooting logic of HardwareData with synthetic sensor samples and checks the events,
 * traces and shots that come out. Each test builds a Rig, which wires a session, a wireless test
 * device and a HardwareData set to Shooting. A Stream then pushes samples whose time and counter
 * advance by one step per sample. An EventLog records emitted event names in order, and the Rig's
 * shot list collects every shot signal. The assertions rely on take() returning only the events
 * since the previous call. The timings the tests exercise are 10 ms and 50 counter steps per
 * sample, a 504-count grace for a lost target and a 1250-count minimum between shots.
 */
#include "hardwarefixture.h"

#include "devices/fakestreamclock.h"

using namespace hw;

namespace {

// A wireless sensor in Shooting on a scoring target: rate 100, 2.5 m at focus 30 (0.5 mm per
// pixel), offset (376, 240), threshold 15, 1 s after and 15 s before a shot, one shot per aiming.
struct Rig {
    // Receives the host-side limits that some tests change: seconds before and after a shot.
    FakeHost host;
    // Parent for the range objects and context for the shot connection, so both live exactly as
    // long as the Rig.
    QObject owner;
    // Gives the session a scoring target; targetEntryNeverOnNaNScore swaps it for one with no
    // calculator.
    Range range { airRifleLike(&owner) };
    // The device the Stream feeds; flowReset and the sample signal are emitted from here.
    WirelessDouble dev;
    HardwareData hd;
    // The Stream advances its own time and counter after every sent sample, so consecutive sends
    // are one step apart unless a test moves them.
    Stream stream { &dev };
    EventLog log { &hd };
    // Raw pointers in emission order; tests read offset, serie index and timer from them after the
    // fact.
    QVector<Shot*> shots;

    Rig()
    {
        // The distance sets the millimetre scale; clearing it (noScaleSeesNothing) makes
        // pixelsPerMm NaN and hides the target.
        range.session->set_distance(RealValue(2.5, RealValue::METERS));
        hd.set_session(range.session);
        hd.set_device(&dev);
        // Only Shooting makes samples count; the other states checked in
        // ignoredWithoutSessionDeviceOrState leave every signal silent.
        hd.set_state(HardwareData::Shooting);
        // The owner is the context object, so the lambda stops firing once the Rig is destroyed
        // and never touches a dead shots vector.
        QObject::connect(&hd, &HardwareData::shot, &owner, [this](Shot* s) { shots << s; });
    }
    // Can be null before the first visible sample, which is why transitions guards its readOnly
    // check on a non-null trace.
    Trace* trace() const { return hd.currentTrace(); }
    // Counts every trace the session holds, open and closed, so a new aiming shows up as an
    // increment.
    int traceCount() const { return range.session->segments()->count(); }
};

// Builds a sample at the calibration offset (the target centre) carrying the shift and lost flags
// the transitions table needs; exit maps to targetLost.
KavriQZBase::Sample flagged(bool left, bool right, bool exit = false)
{
    KavriQZBase::Sample s = Stream::sampleAt(376, 240);
    s.targetShiftedLeft = left;
    s.targetShiftedRight = right;
    s.targetLost = exit;
    return s;
}

} // namespace

class TestShooting : public QObject {
    Q_OBJECT

private slots:
    // Each test and each data row starts from empty settings, so host limits changed in one row
    // never reach the next.
    void init() { QSettings().clear(); }
    void aimingCycle();
    void spacingAfterAShot_data();
    void spacingAfterAShot();
    void lateShot_data();
    void lateShot();
    void triggerLevels_data();
    void triggerLevels();
    void angleHold_data();
    void angleHold();
    void preShotTrim();
    void afterShotWindowByHost_data();
    void afterShotWindowByHost();
    void lowerBeforeShotLimit();
    void tracePoint_data();
    void tracePoint();
    void targetEntry();
    void targetEntryNeverOnNaNScore();
    void seriesIndex();
    void maxShotsPerAiming_data();
    void maxShotsPerAiming();
    void transitions_data();
    void transitions();
    void counterFromZero();
    void counterWrapAround();
    void noScaleSeesNothing();
    void ignoredWithoutSessionDeviceOrState_data();
    void ignoredWithoutSessionDeviceOrState();
    void liveValues();
    void flowResetKeepsTracesAndCounters();
    void streamGapsKeepTraceTimes_data();
    void streamGapsKeepTraceTimes();
    void wallClockStepKeepsTheTrace_data();
    void wallClockStepKeepsTheTrace();
    void newTraceNeverStartsBeforeTheLastOne();
    void correctionTakesEffectOnTheFirstVisibleSample();
    void previewShot_data();
    void previewShot();
    void previewWindowsAndExposure();

private:
    // Keeps this test's QSettings apart from other suites while init() clears them per test.
    SettingsSandbox m_sandbox { "tst_shooting" };
};

void TestShooting::aimingCycle()
{
    // Walks one full aiming: start, shot, after-shot window, wait for exit, then a fresh trace.
    Rig r;
    // The angle 0.2 lets the test check that the live angle is kept while aiming and reset once
    // samples are dropped.
    auto turned = [](int microphone) {
        auto s = Stream::sampleAt(376, 240, true, microphone);
        s.angle = 0.2;
        return s;
    };
    // The first visible sample opens the trace and is the only event until the shot.
    r.stream.send(turned(0));
    QCOMPARE(r.log.take(), QStringList { "aimingStarted" });
    for (int k = 1; k < 100; ++k)
        r.stream.send(turned(0));
    QVERIFY(r.log.take().isEmpty());
    // Microphone 20 reaches the threshold of 15 on sample 100; the shot is placed on sample 99,
    // the one before the hearing sample, hence offset 99.
    r.stream.send(turned(20));
    QCOMPARE(r.log.take(), (QStringList { "shotDetected", "shot" }));
    QCOMPARE(r.shots.size(), 1);
    QCOMPARE(int(r.shots[0]->offset()), 99);
    QCOMPARE(r.shots[0]->serieIndex(), 0);
    // Once a shot exists, a correction may be started on it.
    QVERIFY(r.hd.correctionAllowed());
    for (int k = 101; k < 199; ++k)
        r.stream.send(turned(0));
    QVERIFY(r.log.take().isEmpty());
    // The window is 1 s, 100 samples, after the shot sample 99, so the trace closes on sample 199
    // with 200 samples, 0 to 199.
    r.stream.send(turned(0)); // k 199: 101 samples from the shot's sample on
    QCOMPARE(r.log.take(), QStringList { "aimingEnded" });
    QVERIFY(r.hd.waitingForTargetExit());
    QVERIFY(r.trace()->readOnly());
    QCOMPARE(r.trace()->count(), 200);
    QVERIFY(std::abs(r.hd.angle() - 0.2) < 1e-9);

    // While waiting for the target to exit, visible samples are not stored and the shown angle
    // falls back to 0.
    r.stream.send(turned(0)); // k 200: dropped
    QCOMPARE(r.trace()->count(), 200);
    QCOMPARE(r.hd.angle(), 0.0);
    QVERIFY(r.log.take().isEmpty());
    // Only a lost target ends the wait; the next visible sample then opens a second trace.
    r.stream.lost(); // k 201
    QCOMPARE(r.log.take(), QStringList { "targetExit" });
    QVERIFY(!r.hd.waitingForTargetExit());
    Trace* first = r.trace();
    r.stream.send(turned(0)); // k 202
    QCOMPARE(r.log.take(), QStringList { "aimingStarted" });
    QVERIFY(r.trace() != first);
    QCOMPARE(r.traceCount(), 2);
}

// Counter gaps below the 1250-count minimum between shots; both must be refused.
void TestShooting::spacingAfterAShot_data()
{
    QTest::addColumn<quint32>("refusedDelta");
    QTest::newRow("1200 counts") << quint32(1200);
    QTest::newRow("1249 counts") << quint32(1249);
}

void TestShooting::spacingAfterAShot()
{
    // Counter gaps from the first shot's hearing sample.
    QFETCH(quint32, refusedDelta);
    Rig r;
    r.stream.visibleRun(100);
    // Counter of the sample that will hear the first shot.
    const quint32 shotCounter = r.stream.counter;
    r.stream.visible(20); // k 100
    QCOMPARE(r.shots.size(), 1);
    r.log.take();
    // Ten lost samples reach 500 counts past the last visible one, still inside the 504-count
    // grace, so nothing ends.
    for (int k = 101; k <= 110; ++k)
        r.stream.lost(); // within the grace of 504 counts
    QVERIFY(r.log.take().isEmpty());
    // 11 steps of 50 counts is 550, past the grace: the aiming ends and the target counts as
    // exited in one go.
    r.stream.lost(); // k 111: 550 counts after the last visible sample
    QCOMPARE(r.log.take(), (QStringList { "aimingEnded", "targetExit" }));
    // Twelve visible samples open a new trace; the hearing sample below is then sample 13 of it,
    // so the shot sits on offset 12.
    r.stream.visibleRun(12); // k 112 .. 123
    QCOMPARE(r.log.take(), QStringList { "aimingStarted" });

    // A trigger 1200 or 1249 counts after the first one is inside the 1250-count spacing, so no
    // shot and no event.
    r.stream.counter = shotCounter + refusedDelta;
    r.stream.visible(20);
    QVERIFY(r.log.take().isEmpty());
    // Exactly 1250 counts is the first gap accepted.
    r.stream.counter = shotCounter + 1250;
    r.stream.visible(20); // k 125
    QCOMPARE(r.log.take(), (QStringList { "shotDetected", "shot" }));
    QCOMPARE(r.shots.size(), 2);
    QCOMPARE(int(r.shots[1]->offset()), 12);
}

void TestShooting::lateShot_data()
{
    QTest::addColumn<quint32>("delta");
    QTest::addColumn<bool>("shot");
    QTest::newRow("504 counts after") << quint32(504) << true;
    QTest::newRow("505 counts after") << quint32(505) << false;
}

void TestShooting::lateShot()
{
    QFETCH(quint32, delta);
    QFETCH(bool, shot);
    Rig r;
    r.stream.visibleRun(50);
    r.log.take();
    // The Stream has already advanced past the 50th visible sample, so one step back is that
    // sample's counter.
    const quint32 lastVisible = r.stream.counter - r.stream.stepCounts;
    r.stream.counter = lastVisible + delta;
    // A lost sample that hears the trigger: within the grace it still makes a shot on the
    // second-last visible sample, offset 48 of 50.
    r.stream.lost(20);
    if (shot) {
        QCOMPARE(r.log.take(), (QStringList { "shotDetected", "shot" }));
        QCOMPARE(int(r.shots[0]->offset()), 48);
        QCOMPARE(r.trace()->count(), 50); // the lost sample is not added
        // After the late shot, a lost sample at 505 counts is past the grace and ends the aiming.
        r.stream.counter = lastVisible + 505;
        r.stream.lost();
    }
    QCOMPARE(r.log.take(), (QStringList { "aimingEnded", "targetExit" }));
    QCOMPARE(r.shots.size(), shot ? 1 : 0);
}

// Trigger levels: the microphone must reach 15, and with the foreign-shot filter on the hit level
// must reach 750 as well.
void TestShooting::triggerLevels_data()
{
    QTest::addColumn<int>("microphone");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<int>("hitLevel");
    QTest::addColumn<bool>("shot");

    QTest::newRow("one below the threshold") << 14 << false << 0 << false;
    QTest::newRow("at the threshold") << 15 << false << 0 << true;
    // A loud trigger with hit level 749 counts as another shooter's shot while the filter is on,
    // and as a shot once the filter is off.
    QTest::newRow("foreign, 749") << 3000 << true << 749 << false;
    QTest::newRow("own, 750") << 3000 << true << 750 << true;
    QTest::newRow("filter off, 749") << 3000 << false << 749 << true;
}

void TestShooting::triggerLevels()
{
    QFETCH(int, microphone);
    QFETCH(bool, filter);
    QFETCH(int, hitLevel);
    QFETCH(bool, shot);
    Rig r;
    // The filter decides whether hitLevel is checked at all.
    r.hd.set_filterForeignShots(filter);
    // Ten visible samples first, since the first sample of a trace is never a shot.
    r.stream.visibleRun(10);
    auto s = Stream::sampleAt(376, 240, true, microphone);
    s.hitLevel = quint32(hitLevel);
    r.stream.send(s);
    QCOMPARE(r.shots.size(), shot ? 1 : 0);
}

// The angle filter is held, not fed the new value, when the motion level is above 1000 or the
// sample hears a shot; a trace's first sample seeds it whatever the motion.
void TestShooting::angleHold_data()
{
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("microphone");
    // fed is the value the filter is expected to have taken in: 0.5 when it moved, 0.1 when it was
    // held.
    QTest::addColumn<int>("before"); // visible samples at angle 0.1 before the one at 0.5
    QTest::addColumn<double>("fed");

    QTest::newRow("motion 1000") << 1000 << 0 << 10 << 0.5;
    QTest::newRow("motion 1001") << 1001 << 0 << 10 << 0.1;
    QTest::newRow("on a hit") << 0 << 20 << 10 << 0.1;
    // With no earlier samples, even motion 1001 lets the 0.5 through, because a fresh filter
    // starts from its first input.
    QTest::newRow("first sample of a trace") << 1001 << 0 << 0 << 0.5;
}

void TestShooting::angleHold()
{
    QFETCH(int, motion);
    QFETCH(int, microphone);
    QFETCH(int, before);
    QFETCH(double, fed);
    Rig r;
    for (int i = 0; i < before; ++i) {
        auto s = Stream::sampleAt(376, 240);
        s.angle = 0.1;
        r.stream.send(s);
    }
    auto s = Stream::sampleAt(376, 240, true, microphone);
    s.angle = 0.5;
    s.motionLevel = quint32(motion);
    r.stream.send(s);
    // A filter held at 0.1 and fed 0.1 stays there; fed 0.5 it moves (a seeded filter passes it).
    if (fed == 0.1)
        QVERIFY(std::abs(r.hd.lastPointHwAngle() - 0.1) < 1e-9);
    else if (before == 0)
        QCOMPARE(r.hd.lastPointHwAngle(), 0.5);
    else
        QVERIFY(r.hd.lastPointHwAngle() > 0.1 + 1e-6);
}

// Checks that an open trace stays bounded: 15 s kept before a shot plus 1 s after is 1600 samples
// at 10 ms.
void TestShooting::preShotTrim()
{
    Rig r;
    int longest = 0;
    for (int k = 0; k < 2000; ++k) {
        r.stream.visible();
        longest = std::max(longest, r.trace()->count());
        // Once trimming starts, at least 1501 samples stay: 1500 before a possible shot and the
        // one it would be placed on.
        if (k >= 1500)
            QVERIFY(r.trace()->count() >= 1501);
    }
    // The trace reaches 1600 and is then cut back, but stays one trace since nothing ended the
    // aiming.
    QCOMPARE(longest, 1600);
    QCOMPARE(r.traceCount(), 1);

    // A shot on the 1600th sample leaves the last 15 s and the shot on the second-last sample.
    Rig s;
    s.stream.visibleRun(1599);
    QCOMPARE(s.trace()->count(), 1599);
    // The shot lands on sample 1598, the one before the hearing sample; trimming to 1501 keeps
    // 1499 samples before it, so its offset is 1499.
    s.stream.visible(20);
    QCOMPARE(s.trace()->count(), 1501);
    QCOMPARE(int(s.shots[0]->offset()), 1499);
    s.log.take();
    // 98 more samples plus the next one give the 1 s window after the shot; the count grows from
    // 1501 to 1600.
    s.stream.visibleRun(98);
    QVERIFY(s.log.take().isEmpty());
    s.stream.visible(); // 101 samples from the shot's sample on
    QCOMPARE(s.log.take(), QStringList { "aimingEnded" });
    QCOMPARE(s.trace()->count(), 1600);
}

void TestShooting::afterShotWindowByHost_data()
{
    // Seconds after a shot set on the host; the values below are the ones passed to
    // set_maxSecondsAfterShot.
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("samplesAfterShot"); // visible samples after the shot's one until the close

    // 1 s is 100 samples; one already follows the shot, so 99 more close the aiming.
    QTest::newRow("1 s") << 1 << 99;
    // 0 closes on the next visible sample; a negative value counts as 0.
    QTest::newRow("0 s") << 0 << 1;
    QTest::newRow("-3 s") << -3 << 1;
}

void TestShooting::afterShotWindowByHost()
{
    QFETCH(int, after);
    QFETCH(int, samplesAfterShot);
    Rig r;
    // The host's limit replaces the default 1 s for this aiming.
    r.host.set_maxSecondsAfterShot(after);
    r.stream.visibleRun(10);
    // The shot is heard on the 11th sample and placed on the 10th, leaving one sample after it.
    r.stream.visible(20);
    r.log.take();
    // The shot lies on the second-last sample: one sample after it is already in the trace.
    for (int i = 1; i < samplesAfterShot; ++i) {
        r.stream.visible();
        QVERIFY(r.log.take().isEmpty());
    }
    r.stream.visible();
    QCOMPARE(r.log.take(), QStringList { "aimingEnded" });
    QVERIFY(r.hd.waitingForTargetExit());
}

// Lowering the seconds kept before a shot trims an open trace on its next sample.
void TestShooting::lowerBeforeShotLimit()
{
    Rig r;
    r.stream.visibleRun(1500);
    QCOMPARE(r.trace()->count(), 1500);
    r.host.set_maxSecondsBeforeShot(5);
    // With 5 s the trace keeps 500 samples before the newest one, 501 in all, on the very next
    // sample.
    r.stream.visible();
    QCOMPARE(r.trace()->count(), 501);
    // It then grows to 600, 5 s plus the 1 s after-shot window, and drops back to 501 on the
    // following sample.
    r.stream.visibleRun(99);
    QCOMPARE(r.trace()->count(), 600);
    r.stream.visible();
    QCOMPARE(r.trace()->count(), 501);

    r.host.set_maxSecondsBeforeShot(-1); // counts as 0: one sample kept, so no shot can follow
    r.stream.visible();
    QCOMPARE(r.trace()->count(), 1);
}

// 10 px right of the offset at 0.5 mm per pixel is 5 mm; the stored point comes out as (-5, 0) at
// angle 0 and as (0, -5) at pi/2.
void TestShooting::tracePoint_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("angle 0") << 0.0 << QPointF(-5, 0);
    QTest::newRow("angle pi/2") << M_PI / 2 << QPointF(0, -5);
}

void TestShooting::tracePoint()
{
    QFETCH(double, angle);
    QFETCH(QPointF, point);
    Rig r;
    // 386 is 10 px to the right of the offset 376.
    auto s = Stream::sampleAt(386, 240);
    s.angle = angle;
    r.stream.send(s);
    const Trace::Sample stored = r.trace()->samples().at(0);
    QVERIFY(std::abs(stored.x() - point.x()) < 1e-5);
    QVERIFY(std::abs(stored.y() - point.y()) < 1e-5);
    QVERIFY(std::abs(stored.angle() - angle) < 1e-6);
    // A sample with no shot on it stores trigger -1.
    QCOMPARE(r.trace()->samples().at(0).trigger(), qint16(-1));

    // The calibration angle is taken off the stored and shown angle.
    Rig c;
    // A calibration angle of 0.25 is taken off the stored and shown angles, while lastPointHwAngle
    // keeps the raw sensor angle.
    c.hd.set_calibrationAngle(0.25);
    c.stream.send(s);
    QVERIFY(std::abs(c.trace()->samples().at(0).angle() - (angle - 0.25)) < 1e-6);
    QVERIFY(std::abs(c.hd.angle() - (angle - 0.25)) < 1e-9);
    QVERIFY(std::abs(c.hd.lastPointHwAngle() - angle) < 1e-9);
}

void TestShooting::targetEntry()
{
    // The entry time is set once per trace, on the first sample inside the rings, and not changed
    // by leaving and re-entering.
    Rig r;
    // 200 px off the centre is 100 mm: outside every ring.
    r.stream.visibleRun(5, 576, 240);
    // -1 stands for no entry yet.
    QCOMPARE(r.trace()->timerEnter(), qint64(-1));
    QSignalSpy enter(r.trace(), &Trace::timerEnterChanged);
    // Back at the centre the trace is entered on this very sample, so the entry time equals the
    // trace's end time.
    r.stream.visible(0, 376, 240);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(r.trace()->timerEnter(), r.trace()->timerEnd());
    const qint64 at = r.trace()->timerEnter();
    // Leaving and coming back within the same trace neither emits again nor moves the entry time.
    r.stream.visibleRun(3, 576, 240);
    r.stream.visibleRun(3, 376, 240);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(r.trace()->timerEnter(), at);
}

// A NaN score is never read as inside, so the entry time stays -1 however many samples arrive.
void TestShooting::targetEntryNeverOnNaNScore()
{
    Rig r;
    // A target without a calculator scores NaN everywhere.
    auto* plain = new TargetDescriptor(&r.owner);
    plain->set_uuid(QStringLiteral("{BBBB}"));
    r.range.session->set_targetDescriptor(plain);
    r.stream.visibleRun(10);
    QCOMPARE(r.trace()->timerEnter(), qint64(-1));
}

void TestShooting::seriesIndex()
{
    // Two shots per series and no per-aiming limit: five shots in one trace get series 0, 0, 1, 1,
    // 2.
    Rig r;
    r.range.session->targetDescriptor()->set_defaultShotsPerSerie(2);
    r.hd.set_maxShotsPerAiming(0);
    for (int i = 0; i < 5; ++i) {
        // 30 samples per round is 1500 counts between triggers, above the 1250-count spacing, so
        // every trigger is accepted.
        r.stream.visibleRun(29);
        r.stream.visible(20);
    }
    QCOMPARE(r.shots.size(), 5);
    QVector<int> series;
    for (Shot* s : r.shots)
        series << s->serieIndex();
    QCOMPARE(series, (QVector<int> { 0, 0, 1, 1, 2 }));
    // With no limit, no shot ends the aiming, so all five share one trace.
    QCOMPARE(r.traceCount(), 1);
}

void TestShooting::maxShotsPerAiming_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("shots");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("no limit") << 0 << 3;
}

// Three trigger rounds 1500 counts apart; the limit caps how many become shots, and 0 lifts it.
void TestShooting::maxShotsPerAiming()
{
    QFETCH(int, limit);
    QFETCH(int, shots);
    Rig r;
    r.hd.set_maxShotsPerAiming(limit);
    for (int i = 0; i < 3; ++i) {
        r.stream.visibleRun(29);
        r.stream.visible(20);
    }
    QCOMPARE(r.shots.size(), shots);
    // The first visible sample of a trace is never a shot.
    Rig f;
    // A trigger on the sample that opens a trace cannot be placed on a sample before it, so only
    // the second trigger makes a shot.
    f.stream.visible(20);
    QCOMPARE(f.shots.size(), 0);
    f.stream.visible(20);
    QCOMPARE(f.shots.size(), 1);
}

// From idle, aiming or waiting for exit, each event gives the listed events, waiting flag and
// trace count.
void TestShooting::transitions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<int>("traces");

    const QStringList none;
    QTest::newRow("idle, visible") << "idle"
                                   << "visible" << QStringList { "aimingStarted" } << false << 1;
    QTest::newRow("idle, shift") << "idle"
                                 << "left" << QStringList { "shiftedLeft" } << false << 1;
    QTest::newRow("idle, lost") << "idle"
                                << "lost" << none << false << 0;
    QTest::newRow("idle, no aiming") << "idle"
                                     << "noAiming" << none << false << 0;
    QTest::newRow("aiming, visible") << "aiming"
                                     << "visible" << none << false << 1;
    QTest::newRow("aiming, shift right") << "aiming"
                                         << "right" << QStringList { "shiftedRight" } << false << 2;
    // Both shift flags at once are reported as a left shift only.
    QTest::newRow("aiming, shift both") << "aiming"
                                        << "both" << QStringList { "shiftedLeft" } << false << 2;
    // A lost sample past the grace ends an aiming; the same event is emitted for a no-aiming
    // sample.
    QTest::newRow("aiming, lost late") << "aiming"
                                       << "lostLate" << QStringList { "aimingEnded", "targetExit" } << false << 1;
    QTest::newRow("aiming, no aiming") << "aiming"
                                       << "noAiming" << QStringList { "aimingEnded", "targetExit" } << false << 1;
    // While waiting, plain visible samples change nothing; an exit flag, a lost sample or a shift
    // ends the wait.
    QTest::newRow("waiting, visible") << "waiting"
                                      << "visible" << none << true << 1;
    QTest::newRow("waiting, aiming exit") << "waiting"
                                          << "exit" << QStringList { "targetExit" } << false << 1;
    QTest::newRow("waiting, shift left") << "waiting"
                                         << "left" << QStringList { "shiftedLeft" } << false << 2;
    QTest::newRow("waiting, lost") << "waiting"
                                   << "lost" << QStringList { "targetExit" } << false << 1;
    // A no-aiming sample ends the wait silently.
    QTest::newRow("waiting, no aiming") << "waiting"
                                        << "noAiming" << none << false << 1;
}

void TestShooting::transitions()
{
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QStringList, events);
    QFETCH(bool, waiting);
    QFETCH(int, traces);
    Rig r;
    // After-shot window 0, so the sample right after the shot closes the aiming and puts the Rig
    // in the waiting state.
    r.host.set_maxSecondsAfterShot(0);
    if (from != "idle")
        r.stream.visibleRun(5);
    if (from == "waiting") {
        // The shot is placed on the previous visible sample, and this next sample closes the
        // window.
        r.stream.visible(20);
        r.stream.visible();
        QVERIFY(r.hd.waitingForTargetExit());
    }
    Trace* before = r.trace();
    r.log.take();

    if (event == "visible")
        r.stream.visible();
    else if (event == "left")
        r.stream.send(flagged(true, false));
    else if (event == "right")
        r.stream.send(flagged(false, true));
    else if (event == "both")
        r.stream.send(flagged(true, true));
    else if (event == "exit")
        r.stream.send(flagged(false, false, true));
    else if (event == "lost")
        r.stream.lost();
    else if (event == "lostLate") {
        // Together with the Stream's own step this puts the lost sample past the 504-count grace.
        r.stream.counter += 505;
        r.stream.lost();
    } else if (event == "noAiming")
        r.stream.noAiming();

    QCOMPARE(r.log.take(), events);
    QCOMPARE(r.hd.waitingForTargetExit(), waiting);
    QCOMPARE(r.traceCount(), traces);
    // A trace that was replaced must have been closed; a null trace from idle is skipped.
    if (before && r.trace() != before)
        QVERIFY(before->readOnly());
    // A shift closes the current trace and opens a new writable one holding only the shifting
    // sample.
    if (event == "left" || event == "right" || event == "both") {
        QVERIFY(!r.trace()->readOnly());
        QCOMPARE(r.trace()->count(), 1); // the shifting sample starts the new trace
    }
}

// A counter starting at 0 still allows a first shot, though only 50 counts have passed: the
// spacing applies only after an earlier shot.
void TestShooting::counterFromZero()
{
    Rig r;
    r.stream.counter = 0;
    r.stream.visible();
    r.stream.visible(20); // counter 50: no earlier shot to keep a distance from
    QCOMPARE(r.shots.size(), 1);
    // 150 more samples end the aiming; a lost sample then ends the wait, so the second trigger
    // falls in a new trace and over 1250 counts later.
    r.stream.visibleRun(150);
    r.stream.lost();
    r.stream.visibleRun(10);
    r.stream.visible(20);
    QCOMPARE(r.shots.size(), 2);
}

void TestShooting::counterWrapAround()
{
    // The counter is unsigned and wraps; the spacing must be measured modulo 2^32.
    Rig r;
    r.hd.set_maxShotsPerAiming(0);
    // Starts 1000 counts before the wrap, so the two triggers checked below lie past it.
    r.stream.counter = 0xFFFFFFFFu - 1000;
    r.stream.visible();
    r.stream.visible(20);
    QCOMPARE(r.shots.size(), 1);
    // 1249 counts later, past the wrap: refused; 1250: accepted.
    r.stream.counter = 0xFFFFFFFFu - 1000 + 50 + 1249; // wraps
    r.stream.visible(20);
    QCOMPARE(r.shots.size(), 1);
    // The cast keeps the arithmetic in 32 bits, so the result is the wrapped counter.
    r.stream.counter = quint32(0xFFFFFFFFu - 1000 + 50 + 1250);
    r.stream.visible(20);
    QCOMPARE(r.shots.size(), 2);
}

void TestShooting::noScaleSeesNothing()
{
    // Without a distance there is no scale, so no sample counts as seeing the target.
    Rig r;
    r.range.session->set_distance(RealValue());
    QVERIFY(std::isnan(r.hd.pixelsPerMm()));
    r.stream.visibleRun(10);
    r.stream.visible(20);
    QCOMPARE(r.traceCount(), 0);
    QCOMPARE(r.shots.size(), 0);
    QVERIFY(!r.hd.targetVisible());

    // An open trace is closed as if the target was lost.
    Rig s;
    s.stream.visibleRun(10);
    s.log.take();
    s.range.session->set_distance(RealValue());
    // Past the grace of a lost target, so that the trigger cannot be a late shot either.
    for (int i = 0; i < 11; ++i)
        s.stream.visible(i == 10 ? 20 : 0);
    QCOMPARE(s.log.take(), (QStringList { "aimingEnded", "targetExit" }));
    // The unscaled samples are never stored, so the trace keeps its 10 valid points.
    QCOMPARE(s.trace()->count(), 10);
    for (const Trace::Sample& p : s.trace()->samples())
        QVERIFY(!std::isnan(p.x()) && !std::isnan(p.y()));
}

void TestShooting::ignoredWithoutSessionDeviceOrState_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("device selection") << "select";
    QTest::newRow("target selection") << "target";
    QTest::newRow("no session") << "session";
    QTest::newRow("no device") << "device";
}

// No session, no device or a state other than Shooting: samples must change no live value, trace
// or event.
void TestShooting::ignoredWithoutSessionDeviceOrState()
{
    QFETCH(QString, what);
    Rig r;
    // Used when the device was removed; otherwise the test feeds the device HardwareData still
    // holds.
    WirelessDouble* feeder = &r.dev;
    if (what == "stopped")
        r.hd.set_state(HardwareData::Stoped);
    else if (what == "select")
        r.hd.set_state(HardwareData::ConfigureSelectDevice);
    else if (what == "target")
        r.hd.set_state(HardwareData::ConfigureTarget);
    else if (what == "session")
        r.hd.set_session(nullptr);
    else
        r.hd.set_device(nullptr);
    // A driver the session still listens to, or the detached one.
    QSignalSpy mic(&r.hd, &HardwareData::microphoneChanged);
    QSignalSpy visible(&r.hd, &HardwareData::targetVisibleChanged);
    QSignalSpy found(&r.hd, &HardwareData::previousSampleImageFoundChanged);
    if (r.hd.device())
        feeder = static_cast<WirelessDouble*>(r.hd.device());
    Stream s(feeder);
    s.visibleRun(5);
    s.visible(20);
    s.noAiming(30);
    QCOMPARE(mic.count(), 0);
    QCOMPARE(visible.count(), 0);
    QCOMPARE(found.count(), 0);
    QCOMPARE(r.traceCount(), 0);
    QVERIFY(r.log.take().isEmpty());
}

// Live values shown on screen: visibility, the microphone and its slow level, and the image flags
// of the last sample.
void TestShooting::liveValues()
{
    Rig r;
    auto s = Stream::sampleAt(376, 240, true, 40);
    s.imageOutOfZone = true;
    r.stream.send(s);
    QVERIFY(r.hd.targetVisible());
    QCOMPARE(r.hd.microphone(), 40);
    QCOMPARE(r.hd.microphoneSlow(), 40);
    QVERIFY(r.hd.previousSampleImageFound());
    QVERIFY(r.hd.previousSampleImageOutOfZone());
    // The slow level is the largest of the last second, never below 0.
    for (int i = 0; i < 100; ++i)
        r.stream.visible(-5);
    QCOMPARE(r.hd.microphone(), -5);
    QCOMPARE(r.hd.microphoneSlow(), 40);
    r.stream.visible(-5);
    QCOMPARE(r.hd.microphoneSlow(), 0);
    // A no-aiming sample hides the target, still updates both microphone levels and clears the
    // image flags.
    r.stream.noAiming(12);
    QVERIFY(!r.hd.targetVisible());
    QCOMPARE(r.hd.microphone(), 12);
    QCOMPARE(r.hd.microphoneSlow(), 12);
    QVERIFY(!r.hd.previousSampleImageFound());
    QVERIFY(!r.hd.previousSampleImageOutOfZone());
}

// A flow reset from the device clears the shown angle but keeps the hardware angle, the open trace
// and the shot counter.
void TestShooting::flowResetKeepsTracesAndCounters()
{
    Rig r;
    auto s = Stream::sampleAt(376, 240, true, 0);
    s.angle = 0.3;
    for (int i = 0; i < 10; ++i)
        r.stream.send(s);
    s.microphone = 20;
    r.stream.send(s);
    QCOMPARE(r.shots.size(), 1);
    const double hwAngle = r.hd.lastPointHwAngle();
    Trace* trace = r.trace();
    const int count = trace->count();
    emit r.dev.flowReset();
    QCOMPARE(r.hd.angle(), 0.0);
    QCOMPARE(r.hd.lastPointHwAngle(), hwAngle);
    QCOMPARE(r.trace(), trace);
    QCOMPARE(trace->count(), count);
    // The shot counter survives: a trigger 1200 counts after the shot is still refused.
    r.hd.set_maxShotsPerAiming(0);
    // The Stream has already stepped 50 counts past the hearing sample, so this puts the next
    // trigger 1200 counts after it, inside the spacing.
    r.stream.counter += 1200 - 50;
    r.stream.send(s);
    QCOMPARE(r.shots.size(), 1);
    // The microphone history restarted: the slow level is the newest one.
    QCOMPARE(r.hd.microphoneSlow(), 20);
    r.stream.visible(3);
    QCOMPARE(r.hd.microphoneSlow(), 20);
}

void TestShooting::streamGapsKeepTraceTimes_data()
{
    // Milliseconds without samples, or with lost samples filling them.
    QTest::addColumn<int>("silentMs");
    QTest::addColumn<bool>("lostInstead"); // the silence is filled with samples that miss the target
    QTest::addColumn<QStringList>("events");
    const QStringList one { "aimingStarted", "shotDetected", "shot" };
    // The driver drops the stream for a while after each request that changes it (sensor mode,
    // aiming point): an aiming that began before such a pause goes on after it.
    QTest::newRow("pause after a mode change") << 180 << false << one;
    QTest::newRow("one sample missing") << 10 << false << one;
    QTest::newRow("target not seen for 50 ms") << 50 << true << one;
    QTest::newRow("silence beyond a second")
        << 1500 << false
        << QStringList { "aimingStarted", "aimingEnded", "targetExit", "aimingStarted", "shotDetected", "shot" };
}

void TestShooting::streamGapsKeepTraceTimes()
{
    QFETCH(int, silentMs);
    QFETCH(bool, lostInstead);
    QFETCH(QStringList, events);
    Rig r;
    const qint64 start = r.stream.time;
    r.stream.visibleRun(10);
    if (lostInstead) {
        for (int i = 0; i < silentMs / 10; ++i)
            r.stream.lost();
    } else {
        // A silent gap moves time and counter together at 5 counts per ms, as a sensor running on
        // without sending would.
        r.stream.time += silentMs;
        r.stream.counter += quint32(silentMs * 5);
    }
    const qint64 resumed = r.stream.time;
    r.stream.visibleRun(30);
    const qint64 shotSample = r.stream.time;
    r.stream.visible(20);
    QCOMPARE(r.log.take(), events);
    QCOMPARE(r.shots.size(), 1);
    // The shot lies on the sample before the one that heard it.
    QCOMPARE(r.shots[0]->timer(), shotSample - 10);
    Trace* trace = r.trace();
    QCOMPARE(trace->timerEnd(), r.stream.time);
    // A single trace keeps its original start across the gap; after a long gap the new trace
    // starts where sampling resumed.
    QCOMPARE(trace->timerStart(), events.size() == 3 ? start : resumed);
    QCOMPARE(r.traceCount(), events.count("aimingStarted"));
}

void TestShooting::wallClockStepKeepsTheTrace_data()
{
    QTest::addColumn<qint64>("wallStep");
    QTest::newRow("set back 2 s") << qint64(-2000);
    QTest::newRow("set forward 2 s") << qint64(2000);
    QTest::newRow("set forward 5 s") << qint64(5000);
    QTest::newRow("set forward 60 s") << qint64(60000);
    QTest::newRow("set forward 200 s") << qint64(200000);
}

// The system's clock set while the shooter aims (by a time server, by hand, a virtual machine
// resumed): the aiming goes on as one trace of just the samples the sensor took, timed onwards.
void TestShooting::wallClockStepKeepsTheTrace()
{
    QFETCH(qint64, wallStep);
    Rig r;
    // The fake clock separates the steady time the device reads from the wall time the test steps.
    FakeStreamClock clock;
    r.dev.useClock(&clock);
    QVector<qint64> times;
    QObject::connect(&r.dev, &KavriQZBase::sample, &r.owner, [&](const KavriQZBase::Sample& s) { times << s.time; });
    // 3 s of aiming before the step and 10 s after it, each sample read 2 ms after the sensor took it:
    // short of the 15 s a trace keeps before its shot.
    const int before = 300;
    const int total = 1300;
    for (int i = 0; i < total; ++i) {
        // The wall clock jumps at sample 300 while the steady clock keeps running.
        if (i == before)
            clock.wallOffset += wallStep;
        // Each sample is read 2 ms after the sensor took it.
        clock.steady = r.stream.time + 2;
        KavriQZBase::Sample s = Stream::sampleAt(376, 240);
        s.counter = r.stream.counter;
        // receive() reports whether the device took the sample; all of them must be taken despite
        // the jump.
        QVERIFY(r.dev.receive(s, clock.steady));
        r.stream.time += r.stream.stepMs;
        r.stream.counter += r.stream.stepCounts;
    }

    QCOMPARE(r.log.take(), QStringList { "aimingStarted" });
    QCOMPARE(r.traceCount(), 1);
    const Trace* trace = r.trace();
    QVERIFY(!trace->readOnly());
    // A step in either direction must neither drop nor duplicate more than one sample in the
    // trace.
    QVERIFY2(qAbs(trace->count() - total) <= 1, qPrintable(QString::number(trace->count())));
    QCOMPARE(times.size(), total);
    // Sample times handed on must strictly increase, even across a backward step.
    for (int i = 1; i < total; ++i)
        QVERIFY2(times[i] > times[i - 1],
            qPrintable(QStringLiteral("sample %1 is %2 ms after the one before").arg(i).arg(times[i] - times[i - 1])));
}

void TestShooting::newTraceNeverStartsBeforeTheLastOne()
{
    // All 20 samples share one time (stepMs 0) before the aiming ends.
    Rig r;
    // Samples that all carry one time (a block read late whose clock had no anchor yet).
    r.stream.stepMs = 0;
    r.stream.visibleRun(20);
    Trace* first = r.trace();
    // 600 counts is past the 504-count grace, so the lost sample closes the first trace.
    r.stream.counter += 600;
    r.stream.lost(); // beyond the late-shot grace: the aiming ends
    QVERIFY(first->readOnly());
    r.stream.stepMs = 10;
    r.stream.time += 50;
    r.stream.visible();
    QCOMPARE(r.traceCount(), 2);
    QVERIFY(r.trace() != first);
    // The asserted start of the new trace is exactly the previous trace's end, not a moment before
    // it.
    QCOMPARE(r.trace()->timerStart(), first->timerEnd());
}

void TestShooting::correctionTakesEffectOnTheFirstVisibleSample()
{
    // A correction started while the target is lost waits and is applied to the first visible
    // sample.
    Rig r;
    r.stream.visibleRun(10);
    r.stream.visible(20);
    QCOMPARE(r.shots.size(), 1);
    r.stream.lost();
    r.hd.startCorrection(r.shots[0]);
    // 1 mm to the right of the shot at 0.5 mm per pixel is 2 px, which moves the offset from 376
    // to 378.
    r.hd.set_correctionPoint(r.shots[0]->breach() + QPointF(1, 0));
    // Moves past the lost grace so the next lost sample closes the trace without making a late
    // shot.
    r.stream.counter += 1000;
    r.stream.lost(); // closes the trace; the correction waits for a visible sample
    QVERIFY(r.hd.correctionMode());
    r.stream.visible();
    QVERIFY(!r.hd.correctionMode());
    QCOMPARE(r.hd.calibrationOffset(), QPointF(378, 240));
}

// Preview tilt limit: plus or minus 6 degrees counts as within the target, 6.1 as outside.
void TestShooting::previewShot_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("within");
    QTest::newRow("6.0 degrees") << 6.0 << true;
    QTest::newRow("-6.0 degrees") << -6.0 << true;
    QTest::newRow("6.1 degrees") << 6.1 << false;
}

void TestShooting::previewShot()
{
    QFETCH(double, degrees);
    QFETCH(bool, within);
    Rig r;
    r.hd.set_state(HardwareData::CalibrationPreview);
    auto s = Stream::sampleAt(376, 240);
    // The sample carries the tilt in radians.
    s.tilt = degrees / 180 * M_PI;
    for (int i = 0; i < 30; ++i)
        r.stream.send(s);
    // Thirty samples before the trigger, so the within flag is settled before the shot.
    QCOMPARE(r.hd.calibrationPreviewWithinTarget(), within);
    s.microphone = 20;
    r.stream.send(s);
    QCOMPARE(r.log.take(), QStringList { within ? "calibrationPreviewShot" : "calibrationPreviewShotOutside" });
    QCOMPARE(r.hd.calibrationPreviewShotHit(), within);
    // A preview shot is reported by its own event and never opens a trace.
    QCOMPARE(r.traceCount(), 0);
}

// Preview on the wired device: pictures are kept for a 200 ms window, and dark ones push the
// exposure towards a longer shutter.
void TestShooting::previewWindowsAndExposure()
{
    Rig r;
    WiredDouble wired;
    // Replaces the wireless device so the exposure proposals reach a device whose shutter can be
    // read back.
    r.hd.set_device(&wired);
    r.hd.set_state(HardwareData::CalibrationPreview);
    Stream stream(&wired);
    // Each sample brings a new preview picture; the shot takes the one about 200 ms old.
    QSignalSpy proposals(r.hd.calibrationPreviewExposureController(), &ExposureController::desiredShutterChanged);
    for (int i = 0; i < 40; ++i) {
        QImage picture(8, 6, QImage::Format_Grayscale8);
        // The grey level equals the sample index, so a picture's red channel tells which sample it
        // came with.
        picture.fill(qRgb(i, i, i));
        wired.update_preview(picture);
        auto s = Stream::sampleAt(376, 240);
        s.angle = 0.01 * i;
        s.shutter = 100;
        s.gain = 40;
        stream.send(s);
    }
    QCOMPARE(r.hd.calibrationPreviewImage().pixelColor(0, 0).red(), 39);
    QVERIFY(proposals.count() > 0); // dark pictures: the wired sensor gets a longer shutter
    QVERIFY(r.hd.calibrationPreviewModeShutter() > 100);
    // The preview shutter chosen by HardwareData is the one set on the wired device.
    QCOMPARE(int(wired.state().shutter), int(r.hd.calibrationPreviewModeShutter()));

    auto s = Stream::sampleAt(376, 240, true, 20);
    s.angle = 0.4;
    stream.send(s);
    QCOMPARE(r.log.take(), QStringList { "calibrationPreviewShot" });
    // The window keeps 200 ms: at 10 ms per sample the oldest picture is the one of sample 20.
    QCOMPARE(r.hd.calibrationPreviewShotImage().pixelColor(0, 0).red(), 20);
    // The shot angle is taken from the earlier window sample, about 0.2, not from the 0.4 of the
    // hearing sample.
    QVERIFY(r.hd.calibrationPreviewShotAngle() < 0.25);

    // Leaving the preview drops the shot picture.
    r.hd.set_state(HardwareData::Calibration);
    QVERIFY(r.hd.calibrationPreviewShotImage().isNull());
    QVERIFY(!r.hd.calibrationPreviewShotHit());
}

QTEST_GUILESS_MAIN(TestShooting)
#include "tst_shooting.moc"
