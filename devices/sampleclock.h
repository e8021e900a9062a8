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
// by the difference of the two clocks, read anew for every record. Where that difference changes
// (the system's clock was set), the emitted times move over to the new one without ever going
// backwards: towards a later wall clock they run faster and meet it ForwardSlewMs of samples later;
// towards an earlier one they run slower by one part in BackSlewPart until they meet it (a clock set
// back 2 s is met 20 s later; one set back an hour stays ahead for the rest of a long connection
// rather than freeze the samples). Differences within OffsetToleranceMs are the grain of the clocks
// and move nothing.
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
    static constexpr qint64 ForwardSlewMs = 1000;
    static constexpr qint64 BackSlewPart = 10;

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
    qint64 offsetAt(qint64 time) const;

    const kq::StreamClock* m_clock;

    bool m_anchored = false;
    quint32 m_lastCounter = 0; // the highest counter seen since the anchor
    qint64 m_lastAdvance = 0; // receive time of m_lastCounter
    qint64 m_ticks = 0; // counter ticks since the anchor, over any wrap
    qint64 m_delayTicks = 0; // the smallest delay in force: receive ticks minus m_ticks
    qint64 m_windowStart = 0; // receive time that opened the current delay window
    qint64 m_windowDelayTicks = 0; // the smallest delay within that window

    // Wall minus steady: the offset read last (the one to move to) and the move towards it, which
    // starts at steady time m_slewStart from m_slewFrom.
    qint64 m_offsetTarget = 0;
    qint64 m_slewFrom = 0;
    qint64 m_slewStart = 0;

    bool m_timed = false;
    qint64 m_lastTime = 0;
};
