#pragma once

#include "devices/streamclock.h"

// Clocks that the test sets: the wall clock reads wallOffset ahead of the steady clock, so that a
// test steps the wall clock by changing wallOffset.
struct FakeStreamClock : kq::StreamClock {
    qint64 steady = 0;
    qint64 wallOffset = 0;
    qint64 steadyMs() const override { return steady; }
    qint64 wallMs() const override { return steady + wallOffset; }
};
