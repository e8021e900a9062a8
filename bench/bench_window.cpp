// What a long session costs the program's own main window (one window, 1920×1080, the scene graph
// drawing on the GUI thread as in the program): a session of N shots, one trace per shot, written
// through the program's storage by a process of its own before the program starts, then driven as a
// user drives it.
//
// While an action runs the window is asked for a new frame after each frame it draws, as a running
// animation would, so the longest time between two drawn frames (QQuickWindow::frameSwapped on a
// monotonic clock) is how long the window was frozen. Each action's figure is that longest gap, from
// the action (the click, the key) until the window has drawn its result. Printed per N:
//   - open session: the catalogue's Open button clicked with the session chosen in its list, until the
//     session view shows the shot list; the longest gap and the wall time;
//   - PageDown (the worst of five) and End in the shot list, keys sent to the window;
//   - side pane open: its button clicked, until the pane is shown; the median frame time with the pane
//     open against closed, nothing else happening; the resident memory before opening the pane, with
//     it open, and after closing it;
//   - export: the session checked in the catalogue and exported as the catalogue's Export does, until
//     the job ends;
//   - import of that file into a fresh program (a process of its own, its catalogue shown), until the
//     job ends and the session is listed;
//   - the same import as a user makes it, in another fresh program: the catalogue's Import button, the
//     path typed into the file dialog it opens and Return, counted from the Return; the window draws
//     only what changes here, as in the program, so a gap is also a time the progress bar stood still;
//   - the quit, in programs run as main runs them: Ok in the quit confirmation until the end of the
//     process, with nothing opened, with the session on view and during its stepped open; and, once,
//     after LiveQuitShots shots shot live into a new session with the side pane open.
// Then one window shoots 1,000 shots into a new session with the side pane open, measured as
// bench_shooting measures shooting: the shot cost at shot 10 against shot 1,000.
//
// The program's application object binds the discovery port (UDP 5002), so the benchmark runs only
// in a network namespace of its own, under an X display large enough for the window:
//   tests/support/own_network.sh xvfb-run -a -s "-screen 0 1920x1080x24" build-rel/bench/bench_window
// Usage: bench_window [N ...] [open|keys|pane|export|import|dialog|quit|shoot ...]
// Without N it runs 1,000 and 10,000; without a case, all of them. "keys" and "pane" open the session
// first, "import" and "dialog" alone import a file written for them, "shoot" runs the shooting case alone.
// Each N, each import and each quit run in a process of their own (the program is started anew for each).
#include "app/killedrun.h"
#include "app/singleapplication.h"
#include "longsession.h"
#include "qml/qmltypes.h"
#include "shootingrun.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <functional>

using namespace shootingrun;

namespace {

const QSize WindowSize(1920, 1080);
const QStringList AllCases { QStringLiteral("open"), QStringLiteral("keys"), QStringLiteral("pane"),
    QStringLiteral("export"), QStringLiteral("import"), QStringLiteral("dialog"), QStringLiteral("quit"),
    QStringLiteral("shoot") };
// Where a run that exports leaves its file for the run that imports it.
const char* const ExportFileVariable = "KQ_BENCH_WINDOW_EXPORT";
// The hidden first argument of the process that writes a session file: `--write N file`.
const QString WriteArgument = QStringLiteral("--write");
// The hidden first argument of the process whose quit is measured: `--quit idle|view|loading|live seed`.
const QString QuitArgument = QStringLiteral("--quit");
// The shots of the live quit case (as many as a long training day in one window).
constexpr int LiveQuitShots = 669;

// The times the window drew its frames. While animating, each frame asks for the next.
class FrameClock : public QObject {
public:
    explicit FrameClock(QQuickWindow& window)
        : m_window(window)
    {
        m_clock.start();
        connect(&m_window, &QQuickWindow::frameSwapped, this, &FrameClock::onFrame, Qt::DirectConnection);
    }

    qint64 now() const { return m_clock.nsecsElapsed(); }

    void setAnimating(bool animating)
    {
        m_animating = animating;
        if (animating)
            m_window.update();
    }

    int framesSince(qint64 since) const
    {
        return int(std::count_if(m_frames.begin(), m_frames.end(), [&](qint64 f) { return f >= since; }));
    }

    // The longest time in ms between `since` and the first frame after it, or between two frames after it.
    double longestGapSince(qint64 since) const
    {
        qint64 previous = since;
        qint64 longest = 0;
        for (qint64 frame : m_frames) {
            if (frame < since)
                continue;
            longest = std::max(longest, frame - previous);
            previous = frame;
        }
        return longest / 1e6;
    }

    // Where the longest gap after `since` ended, in ms after `since`.
    double longestGapEndSince(qint64 since) const
    {
        qint64 previous = since;
        qint64 longest = -1;
        qint64 end = since;
        for (qint64 frame : m_frames) {
            if (frame < since)
                continue;
            if (frame - previous > longest) {
                longest = frame - previous;
                end = frame;
            }
            previous = frame;
        }
        return (end - since) / 1e6;
    }

    std::vector<double> intervalsSince(qint64 since) const
    {
        std::vector<double> intervals;
        for (size_t i = 1; i < m_frames.size(); ++i) {
            if (m_frames[i - 1] >= since)
                intervals.push_back((m_frames[i] - m_frames[i - 1]) / 1e6);
        }
        return intervals;
    }

private:
    void onFrame()
    {
        m_frames.push_back(m_clock.nsecsElapsed());
        if (m_animating)
            m_window.update();
    }

    QQuickWindow& m_window;
    QElapsedTimer m_clock;
    std::vector<qint64> m_frames;
    bool m_animating = false;
};

// Runs the event loop until `done` holds, then until the window has drawn `frames` more frames;
// false when that took longer than `timeoutMs`.
bool waitUntil(FrameClock& clock, const std::function<bool()>& done, int timeoutMs, int frames = 2)
{
    QElapsedTimer wait;
    wait.start();
    QTimer wake;
    wake.start(5);
    while (!done()) {
        if (wait.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    const qint64 doneAt = clock.now();
    while (clock.framesSince(doneAt) < frames) {
        if (wait.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// A left click in the middle of the item, as the window receives it.
bool click(QQuickWindow& window, QQuickItem* item)
{
    if (!item)
        return false;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, window.mapToGlobal(at.toPoint()), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, window.mapToGlobal(at.toPoint()), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
    return true;
}

void pressKey(QQuickWindow& window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
}

TargetDescriptor* airRifleDescriptor(QObject* parent)
{
    TargetDescriptor* target = livesensor::airRifleTarget(parent);
    target->set_uuid(AirRifleUuid);
    return target;
}

// A storage file holding one session of `shots` shots on the air rifle target, written by the program's
// storage (a catalogue of its own stands in for the program's).
bool writeSessionFile(const QString& file, int shots)
{
    TargetManager targets(QVector<TargetBuilder>(), nullptr);
    targets.appendTarget(airRifleDescriptor(&targets));
    Storage storage;
    const bool written = storage.createConnection(file, QStringLiteral("bench-window-seed"))
        && longsession::write(storage, AirRifleUuid, shots);
    return written;
}

// The same, written by a process of its own: the program then starts with the memory of a fresh
// start, not with what writing thousands of shots left behind.
bool writeSessionFileApart(const QString& file, int shots)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), { WriteArgument, QString::number(shots), file });
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// A storage job followed from its start: the stages it passes and, once stopped, its wall time and
// the GUI thread's processor time.
class JobWatch {
public:
    JobWatch(Storage& storage, FrameClock& clock)
        : start(clock.now())
        , m_clock(clock)
        , m_startCpu(threadNs())
    {
        m_stages = QObject::connect(&storage, &Storage::jobStageChanged,
            [this](Storage::JobStage stage) { stages.emplace_back(m_clock.now(), int(stage)); });
    }
    ~JobWatch() { QObject::disconnect(m_stages); }
    JobWatch(const JobWatch&) = delete;
    JobWatch& operator=(const JobWatch&) = delete;

    void stop()
    {
        wall = (m_clock.now() - start) / 1e6;
        busy = (threadNs() - m_startCpu) / 1e6;
        QObject::disconnect(m_stages);
    }

    const qint64 start;
    double wall = 0;
    double busy = 0;
    std::vector<std::pair<qint64, int>> stages;

private:
    FrameClock& m_clock;
    const qint64 m_startCpu;
    QMetaObject::Connection m_stages;
};

class WindowBench {
public:
    WindowBench(ProgramWindow& program, QTextStream& out, int shots)
        : m_app(*program.app)
        , m_window(*program.window)
        , m_out(out)
        , m_shots(shots)
        , m_clock(*program.window)
    {
        m_range = qobject_cast<RangeData*>(m_app.rangeList()->at(0));
    }

    void line(const QString& what, const QString& figures)
    {
        m_out << QStringLiteral("%1 shots, %2: %3\n").arg(m_shots).arg(what, figures);
        m_out.flush();
    }

    void fail(const QString& what)
    {
        m_out << QStringLiteral("%1 shots: %2\n").arg(m_shots).arg(what);
        m_out.flush();
        m_failed = true;
    }

    bool failed() const { return m_failed; }

    QQuickItem* item(const QString& name) { return findItem(m_window.contentItem(), name); }

    // Lets the window draw a few frames.
    void drawFrames()
    {
        waitUntil(
            m_clock, [] { return true; }, 5000, 3);
    }

    void catalogue()
    {
        m_range->gotoCatalogMode();
        drawFrames();
    }

    bool openSession(bool print)
    {
        catalogue();
        SessionsProxyModel* sessions = m_range->catalogSessions();
        Session* session = sessions ? qobject_cast<Session*>(sessions->get(0)) : nullptr;
        if (!session) {
            fail(QStringLiteral("the catalogue lists no session"));
            return false;
        }
        // A click on its row in the catalogue's list chooses it.
        m_range->set_catalogSelectedSession(session);
        drawFrames();
        QQuickItem* open = item(QStringLiteral("openButton"));
        if (!open) {
            fail(QStringLiteral("no Open button in the catalogue"));
            return false;
        }
        m_clock.setAnimating(true);
        drawFrames();
        const qint64 start = m_clock.now();
        const qint64 startCpu = threadNs();
        click(m_window, open);
        const bool shown = waitUntil(
            m_clock,
            [&] {
                m_list = item(QStringLiteral("list"));
                return m_range->catalogStep() == RangeData::SessionViewStep && m_list
                    && m_list->property("count").toInt() > 0;
            },
            60000, 1);
        const double wall = (m_clock.now() - start) / 1e6;
        const double busy = (threadNs() - startCpu) / 1e6;
        drawFrames();
        m_clock.setAnimating(false);
        if (!shown) {
            fail(QStringLiteral("the session view did not show the shot list"));
            return false;
        }
        if (print)
            line(QStringLiteral("open session"),
                QStringLiteral("longest frame gap %1 ms, click to the shot list drawn %2 ms (GUI thread busy %3 ms)")
                    .arg(m_clock.longestGapSince(start), 0, 'f', 1)
                    .arg(wall, 0, 'f', 1)
                    .arg(busy, 0, 'f', 1));
        return true;
    }

    // The longest gap from the key until the window has drawn the new chosen shot.
    double key(int key)
    {
        Shot* before = m_range->selectedShot();
        const qint64 start = m_clock.now();
        pressKey(m_window, key);
        if (!waitUntil(
                m_clock, [&] { return m_range->selectedShot() != before; }, 10000, 2))
            fail(QStringLiteral("a key did not move the chosen shot"));
        return m_clock.longestGapSince(start);
    }

    void keys()
    {
        m_list->forceActiveFocus();
        m_clock.setAnimating(true);
        drawFrames();
        std::vector<double> pages;
        for (int i = 0; i < 5; ++i)
            pages.push_back(key(Qt::Key_PageDown));
        const double end = key(Qt::Key_End);
        pressKey(m_window, Qt::Key_Home);
        drawFrames();
        m_clock.setAnimating(false);
        line(QStringLiteral("PageDown"),
            QStringLiteral("longest frame gap %1 ms (worst of 5)")
                .arg(*std::max_element(pages.begin(), pages.end()), 0, 'f', 1));
        line(QStringLiteral("End"), QStringLiteral("longest frame gap %1 ms").arg(end, 0, 'f', 1));
    }

    // The median frame time over `ms` (and at least five frames) of frames asked for one after the
    // other, nothing else happening.
    double idleFrameMs(int ms)
    {
        m_clock.setAnimating(true);
        drawFrames();
        const qint64 start = m_clock.now();
        runFor(ms);
        waitUntil(
            m_clock, [] { return true; }, 300000, 5);
        m_clock.setAnimating(false);
        return percentile(m_clock.intervalsSince(start), 0.5);
    }

    void pane()
    {
        const double closedFrame = idleFrameMs(2000);
        settle();
        const double before = residentMiB();
        QQuickItem* button = item(QStringLiteral("buttonMenu"));
        if (!button) {
            fail(QStringLiteral("no side pane button"));
            return;
        }
        m_clock.setAnimating(true);
        drawFrames();
        const qint64 start = m_clock.now();
        const qint64 startCpu = threadNs();
        click(m_window, button);
        const bool shown = waitUntil(
            m_clock, [&] { return item(QStringLiteral("sidePane")) != nullptr; }, 120000, 2);
        const double open = m_clock.longestGapSince(start);
        const double busy = (threadNs() - startCpu) / 1e6;
        m_clock.setAnimating(false);
        if (!shown) {
            fail(QStringLiteral("the side pane did not open"));
            return;
        }
        line(QStringLiteral("open side pane"),
            QStringLiteral("longest frame gap %1 ms (GUI thread busy %2 ms)")
                .arg(open, 0, 'f', 1)
                .arg(busy, 0, 'f', 1));
        const double openFrame = idleFrameMs(2000);
        const double withPane = residentMiB();
        QQuickItem* close = item(QStringLiteral("sidePanel"));
        close = close ? findItem(close, QStringLiteral("button")) : nullptr;
        if (!close) {
            fail(QStringLiteral("no button closes the side pane"));
            return;
        }
        click(m_window, close);
        waitUntil(
            m_clock, [&] { return item(QStringLiteral("sidePane")) == nullptr; }, 60000, 3);
        settle();
        const double after = residentMiB();
        line(QStringLiteral("idle frames"),
            QStringLiteral("median %1 ms with the side pane open, %2 ms closed (%3 x)")
                .arg(openFrame, 0, 'f', 1)
                .arg(closedFrame, 0, 'f', 1)
                .arg(closedFrame > 0 ? openFrame / closedFrame : 0.0, 0, 'f', 2));
        line(QStringLiteral("resident memory"),
            QStringLiteral("%1 MiB before opening the side pane, %2 MiB after 2 s open, %3 MiB after closing it "
                           "(%4 MiB kept)")
                .arg(before, 0, 'f', 1)
                .arg(withPane, 0, 'f', 1)
                .arg(after, 0, 'f', 1)
                .arg(after - before, 0, 'f', 1));
    }

    // Back in the catalogue, the session checked and exported as the catalogue's Export does.
    void exportSession(const QString& file)
    {
        catalogue();
        Storage* storage = m_app.storage();
        SessionsProxyModel* sessions = m_range->catalogSessions();
        Session* session = sessions ? qobject_cast<Session*>(sessions->get(0)) : nullptr;
        if (!session) {
            fail(QStringLiteral("nothing to export"));
            return;
        }
        session->set_checked(true);
        QFile::remove(file);
        m_clock.setAnimating(true);
        drawFrames();
        JobWatch job(*storage, m_clock);
        m_range->exportSessions(QUrl::fromLocalFile(file));
        const bool ended = waitUntil(
            m_clock, [&] { return !storage->jobInProgress(); }, 300000, 3);
        job.stop();
        m_clock.setAnimating(false);
        session->set_checked(false);
        if (!ended || storage->jobErrors() != 0 || !QFileInfo(file).size()) {
            fail(QStringLiteral("the export failed"));
            return;
        }
        jobLine(QStringLiteral("export"), job);
    }

    // One storage job's line: the longest frame gap since it began, where it ended and the job's
    // stage it began in, next to the whole job's wall and GUI-thread times.
    void jobLine(const QString& title, const JobWatch& job)
    {
        line(title,
            QStringLiteral(
                "longest frame gap %1 ms (ending %4 ms in, begun in %5), whole %6 %2 ms (GUI thread busy %3 ms)")
                .arg(m_clock.longestGapSince(job.start), 0, 'f', 1)
                .arg(job.wall, 0, 'f', 1)
                .arg(job.busy, 0, 'f', 1)
                .arg(m_clock.longestGapEndSince(job.start), 0, 'f', 1)
                .arg(stageOfLongestGap(job.stages, job.start), title));
    }

    // The storage job's stage in which the longest gap after `start` began.
    QString stageOfLongestGap(const std::vector<std::pair<qint64, int>>& stages, qint64 start) const
    {
        const qint64 gapStart
            = start + qint64((m_clock.longestGapEndSince(start) - m_clock.longestGapSince(start)) * 1e6);
        int stage = Storage::JobStart;
        for (const auto& [at, s] : stages) {
            if (at <= gapStart)
                stage = s;
        }
        return QString::fromLatin1(QMetaEnum::fromType<Storage::JobStage>().valueToKey(stage));
    }

    // Into this program's storage, its catalogue shown, as the catalogue's Import does.
    void importFile(const QString& file)
    {
        catalogue();
        Storage* storage = m_app.storage();
        const int before = storage->sessions()->count();
        m_clock.setAnimating(true);
        drawFrames();
        JobWatch job(*storage, m_clock);
        storage->importFile(QUrl::fromLocalFile(file));
        const bool ended = waitUntil(
            m_clock, [&] { return !storage->jobInProgress() && storage->sessions()->count() > before; }, 300000, 3);
        job.stop();
        m_clock.setAnimating(false);
        if (!ended || storage->jobErrors() != 0) {
            fail(QStringLiteral("the import failed"));
            return;
        }
        jobLine(QStringLiteral("import"), job);
    }

    // The same through the catalogue's Import button and the file dialog it opens, as a user does:
    // the file's path typed into the dialog and Return pressed. The figures count from the Return.
    void importFromDialog(const QString& file)
    {
        catalogue();
        Storage* storage = m_app.storage();
        const int before = storage->sessions()->count();
        QQuickItem* button = item(QStringLiteral("importButton"));
        if (!button) {
            fail(QStringLiteral("no Import button in the catalogue"));
            return;
        }
        m_clock.setAnimating(true);
        drawFrames();
        click(m_window, button);
        QFileDialog* dialog = nullptr;
        QLineEdit* name = nullptr;
        waitUntil(
            m_clock,
            [&] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                return name && dialog->isVisible();
            },
            10000, 3);
        if (!name) {
            m_clock.setAnimating(false);
            fail(QStringLiteral("the Import button opened no file dialog"));
            return;
        }
        // The dialog lists its folder on a thread of its own: it has done so before the user types.
        runFor(500);
        name->setFocus();
        name->setText(file);
        drawFrames();
        // From here the window draws only what changes, as in the program: a gap is a time in which
        // the user saw nothing move, the progress bar included.
        m_clock.setAnimating(false);
        JobWatch job(*storage, m_clock);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(name, &press);
        QCoreApplication::sendEvent(name, &release);
        const bool ended = waitUntil(
            m_clock, [&] { return !storage->jobInProgress() && storage->sessions()->count() > before; }, 300000, 0);
        m_clock.setAnimating(true);
        drawFrames();
        job.stop();
        m_clock.setAnimating(false);
        if (!ended || storage->jobErrors() != 0) {
            fail(QStringLiteral("the import from the file dialog failed"));
            return;
        }
        jobLine(QStringLiteral("import from the file dialog"), job);
    }

private:
    // What the last action let go is deleted, and the window has drawn since.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clock.setAnimating(true);
        runFor(1000);
        m_clock.setAnimating(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AppData& m_app;
    QQuickWindow& m_window;
    QTextStream& m_out;
    const int m_shots;
    FrameClock m_clock;
    RangeData* m_range = nullptr;
    QQuickItem* m_list = nullptr;
    bool m_failed = false;
};

// The quit, measured on the program's own run (main's: the single-instance guard, kq::runProgram and
// its tear-down) in a process of its own, which a driver steers from inside: it waits for the window,
// brings the window to the state of the case, asks the window to close as Ctrl+Q does and clicks Ok
// in the confirmation. It prints the monotonic times of that click and of the window's hiding; the
// parent takes the end of the process.
//   idle: nothing opened, the home screen;
//   view: the session open in the session view, its shot list shown;
//   loading: the session being opened in steps, a third of it read;
//   live: a new session of LiveQuitShots shots, shot live with the side pane open.
class QuitDriver : public QObject {
public:
    QuitDriver(const QString& what, QTextStream& out)
        : m_what(what)
        , m_out(out)
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &QuitDriver::poll);
        m_poll.start();
        m_since.start();
    }

private:
    enum class Step { Start, Catalogue, Opening, Shown, Closing, Done };

    RangeData* range() const
    {
        AppData* app = AppData::instance();
        return app && app->rangeList()->count() ? qobject_cast<RangeData*>(app->rangeList()->at(0)) : nullptr;
    }

    void next(Step step)
    {
        m_step = step;
        m_since.restart();
    }

    void poll()
    {
        AppData* app = AppData::instance();
        QQuickWindow* window = app ? app->window() : nullptr;
        if (!window || m_step == Step::Done)
            return;
        RangeData* range = this->range();
        switch (m_step) {
        case Step::Start:
            if (!range || app->storage()->state() != Storage::opened || !window->isExposed())
                return;
            window->resize(WindowSize);
            connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
                if (!visible)
                    stamp("hidden");
            });
            if (m_what == QLatin1String("live")) {
                // The shooting runs a loop of its own: the poll waits for its end.
                m_poll.stop();
                m_run = std::make_unique<Run>(*app, *window, 1, LiveQuitShots, LongSpeed, true);
                m_run->exec();
                m_poll.start();
                next(Step::Shown);
                return;
            }
            next(m_what == QLatin1String("idle") ? Step::Shown : Step::Catalogue);
            return;
        case Step::Catalogue:
            if (m_since.elapsed() < 300)
                return;
            if (range->catalogStep() != RangeData::SelectSessionStep || range->mode() != RangeData::CatalogMode) {
                range->gotoCatalogMode();
                m_since.restart();
                return;
            }
            if (!range->catalogSelectedSession()) {
                SessionsProxyModel* sessions = range->catalogSessions();
                range->set_catalogSelectedSession(sessions ? qobject_cast<Session*>(sessions->get(0)) : nullptr);
                m_since.restart();
                return;
            }
            if (click(*window, findItem(window->contentItem(), QStringLiteral("openButton"))))
                next(Step::Opening);
            return;
        case Step::Opening: {
            const bool shown = range->catalogStep() == RangeData::SessionViewStep;
            if (m_what == QLatin1String("loading") ? range->sessionLoadProgress() >= 1.0 / 3 : shown) {
                next(Step::Shown);
            } else if (m_what == QLatin1String("loading") && shown) {
                // A short session opens in too few steps to be caught in the middle.
                m_out << "skipped the session opened in too few steps\n";
                m_out.flush();
                m_step = Step::Done;
                QCoreApplication::quit();
            }
            return;
        }
        case Step::Shown:
            // The window has drawn what it shows, as a user waits to see it.
            if (m_what != QLatin1String("loading") && m_since.elapsed() < 1000)
                return;
            window->close();
            next(Step::Closing);
            return;
        case Step::Closing: {
            QQuickItem* ok = findItem(window->contentItem(), QStringLiteral("acceptButton"));
            if (!ok) {
                if (m_since.elapsed() > 10000)
                    fail("no quit confirmation");
                return;
            }
            stamp("quit");
            click(*window, ok);
            m_step = Step::Done;
            return;
        }
        case Step::Done:
            return;
        }
    }

    void stamp(const char* what)
    {
        m_out << what << ' ' << QString::number(monotonicSeconds(), 'f', 6) << '\n';
        m_out.flush();
    }

    void fail(const char* why)
    {
        m_out << "failed " << why << '\n';
        m_out.flush();
        m_step = Step::Done;
        QCoreApplication::exit(1);
    }

    const QString m_what;
    QTextStream& m_out;
    // Its sensors stay connected until the program has ended.
    std::unique_ptr<Run> m_run;
    QTimer m_poll;
    QElapsedTimer m_since;
    Step m_step = Step::Start;
};

// The program as main runs it, on a data folder that holds the session file `seed`, steered by the
// quit driver.
int runQuitChild(int argc, char** argv, const QString& what, const QString& seed)
{
    kq::prepareProcess();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    QTextStream out(stdout);
    if (!QDir().mkpath(data) || !QFile::copy(seed, QDir(data).filePath(QStringLiteral("storage.dat")))) {
        out << "failed to put the session in the data folder\n";
        return 1;
    }
    SingleApplication application(argc, argv, false, SingleApplication::User, 100);
    kq::removeKilledRunLeftovers(application);
    QuitDriver driver(what, out);
    return kq::runProgram(application);
}

// Each quit case in a process of its own, on fresh folders: from the click on Ok to the process's
// end, and to the window's hiding. With `live`, also the quit after shooting live.
int runQuits(int shots, bool live)
{
    QTextStream out(stdout);
    QTemporaryDir work;
    const QString seed = work.filePath(QStringLiteral("seed.dat"));
    if (!writeSessionFileApart(seed, shots)) {
        out << "cannot write the session\n";
        return 1;
    }
    QList<std::pair<QString, QString>> cases { { QStringLiteral("idle"), QStringLiteral("nothing opened") },
        { QStringLiteral("view"), QStringLiteral("the session on view") },
        { QStringLiteral("loading"), QStringLiteral("during its stepped open") } };
    if (live)
        cases.append(
            { QStringLiteral("live"), QStringLiteral("after %L1 live shots, side pane open").arg(LiveQuitShots) });
    int result = 0;
    for (const auto& [what, title] : cases) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR" }) {
            const QString path = home.filePath(QString::fromLatin1(folder));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            environment.insert(QString::fromLatin1(folder), path);
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { QuitArgument, what, seed });
        const bool ended = child.waitForFinished(1200000);
        const double end = monotonicSeconds();
        double quit = 0;
        double hidden = 0;
        QString failure;
        QString skipped;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("skipped "))
                skipped = QString::fromUtf8(line.mid(8));
            else if (line.startsWith("quit "))
                quit = line.mid(5).toDouble();
            else if (line.startsWith("hidden "))
                hidden = line.mid(7).toDouble();
            else if (line.startsWith("failed "))
                failure = QString::fromUtf8(line.mid(7));
        }
        if (!skipped.isEmpty() && ended && child.exitCode() == 0) {
            out << QStringLiteral("%1 shots, quit (%2): not measured, %3\n").arg(shots).arg(title, skipped);
            continue;
        }
        if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || quit == 0) {
            out << QStringLiteral("%1 shots, quit (%2): failed (%3)\n")
                       .arg(shots)
                       .arg(title, failure.isEmpty() ? QStringLiteral("exit code %1").arg(child.exitCode()) : failure);
            result = 1;
            continue;
        }
        out << QStringLiteral("%1 shots, quit (%2): Ok to the end of the process %3 ms (window hidden after %4 ms)\n")
                   .arg(shots)
                   .arg(title)
                   .arg((end - quit) * 1000, 0, 'f', 1)
                   .arg(hidden > 0 ? (hidden - quit) * 1000 : -1.0, 0, 'f', 1);
        out.flush();
    }
    return result;
}

// One run of the program: the window cases for one N, the import, or the shooting case.
int runProgram(QApplication& application, int shots, const QStringList& cases)
{
    QTextStream out(stdout);
    QTemporaryDir work;
    const QString seed = work.filePath(QStringLiteral("seed.dat"));
    const bool viewCases = cases.contains(QStringLiteral("open")) || cases.contains(QStringLiteral("keys"))
        || cases.contains(QStringLiteral("pane")) || cases.contains(QStringLiteral("export"));
    QString importFile;
    if (viewCases) {
        if (!writeSessionFileApart(seed, shots)) {
            out << "cannot write the session\n";
            return 1;
        }
    } else if (cases.contains(QStringLiteral("import")) || cases.contains(QStringLiteral("dialog"))) {
        importFile = qEnvironmentVariable(ExportFileVariable);
        if (importFile.isEmpty() || !QFileInfo::exists(importFile)) {
            importFile = work.filePath(QStringLiteral("session.kavri-quorix"));
            if (!writeSessionFileApart(importFile, shots)) {
                out << "cannot write the file to import\n";
                return 1;
            }
        }
    }

    ProgramWindow program(application);
    AppData* app = program.app.get();
    if (viewCases) {
        // In place before the program opens its data folder, on its first turn of the event loop.
        const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation))
                                 .filePath(QStringLiteral("storage.dat"));
        if (!QFile::copy(seed, data)) {
            out << "cannot put the session in the data folder\n";
            return 1;
        }
    }
    app->set_maxSecondsAfterShot(1);
    app->set_mode(AppData::ShootingViewMode);
    if (!program.load(WindowSize, out))
        return 1;
    QQuickWindow* window = program.window;
    QElapsedTimer wait;
    wait.start();
    while (app->storage()->state() != Storage::opened && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    if (cases.contains(QStringLiteral("shoot"))) {
        out << QStringLiteral("one window, side pane open, %1 shots into one session, sensor at %2 x real time\n")
                   .arg(LongShots)
                   .arg(LongSpeed);
        out.flush();
        Run run(*app, *window, 1, LongShots, LongSpeed, true);
        report(out, run.exec(), LongShots);
        return 0;
    }

    WindowBench bench(program, out, shots);
    if (viewCases) {
        const bool opened = bench.openSession(cases.contains(QStringLiteral("open")));
        if (opened && cases.contains(QStringLiteral("keys")))
            bench.keys();
        if (opened && cases.contains(QStringLiteral("pane")))
            bench.pane();
        if (cases.contains(QStringLiteral("export"))) {
            QString file = qEnvironmentVariable(ExportFileVariable);
            if (file.isEmpty())
                file = work.filePath(QStringLiteral("export.kavri-quorix"));
            bench.exportSession(file);
        }
    } else if (!importFile.isEmpty() && cases.contains(QStringLiteral("dialog"))) {
        bench.importFromDialog(importFile);
    } else if (!importFile.isEmpty()) {
        bench.importFile(importFile);
    }
    return bench.failed() ? 1 : 0;
}

// Each run in a process of its own, its output passed on; the export's file is handed to the import.
int runEach(const QList<int>& counts, const QStringList& cases)
{
    QTemporaryDir work;
    int result = 0;
    auto run = [&](const QStringList& arguments, const QString& exportFile) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ExportFileVariable), exportFile);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            result = 1;
    };
    QStringList viewCases = cases;
    viewCases.removeAll(QStringLiteral("import"));
    viewCases.removeAll(QStringLiteral("dialog"));
    viewCases.removeAll(QStringLiteral("quit"));
    viewCases.removeAll(QStringLiteral("shoot"));
    for (int shots : counts) {
        const QString exportFile = work.filePath(QStringLiteral("session-%1.kavri-quorix").arg(shots));
        if (!viewCases.isEmpty())
            run(QStringList { QString::number(shots) } + viewCases, exportFile);
        for (const QString& import : { QStringLiteral("import"), QStringLiteral("dialog") }) {
            if (cases.contains(import))
                run(QStringList { QString::number(shots), import }, exportFile);
        }
        if (cases.contains(QStringLiteral("quit")) && runQuits(shots, shots == counts.first()) != 0)
            result = 1;
    }
    if (cases.contains(QStringLiteral("shoot")))
        run(QStringList { QStringLiteral("shoot") }, QString());
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (!inOwnNetwork()) {
        QTextStream(stderr) << "bench_window binds UDP 5002: run it in a network namespace of its own, e.g.\n"
                               "  tests/support/own_network.sh xvfb-run -a -s \"-screen 0 1920x1080x24\" "
                               "build-rel/bench/bench_window\n";
        return 2;
    }
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == QuitArgument)
        return runQuitChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == WriteArgument) {
        QCoreApplication core(argc, argv);
        return writeSessionFile(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[2]).toInt()) ? 0 : 1;
    }
    QList<int> counts;
    QStringList cases;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        const int n = arg.toInt(&number);
        if (number && n > 0)
            counts << n;
        else if (AllCases.contains(arg))
            cases << arg;
        else {
            QTextStream(stderr) << "usage: bench_window [N ...] [" << AllCases.join(QLatin1Char('|')) << " ...]\n";
            return 2;
        }
    }
    if (counts.isEmpty())
        counts = { 1000, 10000 };
    if (cases.isEmpty())
        cases = AllCases;
    // One program run does the window cases of one N, or the import, or the shooting.
    const bool shootOnly = cases == QStringList { QStringLiteral("shoot") };
    const bool importOnly
        = cases == QStringList { QStringLiteral("import") } || cases == QStringList { QStringLiteral("dialog") };
    const bool viewOnly = !cases.contains(QStringLiteral("import")) && !cases.contains(QStringLiteral("dialog"))
        && !cases.contains(QStringLiteral("quit")) && !cases.contains(QStringLiteral("shoot"));
    if (!shootOnly && !((importOnly || viewOnly) && counts.size() == 1)) {
        QCoreApplication core(argc, argv);
        return runEach(counts, cases);
    }
    ProgramEnvironment environment;
    QApplication application(argc, argv);
    return runProgram(application, counts.first(), cases);
}
