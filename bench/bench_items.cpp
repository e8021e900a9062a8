// Frame cost of aiming traces over the target.
//
// The stress case: one hour at 256 Hz (display 200 Hz) is selected as the live trace, then 600
// frames each append 1/60 s of samples one by one, run the selection's deferred rebuild and polish
// and paint every trace item that asked, as the scene graph would. A trace item exists per row of
// the selection's segment list, made and deleted with its row, as the target view's repeater does.
// Reports median, 99th percentile and worst frame, and one zoom frame in which every item repaints.
//
// The live case, the load a user can produce: eight shooting windows, each fed a 256 Hz sensor
// stream through its hardware session, which keeps 60 s of aiming before the shot and closes the
// trace 5 s after it. Each window reacts as a shooting window does: the trace selection follows
// the live trace and then the shot, the four charts are rebuilt when the window rebuilds them,
// the shot list rebuilds its rows and every row that announces a change is read again, and the
// target view reads the aiming point and zone and polishes and paints its trace items. The windows
// aim and shoot in turn, one eighth of a cycle apart; after one cycle of warm-up, one whole cycle is
// measured. The same is measured again with one window showing a stored 65 s trace around its shot
// instead, zooming in and out on every frame. A frame's time is everything done for it but the
// rasterising: samples in, events processed, bindings read, items polished and their nodes built.
//
// Usage: bench_items [minutes, default 60] [frames, default 600] [live cycles measured, default 1]
#include "hardware/hardwaredata.h"
#include "hardware/hardwarehost.h"
#include "items/chart.h"
#include "items/shotlistmodel.h"
#include "items/targetitem.h"
#include "items/traceitem.h"
#include "items/traceselection.h"
#include "livesensor.h"
#include "range/chartbuilders.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QSGNode>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int SampleRate = 256;
constexpr int DisplayRate = 200;

class Viewport : public TargetItem {
public:
    using TargetItem::updatePolish;
};

// A trace item with its scene-graph node, painted by hand.
class FrameTrace : public TraceItem {
public:
    ~FrameTrace() override { delete node; }
    void polishNow() { updatePolish(); }
    void paintNow() { node = updatePaintNode(node, nullptr); }
    QSGNode* node = nullptr;
};

Trace::Sample aimAt(int i)
{
    const double t = double(i) / SampleRate;
    return Trace::Sample(float(4 * std::sin(0.7 * t) + 1.5 * std::sin(3.1 * t) + 0.3 * std::sin(17.0 * t)),
        float(3 * std::cos(0.5 * t) + 1.2 * std::sin(2.3 * t) + 0.3 * std::cos(13.0 * t)), float(0.01 * std::sin(t)));
}

// The target view's repeater: one trace item per row, bound to the row's values.
class Repeater {
public:
    Repeater(TraceSelection& selection, Viewport& viewport)
        : m_selection(selection)
        , m_viewport(viewport)
    {
        QObject::connect(
            selection.traces(), &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    insert(row);
            });
        QObject::connect(
            selection.traces(), &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
                for (int row = last; row >= first; --row) {
                    m_dirty.remove(m_items.at(row).get());
                    m_items.erase(m_items.begin() + row);
                }
            });
    }

    int count() const { return int(m_items.size()); }

    // Polishes and paints the items that asked since the last frame.
    void frame()
    {
        for (FrameTrace* item : qAsConst(m_dirty)) {
            item->polishNow();
            item->paintNow();
        }
        m_dirty.clear();
    }

    void paintAll()
    {
        for (auto& item : m_items)
            item->paintNow();
    }

private:
    void insert(int row)
    {
        TraceSelectionItem* source = m_selection.traces()->at(row);
        auto item = std::make_unique<FrameTrace>();
        FrameTrace* t = item.get();
        t->set_targetItem(&m_viewport);
        t->setResampled(true);
        t->set_trace(source->trace());
        t->setStyle(source->style());
        t->setPenWidth(float(source->penWidth()));
        t->setColor(source->color());
        t->setFirstIndex(source->firstIndex());
        t->setLastIndex(source->lastIndex());
        QObject::connect(source, &TraceSelectionItem::traceChanged, t, &TraceItem::set_trace);
        QObject::connect(source, &TraceSelectionItem::styleChanged, t, &TraceItem::setStyle);
        QObject::connect(source, &TraceSelectionItem::penWidthChanged, t, [t](double w) { t->setPenWidth(float(w)); });
        QObject::connect(source, &TraceSelectionItem::colorChanged, t, &TraceItem::setColor);
        QObject::connect(source, &TraceSelectionItem::firstIndexChanged, t, &TraceItem::setFirstIndex);
        QObject::connect(source, &TraceSelectionItem::lastIndexChanged, t, &TraceItem::setLastIndex);
        // What makes the scene graph polish and paint the item in the next frame.
        auto ask = [this, t] { m_dirty.insert(t); };
        QObject::connect(t, &TraceItem::firstIndexChanged, ask);
        QObject::connect(t, &TraceItem::lastIndexChanged, ask);
        QObject::connect(t, &TraceItem::styleChanged, ask);
        QObject::connect(t, &TraceItem::penWidthChanged, ask);
        QObject::connect(t, &TraceItem::colorChanged, ask);
        m_dirty.insert(t);
        m_items.insert(m_items.begin() + row, std::move(item));
    }

    TraceSelection& m_selection;
    Viewport& m_viewport;
    std::vector<std::unique_ptr<FrameTrace>> m_items;
    QSet<FrameTrace*> m_dirty;
};

double percentile(std::vector<double> sorted, double p)
{
    const size_t i = std::min(sorted.size() - 1, size_t(std::ceil(p * sorted.size())) - 1);
    return sorted.at(i);
}

void run(QTextStream& out, bool limitInterval, int minutes, int frames)
{
    TargetDescriptor target;
    target.set_world(QRectF(-100, -100, 200, 200));
    target.set_defaultTraceThickness(1.0);
    Session session(nullptr, nullptr);
    session.update_sampleRate(SampleRate);
    session.update_resampleRate(DisplayRate);
    session.set_targetDescriptor(&target);
    Trace* trace = session.appendSegment(1000);

    QElapsedTimer clock;
    clock.start();
    const int bulk = minutes * 60 * SampleRate;
    QVector<Trace::Sample> samples;
    samples.reserve(bulk);
    for (int i = 0; i < bulk; ++i)
        samples.append(aimAt(i));
    trace->installSamples(samples);
    trace->samplesDisplay();
    const double buildMs = clock.nsecsElapsed() / 1e6;

    Viewport viewport;
    viewport.set_descriptor(&target);
    viewport.setSize(QSizeF(800, 800));
    viewport.updatePolish();

    TraceSelection selection;
    selection.set_limitInterval(limitInterval);
    Repeater repeater(selection, viewport);
    clock.restart();
    selection.set_selection(trace);
    repeater.frame();
    const double selectMs = clock.nsecsElapsed() / 1e6;

    int rebuilds = 0;
    QObject::connect(&selection, &TraceSelection::endPositionChanged, [&rebuilds](int end) {
        if (end >= 0)
            ++rebuilds;
    });
    std::vector<double> times;
    times.reserve(frames);
    int next = trace->count();
    for (int f = 0; f < frames; ++f) {
        const int count = (f + 1) * SampleRate / 60 - f * SampleRate / 60;
        clock.restart();
        for (int i = 0; i < count; ++i)
            trace->appendSample(-1, aimAt(next++));
        const int before = rebuilds;
        while (rebuilds == before)
            QCoreApplication::processEvents();
        // The target view binds the average point and the aiming zone.
        selection.averageAimingPoint();
        selection.boundsCircle();
        repeater.frame();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());

    clock.restart();
    viewport.set_zoomLevel(2);
    viewport.updatePolish();
    repeater.paintAll();
    const double zoomMs = clock.nsecsElapsed() / 1e6;

    out << QStringLiteral("limitInterval %1: %2 min built in %3 ms, selected in %4 ms, %5 trace items\n")
               .arg(limitInterval ? "on " : "off")
               .arg(minutes)
               .arg(buildMs, 0, 'f', 0)
               .arg(selectMs, 0, 'f', 0)
               .arg(repeater.count());
    out << QStringLiteral("  %1 frames: median %2 ms, 99th percentile %3 ms, worst %4 ms; zoom frame %5 ms\n")
               .arg(frames)
               .arg(percentile(sorted, 0.5), 0, 'f', 3)
               .arg(percentile(sorted, 0.99), 0, 'f', 3)
               .arg(sorted.back(), 0, 'f', 3)
               .arg(zoomMs, 0, 'f', 1);
    out.flush();
}

// The live case.

constexpr int LiveRate = 256;
constexpr int LiveWindows = 8;
// One window's cycle: aiming long enough for the trace to reach the 60 s it keeps before the shot
// and be cut back for a while, the shot, the 5 s the trace keeps after it, and a short gap.
constexpr int SecondsBeforeShot = 60;
constexpr int SecondsAfterShot = 5;
constexpr qint64 AimingBeforeShotTicks = 70 * LiveRate;
constexpr qint64 AimingTicks = AimingBeforeShotTicks + SecondsAfterShot * LiveRate + LiveRate / 10;
constexpr qint64 CycleTicks = AimingTicks + 2 * LiveRate;

// The shot list's rows as its view shows them: every row is read when the list is rebuilt, and a
// row again in the frame after its shot, series or statistics announced a change.
class ShotRows {
public:
    explicit ShotRows(ShotListModel& list)
        : m_list(list)
    {
        QObject::connect(&list, &ShotListModel::objectsChanged, &list, [this] { rebuild(); });
    }
    ~ShotRows() { disconnectRows(); }

    void frame()
    {
        for (SerieListItem* row : qAsConst(m_dirty))
            read(row);
        m_dirty.clear();
    }

private:
    void disconnectRows()
    {
        for (const QMetaObject::Connection& c : qAsConst(m_connections))
            QObject::disconnect(c);
        m_connections.clear();
    }

    template <typename Sender, typename Signal> void watch(Sender* sender, Signal signal, SerieListItem* row)
    {
        if (sender)
            m_connections << QObject::connect(sender, signal, [this, row] { m_dirty.insert(row); });
    }

    static StatShots* statOf(QObject* object)
    {
        if (auto* serie = qobject_cast<Serie*>(object))
            return serie->stat();
        if (auto* session = qobject_cast<Session*>(object))
            return session->stat();
        return nullptr;
    }

    void rebuild()
    {
        disconnectRows();
        m_dirty.clear();
        for (SerieListItem* row : m_list.rows()) {
            QObject* object = row->object();
            if (auto* shot = qobject_cast<Shot*>(object)) {
                watch(shot, &Shot::breachChanged, row);
                watch(shot, &Shot::resultChanged, row);
                watch(shot, &Shot::statChanged, row);
                watch(shot, &Shot::distanceBreachFromAAPChanged, row);
                watch(shot, &Shot::aimingTimeChanged, row);
                watch(shot, &Shot::indexChanged, row);
            } else if (StatShots* stat = statOf(object)) {
                watch(stat, &StatShots::resultChanged, row);
                watch(stat, &StatShots::resultIntChanged, row);
                watch(stat, &StatShots::averageSpeedChanged, row);
                watch(stat, &StatShots::averageSpeed250msChanged, row);
                watch(stat, &StatShots::averageAimingTimeMsChanged, row);
                watch(stat, &StatShots::averageShotPointChanged, row);
                watch(stat, &StatShots::averageDistanceBreachFromAAPChanged, row);
                watch(stat, &StatShots::averageHoldInside6aapChanged, row);
                watch(stat, &StatShots::averageHoldInside9aapChanged, row);
                watch(stat, &StatShots::averageHoldInside10Changed, row);
                watch(stat, &StatShots::averageHoldInside10p5Changed, row);
                watch(stat, &StatShots::averageHoldInside10aapChanged, row);
                watch(stat, &StatShots::averageHoldInside10p5aapChanged, row);
            }
            m_dirty.insert(row);
        }
    }

    // What the row's delegate binds: a shot's columns, a series' or the session's means, a
    // series' small target with its shots.
    static void read(SerieListItem* row)
    {
        static const char* const shotColumns[] = { "indexInSession", "breachDirection", "result", "aimingTime", "speed",
            "speed250ms", "distanceBreachFromAAP", "holdInside6aap", "holdInside9aap", "holdInside10", "holdInside10p5",
            "holdInside10aap", "holdInside10p5aap" };
        static const char* const meanColumns[] = { "result", "resultInt", "averageSpeed", "averageSpeed250ms",
            "averageAimingTimeMs", "averageDistanceBreachFromAAP", "averageHoldInside6aap", "averageHoldInside9aap",
            "averageHoldInside10", "averageHoldInside10p5", "averageHoldInside10aap", "averageHoldInside10p5aap" };
        QObject* object = row->object();
        if (!object)
            return;
        switch (row->rowType()) {
        case SerieListItem::ShotRow:
            for (const char* column : shotColumns)
                object->property(column);
            break;
        case SerieListItem::SerieSummaryRow:
        case SerieListItem::SessionSummaryRow:
            if (StatShots* stat = statOf(object)) {
                for (const char* column : meanColumns)
                    stat->property(column);
            }
            break;
        case SerieListItem::SerieTargetRow:
            if (auto* serie = qobject_cast<Serie*>(object)) {
                for (int i = 0; i < serie->shots()->count(); ++i) {
                    if (Shot* shot = serie->shots()->at(i))
                        shot->breach();
                }
                if (serie->stat())
                    serie->stat()->averageShotPoint();
            }
            break;
        default:
            object->property("indexInSession");
            break;
        }
    }

    ShotListModel& m_list;
    QList<QMetaObject::Connection> m_connections;
    QSet<SerieListItem*> m_dirty;
};

// One shooting window: its session and hardware session fed by a sensor stream, and what the
// window and its views do with them.
class Window {
public:
    Window(TargetDescriptor* target, bool limitInterval)
        : m_repeater(m_selection, m_viewport)
        , m_rows(m_shotList)
    {
        m_session = new Session(&m_store, &m_store);
        m_session->update_sampleRate(LiveRate);
        m_session->set_targetDescriptor(target);
        m_session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
        m_session->set_distance(RealValue(10, RealValue::METERS));
        m_viewport.set_descriptor(target);
        m_viewport.setSize(QSizeF(400, 400));
        m_viewport.updatePolish();
        m_selection.set_limitInterval(limitInterval);
        m_selection.set_limitSecondsBeforeShot(SecondsBeforeShot);
        m_selection.set_limitSecondsAfterShot(SecondsAfterShot);
        m_shotList.set_session(m_session);
        QObject::connect(
            &m_selection, &TraceSelection::positionChanged, &m_reactions, [this] { m_selectionStale = false; });

        // The window's reactions, in the window's order.
        QObject::connect(&m_hardware, &HardwareData::currentTraceChanged, &m_reactions, [this](Trace* trace) {
            if (!trace)
                return;
            selectShot(nullptr);
            m_selection.set_selection(trace);
            QObject::connect(trace, &Trace::samplesChanged, &m_reactions, [this] { m_selectionStale = true; });
        });
        QObject::connect(&m_hardware, &HardwareData::shot, &m_reactions, [this](Shot* shot) {
            ++m_shots;
            m_longestBeforeShot = std::max(m_longestBeforeShot, int(shot->offset()));
            selectShot(shot);
        });
        QObject::connect(&m_hardware, &HardwareData::targetShifted, &m_reactions, [this] { updateDistance(); });
        QObject::connect(&m_hardware, &HardwareData::aimingEnded, &m_reactions, [this] { updateDistance(); });
        QObject::connect(&m_hardware, &HardwareData::targetExit, &m_reactions, [this] { updateDistance(); });
        QObject::connect(m_session->stat(), &StatShots::curvesChanged, &m_reactions, [this] { updateCurveCharts(); });
        for (ChartState* chart : { &m_distance, &m_coordination, &m_timeShift, &m_speed })
            charts::reset(chart, false);
        updateDistance();
        updateCurveCharts();
    }

    void startShooting(livesensor::StreamDriver& driver)
    {
        m_hardware.set_session(m_session);
        m_hardware.set_device(&driver);
        m_hardware.set_state(HardwareData::Shooting);
    }

    // A stored session's trace of 65 s at its sensor rate, shown around its shot.
    void showStored()
    {
        m_session->update_filterCutoff(0.5);
        m_session->update_resampleRate(LiveRate);
        Trace* trace = m_session->appendSegment(1000);
        const int count = (SecondsBeforeShot + SecondsAfterShot) * LiveRate;
        QVector<Trace::Sample> samples;
        samples.reserve(count);
        for (int i = 0; i < count; ++i)
            samples.append(aimAt(i));
        trace->installSamples(samples);
        Shot* shot = trace->appendShot(0, SecondsBeforeShot * LiveRate, false, 0.5);
        trace->update_readOnly(true);
        selectShot(shot);
    }

    bool selectionStale() const { return m_selectionStale; }
    int shots() const { return m_shots; }
    // The most samples a trace held before its shot: the hardware session keeps at most 60 s.
    int longestBeforeShot() const { return m_longestBeforeShot; }

    // What the target view and the shot list do in one frame.
    void frame()
    {
        m_selection.aimingPoint();
        m_selection.averageAimingPoint();
        m_selection.boundsCircle();
        m_session->stat()->averageShotPoint();
        m_rows.frame();
        m_repeater.frame();
    }

    void zoomFrame(double zoomLevel)
    {
        m_viewport.set_zoomLevel(zoomLevel);
        m_viewport.updatePolish();
        m_repeater.paintAll();
        frame();
    }

private:
    static charts::Look look()
    {
        charts::Look look;
        look.color = Qt::darkGreen;
        return look;
    }

    void selectShot(Shot* shot)
    {
        if (m_selectedShot == shot)
            return;
        m_selectedShot = shot;
        if (shot)
            m_selection.set_selection(shot);
        updateDistance();
    }

    void updateDistance() { charts::buildDistance(&m_distance, m_session, m_selectedShot.data(), look()); }

    // The charts drawn from the statistics' curves.
    void updateCurveCharts()
    {
        charts::buildCoordination(&m_coordination, m_session, look());
        charts::buildTimeShift(&m_timeShift, m_session, look());
        charts::buildSpeed(&m_speed, m_session, look());
    }

    livesensor::NullStore m_store;
    Session* m_session = nullptr;
    HardwareData m_hardware;
    TraceSelection m_selection;
    Viewport m_viewport;
    Repeater m_repeater;
    ChartState m_distance;
    ChartState m_coordination;
    ChartState m_timeShift;
    ChartState m_speed;
    ShotListModel m_shotList;
    ShotRows m_rows;
    QPointer<Shot> m_selectedShot;
    bool m_selectionStale = false;
    int m_shots = 0;
    int m_longestBeforeShot = 0;
    // The context of the window's reactions: destroyed first, so none reaches a member that is gone.
    QObject m_reactions;
};

struct Figures {
    int shots = 0;
    int longestBeforeShot = 0;
    int frames = 0;
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Figures runLive(bool limitInterval, bool stored, int measuredCycles)
{
    QObject owner;
    TargetDescriptor* target = livesensor::airRifleTarget(&owner);
    std::vector<std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<livesensor::StreamDriver>> drivers;
    const int live = stored ? LiveWindows - 1 : LiveWindows;
    for (int w = 0; w < LiveWindows; ++w) {
        windows.push_back(std::make_unique<Window>(target, limitInterval));
        if (w < live) {
            drivers.push_back(std::make_unique<livesensor::StreamDriver>());
            windows.back()->startShooting(*drivers.back());
        } else {
            windows.back()->showStored();
        }
    }
    QCoreApplication::processEvents();

    const qint64 framesPerCycle = CycleTicks * 60 / LiveRate;
    const qint64 warmUp = framesPerCycle;
    const qint64 total = warmUp + framesPerCycle * measuredCycles;
    std::vector<double> times;
    times.reserve(size_t(total - warmUp));
    QElapsedTimer clock;
    for (qint64 f = 0; f < total; ++f) {
        clock.restart();
        for (qint64 t = f * LiveRate / 60; t < (f + 1) * LiveRate / 60; ++t) {
            for (int w = 0; w < live; ++w) {
                // The windows aim one eighth of a cycle apart.
                const qint64 inCycle = (t + w * CycleTicks / LiveWindows) % CycleTicks;
                livesensor::StreamDriver& driver = *drivers[size_t(w)];
                if (inCycle < AimingTicks)
                    emit driver.sample(livesensor::aimingSample(t, LiveRate, w, inCycle == AimingBeforeShotTicks));
                else
                    emit driver.noAiming(livesensor::gapRecord(t, LiveRate));
            }
        }
        // The deferred rebuilds of this turn of the event loop.
        for (int turns = 0; turns < 100; ++turns) {
            QCoreApplication::processEvents();
            bool stale = false;
            for (int w = 0; w < live; ++w)
                stale = stale || windows[size_t(w)]->selectionStale();
            if (!stale)
                break;
        }
        for (int w = 0; w < live; ++w)
            windows[size_t(w)]->frame();
        if (stored) {
            // In and out between 1 and 7 times every 4 s.
            windows.back()->zoomFrame(4 - 3 * std::cos(2 * M_PI * double(f) / 240));
        }
        if (f >= warmUp)
            times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    Figures figures;
    for (const auto& window : windows) {
        figures.shots += window->shots();
        figures.longestBeforeShot = std::max(figures.longestBeforeShot, window->longestBeforeShot());
    }
    figures.frames = int(times.size());
    figures.median = percentile(times, 0.5);
    figures.p99 = percentile(times, 0.99);
    figures.worst = times.back();
    return figures;
}

void runLiveTable(QTextStream& out, int measuredCycles)
{
    // The hardware sessions keep what a user can ask for at most.
    HardwareHost host;
    host.set_maxSecondsBeforeShot(SecondsBeforeShot);
    host.set_maxSecondsAfterShot(SecondsAfterShot);
    HardwareHost::install(&host);

    out << QStringLiteral("live: %1 windows at %2 Hz, traces of %3 s before and %4 s after the shot; "
                          "ms per frame (goal: worst < 8)\n")
               .arg(LiveWindows)
               .arg(LiveRate)
               .arg(SecondsBeforeShot)
               .arg(SecondsAfterShot);
    auto line = [&out](const QString& windows, const QString& limit, const QString& frames, const QString& median,
                    const QString& p99, const QString& worst, const QString& shots, const QString& before) {
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(windows, -36)
                   .arg(limit, -5)
                   .arg(frames, 6)
                   .arg(median, 7)
                   .arg(p99, 7)
                   .arg(worst, 7)
                   .arg(shots, 5)
                   .arg(before, 13);
        out.flush();
    };
    line(QStringLiteral("windows"), QStringLiteral("limit"), QStringLiteral("frames"), QStringLiteral("median"),
        QStringLiteral("99th"), QStringLiteral("worst"), QStringLiteral("shots"), QStringLiteral("s before shot"));
    for (const bool stored : { false, true }) {
        for (const bool limit : { false, true }) {
            const Figures f = runLive(limit, stored, measuredCycles);
            line(stored ? QStringLiteral("7 live, 1 stored 65 s trace zooming") : QStringLiteral("8 live"),
                limit ? QStringLiteral("on") : QStringLiteral("off"), QString::number(f.frames),
                QString::number(f.median, 'f', 3), QString::number(f.p99, 'f', 3), QString::number(f.worst, 'f', 3),
                QString::number(f.shots), QString::number(double(f.longestBeforeShot) / LiveRate, 'f', 2));
        }
    }
    HardwareHost::install(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KAVRI_DISCOVERY_HOSTS", "127.0.0.2");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int minutes = args.size() > 1 ? std::max(1, args[1].toInt()) : 60;
    const int frames = args.size() > 2 ? std::max(1, args[2].toInt()) : 600;
    const int cycles = args.size() > 3 ? std::max(1, args[3].toInt()) : 1;
    QTextStream out(stdout);
    run(out, false, minutes, frames);
    run(out, true, minutes, frames);
    runLiveTable(out, cycles);
    return 0;
}
