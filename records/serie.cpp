/*
 * Keeps one series of a session: its own shot list, a tracked session pointer and statistics
 * computed over those shots. The session and statistics are held through kq::assignObject, and
 * each destroyed slot clears its pointer and notifies with null. traces() picks, from the
 * session's traces, those overlapping the series' time window and ending on one of its shots, and
 * aimingTime() builds on that list. The list is computed on the first call and the cached copy is
 * returned after that.
 */
#include "records/serie.h"

#include "records/session.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/property.h"

Serie::Serie(Session* session, int index)
    : QObject(session)
    , m_indexInSession(index)
{
    m_shots = new QQmlObjectListModel<Shot>(this);
    set_session(session);
    // The statistics take the shot model, so it must exist first.
    set_stat(new StatShots(this, session, m_shots.data()));
}

Serie::~Serie()
{
    _cleanup();
}

QQmlObjectListModelBase* Serie::shotsModel() const
{
    return m_shots.data();
}

void Serie::set_session(Session* session)
{
    kq::assignObject(
        this, m_session, session, &Serie::sessionPreChanged, &Serie::sessionChanged, &Serie::sessionDestroyed);
}

void Serie::sessionDestroyed()
{
    m_session = nullptr;
    emit sessionChanged(nullptr);
}

void Serie::set_stat(StatShots* stat)
{
    kq::assignObject(this, m_stat, stat, &Serie::statPreChanged, &Serie::statChanged, &Serie::statDestroyed);
}

void Serie::statDestroyed()
{
    m_stat = nullptr;
    emit statChanged(nullptr);
}

QList<Trace*> Serie::traces()
{
    if (!m_tracesDirty)
        return m_tracesCache;
    m_tracesDirty = false;
    m_tracesCache.clear();
    if (!m_shots || m_shots->isEmpty() || !m_session)
        return m_tracesCache;
    Shot* first = m_shots->first();
    Shot* last = m_shots->last();
    if (!first || !last)
        return m_tracesCache;
    // Window from 5 s before the first shot to 1 s after the last: shots at 10000 and 20000 give a
    // = 5000 and b = 21000.
    const qint64 a = first->timer() - 5000;
    const qint64 b = last->timer() + 1000;
    QQmlObjectListModel<Trace>* segments = m_session->segments();
    for (int i = 0; i < segments->count(); ++i) {
        Trace* trace = segments->at(i);
        // Closed ranges: a trace that ends exactly where the window starts still belongs to it.
        if (!trace || trace->timerEnd() < a || b < trace->timerStart())
            continue;
        Shot* lastOfTrace = trace->shots()->last();
        // A trace whose last shot belongs to another series is left to that series.
        if (lastOfTrace && lastOfTrace->serieIndex() != m_indexInSession)
            continue;
        m_tracesCache.append(trace);
    }
    return m_tracesCache;
}

qint64 Serie::aimingTime()
{
    const QList<Trace*> list = traces();
    Shot* last = m_shots ? m_shots->last() : nullptr;
    if (list.isEmpty() || !last || !list.first())
        return 0;
    // Measured from the start of the earliest matching trace in the segment list's order.
    return last->timer() - list.first()->timerStart();
}

Serie* Serie::previous() const
{
    if (m_indexInSession <= 0 || !m_session)
        return nullptr;
    // Relies on m_indexInSession being this series' position in the session's series list.
    return m_session->series()->at(m_indexInSession - 1);
}

Serie* Serie::next() const
{
    if (!m_session)
        return nullptr;
    return m_session->series()->at(m_indexInSession + 1);
}

quint16 Serie::findPulseByTimer(qint64 timer) const
{
    return m_session ? m_session->findPulseByTimer(timer) : 0;
}

void Serie::_cleanup()
{
    if (m_stat)
        m_stat->_cleanup();
    if (m_shots)
        m_shots->clear();
}

Session* Serie::session() const
{
    return m_session.data();
}
StatShots* Serie::stat() const
{
    return m_stat.data();
}

#include "moc_serie.cpp"
