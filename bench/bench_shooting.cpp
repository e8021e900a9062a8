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
#include "shootingrun.h"

using namespace shootingrun;

int main(int argc, char** argv)
{
    if (!inOwnNetwork()) {
        QTextStream(stderr) << "bench_shooting binds UDP 5002: run it in a network namespace of its own, e.g.\n"
                               "  tests/support/own_network.sh xvfb-run -a -s \"-screen 0 1600x1000x24\" "
                               "build-rel/bench/bench_shooting\n";
        return 2;
    }
    ProgramEnvironment environment;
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

    QTextStream out(stdout);
    ProgramWindow program(application);
    AppData* app = program.app.get();
    app->set_maxSecondsAfterShot(1);
    app->set_mode(AppData::ShootingViewMode);
    {
        if (!program.load(QSize(1600, 1000), out))
            return 1;
        QQuickWindow* window = program.window;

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
    }
    return 0;
}
