#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/copywork.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>

// An export file is imported from a temporary copy: the copy is opened (and upgraded when it is
// older) as a secondary storage, so the user's file is only ever read.
//
// A session is copied within one tick when it is small. A larger one would hold the window for as
// long as its rows take to write, so it goes in over several ticks (storage_copy.cpp). The source
// session it read is then let go over several ticks too: its thousands of objects take as long to
// delete as the copy's steps took to write.

using copywork::kReleaseWork;
using copywork::kShotWork;
using copywork::kStepWork;

bool Storage::importFile(QUrl url)
{
    if (m_jobInProgress && !m_jobImportInProgress) {
        emit error(tr("File %1 cannot be imported while a storage job is running.")
                       .arg(url.toDisplayString(QUrl::PreferLocalFile)));
        return false;
    }
    const QString name = url.fileName(QUrl::FullyDecoded);
    if (!url.isLocalFile()
        || !(name.endsWith(QLatin1Char('.') + exportFileExtension()) || name.endsWith(QLatin1String(".kavri"))))
        return false;
    m_importQueue.append(url);
    update_jobTotal(m_jobTotal + 1);
    update_jobInProgress(true);
    update_jobImportInProgress(true);
    m_jobTimer->start();
    return true;
}

bool Storage::_importFailed(const QString& message)
{
    set_jobStage(JobImportCleanup);
    update_jobErrors(m_jobErrors + 1);
    emit error(message);
    return true;
}

bool Storage::_jobStageImportCopyToTemp()
{
    bool ok = _jobCreateTempFile();
    if (ok) {
        ok = _copy(m_jobPath, *m_jobTempFile);
        m_jobTempFile->close();
    }
    if (!ok)
        return _importFailed(tr("Error reading from %1.").arg(m_jobPath));
    set_jobStage(JobImportOpenSecondaryStorage);
    return true;
}

bool Storage::_jobStageImportOpenSecondaryStorage()
{
    if (!_jobCreateStorage(QStringLiteral("kavri-import-"))) {
        QString message = tr("File %1 is not a valid KAVRI document.").arg(m_jobPath);
        if (m_jobStorage && m_jobStorage->state() == errorUnsupportedFormatVersion) {
            update_jobErrorsUnsupportedFormatVersion(true);
            message += QLatin1Char(' ')
                + tr("Please reinstall the latest software for access to saved sessions in a newer format.");
        }
        return _importFailed(message);
    }
    QQmlObjectListModel<Session>* found = m_jobStorage->sessions();
    if (found->isEmpty())
        return _importFailed(tr("File %1 is not a valid KAVRI document.").arg(m_jobPath));
    QList<Session*> sessions;
    for (int i = 0; i < found->count(); ++i)
        sessions.append(found->at(i));
    m_jobSessions->append(sessions);
    update_jobTotal(m_jobTotal + sessions.size());
    set_jobStage(JobImportCopySession);
    return true;
}

bool Storage::_jobStageImportCopySession()
{
    if (m_importCopy.releasing)
        return _importReleaseStep();
    if (m_importCopy.copy.rowId != 0)
        return _importCopyStep();
    if (m_importCopy.loading)
        return _importLoadStep();
    Session* session = nullptr;
    // Sessions already stored here are skipped within the same tick; the stored one wins.
    while (!session) {
        if (m_jobSessions->isEmpty()) {
            set_jobStage(JobImportCleanup);
            return true;
        }
        session = m_jobSessions->at(0);
        m_jobSessions->remove(0);
        if (!session || m_sessions->get(session->uuid())) {
            session = nullptr;
            update_jobDone(m_jobDone + 1);
        }
    }

    m_importCopy.source = session;
    m_importCopy.loading = true;
    return _importLoadStep();
}

bool Storage::_importLoadStep()
{
    // The source session is read from the file in pieces of about one step's work; a small one
    // is read, and then written, within this one step.
    Session* session = m_importCopy.source.data();
    bool loaded = false;
    if (!session || !m_jobStorage || !m_jobStorage->sessionFetchPiece(session, kStepWork, loaded))
        return _importCopyFailed();
    if (!loaded) {
        // A read of several steps takes about as long as the copy: it moves the progress too.
        const PieceFetch fetch = m_jobStorage->m_pieceFetches.value(session);
        if (m_importCopy.units == 0 && !fetch.traceIds.isEmpty()) {
            m_importCopy.traces = fetch.traceIds.size();
            m_importCopy.units = 3 * m_importCopy.traces;
            m_importCopy.phaseUnits = m_importCopy.traces;
            update_jobTotal(m_jobTotal + m_importCopy.units);
        }
        _importProgress(fetch.next - m_importCopy.loadRead);
        m_importCopy.loadRead = fetch.next;
        return true;
    }
    m_importCopy.loading = false;
    if (copywork::copySteps(*session) > 1)
        return _importCopyStart(session) || _importCopyFailed();
    // Written within one step after all: what its read counted is done with it.
    update_jobDone(m_jobDone + m_importCopy.units);
    m_importCopy = ImportCopy();
    if (!writeSession(session))
        return _importCopyFailed();
    _importCopyDone(session);
    return true;
}

void Storage::_importProgress(int count)
{
    const int n = std::clamp(count, 0, m_importCopy.phaseUnits);
    if (n == 0)
        return;
    m_importCopy.phaseUnits -= n;
    m_importCopy.units -= n;
    update_jobDone(m_jobDone + n);
}

void Storage::_importNextPhase()
{
    _importProgress(m_importCopy.phaseUnits);
    m_importCopy.phaseUnits = std::min(m_importCopy.traces, m_importCopy.units);
}

bool Storage::_importCopyFailed(bool lost)
{
    _importCopyDrop();
    // The file's remaining steps count as done.
    update_jobDone(m_jobDone + 1 + m_jobSessions->count() + m_importCopy.units);
    m_importCopy = ImportCopy();
    if (lost)
        return _importFailed(tr("File %1 was not imported: another program opened the database meanwhile and "
                                "removed the part already copied.")
                                 .arg(m_jobPath));
    return _importFailed(tr("File %1 is not a valid KAVRI document.").arg(m_jobPath));
}

void Storage::_importCopyDone(Session* session)
{
    session->unload();
    initSessions();
    update_jobDone(m_jobDone + 1);
    if (m_jobSessions->isEmpty())
        set_jobStage(JobImportCleanup);
}

bool Storage::_importCopyStart(Session* session)
{
    if (!_copyBegin(*session, m_importCopy.copy))
        return false;
    m_importCopy.source = session;
    if (m_importCopy.units == 0) {
        // Read within one step: its writing and letting go count.
        m_importCopy.traces = session->segments()->count();
        m_importCopy.units = 2 * m_importCopy.traces;
        m_importCopy.phaseUnits = m_importCopy.traces;
        update_jobTotal(m_jobTotal + m_importCopy.units);
    } else {
        _importNextPhase();
    }
    return true;
}

bool Storage::_importCopyStep()
{
    Session* session = m_importCopy.source.data();
    if (!session)
        return _importCopyFailed();
    const int written = m_importCopy.copy.nextTrace;
    switch (_copyStep(m_importCopy.copy, kStepWork)) {
    case CopyStep::More:
        _importProgress(m_importCopy.copy.nextTrace - written);
        return true;
    case CopyStep::Done:
        break;
    case CopyStep::Failed:
        return _importCopyFailed();
    case CopyStep::Lost:
        return _importCopyFailed(true);
    }
    _importNextPhase();
    // The copy is listed now; its source is let go in the next steps.
    ImportCopy release;
    release.releasing = session;
    release.traces = m_importCopy.traces;
    release.units = m_importCopy.units;
    release.phaseUnits = m_importCopy.phaseUnits;
    m_importCopy = release;
    initSessions();
    update_jobDone(m_jobDone + 1);
    return true;
}

bool Storage::_importReleaseStep()
{
    Session* session = m_importCopy.releasing.data();
    const int before = session ? session->segments()->count() : 0;
    const bool done = !session || session->releaseLastTraces(kReleaseWork, kShotWork);
    if (!done) {
        _importProgress(before - session->segments()->count());
        return true;
    }
    // The last step takes what is left of the count.
    update_jobDone(m_jobDone + m_importCopy.units);
    m_importCopy = ImportCopy();
    if (session)
        session->unload();
    if (m_jobSessions->isEmpty())
        set_jobStage(JobImportCleanup);
    return true;
}

bool Storage::_importCopyDrop()
{
    return _copyDrop(m_importCopy.copy);
}

bool Storage::_jobStageImportCleanup()
{
    m_jobSessions->clear();
    _jobDropStorageAndFile();
    set_jobStage(JobImportDequeue);
    update_jobDone(m_jobDone + 1);
    return false;
}
