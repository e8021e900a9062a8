/*
 * Checks the chart builders of `charts` against a ChartState, whose curves and two axes the
 * builders fill or empty. The builders report Built, Reset or Unchanged. The tests cover the time
 * axis marks and resets, ring marks and the snapped vertical top, and where distance values fall
 * relative to the shot. They also cover the scaling of the time-shift and speed charts and the
 * charts of a stored session. The helpers make ten-ring targets, chart looks and in-memory
 * sessions with one trace. They also read back axis marks and the first curve's points.
 */
#include "items/chart.h"
#include "range/chartbuilders.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"
#include "tests/storage/jobfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Used both as an absent ring in ring tables and as the last argument of every appendShot here.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// A colour of its own, so the tests can tell curve points take the look's colour while axis labels
// stay black.
const QColor kColor(0x12, 0x34, 0x56);

// Ring 8 has a radius of 30 mm, ring 1 of 100 mm; the world reaches 200 mm from the centre.
QVector<qreal> tenRings()
{
    // Index 0 is ring 1 and index 9 ring 10. The entries are halved into mark values: 200 gives
    // 100, and 60 gives ring 8's 30.
    return { 200, 180, 160, 140, 120, 100, 80, 60, 40, 20 };
}

// Default world is 400 × 400 round the centre, so it reaches 200 mm in each direction. The parent
// owns the target.
TargetDescriptor* target(
    QObject* parent, const QVector<qreal>& rings = tenRings(), const QRectF& world = QRectF(-200, -200, 400, 400))
{
    auto* t = new TargetDescriptor(parent);
    t->set_world(world);
    t->set_rings(rings);
    return t;
}

// `seconds` is the span of the time axis, from -seconds to the fixed right edge.
charts::Look look(int seconds = 1)
{
    charts::Look l;
    l.seconds = seconds;
    l.font = QFont(QStringLiteral("Sans"), 9);
    l.color = kColor;
    return l;
}

struct Mark {
    double value;
    QString label;
    Qt::AlignmentFlag alignment;
};

// A null axis gives no marks, so labels() can be called on a state that has no axes.
QVector<Mark> marks(ChartAxis* axis)
{
    QVector<Mark> out;
    if (!axis)
        return out;
    for (int i = 0; i < axis->grid()->count(); ++i) {
        ChartAxisGridItem* m = axis->grid()->at(i);
        out.append(Mark { m->value(), m->label(), m->horizontalAlignment() });
    }
    return out;
}

QStringList labels(ChartAxis* axis)
{
    QStringList out;
    for (const Mark& m : marks(axis))
        out << m.label;
    return out;
}

// Only the first curve is read; a state without curves gives an empty list.
QVector<ChartCurvePoint> points(ChartState* state)
{
    return state->curves()->isEmpty() ? QVector<ChartCurvePoint>() : state->curves()->first()->points();
}

// A session in memory with one trace: `before` samples at distance `near` from the centre, then
// the rest at `far`; one shot at `offset`.
struct Recorded {
    std::unique_ptr<Session> session;
    Trace* trace = nullptr;
    Shot* shot = nullptr;
};

// F is the sensor rate and R the display (resample) rate. Samples lie on the x axis, so a sample's
// distance from the centre is `near` or `far`. The default `before` = -1 means every sample is at
// `near`. With closed = false the trace stays open, as while recording.
Recorded record(QObject* parent, ushort F, ushort R, int count, int offset, double near = 10, double far = 10,
    int before = -1, bool closed = true)
{
    Recorded r;
    r.session = std::make_unique<Session>(nullptr, nullptr);
    r.session->update_sampleRate(F);
    r.session->update_resampleRate(R);
    r.session->set_targetDescriptor(target(parent));
    r.trace = r.session->appendSegment(1700000000000);
    if (before < 0)
        before = count;
    for (int i = 0; i < count; ++i) {
        const double d = i < before ? near : far;
        r.trace->appendSample(-1, Trace::Sample(float(d), 0.f));
    }
    r.shot = r.trace->appendShot(0, offset, false, NaN);
    if (closed)
        r.trace->update_readOnly(true);
    return r;
}

} // namespace

// Lets QVector<double> serve as a data column.
Q_DECLARE_METATYPE(QVector<double>)

class TestCharts : public QObject {
    Q_OBJECT

private slots:
    // A 1 s span also has a half-second mark; longer spans mark every whole second. Each span ends
    // with 0.3, the right edge after the shot.
    void horizontalMarks_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("1 s") << 1 << QVector<double> { -1.0, -0.5, 0.3 } << QStringList { "-1.0", "-0.5", "0.3" };
        QTest::newRow("2 s") << 2 << QVector<double> { -2.0, -1.0, 0.3 } << QStringList { "-2.0", "-1.0", "0.3" };
        QTest::newRow("3 s") << 3 << QVector<double> { -3.0, -2.0, -1.0, 0.3 }
                             << QStringList { "-3.0", "-2.0", "-1.0", "0.3" };
        QTest::newRow("4 s") << 4 << QVector<double> { -4.0, -3.0, -2.0, -1.0, 0.3 }
                             << QStringList { "-4.0", "-3.0", "-2.0", "-1.0", "0.3" };
        QTest::newRow("5 s") << 5 << QVector<double> { -5.0, -4.0, -3.0, -2.0, -1.0, 0.3 }
                             << QStringList { "-5.0", "-4.0", "-3.0", "-2.0", "-1.0", "0.3" };
        // Only a hand-edited setting gives these: no marks, the span still follows.
        QTest::newRow("0 s") << 0 << QVector<double>() << QStringList();
        QTest::newRow("6 s") << 6 << QVector<double>() << QStringList();
    }

    // The time axis of a fresh chart: its span, marks, labels and their alignment.
    void horizontalMarks()
    {
        QFETCH(int, seconds);
        QFETCH(QVector<double>, values);
        QFETCH(QStringList, texts);

        ChartState state;
        charts::prepareAxes(&state, look(seconds));
        ChartAxis* x = state.axisX();
        // The axis belongs to the state. The first label is aligned left and the last right so
        // they stay within the axis, and the ones between are centred.
        QVERIFY(x);
        QCOMPARE(x->parent(), &state);
        QCOMPARE(x->alignment(), Qt::AlignBottom);
        QCOMPARE(x->min(), double(-seconds));
        QCOMPARE(x->max(), 0.3);
        QCOMPARE(x->labelsColor(), QColor(Qt::black));
        const QVector<Mark> got = marks(x);
        QCOMPARE(got.size(), values.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].value, values[i]);
            QCOMPARE(got[i].label, texts[i]);
            const Qt::AlignmentFlag expected
                = i == 0 ? Qt::AlignLeft : (i == got.size() - 1 ? Qt::AlignRight : Qt::AlignHCenter);
            QCOMPARE(got[i].alignment, expected);
        }
        // The vertical axis starts at 0 and has no marks until data arrives.
        ChartAxis* y = state.axisY();
        QVERIFY(y);
        QCOMPARE(y->pos(), 0.0);
        QCOMPARE(y->labelsColor(), QColor(Qt::black));
        QVERIFY(y->grid()->isEmpty());

        // A second preparation adds nothing to marks that exist.
        charts::prepareAxes(&state, look(seconds));
        // Same count and same axis object: marks are not duplicated and the axis is not replaced.
        QCOMPARE(x->grid()->count(), values.size());
        QCOMPARE(state.axisX(), x);
    }

    // Resets empty what follows the data; the time marks go only when the span changes, and a
    // new base font reaches both axes on the next build.
    void resetAndFont()
    {
        // One speed value of 10 gives a vertical axis of 20 with ten marks.
        ChartState state;
        charts::fillSpeed(&state, { { -0.5, 10 } }, look(1));
        QCOMPARE(state.curves()->count(), 1);
        QCOMPARE(state.axisY()->grid()->count(), 10);

        // reset(…, false) reports true only when it emptied something. The second call finds
        // nothing to empty, and the time marks survive both calls.
        QVERIFY(charts::reset(&state, false));
        QVERIFY(state.curves()->isEmpty());
        QVERIFY(state.axisY()->grid()->isEmpty());
        QCOMPARE(labels(state.axisX()), (QStringList { "-1.0", "-0.5", "0.3" }));
        QVERIFY(!charts::reset(&state, false));

        // reset(…, true) also drops the time marks, so the next build lays out the marks for the
        // new 3 s span.
        QVERIFY(charts::reset(&state, true));
        QVERIFY(state.axisX()->grid()->isEmpty());
        charts::Look three = look(3);
        three.font = QFont(QStringLiteral("Serif"), 14);
        charts::fillSpeed(&state, { { -0.5, 10 } }, three);
        QCOMPARE(labels(state.axisX()), (QStringList { "-3.0", "-2.0", "-1.0", "0.3" }));
        QCOMPARE(state.axisX()->min(), -3.0);
        QCOMPARE(state.axisX()->labelsFont(), three.font);
        QCOMPARE(state.axisY()->labelsFont(), three.font);

        // Without axes a reset has nothing to skip over.
        ChartState bare;
        QVERIFY(!charts::reset(&bare, true));
        QVERIFY(!bare.axisX() && !bare.axisY());
    }

    void ringMarks_data()
    {
        QTest::addColumn<QVector<qreal>>("rings");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QStringList>("texts");

        // Mark values are half the ring entries, labelled by ring number. NaN rings are dropped
        // without renumbering the rest (5 to 10), and an empty table gives no marks.
        QTest::newRow("ten rings") << tenRings() << QVector<double> { 100, 90, 80, 70, 60, 50, 40, 30, 20, 10 }
                                   << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };
        QTest::newRow("absent rings skipped")
            << QVector<qreal> { NaN, NaN, NaN, NaN, 120, 100, 80, 60, 40, 20 }
            << QVector<double> { 60, 50, 40, 30, 20, 10 } << QStringList { "5", "6", "7", "8", "9", "10" };
        QTest::newRow("no rings") << QVector<qreal>() << QVector<double>() << QStringList();
    }

    void ringMarks()
    {
        QFETCH(QVector<qreal>, rings);
        QFETCH(QVector<double>, values);
        QFETCH(QStringList, texts);

        QObject owner;
        ChartAxis axis;
        charts::appendRingMarks(&axis, target(&owner, rings));
        const QVector<Mark> got = marks(&axis);
        QCOMPARE(got.size(), values.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].value, values[i]);
            QCOMPARE(got[i].label, texts[i]);
        }
    }

    void verticalTop_data()
    {
        QTest::addColumn<QVector<qreal>>("rings");
        QTest::addColumn<QRectF>("world");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("top");

        // The rows expect the largest value to snap up to the smallest ring radius at or above it,
        // never below ring 8 (30). A value on a ring stays (40), and one beyond ring 1 is kept
        // (150). The world's reach caps the result: 300 gives 200.
        const QRectF wide(-200, -200, 400, 400);
        QTest::newRow("nothing plotted: ring 8") << tenRings() << wide << 0.0 << 30.0;
        QTest::newRow("below ring 8") << tenRings() << wide << 12.0 << 30.0;
        QTest::newRow("just below ring 8") << tenRings() << wide << 29.9 << 30.0;
        QTest::newRow("42: ring 6") << tenRings() << wide << 42.0 << 50.0;
        QTest::newRow("on ring 7") << tenRings() << wide << 40.0 << 40.0;
        QTest::newRow("beyond ring 1 kept") << tenRings() << wide << 150.0 << 150.0;
        QTest::newRow("capped by the world") << tenRings() << wide << 300.0 << 200.0;
        // This world reaches 60 along x and 40 along y. The row expects 90 capped at 60, which
        // happens to be ring 5's radius.
        QTest::newRow("world cap then snapped") << tenRings() << QRectF(-60, -40, 120, 80) << 90.0 << 60.0;
        // Ring 6 is absent, so 42 skips to ring 5 at 60.
        QTest::newRow("absent ring passed over")
            << QVector<qreal> { 200, 180, 160, 140, 120, NaN, 80, 60, 40, 20 } << wide << 42.0 << 60.0;
        // A value of 3 still gives ring 8's 30, not ring 10's 10.
        QTest::newRow("rings 9 and 10 never used")
            << QVector<qreal> { 200, 180, 160, 140, 120, 100, 80, 60, 40, 20 } << wide << 3.0 << 30.0;
        // With nine or eleven rings no snapping happens, and the minimum of 30 does not apply
        // either.
        QTest::newRow("nine rings: no snapping")
            << QVector<qreal> { 180, 160, 140, 120, 100, 80, 60, 40, 20 } << wide << 12.0 << 12.0;
        QTest::newRow("eleven rings: no snapping")
            << QVector<qreal> { 220, 200, 180, 160, 140, 120, 100, 80, 60, 40, 20 } << wide << 12.0 << 12.0;
        // No rings: 70 is capped at 50, the farthest this world reaches from the centre.
        QTest::newRow("no rings, capped") << QVector<qreal>() << QRectF(-50, -50, 100, 60) << 70.0 << 50.0;
    }

    void verticalTop()
    {
        QFETCH(QVector<qreal>, rings);
        QFETCH(QRectF, world);
        QFETCH(double, largest);
        QFETCH(double, top);

        QObject owner;
        QCOMPARE(charts::verticalTop(target(&owner, rings, world), largest), top);
    }

    // G = seconds × R samples before the shot, H = 0.3 × R after, and p = offset × R ÷ F. For
    // "display at half rate": G = 2 × 50 = 100, H = 15, p = 30 × 50 ÷ 100 = 15.
    void distanceGrid_data()
    {
        QTest::addColumn<int>("F");
        QTest::addColumn<int>("R");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("G");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("p");

        // A shot 0.2 s into its trace with a 1 s span: the first 0.8 s have no samples.
        QTest::newRow("equal rates, 0.2 s in") << 100 << 100 << 1 << 20 << 100 << 30 << 20;
        QTest::newRow("display at half rate") << 100 << 50 << 2 << 30 << 100 << 15 << 15;
        // 7 × 50 ÷ 120 = 2.9: the shot's display index is truncated.
        QTest::newRow("unequal rates truncate") << 120 << 50 << 1 << 7 << 50 << 15 << 2;
        // G = 3 × 200 = 600, H = 60, p = 250 × 200 ÷ 120 = 416.7, truncated to 416.
        QTest::newRow("display faster than sensor") << 120 << 200 << 3 << 250 << 600 << 60 << 416;
        // From p - G = 250 to p + H = 380 every index lies inside the 400 display samples, so
        // there are no gaps.
        QTest::newRow("shot late in a long trace") << 100 << 100 << 1 << 350 << 100 << 30 << 350;
    }

    // G samples before the shot, H after, the shot at display index p: which values exist and
    // where they lie on the time axis.
    void distanceGrid()
    {
        QFETCH(int, F);
        QFETCH(int, R);
        QFETCH(int, seconds);
        QFETCH(int, offset);
        QFETCH(int, G);
        QFETCH(int, H);
        QFETCH(int, p);

        QObject owner;
        Recorded r = record(&owner, ushort(F), ushort(R), 400, offset);
        const QVector<QPointF> display = r.trace->samplesDisplay();
        QVERIFY(!display.isEmpty());

        ChartState state;
        QSignalSpy built(&state, &ChartState::stateChanged);
        QCOMPARE(charts::buildDistance(&state, r.session.get(), r.shot, look(seconds)), charts::Outcome::Built);
        // A build that changes the chart signals exactly once.
        QCOMPARE(built.count(), 1);
        const QVector<ChartCurvePoint> got = points(&state);
        // G + H + 1 points with the shot at x = 0. In the first row, j = 0 gives -1.0 and j = 130
        // gives 0.3.
        QCOMPARE(got.size(), G + H + 1);
        QCOMPARE(got.first().x, double(-seconds));
        QCOMPARE(got.last().x, double(H) / R);
        for (int j = 0; j < got.size(); ++j) {
            QCOMPARE(got[j].x, double(j - G) / R);
            QCOMPARE(got[j].color, kColor);
            // Point j shows display sample p - G + j. Indices before the trace or after its end
            // must be NaN gaps, not clamped values.
            const int index = p - G + j;
            if (index < 0 || index >= display.size()) {
                QVERIFY2(std::isnan(got[j].y), qPrintable(QStringLiteral("value %1 should be a gap").arg(j)));
            } else {
                const QPointF s = display.at(index);
                QCOMPARE(got[j].y, std::sqrt(s.x() * s.x() + s.y() * s.y()));
            }
        }
        int leadingGaps = 0;
        while (leadingGaps < got.size() && std::isnan(got[leadingGaps].y))
            ++leadingGaps;
        // In the first row the shot's p = 20 leaves 100 - 20 = 80 leading gaps, the 0.8 s without
        // samples.
        QCOMPARE(leadingGaps, std::max(0, G - p));
        // The distance curve is drawn filled.
        QCOMPARE(state.curves()->first()->fill(), true);
        // The distance chart's vertical marks are the target's rings.
        QCOMPARE(state.axisY()->grid()->count(), 10);
    }

    // Only the hold before the shot sets the vertical top: a wild follow-through does not.
    void distanceTopFromHoldOnly()
    {
        QObject owner;
        // 10 mm off centre up to just after the shot at sample 150, then 95 mm.
        Recorded r = record(&owner, 100, 100, 300, 150, 10, 95, 152);
        ChartState state;
        QCOMPARE(charts::buildDistance(&state, r.session.get(), r.shot, look(1)), charts::Outcome::Built);
        double largestAfter = 0;
        for (const ChartCurvePoint& pt : points(&state)) {
            if (pt.x > 0 && !std::isnan(pt.y))
                largestAfter = std::max(largestAfter, pt.y);
        }
        // Makes sure the far values really are on the chart, so the top of 30 (10 snapped up to
        // ring 8) is not because they were cut off.
        QVERIFY2(largestAfter > 40, qPrintable(QString::number(largestAfter)));
        QCOMPARE(state.axisY()->max(), 30.0);
        QCOMPARE(state.axisY()->min(), 0.0);
    }

    void distanceMissingInput_data()
    {
        QTest::addColumn<QString>("missing");

        // Each row removes one input after a successful first build.
        QTest::newRow("no session") << "session";
        QTest::newRow("no target") << "target";
        QTest::newRow("no shot") << "shot";
        // A stored or imported session can carry a rate of 0.
        QTest::newRow("sample rate 0") << "sampleRate";
        QTest::newRow("resample rate 0") << "resampleRate";
    }

    // A missing input empties the chart but keeps the time marks, and the chart is told so that
    // it does not go on painting the previous curve; a second reset tells nothing.
    void distanceMissingInput()
    {
        QFETCH(QString, missing);

        QObject owner;
        Recorded r = record(&owner, 100, 100, 200, 120);
        ChartState state;
        QCOMPARE(charts::buildDistance(&state, r.session.get(), r.shot, look(1)), charts::Outcome::Built);
        QVERIFY(!points(&state).isEmpty());

        Session* session = r.session.get();
        Shot* shot = r.shot;
        if (missing == "session")
            session = nullptr;
        else if (missing == "target")
            r.session->set_targetDescriptor(nullptr);
        else if (missing == "shot")
            shot = nullptr;
        else if (missing == "sampleRate")
            r.session->update_sampleRate(0);
        else if (missing == "resampleRate")
            r.session->update_resampleRate(0);

        QSignalSpy told(&state, &ChartState::stateChanged);
        QCOMPARE(charts::buildDistance(&state, session, shot, look(1)), charts::Outcome::Reset);
        QVERIFY(state.curves()->isEmpty());
        QVERIFY(state.axisY()->grid()->isEmpty());
        // The 1 s span's three time marks (-1.0, -0.5, 0.3) stay.
        QCOMPARE(state.axisX()->grid()->count(), 3);
        QCOMPARE(told.count(), 1);
        // The chart is already empty, so the second reset emits no signal.
        QCOMPARE(charts::buildDistance(&state, session, shot, look(1)), charts::Outcome::Reset);
        QCOMPARE(told.count(), 1);
    }

    // A hand-edited span of years is refused rather than allocated.
    void distanceAbsurdSpan()
    {
        QObject owner;
        Recorded r = record(&owner, 100, 100, 200, 120);
        ChartState state;
        QCOMPARE(charts::buildDistance(&state, r.session.get(), r.shot, look(1)), charts::Outcome::Built);
        // The span is refused with Reset and the earlier curve is cleared; distanceCurve itself
        // also gives nothing for it.
        QCOMPARE(charts::buildDistance(&state, r.session.get(), r.shot, look(100000000)), charts::Outcome::Reset);
        QVERIFY(state.curves()->isEmpty());
        QVERIFY(charts::distanceCurve(r.session.get(), r.shot, 100000000).isEmpty());
    }

    // A session whose rates are 0 from the start (an import) never reaches the display samples.
    void distanceRateZeroFromStart_data()
    {
        QTest::addColumn<int>("F");
        QTest::addColumn<int>("R");
        QTest::newRow("sample rate 0") << 0 << 100;
        QTest::newRow("resample rate 0") << 100 << 0;
    }

    void distanceRateZeroFromStart()
    {
        QFETCH(int, F);
        QFETCH(int, R);
        QObject owner;
        auto session = std::make_unique<Session>(nullptr, nullptr);
        session->update_sampleRate(ushort(F));
        session->update_resampleRate(ushort(R));
        session->set_targetDescriptor(target(&owner));
        Trace* trace = session->appendSegment(1700000000000);
        QVector<Trace::Sample> samples;
        for (int i = 0; i < 50; ++i)
            samples.append(Trace::Sample(float(i), 1.f));
        // The samples are installed in one go, and the shot sits at sample 20 of 50.
        trace->installSamples(samples);
        Shot* shot = trace->appendShot(0, 20, false, NaN);
        trace->update_readOnly(true);

        ChartState state;
        QSignalSpy told(&state, &ChartState::stateChanged);
        // The state was fresh, so there was nothing to clear and no signal is sent.
        QCOMPARE(charts::buildDistance(&state, session.get(), shot, look(2)), charts::Outcome::Reset);
        QVERIFY(state.curves()->isEmpty());
        QCOMPARE(told.count(), 0);
    }

    // A trace still being recorded leaves the chart as it is until it is closed.
    void distanceWhileRecording()
    {
        QObject owner;
        Recorded done = record(&owner, 100, 100, 200, 120);
        ChartState state;
        QCOMPARE(charts::buildDistance(&state, done.session.get(), done.shot, look(1)), charts::Outcome::Built);
        const QVector<ChartCurvePoint> before = points(&state);

        // An open trace 50 mm out with its shot at 60: the build reports Unchanged and keeps the
        // earlier curve.
        Recorded open = record(&owner, 100, 100, 200, 60, 50, 50, -1, false);
        QSignalSpy told(&state, &ChartState::stateChanged);
        QCOMPARE(charts::buildDistance(&state, open.session.get(), open.shot, look(1)), charts::Outcome::Unchanged);
        QCOMPARE(told.count(), 0);
        QVERIFY(points(&state) == before);

        // Once closed, the same session builds, and the points differ because this trace lies at
        // 50 mm instead of 10.
        open.trace->update_readOnly(true);
        QCOMPARE(charts::buildDistance(&state, open.session.get(), open.shot, look(1)), charts::Outcome::Built);
        QCOMPARE(told.count(), 1);
        QVERIFY(points(&state) != before);
    }

    void timeShift_data()
    {
        QTest::addColumn<QVector<QPointF>>("curve");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<QStringList>("texts");

        // Only values at or before the shot (x ≤ 0) count, and gaps are skipped. The rows expect
        // 3.2–17.6 to give 0–20 in steps of 2, and a flat 10 to give 10–15 in steps of 1. They
        // expect 1–4 to give 0–5, and 22–48 to give 20–50 in steps of 3.
        QTest::newRow("3.2 to 17.6") << QVector<QPointF> { { -1.0, 3.2 }, { -0.5, 17.6 }, { 0.0, 9.0 } } << 0.0 << 20.0
                                     << QStringList { "2", "4", "6", "8", "10", "12", "14", "16", "18", "20" };
        QTest::newRow("all 10") << QVector<QPointF> { { -1.0, 10 }, { -0.5, 10 }, { 0.0, 10 } } << 10.0 << 15.0
                                << QStringList { "11", "12", "13", "14", "15" };
        QTest::newRow("after the shot ignored") << QVector<QPointF> { { -1.0, 1.0 }, { 0.0, 4.0 }, { 0.2, 100.0 } }
                                                << 0.0 << 5.0 << QStringList { "1", "2", "3", "4", "5" };
        QTest::newRow("gaps ignored") << QVector<QPointF> { { -1.0, NaN }, { -0.5, 22.0 }, { 0.0, 48.0 } } << 20.0
                                      << 50.0
                                      << QStringList { "23", "26", "29", "32", "35", "38", "41", "44", "47", "50" };
    }

    void timeShift()
    {
        QFETCH(QVector<QPointF>, curve);
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(QStringList, texts);

        ChartState state;
        QSignalSpy told(&state, &ChartState::stateChanged);
        QCOMPARE(charts::fillTimeShift(&state, curve, look(1)), charts::Outcome::Built);
        QCOMPARE(told.count(), 1);
        QCOMPARE(state.axisY()->min(), bottom);
        QCOMPARE(state.axisY()->max(), top);
        QCOMPARE(labels(state.axisY()), texts);
        // Every point of the curve is drawn, including gaps and points after the shot; only the
        // scaling ignores them.
        QCOMPARE(points(&state).size(), curve.size());
        // The marks follow the data: a second build replaces them.
        QCOMPARE(charts::fillTimeShift(&state, curve, look(1)), charts::Outcome::Built);
        QCOMPARE(labels(state.axisY()), texts);
    }

    void timeShiftNothingBeforeShot_data()
    {
        QTest::addColumn<QVector<QPointF>>("curve");
        // None of these rows has a value at or before the shot to scale by.
        QTest::newRow("empty curve") << QVector<QPointF>();
        QTest::newRow("only gaps") << QVector<QPointF> { { -1.0, NaN }, { 0.0, NaN } };
        QTest::newRow("only after the shot") << QVector<QPointF> { { 0.1, 5.0 }, { 0.3, 6.0 } };
    }

    // No value to scale by: an empty chart, never an inverted range without marks.
    void timeShiftNothingBeforeShot()
    {
        QFETCH(QVector<QPointF>, curve);

        ChartState state;
        // A first build gives the state something to clear, so the Reset below must signal exactly
        // once.
        QCOMPARE(charts::fillTimeShift(&state, { { -1.0, 3.0 }, { 0.0, 7.0 } }, look(1)), charts::Outcome::Built);
        QSignalSpy told(&state, &ChartState::stateChanged);
        QCOMPARE(charts::fillTimeShift(&state, curve, look(1)), charts::Outcome::Reset);
        QVERIFY(state.curves()->isEmpty());
        QVERIFY(state.axisY()->grid()->isEmpty());
        // The emptied vertical axis must not be left with its minimum above its maximum.
        QVERIFY(state.axisY()->min() <= state.axisY()->max());
        QCOMPARE(told.count(), 1);

        ChartState fresh;
        // A fresh state also resets rather than building from nothing.
        QCOMPARE(charts::fillTimeShift(&fresh, curve, look(1)), charts::Outcome::Reset);
        QVERIFY(fresh.curves()->isEmpty());
    }

    void speed_data()
    {
        QTest::addColumn<QVector<QPointF>>("curve");
        QTest::addColumn<double>("top");
        QTest::addColumn<QStringList>("texts");

        // The top is 0–20 at least and otherwise rounds up, and the ten marks are top ÷ 10 apart.
        // 47 gives 60 in steps of 6, 60 stays 60, and 133 gives 140 in steps of 14. The 500 after
        // the shot is ignored.
        QTest::newRow("47 mm/s") << QVector<QPointF> { { -1.0, 12 }, { -0.5, 47 }, { 0.0, 30 } } << 60.0
                                 << QStringList { "6", "12", "18", "24", "30", "36", "42", "48", "54", "60" };
        QTest::newRow("below 20") << QVector<QPointF> { { -1.0, 7.5 }, { 0.0, 3 } } << 20.0
                                  << QStringList { "2", "4", "6", "8", "10", "12", "14", "16", "18", "20" };
        QTest::newRow("no data") << QVector<QPointF>() << 20.0
                                 << QStringList { "2", "4", "6", "8", "10", "12", "14", "16", "18", "20" };
        QTest::newRow("exactly 60") << QVector<QPointF> { { -0.5, 60 } } << 60.0
                                    << QStringList { "6", "12", "18", "24", "30", "36", "42", "48", "54", "60" };
        QTest::newRow("133 mm/s") << QVector<QPointF> { { -0.5, 133 } } << 140.0
                                  << QStringList { "14", "28", "42", "56", "70", "84", "98", "112", "126", "140" };
        QTest::newRow("fast after the shot ignored") << QVector<QPointF> { { -0.5, 10 },
            { 0.2, 500 } } << 20.0 << QStringList { "2", "4", "6", "8", "10", "12", "14", "16", "18", "20" };
    }

    void speed()
    {
        QFETCH(QVector<QPointF>, curve);
        QFETCH(double, top);
        QFETCH(QStringList, texts);

        ChartState state;
        // Unlike the time-shift chart, an empty speed curve still builds, with the 20 default.
        QCOMPARE(charts::fillSpeed(&state, curve, look(2)), charts::Outcome::Built);
        QCOMPARE(state.axisY()->max(), top);
        QCOMPARE(state.axisY()->min(), 0.0);
        QCOMPARE(labels(state.axisY()), texts);
        const QVector<ChartCurvePoint> got = points(&state);
        QCOMPARE(got.size(), curve.size());
        for (int i = 0; i < got.size(); ++i) {
            // Only x and colour are checked; the y values are not compared here.
            QCOMPARE(got[i].x, curve[i].x());
            QCOMPARE(got[i].color, kColor);
        }
    }

    // The statistics' curves of a stored session, read through the session builders: the points
    // are the curve's, the vertical axes follow it, and a session without a target has only its
    // speed chart.
    void statisticsCharts()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QObject owner;
        TargetManager* targets = sessionbuilder::makeTargets(&owner);
        auto storage = jobfixture::open(dir.filePath(QStringLiteral("storage.dat")));
        QVERIFY(storage);
        // A session stored through the job fixture; its target is the first one the session
        // builders' target manager holds.
        Session* session
            = jobfixture::stored(*storage, QStringLiteral("Anna"), sessionbuilder::Shape { 3, 200, 2, false });
        QVERIFY(session);
        QVERIFY(session->targetDescriptor());
        QCOMPARE(session->targetDescriptor(), targets->allTargets()->first());
        StatShots* stat = session->stat();
        QVERIFY(stat);
        const QVector<QPointF> coordination = stat->coordinationCurve();
        QVERIFY(!coordination.isEmpty());

        ChartState c;
        QCOMPARE(charts::buildCoordination(&c, session, look(1)), charts::Outcome::Built);
        const QVector<ChartCurvePoint> got = points(&c);
        QCOMPARE(got.size(), coordination.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].x, coordination[i].x());
            QVERIFY(got[i].y == coordination[i].y() || (std::isnan(got[i].y) && std::isnan(coordination[i].y())));
        }
        // The coordination chart's top follows the same rule tested above, fed with the largest
        // value before the shot.
        QCOMPARE(c.axisY()->max(),
            charts::verticalTop(session->targetDescriptor(), charts::largestBeforeShot(coordination)));
        QCOMPARE(c.axisY()->grid()->count(), 10);

        ChartState t;
        QCOMPARE(charts::buildTimeShift(&t, session, look(1)), charts::Outcome::Built);
        QCOMPARE(points(&t).size(), stat->timeShiftCurve().size());
        ChartState s;
        QCOMPARE(charts::buildSpeed(&s, session, look(1)), charts::Outcome::Built);
        QCOMPARE(points(&s).size(), stat->speedCurve().size());

        // Without a target, the coordination and time-shift charts reset, but speed needs no
        // target and still builds. Only a null session resets it.
        session->set_targetDescriptor(nullptr);
        QCOMPARE(charts::buildCoordination(&c, session, look(1)), charts::Outcome::Reset);
        QVERIFY(c.curves()->isEmpty());
        QCOMPARE(charts::buildTimeShift(&t, session, look(1)), charts::Outcome::Reset);
        QVERIFY(t.curves()->isEmpty());
        QCOMPARE(charts::buildSpeed(&s, session, look(1)), charts::Outcome::Built);
        QCOMPARE(charts::buildSpeed(&s, nullptr, look(1)), charts::Outcome::Reset);
        QVERIFY(s.curves()->isEmpty());
        jobfixture::flushDeletes();
    }
};

QTEST_MAIN(TestCharts)
#include "test_charts.moc"
