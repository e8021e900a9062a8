#include "items/trisolve.h"

#include "targets/util.h"

#include <algorithm>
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
    if (points.size() < 2 || count < 2) {
        out.resize(0);
        return;
    }
    count = std::min(count, points.size());
    // The trace item calls this for every item it repaints, every frame, with the same buffer: the
    // vertices are written through a pointer into room for four per segment and the buffer is cut
    // to what was written, which keeps its capacity and only initialises room it did not have.
    const int room = 4 * (count - 1);
    if (out.size() < room)
        out.resize(room);
    QPointF* v = out.data();
    const QPointF* in = points.constData();
    const double h = width * 0.5;
    auto toPixels = [&](const QPointF& p) { return QPointF((p.x() + ox) * sx, (p.y() + oy) * sy); };

    QPointF q = toPixels(in[0]);
    QPointF prevS1(0, 0);
    QPointF prevE1(0, 0);
    QPointF prevE2(0, 0);
    for (int i = 1; i < count; ++i) {
        const QPointF p = toPixels(in[i]);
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
        QPointF e1 = p + h * n;
        QPointF e2 = p - h * n;
        if (sameHalfPlane(q, p, s1, e2))
            std::swap(e1, e2);
        *v++ = s1;
        *v++ = s2;
        *v++ = e1;
        *v++ = e2;
        prevS1 = s1;
        prevE1 = e1;
        prevE2 = e2;
        q = p;
    }
    out.resize(int(v - out.data()));
}
