#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "storage/copywork.h"
#include "storage/schema.h"
#include "storage/sqltransaction.h"

#include <QSqlQuery>
#include <QUuid>

// A long session is copied into a storage over several job steps, each in a transaction of its
// own, so that the window and the shooting windows' writes go on between them. Its session row
// carries a stand-in uuid, one that no session has (it begins with copywork::kStandInMark), until
// the last step writes the shooter, when it is new, and gives the row the session's own uuid and
// its counts. A session still being shot in a window grows between the steps; the counts taken with
// its last traces are those of the traces the copy holds. A program killed on the way leaves only
// rows under the stand-in, which the next open removes.
//
// Two programs on one file (the data folder's lock is not taken everywhere) cannot tell a running
// copy from a killed one: an open by the second removes the first one's stand-in. Every step
// therefore looks for its stand-in first, in its own transaction, and writes nothing once it is gone.
// A copy cut short removes only rows under its stand-in: once that is gone, the other program has
// removed the copy's rows with it, and their ids may be a new session's by now (no table counts
// its ids up).

namespace {

const char* const kStandInExists = "SELECT 1 FROM sessions WHERE session_id=? AND uuid=?;";
const char* const kFinishCopy
    = "UPDATE sessions SET uuid=?, person_id=?, shot_count=?, result=? WHERE session_id=? AND uuid=?;";
// Each binds the copy's row id and its stand-in; without the stand-in row they match nothing.
const char* const kDropCopyShots = "DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE "
                                   "session_id=(SELECT session_id FROM sessions WHERE session_id=? AND uuid=?));";
const char* const kDropCopyTraces
    = "DELETE FROM traces WHERE session_id=(SELECT session_id FROM sessions WHERE session_id=? AND uuid=?);";
const char* const kDropCopySession = "DELETE FROM sessions WHERE session_id=? AND uuid=?;";

// What copies cut short left: the stand-in session rows, and traces whose session row is gone
// (written by a copy whose stand-in another program removed, before the steps looked for it),
// with their shots. The traces of the stand-ins are among the latter once their rows are deleted.
const char* const kHasLeftovers
    = "SELECT EXISTS (SELECT 1 FROM sessions WHERE substr(uuid, 1, 1)='*') OR EXISTS (SELECT 1 FROM traces "
      "WHERE session_id NOT IN (SELECT session_id FROM sessions));";
const char* const kDropStandIns = "DELETE FROM sessions WHERE substr(uuid, 1, 1)='*';";
const char* const kDropOrphanShots = "DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE "
                                     "session_id NOT IN (SELECT session_id FROM sessions));";
const char* const kDropOrphanTraces = "DELETE FROM traces WHERE session_id NOT IN (SELECT session_id FROM sessions);";

} // namespace

bool Storage::_copyBegin(Session& session, SteppedCopy& copy)
{
    QSqlDatabase db = database();
    if (!sqltransaction::begin(db))
        return false;
    const QString standIn = QLatin1Char(copywork::kStandInMark) + QUuid::createUuid().toString(QUuid::WithoutBraces)
        + QLatin1Char(copywork::kStandInMark);
    qint64 rowId = 0;
    if (!_insertSessionRow(session, standIn, 0, rowId) || !sqltransaction::commit(db)) {
        sqltransaction::rollback(db);
        return false;
    }
    copy = SteppedCopy();
    copy.source = &session;
    copy.rowId = rowId;
    copy.standIn = standIn;
    return true;
}

Storage::CopyStep Storage::_copyStep(SteppedCopy& copy, int workBudget)
{
    Session* session = copy.source.data();
    if (!session || copy.rowId == 0)
        return CopyStep::Failed;
    QSqlDatabase db = database();
    if (!sqltransaction::begin(db))
        return CopyStep::Failed;
    auto fail = [&db](CopyStep result) {
        sqltransaction::rollback(db);
        return result;
    };

    QSqlQuery* standing = _preparedStatement(kStandInExists);
    if (!standing)
        return fail(CopyStep::Failed);
    standing->bindValue(0, copy.rowId);
    standing->bindValue(1, copy.standIn);
    if (!standing->exec())
        return fail(CopyStep::Failed);
    const bool exists = standing->next();
    standing->finish();
    if (!exists)
        return fail(CopyStep::Lost);

    QQmlObjectListModel<Trace>* segments = session->segments();
    int work = 0;
    int next = copy.nextTrace;
    for (; next < segments->count(); ++next) {
        Trace* trace = segments->at(next);
        const int w = copywork::traceWork(trace);
        if (work > 0 && work + w > workBudget)
            break;
        work += w;
        if (trace && !_writeTraceRows(*trace, copy.rowId, true))
            return fail(CopyStep::Failed);
    }

    std::unique_ptr<Shooter> newShooter;
    const bool last = next >= segments->count();
    if (last) {
        // The shooter is found here by name, or comes with this last step: a copy that never
        // finishes leaves no shooter without sessions.
        Shooter* source = session->shooter();
        Shooter* shooter = source ? _copyShooter(source->name(), newShooter) : nullptr;
        QSqlQuery* finish = _preparedStatement(kFinishCopy);
        if (!shooter || !finish || !writeShooter(shooter) || shooter->storageId() == 0)
            return fail(CopyStep::Failed);
        finish->bindValue(0, session->uuid());
        finish->bindValue(1, qint64(shooter->storageId()));
        finish->bindValue(2, session->shots()->count());
        finish->bindValue(3, session->stat() ? session->stat()->resultInt() : 0);
        finish->bindValue(4, copy.rowId);
        finish->bindValue(5, copy.standIn);
        if (!finish->exec())
            return fail(CopyStep::Failed);
        // No row changed is no session: the stand-in went away after all.
        if (finish->numRowsAffected() != 1)
            return fail(CopyStep::Lost);
    }
    if (!sqltransaction::commit(db))
        return fail(CopyStep::Failed);

    copy.nextTrace = next;
    if (!last)
        return CopyStep::More;
    if (newShooter)
        m_shooters->append(newShooter.release());
    copy = SteppedCopy();
    return CopyStep::Done;
}

bool Storage::_copyDrop(SteppedCopy& copy)
{
    if (copy.rowId == 0)
        return true;
    const SteppedCopy dropped = copy;
    copy = SteppedCopy();
    QSqlDatabase db = database();
    if (sqltransaction::begin(db)) {
        bool ok = true;
        for (const char* statement : { kDropCopyShots, kDropCopyTraces, kDropCopySession }) {
            QSqlQuery* q = _preparedStatement(statement);
            if (!q)
                ok = false;
            if (!ok)
                break;
            q->bindValue(0, dropped.rowId);
            q->bindValue(1, dropped.standIn);
            ok = q->exec();
        }
        if (ok && sqltransaction::commit(db))
            return true;
        sqltransaction::rollback(db);
    }
    qCWarning(lcStorage) << "the rows of a copy cut short stay in the file until it is opened again";
    return false;
}

void Storage::_dropUnfinishedCopies()
{
    QSqlDatabase db = database();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Nothing to remove: the file is not written.
        if (!q.exec(QString::fromLatin1(kHasLeftovers)) || !q.next() || !q.value(0).toBool())
            return;
    }
    // In a damaged file a trace may only seem to have lost its session (a row id changed on a
    // page): such a file is not written.
    if (!schema::intact(db)) {
        qCWarning(lcStorage) << "what an unfinished copy left stays in the file: the file is damaged";
        return;
    }
    // Within the transaction of an upgrade the removal is saved with the upgrade. There a
    // statement that fails is not taken back with the others: each one leaves only rows that the
    // next open still finds and removes, and taking back all would take back the upgrade.
    const bool own = !m_upgradePending;
    if (!own || sqltransaction::begin(db)) {
        bool ok = true;
        for (const char* statement : { kDropStandIns, kDropOrphanShots, kDropOrphanTraces })
            ok = ok && sqltransaction::exec(db, statement);
        if (ok && (!own || sqltransaction::commit(db)))
            return;
        if (own)
            sqltransaction::rollback(db);
    }
    qCWarning(lcStorage) << "what an unfinished copy left in the file stays until it is opened again";
}
