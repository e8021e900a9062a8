#include "devices/sampleclock.h"

#include <algorithm>

namespace {

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

qint64 SampleClock::time(quint32 counter, qint64 receiveTime)
{
    const qint64 receiveTicks = receiveTime * TicksPerMs;
    // Modulo 2^32, so that the step over the top of the counter is as long as any other.
    const qint32 step = qint32(counter - m_lastCounter);
    m_lastCounter = counter;
    if (!m_anchored || step <= 0) {
        m_anchored = true;
        m_ticks = 0;
        m_delayTicks = receiveTicks;
        m_windowStart = receiveTime;
        m_windowDelayTicks = receiveTicks;
    } else {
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
    }
    return floorDiv(m_ticks + m_delayTicks, TicksPerMs);
}

qint64 SampleClock::emitted(qint64 time)
{
    if (m_timed && time < m_lastTime)
        return m_lastTime;
    m_timed = true;
    m_lastTime = time;
    return time;
}
