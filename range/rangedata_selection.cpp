// Shot selection, replay and aim correction: moving the selection through the session's shots and
// series, and starting, applying and abandoning a correction.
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

// The first shot of the selection's series, or of the series before when the selection is
// already the first of its own.
Shot* pageBack(const Shot* selected)
{
    Serie* serie = selected->serie();
    if (selected->indexInSerie() > 0 && serie && serie->shots() && !serie->shots()->isEmpty())
        return serie->shots()->first();
    Serie* previous = serie ? serie->previous() : nullptr;
    if (!previous || !previous->shots() || previous->shots()->isEmpty())
        return nullptr;
    return previous->shots()->first();
}

// The last shot of the selection's series, or of the series after when the selection is already
// the last of its own.
Shot* pageForward(const Shot* selected)
{
    Serie* serie = selected->serie();
    if (!serie || !serie->shots())
        return nullptr;
    if (selected->indexInSerie() < serie->shots()->count() - 1)
        return serie->shots()->last();
    Serie* next = serie->next();
    if (!next || !next->shots() || next->shots()->isEmpty())
        return nullptr;
    return next->shots()->last();
}

Shot* previousShot(const Shot* selected)
{
    return selected->previous();
}

Shot* nextShot(const Shot* selected)
{
    return selected->next();
}

// Where a move of the selection lands: one of the steps above from the selected shot, or the
// session's first shot while nothing is selected; null where there is nowhere to go.
Shot* moveFrom(const Session* session, const Shot* selected, Shot* (*step)(const Shot*))
{
    if (!session)
        return nullptr;
    if (!selected)
        return firstShot(session);
    return step(selected);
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
    if (Shot* shot = moveFrom(m_session.data(), m_selectedShot.data(), previousShot))
        set_selectedShot(shot);
}

void RangeData::selectNextShot()
{
    if (Shot* shot = moveFrom(m_session.data(), m_selectedShot.data(), nextShot))
        set_selectedShot(shot);
}

void RangeData::selectPreviousShotPage()
{
    if (Shot* shot = moveFrom(m_session.data(), m_selectedShot.data(), pageBack))
        set_selectedShot(shot);
}

void RangeData::selectNextShotPage()
{
    if (Shot* shot = moveFrom(m_session.data(), m_selectedShot.data(), pageForward))
        set_selectedShot(shot);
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
    if (previous && previous->stat())
        disconnect(previous->stat(), nullptr, this, nullptr);
    if (m_traceSelection)
        m_traceSelection->set_selection(nullptr);
    set_selectedShot(nullptr);
    update_secondsSinceFirstShot(0);
    _releaseSession(previous);
}

void RangeData::_onCorrectionModeChanged(bool correctionMode)
{
    if (!correctionMode)
        reset_message();
}
