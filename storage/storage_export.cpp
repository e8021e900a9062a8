#include "storage/storage.h"

#include "records/session.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

// An export is built in a temporary database through a secondary storage and written to the
// chosen path only when every session is in it. The path is replaced atomically (a save file in
// the target's own directory, renamed over the target), so the user's existing file stays intact
// until the new one is complete, wherever the jobs' folder lives.

namespace {

constexpr qint64 kCopyChunk = 4096; // bytes

// Copies the file at source into the open destination and flushes it; true only when every byte
// of the source arrived. The destination stays open.
bool copyInto(const QString& source, QFileDevice& destination)
{
    if (source.isEmpty() || !destination.isOpen())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    qint64 total = 0;
    char buffer[kCopyChunk];
    while (!in.atEnd()) {
        const qint64 read = in.read(buffer, kCopyChunk);
        if (read <= 0)
            break;
        total += read;
        if (destination.write(buffer, read) < read)
            break;
    }
    return destination.flush() && total == in.size();
}

} // namespace

bool Storage::_copy(const QString& source, QFile& destination)
{
    return copyInto(source, destination);
}

bool Storage::exportSessions(QList<Session*> sessions, const QUrl& url)
{
    if (m_jobInProgress) {
        emit error(tr("The sessions cannot be exported while a storage job is running."));
        return false;
    }
    sessions.removeAll(nullptr);
    if (sessions.isEmpty() || !url.isLocalFile())
        return false;

    const QString suffix = QLatin1Char('.') + exportFileExtension();
    const QUrl target
        = url.fileName(QUrl::FullyDecoded).endsWith(suffix) ? url : QUrl::fromLocalFile(url.toLocalFile() + suffix);
    update_jobUrl(target);
    update_jobPath(target.toLocalFile());
    m_jobSessions->clear();
    m_jobSessions->append(sessions);
    update_jobTotal(sessions.size());
    update_jobInProgress(true);
    update_jobExportInProgress(true);
    m_jobTimer->start();
    return true;
}

bool Storage::_jobStageExportCreateTemp()
{
    bool ok = _jobCreateTempFile();
    if (ok) {
        // The secondary storage creates the schema in the empty file through its own connection.
        m_jobTempFile->close();
        ok = _jobCreateStorage(QStringLiteral("kavri-export-"));
    }
    if (!ok) {
        _jobDropStorageAndFile();
        update_jobErrors(m_jobErrors + 1);
        set_jobStage(JobStart);
        return false;
    }
    set_jobStage(JobExportCopySession);
    return true;
}

bool Storage::_jobStageExportCopySession()
{
    if (m_jobSessions->isEmpty()) {
        set_jobStage(JobExportCopyFromTemp);
        return true;
    }
    Session* session = m_jobSessions->at(0);
    m_jobSessions->remove(0);

    bool ok = session != nullptr && m_jobStorage;
    bool loadedHere = false;
    if (ok && session->requiresFetchMore()) {
        ok = sessionFetchMore(session);
        loadedHere = ok;
    }
    ok = ok && m_jobStorage->writeSession(session);
    // The export leaves the catalogue's sessions loaded or unloaded as it found them.
    if (loadedHere)
        session->unload();

    if (!ok) {
        update_jobErrors(m_jobErrors + 1);
        set_jobStage(JobExportCleanup);
        return false;
    }
    update_jobDone(m_jobDone + 1);
    if (m_jobSessions->isEmpty())
        set_jobStage(JobExportCopyFromTemp);
    return true;
}

bool Storage::_jobStageExportCopyFromTemp()
{
    // Closing the secondary storage finishes the export database before it is copied.
    if (Storage* storage = m_jobStorage.data()) {
        set_jobStorage(nullptr);
        delete storage;
    }
    QTemporaryFile* temp = m_jobTempFile.data();
    QSaveFile out(m_jobPath);
    const bool ok = temp && out.open(QIODevice::WriteOnly) && copyInto(temp->fileName(), out) && out.commit();
    if (!ok) {
        out.cancelWriting();
        update_jobErrors(m_jobErrors + 1);
        set_jobStage(JobExportCleanup);
        return false;
    }
    set_jobStage(JobExportCleanup);
    return true;
}

bool Storage::_jobStageExportCleanup()
{
    m_jobSessions->clear();
    _jobDropStorageAndFile();
    set_jobStage(JobStart);
    return false;
}
