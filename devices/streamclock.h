#pragma once

#include <QtGlobal>

namespace kq {

// The two clocks that time the sensor stream.
//
// The steady clock runs on at the rate of real time whatever is done to the system's date and time
// (a correction, a manual change, a resume that sets the clock forward). It reads on the scale of the
// Unix epoch, agreeing with the wall clock when the program first read it, so that a receive time still
// reads as a date. The transports stamp received data with it, and every interval of the stream is
// measured on it: the spacing of samples, the ignore window after a request, the voltage average.
// The wall clock, the system's date and time, only names the times that leave the driver.
//
// Tests derive their own clocks to step the wall clock without touching the system's.
class StreamClock {
public:
    virtual ~StreamClock() = default;

    virtual qint64 steadyMs() const;
    // ms since the Unix epoch
    virtual qint64 wallMs() const;

    // The system's clocks; safe to read from any thread.
    static const StreamClock& system();
};

} // namespace kq
