#pragma once

#include "targets/util.h"

#include <QMetaType>
#include <QPoint>
#include <QVector>

#include <cstdint>
#include <limits>

class TargetDescriptor;

// The sensor target template solver: from a target, the shooting distance and the sensor's focus it
// computes the scale, the templates for zoom 1, 2 and 4 by which the wired sensor finds the target,
// and the zoom, window and tracking values. Its point types are held by target descriptors and by
// the wired sensor's desired state, so they are plain values usable without the solver itself
// (solve() and its helpers live in the hardware library).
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

    // Inputs.
    int ringStyle = 0; // 1: the inner circle is sampled as for archery faces
    bool calibration = false;
    bool preview = false;
    bool biathlon = false;
    double biathlonLength = 237.5; // millimetres
    double focus = std::numeric_limits<double>::quiet_NaN(); // millimetres
    double distance = std::numeric_limits<double>::quiet_NaN(); // metres
    double blackDiameter = std::numeric_limits<double>::quiet_NaN(); // millimetres
    QVector<TemplatePoint> pointTemplate;
    double trackingRadius = std::numeric_limits<double>::quiet_NaN(); // metres
    double innerHint = std::numeric_limits<double>::quiet_NaN(); // NaN: defaultInnerHint
    double outerHint = std::numeric_limits<double>::quiet_NaN(); // NaN: defaultOuterHint
    double defaultInnerHint = 0.55;
    double defaultOuterHint = 1.9;
    int maxExtent = 47; // pixels
    int minWindow = 40;
    int maxWindow = 80;
    double pixelPitch = 0.006; // millimetres

    // Results, index 0, 1, 2 for zoom 1, 2, 4.
    double scale = std::numeric_limits<double>::quiet_NaN(); // target millimetres per pixel at zoom 1
    QVector<TemplateXyItem> templates[3];
    bool built[3] = { false, false, false };
    int innerExtent[3] = { 0, 0, 0 };
    int outerExtent[3] = { 0, 0, 0 };
    bool pointTemplateFlags[3] = { false, false, false };
    quint8 mainZoom = 0;
    quint8 secondZoom = 0;
    int window = 0;
    int trackingRadiusInPixels = 0;
    int biathlonLengthInPixels = 0;
    bool twoZoom = false;
    int sensitiveDiameter = 0;

    // Takes the inputs a target gives: ring style, template hints, black, point template, tracking
    // radius and whether it is a biathlon target.
    void setTarget(const TargetDescriptor& target);
    // False when the target cannot be used with this sensor at this distance.
    bool solve();
    bool buildRoundTemplate(quint8 zoom, QVector<TemplateXyItem>& out, int& innerExtentOut, int& outerExtentOut);
    bool _buildRoundTemplate(double innerRadius, double outerRadius, QVector<TemplateXyItem>& out, int& innerExtentOut,
        int& outerExtentOut) const;
    bool scalePointsTemplate(quint8 zoom, QVector<TemplateXyItem>& out, int& innerExtentOut, int& outerExtentOut);
    static bool verifyTemplate(const QVector<TemplateXyItem>& items);
    // The template used when the inner circle is too small to draw: a 2 x 2 inner block in a ring
    // of 20 outer points.
    static const QVector<TemplateXyItem>& fixedTemplate();

    // Round and truncated circles of pixel points around the centre, and the point picking of the
    // round templates.
    static QVector<QPoint> circle(double radius, int count, bool round);
    static QVector<QPoint> circleFITA(double radius, int count);
    static bool _append(QVector<QPoint>& points, const QPoint& point);
    static void movePoint(QVector<TemplateXyItem>& out, quint8 set, QVector<QPoint>& pool, double angle);

private:
    static int zoomIndex(quint8 zoom) { return zoom == 4 ? 2 : zoom == 2 ? 1 : 0; }
    bool usable(quint8 zoom) const { return built[zoomIndex(zoom)] && innerExtent[zoomIndex(zoom)] > 1; }
    quint8 firstBuilt() const;
    int _trackingRadiusInPixels() const;
};

Q_DECLARE_METATYPE(KavriQzSolver::TemplatePoint)
Q_DECLARE_METATYPE(KavriQzSolver::TemplateXyItem)
Q_DECLARE_METATYPE(QVector<KavriQzSolver::TemplatePoint>)
