#pragma once

#include <QPointF>
#include <QtGlobal>

#include <cmath>

// Fuzzy equality used by every setter of a double or point property. Values within 1e-12 of zero
// form one band and are all equal; outside it two values must agree to 1e-12 of the smaller
// magnitude. Every test is an ordered comparison, so a NaN or an infinity equals nothing.
template <typename T> bool equal(const T& a, const T& b);

template <> inline bool equal<double>(const double& a, const double& b)
{
    if (std::abs(a) <= 1e-12)
        return std::abs(b) <= 1e-12;
    if (std::abs(b) <= 1e-12)
        return false;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

template <> inline bool equal<QPointF>(const QPointF& a, const QPointF& b)
{
    return equal<double>(a.x(), b.x()) && equal<double>(a.y(), b.y());
}
