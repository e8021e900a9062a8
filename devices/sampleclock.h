#pragma once

#include <QtGlobal>

// Times of a sensor's samples on the program's clock, taken from the sensor's own sample clock.
//
// A receive time says when the program read a sample; while the GUI thread is busy the network
// link reads a whole block of samples at once, and they would all carry one time. The sensor's
// counter (5 ticks per millisecond) tells how far apart they really are. The clock ties the counter
// to the program's time by the smallest delay seen (receive time minus counter time): the sample
// that arrived fastest keeps its receive time, every other one lies as far from it as the counter
// says. The smallest delay of the last DelayWindowMs stands in, so that two clocks that drift apart
// never pull the times far from the receive times.
//
// A counter that stood still or went back (the sensor restarted) starts over from the receive time;
// one that leapt ahead of the receive time is trusted no further than the receive time. A step over
// the top of the 32-bit counter is an ordinary step. What leaves the driver never goes backwards
// (emitted()), while the ignore window judges the plain estimate.
class SampleClock {
public:
    static constexpr qint64 TicksPerMs = 5;
    static constexpr qint64 DelayWindowMs = 10000;

    // When the sensor took the sample with counter that was received at receiveTime (ms since the
    // epoch), on the program's clock.
    qint64 time(quint32 counter, qint64 receiveTime);
    // time, or the last time handed out when that is later: the time to emit.
    qint64 emitted(qint64 time);
    void reset() { *this = SampleClock(); }

private:
    bool m_anchored = false;
    quint32 m_lastCounter = 0;
    qint64 m_ticks = 0; // counter ticks since the anchor, over any wrap
    qint64 m_delayTicks = 0; // the smallest delay in force: receive ticks minus m_ticks
    qint64 m_windowStart = 0; // receive time that opened the current delay window
    qint64 m_windowDelayTicks = 0; // the smallest delay within that window
    bool m_timed = false;
    qint64 m_lastTime = 0;
};
