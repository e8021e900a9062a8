/*
 * Declares the three QObject types the target view binds to for a selected trace. TraceSelection
 * owns two list models, one of TraceSelectionItem rows for the coloured chunks of the sample
 * window and one of TraceSelectionShotItem rows for the shot markers, and rewrites their values
 * through the update_ methods when it rebuilds or when the replay moves the position. Apart from
 * trace and shot, the rows' properties have no setter for QML. Positions are raw sample indices,
 * durations milliseconds.
 */
#pragma once

#include "items/traceitem.h"
#include "models/qmlobjectlistmodel.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QVector>

#include <limits>

class QPropertyAnimation;

// One coloured segment of a trace selection: a window of raw samples drawn by one Trace item.
class TraceSelectionItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(Trace* trace READ trace WRITE set_trace NOTIFY traceChanged)
    Q_PROPERTY(TraceItem::Style style READ style NOTIFY styleChanged)
    Q_PROPERTY(double penWidth READ penWidth NOTIFY penWidthChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(int firstIndex READ firstIndex NOTIFY firstIndexChanged)
    Q_PROPERTY(int maxIndex READ maxIndex NOTIFY maxIndexChanged)
    Q_PROPERTY(int lastIndex READ lastIndex NOTIFY lastIndexChanged)

public:
    explicit TraceSelectionItem(QObject* parent = nullptr);

    // m_trace is a QPointer, so this reads null once the trace is destroyed.
    Trace* trace() const { return m_trace.data(); }
    TraceItem::Style style() const { return m_style; }
    double penWidth() const { return m_penWidth; }
    QColor color() const { return m_color; }
    int firstIndex() const { return m_firstIndex; }
    int maxIndex() const { return m_maxIndex; }
    int lastIndex() const { return m_lastIndex; }

    // Written by the selection only.
    void update_style(TraceItem::Style style);
    void update_penWidth(double penWidth);
    void update_color(const QColor& color);
    void update_firstIndex(int index);
    void update_maxIndex(int index);
    void update_lastIndex(int index);
    // Replay: the segment shows its samples up to `position`, nothing before its first one.
    void setPosition(int position);

public slots:
    // The only writable property of the row; TraceSelection sets it to the selected trace on every
    // fill.
    void set_trace(Trace* trace);
    void traceDestroyed();

signals:
    void tracePreChanged(Trace* trace);
    void traceChanged(Trace* trace);
    void styleChanged(TraceItem::Style style);
    void penWidthChanged(double penWidth);
    void colorChanged(QColor color);
    void firstIndexChanged(int firstIndex);
    void maxIndexChanged(int maxIndex);
    void lastIndexChanged(int lastIndex);

private:
    QPointer<Trace> m_trace;
    // Points until TraceSelection sets Line when it fills the row.
    TraceItem::Style m_style = TraceItem::Points;
    double m_penWidth = 0;
    QColor m_color;
    // Sample indices into the trace: the chunk's first and last sample, and the last one shown
    // now, which equals maxIndex outside a replay and is -1 while the position is before the
    // chunk; all -1 until filled.
    int m_firstIndex = -1;
    int m_maxIndex = -1;
    int m_lastIndex = -1;
};

// One shot marker of a trace selection.
class TraceSelectionShotItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(Shot* shot READ shot WRITE set_shot NOTIFY shotChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(QPointF breach READ breach NOTIFY breachChanged)

public:
    explicit TraceSelectionShotItem(QObject* parent = nullptr);

    // Null once the shot is destroyed, as m_shot is a QPointer.
    Shot* shot() const { return m_shot.data(); }
    bool visible() const { return m_visible; }
    bool selected() const { return m_selected; }
    QPointF breach() const { return m_breach; }

    void update_visible(bool visible);
    void update_selected(bool selected);
    void update_breach(const QPointF& breach);
    // Replay: the marker shows once its shot has happened.
    void setPosition(int position);

public slots:
    // Set by TraceSelection through _connectBreach, which also ties breach to the shot's
    // breachChanged.
    void set_shot(Shot* shot);
    void shotDestroyed();

signals:
    void shotPreChanged(Shot* shot);
    void shotChanged(Shot* shot);
    void visibleChanged(bool visible);
    void selectedChanged(bool selected);
    void breachChanged(QPointF breach);

private:
    QPointer<Shot> m_shot;
    // Hidden until filled; TraceSelection shows every marker on a rebuild, and only setPosition
    // during a replay hides one again.
    bool m_visible = false;
    bool m_selected = false;
    // Copied from the shot when the row is filled and on each breachChanged of the shot.
    QPointF m_breach { 0, 0 };
};

// What the target view draws for the trace or shot the user looks at: a window of raw samples, the
// coloured segments in it, the shot markers of the trace, the aiming point at the current position,
// the replay of the window and the aiming statistics of the calculation interval.
class TraceSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* selection READ selection WRITE set_selection NOTIFY selectionChanged)
    Q_PROPERTY(bool showTrace READ showTrace WRITE set_showTrace RESET reset_showTrace NOTIFY showTraceChanged)
    Q_PROPERTY(bool limitInterval READ limitInterval WRITE set_limitInterval RESET reset_limitInterval NOTIFY
            limitIntervalChanged)
    Q_PROPERTY(int limitSecondsBeforeShot READ limitSecondsBeforeShot WRITE set_limitSecondsBeforeShot RESET
            reset_limitSecondsBeforeShot NOTIFY limitSecondsBeforeShotChanged)
    Q_PROPERTY(int limitSecondsAfterShot READ limitSecondsAfterShot WRITE set_limitSecondsAfterShot RESET
            reset_limitSecondsAfterShot NOTIFY limitSecondsAfterShotChanged)
    Q_PROPERTY(int startPosition READ startPosition NOTIFY startPositionChanged)
    Q_PROPERTY(int endPosition READ endPosition NOTIFY endPositionChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(int durationToEnd READ durationToEnd NOTIFY durationToEndChanged)
    Q_PROPERTY(QPointF aimingPoint READ aimingPoint RESET reset_aimingPoint NOTIFY aimingPointChanged)
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
    Q_PROPERTY(QQmlObjectListModelBase* traces READ tracesModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* shots READ shotsModel CONSTANT)
    Q_PROPERTY(int position READ position WRITE set_position NOTIFY positionChanged)
    Q_PROPERTY(QString shotPositionString READ shotPositionString NOTIFY shotPositionStringChanged)
    Q_PROPERTY(bool replayAllowed READ replayAllowed NOTIFY replayAllowedChanged)
    Q_PROPERTY(bool replayActive READ replayActive NOTIFY replayActiveChanged)
    Q_PROPERTY(bool replayPaused READ replayPaused NOTIFY replayPausedChanged)
    Q_PROPERTY(int replaySpeed READ replaySpeed WRITE set_replaySpeed RESET reset_replaySpeed NOTIFY replaySpeedChanged)
    Q_PROPERTY(QPointF averageAimingPoint READ averageAimingPoint NOTIFY statChanged)
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY statChanged)
    Q_PROPERTY(QRectF boundsCircle READ boundsCircle NOTIFY statChanged)
    // The same values as plain numbers, for the bindings that follow every sample of a live trace: each
    // read of a point or a rectangle in QML makes a new JavaScript object, left to the collector.
    Q_PROPERTY(double aimingPointX READ aimingPointX NOTIFY aimingPointChanged)
    Q_PROPERTY(double aimingPointY READ aimingPointY NOTIFY aimingPointChanged)
    Q_PROPERTY(double averageAimingPointX READ averageAimingPointX NOTIFY statChanged)
    Q_PROPERTY(double averageAimingPointY READ averageAimingPointY NOTIFY statChanged)
    Q_PROPERTY(double boundsX READ boundsX NOTIFY statChanged)
    Q_PROPERTY(double boundsY READ boundsY NOTIFY statChanged)
    Q_PROPERTY(double boundsWidth READ boundsWidth NOTIFY statChanged)
    Q_PROPERTY(double boundsHeight READ boundsHeight NOTIFY statChanged)
    Q_PROPERTY(double boundsCircleX READ boundsCircleX NOTIFY statChanged)
    Q_PROPERTY(double boundsCircleY READ boundsCircleY NOTIFY statChanged)
    Q_PROPERTY(double boundsCircleWidth READ boundsCircleWidth NOTIFY statChanged)
    Q_PROPERTY(double boundsCircleHeight READ boundsCircleHeight NOTIFY statChanged)

public:
    // Connects to TraceStyle::instance(), so that instance must exist before a selection is made.
    explicit TraceSelection(QObject* parent = nullptr);
    ~TraceSelection() override;

    QObject* selection() const { return m_selection.data(); }
    bool showTrace() const { return m_showTrace; }
    bool limitInterval() const { return m_limitInterval; }
    int limitSecondsBeforeShot() const { return m_limitSecondsBeforeShot; }
    int limitSecondsAfterShot() const { return m_limitSecondsAfterShot; }
    // First and last raw sample index of the window; both -1 when nothing is shown, and 0 and -1
    // for a trace without samples.
    int startPosition() const { return m_startPosition; }
    int endPosition() const { return m_endPosition; }
    // Length of the window in milliseconds; durationToEnd is the time from position to
    // endPosition, 0 right after a rebuild.
    int duration() const { return m_duration; }
    int durationToEnd() const { return m_durationToEnd; }
    // NaN in both coordinates when there is no point.
    QPointF aimingPoint() const { return m_aimingPoint; }
    // Angle of the sample at the position, or of the window's end sample after a rebuild; NaN when
    // there is none.
    double angle() const { return m_angle; }
    // The same lists typed for C++; tracesModel and shotsModel hand them to QML as the base class.
    QQmlObjectListModel<TraceSelectionItem>* traces() const { return m_traces; }
    QQmlObjectListModel<TraceSelectionShotItem>* shots() const { return m_shots; }
    QQmlObjectListModelBase* tracesModel() const { return m_traces; }
    QQmlObjectListModelBase* shotsModel() const { return m_shots; }
    // Raw sample index shown now, kept within startPosition..endPosition by set_position.
    int position() const { return m_position; }
    // Time of the position from the selected shot, updated only while a Shot is the selection.
    QString shotPositionString() const { return m_shotPositionString; }
    // True only after a rebuild that found a shot.
    bool replayAllowed() const { return m_replayAllowed; }
    bool replayActive() const { return m_replayActive; }
    bool replayPaused() const { return m_replayPaused; }
    // Percentage of real time, 100 by default.
    int replaySpeed() const { return m_replaySpeed; }
    // Not const: the first read after a change computes the value and clears its stale flag.
    QPointF averageAimingPoint();
    QRectF bounds();
    QRectF boundsCircle();
    double aimingPointX() const { return m_aimingPoint.x(); }
    double aimingPointY() const { return m_aimingPoint.y(); }
    double averageAimingPointX() { return averageAimingPoint().x(); }
    double averageAimingPointY() { return averageAimingPoint().y(); }
    double boundsX() { return bounds().x(); }
    double boundsY() { return bounds().y(); }
    double boundsWidth() { return bounds().width(); }
    double boundsHeight() { return bounds().height(); }
    double boundsCircleX() { return boundsCircle().x(); }
    double boundsCircleY() { return boundsCircle().y(); }
    double boundsCircleWidth() { return boundsCircle().width(); }
    double boundsCircleHeight() { return boundsCircle().height(); }

    // Formats seconds with three decimals; also callable from QML.
    Q_INVOKABLE QString getPositionString(double sec) const;

    // Empties the lists and values but keeps the selection, so the next updateSelection rebuilds
    // from it.
    void clear();
    // Recompute only when stale; the statistics getters call them.
    void _checkRecalcStat();
    void _checkRecalcStat2();

public slots:
    // Accepts any QObject; only a Trace or a Shot makes the selection show anything.
    void set_selection(QObject* selection);
    void selectionDestroyed();
    void set_showTrace(bool showTrace);
    void reset_showTrace() { set_showTrace(true); }
    void set_limitInterval(bool limitInterval);
    void reset_limitInterval() { set_limitInterval(false); }
    void set_limitSecondsBeforeShot(int seconds);
    // Defaults: 60 s before and 5 s after the shot.
    void reset_limitSecondsBeforeShot() { set_limitSecondsBeforeShot(60); }
    void set_limitSecondsAfterShot(int seconds);
    void reset_limitSecondsAfterShot() { set_limitSecondsAfterShot(5); }
    // Speeds below 1 % are refused: the replay length divides by the speed.
    void set_replaySpeed(int speed);
    void reset_replaySpeed() { set_replaySpeed(100); }
    void reset_aimingPoint();
    // Also the path every step of the animation writes through; refuses positions outside the
    // window.
    void set_position(int position);

    // Rebuilds at once; updateSelectionLater defers to the timer so several changes cost one
    // rebuild.
    void updateSelection();
    void updateSelectionLater();

    // Always starts over at startPosition; toggleReplay picks start, resume or pause from the
    // replay state.
    void startReplay();
    void resumeReplay();
    void pauseReplay();
    // Ends at endPosition and leaves both replay flags false.
    void stopReplay();
    void toggleReplay();

signals:
    // Connected to _disconnectSelection, which drops the watch on the old trace.
    void selectionPreChanged(QObject* selection);
    void selectionChanged(QObject* selection);
    void showTraceChanged(bool showTrace);
    void limitIntervalChanged(bool limitInterval);
    void limitSecondsBeforeShotChanged(int limitSecondsBeforeShot);
    void limitSecondsAfterShotChanged(int limitSecondsAfterShot);
    void startPositionChanged(int startPosition);
    void endPositionChanged(int endPosition);
    void durationChanged(int duration);
    void durationToEndChanged(int durationToEnd);
    void aimingPointChanged(QPointF aimingPoint);
    void angleChanged(double angle);
    void positionChanged();
    void shotPositionStringChanged(QString shotPositionString);
    void replayAllowedChanged(bool replayAllowed);
    void replayActiveChanged(bool replayActive);
    void replayPausedChanged(bool replayPaused);
    void replaySpeedChanged(int replaySpeed);
    // Stands for all statistics properties at once; it says only that they are stale, and they are
    // computed when read.
    void statChanged();

private:
    // One chunk as _appendSegment cuts it: the colour of its band and the first and last sample
    // index it draws.
    struct Segment {
        QColor color;
        int firstIndex;
        int maxIndex;
    };
    // Values a marker row is filled with; selected is true only for the shot that is itself the
    // selection.
    struct Marker {
        Shot* shot;
        bool selected;
        QPointF breach;
    };

    // The trace and shot that the selection shows; both null when it shows nothing.
    void _resolve(Trace*& trace, Shot*& shot) const;
    // The argument is not used; the slot takes it to match selectionPreChanged.
    void _disconnectSelection(QObject* old);
    void _connectSelection(Trace* trace);
    // Stops a running replay, as every rebuild of the selection does.
    void _endReplay();
    void _markStatStale();
    void _appendSegment(QVector<Segment>& out, int from, int to, const QColor& color) const;
    void _connectBreach(TraceSelectionShotItem* marker, Shot* shot);
    // The display points and the index interval [first, last] of them that the statistics cover;
    // false when there is none.
    bool _statInterval(QVector<QPointF>& display, int& first, int& last);
    void _recalcStat();
    void _recalcStat2();
    void _update_replayActive(bool active);
    void _update_replayPaused(bool paused);
    void _update_replayAllowed(bool allowed);
    void _update_startPosition(int position);
    void _update_endPosition(int position);
    void _update_duration(int duration);
    void _update_durationToEnd(int duration);
    void _update_aimingPoint(const QPointF& point);
    void _update_angle(double angle);

    // A Trace, a Shot or any other QObject, which then shows nothing; null once the object is
    // destroyed.
    QPointer<QObject> m_selection;
    bool m_showTrace = true;
    bool m_limitInterval = false;
    int m_limitSecondsBeforeShot = 60;
    int m_limitSecondsAfterShot = 5;
    // Before the first rebuild the window is 0..0 with position 0, so set_position accepts no
    // change.
    int m_startPosition = 0;
    int m_endPosition = 0;
    int m_duration = 0;
    int m_durationToEnd = 0;
    QPointF m_aimingPoint { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN() };
    double m_angle = std::numeric_limits<double>::quiet_NaN();
    QQmlObjectListModel<TraceSelectionItem>* m_traces = nullptr;
    QQmlObjectListModel<TraceSelectionShotItem>* m_shots = nullptr;
    int m_position = 0;
    QString m_shotPositionString;
    bool m_replayAllowed = false;
    bool m_replayActive = false;
    bool m_replayPaused = false;
    int m_replaySpeed = 100;

    QTimer m_updateTimer;
    // A child of this object; it animates the position property between two sample indices.
    QPropertyAnimation* m_animation = nullptr;
    // The trace whose items the lists hold; a deferred rebuild of the same trace updates them in
    // place instead of recreating every item (and every delegate of the view).
    QPointer<Trace> m_builtTrace;
    // What the selected trace is watched through, and the objects those connections were made to.
    QVector<QMetaObject::Connection> m_selectionConnections;
    // Compared with the current trace's objects by _connectSelection to skip reconnecting.
    QPointer<QObject> m_connectedTrace;
    QPointer<QObject> m_connectedSession;
    QPointer<QObject> m_connectedDescriptor;
    QPointer<QObject> m_connectedShots;

    // True at first, so the first read of each statistic computes it.
    bool m_statStale = true;
    bool m_stat2Stale = true;
    QPointF m_averageAimingPoint { 0, 0 };
    QRectF m_bounds;
    QRectF m_boundsCircle;
};
