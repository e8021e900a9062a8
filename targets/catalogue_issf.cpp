/*
 * Registers the ISSF target faces with a TargetManager, one free function per face. Each function
 * first asks the manager for a round face. The factory receives a world rectangle, a black
 * diameter, pen widths, a font height, ten ring diameters listed from ring 1 inward, and the axes
 * and numbers to label. The function then adds any elements the plain face lacks. Finally it fills
 * an Entry with identity, comments, localized names, calibers, distances, tags and events, and
 * hands it to apply together with the descriptor. The helpers in the anonymous namespace build the
 * shared rule link and the newline-separated list of localized names.
 */
#include "targets/catalogue.h"

using namespace catalogue;

namespace {

// Built once when the file is loaded and reused by every issfComment call, so each ISSF entry
// carries the same anchor.
const QString issfLink = link(QStringLiteral("https://www.issf-sports.org/"), QStringLiteral("ISSF"));

QString issfComment(const QString& rule)
{
    return QStringLiteral("See ") + issfLink + QStringLiteral(" Rule ") + rule;
}

// One name per line, each line (the last included) ended by a line break.
QString names(std::initializer_list<const char*> lines)
{
    QString result;
    // Each entry is read as UTF-8, which keeps the Arabic, Cyrillic and CJK literals intact. For {
    // "de=a", "fr=b" } the result is "de=a\nfr=b\n", and an empty list gives an empty string.
    for (const char* line : lines)
        result += QString::fromUtf8(line) + QLatin1Char('\n');
    return result;
}

} // namespace

void issf_10m_air_pistol_target(TargetManager* manager)
{
    // Ring diameters in mm run from ring 1 (155.5) inward to ring 10 (11.5) in 16 mm steps. The
    // 59.5 mm black is the ring 7 circle, and the numbers 1 to 8 go on all four axes.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-85, -85, 170, 170), QPolygonF(), QPolygonF(), 59.5, 5,
        false, 0.2, 0.2, 3, { 155.5, 139.5, 123.5, 107.5, 91.5, 75.5, 59.5, 43.5, 27.5, 11.5 },
        labels({ right, up, left, down }, { 1, 2, 3, 4, 5, 6, 7, 8 }), false);

    Entry e;
    e.uuid = QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}");
    e.comments = issfComment(QStringLiteral("6.3.4.6"));
    e.name = QStringLiteral("10m Air Pistol Target");
    e.localizedNames = names({ "ar=مـسدس ضـغـط هواء", "de=10m Luftpistole", "es=10m Pistola de aire",
        "fr=10m Pistolet à air", "it=10m Bersaglio per pistola ad aria", "ja=エアピストル", "ko=공기권총",
        "pl=10m Pistolet pneumatyczny", "ru=10м Мишень для пневматического пистолета", "tr=10m Havalı Tabanca",
        "vi=10m Air Pistol (Sung Ngan Hoi)", "zh_CN=气手枪", "zh_TW=" });
    e.calibers = { caliberMm(4.5) };
    e.defaultCaliber = RealValue(4.5, RealValue::CALIBER_MMS);
    e.distances = list({ meters(10) });
    e.defaultDistance = meters(10);
    e.tags1 = QStringList { QStringLiteral("issf") };
    e.tags2 = QStringList { QStringLiteral("pistol") };
    e.compatibleEvents = QStringList { QStringLiteral("AP10") };
    // Equals the outermost ring diameter, 155.5 mm, given in metres. Every face in this file
    // follows the same pattern: 0.0455 for 45.5, 0.5 for 500, 0.1544 for 154.4 and 1 for 1000.
    e.defaultTrackingRadiusInMeters = 0.1555;
    e.defaultTraceThickness = 0.3;
    apply(d, e);
}

void issf_10m_air_rifle_target(TargetManager* manager)
{
    // Rings step 5 mm from 45.5 to 0.5, and the 30.5 mm black is the ring 4 circle. The inner-ten
    // slot that the pistol face fills with 5 gets none here, and the innermost 0.5 mm circle is
    // the ten recoloured below.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-40, -40, 80, 80), QPolygonF(), QPolygonF(), 30.5, none,
        false, 0.1, 0, 1.4, { 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 },
        labels({ right, up, left, down }, { 1, 2, 3, 4, 5, 6, 7, 8 }), false);

    // The 10 ring is a white dot in the middle of the black.
    if (TargetElement* ten = ringElement(d, 10))
        ten->set_brushColor(manager->getColor(TargetElementColor::White));

    Entry e;
    e.uuid = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");
    e.comments = issfComment(QStringLiteral("6.3.4.3<br>See "))
        + link(QStringLiteral("https://competitions.nra.org/media/sporter-air-rifle-position-rules.pdf"),
            QStringLiteral("NRA Sporter Air Rifle Position Rules"))
        + QStringLiteral(" (NRA AR-5/1)");
    e.name = QStringLiteral("10m Air Rifle Target");
    e.localizedNames = names({ "ar=بـندقية ضـغـط هواء", "de=10m Luftgewehr", "es=10m Fusil de aire",
        "fr=10m Carabine à air", "it=10m Bersaglio per carabina ad aria", "ja=エアライフル", "ko=공기엽총",
        "pl=10m Karabin pneumatyczny", "ru=10м Мишень для пневматической винтовки", "tr=10m Havalı Tüfek",
        "vi=10m Air Rifle (Sung Truong Hoi)", "zh_CN=气步枪" });
    e.calibers = { caliberMm(4.5) };
    e.defaultCaliber = RealValue(4.5, RealValue::CALIBER_MMS);
    e.distances = list({ meters(10) });
    e.defaultDistance = meters(10);
    e.tags1 = QStringList { QStringLiteral("issf"), QStringLiteral("nra") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    e.compatibleEvents = QStringList { QStringLiteral("AR10") };
    e.defaultTrackingRadiusInMeters = 0.0455;
    e.defaultTraceThickness = 0.15;
    apply(d, e);
}

void issf_25m_precision_and_50m_pistol_target(TargetManager* manager)
{
    // Rings step 50 mm from 500 to 50, the 200 mm black is the ring 7 circle, and the inner ten is
    // 25 mm. Numbers 1 to 9 go on all four axes.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-275, -275, 550, 550), QPolygonF(), QPolygonF(), 200, 25,
        false, 0.5, 0.5, 13, { 500, 450, 400, 350, 300, 250, 200, 150, 100, 50 },
        labels({ right, up, left, down }, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }), false);

    Entry e;
    e.uuid = QStringLiteral("{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}");
    e.comments = issfComment(QStringLiteral("6.3.4.5"));
    e.name = QStringLiteral("25m Precision and 50m Pistol Target");
    e.localizedNames = names(
        { "ru=25/50м Мишень для малокалиберного пистолета", "it=25/50m Bersaglio per tiro di precisione con pistola" });
    // The first caliber, 5.6 mm, is also the default. The same face serves both listed distances,
    // with 25 m as default.
    e.calibers = { caliberMm(5.6), caliberMm(7.62), caliberMm(9) };
    e.defaultCaliber = RealValue(5.6, RealValue::CALIBER_MMS);
    e.distances = list({ meters(25), meters(50) });
    e.defaultDistance = meters(25);
    e.tags1 = QStringList { QStringLiteral("issf") };
    e.tags2 = QStringList { QStringLiteral("pistol") };
    e.compatibleEvents = QStringList { QStringLiteral("SBP50"), QStringLiteral("SP1") };
    e.defaultTrackingRadiusInMeters = 0.5;
    e.defaultTraceThickness = 1;
    apply(d, e);
}

void issf_25m_rapid_fire_pistol_target(TargetManager* manager)
{
    Labels l;
    // Only rings 5 to 10 exist on this face, so numbers 5 to 9 are placed above and below the
    // centre only; the horizontal axis carries the white bars added below.
    addLabels(l, up, { 5, 6, 7, 8, 9 });
    addLabels(l, down, { 5, 6, 7, 8, 9 });
    // The four leading none entries drop rings 1 to 4. The 500 mm black equals the ring 5 circle,
    // so the whole scoring area is black; rings then step 80 mm down to 100.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-275, -275, 550, 550), QPolygonF(), QPolygonF(), 500, 50,
        false, 1, 1, 7, { none, none, none, none, 500, 420, 340, 260, 180, 100 }, l, false);

    // White bars across the black, 125 to 250 mm out on each side; of category Black so that they
    // disappear together with the black.
    for (const QRectF& bar : { QRectF(-250, -2.5, 125, 5), QRectF(125, -2.5, 125, 5) }) {
        // Each bar is 125 mm long and 5 mm tall, centred on y = 0: the first spans x = -250 to
        // -125, the second 125 to 250. Each is created without a parent and handed to the
        // descriptor through append.
        auto* element = new TargetElement(nullptr);
        element->set_type(TargetElement::Rectangle);
        element->set_category(TargetElement::Black);
        element->set_brushColor(manager->getColor(TargetElementColor::White));
        element->set_rect(bar);
        append(d, element);
    }

    Entry e;
    e.uuid = QStringLiteral("{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}");
    e.comments = issfComment(QStringLiteral("6.3.4.4"));
    e.name = QStringLiteral("25m Rapid Fire Pistol Target");
    e.localizedNames
        = names({ "ru=25м Мишень для скоростного пистолета", "it=25m Bersaglio per tiro celere con pistola" });
    e.calibers = { caliberMm(5.6) };
    e.defaultCaliber = RealValue(5.6, RealValue::CALIBER_MMS);
    e.distances = list({ meters(25) });
    e.defaultDistance = meters(25);
    e.tags1 = QStringList { QStringLiteral("issf") };
    e.tags2 = QStringList { QStringLiteral("pistol") };
    e.compatibleEvents = QStringList { QStringLiteral("SP2"), QStringLiteral("SPF") };
    e.defaultTrackingRadiusInMeters = 0.5;
    e.defaultTraceThickness = 1;
    apply(d, e);

    // Only this face in the file sets the template ratios, and they are written after apply has
    // received the entry.
    d->templateInnerRatio = 0.385;
    d->templateOuterRatio = 1.18;
}

void issf_50m_rifle_target(TargetManager* manager)
{
    // The black's edge (112.4 mm) runs through the band of ring 3, so that band gets its numbers
    // below instead of from the factory.
    const double blackDiameter = 112.4;
    // The same value goes to the factory and to bandRadius below, so the hand-placed numbers use
    // the pen width the rings were built with.
    const double ringPenWidth = 0.25;
    TargetDescriptor* d
        = manager->createRoundTarget(QRectF(-125, -125, 250, 250), QPolygonF(), QPolygonF(), blackDiameter, 5, false,
            ringPenWidth, 0.125, 4, { 154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
            labels({ right, up, left, down }, { 1, 2, 4, 5, 6, 7, 8 }), false);

    // rings() index 2 is ring 3 (122.4 mm). Between it and the 112.4 mm black edge lies the part
    // of that band outside the black, which is why the four "3"s are black, at the same font
    // height 4 as the factory's numbers.
    const double r = bandRadius(d->rings().at(2), blackDiameter, ringPenWidth);
    appendCrossTexts(manager, d, QStringLiteral("3"), r, 4, TargetElementColor::Black);

    Entry e;
    e.uuid = QStringLiteral("{4225AED6-4494-4c42-970C-0733074F462A}");
    e.comments = issfComment(QStringLiteral("6.3.4.2"));
    e.name = QStringLiteral("50m Rifle Target");
    e.localizedNames = names({ "ar=بـندقية صـغيرة الـعـيار", "de=50m Freies Gewehr", "es=50m Fusil de pequeno calibre",
        "fr=50m Carabine petit calibre", "it=50m Bersaglio per carabina", "ja=スモールボアライフル", "ko=소구경엽총",
        "pl=50m Karabin", "ru=50м Мишень для малокалиберной винтовки", "tr=50m Serbest Tüfek",
        "vi=50m Rifle (Sung Truong)", "zh_CN=小口径的步枪" });
    e.calibers = { caliberMm(5.6) };
    e.defaultCaliber = RealValue(5.6, RealValue::CALIBER_MMS);
    e.distances = list({ meters(50) });
    e.defaultDistance = meters(50);
    e.tags1 = QStringList { QStringLiteral("issf") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    e.compatibleEvents = QStringList { QStringLiteral("SBR25"), QStringLiteral("SBR50") };
    e.defaultTrackingRadiusInMeters = 0.1544;
    e.defaultTraceThickness = 0.5;
    apply(d, e);
}

void issf_300m_rifle_target(TargetManager* manager)
{
    // Numbers on the four diagonals, each turned so that its top points away from the centre.
    Labels l;
    // 0.7853… is pi/4, 5.4977… is 7pi/4, 3.9269… is 5pi/4 and 2.3561… is 3pi/4. That gives one
    // angle per diagonal, paired with the rotations 45, 135, 225 and 315.
    addLabels(l, 0.7853981633974483, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 45);
    addLabels(l, 5.497787143782138, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 135);
    addLabels(l, 3.9269908169872414, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 225);
    addLabels(l, 2.356194490192345, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 315);
    // Rings step 100 mm from 1000 to 100, the 600 mm black is the ring 5 circle, and the inner ten
    // is 50 mm.
    TargetDescriptor* d = manager->createRoundTarget(QRectF(-525, -525, 1050, 1050), QPolygonF(), QPolygonF(), 600, 50,
        false, 1, 0.5, 30, { 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100 }, l, false);

    Entry e;
    e.uuid = QStringLiteral("{1DFFE67A-13D4-11E8-9544-9801A7B6DB3F}");
    e.comments = issfComment(QStringLiteral("6.3.4.1<br>Measuring edge diameter: 8.0 mm"));
    e.name = QStringLiteral("300m Rifle Target");
    e.localizedNames = names({ "it=300m Bersaglio per fucile" });
    e.calibers = { caliberMm(6), caliberMm(6.5), caliberMm(7.62) };
    e.defaultCaliber = RealValue(7.62, RealValue::CALIBER_MMS);
    // Separate from the 7.62 mm default, the forced caliber of 8 mm matches the measuring edge
    // diameter quoted in the comments.
    e.forcedCaliber = RealValue(8, RealValue::CALIBER_MMS);
    // Three distances share the face, with 300 m as default; the event list has one event per
    // distance.
    e.distances = list({ meters(200), meters(300), meters(600) });
    e.defaultDistance = meters(300);
    e.tags1 = QStringList { QStringLiteral("issf") };
    e.tags2 = QStringList { QStringLiteral("rifle") };
    e.compatibleEvents = QStringList { QStringLiteral("BBR600"), QStringLiteral("BBR300"), QStringLiteral("BBR200") };
    e.defaultTrackingRadiusInMeters = 1;
    e.defaultTraceThickness = 1;
    apply(d, e);
}
