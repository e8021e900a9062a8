#pragma once

#include "storage/sessionbuilder.h"

#include <QPointF>
#include <QString>
#include <QVector>

#include <cmath>

// Stored sessions on the program's own targets, for looking at the catalogue and for the QML tests.
// Each session starts `minutes` after the builder's base time, so the sessions of a shooter sort by
// that number; every trace holds `shotsPerTrace` shots.
namespace seedsessions {

// "10m Air Rifle Target", shot at its default distance of 10 m with 4.5 mm.
const QString kAirRifleUuid = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");

inline Session* build(Storage& storage, Shooter* shooter, const QString& targetUuid, int minutes, int traces,
    int shotsPerTrace, const QString& comments)
{
    sessionbuilder::Shape shape;
    shape.traces = 0;
    shape.shotsPerTrace = shotsPerTrace;
    Session* session = sessionbuilder::build(storage, shooter, shape);
    session->set_targetUuid(targetUuid);
    session->set_comments(comments);
    // three builder traces make one minute
    const int first = minutes * 3;
    for (int k = first; k < first + traces; ++k)
        sessionbuilder::appendTrace(session, k, shape);
    return session;
}

// A finished session whose every shot lies on a trace of its own that wanders round the shot's
// breach point for 1.5 s and then holds still on it for half a second, so that the breach is that
// point and its score is known. `series` holds the breach points (mm) of each series in turn.
inline Session* buildHeld(Storage& storage, Shooter* shooter, const QString& targetUuid, int minutes,
    const QVector<QVector<QPointF>>& series, const QString& comments)
{
    constexpr int rate = 100;
    constexpr int wandering = 150;
    constexpr int still = 50;
    sessionbuilder::Shape shape;
    shape.traces = 0;
    Session* session = sessionbuilder::build(storage, shooter, shape);
    session->update_sampleRate(rate);
    session->set_targetUuid(targetUuid);
    session->set_comments(comments);
    session->set_F(0);
    qint64 start = sessionbuilder::kStart + qint64(minutes) * 60000;
    for (int s = 0; s < series.size(); ++s) {
        for (const QPointF& point : series.at(s)) {
            Trace* trace = session->appendSegment(start);
            for (int i = 0; i < wandering + still; ++i) {
                const QPointF p = i < wandering ? point + QPointF(std::cos(i * 0.3), std::sin(i * 0.3)) : point;
                trace->appendSample(start + qint64(i) * 1000 / rate, Trace::Sample(float(p.x()), float(p.y())));
            }
            trace->update_timerEnter(start + 40);
            trace->appendShot(ushort(s), wandering + still - 2, false, std::nan(""));
            trace->update_readOnly(true);
            start += sessionbuilder::kTraceSpacing;
        }
    }
    return session;
}

} // namespace seedsessions
