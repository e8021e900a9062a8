#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "storage/sqltransaction.h"

#include <QSqlError>

// The windows that shoot together each write their session right after the shot. Every commit
// waits for the disk, so their rows go into one transaction, each session in a savepoint of its
// own: a session that cannot be stored leaves the others' rows in it.
QVector<bool> Storage::writeSessions(const QVector<Session*>& sessions)
{
    QVector<bool> results(sessions.size(), false);
    // The cause of the first session that cannot be stored: the write of a later one that succeeds
    // does not make the disk any less full.
    writefailure::Cause failure = writefailure::Cause::None;
    const auto writeAlone = [this, &failure](Session* session) {
        const bool written = writeSession(session);
        if (!written && failure == writefailure::Cause::None)
            failure = m_writeFailure;
        return written;
    };
    QVector<int> batch;
    QVector<int> repeats; // a session named again is written once and shares the first result
    for (int i = 0; i < sessions.size(); ++i) {
        Session* session = sessions.at(i);
        if (sessions.indexOf(session) < i) {
            repeats.append(i);
            continue;
        }
        Shooter* shooter = session ? session->shooter() : nullptr;
        // A shooter row written inside the batch would keep its new id even when the batch is
        // rolled back; such a session (its first write) is written on its own.
        const bool batched = session && session->isValid() && isOwnSession(session) && shooter
            && shooter->storageId() != 0 && !shooter->storageDirty();
        if (batched)
            batch.append(i);
        else
            results[i] = writeAlone(session);
    }
    QSqlDatabase db = database();
    // A lone session needs no batch. A batch that cannot begin or commit, or whose transaction
    // SQLite has ended on a failure, leaves each session to a write of its own, as it would have
    // gone without the batch. The objects take their row ids only once the batch is committed, so
    // that write starts from what is stored: the rows of the sessions already written in the batch
    // went with its transaction.
    if (batch.size() > 1 && sqltransaction::begin(db)) {
        QVector<int> written;
        writefailure::Cause batchFailure = writefailure::Cause::None;
        m_writeBatchOpen = true;
        m_writeBatchEnded = false;
        for (int i : qAsConst(batch)) {
            Session* session = sessions.at(i);
            if (_writeSessionRows(*session, false, session->shooter()->storageId()))
                written.append(i);
            else if (batchFailure == writefailure::Cause::None)
                batchFailure = writefailure::fromSqlError(m_writeError);
            if (m_writeBatchEnded)
                break;
        }
        m_writeBatchOpen = false;
        if (!m_writeBatchEnded && sqltransaction::commit(db)) {
            for (int i : qAsConst(written)) {
                _sessionRowsStored(*sessions.at(i));
                results[i] = true;
            }
            batch.clear();
            if (failure == writefailure::Cause::None)
                failure = batchFailure;
        } else {
            // The sessions are written again one by one below; their own failures tell the cause.
            sqltransaction::rollback(db);
        }
        m_writeError = QSqlError();
    }
    for (int i : qAsConst(batch))
        results[i] = writeAlone(sessions.at(i));
    for (int i : qAsConst(repeats))
        results[i] = results.at(sessions.indexOf(sessions.at(i)));
    m_writeFailure = failure;
    emit writeEnded();
    return results;
}
