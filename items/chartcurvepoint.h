#pragma once

#include "targets/util.h"

#include <QColor>
#include <QMetaType>
#include <QVector>

// One point of a chart curve; a NaN y is a gap in the curve.
struct ChartCurvePoint {
    double x = 0;
    double y = 0;
    QColor color;

    bool operator==(const ChartCurvePoint& o) const
    {
        return equal<double>(x, o.x) && equal<double>(y, o.y) && color == o.color;
    }
    bool operator!=(const ChartCurvePoint& o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(ChartCurvePoint)
Q_DECLARE_METATYPE(QVector<ChartCurvePoint>)
