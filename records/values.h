#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

// A calibre or a distance with its unit. Values keep the unit they were stated in and convert on
// demand, so a ".22" calibre stays ".22" in texts and settings while scoring sees millimetres.
class RealValue {
    Q_GADGET
    Q_PROPERTY(Units units READ get_units CONSTANT)
    Q_PROPERTY(bool isNaN READ isNaN CONSTANT)
    Q_PROPERTY(double value READ get_value CONSTANT)
    Q_PROPERTY(double mms READ toMM CONSTANT)
    Q_PROPERTY(double meters READ toMeters CONSTANT)
    Q_PROPERTY(QString display READ toString CONSTANT)
    Q_PROPERTY(QString unitName READ unitName CONSTANT)

public:
    enum Units : int32_t {
        INVALID = 0,
        MMS = 1,
        METERS = 2,
        FOOTS = 3,
        INCHES = 4,
        YARDS = 5,
        CALIBER_MMS = 6,
        CALIBER_INCHES = 7
    };
    Q_ENUM(Units)

    RealValue();
    // A units code outside the enumeration (negative ones included) is stored as INVALID.
    RealValue(double value, int units, unsigned deviceDistanceMM = 0);

    Units units = INVALID;
    double value;
    uint32_t deviceDistanceMM = 0; // whole millimetres to hand to the sensor; 0 for none

    Units get_units() const { return units; }
    double get_value() const { return value; }
    bool isNaN() const;

    double toMM() const;
    double toMeters() const;
    uint32_t toDeviceDistanceMM() const;
    QString unitName() const;
    QString toString() const;
    static RealValue fromString(const QString& text, bool caliber);

    Q_INVOKABLE bool isEqual(const RealValue& other) const;
};

// Field by field, never by bytes: the struct has padding after units, and a NaN value equals
// nothing, so an unset value is never "unchanged".
bool operator==(const RealValue& a, const RealValue& b);
inline bool operator!=(const RealValue& a, const RealValue& b)
{
    return !(a == b);
}

Q_DECLARE_METATYPE(RealValue)
