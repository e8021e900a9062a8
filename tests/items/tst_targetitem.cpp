/*
 * Checks the target item's view geometry and state apart from input: the mapping from target
 * millimetres to pixels and scroll values, zoom bounds, the fit, rect, ring and around-a-point
 * zooms, the moving and zooming pulses, switching and deleting descriptors, binding trace children
 * on completion, and focus policy. Each test gets a fresh fixture and mostly a stack TestTarget
 * that starts on the fixture's air rifle with its 80 mm world. elementTarget supplies a descriptor
 * whose rings can only be found through its elements. Values are read after layout or
 * recalcGeometry, and signal spies check that a write leaving a value as it was emits nothing.
 */
#include "targetfixture.h"

#include "items/traceitem.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Marks a gap in a rings table and a result that is not a number.
const double NaN = std::numeric_limits<double>::quiet_NaN();
}

class TestTargetItem : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetFixture> fixture;

    // A target whose rings table is all gaps, so zoomToRing walks its scoring elements.
    TargetDescriptor* elementTarget()
    {
        TargetDescriptor* d = fixture->plain(QRectF(-100, -100, 200, 200));
        d->set_rings(QVector<qreal>(10, NaN));
        auto add = [d](TargetElement::Type type, bool enabled, double result, QRectF rect, double penWidth) {
            auto* e = new TargetElement();
            e->set_type(type);
            e->set_resultEnabled(enabled);
            e->set_result(result);
            e->set_rect(rect);
            e->set_penWidth(penWidth);
            d->appendElement(e);
            return e;
        };
        // Only the last three elements can answer a ring: the text, the disabled ellipse and the
        // ellipse with a NaN result come first and are passed over, so ring 7 reaches the 7.9
        // ellipse.
        add(TargetElement::Text, true, 7, QRectF(0, 0, 1, 1), 0);
        add(TargetElement::Ellipse, false, 7, QRectF(0, 0, 1, 1), 0);
        add(TargetElement::Ellipse, true, NaN, QRectF(0, 0, 1, 1), 0);
        add(TargetElement::Ellipse, true, 7.9, QRectF(10, 20, 40, 40), 5);
        TargetElement* poly = add(TargetElement::Polyline, true, 8, QRectF(), 2);
        poly->set_polygon(QPolygonF({ QPointF(-60, -60), QPointF(-20, -60), QPointF(-40, -20) }));
        add(TargetElement::Ellipse, true, 11, QRectF(-10, -10, 20, 20), 0);
        return d;
    }

private slots:
    // A fresh catalogue for each test, so edits to its descriptors' worlds stay within one test.
    void init() { fixture.reset(new TargetFixture()); }
    void cleanup() { fixture.reset(); }

    void showsFirstTargetOfTheList()
    {
        // A new item shows the air rifle at centre (0, 0) and level 1; its background is both its
        // visual child and its QObject child.
        TestTarget item;
        QCOMPARE(item.descriptor(), fixture->airRifle);
        QCOMPARE(item.center(), QPointF(0, 0));
        QCOMPARE(item.zoomLevel(), 1.0);
        QCOMPARE(item.background()->parentItem(), &item);
        QCOMPARE(item.background()->parent(), &item);
        // The 80 mm world on 300 × 200 is bound by the height: 200 / 80 = 2.5 px/mm.
        item.layout(300, 200);
        COMPARE_POINT(item.targetScale(), QPointF(2.5, 2.5));
        QCOMPARE(item.background()->size(), QSizeF(300, 200));
    }

    void noDescriptorBeforeTheCatalogue()
    {
        // Dropping the fixture first leaves the item without a descriptor, so every mapping value
        // is zero.
        fixture.reset();
        TestTarget item;
        QVERIFY(!item.descriptor());
        item.layout(300, 200);
        QCOMPARE(item.targetScale(), QPointF(0, 0));
        QCOMPARE(item.centerPx(), QPointF(0, 0));
        QCOMPARE(item.scrollRatio(), QPointF(0, 0));
        // Without a mapping a pixel has no length in mm: a drag must not wreck the centre.
        item.pan(10, 10);
        QCOMPARE(item.center(), QPointF(0, 0));
    }

    void mapping_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("center");
        // The world is 100 x 50 mm (aspect 2).
        const struct {
            const char* name;
            double w, h;
        } shapes[] = { { "world fills the width", 300, 300 }, { "world fills the height", 400, 100 },
            { "same aspect", 400, 200 } };
        // Against the 2:1 world, 300 × 300 is width-bound (3 against 6 px/mm), 400 × 100
        // height-bound (4 against 2) and 400 × 200 matches (4 and 4); each is tried at two levels
        // and two centres.
        for (const auto& shape : shapes) {
            for (double zoom : { 1.0, 2.5 }) {
                for (QPointF c : { QPointF(0, 0), QPointF(5, -3) }) {
                    QTest::addRow("%s, zoom %g, centre (%g, %g)", shape.name, zoom, c.x(), c.y())
                        << shape.w << shape.h << zoom << c;
                }
            }
        }
    }

    void mapping()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, zoom);
        QFETCH(QPointF, center);
        const double ww = 100;
        const double wh = 50;
        TestTarget item;
        item.set_descriptor(fixture->plain(QRectF(-50, -25, ww, wh)));
        item.set_center(center);
        item.set_zoomLevel(zoom);
        item.layout(w, h);

        // The whole world fits at zoom 1: the tighter axis decides the scale.
        const double s = zoom * std::min(w / ww, h / wh);
        // Example 300 × 300, level 2.5, centre (5, -3): s = 7.5, centre pixel (112.5, 172.5),
        // offset (15, 23), ratio (0.4, 0.8) and scroll position (0.35, 0.04).
        COMPARE_POINT(item.targetScale(), QPointF(s, s));
        COMPARE_POINT(item.centerPx(), QPointF(0.5 * w - center.x() * s, 0.5 * h - center.y() * s));
        COMPARE_POINT(item.targetOffset(), QPointF(0.5 * w / s - center.x(), 0.5 * h / s - center.y()));
        // The ratio is the visible span over the world per axis; the position is the visible
        // span's left or top edge as a fraction of the world, plus 0.5 because this world is
        // centred on (0, 0).
        COMPARE_POINT(item.scrollRatio(), QPointF(w / s / ww, h / s / wh));
        COMPARE_POINT(item.scrollPosition(),
            QPointF((center.x() - 0.5 * w / s) / ww + 0.5, (center.y() - 0.5 * h / s) / wh + 0.5));
        // Centred at level 1 the tighter axis shows exactly the world, so the smaller ratio is 1.
        if (zoom == 1.0 && center.isNull())
            QVERIFY(qFuzzyCompare(std::min(item.scrollRatio().x(), item.scrollRatio().y()), 1.0));

        // Face and overlays place every target point on the same pixel, and pointToMM inverts it.
        const QPointF scale = item.targetScale();
        for (QPointF p : { QPointF(0, 0), QPointF(12.5, -7), QPointF(-50, 25) }) {
            // Overlays put p at the centre pixel plus p × scale, the face at (p + offset) × scale;
            // they agree because offset × scale equals the centre pixel.
            const QPointF px = item.centerPx() + QPointF(p.x() * scale.x(), p.y() * scale.y());
            const QPointF face(
                (p.x() + item.targetOffset().x()) * scale.x(), (p.y() + item.targetOffset().y()) * scale.y());
            COMPARE_POINT(face, px);
            COMPARE_POINT(item.pointToMM(px), p);
        }
    }

    void degenerateGeometryZeroesTheMapping_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("width 0") << 0;
        QTest::newRow("empty world") << 1;
        QTest::newRow("zoom 0") << 2;
    }

    void degenerateGeometryZeroesTheMapping()
    {
        QFETCH(int, which);
        TestTarget item;
        item.set_center(QPointF(5, -3));
        item.layout(300, 200);
        QVERIFY(!item.targetScale().isNull());
        QSignalSpy scaleSpy(&item, &TargetItem::targetScaleChanged);
        QSignalSpy ratioSpy(&item, &TargetItem::scrollRatioChanged);
        // Each row breaks one input of the scale, a zero width, a null world or a zero level, and
        // each zeroes all five values with one signal each for scale and ratio.
        if (which == 0)
            item.setWidth(0);
        else if (which == 1)
            fixture->airRifle->set_world(QRectF());
        else
            item.set_zoomLevel(0);
        item.recalcGeometry();
        QCOMPARE(item.targetScale(), QPointF(0, 0));
        QCOMPARE(item.targetOffset(), QPointF(0, 0));
        QCOMPARE(item.centerPx(), QPointF(0, 0));
        QCOMPARE(item.scrollPosition(), QPointF(0, 0));
        QCOMPARE(item.scrollRatio(), QPointF(0, 0));
        QCOMPARE(scaleSpy.count(), 1);
        QCOMPARE(ratioSpy.count(), 1);
        // A second pass over the same zero mapping is silent.
        item.recalcGeometry();
        QCOMPARE(scaleSpy.count(), 1);
    }

    void zoomInAndOutClamp()
    {
        TestTarget item;
        QSignalSpy spy(&item, &TargetItem::zoomLevelChanged);
        item.set_zoomLevel(15);
        spy.clear();
        // 15 is the upper bound: zoomIn there neither changes nor emits, and neither does zoomOut
        // at the lower bound 1.
        item.zoomIn();
        QCOMPARE(item.zoomLevel(), 15.0);
        QCOMPARE(spy.count(), 0);

        item.set_zoomLevel(1);
        spy.clear();
        item.zoomOut();
        QCOMPARE(item.zoomLevel(), 1.0);
        QCOMPARE(spy.count(), 0);

        // The setter stores out-of-range levels; the next operation brings them back.
        item.set_zoomLevel(30);
        QCOMPARE(item.zoomLevel(), 30.0);
        item.zoomIn();
        QCOMPARE(item.zoomLevel(), 15.0);

        // Zooming in multiplies the level by 1.2, 2 giving 2.4, and zooming out divides it back to
        // 2.
        item.set_zoomLevel(2);
        item.zoomIn(true);
        QCOMPARE(item.zoomLevel(), 2.4);
        item.zoomOut(true);
        QCOMPARE(item.zoomLevel(), 2.0);
    }

    void crossedBoundsTakeTheLowerBound()
    {
        TestTarget item;
        item.layout(200, 200);
        // With the minimum above the maximum, every operation lands on the minimum: zoomIn from 1,
        // zoomOut from 5 and zoomToRect all give 2.
        item.set_minimumZoomLevel(2);
        item.set_maximumZoomLevel(1);
        item.zoomIn();
        QCOMPARE(item.zoomLevel(), 2.0);
        item.set_zoomLevel(5);
        item.zoomOut();
        QCOMPARE(item.zoomLevel(), 2.0);
        item.set_zoomLevel(5);
        item.zoomToRect(QRectF(-1, -1, 2, 2));
        QCOMPARE(item.zoomLevel(), 2.0);
    }

    void zoomToFitWritesNothingWhenFitted_data()
    {
        QTest::addColumn<bool>("animate");
        QTest::newRow("direct") << false;
        QTest::newRow("animated") << true;
    }

    void zoomToFitWritesNothingWhenFitted()
    {
        QFETCH(bool, animate);
        TestTarget item;
        QSignalSpy centerSpy(&item, &TargetItem::centerChanged);
        QSignalSpy zoomSpy(&item, &TargetItem::zoomLevelChanged);
        // The new item is already fitted, so neither a direct nor an animated fit emits a change
        // of centre or level.
        item.zoomToFit(animate);
        QCOMPARE(centerSpy.count(), 0);
        QCOMPARE(zoomSpy.count(), 0);

        item.set_center(QPointF(3, 4));
        item.set_zoomLevel(0.5);
        centerSpy.clear();
        zoomSpy.clear();
        item.zoomToFit(animate);
        QCOMPARE(item.center(), QPointF(0, 0));
        // Level 1 itself, not the minimum bound.
        item.set_minimumZoomLevel(3);
        item.set_center(QPointF(1, 1));
        item.zoomToFit(animate);
        QCOMPARE(item.zoomLevel(), 1.0);
    }

    void zoomToRect()
    {
        TestTarget item;
        item.layout(200, 200);
        item.set_zoomLevel(3);
        item.set_center(QPointF(7, 7));
        QSignalSpy spy(&item, &TargetItem::zoomLevelChanged);
        // A rect of zero width is ignored: no signal, and the centre stays at (7, 7).
        item.zoomToRect(QRectF(10, 10, 0, 30));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(item.center(), QPointF(7, 7));

        // Twice the world is level 0.5 before clamping.
        item.zoomToRect(QRectF(-70, -90, 160, 100));
        // The larger side decides the level and the centre goes to the rect's centre, (10, -40);
        // the 0.5 is raised to the lower bound 1.
        QCOMPARE(item.zoomLevel(), 1.0);
        QCOMPARE(item.center(), QPointF(10, -40));

        // Here the 20 mm width decides over the 5 mm height: 80 / 20 = 4, centred at (10, 2.5).
        item.zoomToRect(QRectF(0, 0, 20, 5));
        QCOMPARE(item.zoomLevel(), 4.0);
        QCOMPARE(item.center(), QPointF(10, 2.5));

        // The property form zooms and always reads back empty.
        item.setProperty("zoomRect", QRectF(-20, -20, 40, 40));
        // The 40 mm square gives 80 / 40 = 2.
        QCOMPARE(item.zoomLevel(), 2.0);
        QCOMPARE(item.zoomRect(), QRectF(0, 0, 0, 0));
    }

    void zoomToRing_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("ring");
        QTest::addColumn<QPointF>("center");
        QTest::addColumn<double>("zoom");
        // 0: air rifle (world 80 mm), 1: law-enforcement figure in a 600 mm world, 2: rings only by element.
        QTest::newRow("air rifle 10 (clamped)") << 0 << 10 << QPointF(0, 0) << 15.0;
        // Every row starts from centre (7, 7) and level 3, so a fit shows as centre 0 and level 1.
        // Ring 1 of the air rifle gives 80 / 45.5; rings 0, 11 and -1 have no entry and fit.
        QTest::newRow("air rifle 1") << 0 << 1 << QPointF(0, 0) << 80 / 45.5;
        QTest::newRow("air rifle 0 fits") << 0 << 0 << QPointF(0, 0) << 1.0;
        QTest::newRow("air rifle 11 fits") << 0 << 11 << QPointF(0, 0) << 1.0;
        QTest::newRow("air rifle -1 fits") << 0 << -1 << QPointF(0, 0) << 1.0;
        // The figure finds ring 6 in its table (600 / 500) and ring 5 among its elements (600 /
        // 510); ring 3 is found in neither, so it fits.
        QTest::newRow("figure 6 by table") << 1 << 6 << QPointF(0, 0) << 600 / 500.0;
        QTest::newRow("figure 5 by element") << 1 << 5 << QPointF(0, 0) << 600 / 510.0;
        QTest::newRow("figure 3 fits") << 1 << 3 << QPointF(0, 0) << 1.0;
        // Element boxes grow by the pen width on each side: 40 + 2 × 5 = 50 mm gives 200 / 50 = 4
        // about (30, 40), the polyline's 40 + 2 × 2 = 44 mm gives 200 / 44 about (-40, -40), and
        // the pen-less 20 mm ring 11 gives 10 although 11 lies past the 10-entry table.
        QTest::newRow("element 7 (7.9 truncated)") << 2 << 7 << QPointF(30, 40) << 4.0;
        QTest::newRow("polyline 8") << 2 << 8 << QPointF(-40, -40) << 200 / 44.0;
        QTest::newRow("11 outside the table walks") << 2 << 11 << QPointF(0, 0) << 10.0;
        QTest::newRow("no element fits") << 2 << 3 << QPointF(0, 0) << 1.0;
        QTest::newRow("0 fits") << 2 << 0 << QPointF(0, 0) << 1.0;
    }

    void zoomToRing()
    {
        QFETCH(int, target);
        QFETCH(int, ring);
        QFETCH(QPointF, center);
        QFETCH(double, zoom);
        TargetDescriptor* d = fixture->airRifle;
        if (target == 1) {
            d = fixture->lawEnforcement;
            // A world wider than the figure, so that the figure's own box differs from a fit.
            d->set_world(QRectF(-300, -300, 600, 600));
        } else if (target == 2) {
            d = elementTarget();
        }
        TestTarget item;
        item.set_descriptor(d);
        item.layout(300, 300);
        // Starting away from the fit, so that a fit still shows as a change.
        item.set_center(QPointF(7, 7));
        item.set_zoomLevel(3);
        item.zoomToRing(ring);
        COMPARE_POINT(item.center(), center);
        QVERIFY2(qFuzzyCompare(item.zoomLevel(), zoom), qPrintable(QString::number(item.zoomLevel())));
    }

    void operationsWithoutDescriptor()
    {
        TestTarget item;
        item.layout(200, 200);
        item.set_descriptor(nullptr);
        item.set_center(QPointF(1, 2));
        item.set_zoomLevel(2);
        // Without a descriptor the fit, rect and ring zooms leave centre and level alone.
        item.zoomToFit();
        item.zoomToRect(QRectF(0, 0, 10, 10));
        item.zoomToRing(5);
        QCOMPARE(item.center(), QPointF(1, 2));
        QCOMPARE(item.zoomLevel(), 2.0);
        // The last world's mapping stays, so pan and zoom still act.
        item.recalcGeometry();
        // Pan adds pixels over the scale to the centre: level 2 on 200 px over 80 mm is 5 px/mm,
        // so 5 px is 1 mm and x goes from 1 to 2.
        item.pan(5, 0);
        QCOMPARE(item.center(), QPointF(1 + 5 / item.targetScale().x(), 2));
        // zoomIn still multiplies by 1.2 here: 2 becomes 2.4.
        item.zoomIn();
        QCOMPARE(item.zoomLevel(), 2.4);
    }

    void zoomAroundKeepsThePoint_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("animate");
        QTest::newRow("in, direct") << 2.0 << QPointF(50, 30) << false;
        QTest::newRow("in, animated") << 2.0 << QPointF(50, 30) << true;
        // zoomAround does not clamp: 0.75 is kept although it lies below level 1.
        QTest::newRow("out, off centre") << 0.75 << QPointF(290, 10) << false;
        QTest::newRow("at the centre") << 4.0 << QPointF(150, 100) << false;
    }

    void zoomAroundKeepsThePoint()
    {
        QFETCH(double, level);
        QFETCH(QPointF, point);
        QFETCH(bool, animate);
        TestTarget item;
        item.layout(300, 200);
        // The millimetre point under the pixel is the same before and after, animated or not;
        // (150, 100) is the centre pixel of 300 × 200.
        const QPointF before = item.pointToMM(point);
        item.zoomAround(level, point, animate);
        QCOMPARE(item.zoomLevel(), level);
        item.recalcGeometry();
        COMPARE_POINT(item.pointToMM(point), before);
    }

    void zoomAroundIgnoresSameOrNonPositiveLevels()
    {
        TestTarget item;
        item.layout(300, 200);
        QSignalSpy zoomSpy(&item, &TargetItem::zoomLevelChanged);
        QSignalSpy centerSpy(&item, &TargetItem::centerChanged);
        // 1.0 is the current level and 0 and -2 are not positive, so none of the three writes
        // level or centre.
        for (double level : { 1.0, 0.0, -2.0 })
            item.zoomAround(level, QPointF(10, 10));
        QCOMPARE(zoomSpy.count(), 0);
        QCOMPARE(centerSpy.count(), 0);
    }

    void centreChangePulsesMovingFlags_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QStringList>("expected");
        // set_center pulses moving on and off, then the flag of each axis that changed, then emits
        // centerChanged; a move of 1e-13 counts as none and emits nothing.
        QTest::newRow("horizontal") << QPointF(
            5, 0) << QStringList { "moving 1", "moving 0", "horizontally 1", "horizontally 0", "centre (5, 0)" };
        QTest::newRow("vertical") << QPointF(
            0, -2) << QStringList { "moving 1", "moving 0", "vertically 1", "vertically 0", "centre (0, -2)" };
        QTest::newRow("within tolerance") << QPointF(1e-13, 0) << QStringList {};
    }

    void centreChangePulsesMovingFlags()
    {
        QFETCH(QPointF, to);
        QFETCH(QStringList, expected);
        TestTarget item;
        QCOMPARE(item.center(), QPointF(0, 0));
        QStringList log;
        connect(&item, &TargetItem::movingChanged, [&](bool on) { log << QStringLiteral("moving %1").arg(on); });
        connect(&item, &TargetItem::movingHorizontallyChanged,
            [&](bool on) { log << QStringLiteral("horizontally %1").arg(on); });
        connect(&item, &TargetItem::movingVerticallyChanged,
            [&](bool on) { log << QStringLiteral("vertically %1").arg(on); });
        connect(&item, &TargetItem::centerChanged,
            [&](QPointF c) { log << QStringLiteral("centre (%1, %2)").arg(c.x()).arg(c.y()); });
        QSignalSpy just(&item, &TargetItem::centerJustChanged);
        item.set_center(to);
        QCOMPARE(log, expected);
        if (!expected.isEmpty()) {
            QCOMPARE(just.count(), 1);
            // centerJustChanged carries the previous centre as its second argument.
            QCOMPARE(just.at(0).at(1).toPointF(), QPointF(0, 0));
        }
    }

    void zoomChangePulsesZooming()
    {
        TestTarget item;
        QSignalSpy spy(&item, &TargetItem::zoomingChanged);
        item.set_zoomLevel(2);
        // Two emissions: zooming rises and falls around the change and ends false.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QVERIFY(!item.zooming());
    }

    void descriptorChanges()
    {
        TestTarget item;
        item.layout(300, 300);
        item.set_zoomLevel(2);
        TargetDescriptor* shifted = fixture->plain(QRectF(0, 0, 40, 20));
        QSignalSpy pre(&item, &TargetItem::descriptorPreChanged);
        // Switching announces the old descriptor through descriptorPreChanged, keeps the level and
        // centres on the new world: (0, 0, 40, 20) gives (20, 10).
        item.set_descriptor(shifted);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(pre.at(0).at(0).value<TargetDescriptor*>(), fixture->airRifle);
        QCOMPARE(item.center(), QPointF(20, 10));
        QCOMPARE(item.zoomLevel(), 2.0);
        QCOMPARE(item.worldRect(), QRectF(0, 0, 40, 20));

        // The world follows the descriptor's later changes.
        shifted->set_world(QRectF(-10, -10, 40, 40));
        // The new world (-10, -10, 40, 40) recentres the view at once, before any recalcGeometry.
        QCOMPARE(item.center(), QPointF(10, 10));
        item.recalcGeometry();
        const QPointF scale = item.targetScale();

        // None keeps the geometry of the last world.
        item.set_descriptor(nullptr);
        QCOMPARE(item.worldRect(), QRectF(-10, -10, 40, 40));
        item.recalcGeometry();
        QCOMPARE(item.targetScale(), scale);

        // A dropped descriptor no longer moves the view.
        shifted->set_world(QRectF(100, 100, 10, 10));
        QCOMPARE(item.center(), QPointF(10, 10));

        item.set_descriptor(shifted);
        QSignalSpy changed(&item, &TargetItem::descriptorChanged);
        // Deleting the shown descriptor clears it and emits descriptorChanged once, with null.
        delete shifted;
        QVERIFY(!item.descriptor());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<TargetDescriptor*>(), nullptr);
    }

    void completionBindsTraceChildren()
    {
        TestTarget item;
        TestTarget other;
        auto* unbound = new TraceItem(&item);
        auto* elsewhere = new TraceItem(&item);
        elsewhere->set_targetItem(&other);
        auto* bound = new TraceItem(&item);
        bound->set_targetItem(&item);
        auto* nested = new TraceItem(new QQuickItem(&item));
        QSignalSpy elsewherePre(elsewhere, &TraceItem::targetItemPreChanged);
        QSignalSpy boundChanged(bound, &TraceItem::targetItemChanged);
        // componentComplete binds direct TraceItem children to this item: the unbound one and the
        // one bound elsewhere are taken over, the latter announcing it once; the one already bound
        // emits nothing, and the one under an intermediate item stays unbound.
        item.classBegin();
        item.componentComplete();
        QCOMPARE(unbound->targetItem(), &item);
        QCOMPARE(elsewhere->targetItem(), &item);
        QCOMPARE(elsewherePre.count(), 1);
        QCOMPARE(boundChanged.count(), 0);
        QVERIFY(!nested->targetItem());
    }

    void focusPolicy()
    {
        TestTarget item;
        // The policy starts at NoFocus; the setter returns whether it changed, StrongFocus turns
        // tab focus on and ClickFocus turns it off.
        QCOMPARE(item.focusPolicy(), Qt::NoFocus);
        QVERIFY(item.set_focusPolicy(Qt::StrongFocus));
        QVERIFY(item.activeFocusOnTab());
        QVERIFY(!item.set_focusPolicy(Qt::StrongFocus));
        QVERIFY(item.set_focusPolicy(Qt::ClickFocus));
        QVERIFY(!item.activeFocusOnTab());
        // Tab focus switched on from QML shows in the policy.
        item.setActiveFocusOnTab(true);
        QCOMPARE(int(item.focusPolicy()), Qt::TabFocus | Qt::ClickFocus);

        QSignalSpy spy(&item, &TargetItem::focusReasonChanged);
        // The reason setter likewise returns true only on a change and emits once.
        QVERIFY(item.set_focusReason(Qt::TabFocusReason));
        QVERIFY(!item.set_focusReason(Qt::TabFocusReason));
        QCOMPARE(spy.count(), 1);
        // Without active focus there is no visual focus, whatever the reason.
        QVERIFY(!item.visualFocus());
    }
};

QTEST_MAIN(TestTargetItem)
#include "tst_targetitem.moc"
