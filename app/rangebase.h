#pragma once

#include <QObject>

class HardwareData;

// What the application object asks of a shooting window (a range). The range controller lives in
// a folder above the application core, so the application object holds its ranges through this
// base and creates them through the factory that the program installs at start.
class RangeBase : public QObject {
    Q_OBJECT

public:
    explicit RangeBase(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~RangeBase() override = default;

    // The window's hardware session; sensors are attached to a range through it.
    virtual HardwareData* hardware() const = 0;
};
