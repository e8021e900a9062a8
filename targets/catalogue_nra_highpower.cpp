/*
 * Registers the NRA high power rifle faces. SR and SR-3 come from shortRangeFace, MR-1 and LR
 * build their own round face, and every face gets its "10" and "X" from appendTenMarks. Each face
 * then applies an entry from highPowerEntry. That entry fixes the rule link, the 5.56 and 7.62 mm
 * calibers, the tags and the trace thickness, and varies only identity, distances and tracking
 * radius. Ring diameters are written in inches and converted with inchRings and inches2mm.
 */
#include "targets/catalogue.h"

using namespace catalogue;

namespace {

Entry highPowerEntry(const QString& uuid, const QString& name, const QVariantList& distances,
    const RealValue& defaultDistance, double trackingRadiusInches)
{
    Entry e;
    e.uuid = uuid;
    e.comments = QStringLiteral("See ")
        + link(QStringLiteral("https://competitions.nra.org/media/high-power-rifle-rules.pdf"),
            QStringLiteral("NRA High Power Rifle Rules"));
    e.name = name;
    e.calibers = { caliberMm(5.56), caliberMm(7.62) };
    e.defaultCaliber = RealValue(5.56, RealValue::CALIBER_MMS);
    e.distances = distances;
    e.defaultDistance = defaultDistance;
    e.tags1 = QStringList { QStringLiteral("nra") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    // The tracking radius arrives in inches and ends in metres: 37 becomes 939.8 mm, then 0.9398.
    // Callers pass each face's outermost ring diameter, 37 or 60.
    e.defaultTrackingRadiusInMeters = inches2mm(trackingRadiusInches) / 1000;
    e.defaultTraceThickness = inches2mm(0.04);
    return e;
}

// The numbers "10" in the ten band at the given position and "X" in the inner ten.
void appendTenMarks(TargetManager* manager, TargetDescriptor* d, double tenDiameter, double innerTenDiameter,
    double ringPenWidth, double angle, double fontHeight)
{
    // The "10" is placed in the band between the ring 10 circle and the inner ten, at the caller's
    // angle. The "X" always goes to the centre.
    append(d,
        scoreTextAt(manager, QStringLiteral("10"), bandRadius(tenDiameter, innerTenDiameter, ringPenWidth), angle,
            fontHeight, TargetElementColor::White));
    append(d, scoreText(manager, QStringLiteral("X"), 0, 0, fontHeight, TargetElementColor::White));
}

// SR and SR-3 share one face and differ in the black: ring 9 on SR, ring 8 on SR-3.
TargetDescriptor* shortRangeFace(TargetManager* manager, double blackDiameterInches)
{
    const double innerTenDiameter = inches2mm(3);
    const double ringPenWidth = inches2mm(0.06);
    const double fontHeight = inches2mm(1.3);
    // Rings 5 to 10 step 6 inches from 37 to 7. The 7-inch ring 10 and the 3-inch inner ten bound
    // the band that takes the "10".
    const QVector<double> rings = inchRings({ none, none, none, none, 37, 31, 25, 19, 13, 7 });
    Labels l;
    addLabels(l, right, { 5, 6, 7, 8 });
    // Only 9 goes on the upward axis, and appendTenMarks below puts the "10" on that same axis.
    addLabels(l, up, { 9 });
    addLabels(l, left, { 5, 6, 7, 8 });
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(49), QPolygonF(), QPolygonF(), inches2mm(blackDiameterInches),
            innerTenDiameter, false, ringPenWidth, inches2mm(0.06), fontHeight, rings, l, false);
    appendTenMarks(manager, d, rings.at(9), innerTenDiameter, ringPenWidth, up, fontHeight);
    return d;
}

} // namespace

void nra_200yds_high_power_sr_target(TargetManager* manager)
{
    TargetDescriptor* d = shortRangeFace(manager, 13);
    apply(d,
        highPowerEntry(QStringLiteral("{2672FE98-103F-11E8-9892-9801A7B6DB3F}"),
            QStringLiteral("200yds High Power Rifle Target (NRA SR)"), list({ yards(200) }), yards(200), 37));
}

void nra_300yds_high_power_sr_3_target(TargetManager* manager)
{
    TargetDescriptor* d = shortRangeFace(manager, 19);
    apply(d,
        highPowerEntry(QStringLiteral("{ED60FB54-1044-11E8-9892-9801A7B6DB3F}"),
            QStringLiteral("300yds High Power Rifle Target (NRA SR-3)"), list({ yards(300) }), yards(300), 37));
}

void nra_600yds_high_power_mr_1_target(TargetManager* manager)
{
    const double innerTenDiameter = inches2mm(6);
    const double ringPenWidth = inches2mm(0.06);
    const double fontHeight = inches2mm(2);
    // Rings 5 to 10 are 60, 48, 36, 24, 18 and 12 inches. The 36-inch black is ring 7, and numbers
    // 5 to 9 go upward only, like the "10".
    const QVector<double> rings = inchRings({ none, none, none, none, 60, 48, 36, 24, 18, 12 });
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(72), QPolygonF(), QPolygonF(), inches2mm(36), innerTenDiameter, false,
            ringPenWidth, inches2mm(0.06), fontHeight, rings, labels({ up }, { 5, 6, 7, 8, 9 }), false);
    appendTenMarks(manager, d, rings.at(9), innerTenDiameter, ringPenWidth, up, fontHeight);
    apply(d,
        highPowerEntry(QStringLiteral("{E28A4AAE-1045-11E8-9892-9801A7B6DB3F}"),
            QStringLiteral("600yds High Power Rifle Target (NRA MR-1)"), list({ yards(600) }), yards(600), 60));
}

void nra_800_900_1000yds_high_power_lr_target(TargetManager* manager)
{
    const QRectF world = squareInches(72);
    const double innerTenDiameter = inches2mm(10);
    const double ringPenWidth = inches2mm(0.06);
    const double fontHeight = inches2mm(2);
    // Only rings 7 to 10 exist (60, 44, 30 and 20 inches). The 44-inch black is ring 8, and the
    // numbers 7 to 9 and the "10" all go downward.
    const QVector<double> rings = inchRings({ none, none, none, none, none, none, 60, 44, 30, 20 });
    TargetDescriptor* d = manager->createRoundTarget(world, QPolygonF(), QPolygonF(), inches2mm(44), innerTenDiameter,
        false, ringPenWidth, inches2mm(0.06), fontHeight, rings, labels({ down }, { 7, 8, 9 }), true);
    appendTenMarks(manager, d, rings.at(9), innerTenDiameter, ringPenWidth, down, fontHeight);
    // Everything on the face outside ring 7 counts 6.
    append(d, zoneAfterRings(TargetElement::Rectangle, world, 6, true));
    // The default distance is the shortest of the three, 800 yards.
    apply(d,
        highPowerEntry(QStringLiteral("{0ACDD651-8F69-4956-91C7-03CCCE0ED0B4}"),
            QStringLiteral("800/900/1000yds High Power Long Range (NRA No. LR)"),
            list({ yards(800), yards(900), yards(1000) }), yards(800), 60));
}
