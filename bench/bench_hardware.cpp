// Feeds eight hardware sessions in Shooting with interleaved synthetic sensor streams, as eight
// shooting windows with their sensors would, and reports how many records per second the sample
// processing sustains and the multiple of real time for all eight together.
// Usage: bench_hardware [ranges, default 8] [minutes, default 30] [aimings, default 60] [rate, default 256]
#include "devices/kavriqzw.h"
#include "hardware/hardwaredata.h"
#include "records/session.h"
#include "records/sessionstore.h"
#include "records/shooter.h"
#include "records/values.h"
#include "targets/targetdescriptor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class NullStore : public SessionStore {
public:
    bool writeSession(Session*) override { return true; }
    void _updateCounts() override { }
    void _checkRecalcCounts() override { }
};

// A wireless driver that never opens its link; the benchmark emits its stream signals.
class StreamDriver : public KavriQZW {
public:
    StreamDriver()
    {
        _storeDevice(&m_link);
        update_focus(30);
        update_opticalCenter(QPoint(376, 240));
    }
    ~StreamDriver() override { _storeDevice(nullptr); }

private:
    QObject m_link;
};

TargetDescriptor* airRifleTarget(QObject* parent)
{
    auto* target = new TargetDescriptor(parent);
    target->set_uuid(QStringLiteral("{BENCH}"));
    target->set_world(QRectF(-100, -100, 200, 200));
    target->set_rings({ 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 });
    target->set_blackDiameter(30.5);
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    return target;
}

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
    TargetDescriptor* target = airRifleTarget(&owner);
    std::vector<std::unique_ptr<Range>> all;
    for (int i = 0; i < ranges; ++i)
        all.push_back(std::make_unique<Range>(target, rate));

    // Each cycle: five sixths aiming with the shot two thirds in, then a gap without the target.
    const qint64 ticks = qint64(rate) * 60 * minutes;
    const qint64 cycle = ticks / aimings;
    const qint64 aimingTicks = cycle * 5 / 6;
    const qint64 shotTick = cycle * 4 / 6;
    const qint64 startMs = 1'700'000'000'000;
    const quint32 startCounter = 4'000'000'000u; // the sensor clock wraps during the run

    KavriQZBase::Sample sample;
    sample.imageFound = true;
    sample.targetVisible = true;
    KavriQZBase::NoAiming gap;
    qint64 records = 0;

    QElapsedTimer clock;
    clock.start();
    for (qint64 t = 0; t < ticks; ++t) {
        const qint64 inCycle = t % cycle;
        const qint64 ms = startMs + t * 1000 / rate;
        const quint32 counter = startCounter + quint32(t * 5000 / rate);
        for (int r = 0; r < ranges; ++r) {
            StreamDriver& d = all[size_t(r)]->driver;
            if (inCycle < aimingTicks) {
                // A slow wobble of a few pixels around the centre, different on every range.
                const double phase = double(t) / rate * (1.3 + 0.1 * r);
                sample.time = ms;
                sample.counter = counter;
                sample.x = 376 + 3 * std::sin(phase);
                sample.y = 240 + 2 * std::cos(phase * 0.7);
                sample.angle = 0.01 * std::sin(phase * 0.3);
                sample.microphone = inCycle == shotTick ? 3000 : 5;
                emit d.sample(sample);
            } else {
                gap.time = ms;
                gap.counter = counter;
                gap.microphone = 5;
                emit d.noAiming(gap);
            }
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
