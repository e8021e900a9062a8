#include "targets/targetdescriptor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
bool shown(const TargetElement* e, bool showBlack, bool showScoreRings, bool showScoreMarks)
{
    switch (e->category()) {
    case TargetElement::Black:
        return showBlack;
    case TargetElement::ScoreRing:
        return showScoreRings;
    case TargetElement::ScoreMark:
        return showScoreMarks;
    default:
        return true;
    }
}

void applyPenAndBrush(QPainter* painter, const TargetElement* e, bool pureColors)
{
    const QColor penColor = resolveColor(e->penColor(), pureColors);
    if (penColor.isValid()) {
        QPen pen(QBrush(penColor, Qt::SolidPattern), e->penWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        pen.setCosmetic(e->penCosmetic());
        painter->setPen(pen);
    } else {
        painter->setPen(Qt::NoPen);
    }
    const QColor brushColor = resolveColor(e->brushColor(), pureColors);
    painter->setBrush(brushColor.isValid() ? QBrush(brushColor, Qt::SolidPattern) : QBrush(Qt::NoBrush));
}

// How much of an ellipse a face painted into an image shows. Zoomed in, a face's outer rings are many
// times the image's size: their edges lie far outside it, yet drawing one costs the painter its whole
// outline, fill and stroke, while all it shows is its inside over the whole image, or nothing.
enum class EllipseInView { Nothing, Inside, Edge };

// The image a painter paints into, in its own pixels, or an empty rectangle for any other device.
QRectF imagePixels(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return QRectF();
    const auto* image = static_cast<const QImage*>(device);
    return QRectF(0, 0, image->width(), image->height());
}

// `image` is what imagePixels() gives, `mapping` the painter's device transform.
EllipseInView ellipseInView(const QPainter& painter, const QRectF& image, const QTransform& mapping, const QRectF& r)
{
    // Only an image is known to show its own rectangle, and only a mapping without rotation keeps an
    // ellipse an upright one. A printer or any other device paints the ellipse as it is.
    if (image.isEmpty() || mapping.type() > QTransform::TxScale)
        return EllipseInView::Edge;
    const QRectF e = mapping.mapRect(r);
    if (!std::isfinite(e.x()) || !std::isfinite(e.y()) || !std::isfinite(e.width()) || !std::isfinite(e.height()))
        return EllipseInView::Edge;

    // Half the stroke in the image's pixels (a cosmetic pen is as wide in every unit the device
    // scales by), and two more for the antialiased edge.
    const QPen pen = painter.pen();
    const qreal deviceScale = std::max(std::abs(mapping.m11()), std::abs(mapping.m22()));
    qreal halfStroke = 0;
    if (pen.style() != Qt::NoPen) {
        const qreal width = pen.widthF() > 0 ? pen.widthF() : 1;
        halfStroke = pen.isCosmetic() || pen.widthF() <= 0
            ? width * std::max<qreal>(1, painter.device()->devicePixelRatioF()) / 2
            : width * deviceScale / 2;
    }
    const qreal margin = halfStroke + 2;
    if (!e.adjusted(-margin, -margin, margin, margin).intersects(image))
        return EllipseInView::Nothing;

    // The ellipse shrunk about its centre by the margin along its shorter radius lies that far inside
    // it everywhere (the ellipse holds the disc of that radius, and is convex): when it holds the
    // image's corners, the stroke and the edge are outside the image.
    const qreal a = e.width() / 2;
    const qreal b = e.height() / 2;
    const qreal shrink = 1 - margin / std::min(a, b);
    if (!(shrink > 0))
        return EllipseInView::Edge;
    const QPointF c = e.center();
    for (const QPointF& corner : { image.topLeft(), image.topRight(), image.bottomLeft(), image.bottomRight() }) {
        const qreal dx = (corner.x() - c.x()) / (a * shrink);
        const qreal dy = (corner.y() - c.y()) / (b * shrink);
        if (dx * dx + dy * dy > 1)
            return EllipseInView::Edge;
    }
    return EllipseInView::Inside;
}

void drawEllipse(QPainter* painter, const QRectF& r)
{
    const QRectF image = imagePixels(*painter);
    const QTransform mapping = painter->deviceTransform();
    switch (ellipseInView(*painter, image, mapping, r)) {
    case EllipseInView::Nothing:
        return;
    case EllipseInView::Inside: {
        // Fully covered pixels either way: the same pixels as the ellipse's fill.
        const QBrush brush = painter->brush();
        if (brush.style() != Qt::NoBrush)
            painter->fillRect(mapping.inverted().mapRect(image.adjusted(-1, -1, 1, 1)), brush);
        return;
    }
    case EllipseInView::Edge:
        painter->drawEllipse(r);
        return;
    }
}

void drawTextElement(QPainter* painter, const TargetElement* e, const QRectF& rect, const QPointF& scale,
    const QPointF& offset, const QTransform& base, const QTransform& target)
{
    // A NaN or absurd height must not reach qRound: the text is simply skipped. The size takes
    // the magnitude of the scale, so a mirrored mapping keeps its ring numbers.
    const int pixelSize = safeRound(e->fontHeight() * std::abs(scale.y()));
    if (pixelSize < 1)
        return;
    painter->setWorldTransform(base, false);
    QFont font;
    font.setStyleStrategy(QFont::ForceOutline);
    font.setFamily(e->fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(e->fontBold() ? QFont::Bold : QFont::Normal);
    font.setStyle(e->fontItalic() ? QFont::StyleItalic : QFont::StyleNormal);
    font.setOverline(e->fontOverline());
    font.setStrikeOut(e->fontStrikeOut());
    font.setUnderline(e->fontUnderline());
    font.setLetterSpacing(QFont::PercentageSpacing, e->fontLetterSpacing());
    font.setStretch(e->fontStretch());
    painter->setFont(font);
    painter->translate((offset.x() + e->x()) * scale.x() + rect.x(), (offset.y() + e->y()) * scale.y() + rect.y());
    if (!std::isnan(e->angle()))
        painter->rotate(e->angle());
    const QFontMetricsF metrics(painter->fontMetrics());
    drawText(*painter, QPointF(0, (metrics.ascent() + metrics.descent()) / 2), Qt::AlignHCenter | Qt::AlignBaseline,
        e->text());
    painter->setWorldTransform(target, false);
}
} // namespace

void TargetDescriptor::render(QPainter* painter, const QRectF& rect, const QPointF& scale, const QPointF& offset,
    bool pureColors, bool showBlack, bool showScoreRings, bool showScoreMarks) const
{
    if (!painter || !m_elements)
        return;
    const QTransform base = painter->worldTransform();
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(scale.x(), scale.y());
    painter->translate(offset);
    const QTransform target = painter->worldTransform();
    QPainterPath pendingClip;

    const int count = m_elements->rowCount();
    for (int i = 0; i < count; ++i) {
        const TargetElement* e = m_elements->at(i);
        if (!e || !e->visible() || !shown(e, showBlack, showScoreRings, showScoreMarks))
            continue;
        if (!e->clip() && !pendingClip.isEmpty()) {
            pendingClip.setFillRule(Qt::WindingFill);
            painter->setClipPath(pendingClip, Qt::ReplaceClip);
            pendingClip = QPainterPath();
        }
        if (!e->clip())
            applyPenAndBrush(painter, e, pureColors);
        const QRectF r = e->rect();
        switch (e->type()) {
        case TargetElement::Rectangle:
            if (e->clip())
                pendingClip.addRect(r);
            else
                painter->drawRects(&r, 1);
            break;
        case TargetElement::Ellipse:
            if (e->clip())
                pendingClip.addEllipse(r);
            else
                drawEllipse(painter, r);
            break;
        case TargetElement::Polyline: {
            const QPolygonF polygon = e->polygon();
            if (polygon.isEmpty())
                break;
            if (e->clip()) {
                if (e->closePath())
                    pendingClip.addPolygon(polygon);
            } else if (e->closePath()) {
                painter->drawPolygon(polygon, Qt::OddEvenFill);
            } else {
                painter->drawPolyline(polygon);
            }
            break;
        }
        case TargetElement::Text:
            drawTextElement(painter, e, rect, scale, offset, base, target);
            break;
        }
    }
    painter->restore();
}

void TargetDescriptor::render(QPainter* painter, const QRectF& rect, const QPointF& center, double zoom,
    bool pureColors, bool showBlack, bool showScoreRings, bool showScoreMarks) const
{
    const double wx = m_world.x(), wy = m_world.y(), ww = m_world.width(), wh = m_world.height();
    const double rw = rect.width(), rh = rect.height();
    const double cx = center.x(), cy = center.y();
    const double zoomL = zoom;
    // An empty target rectangle or world has no mapping: dividing by its size would paint garbage.
    if (!(std::min(rw, rh) > 0) || !(ww > 0) || !(wh > 0) || !(zoomL > 0))
        return;
    const double worldRatio = ww / wh;
    const double rectRatio = rw / rh;
    QPointF scale;
    QPointF offset;
    if (worldRatio > rectRatio) {
        const double s = zoomL * rw / ww;
        scale = QPointF(s, s);
        offset = QPointF(-(wx / zoomL + cx), (rh / s - wh / zoomL) / 2 - (wy / zoomL + cy));
    } else if (worldRatio < rectRatio) {
        const double s = zoomL * rh / wh;
        scale = QPointF(s, s);
        offset = QPointF((rw / s - ww / zoomL) / 2 - (wx / zoomL + cx), -(wy / zoomL + cy));
    } else {
        scale = QPointF(zoomL * rw / ww, zoomL * rh / wh);
        offset = QPointF(-(wx / zoomL + cx), -(wy / zoomL + cy));
    }
    render(painter, rect, scale, offset, pureColors, showBlack, showScoreRings, showScoreMarks);
}
