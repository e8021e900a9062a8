/*
 * Builds the three biathlon targets. One is a board of five black discs that is shown and printed
 * but never scored. The other two are the prone and standing single targets, which share one round
 * face and differ only by uuid and name. All three take their identity and defaults from
 * biathlonEntry. The single targets name the board's uuid as their printout.
 */
#include "targets/catalogue.h"

using namespace catalogue;

namespace {

// The board's own uuid and the printout uuid of both single targets; changing it here changes both
// in step.
const QString boardUuid = QStringLiteral("{3C6BDC4A-0E29-49D9-88EB-29410FC8E59A}");

Entry biathlonEntry(const QString& uuid, const QString& name, const QString& localizedName)
{
    Entry e;
    e.uuid = uuid;
    e.comments = QStringLiteral("See annexes to the ")
        + link(QStringLiteral("https://www.biathlonworld.com/"), QStringLiteral("IBU"))
        + QStringLiteral(" event and competition rules, Annex A, Table 3");
    e.name = name;
    // The localized name goes in as one "language=name" line of its own, ending in a newline.
    e.localizedNames = localizedName + QLatin1Char('\n');
    e.calibers = { caliberMm(5.6) };
    e.defaultCaliber = RealValue(5.6, RealValue::CALIBER_MMS);
    e.distances = list({ meters(50) });
    e.defaultDistance = meters(50);
    e.defaultShotsPerSerie = 5;
    e.tags1 = QStringList { QStringLiteral("ibu") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    e.defaultTrackingRadiusInMeters = 0.2;
    e.defaultTraceThickness = 0.5;
    return e;
}

// Both single targets are one face under two identities; the board stands in for them in the
// selection grid and on paper.
void singleTarget(TargetManager* manager, const Entry& entry)
{
    // Ten ring diameters from 154.4 down to 10.4 mm in 16 mm steps, inside a 115 mm black, with
    // the numbers 1 to 8 at all four positions.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-200, -200, 400, 400), QPolygonF(), QPolygonF(), 115, 5,
        false, 0.25, 0.125, 4, { 154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
        labels({ right, up, left, down }, { 1, 2, 3, 4, 5, 6, 7, 8 }), false);
    d->set_printoutUuid(boardUuid);
    d->update_biathlon(true);
    apply(d, entry);
}

} // namespace

void ibu_target(TargetManager* manager)
{
    auto* d = new TargetDescriptor(manager);
    // The discs are 220 mm apart on the x axis; each is 115 mm across, so its rect starts at cx -
    // 57.5.
    d->set_world(QRectF(-600, -160, 1200, 320));
    d->set_blackDiameter(115);
    for (double cx : { -440.0, -220.0, 0.0, 220.0, 440.0 }) {
        auto* disc = new TargetElement(nullptr);
        disc->set_type(TargetElement::Ellipse);
        disc->set_category(TargetElement::Black);
        disc->set_brushColor(manager->getColor(TargetElementColor::Black));
        disc->set_rect(cx - 57.5, -57.5, 115, 115);
        append(d, disc);
    }
    manager->appendTarget(d);

    // Shown and printed only, never shot on: no rings and no scorer.
    d->set_visible(false);
    d->update_biathlon(true);
    apply(d,
        biathlonEntry(boardUuid, QStringLiteral("50m Biathlon Target"), QStringLiteral("ru=50м Мишень для Биатлона")));
}

void ibu_prone_single_target(TargetManager* manager)
{
    singleTarget(manager,
        biathlonEntry(QStringLiteral("{C9EB4CBC-EF85-4E1C-AE79-AC4B5CEB58D4}"),
            QStringLiteral("50m Biathlon Prone Target"), QStringLiteral("ru=50м Мишень для Биатлона положение лежа")));
}

void ibu_standing_single_target(TargetManager* manager)
{
    singleTarget(manager,
        biathlonEntry(QStringLiteral("{10399768-EBFF-484A-9874-ACC73C5AB039}"),
            QStringLiteral("50m Biathlon Standing Target"),
            QStringLiteral("ru=50м Мишень для Биатлона положение стоя")));
}
