#include "targets/catalogue.h"

using namespace catalogue;

namespace {

// An archery face of diameter `face` mm: ten rings in steps of a tenth of the face, the 10 ring
// one step across. The factory draws the zones and gives the whole-ring scorer.
void fitaFace(TargetManager* manager, double face, double innerTenDiameter, double ringPenWidth,
    double innerTenPenWidth, const QVariantList& distances, const RealValue& defaultDistance, double traceThickness,
    const QString& uuid, const QString& name)
{
    const double step = face / 10;
    QVector<double> rings;
    for (int k = 0; k < 10; ++k)
        rings.append(face - k * step);
    const double half = face / 2;
    TargetDescriptor* d = manager->createFitaTarget(
        QRectF(-half, -half, face, face), innerTenDiameter, ringPenWidth, innerTenPenWidth, 20, rings, Labels());

    Entry e;
    e.uuid = uuid;
    e.name = name;
    e.calibers = { caliberMm(6), caliberMm(9) };
    e.defaultCaliber = RealValue(6, RealValue::CALIBER_MMS);
    e.distances = distances;
    e.defaultDistance = defaultDistance;
    e.tags1 = QStringList { QStringLiteral("fita") };
    e.tags2 = QStringList { QStringLiteral("archery") };
    // Half the face plus the 10 ring, given as its millimetre number (240 for the 40 cm face)
    // although the property is in metres. The sensor set-up caps the tracking radius at 240 pixels,
    // which these values always reach, so archery faces track with the largest radius.
    e.defaultTrackingRadiusInMeters = half + step;
    e.defaultTraceThickness = traceThickness;
    apply(d, e);
}

} // namespace

void fita_40cm_target(TargetManager* manager)
{
    fitaFace(manager, 400, 20, 0.6, 0.15, list({ meters(18) }), meters(18), 0.3,
        QStringLiteral("{41768B72-3EE4-11E9-BCDE-F45C89CDAE49}"), QStringLiteral("18m FITA 40cm Target"));
}

void fita_60cm_target(TargetManager* manager)
{
    fitaFace(manager, 600, 30, 1, 0.25, list({ meters(25) }), meters(25), 0.5,
        QStringLiteral("{0DD9B51C-3EE6-11E9-BCDE-F45C89CDAE49}"), QStringLiteral("25m FITA 60cm Target"));
}

void fita_80cm_target(TargetManager* manager)
{
    fitaFace(manager, 800, 40, 1.3, 0.3, list({ meters(30), meters(40), meters(50) }), meters(50), 0.65,
        QStringLiteral("{AF63F780-3EE6-11E9-BCDE-F45C89CDAE49}"), QStringLiteral("30/40/50m FITA 80cm Target"));
}

void fita_122cm_target(TargetManager* manager)
{
    fitaFace(manager, 1220, 61, 2, 0.5, list({ meters(40), meters(50), meters(60), meters(70), meters(90) }),
        meters(70), 1, QStringLiteral("{ECFA6B12-3ED0-11E9-BCDE-F45C89CDAE49}"),
        QStringLiteral("40/50/60/70/90m FITA 122cm Target"));
}
