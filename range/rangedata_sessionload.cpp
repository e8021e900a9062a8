// Opening a stored session: loaded at once when it is short, in steps between which the window
// draws when it is long, and then shown.
#include "range/rangedata.h"
#include "range/rangeservices.h"
#include "storage/storage.h"
#include "targets/property.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// A session within this many samples loads at once, as a click expects; a longer one in steps.
constexpr int kLoadAtOnceSamples = 100000;
// What one piece of a load in steps reads, and how long a step goes on taking pieces before the
// window may draw again.
constexpr int kPieceSamples = 20000;
constexpr qint64 kStepMs = 100;

} // namespace

void RangeData::_openSession(Session* session, bool showView)
{
    if (session && session == m_loadingSession.data()) {
        m_loadingShowsView = m_loadingShowsView || showView;
        return;
    }
    _stopSessionLoad();
    Storage* storage = rangeservices::storage();
    if (!session)
        return;
    if (storage && session->requiresFetchMore()) {
        // While a job runs it may be loading the same session: the steps wait for it to end, and
        // begin when the storage reports it ended.
        bool done = false;
        const bool waits = storage->jobInProgress();
        const bool ok = waits || storage->sessionFetchPiece(session, kLoadAtOnceSamples, done);
        if (ok && !done) {
            m_loadingSession = session;
            m_loadingShowsView = showView;
            _updateSessionLoadProgress(0);
            _updateSessionLoading(true);
            if (!waits)
                m_sessionLoadTimer.start(0);
            return;
        }
        // A load that failed shows what it read, as a session whose last traces could not be read.
    }
    _showOpenedSession(session, showView);
}

void RangeData::_showOpenedSession(Session* session, bool showView)
{
    QPointer<Session> opened(session);
    if (showView)
        set_catalogStep(SessionViewStep);
    if (!opened)
        return;
    set_catalogSelectedSession(opened.data());
    Storage* storage = rangeservices::storage();
    Session* current = m_session.data();
    if (storage && current && current != opened.data() && current->summaryShotCount() == 0
        && (!current->shots() || current->shots()->isEmpty()))
        storage->sessions()->remove(current);
    if (!opened)
        return;
    set_session(opened.data());
    if (m_hardware)
        m_hardware->set_session(nullptr);
    if (!opened)
        return;
    QQmlObjectListModel<Shot>* shots = opened->shots();
    set_selectedShot(shots && !shots->isEmpty() ? shots->first() : nullptr);
    _updateSessionNeighbours(opened.data());
}

void RangeData::_sessionLoadStep()
{
    QPointer<Session> session = m_loadingSession;
    Storage* storage = rangeservices::storage();
    if (!session || !storage || m_mode != CatalogMode) {
        _stopSessionLoad();
        return;
    }
    if (storage->jobInProgress()) {
        // Polled, the wait would keep the window's thread busy for the whole job.
        m_sessionLoadTimer.stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    bool ok = true;
    do
        ok = storage->sessionFetchPiece(session.data(), kPieceSamples, done);
    while (ok && !done && session && clock.elapsed() < kStepMs);
    if (!session || session != m_loadingSession) {
        _stopSessionLoad();
        return;
    }
    if (ok && !done) {
        const int expected = session->summaryShotCount();
        const int loaded = session->shots() ? session->shots()->count() : 0;
        _updateSessionLoadProgress(expected > 0 ? std::min(1.0, double(loaded) / expected) : 0);
        return;
    }
    const bool showView = m_loadingShowsView;
    m_sessionLoadTimer.stop();
    m_loadingSession.clear();
    _updateSessionLoadProgress(0);
    _updateSessionLoading(false);
    _showOpenedSession(session.data(), showView);
}

void RangeData::_resumeSessionLoad()
{
    if (m_loadingSession && !m_sessionLoadTimer.isActive())
        m_sessionLoadTimer.start(0);
}

void RangeData::_stopSessionLoad()
{
    m_sessionLoadTimer.stop();
    _letGoOfLoadingSession();
    _updateSessionLoadProgress(0);
    _updateSessionLoading(false);
}

void RangeData::_letGoOfLoadingSession()
{
    Session* session = m_loadingSession.data();
    m_loadingSession.clear();
    Storage* storage = rangeservices::storage();
    // A job may be loading the same session: it lets go of what it loaded itself.
    if (session && storage && !storage->jobInProgress())
        storage->sessionFetchAbandon(session);
}

void RangeData::_updateSessionLoadProgress(double progress)
{
    kq::update(this, m_sessionLoadProgress, progress, &RangeData::sessionLoadProgressChanged);
}

void RangeData::_updateSessionLoading(bool loading)
{
    kq::update(this, m_sessionLoading, loading, &RangeData::sessionLoadingChanged);
}
