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
    static void setValue(const QString& key, const QVariant& value);

    // Used by the readers whose conversion is not an integer one.
    static QVariant value(const QString& key);
    static void remove(const QString& key);
};
