#pragma once

#include <QImage>
#include <QQuickPaintedItem>

class QPainter;

// The sensor's preview picture, fitted into the item without distortion, optionally turned by the
// weapon's roll angle about the item's centre and cut to the circle of the sensor's field of view.
class PreviewImageItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE set_image RESET reset_image NOTIFY imageChanged)
    Q_PROPERTY(bool clipCircle READ clipCircle WRITE set_clipCircle RESET reset_clipCircle NOTIFY clipCircleChanged)
    Q_PROPERTY(bool rotate READ rotate WRITE set_rotate RESET reset_rotate NOTIFY rotateChanged)
    Q_PROPERTY(double angle READ angle WRITE set_angle RESET reset_angle NOTIFY angleChanged)
    Q_PROPERTY(bool smooth READ smooth WRITE set_smooth RESET reset_smooth NOTIFY smoothChanged)

public:
    explicit PreviewImageItem(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    bool clipCircle() const { return m_clipCircle; }
    bool rotate() const { return m_rotate; }
    double angle() const { return m_angle; } // radians, positive turns clockwise on screen
    bool smooth() const { return m_smooth; }

    void paint(QPainter* painter) override;

public slots:
    void set_image(const QImage& image);
    void reset_image() { set_image(QImage()); }
    void set_clipCircle(bool clipCircle);
    void reset_clipCircle() { set_clipCircle(false); }
    void set_rotate(bool rotate);
    void reset_rotate() { set_rotate(false); }
    void set_angle(double angle);
    void reset_angle() { set_angle(0.0); }
    void set_smooth(bool smooth);
    void reset_smooth() { set_smooth(true); }

signals:
    void imageChanged(QImage image);
    void clipCircleChanged(bool clipCircle);
    void rotateChanged(bool rotate);
    void angleChanged(double angle);
    void smoothChanged(bool smooth);

protected:
    void updatePolish() override;

private:
    QImage m_image;
    bool m_clipCircle = false;
    bool m_rotate = false;
    double m_angle = 0.0;
    bool m_smooth = true;
};
