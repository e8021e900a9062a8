/*
 * Checks how target faces turn a hit into a score. makeTarget builds an air pistol face centred on
 * the origin with one named change and attaches a simple or complex calculator with the given
 * decimals and inward flags. breachScore then asks the descriptor for a point's score at a
 * calibre, and each data row's expected value is worked out from the ring limits. Other tests
 * cover a descriptor without a calculator, the link between calculator and target, calculator
 * setter signals, the calibre-widened hit test of single elements, and scores on faces from the
 * manager's builders. One manager, built with no builders, serves the whole case.
 */
#include "targets/targetmanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {
// Marks rows whose score must itself be NaN; since NaN never compares equal, those rows are tested
// with isnan.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Ring 1 to ring 10 diameters. At calibre 4.5 each limit is the radius plus 2.25, e.g. ring 10:
// 5.75 + 2.25 = 8.
QVector<qreal> airPistolRings()
{
    return { 155.5, 139.5, 123.5, 107.5, 91.5, 75.5, 59.5, 43.5, 27.5, 11.5 };
}

// A scoring element with resultEnabled set, whose result the complex calculator can use in place
// of the ring score.
TargetElement* zone(TargetElement::Type type, const QRectF& rect, double result)
{
    auto* e = new TargetElement();
    e->set_type(type);
    e->set_rect(rect);
    e->set_resultEnabled(true);
    e->set_result(result);
    return e;
}

// A clipping element; the clip rows below show how hits outside it score.
TargetElement* clipRect(const QRectF& rect)
{
    auto* e = new TargetElement();
    e->set_rect(rect);
    e->set_clip(true);
    return e;
}
} // namespace

class TestScoring : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetManager> manager;

    // A named face: the rings and elements each scoring rule needs.
    TargetDescriptor* makeTarget(const QString& face, bool complex, bool decimals, bool inward)
    {
        // Parented to the shared manager; breachScore deletes each one after use.
        auto* t = new TargetDescriptor(manager.get());
        // Hits farther out than this world, grown by half a calibre, score 0 with either
        // calculator once the ring count is valid.
        t->set_world(QRectF(-85, -85, 170, 170));
        QVector<qreal> rings = airPistolRings();
        // Each face name picks one change to the rings or one extra element; any other name, such
        // as "plain", keeps the ten rings unchanged.
        if (face == "nine rings")
            rings.removeLast();
        else if (face == "eleven rings")
            rings.append(5);
        else if (face == "no rings")
            rings.clear();
        else if (face == "rings 5 to 10")
            rings[0] = rings[1] = rings[2] = rings[3] = NaN;
        else if (face == "no ten ring")
            rings[9] = NaN;
        else if (face == "small world")
            t->set_world(QRectF(-10, -10, 20, 20));
        else if (face == "clip right half")
            t->appendElement(clipRect(QRectF(5, -50, 45, 100)));
        else if (face == "clip text only") {
            auto* text = new TargetElement();
            text->set_type(TargetElement::Text);
            text->set_clip(true);
            text->set_rect(QRectF(50, 50, 1, 1));
            t->appendElement(text);
        } else if (face == "zone 5 over ten") {
            t->appendElement(zone(TargetElement::Ellipse, QRectF(-10, -10, 20, 20), 5));
        } else if (face == "zones 5 and 7") {
            t->appendElement(zone(TargetElement::Ellipse, QRectF(-10, -10, 20, 20), 5));
            t->appendElement(zone(TargetElement::Ellipse, QRectF(-3, -3, 6, 6), 7));
        } else if (face == "outward zone 5") {
            TargetElement* e = zone(TargetElement::Ellipse, QRectF(-10, -10, 20, 20), 5);
            e->set_inward(false);
            t->appendElement(e);
        } else if (face == "zone NaN") {
            t->appendElement(zone(TargetElement::Ellipse, QRectF(-10, -10, 20, 20), NaN));
        } else if (face == "zone text") {
            t->appendElement(zone(TargetElement::Text, QRectF(-10, -10, 20, 20), 5));
        } else if (face == "invisible zone") {
            TargetElement* e = zone(TargetElement::Ellipse, QRectF(-10, -10, 20, 20), 5);
            e->set_visible(false);
            t->appendElement(e);
        } else if (face == "after-ring zone 3") {
            TargetElement* e = zone(TargetElement::Rectangle, QRectF(70, -10, 15, 20), 3);
            e->set_calcAfterRings(true);
            t->appendElement(e);
        } else if (face == "after-ring zone, no ten ring") {
            rings[9] = NaN;
            TargetElement* e = zone(TargetElement::Ellipse, QRectF(-5, -5, 10, 10), 4);
            e->set_calcAfterRings(true);
            t->appendElement(e);
        } else if (face == "nine rings, zone 5") {
            rings.removeLast();
            t->appendElement(zone(TargetElement::Ellipse, QRectF(-10, -10, 20, 20), 5));
        }
        // Set after the branches because several faces edit this local copy of the rings.
        t->set_rings(rings);
        // The calculator is parented to t, so it is destroyed along with t.
        ScoreCalculator* calculator = complex ? static_cast<ScoreCalculator*>(new ComplexScoreCalculator(t))
                                              : static_cast<ScoreCalculator*>(new SimpleScoreCalculator(t));
        calculator->set_decimals(decimals);
        calculator->set_inward(inward);
        t->set_scoreCalculator(calculator);
        return t;
    }

private slots:
    void initTestCase() { manager.reset(new TargetManager(QVector<TargetBuilder>(), nullptr)); }
    void cleanupTestCase() { manager.reset(); }

    void breachScore_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("complex");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<bool>("inward");
        QTest::addColumn<double>("caliber");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("expected");

        // Air pistol rings, centre (0, 0), calibre 4.5: the limits of rings 10..1 are 8, 16, ..., 80.
        for (bool complex : { false, true }) {
            // Unless a row says otherwise, both calculators must give the same value. The small
            // world is 10 wide each side: 12.25 is 10 + 2.25 and still scores 9 + 3.75/8 = 9.47,
            // shown 9.4, while 12.3 scores 0. Calibre 11.5 outward shrinks the ten limit to 5.75 −
            // 5.75 = 0, yet the centre keeps the full ten.
            const QByteArray k = complex ? "complex: " : "simple: ";
            // Decimal scores follow ring + (limit − distance)/8, cut to one decimal and capped at
            // 10.9. At (3, 4) the distance 5 gives 10 + 3/8 = 10.375, shown 10.3; at (−18, −24)
            // the distance 30 gives 7.25, shown 7.2. Outward gauging subtracts half the calibre
            // instead, so the ten limit becomes 3.5 and x = 4 gives 9 + (11.5 − 4)/8, shown 9.9.
            // Integer scores drop the fraction.
            auto row = [&](const char* name) { return &QTest::newRow((k + name).constData()); };
            *row("dead centre") << "plain" << complex << true << true << 4.5 << QPointF(0, 0) << 10.9;
            *row("on the ten limit") << "plain" << complex << true << true << 4.5 << QPointF(8, 0) << 10.0;
            *row("ten, 5 mm out") << "plain" << complex << true << true << 4.5 << QPointF(3, 4) << 10.3;
            *row("half way through nine") << "plain" << complex << true << true << 4.5 << QPointF(12, 0) << 9.5;
            *row("on the nine limit") << "plain" << complex << true << true << 4.5 << QPointF(0, 16) << 9.0;
            *row("seven") << "plain" << complex << true << true << 4.5 << QPointF(-18, -24) << 7.2;
            *row("on the one limit") << "plain" << complex << true << true << 4.5 << QPointF(80, 0) << 1.0;
            *row("just outside one") << "plain" << complex << true << true << 4.5 << QPointF(80.5, 0) << 0.0;
            *row("integer nine") << "plain" << complex << false << true << 4.5 << QPointF(12, 0) << 9.0;
            *row("integer centre") << "plain" << complex << false << true << 4.5 << QPointF(0, 0) << 10.0;
            *row("outward on ten limit") << "plain" << complex << true << false << 4.5 << QPointF(3.5, 0) << 10.0;
            *row("outward just past ten") << "plain" << complex << true << false << 4.5 << QPointF(4, 0) << 9.9;
            *row("calibre 0 inward") << "plain" << complex << true << true << 0.0 << QPointF(5.8, 0) << 9.9;
            *row("calibre 0 outward") << "plain" << complex << true << false << 0.0 << QPointF(5.8, 0) << 9.9;
            *row("calibre 0 on limit") << "plain" << complex << true << false << 0.0 << QPointF(5.75, 0) << 10.0;
            *row("nine rings") << "nine rings" << complex << true << true << 4.5 << QPointF(0, 0) << NaN;
            *row("eleven rings") << "eleven rings" << complex << true << true << 4.5 << QPointF(0, 0) << NaN;
            *row("no rings") << "no rings" << complex << true << true << 4.5 << QPointF(0, 0) << NaN;
            *row("rings 5..10, beyond five")
                << "rings 5 to 10" << complex << true << true << 4.5 << QPointF(50, 0) << 0.0;
            *row("rings 5..10, in five") << "rings 5 to 10" << complex << true << true << 4.5 << QPointF(47, 0) << 5.1;
            *row("no ten ring, centre") << "no ten ring" << complex << true << true << 4.5 << QPointF(0, 0) << 0.0;
            *row("grown world edge") << "small world" << complex << true << true << 4.5 << QPointF(12.25, 0) << 9.4;
            *row("past grown world") << "small world" << complex << true << true << 4.5 << QPointF(12.3, 0) << 0.0;
            // A ten ring that outward gauging shrinks to a point must still score the centre.
            *row("zero ten limit, centre") << "plain" << complex << true << false << 11.5 << QPointF(0, 0) << 10.9;
            *row("zero ten limit, integer") << "plain" << complex << false << false << 11.5 << QPointF(0, 0) << 10.0;
            // The centre of the calculator, not of the world, is the centre of the rings.
            *row("inside zones ignored by simple")
                << "zone 5 over ten" << complex << true << true << 4.5 << QPointF(0, 0) << (complex ? 5.0 : 10.9);
        }
        // Nine rings: the simple calculator gives NaN even for a point far outside the world.
        QTest::newRow("simple: nine rings far out")
            << "nine rings" << false << true << true << 4.5 << QPointF(1000, 1000) << NaN;
        // The complex calculator checks the world first.
        QTest::newRow("complex: nine rings far out")
            << "nine rings" << true << true << true << 4.5 << QPointF(1000, 1000) << 0.0;
        // Zones are checked before the ring count, so a zone hit on a nine-ring face scores 5,
        // while a point past the zone falls through to the rings and gets NaN.
        QTest::newRow("complex: nine rings, zone first")
            << "nine rings, zone 5" << true << true << true << 4.5 << QPointF(0, 0) << 5.0;
        QTest::newRow("complex: nine rings, past zone")
            << "nine rings, zone 5" << true << true << true << 4.5 << QPointF(30, 0) << NaN;
        // The clip covers x from 5 to 50, and a hit counts if it reaches within half a calibre of
        // it, 2.25. x = 6 is inside and scores 10.25, shown 10.2. x = 3 is 2 short and scores 10 +
        // 5/8, shown 10.6. x = 2.5 is 2.5 short and scores 0.
        QTest::newRow("clip: centre outside clip")
            << "clip right half" << true << true << true << 4.5 << QPointF(0, 0) << 0.0;
        QTest::newRow("clip: inside clip") << "clip right half" << true << true << true << 4.5 << QPointF(6, 0) << 10.2;
        QTest::newRow("clip: within half calibre")
            << "clip right half" << true << true << true << 4.5 << QPointF(3, 0) << 10.6;
        QTest::newRow("clip: beyond half calibre")
            << "clip right half" << true << true << true << 4.5 << QPointF(2.5, 0) << 0.0;
        QTest::newRow("clip: text never clips")
            << "clip text only" << true << true << true << 4.5 << QPointF(0, 0) << 10.9;
        // Both zones hold the centre, and the later one decides. At x = 8 only the radius-10 zone
        // reaches (10 + 2.25), not the half-width-3 one (3 + 2.25).
        QTest::newRow("zone: later element wins")
            << "zones 5 and 7" << true << true << true << 4.5 << QPointF(0, 0) << 7.0;
        QTest::newRow("zone: only the earlier reaches")
            << "zones 5 and 7" << true << true << true << 4.5 << QPointF(8, 0) << 5.0;
        // An outward zone shrinks by half a calibre to radius 7.75. So 7.7 is in it, while 7.8
        // falls back to the rings: 10 + 0.2/8, shown 10.0.
        QTest::newRow("zone: outward shrinks, inside")
            << "outward zone 5" << true << true << true << 4.5 << QPointF(7.7, 0) << 5.0;
        QTest::newRow("zone: outward shrinks, outside")
            << "outward zone 5" << true << true << true << 4.5 << QPointF(7.8, 0) << 10.0;
        // Elements with a NaN result and text elements never score, and an element's visibility
        // doesn't matter.
        QTest::newRow("zone: NaN result ignored") << "zone NaN" << true << true << true << 4.5 << QPointF(0, 0) << 10.9;
        QTest::newRow("zone: text never scores") << "zone text" << true << true << true << 4.5 << QPointF(0, 0) << 10.9;
        QTest::newRow("zone: invisible still scores")
            << "invisible zone" << true << true << true << 4.5 << QPointF(0, 0) << 5.0;
        // The rect spans x 70 to 85. At 82 no ring reaches (ring 1's limit is 80), so the zone's 3
        // applies. At 75, ring 1 gives 1 + 5/8 = 1.625, shown 1.6, and wins.
        QTest::newRow("after rings: no ring reached")
            << "after-ring zone 3" << true << true << true << 4.5 << QPointF(82, 0) << 3.0;
        QTest::newRow("after rings: ring wins")
            << "after-ring zone 3" << true << true << true << 4.5 << QPointF(75, 0) << 1.6;
        // With a NaN ten ring the centre gets no ring score, so the after-ring zone's 4 applies.
        QTest::newRow("after rings: NaN ring entry")
            << "after-ring zone, no ten ring" << true << true << true << 4.5 << QPointF(0, 0) << 4.0;
    }

    void breachScore()
    {
        QFETCH(QString, face);
        QFETCH(bool, complex);
        QFETCH(bool, decimals);
        QFETCH(bool, inward);
        QFETCH(double, caliber);
        QFETCH(QPointF, point);
        QFETCH(double, expected);

        TargetDescriptor* t = makeTarget(face, complex, decimals, inward);
        const double score = t->breachScore(point, caliber);
        // NaN rows print the actual score on failure. The other rows rely on QCOMPARE's fuzzy
        // comparison of doubles.
        if (std::isnan(expected))
            QVERIFY2(std::isnan(score), qPrintable(QString::number(score)));
        else
            QCOMPARE(score, expected);
        // Freed after every row so descriptors don't pile up under the shared manager.
        delete t;
    }

    void withoutCalculator()
    {
        // A descriptor with rings and a world but no calculator scores NaN.
        TargetDescriptor t(manager.get());
        t.set_rings(airPistolRings());
        t.set_world(QRectF(-85, -85, 170, 170));
        QVERIFY(std::isnan(t.breachScore(QPointF(0, 0), 4.5)));

        auto* calculator = new SimpleScoreCalculator(&t);
        t.set_scoreCalculator(calculator);
        QCOMPARE(t.breachScore(QPointF(0, 0), 4.5), 10.9);
        // Deleting the calculator clears the descriptor's link to it, and scoring returns to NaN.
        delete calculator;
        QVERIFY(t.scoreCalculator() == nullptr);
        QVERIFY(std::isnan(t.breachScore(QPointF(0, 0), 4.5)));

        // A calculator cut off from its target has nothing to score on.
        for (ScoreCalculator* c : { static_cast<ScoreCalculator*>(new SimpleScoreCalculator(&t)),
                 static_cast<ScoreCalculator*>(new ComplexScoreCalculator(&t)) }) {
            // calc is called directly, without going through a descriptor.
            c->set_target(nullptr);
            QVERIFY(std::isnan(c->calc(QPointF(0, 0), 4.5)));
        }
    }

    void calculatorTarget()
    {
        auto* t = new TargetDescriptor(manager.get());
        // QPointer turns null when the calculator is destroyed, which the end of the test checks.
        QPointer<SimpleScoreCalculator> c = new SimpleScoreCalculator(t);
        // Constructing with a descriptor makes it both target and parent. The defaults are
        // decimals, inward and a centre at the origin.
        QCOMPARE(c->target(), t);
        QCOMPARE(c->parent(), t);
        QVERIFY(c->decimals());
        QVERIFY(c->inward());
        QCOMPARE(c->center(), QPointF(0, 0));

        TargetDescriptor other(manager.get());
        QSignalSpy pre(c.data(), &ScoreCalculator::targetPreChanged);
        QSignalSpy changed(c.data(), &ScoreCalculator::targetChanged);
        // The old target comes with targetPreChanged. A second call with the same target emits
        // nothing.
        c->set_target(&other);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(pre.at(0).at(0).value<TargetDescriptor*>(), t);
        QCOMPARE(changed.count(), 1);
        c->set_target(&other);
        QCOMPARE(changed.count(), 1);

        // Back on t, so deleting t below also deletes the calculator as its child.
        c->set_target(t);
        pre.clear();
        changed.clear();
        // Destroying the target: the calculator goes with it, after telling that its target left.
        QObject* seen = &other;
        // seen starts non-null, so a nullptr afterwards proves targetChanged fired with no target.
        connect(c.data(), &ScoreCalculator::targetChanged, this, [&seen](TargetDescriptor* now) { seen = now; });
        delete t;
        // No targetPreChanged is sent in that case.
        QCOMPARE(pre.count(), 0);
        QVERIFY(seen == nullptr);
        QVERIFY(c.isNull());
    }

    void calculatorSetters()
    {
        TargetDescriptor t(manager.get());
        ComplexScoreCalculator c(&t);
        QSignalSpy center(&c, &ComplexScoreCalculator::centerChanged);
        // Offsets of 1e-13 count as no change, so neither this move from the origin default nor
        // the later nudge of (1, 2) emits. Resetting the centre to the origin does emit.
        c.set_center(QPointF(1e-13, -1e-13));
        QCOMPARE(center.count(), 0);
        c.set_center(QPointF(1, 2));
        c.set_center(QPointF(1 + 1e-13, 2));
        QCOMPARE(center.count(), 1);
        c.reset_center();
        QCOMPARE(center.count(), 2);

        QSignalSpy decimals(&c, &ScoreCalculator::decimalsChanged);
        // Resetting while decimals already holds its default true emits nothing. Two calls setting
        // false emit once, and the reset then emits true.
        c.reset_decimals();
        QCOMPARE(decimals.count(), 0);
        c.set_decimals(false);
        c.set_decimals(false);
        c.reset_decimals();
        QCOMPARE(decimals.count(), 2);
        QCOMPARE(decimals.at(1).at(0).toBool(), true);
    }

    void elementContains_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("closePath");
        QTest::addColumn<double>("caliber");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");

        // Every element is a 10 × 10 square at the origin, and its polygon traces the same square.
        // caliber widens the shape by half its value (2 for 4.0), and a negative value narrows it.
        const int rect = TargetElement::Rectangle;
        QTest::newRow("rect inside") << rect << false << 0.0 << QPointF(5, 5) << true;
        QTest::newRow("rect edge band") << rect << false << 4.0 << QPointF(-2, 5) << true;
        QTest::newRow("rect past band") << rect << false << 4.0 << QPointF(-2.1, 5) << false;
        // Corners are rounded: (−1.4, −1.4) lies 1.98 from the corner and hits, while (−1.5, −1.5)
        // lies 2.12 away and misses. (11.4, 11.4) mirrors this at the far corner.
        QTest::newRow("rect corner 1.98") << rect << false << 4.0 << QPointF(-1.4, -1.4) << true;
        QTest::newRow("rect corner 2.12") << rect << false << 4.0 << QPointF(-1.5, -1.5) << false;
        QTest::newRow("rect far corner") << rect << false << 4.0 << QPointF(11.4, 11.4) << true;
        QTest::newRow("rect far corner out") << rect << false << 4.0 << QPointF(11.5, 11.5) << false;
        const int ellipse = TargetElement::Ellipse;
        // The ellipse is a circle of radius 5 about (5, 5). Grown to 7, x = 11.9 is 6.9 away and
        // hits. Shrunk to 3, x = 7.9 is 2.9 away and hits, while 8.1 misses.
        QTest::newRow("ellipse grown") << ellipse << false << 4.0 << QPointF(11.9, 5) << true;
        QTest::newRow("ellipse grown, out") << ellipse << false << 4.0 << QPointF(12.1, 5) << false;
        QTest::newRow("ellipse shrunk") << ellipse << false << -4.0 << QPointF(7.9, 5) << true;
        QTest::newRow("ellipse shrunk, out") << ellipse << false << -4.0 << QPointF(8.1, 5) << false;
        const int poly = TargetElement::Polyline;
        // Only a closed polygon holds area. An open polyline misses even inside or on its line,
        // and text never hits.
        QTest::newRow("closed polygon band") << poly << true << 4.0 << QPointF(11, 5) << true;
        QTest::newRow("closed polygon past band") << poly << true << 4.0 << QPointF(12.1, 5) << false;
        QTest::newRow("open polyline inside") << poly << false << 4.0 << QPointF(5, 5) << false;
        QTest::newRow("open polyline on edge") << poly << false << 0.0 << QPointF(10, 5) << false;
        QTest::newRow("text") << int(TargetElement::Text) << false << 4.0 << QPointF(5, 5) << false;
    }

    void elementContains()
    {
        QFETCH(int, type);
        QFETCH(bool, closePath);
        QFETCH(double, caliber);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);

        TargetElement e;
        e.set_type(TargetElement::Type(type));
        e.set_rect(0, 0, 10, 10);
        e.set_closePath(closePath);
        e.set_polygon(QPolygonF({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }));
        QCOMPARE(e.contains(point, caliber), hit);
    }

    void builtFaces_data()
    {
        QTest::addColumn<bool>("archery");
        QTest::addColumn<double>("caliber");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("expected");

        // Archery faces score whole rings and a touching arrow takes the higher ring.
        QTest::newRow("fita ten touching") << true << 5.0 << QPointF(22.4, 0) << 10.0;
        QTest::newRow("fita nine") << true << 5.0 << QPointF(0, -22.6) << 9.0;
        QTest::newRow("fita one") << true << 5.0 << QPointF(200, 0) << 1.0;
        QTest::newRow("fita miss") << true << 5.0 << QPointF(150, 150) << 0.0;
        // The round face's rings are centred on the world centre, wherever the world lies.
        QTest::newRow("round centre") << false << 4.5 << QPointF(100, 50) << 10.9;
        QTest::newRow("round nine") << false << 4.5 << QPointF(112, 50) << 9.5;
        QTest::newRow("round origin is far out") << false << 4.5 << QPointF(0, 0) << 0.0;
    }

    void builtFaces()
    {
        QFETCH(bool, archery);
        QFETCH(double, caliber);
        QFETCH(QPointF, point);
        QFETCH(double, expected);

        // Both faces come from the manager's builders and stay registered until cleanupTestCase.
        TargetDescriptor* t = nullptr;
        if (archery) {
            QVector<double> rings;
            for (int d = 400; d >= 40; d -= 40)
                rings.append(d);
            // Rings 400 to 40 at calibre 5 give a ten limit of 20 + 2.5 = 22.5, so 22.4 touches
            // the ten and 22.6 scores 9. (150, 150) lies about 212 out, past ring 1's 202.5.
            t = manager->createFitaTarget(QRectF(-200, -200, 400, 400), 20, 0.6, 0.15, 20, rings, {});
        } else {
            // This world's centre is (100, 50), and the rings sit there. (112, 50) is 12 out and
            // scores 9 + 4/8 = 9.5, while the origin lies about 112 out, past the limit of 80.
            t = manager->createRoundTarget(
                QRectF(15, -35, 170, 170), {}, {}, 59.5, 5, false, 0.2, 0.2, 3, airPistolRings(), {}, false);
        }
        QCOMPARE(t->breachScore(point, caliber), expected);
    }
};

QTEST_MAIN(TestScoring)
#include "tst_scoring.moc"
