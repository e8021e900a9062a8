/*
 * Checks the comparison, geometry, unit-conversion and text helpers from targets/util.h, plus the
 * equality of two value types, with Qt Test. Most checks come in pairs: a *_data slot declares
 * columns and adds named rows, and the slot of the same name reads one row through QFETCH. Qt Test
 * runs that slot once for each row, so a new case needs only a new row. The constants and the pts
 * helper in the anonymous namespace are shared by the rows.
 */
#include "hardware/kavriqzsolver.h"
#include "items/chartcurvepoint.h"
#include "targets/util.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// NaN and Inf are inputs that the helpers must reject: they never compare equal, and safeRound
// turns them into 0.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
// Pi has full double precision, so expected angles can be checked to within 1e-12.
const double Pi = 3.141592653589793;

// Turns a brace list into a QPolygonF so a polygon fits on one row.
QPolygonF pts(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}
} // namespace

class TestUtil : public QObject {
    Q_OBJECT

private slots:
    void equalDouble_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("expected");
        // Together the rows require an absolute band of about 1e-12 around zero: two values inside
        // it are equal even when their signs differ. A value inside the band never equals one
        // outside it, so 2e-12 against 1e-13 is false. Away from zero a relative tolerance
        // applies, which accepts a difference of 1e-13 and rejects one of 3e-12.
        QTest::newRow("zero band") << 0.0 << 1e-13 << true;
        QTest::newRow("band bounds") << 1e-12 << -1e-12 << true;
        QTest::newRow("just out of band") << 1.5e-12 << 0.0 << false;
        QTest::newRow("band against outside") << 2e-12 << 1e-13 << false;
        QTest::newRow("relative 1e-13") << 1.0 << 1.0 + 1e-13 << true;
        QTest::newRow("relative 3e-12") << 1.0 << 1.0 + 3e-12 << false;
        // The gap of 1e-7 is only 1e-13 of 1e6, so the relative test accepts it.
        QTest::newRow("large values") << 1e6 << 1e6 + 1e-7 << true;
        // 1e-11 lies outside the band, and the relative gap between opposite signs is large.
        QTest::newRow("opposite signs") << 1e-11 << -1e-11 << false;
        QTest::newRow("NaN, NaN") << NaN << NaN << false;
        QTest::newRow("NaN, 0") << NaN << 0.0 << false;
        QTest::newRow("inf, inf") << Inf << Inf << false;
        QTest::newRow("inf, 1") << Inf << 1.0 << false;
        QTest::newRow("-0, +0") << -0.0 << 0.0 << true;
    }

    void equalDouble()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, expected);
        // Both argument orders are checked, so equal must be symmetric.
        QCOMPARE(equal<double>(a, b), expected);
        QCOMPARE(equal<double>(b, a), expected);
    }

    void equalPoints_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<bool>("expected");
        // Both coordinates must match: x agrees within the band, but y differs by 5.
        QTest::newRow("band vs outside y") << QPointF(0, 0) << QPointF(1e-13, 5) << false;
        QTest::newRow("relative x") << QPointF(1, 2) << QPointF(1 + 1e-13, 2) << true;
        QTest::newRow("NaN") << QPointF(NaN, 0) << QPointF(NaN, 0) << false;
    }

    void equalPoints()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(bool, expected);
        QCOMPARE(equal<QPointF>(a, b), expected);
    }

    // Outlines compare absolutely: Qt's relative QPointF test would call these large points equal.
    void equalPolygons_data()
    {
        QTest::addColumn<QPolygonF>("a");
        QTest::addColumn<QPolygonF>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same") << pts({ { 1, 2 } }) << pts({ { 1, 2 } }) << true;
        QTest::newRow("within 1e-12") << pts({ { 1, 2 } }) << pts({ { 1 + 5e-13, 2 } }) << true;
        // The same pair of values compares equal as doubles, but outlines demand an absolute
        // difference within 1e-12.
        QTest::newRow("large, 1e-7 apart") << pts({ { 1e6, 0 } }) << pts({ { 1e6 + 1e-7, 0 } }) << false;
        // Polygons of different sizes are unequal, and two empty polygons are equal.
        QTest::newRow("sizes differ") << pts({ { 1, 2 } }) << QPolygonF() << false;
        QTest::newRow("both empty") << QPolygonF() << QPolygonF() << true;
    }

    void equalPolygons()
    {
        QFETCH(QPolygonF, a);
        QFETCH(QPolygonF, b);
        QFETCH(bool, expected);
        QCOMPARE(::equalPolygons(a, b), expected);
    }

    void valueTypeLists()
    {
        const QColor red(Qt::red);
        // QVector equality compares the elements one by one. A difference of 1e-14 in the second
        // member is tolerated, but a different colour is not.
        QVector<ChartCurvePoint> a { { 1, 5, red }, { 2, 6, red } };
        QVector<ChartCurvePoint> b { { 1, 5 + 1e-14, red }, { 2, 6, red } };
        QVector<ChartCurvePoint> c { { 1, 5, red }, { 2, 6, QColor(Qt::blue) } };
        QVERIFY(a == b);
        QVERIFY(a != c);

        using TP = KavriQzSolver::TemplatePoint;
        TP p;
        p.x = 1;
        p.y = 2;
        TP q = p;
        // A coordinate gap of 1e-13 keeps TemplatePoint values equal, while a change in offsetY
        // makes them differ.
        q.x = 1 + 1e-13;
        QVERIFY(QVector<TP>({ p }) == QVector<TP>({ q }));
        q.offsetY = 1;
        QVERIFY(QVector<TP>({ p }) != QVector<TP>({ q }));
    }

    void polarAngle_data()
    {
        QTest::addColumn<QRectF>("vector"); // (x1, y1) -> (x2, y2) as (x1, y1, x2, y2)
        QTest::addColumn<double>("expected");
        // The rows require the angle to lie in [0, 2π): straight down gives 3π/2, not -π/2.
        QTest::newRow("+x") << QRectF(0, 0, 1, 0) << 0.0;
        QTest::newRow("+y") << QRectF(0, 0, 0, 1) << Pi / 2;
        QTest::newRow("-x") << QRectF(0, 0, -1, 0) << Pi;
        QTest::newRow("-y") << QRectF(0, 0, 0, -1) << 3 * Pi / 2;
        QTest::newRow("fourth quadrant") << QRectF(0, 0, 1, -1) << 7 * Pi / 4;
        QTest::newRow("third quadrant") << QRectF(0, 0, -1, -1) << 5 * Pi / 4;
        // Coinciding endpoints have no direction and must yield 0.
        QTest::newRow("coinciding") << QRectF(2, 3, 2, 3) << 0.0;
        QTest::newRow("x within band") << QRectF(0, 0, 1e-13, 1) << Pi / 2;
    }

    void polarAngle()
    {
        QFETCH(QRectF, vector);
        QFETCH(double, expected);
        // QRectF does not normalise negative widths or heights, so width() and height() return the
        // second endpoint unchanged, for example -1.
        const double a = polar_angle(vector.x(), vector.y(), vector.width(), vector.height());
        // On failure the angle is printed with 17 significant digits, so tiny drifts show up.
        QVERIFY2(std::abs(a - expected) < 1e-12, qPrintable(QString::number(a, 'g', 17)));
    }

    void calcAngle()
    {
        // The result is the first vector's angle minus the second's. Here (0,1) is at π/2 and
        // (1,0) is at 0, giving π/2; swapping them gives -π/2. In the third case the angles are
        // atan(0.1) and -atan(0.1), giving 2·atan(0.1).
        QVERIFY(std::abs(calc_angle(0, 0, 0, 1, 0, 0, 1, 0) - Pi / 2) < 1e-12);
        QVERIFY(std::abs(calc_angle(0, 0, 1, 0, 0, 0, 0, 1) + Pi / 2) < 1e-12);
        QVERIFY(std::abs(calc_angle(0, 0, 1, 0.1, 0, 0, 1, -0.1) - 2 * std::atan(0.1)) < 1e-12);
    }

    void sameHalfPlane_data()
    {
        QTest::addColumn<QPointF>("q");
        QTest::addColumn<bool>("expected");
        // The line runs through (0,0) and (1,0), and the reference point (5,1) lies above it. A
        // point on the line counts as not sharing the half-plane.
        QTest::newRow("same side") << QPointF(-3, 2) << true;
        QTest::newRow("on the line") << QPointF(7, 0) << false;
        QTest::newRow("other side") << QPointF(0, -1) << false;
    }

    void sameHalfPlane()
    {
        QFETCH(QPointF, q);
        QFETCH(bool, expected);
        QCOMPARE(::sameHalfPlane(QPointF(0, 0), QPointF(1, 0), QPointF(5, 1), q), expected);
    }

    void intersects_data()
    {
        QTest::addColumn<QVector<qint64>>("ranges");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        // Ranges that only touch at 10 do not intersect. The overlap starts at the larger start
        // and ends at the smaller end, for example 9 to 10.
        QTest::newRow("touching") << QVector<qint64>({ 0, 10, 10, 20 }) << false << qint64(-1) << qint64(-1);
        QTest::newRow("overlap") << QVector<qint64>({ 0, 10, 9, 20 }) << true << qint64(9) << qint64(10);
        QTest::newRow("inside") << QVector<qint64>({ 0, 10, 5, 8 }) << true << qint64(5) << qint64(8);
        // The order of the two ranges does not change the result.
        QTest::newRow("swapped") << QVector<qint64>({ 9, 20, 0, 10 }) << true << qint64(9) << qint64(10);
    }

    void intersects()
    {
        QFETCH(QVector<qint64>, ranges);
        QFETCH(bool, expected);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        // Both outputs start at -1. The touching row expects them still to be -1 after a false
        // result.
        qint64 s = -1;
        qint64 e = -1;
        QCOMPARE(::intersects(ranges[0], ranges[1], ranges[2], ranges[3], &s, &e), expected);
        QCOMPARE(s, start);
        QCOMPARE(e, end);
        // Null output pointers are accepted and give the same result.
        QCOMPARE(::intersects(ranges[0], ranges[1], ranges[2], ranges[3], nullptr, nullptr), expected);
    }

    void units()
    {
        // QCOMPARE on doubles uses Qt's fuzzy comparison, so rounding in the conversion factors
        // does not fail these checks.
        QCOMPARE(yards2meters(100), 91.44);
        QCOMPARE(inches2mm(1), 25.4);
        QCOMPARE(foots2mm(1), 304.8);
        QCOMPARE(foots2meters(10), 3.048);
        QCOMPARE(yards2mm(1), 914.4);
    }

    void circles()
    {
        QPointF c(-1, -1);
        double r2 = -1;
        // r2 is the squared radius. The circle through (0,0), (2,0) and (0,2) has its centre at
        // (1,1) and r² = 1 + 1 = 2.
        QVERIFY(circlePPP(QPointF(0, 0), QPointF(2, 0), QPointF(0, 2), c, r2));
        QCOMPARE(c, QPointF(1, 1));
        QCOMPARE(r2, 2.0);
        c = QPointF(-1, -1);
        // Collinear points have no circle through them: the call returns false, c keeps its
        // sentinel value, and r2 keeps the 2.0 from the earlier call.
        QVERIFY(!circlePPP(QPointF(0, 0), QPointF(1, 1), QPointF(2, 2), c, r2));
        QCOMPARE(c, QPointF(-1, -1));
        QCOMPARE(r2, 2.0);
    }

    void minCircle_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<QPointF>("center");
        QTest::addColumn<double>("radius");
        // The centre lies at (1,y) with 1 + y² = (5 − y)², which gives y = 2.4 and r = √(1 + 5.76)
        // = 2.6.
        QTest::newRow("triangle") << QVector<QPointF>({ { 0, 0 }, { 2, 0 }, { 1, 5 } }) << QPointF(1, 2.4) << 2.6;
        // With collinear points the circle has the two extreme points as its diameter: (0,0) to
        // (3,0) gives centre 1.5 and radius 1.5.
        QTest::newRow("collinear") << QVector<QPointF>({ { 0, 0 }, { 1, 0 }, { 3, 0 } }) << QPointF(1.5, 0) << 1.5;
        QTest::newRow("coinciding") << QVector<QPointF>({ { 4, 4 }, { 4, 4 }, { 4, 4 } }) << QPointF(4, 4) << 0.0;
        QTest::newRow("one") << QVector<QPointF>({ { 3, 7 } }) << QPointF(3, 7) << 0.0;
        QTest::newRow("two") << QVector<QPointF>({ { 0, 0 }, { 6, 8 } }) << QPointF(3, 4) << 5.0;
        QTest::newRow("square with centre") << QVector<QPointF>({ { 0, 0 }, { 2, 2 }, { 1, 1 }, { 2, 0 }, { 0, 2 } })
                                            << QPointF(1, 1) << std::sqrt(2.0);
        QTest::newRow("none") << QVector<QPointF>() << QPointF(-9, -9) << NaN;
    }

    void minCircle()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(QPointF, center);
        QFETCH(double, radius);
        QPointF c(-9, -9);
        double r = -1;
        // Unlike circlePPP, r here is the radius itself, not its square.
        minCircleAroundPoints(points, c, r);
        if (std::isnan(radius)) {
            QVERIFY(std::isnan(r));
        } else {
            QVERIFY2(std::abs(r - radius) < 1e-9, qPrintable(QString::number(r)));
            // The circle must also contain every input point, allowing a slack of 1e-9.
            for (const QPointF& p : points)
                QVERIFY(std::hypot(p.x() - c.x(), p.y() - c.y()) <= r + 1e-9);
        }
        QVERIFY(std::abs(c.x() - center.x()) < 1e-9 && std::abs(c.y() - center.y()) < 1e-9);
    }

    void texts()
    {
        // norm2 returns the Euclidean length: √(9 + 16) = 5.
        QCOMPARE(norm2(QPointF(3, 4)), 5.0);
        // The first character is upper-cased and the rest lower-cased, and an empty string stays
        // empty.
        QCOMPARE(titleString(QStringLiteral("hELLO wORLD")), QStringLiteral("Hello world"));
        QCOMPARE(titleString(QString()), QString());
        // The expected value is whatever QString::toUpper gives for ß, so the result tracks Qt's
        // mapping.
        QCOMPARE(titleString(QStringLiteral("ß")), QStringLiteral("ß").toUpper());
        QCOMPARE(latinFileName(QStringLiteral("a/b:c")), QStringLiteral("a_b_c"));
        const QString mixed = QStringLiteral("Zürich Щ ") + QString::fromUcs4(U"\U0001F600");
        // Each UTF-16 unit outside the accepted set becomes one underscore. ü and Щ each turn into
        // one, and the emoji, a surrogate pair, turns into two. Spaces are kept.
        QCOMPARE(latinFileName(mixed), QStringLiteral("Z_rich _ __"));
    }

    // The anchor decides where the text box lies; probe the bounding rectangle it reports.
    void anchoredText()
    {
        // The image only gives the painter a device to draw on. A tolerance of 1 pixel absorbs
        // differences in font metrics.
        QImage image(400, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QRectF box;
        drawText(painter, 100, 50, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Wg"), &box);
        QVERIFY(std::abs(box.center().x() - 100) < 1);
        QVERIFY(std::abs(box.center().y() - 50) < 1);
        // With only a horizontal flag, the test expects the box's bottom edge at the anchor's y.
        drawText(painter, QPointF(100, 150), Qt::AlignLeft, QStringLiteral("Wg"), &box);
        QVERIFY(std::abs(box.bottom() - 150) < 1);
        QVERIFY(std::abs(box.left() - 100) < 1);
        drawText(painter, 300, 20, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Wg"), &box);
        QVERIFY(std::abs(box.right() - 300) < 1);
        QVERIFY(std::abs(box.top() - 20) < 1);
    }

    void safeRound()
    {
        // NaN, values beyond the int range and infinities all round to 0.
        QCOMPARE(::safeRound(NaN), 0);
        QCOMPARE(::safeRound(1e300), 0);
        QCOMPARE(::safeRound(-Inf), 0);
        // Halves round up (2.5 gives 3), and -7.4 rounds to -7.
        QCOMPARE(::safeRound(2.5), 3);
        QCOMPARE(::safeRound(-7.4), -7);
    }

    void ellipse_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        // The ellipse inscribed in (0,0,10,4) has its centre at (5,2) and semi-axes of 5 and 2.
        // Points on its boundary, such as the vertices, count as inside.
        QTest::newRow("centre") << QPointF(5, 2) << true;
        QTest::newRow("left vertex") << QPointF(0, 2) << true;
        QTest::newRow("bottom vertex") << QPointF(5, 4) << true;
        // This point lies inside the rectangle but outside the ellipse: (4.9/5)² + (1.5/2)² =
        // 0.9604 + 0.5625 = 1.52, which is greater than 1.
        QTest::newRow("corner region") << QPointF(0.1, 0.5) << false;
    }

    void ellipse()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        // All three overloads must agree. The 10 and 4 are the full width and height, not
        // semi-axes.
        QCOMPARE(ellipseContains(QRectF(0, 0, 10, 4), point), inside);
        QCOMPARE(ellipseContains(QPointF(5, 2), 10, 4, point), inside);
        QCOMPARE(ellipseContains(5, 2, 10, 4, point.x(), point.y()), inside);
    }

    void degenerateEllipse()
    {
        // A zero width or height contains nothing, not even the centre.
        QVERIFY(!ellipseContains(QRectF(0, 0, 0, 4), QPointF(0, 2)));
        QVERIFY(!ellipseContains(QPointF(0, 0), 4, 0, QPointF(0, 0)));
    }

    void polygon_data()
    {
        QTest::addColumn<QPolygonF>("polygon");
        QTest::addColumn<double>("caliber");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        const QPolygonF square({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
        QTest::newRow("inside") << square << 0.0 << QPointF(5, 5) << true;
        // Points on an edge or vertex count as inside.
        QTest::newRow("on edge") << square << 0.0 << QPointF(10, 5) << true;
        QTest::newRow("on vertex") << square << 0.0 << QPointF(10, 10) << true;
        // (-5,10) lies on the line of the top edge but beyond its end, so the on-edge test checks
        // the segment's bounds.
        QTest::newRow("edge line past its end") << square << 0.0 << QPointF(-5, 10) << false;
        QTest::newRow("outside") << square << 0.0 << QPointF(-5, 5) << false;
        // The calibre adds a band of half its width around the outline: 1 unit out is inside, 2.1
        // units out is not.
        QTest::newRow("band") << square << 4.0 << QPointF(11, 5) << true;
        QTest::newRow("past band") << square << 4.0 << QPointF(12.1, 5) << false;
        // The corners are rounded. (11.4,11.4) is 1.4·√2 ≈ 1.98 from (10,10), inside the radius of
        // 2, while (11.5,11.5) is ≈ 2.12, outside it.
        QTest::newRow("corner disc") << square << 4.0 << QPointF(11.4, 11.4) << true;
        QTest::newRow("past corner disc") << square << 4.0 << QPointF(11.5, 11.5) << false;
        // A negative calibre adds no band.
        QTest::newRow("negative calibre") << square << -4.0 << QPointF(11, 5) << false;
        const QPolygonF segment = pts({ { 0, 0 }, { 10, 0 } });
        // A two-point polyline has no inside, only its band and the discs at its ends.
        QTest::newRow("segment band") << segment << 4.0 << QPointF(5, 1.9) << true;
        QTest::newRow("segment end disc") << segment << 4.0 << QPointF(11.9, 0) << true;
        QTest::newRow("past segment band") << segment << 4.0 << QPointF(5, 2.1) << false;
        // A single point, two points within 1e-12 of each other, or an empty polygon contain
        // nothing, even with a calibre.
        QTest::newRow("single point") << pts({ { 0, 0 } }) << 4.0 << QPointF(0, 0) << false;
        QTest::newRow("coinciding points") << pts({ { 0, 0 }, { 1e-13, 0 } }) << 4.0 << QPointF(0, 0) << false;
        QTest::newRow("empty") << QPolygonF() << 4.0 << QPointF(0, 0) << false;
        // Crossing parity: the hole of a concave outline is outside.
        const QPolygonF u(
            { { 0, 0 }, { 30, 0 }, { 30, 30 }, { 20, 30 }, { 20, 10 }, { 10, 10 }, { 10, 30 }, { 0, 30 } });
        QTest::newRow("concave arm") << u << 0.0 << QPointF(5, 20) << true;
        QTest::newRow("concave notch") << u << 0.0 << QPointF(15, 20) << false;
        // (15,5) lies in the solid base below the notch, so parity counts it as inside.
        QTest::newRow("ray through a vertex") << u << 0.0 << QPointF(15, 5) << true;
    }

    void polygon()
    {
        QFETCH(QPolygonF, polygon);
        QFETCH(double, caliber);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        QCOMPARE(polygonContains(polygon, point, caliber), inside);
    }

    void classify_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("expected");
        // For the segment from (0,0) to (10,0), the positive y side is Left, and collinear points
        // get their own results: before, at start, on, at end, past.
        QTest::newRow("left") << QPointF(5, 1) << false << int(Left);
        QTest::newRow("right") << QPointF(5, -1) << false << int(Right);
        QTest::newRow("past end") << QPointF(15, 0) << false << int(PastEnd);
        QTest::newRow("before start") << QPointF(-5, 0) << false << int(BeforeStart);
        QTest::newRow("on segment") << QPointF(5, 0) << false << int(OnSegment);
        QTest::newRow("at start") << QPointF(0, 0) << false << int(AtStart);
        QTest::newRow("at end") << QPointF(10, 0) << false << int(AtEnd);
        // Reversing the segment swaps which collinear side is past the end and which is before the
        // start.
        QTest::newRow("reversed past end") << QPointF(-5, 0) << true << int(PastEnd);
        QTest::newRow("reversed before start") << QPointF(15, 0) << true << int(BeforeStart);
    }

    void classify()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, reversed);
        QFETCH(int, expected);
        const QPointF a(0, 0), b(10, 0);
        QCOMPARE(reversed ? point_classify(point, b, a) : point_classify(point, a, b), expected);
    }

    void edgeType_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("expected");
        QTest::newRow("crosses") << QPointF(5, 5) << int(Crosses);
        // For the vertical edge from (10,0) to (10,10), a point to its left at the height of the
        // lower end is ignored, but one at the upper end counts as a crossing. Each shared vertex
        // is thus counted once.
        QTest::newRow("lower end excluded") << QPointF(5, 0) << int(Ignored);
        QTest::newRow("upper end included") << QPointF(5, 10) << int(Crosses);
        QTest::newRow("on the edge") << QPointF(10, 3) << int(OnEdge);
        // A point to the right of the edge is ignored.
        QTest::newRow("beyond the edge") << QPointF(15, 5) << int(Ignored);
    }

    void edgeType()
    {
        QFETCH(QPointF, point);
        QFETCH(int, expected);
        QCOMPARE(edgetype(point, QPointF(10, 0), QPointF(10, 10)), expected);
    }
};

// QTEST_MAIN supplies main(), which runs every private slot. The moc include is needed because
// this .cpp file declares the Q_OBJECT class.
QTEST_MAIN(TestUtil)
#include "tst_util.moc"
