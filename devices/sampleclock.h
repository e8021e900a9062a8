#pragma once

#include "devices/streamclock.h"

#include <QtGlobal>

// Times of a sensor's samples, taken from the sensor's own sample clock.
//
// A receive time says when the program read a sample; while the GUI thread is busy the network
// link reads a whole block of samples at once, and they would all carry one time. The sensor's
// counter (5 ticks per millisecond) tells how far apart they really are. The clock ties the counter
// to the receive times by the smallest delay seen (receive time minus counter time): the sample
// that arrived fastest keeps its receive time, every other one lies as far from it as the counter
// says. The smallest delay of the last DelayWindowMs stands in, so that two clocks that drift apart
// never pull the times far from the receive times.
//
// Receive times and time() are on the steady clock (StreamClock), so that setting the system's clock
// neither freezes the samples nor opens a gap between them. emitted() names a time on the wall clock
// by the difference of the two clocks as it stood at the stream's first record (none within
// OffsetToleranceMs, the grain of two clocks read to the millisecond) and keeps it for the whole
// stream: the times keep the sensor's pace whatever is done to the system's clock meanwhile, and the
// next stream (after reset()) takes the clock as it then reads. Moved within a stream towards a clock
// set forward, the times would open gaps that the aiming processing fills with copies of the last
// sample (or, past a second, ends the trace at); towards one set back, they would go backwards or
// fall behind the trace's own slots.
//
// A counter that went back by more than RestartBackTicks, or stood still or went back a little for
// longer than RestartStillMs of receive time, is a sensor that restarted: the clock starts over from
// the receive time. A counter that went back less, sooner, is a sample read again (the head of a
// block that was held back repeats the sample before it): it keeps its own place and moves nothing.
// A counter that leapt ahead of the receive time is trusted no further than the receive time. A
// step over the top of the 32-bit counter is an ordinary step.
class SampleClock {
public:
    static constexpr qint64 TicksPerMs = 5;
    static constexpr qint64 DelayWindowMs = 10000;
    static constexpr qint64 RestartBackTicks = 20 * TicksPerMs;
    // Longer than a held-back block of the network link.
    static constexpr qint64 RestartStillMs = 500;
    static constexpr qint64 OffsetToleranceMs = 20;

    // clock: the clocks to read (the system's when null); not owned, outlives the SampleClock.
    explicit SampleClock(const kq::StreamClock* clock = nullptr);

    // When the sensor took the sample with counter that was received at receiveTime, on the steady
    // clock.
    qint64 time(quint32 counter, qint64 receiveTime);
    // The wall clock's name for time (a time() result), or the last time handed out when that is
    // later: the time to emit.
    qint64 emitted(qint64 time);
    // Forgets the stream; the clocks stay.
    void reset();
    const kq::StreamClock& clock() const { return *m_clock; }
    void setClock(const kq::StreamClock* clock);

private:
    bool restarted(qint32 step, qint64 receiveTime) const;

    const kq::StreamClock* m_clock;

    bool m_anchored = false;
    quint32 m_lastCounter = 0; // the highest counter seen since the anchor
    qint64 m_lastAdvance = 0; // receive time of m_lastCounter
    qint64 m_ticks = 0; // counter ticks since the anchor, over any wrap
    qint64 m_delayTicks = 0; // the smallest delay in force: receive ticks minus m_ticks
    qint64 m_windowStart = 0; // receive time that opened the current delay window
    qint64 m_windowDelayTicks = 0; // the smallest delay within that window

    qint64 m_offset = 0; // wall minus steady, read at the stream's first record
    bool m_timed = false;
    qint64 m_lastTime = 0;
};
