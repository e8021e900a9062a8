#pragma once

#include <QObject>

// Haptic feedback; this platform has none, so the request is dropped.
class Vibrator : public QObject {
    Q_OBJECT

public:
    explicit Vibrator(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

public slots:
    void vibrate(int milliseconds) { Q_UNUSED(milliseconds) }
};
