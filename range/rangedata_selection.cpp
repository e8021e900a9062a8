#include "range/rangedata.h"
#include "records/serie.h"
#include "records/statshots.h"

namespace {

Shot* firstShot(const Session* session)
{
    QQmlObjectListModel<Shot>* shots = session ? session->shots() : nullptr;
    return shots && !shots->isEmpty() ? shots->first() : nullptr;
}

Shot* lastShot(const Session* session)
{
    QQmlObjectListModel<Shot>* shots = session ? session->shots() : nullptr;
    return shots && !shots->isEmpty() ? shots->last() : nullptr;
}

// The shot one step along the session from the selection (the step is Shot::previous or
// Shot::next); while nothing is selected, the session's first shot.
Shot* stepFrom(const Session* session, const Shot* selected, Shot* (Shot::*step)() const)
{
    if (!session)
        return nullptr;
    if (!selected)
        return firstShot(session);
    return (selected->*step)();
}

} // namespace

void RangeData::selectFirstShot()
{
    if (Shot* shot = firstShot(m_session.data()))
        set_selectedShot(shot);
}

void RangeData::selectLastShot()
{
    if (Shot* shot = lastShot(m_session.data()))
        set_selectedShot(shot);
}

void RangeData::selectPreviousShot()
{
    if (Shot* shot = stepFrom(m_session.data(), m_selectedShot.data(), &Shot::previous))
        set_selectedShot(shot);
}

void RangeData::selectNextShot()
{
    if (Shot* shot = stepFrom(m_session.data(), m_selectedShot.data(), &Shot::next))
        set_selectedShot(shot);
}

void RangeData::selectPreviousShotPage()
{
    if (!m_session)
        return;
    Shot* selected = m_selectedShot.data();
    if (!selected) {
        selectFirstShot();
        return;
    }
    Serie* serie = selected->serie();
    if (selected->indexInSerie() > 0 && serie && serie->shots() && !serie->shots()->isEmpty()) {
        set_selectedShot(serie->shots()->first());
        return;
    }
    Serie* previous = serie ? serie->previous() : nullptr;
    if (!previous || !previous->shots() || previous->shots()->isEmpty())
        return;
    set_selectedShot(previous->shots()->first());
}

void RangeData::selectNextShotPage()
{
    if (!m_session)
        return;
    Shot* selected = m_selectedShot.data();
    if (!selected) {
        selectFirstShot();
        return;
    }
    Serie* serie = selected->serie();
    if (!serie || !serie->shots())
        return;
    const int count = serie->shots()->count();
    if (selected->indexInSerie() < count - 1) {
        set_selectedShot(serie->shots()->last());
        return;
    }
    Serie* next = serie->next();
    if (!next || !next->shots() || next->shots()->isEmpty())
        return;
    set_selectedShot(next->shots()->last());
}

void RangeData::startCorrection()
{
    update_waitingForAutoReplay(false);
    set_autoReplayShot(nullptr);
    Session* session = m_session.data();
    if (m_mode != PracticeMode || m_practiceStep != ShootingStep || !session || session->isEmpty() || !m_hardware
        || !m_hardware->correctionAllowed())
        return;
    Shot* shot = lastShot(session);
    if (!shot)
        return;
    // Both may end a correction in progress through their reactions; the new one starts after.
    set_selectedShot(shot);
    if (m_traceSelection)
        m_traceSelection->stopReplay();
    m_hardware->startCorrection(shot);
    set_message(tr("To make correction click the target at the point where you think the real breach should be. The "
                   "next shot will be replaced accordingly."));
}

void RangeData::stopCorrection()
{
    if (m_hardware)
        m_hardware->stopCorrection();
    abortCorrection();
}

void RangeData::abortCorrection()
{
    if (m_hardware)
        m_hardware->abortCorrection();
    reset_message();
}

void RangeData::toogleCorrection()
{
    if (m_hardware && m_hardware->correctionMode())
        stopCorrection();
    else
        startCorrection();
}

void RangeData::_onSelectedShotChanged()
{
    if (Shot* shot = m_selectedShot.data()) {
        if (m_traceSelection)
            m_traceSelection->set_selection(shot);
        abortCorrection();
        update_waitingForAutoReplay(false);
        set_autoReplayShot(nullptr);
    }
    _updateDistanceChartState();
}

void RangeData::_onReplayActiveChanged()
{
    abortCorrection();
}

void RangeData::_onSessionPreChanged(Session* previous)
{
    // Whatever replaces the session (a reset, the way home or back to target selection, a mains
    // change, opening a stored session), a shot fired since the last write must not be lost.
    _writeSession(previous);
    if (previous && previous->stat())
        disconnect(previous->stat(), nullptr, this, nullptr);
    if (m_traceSelection)
        m_traceSelection->set_selection(nullptr);
    set_selectedShot(nullptr);
    update_secondsSinceFirstShot(0);
    if (m_hardware)
        m_hardware->resetAiming();
}
