/*
 * Paints a preview image fitted into the item with its aspect ratio kept, centred on a whole-pixel
 * centre, optionally turned about that centre and clipped to the ellipse inside the drawn
 * rectangle. Each setter stores its value through kq::update, and each change signal requests a
 * polish. updatePolish then schedules one repaint, so paint reads all five properties together,
 * however many changed in the frame.
 */
#include "items/previewimageitem.h"

#include "targets/property.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Halves round upward, also for negative coordinates.
int roundHalfUp(double v)
{
    // Adding 0.5 before flooring sends every half toward positive infinity: 2.5 gives 3 and -2.5
    // gives -2, where std::round would give -3.
    return int(std::floor(v + 0.5));
}

} // namespace

PreviewImageItem::PreviewImageItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Changes only request a polish, so a burst of bindings within one frame repaints once.
    connect(this, &PreviewImageItem::imageChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::clipCircleChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::rotateChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::angleChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::smoothChanged, this, &QQuickItem::polish);
}

void PreviewImageItem::set_image(const QImage& image)
{
    kq::update(this, m_image, image, &PreviewImageItem::imageChanged);
}

void PreviewImageItem::set_clipCircle(bool clipCircle)
{
    kq::update(this, m_clipCircle, clipCircle, &PreviewImageItem::clipCircleChanged);
}

void PreviewImageItem::set_rotate(bool rotate)
{
    kq::update(this, m_rotate, rotate, &PreviewImageItem::rotateChanged);
}

void PreviewImageItem::set_angle(double angle)
{
    kq::update(this, m_angle, angle, &PreviewImageItem::angleChanged);
}

void PreviewImageItem::set_smooth(bool smooth)
{
    kq::update(this, m_smooth, smooth, &PreviewImageItem::smoothChanged);
}

void PreviewImageItem::updatePolish()
{
    update();
}

void PreviewImageItem::paint(QPainter* painter)
{
    if (!painter || m_image.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);

    // The box is in whole pixels before fitting; e.g. a 400x200 image in a 300.4x100.6 item gets
    // the box 300x101, the height limits it, and the fit is 202x101.
    const QSize box(roundHalfUp(width()), roundHalfUp(height()));
    const QSize fitted = m_image.size().scaled(box, Qt::KeepAspectRatio);
    const int w = fitted.width();
    const int h = fitted.height();
    const QPointF centre = boundingRect().center();
    const QPoint c(roundHalfUp(centre.x()), roundHalfUp(centre.y()));

    // An even size leaves its extra pixel to the right or below the centre.
    QRect target;
    if (m_rotate) {
        painter->translate(c);
        // m_angle is in radians, and QPainter::rotate takes degrees: an angle of pi/2 becomes 90,
        // a quarter turn.
        painter->rotate(m_angle / M_PI * 180.0);
        // After translating to the centre the rectangle is placed about the origin; e.g. w = 202
        // gives (w - 1) / 2 = 100, so it spans -100 to 101, while w = 201 spans -100 to 100.
        target = QRect(-((w - 1) / 2), -((h - 1) / 2), w, h);
    } else {
        target = QRect(c.x() - (w - 1) / 2, c.y() - (h - 1) / 2, w, h);
    }
    // The clip is the ellipse inscribed in the target under the same transform, so it turns with
    // the picture; a non-square fit gives an ellipse, not a circle.
    if (m_clipCircle) {
        QPainterPath circle;
        circle.addEllipse(QRectF(target));
        painter->setClipPath(circle, Qt::ReplaceClip);
    }
    // The whole source rectangle is scaled into the fitted target; restore then drops the
    // translation, rotation, clip and hints before anything else paints.
    painter->drawImage(QRectF(target), m_image, QRectF(m_image.rect()), Qt::AutoColor);
    painter->restore();
}
