// Feeds eight hardware sessions in Shooting with interleaved synthetic sensor streams, as eight
// shooting windows with their sensors would, and reports how many records per second the sample
// processing sustains and the multiple of real time for all eight together.
// Usage: bench_hardware [ranges, default 8] [minutes, default 30] [aimings, default 60] [rate, default 256]
#include "hardware/hardwaredata.h"
#include "livesensor.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/values.h"
#include "targets/targetdescriptor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

using livesensor::NullStore;
using livesensor::StreamDriver;

struct Range {
    NullStore store;
    Session* session = nullptr;
    StreamDriver driver;
    HardwareData hardware;
    int shots = 0;
    int aimingsEnded = 0;

    Range(TargetDescriptor* target, int rate)
    {
        session = new Session(&store, &store);
        session->update_sampleRate(ushort(rate));
        session->set_targetDescriptor(target);
        session->set_distance(RealValue(10, RealValue::METERS));
        hardware.set_session(session);
        hardware.set_device(&driver);
        hardware.set_state(HardwareData::Shooting);
        // The slots a shooting window connects: it counts here what it would save and show.
        QObject::connect(&hardware, &HardwareData::shot, &hardware, [this](Shot*) { ++shots; });
        QObject::connect(&hardware, &HardwareData::aimingEnded, &hardware, [this] { ++aimingsEnded; });
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int ranges = args.size() > 1 ? args[1].toInt() : 8;
    const int minutes = args.size() > 2 ? args[2].toInt() : 30;
    const int aimings = args.size() > 3 ? args[3].toInt() : 60;
    const int rate = args.size() > 4 ? args[4].toInt() : 256;

    QObject owner;
    TargetDescriptor* target = livesensor::airRifleTarget(&owner);
    std::vector<std::unique_ptr<Range>> all;
    for (int i = 0; i < ranges; ++i)
        all.push_back(std::make_unique<Range>(target, rate));

    // Each cycle: five sixths aiming with the shot two thirds in, then a gap without the target.
    const qint64 ticks = qint64(rate) * 60 * minutes;
    const qint64 cycle = ticks / aimings;
    const qint64 aimingTicks = cycle * 5 / 6;
    const qint64 shotTick = cycle * 4 / 6;
    qint64 records = 0;

    QElapsedTimer clock;
    clock.start();
    for (qint64 t = 0; t < ticks; ++t) {
        const qint64 inCycle = t % cycle;
        for (int r = 0; r < ranges; ++r) {
            StreamDriver& d = all[size_t(r)]->driver;
            if (inCycle < aimingTicks)
                emit d.sample(livesensor::aimingSample(t, rate, r, inCycle == shotTick));
            else
                emit d.noAiming(livesensor::gapRecord(t, rate));
            ++records;
        }
    }
    const double seconds = clock.nsecsElapsed() / 1e9;

    QTextStream out(stdout);
    int shots = 0, ended = 0;
    for (const auto& r : all) {
        shots += r->shots;
        ended += r->aimingsEnded;
    }
    const double simulated = double(ticks) / rate;
    out << "ranges " << ranges << ", " << minutes << " min at " << rate << " samples/s, " << aimings
        << " aimings each\n";
    out << "records " << records << ", shots " << shots << ", aimings ended " << ended << "\n";
    out << "elapsed " << QString::number(seconds, 'f', 3) << " s, " << QString::number(records / seconds, 'f', 0)
        << " records/s, " << QString::number(simulated / seconds, 'f', 0) << "x real time for all " << ranges << "\n";
    return shots == ranges * aimings && ended == ranges * aimings ? 0 : 1;
}
