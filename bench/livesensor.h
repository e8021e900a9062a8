#pragma once

// What the benchmarks of live shooting share: a storage that keeps nothing, a wireless driver
// whose stream the benchmark emits itself, the ten-ring target they shoot on, and the sensor
// records of a slow wobble around the target centre.
#include "devices/kavriqzw.h"
#include "records/sessionstore.h"
#include "targets/targetdescriptor.h"

#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <cmath>

namespace livesensor {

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

inline TargetDescriptor* airRifleTarget(QObject* parent)
{
    auto* target = new TargetDescriptor(parent);
    target->set_uuid(QStringLiteral("{BENCH}"));
    target->set_world(QRectF(-100, -100, 200, 200));
    target->set_rings({ 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 });
    target->set_blackDiameter(30.5);
    target->set_defaultTraceThickness(1.0);
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    return target;
}

// Sensor clock and wall clock of tick t at the given rate; the sensor clock wraps during a run.
inline void stamp(KavriQZBase::Sample& sample, qint64 t, int rate)
{
    sample.time = 1'700'000'000'000 + t * 1000 / rate;
    sample.counter = 4'000'000'000u + quint32(t * 5000 / rate);
}

inline void stamp(KavriQZBase::NoAiming& record, qint64 t, int rate)
{
    record.time = 1'700'000'000'000 + t * 1000 / rate;
    record.counter = 4'000'000'000u + quint32(t * 5000 / rate);
}

// A slow wobble of a few pixels around the optical centre, different for every wobble number;
// a microphone level of 3000 fires a shot.
inline KavriQZBase::Sample aimingSample(qint64 t, int rate, int wobble, bool shot)
{
    KavriQZBase::Sample sample;
    sample.imageFound = true;
    sample.targetVisible = true;
    stamp(sample, t, rate);
    const double phase = double(t) / rate * (1.3 + 0.1 * wobble);
    sample.x = 376 + 3 * std::sin(phase);
    sample.y = 240 + 2 * std::cos(phase * 0.7);
    sample.angle = 0.01 * std::sin(phase * 0.3);
    sample.microphone = shot ? 3000 : 5;
    return sample;
}

inline KavriQZBase::NoAiming gapRecord(qint64 t, int rate)
{
    KavriQZBase::NoAiming record;
    stamp(record, t, rate);
    record.microphone = 5;
    return record;
}

} // namespace livesensor
