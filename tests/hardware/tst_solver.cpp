/*
 * Tests KavriQzSolver by setting its public fields and calling solve(), buildRoundTemplate() or
 * the static verifyTemplate(), then comparing the fields those calls fill. solve() reads distance,
 * focus, a black diameter or a point template, and the calibration and preview flags. It fills a
 * scale, templates with inner and outer extents for three zoom levels, the zoom choice, a window
 * size and pixel radii. roundTarget() and points() build the shared inputs, and a failed solve
 * must leave every template empty and unbuilt.
 */
#include "hardware/kavriqzsolver.h"
#include "targets/catalogue.h"
#include "targets/targetmanager.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Stands for an unknown distance, focus or black diameter in the data rows.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using Item = KavriQzSolver::TemplateXyItem;

// The round target of the worked example: black 30.5 mm at 10 m with a 30 mm focus (2 mm/px).
KavriQzSolver roundTarget(bool calibration)
{
    // With these values the worked example expects a scale of exactly 2.0, so millimetres halve
    // into whole pixels.
    KavriQzSolver s;
    s.blackDiameter = 30.5;
    s.distance = 10;
    s.focus = 30;
    s.calibration = calibration;
    return s;
}

// An inner point at the centre and outer points 20 mm from it, all on whole pixels at 2 mm/px.
QVector<KavriQzSolver::TemplatePoint> points(int count)
{
    // Each offset lies 20 mm from the centre, e.g. 16² + 12² = 400, which gives 10 px at 2 mm/px.
    const double ring[][2] = { { 20, 0 }, { 0, 20 }, { -20, 0 }, { 0, -20 }, { 16, 12 }, { 12, 16 }, { -16, 12 },
        { -12, 16 }, { -16, -12 }, { -12, -16 }, { 16, -12 }, { 12, -16 } };
    QVector<KavriQzSolver::TemplatePoint> v;
    for (int i = 0; i < count; ++i) {
        KavriQzSolver::TemplatePoint p;
        // Only the first point is the inner one (set 1); all the others are outer points (set 0).
        p.set = i == 0 ? 1 : 0;
        // The modulo wraps past 12 outer points, so points(65) repeats the same 12 positions over
        // its 64 outer points.
        p.x = i == 0 ? 0 : ring[(i - 1) % 12][0];
        p.y = i == 0 ? 0 : ring[(i - 1) % 12][1];
        v.append(p);
    }
    return v;
}

} // namespace

// Lets QFETCH carry a list of template items in the verifyTemplate rows.
Q_DECLARE_METATYPE(QVector<KavriQzSolver::TemplateXyItem>)

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void workedExampleTemplates();
    void workedExampleCalibration();
    void workedExampleShooting();
    void catalogueAirRifleInShooting();
    void failures_data();
    void failures();
    void innerRadiusLimits_data();
    void innerRadiusLimits();
    void outerExtentLimit_data();
    void outerExtentLimit();
    void previewSucceedsWithoutTemplates();
    void shootingWindowClamps_data();
    void shootingWindowClamps();
    void pointTemplateWithoutTrackingOrBlack();
    void verifyTemplate_data();
    void verifyTemplate();
};

void TestSolver::workedExampleTemplates()
{
    KavriQzSolver s = roundTarget(true);
    QVERIFY(s.solve());
    QCOMPARE(s.scale, 2.0);

    QVERIFY(s.built[0]);
    QCOMPARE(s.templates[0].size(), 33);
    QCOMPARE(s.innerExtent[0], 9);
    QCOMPARE(s.outerExtent[0], 29);
    // set is 1 for inner items and 0 for outer ones, so the sum counts the inner items.
    int inner = 0;
    for (const Item& i : s.templates[0])
        inner += i.set;
    QCOMPARE(inner, 17); // the centre and 16 inner points
    QCOMPARE(s.templates[0].first(), (Item { 0, 0, 1 }));

    QVERIFY(s.built[1]);
    QCOMPARE(s.templates[1].size(), 29);
    QCOMPARE(s.innerExtent[1], 5);
    QCOMPARE(s.outerExtent[1], 15);

    // Zoom 4: an inner radius of 1.05 px is drawn with the fixed template.
    QVERIFY(s.built[2]);
    QCOMPARE(s.templates[2], KavriQzSolver::fixedTemplate());
    QCOMPARE(s.templates[2].size(), 24);
    QCOMPARE(s.innerExtent[2], 2);
    QCOMPARE(s.outerExtent[2], 8);
    // A round target never sets the point-template flag, and each level's template must pass
    // verifyTemplate.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!s.pointTemplateFlags[i]);
        QVERIFY(KavriQzSolver::verifyTemplate(s.templates[i]));
    }
}

void TestSolver::workedExampleCalibration()
{
    KavriQzSolver s = roundTarget(true);
    QVERIFY(s.solve());
    // In calibration the main zoom is 4 and the second zoom 1; tracking and biathlon lengths stay
    // 0.
    QCOMPARE(int(s.mainZoom), 4);
    QCOMPARE(int(s.secondZoom), 1);
    QVERIFY(s.twoZoom);
    QCOMPARE(s.window, 80);
    QCOMPARE(s.sensitiveDiameter, 288);
    QCOMPARE(s.trackingRadiusInPixels, 0);
    QCOMPARE(s.biathlonLengthInPixels, 0);
}

void TestSolver::workedExampleShooting()
{
    KavriQzSolver s = roundTarget(false);
    QVERIFY(s.solve());
    QCOMPARE(s.trackingRadiusInPixels, 15); // round(30.5 / 2.0): the diameter, not its half
    // The window is twice the tracking pixels plus 29: 2 * 15 + 29 = 59, which fits at zoom 1, so
    // no second zoom is used.
    QCOMPARE(s.window, 59);
    QCOMPARE(int(s.mainZoom), 1);
    QCOMPARE(int(s.secondZoom), 1);
    QVERIFY(!s.twoZoom);
    QCOMPARE(s.sensitiveDiameter, 0);
}

void TestSolver::catalogueAirRifleInShooting()
{
    // QTRY_VERIFY polls until the manager reports initialized(), and only then is the descriptor
    // looked up.
    TargetManager manager({ issf_10m_air_rifle_target }, nullptr);
    QTRY_VERIFY(manager.initialized());
    TargetDescriptor* t = manager.findByUuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
    QVERIFY(t);
    KavriQzSolver s;
    // setTarget fills the target fields from the catalogue descriptor; only distance and focus are
    // set by hand here.
    s.setTarget(*t);
    s.distance = 10;
    s.focus = 30;
    QVERIFY(s.solve());
    QCOMPARE(s.trackingRadiusInPixels, 23); // round(0.0455 m / 2 mm per pixel)
    QCOMPARE(s.window, 75); // 2 * 23 + 29
    QCOMPARE(int(s.mainZoom), 1);
}

void TestSolver::failures_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("focus");
    QTest::addColumn<double>("black");
    QTest::addColumn<int>("pointCount");

    QTest::newRow("distance 0") << 0.0 << 30.0 << 30.5 << 0;
    QTest::newRow("distance unknown") << NaN << 30.0 << 30.5 << 0;
    QTest::newRow("distance negative") << -10.0 << 30.0 << 30.5 << 0;
    QTest::newRow("focus 0") << 10.0 << 0.0 << 30.5 << 0;
    QTest::newRow("focus unknown") << 10.0 << NaN << 30.5 << 0;
    QTest::newRow("round target without black") << 10.0 << 30.0 << NaN << 0;
    QTest::newRow("round target with black 0") << 10.0 << 30.0 << 0.0 << 0;
    // Giving both a point template and a black diameter is refused.
    QTest::newRow("point target with a black") << 10.0 << 30.0 << 30.5 << 8;
    // A point template of 4 or 65 points is refused, while 8 points succeed in
    // pointTemplateWithoutTrackingOrBlack.
    QTest::newRow("point template of 4") << 10.0 << 30.0 << NaN << 4;
    QTest::newRow("point template of 65") << 10.0 << 30.0 << NaN << 65;
}

void TestSolver::failures()
{
    QFETCH(double, distance);
    QFETCH(double, focus);
    QFETCH(double, black);
    QFETCH(int, pointCount);
    // Each row must fail in both shooting and calibration mode.
    for (bool calibration : { false, true }) {
        KavriQzSolver s;
        s.distance = distance;
        s.focus = focus;
        s.blackDiameter = black;
        s.pointTemplate = points(pointCount);
        s.calibration = calibration;
        QVERIFY(!s.solve());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(s.templates[i].isEmpty());
            QVERIFY(!s.built[i]);
        }
    }
}

void TestSolver::innerRadiusLimits_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("fixed");

    // Below 1 px nothing is built; from 1 px up to 1.19 px the fixed template is used; at 1.2 px a
    // template is drawn.
    QTest::newRow("0.99 px") << 0.99 << false << false;
    QTest::newRow("1.0 px") << 1.0 << true << true;
    QTest::newRow("1.19 px") << 1.19 << true << true;
    QTest::newRow("1.2 px") << 1.2 << true << false;
}

void TestSolver::innerRadiusLimits()
{
    QFETCH(double, radius);
    QFETCH(bool, built);
    QFETCH(bool, fixed);
    // Scale 1 and an inner hint of 1: the inner radius in pixels is half the black diameter.
    KavriQzSolver s;
    s.scale = 1;
    s.innerHint = 1;
    s.outerHint = 4;
    s.blackDiameter = 2 * radius;
    QVector<Item> out;
    // Start at -1 so the test can see whether the build writes the extents.
    int inner = -1, outer = -1;
    QCOMPARE(s.buildRoundTemplate(1, out, inner, outer), built);
    QCOMPARE(out == KavriQzSolver::fixedTemplate(), fixed);
    if (fixed) {
        QCOMPARE(inner, 2);
        QCOMPARE(outer, 8);
    }
    if (!built)
        QVERIFY(out.isEmpty());
}

void TestSolver::outerExtentLimit_data()
{
    QTest::addColumn<double>("outerRadius");
    QTest::addColumn<int>("extent");
    QTest::addColumn<bool>("built");

    // The outer extent is 2 * radius + 1: 2 * 23 + 1 = 47 is accepted, and 2 * 24 + 1 = 49 is
    // refused.
    QTest::newRow("extent 47") << 23.0 << 47 << true;
    QTest::newRow("extent 49") << 24.0 << 49 << false;
}

void TestSolver::outerExtentLimit()
{
    QFETCH(double, outerRadius);
    QFETCH(int, extent);
    QFETCH(bool, built);
    KavriQzSolver s;
    s.scale = 1;
    s.blackDiameter = 2;
    s.innerHint = 5;
    s.outerHint = outerRadius;
    QVector<Item> out;
    int inner = 0, outer = 0;
    QCOMPARE(s.buildRoundTemplate(1, out, inner, outer), built);
    QCOMPARE(outer, extent);
    QCOMPARE(out.isEmpty(), !built);

    // One pixel less of allowance refuses the same template.
    s.maxExtent = extent - 1;
    QVERIFY(!s.buildRoundTemplate(1, out, inner, outer));
    QVERIFY(out.isEmpty());
}

void TestSolver::previewSucceedsWithoutTemplates()
{
    // At 1000 m every inner radius is below a pixel: nothing is built.
    KavriQzSolver s = roundTarget(true);
    s.distance = 1000;
    s.preview = true;
    // Preview lets solve() succeed with no template built, still choosing zoom 4 for both levels
    // and a window of 80.
    QVERIFY(s.solve());
    QVERIFY(!s.built[0] && !s.built[1] && !s.built[2]);
    QCOMPARE(int(s.mainZoom), 4);
    QCOMPARE(int(s.secondZoom), 4);
    QCOMPARE(s.window, 80);

    // The same 1000 m input fails without preview, in calibration and in shooting mode.
    s.preview = false;
    QVERIFY(!s.solve());
    s.calibration = false;
    QVERIFY(!s.solve());
}

void TestSolver::shootingWindowClamps_data()
{
    QTest::addColumn<double>("trackingRadius");
    QTest::addColumn<int>("trackingPixels");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("secondZoom");

    // The tracking radius is in metres: 0.001 m is 0.5 px, rounded up to 1. The window is 2 *
    // pixels + 29, clamped to 40..80, and when the unclamped value passes 80 the second zoom
    // becomes 2.
    QTest::newRow("below the minimum") << 0.001 << 1 << 40 << 1; // 2 + 29 raised to 40
    QTest::newRow("within") << 0.02 << 10 << 49 << 1;
    QTest::newRow("one below the maximum") << 0.05 << 25 << 79 << 1;
    QTest::newRow("one above the maximum") << 0.051 << 26 << 80 << 2; // 52 + 29 = 81
    QTest::newRow("above the maximum") << 0.1 << 50 << 80 << 2;
    // 1.0 m would be 500 px but is capped at 240.
    QTest::newRow("capped at 240 px") << 1.0 << 240 << 80 << 2;
}

void TestSolver::shootingWindowClamps()
{
    QFETCH(double, trackingRadius);
    QFETCH(int, trackingPixels);
    QFETCH(int, window);
    QFETCH(int, secondZoom);
    KavriQzSolver s = roundTarget(false);
    s.trackingRadius = trackingRadius;
    QVERIFY(s.solve());
    QCOMPARE(s.trackingRadiusInPixels, trackingPixels);
    QCOMPARE(s.window, window);
    QCOMPARE(int(s.mainZoom), 1);
    QCOMPARE(int(s.secondZoom), secondZoom);
    QCOMPARE(s.twoZoom, secondZoom != 1);
}

void TestSolver::pointTemplateWithoutTrackingOrBlack()
{
    KavriQzSolver s;
    s.distance = 10;
    s.focus = 30;
    s.pointTemplate = points(8);
    QVERIFY(s.solve());
    // With a point template every level is flagged as a point template.
    QVERIFY(s.pointTemplateFlags[0] && s.pointTemplateFlags[1] && s.pointTemplateFlags[2]);
    // With no tracking radius the pixel radius takes the 240 cap, and the window its 80 maximum.
    QCOMPARE(s.trackingRadiusInPixels, 240);
    QCOMPARE(s.window, 80);
    // The inner point comes first with set 1, the outer ones follow with set 0.
    QCOMPARE(s.templates[0].first(), (Item { 0, 0, 1 }));
    for (int i = 1; i < s.templates[0].size(); ++i)
        QCOMPARE(int(s.templates[0].at(i).set), 0);
    // Points 20 mm from the centre at 2 mm per pixel: r = 10, so the whole template is 21 px.
    QCOMPARE(s.innerExtent[0], 1);
    QCOMPARE(s.outerExtent[0], 21);
}

void TestSolver::verifyTemplate_data()
{
    QTest::addColumn<QVector<Item>>("items");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << QVector<Item>() << true;
    QTest::newRow("two pixels apart") << QVector<Item> { { 0, 0, 1 }, { 2, 0, 0 }, { 0, -2, 0 } } << true;
    QTest::newRow("diagonal neighbour") << QVector<Item> { { 0, 0, 1 }, { 3, 3, 0 }, { 1, 1, 0 } } << false;
    QTest::newRow("direct neighbour") << QVector<Item> { { 0, 0, 1 }, { -1, 0, 0 } } << false;
    QTest::newRow("same position") << QVector<Item> { { 4, 4, 0 }, { 4, 4, 1 } } << false;
    QTest::newRow("inner points may touch") << QVector<Item> { { 0, 0, 1 }, { 1, 1, 1 }, { 5, 5, 0 } } << true;
    QVector<Item> many;
    for (int i = 0; i < 65; ++i)
        many.append(Item { int8_t(i - 32), 0, 0 });
    // The two rows differ only in count: 65 items are refused and 64 are accepted.
    QTest::newRow("65 points") << many << false;
    many.removeLast();
    QTest::newRow("64 points") << many << true;
}

void TestSolver::verifyTemplate()
{
    QFETCH(QVector<Item>, items);
    QFETCH(bool, accepted);
    QCOMPARE(KavriQzSolver::verifyTemplate(items), accepted);
}

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
