#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTimer>
#include <QUuid>

#include <algorithm>

// An export file is imported from a temporary copy: the copy is opened (and upgraded when it is
// older) as a secondary storage, so the user's file is only ever read.
//
// A session is copied within one tick when it is small. A larger one would hold the window for as
// long as its rows take to write, so its rows go in over several ticks, each in a transaction of
// its own, and the shooting windows' writes go on between them. Until the last step its session
// row carries a stand-in uuid that no session has (it begins with kUnfinished); the last step
// writes the shooter, when it is new, and gives the row the session's own uuid. A program killed
// on the way leaves only rows under the stand-in, which the next open removes. The source session
// it read is then let go over several ticks too: its thousands of objects take as long to delete
// as the copy's steps took to write.

namespace {

const QChar kUnfinished = QLatin1Char('*');
const char* const kHasUnfinished = "SELECT 1 FROM sessions WHERE substr(uuid, 1, 1)='*' LIMIT 1;";
const char* const kDropUnfinishedShots
    = "DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE session_id IN (SELECT session_id "
      "FROM sessions WHERE substr(uuid, 1, 1)='*'));";
const char* const kDropUnfinishedTraces
    = "DELETE FROM traces WHERE session_id IN (SELECT session_id FROM sessions WHERE substr(uuid, 1, 1)='*');";
const char* const kDropUnfinishedSessions = "DELETE FROM sessions WHERE substr(uuid, 1, 1)='*';";
const char* const kDropCopyShots
    = "DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE session_id=?);";
const char* const kDropCopyTraces = "DELETE FROM traces WHERE session_id=?;";
const char* const kDropCopySession = "DELETE FROM sessions WHERE session_id=?;";
const char* const kFinishCopy = "UPDATE sessions SET uuid=?, person_id=? WHERE session_id=?;";

// The work of one step, in samples; a shot's row and values count as many samples. A step of
// this size (80 traces of 2 s at 100 Hz) takes about 10 ms on a desktop machine of today, most of
// it packing the samples, and leaves the window the rest of its frame.
constexpr int kStepWork = 16000;
constexpr int kShotWork = 40;
// Letting a trace go costs far less than writing it: a step lets go four steps' copy.
constexpr int kReleaseWork = 4 * kStepWork;

int traceWork(const Trace* trace)
{
    return trace ? trace->samples().size() + kShotWork * trace->shots()->count() : 0;
}

// The steps that copying the session's traces takes, as _importCopyStep cuts them.
int copySteps(const Session& session)
{
    QQmlObjectListModel<Trace>* segments = session.segments();
    int steps = 0;
    int work = 0;
    for (int i = 0; i < segments->count(); ++i) {
        const int w = traceWork(segments->at(i));
        if (steps == 0 || (work > 0 && work + w > kStepWork)) {
            ++steps;
            work = 0;
        }
        work += w;
    }
    return steps;
}

// The steps that letting the copied session go takes, about: each step lets traces go until their
// work reaches kReleaseWork.
int releaseSteps(const Session& session)
{
    QQmlObjectListModel<Trace>* segments = session.segments();
    qint64 work = 0;
    for (int i = 0; i < segments->count(); ++i)
        work += traceWork(segments->at(i));
    return int(std::min<qint64>((work + kReleaseWork - 1) / kReleaseWork, segments->count()));
}

bool runAll(QSqlDatabase& db, std::initializer_list<const char*> statements, qint64 id = 0)
{
    for (const char* statement : statements) {
        QSqlQuery q(db);
        if (!q.prepare(QString::fromLatin1(statement)))
            return false;
        if (id != 0)
            q.bindValue(0, id);
        if (!q.exec())
            return false;
    }
    return true;
}

} // namespace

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
    if (m_importCopy.rowId != 0)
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
    if (copySteps(*session) > 1)
        return _importCopyStart(session) || _importCopyFailed();
    m_importCopy.source = nullptr;
    if (!writeSession(session))
        return _importCopyFailed();
    _importCopyDone(session);
    return true;
}

bool Storage::_importCopyFailed()
{
    _importCopyDrop();
    // The file's remaining steps count as done.
    update_jobDone(m_jobDone + 1 + m_jobSessions->count() + m_importCopy.steps);
    m_importCopy = ImportCopy();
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
    QSqlDatabase db = database();
    if (!db.transaction())
        return false;
    const QString standIn = kUnfinished + QUuid::createUuid().toString(QUuid::WithoutBraces) + kUnfinished;
    qint64 rowId = 0;
    if (!_insertSessionRow(*session, standIn, 0, rowId) || !db.commit()) {
        db.rollback();
        return false;
    }
    m_importCopy.source = session;
    m_importCopy.rowId = rowId;
    m_importCopy.nextTrace = 0;
    m_importCopy.steps = copySteps(*session) + releaseSteps(*session);
    update_jobTotal(m_jobTotal + m_importCopy.steps);
    return true;
}

bool Storage::_importCopyStep()
{
    Session* session = m_importCopy.source.data();
    if (!session)
        return _importCopyFailed();
    QQmlObjectListModel<Trace>* segments = session->segments();
    QSqlDatabase db = database();
    if (!db.transaction())
        return _importCopyFailed();
    int work = 0;
    int next = m_importCopy.nextTrace;
    for (; next < segments->count(); ++next) {
        Trace* trace = segments->at(next);
        const int w = traceWork(trace);
        if (work > 0 && work + w > kStepWork)
            break;
        work += w;
        if (trace && !_writeTraceRows(*trace, m_importCopy.rowId, true)) {
            db.rollback();
            return _importCopyFailed();
        }
    }

    std::unique_ptr<Shooter> newShooter;
    const bool last = next >= segments->count();
    if (last) {
        // The shooter is found here by name, or comes with this last step: a copy that never
        // finishes leaves no shooter without sessions.
        Shooter* source = session->shooter();
        Shooter* shooter = source ? _copyShooter(source->name(), newShooter) : nullptr;
        QSqlQuery* finish = _preparedStatement(kFinishCopy);
        bool ok = shooter && finish && writeShooter(shooter) && shooter->storageId() != 0;
        if (ok) {
            finish->bindValue(0, session->uuid());
            finish->bindValue(1, qint64(shooter->storageId()));
            finish->bindValue(2, m_importCopy.rowId);
            ok = finish->exec();
        }
        if (!ok) {
            db.rollback();
            return _importCopyFailed();
        }
    }
    if (!db.commit()) {
        db.rollback();
        return _importCopyFailed();
    }
    m_importCopy.nextTrace = next;
    --m_importCopy.steps;
    update_jobDone(m_jobDone + 1);
    if (!last)
        return true;

    if (newShooter)
        m_shooters->append(newShooter.release());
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
    if (m_importCopy.rowId == 0)
        return true;
    const qint64 rowId = m_importCopy.rowId;
    m_importCopy.rowId = 0;
    QSqlDatabase db = database();
    if (db.transaction()) {
        if (runAll(db, { kDropCopyShots, kDropCopyTraces, kDropCopySession }, rowId) && db.commit())
            return true;
        db.rollback();
    }
    qCWarning(lcStorage) << "the rows of an import cut short stay in the file until it is opened again";
    return false;
}

bool Storage::_dropUnfinishedCopies()
{
    QSqlDatabase db = database();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QString::fromLatin1(kHasUnfinished))) {
            set_state(errorDatabaseFailure);
            return false;
        }
        // Nothing to remove: the file is not written, as a failed or damaged open must leave it.
        if (!q.next())
            return true;
    }
    if (db.transaction()) {
        if (runAll(db, { kDropUnfinishedShots, kDropUnfinishedTraces, kDropUnfinishedSessions }) && db.commit())
            return true;
        db.rollback();
    }
    set_state(errorDatabaseFailure);
    return false;
}

bool Storage::_jobStageImportCleanup()
{
    m_jobSessions->clear();
    _jobDropStorageAndFile();
    set_jobStage(JobImportDequeue);
    update_jobDone(m_jobDone + 1);
    return false;
}
