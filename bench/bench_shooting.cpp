// What a shot costs the interface: the program's own main window on its shooting page, with 1 and
// with 8 shooting windows, each in practice on its shooting step and fed by a simulated wireless
// sensor in this process (a driver that never opens a link; the benchmark emits its stream).
//
// The sensors aim on the target, shoot, and aim again until every session holds the given number of
// shots. The sensor clock runs faster than the wall clock (a feed tick every 10 ms of wall time
// emits `speed` × 10 ms of samples), but every shot is taken on its own: the feed waits, all windows
// fire in the same sensor tick (8 windows shoot together), and the shot's cost is the processor time
// the GUI thread spends because of the shot, from that tick until the turn of the event loop after the
// frame that shows the new rows in every shot list: event processing, bindings, delegates, charts, the
// storage write, polish and scene-graph sync, not its waits. The program's render loop is "basic", so
// the GUI thread also renders each frame; under Xvfb's software renderer that costs about the same with
// or without a shot, so the rendering (from beforeRendering to frameSwapped) of the shot's frames is
// left out of the shot cost and printed apart, with the rendering of the frames between shots as the
// baseline. The wall time from the tick to that frame is printed too ("shot to frame").
//
// Printed per window count: the median and worst shot cost (and shot to frame) over the ten shots up
// to shot 10 and up to the last shot, the rendering of the frames with and without a shot, the frame
// intervals of the whole run, and the resident memory after the first and the last shot.
//
// The program's application object binds the discovery port (UDP 5002), so the benchmark runs only
// in a network namespace of its own, under an X display with OpenGL:
//   tests/support/own_network.sh xvfb-run -a -s "-screen 0 1600x1000x24" build-rel/bench/bench_shooting
// Usage: bench_shooting [shots per session, default 130] [sensor speed, default 4] [windows, default 1 and 8]
// Then one window shoots 1,000 shots into one session, its sensor at 16 x real time, to compare the thousandth
// shot's cost with the tenth's ("shot cost, 1 windows, shot 1000" against "shot 10" of that case); "long" in place
// of the window count runs that case alone (at the given speed, if one is given).
// With KQ_BENCH_SHOT_SPANS=<file>, each shot's span (from the tick to the end of its cost) is written
// there as two CLOCK_MONOTONIC times in seconds and its cost in ms, to pick a profile's samples of the shots alone
// (perf record -k CLOCK_MONOTONIC …).
#include "app/appdata.h"
#include "hardware/hardwaredata.h"
#include "livesensor.h"
#include "qmlapplication.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "records/shooter.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString AirRifleUuid = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");

// One cycle of a sensor, in its own seconds: aiming, the shot, the rest of the trace that the
// hardware session keeps after it (1 s), and a short time off the target.
constexpr double SecondsBeforeShot = 1.5;
constexpr double SecondsAfterShot = 1.2;
constexpr double SecondsOff = 0.4;
constexpr int FeedTickMs = 10;
// The long session: enough shots that a cost growing with the session's shots stands out.
constexpr int LongShots = 1000;
constexpr int LongSpeed = 16;

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(std::max(0.0, std::ceil(p * values.size()) - 1)));
    return values.at(i);
}

// The time this thread has run on a processor: what the GUI thread spends, without its waits.
qint64 threadNs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

double monotonicSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

struct Case {
    int windows = 0;
    std::vector<double> shotMs; // per shot round, index = shots in each session - 1
    std::vector<double> shotToFrameMs; // wall time from the shot to the frame that shows it
    std::vector<double> shotRenderMs; // rendering of the frames within a shot's cost, per shot
    std::vector<double> idleRenderMs; // rendering of each frame between shots
    std::vector<double> frameIntervalsMs;
    double rssFirst = 0;
    double rssLast = 0;
};

void findLists(QQuickItem* item, QList<QQuickItem*>& lists)
{
    if (item->inherits("QQuickListView") && item->objectName() == QLatin1String("list"))
        lists << item;
    for (QQuickItem* child : item->childItems())
        findLists(child, lists);
}

class Run : public QObject {
public:
    Run(AppData& app, QQuickWindow& window, int windows, int shots, int speed)
        : m_app(app)
        , m_window(window)
        , m_shots(shots)
        , m_speed(speed)
    {
        m_case.windows = windows;
        auto* ranges = app.rangeList();
        app.set_maximizedRange(nullptr);
        while (ranges->count() < windows)
            app.newRange();
        while (ranges->count() > windows)
            ranges->remove(ranges->count() - 1);
        TargetManager* targets = TargetManager::instance();
        Storage* storage = app.storage();
        for (int w = 0; w < windows; ++w) {
            auto* range = qobject_cast<RangeData*>(ranges->at(w));
            range->gotoHome();
            range->set_mode(RangeData::PracticeMode);
            range->set_practiceStep(RangeData::ShootingStep);
            Session* session = range->session();
            session->set_shooter(storage->addShooter(QStringLiteral("Bench %1").arg(w + 1)));
            session->set_targetDescriptor(targets->findByUuid(AirRifleUuid));
            session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
            session->set_distance(RealValue(10, RealValue::METERS));
            auto driver = std::make_unique<livesensor::StreamDriver>();
            range->hardware()->set_device(driver.get());
            m_drivers.push_back(std::move(driver));
            m_ranges << range;
        }
        m_rate = m_ranges.first()->hardware()->desiredSampleRate();
        m_cycleTicks = qint64((SecondsBeforeShot + SecondsAfterShot + SecondsOff) * m_rate);
        m_shotTick = qint64(SecondsBeforeShot * m_rate);
        m_aimingTicks = qint64((SecondsBeforeShot + SecondsAfterShot) * m_rate);

        connect(
            &m_window, &QQuickWindow::beforeRendering, this, [this] { m_renderStartCpu = threadNs(); },
            Qt::DirectConnection);
        connect(&m_window, &QQuickWindow::frameSwapped, this, &Run::onFrame, Qt::DirectConnection);
        const QString spans = qEnvironmentVariable("KQ_BENCH_SHOT_SPANS");
        if (!spans.isEmpty()) {
            m_spans.setFileName(spans);
            if (!m_spans.open(QIODevice::Append))
                qWarning("bench: cannot write %s", qPrintable(spans));
        }
        m_feed.setInterval(FeedTickMs);
        connect(&m_feed, &QTimer::timeout, this, &Run::feed);
    }

    Case exec()
    {
        // Lets the new windows' screens load before the sensors start.
        QEventLoop settle;
        QTimer::singleShot(1000, &settle, &QEventLoop::quit);
        settle.exec();
        findLists(m_window.contentItem(), m_lists);
        if (m_lists.size() != m_ranges.size())
            qWarning("bench: %d shot lists for %d windows", int(m_lists.size()), int(m_ranges.size()));
        m_feed.start();
        m_loop.exec();
        return m_case;
    }

private:
    void feed()
    {
        const qint64 ticks = qint64(m_rate) * FeedTickMs * m_speed / 1000;
        for (qint64 i = 0; i < ticks; ++i) {
            const qint64 inCycle = m_tick % m_cycleTicks;
            if (inCycle == m_shotTick) {
                shoot();
                return;
            }
            emitTick(inCycle, false);
        }
    }

    void emitTick(qint64 inCycle, bool shot)
    {
        for (int w = 0; w < m_ranges.size(); ++w) {
            livesensor::StreamDriver& driver = *m_drivers[size_t(w)];
            if (inCycle < m_aimingTicks)
                emit driver.sample(livesensor::aimingSample(m_tick, m_rate, w, shot));
            else
                emit driver.noAiming(livesensor::gapRecord(m_tick, m_rate));
        }
        ++m_tick;
    }

    // All windows fire in one sensor tick; the feed waits until the shot has been shown.
    void shoot()
    {
        m_feed.stop();
        m_counts.clear();
        for (QQuickItem* list : qAsConst(m_lists))
            m_counts << list->property("count").toInt();
        m_startCpu = threadNs();
        m_startMonotonic = monotonicSeconds();
        m_shotRenderNs = 0;
        m_startWall.start();
        m_inShot = true;
        emitTick(m_shotTick, true);
        m_window.update();
    }

    bool listsShowShot() const
    {
        for (int i = 0; i < m_lists.size(); ++i) {
            if (m_lists.at(i)->property("count").toInt() <= m_counts.value(i))
                return false;
        }
        return true;
    }

    void onFrame()
    {
        const qint64 renderNs = m_renderStartCpu ? threadNs() - m_renderStartCpu : 0;
        m_renderStartCpu = 0;
        if (m_inShot && !m_waitingForIdle)
            m_shotRenderNs += renderNs;
        else if (!m_inShot && renderNs)
            m_case.idleRenderMs.push_back(renderNs / 1e6);
        if (m_frames.isValid())
            m_case.frameIntervalsMs.push_back(m_frames.nsecsElapsed() / 1e6);
        m_frames.start();
        if (!m_inShot || m_waitingForIdle)
            return;
        if (!listsShowShot()) {
            m_window.update();
            return;
        }
        m_waitingForIdle = true;
        m_case.shotToFrameMs.push_back(m_startWall.nsecsElapsed() / 1e6);
        // What the frame left for the next turn of the event loop (deferred deletes) counts too.
        QTimer::singleShot(0, this, &Run::shotDone);
    }

    void shotDone()
    {
        m_case.shotMs.push_back((threadNs() - m_startCpu - m_shotRenderNs) / 1e6);
        m_case.shotRenderMs.push_back(m_shotRenderNs / 1e6);
        if (m_spans.isOpen())
            m_spans.write(QByteArray::number(m_startMonotonic, 'f', 6) + ' '
                + QByteArray::number(monotonicSeconds(), 'f', 6) + ' '
                + QByteArray::number(m_case.shotMs.back(), 'f', 1) + '\n');
        m_inShot = false;
        m_waitingForIdle = false;
        const int done = int(m_case.shotMs.size());
        if (done == 1)
            m_case.rssFirst = residentMiB();
        if (done >= m_shots) {
            m_case.rssLast = residentMiB();
            m_loop.quit();
            return;
        }
        m_feed.start();
    }

    AppData& m_app;
    QQuickWindow& m_window;
    const int m_shots;
    const int m_speed;
    Case m_case;
    QList<RangeData*> m_ranges;
    QList<QQuickItem*> m_lists;
    QList<int> m_counts;
    std::vector<std::unique_ptr<livesensor::StreamDriver>> m_drivers;
    int m_rate = 0;
    qint64 m_cycleTicks = 0;
    qint64 m_shotTick = 0;
    qint64 m_aimingTicks = 0;
    qint64 m_tick = 0;
    qint64 m_startCpu = 0;
    qint64 m_renderStartCpu = 0;
    double m_startMonotonic = 0;
    QFile m_spans;
    qint64 m_shotRenderNs = 0;
    QElapsedTimer m_startWall;
    QElapsedTimer m_frames;
    bool m_inShot = false;
    bool m_waitingForIdle = false;
    QTimer m_feed;
    QEventLoop m_loop;
};

// Only the loopback: this process may bind the discovery port without meeting anyone.
bool inOwnNetwork()
{
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (!(iface.flags() & QNetworkInterface::IsLoopBack))
            return false;
    }
    return true;
}

void report(QTextStream& out, const Case& c, int shots)
{
    auto line = [&](const char* what, const std::vector<double>& values, int upTo) {
        const int from = std::max(0, upTo - 10);
        const std::vector<double> part(
            values.begin() + std::min<int>(from, values.size()), values.begin() + std::min<int>(upTo, values.size()));
        out << QStringLiteral("%1, %2 windows, shot %3: median %4 ms, worst %5 ms\n")
                   .arg(QLatin1String(what))
                   .arg(c.windows)
                   .arg(upTo)
                   .arg(percentile(part, 0.5), 0, 'f', 1)
                   .arg(part.empty() ? 0.0 : *std::max_element(part.begin(), part.end()), 0, 'f', 1);
    };
    line("shot cost", c.shotMs, std::min(10, shots));
    line("shot cost", c.shotMs, shots);
    line("shot to frame", c.shotToFrameMs, std::min(10, shots));
    line("shot to frame", c.shotToFrameMs, shots);
    line("rendering of a shot's frames", c.shotRenderMs, std::min(10, shots));
    line("rendering of a shot's frames", c.shotRenderMs, shots);
    out << QStringLiteral(
        "rendering of a frame between shots, %1 windows: %2 frames, median %3 ms, 99th percentile %4 ms\n")
               .arg(c.windows)
               .arg(c.idleRenderMs.size())
               .arg(percentile(c.idleRenderMs, 0.5), 0, 'f', 1)
               .arg(percentile(c.idleRenderMs, 0.99), 0, 'f', 1);
    out << QStringLiteral("frame intervals, %1 windows: %2 frames, median %3 ms, 99th percentile %4 ms, worst %5 ms\n")
               .arg(c.windows)
               .arg(c.frameIntervalsMs.size())
               .arg(percentile(c.frameIntervalsMs, 0.5), 0, 'f', 1)
               .arg(percentile(c.frameIntervalsMs, 0.99), 0, 'f', 1)
               .arg(c.frameIntervalsMs.empty()
                       ? 0.0
                       : *std::max_element(c.frameIntervalsMs.begin(), c.frameIntervalsMs.end()),
                   0, 'f', 1);
    out << QStringLiteral("resident memory, %1 windows: %2 MiB after shot 1, %3 MiB after shot %4\n")
               .arg(c.windows)
               .arg(c.rssFirst, 0, 'f', 1)
               .arg(c.rssLast, 0, 'f', 1)
               .arg(shots);
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (!inOwnNetwork()) {
        QTextStream(stderr) << "bench_shooting binds UDP 5002: run it in a network namespace of its own, e.g.\n"
                               "  tests/support/own_network.sh xvfb-run -a -s \"-screen 0 1600x1000x24\" "
                               "build-rel/bench/bench_shooting\n";
        return 2;
    }
    // As the program runs: the scene graph renders on the GUI thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("KAVRI_DISCOVERY_HOSTS", "127.0.0.2");
    QTemporaryDir configHome;
    QTemporaryDir dataHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    const int shots = args.size() > 1 ? std::max(10, args[1].toInt()) : 130;
    const int speed = args.size() > 2 ? std::max(1, args[2].toInt()) : 4;
    const bool longOnly = args.size() > 3 && args[3] == QLatin1String("long");
    const std::vector<int> windowCounts = longOnly ? std::vector<int>()
        : args.size() > 3                          ? std::vector<int> { std::clamp(args[3].toInt(), 1, 8) }
                                                   : std::vector<int> { 1, 8 };
    const bool runLong = args.size() <= 3 || longOnly;
    const int longSpeed = longOnly && args.size() > 2 ? speed : LongSpeed;

    kq::test::selectControlStyle();
    std::unique_ptr<AppData> app(qobject_cast<AppData*>(kq::test::provideQmlApplication()));
    app->set_maxSecondsAfterShot(1);
    app->set_mode(AppData::ShootingViewMode);
    QTextStream out(stdout);
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("app"), app.get());
        engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &application);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
        std::unique_ptr<QObject> root(component.create());
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) {
            for (const QQmlError& error : component.errors())
                out << error.toString() << "\n";
            return 1;
        }
        window->resize(1600, 1000);
        QElapsedTimer wait;
        wait.start();
        while (app->rangeList()->count() == 0 && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        out << QStringLiteral("shots per session: %1, sensor at %2 x real time, %3 samples/s\n")
                   .arg(shots)
                   .arg(speed)
                   .arg(qobject_cast<RangeData*>(app->rangeList()->at(0))->hardware()->desiredSampleRate());
        for (const int windows : windowCounts) {
            Run run(*app, *window, windows, shots, speed);
            report(out, run.exec(), shots);
        }
        if (runLong) {
            out << QStringLiteral("one window, %1 shots into one session, sensor at %2 x real time\n")
                       .arg(LongShots)
                       .arg(longSpeed);
            out.flush();
            Run run(*app, *window, 1, LongShots, longSpeed);
            report(out, run.exec(), LongShots);
        }
        for (int i = 0; i < app->rangeList()->count(); ++i)
            qobject_cast<RangeData*>(app->rangeList()->at(i))->gotoHome();
        QCoreApplication::processEvents();
    }
    return 0;
}
