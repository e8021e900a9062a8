// Builds a session from a synthetic sensor stream the way a shooting window does and reports how
// many samples per second trace building, display points and statistics sustain, as a multiple
// of real time. Usage: bench_records [sample rate, default 256] [display rate, default 200]
//                                     [minutes, default 30] [shots, default 60]
#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "records/values.h"
#include "targets/targetdescriptor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cmath>

namespace {

TargetDescriptor* airRifleTarget(QObject* parent)
{
    auto* target = new TargetDescriptor(parent);
    target->set_world(QRectF(-100, -100, 200, 200));
    target->set_rings({ 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 });
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    return target;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int sampleRate = args.size() > 1 ? args[1].toInt() : 256;
    const int displayRate = args.size() > 2 ? args[2].toInt() : 200;
    const int minutes = args.size() > 3 ? args[3].toInt() : 30;
    const int shots = args.size() > 4 ? args[4].toInt() : 60;

    Session session(nullptr, nullptr);
    session.set_targetDescriptor(airRifleTarget(&session));
    session.set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    session.update_sampleRate(ushort(sampleRate));
    session.update_resampleRate(ushort(displayRate));

    // One trace per shot: aiming, the shot five seconds before the end, then the follow-through,
    // after which the trace is closed and the window reads the charts, as after every shot.
    const qint64 totalSamples = qint64(sampleRate) * 60 * minutes;
    const qint64 perTrace = totalSamples / shots;
    const qint64 afterShot = qint64(sampleRate) * 5;
    qint64 timer = 1'600'000'000'000;
    qint64 fed = 0;
    double checksum = 0;

    QElapsedTimer clock;
    clock.start();
    for (int s = 0; s < shots; ++s) {
        Trace* trace = session.appendSegment(timer);
        const double phase = s * 0.7;
        for (qint64 i = 0; i < perTrace; ++i) {
            const double t = double(i) / sampleRate;
            // Settling spiral with hold wobble, millimetres on the target.
            const double r = 3 + 40 * std::exp(-t / 4);
            const float x = float(r * std::cos(t * 2.1 + phase) + 0.4 * std::sin(t * 23));
            const float y = float(r * std::sin(t * 1.7 + phase) + 0.4 * std::cos(t * 19));
            trace->appendSample(timer, Trace::Sample(x, y, float(0.01 * std::sin(t)), -1));
            ++fed;
            // The live trace view repaints on every sample.
            checksum += trace->samplesDisplay().size();
            if (i == perTrace - afterShot) {
                const ushort serie = ushort(session.series()->count() == 0
                        ? 0
                        : (session.series()->last()->shots()->count() == 10 ? session.series()->count()
                                                                            : session.series()->count() - 1));
                Shot* shot = trace->appendShot(serie, trace->count() - 2, false, std::nan(""));
                checksum += shot->result() + shot->holdInside10() + shot->speed();
            }
        }
        trace->update_readOnly(true);
        StatShots* stat = session.stat();
        checksum += stat->timeShiftCurve().size() + stat->coordinationCurve().size() + stat->speedCurve().size();
        checksum += stat->resultInt() + stat->averageHoldInside10();
        timer += perTrace * 1000 / sampleRate;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;

    const double perSecond = fed / seconds;
    const double realTime = perSecond / sampleRate;
    QTextStream out(stdout);
    out << "records: " << fed << " samples at " << sampleRate << "/s (display " << displayRate << "/s), " << shots
        << " shots, " << minutes << " min of stream\n"
        << "  built in " << QString::number(seconds, 'f', 3) << " s: " << QString::number(perSecond, 'f', 0)
        << " samples/s = " << QString::number(realTime, 'f', 1) << "x real time ("
        << QString::number(realTime / 8, 'f', 1) << "x with eight ranges at once)\n"
        << "  session total " << session.stat()->resultInt() << ", checksum " << checksum << "\n";
    return 0;
}
