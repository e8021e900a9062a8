/*
 * Registers the NRA smallbore rifle faces and one BB gun face, each built with createRoundTarget
 * from rings given in mm or, through inchRings and inches2mm, in inches. Some faces have their
 * black edge inside a scoring band. They leave that number out of the labels and place it by hand
 * with bandRadius between the ring and the black edge. Several faces with an inner ten add a "10"
 * in its band, and some also an "X" at the centre. smallboreEntry fills the common entry (rule
 * link, .22 caliber, tags, one distance). A-51 and AR-4/10 rewrite parts of the returned entry
 * before apply.
 */
#include "targets/catalogue.h"

using namespace catalogue;

namespace {

// Created once and used by every entry below; AR-4/10 replaces it in its own comments.
const QString rulesLink = link(QStringLiteral("https://competitions.nra.org/media/smallbore-rifle-rules.pdf"),
    QStringLiteral("NRA Smallbore Rifle Rules"));

Entry smallboreEntry(const QString& uuid, const QString& name, const RealValue& distance, const QString& event,
    double trackingRadius, double traceThickness)
{
    Entry e;
    e.uuid = uuid;
    e.comments = QStringLiteral("See ") + rulesLink;
    e.name = name;
    e.calibers = { caliberInches(0.22) };
    e.defaultCaliber = RealValue(0.22, RealValue::CALIBER_INCHES);
    e.distances = list({ distance });
    e.defaultDistance = distance;
    e.tags1 = QStringList { QStringLiteral("nra") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    // An empty event, as A-50 passes, leaves compatibleEvents as a fresh Entry has it, instead of
    // a list holding one empty string.
    if (!event.isEmpty())
        e.compatibleEvents = QStringList { event };
    e.defaultTrackingRadiusInMeters = trackingRadius;
    e.defaultTraceThickness = traceThickness;
    return e;
}

} // namespace

void nra_50ft_usa50_rifle_target(TargetManager* manager)
{
    // Rings 3 to 10 in mm run from 33.38 to 0.76. The 33.38 mm black is the ring 3 circle itself,
    // and numbers 3 to 8 go on all four axes.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-30, -30, 60, 60), QPolygonF(), QPolygonF(), 33.38, none,
        false, 0.05, none, 1, { none, none, 33.38, 28.5, 23.63, 18.75, 13.87, 9, 4.12, 0.76 },
        labels({ right, up, left, down }, { 3, 4, 5, 6, 7, 8 }), false);
    apply(d,
        smallboreEntry(QStringLiteral("{2CA89284-E1C2-11E6-A305-E894F615F5BA}"),
            QStringLiteral("50ft Smallbore Rifle Target (NRA/USAS-50)"), feet(50), QStringLiteral("NRAUSA50"), 0.03338,
            0.025));
}

void nra_50ft_A_17_rifle_target(TargetManager* manager)
{
    // Rings 5 to 10 run from 1.817 to 0.15 inches, and the 1.483-inch black is ring 6.
    TargetDescriptor* d = manager->createRoundTarget(squareInches(4), QPolygonF(), QPolygonF(), inches2mm(1.483), none,
        false, inches2mm(0.005), none, inches2mm(0.1),
        inchRings({ none, none, none, none, 1.817, 1.483, 1.15, 0.818, 0.483, 0.15 }),
        labels({ left }, { 5, 6, 7, 8, 9 }), false);
    apply(d,
        smallboreEntry(QStringLiteral("{8C8A44DC-E1C6-11E6-A305-E894F615F5BA}"),
            QStringLiteral("50ft Smallbore Rifle Target 4-position (NRA A-17)"), feet(50), QStringLiteral("NRA-A-17"),
            inches2mm(1.817) / 1000, inches2mm(0.005)));
}

void nra_50yds_A_27_rifle_target(TargetManager* manager)
{
    const double blackDiameter = inches2mm(3.89);
    const double innerTenDiameter = inches2mm(0.359);
    const double ringPenWidth = inches2mm(0.01);
    const double fontHeight = inches2mm(0.1);
    // Rings 4 to 10 run from 5.038 to 0.719 inches. The 3.89-inch black falls between ring 5
    // (4.319) and ring 6 (3.599), which is why the labels are {4, 6, 7, 8, 9} and the 5 is added
    // below.
    const QVector<double> rings = inchRings({ none, none, none, 5.038, 4.319, 3.599, 2.879, 2.159, 1.439, 0.719 });
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(7), QPolygonF(), QPolygonF(), blackDiameter, innerTenDiameter, false,
            ringPenWidth, inches2mm(0.01), fontHeight, rings, labels({ left }, { 4, 6, 7, 8, 9 }), false);
    // The black's edge runs through band 5, and the inner ten bounds band 10: both numbers stand
    // between their ring and that edge.
    append(d,
        scoreTextAt(manager, QStringLiteral("5"), bandRadius(rings.at(4), blackDiameter, ringPenWidth), left,
            fontHeight, TargetElementColor::Black));
    // rings.at(9) is the 0.719-inch ring 10. With the 0.359-inch inner ten it bounds the band
    // holding the white "10".
    append(d,
        scoreTextAt(manager, QStringLiteral("10"), bandRadius(rings.at(9), innerTenDiameter, ringPenWidth), left,
            fontHeight, TargetElementColor::White));
    append(d, scoreText(manager, QStringLiteral("X"), 0, 0, fontHeight, TargetElementColor::White));
    apply(d,
        smallboreEntry(QStringLiteral("{442E1A84-E1CA-11E6-A305-E894F615F5BA}"),
            QStringLiteral("50yds Smallbore Rifle Target (NRA A-27)"), yards(50), QStringLiteral("NRA-A-27"),
            inches2mm(5.038) / 1000, inches2mm(0.005)));
}

void nra_50yds_A_23_5_rifle_target(TargetManager* manager)
{
    const double innerTenDiameter = inches2mm(0.39);
    const double ringPenWidth = inches2mm(0.01);
    const double fontHeight = inches2mm(0.08);
    // Rings 5 to 10 step 1 inch from 5.89 to 0.89. The 3.89-inch black is ring 7 itself, so only
    // the "10" needs hand placement.
    const QVector<double> rings = inchRings({ none, none, none, none, 5.89, 4.89, 3.89, 2.89, 1.89, 0.89 });
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(6), QPolygonF(), QPolygonF(), inches2mm(3.89), innerTenDiameter,
            false, ringPenWidth, inches2mm(0.01), fontHeight, rings, labels({ left }, { 5, 6, 7, 8, 9 }), false);
    append(d,
        scoreTextAt(manager, QStringLiteral("10"), bandRadius(rings.at(9), innerTenDiameter, ringPenWidth), left,
            fontHeight, TargetElementColor::White));
    apply(d,
        smallboreEntry(QStringLiteral("{D9A2365A-E23C-11E6-A305-E894F615F5BA}"),
            QStringLiteral("50yds Smallbore Rifle Target (NRA A-23/5)"), yards(50), QStringLiteral("NRAA23"),
            inches2mm(5.89) / 1000, inches2mm(0.01)));
}

void nra_50yds_A_51_rifle_target(TargetManager* manager)
{
    // The 102.78 mm black lies between ring 3 (111.447) and ring 4 (96.816), so 3 is missing from
    // the labels and placed by hand.
    const double blackDiameter = 102.78;
    const double ringPenWidth = 0.22;
    const double fontHeight = 3.657;
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-114, -114, 228, 228), QPolygonF(), QPolygonF(),
        blackDiameter, 4.096, false, ringPenWidth, 0.114, fontHeight,
        { 140.708, 126.077, 111.447, 96.816, 82.186, 67.556, 52.925, 38.295, 23.664, 9.034 },
        labels({ right, up, left, down }, { 1, 2, 4, 5, 6, 7, 8 }), false);
    // The black's edge runs through band 3; its numbers stand between ring 3 and that edge.
    appendCrossTexts(manager, d, QStringLiteral("3"), bandRadius(d->rings().at(2), blackDiameter, ringPenWidth),
        fontHeight, TargetElementColor::Black);
    Entry e = smallboreEntry(QStringLiteral("{3C2210B6-1022-11E8-9892-9801A7B6DB3F}"),
        QStringLiteral("50yds Smallbore Rifle Target (NRA A-51)"), yards(50), QStringLiteral("NRA-A-51"), 0.140708,
        0.457);
    // Prepending keeps the shared rules link last. The comment reads "50 meter ISSF target reduced
    // for firing at 50 yards. See " followed by the link.
    e.comments = QStringLiteral("50 meter ISSF target reduced for firing at 50 yards. ") + e.comments;
    apply(d, e);
}

void nra_200yds_A_21_rifle_target(TargetManager* manager)
{
    const double fontHeight = inches2mm(0.8);
    // Rings 6 to 10 step 4 inches from 20 to 4, and the 12-inch black is ring 8. Despite the
    // 2-inch inner ten, the "10" goes to the centre rather than into a band, and no "X" is added.
    TargetDescriptor* d = manager->createRoundTarget(squareInches(23.5), QPolygonF(), QPolygonF(), inches2mm(12),
        inches2mm(2), false, inches2mm(0.04), inches2mm(0.04), fontHeight,
        inchRings({ none, none, none, none, none, 20, 16, 12, 8, 4 }), labels({ right, left }, { 6, 7, 8, 9 }), false);
    append(d, scoreText(manager, QStringLiteral("10"), 0, 0, fontHeight, TargetElementColor::White));
    apply(d,
        smallboreEntry(QStringLiteral("{3858E810-1027-11E8-9892-9801A7B6DB3F}"),
            QStringLiteral("200yds Smallbore Rifle Target (NRA A-21)"), yards(200), QStringLiteral("NRA-A-21"),
            inches2mm(20) / 1000, inches2mm(0.03)));
}

void nra_50m_A_50_rifle_target(TargetManager* manager)
{
    const double blackDiameter = 112.4;
    const double ringPenWidth = 0.25;
    const double fontHeight = 4;
    // Same rings, black and pen widths as the ISSF 50 m rifle face, but with a 5.2 mm inner ten.
    // Its entry passes an empty event, so it lists no compatible event.
    TargetDescriptor* d
        = manager->createRoundTarget(QRectF(-125, -125, 250, 250), QPolygonF(), QPolygonF(), blackDiameter, 5.2, false,
            ringPenWidth, 0.125, fontHeight, { 154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
            labels({ right, up, left, down }, { 1, 2, 4, 5, 6, 7, 8 }), false);
    appendCrossTexts(manager, d, QStringLiteral("3"), bandRadius(d->rings().at(2), blackDiameter, ringPenWidth),
        fontHeight, TargetElementColor::Black);
    apply(d,
        smallboreEntry(QStringLiteral("{AA3FA614-102A-11E8-9892-9801A7B6DB3F}"),
            QStringLiteral("50m Smallbore Rifle Target (NRA A-50)"), meters(50), QString(), 0.1544, 0.5));
}

void nra_100yds_A_25_rifle_target(TargetManager* manager)
{
    const double innerTenDiameter = inches2mm(1);
    const double ringPenWidth = inches2mm(0.02);
    const double fontHeight = inches2mm(0.2);
    // Rings 5 to 10 step 2 inches from 12 to 2, and the 8-inch black is ring 7.
    const QVector<double> rings = inchRings({ none, none, none, none, 12, 10, 8, 6, 4, 2 });
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(14), QPolygonF(), QPolygonF(), inches2mm(8), innerTenDiameter, false,
            ringPenWidth, inches2mm(0.02), fontHeight, rings, labels({ left }, { 5, 6, 7, 8, 9 }), false);
    append(d,
        scoreTextAt(manager, QStringLiteral("10"), bandRadius(rings.at(9), innerTenDiameter, ringPenWidth), left,
            fontHeight, TargetElementColor::White));
    append(d, scoreText(manager, QStringLiteral("X"), 0, 0, fontHeight, TargetElementColor::White));
    apply(d,
        smallboreEntry(QStringLiteral("{0DB6002E-102D-11E8-9892-9801A7B6DB3F}"),
            QStringLiteral("100yds Smallbore Rifle Target (NRA A-25)"), yards(100), QStringLiteral("NRAA25"),
            inches2mm(12) / 1000, inches2mm(0.02)));
}

void nra_50m_A_26_rifle_target(TargetManager* manager)
{
    const double blackDiameter = inches2mm(4.27);
    const double innerTenDiameter = inches2mm(0.393);
    const double ringPenWidth = inches2mm(0.01);
    const double fontHeight = inches2mm(0.1);
    // Rings 4 to 10 run from 5.51 to 0.787 inches. The 4.27-inch black falls between ring 5
    // (4.723) and ring 6 (3.936), so as on A-27 the 5 is left out of the labels and placed by
    // hand.
    const QVector<double> rings = inchRings({ none, none, none, 5.51, 4.723, 3.936, 3.148, 2.361, 1.574, 0.787 });
    TargetDescriptor* d
        = manager->createRoundTarget(squareInches(7), QPolygonF(), QPolygonF(), blackDiameter, innerTenDiameter, false,
            ringPenWidth, inches2mm(0.01), fontHeight, rings, labels({ left }, { 4, 6, 7, 8, 9 }), false);
    append(d,
        scoreTextAt(manager, QStringLiteral("5"), bandRadius(rings.at(4), blackDiameter, ringPenWidth), left,
            fontHeight, TargetElementColor::Black));
    append(d,
        scoreTextAt(manager, QStringLiteral("10"), bandRadius(rings.at(9), innerTenDiameter, ringPenWidth), left,
            fontHeight, TargetElementColor::White));
    append(d, scoreText(manager, QStringLiteral("X"), 0, 0, fontHeight, TargetElementColor::White));
    apply(d,
        smallboreEntry(QStringLiteral("{0D2A3E1E-1031-11E8-9892-9801A7B6DB3F}"),
            QStringLiteral("50m Smallbore Prone Target (NRA A-26)"), meters(50), QStringLiteral("NRAA26"),
            inches2mm(5.51) / 1000, inches2mm(0.005)));
}

void nra_5m_AR_4_10_rifle_target(TargetManager* manager)
{
    // Ten rings in 0.3-inch steps run from 2.825 to 0.125 inches. The 0.725-inch black is ring 8,
    // and numbers 1 to 8 go on all four axes.
    TargetDescriptor* d = manager->createRoundTarget(squareInches(3.5), QPolygonF(), QPolygonF(), inches2mm(0.725),
        none, false, inches2mm(0.0035), none, inches2mm(0.08),
        inchRings({ 2.825, 2.525, 2.225, 1.925, 1.625, 1.325, 1.025, 0.725, 0.425, 0.125 }),
        labels({ right, up, left, down }, { 1, 2, 3, 4, 5, 6, 7, 8 }), false);
    Entry e = smallboreEntry(QStringLiteral("{A1AF8F9C-1038-11E8-9892-9801A7B6DB3F}"),
        QStringLiteral("5m BB Gun Target (NRA AR-4/10)"), meters(5), QStringLiteral("NRA-AR-4-10"),
        inches2mm(2.825) / 1000, inches2mm(0.0035));
    // Replaces the smallbore rule link and the .22 inch calibers set by smallboreEntry; the tags
    // stay "nra" and "rifle".
    e.comments = QStringLiteral("See ")
        + link(
            QStringLiteral("https://competitions.nra.org/media/bb-gun-rules.pdf"), QStringLiteral("NRA BB Gun Rules"));
    e.calibers = { caliberMm(4.5) };
    e.defaultCaliber = RealValue(4.5, RealValue::CALIBER_MMS);
    apply(d, e);
}
