/*
 * Checks two free functions. solve turns the first count input points into triangle-strip vertices
 * in pixel space. toleranceTest says whether a middle point lies close enough to the line through
 * two others. Each *_data table feeds its slot one row per run, and keepsOutputCapacity reuses one
 * buffer across two solves. The expected vertices show that a pixel position is (point + offset) ×
 * scale. Each segment adds four vertices: a pair on either side of its start, then a pair at its
 * end.
 */
#include "items/trisolve.h"

#include <QtTest>

using Points = QVector<QPointF>;
// Registers the vector type so that QTest columns and QFETCH can carry it inside a QVariant.
Q_DECLARE_METATYPE(Points)

class TestTriSolve : public QObject {
    Q_OBJECT

private slots:
    void solveStrip_data();
    void solveStrip();
    void keepsOutputCapacity();
    void toleranceTest_data();
    void toleranceTest();
};

void TestTriSolve::solveStrip_data()
{
    // The columns follow solve's arguments: the points, how many of them to use, offset, scale,
    // strip width in pixels, and the expected vertices.
    QTest::addColumn<Points>("points");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<Points>("strip");

    const QPointF noOffset(0, 0);
    const QPointF unit(1, 1);
    // Fewer than two usable points give an empty strip. The "count below two" row shows that
    // count, not points.size(), sets the limit.
    QTest::newRow("no points") << Points {} << 0 << noOffset << unit << 2 << Points {};
    QTest::newRow("one point") << Points { { 1, 1 } } << 1 << noOffset << unit << 2 << Points {};
    QTest::newRow("count below two") << Points { { 0, 0 }, { 10, 0 } } << 1 << noOffset << unit << 2 << Points {};
    // Every point merges into the first, so no segment remains and the strip is empty.
    QTest::newRow("all points equal") << Points { { 3, 4 }, { 3, 4 }, { 3, 4 } } << 3 << noOffset << unit << 2
                                      << Points {};
    // Width 2 puts each vertex one pixel from the line: (0,0)→(10,0) gives (0,±1) then (10,±1),
    // with the +y vertex first.
    QTest::newRow("one segment") << Points { { 0, 0 }, { 10, 0 } } << 2 << noOffset << unit << 2
                                 << Points { { 0, 1 }, { 0, -1 }, { 10, 1 }, { 10, -1 } };
    QTest::newRow("only count points used") << Points { { 0, 0 }, { 10, 0 }, { 50, 50 } } << 2 << noOffset << unit << 2
                                            << Points { { 0, 1 }, { 0, -1 }, { 10, 1 }, { 10, -1 } };
    QTest::newRow("repeated point skipped") << Points { { 0, 0 }, { 0, 0 }, { 10, 0 } } << 3 << noOffset << unit << 2
                                            << Points { { 0, 1 }, { 0, -1 }, { 10, 1 }, { 10, -1 } };
    // Coincidence is decided in pixels: two millimetre points that land on one pixel position merge.
    QTest::newRow("coincide after transform")
        << Points { { 0, 0 }, { 1e-17, 0 }, { 5, 0 } } << 3 << QPointF(1, 0) << QPointF(2, 2) << 2
        << Points { { 2, 1 }, { 2, -1 }, { 12, 1 }, { 12, -1 } };
    // Worked: (1,2) becomes ((1+1)·2, (2−2)·3) = (4,0) and (3,2) becomes (8,0), so the strip runs
    // along y = 0.
    QTest::newRow("offset and scale") << Points { { 1, 2 }, { 3, 2 } } << 2 << QPointF(1, -2) << QPointF(2, 3) << 2
                                      << Points { { 4, 1 }, { 4, -1 }, { 8, 1 }, { 8, -1 } };
    QTest::newRow("width 3") << Points { { 0, 0 }, { 0, 10 } } << 2 << noOffset << unit << 3
                             << Points { { 1.5, 0 }, { -1.5, 0 }, { 1.5, 10 }, { -1.5, 10 } };
    // The unit normal of a 45° segment has components ±√0.5, which gives one-pixel offsets.
    const double r = std::sqrt(0.5);
    QTest::newRow("diagonal") << Points { { 0, 0 }, { 10, 10 } } << 2 << noOffset << unit << 2
                              << Points { { r, -r }, { -r, r }, { 10 + r, 10 - r }, { 10 - r, 10 + r } };
    // No join vertices are added. The shared middle point appears once as the first segment's end
    // pair and again as the second segment's start pair, so three points give eight vertices.
    QTest::newRow("straight three points")
        << Points { { 0, 0 }, { 10, 0 }, { 20, 0 } } << 3 << noOffset << unit << 2
        << Points { { 0, 1 }, { 0, -1 }, { 10, 1 }, { 10, -1 }, { 10, 1 }, { 10, -1 }, { 20, 1 }, { 20, -1 } };
    // Bending either way, the first start vertex of the second segment lies ahead of the first
    // segment's end (x > 10), on the outer side of the bend.
    QTest::newRow("bend down") << Points { { 0, 0 }, { 10, 0 }, { 10, 10 } } << 3 << noOffset << unit << 2
                               << Points { { 0, 1 }, { 0, -1 }, { 10, 1 }, { 10, -1 }, { 11, 0 }, { 9, 0 }, { 11, 10 },
                                      { 9, 10 } };
    QTest::newRow("bend up") << Points { { 0, 0 }, { 10, 0 }, { 10, -10 } } << 3 << noOffset << unit << 2
                             << Points { { 0, 1 }, { 0, -1 }, { 10, 1 }, { 10, -1 }, { 11, 0 }, { 9, 0 }, { 11, -10 },
                                    { 9, -10 } };
    // Going left first, the normal's start vertex would lie behind the end line: the pair is
    // exchanged, and the end pair follows to the side of the new first start vertex.
    QTest::newRow("bend after leftward segment")
        << Points { { 10, 0 }, { 0, 0 }, { 0, 10 } } << 3 << noOffset << unit << 2
        << Points { { 10, 1 }, { 10, -1 }, { 0, 1 }, { 0, -1 }, { -1, 0 }, { 1, 0 }, { -1, 10 }, { 1, 10 } };
    // Turning back on itself, the second segment keeps the same +y-first pairing as the first.
    QTest::newRow("u-turn") << Points { { 0, 0 }, { 10, 0 }, { 0, 0 } } << 3 << noOffset << unit << 2
                            << Points { { 0, 1 }, { 0, -1 }, { 10, 1 }, { 10, -1 }, { 10, 1 }, { 10, -1 }, { 0, 1 },
                                   { 0, -1 } };
}

void TestTriSolve::solveStrip()
{
    QFETCH(Points, points);
    QFETCH(int, count);
    QFETCH(QPointF, offset);
    QFETCH(QPointF, scale);
    QFETCH(int, width);
    QFETCH(Points, strip);

    // Pre-filled with a sentinel vertex; the size check then shows that solve replaces earlier
    // contents instead of appending to them.
    Points out { { 99, 99 } };
    solve(points, out, count, offset.x(), offset.y(), scale.x(), scale.y(), width, 0);
    QCOMPARE(out.size(), strip.size());
    for (int i = 0; i < strip.size(); ++i) {
        // Each coordinate must match within 1e-9, which is loose enough for the √0.5 of the
        // diagonal row.
        QVERIFY2(std::abs(out[i].x() - strip[i].x()) < 1e-9 && std::abs(out[i].y() - strip[i].y()) < 1e-9,
            qPrintable(QStringLiteral("vertex %1: (%2, %3), expected (%4, %5)")
                           .arg(i)
                           .arg(out[i].x())
                           .arg(out[i].y())
                           .arg(strip[i].x())
                           .arg(strip[i].y())));
    }
}

void TestTriSolve::keepsOutputCapacity()
{
    // The trace item hands the same buffer every frame; a solve must not give its storage away.
    Points points;
    // The points zigzag between y = 0 and y = 3, so no two coincide and the first solve makes 99
    // segments.
    for (int i = 0; i < 100; ++i)
        points.append(QPointF(i, (i % 2) * 3));
    Points out;
    solve(points, out, points.size(), 0, 0, 1, 1, 3, 0);
    const QPointF* storage = out.constData();
    // Worked: 10 points give 9 segments of 4 vertices, 36 in all. That is fewer than the first
    // solve left, so the buffer must shrink in place and keep its data pointer.
    solve(points, out, 10, 0, 0, 1, 1, 3, 0);
    QCOMPARE(out.size(), 36);
    QCOMPARE(out.constData(), storage);
}

void TestTriSolve::toleranceTest_data()
{
    // p0 and p2 define the line, p1 is the point tested, then come the tolerance and the expected
    // answer.
    QTest::addColumn<QPointF>("p0");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("within");

    // Even a point exactly on the line is refused when the tolerance is 0 or 1e-13.
    QTest::newRow("zero tolerance") << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << 0.0 << false;
    QTest::newRow("tiny tolerance") << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << 1e-13 << false;
    // When all three points coincide the answer is false whatever the tolerance.
    QTest::newRow("degenerate line") << QPointF(1, 1) << QPointF(1, 1) << QPointF(1, 1) << 5.0 << false;
    QTest::newRow("on the line") << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << 0.5 << true;
    QTest::newRow("inside tolerance") << QPointF(0, 0) << QPointF(5, 0.4) << QPointF(10, 0) << 0.5 << true;
    // Distance 2 against tolerance 2 passes, so the bound is inclusive.
    QTest::newRow("at the tolerance") << QPointF(0, 0) << QPointF(5, 2) << QPointF(10, 0) << 2.0 << true;
    QTest::newRow("outside tolerance") << QPointF(0, 0) << QPointF(5, 2) << QPointF(10, 0) << 1.0 << false;
    // Distance is measured to the infinite line, not to the segment: p1 at x = 20 lies past p2 yet
    // is only 0.5 off the line.
    QTest::newRow("beyond the segment, on the line")
        << QPointF(0, 0) << QPointF(20, 0.5) << QPointF(10, 0) << 1.0 << true;
    // Worked: (0,2) lies |0−2|/√2 ≈ 1.41 from the line y = x, which is inside 1.5.
    QTest::newRow("slanted line") << QPointF(0, 0) << QPointF(0, 2) << QPointF(10, 10) << 1.5 << true;
    QTest::newRow("negative tolerance") << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << -1.0 << false;
}

void TestTriSolve::toleranceTest()
{
    QFETCH(QPointF, p0);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(double, tol);
    QFETCH(bool, within);
    // The leading :: picks the free function, since this slot has the same name.
    QCOMPARE(::toleranceTest(p0, p1, p2, tol), within);
}

// Runs with a non-GUI application object; nothing here needs a display.
QTEST_GUILESS_MAIN(TestTriSolve)
#include "tst_trisolve.moc"
