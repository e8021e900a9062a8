/*
 * Keeps the catalogue's selection tallies: how many sessions with shots exist and are checked, how
 * many shooters are checked, and one tri-state for the whole list. The setters (setChecked,
 * checkShooter and the toggles) change the sessions' checked flags or the shooters' states and
 * then schedule a refresh. The getters call _checkRecalcCounts first, so a read after a scheduled
 * refresh sees counts rebuilt from the lists. In this file, only _recalcCounts writes the m_*Count
 * fields and m_sessionsCheckState.
 */
#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"

#include <QHash>
#include <QTimer>

// Counts are not kept current on every change: changes only mark them stale, coalesced into one
// countsChanged() per event-loop turn, and the first read afterwards recounts both lists once.

void Storage::_updateCounts()
{
    // A second change in the same turn stops here, so many changes yield one timer and one
    // countsChanged().
    if (m_updatePending)
        return;
    m_updatePending = true;
    // The zero delay runs the slot after the current event is handled; with this as the context
    // object, it is not delivered once the Storage is gone.
    QTimer::singleShot(0, this, &Storage::_updateCountsDelayed);
}

void Storage::_updateCountsDelayed()
{
    // Cleared before the signal, so a change made by a countsChanged() handler schedules a new
    // round.
    m_updatePending = false;
    // Only marked stale: listeners that read the counts share one recount.
    m_countsStale = true;
    emit countsChanged();
}

void Storage::_checkRecalcCounts()
{
    if (m_countsStale)
        _recalcCounts();
}

void Storage::_recalcCounts()
{
    m_countsStale = false;
    int checkable = 0;
    int checked = 0;
    QHash<Shooter*, int> total;
    QHash<Shooter*, int> checkedOf;
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        // Sessions without summary shots are neither checkable nor counted for their shooter;
        // setChecked, checkShooter and checkedSessions skip them the same way.
        if (!session || session->summaryShotCount() == 0)
            continue;
        ++checkable;
        if (session->checked())
            ++checked;
        if (Shooter* shooter = session->shooter()) {
            total[shooter] += 1;
            if (session->checked())
                checkedOf[shooter] += 1;
        }
    }

    int checkedShooters = 0;
    for (int i = 0; i < m_shooters->count(); ++i) {
        Shooter* shooter = m_shooters->at(i);
        if (!shooter)
            continue;
        const int t = total.value(shooter);
        const int c = checkedOf.value(shooter);
        // With t=4: c=4 gives Checked, c=2 PartiallyChecked, c=0 Unchecked. A shooter with t=0
        // keeps the state last given it directly, and that state still counts below.
        if (t != 0)
            shooter->update_checkState(c == 0 ? Qt::Unchecked : (c >= t ? Qt::Checked : Qt::PartiallyChecked));
        // The stale flag is already clear, so the getter does not start another recount.
        if (shooter->checkState() != Qt::Unchecked)
            ++checkedShooters;
        shooter->update_sessionCount(t);
        shooter->update_checkedSessionCount(c);
    }

    m_checkableSessionCount = checkable;
    m_checkedSessionCount = checked;
    m_checkedShooterCount = checkedShooters;
    // A partially checked shooter counts as checked here. Example: 3 of 3 sessions checked but one
    // shooter without sessions left unchecked gives PartiallyChecked. Empty lists give 0 and 0, so
    // Unchecked.
    if (checked == 0 && checkedShooters == 0)
        m_sessionsCheckState = Qt::Unchecked;
    else if (checked >= checkable && checkedShooters >= m_shooters->count())
        m_sessionsCheckState = Qt::Checked;
    else
        m_sessionsCheckState = Qt::PartiallyChecked;
}

int Storage::checkableSessionCount()
{
    _checkRecalcCounts();
    return m_checkableSessionCount;
}

int Storage::checkedSessionCount()
{
    _checkRecalcCounts();
    return m_checkedSessionCount;
}

int Storage::checkedShooterCount()
{
    _checkRecalcCounts();
    return m_checkedShooterCount;
}

Qt::CheckState Storage::sessionsCheckState()
{
    _checkRecalcCounts();
    return m_sessionsCheckState;
}

void Storage::_setCheckedIfChanged(Session* session, bool checked)
{
    if (session->checked() != checked)
        session->set_checked(checked);
}

void Storage::setChecked(bool checked)
{
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        if (session && session->summaryShotCount() != 0)
            _setCheckedIfChanged(session, checked);
    }
    for (int i = 0; i < m_shooters->count(); ++i) {
        if (Shooter* shooter = m_shooters->at(i))
            shooter->update_checkState(checked ? Qt::Checked : Qt::Unchecked);
    }
    _updateCounts();
}

void Storage::checkShooter(Shooter* shooter, bool checked)
{
    if (!shooter)
        return;
    int sessionsOfShooter = 0;
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        if (session && session->summaryShotCount() != 0 && session->shooter() == shooter) {
            _setCheckedIfChanged(session, checked);
            ++sessionsOfShooter;
        }
    }
    // A shooter with countable sessions takes its state from them at the next recount, so it is
    // set directly only when it has none.
    if (sessionsOfShooter > 0)
        return;
    shooter->update_checkState(checked ? Qt::Checked : Qt::Unchecked);
    _updateCounts();
}

void Storage::toggleShooterCheckState(Shooter* shooter)
{
    if (!shooter)
        return;
    // The recount first lets the state reflect the sessions; a partially checked shooter is then
    // checked, not cleared.
    _checkRecalcCounts();
    checkShooter(shooter, shooter->checkState() != Qt::Checked);
}

void Storage::toggleCheckState()
{
    // PartiallyChecked also leads to checking everything.
    setChecked(sessionsCheckState() != Qt::Checked);
}

// Being const, it does not recount; it reads the sessions' flags with the same filter the counts
// use.
QList<Session*> Storage::checkedSessions() const
{
    QList<Session*> result;
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        if (session && session->checked() && session->summaryShotCount() != 0)
            result.append(session);
    }
    return result;
}

QList<Shooter*> Storage::checkedShooters()
{
    _checkRecalcCounts();
    QList<Shooter*> result;
    for (int i = 0; i < m_shooters->count(); ++i) {
        Shooter* shooter = m_shooters->at(i);
        if (shooter && shooter->checkState() != Qt::Unchecked)
            result.append(shooter);
    }
    return result;
}
