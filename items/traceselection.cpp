/*
 * Turns the selected Trace or Shot into what the target view draws and replays. updateSelection
 * resolves the selection to a trace and a shot, picks a window of raw sample indices, cuts it into
 * coloured chunks for the traces list and one marker per shot for the shots list, and sets the
 * aiming point and angle at the window's end. A QPropertyAnimation on the position property
 * replays the window through set_position, which trims each chunk and hides later markers. Watched
 * changes of the trace, session and target reach updateSelection through a zero-interval timer,
 * and the aiming statistics are computed only when read after being marked stale.
 */
#include "items/traceselection.h"

#include "items/tracestyle.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"
#include "targets/util.h"

#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks an aiming point or angle that has no value: after clear(), for a trace without samples,
// and as the statistics' average when they have no interval.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Samples between the first samples of two neighbouring items of one segment; each item reaches
// one sample into the next, so no item spans more than 820 samples.
constexpr int ChunkStep = 818;

// Sample rate of the trace's session, or 0 when the trace or its session is missing; every caller
// treats 0 as "no positions" and stops before dividing by it.
ushort sampleRateOf(const Trace* trace)
{
    const Session* session = trace ? trace->session() : nullptr;
    return session ? session->sampleRate() : 0;
}

// Gives the list one item per value, filled by fill(item, value). A reused list keeps the rows it
// has, refilled in place, and loses only those past the new end, so the views keep their delegates;
// the rows it lacks are appended as new items in one batch.
template <typename Item, typename Value, typename Fill>
void fillRows(QQmlObjectListModel<Item>* list, const QVector<Value>& values, bool reuse, Fill fill)
{
    // With reuse false nothing is removed, so the caller must pass an emptied list, as
    // updateSelection does through clear(); otherwise the new rows would land after the old ones.
    int kept = 0;
    if (reuse) {
        kept = std::min(list->count(), values.size());
        for (int i = 0; i < kept; ++i)
            fill(list->at(i), values.at(i));
        // Removal runs from the last row down, so the rows still to be removed keep their numbers.
        for (int row = list->count() - 1; row >= kept; --row)
            list->remove(row);
    }
    // Also returns for an empty values list on an emptied list, where kept and the size are both
    // 0.
    if (kept == values.size())
        return;
    QList<Item*> added;
    added.reserve(values.size() - kept);
    for (int i = kept; i < values.size(); ++i) {
        // Each new item is filled before it enters the list, so a view never sees it half set.
        auto* item = new Item;
        fill(item, values.at(i));
        added.append(item);
    }
    list->append(added);
}

} // namespace

TraceSelectionItem::TraceSelectionItem(QObject* parent)
    : QObject(parent)
{
}

void TraceSelectionItem::set_trace(Trace* trace)
{
    kq::assignObject(this, m_trace, trace, &TraceSelectionItem::tracePreChanged, &TraceSelectionItem::traceChanged,
        &TraceSelectionItem::traceDestroyed);
}

// Clears the pointer and announces null, so bindings on trace see the loss.
void TraceSelectionItem::traceDestroyed()
{
    m_trace = nullptr;
    emit traceChanged(nullptr);
}

void TraceSelectionItem::update_style(TraceItem::Style style)
{
    kq::update(this, m_style, style, &TraceSelectionItem::styleChanged);
}

void TraceSelectionItem::update_penWidth(double penWidth)
{
    kq::update(this, m_penWidth, penWidth, &TraceSelectionItem::penWidthChanged);
}

void TraceSelectionItem::update_color(const QColor& color)
{
    kq::update(this, m_color, color, &TraceSelectionItem::colorChanged);
}

void TraceSelectionItem::update_firstIndex(int index)
{
    kq::update(this, m_firstIndex, index, &TraceSelectionItem::firstIndexChanged);
}

void TraceSelectionItem::update_maxIndex(int index)
{
    kq::update(this, m_maxIndex, index, &TraceSelectionItem::maxIndexChanged);
}

void TraceSelectionItem::update_lastIndex(int index)
{
    kq::update(this, m_lastIndex, index, &TraceSelectionItem::lastIndexChanged);
}

void TraceSelectionItem::setPosition(int position)
{
    // Example: firstIndex 818 and maxIndex 1637 give lastIndex -1 at position 500 (nothing shown),
    // 1000 at position 1000, and 1637 at any position beyond.
    const int last = std::min(position, m_maxIndex);
    update_lastIndex(last < m_firstIndex ? -1 : last);
}

TraceSelectionShotItem::TraceSelectionShotItem(QObject* parent)
    : QObject(parent)
{
}

void TraceSelectionShotItem::set_shot(Shot* shot)
{
    kq::assignObject(this, m_shot, shot, &TraceSelectionShotItem::shotPreChanged, &TraceSelectionShotItem::shotChanged,
        &TraceSelectionShotItem::shotDestroyed);
}

void TraceSelectionShotItem::shotDestroyed()
{
    m_shot = nullptr;
    emit shotChanged(nullptr);
}

void TraceSelectionShotItem::update_visible(bool visible)
{
    kq::update(this, m_visible, visible, &TraceSelectionShotItem::visibleChanged);
}

void TraceSelectionShotItem::update_selected(bool selected)
{
    kq::update(this, m_selected, selected, &TraceSelectionShotItem::selectedChanged);
}

void TraceSelectionShotItem::update_breach(const QPointF& breach)
{
    kq::update(this, m_breach, breach, &TraceSelectionShotItem::breachChanged);
}

void TraceSelectionShotItem::setPosition(int position)
{
    // A marker without a shot stays hidden; otherwise it shows from its shot's sample index on,
    // e.g. a shot at offset 5000 is hidden at position 4999 and shown at 5000.
    update_visible(m_shot && position >= int(m_shot->offset()));
}

TraceSelection::TraceSelection(QObject* parent)
    : QObject(parent)
{
    // Both lists are children of this object and are destroyed with it.
    m_traces = new QQmlObjectListModel<TraceSelectionItem>(this);
    m_shots = new QQmlObjectListModel<TraceSelectionShotItem>(this);
    // A zero-interval single shot that updateSelectionLater starts only when idle, so all change
    // signals arriving in one pass of the event loop lead to one updateSelection.
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(0);
    // Animates this object's position property, so each step of a replay goes through set_position
    // and its window check.
    m_animation = new QPropertyAnimation(this, "position", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);

    // The old selection's connections are dropped on selectionPreChanged, and the rebuild runs at
    // once on selectionChanged; the settings and the TraceStyle colours below also rebuild at
    // once, not through the timer.
    connect(this, &TraceSelection::selectionPreChanged, this, &TraceSelection::_disconnectSelection);
    connect(this, &TraceSelection::selectionChanged, this, &TraceSelection::updateSelection);
    connect(this, &TraceSelection::showTraceChanged, this, &TraceSelection::updateSelection);
    connect(this, &TraceSelection::limitIntervalChanged, this, &TraceSelection::updateSelection);
    connect(this, &TraceSelection::limitSecondsBeforeShotChanged, this, &TraceSelection::updateSelection);
    connect(this, &TraceSelection::limitSecondsAfterShotChanged, this, &TraceSelection::updateSelection);
    TraceStyle* style = TraceStyle::instance();
    connect(style, &TraceStyle::traceChanged, this, &TraceSelection::updateSelection);
    connect(style, &TraceStyle::traceBeforeShotChanged, this, &TraceSelection::updateSelection);
    connect(style, &TraceStyle::traceJustBeforeShotChanged, this, &TraceSelection::updateSelection);
    connect(style, &TraceStyle::traceAfterShotChanged, this, &TraceSelection::updateSelection);
    connect(&m_updateTimer, &QTimer::timeout, this, &TraceSelection::updateSelection);
    // The statistics interval ends at the shot in a still view and at the current position during
    // a replay, so a change of replay state makes them stale.
    connect(this, &TraceSelection::replayActiveChanged, this, [this] {
        _markStatStale();
        emit statChanged();
    });
    // A replay that reaches its end value turns inactive; the position stays where the animation
    // last wrote it.
    connect(m_animation, &QAbstractAnimation::finished, this, [this] { _update_replayActive(false); });
}

TraceSelection::~TraceSelection()
{
    // The animation must not write position into a half-destroyed object.
    m_animation->stop();
}

void TraceSelection::set_selection(QObject* selection)
{
    kq::assignObject(this, m_selection, selection, &TraceSelection::selectionPreChanged,
        &TraceSelection::selectionChanged, &TraceSelection::selectionDestroyed);
}

// selectionChanged(nullptr) rebuilds, and with nothing to resolve the rebuild clears the view.
void TraceSelection::selectionDestroyed()
{
    m_selection = nullptr;
    emit selectionChanged(nullptr);
}

void TraceSelection::_disconnectSelection(QObject*)
{
    // By the connections themselves: a session holds connections of each of its shots, and taking
    // this object's out of them by sender and receiver would walk them all at every new shot.
    for (const QMetaObject::Connection& connection : qAsConst(m_selectionConnections))
        disconnect(connection);
    // Forgetting the objects makes the next _connectSelection connect afresh, even to the same
    // trace.
    m_selectionConnections.clear();
    m_connectedTrace = nullptr;
    m_connectedSession = nullptr;
    m_connectedDescriptor = nullptr;
    m_connectedShots = nullptr;
}

void TraceSelection::_connectSelection(Trace* trace)
{
    // Once per trace and what it belongs to; a unique connection would look through every
    // connection of the session's signals, one of each shot among them.
    Session* session = trace->session();
    TargetDescriptor* descriptor = session ? session->targetDescriptor() : nullptr;
    // Any of the four differing, including a QPointer nulled by its object's destruction, means
    // the old connections no longer match, so all are dropped and made again.
    if (m_connectedTrace.data() == trace && m_connectedSession.data() == session
        && m_connectedDescriptor.data() == descriptor && m_connectedShots.data() == trace->shots())
        return;
    _disconnectSelection(nullptr);
    m_connectedTrace = trace;
    m_connectedSession = session;
    m_connectedDescriptor = descriptor;
    m_connectedShots = trace->shots();
    // Every watched change goes to updateSelectionLater, so a live trace that changes samples and
    // shots in one pass is rebuilt once.
    if (descriptor)
        m_selectionConnections << connect(descriptor, &TargetDescriptor::defaultTraceThicknessChanged, this,
            &TraceSelection::updateSelectionLater);
    if (session) {
        m_selectionConnections << connect(
            session, &Session::resampleRateChanged, this, &TraceSelection::updateSelectionLater);
        m_selectionConnections << connect(
            session, &Session::controlInterval1SecChanged, this, &TraceSelection::updateSelectionLater);
    }
    m_selectionConnections << connect(trace, &Trace::samplesChanged, this, &TraceSelection::updateSelectionLater);
    if (trace->shots())
        m_selectionConnections << connect(
            trace->shots(), &QQmlObjectListModelBase::countChanged, this, &TraceSelection::updateSelectionLater);
}

void TraceSelection::set_showTrace(bool showTrace)
{
    kq::update(this, m_showTrace, showTrace, &TraceSelection::showTraceChanged);
}

void TraceSelection::set_limitInterval(bool limitInterval)
{
    kq::update(this, m_limitInterval, limitInterval, &TraceSelection::limitIntervalChanged);
}

void TraceSelection::set_limitSecondsBeforeShot(int seconds)
{
    kq::update(this, m_limitSecondsBeforeShot, seconds, &TraceSelection::limitSecondsBeforeShotChanged);
}

void TraceSelection::set_limitSecondsAfterShot(int seconds)
{
    kq::update(this, m_limitSecondsAfterShot, seconds, &TraceSelection::limitSecondsAfterShotChanged);
}

void TraceSelection::set_replaySpeed(int speed)
{
    if (speed < 1)
        return;
    kq::update(this, m_replaySpeed, speed, &TraceSelection::replaySpeedChanged);
}

void TraceSelection::reset_aimingPoint()
{
    // Sets NaN for both coordinates, the value used for "no aiming point".
    _update_aimingPoint(QPointF(NaN, NaN));
}

void TraceSelection::_update_replayActive(bool active)
{
    kq::update(this, m_replayActive, active, &TraceSelection::replayActiveChanged);
}

void TraceSelection::_update_replayPaused(bool paused)
{
    kq::update(this, m_replayPaused, paused, &TraceSelection::replayPausedChanged);
}

void TraceSelection::_update_replayAllowed(bool allowed)
{
    kq::update(this, m_replayAllowed, allowed, &TraceSelection::replayAllowedChanged);
}

void TraceSelection::_update_startPosition(int position)
{
    kq::update(this, m_startPosition, position, &TraceSelection::startPositionChanged);
}

void TraceSelection::_update_endPosition(int position)
{
    kq::update(this, m_endPosition, position, &TraceSelection::endPositionChanged);
}

void TraceSelection::_update_duration(int duration)
{
    kq::update(this, m_duration, duration, &TraceSelection::durationChanged);
}

void TraceSelection::_update_durationToEnd(int duration)
{
    kq::update(this, m_durationToEnd, duration, &TraceSelection::durationToEndChanged);
}

void TraceSelection::_update_aimingPoint(const QPointF& point)
{
    kq::update(this, m_aimingPoint, point, &TraceSelection::aimingPointChanged);
}

void TraceSelection::_update_angle(double angle)
{
    kq::update(this, m_angle, angle, &TraceSelection::angleChanged);
}

void TraceSelection::_markStatStale()
{
    m_statStale = true;
    m_stat2Stale = true;
}

void TraceSelection::_resolve(Trace*& trace, Shot*& shot) const
{
    trace = qobject_cast<Trace*>(m_selection.data());
    shot = qobject_cast<Shot*>(m_selection.data());
    // A selected Shot brings its trace; a selected Trace brings its last shot, or none when it has
    // no shots; any other object leaves both null.
    if (shot) {
        trace = shot->trace();
    } else if (trace && trace->shots() && !trace->shots()->isEmpty()) {
        shot = trace->shots()->last();
    }
    // A shot whose trace is null is dropped as well, so shot is never set without trace.
    if (!trace)
        shot = nullptr;
}

// Start, end and position become -1, so set_position accepts no new value until a rebuild, and the
// statistics find no interval and give NaN and empty rectangles.
void TraceSelection::clear()
{
    _update_replayAllowed(false);
    _endReplay();
    m_traces->clear();
    m_shots->clear();
    m_builtTrace = nullptr;
    _update_startPosition(-1);
    _update_endPosition(-1);
    m_position = m_endPosition;
    emit positionChanged();
    _markStatStale();
    emit statChanged();
    _update_duration(0);
    _update_durationToEnd(0);
    _update_aimingPoint(QPointF(NaN, NaN));
    _update_angle(NaN);
}

void TraceSelection::_endReplay()
{
    // The animation stops first, so it writes no further position once the flags say the replay is
    // over.
    m_animation->stop();
    _update_replayActive(false);
    _update_replayPaused(false);
}

void TraceSelection::updateSelectionLater()
{
    // A running timer is left alone, so further changes do not put its pending rebuild off.
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
}

void TraceSelection::updateSelection()
{
    Trace* trace = nullptr;
    Shot* shot = nullptr;
    _resolve(trace, shot);
    if (!trace) {
        clear();
        return;
    }
    Session* session = trace->session();
    // Widened to 64 bits so that products such as sr * m_limitSecondsBeforeShot and the sample
    // counts times 1000 below do not overflow int.
    const qint64 sr = sampleRateOf(trace);
    // The items of the trace already shown are updated in place, whether the trace grew or another of
    // its shots was selected (a live shot selects the newest): the target view then keeps its trace
    // and marker items instead of making them all again.
    const bool reuse = m_builtTrace == trace && sr != 0;
    // A trace rebuilt in place gets every value below anew, so it is not emptied first: that would
    // announce each value twice per sample of a live trace, and the replay as not allowed in between.
    if (reuse)
        _endReplay();
    else
        clear();

    // Connected even when the rate is 0, so later changes of the trace or session still lead to a
    // rebuild.
    _connectSelection(trace);

    // Positions and durations are sample counts over the rate: without a rate (a trace without a
    // session) the selection stays empty as after clear().
    if (sr == 0)
        return;

    // last is -1 for a trace without samples.
    const qint64 last = qint64(trace->count()) - 1;
    qint64 start = 0;
    qint64 end = last;
    // Example at sr 1000 with 60 s before and 5 s after: a shot at offset 70000 of a trace whose
    // last index is 100000 gives the window 10000..75000; without a shot the window is the last 60
    // s, 40000..100000.
    if (m_limitInterval) {
        if (shot) {
            const qint64 k = shot->offset();
            start = std::max<qint64>(0, k - sr * m_limitSecondsBeforeShot);
            end = std::min<qint64>(last, k + sr * m_limitSecondsAfterShot);
        } else {
            start = std::max<qint64>(0, last - sr * m_limitSecondsBeforeShot);
        }
    }
    _update_startPosition(int(start));
    _update_endPosition(int(end));
    // The position starts at the window's end, so durationToEnd below is 0 and the aiming point is
    // the end sample's.
    m_position = m_endPosition;
    emit positionChanged();
    _markStatStale();
    emit statChanged();
    // A trace without samples has end -1 before start 0; its window lasts nothing, not -1 sample.
    _update_duration(int(std::max<qint64>(0, end - start) * 1000 / sr));
    _update_durationToEnd(int((end - m_position) * 1000 / sr));
    if (end < 0) {
        _update_aimingPoint(QPointF(NaN, NaN));
        _update_angle(NaN);
    } else {
        // end is at most last and at least 0 here, so this sample exists.
        const Trace::Sample& sample = trace->samples().at(int(end));
        _update_aimingPoint(sample.point());
        _update_angle(double(sample.angle()));
    }

    // Left empty when showTrace is false: the traces list then loses all its rows while the shot
    // markers are still built.
    QVector<Segment> segments;
    double penWidth = 0;
    if (m_showTrace) {
        // Without a target the thickness is 0, which the trace items draw at their minimum width.
        const TargetDescriptor* descriptor = session ? session->targetDescriptor() : nullptr;
        penWidth = descriptor ? descriptor->defaultTraceThickness() : 0;
        const TraceStyle* style = TraceStyle::instance();
        if (shot) {
            const qint64 k = shot->offset();
            // session is not null here, since sr is not 0.
            const qint64 I = qint64(double(sr) * session->controlInterval1Sec());
            const qint64 J = sr * 3 / 10;
            const qint64 a = std::max(start, k - I);
            const qint64 b = std::max(start, k - std::min(I, J));
            const qint64 c = std::min(end, k + sr);
            _appendSegment(segments, int(start), int(a), style->trace());
            _appendSegment(segments, int(a), int(b), style->traceBeforeShot());
            _appendSegment(segments, int(b), int(k), style->traceJustBeforeShot());
            _appendSegment(segments, int(k), int(c), style->traceAfterShot());
            _appendSegment(segments, int(c), int(end), style->trace());
        } else {
            _appendSegment(segments, int(start), int(end), style->trace());
        }
    }
    // Every row gets each value anew; lastIndex starts at maxIndex, so a chunk is drawn whole
    // until a replay moves the position.
    fillRows(m_traces, segments, reuse, [&](TraceSelectionItem* item, const Segment& segment) {
        item->set_trace(trace);
        item->update_style(TraceItem::Line);
        item->update_penWidth(penWidth);
        item->update_color(segment.color);
        item->update_firstIndex(segment.firstIndex);
        item->update_maxIndex(segment.maxIndex);
        item->update_lastIndex(segment.maxIndex);
    });

    QVector<Marker> markers;
    if (QQmlObjectListModel<Shot>* list = trace->shots()) {
        markers.reserve(list->count());
        for (int i = 0; i < list->count(); ++i) {
            // Only the marker of a shot that is itself the selection is selected; a selected trace
            // marks none, though _resolve gave it its last shot.
            if (Shot* s = list->at(i))
                markers.append(Marker { s, s == m_selection.data(), s->breach() });
        }
    }
    fillRows(m_shots, markers, reuse, [this](TraceSelectionShotItem* item, const Marker& marker) {
        // Connecting only when the row's shot changes leaves one breach connection per row.
        if (item->shot() != marker.shot)
            _connectBreach(item, marker.shot);
        item->update_selected(marker.selected);
        // Shown again on every rebuild, since a replay may have hidden the markers of later shots.
        item->update_visible(true);
        item->update_breach(marker.breach);
    });
    // Recorded after both lists are filled, so the next rebuild of this trace may reuse their
    // rows.
    m_builtTrace = trace;

    // Replay needs a shot: a selected trace without shots cannot be replayed.
    _update_replayAllowed(shot != nullptr);
}

void TraceSelection::_appendSegment(QVector<Segment>& out, int from, int to, const QColor& color) const
{
    // Example: 0..2000 gives the chunks 0..819, 818..1637 and 1636..2000, so neighbours share two
    // samples; the last chunk ends at to, the first index of the next band, and an empty range
    // adds nothing.
    while (from < to) {
        const int firstIndex = from;
        from += std::min(to - from, ChunkStep);
        out.append(Segment { color, firstIndex, from < to ? from + 1 : from });
    }
}

void TraceSelection::_connectBreach(TraceSelectionShotItem* marker, Shot* shot)
{
    marker->set_shot(shot);
    // The marker is the context: the connection ends with the marker, or when set_shot drops the shot.
    connect(shot, &Shot::breachChanged, marker, [marker, shot] { marker->update_breach(shot->breach()); });
}

void TraceSelection::set_position(int position)
{
    // Positions outside startPosition..endPosition and repeats are ignored; every step of the
    // animation arrives here too.
    if (position < m_startPosition || position > m_endPosition)
        return;
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
    _markStatStale();
    emit statChanged();
    // Chunks and markers follow the position for any selection; the values after them follow only
    // a selected Shot.
    for (int i = 0; i < m_traces->count(); ++i) {
        if (TraceSelectionItem* item = m_traces->at(i))
            item->setPosition(position);
    }
    for (int i = 0; i < m_shots->count(); ++i) {
        if (TraceSelectionShotItem* item = m_shots->at(i))
            item->setPosition(position);
    }

    Shot* shot = qobject_cast<Shot*>(m_selection.data());
    Trace* trace = shot ? shot->trace() : nullptr;
    const qint64 sr = sampleRateOf(trace);
    if (!shot || sr == 0)
        return;
    const qint64 rr = trace->session()->resampleRate();
    // Milliseconds left in the window, e.g. 5000 samples before endPosition at sr 1000 give 5000
    // ms.
    _update_durationToEnd(int((m_endPosition - qint64(position)) * 1000 / sr));
    const QVector<Trace::Sample>& samples = trace->samples();
    const QVector<QPointF> display = trace->samplesDisplay();
    // The position is scaled from the sample rate to the resample rate to index samplesDisplay:
    // position 4500 at sr 1000 and rr 100 gives index 450. While that list is shorter, the raw
    // sample gives the point.
    const qint64 i = qint64(position) * rr / sr;
    if (i < display.size())
        _update_aimingPoint(display.at(int(i)));
    else if (position < samples.size())
        _update_aimingPoint(samples.at(position).point());
    if (position < samples.size())
        _update_angle(double(samples.at(position).angle()));
    // Seconds from the shot, negative before it: position 4500 with the shot at 5000 and sr 1000
    // gives -0.5, shown as "-0.500 sec".
    const QString text = getPositionString(double(position - int(shot->offset())) / double(sr));
    if (kq::assign(m_shotPositionString, text))
        emit shotPositionStringChanged(m_shotPositionString);
}

QString TraceSelection::getPositionString(double sec) const
{
    return tr("%1 sec").arg(sec, 0, 'f', 3);
}

// Always starts over at startPosition. replaySpeed is a percentage of real time: a window of 65000
// ms plays in 32500 ms at speed 200 and in 130000 ms at speed 50.
void TraceSelection::startReplay()
{
    _update_replayActive(true);
    _update_replayPaused(false);
    m_animation->stop();
    m_animation->setStartValue(m_startPosition);
    m_animation->setEndValue(m_endPosition);
    m_animation->setDuration(int(qint64(m_duration) * 100 / m_replaySpeed));
    m_animation->start();
}

void TraceSelection::pauseReplay()
{
    if (!m_replayActive)
        return;
    m_animation->stop();
    _update_replayPaused(true);
}

void TraceSelection::resumeReplay()
{
    if (!m_replayActive || !m_replayPaused)
        return;
    _update_replayPaused(false);
    m_animation->stop();
    // The end value is still the one startReplay set; the length is durationToEnd at the current
    // speed.
    m_animation->setStartValue(m_position);
    m_animation->setDuration(int(qint64(m_durationToEnd) * 100 / m_replaySpeed));
    m_animation->start();
}

void TraceSelection::toggleReplay()
{
    // Inactive starts, paused resumes, running pauses.
    if (!m_replayActive)
        startReplay();
    else if (m_replayPaused)
        resumeReplay();
    else
        pauseReplay();
}

void TraceSelection::stopReplay()
{
    m_animation->stop();
    // The position jumps to the window's end, as after a rebuild, before the replay state is left.
    set_position(m_endPosition);
    _update_replayActive(false);
    _update_replayPaused(false);
}

bool TraceSelection::_statInterval(QVector<QPointF>& display, int& first, int& last)
{
    Trace* trace = nullptr;
    Shot* shot = nullptr;
    _resolve(trace, shot);
    const qint64 sr = sampleRateOf(trace);
    if (!trace || !m_showTrace || sr == 0)
        return false;
    const qint64 rr = trace->session()->resampleRate();
    // The sample index the interval ends at: the shot's offset in a still view of a shot, the
    // current position during a replay or without a shot.
    const qint64 q = (shot && !m_replayActive) ? qint64(shot->offset()) : qint64(m_position);
    const qint64 L = qint64(double(rr) * trace->session()->controlInterval1Sec());
    // Example at sr 1000, rr 100 and a control interval of 0.5 s: L is 50, q 5000 gives a 500 and
    // d 450, so with at least 501 display points the interval is 450..500, 51 points.
    const qint64 a = q * rr / sr;
    const qint64 d = std::max<qint64>(0, a - L);
    display = trace->samplesDisplay();
    const qint64 n = display.size();
    // No interval when the position is -1 after clear(), when a or L is 0 (then a equals d), or
    // when the display points do not reach d.
    if (q < 0 || a == d || d >= n)
        return false;
    // The interval may reach past the display points that exist (a live trace whose display lags
    // its samples): only the points that exist are summed up.
    first = int(d);
    last = int(std::min(a, n - 1));
    return true;
}

void TraceSelection::_recalcStat()
{
    QVector<QPointF> display;
    int first = 0;
    int last = -1;
    if (!_statInterval(display, first, last)) {
        // Without an interval the average is NaN and the bounds an empty rectangle at the origin.
        m_averageAimingPoint = QPointF(NaN, NaN);
        m_bounds = QRectF(0, 0, 0, 0);
        return;
    }
    double sx = 0, sy = 0;
    // The extremes start from the first point, which exists since first is below the number of
    // display points.
    double minX = display.at(first).x(), maxX = minX;
    double minY = display.at(first).y(), maxY = minY;
    for (int i = first; i <= last; ++i) {
        const QPointF& p = display.at(i);
        sx += p.x();
        sy += p.y();
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // At least 1, since last is never below first when _statInterval succeeds.
    const int count = last - first + 1;
    m_averageAimingPoint = QPointF(sx / count, sy / count);
    m_bounds = QRectF(minX, minY, maxX - minX, maxY - minY);
}

void TraceSelection::_recalcStat2()
{
    QVector<QPointF> display;
    int first = 0;
    int last = -1;
    if (!_statInterval(display, first, last)) {
        m_boundsCircle = QRectF(0, 0, 0, 0);
        return;
    }
    QPointF center;
    double r = 0;
    // Only the interval's points go to minCircleAroundPoints, which gives a center and radius; the
    // stored rectangle is the square around that circle.
    minCircleAroundPoints(display.mid(first, last - first + 1), center, r);
    m_boundsCircle = QRectF(center.x() - r, center.y() - r, 2 * r, 2 * r);
}

void TraceSelection::_checkRecalcStat()
{
    // The first read after a change computes the values, later reads return the stored ones; the
    // circle has its own flag, so reading only the average and bounds never computes it.
    if (!m_statStale)
        return;
    _recalcStat();
    m_statStale = false;
}

void TraceSelection::_checkRecalcStat2()
{
    if (!m_stat2Stale)
        return;
    _recalcStat2();
    m_stat2Stale = false;
}

QPointF TraceSelection::averageAimingPoint()
{
    _checkRecalcStat();
    return m_averageAimingPoint;
}

QRectF TraceSelection::bounds()
{
    _checkRecalcStat();
    return m_bounds;
}

QRectF TraceSelection::boundsCircle()
{
    _checkRecalcStat2();
    return m_boundsCircle;
}
