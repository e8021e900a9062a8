#include "storage/storage.h"

#include "records/session.h"
#include "records/trace.h"
#include "storage/copywork.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTimer>

// An export is built in a temporary database through a secondary storage and written to the
// chosen path only when every session is in it. The path is replaced atomically (a save file in
// the target's own directory, renamed over the target), so the user's existing file stays intact
// until the new one is complete, wherever the jobs' folder lives.
//
// A long session is exported over several steps as the import copies one (storage_copy.cpp): it is
// loaded in pieces, written into the export file in steps, and let go in steps when the export
// loaded it; a small one passes all three within one step.

using copywork::kReleaseWork;
using copywork::kShotWork;
using copywork::kStepWork;

namespace {

const char* const kCountTraces = "SELECT count(*) FROM traces WHERE session_id=?;";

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
    m_exportUnits.clear();
    int total = 0;
    for (Session* session : qAsConst(sessions)) {
        m_exportUnits.append(_exportUnits(session));
        total += m_exportUnits.last();
    }
    update_jobTotal(total);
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
    if (ok) {
        // The file is thrown away unless the export completes, and it reaches the target through a
        // save file, which syncs it there: its own steps need not wait for the disk.
        QSqlQuery sync(m_jobStorage->database());
        sync.exec(QStringLiteral("PRAGMA synchronous=OFF;"));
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

int Storage::_exportUnits(Session* session)
{
    if (!session->requiresFetchMore())
        return 1 + session->segments()->count();
    // Loaded, copied and let go: three times each trace. A count that fails only makes the
    // progress less even.
    int traces = 0;
    if (QSqlQuery* count = _preparedStatement(kCountTraces)) {
        count->bindValue(0, qint64(session->storageId()));
        if (count->exec() && count->next())
            traces = count->value(0).toInt();
        count->finish();
    }
    return 1 + 3 * traces;
}

void Storage::_exportProgress(int traces)
{
    m_exportCopy.traces += traces;
    // The session's last unit comes with its end, should the traces be more than were counted.
    update_jobDone(m_exportCopy.base + std::min(m_exportCopy.traces, m_exportCopy.units - 1));
}

bool Storage::_jobStageExportCopySession()
{
    if (!m_exportCopy.session) {
        if (m_jobSessions->isEmpty()) {
            set_jobStage(JobExportCopyFromTemp);
            return true;
        }
        Session* session = m_jobSessions->at(0);
        m_jobSessions->remove(0);
        const int units = m_exportUnits.isEmpty() ? 1 : m_exportUnits.takeFirst();
        m_exportCopy = ExportCopy();
        if (!session || !m_jobStorage)
            return _exportFailed();
        m_exportCopy.session = session;
        m_exportCopy.loadedHere = session->requiresFetchMore();
        m_exportCopy.loading = m_exportCopy.loadedHere;
        m_exportCopy.base = m_jobDone;
        m_exportCopy.units = units;
    }
    return _exportStep();
}

bool Storage::_exportStep()
{
    Session* session = m_exportCopy.session.data();
    Storage* file = m_jobStorage.data();
    if (!session || !file)
        return _exportFailed();

    if (m_exportCopy.releasing) {
        const int before = session->segments()->count();
        const bool done = session->releaseLastTraces(kReleaseWork, kShotWork);
        _exportProgress(before - session->segments()->count());
        if (done)
            _exportSessionDone();
        return true;
    }

    if (m_exportCopy.loading) {
        const int before = session->segments()->count();
        bool loaded = false;
        if (!sessionFetchPiece(session, kStepWork, loaded))
            return _exportFailed();
        _exportProgress(session->segments()->count() - before);
        if (!loaded)
            return true;
        m_exportCopy.loading = false;
        // A small session is written and let go within this step, a larger one begins its copy.
        if (copywork::copySteps(*session) <= 1) {
            if (!file->writeSession(session))
                return _exportFailed();
            _exportSessionDone();
            return true;
        }
        return file->_copyBegin(*session, m_exportCopy.copy) || _exportFailed();
    }

    if (m_exportCopy.copy.rowId == 0) {
        // Loaded before the export: written at once when small, else its copy begins with its
        // first step.
        if (copywork::copySteps(*session) <= 1) {
            if (!file->writeSession(session))
                return _exportFailed();
            _exportSessionDone();
            return true;
        }
        if (!file->_copyBegin(*session, m_exportCopy.copy))
            return _exportFailed();
    }

    const int before = m_exportCopy.copy.nextTrace;
    const CopyStep step = file->_copyStep(m_exportCopy.copy, kStepWork);
    if (step == CopyStep::Failed || step == CopyStep::Lost)
        return _exportFailed();
    _exportProgress(
        step == CopyStep::Done ? session->segments()->count() - before : m_exportCopy.copy.nextTrace - before);
    if (step == CopyStep::Done) {
        if (m_exportCopy.loadedHere)
            m_exportCopy.releasing = true;
        else
            _exportSessionDone();
    }
    return true;
}

void Storage::_exportSessionDone()
{
    Session* session = m_exportCopy.session.data();
    // The export leaves the catalogue's sessions loaded or unloaded as it found them.
    if (session && m_exportCopy.loadedHere)
        session->unload();
    update_jobDone(m_exportCopy.base + m_exportCopy.units);
    m_exportCopy = ExportCopy();
    if (m_jobSessions->isEmpty())
        set_jobStage(JobExportCopyFromTemp);
}

void Storage::_exportAbandon()
{
    Session* session = m_exportCopy.session.data();
    if (session && m_exportCopy.loadedHere) {
        // Cut short while loading, the session holds part of its traces and still counts as not
        // loaded: they go without a save, which would write the part as the whole.
        if (session->requiresFetchMore()) {
            sessionFetchAbandon(session);
        } else {
            session->unload();
        }
    }
    m_exportCopy = ExportCopy();
    m_exportUnits.clear();
}

bool Storage::_exportFailed()
{
    _exportAbandon();
    update_jobErrors(m_jobErrors + 1);
    set_jobStage(JobExportCleanup);
    return false;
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
    m_exportUnits.clear();
    _jobDropStorageAndFile();
    set_jobStage(JobStart);
    return false;
}
