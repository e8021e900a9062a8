#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

class QPainter;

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

// Equality of outlines: the same number of points and, point by point, both absolute coordinate
// differences at most 1e-12. Qt's own QPointF comparison is relative away from zero, so outlines of
// large faces would swallow real edits; this rule is absolute everywhere.
inline bool equalPolygons(const QVector<QPointF>& a, const QVector<QPointF>& b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        if (!(std::abs(a[i].x() - b[i].x()) <= 1e-12) || !(std::abs(a[i].y() - b[i].y()) <= 1e-12))
            return false;
    }
    return true;
}

// Imperial lengths. Inline because the unit values below the target library use them too.
inline double foots2mm(double v)
{
    return v * 304.8;
}
inline double foots2meters(double v)
{
    return v * 0.3048;
}
inline double inches2mm(double v)
{
    return v * 25.4;
}
inline double yards2mm(double v)
{
    return v * 914.4;
}
inline double yards2meters(double v)
{
    return v * 0.9144;
}

// Direction of the vector (x1, y1) -> (x2, y2) in radians, in [0, 2pi); 0 for coinciding points.
double polar_angle(double x1, double y1, double x2, double y2);
// Signed angle between two vectors, in [-pi, pi].
double calc_angle(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// p and q lie strictly on the same side of the line through a and b. Inline: the trace's strip
// builder asks twice for every segment of every trace it draws.
inline bool sameHalfPlane(const QPointF& a, const QPointF& b, const QPointF& p, const QPointF& q)
{
    auto f = [&](const QPointF& r) {
        return (a.y() - b.y()) * r.x() + (b.x() - a.x()) * r.y() + (a.x() * b.y() - b.x() * a.y());
    };
    return f(p) * f(q) > 0;
}
// Whether [a1, a2) and [b1, b2) overlap; on overlap the bounds go to start and end when given.
bool intersects(qint64 a1, qint64 a2, qint64 b1, qint64 b2, qint64* start, qint64* end);
// Text anchored at a point by its alignment flags.
void drawText(
    QPainter& painter, double x, double y, Qt::Alignment flags, const QString& text, QRectF* boundingRect = nullptr);
void drawText(
    QPainter& painter, const QPointF& point, Qt::Alignment flags, const QString& text, QRectF* boundingRect = nullptr);
// Where drawText would put the text, without drawing it.
QRectF textRect(QPainter& painter, double x, double y, Qt::Alignment flags, const QString& text);
// Circle through three points; r2 receives the squared radius. False for collinear points.
bool circlePPP(const QPointF& p1, const QPointF& p2, const QPointF& p3, QPointF& center, double& r2);
// Smallest circle around the points; radius NaN (centre untouched) for none.
void minCircleAroundPoints(const QVector<QPointF>& points, QPointF& center, double& radius);
double norm2(const QPointF& p);
QString titleString(const QString& text);
QString latinFileName(const QString& text);

// Hit tests of scoring, in target millimetres. The boundary counts as inside.
enum PointClassification { Left = 0, Right = 1, PastEnd = 2, BeforeStart = 3, OnSegment = 4, AtStart = 5, AtEnd = 6 };
enum EdgeType { OnEdge = 0, Crosses = 1, Ignored = 2 };

bool ellipseContains(double cx, double cy, double width, double height, double px, double py);
bool ellipseContains(const QRectF& rect, const QPointF& point);
bool ellipseContains(const QPointF& center, double width, double height, const QPointF& point);
// Inside the implicitly closed polygon, on its outline, or within caliber / 2 of it.
bool polygonContains(const QVector<QPointF>& polygon, const QPointF& point, double caliber);
bool check_breach2edge(const QPointF& point, const QPointF& a, const QPointF& b, double caliber);
int point_classify(const QPointF& point, const QPointF& a, const QPointF& b);
int edgetype(const QPointF& point, const QPointF& a, const QPointF& b);

// qRound for painting: NaN and values outside int range give 0 instead of undefined behaviour.
inline int safeRound(double v)
{
    if (!(std::abs(v) < 2147483000.0))
        return 0;
    return qRound(v);
}
