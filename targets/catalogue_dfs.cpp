/*
 * Builds the four Norwegian DFS rifle targets. The 15 m face is laid out directly with an entry of
 * its own. The 100, 200 and 300 m faces come from longRangeFace with ring steps of 60, 100 and 150
 * mm and start from dfsEntry. dfsEntry fixes the scoring calibre at 8 mm, and each builder then
 * overrides what differs for its distance.
 */
#include "targets/catalogue.h"

using namespace catalogue;

namespace {

// Calibers and the default calibre are set to 7.62 mm only; the 100 m target replaces both, but
// the 8 mm forced calibre stays.
Entry dfsEntry(const QString& uuid, const QString& name, const RealValue& distance)
{
    Entry e;
    e.uuid = uuid;
    e.comments = QStringLiteral("Norway DFS Target<br>Measuring edge diameter: 8.0 mm");
    e.name = name;
    e.calibers = { caliberMm(7.62) };
    e.defaultCaliber = RealValue(7.62, RealValue::CALIBER_MMS);
    // Scored with the measuring edge whatever the calibre of the session.
    e.forcedCaliber = RealValue(8, RealValue::CALIBER_MMS);
    e.distances = list({ distance });
    e.defaultDistance = distance;
    e.tags1 = QStringList { QStringLiteral("dfs") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    return e;
}

// The long-range faces share one layout scaled by the ring step s (mm): ring k has the diameter
// (11 - k) * s, the black 4 * s, the inner ten s / 2, the numbers 0.3 * s high. The line widths do
// not scale with it.
TargetDescriptor* longRangeFace(
    TargetManager* manager, double step, double ringPenWidth, double innerTenPenWidth, double labelFontHeight)
{
    // With step 60, k = 1..10 gives the ring diameters 600, 540, ..., 60 mm, outermost first. The
    // black is 240 mm and the inner ten 30 mm.
    QVector<double> rings;
    for (int k = 1; k <= 10; ++k)
        rings.append((11 - k) * step);
    // The world is the outer ring plus a 25 mm margin on each side: step 60 gives half = 325, so
    // the world runs from -325 to 325 mm.
    const double half = (10 * step + 50) / 2;
    return manager->createRoundTarget(QRectF(-half, -half, 2 * half, 2 * half), QPolygonF(), QPolygonF(), 4 * step,
        step / 2, false, ringPenWidth, innerTenPenWidth, labelFontHeight, rings,
        labels({ right, up, left, down }, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }), false);
}

} // namespace

void no_15m_dfs_rifle_target(TargetManager* manager)
{
    // Ring diameters go from 83 down to 2 mm in 9 mm steps inside a 38 mm black. There is no inner
    // ten, so its diameter and its pen width are both NaN.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-50, -50, 100, 100), QPolygonF(), QPolygonF(), 38, none,
        false, 0.1, none, 1.75, { 83, 74, 65, 56, 47, 38, 29, 20, 11, 2 },
        labels({ right, up, left, down }, { 1, 2, 3, 4, 5, 6, 7, 8 }), false);

    // The 10 ring is a white dot in the middle of the black.
    if (TargetElement* ten = ringElement(d, 10))
        ten->set_brushColor(manager->getColor(TargetElementColor::White));

    Entry e;
    e.uuid = QStringLiteral("{2D354B0A-135A-11E8-9544-9801A7B6DB3F}");
    e.comments = QStringLiteral("Norway DFS Target");
    e.name = QStringLiteral("15m DFS Rifle Target");
    e.calibers = { caliberMm(5.6) };
    e.defaultCaliber = RealValue(5.6, RealValue::CALIBER_MMS);
    e.distances = list({ meters(15) });
    e.defaultDistance = meters(15);
    e.tags1 = QStringList { QStringLiteral("dfs") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    e.compatibleEvents = QStringList { QStringLiteral("DFS15SB"), QStringLiteral("DFS15") };
    e.defaultTrackingRadiusInMeters = 0.083;
    e.defaultTraceThickness = 0.15;
    apply(d, e);
}

void no_100m_dfs_rifle_target(TargetManager* manager)
{
    // The pen widths and the 18 mm number height match the 0.6, 0.3 and 0.3 * step that the 200
    // and 300 m faces also use.
    TargetDescriptor* d = longRangeFace(manager, 60, 0.6, 0.3, 18);
    Entry e = dfsEntry(
        QStringLiteral("{B9AA7A54-135C-11E8-9544-9801A7B6DB3F}"), QStringLiteral("100m DFS Rifle Target"), meters(100));
    // Both calibres are offered here, and 5.6 mm is the default, yet scoring still uses the 8 mm
    // forced calibre from dfsEntry.
    e.calibers = { caliberMm(5.6), caliberMm(7.62) };
    e.defaultCaliber = RealValue(5.6, RealValue::CALIBER_MMS);
    e.compatibleEvents = QStringList { QStringLiteral("DFS100SB"), QStringLiteral("DFS100") };
    e.defaultTrackingRadiusInMeters = 0.6;
    e.defaultTraceThickness = 0.4;
    apply(d, e);
}

void no_200m_dfs_rifle_target(TargetManager* manager)
{
    TargetDescriptor* d = longRangeFace(manager, 100, 1.5, 0.75, 30);
    Entry e = dfsEntry(
        QStringLiteral("{820232F2-135E-11E8-9544-9801A7B6DB3F}"), QStringLiteral("200m DFS Rifle Target"), meters(200));
    e.compatibleEvents = QStringList { QStringLiteral("DFS200") };
    e.defaultTrackingRadiusInMeters = 1;
    e.defaultTraceThickness = 1;
    apply(d, e);
}

void no_300m_dfs_rifle_target(TargetManager* manager)
{
    // Every size is 1.5 times the 200 m face: step 150, pens 2.25 and 1.125, numbers 45 mm high.
    TargetDescriptor* d = longRangeFace(manager, 150, 2.25, 1.125, 45);
    Entry e = dfsEntry(
        QStringLiteral("{56162FB6-1360-11E8-9544-9801A7B6DB3F}"), QStringLiteral("300m DFS Rifle Target"), meters(300));
    e.compatibleEvents = QStringList { QStringLiteral("DFS300") };
    e.defaultTrackingRadiusInMeters = 1.5;
    e.defaultTraceThickness = 1.5;
    apply(d, e);
}
