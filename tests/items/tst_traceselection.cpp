/*
 * Tests the selection model that turns a selected trace or shot into coloured segment items, shot
 * markers, a position window, aiming statistics and an animated replay. Scene builds one session
 * with one trace and its shots; the fixture helpers print a selection as compact strings such as
 * "0-30J 30-130A", or as full value lists, so that a selection updated in place can be compared
 * with one built from scratch. The cases cover window bounds and colouring around a shot,
 * splitting into overlapping pieces, empty and invalid selections, rebuilds that happen at once
 * for selection settings but on the next event-loop turn for data changes, in-place updates that
 * keep item objects, the statistics interval and replay timing. The style colours are set once in
 * initTestCase and restored by any test that changes them.
 */
#include "items/traceselection.h"
#include "items/tracestyle.h"
#include "tests/records/recordsfixture.h"

#include <QMetaMethod>
#include <QStringList>

#include <QPropertyAnimation>
#include <QtTest>

#include <memory>

namespace fixture {

// Colours of the four trace segments as the tests set them, with the letter each prints as.
inline QColor traceColor()
{
    // Each of the four colours is distinct, so colorLetter can tell them apart.
    return QColor(10, 200, 10);
}
inline QColor beforeColor()
{
    return QColor(200, 200, 10);
}
inline QColor justBeforeColor()
{
    return QColor(10, 10, 200);
}
inline QColor afterColor()
{
    return QColor(200, 10, 10);
}

// Writes to the shared TraceStyle singleton; a test that changes a colour calls this again to put
// the set back.
inline void setTestColors()
{
    TraceStyle* style = TraceStyle::instance();
    style->set_trace(traceColor());
    style->set_traceBeforeShot(beforeColor());
    style->set_traceJustBeforeShot(justBeforeColor());
    style->set_traceAfterShot(afterColor());
}

// Any colour not in the set prints as "?", which shows when a style colour was changed.
inline QString colorLetter(const QColor& c)
{
    if (c == traceColor())
        return QStringLiteral("T");
    if (c == beforeColor())
        return QStringLiteral("B");
    if (c == justBeforeColor())
        return QStringLiteral("J");
    if (c == afterColor())
        return QStringLiteral("A");
    return QStringLiteral("?");
}

// Every segment item as "first-last colour": "0-819T 818-1637T".
inline QString items(const TraceSelection& selection)
{
    QStringList out;
    for (int i = 0; i < selection.traces()->count(); ++i) {
        const TraceSelectionItem* item = selection.traces()->at(i);
        out << QStringLiteral("%1-%2%3").arg(item->firstIndex()).arg(item->lastIndex()).arg(colorLetter(item->color()));
    }
    return out.join(QLatin1Char(' '));
}

// The segments with their 820-sample pieces joined again: "0-2000T".
inline QString segments(const TraceSelection& selection)
{
    QStringList out;
    int first = -1, last = -1;
    QColor color;
    for (int i = 0; i < selection.traces()->count(); ++i) {
        const TraceSelectionItem* item = selection.traces()->at(i);
        // Joining needs both the same colour and that overlap; a colour change starts a new
        // segment.
        if (first >= 0 && item->color() == color && item->firstIndex() == last - 1) {
            last = item->maxIndex();
            continue;
        }
        if (first >= 0)
            out << QStringLiteral("%1-%2%3").arg(first).arg(last).arg(colorLetter(color));
        first = item->firstIndex();
        last = item->maxIndex();
        color = item->color();
    }
    if (first >= 0)
        out << QStringLiteral("%1-%2%3").arg(first).arg(last).arg(colorLetter(color));
    return out.join(QLatin1Char(' '));
}

// Every marker as its shot's offset, "*" when selected and "-" when hidden: "30 100*".
inline QString markers(const TraceSelection& selection)
{
    QStringList out;
    for (int i = 0; i < selection.shots()->count(); ++i) {
        const TraceSelectionShotItem* marker = selection.shots()->at(i);
        out << QStringLiteral("%1%2%3")
                   .arg(marker->shot() ? int(marker->shot()->offset()) : -1)
                   .arg(marker->selected() ? QStringLiteral("*") : QString())
                   .arg(marker->visible() ? QString() : QStringLiteral("-"));
    }
    return out.join(QLatin1Char(' '));
}

// Every value of every item, for comparing two selections item by item.
inline QStringList itemValues(const TraceSelection& selection)
{
    QStringList out;
    for (int i = 0; i < selection.traces()->count(); ++i) {
        const TraceSelectionItem* item = selection.traces()->at(i);
        out << QStringLiteral("trace %1 %2 %3 %4 %5 %6 %7")
                   .arg(quintptr(item->trace()))
                   .arg(int(item->style()))
                   .arg(item->penWidth())
                   .arg(item->color().name())
                   .arg(item->firstIndex())
                   .arg(item->maxIndex())
                   .arg(item->lastIndex());
    }
    for (int i = 0; i < selection.shots()->count(); ++i) {
        const TraceSelectionShotItem* marker = selection.shots()->at(i);
        out << QStringLiteral("shot %1 %2 %3 %4 %5")
                   .arg(quintptr(marker->shot()))
                   .arg(marker->visible())
                   .arg(marker->selected())
                   .arg(marker->breach().x())
                   .arg(marker->breach().y());
    }
    return out;
}

// The selection's own readable state.
inline QStringList state(TraceSelection& s)
{
    return { QStringLiteral("window %1 %2 %3").arg(s.startPosition()).arg(s.endPosition()).arg(s.position()),
        QStringLiteral("durations %1 %2").arg(s.duration()).arg(s.durationToEnd()),
        QStringLiteral("aiming %1 %2 %3").arg(s.aimingPoint().x()).arg(s.aimingPoint().y()).arg(s.angle()),
        QStringLiteral("replay %1 %2 %3 %4")
            .arg(s.replayAllowed())
            .arg(s.replayActive())
            .arg(s.replayPaused())
            .arg(s.shotPositionString()),
        QStringLiteral("stat %1 %2").arg(s.averageAimingPoint().x()).arg(s.averageAimingPoint().y()) };
}

// Records the names of an object's own signals in the order they are emitted.
class SignalLog : public QObject {
    Q_OBJECT

public:
    // Connects to every signal from methodOffset up, which leaves out signals inherited from base
    // classes such as destroyed.
    explicit SignalLog(QObject* source)
    {
        const QMetaObject* meta = source->metaObject();
        // The slot is found through the meta-object so that it can be connected to each
        // QMetaMethod signal.
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                connect(source, method, this, record);
        }
    }
    QStringList names;

public slots:
    // sender() and senderSignalIndex() are valid only inside a direct call, so the log sees
    // emissions made on the source's thread.
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

} // namespace fixture

using Offsets = QVector<int>;
// Lets QTest columns carry lists of shot offsets.
Q_DECLARE_METATYPE(Offsets)

namespace {

// Passed to Scene::select in place of a shot index to pick the trace itself.
constexpr int SelectTrace = -1;

// One session with one trace of `samples` raw samples at (0.01·i, −0.02·i) mm, angle 0.001·i, and
// shots at the given offsets.
struct Scene {
    std::unique_ptr<TargetDescriptor> target;
    std::unique_ptr<Session> session;
    Trace* trace = nullptr;
    QVector<Shot*> shots;

    // Sample n lies at (0.01·n, −0.02·n) mm with angle 0.001·n; withTarget false leaves the
    // session with no target descriptor.
    Scene(
        int samples, ushort sampleRate, ushort resampleRate = 100, const Offsets& offsets = {}, bool withTarget = true)
    {
        target.reset(fixture::ringTarget(nullptr));
        // Segment pen widths follow this target thickness, hence the 1.5 checked in window.
        target->set_defaultTraceThickness(1.5);
        session = fixture::session(sampleRate, resampleRate);
        if (withTarget)
            session->set_targetDescriptor(target.get());
        trace = session->appendSegment(1000);
        append(samples);
        for (int offset : offsets)
            shots.append(trace->appendShot(0, offset, false, fixture::NaN));
    }
    void append(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Numbering continues from the current count, so appending 10 to 300 samples adds
            // samples 300 … 309.
            const int n = trace->count();
            trace->appendSample(-1, Trace::Sample(0.01f * n, -0.02f * n, 0.001f * n));
        }
    }
    QObject* select(int which) const
    {
        if (which == SelectTrace)
            return trace;
        return shots.at(which);
    }
};

QPropertyAnimation* animation(TraceSelection& selection)
{
    // Returns the first QPropertyAnimation child, which the replay tests treat as the selection's
    // replay animation.
    return selection.findChild<QPropertyAnimation*>();
}

// Both coordinates must be NaN; an empty selection sets both.
bool isNaNPoint(const QPointF& p)
{
    return std::isnan(p.x()) && std::isnan(p.y());
}

} // namespace

class TestTraceSelection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void window_data();
    void window();
    void chunks();
    void missingData_data();
    void missingData();
    void emptySelection();
    void selectionDestroyed();
    void rebuildsAtOnce_data();
    void rebuildsAtOnce();
    void rebuildsLater_data();
    void rebuildsLater();
    void oneRebuildPerTurn();
    void oldSelectionDisconnected();
    void liveAppendsUpdateInPlace_data();
    void liveAppendsUpdateInPlace();
    void otherShotOfTraceUpdatesInPlace_data();
    void otherShotOfTraceUpdatesInPlace();
    void statistics_data();
    void statistics();
    void statisticsFollowReplay();
    void replayLength_data();
    void replayLength();
    void replaySpeedRefused_data();
    void replaySpeedRefused();
    void pauseAndResume();
    void stopReplay();
    void replayPosition();
    void replayOfEmptyWindow();
    void rebuildStopsReplay();
    void setPositionIgnored();
    void positionString_data();
    void positionString();
};

void TestTraceSelection::initTestCase()
{
    // Fixes the colours colorLetter recognises before any test runs.
    fixture::setTestColors();
}

void TestTraceSelection::window_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<Offsets>("shots");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<bool>("showTrace");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("segments");
    QTest::addColumn<QString>("markers");
    QTest::addColumn<bool>("replayAllowed");
    QTest::addColumn<int>("duration");

    // At 100 Hz with a 1 s calculation interval the window runs 0 … 199; J is the 0.3 s before the
    // shot (0 … 30), A the second after it (30 … 130).
    QTest::newRow("shot at 30") << 200 << 100 << Offsets { 30 } << 0 << false << true << 0 << 199
                                << "0-30J 30-130A 130-199T"
                                << "30*" << true << 1990;
    // B starts 1 s before the shot at 400 and meets J 0.3 s before it at 470; duration is 1000
    // samples / 100 Hz = 10000 ms.
    QTest::newRow("shot at 500") << 1001 << 100 << Offsets { 500 } << 0 << false << true << 0 << 1000
                                 << "0-400T 400-470B 470-500J 500-600A 600-1000T"
                                 << "500*" << true << 10000;
    // At 256 Hz: B from 600 − 256 = 344, J from 600 − 76 = 524, A to 856; 999 / 256 s truncates to
    // 3902 ms.
    QTest::newRow("256 Hz") << 1000 << 256 << Offsets { 600 } << 0 << false << true << 0 << 999
                            << "0-344T 344-524B 524-600J 600-856A 856-999T"
                            << "600*" << true << 3902;
    // The limited window runs 60 s before the selected shot and 5 s after it: 10000 − 6000 = 4000
    // to 10500, 65000 ms.
    QTest::newRow("limited, shot at 10000") << 12000 << 100 << Offsets { 1000, 10000 } << 1 << true << true << 4000
                                            << 10500 << "4000-9900T 9900-9970B 9970-10000J 10000-10100A 10100-10500T"
                                            << "1000 10000*" << true << 65000;
    QTest::newRow("limited, shot near the start")
        << 12000 << 100 << Offsets { 100 } << 0 << true << true << 0 << 600 << "0-70B 70-100J 100-200A 200-600T"
        << "100*" << true << 6000;
    // The window is clipped at the last sample, so A ends at 199 instead of 250.
    QTest::newRow("limited, shot near the end")
        << 200 << 100 << Offsets { 150 } << 0 << true << true << 0 << 199 << "0-50T 50-120B 120-150J 150-199A"
        << "150*" << true << 1990;
    // With no shot the limited window ends at the last sample and reaches 6000 samples back.
    QTest::newRow("limited, no shot") << 12000 << 100 << Offsets {} << SelectTrace << true << true << 5999 << 11999
                                      << "5999-11999T"
                                      << "" << false << 60000;
    QTest::newRow("trace without shots") << 200 << 100 << Offsets {} << SelectTrace << false << true << 0 << 199
                                         << "0-199T"
                                         << "" << false << 1990;
    // A selected trace colours around its last shot without marking any shot as selected.
    QTest::newRow("trace colours its last shot")
        << 200 << 100 << Offsets { 30, 100 } << SelectTrace << false << true << 0 << 199 << "0-70B 70-100J 100-199A"
        << "30 100" << true << 1990;
    QTest::newRow("earlier shot of a trace")
        << 200 << 100 << Offsets { 30, 100 } << 0 << false << true << 0 << 199 << "0-30J 30-130A 130-199T"
        << "30* 100" << true << 1990;
    // A hidden trace has no segments, yet its markers stay.
    QTest::newRow("trace hidden") << 200 << 100 << Offsets { 30 } << 0 << false << false << 0 << 199 << ""
                                  << "30*" << true << 1990;
    // With no samples the end is −1 and replay is not allowed.
    QTest::newRow("trace without samples") << 0 << 100 << Offsets {} << SelectTrace << false << true << 0 << -1 << ""
                                           << "" << false << 0;
}

void TestTraceSelection::window()
{
    QFETCH(int, samples);
    QFETCH(int, sampleRate);
    QFETCH(Offsets, shots);
    QFETCH(int, selected);
    QFETCH(bool, limit);
    QFETCH(bool, showTrace);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, segments);
    QFETCH(QString, markers);
    QFETCH(bool, replayAllowed);
    QFETCH(int, duration);

    // All rows use a 100 Hz display rate.
    Scene scene(samples, ushort(sampleRate), 100, shots);
    TraceSelection selection;
    selection.set_limitInterval(limit);
    selection.set_showTrace(showTrace);
    selection.set_selection(scene.select(selected));

    QCOMPARE(selection.startPosition(), start);
    QCOMPARE(selection.endPosition(), end);
    // A fresh selection sits at the end of its window, not replaying.
    QCOMPARE(selection.position(), end);
    QCOMPARE(fixture::segments(selection), segments);
    QCOMPARE(fixture::markers(selection), markers);
    QCOMPARE(selection.replayAllowed(), replayAllowed);
    QCOMPARE(selection.duration(), duration);
    QCOMPARE(selection.durationToEnd(), 0);
    QVERIFY(!selection.replayActive());
    if (end >= 0) {
        // Away from a replay the aiming point and angle come from the raw sample at the end.
        const Trace::Sample& sample = scene.trace->samples().at(end);
        QCOMPARE(selection.aimingPoint(), sample.point());
        QCOMPARE(selection.angle(), double(sample.angle()));
    } else {
        QVERIFY(isNaNPoint(selection.aimingPoint()));
        QVERIFY(std::isnan(selection.angle()));
    }
    for (int i = 0; i < selection.traces()->count(); ++i) {
        const TraceSelectionItem* item = selection.traces()->at(i);
        QCOMPARE(item->trace(), scene.trace);
        QCOMPARE(item->style(), TraceItem::Line);
        QCOMPARE(item->penWidth(), 1.5);
        QCOMPARE(item->lastIndex(), item->maxIndex());
        // No piece is longer than 820 samples.
        QVERIFY(item->maxIndex() - item->firstIndex() <= 819);
    }
    for (int i = 0; i < selection.shots()->count(); ++i) {
        const TraceSelectionShotItem* marker = selection.shots()->at(i);
        QVERIFY(marker->visible());
        QCOMPARE(marker->breach(), marker->shot()->breach());
    }
}

void TestTraceSelection::chunks()
{
    // 2001 samples split into overlapping pieces: 0-819, 818-1637 and 1636-2000.
    Scene scene(2001, 100);
    TraceSelection selection;
    selection.set_selection(scene.trace);
    QCOMPARE(fixture::items(selection), QStringLiteral("0-819T 818-1637T 1636-2000T"));
}

void TestTraceSelection::missingData_data()
{
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("segments");
    QTest::addColumn<double>("penWidth");

    // Sample rate 0 and a missing session both lead to the empty state instead of a division by
    // the rate.
    QTest::newRow("sample rate 0") << true << 0 << true << -1 << "" << 0.0;
    QTest::newRow("no session") << false << 100 << true << -1 << "" << 0.0;
    // Without a target descriptor there is no default thickness, so the segments get pen width 0.
    QTest::newRow("no target") << true << 100 << false << 99 << "0-20B 20-50J 50-99A" << 0.0;
}

void TestTraceSelection::missingData()
{
    QFETCH(bool, withSession);
    QFETCH(int, sampleRate);
    QFETCH(bool, withTarget);
    QFETCH(int, end);
    QFETCH(QString, segments);
    QFETCH(double, penWidth);

    // Only the rows with a rate add a shot, and those select it.
    Scene scene(100, ushort(sampleRate), 100, sampleRate ? Offsets { 50 } : Offsets {}, withTarget);
    std::unique_ptr<Trace> orphan;
    QObject* selected = sampleRate ? static_cast<QObject*>(scene.shots.at(0)) : scene.trace;
    if (!withSession) {
        // A trace with no session, selected in place of the scene's own.
        orphan.reset(new Trace(nullptr, -1));
        for (int i = 0; i < 100; ++i)
            orphan->appendSample(-1, Trace::Sample(i, i));
        selected = orphan.get();
    }
    TraceSelection selection;
    selection.set_selection(selected);
    QCOMPARE(selection.endPosition(), end);
    QCOMPARE(fixture::segments(selection), segments);
    for (int i = 0; i < selection.traces()->count(); ++i)
        QCOMPARE(selection.traces()->at(i)->penWidth(), penWidth);
    if (end < 0) {
        // The empty state of clear(), reached without dividing by the rate.
        QCOMPARE(selection.startPosition(), -1);
        QCOMPARE(selection.position(), -1);
        QCOMPARE(selection.shots()->count(), 0);
        QCOMPARE(selection.duration(), 0);
        QVERIFY(!selection.replayAllowed());
        QVERIFY(isNaNPoint(selection.aimingPoint()));
        QVERIFY(isNaNPoint(selection.averageAimingPoint()));
        QCOMPARE(selection.bounds(), QRectF(0, 0, 0, 0));
        QCOMPARE(selection.boundsCircle(), QRectF(0, 0, 0, 0));
        // Replay controls on the empty state must neither fail nor start a replay.
        selection.set_position(-1);
        selection.startReplay();
        selection.stopReplay();
        QVERIFY(!selection.replayActive());
    }
}

void TestTraceSelection::emptySelection()
{
    Scene scene(200, 100, 100, { 30 });
    TraceSelection selection;
    // A new selection has positions 0 and nothing else until its first rebuild.
    QCOMPARE(selection.startPosition(), 0);
    QCOMPARE(selection.endPosition(), 0);
    QCOMPARE(selection.position(), 0);
    QVERIFY(isNaNPoint(selection.aimingPoint()));

    selection.set_selection(scene.shots.at(0));
    // Attached after the first selection, so only the signals of clearing it are recorded.
    fixture::SignalLog log(&selection);
    selection.set_selection(nullptr);
    QCOMPARE(selection.startPosition(), -1);
    QCOMPARE(selection.endPosition(), -1);
    QCOMPARE(selection.position(), -1);
    QCOMPARE(selection.traces()->count(), 0);
    QCOMPARE(selection.shots()->count(), 0);
    QVERIFY(!selection.replayAllowed());
    QVERIFY(isNaNPoint(selection.aimingPoint()));
    QVERIFY(std::isnan(selection.angle()));
    // The selection rebuilds from its own connection, before other receivers of selectionChanged.
    QCOMPARE(log.names,
        QStringList({ "selectionPreChanged", "replayAllowedChanged", "startPositionChanged", "endPositionChanged",
            "positionChanged", "statChanged", "durationChanged", "aimingPointChanged", "angleChanged",
            "selectionChanged" }));

    // Anything but a trace or a shot counts as no selection.
    QObject other;
    // Start from a real shot again, so that the switch to an unrelated object has something to
    // clear.
    selection.set_selection(scene.shots.at(0));
    selection.set_selection(&other);
    QCOMPARE(selection.endPosition(), -1);
    QCOMPARE(selection.shots()->count(), 0);
    QVERIFY(!selection.replayAllowed());
}

void TestTraceSelection::selectionDestroyed()
{
    Scene scene(200, 100, 100, { 30, 60 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(1));
    QCOMPARE(fixture::markers(selection), QStringLiteral("30 60*"));
    // Deleting the selected shot clears the selection at once.
    delete scene.shots.at(1);
    QCOMPARE(selection.selection(), nullptr);
    QCOMPARE(selection.endPosition(), -1);
    QCOMPARE(selection.shots()->count(), 0);
}

void TestTraceSelection::rebuildsAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("segments");

    QTest::newRow("show trace") << "showTrace"
                                << "";
    // Limiting to 1 s before and 4 s after the shot at 560 gives the window 460 … 960.
    QTest::newRow("limit") << "limit"
                           << "460-530B 530-560J 560-660A 660-960T";
    // The 60 s before the shot are clipped at 0, and 2 s after it end the window at 760.
    QTest::newRow("seconds before and after shot") << "beforeAfter"
                                                   << "0-460T 460-530B 530-560J 560-660A 660-760T";
    // Changing a style colour rebuilds the items in the new colour, which prints as "?".
    QTest::newRow("trace colour") << "traceColor"
                                  << "0-460? 460-530B 530-560J 560-660A 660-1999?";
    QTest::newRow("just before colour") << "justColor"
                                        << "0-460T 460-530B 530-560? 560-660A 660-1999T";
}

void TestTraceSelection::rebuildsAtOnce()
{
    QFETCH(QString, change);
    QFETCH(QString, segments);

    // 2000 samples at 100 Hz, calculation interval 1 s, shot at 560.
    Scene scene(2000, 100, 100, { 560 });
    TraceSelection selection;
    // This has no effect on the window until the interval is limited, so the first build covers
    // the whole trace.
    selection.set_limitSecondsBeforeShot(1);
    selection.set_selection(scene.shots.at(0));
    QCOMPARE(fixture::segments(selection), QStringLiteral("0-460T 460-530B 530-560J 560-660A 660-1999T"));

    if (change == "showTrace") {
        selection.set_showTrace(false);
    } else if (change == "limit") {
        selection.set_limitSecondsBeforeShot(1);
        selection.set_limitSecondsAfterShot(4);
        selection.set_limitInterval(true);
    } else if (change == "beforeAfter") {
        selection.set_limitInterval(true);
        selection.set_limitSecondsBeforeShot(60);
        selection.set_limitSecondsAfterShot(2);
    } else if (change == "traceColor") {
        TraceStyle::instance()->set_trace(Qt::magenta);
    } else if (change == "justColor") {
        TraceStyle::instance()->set_traceJustBeforeShot(Qt::magenta);
    }
    QCOMPARE(fixture::segments(selection), segments);
    // Restores the style colours changed by the colour rows.
    fixture::setTestColors();
}

void TestTraceSelection::rebuildsLater_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("segments");
    QTest::addColumn<double>("penWidth");

    // The trace selection colours around its last shot at 100; the window grows to sample 309.
    QTest::newRow("samples") << "samples"
                             << "0-70B 70-100J 100-200A 200-309T" << 1.5;
    // The new shot at 275 becomes the last one, so colouring moves there: B from 175, A clipped at
    // 299.
    QTest::newRow("shot count") << "shot"
                                << "0-175T 175-245B 245-275J 275-299A" << 1.5;
    // A 0.7 s calculation interval moves the start of B to 100 − 70 = 30.
    QTest::newRow("calculation interval") << "interval"
                                          << "0-30T 30-70B 70-100J 100-200A 200-299T" << 1.5;
    QTest::newRow("trace thickness") << "thickness"
                                     << "0-70B 70-100J 100-200A 200-299T" << 0.75;
    QTest::newRow("resample rate") << "resampleRate"
                                   << "0-70B 70-100J 100-200A 200-299T" << 1.5;
    // Fewer segments and fewer samples: the items at the end go.
    QTest::newRow("calculation interval 0") << "noInterval"
                                            << "0-100T 100-200A 200-299T" << 1.5;
    // Trimmed to 150 samples, A is clipped at 149.
    QTest::newRow("trimmed") << "trim"
                             << "0-70B 70-100J 100-149A" << 1.5;
}

void TestTraceSelection::rebuildsLater()
{
    QFETCH(QString, change);
    QFETCH(QString, segments);
    QFETCH(double, penWidth);

    Scene scene(300, 100, 100, { 100 });
    TraceSelection selection;
    selection.set_selection(scene.trace);
    const QString before = fixture::segments(selection);
    // positionChanged serves as the rebuild counter.
    QSignalSpy rebuilt(&selection, &TraceSelection::positionChanged);
    QSignalSpy allowed(&selection, &TraceSelection::replayAllowedChanged);
    QVERIFY(selection.replayAllowed());

    if (change == "samples")
        scene.append(10);
    else if (change == "shot")
        scene.trace->appendShot(0, 275, false, fixture::NaN);
    else if (change == "interval")
        scene.session->set_controlInterval1Sec(0.7);
    else if (change == "thickness")
        scene.target->set_defaultTraceThickness(0.75);
    else if (change == "resampleRate")
        scene.session->update_resampleRate(200);
    else if (change == "noInterval")
        scene.session->set_controlInterval1Sec(0);
    else if (change == "trim")
        scene.trace->trim(0, 150);

    // Nothing happens before the next turn of the event loop.
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(fixture::segments(selection), before);
    // Rebuilt once, in place: no value passes through an emptied state on the way, and the replay
    // stays allowed throughout.
    QTRY_COMPARE(rebuilt.count(), 1);
    // Waits long enough to catch a second, unwanted rebuild.
    QTest::qWait(20);
    QCOMPARE(rebuilt.count(), 1);
    // replayAllowed never toggles on the way.
    QCOMPARE(allowed.count(), 0);
    QCOMPARE(fixture::segments(selection), segments);
    QCOMPARE(selection.traces()->at(0)->penWidth(), penWidth);
    // Whatever was updated in place equals a selection built from scratch.
    TraceSelection fresh;
    fresh.set_selection(scene.trace);
    // Item values and state must equal those of a selection built fresh.
    QCOMPARE(fixture::itemValues(selection), fixture::itemValues(fresh));
    QCOMPARE(fixture::state(selection), fixture::state(fresh));
}

void TestTraceSelection::oneRebuildPerTurn()
{
    Scene scene(300, 100);
    TraceSelection selection;
    selection.set_selection(scene.trace);
    QSignalSpy rebuilt(&selection, &TraceSelection::endPositionChanged);
    // Three changes within one turn of the event loop.
    scene.append(5);
    scene.trace->appendShot(0, 302, false, fixture::NaN);
    scene.session->set_controlInterval1Sec(0.5);
    QCOMPARE(rebuilt.count(), 0);
    // Coalesced into one rebuild; the window ends at 305 − 1 = 304.
    QTRY_COMPARE(rebuilt.count(), 1);
    QCOMPARE(rebuilt.at(0).at(0).toInt(), 304);
    QTest::qWait(20);
    QCOMPARE(rebuilt.count(), 1);
}

void TestTraceSelection::oldSelectionDisconnected()
{
    Scene first(300, 100);
    Scene second(100, 100);
    TraceSelection selection;
    selection.set_selection(first.trace);
    // Switching to the second trace must drop every connection to the first scene.
    selection.set_selection(second.trace);
    QSignalSpy rebuilt(&selection, &TraceSelection::positionChanged);
    first.append(10);
    first.session->set_controlInterval1Sec(0.5);
    first.target->set_defaultTraceThickness(3);
    QTest::qWait(20);
    QCOMPARE(rebuilt.count(), 0);
    // Still the second trace's 100 samples.
    QCOMPARE(selection.endPosition(), 99);
}

void TestTraceSelection::liveAppendsUpdateInPlace_data()
{
    QTest::addColumn<bool>("limit");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("shotAt");

    // A limited window slides: every item moves; an unlimited one grows at its end.
    QTest::newRow("whole trace") << false << 100 << -1;
    // At 10 Hz the 780 samples span 78 s, more than the 60 s window, so each append moves the
    // start.
    QTest::newRow("limited window") << true << 10 << -1;
    // The shot at 820 is added once the trace passes 820 samples, in the sixth round of seven
    // appends.
    QTest::newRow("whole trace with a shot") << false << 100 << 820;
    QTest::newRow("limited window with a shot") << true << 10 << 820;
}

void TestTraceSelection::liveAppendsUpdateInPlace()
{
    QFETCH(bool, limit);
    QFETCH(int, sampleRate);
    QFETCH(int, shotAt);

    Scene scene(780, ushort(sampleRate));
    TraceSelection live;
    live.set_limitInterval(limit);
    live.set_selection(scene.trace);
    // Guarded pointers reveal whether the first build's items were deleted.
    QList<QPointer<TraceSelectionItem>> kept;
    for (int i = 0; i < live.traces()->count(); ++i)
        kept << live.traces()->at(i);
    // Any removed row would mean the live selection rebuilt its model instead of updating it.
    QSignalSpy removed(live.traces(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy removedMarkers(live.shots(), &QAbstractItemModel::rowsRemoved);

    // A reference that follows the same trace; it is rebuilt from scratch before each comparison.
    TraceSelection reference;
    reference.set_limitInterval(limit);
    reference.set_selection(scene.trace);

    // Twelve rounds of seven samples take the trace from 780 to 864.
    for (int round = 0; round < 12; ++round) {
        // During a replay as well: the rebuild stops it and shows the whole window again.
        if (round == 3) {
            for (TraceSelection* s : { &live, &reference }) {
                s->startReplay();
                // Moves both replays off the end so that stopping them on rebuild shows.
                s->set_position(s->startPosition() + 1);
            }
        }
        for (int i = 0; i < 7; ++i)
            scene.append(1);
        if (shotAt >= 0 && scene.trace->count() > shotAt && scene.trace->shots()->isEmpty())
            scene.trace->appendShot(0, shotAt, false, fixture::NaN);

        QStringList fresh;
        {
            fixture::SignalLog log(&reference);
            // The reference is rebuilt at once, and its signals are recorded as the expected
            // sequence.
            reference.updateSelection();
            fresh = log.names;
        }
        fixture::SignalLog updated(&live);
        // The live selection reacts on a later turn of the event loop, so this waits for its first
        // signal.
        QTRY_VERIFY(!updated.names.isEmpty());
        // Lets any further queued emissions arrive before the comparison.
        QCoreApplication::processEvents();

        // In-place updates emit the same signals in the same order as a full rebuild.
        QCOMPARE(updated.names, fresh);
        QCOMPARE(fixture::itemValues(live), fixture::itemValues(reference));
        QCOMPARE(fixture::state(live), fixture::state(reference));
    }
    // Items may be appended, but the first build's items stay at their rows.
    QVERIFY(live.traces()->count() >= kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        QVERIFY(kept.at(i));
        QCOMPARE(live.traces()->at(i), kept.at(i).data());
    }
    QCOMPARE(removed.count(), 0);
    QCOMPARE(removedMarkers.count(), 0);
}

// A live shot selects the newest shot of the trace already shown, and a click in the shot list
// another one: the segment and marker items stay and change in place, as a fresh build would show.
void TestTraceSelection::otherShotOfTraceUpdatesInPlace_data()
{
    QTest::addColumn<bool>("limit");
    QTest::addColumn<QVector<int>>("selections");

    // Shorthand for selecting the trace itself in the lists below.
    const int trace = SelectTrace;
    QTest::newRow("trace, then its shots") << false << QVector<int> { trace, 0, 1, 2 };
    QTest::newRow("limited window, back and forth") << true << QVector<int> { 2, 0, 2, trace, 1 };
}

void TestTraceSelection::otherShotOfTraceUpdatesInPlace()
{
    QFETCH(bool, limit);
    QFETCH(QVector<int>, selections);

    // 2400 samples at 100 Hz with shots at 300, 1200 and 2100.
    Scene scene(2400, 100, 100, { 300, 1200, 2100 });
    TraceSelection selection;
    selection.set_limitInterval(limit);
    // A limited window starts 5 s before the selected shot.
    selection.set_limitSecondsBeforeShot(5);
    selection.set_selection(scene.select(selections.first()));
    QList<QPointer<QObject>> markers;
    for (int i = 0; i < selection.shots()->count(); ++i)
        markers << selection.shots()->at(i);
    QPointer<QObject> firstSegment = selection.traces()->at(0);
    QSignalSpy removedMarkers(selection.shots(), &QAbstractItemModel::rowsRemoved);

    // Each further selection is checked against a fresh selection of the same object.
    for (int which : selections.mid(1)) {
        selection.set_selection(scene.select(which));
        TraceSelection fresh;
        fresh.set_limitInterval(limit);
        fresh.set_limitSecondsBeforeShot(5);
        fresh.set_selection(scene.select(which));
        QCOMPARE(fixture::itemValues(selection), fixture::itemValues(fresh));
        QCOMPARE(fixture::state(selection), fixture::state(fresh));
    }
    // The marker objects of the first selection survive every switch at the same rows.
    QCOMPARE(removedMarkers.count(), 0);
    for (int i = 0; i < markers.size(); ++i)
        QCOMPARE(selection.shots()->at(i), markers.at(i).data());
    QVERIFY(firstSegment);
    QCOMPARE(selection.traces()->at(0), firstSegment.data());
}

void TestTraceSelection::statistics_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<int>("shotAt");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // first and last are inclusive display indices: at 200 Hz the shot at 300 maps to 600, and a 1
    // s interval starts 200 points earlier at 400.
    QTest::newRow("shot at 300") << 1000 << 100 << 200 << 300 << "" << 400 << 600;
    // The shot at 50 maps to 100, and 100 − 200 is clipped to 0.
    QTest::newRow("interval clipped at the start") << 100 << 100 << 200 << 50 << "" << 0 << 100;
    // A shot at sample 0 has nothing before it, so no statistics.
    QTest::newRow("shot at 0") << 100 << 100 << 200 << 0 << "" << -1 << -1;
    // A trace with no shot ends its interval at its last display point, 199, and reaches back 100
    // points to 99.
    QTest::newRow("trace without shot") << 200 << 100 << 100 << -1 << "" << 99 << 199;
    // A hidden trace yields no statistics.
    QTest::newRow("trace hidden") << 1000 << 100 << 200 << 300 << "hidden" << -1 << -1;
    // The display points were made at 200 Hz; at 400 Hz the interval reaches past them and only the
    // points that exist are summed up.
    QTest::newRow("display ends before the interval") << 50 << 100 << 200 << 40 << "stale display" << 0 << 98;
}

void TestTraceSelection::statistics()
{
    QFETCH(int, samples);
    QFETCH(int, sampleRate);
    QFETCH(int, resampleRate);
    QFETCH(int, shotAt);
    QFETCH(QString, setup);
    QFETCH(int, first);
    QFETCH(int, last);

    Scene scene(samples, ushort(sampleRate), ushort(resampleRate), shotAt >= 0 ? Offsets { shotAt } : Offsets {});
    Trace* trace = scene.trace;
    Shot* shot = shotAt >= 0 ? scene.shots.at(0) : nullptr;
    std::unique_ptr<Trace> loose;
    if (setup == "stale display") {
        // A trace outside the session's list is not resampled again when the session's rate changes.
        loose.reset(new Trace(scene.session.get(), -1));
        for (int i = 0; i < samples; ++i)
            loose->appendSample(-1, Trace::Sample(0.01f * i, -0.02f * i));
        trace = loose.get();
        shot = trace->appendShot(0, shotAt, false, fixture::NaN);
    }
    // Taken before any rate change, so the expected points match what the selection reads.
    const QVector<QPointF> display = trace->samplesDisplay();
    if (setup == "stale display") {
        scene.session->update_resampleRate(400);
        // Still 99 display points, proving the loose trace was not resampled at 400 Hz.
        QCOMPARE(trace->samplesDisplay().size(), last + 1);
    }
    TraceSelection selection;
    selection.set_showTrace(setup != "hidden");
    // Selects the shot when there is one, the trace otherwise.
    selection.set_selection(shot ? static_cast<QObject*>(shot) : trace);

    if (first < 0) {
        QVERIFY(isNaNPoint(selection.averageAimingPoint()));
        QCOMPARE(selection.bounds(), QRectF(0, 0, 0, 0));
        QCOMPARE(selection.boundsCircle(), QRectF(0, 0, 0, 0));
        return;
    }
    QCOMPARE(display.size() > last, true);
    // The expected points are the display points first … last, inclusive.
    const QVector<QPointF> points = display.mid(first, last - first + 1);
    QPointF sum;
    // left and top track minima, right and bottom maxima, seeded from the first point.
    double left = points.at(0).x(), right = left, top = points.at(0).y(), bottom = top;
    for (const QPointF& p : points) {
        sum += p;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const QPointF average = sum / points.size();
    QVERIFY(std::abs(selection.averageAimingPoint().x() - average.x()) < 1e-9);
    QVERIFY(std::abs(selection.averageAimingPoint().y() - average.y()) < 1e-9);
    QCOMPARE(selection.bounds(), QRectF(left, top, right - left, bottom - top));
    QPointF center;
    double radius = 0;
    // The circle bounds are the square around the minimum circle enclosing the same points.
    minCircleAroundPoints(points, center, radius);
    QCOMPARE(selection.boundsCircle(), QRectF(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius));
}

void TestTraceSelection::statisticsFollowReplay()
{
    Scene scene(1001, 100, 100, { 300 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(0));
    const QPointF atShot = selection.averageAimingPoint();
    QSignalSpy stat(&selection, &TraceSelection::statChanged);
    selection.startReplay();
    // Starting a replay moves the interval, so statistics change at least once.
    QVERIFY(stat.count() >= 1);
    // 5000 ms from the start at 100 Hz and full speed reaches position 500.
    animation(selection)->setCurrentTime(5000);
    QCOMPARE(selection.position(), 500);
    // The interval now ends at the replay position: display points 400 … 500 at 100 Hz.
    const QVector<QPointF> display = scene.trace->samplesDisplay();
    double sum = 0;
    for (int i = 400; i <= 500; ++i)
        sum += display.at(i).x();
    QVERIFY(std::abs(selection.averageAimingPoint().x() - sum / 101) < 1e-9);
    // Running the animation to its end stops the replay and restores the statistics of the shot.
    animation(selection)->setCurrentTime(animation(selection)->duration());
    QVERIFY(!selection.replayActive());
    QCOMPARE(selection.averageAimingPoint(), atShot);
}

void TestTraceSelection::replayLength_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("length");

    // Animation length is 1500 ms · 100 / speed: 50 % gives 3000 ms, 1 % gives 150000 ms.
    QTest::newRow("100 %") << 100 << 1500;
    QTest::newRow("50 %") << 50 << 3000;
    QTest::newRow("200 %") << 200 << 750;
    QTest::newRow("1 %") << 1 << 150000;
}

void TestTraceSelection::replayLength()
{
    QFETCH(int, speed);
    QFETCH(int, length);

    // A window of 150 samples at 100 Hz lasts 1500 ms.
    Scene scene(151, 100, 100, { 100 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(0));
    selection.set_replaySpeed(speed);
    QCOMPARE(selection.duration(), 1500);
    // One change on start and one on the end of the animation.
    QSignalSpy active(&selection, &TraceSelection::replayActiveChanged);

    selection.startReplay();
    QVERIFY(selection.replayActive());
    QVERIFY(!selection.replayPaused());
    QPropertyAnimation* a = animation(selection);
    QVERIFY(a);
    QCOMPARE(a->duration(), length);
    QCOMPARE(a->state(), QAbstractAnimation::Running);
    // Halfway through the animation is halfway through the 150-sample window.
    a->setCurrentTime(length / 2);
    QCOMPARE(selection.position(), 75);
    a->setCurrentTime(length);
    QCOMPARE(selection.position(), 150);
    QVERIFY(!selection.replayActive());
    QCOMPARE(active.count(), 2);
}

void TestTraceSelection::replaySpeedRefused_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("stored");

    // A speed of zero or below is refused and the default 100 stays.
    QTest::newRow("zero") << 0 << 100;
    QTest::newRow("negative") << -50 << 100;
    QTest::newRow("one") << 1 << 1;
    // Setting the stored speed again emits nothing.
    QTest::newRow("same") << 100 << 100;
}

void TestTraceSelection::replaySpeedRefused()
{
    QFETCH(int, speed);
    QFETCH(int, stored);

    Scene scene(151, 100, 100, { 100 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(0));
    QSignalSpy changed(&selection, &TraceSelection::replaySpeedChanged);
    selection.set_replaySpeed(speed);
    QCOMPARE(selection.replaySpeed(), stored);
    QCOMPARE(changed.count(), stored != 100 ? 1 : 0);
    selection.startReplay();
    // Example: speed 1 gives 1500 · 100 / 1 = 150000 ms.
    QCOMPARE(animation(selection)->duration(), 1500 * 100 / stored);
    // The reset returns to the default 100.
    selection.reset_replaySpeed();
    QCOMPARE(selection.replaySpeed(), 100);
}

void TestTraceSelection::pauseAndResume()
{
    Scene scene(151, 100, 100, { 100 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(0));
    selection.set_replaySpeed(50);
    QPropertyAnimation* a = animation(selection);

    // toggleReplay starts a replay when none is active, pauses a running one and resumes a paused
    // one.
    selection.toggleReplay();
    QVERIFY(selection.replayActive());
    // At 50 % the 3000 ms animation crosses 150 samples, so 1000 ms reaches sample 50.
    a->setCurrentTime(1000);
    QCOMPARE(selection.position(), 50);
    // The time left is counted at full speed: (150 − 50) / 100 Hz = 1000 ms.
    QCOMPARE(selection.durationToEnd(), 1000);

    selection.toggleReplay();
    QVERIFY(selection.replayActive());
    QVERIFY(selection.replayPaused());
    QCOMPARE(a->state(), QAbstractAnimation::Stopped);
    QCOMPARE(selection.position(), 50);

    // The rest of the window, 1000 ms, at 50 %.
    selection.toggleReplay();
    QVERIFY(!selection.replayPaused());
    QCOMPARE(a->state(), QAbstractAnimation::Running);
    // The resumed animation runs from the paused position, 1000 ms · 100 / 50 = 2000 ms.
    QCOMPARE(a->duration(), 2000);
    QCOMPARE(a->startValue().toInt(), 50);
    QCOMPARE(a->endValue().toInt(), 150);
    a->setCurrentTime(1000);
    QCOMPARE(selection.position(), 100);

    // Pausing or resuming out of turn changes nothing.
    selection.resumeReplay();
    QCOMPARE(a->duration(), 2000);
    QCOMPARE(selection.position(), 100);
    selection.stopReplay();
    // Attached after the stop, so any pause or resume signal would show.
    QSignalSpy paused(&selection, &TraceSelection::replayPausedChanged);
    selection.pauseReplay();
    selection.resumeReplay();
    QCOMPARE(paused.count(), 0);
}

void TestTraceSelection::stopReplay()
{
    Scene scene(151, 100, 100, { 30, 100 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(1));
    const QString whole = fixture::items(selection);
    selection.startReplay();
    animation(selection)->setCurrentTime(400);
    // Pausing leaves the items cut at the replay position.
    selection.pauseReplay();
    QVERIFY(fixture::items(selection) != whole);

    selection.stopReplay();
    // Stopping returns to the end of the window and the full items.
    QCOMPARE(selection.position(), 150);
    QVERIFY(!selection.replayActive());
    QVERIFY(!selection.replayPaused());
    QCOMPARE(animation(selection)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(fixture::items(selection), whole);
    QCOMPARE(fixture::markers(selection), QStringLiteral("30 100*"));
}

void TestTraceSelection::replayPosition()
{
    Scene scene(151, 100, 200, { 30, 100 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(1));
    // At 200 Hz display with the shot at 100 selected, the window starts in B because 100 − 100
    // clips to 0.
    QCOMPARE(fixture::items(selection), QStringLiteral("0-70B 70-100J 100-150A"));
    QSignalSpy text(&selection, &TraceSelection::shotPositionStringChanged);

    selection.startReplay();
    QCOMPARE(selection.position(), 0);
    // At position 0 the pieces not yet reached have lastIndex −1, and both markers are hidden.
    QCOMPARE(fixture::items(selection), QStringLiteral("0-0B 70--1J 100--1A"));
    QCOMPARE(fixture::markers(selection), QStringLiteral("30- 100*-"));

    animation(selection)->setCurrentTime(500);
    QCOMPARE(selection.position(), 50);
    QCOMPARE(fixture::items(selection), QStringLiteral("0-50B 70--1J 100--1A"));
    // The shot at 30 shows once the position has passed it; the selected one at 100 is still
    // hidden.
    QCOMPARE(fixture::markers(selection), QStringLiteral("30 100*-"));
    QCOMPARE(selection.durationToEnd(), 1000);
    // Position 50 is 50 samples, 0.5 s, before the selected shot at 100.
    QCOMPARE(selection.shotPositionString(), selection.getPositionString(-0.5));
    QVERIFY(text.count() >= 1);
    // The aiming point is the display point at the position, the angle the raw sample's.
    QCOMPARE(selection.aimingPoint(), scene.trace->samplesDisplay().at(100));
    QCOMPARE(selection.angle(), double(scene.trace->samples().at(50).angle()));

    animation(selection)->setCurrentTime(1200);
    // Position 120 cuts A at 120 and shows both markers.
    QCOMPARE(fixture::items(selection), QStringLiteral("0-70B 70-100J 100-120A"));
    QCOMPARE(fixture::markers(selection), QStringLiteral("30 100*"));

    // At the end the raw sample stands in for display points that do not exist yet.
    animation(selection)->setCurrentTime(1500);
    QCOMPARE(selection.position(), 150);
    const QVector<QPointF> display = scene.trace->samplesDisplay();
    QCOMPARE(selection.aimingPoint(), display.size() > 300 ? display.at(300) : scene.trace->samples().at(150).point());
}

void TestTraceSelection::replayOfEmptyWindow()
{
    // A single sample with its shot at 0 gives a window of length zero.
    Scene scene(1, 100, 100, { 0 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(0));
    QCOMPARE(selection.duration(), 0);
    selection.startReplay();
    // The replay may end at once or after one pass of the event loop; either way it must not stay
    // active.
    if (selection.replayActive())
        QCoreApplication::processEvents();
    QVERIFY(!selection.replayActive());
    QCOMPARE(selection.position(), selection.endPosition());
}

void TestTraceSelection::rebuildStopsReplay()
{
    Scene scene(151, 100, 100, { 100 });
    TraceSelection selection;
    selection.set_selection(scene.shots.at(0));
    selection.startReplay();
    animation(selection)->setCurrentTime(700);
    QCOMPARE(selection.position(), 70);
    // Hiding the trace rebuilds at once, which stops the replay and returns to the end.
    selection.set_showTrace(false);
    QVERIFY(!selection.replayActive());
    QCOMPARE(animation(selection)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(selection.position(), 150);
}

void TestTraceSelection::setPositionIgnored()
{
    Scene scene(151, 100, 100, { 100 });
    TraceSelection selection;
    selection.set_limitInterval(true);
    // With 0 s before the shot, the limited window starts at the shot itself, 100.
    selection.set_limitSecondsBeforeShot(0);
    selection.set_selection(scene.shots.at(0));
    QCOMPARE(selection.startPosition(), 100);
    fixture::SignalLog log(&selection);
    // The current position, one past the end and one before the start are each ignored without any
    // signal.
    selection.set_position(selection.endPosition());
    selection.set_position(selection.endPosition() + 1);
    selection.set_position(selection.startPosition() - 1);
    QCOMPARE(log.names, QStringList());
    QCOMPARE(selection.position(), 150);
    // A position inside the window is taken.
    selection.set_position(120);
    QCOMPARE(selection.position(), 120);
}

void TestTraceSelection::positionString_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");

    // Three decimals followed by " sec", the sign kept for times before the shot.
    QTest::newRow("negative half") << -0.5 << "-0.500 sec";
    QTest::newRow("whole") << 2.0 << "2.000 sec";
    // 1.23456 rounds to 1.235.
    QTest::newRow("rounded") << 1.23456 << "1.235 sec";
    QTest::newRow("widest") << -999.999 << "-999.999 sec";
}

void TestTraceSelection::positionString()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    TraceSelection selection;
    QCOMPARE(selection.getPositionString(seconds), text);
}

QTEST_MAIN(TestTraceSelection)
#include "tst_traceselection.moc"
