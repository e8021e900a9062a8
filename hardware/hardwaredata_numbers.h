#pragma once

// Numbers the hardware session's files share: the missing value, and the test for a scale or
// distance that can be multiplied with and divided by.

#include <cmath>
#include <limits>

namespace kq::hardwaredata {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace kq::hardwaredata
