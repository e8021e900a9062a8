#include "targets/catalogue.h"

using namespace catalogue;

namespace {

Entry nsraEntry(const QString& uuid, const QString& name, const QString& scoring, const RealValue& distance,
    double trackingRadius, double traceThickness)
{
    Entry e;
    e.uuid = uuid;
    e.comments = QStringLiteral("See ")
        + link(QStringLiteral("https://www.nsra.co.uk/rules-and-regulations"),
            QStringLiteral("UK National Small-bore Rifle Association Rules and Regulations"))
        + QStringLiteral(".<br>Scoring: ") + scoring;
    e.name = name;
    e.calibers = { caliberInches(0.22) };
    e.defaultCaliber = RealValue(0.22, RealValue::CALIBER_INCHES);
    e.distances = list({ distance });
    e.defaultDistance = distance;
    e.tags1 = QStringList { QStringLiteral("uk") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    e.defaultTrackingRadiusInMeters = trackingRadius;
    e.defaultTraceThickness = traceThickness;
    return e;
}

// The circle of the black disc as a scoring zone tried after the rings.
TargetElement* blackZone(double blackDiameter, double result, bool inward)
{
    return zoneAfterRings(TargetElement::Ellipse,
        QRectF(-blackDiameter / 2, -blackDiameter / 2, blackDiameter, blackDiameter), result, inward);
}

} // namespace

void nsra_25yds_rifle_target(TargetManager* manager)
{
    const double blackDiameter = 51.39;
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-50, -50, 100, 100), QPolygonF(), QPolygonF(),
        blackDiameter, 1, true, 0.1, none, 2.5, { none, none, none, none, none, 42.18, 34.86, 27.55, 20.23, 12.92 },
        labels({ right, up, left, down }, { 6, 8 }), true);
    // Outside ring 6 a hole wholly inside the black counts 5 and one touching its edge 4. Zones are
    // tried last appended first, so the stricter 5 comes after the 4.
    append(d, blackZone(blackDiameter, 4, true));
    append(d, blackZone(blackDiameter, 5, false));
    d->scoreCalculator()->set_inward(false);
    d->scoreCalculator()->set_decimals(false);
    apply(d,
        nsraEntry(QStringLiteral("{8D8951C6-1C98-11E8-9E02-9801A7B6DB3F}"),
            QStringLiteral("25yds NSRA 1989 Rifle Target (Prone) 2510BM/89"), QStringLiteral("outward, integer"),
            yards(25), 0.07875, 0.1));
}

void nsra_50m_rifle_target(TargetManager* manager)
{
    const double blackDiameter = 112.4;
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-125, -125, 250, 250), QPolygonF(), QPolygonF(),
        blackDiameter, 5, false, 0.25, 0.125, 4, { none, none, none, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
        labels({ right, up, left, down }, { 4, 6, 8 }), true);
    // Outside ring 4 a hole touching the black counts 3.
    append(d, blackZone(blackDiameter, 3, true));
    apply(d,
        nsraEntry(QStringLiteral("{9175B506-1CCD-11E8-A847-9801A7B6DB3F}"),
            QStringLiteral("50m NSRA Rifle Target MM12C"), QStringLiteral("inward"), meters(50), 0.1544, 0.5));
}

void nsra_100yds_rifle_target(TargetManager* manager)
{
    const double blackDiameter = 205.55;
    const double ringPenWidth = 0.3;
    TargetDescriptor* d
        = manager->createRoundTarget(QRectF(-150, -150, 300, 300), QPolygonF(), QPolygonF(), blackDiameter, 12.4, false,
            ringPenWidth, 0.3, 6, { none, none, none, 211.52, 180.68, 149.84, 119, 88.16, 57.32, 26.48 },
            labels({ right, up, left, down }, { 6, 8 }), true);
    // The comment says "integer", yet this face is scored inward with tenths.
    d->scoreCalculator()->set_inward(true);
    d->scoreCalculator()->set_decimals(true);
    // The 4s stand inside the black, between its edge and ring 5.
    appendCrossTexts(manager, d, QStringLiteral("4"), bandRadius(blackDiameter, d->rings().at(4), ringPenWidth), 6,
        TargetElementColor::White);
    apply(d,
        nsraEntry(QStringLiteral("{8F3F9F7E-1CC1-11E8-A847-9801A7B6DB3F}"),
            QStringLiteral("100yds NSRA 1989 Rifle Target 1001C"), QStringLiteral("inward, integer"), yards(100),
            0.2732, 0.3));
}
