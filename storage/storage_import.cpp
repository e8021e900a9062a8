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
    if (!loaded)
        return true;
    m_importCopy.loading = false;
    if (copywork::copySteps(*session) > 1)
        return _importCopyStart(session) || _importCopyFailed();
    m_importCopy.source = nullptr;
    if (!writeSession(session))
        return _importCopyFailed();
    _importCopyDone(session);
    return true;
}

bool Storage::_importCopyFailed(bool lost)
{
    _importCopyDrop();
    // The file's remaining steps count as done.
    update_jobDone(m_jobDone + 1 + m_jobSessions->count() + m_importCopy.steps);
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
    m_importCopy.steps = copywork::copySteps(*session) + copywork::releaseSteps(*session);
    update_jobTotal(m_jobTotal + m_importCopy.steps);
    return true;
}

bool Storage::_importCopyStep()
{
    Session* session = m_importCopy.source.data();
    if (!session)
        return _importCopyFailed();
    switch (_copyStep(m_importCopy.copy, kStepWork)) {
    case CopyStep::More:
        --m_importCopy.steps;
        update_jobDone(m_jobDone + 1);
        return true;
    case CopyStep::Done:
        break;
    case CopyStep::Failed:
        return _importCopyFailed();
    case CopyStep::Lost:
        return _importCopyFailed(true);
    }
    --m_importCopy.steps;
    update_jobDone(m_jobDone + 1);
    // The copy is listed now; its source is let go in the next steps.
    const int releaseSteps = m_importCopy.steps;
    m_importCopy = ImportCopy();
    m_importCopy.releasing = session;
    m_importCopy.steps = releaseSteps;
    initSessions();
    update_jobDone(m_jobDone + 1);
    return true;
}

bool Storage::_importReleaseStep()
{
    Session* session = m_importCopy.releasing.data();
    const bool done = !session || session->releaseLastTraces(kReleaseWork, kShotWork);
    // The count of steps was taken in advance: the last one takes what is left of it.
    const int counted = done ? m_importCopy.steps : std::min(1, m_importCopy.steps);
    m_importCopy.steps -= counted;
    update_jobDone(m_jobDone + counted);
    if (!done)
        return true;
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
