#include "rangefixture.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

// The program's start and end around one window that shoots: "kill" prints "closed 1" from a
// handler connected after the range to the end of the aiming with the shot, then waits to be
// killed; "shot" prints "shot 1" on the event loop's first turn after the shot, as soon as the
// window's own reactions to it have run, with the aiming still open, then waits to be killed;
// "quit" prints "quitting 1" with the shot's trace still open and quits normally.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    rangetest::useFolders(QString::fromLocal8Bit(argv[2]), "lostshotshelper");
    rangetest::SoundCounter sounds;
    sounds.install();
    AppData::setRangeFactory([] { return new RangeData; });
    auto* app = new AppData;
    rangetest::Shooting shooting;

    auto say = [](const char* line, int shots) {
        std::printf("%s %d\n", line, shots);
        std::fflush(stdout);
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (app->storage()->state() != Storage::opened || app->rangeList()->count() == 0)
            return;
        poll.stop();
        auto* range = qobject_cast<RangeData*>(app->rangeList()->first());
        shooting.start(range);
        if (mode == QLatin1String("kill")) {
            QObject::connect(range->hardware(), &HardwareData::aimingEnded, range, [range, say] {
                Trace* trace = range->hardware()->currentTrace();
                if (trace && trace->readOnly() && !trace->shots()->isEmpty())
                    say("closed", trace->shots()->count());
            });
            shooting.fireShot();
            shooting.endAiming();
            return;
        }
        if (mode == QLatin1String("shot")) {
            QObject::connect(range->hardware(), &HardwareData::shot, range, [range, say] {
                QMetaObject::invokeMethod(
                    range, [range, say] { say("shot", range->session()->shots()->count()); }, Qt::QueuedConnection);
            });
            shooting.fireShot();
            return;
        }
        shooting.fireShot();
        say("quitting", range->session()->shots()->count());
        QCoreApplication::quit();
    });
    poll.start(10);
    const int code = application.exec();
    delete app;
    return code;
}
