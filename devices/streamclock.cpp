/*
 * Gives the system's two clocks: the wall clock from QDateTime, and a steady clock from
 * std::chrono::steady_clock shifted once onto the Unix epoch. system() hands out one shared
 * instance.
 */
#include "devices/streamclock.h"

#include <QDateTime>

#include <chrono>

namespace {

qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

namespace kq {

qint64 StreamClock::steadyMs() const
{
    // The shift is fixed at the first call; after that, changes to the system time no longer move
    // this clock.
    static const qint64 toEpoch = QDateTime::currentMSecsSinceEpoch() - monotonicMs();
    return monotonicMs() + toEpoch;
}

qint64 StreamClock::wallMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

const StreamClock& StreamClock::system()
{
    static const StreamClock clock;
    return clock;
}

} // namespace kq
