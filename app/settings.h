#pragma once

#include <QString>
#include <QVariant>

// Single-key access to the application's default settings. Each call opens and closes its own
// settings object, so a write is committed before the call returns and nothing is held between
// calls.
class Settings {
public:
    // The stored value when one is stored and converts to an integer, otherwise defaultValue.
    static int intValue(const QString& key, int defaultValue);
    // The stored value as text when a value is stored, otherwise defaultValue.
    static QString stringValue(const QString& key, const QString& defaultValue);
    // A number the user may have edited by hand: a missing value, or one that does not convert
    // (an integer key holding 2.5 or 1e300, a real one holding NaN or infinity), gives defaultValue;
    // any other is clamped to [lowest, highest], so that no later conversion or division meets a
    // value the program's own controls could not have stored.
    static int boundedValue(const QString& key, int defaultValue, int lowest, int highest);
    static double boundedValue(const QString& key, double defaultValue, double lowest, double highest);
    static void setValue(const QString& key, const QVariant& value);

    // Used by the readers whose conversion is not an integer one.
    static QVariant value(const QString& key);
    static void remove(const QString& key);
};
