/*
 * Provides the geometry and text helpers used to draw and hit-test targets: polar angles and their
 * signed differences, overlap of integer intervals, text anchored at a point, the circle through
 * three points and a small enclosing circle, and containment tests for ellipses and polygons.
 * Polygon containment is built in layers: point_classify places a point against a directed
 * segment, edgetype turns that into a ray-crossing verdict, and polygonContains counts crossings
 * and optionally accepts points within half a caliber of any edge through check_breach2edge.
 */
#include "targets/util.h"

#include <QPainter>

#include <limits>

namespace {
const double HalfPi = 1.5707963267948966;
const double Pi = 3.141592653589793;
const double ThreeHalfPi = 4.71238898038469;
const double TwoPi = 6.283185307179586;

double dist2(const QPointF& a, const QPointF& b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return dx * dx + dy * dy;
}
} // namespace

// Returns the direction from point 1 to point 2 in [0, 2π). A vertical pair is handled before the
// division, and coincident points give 0. For example, (0,0)→(1,-1) gives atan(-1) + 2π = 7π/4,
// and (0,0)→(-1,1) gives -π/4 + π = 3π/4.
double polar_angle(double x1, double y1, double x2, double y2)
{
    if (equal<double>(x2, x1)) {
        if (equal<double>(y2, y1))
            return 0;
        return y2 > y1 ? HalfPi : ThreeHalfPi;
    }
    const double a = std::atan((y2 - y1) / (x2 - x1));
    if (x2 > x1)
        return y2 < y1 ? a + TwoPi : a;
    return a + Pi;
}

double calc_angle(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    // The difference is wrapped into [-π, π]. For example, 350° minus 10° is 340°, which becomes
    // -20°.
    double d = polar_angle(x1, y1, x2, y2) - polar_angle(x3, y3, x4, y4);
    while (d > Pi)
        d -= TwoPi;
    while (d < -Pi)
        d += TwoPi;
    return d;
}

bool intersects(qint64 a1, qint64 a2, qint64 b1, qint64 b2, qint64* start, qint64* end)
{
    // After the swap, interval a starts first. Intervals are treated as end-exclusive, so (0,5)
    // and (5,8) do not overlap. For (5,10) and (0,7), the result is start 5 and end 7.
    if (b1 < a1) {
        std::swap(a1, b1);
        std::swap(a2, b2);
    }
    if (b1 >= a2)
        return false;
    if (start)
        *start = std::max(a1, b1);
    if (end)
        *end = std::min(a2, b2);
    return true;
}

namespace {

// The huge box that puts a text's aligned edge or centre on the anchor, and the flags that do it
// (no vertical flag means the text stands on the anchor).
QRectF anchorBox(double x, double y, Qt::Alignment& flags)
{
    // With AlignHCenter and x = 100, left is 100 - 16383.5, so the box's centre lies on the
    // anchor. Any vertical flag other than VCenter or Top, AlignBaseline included, takes the last
    // branch: the box ends at y and AlignBottom is added.
    const double size = 32767;
    const double half = 16383.5;
    double left = x;
    if (flags & Qt::AlignHCenter)
        left = x - half;
    else if (flags & Qt::AlignRight)
        left = x - size;
    double top;
    if (flags & Qt::AlignVCenter) {
        top = y - half;
    } else if (flags & Qt::AlignTop) {
        top = y;
    } else {
        top = y - size;
        flags |= Qt::AlignBottom;
    }
    return QRectF(left, top, size, size);
}

} // namespace

void drawText(QPainter& painter, double x, double y, Qt::Alignment flags, const QString& text, QRectF* boundingRect)
{
    const QRectF box = anchorBox(x, y, flags);
    // The flags passed here are the ones anchorBox may have extended with AlignBottom.
    painter.drawText(box, int(flags), text, boundingRect);
}

QRectF textRect(QPainter& painter, double x, double y, Qt::Alignment flags, const QString& text)
{
    const QRectF box = anchorBox(x, y, flags);
    // The same box and flags are used as in drawText, so the measured rectangle matches the drawn
    // text.
    return painter.boundingRect(box, int(flags), text);
}

void drawText(QPainter& painter, const QPointF& point, Qt::Alignment flags, const QString& text, QRectF* boundingRect)
{
    drawText(painter, point.x(), point.y(), flags, text, boundingRect);
}

bool circlePPP(const QPointF& p1, const QPointF& p2, const QPointF& p3, QPointF& center, double& r2)
{
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y(), x3 = p3.x(), y3 = p3.y();
    // h is twice the signed area of the triangle, and near-collinear points are refused. For
    // example, (0,0), (2,0) and (0,2) give h = 4, b = c = 4, centre (1,1) and r2 = 2.
    const double h = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    if (std::abs(h) <= 1e-12)
        return false;
    const double b = x2 * x2 + y2 * y2 - (x1 * x1 + y1 * y1);
    const double c = x3 * x3 + y3 * y3 - (x1 * x1 + y1 * y1);
    center = QPointF(((y3 - y1) * b - (y2 - y1) * c) / (2 * h), ((x2 - x1) * c - (x3 - x1) * b) / (2 * h));
    // r2 is the squared radius.
    r2 = dist2(p1, center);
    return true;
}

void minCircleAroundPoints(const QVector<QPointF>& points, QPointF& center, double& radius)
{
    const int n = points.size();
    // With no points, the centre is left untouched and the radius is NaN.
    if (n == 0) {
        radius = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    if (n == 1) {
        center = points[0];
        radius = 0;
        return;
    }
    if (n == 2) {
        center = (points[0] + points[1]) / 2;
        radius = std::sqrt(dist2(points[0], center));
        return;
    }
    int far = -1;
    double farD = 0;
    for (int i = 1; i < n; ++i) {
        const double d = dist2(points[0], points[i]);
        if (d > farD) {
            farD = d;
            far = i;
        }
    }
    // All points coincide with the first, so the circle has zero radius.
    if (far < 0) {
        center = points[0];
        radius = 0;
        return;
    }
    QVector<int> support { 0, far };
    QPointF c = (points[0] + points[far]) / 2;
    // r holds the squared radius throughout the walk (the square of half the distance), and only
    // the final result is square-rooted.
    double r = farD / 4;
    // Each accepted candidate strictly grows the circle, so the walk ends; the bound only guards
    // against NaN coordinates, which compare false everywhere.
    for (int guard = 0; guard < 4 * n + 16; ++guard) {
        int p = 0;
        double pD = dist2(points[0], c);
        for (int i = 1; i < n; ++i) {
            const double d = dist2(points[i], c);
            if (d > pD) {
                pD = d;
                p = i;
            }
        }
        // The walk stops when the farthest point from the centre is already covered or is already
        // a support point.
        if (pD <= r || support.contains(p))
            break;
        int s0 = 0;
        double d0 = dist2(points[support[0]], points[p]);
        for (int k = 1; k < support.size(); ++k) {
            const double d = dist2(points[support[k]], points[p]);
            if (d > d0) {
                d0 = d;
                s0 = k;
            }
        }
        // The support point farthest from p moves to slot 0, and the candidate becomes the circle
        // with that pair as its diameter.
        std::swap(support[0], support[s0]);
        QPointF candC = (points[support[0]] + points[p]) / 2;
        double candR = d0 / 4;
        int t;
        if (support.size() == 2) {
            t = support[1];
        } else {
            t = dist2(points[support[2]], candC) > dist2(points[support[1]], candC) ? support[2] : support[1];
        }
        const int first = support[0];
        // If the other support point t lies outside the candidate circle, the circle through
        // first, t and p is tried and all three become the support; otherwise only the pair is
        // kept.
        if (dist2(points[t], candC) > d0 / 4) {
            QPointF cc;
            double rr;
            if (circlePPP(points[first], points[t], points[p], cc, rr)) {
                candC = cc;
                candR = rr;
            }
            support = { first, t, p };
        } else {
            support = { first, p };
        }
        if (candR <= r)
            break;
        c = candC;
        r = candR;
    }
    center = c;
    radius = std::sqrt(r);
}

// Returns the Euclidean length, with the square root already taken.
double norm2(const QPointF& p)
{
    return std::sqrt(p.x() * p.x() + p.y() * p.y());
}

QString titleString(const QString& text)
{
    if (text.isEmpty())
        return text;
    if (text.size() == 1)
        return text.toUpper();
    // For example, "hELLO" becomes "Hello".
    return text.at(0).toUpper() + text.mid(1).toLower();
}

QString latinFileName(const QString& text)
{
    static const QString allowed
        = QStringLiteral(" 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-.,_");
    QString result;
    result.reserve(text.size());
    // Every code unit outside the allowed set becomes '_', so the length is unchanged. For
    // example, "ä b/c" becomes "_ b_c", and a surrogate pair becomes two underscores.
    for (const QChar ch : text)
        result.append(allowed.contains(ch, Qt::CaseSensitive) ? ch : QLatin1Char('_'));
    return result;
}

bool ellipseContains(double cx, double cy, double width, double height, double px, double py)
{
    const double u = (px - cx) / (width / 2);
    const double v = (py - cy) / (height / 2);
    // Points on the boundary count as inside. For example, with width 4, height 2 and centre
    // (0,0), the point (2,0) gives u = 1 and v = 0.
    return u * u + v * v <= 1;
}

bool ellipseContains(const QRectF& rect, const QPointF& point)
{
    const QPointF c = rect.center();
    return ellipseContains(c.x(), c.y(), rect.width(), rect.height(), point.x(), point.y());
}

bool ellipseContains(const QPointF& center, double width, double height, const QPointF& point)
{
    return ellipseContains(center.x(), center.y(), width, height, point.x(), point.y());
}

int point_classify(const QPointF& point, const QPointF& a, const QPointF& b)
{
    const QPointF A = b - a;
    const QPointF B = point - a;
    // s is the cross product of a→b and a→point: positive gives Left and negative gives Right.
    // Collinear points are then placed by direction, by length and by a 1e-12 match to either end.
    const double s = A.x() * B.y() - B.x() * A.y();
    if (s > 0)
        return Left;
    if (s < 0)
        return Right;
    if (A.x() * B.x() < 0 || A.y() * B.y() < 0)
        return BeforeStart;
    if (B.x() * B.x() + B.y() * B.y() > A.x() * A.x() + A.y() * A.y())
        return PastEnd;
    if (std::abs(B.x()) <= 1e-12 && std::abs(B.y()) <= 1e-12)
        return AtStart;
    if (std::abs(point.x() - b.x()) <= 1e-12 && std::abs(point.y() - b.y()) <= 1e-12)
        return AtEnd;
    return OnSegment;
}

int edgetype(const QPointF& point, const QPointF& a, const QPointF& b)
{
    switch (point_classify(point, a, b)) {
    case Left:
        // The half-open y test counts a vertex shared by an upward and a downward edge only once.
        // Only upward edges with the point on their left, or downward edges with it on their
        // right, count as crossings.
        return (a.y() < point.y() && point.y() <= b.y()) ? Crosses : Ignored;
    case Right:
        return (b.y() < point.y() && point.y() <= a.y()) ? Crosses : Ignored;
    case OnSegment:
    case AtStart:
    case AtEnd:
        return OnEdge;
    default:
        return Ignored;
    }
}

bool check_breach2edge(const QPointF& point, const QPointF& a, const QPointF& b, double caliber)
{
    const QPointF d = b - a;
    const double len = std::sqrt(d.x() * d.x() + d.y() * d.y());
    // o is perpendicular to the segment with length caliber/2. The four corners run
    // counter-clockwise for a=(0,0), b=(1,0), so points inside the band lie Left of, or on, every
    // side. The segment must not have zero length, and polygonContains skips such edges.
    const QPointF o(d.y() / len * caliber / 2, -d.x() / len * caliber / 2);
    const QPointF corners[4] = { a + o, b + o, b - o, a - o };
    bool inBand = true;
    for (int i = 0; i < 4 && inBand; ++i) {
        const int k = point_classify(point, corners[i], corners[(i + 1) % 4]);
        if (k == Right || k == PastEnd || k == BeforeStart)
            inBand = false;
    }
    if (inBand)
        return true;
    // Outside the band, only the disc around a is tested. In polygonContains, the disc around b is
    // tested as the next edge's a.
    return std::sqrt(dist2(point, a)) <= caliber / 2;
}

bool polygonContains(const QVector<QPointF>& polygon, const QPointF& point, double caliber)
{
    const int n = polygon.size();
    bool inside = false;
    bool band = false;
    // The crossing count flips `inside` even-odd style, and an empty polygon gives false. A point
    // on any edge returns true at once, and with a positive caliber a point within caliber/2 of
    // some edge also counts as inside.
    for (int i = 0; i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        if (std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12)
            continue;
        const int t = edgetype(point, a, b);
        if (t == OnEdge)
            return true;
        if (t == Crosses)
            inside = !inside;
        if (!band && caliber > 1e-12)
            band = check_breach2edge(point, a, b, caliber);
    }
    return inside || band;
}
