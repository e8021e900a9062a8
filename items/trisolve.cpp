#include "items/trisolve.h"

#include "targets/util.h"

#include <cmath>
#include <utility>

bool toleranceTest(QPointF p0, QPointF p1, QPointF p2, double tol)
{
    if (std::abs(tol) <= 1e-12)
        return false;
    if (p2.x() == p0.x() && p2.y() == p0.y())
        return false;
    const QPointF a = p1 - p0;
    const QPointF b = p2 - p0;
    const double u = (a.x() * b.x() + a.y() * b.y()) / (b.x() * b.x() + b.y() * b.y());
    const QPointF d = b * u - a;
    return tol >= std::sqrt(d.x() * d.x() + d.y() * d.y());
}

void solve(const QVector<QPointF>& points, QVector<QPointF>& out, int count, double ox, double oy, double sx, double sy,
    int width, int /*tolerance*/)
{
    // resize(0) keeps the capacity: the trace item calls this every frame with the same buffer.
    out.resize(0);
    out.reserve(points.size() * 2);
    if (points.size() < 2 || count < 2)
        return;
    count = std::min(count, points.size());
    const double h = width * 0.5;
    auto toPixels = [&](const QPointF& p) { return QPointF((p.x() + ox) * sx, (p.y() + oy) * sy); };

    QPointF q = toPixels(points.at(0));
    QPointF prevS1(0, 0);
    QPointF prevE1(0, 0);
    QPointF prevE2(0, 0);
    for (int i = 1; i < count; ++i) {
        const QPointF p = toPixels(points.at(i));
        if (p.x() == q.x() && p.y() == q.y())
            continue;
        const QPointF d = p - q;
        QPointF n(0, 1);
        if (d.y() != 0) {
            const double k = d.x() / d.y();
            n = QPointF(1, -k) / std::sqrt(1 + k * k);
        }
        QPointF s1 = q + h * n;
        QPointF s2 = q - h * n;
        // A start vertex behind the previous end line would fold the band over itself.
        if (sameHalfPlane(prevE1, prevE2, s1, prevS1))
            std::swap(s1, s2);
        out.append(s1);
        out.append(s2);
        QPointF e1 = p + h * n;
        QPointF e2 = p - h * n;
        if (sameHalfPlane(q, p, s1, e2))
            std::swap(e1, e2);
        out.append(e1);
        out.append(e2);
        prevS1 = s1;
        prevE1 = e1;
        prevE2 = e2;
        q = p;
    }
}
