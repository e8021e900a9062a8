#pragma once

// What the benchmarks that drive the program's own main window share: the window itself (the real
// application object and main.qml, the scene graph rendering on the GUI thread as in the program),
// the process measures, and the shooting run (shooting windows fed by simulated sensors, each shot
// measured from the sensor tick to the frame that shows it).
#include "app/appdata.h"
#include "hardware/hardwaredata.h"
#include "livesensor.h"
#include "qmlapplication.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "records/shooter.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include <cmath>
#include <memory>
#include <vector>

namespace shootingrun {

inline const QString AirRifleUuid = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");

// One cycle of a sensor, in its own seconds: aiming, the shot, the rest of the trace that the
// hardware session keeps after it (1 s), and a short time off the target.
constexpr double SecondsBeforeShot = 1.5;
constexpr double SecondsAfterShot = 1.2;
constexpr double SecondsOff = 0.4;
constexpr int FeedTickMs = 10;
// The long session: enough shots that a cost growing with the session's shots stands out.
constexpr int LongShots = 1000;
constexpr int LongSpeed = 16;

inline double residentMiB()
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

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(std::max(0.0, std::ceil(p * values.size()) - 1)));
    return values.at(i);
}

// The time this thread has run on a processor: what the GUI thread spends, without its waits.
inline qint64 threadNs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

inline double monotonicSeconds()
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

inline void findLists(QQuickItem* item, QList<QQuickItem*>& lists)
{
    if (item->inherits("QQuickListView") && item->objectName() == QLatin1String("list"))
        lists << item;
    for (QQuickItem* child : item->childItems())
        findLists(child, lists);
}

class Run : public QObject {
public:
    // With `sidePane`, each window shoots with its side pane open.
    Run(AppData& app, QQuickWindow& window, int windows, int shots, int speed, bool sidePane = false)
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
            range->set_displayPanel(sidePane);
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
inline bool inOwnNetwork()
{
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (!(iface.flags() & QNetworkInterface::IsLoopBack))
            return false;
    }
    return true;
}

inline void report(QTextStream& out, const Case& c, int shots)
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

// Before the application object: the scene graph renders on the GUI thread as in the program, only
// the loopback is asked for sensors, and the settings and data folders are fresh ones of the run.
class ProgramEnvironment {
public:
    ProgramEnvironment()
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        qputenv("KAVRI_DISCOVERY_HOSTS", "127.0.0.2");
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
    }

private:
    QTemporaryDir m_configHome;
    QTemporaryDir m_dataHome;
};

// The program's application object and its main window, main.qml, as the program loads them.
class ProgramWindow {
public:
    explicit ProgramWindow(QApplication& application)
    {
        kq::test::selectControlStyle();
        app.reset(qobject_cast<AppData*>(kq::test::provideQmlApplication()));
        m_engine.rootContext()->setContextProperty(QStringLiteral("app"), app.get());
        m_engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &application);
    }

    ~ProgramWindow()
    {
        if (!app)
            return;
        for (int i = 0; i < app->rangeList()->count(); ++i)
            qobject_cast<RangeData*>(app->rangeList()->at(i))->gotoHome();
        QCoreApplication::processEvents();
        m_root.reset();
    }

    // Loads the window at the given size and waits for its first shooting window; errors go to `out`.
    bool load(const QSize& size, QTextStream& out)
    {
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
        m_root.reset(component.create());
        window = qobject_cast<QQuickWindow*>(m_root.get());
        if (!window) {
            for (const QQmlError& error : component.errors())
                out << error.toString() << "\n";
            return false;
        }
        window->resize(size);
        QElapsedTimer wait;
        wait.start();
        while (app->rangeList()->count() == 0 && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return app->rangeList()->count() != 0;
    }

    std::unique_ptr<AppData> app;
    QQuickWindow* window = nullptr;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};

} // namespace shootingrun
