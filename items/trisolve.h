#pragma once

#include <QPointF>
#include <QVector>

// Turns the first `count` trace points (target millimetres) into the vertices of one triangle
// strip (pixels) that draws the polyline as a band `width` pixels wide: four vertices per segment,
// ordered so that the joints between segments cover the outer corner of each bend. A point lies at
// ((x + ox) * sx, (y + oy) * sy). Merging of nearly collinear points is not done; `tolerance` is
// accepted for the callers' sake and ignored.
void solve(const QVector<QPointF>& points, QVector<QPointF>& out, int count, double ox, double oy, double sx, double sy,
    int width, int tolerance);

// Whether p1 lies within tol of the infinite line through p0 and p2; false for a tolerance of
// (about) zero and for p0 == p2.
bool toleranceTest(QPointF p0, QPointF p1, QPointF p2, double tol);
