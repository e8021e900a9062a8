/*
 * Qt Test cases for StatShots, the sums, means and curves kept over the shots of a session or a
 * serie, and for a Serie's own neighbours, traces and aiming time. Each case builds its sessions
 * through the fixture helpers, mostly from shots on constant traces, and reads s->stat() or a
 * serie's stat(). The checks cover truncating integer means, NaN handling and signals sent only on
 * real change. The curves are checked for their grid, which the control interval sets, and for
 * their rebuild, which waits while a trace is live (not read-only) and happens when it is closed.
 */
#include "recordsfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace fixture;

namespace {

// A shot with a chosen score: a shot at a point on the ring target with decimals off scores the
// ring, and the scoring is checked through the target itself.
Shot* constantShot(Session* s, QPointF p, int samples = 3)
{
    Trace* trace = s->appendSegment(0);
    line(trace, samples, p.x(), p.y(), 0, 0);
    // The shot joins the last serie, or serie 0 while there is none, at the last sample, so the
    // whole trace leads up to it.
    return trace->appendShot(ushort(s->series()->count() ? s->series()->count() - 1 : 0), samples - 1, false, NaN);
}

} // namespace

class TestStatShots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyList();
    void sumsAndTruncatingMeans();
    void nanScoreCountsNothingInIntegerTotal();
    void emitsOnlyOnChange();
    void liveSampleRecomputesOncePerChange();
    void serieHasItsOwnStatistics();
    void resetClearsEverything();

    void gridSizes_data();
    void gridSizes();
    void curvesWithoutShotsAreZero();
    void curvesDeferredWhileTraceLive();
    void closedTraceNoLongerWatched();
    void timeShiftAtZeroIsIntegerTotal();
    void timeShiftWithoutScoringIsZero();
    void shortTraceContributesOnlyWhereItReaches();
    void speedCurveOnConstantPath_data();
    void speedCurveOnConstantPath();
    void speedCurveSinglePointWindow();
    void coordinationCurveAveragesDistance();

    void serieTracesAndAimingTime();
    void serieNeighbours();
};

void TestStatShots::initTestCase()
{
    // Lets QSignalSpy record signals that carry a QPointF argument.
    qRegisterMetaType<QPointF>();
}

void TestStatShots::emptyList()
{
    auto s = session(200, 200);
    StatShots* stat = s->stat();
    // With no shots the totals and integer means are 0, while the floating means (speed, shot
    // point) are NaN.
    QCOMPARE(stat->result(), 0.0);
    QCOMPARE(stat->resultInt(), 0);
    QVERIFY(std::isnan(stat->averageSpeed()));
    QVERIFY(std::isnan(stat->averageShotPoint().x()) && std::isnan(stat->averageShotPoint().y()));
    QCOMPARE(stat->averageAimingTimeMs(), 0);
    QCOMPARE(stat->averageHoldInside10(), 0);
}

void TestStatShots::sumsAndTruncatingMeans()
{
    auto s = session(200, 200, 0.5);
    TargetDescriptor* target = ringTarget(s.get(), airRifleRings(), true);
    s->set_targetDescriptor(target);
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    const QVector<QPointF> points { QPointF(0, 0), QPointF(0, 7), QPointF(60, 60) };
    double expected = 0;
    int expectedInt = 0;
    for (const QPointF& p : points) {
        const double score = target->breachScore(p, 4.5);
        expected += score;
        // resultInt sums each shot's truncated score, not the truncated total.
        expectedInt += int(score);
    }
    QCOMPARE(target->breachScore(points[0], 4.5), 10.9);
    QCOMPARE(target->breachScore(points[2], 4.5), 0.0);
    for (const QPointF& p : points)
        constantShot(s.get(), p);
    QVERIFY(qAbs(s->stat()->result() - expected) < 1e-9);
    QCOMPARE(s->stat()->resultInt(), expectedInt);
    const QPointF mean = s->stat()->averageShotPoint();
    // The mean of (0, 0), (0, 7) and (60, 60) is x = 60 / 3 = 20, y = 67 / 3.
    QVERIFY(qAbs(mean.x() - 20) < 1e-9 && qAbs(mean.y() - 67.0 / 3) < 1e-9);

    // Aiming times 1000, 1001 and 1001 ms average to 1000 (truncated).
    auto timed = session(200, 200);
    for (qint64 enterEarlier : { 0, 1, 1 }) {
        // The segments start at 10000, 20000 and 30000 ms; count() is read before the new segment
        // is appended.
        const qint64 start = 10000 * (timed->segments()->count() + 1);
        Trace* trace = timed->appendSegment(start);
        line(trace, 201, 0, 0, 0, 0);
        if (enterEarlier)
            trace->update_timerEnter(start - enterEarlier);
        // Offset 200 at 200/s is 1000 ms after the segment start; entering 1 ms earlier makes it
        // 1001.
        trace->appendShot(0, 200, false, NaN);
    }
    QCOMPARE(timed->shots()->at(0)->aimingTime(), 1000);
    QCOMPARE(timed->shots()->at(2)->aimingTime(), 1001);
    // (1000 + 1001 + 1001) / 3 = 1000.67, truncated to 1000.
    QCOMPARE(timed->stat()->averageAimingTimeMs(), 1000);
}

void TestStatShots::nanScoreCountsNothingInIntegerTotal()
{
    auto s = session(200, 200);
    constantShot(s.get(), QPointF(1, 1)); // no target: NaN score
    QVERIFY(std::isnan(s->stat()->result()));
    QCOMPARE(s->stat()->resultInt(), 0);
}

void TestStatShots::emitsOnlyOnChange()
{
    auto s = session(200, 200);
    s->set_targetDescriptor(ringTarget(s.get()));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    constantShot(s.get(), QPointF(0, 0), 300);
    StatShots* stat = s->stat();
    QSignalSpy result(stat, &StatShots::resultChanged);
    QSignalSpy resultInt(stat, &StatShots::resultIntChanged);
    QSignalSpy hold(stat, &StatShots::averageHoldInside10Changed);
    QSignalSpy speed(stat, &StatShots::averageSpeedChanged);
    // Recomputing with nothing changed must send nothing.
    stat->_recalcSums();
    QCOMPARE(result.count(), 0);
    QCOMPARE(resultInt.count(), 0);
    QCOMPARE(hold.count(), 0);
    QCOMPARE(speed.count(), 0);
    constantShot(s.get(), QPointF(0, 0), 300);
    QCOMPARE(result.count(), 1);
    QCOMPARE(resultInt.count(), 1);
    QCOMPARE(hold.count(), 0); // both shots held 100 %
    QCOMPARE(stat->averageHoldInside10(), 100);

    // A NaN mean is reported again on every recomputation.
    auto empty = session(200, 200);
    QSignalSpy nanSpeed(empty->stat(), &StatShots::averageSpeedChanged);
    // NaN never compares equal to the previous NaN, so the speed mean counts as changed.
    empty->stat()->_recalcSums();
    QCOMPARE(nanSpeed.count(), 1);
}

void TestStatShots::liveSampleRecomputesOncePerChange()
{
    // On a ring target without scoring the total is not a number. A sample after the shot leaves the
    // shot as it was (a NaN score included), so the shot sends no change and nothing is recomputed.
    auto s = session(200, 200, 0.5);
    // Built directly rather than through ringTarget, with only a world and rings.
    auto* unscored = new TargetDescriptor(s.get());
    unscored->set_world(QRectF(-100, -100, 200, 200));
    unscored->set_rings(airRifleRings());
    s->set_targetDescriptor(unscored);
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    Trace* trace = s->appendSegment(0);
    line(trace, 300, 0, 0, 0, 0);
    trace->appendShot(0, 250, false, NaN);
    QSignalSpy result(s->stat(), &StatShots::resultChanged);
    QSignalSpy speed(s->stat(), &StatShots::averageSpeedChanged);
    // One more sample after the shot.
    line(trace, 1, 0, 0, 0, 0);
    QCOMPARE(result.count(), 0);
    QCOMPARE(speed.count(), 0);
    QVERIFY(std::isnan(s->stat()->result()));
    QCOMPARE(s->stat()->averageHoldInside10(), 100);

    // With scoring nothing changes for a sample after the shot, and nothing is reported.
    s->set_targetDescriptor(ringTarget(s.get()));
    line(trace, 1, 0, 0, 0, 0);
    QCOMPARE(s->stat()->resultInt(), 10);
    // Only the result spy is cleared; the speed spy has counted nothing so far, so both must stay
    // at 0 through the five samples.
    result.clear();
    line(trace, 5, 0, 0, 0, 0);
    QCOMPARE(result.count(), 0);
    QCOMPARE(speed.count(), 0);
}

void TestStatShots::serieHasItsOwnStatistics()
{
    auto s = session(200, 200);
    s->set_targetDescriptor(ringTarget(s.get()));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    Trace* trace = s->appendSegment(0);
    line(trace, 20, 0, 0, 0, 0);
    trace->appendShot(0, 5, false, NaN);
    trace->appendShot(1, 10, false, NaN);
    trace->appendShot(1, 15, false, NaN);
    // Three shots at the centre score 10 each: 30 for the session, 10 and 20 for series 0 and 1,
    // and each serie's statistics are parented to that serie.
    QCOMPARE(s->stat()->resultInt(), 30);
    QCOMPARE(s->series()->at(0)->stat()->resultInt(), 10);
    QCOMPARE(s->series()->at(1)->stat()->resultInt(), 20);
    QCOMPARE(s->series()->at(1)->stat()->parent(), s->series()->at(1));
}

void TestStatShots::resetClearsEverything()
{
    auto s = session(200, 200);
    s->set_targetDescriptor(ringTarget(s.get()));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    constantShot(s.get(), QPointF(0, 0), 300);
    QCOMPARE(s->stat()->averageHoldInside10(), 100);
    QVERIFY(!s->stat()->timeShiftCurve().isEmpty());
    QSignalSpy curves(s->stat(), &StatShots::curvesChanged);
    // reset sends curvesChanged once, sets the integer means to 0 and the speed mean to NaN, and
    // empties all three curves.
    s->stat()->reset();
    QCOMPARE(curves.count(), 1);
    QCOMPARE(s->stat()->averageHoldInside10(), 0);
    QCOMPARE(s->stat()->resultInt(), 0);
    QVERIFY(std::isnan(s->stat()->averageSpeed()));
    QVERIFY(s->stat()->timeShiftCurve().isEmpty());
    QVERIFY(s->stat()->coordinationCurve().isEmpty());
    QVERIFY(s->stat()->speedCurve().isEmpty());
}

void TestStatShots::gridSizes_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("size");
    // 200/s over 1 s gives 267 slots from -1 s to (266 - 200) / 200 = 0.33 s; 100/s over 2 s gives
    // 234 slots from -2 s to (233 - 200) / 100 = 0.33 s.
    QTest::newRow("200/s, 1 s") << 200 << 1 << 267;
    QTest::newRow("100/s, 2 s") << 100 << 2 << 234;
    // A rate of 0 or a negative interval gives an empty grid.
    QTest::newRow("rate 0") << 0 << 1 << 0;
    QTest::newRow("negative interval") << 200 << -1 << 0;
}

void TestStatShots::gridSizes()
{
    QFETCH(int, rate);
    QFETCH(int, interval);
    QFETCH(int, size);
    QCOMPARE(StatShots::gridSize(rate, interval), size);
    auto s = session(ushort(rate), ushort(rate));
    // The curves take their grid from controlInterval2Sec, so each must have the size gridSize
    // gives.
    s->set_controlInterval2Sec(interval);
    for (const QVector<QPointF>& curve :
        { s->stat()->timeShiftCurve(), s->stat()->coordinationCurve(), s->stat()->speedCurve() }) {
        QCOMPARE(curve.size(), size);
        if (size) {
            QCOMPARE(curve.first().x(), -double(interval));
            QCOMPARE(curve.last().x(), double(size - 1 - rate * interval) / rate);
        }
    }
}

void TestStatShots::curvesWithoutShotsAreZero()
{
    auto s = session(200, 200);
    const QVector<QPointF> curve = s->stat()->coordinationCurve();
    // With no shots every slot is 0, not NaN.
    QCOMPARE(curve.size(), 267);
    for (const QPointF& p : curve)
        QCOMPARE(p.y(), 0.0);
}

void TestStatShots::coordinationCurveAveragesDistance()
{
    // Two shots on traces held 5 mm and 10 mm from the centre: every slot with points averages 7.5.
    auto s = session(200, 200);
    for (double scale : { 1.0, 2.0 }) {
        Trace* trace = s->appendSegment(0);
        // The points (3, 4) and (6, 8) lie 5 mm and 10 mm from the centre; closing each trace lets
        // the curves take it in.
        line(trace, 300, 3 * scale, 4 * scale, 0, 0);
        trace->appendShot(0, 250, false, NaN);
        trace->update_readOnly(true);
    }
    const QVector<QPointF> curve = s->stat()->coordinationCurve();
    QCOMPARE(curve.size(), 267);
    QCOMPARE(curve.first().x(), -1.0);
    // Slot 200 is the release; the traces hold 49 samples after their shot at 250, so slot 249 is
    // the last with points.
    for (int k : { 20, 100, 200, 249 })
        QVERIFY2(std::abs(curve[k].y() - 7.5) < 1e-3, qPrintable(QString::number(curve[k].y())));
    // The traces end before the window does: slots past their last point stay empty.
    QCOMPARE(curve[266].y(), 0.0);
}

void TestStatShots::curvesDeferredWhileTraceLive()
{
    auto s = session(200, 200);
    StatShots* stat = s->stat();
    // Reading the curve builds it; the spy counts only later changes.
    QCOMPARE(stat->speedCurve().size(), 267); // built once, now up to date
    QSignalSpy curves(stat, &StatShots::curvesChanged);
    Trace* live = s->appendSegment(0);
    line(live, 300, 0, 0, 0.1, 0);
    // A shot on a trace that is still live does not invalidate the curves.
    live->appendShot(0, 250, false, NaN);
    QCOMPARE(curves.count(), 0);
    QCOMPARE(stat->speedCurve().last().y(), 0.0); // still the empty curve
    // Closing the trace does, and the rebuilt curve shows the 20 mm/s path at the release slot
    // 200.
    live->update_readOnly(true);
    QCOMPARE(curves.count(), 1);
    QVERIFY(stat->speedCurve()[200].y() > 0);

    Trace* closed = s->appendSegment(0);
    line(closed, 300, 0, 0, 0, 0);
    closed->update_readOnly(true);
    // On a trace already closed, a new shot invalidates the curves at once.
    closed->appendShot(0, 250, false, NaN);
    QCOMPARE(curves.count(), 2);
}

// Once a trace is closed the statistics stop listening to it: opening and closing it again must
// not invalidate the costly curves.
void TestStatShots::closedTraceNoLongerWatched()
{
    auto s = session(200, 200);
    StatShots* stat = s->stat();
    Trace* trace = s->appendSegment(0);
    line(trace, 300, 0, 0, 0.1, 0);
    trace->appendShot(0, 250, false, NaN);
    QSignalSpy curves(stat, &StatShots::curvesChanged);
    trace->update_readOnly(true);
    QCOMPARE(curves.count(), 1);
    // Reading the curve rebuilds it, so any further invalidation would show as a second signal.
    stat->speedCurve();
    trace->update_readOnly(false);
    trace->update_readOnly(true);
    QCOMPARE(curves.count(), 1);
}

void TestStatShots::timeShiftAtZeroIsIntegerTotal()
{
    auto s = session(200, 200, 0.5);
    s->set_targetDescriptor(ringTarget(s.get()));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    for (double x : { 0.0, 4.0, 9.0 }) {
        Trace* trace = s->appendSegment(0);
        // The traces at x 0, 4 and 9 drift +0.01 mm per sample and are closed before their shot at
        // 250.
        line(trace, 300, x, 0, 0.01, 0);
        trace->update_readOnly(true);
        trace->appendShot(0, 250, false, NaN);
    }
    const QVector<QPointF> curve = s->stat()->timeShiftCurve();
    QCOMPARE(curve.size(), 267);
    // Slot 200 is time 0, the release, where the curve equals the session's integer total.
    QCOMPARE(curve[200].x(), 0.0);
    QCOMPARE(curve[200].y(), double(s->stat()->resultInt()));
    // Earlier the aim was nearer the centre on these paths: never a lower total.
    QVERIFY(curve[0].y() >= curve[200].y());
}

void TestStatShots::timeShiftWithoutScoringIsZero()
{
    auto s = session(200, 200);
    s->set_targetDescriptor(ringTarget(s.get(), { 1, 2 })); // not ten rings: no score
    Trace* trace = s->appendSegment(0);
    line(trace, 300, 0, 0, 0, 0);
    trace->update_readOnly(true);
    trace->appendShot(0, 250, false, NaN);
    for (const QPointF& p : s->stat()->timeShiftCurve())
        QCOMPARE(p.y(), 0.0);
}

void TestStatShots::shortTraceContributesOnlyWhereItReaches()
{
    auto s = session(200, 200, 0.5);
    for (double x : { 3.0, 5.0 }) {
        Trace* trace = s->appendSegment(0);
        // The first trace holds 400 samples at x = 3 with its shot 1.5 s in; the second holds 61
        // samples at x = 5 with its shot 0.3 s in.
        line(trace, x == 3.0 ? 400 : 61, x, 0, 0, 0);
        trace->update_readOnly(true);
        trace->appendShot(0, x == 3.0 ? 300 : 60, false, NaN); // the second 0.3 s into its trace
    }
    const QVector<QPointF> coordination = s->stat()->coordinationCurve();
    QCOMPARE(coordination[100].y(), 3.0); // -0.5 s: only the long trace
    QCOMPARE(coordination[200].y(), 4.0); // release: both
    const QVector<QPointF> timeShift = s->stat()->timeShiftCurve();
    // The short trace must not shrink the grid.
    QCOMPARE(timeShift.size(), 267);
}

void TestStatShots::speedCurveOnConstantPath_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("step");
    QTest::newRow("200/s: 8-point step") << 200 << 8;
    QTest::newRow("20/s: 1-point step") << 20 << 1;
}

void TestStatShots::speedCurveOnConstantPath()
{
    QFETCH(int, rate);
    QFETCH(int, step);
    // step only names the row; the test reads nothing of it.
    Q_UNUSED(step)
    auto s = session(ushort(rate), ushort(rate), 0.5);
    Trace* trace = s->appendSegment(0);
    // Steps of 0.6 and 0.8 of perSample form a unit direction, so the path moves at 20 mm/s at
    // every rate.
    const double perSample = 20.0 / rate; // 20 mm/s
    line(trace, 3 * rate, 0, 0, perSample * 0.6, perSample * 0.8);
    trace->update_readOnly(true);
    // The shot is 2 s into a 3 s trace, so every slot from -1 s to 0.33 s around it lies on the
    // trace.
    trace->appendShot(0, 2 * rate, false, NaN);
    for (const QPointF& p : s->stat()->speedCurve())
        QVERIFY2(qAbs(p.y() - 20) < 1e-3, qPrintable(QString("%1 at %2").arg(p.y()).arg(p.x())));
}

void TestStatShots::speedCurveSinglePointWindow()
{
    auto s = session(200, 200, 0.5);
    Trace* trace = s->appendSegment(0);
    line(trace, 1, 0, 0, 0, 0);
    trace->update_readOnly(true);
    // With a single sample and the shot on it, every slot must be exactly 0, never NaN or
    // infinite.
    trace->appendShot(0, 0, false, NaN);
    for (const QPointF& p : s->stat()->speedCurve())
        QVERIFY(std::isfinite(p.y()) && p.y() == 0);
}

void TestStatShots::serieTracesAndAimingTime()
{
    auto s = session(100, 100);
    Trace* early = s->appendSegment(0); // 0..1000, ends 6 s before the first shot
    line(early, 100, 0, 0, 0, 0);
    Trace* near = s->appendSegment(3000); // 3000..4000, starts 4 s before the first shot
    line(near, 100, 0, 0, 0, 0);
    Trace* shots = s->appendSegment(7000);
    line(shots, 200, 0, 0, 0, 0);
    Serie* serie = nullptr;
    shots->appendShot(0, 0, false, NaN); // 7000 ms
    serie = s->series()->at(0);
    // The early trace is left out, while the near one and the shot's own are kept; the aiming time
    // runs from the start of the first kept trace.
    QCOMPARE(serie->traces(), (QList<Trace*> { near, shots }));
    QCOMPARE(serie->aimingTime(), 7000 - 3000);
    // The cache is taken once.
    Trace* later = s->appendSegment(7500);
    line(later, 10, 0, 0, 0, 0);
    later->appendShot(0, 5, false, NaN);
    QCOMPARE(serie->traces().size(), 2);

    // A serie asked before it has shots keeps an empty list.
    auto other = session(100, 100);
    Trace* t = other->appendSegment(0);
    line(t, 100, 0, 0, 0, 0);
    // A shot into serie 2 makes series 0 and 1 exist too, serie 1 without shots.
    t->appendShot(2, 10, false, NaN);
    Serie* empty = other->series()->at(1);
    QVERIFY(empty->traces().isEmpty());
    QCOMPARE(empty->aimingTime(), 0);

    // A trace whose last shot belongs to the next serie is left out.
    auto split = session(100, 100);
    Trace* a = split->appendSegment(0);
    line(a, 500, 0, 0, 0, 0);
    // At 100/s the shots fall 1 s and 4 s into trace a, and the second belongs to serie 1.
    a->appendShot(0, 100, false, NaN);
    a->appendShot(1, 400, false, NaN);
    QVERIFY(split->series()->at(0)->traces().isEmpty());
    QCOMPARE(split->series()->at(1)->traces(), QList<Trace*> { a });
}

void TestStatShots::serieNeighbours()
{
    auto s = session(100, 100);
    Trace* t = s->appendSegment(0);
    line(t, 100, 0, 0, 0, 0);
    // Appending to serie 2 gives three series, linked through previous and next in order.
    t->appendShot(2, 10, false, NaN);
    QQmlObjectListModel<Serie>* series = s->series();
    QCOMPARE(series->at(0)->previous(), nullptr);
    QCOMPARE(series->at(0)->next(), series->at(1));
    QCOMPARE(series->at(2)->previous(), series->at(1));
    QCOMPARE(series->at(2)->next(), nullptr);
    QCOMPARE(series->at(1)->indexInSession(), 1);
}

QTEST_GUILESS_MAIN(TestStatShots)
#include "tst_statshots.moc"
