#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "storage/rowid.h"
#include "storage/sqltransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <memory>

namespace {

const char* const kInsertPerson = "INSERT INTO persons (name, name_uppercase) VALUES (?, ?);";
const char* const kUpdatePerson = "UPDATE persons SET name=?, name_uppercase=? WHERE person_id=?;";
const char* const kInsertSession
    = "INSERT INTO sessions (  uuid,  person_id,  target_uuid,  distanceUnits,  distance,  caliberUnits,  caliber,  "
      "timer,  sample_rate,  position,  comments,  shot_count,  properties,  result,  F ) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";
const char* const kUpdateSession
    = "UPDATE sessions SET  uuid=?,  person_id=?,  target_uuid=?,  distanceUnits=?,  distance=?,  caliberUnits=?,  "
      "caliber=?,  timer=?,  sample_rate=?,  position=?,  comments=?,  shot_count=?,  properties=?,  result=?,  F=? "
      "WHERE session_id=?;";
// For a session whose traces are not in memory: its shot count, result and values stay as stored,
// since the object cannot know them.
const char* const kUpdateSessionHeader
    = "UPDATE sessions SET  uuid=?,  person_id=?,  target_uuid=?,  distanceUnits=?,  distance=?,  caliberUnits=?,  "
      "caliber=?,  timer=?,  sample_rate=?,  position=?,  comments=?,  F=? WHERE session_id=?;";
const char* const kInsertTrace
    = "INSERT INTO traces (  session_id,  timer,  timer_enter,  data,  properties ) VALUES (?, ?, ?, ?, ?);";
const char* const kUpdateTrace
    = "UPDATE traces SET  session_id=?,  timer=?,  timer_enter=?,  data=?,  properties=? WHERE trace_id=?";
const char* const kInsertShot = "INSERT INTO shots (  trace_id,  timer,  trace_offset,  phase,  serie_index,  missed,  "
                                "properties ) VALUES (?, ?, ?, ?, ?, ?, ?);";
const char* const kUpdateShot = "UPDATE shots SET  trace_id=?,  timer=?,  trace_offset=?,  phase=?,  serie_index=?,  "
                                "missed=?,  properties=? WHERE shot_id=?;";

// q: a prepared statement, null when it could not be prepared.
// error: takes the error of a statement that fails, for the cause the user is told.
bool run(QSqlQuery* q, const QVariantList& values, QSqlError& error)
{
    if (!q)
        return false;
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(i, values.at(i));
    if (q->exec())
        return true;
    error = q->lastError();
    return false;
}

// Runs an INSERT and reads the new row's id; an id this program cannot keep counts as a failure.
bool insert(QSqlQuery* q, const QVariantList& values, qint64& newId, QSqlError& error)
{
    return run(q, values, error) && rowid::fromVariant(q->lastInsertId(), newId);
}

QVariantList sessionHeader(const Session& session, qint64 personId, const QString& comments)
{
    const RealValue distance = session.distance();
    const RealValue caliber = session.caliber();
    return { session.uuid(), personId, session.targetUuid(), int(distance.units), distance.value, int(caliber.units),
        caliber.value, qint64(session.timer()), int(session.sampleRate()), int(session.position()), comments };
}

} // namespace

QSqlQuery* Storage::_preparedStatement(const char* statement)
{
    // A write after every shot in every window: parsing its statements each time would cost the
    // GUI thread more than running them.
    const auto found = m_statements.find(statement);
    if (found != m_statements.end())
        return &found->second;
    QSqlQuery q(database());
    if (!q.prepare(QString::fromLatin1(statement)))
        return nullptr;
    return &m_statements.emplace(statement, q).first->second;
}

bool Storage::writeShooter(Shooter* shooter)
{
    if (!shooter)
        return false;
    const QString name = shooter->name();
    if (shooter->storageId() != 0) {
        if (!shooter->storageDirty())
            return true;
        if (!run(_preparedStatement(kUpdatePerson), { name, name.toUpper(), qint64(shooter->storageId()) },
                m_writeError))
            return false;
        shooter->update_storageDirty(false);
        return true;
    }
    qint64 id = 0;
    if (!insert(_preparedStatement(kInsertPerson), { name, name.toUpper() }, id, m_writeError))
        return false;
    shooter->update_storageId(id);
    shooter->update_storageDirty(false);
    return true;
}

bool Storage::writeSession(Session* session)
{
    const bool written = _writeSessionOnce(session);
    _writeEnded(written);
    return written;
}

void Storage::_writeEnded(bool written)
{
    // A write refused before any statement (a closed database, a session that cannot be stored)
    // leaves no error: its cause is unknown.
    m_writeFailure = written ? writefailure::Cause::None : writefailure::fromSqlError(m_writeError);
    m_writeError = QSqlError();
    emit writeEnded();
}

// Nothing of the file changes: the table goes with the transaction. Creating it needs what every
// write needs, a writable file and a journal beside it in the folder.
writefailure::Cause Storage::probeWrite()
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return writefailure::Cause::Unknown;
    QSqlError error;
    if (!sqltransaction::begin(db, &error))
        return writefailure::fromSqlError(error);
    const bool written = sqltransaction::exec(db, "CREATE TABLE kq_write_probe (x);", &error);
    sqltransaction::rollback(db);
    return written ? writefailure::Cause::None : writefailure::fromSqlError(error);
}

bool Storage::_writeSessionOnce(Session* session)
{
    if (!session || !session->isValid())
        return false;
    const bool own = isOwnSession(session);
    if (!own && session->storage() == this)
        return false;
    Shooter* shooter = session->shooter();
    if (!shooter)
        return false;
    // A copy of a session whose traces are not in memory would be an empty session with the
    // original's identity; the jobs load a session before they copy it.
    if (!own && session->requiresFetchMore())
        return false;

    qint64 personId = 0;
    std::unique_ptr<Shooter> newShooter;
    if (own) {
        if (!writeShooter(shooter))
            return false;
        personId = shooter->storageId();
    } else {
        Shooter* mine = _copyShooter(shooter->name(), newShooter);
        if (!mine || (!newShooter && mine->storageId() == 0))
            return false;
        personId = mine->storageId();
    }

    if (!_writeSessionRows(*session, !own, personId, newShooter.get()))
        return false;
    if (newShooter)
        m_shooters->append(newShooter.release());
    if (!own)
        return true;

    _sessionRowsStored(*session);
    return true;
}

void Storage::_sessionRowsStored(Session& session)
{
    QQmlObjectListModel<Trace>* segments = session.segments();
    for (int i = 0; i < segments->count(); ++i) {
        Trace* trace = segments->at(i);
        if (!trace)
            continue;
        if (trace->isDirty() || trace->storageId() != trace->pendingStorageId())
            _repackLater(trace->pendingStorageId(), trace->samples());
        trace->setStorageId(trace->pendingStorageId());
        trace->setDirtyFlag(false);
        QQmlObjectListModel<Shot>* shots = trace->shots();
        for (int j = 0; j < shots->count(); ++j) {
            if (Shot* shot = shots->at(j)) {
                shot->setStorageId(shot->pendingStorageId());
                shot->setDirtyFlag(false);
            }
        }
    }
    session.setStorageId(session.pendingStorageId());
    session.update_dirty(false);
}

bool Storage::_insertSessionRow(Session& session, const QString& uuid, qint64 personId, qint64& rowId)
{
    QVariantList values = sessionHeader(session, personId, escapedCommentsString(session.comments()));
    values[0] = uuid;
    values << session.shots()->count() << serializeValues(session.values())
           << (session.stat() ? session.stat()->resultInt() : 0) << session.F();
    return insert(_preparedStatement(kInsertSession), values, rowId, m_writeError);
}

Shooter* Storage::_copyShooter(const QString& name, std::unique_ptr<Shooter>& fresh)
{
    if (Shooter* mine = getShooter(name, false))
        return mine;
    fresh = _unwrittenShooter(name);
    return fresh.get();
}

std::unique_ptr<Shooter> Storage::_unwrittenShooter(const QString& name)
{
    const QString key = escapedNameString(name);
    if (key.isEmpty())
        return nullptr;
    auto shooter = std::make_unique<Shooter>(this, nullptr);
    shooter->set_name(key);
    return shooter;
}

bool Storage::_writeSessionRows(Session& session, bool copy, qint64 personId, Shooter* newShooter)
{
    QSqlDatabase db = database();
    // Inside a batch the session's rows are a savepoint of the batch's transaction: a session that
    // fails takes back only its own rows.
    const bool nested = m_writeBatchOpen;
    if (!db.isOpen())
        return false;
    if (!(nested ? sqltransaction::exec(db, "SAVEPOINT session_rows;", &m_writeError)
                 : sqltransaction::begin(db, &m_writeError))) {
        // Whether the batch's transaction is still there is unknown; it must not be built on.
        m_writeBatchEnded = nested;
        return false;
    }

    // The row gets the cleaned text, the session keeps its own: the live session is written after
    // every shot while its comments may be in the middle of being typed, and changing them under
    // the editor would move the text and its cursor. The side pane cleans them when editing ends.
    const QString comments = escapedCommentsString(session.comments());

    auto fail = [this, &db, nested] {
        if (!nested) {
            sqltransaction::rollback(db);
            return false;
        }
        // A statement failing on a full disk, an I/O error or out of memory may make SQLite roll
        // back the whole transaction, the batch's savepoints with it. The savepoint is then gone
        // and the batch ends here: a later SAVEPOINT would quietly begin a transaction of its own,
        // which its RELEASE would commit behind the batch's back.
        if (!sqltransaction::exec(db, "ROLLBACK TO session_rows;")
            || !sqltransaction::exec(db, "RELEASE session_rows;"))
            m_writeBatchEnded = true;
        return false;
    };

    // A copy's shooter that this database does not know yet comes with the session's rows: a copy
    // that fails, or a program killed before its commit, leaves no shooter without sessions.
    if (newShooter) {
        if (!writeShooter(newShooter))
            return fail();
        personId = newShooter->storageId();
    }

    session.setPendingStorageId(session.storageId());
    if (session.storageId() == 0 || copy) {
        qint64 id = 0;
        if (!_insertSessionRow(session, session.uuid(), personId, id))
            return fail();
        session.setPendingStorageId(id);
    } else if (session.requiresFetchMore()) {
        if (session.dirty()) {
            QVariantList values = sessionHeader(session, personId, comments);
            values << session.F() << qint64(session.storageId());
            if (!run(_preparedStatement(kUpdateSessionHeader), values, m_writeError))
                return fail();
        }
    } else if (session.dirty()) {
        QVariantList values = sessionHeader(session, personId, comments);
        values << session.shots()->count() << serializeValues(session.values())
               << (session.stat() ? session.stat()->resultInt() : 0) << session.F() << qint64(session.storageId());
        if (!run(_preparedStatement(kUpdateSession), values, m_writeError))
            return fail();
    }

    QQmlObjectListModel<Trace>* segments = session.segments();
    for (int i = 0; i < segments->count(); ++i) {
        Trace* trace = segments->at(i);
        if (trace && !_writeTraceRows(*trace, session.pendingStorageId(), copy))
            return fail();
    }

    if (nested)
        return sqltransaction::exec(db, "RELEASE session_rows;", &m_writeError) || fail();
    // A failed commit leaves the transaction open; rolling it back lets the next write begin one.
    if (!sqltransaction::commit(db, &m_writeError))
        return fail();
    return true;
}

bool Storage::_writeTraceRows(Trace& trace, qint64 sessionRowId, bool copy)
{
    trace.setPendingStorageId(trace.storageId());
    const bool insertTrace = trace.storageId() == 0 || copy;
    if (insertTrace || trace.isDirty()) {
        // A copy goes to another file in one go; the store's own rows are packed tightly later.
        QVariantList values { sessionRowId, qint64(trace.timerStart()), qint64(trace.timerEnter()),
            serializeSamples(trace.samples(), !copy), serializeValues(trace.values()) };
        if (insertTrace) {
            qint64 id = 0;
            if (!insert(_preparedStatement(kInsertTrace), values, id, m_writeError))
                return false;
            trace.setPendingStorageId(id);
            // The id may be that of a deleted row whose packed samples are still on their way;
            // they must not land in this one.
            m_sampleWriteSerials.remove(id);
        } else {
            values << qint64(trace.storageId());
            if (!run(_preparedStatement(kUpdateTrace), values, m_writeError))
                return false;
        }
    }

    QQmlObjectListModel<Shot>* shots = trace.shots();
    for (int j = 0; j < shots->count(); ++j) {
        Shot* shot = shots->at(j);
        if (!shot)
            continue;
        shot->setPendingStorageId(shot->storageId());
        const bool insertShot = shot->storageId() == 0 || copy;
        if (!insertShot && !shot->isDirty())
            continue;
        const double phase = std::isnan(shot->phase()) ? 1.0 : shot->phase();
        QVariantList values { trace.pendingStorageId(), qint64(shot->timer()), int(shot->offset()), phase,
            shot->serieIndex(), shot->isMissed() ? 1 : 0, serializeValues(shot->values()) };
        if (insertShot) {
            qint64 id = 0;
            if (!insert(_preparedStatement(kInsertShot), values, id, m_writeError))
                return false;
            shot->setPendingStorageId(id);
        } else {
            values << qint64(shot->storageId());
            if (!run(_preparedStatement(kUpdateShot), values, m_writeError))
                return false;
        }
    }
    return true;
}
