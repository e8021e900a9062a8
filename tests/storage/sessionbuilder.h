#pragma once

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QString>

#include <cmath>

// Builds sessions the way the aiming processing does: traces through appendSegment, samples one by
// one, shots through appendShot. Every number is derived from the indexes, so a read-back session
// can be compared field by field.
namespace sessionbuilder {

constexpr qint64 kStart = 1700000000000; // ms since the epoch
constexpr qint64 kTraceSpacing = 20000; // ms between the starts of two traces
const QString kTargetUuid = QStringLiteral("{5E0F3C1A-9B7D-4E2F-8A61-0C9D2B4E6F10}");

// A registry with one plain ten-ring target; sessions need a target to be valid.
inline TargetManager* makeTargets(QObject* parent)
{
    auto* manager = new TargetManager(QVector<TargetBuilder>(), parent);
    auto* target = new TargetDescriptor(manager);
    target->set_uuid(kTargetUuid);
    target->set_rings({ 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 });
    manager->appendTarget(target);
    return manager;
}

struct Shape {
    int traces = 2;
    int samplesPerTrace = 50;
    int shotsPerTrace = 2;
    bool triggers = true;
};

inline Trace::Sample sampleAt(int trace, int i, bool triggers)
{
    return Trace::Sample(float(trace) + float(i) * 0.125f, -float(i) * 0.25f, float(i % 5) * 0.5f,
        triggers ? qint16((i * 7 + trace) % 100) : qint16(-1));
}

inline void appendTrace(Session* session, int k, const Shape& shape)
{
    Trace* trace = session->appendSegment(kStart + k * kTraceSpacing);
    for (int i = 0; i < shape.samplesPerTrace; ++i)
        trace->appendSample(-1, sampleAt(k, i, shape.triggers));
    trace->update_timerEnter(kStart + k * kTraceSpacing + 40);
    trace->setValue(QStringLiteral("trace"), k);
    for (int s = 0; s < shape.shotsPerTrace; ++s) {
        const int offset = 10 + s * 10;
        // one series per trace; every other shot without a phase
        Shot* shot = trace->appendShot(ushort(k), offset, s == 1, s % 2 ? std::nan("") : 0.25 * (s + 1));
        shot->setValue(QStringLiteral("shot"), QStringLiteral("%1.%2").arg(k).arg(s));
    }
    trace->update_readOnly(true);
}

// An own session of the storage (listed in its sessions), valid and ready to be written.
inline Session* build(Storage& storage, Shooter* shooter, const Shape& shape = Shape())
{
    auto* session = new Session(&storage, nullptr);
    storage.sessions()->append(session);
    session->update_sampleRate(100);
    session->set_shooter(shooter);
    session->set_targetUuid(kTargetUuid);
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    session->set_position(Session::PositionKneeling);
    session->set_comments(QStringLiteral("calm air"));
    session->set_F(12);
    session->setValue(QStringLiteral("coach"), QStringLiteral("Ida"));
    for (int k = 0; k < shape.traces; ++k)
        appendTrace(session, k, shape);
    return session;
}

} // namespace sessionbuilder
