/*
 * Takes a target's geometry, a distance and a focus and derives the sensor scale, a detection
 * template at each zoom 1, 2 and 4, the zoom pair, the window, the tracking radius, the sensitive
 * diameter and the biathlon length. setTarget copies the target's fields, and the caller then sets
 * focus, distance, calibration and preview before it calls solve(). solve() resets every output,
 * computes the scale, and builds each zoom's template. A target without a point template gets a
 * round template made from an inner and an outer circle. A target with one gets its points scaled
 * down instead. Each template must pass verifyTemplate and fit within maxExtent. solve() then
 * chooses the zooms and the window by mode.
 */
#include "hardware/kavriqzsolver.h"

#include "targets/targetdescriptor.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Unlike a bare "v > 0", this states the NaN case outright; positive infinity still counts as
// positive.
bool positive(double v)
{
    return !std::isnan(v) && v > 0;
}

// Template coordinates are stored as int8_t, so every point must fit in -128..127.
bool inByte(double v)
{
    return v >= -128 && v <= 127;
}

// The order in which the round template takes its points: the main directions first, so that a
// template cut short still surrounds the centre evenly.
constexpr int PickOrder[16] = { 0, 8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15 };

} // namespace

// The template used when the inner ring is too small to draw. It has 24 points, 4 of them inner
// (set 1) at (0,0), (1,0), (0,1) and (1,1). Its inner coordinates span 0..1 and all coordinates
// span -3..4, which is where buildRoundTemplate's extents of 2 and 8 come from. The static is
// built once on first use.
const QVector<KavriQzSolver::TemplateXyItem>& KavriQzSolver::fixedTemplate()
{
    static const QVector<TemplateXyItem> items = [] {
        const int points[][3] = { { 0, 0, 1 }, { 0, 4, 0 }, { 1, 0, 1 }, { 1, -3, 0 }, { 0, 1, 1 }, { 4, 0, 0 },
            { 1, 1, 1 }, { -3, 1, 0 }, { 1, 4, 0 }, { 2, 4, 0 }, { 3, 3, 0 }, { 4, 2, 0 }, { 4, 1, 0 }, { 4, -1, 0 },
            { 3, -2, 0 }, { 2, -3, 0 }, { 0, -3, 0 }, { -1, -3, 0 }, { -2, -2, 0 }, { -3, -1, 0 }, { -3, 0, 0 },
            { -3, 2, 0 }, { -2, 3, 0 }, { -1, 4, 0 } };
        QVector<TemplateXyItem> v;
        for (const auto& p : points)
            v.append(TemplateXyItem { int8_t(p[0]), int8_t(p[1]), uint8_t(p[2]) });
        return v;
    }();
    return items;
}

// A linear search; the false return lets circleFITA detect that its walk has come back to a point
// it already has.
bool KavriQzSolver::_append(QVector<QPoint>& points, const QPoint& point)
{
    if (points.contains(point))
        return false;
    points.append(point);
    return true;
}

// Samples count equally spaced angles and rounds or truncates each coordinate. The origin and
// duplicates are dropped, so fewer than count points may come back. One coordinate outside the
// byte range empties the whole result. For example, radius 1.5 truncated gives (1,0) at 0° and
// again at 22.5° (1.386, 0.574), and the second is dropped.
QVector<QPoint> KavriQzSolver::circle(double radius, int count, bool round)
{
    QVector<QPoint> points;
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * Pi / count;
        double x = radius * std::cos(a);
        double y = radius * std::sin(a);
        x = round ? std::round(x) : std::trunc(x);
        y = round ? std::round(y) : std::trunc(y);
        if (!inByte(x) || !inByte(y))
            return {};
        const QPoint p { int(x), int(y) };
        if (p != QPoint(0, 0))
            _append(points, p);
    }
    return points;
}

// Walks the first octant and keeps lattice points whose distance from the origin is within 0.35 of
// the radius. Each kept point is mirrored into all eight octants. After a hit the angle jumps by
// 2π/count; after a miss it creeps by atan2(1, radius), about one pixel of arc. The walk stops at
// the first point already present or once the angle passes π/4.
QVector<QPoint> KavriQzSolver::circleFITA(double radius, int count)
{
    QVector<QPoint> points;
    double a = 0;
    while (a < Pi / 4) {
        const QPoint p(int(std::round(radius * std::cos(a))), int(std::round(radius * std::sin(a))));
        if (std::abs(std::hypot(p.x(), p.y()) - radius) < 0.35) {
            if (!_append(points, p))
                break;
            const int x = p.x(), y = p.y();
            for (const QPoint& m : { QPoint(-x, y), QPoint(x, -y), QPoint(-x, -y), QPoint(y, x), QPoint(-y, x),
                     QPoint(y, -x), QPoint(-y, -x) })
                _append(points, m);
            a += 2 * Pi / count;
            if (a > Pi / 4)
                break;
        } else {
            a += std::atan2(1.0, radius);
        }
    }
    return points;
}

// Moves the pool point whose polar angle is nearest to angle into out, with the given set. The
// point leaves the pool, so each point is used once. On ties the earlier point wins, and an empty
// pool adds nothing.
void KavriQzSolver::movePoint(QVector<TemplateXyItem>& out, quint8 set, QVector<QPoint>& pool, double angle)
{
    if (pool.isEmpty())
        return;
    int best = 0;
    double bestDiff = std::abs(polar_angle(0, 0, pool.at(0).x(), pool.at(0).y()) - angle);
    for (int i = 1; i < pool.size(); ++i) {
        const double diff = std::abs(polar_angle(0, 0, pool.at(i).x(), pool.at(i).y()) - angle);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = i;
        }
    }
    const QPoint p = pool.takeAt(best);
    out.append(TemplateXyItem { int8_t(p.x()), int8_t(p.y()), set });
}

// Rejects a template of more than 64 items, or one with an inner (set 1) point within one pixel on
// both axes of an outer (set 0) point. For example, inner (1,1) next to outer (2,2) fails.
bool KavriQzSolver::verifyTemplate(const QVector<TemplateXyItem>& items)
{
    if (items.size() > 64)
        return false;
    for (const TemplateXyItem& a : items) {
        if (a.set != 1)
            continue;
        for (const TemplateXyItem& b : items) {
            if (b.set == 0 && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1)
                return false;
        }
    }
    return true;
}

// Ring style 1 uses the FITA inner circle with no centre point. Any other style uses a truncated
// 16-point inner circle and adds (0,0) to the inner set. The outer circle is always rounded at 16
// points. Both pools must be non-empty.
bool KavriQzSolver::_buildRoundTemplate(double innerRadius, double outerRadius, QVector<TemplateXyItem>& out,
    int& innerExtentOut, int& outerExtentOut) const
{
    out.clear();
    innerExtentOut = outerExtentOut = 0;
    QVector<QPoint> inner = ringStyle == 1 ? circleFITA(innerRadius, 32) : circle(innerRadius, 16, false);
    QVector<QPoint> outer = circle(outerRadius, 16, true);
    if (inner.isEmpty() || outer.isEmpty())
        return false;
    if (ringStyle != 1)
        out.append(TemplateXyItem { 0, 0, 1 });
    int takenInner = 0, takenOuter = 0;
    // Each set is capped at 32 points; an exhausted pool is skipped without stopping the other.
    auto take = [&](QVector<QPoint>& pool, quint8 set, int& taken, double angle) {
        if (taken >= 32 || pool.isEmpty())
            return;
        movePoint(out, set, pool, angle);
        ++taken;
    };
    for (int v : PickOrder) {
        // v/16·π runs over the half circle in π/16 steps, and b is the opposite direction, so both
        // halves are filled in PickOrder's sequence, alternating outer and inner.
        const double a = v / 16.0 * Pi;
        const double b = a + Pi;
        take(outer, 0, takenOuter, a);
        take(inner, 1, takenInner, b);
        take(outer, 0, takenOuter, b);
        take(inner, 1, takenInner, a);
    }
    // The minima and maxima start at 0, so the origin always counts in the spans even when no
    // point lies there.
    int innerMin = 0, innerMax = 0, allMin = 0, allMax = 0;
    for (const TemplateXyItem& t : out) {
        const int lo = std::min<int>(t.x, t.y);
        const int hi = std::max<int>(t.x, t.y);
        allMin = std::min(allMin, lo);
        allMax = std::max(allMax, hi);
        if (t.set == 1) {
            innerMin = std::min(innerMin, lo);
            innerMax = std::max(innerMax, hi);
        }
    }
    innerExtentOut = innerMax - innerMin + 1;
    outerExtentOut = allMax - allMin + 1;
    return true;
}

bool KavriQzSolver::buildRoundTemplate(
    quint8 zoom, QVector<TemplateXyItem>& out, int& innerExtentOut, int& outerExtentOut)
{
    out.clear();
    innerExtentOut = outerExtentOut = 0;
    // e is the inverse of scale times zoom, so each radius is hint × blackDiameter / 2 scaled down
    // to sensor pixels at that zoom. For example, blackDiameter 40, hint 0.5, scale 0.5 and zoom 2
    // give e = 1 and an inner radius of 10.
    const double e = 1 / (scale * zoom);
    const double innerRadius = (std::isnan(innerHint) ? defaultInnerHint : innerHint) * blackDiameter / 2 * e;
    // The negated test also rejects a NaN radius. A radius of at least 1 is needed, and truncated
    // it must stay within the byte range.
    if (!(innerRadius >= 1) || std::trunc(innerRadius) > 127)
        return false;
    const double outerRadius = (std::isnan(outerHint) ? defaultOuterHint : outerHint) * blackDiameter / 2 * e;
    if (std::isnan(outerRadius) || std::trunc(outerRadius) > 127)
        return false;
    // Below 1.2 pixels the drawn circles would collapse, so the fixed template stands in.
    if (innerRadius < 1.2) {
        out = fixedTemplate();
        innerExtentOut = 2;
        outerExtentOut = 8;
    } else if (!_buildRoundTemplate(innerRadius, outerRadius, out, innerExtentOut, outerExtentOut)) {
        out.clear();
        innerExtentOut = outerExtentOut = 0;
        return false;
    }
    // Here only the template is cleared; the extents keep the values just computed.
    if (outerExtentOut > maxExtent || !verifyTemplate(out)) {
        out.clear();
        return false;
    }
    return true;
}

// Each point is divided by scale and zoom, truncated or rounded as the point asks, and then
// shifted by its offset. A nonzero set sends it to the inner list. Duplicates within a set drop,
// and the output lists the inner points before the outer ones. The extents come from the
// rounded-up radius: a farthest point (3,4) gives r = 5 and an extent of 11.
bool KavriQzSolver::scalePointsTemplate(
    quint8 zoom, QVector<TemplateXyItem>& out, int& innerExtentOut, int& outerExtentOut)
{
    out.clear();
    innerExtentOut = outerExtentOut = 0;
    if (pointTemplate.size() > 64)
        return false;
    QVector<QPoint> inner, outer;
    for (const TemplatePoint& p : pointTemplate) {
        double x = p.x / scale / zoom;
        double y = p.y / scale / zoom;
        x = p.truncate ? std::trunc(x) : std::round(x);
        y = p.truncate ? std::trunc(y) : std::round(y);
        x += p.offsetX;
        y += p.offsetY;
        if (!inByte(x) || !inByte(y))
            return false;
        _append(p.set ? inner : outer, QPoint(int(x), int(y)));
    }
    if (inner.isEmpty() || outer.isEmpty())
        return false;
    for (const QPoint& p : inner)
        out.append(TemplateXyItem { int8_t(p.x()), int8_t(p.y()), 1 });
    for (const QPoint& p : outer)
        out.append(TemplateXyItem { int8_t(p.x()), int8_t(p.y()), 0 });
    int innerR = 0, allR = 0;
    for (const TemplateXyItem& t : out) {
        const int r = int(std::ceil(std::sqrt(double(t.x * t.x + t.y * t.y))));
        allR = std::max(allR, r);
        if (t.set == 1)
            innerR = std::max(innerR, r);
    }
    innerExtentOut = 2 * innerR + 1;
    outerExtentOut = 2 * allR + 1;
    if (outerExtentOut > maxExtent || !verifyTemplate(out)) {
        out.clear();
        return false;
    }
    return true;
}

// The lowest zoom whose template was built, or 0 when none was.
quint8 KavriQzSolver::firstBuilt() const
{
    for (quint8 zoom : { 1, 2, 4 }) {
        if (built[zoomIndex(zoom)])
            return zoom;
    }
    return 0;
}

// Uses the target's tracking radius in meters (× 1000 / scale) if positive, else the black
// diameter / scale, else 240. The result is capped at 240. For example, 0.05 m at scale 0.5 gives
// 100.
int KavriQzSolver::_trackingRadiusInPixels() const
{
    double r = 240;
    if (positive(trackingRadius))
        r = std::round(trackingRadius * 1000 / scale);
    else if (positive(blackDiameter))
        r = std::round(blackDiameter / scale);
    return int(std::min(r, 240.0));
}

// Only target fields are copied; focus, distance, calibration and preview stay as the caller set
// them.
void KavriQzSolver::setTarget(const TargetDescriptor& target)
{
    ringStyle = target.templateShape;
    innerHint = target.templateInnerRatio;
    outerHint = target.templateOuterRatio;
    blackDiameter = target.blackDiameter();
    pointTemplate = target.scalableTemplate();
    trackingRadius = target.defaultTrackingRadiusInMeters();
    biathlon = target.biathlon();
}

bool KavriQzSolver::solve()
{
    // Outputs are reset first, so a solve that fails before the scale is computed leaves no
    // templates or zooms from an earlier call.
    scale = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 3; ++i) {
        templates[i].clear();
        built[i] = false;
        innerExtent[i] = outerExtent[i] = 0;
        pointTemplateFlags[i] = false;
    }
    mainZoom = secondZoom = 0;
    window = trackingRadiusInPixels = biathlonLengthInPixels = sensitiveDiameter = 0;
    twoZoom = false;

    if (!positive(distance))
        return false;
    const bool points = !pointTemplate.isEmpty();
    if (points) {
        // A point template must come without a black diameter (NaN) and hold 5 to 64 points; a
        // round template needs a positive black diameter.
        if (!std::isnan(blackDiameter) || pointTemplate.size() < 5 || pointTemplate.size() > 64)
            return false;
    } else if (!positive(blackDiameter)) {
        return false;
    }
    if (!positive(focus))
        return false;
    // For example, 10 m and focus 25 give 10000 / 25 = 400 times pixelPitch.
    scale = distance * 1000 / focus * pixelPitch;
    if (!std::isfinite(scale) || scale <= 0)
        return false;

    const quint8 zooms[3] = { 1, 2, 4 };
    for (int i = 0; i < 3; ++i) {
        if (points) {
            built[i] = scalePointsTemplate(zooms[i], templates[i], innerExtent[i], outerExtent[i]);
            pointTemplateFlags[i] = true;
        } else {
            built[i] = buildRoundTemplate(zooms[i], templates[i], innerExtent[i], outerExtent[i]);
        }
    }

    // Prefers the highest zoom that usable() accepts, then falls back to zoom 1 if that template
    // was built.
    auto calibrationMainZoom = [this]() -> quint8 {
        if (usable(4))
            return 4;
        if (usable(2))
            return 2;
        if (built[0])
            return 1;
        return 0;
    };
    // The window width left over after the outer template, in zoom-1 pixels. An outer extent of 11
    // at zoom 4 gives (maxWindow − 11) × 4.
    auto sensitive = [this](quint8 zoom) { return (maxWindow - outerExtent[zoomIndex(zoom)]) * zoom; };
    auto biathlonPixels = [this]() { return int(std::round(biathlonLength / scale)); };

    // Preview fixes both zooms at 4 and the full window, whatever templates were built.
    if (preview) {
        mainZoom = secondZoom = 4;
        window = maxWindow;
    } else if (biathlon && calibration) {
        mainZoom = calibrationMainZoom();
        if (!mainZoom)
            return false;
        sensitiveDiameter = sensitive(mainZoom);
        window = maxWindow;
        biathlonLengthInPixels = biathlonPixels();
    } else if (biathlon) {
        mainZoom = firstBuilt();
        if (!mainZoom)
            return false;
        window = maxWindow;
        trackingRadiusInPixels = _trackingRadiusInPixels();
        biathlonLengthInPixels = biathlonPixels();
    } else if (calibration && !points) {
        mainZoom = calibrationMainZoom();
        if (!mainZoom)
            return false;
        secondZoom = firstBuilt();
        twoZoom = mainZoom != secondZoom;
        window = maxWindow;
        sensitiveDiameter = sensitive(mainZoom);
    } else if (calibration) {
        // The lowest built zoom becomes the second zoom. The main zoom steps up one level only
        // when that zoom is built and its outer extent exceeds 11.
        if (built[0]) {
            secondZoom = 1;
            mainZoom = built[1] && outerExtent[1] > 11 ? 2 : 1;
        } else if (built[1]) {
            secondZoom = 2;
            mainZoom = built[2] && outerExtent[2] > 11 ? 4 : 2;
        } else if (built[2]) {
            mainZoom = secondZoom = 4;
        } else {
            return false;
        }
        twoZoom = mainZoom != secondZoom;
        window = maxWindow;
        sensitiveDiameter = sensitive(mainZoom);
    } else {
        mainZoom = firstBuilt();
        if (!mainZoom)
            return false;
        // The next higher built zoom, used as the second zoom only if the window has to be clamped
        // to maxWindow.
        quint8 candidate = mainZoom;
        if (mainZoom == 1)
            candidate = built[1] ? 2 : built[2] ? 4 : 1;
        else if (mainZoom == 2)
            candidate = built[2] ? 4 : 2;
        trackingRadiusInPixels = _trackingRadiusInPixels();
        // With neither a tracking radius nor a black diameter, as with a point template, the full
        // window and the 240 default apply.
        if (!positive(trackingRadius) && !positive(blackDiameter)) {
            trackingRadiusInPixels = 240;
            window = maxWindow;
        } else {
            // The tracking diameter at the main zoom plus the outer extent. A radius of 100 at
            // zoom 2 with an extent of 11 gives 111, which is then held within
            // minWindow..maxWindow.
            window = 2 * trackingRadiusInPixels / mainZoom + outerExtent[zoomIndex(mainZoom)];
            if (window < minWindow) {
                window = minWindow;
            } else if (window > maxWindow) {
                window = maxWindow;
                secondZoom = candidate;
                twoZoom = mainZoom != candidate;
            }
        }
    }
    // With a single zoom, the second zoom mirrors the main one.
    if (!twoZoom)
        secondZoom = mainZoom;
    return true;
}
