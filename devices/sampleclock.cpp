#include "devices/sampleclock.h"

#include <algorithm>

namespace {

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

SampleClock::SampleClock(const kq::StreamClock* clock)
    : m_clock(clock ? clock : &kq::StreamClock::system())
{
}

void SampleClock::reset()
{
    *this = SampleClock(m_clock);
}

void SampleClock::setClock(const kq::StreamClock* clock)
{
    m_clock = clock ? clock : &kq::StreamClock::system();
}

bool SampleClock::restarted(qint32 step, qint64 receiveTime) const
{
    if (step > 0)
        return false;
    return step < -RestartBackTicks || receiveTime - m_lastAdvance > RestartStillMs;
}

qint64 SampleClock::time(quint32 counter, qint64 receiveTime)
{
    const qint64 receiveTicks = receiveTime * TicksPerMs;
    // Modulo 2^32, so that the step over the top of the counter is as long as any other.
    const qint32 step = qint32(counter - m_lastCounter);
    if (!m_anchored || restarted(step, receiveTime)) {
        m_anchored = true;
        m_lastCounter = counter;
        m_lastAdvance = receiveTime;
        m_ticks = 0;
        m_delayTicks = receiveTicks;
        m_windowStart = receiveTime;
        m_windowDelayTicks = receiveTicks;
        return receiveTime;
    }
    // A sample read again came late by nature: it must not raise the delay nor take the anchor.
    if (step <= 0)
        return floorDiv(m_ticks + step + m_delayTicks, TicksPerMs);

    m_lastCounter = counter;
    m_lastAdvance = receiveTime;
    m_ticks += step;
    const qint64 delay = receiveTicks - m_ticks;
    // A new window takes the smallest delay of the last one. A block read late cannot raise it:
    // all its samples share one receive time and so one window, and its newest sample came
    // with the usual delay.
    if (receiveTime - m_windowStart >= DelayWindowMs || receiveTime < m_windowStart) {
        m_delayTicks = std::max(m_delayTicks, m_windowDelayTicks);
        m_windowStart = receiveTime;
        m_windowDelayTicks = delay;
    } else {
        m_windowDelayTicks = std::min(m_windowDelayTicks, delay);
    }
    // No sample arrives before the sensor took it: a shorter delay replaces the one in force.
    m_delayTicks = std::min(m_delayTicks, delay);
    return floorDiv(m_ticks + m_delayTicks, TicksPerMs);
}

qint64 SampleClock::emitted(qint64 time)
{
    if (!m_timed) {
        const qint64 offset = m_clock->wallMs() - m_clock->steadyMs();
        m_offset = qAbs(offset) > OffsetToleranceMs ? offset : 0;
        m_timed = true;
        m_lastTime = time + m_offset;
    }
    m_lastTime = std::max(m_lastTime, time + m_offset);
    return m_lastTime;
}
