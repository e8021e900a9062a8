/*
 * Tests the chart model's compare-then-notify rule. Each setter or reset on ChartCurve and
 * ChartAxis is expected to emit its change signal only when the stored value really differs:
 * doubles are compared within a small tolerance, and NaN never equals itself. The table-driven
 * slots each pair a _data function of named rows with a body that builds a fresh object, sets the
 * start state, arms a QSignalSpy, does one write and counts signals. Further slots check that
 * alignments are stored as given, that ChartState follows its X axis through pre-change and change
 * signals, and that the grid and curve lists reparent and later free their items.
 */
#include "items/chart.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Serves both as a gap in a curve's y values and as the axis position that a new ChartAxis is
// expected to hold.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Turns a brace list of {x, y, colour} literals into a vector, so each case below can state its
// points inline.
QVector<ChartCurvePoint> points(std::initializer_list<ChartCurvePoint> list)
{
    return QVector<ChartCurvePoint>(list);
}

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// One compare-then-notify case: a start state, a write, and whether the write notifies.
struct PointsCase {
    const char* name;
    // Set before the spy is attached, so the notification this start state causes is not counted.
    QVector<ChartCurvePoint> stored;
    // Receives the curve already holding stored and performs the one write under test.
    std::function<void(ChartCurve&)> write;
    // True means exactly one pointsChanged is expected; false means none at all.
    bool notifies;
};

// The table is built once on first use and addressed by index, so the _data row and the test body
// see the same case and the lambdas never need to go through a QTest column. It also holds cases
// that are never numbered separately: writing back the vector points() returned must stay silent
// even though it holds a NaN, so equality there cannot rest on element-by-element comparison
// alone.
const QVector<PointsCase>& pointsCases()
{
    static const QVector<PointsCase> cases {
        { "same coordinates within tolerance", points({ { 1, 2, red }, { 3, 4, red } }),
            [](ChartCurve& c) {
                // Offsets of 1e-14 fall inside the comparison tolerance, while the 0.001 change in
                // the "a y differs" case below falls outside it.
                c.set_points(points({ { 1 + 1e-14, 2, red }, { 3, 4 - 1e-14, red } }));
            },
            false },
        { "one colour's alpha differs", points({ { 1, 2, red }, { 3, 4, red } }),
            [](ChartCurve& c) {
                // Alpha 254 against 255 must count as a change, so colours are compared with their
                // alpha channel.
                QColor faint = red;
                faint.setAlpha(254);
                c.set_points(points({ { 1, 2, red }, { 3, 4, faint } }));
            },
            true },
        { "same colour in another colour spec", points({ { 1, 2, red } }),
            [](ChartCurve& c) {
                // QColor equality also compares the colour spec, so red converted to HSV differs
                // from RGB red although it shows the same colour.
                c.set_points(points({ { 1, 2, red.toHsv() } }));
            },
            true },
        { "longer with an equal start", points({ { 1, 2, red } }),
            [](ChartCurve& c) {
                // A change in length notifies even when every shared point matches, in both the
                // longer and the shorter direction.
                c.set_points(points({ { 1, 2, red }, { 3, 4, red } }));
            },
            true },
        { "shorter with an equal start", points({ { 1, 2, red }, { 3, 4, red } }),
            [](ChartCurve& c) {
                c.set_points(points({ { 1, 2, red } }));
            },
            true },
        { "a y differs", points({ { 1, 2, red } }),
            [](ChartCurve& c) {
                c.set_points(points({ { 1, 2.001, red } }));
            },
            true },
        { "a gap never equals itself", points({ { 1, NaN, red } }),
            [](ChartCurve& c) {
                // NaN != NaN, so a gap written over an equal-looking gap counts as a change each
                // time.
                c.set_points(points({ { 1, NaN, red } }));
            },
            true },
        { "the stored vector itself", points({ { 1, NaN, red } }), [](ChartCurve& c) { c.set_points(c.points()); },
            false },
        { "reset of an empty curve", {}, [](ChartCurve& c) { c.reset_points(); }, false },
        { "reset of a curve with points", points({ { 1, 2, red } }), [](ChartCurve& c) { c.reset_points(); }, true },
        { "written by name", points({ { 1, 2, red } }),
            [](ChartCurve& c) {
                // A write through the meta-object by property name must take the same
                // compare-and-notify path as set_points.
                c.setProperty("points", QVariant::fromValue(points({ { 1, 2, blue } })));
            },
            true },
    };
    return cases;
}

} // namespace

class TestChartModel : public QObject {
    Q_OBJECT

private slots:
    void pointsCompare_data()
    {
        QTest::addColumn<int>("index");
        // Each row carries only its index into the case table; the case name becomes the row
        // label.
        for (int i = 0; i < pointsCases().size(); ++i)
            QTest::newRow(pointsCases().at(i).name) << i;
    }

    void pointsCompare()
    {
        QFETCH(int, index);
        const PointsCase& c = pointsCases().at(index);
        ChartCurve curve(nullptr);
        curve.set_points(c.stored);
        QSignalSpy spy(&curve, &ChartCurve::pointsChanged);
        c.write(curve);
        // A notifying write must emit exactly once, never twice for one write.
        QCOMPARE(spy.count(), c.notifies ? 1 : 0);
        // The signal's argument must be the vector after the write, e.g. size 0 for "reset of a
        // curve with points" and 2 for "longer with an equal start".
        if (c.notifies)
            QCOMPARE(spy.at(0).at(0).value<QVector<ChartCurvePoint>>().size(), curve.points().size());
    }

    // Each row first writes a value, then resets the property and expects a signal only if the
    // written value differs from the default. The silent rows show the defaults: min 0, max 1,
    // labelsVisible true, an invalid labelsColor and a default QFont.
    void resetsNotifyOnlyAwayFromTheDefault_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("notifies");
        // 1e-13 lies within tolerance of the default 0, so resetting from it is no change.
        QTest::newRow("min within tolerance of 0") << "min" << QVariant(1e-13) << false;
        QTest::newRow("min") << "min" << QVariant(0.5) << true;
        QTest::newRow("max within tolerance of 1") << "max" << QVariant(1 + 1e-13) << false;
        QTest::newRow("max") << "max" << QVariant(2.0) << true;
        // pos defaults to NaN, yet a reset from NaN still notifies because NaN never compares
        // equal.
        QTest::newRow("pos NaN again") << "pos" << QVariant(NaN) << true;
        QTest::newRow("pos") << "pos" << QVariant(0.0) << true;
        QTest::newRow("alignment") << "alignment" << QVariant(int(Qt::AlignBottom)) << true;
        QTest::newRow("labelsVisible") << "labelsVisible" << QVariant(true) << false;
        QTest::newRow("labelsColor invalid") << "labelsColor" << QVariant(QColor()) << false;
        QTest::newRow("labelsColor") << "labelsColor" << QVariant(QColor(Qt::black)) << true;
        QTest::newRow("labelsFont") << "labelsFont" << QVariant(QFont()) << false;
    }

    void resetsNotifyOnlyAwayFromTheDefault()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(bool, notifies);
        ChartAxis axis(nullptr);
        // The property is looked up by name so one body covers every row. An unknown name gives
        // index -1 and an invalid QMetaProperty, which the next check catches.
        const QMetaProperty meta
            = axis.metaObject()->property(axis.metaObject()->indexOfProperty(qPrintable(property)));
        QVERIFY(meta.isValid());
        // write() returns false when the variant cannot be converted to the property's type.
        QVERIFY(meta.write(&axis, value));
        QSignalSpy spy(&axis, meta.notifySignal());
        // reset() returns false when the property declares no RESET function.
        QVERIFY(meta.reset(&axis));
        QCOMPARE(spy.count(), notifies ? 1 : 0);
    }

    void positionNaNNotifiesEveryTime()
    {
        ChartAxis axis(nullptr);
        QVERIFY(std::isnan(axis.pos()));
        QSignalSpy spy(&axis, &ChartAxis::posChanged);
        // Both the reset and the NaN write start from NaN, and each is expected to notify, giving
        // 2 signals.
        axis.reset_pos();
        axis.set_pos(NaN);
        QCOMPARE(spy.count(), 2);
        QVERIFY(std::isnan(spy.at(1).at(0).toDouble()));
    }

    void alignmentsAreStoredAsGiven()
    {
        ChartAxis axis(nullptr);
        QSignalSpy spy(&axis, &ChartAxis::alignmentChanged);
        // AlignCenter combines the horizontal and vertical centre flags, so it is cast into a
        // single AlignmentFlag. It must read back unchanged, with no narrowing to one flag.
        axis.set_alignment(Qt::AlignmentFlag(int(Qt::AlignCenter)));
        QCOMPARE(int(axis.alignment()), int(Qt::AlignCenter));
        QCOMPARE(spy.count(), 1);
        ChartAxisGridItem mark(nullptr);
        QCOMPARE(mark.horizontalAlignment(), Qt::AlignHCenter);
        // The value is not a single defined flag; the item is expected to keep it exactly as
        // given.
        mark.set_horizontalAlignment(Qt::AlignmentFlag(0x123));
        QCOMPARE(int(mark.horizontalAlignment()), 0x123);
    }

    void axesOfTheState()
    {
        ChartState state(nullptr);
        // A new state has no axes and an empty curve list that the state itself owns.
        QVERIFY(!state.axisX());
        QVERIFY(!state.axisY());
        QCOMPARE(state.curves()->count(), 0);
        QCOMPARE(state.curves()->parent(), &state);

        // Both axes are children of the state, so the state's destruction also frees whichever one
        // the test has not deleted.
        auto* first = new ChartAxis(&state);
        auto* second = new ChartAxis(&state);
        QStringList log;
        // The pre-change signal carries the outgoing axis and the change signal the incoming one;
        // the log turns the pointers into names.
        connect(
            &state, &ChartState::axisXPreChanged, [&](ChartAxis* a) { log << (a == first ? "pre first" : "pre ?"); });
        connect(&state, &ChartState::axisXChanged, [&](ChartAxis* a) {
            log << (a == first ? "first" : a == second ? "second" : a ? "?" : "none");
        });
        state.set_axisX(first);
        state.set_axisX(first);
        state.set_axisX(second);
        // The trace of this log: the first set logs only "first", because no pre-change signal
        // comes when the old axis is null. Repeating first logs nothing. Switching to second logs
        // "pre first" then "second".
        QCOMPARE(log, QStringList({ "first", "pre first", "second" }));

        // The replaced axis is not deleted, and no longer reaches the state.
        QCOMPARE(first->parent(), &state);
        // The replaced axis keeps its parent, and deleting it must not disturb the state.
        log.clear();
        delete first;
        QCOMPARE(log, QStringList());
        // Deleting the current axis clears axisX and emits the change signal with null, logged as
        // "none".
        delete second;
        QCOMPARE(log, QStringList({ "none" }));
        QVERIFY(!state.axisX());
    }

    void gridAndCurvesAdoptTheirItems()
    {
        ChartState state(nullptr);
        ChartAxis* axis = new ChartAxis(&state);
        // Each axis owns its grid list.
        QCOMPARE(axis->grid()->parent(), axis);
        // The items start parentless and are watched through QPointer, so their deletion can be
        // detected without touching freed memory.
        QPointer<ChartAxisGridItem> mark = new ChartAxisGridItem(nullptr);
        QPointer<ChartCurve> curve = new ChartCurve(nullptr);
        axis->grid()->append(mark);
        state.curves()->append(curve);
        // Appending reparents each item to the list that holds it.
        QCOMPARE(mark->parent(), axis->grid());
        QCOMPARE(curve->parent(), state.curves());
        axis->grid()->clear();
        state.curves()->clear();
        // Flushes pending deferred deletions, so the checks below pass whether clear() deletes the
        // items at once or schedules their deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!mark);
        QVERIFY(!curve);
    }
};

QTEST_MAIN(TestChartModel)
#include "tst_chartmodel.moc"
