/*
 * Qt Test cases for Shot, each building its own session through the fixture helpers (session,
 * line, ringTarget), filling a segment's trace with samples and appending shots at sample offsets.
 * The checks cover what a shot derives from its trace and session: timer and angle, aiming time,
 * breach direction sectors, neighbours within the session and within a serie, the dirty flag, and
 * the window measures such as speeds, average aiming point, bounds and hold percentages. The live
 * cases append samples after the shot and after a settings change, then require the shot to match
 * one built afresh from the final samples, and to send no signal when nothing changed.
 */
#include "recordsfixture.h"

#include "targets/util.h"

#include <QSignalSpy>
#include <QtTest>

using namespace fixture;

namespace {

// A shot whose breach is exactly p: constant samples at 200/s read the raw samples.
Shot* shotAt(Session* s, QPointF p)
{
    // The segment starts at time 0, all three samples sit at p with zero step, and the shot is
    // taken at offset 2, the last of them.
    Trace* trace = s->appendSegment(0);
    line(trace, 3, p.x(), p.y(), 0, 0);
    return trace->appendShot(0, 2, false, NaN);
}

// A slow wobble of a few millimetres around the centre, so that every hold count is partial.
Trace::Sample wobble(int i)
{
    // A sine in x with amplitude 2.5 and a cosine in y with amplitude 1.8, at 0.021 and 0.013 rad
    // per sample: wobble(0) is (0, 1.8), and a full x cycle takes about 299 samples, so a 1 s
    // window at 200/s never sits still.
    return Trace::Sample(float(2.5 * std::sin(i * 0.021)), float(1.8 * std::cos(i * 0.013)));
}

// values holds 14 measures and holds 6 hold percentages, always in the order filled below; later
// checks index into them: values[2] result, values[3] speed, values[13] breach-to-AAP distance,
// holds[0] 6 around AAP, holds[2] ring 10.
struct Measures {
    QVector<double> values;
    QVector<int> holds;
};

// Reads every measured getter of the shot; calling it and dropping the result is how the live
// tests make the shot read its values at a given moment.
Measures measures(Shot* shot)
{
    const QPointF b = shot->breach();
    const QPointF a = shot->averageAimingPoint();
    const QRectF r = shot->bounds();
    return { { b.x(), b.y(), shot->result(), shot->speed(), shot->speedX(), shot->speedY(), shot->speed250ms(), a.x(),
                 a.y(), r.x(), r.y(), r.width(), r.height(), shot->distanceBreachFromAAP() },
        { shot->holdInside6aap(), shot->holdInside9aap(), shot->holdInside10(), shot->holdInside10p5(),
            shot->holdInside10aap(), shot->holdInside10p5aap() } };
}

} // namespace

class TestShot : public QObject {
    Q_OBJECT

private slots:
    void timerAndAngle();
    void aimingTime_data();
    void aimingTime();
    void aimingTimeFromPreviousShot();
    void direction_data();
    void direction();
    void directionStaysInRange();
    void missedShot();
    void neighbours();
    void valuesMarkDirty();
    void breachFollowsF();

    void speedsOnConstantPath_data();
    void speedsOnConstantPath();
    void controlIntervalChangeRecomputes();
    void measuresWithoutDivisionByZero_data();
    void measuresWithoutDivisionByZero();
    void holdPercentages_data();
    void holdPercentages();
    void holdNeedsTenRings();
    void liveShotFollowsItsTrace_data();
    void liveShotFollowsItsTrace();
    void cutWindowFillsInAsSamplesArrive();
    void unchangedValuesSendNothing_data();
    void unchangedValuesSendNothing();
};

void TestShot::timerAndAngle()
{
    // session(200, 200) samples and displays at 200 per second.
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(1000000);
    for (int i = 0; i < 60; ++i)
        trace->appendSample(-1, Trace::Sample(0, 0, float(i) / 100));
    // Offset 50 at 200/s is 250 ms after the segment start of 1000000 ms, giving the 1000250
    // timer; the third sample value at index 50 is 50/100 = 0.5, stored as float, hence
    // double(0.5f).
    Shot* shot = trace->appendShot(0, 50, false, NaN);
    QCOMPARE(shot->timer(), 1000250);
    QCOMPARE(shot->angle(), double(0.5f));
    QCOMPARE(shot->trace(), trace);
    QCOMPARE(shot->session(), s.get());
    QCOMPARE(shot->dateTime().toMSecsSinceEpoch(), 1000250);
}

void TestShot::aimingTime_data()
{
    QTest::addColumn<qint64>("enter");
    QTest::addColumn<qint64>("aiming");
    // Both -1 and 0 fall back to the segment start, so the shot at 1000250 ms has been aimed 250
    // ms; an entry at 1000100 gives 150 ms.
    QTest::newRow("no entry") << qint64(-1) << qint64(250);
    QTest::newRow("entry 0") << qint64(0) << qint64(250);
    QTest::newRow("entered 150 ms before") << qint64(1000100) << qint64(150);
}

void TestShot::aimingTime()
{
    QFETCH(qint64, enter);
    QFETCH(qint64, aiming);
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(1000000);
    line(trace, 60, 0, 0, 0, 0);
    trace->update_timerEnter(enter);
    Shot* shot = trace->appendShot(0, 50, false, NaN);
    QCOMPARE(shot->aimingTime(), aiming);
    // For the first shot, the time since the previous shot or the serie start equals its aiming
    // time.
    QCOMPARE(shot->timeSincePrevShotOrSerieStart(), aiming);
}

void TestShot::aimingTimeFromPreviousShot()
{
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(0);
    line(trace, 2000, 0, 0, 0, 0);
    trace->update_timerEnter(1000);
    Shot* first = trace->appendShot(0, 1200, false, NaN); // 6000 ms
    Shot* second = trace->appendShot(0, 1440, false, NaN); // 7200 ms
    // first: 6000 - 1000 (entry) = 5000 ms; second is measured from the first shot, not from the
    // entry: 7200 - 6000 = 1200 ms.
    QCOMPARE(first->aimingTime(), 5000);
    QCOMPARE(second->aimingTime(), 1200);
    QCOMPARE(second->timeSincePrevShotOrSerieStart(), 1200);
}

void TestShot::direction_data()
{
    QTest::addColumn<QPointF>("breach");
    QTest::addColumn<int>("direction");
    // Sectors run 1 to 8 clockwise from up, with negative y pointing up; the best decimal score
    // gives 0 (see directionStaysInRange).
    QTest::newRow("up") << QPointF(0, -5) << 1;
    QTest::newRow("up-right") << QPointF(3, -3) << 2;
    QTest::newRow("right") << QPointF(5, 0) << 3;
    QTest::newRow("down-right") << QPointF(3, 3) << 4;
    QTest::newRow("down") << QPointF(0, 5) << 5;
    QTest::newRow("down-left") << QPointF(-3, 3) << 6;
    QTest::newRow("left") << QPointF(-5, 0) << 7;
    QTest::newRow("up-left") << QPointF(-3, -3) << 8;
    QTest::newRow("just right of up") << QPointF(0.1, -5) << 1;
    QTest::newRow("just left of up") << QPointF(-0.1, -5) << 1;
    // A breach exactly at the centre, scored without decimals, falls in sector 3, like a breach to
    // the right.
    QTest::newRow("centre, integer scoring") << QPointF(0, 0) << 3;
}

void TestShot::direction()
{
    QFETCH(QPointF, breach);
    QFETCH(int, direction);
    auto s = session(200, 200);
    // ringTarget with no third argument scores integers, as the centre row's name says.
    s->set_targetDescriptor(ringTarget(s.get()));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    QCOMPARE(shotAt(s.get(), breach)->breachDirection(), direction);
}

void TestShot::directionStaysInRange()
{
    // s has no target descriptor; only the sector of each breach is checked on it.
    auto s = session(200, 200);
    // Best decimal score: direction 0.
    auto decimal = session(200, 200);
    decimal->set_targetDescriptor(ringTarget(decimal.get(), airRifleRings(), true));
    decimal->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    Shot* best = shotAt(decimal.get(), QPointF(0, 0));
    QCOMPARE(best->result(), 10.9);
    QCOMPARE(best->breachDirection(), 0);

    // Breaches swept in steps far below one double ulp across the edge between sectors 8 and 1
    // (at 11π/8 from the +x axis), where the angle plus the sector offset lands on exactly 2π.
    // Samples on a line at 200/s make the breach x = -2.25 + 0.125·(phase + 1), y = -5.
    const double pi = 3.141592653589793;
    bool hitFullTurn = false;
    // Solves -2.25 + 0.125·(phase + 1) = -5·tan(π/8) for phase, about 0.43, so the breach lands on
    // the edge at x ≈ -2.07, y = -5; the loop then steps 2000 ulps down, so the sweep starts below
    // the edge.
    double phase = (2.25 - 5 * std::tan(pi / 8)) / 0.125 - 1;
    for (int k = 0; k < 2000; ++k)
        phase = std::nextafter(phase, 0.0);
    // 4000 steps of 16 ulps each cover 64000 ulps, crossing the edge from 2000 ulps below it.
    for (int k = 0; k < 4000; ++k) {
        for (int u = 0; u < 16; ++u)
            phase = std::nextafter(phase, 1.0);
        Trace* trace = s->appendSegment(0);
        for (float x : { -2.25f, -2.125f, -2.0f })
            trace->appendSample(-1, Trace::Sample(x, -5));
        // The phase goes in as the last argument of appendShot, which the relation above ties to
        // the breach.
        Shot* shot = trace->appendShot(0, 2, false, phase);
        const QPointF b = shot->breach();
        // Records whether some breach hit the exact 2π sum, so the final check proves the sweep
        // reached the case it is meant for.
        hitFullTurn |= polar_angle(0, 0, b.x(), b.y()) + pi / 2 + pi / 8 == 2 * pi;
        const int d = shot->breachDirection();
        QVERIFY2(d == 1 || d == 8, qPrintable(QString("%1 at phase %2").arg(d).arg(phase, 0, 'g', 17)));
        s->_cleanup();
    }
    QVERIFY(hitFullTurn);
}

void TestShot::missedShot()
{
    auto s = session(200, 200);
    s->set_targetDescriptor(ringTarget(s.get()));
    Trace* trace = s->appendSegment(0);
    line(trace, 5, 7, 7, 0, 0);
    // Both shots are taken at offset 4 on the same five samples at (7, 7); only the first is
    // marked missed.
    Shot* shot = trace->appendShot(0, 4, true, NaN);
    Shot* hit = trace->appendShot(0, 4, false, NaN);
    QVERIFY(shot->isMissed());
    // Its breach and score come from its trace from the start, as a shot's that is not missed,
    // and stay the same when an invalidation makes them be computed again.
    QCOMPARE(shot->breach(), QPointF(7, 7));
    QCOMPARE(shot->result(), hit->result());
    QVERIFY(!std::isnan(shot->result()));
    // A non-zero direction keeps the comparison below from passing on two zeros.
    QVERIFY(hit->breachDirection() != 0);
    QCOMPARE(shot->breachDirection(), hit->breachDirection());
    // Changing F invalidates the shots, so their breach and score are computed again.
    s->set_F(1);
    QCOMPARE(shot->breach(), QPointF(7, 7));
    QCOMPARE(shot->result(), hit->result());
}

void TestShot::neighbours()
{
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(0);
    // Twenty samples at the origin; the shots at offsets 2 and 4 go to serie 0, the one at 6 to
    // serie 1.
    line(trace, 20, 0, 0, 0, 0);
    Shot* a = trace->appendShot(0, 2, false, NaN);
    Shot* b = trace->appendShot(0, 4, false, NaN);
    Shot* c = trace->appendShot(1, 6, false, NaN);
    QCOMPARE(a->previous(), nullptr);
    // previous() and next() run across the whole session, while the InSerie versions stop at a
    // serie boundary.
    QCOMPARE(a->next(), b);
    QCOMPARE(c->previous(), b);
    QCOMPARE(c->next(), nullptr);
    QCOMPARE(b->nextInSerie(), nullptr);
    QCOMPARE(b->previousInSerie(), a);
    QCOMPARE(c->previousInSerie(), nullptr);
    QCOMPARE(c->indexInSerie(), 0);
    QCOMPARE(c->indexInSession(), 2);
    QCOMPARE(c->timeSincePrevShotOrSerieStart(), c->aimingTime());
    // b comes 2 samples after a: 2 / 200 s = 10 ms.
    QCOMPARE(b->timeSincePrevShotOrSerieStart(), 10);
    s->shots()->remove(b);
    // A removed shot has no index and no neighbours.
    QCOMPARE(b->indexInSession(), -1);
    QCOMPARE(b->previous(), nullptr);
}

void TestShot::valuesMarkDirty()
{
    auto s = session(200, 200);
    Shot* shot = shotAt(s.get(), QPointF(1, 1));
    // A null value for a key that is absent leaves the shot clean, and so does setting the same
    // value again after the flag is cleared; clearing an existing key marks it dirty.
    shot->setValue("absent", QVariant());
    QVERIFY(!shot->isDirty());
    shot->setValue("k", 1);
    QVERIFY(shot->isDirty());
    shot->setDirtyFlag(false);
    shot->setValue("k", 1);
    QVERIFY(!shot->isDirty());
    shot->setValue("k", QVariant());
    QVERIFY(shot->isDirty());
}

void TestShot::breachFollowsF()
{
    auto s = session(200, 200);
    s->set_targetDescriptor(ringTarget(s.get()));
    Trace* trace = s->appendSegment(0);
    // The samples step 0.5 mm in x, so the shot at offset 10 sits at x = 5.
    line(trace, 20, 0, 0, 0.5, 0);
    Shot* shot = trace->appendShot(0, 10, false, NaN);
    QCOMPARE(shot->breach(), QPointF(5, 0));
    // The spies attach after the first read, so they count only the F change: one breachChanged
    // and one resultChanged.
    QSignalSpy breach(shot, &Shot::breachChanged);
    QSignalSpy result(shot, &Shot::resultChanged);
    s->set_F(10); // two samples on along the tangent
    QCOMPARE(breach.count(), 1);
    QCOMPARE(result.count(), 1);
    QCOMPARE(shot->breach(), QPointF(6, 0));
}

void TestShot::speedsOnConstantPath_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("speed250");
    QTest::addColumn<QPointF>("aap");
    QTest::addColumn<QRectF>("bounds");
    // x = 0.1 mm per sample at 200/s: 20 mm/s.
    QTest::newRow("full window") << 300 << 20.0 << 20.0 << QPointF(20, 1) << QRectF(10, 1, 20, 0);
    // Offset 100 is only half a second in: the window is cut at the trace start to x 0 to 10, with
    // mean 5, and the speed is still 20 mm/s.
    QTest::newRow("half a second in, scaled") << 100 << 20.0 << 20.0 << QPointF(5, 1) << QRectF(0, 1, 10, 0);
    // At offset 0 the window has no extent: the speeds are 0, the average aiming point is (0, 0)
    // rather than the sample, and the bounds are empty.
    QTest::newRow("first sample") << 0 << 0.0 << 0.0 << QPointF(0, 0) << QRectF();
}

void TestShot::speedsOnConstantPath()
{
    QFETCH(int, offset);
    QFETCH(double, speed);
    QFETCH(double, speed250);
    QFETCH(QPointF, aap);
    QFETCH(QRectF, bounds);
    // The third session argument is the cutoff, as build passes it in liveShotFollowsItsTrace.
    auto s = session(200, 200, 0.5);
    Trace* trace = s->appendSegment(0);
    line(trace, 400, 0, 1, 0.1, 0);
    Shot* shot = trace->appendShot(0, offset, false, NaN);
    QVERIFY(qAbs(shot->speed() - speed) < 1e-3);
    QVERIFY(qAbs(shot->speedX() - speed) < 1e-3);
    QVERIFY(qAbs(shot->speedY()) < 1e-9);
    QVERIFY(qAbs(shot->speed250ms() - speed250) < 1e-3);
    QVERIFY(qAbs(shot->averageAimingPoint().x() - aap.x()) < 1e-3);
    QVERIFY(qAbs(shot->averageAimingPoint().y() - aap.y()) < 1e-6);
    QVERIFY(qAbs(shot->bounds().left() - bounds.left()) < 1e-3);
    QVERIFY(qAbs(shot->bounds().width() - bounds.width()) < 1e-3);
    // The distance is the Euclidean one between the breach and the expected average aiming point.
    QVERIFY(qAbs(shot->distanceBreachFromAAP() - std::hypot(shot->breach().x() - aap.x(), shot->breach().y() - aap.y()))
        < 1e-9);
}

void TestShot::controlIntervalChangeRecomputes()
{
    auto s = session(200, 200, 0.5);
    Trace* trace = s->appendSegment(0);
    line(trace, 400, 0, 0, 0.1, 0);
    // At offset 300 the default 1 s window spans x 10 to 30, mean 20.
    Shot* shot = trace->appendShot(0, 300, false, NaN);
    QVERIFY(qAbs(shot->averageAimingPoint().x() - 20) < 1e-3);
    QSignalSpy stat(shot, &Shot::statChanged);
    // Halving the window to 0.5 s keeps samples 200 to 300, x 20 to 30, mean 25; one statChanged
    // is sent, and the speed on the constant path stays 20 mm/s.
    s->set_controlInterval1Sec(0.5);
    QCOMPARE(stat.count(), 1);
    QVERIFY(qAbs(shot->averageAimingPoint().x() - 25) < 1e-3);
    QVERIFY(qAbs(shot->speed() - 20) < 1e-3);
}

void TestShot::measuresWithoutDivisionByZero_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<double>("interval");
    QTest::addColumn<bool>("speedNaN");
    QTest::addColumn<bool>("speed250NaN");
    // A sample rate of 0 leaves every speed NaN; a display rate of 2 keeps the speed but makes the
    // 250 ms speed NaN; interval 0 makes the speeds NaN but not the 250 ms speed; a negative
    // interval leaves both as numbers.
    QTest::newRow("sample rate 0") << 0 << 200 << 1.0 << true << true;
    QTest::newRow("display rate below 4") << 200 << 2 << 1.0 << false << true;
    QTest::newRow("interval 0") << 200 << 200 << 0.0 << true << false;
    QTest::newRow("negative interval") << 200 << 200 << -1.0 << false << false;
}

void TestShot::measuresWithoutDivisionByZero()
{
    QFETCH(int, sampleRate);
    QFETCH(int, resampleRate);
    QFETCH(double, interval);
    QFETCH(bool, speedNaN);
    QFETCH(bool, speed250NaN);
    auto s = session(ushort(sampleRate), ushort(resampleRate), 0.5);
    s->set_targetDescriptor(ringTarget(s.get()));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    s->set_controlInterval1Sec(interval);
    Trace* trace = s->appendSegment(0);
    line(trace, 400, 0, 0, 0.01, 0.01);
    Shot* shot = trace->appendShot(0, 300, false, NaN);
    QVERIFY(shot);
    // No measure may be infinite; which ones are NaN is fixed per row.
    for (double v : { shot->speed(), shot->speedX(), shot->speedY() }) {
        QVERIFY(!std::isinf(v));
        QCOMPARE(std::isnan(v), speedNaN);
    }
    QVERIFY(!std::isinf(shot->speed250ms()));
    QCOMPARE(std::isnan(shot->speed250ms()), speed250NaN);
    QVERIFY(!std::isinf(shot->distanceBreachFromAAP()));
    for (int h : { shot->holdInside6aap(), shot->holdInside9aap(), shot->holdInside10(), shot->holdInside10p5(),
             shot->holdInside10aap(), shot->holdInside10p5aap() })
        QVERIFY(h >= 0 && h <= 100);
    // The session mean over the shot must stay finite too.
    QVERIFY(!std::isinf(s->stat()->averageSpeed()));
}

void TestShot::holdPercentages_data()
{
    QTest::addColumn<double>("caliber");
    QTest::addColumn<double>("forced");
    QTest::addColumn<int>("inside10");
    QTest::addColumn<int>("inside10p5");
    // 201 release instants on x = 0.03·k mm: 4.5 mm widens ring 10 to 2.5 mm (84 inside) and
    // its inner half to 1.25 mm (42 inside).
    QTest::newRow("4.5 mm") << 4.5 << NaN << 41 << 20;
    QTest::newRow("no calibre width") << 0.0 << NaN << 4 << 2;
    // A forced calibre of 0 on the target leaves the session's 4.5 mm in effect, giving the same
    // counts as the first row.
    QTest::newRow("forced calibre ignored") << 4.5 << 0.0 << 41 << 20;
}

void TestShot::holdPercentages()
{
    QFETCH(double, caliber);
    QFETCH(double, forced);
    QFETCH(int, inside10);
    QFETCH(int, inside10p5);
    auto s = session(200, 200, 0.5);
    TargetDescriptor* target = ringTarget(s.get());
    if (!std::isnan(forced))
        target->set_forcedCaliber(RealValue(forced, RealValue::CALIBER_MMS, 0));
    s->set_targetDescriptor(target);
    s->set_caliber(RealValue(caliber, RealValue::CALIBER_MMS, 0));
    Trace* trace = s->appendSegment(0);
    line(trace, 50, 0, 0, 0, 0);
    line(trace, 251, -1.5, 0, 0.03, 0); // sample 50 is at x = 0, sample 250 at 6
    // The default 1 s window ends at the shot at sample 250 and starts at sample 50, which gives
    // the 201 release instants the data counts.
    Shot* shot = trace->appendShot(0, 250, false, NaN);
    QCOMPARE(shot->holdInside10(), inside10);
    QCOMPARE(shot->holdInside10p5(), inside10p5);
    // Around the average aiming point (x = 3) the same widened rings reach both ways.
    QVERIFY(shot->holdInside10aap() > shot->holdInside10());
    QVERIFY(shot->holdInside9aap() >= shot->holdInside10aap());
    QCOMPARE(shot->holdInside6aap(), 100);

    // A release instant 2.4 mm from the centre: inside widened ring 10, not inside its half.
    auto still = session(200, 200, 0.5);
    still->set_targetDescriptor(ringTarget(still.get()));
    still->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    Trace* t = still->appendSegment(0);
    // Every sample is at (2.4, 0), so the average aiming point is the point itself and the whole
    // hold lies within ring 10.5 counted around it.
    line(t, 300, 2.4, 0, 0, 0);
    Shot* held = t->appendShot(0, 250, false, NaN);
    QCOMPARE(held->holdInside10(), 100);
    QCOMPARE(held->holdInside10p5(), 0);
    QCOMPARE(held->holdInside10p5aap(), 100);
}

void TestShot::holdNeedsTenRings()
{
    auto s = session(200, 200, 0.5);
    // With only two rings, every hold percentage is 0, also for a shot whose window is a single
    // point at the centre.
    s->set_targetDescriptor(ringTarget(s.get(), { 10, 5 }));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    Trace* trace = s->appendSegment(0);
    line(trace, 300, 0, 0, 0, 0);
    Shot* shot = trace->appendShot(0, 250, false, NaN);
    QCOMPARE(shot->holdInside10(), 0);
    QCOMPARE(shot->holdInside6aap(), 0);
    QCOMPARE(shotAt(s.get(), QPointF(0, 0))->holdInside10(), 0);
}

void TestShot::liveShotFollowsItsTrace_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<QString>("change");
    // The shot is taken at the last sample, so that with a resampled display its window is
    // still short when the shot is made and fills in as samples follow.
    for (const auto& rates : { qMakePair(200, 200), qMakePair(256, 200), qMakePair(120, 200), qMakePair(100, 100) }) {
        for (const char* change : { "none", "rings", "caliber", "scoring", "cutoff", "head trim", "tail trim" }) {
            QTest::addRow("%d to %d, %s", rates.first, rates.second, change)
                << rates.first << rates.second << QString(change);
        }
    }
}

void TestShot::liveShotFollowsItsTrace()
{
    QFETCH(int, sampleRate);
    QFETCH(int, resampleRate);
    QFETCH(QString, change);
    // Ten ring radii in 5 mm steps, used by the rings change.
    const QVector<qreal> wider { 47.5, 42.5, 37.5, 32.5, 27.5, 22.5, 17.5, 12.5, 7.5, 2.5 };
    // Builds a session from scratch with the given cutoff, rings, calibre and score centre; it
    // serves both the live shot and the reference.
    auto build = [&](double cutoff, const QVector<qreal>& rings, double caliber, QPointF centre) {
        auto s = session(ushort(sampleRate), ushort(resampleRate), cutoff);
        TargetDescriptor* target = ringTarget(s.get(), rings, true);
        qobject_cast<SimpleScoreCalculator*>(target->scoreCalculator())->set_center(centre);
        s->set_targetDescriptor(target);
        s->set_caliber(RealValue(caliber, RealValue::CALIBER_MMS, 0));
        return s;
    };

    auto live = build(0.15, airRifleRings(), 4.5, QPointF());
    Trace* trace = live->appendSegment(0);
    for (int i = 0; i < 400; ++i)
        trace->appendSample(-1, wobble(i));
    // 400 samples with the shot at offset 399, the last one; 30 more samples arrive before the
    // change.
    Shot* shot = trace->appendShot(0, 399, false, NaN);
    measures(shot);
    for (int i = 400; i < 430; ++i)
        trace->appendSample(-1, wobble(i));

    double cutoff = 0.15;
    QVector<qreal> rings = airRifleRings();
    double caliber = 4.5;
    QPointF centre;
    // The reference samples are wobble(first) to wobble(last - 1).
    int first = 0, last = 460;
    if (change == "rings") {
        rings = wider;
        live->targetDescriptor()->set_rings(rings);
    } else if (change == "caliber") {
        caliber = 5.6;
        live->set_caliber(RealValue(caliber, RealValue::CALIBER_MMS, 0));
    } else if (change == "scoring") {
        centre = QPointF(10, 0);
        qobject_cast<SimpleScoreCalculator*>(live->targetDescriptor()->scoreCalculator())->set_center(centre);
    } else if (change == "cutoff") {
        cutoff = 0.05;
        live->update_filterCutoff(cutoff);
    } else if (change == "head trim") {
        first = 20;
        trace->trim(first, 0);
    } else if (change == "tail trim") {
        last = 440;
        trace->trim(0, 10);
    }
    // Every sample after the shot is read as a shooting window's shot list would.
    for (int i = trace->count() + first; i < last; ++i) {
        trace->appendSample(-1, wobble(i));
        measures(shot);
    }

    // The reference has the final settings from the start and gets all its samples before its shot
    // is made.
    auto fresh = build(cutoff, rings, caliber, centre);
    Trace* whole = fresh->appendSegment(0);
    for (int i = first; i < last; ++i)
        whole->appendSample(-1, wobble(i));
    const Measures expected = measures(whole->appendShot(0, 399, false, NaN));
    const Measures got = measures(shot);
    QCOMPARE(got.holds, expected.holds);
    QCOMPARE(got.values.size(), expected.values.size());
    for (int k = 0; k < got.values.size(); ++k)
        QVERIFY2(qAbs(got.values[k] - expected.values[k]) < 1e-9,
            qPrintable(
                QStringLiteral("measure %1: %2, expected %3").arg(k).arg(got.values[k]).arg(expected.values[k])));

    // The session's means over its single shot are that shot's values.
    StatShots* stat = live->stat();
    // The indexes follow the Measures order: holds[2] ring 10, holds[0] 6 around AAP, values[2]
    // result, values[3] speed, values[13] breach-to-AAP distance.
    QCOMPARE(stat->averageHoldInside10(), expected.holds[2]);
    QCOMPARE(stat->averageHoldInside6aap(), expected.holds[0]);
    QVERIFY(qAbs(stat->result() - expected.values[2]) < 1e-9);
    QVERIFY(qAbs(stat->averageSpeed() - expected.values[3]) < 1e-9);
    QVERIFY(qAbs(stat->averageDistanceBreachFromAAP() - expected.values[13]) < 1e-9);
}

void TestShot::cutWindowFillsInAsSamplesArrive()
{
    // Recorded at 100/s, then shown at 200/s.
    auto s = session(100, 100, 0.5);
    s->set_targetDescriptor(ringTarget(s.get(), airRifleRings(), true));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    Trace* trace = s->appendSegment(0);
    for (int i = 0; i < 400; ++i)
        trace->appendSample(-1, wobble(i));
    s->update_resampleRate(200);
    // 400 samples at 100/s resampled to 200/s give 2·400 - 1 = 799 display points.
    QCOMPARE(trace->samplesDisplay().size(), 799);
    // Fresh resamplers hold back the first new samples: the shot's display point is not there yet.
    trace->appendSample(-1, wobble(400));
    Shot* shot = trace->appendShot(0, 400, false, NaN);
    QVERIFY(trace->samplesDisplay().size() <= 800);
    // Read while the shot's display point may still be missing: the cut window.
    const Measures cut = measures(shot);
    for (int i = 401; i < 420; ++i) {
        trace->appendSample(-1, wobble(i));
        measures(shot);
    }
    // Once the resampler has caught up, the live shot must equal a shot made fresh on the same
    // trace at the same offset, and must differ from the cut reading.
    QVERIFY(trace->samplesDisplay().size() > 800);
    const Measures filled = measures(shot);
    const Measures expected = measures(trace->appendShot(0, 400, false, NaN));
    QCOMPARE(filled.holds, expected.holds);
    QCOMPARE(filled.values, expected.values);
    QVERIFY(filled.values != cut.values);
}

void TestShot::unchangedValuesSendNothing_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("shotOffset");
    QTest::addColumn<QStringList>("expected");
    // Once read over a complete window (which ends at the shot), the samples after it change nothing
    // and send nothing.
    QTest::newRow("values complete") << 200 << 299 << QStringList();
    // At 100/s resampled to 200/s, offset 250 lies well inside the 300 samples, so its window is
    // complete before more arrive.
    QTest::newRow("values complete, resampled") << 100 << 250 << QStringList();
}

void TestShot::unchangedValuesSendNothing()
{
    QFETCH(int, sampleRate);
    QFETCH(int, shotOffset);
    QFETCH(QStringList, expected);
    auto s = session(ushort(sampleRate), 200, 0.5);
    s->set_targetDescriptor(ringTarget(s.get()));
    Trace* trace = s->appendSegment(0);
    for (int i = 0; i < 300; ++i)
        trace->appendSample(-1, wobble(i));
    Shot* shot = trace->appendShot(0, ushort(shotOffset), false, NaN);
    // Values are read before connecting, so the later samples can only send changes they cause
    // themselves.
    measures(shot);
    QStringList order;
    connect(shot, &Shot::statChanged, this, [&] { order << "stat"; });
    connect(shot, &Shot::breachChanged, this, [&] { order << "breach"; });
    connect(shot, &Shot::resultChanged, this, [&] { order << "result"; });
    connect(shot, &Shot::distanceBreachFromAAPChanged, this, [&] { order << "distance"; });
    // The model's dataChanged is spied too: rows must stay quiet exactly when the shot does.
    QSignalSpy rows(s->shots(), &QAbstractItemModel::dataChanged);
    for (int i = 300; i < 302; ++i)
        trace->appendSample(-1, wobble(i));
    QCOMPARE(order, expected);
    QCOMPARE(rows.isEmpty(), expected.isEmpty());
}

QTEST_GUILESS_MAIN(TestShot)
#include "tst_shot.moc"
