#include "storage/storage.h"

#include "records/session.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTimer>

// An export file is imported from a temporary copy: the copy is opened (and upgraded when it is
// older) as a secondary storage, so the user's file is only ever read.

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

    if (!m_jobStorage || !m_jobStorage->sessionFetchMore(session) || !writeSession(session)) {
        update_jobDone(m_jobDone + 1 + m_jobSessions->count());
        return _importFailed(tr("File %1 is not a valid KAVRI document.").arg(m_jobPath));
    }
    session->unload();
    initSessions();
    update_jobDone(m_jobDone + 1);
    if (m_jobSessions->isEmpty())
        set_jobStage(JobImportCleanup);
    return true;
}

bool Storage::_jobStageImportCleanup()
{
    m_jobSessions->clear();
    _jobDropStorageAndFile();
    set_jobStage(JobImportDequeue);
    update_jobDone(m_jobDone + 1);
    return false;
}
