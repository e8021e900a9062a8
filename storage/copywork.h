#pragma once

#include "models/qmlobjectlistmodel.h"
#include "records/session.h"
#include "records/trace.h"

#include <algorithm>

// How the import and the export cut the copy of a long session into job steps. The work is
// counted in samples, a shot's row and values as many samples; nothing here depends on the clock.
namespace copywork {

// The first and last character of the uuid that a session row being copied carries until its last
// step; no session's uuid has it.
constexpr char kStandInMark = '*';

// The work of one step. A step of this size (80 traces of 2 s at 100 Hz) takes about 10 ms on a
// desktop machine of today, most of it packing the samples, and leaves the window the rest of its
// frame.
constexpr int kStepWork = 16000;
constexpr int kShotWork = 40;
// Letting a trace go costs far less than writing it: a step lets go four steps' copy.
constexpr int kReleaseWork = 4 * kStepWork;

inline int traceWork(const Trace* trace)
{
    return trace ? trace->samples().size() + kShotWork * trace->shots()->count() : 0;
}

// The steps that copying the session's traces takes, as Storage::_copyStep cuts them.
inline int copySteps(const Session& session)
{
    QQmlObjectListModel<Trace>* segments = session.segments();
    int steps = 0;
    int work = 0;
    for (int i = 0; i < segments->count(); ++i) {
        const int w = traceWork(segments->at(i));
        if (steps == 0 || (work > 0 && work + w > kStepWork)) {
            ++steps;
            work = 0;
        }
        work += w;
    }
    return steps;
}

// The steps that letting the copied session go takes, about: each step lets traces go until their
// work reaches kReleaseWork.
inline int releaseSteps(const Session& session)
{
    QQmlObjectListModel<Trace>* segments = session.segments();
    qint64 work = 0;
    for (int i = 0; i < segments->count(); ++i)
        work += traceWork(segments->at(i));
    return int(std::min<qint64>((work + kReleaseWork - 1) / kReleaseWork, segments->count()));
}

} // namespace copywork
