// The catalogue workflow: the shooter and sessions listed, opening a stored session and moving to
// its neighbours, and exporting and deleting what is checked.
#include "models/eventhook.h"
#include "range/rangedata.h"
#include "targets/targetdescriptor.h"
#include "range/rangeservices.h"
#include "targets/property.h"

namespace {

bool holdsShots(const Session* session)
{
    return session && session->summaryShotCount() != 0;
}

// The nearest listed session with shots before (step -1) or after (step 1) the given one; a
// session that is not listed has every listed one after it and none before.
Session* neighbourWithShots(const SessionsProxyModel* sessions, Session* session, int step)
{
    for (int row = sessions->indexOf(session) + step; row >= 0 && row < sessions->count(); row += step) {
        auto* candidate = qobject_cast<Session*>(sessions->get(row));
        if (holdsShots(candidate))
            return candidate;
    }
    return nullptr;
}

} // namespace

void RangeData::gotoSelectSessionStep()
{
    if (m_mode == CatalogMode && m_catalogStep != SelectSessionStep)
        set_catalogStep(SelectSessionStep);
}

void RangeData::gotoSessionViewStep()
{
    Session* session = m_catalogSelectedSession.data();
    if (m_mode != CatalogMode || m_catalogStep == SessionViewStep || !holdsShots(session))
        return;
    _openSession(session, true);
}

void RangeData::gotoSession(Session* session)
{
    // Without a session the window would fall back to a new practice session and the home screen.
    if (m_mode != CatalogMode || m_catalogStep != SessionViewStep || !session)
        return;
    _openSession(session);
}

void RangeData::gotoPreviousSession()
{
    if (m_mode != CatalogMode || m_catalogStep != SessionViewStep || !m_catalogSelectedSession || !m_catalogSessions)
        return;
    if (Session* session = neighbourWithShots(m_catalogSessions.data(), m_catalogSelectedSession.data(), -1))
        _openSession(session);
}

void RangeData::gotoNextSession()
{
    if (m_mode != CatalogMode || m_catalogStep != SessionViewStep || !m_catalogSelectedSession || !m_catalogSessions)
        return;
    if (Session* session = neighbourWithShots(m_catalogSessions.data(), m_catalogSelectedSession.data(), 1))
        _openSession(session);
}

void RangeData::_updateSessionNeighbours(Session* session)
{
    const SessionsProxyModel* sessions = m_catalogSessions.data();
    const bool previous = sessions && neighbourWithShots(sessions, session, -1);
    const bool next = sessions && neighbourWithShots(sessions, session, 1);
    kq::update(this, m_previousSessionAvailable, previous, &RangeData::previousSessionAvailableChanged);
    kq::update(this, m_nextSessionAvailable, next, &RangeData::nextSessionAvailableChanged);
}

void RangeData::exportSessions(const QUrl& url)
{
    Storage* storage = rangeservices::storage();
    if (!storage)
        return;
    const QList<Session*> sessions = storage->checkedSessions();
    if (sessions.isEmpty())
        return;
    if (storage->jobInProgress()) {
        kq::reportEvent(kq::EventLevel::Warning,
            tr("The selected sessions were not exported: another storage job is still running. Export them again "
               "when it has finished."));
        return;
    }
    if (!storage->exportSessions(sessions, url))
        kq::reportEvent(kq::EventLevel::Warning,
            tr("The selected sessions were not exported: %1 is not a file on this computer.")
                .arg(url.toDisplayString()));
}

void RangeData::catalogDeleteSelection()
{
    Storage* storage = rangeservices::storage();
    if (!storage)
        return;
    const QList<Session*> sessions = storage->checkedSessions();
    // Deleting a shooter deletes all of that shooter's sessions: with any session checked, only
    // the checked sessions go, and the unchecked ones of a partly checked shooter stay.
    const QList<Shooter*> shooters = sessions.isEmpty() ? storage->checkedShooters() : QList<Shooter*>();
    if (sessions.isEmpty() && shooters.isEmpty())
        return;
    if (storage->jobInProgress()) {
        kq::reportEvent(kq::EventLevel::Warning,
            tr("The selected items were not deleted: another storage job is still running. Delete them again when it "
               "has finished."));
        return;
    }
    storage->deleteSessions(sessions, shooters);
}

void RangeData::_onCatalogSelectedShooterChanged()
{
    if (!m_catalogSessions)
        return;
    m_catalogSessions->set_filterShooter(m_catalogSelectedShooter.data());
    set_catalogSelectedSession(qobject_cast<Session*>(m_catalogSessions->get(0)));
}

void RangeData::_selectFirstShooterWhenNone()
{
    Storage* storage = rangeservices::storage();
    if (!storage || m_catalogSelectedShooter || storage->sortedShooters()->isEmpty())
        return;
    set_catalogSelectedShooter(qobject_cast<Shooter*>(storage->sortedShooters()->get(0)));
}

void RangeData::_onTargetsCountChanged()
{
    Session* session = m_session.data();
    TargetManager* targets = rangeservices::targetManager();
    if (!session || session->targetDescriptor() || !targets || targets->targets()->count() == 0)
        return;
    session->set_targetDescriptor(qobject_cast<TargetDescriptor*>(targets->targets()->get(0)));
}

void RangeData::_updateSelection()
{
    Storage* storage = rangeservices::storage();
    if (!storage)
        return;
    const int sessions = storage->checkedSessionCount();
    update_catalogExportEnabled(sessions != 0);
    update_catalogDeleteEnabled(sessions != 0 || storage->checkedShooterCount() != 0);
}
