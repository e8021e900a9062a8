/*
 * The helpers that the target builders share. Elements are made with a null parent and passed to
 * the descriptor through append. Ring numbers become TargetManager labels, and unit conversions
 * turn into RealValues that carry whole millimetres. A builder calls apply once its shape exists,
 * so that the Entry's identity and defaults overwrite what the factory set. builtinTargetBuilders
 * builds its fixed list on the first call and returns that same list afterwards.
 */
#include "targets/catalogue.h"

#include "targets/targetcatalogue.h"
#include "targets/util.h"

#include <cmath>

namespace catalogue {

// Every ring of the list gets one label at this same angle and rotation, in list order; the ring
// number is stored as an unsigned char.
void addLabels(Labels& labels, double angle, std::initializer_list<int> rings, double rotation)
{
    for (int ring : rings)
        labels.append(TargetManager::Label(static_cast<unsigned char>(ring), angle, rotation, QStringLiteral("Arial")));
}

// The order is by position, then by ring: for angles {right, up} and rings {1, 2} the result is 1
// right, 2 right, 1 up, 2 up.
Labels labels(std::initializer_list<double> angles, std::initializer_list<int> rings)
{
    Labels result;
    for (double angle : angles)
        addLabels(result, angle, rings);
    return result;
}

// The colour is looked up in the manager's palette by its type, so every text with the same type
// gets the same colour. Coordinates are in face millimetres with y pointing down, so a negative y
// lies above the centre.
TargetElement* scoreText(
    TargetManager* manager, const QString& text, double x, double y, double fontHeight, TargetElementColor::Type pen)
{
    auto* element = new TargetElement(nullptr);
    element->set_type(TargetElement::Text);
    element->set_category(TargetElement::ScoreMark);
    element->set_optional(true);
    element->set_fontHeight(fontHeight);
    element->set_penColor(manager->getColor(pen));
    element->set_text(text);
    element->set_x(x);
    element->set_y(y);
    return element;
}

// y is negated because the face's y axis points down: radius 10 at up (pi/2) gives about (0, -10),
// which is 10 mm above the centre.
TargetElement* scoreTextAt(TargetManager* manager, const QString& text, double radius, double angle, double fontHeight,
    TargetElementColor::Type pen)
{
    // On an axis the other coordinate comes out as a rounding residue far below 1e-12 mm, which the
    // fuzzy setter keeps at exactly 0.
    return scoreText(manager, text, radius * std::cos(angle), -radius * std::sin(angle), fontHeight, pen);
}

// The coordinates are written out instead of going through scoreTextAt, so each text sits exactly
// on its axis: (0, -radius) is above the centre because y points down.
void appendCrossTexts(TargetManager* manager, TargetDescriptor* target, const QString& text, double radius,
    double fontHeight, TargetElementColor::Type pen)
{
    append(target, scoreText(manager, text, 0, -radius, fontHeight, pen));
    append(target, scoreText(manager, text, radius, 0, fontHeight, pen));
    append(target, scoreText(manager, text, 0, radius, fontHeight, pen));
    append(target, scoreText(manager, text, -radius, 0, fontHeight, pen));
}

// Hidden from the drawing, but with its result enabled, so the scorer still counts a hit in the
// rect; inward is passed on as given.
TargetElement* zoneAfterRings(TargetElement::Type type, const QRectF& rect, double result, bool inward)
{
    auto* element = new TargetElement(nullptr);
    element->set_type(type);
    element->set_visible(false);
    element->set_resultEnabled(true);
    element->set_inward(inward);
    element->set_result(result);
    element->set_calcAfterRings(true);
    element->set_rect(rect);
    return element;
}

void append(TargetDescriptor* target, TargetElement* element)
{
    target->appendElement(element);
}

// Elements are scanned in their stored order, and the first fuzzy match wins, so any earlier
// element with the same result is returned instead of the ring. Null entries are skipped. When
// nothing matches the result is nullptr, which callers must check.
TargetElement* ringElement(TargetDescriptor* target, double score)
{
    auto* elements = target->elements();
    for (int i = 0; i < elements->count(); ++i) {
        TargetElement* element = elements->at(i);
        if (element && equal<double>(element->result(), score))
            return element;
    }
    return nullptr;
}

// The square is centred on the origin, with its top-left corner at minus half the converted side
// on both axes.
QRectF squareInches(double side)
{
    const double mm = inches2mm(side);
    return QRectF(-mm / 2, -mm / 2, mm, mm);
}

QVector<double> inchRings(std::initializer_list<double> inches)
{
    QVector<double> result;
    for (double v : inches)
        result.append(inches2mm(v));
    return result;
}

QVariant caliberMm(double mm)
{
    return QVariant::fromValue(RealValue(mm, RealValue::CALIBER_MMS));
}

QVariant caliberInches(double inches)
{
    return QVariant::fromValue(RealValue(inches, RealValue::CALIBER_INCHES));
}

// Every catalogue distance hands the sensor the distance in whole millimetres.
RealValue meters(double m)
{
    // lround goes to the nearest millimetre and rounds halves away from zero: meters(50) hands
    // over 50000, and meters(1.0005) hands over 1001.
    return RealValue(m, RealValue::METERS, static_cast<unsigned>(std::lround(m * 1000)));
}

RealValue feet(double ft)
{
    // The distance is converted to millimetres first and rounded afterwards, so the value shown
    // keeps its fraction while the sensor gets a whole number.
    return RealValue(ft, RealValue::FOOTS, static_cast<unsigned>(std::lround(foots2mm(ft))));
}

RealValue yards(double yd)
{
    return RealValue(yd, RealValue::YARDS, static_cast<unsigned>(std::lround(yards2mm(yd))));
}

QVariantList list(std::initializer_list<RealValue> values)
{
    QVariantList result;
    for (const RealValue& v : values)
        result.append(QVariant::fromValue(v));
    return result;
}

// href and text go in without escaping. The two-argument arg fills %1 and %2 in a single pass, so
// a "%2" inside href is not filled a second time.
QString link(const QString& href, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href, text);
}

// The setters run in a fixed order. forcedCaliber is set only when the entry holds one, so without
// it the descriptor keeps the forced calibre it already had.
void apply(TargetDescriptor* target, const Entry& entry)
{
    target->set_uuid(entry.uuid);
    target->set_comments(entry.comments);
    target->set_name(entry.name);
    target->set_localizedNames(entry.localizedNames);
    target->set_calibers(entry.calibers);
    target->set_defaultCaliber(entry.defaultCaliber);
    if (entry.forcedCaliber)
        target->set_forcedCaliber(*entry.forcedCaliber);
    target->set_distances(entry.distances);
    target->set_defaultDistance(entry.defaultDistance);
    target->set_defaultShotsPerSerie(entry.defaultShotsPerSerie);
    target->set_tags1(entry.tags1);
    target->set_tags2(entry.tags2);
    target->set_compatibleEvents(entry.compatibleEvents);
    target->set_defaultTrackingRadiusInMeters(entry.defaultTrackingRadiusInMeters);
    target->set_defaultTraceThickness(entry.defaultTraceThickness);
}

} // namespace catalogue

// A function-local static: it is built once, thread-safely, on the first call, and every later
// call returns the same list.
const QVector<TargetBuilder>& builtinTargetBuilders()
{
    // The registry's full list keeps this order; stored sessions find their target by uuid alone.
    static const QVector<TargetBuilder> builders {
        issf_10m_air_pistol_target,
        issf_10m_air_rifle_target,
        issf_25m_precision_and_50m_pistol_target,
        issf_25m_rapid_fire_pistol_target,
        issf_50m_rifle_target,
        issf_300m_rifle_target,
        target_n4,
        nra_50ft_usa50_rifle_target,
        nra_50ft_A_17_rifle_target,
        nra_50yds_A_27_rifle_target,
        nra_50yds_A_23_5_rifle_target,
        nra_50ft_B_2_pistol_target,
        nra_50yds_B_6_pistol_target,
        nra_25yds_B_16_pistol_target,
        nra_800_900_1000yds_high_power_lr_target,
        nra_50yds_A_51_rifle_target,
        nra_200yds_A_21_rifle_target,
        nra_50m_A_50_rifle_target,
        nra_100yds_A_25_rifle_target,
        nra_50m_A_26_rifle_target,
        nra_25yds_B_8_pistol_target,
        nra_5m_AR_4_10_rifle_target,
        nra_200yds_high_power_sr_target,
        nra_300yds_high_power_sr_3_target,
        nra_600yds_high_power_mr_1_target,
        ibu_target,
        ibu_prone_single_target,
        ibu_standing_single_target,
        no_15m_dfs_rifle_target,
        no_100m_dfs_rifle_target,
        no_200m_dfs_rifle_target,
        no_300m_dfs_rifle_target,
        nsra_25yds_rifle_target,
        nsra_50m_rifle_target,
        nsra_100yds_rifle_target,
        fita_40cm_target,
        fita_60cm_target,
        fita_80cm_target,
        fita_122cm_target,
    };
    return builders;
}
