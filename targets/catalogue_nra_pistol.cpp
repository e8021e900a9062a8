/*
 * Registers the NRA pistol faces. B-6 and B-8 come from slowAndRapidFace, while B-2 and B-16 build
 * their own faces and add their "10" directly. Every face then gets an entry from pistolEntry.
 * That entry fixes the rule link, the .22 and .45 inch calibers with .22 as default, and the tags.
 * It takes the name, single distance, event, tracking radius and trace thickness from the caller.
 * Only B-8 adjusts the entry before apply.
 */
#include "targets/catalogue.h"

using namespace catalogue;

namespace {

Entry pistolEntry(const QString& uuid, const QString& name, const RealValue& distance, const QString& event,
    double trackingRadius, double traceThickness)
{
    Entry e;
    e.uuid = uuid;
    e.comments = QStringLiteral("See ")
        + link(
            QStringLiteral("https://competitions.nra.org/media/pistol-rules.pdf"), QStringLiteral("NRA Pistol Rules"));
    e.name = name;
    e.calibers = { caliberInches(0.22), caliberInches(0.45) };
    e.defaultCaliber = RealValue(0.22, RealValue::CALIBER_INCHES);
    // The single distance is both the only choice and the default.
    e.distances = list({ distance });
    e.defaultDistance = distance;
    e.tags1 = QStringList { QStringLiteral("nra") };
    e.tags2 = QStringList { QStringLiteral("pistol") };
    e.compatibleEvents = QStringList { event };
    e.defaultTrackingRadiusInMeters = trackingRadius;
    e.defaultTraceThickness = traceThickness;
    return e;
}

// B-6 and B-8 share one face and differ in the black: ring 8 on B-6, ring 9 on B-8. The ten band
// carries a "10" on both sides of the centre, the inner ten an "X".
TargetDescriptor* slowAndRapidFace(TargetManager* manager, double blackDiameterInches)
{
    const double innerTenDiameter = inches2mm(1.695);
    const double ringPenWidth = inches2mm(0.04);
    const double fontHeight = inches2mm(0.4);
    // Rings 5 to 10 run from 19.68 down to 3.36 inches. The "10" band lies between the 3.36-inch
    // circle and the 1.695-inch inner ten.
    const QVector<double> rings = inchRings({ none, none, none, none, 19.68, 14.8, 11, 8, 5.54, 3.36 });
    TargetDescriptor* d = manager->createRoundTarget(squareInches(23.5), QPolygonF(), QPolygonF(),
        inches2mm(blackDiameterInches), innerTenDiameter, false, ringPenWidth, inches2mm(0.04), fontHeight, rings,
        labels({ right, left }, { 5, 6, 7, 8, 9 }), false);
    // Computed once from ring 10 and the inner ten and reused for both sides, so the two "10"s
    // mirror each other.
    const double r = bandRadius(rings.at(9), innerTenDiameter, ringPenWidth);
    append(d, scoreTextAt(manager, QStringLiteral("10"), r, right, fontHeight, TargetElementColor::White));
    append(d, scoreTextAt(manager, QStringLiteral("10"), r, left, fontHeight, TargetElementColor::White));
    append(d, scoreText(manager, QStringLiteral("X"), 0, 0, fontHeight, TargetElementColor::White));
    return d;
}

} // namespace

void nra_50ft_B_2_pistol_target(TargetManager* manager)
{
    const double fontHeight = inches2mm(0.15);
    // Rings 4 to 10 run from 7.33 to 0.9 inches. The 3.07-inch black is ring 7, and none is passed
    // for the inner ten diameter.
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(9), QPolygonF(), QPolygonF(), inches2mm(3.07), none, false,
            inches2mm(0.01), none, fontHeight, inchRings({ none, none, none, 7.33, 5.56, 4.16, 3.07, 2.23, 1.54, 0.9 }),
            labels({ left }, { 4, 5, 6, 7, 8, 9 }), false);
    // Without an inner ten the "10" stands in the middle of the ten ring.
    append(d, scoreText(manager, QStringLiteral("10"), 0, 0, fontHeight, TargetElementColor::White));
    // The tracking radius is the 7.33-inch ring 4 diameter in metres, 0.186182. The trace
    // thickness equals the 0.01-inch ring pen width.
    apply(d,
        pistolEntry(QStringLiteral("{A21502E8-E23D-11E6-A305-E894F615F5BA}"),
            QStringLiteral("50ft Slow Fire Pistol Target (NRA B-2)"), feet(50), QStringLiteral("NRA-B-2"),
            inches2mm(7.33) / 1000, inches2mm(0.01)));
}

void nra_50yds_B_6_pistol_target(TargetManager* manager)
{
    // The 8-inch black of B-6 is ring 8 of the shared face.
    TargetDescriptor* d = slowAndRapidFace(manager, 8);
    apply(d,
        pistolEntry(QStringLiteral("{ED974E94-E240-11E6-A305-E894F615F5BA}"),
            QStringLiteral("50yds Slow Fire Pistol Target (NRA B-6)"), yards(50), QStringLiteral("NRAB6"),
            inches2mm(19.68) / 1000, inches2mm(0.03)));
}

void nra_25yds_B_16_pistol_target(TargetManager* manager)
{
    const double innerTenDiameter = inches2mm(0.67);
    const double ringPenWidth = inches2mm(0.01);
    const double fontHeight = inches2mm(0.25);
    // Rings 5 to 10 run from 9.66 to 1.51 inches. The 5.32-inch black is ring 7, and numbers 5 to
    // 9 plus the "10" stand on the left only.
    const QVector<double> rings = inchRings({ none, none, none, none, 9.66, 7.22, 5.32, 3.82, 2.6, 1.51 });
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(10), QPolygonF(), QPolygonF(), inches2mm(5.32), innerTenDiameter,
            false, ringPenWidth, inches2mm(0.01), fontHeight, rings, labels({ left }, { 5, 6, 7, 8, 9 }), false);
    append(d,
        scoreTextAt(manager, QStringLiteral("10"), bandRadius(rings.at(9), innerTenDiameter, ringPenWidth), left,
            fontHeight, TargetElementColor::White));
    apply(d,
        pistolEntry(QStringLiteral("{5C3C98A0-E245-11E6-A305-E894F615F5BA}"),
            QStringLiteral("25yds Slow Fire Pistol Target (NRA B-16)"), yards(25), QStringLiteral("NRA-B-16"),
            inches2mm(9.66) / 1000, inches2mm(0.01)));
}

void nra_25yds_B_8_pistol_target(TargetManager* manager)
{
    TargetDescriptor* d = slowAndRapidFace(manager, 5.54);
    Entry e = pistolEntry(QStringLiteral("{38B7542A-1033-11E8-9892-9801A7B6DB3F}"),
        QStringLiteral("25yds Rapid Or Timed Fire Pistol Target (NRA B-8)"), yards(25), QStringLiteral("NRAB8"),
        inches2mm(19.68) / 1000, inches2mm(0.03));
    // Only this entry sets shots per series; the other pistol entries keep what pistolEntry
    // returns.
    e.defaultShotsPerSerie = 5;
    apply(d, e);
}
