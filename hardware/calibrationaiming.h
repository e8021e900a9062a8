#pragma once

#include <QObject>
#include <QPointF>
#include <QVector>

// One aiming at the target during calibration: its newest samples, and the aim averaged over the
// moment before the shot. Sensor points are the sensor's own pixel coordinates; the other points
// are in sensor pixels too, about the optical centre and turned by the sensor's angle.
class CalibrationAiming : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool targetVisible READ targetVisible NOTIFY targetVisibleChanged)
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
    Q_PROPERTY(QPointF aimingPoint READ aimingPoint NOTIFY aimingPointChanged)
    Q_PROPERTY(bool shot READ shot NOTIFY shotChanged)
    Q_PROPERTY(QPointF shotPoint READ shotPoint NOTIFY shotPointChanged)
    Q_PROPERTY(double averageShotAngle READ averageShotAngle NOTIFY averageShotAngleChanged)
    Q_PROPERTY(QPointF averageShotPoint READ averageShotPoint NOTIFY averageShotPointChanged)
    Q_PROPERTY(QPointF averageShotHwPoint READ averageShotHwPoint NOTIFY averageShotHwPointChanged)
    Q_PROPERTY(int sampleRate READ sampleRate NOTIFY sampleRateChanged)

public:
    struct Sample {
        double angle = 0;
        QPointF hwPoint;
        QPointF point;
    };

    explicit CalibrationAiming(QObject* parent = nullptr);

    bool targetVisible() const { return m_targetVisible; }
    double angle() const { return m_angle; }
    QPointF aimingPoint() const { return m_aimingPoint; }
    bool shot() const { return m_shot; }
    QPointF shotPoint() const { return m_shotPoint; }
    double averageShotAngle() const { return m_averageShotAngle; }
    QPointF averageShotPoint() const { return m_averageShotPoint; }
    QPointF averageShotHwPoint() const { return m_averageShotHwPoint; }
    int sampleRate() const { return m_sampleRate; }
    const QVector<Sample>& samples() const { return m_samples; }

    void appendSample(double angle, QPointF hwPoint, QPointF point, bool shot);
    // Forgets the samples and the shot; the averages stay until the next sample.
    void resetAiming();

    void update_targetVisible(bool v);
    void update_sampleRate(int v);

signals:
    void targetVisibleChanged(bool targetVisible);
    void angleChanged(double angle);
    void aimingPointChanged(QPointF aimingPoint);
    void shotChanged(bool shot);
    void shotPointChanged(QPointF shotPoint);
    void averageShotAngleChanged(double averageShotAngle);
    void averageShotPointChanged(QPointF averageShotPoint);
    void averageShotHwPointChanged(QPointF averageShotHwPoint);
    void sampleRateChanged(int sampleRate);

private:
    bool m_targetVisible = false;
    double m_angle = 0;
    QPointF m_aimingPoint;
    bool m_shot = false;
    QPointF m_shotPoint;
    double m_averageShotAngle = 0;
    QPointF m_averageShotPoint;
    QPointF m_averageShotHwPoint;
    int m_sampleRate = 0;
    QVector<Sample> m_samples;
};
