#include "app/settings.h"

#include <QSettings>

int Settings::intValue(const QString& key, int defaultValue)
{
    QSettings settings;
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return defaultValue;
    bool ok = false;
    const int value = stored.toInt(&ok);
    return ok ? value : defaultValue;
}

QString Settings::stringValue(const QString& key, const QString& defaultValue)
{
    QSettings settings;
    const QVariant stored = settings.value(key);
    return stored.isValid() ? stored.toString() : defaultValue;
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
