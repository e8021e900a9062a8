#pragma once

#include "targets/util.h"

#include <QMetaType>
#include <QVector>

#include <cstdint>

// The sensor target template solver. Its point types are held by target descriptors and by the
// wired sensor's desired state, so they are plain values usable without the solver itself.
class KavriQzSolver {
public:
    // One point of a target's scalable template, in target millimetres.
    struct TemplatePoint {
        uint8_t set = 0; // 0 outer, any other value inner
        uint8_t truncate = 0; // non-zero: truncate the scaled position instead of rounding it
        double x = 0;
        double y = 0;
        int8_t offsetX = 0; // pixels added after scaling
        int8_t offsetY = 0;

        bool operator==(const TemplatePoint& o) const
        {
            return set == o.set && truncate == o.truncate && equal<double>(x, o.x) && equal<double>(y, o.y)
                && offsetX == o.offsetX && offsetY == o.offsetY;
        }
        bool operator!=(const TemplatePoint& o) const { return !(*this == o); }
    };

    // One point of a template as the wired sensor receives it: 3 bytes, sent verbatim.
    struct TemplateXyItem {
        int8_t x = 0; // pixels from the template centre at the template's zoom
        int8_t y = 0;
        uint8_t set = 0; // 1 inner point, 0 outer point

        bool operator==(const TemplateXyItem& o) const { return x == o.x && y == o.y && set == o.set; }
        bool operator!=(const TemplateXyItem& o) const { return !(*this == o); }
    };
};

Q_DECLARE_METATYPE(KavriQzSolver::TemplatePoint)
Q_DECLARE_METATYPE(KavriQzSolver::TemplateXyItem)
Q_DECLARE_METATYPE(QVector<KavriQzSolver::TemplatePoint>)
