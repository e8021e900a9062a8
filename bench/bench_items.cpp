// Frame cost of a live aiming trace over the target: one hour at 256 Hz (display 200 Hz) is
// selected as the live trace, then 600 frames each append 1/60 s of samples one by one, run the
// selection's deferred rebuild and polish and paint every trace item that asked, as the scene
// graph would. A trace item exists per row of the selection's segment list, made and deleted with
// its row, as the target view's repeater does. Reports median, 99th percentile and worst frame,
// and one zoom frame in which every item repaints.
// Usage: bench_items [minutes, default 60] [frames, default 600]
#include "items/targetitem.h"
#include "items/traceitem.h"
#include "items/traceselection.h"
#include "records/session.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"

#include <QElapsedTimer>
#include <QGuiApplication>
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
    QTextStream out(stdout);
    run(out, false, minutes, frames);
    run(out, true, minutes, frames);
    return 0;
}
