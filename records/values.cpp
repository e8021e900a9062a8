/*
 * Holds a number with a length or calibre unit and converts it to millimetres, metres or a
 * whole-millimetre device distance. It writes and reads text with a unit suffix in the C locale.
 * Equality compares units, value (through equal<double>) and device distance, and it is registered
 * with the meta-type system so values held in QVariants compare by these fields.
 */
#include "records/values.h"

#include "targets/util.h"

#include <QLocale>
#include <QVector>

#include <cmath>
#include <limits>
#include <utility>

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Nominal calibres whose millimetre size is not the plain inch conversion.
const QVector<std::pair<double, double>>& caliberTable()
{
    // Example: 0.308 in maps to 7.62 mm instead of the plain inch conversion.
    static const QVector<std::pair<double, double>> table { { 0.22, 5.6 }, { 0.223, 5.6 }, { 0.308, 7.62 },
        { 0.45, 9.0 } };
    return table;
}

QString formatNumber(double v)
{
    // The C locale keeps '.' as the decimal mark whatever the user's locale; six significant
    // digits are written.
    return QLocale::c().toString(v, 'g', 6);
}

double parseNumber(const QString& text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // Text that does not parse gives NaN.
    return ok ? v : NaN;
}
} // namespace

RealValue::RealValue()
    : value(NaN)
{
}

RealValue::RealValue(double v, int u, unsigned distance)
    : units(static_cast<unsigned>(u) <= CALIBER_INCHES ? static_cast<Units>(u) : INVALID)
    , value(v)
    , deviceDistanceMM(distance)
{
}

bool RealValue::isNaN() const
{
    return std::isnan(value);
}

double RealValue::toMM() const
{
    switch (units) {
    case MMS:
    case CALIBER_MMS:
        return value;
    case METERS:
        return value * 1000;
    case FOOTS:
        return foots2mm(value);
    case INCHES:
        return inches2mm(value);
    case YARDS:
        return yards2mm(value);
    case CALIBER_INCHES:
        // A listed nominal calibre gives its table size, for example 0.22 gives 5.6; any other
        // falls back to the inch conversion.
        for (const auto& entry : caliberTable())
            if (equal<double>(value, entry.first))
                return entry.second;
        return inches2mm(value);
    case INVALID:
        break;
    }
    return NaN;
}

double RealValue::toMeters() const
{
    switch (units) {
    case MMS:
    case CALIBER_MMS:
        return value / 1000;
    case METERS:
        return value;
    case FOOTS:
        return foots2meters(value);
    case INCHES:
    case CALIBER_INCHES:
        return inches2mm(value) / 1000;
    case YARDS:
        return yards2meters(value);
    case INVALID:
        break;
    }
    return NaN;
}

uint32_t RealValue::toDeviceDistanceMM() const
{
    double mm = NaN;
    switch (units) {
    case METERS:
    case FOOTS:
    case INCHES:
    case YARDS:
        // A nonzero stored device distance takes precedence over the conversion. Millimetre and
        // calibre units give no device distance.
        if (deviceDistanceMM != 0)
            return deviceDistanceMM;
        mm = toMM();
        break;
    default:
        return 0;
    }
    // Truncation toward zero; NaN, negative and out-of-range lengths give no device distance
    // rather than an undefined conversion.
    if (!(mm >= 0) || mm >= 4294967296.0)
        return 0;
    return static_cast<uint32_t>(mm);
}

QString RealValue::unitName() const
{
    switch (units) {
    case MMS:
    case CALIBER_MMS:
        return QStringLiteral("mm");
    case METERS:
        return QStringLiteral("m");
    case FOOTS:
        return QStringLiteral("ft");
    case INCHES:
    case CALIBER_INCHES:
        return QStringLiteral("in");
    case YARDS:
        return QStringLiteral("yrd");
    case INVALID:
        break;
    }
    return QStringLiteral("nan");
}

QString RealValue::toString() const
{
    if (std::isnan(value) || units == INVALID)
        return QStringLiteral("nan");
    if (units == CALIBER_INCHES) {
        // Inch calibres are written as fractions (".22"); only a leading "0." loses its zero, so
        // a calibre of 0 or of an inch or more keeps every digit.
        const QString number = formatNumber(value);
        return number.startsWith(QLatin1String("0.")) ? number.mid(1) : number;
    }
    // Example: 25 metres are written "25m".
    return formatNumber(value) + unitName();
}

RealValue RealValue::fromString(const QString& text, bool caliber)
{
    auto make = [](const QString& number, Units u) { return RealValue(parseNumber(number), u, 0); };
    // "mm" is tested before the one-letter "m", which it also ends with. In calibre mode only
    // millimetres or a leading-dot inch fraction are accepted, and every other unit gives an
    // invalid value.
    if (text.endsWith(QLatin1String("mm")))
        return make(text.left(text.size() - 2), caliber ? CALIBER_MMS : MMS);
    if (text.endsWith(QLatin1Char('m')))
        return caliber ? RealValue() : make(text.left(text.size() - 1), METERS);
    if (text.endsWith(QLatin1String("ft")))
        return caliber ? RealValue() : make(text.left(text.size() - 2), FOOTS);
    if (text.endsWith(QLatin1String("in")))
        return caliber ? RealValue() : make(text.left(text.size() - 2), INCHES);
    if (text.endsWith(QLatin1String("yrd")))
        return caliber ? RealValue() : make(text.left(text.size() - 3), YARDS);
    if (caliber && text.startsWith(QLatin1Char('.')))
        return make(text, CALIBER_INCHES);
    return RealValue();
}

bool RealValue::isEqual(const RealValue& other) const
{
    return *this == other;
}

bool operator==(const RealValue& a, const RealValue& b)
{
    return a.units == b.units && equal<double>(a.value, b.value) && a.deviceDistanceMM == b.deviceDistanceMM;
}

namespace {
// QVariant compares types without a registered comparator byte by byte, which would read the
// padding after units and make equal calibre lists look changed. Registering == makes lists of
// values inside QVariants compare by their fields.
void registerRealValue()
{
    qRegisterMetaType<RealValue>("RealValue");
    QMetaType::registerEqualsComparator<RealValue>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerRealValue)
