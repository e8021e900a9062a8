#pragma once

#include "storage/sessionbuilder.h"

#include <QString>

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

} // namespace seedsessions
