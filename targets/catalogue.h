#pragma once

#include "records/values.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <initializer_list>
#include <limits>
#include <optional>

// The builders of the built-in targets. Each leaves exactly one registered descriptor in the
// manager; the catalogue order is the order of builtinTargetBuilders().
void issf_10m_air_pistol_target(TargetManager* manager);
void issf_10m_air_rifle_target(TargetManager* manager);
void issf_25m_precision_and_50m_pistol_target(TargetManager* manager);
void issf_25m_rapid_fire_pistol_target(TargetManager* manager);
void issf_50m_rifle_target(TargetManager* manager);
void issf_300m_rifle_target(TargetManager* manager);
void target_n4(TargetManager* manager);
void nra_50ft_usa50_rifle_target(TargetManager* manager);
void nra_50ft_A_17_rifle_target(TargetManager* manager);
void nra_50yds_A_27_rifle_target(TargetManager* manager);
void nra_50yds_A_23_5_rifle_target(TargetManager* manager);
void nra_50ft_B_2_pistol_target(TargetManager* manager);
void nra_50yds_B_6_pistol_target(TargetManager* manager);
void nra_25yds_B_16_pistol_target(TargetManager* manager);
void nra_800_900_1000yds_high_power_lr_target(TargetManager* manager);
void nra_50yds_A_51_rifle_target(TargetManager* manager);
void nra_200yds_A_21_rifle_target(TargetManager* manager);
void nra_50m_A_50_rifle_target(TargetManager* manager);
void nra_100yds_A_25_rifle_target(TargetManager* manager);
void nra_50m_A_26_rifle_target(TargetManager* manager);
void nra_25yds_B_8_pistol_target(TargetManager* manager);
void nra_5m_AR_4_10_rifle_target(TargetManager* manager);
void nra_200yds_high_power_sr_target(TargetManager* manager);
void nra_300yds_high_power_sr_3_target(TargetManager* manager);
void nra_600yds_high_power_mr_1_target(TargetManager* manager);
void ibu_target(TargetManager* manager);
void ibu_prone_single_target(TargetManager* manager);
void ibu_standing_single_target(TargetManager* manager);
void no_15m_dfs_rifle_target(TargetManager* manager);
void no_100m_dfs_rifle_target(TargetManager* manager);
void no_200m_dfs_rifle_target(TargetManager* manager);
void no_300m_dfs_rifle_target(TargetManager* manager);
void nsra_25yds_rifle_target(TargetManager* manager);
void nsra_50m_rifle_target(TargetManager* manager);
void nsra_100yds_rifle_target(TargetManager* manager);
void fita_40cm_target(TargetManager* manager);
void fita_60cm_target(TargetManager* manager);
void fita_80cm_target(TargetManager* manager);
void fita_122cm_target(TargetManager* manager);

// Shared vocabulary of the builders.
namespace catalogue {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// Label positions around the centre, radians counter-clockwise from +x as seen on the face
// (whose y axis points down): the doubles nearest to 0, pi/2, pi and 3pi/2.
constexpr double right = 0.0;
constexpr double up = 1.5707963267948966;
constexpr double left = 3.141592653589793;
constexpr double down = 4.71238898038469;

using Labels = QVector<TargetManager::Label>;

// Appends one "Arial" ring number per ring at the given position; rotation in degrees, NaN upright.
void addLabels(Labels& labels, double angle, std::initializer_list<int> rings, double rotation = none);
// The same ring numbers at each of the given positions, position by position.
Labels labels(std::initializer_list<double> angles, std::initializer_list<int> rings);

// Distance from the centre of the middle of the band between a ring line of diameter outer and
// the next boundary inside it, moved inward by half a ring line: where the factory puts numbers.
inline double bandRadius(double outer, double inner, double ringPenWidth)
{
    return outer / 2 - (outer - inner) / 4 - ringPenWidth / 2;
}

// A number or mark written on the face: Text, category ScoreMark, optional, upright.
TargetElement* scoreText(
    TargetManager* manager, const QString& text, double x, double y, double fontHeight, TargetElementColor::Type pen);
// The same text at a position around the centre (radius mm, angle as for labels).
TargetElement* scoreTextAt(TargetManager* manager, const QString& text, double radius, double angle, double fontHeight,
    TargetElementColor::Type pen);
// The same text four times at radius mm: above, right of, below and left of the centre.
void appendCrossTexts(TargetManager* manager, TargetDescriptor* target, const QString& text, double radius,
    double fontHeight, TargetElementColor::Type pen);
// An invisible scoring zone that is tried after the rings.
TargetElement* zoneAfterRings(TargetElement::Type type, const QRectF& rect, double result, bool inward);

void append(TargetDescriptor* target, TargetElement* element);
// The first element whose result is fuzzy-equal to the score: the factory's ring line of that score.
TargetElement* ringElement(TargetDescriptor* target, double score);

// Faces defined in inches: a square world of the given side centred on the origin, and ring
// diameters (NaN stays NaN).
QRectF squareInches(double side);
QVector<double> inchRings(std::initializer_list<double> inches);

QVariant caliberMm(double mm);
QVariant caliberInches(double inches);
RealValue meters(double m);
RealValue feet(double ft);
RealValue yards(double yd);
QVariantList list(std::initializer_list<RealValue> values);

QString link(const QString& href, const QString& text);

// The identity and defaults a builder gives its descriptor once the shape exists.
struct Entry {
    QString uuid;
    QString name;
    QString comments;
    QString localizedNames;
    QStringList tags1;
    QStringList tags2;
    QStringList compatibleEvents;
    QVariantList calibers;
    RealValue defaultCaliber;
    std::optional<RealValue> forcedCaliber;
    QVariantList distances;
    RealValue defaultDistance;
    int defaultShotsPerSerie = 10;
    double defaultTrackingRadiusInMeters = 0;
    double defaultTraceThickness = 0;
};

// Writes every row of the entry through the descriptor's setters, so only real changes notify.
void apply(TargetDescriptor* target, const Entry& entry);

} // namespace catalogue
