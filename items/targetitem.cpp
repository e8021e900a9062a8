/*
 * Maps a target descriptor's world rectangle in mm onto the item's pixels and moves that mapping
 * in response to mouse, wheel, touch and keys. Changes of centre, zoom level, descriptor or size
 * only store values and ask for a polish. updatePolish then runs recalcGeometry, which derives the
 * scale, offset, pixel centre, scroll values and pointer position in mm; the background child
 * repaints when the scale or offset it watches changes. The moving and zooming flags are pulsed on
 * each change, except during a drag, when setMoving holds them. Writes meant to animate go through
 * setProperty so that QML Behaviors see them.
 */
#include "items/targetitem.h"

#include "items/traceitem.h"
#include "targets/targetmanager.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

bool nearZero(double v)
{
    return std::abs(v) <= 1e-12;
}

bool nearZero(QPointF p)
{
    return nearZero(p.x()) && nearZero(p.y());
}

// Pinch state shared by every viewport: touch sequences of two viewports cannot overlap on one
// screen, and a second finger on another viewport would begin a new sequence anyway.
bool touchActive = false;
// The ratio reached at the previous pinch update, so each update applies only the growth since
// then.
double lastPinchRatio = 1.0;

QPoint pixelPosition(const QPointF& p)
{
    // toPoint rounds to the nearest whole pixel, so tracked positions and drag steps are whole
    // pixels.
    return p.toPoint();
}

} // namespace

TargetItem::TargetItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Created before any QML child, so it is the first child and is stacked beneath the others.
    m_background = new TargetBackgroundItem(this);

    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(false);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);

    // Connected here so that they run before any QML handler of the same signals.
    connect(this, &TargetItem::descriptorChanged, this, &TargetItem::onDescriptorChanged);
    connect(this, &TargetItem::fillColorChanged, this, [this](QColor color) { m_background->setFillColor(color); });
    // With hover off no leave event arrives to clear hovered, so it is cleared here.
    connect(this, &TargetItem::hoverEnabledChanged, this, [this](bool on) {
        setAcceptHoverEvents(on);
        if (!on)
            setBool(m_hovered, false, &TargetItem::hoveredChanged);
    });
    connect(this, &TargetItem::centerJustChanged, this, &TargetItem::onCenterJustChanged);
    connect(this, &TargetItem::zoomLevelChanged, this, &TargetItem::onZoomLevelChanged);

    // A new viewport starts on the first target of the manager's list, if there is one.
    if (TargetManager* manager = TargetManager::instance()) {
        TargetsProxyModel* targets = manager->targets();
        if (targets && targets->count() > 0)
            set_descriptor(qobject_cast<TargetDescriptor*>(targets->get(0)));
    }
}

TargetItem::~TargetItem() = default;

Qt::FocusPolicy TargetItem::focusPolicy() const
{
    // The tab bit is read from activeFocusOnTab, so a change made directly on that property shows
    // up here too.
    int policy = m_focusPolicy;
    if (activeFocusOnTab())
        policy |= Qt::TabFocus;
    return static_cast<Qt::FocusPolicy>(policy);
}

void TargetItem::set_descriptor(TargetDescriptor* descriptor)
{
    kq::assignObject(this, m_descriptor, descriptor, &TargetItem::descriptorPreChanged, &TargetItem::descriptorChanged,
        &TargetItem::descriptorDestroyed);
}

void TargetItem::descriptorDestroyed()
{
    // The pointer is cleared and the change is announced as null, so the background finds no
    // descriptor and paints nothing.
    m_descriptor.clear();
    emit descriptorChanged(nullptr);
}

void TargetItem::set_center(QPointF v)
{
    // The old value is kept so that centerJustChanged can tell which axes moved.
    const QPointF previous = m_center;
    if (!kq::assign(m_center, v))
        return;
    emit centerJustChanged(m_center, previous);
    emit centerChanged(m_center);
}

bool TargetItem::set_focusPolicy(Qt::FocusPolicy policy)
{
    if (policy == m_focusPolicy)
        return false;
    m_focusPolicy = policy;
    // The tab bit lives in activeFocusOnTab; the other bits live in m_focusPolicy.
    setActiveFocusOnTab((policy & Qt::TabFocus) != 0);
    emit focusPolicyChanged(focusPolicy());
    return true;
}

bool TargetItem::set_focusReason(Qt::FocusReason reason)
{
    if (reason == m_focusReason)
        return false;
    m_focusReason = reason;
    emit focusReasonChanged(reason);
    updateVisualFocus();
    return true;
}

void TargetItem::updateVisualFocus()
{
    // Visual focus shows only for focus gained by keyboard, never by a click.
    const bool on = hasActiveFocus()
        && (m_focusReason == Qt::TabFocusReason || m_focusReason == Qt::BacktabFocusReason
            || m_focusReason == Qt::ShortcutFocusReason);
    setBool(m_visualFocus, on, &TargetItem::visualFocusChanged);
}

void TargetItem::setBool(bool& flag, bool on, void (TargetItem::*changed)(bool))
{
    if (flag == on)
        return;
    flag = on;
    emit(this->*changed)(on);
}

void TargetItem::pulse(bool& flag, void (TargetItem::*changed)(bool))
{
    // A flag already held true by setMoving during a drag is left alone, so a pulse cannot end the
    // held state.
    if (flag)
        return;
    // True and then at once false: listeners see a change begin and end, and the flag reads false
    // afterwards.
    setBool(flag, true, changed);
    setBool(flag, false, changed);
}

void TargetItem::polishAll()
{
    // A shape change alters the face but not the mapping, so the background is polished directly
    // as well.
    polish();
    m_background->polish();
}

void TargetItem::onDescriptorChanged(TargetDescriptor* descriptor)
{
    if (descriptor) {
        // Its destruction is handled by descriptorDestroyed(), connected by the property setter.
        connect(descriptor, &TargetDescriptor::shapeChanged, this, &TargetItem::polishAll);
        connect(descriptor, &TargetDescriptor::worldChanged, this, [this]() {
            // A world change moves the centre back to the middle of the new world, which discards
            // any pan.
            updateWorld();
            polishAll();
        });
        updateWorld();
    }
    polish();
}

void TargetItem::updateWorld()
{
    if (!m_descriptor)
        return;
    m_worldRect = m_descriptor->world();
    set_center(QPointF(m_worldRect.x() + 0.5 * m_worldRect.width(), m_worldRect.y() + 0.5 * m_worldRect.height()));
}

void TargetItem::onCenterJustChanged(QPointF center, QPointF previous)
{
    pulse(m_moving, &TargetItem::movingChanged);
    if (!equal<double>(center.x(), previous.x()))
        pulse(m_movingHorizontally, &TargetItem::movingHorizontallyChanged);
    if (!equal<double>(center.y(), previous.y()))
        pulse(m_movingVertically, &TargetItem::movingVerticallyChanged);
    polish();
}

void TargetItem::onZoomLevelChanged()
{
    pulse(m_zooming, &TargetItem::zoomingChanged);
    polish();
}

double TargetItem::clampZoom(double level) const
{
    // With bounds 0.5 and 4, 5 gives 4 and 0.2 gives 0.5; with a minimum of 3 over a maximum of 2,
    // 2.5 becomes 2 and then 3.
    level = std::min(level, m_maximumZoomLevel);
    // The lower bound wins when the bounds cross.
    if (level <= m_minimumZoomLevel)
        level = m_minimumZoomLevel;
    return level;
}

void TargetItem::writeCenter(QPointF center, bool animate)
{
    // Through the property system a QML Behavior on the property sees the write and animates it.
    if (animate)
        setProperty("center", center);
    else
        set_center(center);
}

void TargetItem::writeZoomLevel(double level, bool animate)
{
    if (animate)
        setProperty("zoomLevel", level);
    else
        set_zoomLevel(level);
}

void TargetItem::pan(double dx, double dy, bool animate)
{
    if (nearZero(dx) && nearZero(dy))
        return;
    // Without a mapping (no size or world yet) a pixel distance has no length in mm; dividing by
    // the zero scale would leave a centre that no later zoom or pan could bring back.
    if (!(m_targetScale.x() > 0) || !(m_targetScale.y() > 0))
        return;
    // Pixels become mm by dividing by the scale: at 4 px per mm a 20 px step moves the centre 5
    // mm.
    writeCenter(QPointF(m_center.x() + dx / m_targetScale.x(), m_center.y() + dy / m_targetScale.y()), animate);
}

void TargetItem::zoomIn(bool animate)
{
    // Each step multiplies by 1.2 (1, 1.2, 1.44, …) before clamping; zoomOut divides by the same
    // factor.
    writeZoomLevel(clampZoom(m_zoomLevel * 1.2), animate);
}

void TargetItem::zoomOut(bool animate)
{
    writeZoomLevel(clampZoom(m_zoomLevel / 1.2), animate);
}

void TargetItem::zoomToFit(bool animate)
{
    if (!m_descriptor)
        return;
    const QRectF world = m_descriptor->world();
    const QPointF center(world.x() + 0.5 * world.width(), world.y() + 0.5 * world.height());
    // Nothing is written when the view is already centred at level 1, so no idle animation starts.
    if (nearZero(center.x() - m_center.x()) && nearZero(center.y() - m_center.y()) && equal<double>(m_zoomLevel, 1.0))
        return;
    writeCenter(center, animate);
    writeZoomLevel(1.0, animate);
}

void TargetItem::zoomToRect(QRectF rect, bool animate)
{
    // Only the widths decide the level: a 170 mm wide world framed to a 17 mm rect gives level 10
    // before clamping, and a zero width would divide by zero.
    if (!m_descriptor || rect.width() <= 0 || m_worldRect.width() <= 0)
        return;
    writeCenter(rect.center(), animate);
    writeZoomLevel(clampZoom(m_worldRect.width() / rect.width()), animate);
}

void TargetItem::zoomToRing(int ring, bool animate)
{
    if (!m_descriptor)
        return;
    const QVector<qreal> rings = m_descriptor->rings();
    // Rings outside 1..10 (QML may pass anything) count as missing entries of the table.
    if (rings.size() == 10 && ring >= 1 && ring <= 10 && !std::isnan(rings.at(ring - 1))) {
        // The table value is used as the side of a square centred on the world, which is then
        // framed.
        const double d = rings.at(ring - 1);
        const QRectF world = m_descriptor->world();
        zoomToRect(QRectF(world.x() + 0.5 * world.width() - 0.5 * d, world.y() + 0.5 * world.height() - 0.5 * d, d, d),
            animate);
        return;
    }
    // Without a table entry, the first element whose truncated score equals the ring is framed,
    // Text elements aside, with its pen width as a margin.
    if (QQmlObjectListModel<TargetElement>* elements = m_descriptor->elements()) {
        for (int i = 0; i < elements->count(); ++i) {
            TargetElement* e = elements->at(i);
            if (!e || !e->resultEnabled() || std::isnan(e->result()) || e->type() == TargetElement::Text)
                continue;
            if (std::trunc(e->result()) != ring)
                continue;
            const double pw = e->penWidth();
            QRectF box = e->type() == TargetElement::Polyline ? e->polygon().boundingRect() : e->rect();
            box.adjust(-pw, -pw, pw, pw);
            zoomToRect(box, animate);
            return;
        }
    }
    // Neither a table entry nor an element for the ring: the whole target is shown.
    zoomToFit(animate);
}

void TargetItem::zoomAround(double level, QPointF point, bool animate)
{
    // An unchanged, zero or negative level changes nothing.
    if (equal<double>(level, m_zoomLevel) || nearZero(level) || level < 0)
        return;
    const QPointF before = pointToMM(point);
    QPointF after;
    if (!animate) {
        set_zoomLevel(level);
        // pointToMM reads m_targetScale, which only recalcGeometry changes, so the mapping is
        // recomputed before measuring.
        recalcGeometry();
        after = pointToMM(point);
    } else {
        // Measure at the final level, then let the Behavior animate from the old one.
        const double previous = m_zoomLevel;
        set_zoomLevel(level);
        recalcGeometry();
        after = pointToMM(point);
        set_zoomLevel(previous);
        setProperty("zoomLevel", level);
    }
    // With a point 100 px right of the middle, 2 px per mm reads centre+50 mm and 4 px per mm
    // reads centre+25 mm, so the centre moves 25 mm and the same spot stays under the point.
    const QPointF delta = before - after;
    if (std::abs(delta.x()) > 1e-12 || std::abs(delta.y()) > 1e-12)
        writeCenter(m_center + delta, animate);
    // The recalculation above may reflect a level that was put back, so the mapping is derived
    // again at the next frame.
    polish();
}

QPointF TargetItem::pointToMM(QPointF point) const
{
    // The pixel distance from the item's middle, divided by the scale and added to the centre.
    return QPointF((point.x() - 0.5 * width()) / m_targetScale.x() + m_center.x(),
        (point.y() - 0.5 * height()) / m_targetScale.y() + m_center.y());
}

void TargetItem::setZero(QPointF& point, void (TargetItem::*changed)(QPointF))
{
    // Signals only when the point was not already zero.
    if (nearZero(point))
        return;
    point = QPointF(0, 0);
    emit(this->*changed)(point);
}

void TargetItem::zeroMapping()
{
    setZero(m_centerPx, &TargetItem::centerPxChanged);
    setZero(m_targetScale, &TargetItem::targetScaleChanged);
    setZero(m_targetOffset, &TargetItem::targetOffsetChanged);
    setZero(m_scrollPosition, &TargetItem::scrollPositionChanged);
    setZero(m_scrollRatio, &TargetItem::scrollRatioChanged);
}

void TargetItem::recalcGeometry()
{
    const double W = width();
    const double H = height();
    // The background always covers the whole viewport.
    if (!equal<double>(m_background->width(), W) || !equal<double>(m_background->height(), H))
        m_background->setSize(QSizeF(W, H));

    const double wx = m_worldRect.x();
    const double wy = m_worldRect.y();
    const double ww = m_worldRect.width();
    const double wh = m_worldRect.height();
    const double z = m_zoomLevel;
    // With no size, an empty world or a zoom level of zero or less, every derived value falls to
    // zero, which pan reads as no mapping.
    if (std::min(W, H) <= 0 || std::min(ww, wh) <= 0 || z <= 0) {
        zeroMapping();
        return;
    }

    const double cx = m_center.x();
    const double cy = m_center.y();
    QPointF scale;
    QPointF offset;
    const double itemAspect = W / H;
    const double worldAspect = ww / wh;
    // The axis that is tighter against the world's aspect sets one scale for both axes, and the
    // spare length on the other axis is split evenly in the offset. A 400×200 item over a 100×100
    // mm world at level 1 takes 2 px per mm from its height.
    if (itemAspect < worldAspect) {
        const double s = (W / ww) * z;
        scale = QPointF(s, s);
        offset = QPointF(-(wx / z + cx), 0.5 * (H / s - wh / z) - (wy / z + cy));
    } else if (itemAspect > worldAspect) {
        const double s = (H / wh) * z;
        scale = QPointF(s, s);
        offset = QPointF(0.5 * (W / s - ww / z) - (wx / z + cx), -(wy / z + cy));
    } else {
        scale = QPointF((W / ww) * z, (H / wh) * z);
        offset = QPointF(-(wx / z + cx), -(wy / z + cy));
    }
    kq::update(this, m_targetScale, scale, &TargetItem::targetScaleChanged);
    kq::update(this, m_targetOffset, offset, &TargetItem::targetOffsetChanged);

    const double sx = m_targetScale.x();
    const double sy = m_targetScale.y();
    // The pixel at which the mm origin lies: the solution of pointToMM(p) = 0.
    kq::update(this, m_centerPx, QPointF(0.5 * W - cx * sx, 0.5 * H - cy * sy), &TargetItem::centerPxChanged);
    // The view's left and top edges as fractions of the world's size, offset by half: for a world
    // centred on the origin, 0 means the edge sits on the world's edge.
    kq::update(this, m_scrollPosition, QPointF((cx - 0.5 * W / sx) / ww + 0.5, (cy - 0.5 * H / sy) / wh + 0.5),
        &TargetItem::scrollPositionChanged);
    if (sx > 0 && sy > 0)
        kq::update(this, m_scrollRatio, QPointF((W / sx) / ww, (H / sy) / wh), &TargetItem::scrollRatioChanged);
    else
        setZero(m_scrollRatio, &TargetItem::scrollRatioChanged);
    // The mm under a pointer that has not moved still change with the mapping.
    kq::update(this, m_mousePosMm, pointToMM(m_mousePos), &TargetItem::mousePosMmChanged);
}

void TargetItem::updatePolish()
{
    recalcGeometry();
    update();
}

void TargetItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The background itself is resized inside recalcGeometry during the polish.
    polish();
}

void TargetItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemActiveFocusHasChanged)
        updateVisualFocus();
}

void TargetItem::componentComplete()
{
    // Trace items declared inside the viewport draw through it without an explicit binding.
    for (QObject* child : children()) {
        auto* trace = qobject_cast<TraceItem*>(child);
        if (trace && trace->targetItem() != this)
            trace->set_targetItem(this);
    }
    QQuickItem::componentComplete();
}

void TargetItem::trackPointer(QPoint pos)
{
    kq::update(this, m_mousePos, pos, &TargetItem::mousePosChanged);
    kq::update(this, m_mousePosMm, pointToMM(m_mousePos), &TargetItem::mousePosMmChanged);
}

void TargetItem::setPressedButtons(int buttons)
{
    kq::update(this, m_pressedButtons, buttons, &TargetItem::pressedButtonsChanged);
}

void TargetItem::setDragStart(QPoint pos)
{
    kq::update(this, m_dragStart, pos, &TargetItem::dragStartChanged);
}

void TargetItem::setMoving(bool on)
{
    setBool(m_moving, on, &TargetItem::movingChanged);
    setBool(m_movingHorizontally, on, &TargetItem::movingHorizontallyChanged);
    setBool(m_movingVertically, on, &TargetItem::movingVerticallyChanged);
}

void TargetItem::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken on press unless the platform sets focus on release, which mouseReleaseEvent
    // handles.
    if ((focusPolicy() & Qt::ClickFocus) && !QGuiApplication::styleHints()->setFocusOnTouchRelease())
        forceActiveFocus(Qt::MouseFocusReason);
    setBool(m_hovered, true, &TargetItem::hoveredChanged);
    const QPoint pos = pixelPosition(event->localPos());
    trackPointer(pos);
    if (event->button() == Qt::LeftButton) {
        if (m_interactive)
            event->accept();
        setPressedButtons(int(event->buttons()));
        if (m_interactive)
            setDragStart(pos);
        emit pressed();
    } else if (event->button() == Qt::RightButton) {
        if (m_interactive)
            event->accept();
        setPressedButtons(int(event->buttons()));
        // A right click animates back to the whole target.
        if (m_interactive)
            zoomToFit(true);
        emit pressed();
    }
    // A press on a passive viewport still reaches the items below it.
    if (!m_interactive)
        QQuickItem::mousePressEvent(event);
}

void TargetItem::mouseMoveEvent(QMouseEvent* event)
{
    // Keeping the grab stops an ancestor such as a flickable from taking over the drag.
    if (!keepMouseGrab())
        setKeepMouseGrab(true);
    const QPoint pos = pixelPosition(event->localPos());
    setBool(m_hovered, contains(QPointF(pos)), &TargetItem::hoveredChanged);
    trackPointer(pos);
    if (m_interactive) {
        // Only a drag with the left button alone pans.
        if (m_pressedButtons != Qt::LeftButton)
            return;
        // Held for the whole drag, so the centre changes send no pulses meanwhile.
        setMoving(true);
        // The pan runs against the pointer's travel, so the face follows it: dragging 10 px right
        // moves the centre 10 px worth of mm left.
        pan(m_dragStart.x() - pos.x(), m_dragStart.y() - pos.y(), false);
        // The start moves with the pointer, so each move pans only by its own step.
        setDragStart(pos);
        if (m_interactive) {
            event->accept();
            return;
        }
    }
    QQuickItem::mouseMoveEvent(event);
}

void TargetItem::mouseReleaseEvent(QMouseEvent* event)
{
    if ((focusPolicy() & Qt::ClickFocus) && QGuiApplication::styleHints()->setFocusOnTouchRelease())
        forceActiveFocus(Qt::MouseFocusReason);
    // Only a release that ends a press this item saw changes its state.
    if (m_pressedButtons != 0) {
        setMoving(false);
        setPressedButtons(m_pressedButtons & ~int(event->button()));
        // Without hover tracking no leave event will clear hovered once the last button is up.
        if (m_pressedButtons == 0 && !m_hoverEnabled)
            setBool(m_hovered, false, &TargetItem::hoveredChanged);
        if (m_interactive)
            event->accept();
        else
            QQuickItem::mouseReleaseEvent(event);
    } else if (!m_interactive) {
        QQuickItem::mouseReleaseEvent(event);
    }
    // Lets go of the grab kept since the first move.
    setKeepMouseGrab(false);
}

void TargetItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_interactive) {
        QQuickItem::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = pixelPosition(event->localPos());
    trackPointer(pos);
    // A double click zooms in by one whole level around the point, for example from 1 to 2; with
    // Ctrl it zooms out by one.
    const double step = (event->modifiers() & Qt::ControlModifier) ? -1.0 : 1.0;
    zoomAround(clampZoom(m_zoomLevel + step), QPointF(pos), true);
    if (m_interactive)
        event->accept();
    else
        QQuickItem::mouseDoubleClickEvent(event);
}

void TargetItem::mouseUngrabEvent()
{
    // A lost grab brings no release event, so the buttons and moving flags are reset here.
    setPressedButtons(0);
    setMoving(false);
    QQuickItem::mouseUngrabEvent();
}

void TargetItem::wheelEvent(QWheelEvent* event)
{
    if ((focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        forceActiveFocus(Qt::MouseFocusReason);
    // With the wheel off, an interactive viewport does not pass the event to the base handler.
    if (!m_wheelEnabled) {
        if (!m_interactive)
            QQuickItem::wheelEvent(event);
        return;
    }
    if (!m_interactive) {
        QQuickItem::wheelEvent(event);
        return;
    }
    // Degrees of wheel travel; a standard notch of 15 degrees adds 15/48 to the level.
    const int steps = event->angleDelta().y() / 8;
    // Under 8 units, a fraction of a degree, the integer division gives 0 and nothing changes.
    if (steps == 0)
        return;
    const double level = clampZoom(m_zoomLevel + steps / 48.0);
    zoomAround(level, QPointF(pixelPosition(event->position())), false);
    event->accept();
}

void TargetItem::touchEvent(QTouchEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        // Each sequence starts from ratio 1, so a new pinch does not reuse the last one's spread.
        touchActive = true;
        lastPinchRatio = 1.0;
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchActive = false;
        break;
    case QEvent::TouchUpdate: {
        const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
        // Only an update with exactly two fingers pinches.
        if (!touchActive || points.size() != 2)
            break;
        const QLineF start(points.at(0).startPos(), points.at(1).startPos());
        // Two fingers that began at one spot give no ratio: the update is skipped.
        if (nearZero(start.length()))
            break;
        const QLineF now(points.at(0).pos(), points.at(1).pos());
        const double ratio = now.length() / start.length();
        // Applies the growth since the last update: going from ratio 1.0 to 1.25 at level 2 gives
        // (1.25 + 1 − 1) × 2 = 2.5.
        const double level = clampZoom((ratio + 1.0 - lastPinchRatio) * m_zoomLevel);
        zoomAround(level, now.center(), false);
        lastPinchRatio = ratio;
        break;
    }
    default:
        break;
    }
    // Every touch event is ignored, so this item does not consume the sequence.
    event->ignore();
}

void TargetItem::keyPressEvent(QKeyEvent* event)
{
    if (!m_interactive) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    // Each arrow pans a fiftieth of the smaller side, for example 8 px on a 400 px square.
    const double m = std::min(width(), height()) / 50.0;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn(false);
        break;
    case Qt::Key_Minus:
        zoomOut(false);
        break;
    case Qt::Key_0:
        zoomToFit(true);
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
        // Digits 1 to 9 frame that ring; 0 frames the whole target.
        zoomToRing(key - Qt::Key_0, true);
        break;
    case Qt::Key_Left:
        pan(-m, 0, false);
        break;
    case Qt::Key_Up:
        pan(0, -m, false);
        break;
    case Qt::Key_Right:
        pan(m, 0, false);
        break;
    case Qt::Key_Down:
        pan(0, m, false);
        break;
    default:
        // Unhandled keys are ignored so that they go on to the parent.
        event->ignore();
        break;
    }
}

void TargetItem::hoverEnterEvent(QHoverEvent* event)
{
    event->accept();
    setBool(m_hovered, true, &TargetItem::hoveredChanged);
    trackPointer(pixelPosition(event->posF()));
    QQuickItem::hoverEnterEvent(event);
}

void TargetItem::hoverMoveEvent(QHoverEvent* event)
{
    event->accept();
    trackPointer(pixelPosition(event->posF()));
    QQuickItem::hoverMoveEvent(event);
}

void TargetItem::hoverLeaveEvent(QHoverEvent* event)
{
    event->accept();
    setBool(m_hovered, false, &TargetItem::hoveredChanged);
    QQuickItem::hoverLeaveEvent(event);
}

void TargetItem::focusInEvent(QFocusEvent* event)
{
    QQuickItem::focusInEvent(event);
    // The reason is recorded so that set_focusReason can refresh visual focus and tell keyboard
    // focus from a click.
    if (event->reason() != m_focusReason)
        set_focusReason(event->reason());
}

void TargetItem::focusOutEvent(QFocusEvent* event)
{
    QQuickItem::focusOutEvent(event);
    if (event->reason() != m_focusReason)
        set_focusReason(event->reason());
}
