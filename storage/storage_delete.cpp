/*
 * Removes sessions and shooters from the database file and from the catalogue lists, singly or as
 * a stepped job. Each removal runs in one transaction, and a list changes only after its rows are
 * gone or were never written. Sessions that are live (open in a shooting window) are refused, as
 * are their shooters. deleteSessions fills m_jobSessions and m_jobShooters and starts the job
 * timer; _jobDeleteNext then handles one item per call and tallies the errors. Deleting a shooter
 * or emptying the file reloads both lists with initShooters and initSessions.
 */
#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "storage/rowid.h"
#include "storage/sqltransaction.h"

#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

// Deletions remove the dependent rows themselves (shots, then traces, then the session) instead
// of relying on the schema: no connection enforces the declared foreign keys.

namespace {

const char* const kSelectSessionByUuid = "SELECT session_id FROM sessions WHERE uuid=?;";
const char* const kSelectSessionsByPerson = "SELECT session_id FROM sessions WHERE person_id=?;";
const char* const kSelectTraces = "SELECT trace_id FROM traces WHERE session_id=?;";
const char* const kDeleteShots = "DELETE FROM shots WHERE trace_id=?;";
const char* const kDeleteTraces = "DELETE FROM traces WHERE session_id=?;";
const char* const kDeleteSession = "DELETE FROM sessions WHERE session_id=?;";
const char* const kDeletePerson = "DELETE FROM persons WHERE person_id=?;";

// Each call prepares again on the same query, discarding its earlier result set, so callers read
// every id before the next call.
bool exec(QSqlQuery& q, const char* statement, const QVariant& value)
{
    if (!q.prepare(QString::fromLatin1(statement)))
        return false;
    q.bindValue(0, value);
    return q.exec();
}

// Reads the first column of every row as a row id; an id that no row of ours can have fails.
bool readIds(QSqlQuery& q, QList<qint64>& ids)
{
    // Stops at the first unreadable id; ids read before it stay in the list, but callers give up
    // on false.
    while (q.next()) {
        qint64 id = 0;
        if (!rowid::fromVariant(q.value(0), id))
            return false;
        ids.append(id);
    }
    return true;
}

// The rows of one session, children first; runs inside the caller's transaction.
bool deleteSessionRows(QSqlQuery& q, qint64 sessionId)
{
    QList<qint64> traceIds;
    if (!exec(q, kSelectTraces, sessionId) || !readIds(q, traceIds))
        return false;
    // One statement per trace: a session with 3 traces takes 3 shot deletions, then one for its
    // traces and one for its row.
    for (qint64 traceId : qAsConst(traceIds)) {
        if (!exec(q, kDeleteShots, traceId))
            return false;
    }
    return exec(q, kDeleteTraces, sessionId) && exec(q, kDeleteSession, sessionId);
}

QString who(const Session* session)
{
    const Shooter* shooter = session->shooter();
    // Without a shooter the name is empty, and the error message then shows an empty name.
    return shooter ? shooter->name() : QString();
}

QString when(const Session* session)
{
    return QLocale().toString(session->dateTime(), QLocale::ShortFormat);
}

} // namespace

bool Storage::sessionInUse(const Session* session) const
{
    // Only live sessions are in use; a shooter is in use when any of its sessions in the list is.
    return session && session->live();
}

bool Storage::shooterInUse(const Shooter* shooter) const
{
    if (!shooter)
        return false;
    for (int i = 0; i < m_sessions->count(); ++i) {
        const Session* session = m_sessions->at(i);
        if (session && session->shooter() == shooter && sessionInUse(session))
            return true;
    }
    return false;
}

Storage::RowDeletion Storage::_deleteSessionRows(const QString& uuid)
{
    QSqlDatabase db = database();
    if (!sqltransaction::begin(db))
        return RowDeletion::Failed;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!exec(q, kSelectSessionByUuid, uuid)) {
        sqltransaction::rollback(db);
        return RowDeletion::Failed;
    }
    qint64 sessionId = 0;
    // With several rows under one uuid, the last id read is the one deleted.
    while (q.next()) {
        if (!rowid::fromVariant(q.value(0), sessionId)) {
            sqltransaction::rollback(db);
            return RowDeletion::Failed;
        }
    }
    // sessionId stays 0 when no row matched. NotFound is kept apart from Failed, so _deleteSession
    // still removes such a session from the list.
    if (sessionId == 0) {
        sqltransaction::rollback(db);
        return RowDeletion::NotFound;
    }
    if (!deleteSessionRows(q, sessionId)) {
        sqltransaction::rollback(db);
        return RowDeletion::Failed;
    }
    // A failed commit leaves the transaction open; rolling it back lets the next one begin.
    if (!sqltransaction::commit(db)) {
        sqltransaction::rollback(db);
        return RowDeletion::Failed;
    }
    return RowDeletion::Deleted;
}

bool Storage::deleteSession(const QString& uuid)
{
    // The uuid index of the list finds the session object that the rows belong to.
    if (sessionInUse(qobject_cast<Session*>(m_sessions->get(uuid))))
        return false;
    // Only Deleted counts as success here; a uuid with no row returns false.
    return _deleteSessionRows(uuid) == RowDeletion::Deleted;
}

Storage::DeleteResult Storage::_deleteSession(Session* session)
{
    // A pointer no longer in the list is skipped, not reported, so a job does not count it as an
    // error.
    if (!session || m_sessions->indexOf(session) < 0)
        return DeleteResult::Skipped;
    if (sessionInUse(session)) {
        emit error(tr("The session of %1 from %2 is open in a shooting window and was not deleted.")
                       .arg(who(session), when(session)));
        return DeleteResult::InUse;
    }
    // The rows go first: a session that stays in the database must stay in the list, or the
    // catalogue would show it as deleted until the next reload brings it back.
    if (session->storageId() != 0 && _deleteSessionRows(session->uuid()) == RowDeletion::Failed) {
        emit error(tr("Unable to delete the session of %1 from %2.").arg(who(session), when(session)));
        return DeleteResult::Failed;
    }
    m_sessions->remove(session);
    return DeleteResult::Done;
}

bool Storage::deleteSession(Session* session)
{
    // Only a session queued in the running job is refused; others may still be deleted while it
    // runs.
    if (session && m_jobInProgress && m_jobSessions->indexOf(session) >= 0) {
        emit error(tr("The session of %1 from %2 cannot be deleted while a storage job uses it.")
                       .arg(who(session), when(session)));
        return false;
    }
    return _deleteSession(session) == DeleteResult::Done;
}

Storage::DeleteResult Storage::_deleteShooter(Shooter* shooter)
{
    // A shooter never written (storageId 0) is skipped and stays in the list.
    if (!shooter || m_shooters->indexOf(shooter) < 0 || shooter->storageId() == 0)
        return DeleteResult::Skipped;
    const QString name = shooter->name();
    if (shooterInUse(shooter)) {
        emit error(tr("Shooter %1 has a session open in a shooting window and was not deleted.").arg(name));
        return DeleteResult::InUse;
    }

    QSqlDatabase db = database();
    const qint64 personId = shooter->storageId();
    bool ok = sqltransaction::begin(db);
    if (ok) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        QList<qint64> sessionIds;
        // All session ids are read before deleteSessionRows prepares the same query again.
        ok = exec(q, kSelectSessionsByPerson, personId) && readIds(q, sessionIds);
        for (int i = 0; ok && i < sessionIds.size(); ++i)
            ok = deleteSessionRows(q, sessionIds.at(i));
        // The person row and the commit are reached only when every session's rows went; otherwise
        // all of it is rolled back.
        ok = ok && exec(q, kDeletePerson, personId) && sqltransaction::commit(db);
        if (!ok)
            sqltransaction::rollback(db);
    }
    if (!ok) {
        emit error(tr("Unable to delete shooter %1.").arg(name));
        return DeleteResult::Failed;
    }

    // Sessions of this shooter that were never written have no rows the reload could drop; those
    // with shots go too, while a fresh session without shots stays.
    QList<Session*> unsaved;
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        if (session && session->shooter() == shooter && session->storageId() == 0 && session->summaryShotCount() != 0)
            unsaved.append(session);
    }
    // The lists are reloaded only after a commit, so a failed deletion leaves them as they were.
    initShooters();
    initSessions();
    for (Session* session : qAsConst(unsaved))
        m_sessions->remove(session);
    return DeleteResult::Done;
}

bool Storage::deleteShooter(Shooter* shooter)
{
    if (shooter && m_jobInProgress) {
        emit error(tr("Shooter %1 cannot be deleted while a storage job is running.").arg(shooter->name()));
        return false;
    }
    return _deleteShooter(shooter) == DeleteResult::Done;
}

void Storage::deleteAll()
{
    if (m_jobInProgress) {
        emit error(tr("The database cannot be emptied while a storage job is running."));
        return;
    }
    for (int i = 0; i < m_sessions->count(); ++i) {
        // Any live session in the list blocks emptying, not just those with shots.
        if (sessionInUse(m_sessions->at(i))) {
            emit error(tr("The database cannot be emptied while a shooting window is open."));
            return;
        }
    }

    QSqlDatabase db = database();
    bool ok = sqltransaction::begin(db);
    if (ok) {
        QSqlQuery q(db);
        // All four tables are emptied in one transaction: a failing statement leaves every table
        // as it was.
        for (const char* statement :
            { "DELETE FROM traces;", "DELETE FROM shots;", "DELETE FROM sessions;", "DELETE FROM persons;" }) {
            if (!q.exec(QString::fromLatin1(statement))) {
                ok = false;
                break;
            }
        }
        ok = ok && sqltransaction::commit(db);
        if (!ok)
            sqltransaction::rollback(db);
    }
    if (!ok) {
        emit error(tr("Unable to empty the database."));
        return;
    }
    initShooters();
    initSessions();
}

bool Storage::vacuum()
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    // SQLite refuses VACUUM inside an open transaction, so this returns false while one is open.
    return q.exec(QStringLiteral("VACUUM;"));
}

bool Storage::deleteSessions(QList<Session*> sessions, QList<Shooter*> shooters)
{
    // Nulls go first so jobTotal counts only real items; an empty selection returns true without
    // starting a job.
    sessions.removeAll(nullptr);
    shooters.removeAll(nullptr);
    if (sessions.isEmpty() && shooters.isEmpty())
        return true;
    if (m_jobInProgress) {
        emit error(tr("The selection cannot be deleted while a storage job is running."));
        return false;
    }
    // The queues are replaced, not extended; the running-job check above keeps an earlier job's
    // items from being dropped.
    m_jobSessions->clear();
    m_jobSessions->append(sessions);
    m_jobShooters->clear();
    m_jobShooters->append(shooters);
    update_jobTotal(sessions.size() + shooters.size());
    update_jobDone(0);
    update_jobInProgress(true);
    update_jobDeletionInProgress(true);
    // The deletions happen later, from the timer; true only means the job was queued.
    m_jobTimer->start();
    return true;
}

void Storage::_jobDeleteNext()
{
    // With both queues empty, result stays Skipped and jobDone still advances by one.
    DeleteResult result = DeleteResult::Skipped;
    // All sessions go before any shooter: deleting a shooter reloads both lists.
    if (!m_jobSessions->isEmpty()) {
        Session* session = m_jobSessions->at(0);
        m_jobSessions->remove(0);
        result = _deleteSession(session);
    } else if (!m_jobShooters->isEmpty()) {
        Shooter* shooter = m_jobShooters->at(0);
        m_jobShooters->remove(0);
        result = _deleteShooter(shooter);
    }
    // InUse counts in both tallies, Failed only in jobErrors, Skipped in neither: 2 in use and 1
    // failed give m_jobErrorsInUse 2 and jobErrors 3.
    if (result == DeleteResult::InUse)
        ++m_jobErrorsInUse;
    if (result == DeleteResult::Failed || result == DeleteResult::InUse)
        update_jobErrors(m_jobErrors + 1);
    update_jobDone(m_jobDone + 1);
}
