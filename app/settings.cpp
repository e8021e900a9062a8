/*
 * Reads and writes single settings keys, each call through a fresh QSettings, and turns stored
 * values into checked numbers. Conversions that fail fall back to the given default, and the
 * bounded readers clamp what converts.
 */
#include "app/settings.h"

#include <QSettings>

#include <cmath>

int Settings::intValue(const QString& key, int defaultValue)
{
    QSettings settings;
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return defaultValue;
    bool ok = false;
    const int value = stored.toInt(&ok);
    // A stored "abc" gives ok false and thus the default; "42" gives 42.
    return ok ? value : defaultValue;
}

QString Settings::stringValue(const QString& key, const QString& defaultValue)
{
    QSettings settings;
    const QVariant stored = settings.value(key);
    return stored.isValid() ? stored.toString() : defaultValue;
}

int Settings::boundedValue(const QString& key, int defaultValue, int lowest, int highest)
{
    return qBound(lowest, intValue(key, defaultValue), highest);
}

double Settings::boundedValue(const QString& key, double defaultValue, double lowest, double highest)
{
    const QVariant stored = value(key);
    bool ok = false;
    const double number = stored.isValid() ? stored.toDouble(&ok) : 0.0;
    // A missing value leaves ok false. NaN or infinity fails isfinite and yields the default,
    // while 1e300 with bounds [0, 10] clamps to 10.
    return ok && std::isfinite(number) ? qBound(lowest, number, highest) : defaultValue;
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
}

QVariant Settings::value(const QString& key)
{
    QSettings settings;
    return settings.value(key);
}

void Settings::remove(const QString& key)
{
    QSettings settings;
    settings.remove(key);
}
