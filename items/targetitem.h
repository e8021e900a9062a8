/*
 * Declares the viewport item that maps one target's millimetre coordinates onto item pixels and
 * lets the user zoom and pan over it. The view state is a centre in target mm and a zoom level
 * bounded by a minimum and a maximum. From these, the item size and a world rectangle,
 * recalcGeometry derives a scale in pixels per mm, an offset in mm and the centre in pixels, each
 * with its own change signal. The public slots zoom and pan on request, and the overridden
 * handlers receive key, focus, mouse, wheel, touch and hover events. Pointer state (buttons,
 * position in pixels and mm, drag start, moving and zooming flags) is published through properties
 * that have no WRITE.
 */
#pragma once

#include "items/targetbackgrounditem.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

// The viewport onto one target: keeps the view state (centre in target mm, zoom level), derives the
// mm-to-pixel mapping once per frame and offers zoom and pan. It draws nothing itself: its painted
// face is a child item, and the items over it draw through targetScale/targetOffset or centerPx.
class TargetItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(TargetDescriptor* descriptor READ descriptor WRITE set_descriptor NOTIFY descriptorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE set_fillColor RESET reset_fillColor NOTIFY fillColorChanged)
    Q_PROPERTY(TargetBackgroundItem* background READ background CONSTANT)
    Q_PROPERTY(double minimumZoomLevel READ minimumZoomLevel WRITE set_minimumZoomLevel RESET reset_minimumZoomLevel
            NOTIFY minimumZoomLevelChanged)
    Q_PROPERTY(double maximumZoomLevel READ maximumZoomLevel WRITE set_maximumZoomLevel RESET reset_maximumZoomLevel
            NOTIFY maximumZoomLevelChanged)
    Q_PROPERTY(double zoomLevel READ zoomLevel WRITE set_zoomLevel RESET reset_zoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(QRectF zoomRect READ zoomRect WRITE set_zoomRect)
    Q_PROPERTY(QPointF center READ center WRITE set_center RESET reset_center NOTIFY centerChanged)
    Q_PROPERTY(QPointF targetScale READ targetScale NOTIFY targetScaleChanged)
    Q_PROPERTY(QPointF targetOffset READ targetOffset NOTIFY targetOffsetChanged)
    Q_PROPERTY(QPointF centerPx READ centerPx NOTIFY centerPxChanged)
    // The mapping as numbers, for the bindings of the items drawn over the face: each read of a point
    // property in QML makes a new JavaScript object, left to the collector.
    Q_PROPERTY(double targetScaleX READ targetScaleX NOTIFY targetScaleChanged)
    Q_PROPERTY(double targetScaleY READ targetScaleY NOTIFY targetScaleChanged)
    Q_PROPERTY(double centerPxX READ centerPxX NOTIFY centerPxChanged)
    Q_PROPERTY(double centerPxY READ centerPxY NOTIFY centerPxChanged)
    Q_PROPERTY(QPointF scrollPosition READ scrollPosition NOTIFY scrollPositionChanged)
    Q_PROPERTY(QPointF scrollRatio READ scrollRatio NOTIFY scrollRatioChanged)
    Q_PROPERTY(Qt::FocusPolicy focusPolicy READ focusPolicy WRITE set_focusPolicy NOTIFY focusPolicyChanged)
    Q_PROPERTY(Qt::FocusReason focusReason READ focusReason WRITE set_focusReason NOTIFY focusReasonChanged)
    Q_PROPERTY(
        bool wheelEnabled READ wheelEnabled WRITE set_wheelEnabled RESET reset_wheelEnabled NOTIFY wheelEnabledChanged)
    Q_PROPERTY(
        bool hoverEnabled READ hoverEnabled WRITE set_hoverEnabled RESET reset_hoverEnabled NOTIFY hoverEnabledChanged)
    Q_PROPERTY(
        bool interactive READ interactive WRITE set_interactive RESET reset_interactive NOTIFY interactiveChanged)
    Q_PROPERTY(int pressedButtons READ pressedButtons NOTIFY pressedButtonsChanged)
    Q_PROPERTY(QPoint mousePos READ mousePos NOTIFY mousePosChanged)
    Q_PROPERTY(QPointF mousePosMm READ mousePosMm NOTIFY mousePosMmChanged)
    Q_PROPERTY(bool visualFocus READ visualFocus NOTIFY visualFocusChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(QPoint dragStart READ dragStart NOTIFY dragStartChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(bool movingHorizontally READ movingHorizontally NOTIFY movingHorizontallyChanged)
    Q_PROPERTY(bool movingVertically READ movingVertically NOTIFY movingVerticallyChanged)
    Q_PROPERTY(bool zooming READ zooming NOTIFY zoomingChanged)

public:
    explicit TargetItem(QQuickItem* parent = nullptr);
    ~TargetItem() override;

    // Can return null: the descriptor is held by a QPointer, which reads as null once the object
    // it points to has been destroyed.
    TargetDescriptor* descriptor() const { return m_descriptor.data(); }
    QColor fillColor() const { return m_fillColor; }
    // The property is CONSTANT, so QML reads it once and does not watch it; the pointer has to
    // stay the same for the item's lifetime.
    TargetBackgroundItem* background() const { return m_background; }
    double minimumZoomLevel() const { return m_minimumZoomLevel; }
    double maximumZoomLevel() const { return m_maximumZoomLevel; }
    // Level 1 is the view zoomToFit shows, the whole world, so higher levels are closer views of
    // it.
    double zoomLevel() const { return m_zoomLevel; }
    // Write-only in effect: a written rectangle is zoomed to at once, nothing is kept.
    QRectF zoomRect() const { return QRectF(0, 0, 0, 0); }
    QPointF center() const { return m_center; }
    // Starts at (0, 0), the same value setZero writes, so readers should expect zero before any
    // mapping has been derived.
    QPointF targetScale() const { return m_targetScale; }
    QPointF targetOffset() const { return m_targetOffset; }
    QPointF centerPx() const { return m_centerPx; }
    // These number forms share the NOTIFY signals of the point properties, so one change
    // re-evaluates bindings on either form.
    double targetScaleX() const { return m_targetScale.x(); }
    double targetScaleY() const { return m_targetScale.y(); }
    double centerPxX() const { return m_centerPx.x(); }
    double centerPxY() const { return m_centerPx.y(); }
    QPointF scrollPosition() const { return m_scrollPosition; }
    QPointF scrollRatio() const { return m_scrollRatio; }
    Qt::FocusPolicy focusPolicy() const;
    Qt::FocusReason focusReason() const { return m_focusReason; }
    bool wheelEnabled() const { return m_wheelEnabled; }
    bool hoverEnabled() const { return m_hoverEnabled; }
    bool interactive() const { return m_interactive; }
    int pressedButtons() const { return m_pressedButtons; }
    // Whole item pixels, while mousePosMm keeps fractions of a millimetre.
    QPoint mousePos() const { return m_mousePos; }
    QPointF mousePosMm() const { return m_mousePosMm; }
    bool visualFocus() const { return m_visualFocus; }
    bool hovered() const { return m_hovered; }
    QPoint dragStart() const { return m_dragStart; }
    bool moving() const { return m_moving; }
    bool movingHorizontally() const { return m_movingHorizontally; }
    bool movingVertically() const { return m_movingVertically; }
    bool zooming() const { return m_zooming; }

    // The world rectangle the mapping is derived from (mm); kept when the descriptor goes away.
    QRectF worldRect() const { return m_worldRect; }

signals:
    void descriptorPreChanged(TargetDescriptor* descriptor);
    void descriptorChanged(TargetDescriptor* descriptor);
    void fillColorChanged(QColor fillColor);
    void minimumZoomLevelChanged(double minimumZoomLevel);
    void maximumZoomLevelChanged(double maximumZoomLevel);
    void zoomLevelChanged(double zoomLevel);
    // Unlike centerChanged, this carries the previous centre as well, the same pair that
    // onCenterJustChanged takes.
    void centerJustChanged(QPointF center, QPointF previous);
    void centerChanged(QPointF center);
    void targetScaleChanged(QPointF targetScale);
    void targetOffsetChanged(QPointF targetOffset);
    void centerPxChanged(QPointF centerPx);
    void scrollPositionChanged(QPointF scrollPosition);
    void scrollRatioChanged(QPointF scrollRatio);
    void focusPolicyChanged(Qt::FocusPolicy focusPolicy);
    void focusReasonChanged(Qt::FocusReason focusReason);
    void wheelEnabledChanged(bool wheelEnabled);
    void hoverEnabledChanged(bool hoverEnabled);
    void interactiveChanged(bool interactive);
    void pressedButtonsChanged(int pressedButtons);
    void mousePosChanged(QPoint mousePos);
    void mousePosMmChanged(QPointF mousePosMm);
    void visualFocusChanged(bool visualFocus);
    void hoveredChanged(bool hovered);
    void dragStartChanged(QPoint dragStart);
    void movingChanged(bool moving);
    void movingHorizontallyChanged(bool movingHorizontally);
    void movingVerticallyChanged(bool movingVertically);
    void zoomingChanged(bool zooming);
    void pressed();

public slots:
    void set_descriptor(TargetDescriptor* descriptor);
    void descriptorDestroyed();
    // Each reset restores its member initializer: transparent fill, zoom bounds 1 and 15, level 1,
    // centre (0, 0), wheel on, hover off, interactive on.
    void set_fillColor(QColor v) { kq::update(this, m_fillColor, v, &TargetItem::fillColorChanged); }
    void reset_fillColor() { set_fillColor(QColor(Qt::transparent)); }
    void set_minimumZoomLevel(double v)
    {
        kq::update(this, m_minimumZoomLevel, v, &TargetItem::minimumZoomLevelChanged);
    }
    void reset_minimumZoomLevel() { set_minimumZoomLevel(1.0); }
    void set_maximumZoomLevel(double v)
    {
        kq::update(this, m_maximumZoomLevel, v, &TargetItem::maximumZoomLevelChanged);
    }
    void reset_maximumZoomLevel() { set_maximumZoomLevel(15.0); }
    // Stores the level as given: this setter calls neither clampZoom nor writeZoomLevel, so the
    // bounds are not applied on this path.
    void set_zoomLevel(double v) { kq::update(this, m_zoomLevel, v, &TargetItem::zoomLevelChanged); }
    void reset_zoomLevel() { set_zoomLevel(1.0); }
    // Passes animate as false, so a value written from QML always jumps straight to the rectangle.
    void set_zoomRect(QRectF rect) { zoomToRect(rect, false); }
    void set_center(QPointF v);
    void reset_center() { set_center(QPointF(0, 0)); }
    bool set_focusPolicy(Qt::FocusPolicy policy);
    bool set_focusReason(Qt::FocusReason reason);
    void set_wheelEnabled(bool v) { kq::update(this, m_wheelEnabled, v, &TargetItem::wheelEnabledChanged); }
    void reset_wheelEnabled() { set_wheelEnabled(true); }
    void set_hoverEnabled(bool v) { kq::update(this, m_hoverEnabled, v, &TargetItem::hoverEnabledChanged); }
    void reset_hoverEnabled() { set_hoverEnabled(false); }
    void set_interactive(bool v) { kq::update(this, m_interactive, v, &TargetItem::interactiveChanged); }
    void reset_interactive() { set_interactive(true); }

    // Moves the view by (dx, dy) pixels.
    void pan(double dx, double dy, bool animate = false);
    void zoomIn(bool animate = false);
    void zoomOut(bool animate = false);
    // The whole world at zoom level 1.
    void zoomToFit(bool animate = false);
    // Shows a rectangle given in target mm; its width sets the level, its height only the centre.
    void zoomToRect(QRectF rect, bool animate = false);
    // Shows the ring of the given value: the ring table's entry, else the first scoring element of
    // that value, else the whole world.
    void zoomToRing(int ring, bool animate = false);
    // Changes the level keeping the target point under the item position `point` in place.
    void zoomAround(double level, QPointF point, bool animate = false);
    QPointF pointToMM(QPointF point) const;

protected:
    // Derives the mapping from size, world, centre and zoom level.
    void recalcGeometry();

    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // The QML engine calls this once every property in the declaration has been set, so work that
    // needs the final descriptor and size can be deferred to this point.
    void componentComplete() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Qt calls this when the item loses the mouse grab, and after that no release may arrive, so
    // any press state left over has to be cleared here.
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    // Hover events are delivered only while the item accepts them in QQuickItem.
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    // Size changes arrive here, and the mapping depends on the size.
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // Qt calls this before the next frame is synchronised, once polish() has been requested, so
    // several changes within one frame can share a single recalculation.
    void updatePolish() override;

private:
    double clampZoom(double level) const;
    // Unlike the public set_ slots, these private writers take an animate flag.
    void writeCenter(QPointF center, bool animate);
    void writeZoomLevel(double level, bool animate);
    void updateWorld();
    void trackPointer(QPoint pos);
    void updateVisualFocus();
    // Each helper takes the flag by reference and the signal as a member pointer, so one helper
    // can serve any of the bool properties.
    void pulse(bool& flag, void (TargetItem::*changed)(bool));
    void setBool(bool& flag, bool on, void (TargetItem::*changed)(bool));
    // Sets a point of the mapping to (0, 0), announcing it unless it was (about) zero already.
    void setZero(QPointF& point, void (TargetItem::*changed)(QPointF));
    // The pointer-state properties have no WRITE, so QML cannot set them; these private setters
    // are the way to change them from inside the class.
    void setPressedButtons(int buttons);
    void setDragStart(QPoint pos);
    void setMoving(bool on);
    void zeroMapping();
    void polishAll();

    void onDescriptorChanged(TargetDescriptor* descriptor);
    void onCenterJustChanged(QPointF center, QPointF previous);
    void onZoomLevelChanged();

    TargetBackgroundItem* m_background = nullptr;
    // A QPointer, so a destroyed descriptor reads as null rather than leaving a dangling pointer.
    QPointer<TargetDescriptor> m_descriptor;
    QColor m_fillColor = QColor(Qt::transparent);
    double m_minimumZoomLevel = 1.0;
    double m_maximumZoomLevel = 15.0;
    double m_zoomLevel = 1.0;
    QPointF m_center { 0, 0 };
    QPointF m_targetScale { 0, 0 }; // pixels per mm
    QPointF m_targetOffset { 0, 0 }; // mm
    QPointF m_centerPx { 0, 0 }; // pixels
    QPointF m_scrollPosition { 0, 0 }; // fractions of the world
    QPointF m_scrollRatio { 0, 0 }; // fractions of the world
    Qt::FocusPolicy m_focusPolicy = Qt::NoFocus;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason;
    bool m_wheelEnabled = true;
    bool m_hoverEnabled = false;
    bool m_interactive = true;
    int m_pressedButtons = 0;
    QPoint m_mousePos { 0, 0 };
    QPointF m_mousePosMm { 0, 0 };
    bool m_visualFocus = false;
    bool m_hovered = false;
    QPoint m_dragStart { 0, 0 };
    bool m_moving = false;
    bool m_movingHorizontally = false;
    bool m_movingVertically = false;
    bool m_zooming = false;
    QRectF m_worldRect { 0, 0, 0, 0 };
};
