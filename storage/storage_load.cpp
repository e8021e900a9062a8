#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/copywork.h"
#include "storage/rowid.h"
#include "storage/sqltransaction.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"
#include "targets/util.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The database keeps a distance's unit and value only. A distance that the session's target offers
// comes back as the target's own value, with the distance handed to the sensor, so that it equals
// the target's distances again (a session shot at the default distance is known as such).
RealValue offeredDistance(const TargetDescriptor* target, const RealValue& stored)
{
    if (!target)
        return stored;
    const QVariantList distances = target->distances();
    for (const QVariant& entry : distances) {
        const RealValue offered = entry.value<RealValue>();
        if (offered.units == stored.units && equal<double>(offered.value, stored.value))
            return offered;
    }
    return stored;
}

// The target of a listed session, found as Session::set_targetUuid finds it. A catalogue names a
// handful of targets in thousands of rows, so each text is parsed and searched for once per listing.
TargetDescriptor* listedTarget(QHash<QString, TargetDescriptor*>& known, const QString& text)
{
    auto it = known.constFind(text);
    if (it != known.constEnd())
        return it.value();
    TargetManager* manager = TargetManager::instance();
    TargetDescriptor* target = manager && !QUuid(text).isNull() ? manager->findByUuid(text) : nullptr;
    known.insert(text, target);
    return target;
}

} // namespace

namespace {

const char* const kSelectPersons = "SELECT person_id, name FROM persons;";
const char* const kSelectSessions
    = "SELECT    session_id,    uuid,    person_id,    target_uuid,    distanceUnits,    "
      "distance,    caliberUnits,    caliber,    timer,    shot_count,    sample_rate,    "
      "position,    comments,    properties,    F  FROM sessions;";
// The order of a session's traces is taken from their ids and times alone: sorting whole rows would
// carry every trace's samples through the sort before the first trace could be read.
const char* const kSelectTraceIds = "SELECT  trace_id FROM traces WHERE session_id=? ORDER BY timer ASC;";
const char* const kSelectTrace = "SELECT  timer,  timer_enter,  data,  properties FROM traces WHERE trace_id=?;";
const char* const kSelectShots = "SELECT  shot_id,  timer,  trace_offset,  phase,  serie_index,  missed,  properties "
                                 "FROM shots WHERE trace_id=? ORDER BY timer ASC;";
const char* const kCountShots = "SELECT COUNT(*), MAX(serie_index) FROM shots WHERE trace_id IN "
                                "(SELECT trace_id FROM traces WHERE session_id=?);";

// Times are milliseconds since the epoch, and nothing a session holds lies after 9999-12-31. Kept
// within that (and a trace's entry time -1 for "none"), the times of a trace and its shots, a
// trace's end (its start plus at most 2^31 samples at 1 ms or more each) and the differences
// between any two of them stay far inside 64 bits; a time near the end of the 64-bit range would
// overflow in the first sum.
constexpr qint64 kLatestTime = 253402300799999LL;

bool soundTraceTimes(qint64 timer, qint64 timerEnter)
{
    return timer > 0 && timer <= kLatestTime && timerEnter >= -1 && timerEnter <= kLatestTime;
}

// A read transaction over a load, when none is open: each statement on its own would take and
// drop the file's lock again, for every trace and its shots.
class ReadTransaction {
public:
    explicit ReadTransaction(QSqlDatabase& db)
        : m_db(db)
        , m_own(sqltransaction::begin(db))
    {
    }
    ~ReadTransaction()
    {
        if (m_own)
            sqltransaction::commit(m_db);
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    QSqlDatabase& m_db;
    const bool m_own;
};

enum SessionColumn {
    ColSessionId,
    ColUuid,
    ColPersonId,
    ColTargetUuid,
    ColDistanceUnits,
    ColDistance,
    ColCaliberUnits,
    ColCaliber,
    ColTimer,
    ColShotCount,
    ColSampleRate,
    ColPosition,
    ColComments,
    ColProperties,
    ColF,
    kSessionColumns
};

} // namespace

bool Storage::initShooters()
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(kSelectPersons))) {
        set_state(errorDatabaseFailure);
        return false;
    }

    // Shooters not yet written are never dropped by a reload.
    QHash<qint64, Shooter*> stale;
    for (int i = 0; i < m_shooters->count(); ++i) {
        Shooter* shooter = m_shooters->at(i);
        if (shooter && shooter->storageId() != 0)
            stale.insert(shooter->storageId(), shooter);
    }

    QList<Shooter*> collected;
    while (q.next()) {
        qint64 id = 0;
        if (!rowid::fromVariant(q.value(0), id)) {
            qCWarning(lcStorage) << "persons row with an unusable id skipped:" << q.value(0);
            continue;
        }
        if (stale.remove(id))
            continue;
        auto* shooter = new Shooter(this, nullptr);
        shooter->update_storageId(id);
        shooter->set_name(escapedNameString(q.value(1).toString()));
        shooter->update_storageDirty(false);
        collected.append(shooter);
    }

    for (Shooter* shooter : qAsConst(stale))
        m_shooters->remove(shooter);
    m_shooters->append(collected);
    return true;
}

bool Storage::initSessions()
{
    QHash<qint64, Session*> stale;
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        if (session && session->storageId() != 0)
            stale.insert(session->storageId(), session);
    }

    QHash<qint64, Shooter*> shootersByPersonId;
    for (int i = m_shooters->count() - 1; i >= 0; --i) {
        // walked backwards so that the first of two shooters with one id wins
        if (Shooter* shooter = m_shooters->at(i))
            shootersByPersonId.insert(shooter->storageId(), shooter);
    }

    // Every row is read before anything is written: a failed write on this connection rolls back
    // and makes SQLite seek the read cursor again, which on a damaged page lands on rows already
    // read; with a placeholder shooter written per row, the read then never ended. Each new row
    // becomes its session as it is read (only memory, no write): the values kept for later would
    // cost more than the sessions themselves. The shooters are given once the placeholders of
    // missing persons are written.
    QList<Session*> collected;
    QVector<qint64> personIds;
    QHash<QString, TargetDescriptor*> targets;
    QList<qint64> missingPersons;
    QSet<qint64> missingSeen;
    {
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.exec(QString::fromLatin1(kSelectSessions))) {
            set_state(errorDatabaseFailure);
            return false;
        }
        while (q.next()) {
            qint64 id = 0;
            if (!rowid::fromVariant(q.value(ColSessionId), id)) {
                qCWarning(lcStorage) << "sessions row with an unusable id skipped:" << q.value(ColSessionId);
                continue;
            }
            if (stale.remove(id))
                continue;
            // A session row still being copied (or left by a copy cut short) is no session yet.
            if (q.value(ColUuid).toString().startsWith(QLatin1Char(copywork::kStandInMark)))
                continue;
            qint64 personId = 0;
            if (!rowid::fromVariant(q.value(ColPersonId), personId)) {
                qCWarning(lcStorage) << "session" << id << "names an unusable person id:" << q.value(ColPersonId);
                continue;
            }
            if (!shootersByPersonId.contains(personId) && !missingSeen.contains(personId)) {
                missingSeen.insert(personId);
                missingPersons.append(personId);
            }
            collected.append(_sessionFromRow(q, id, targets));
            personIds.append(personId);
        }
    }

    if (!_placeholderShooters(missingPersons, shootersByPersonId)) {
        qDeleteAll(collected);
        set_state(errorDatabaseFailure);
        return false;
    }

    for (int i = 0; i < collected.size(); ++i)
        collected.at(i)->set_shooter(shootersByPersonId.value(personIds.at(i)));

    for (Session* session : qAsConst(stale))
        m_sessions->remove(session);
    m_sessions->append(collected);
    return true;
}

bool Storage::_placeholderShooters(const QList<qint64>& personIds, QHash<qint64, Shooter*>& shootersByPersonId)
{
    QList<Shooter*> made;
    for (qint64 personId : personIds) {
        // A placeholder written by an earlier load is found by its name.
        const QString name = QStringLiteral("unknown_shooter_%1").arg(personId);
        Shooter* shooter = getShooter(name, false);
        if (!shooter) {
            shooter = new Shooter(this, nullptr);
            shooter->set_name(name);
            made.append(shooter);
        }
        shootersByPersonId.insert(personId, shooter);
    }
    if (made.isEmpty())
        return true;

    // All placeholders or none: a failed open must leave the file as it was. Within the
    // transaction of an upgrade they are saved with it, or taken back with it.
    QSqlDatabase db = database();
    const bool own = !m_upgradePending;
    bool ok = !own || sqltransaction::begin(db);
    for (int i = 0; ok && i < made.size(); ++i)
        ok = writeShooter(made.at(i));
    if (ok && (!own || sqltransaction::commit(db))) {
        m_shooters->append(made);
        return true;
    }
    qCWarning(lcStorage) << "the placeholder shooters of" << made.size() << "missing persons could not be written";
    if (own)
        sqltransaction::rollback(db);
    qDeleteAll(made);
    return false;
}

Session* Storage::_sessionFromRow(const QSqlQuery& row, qint64 storageId, QHash<QString, TargetDescriptor*>& targets)
{
    int caliberUnits = row.value(ColCaliberUnits).toInt();
    if (caliberUnits == RealValue::MMS)
        caliberUnits = RealValue::CALIBER_MMS;
    const uint position = row.value(ColPosition).toUInt();
    // Any F that the writer accepts (the column holds a 32-bit int) comes back unchanged.
    bool fOk = false;
    const qlonglong f = row.value(ColF).toLongLong(&fOk);
    const bool fFits = fOk && f >= std::numeric_limits<int>::min() && f <= std::numeric_limits<int>::max();
    const ushort sampleRate = ushort(row.value(ColSampleRate).toUInt());

    // A listed session gets its lists and its values when it is opened or asked for them.
    auto* session = new Session(this, nullptr, Session::Lists::OnFirstUse);
    session->update_requiresFetchMore(true);
    session->setStorageId(storageId);
    session->set_uuid(row.value(ColUuid).toString());
    if (TargetDescriptor* target = listedTarget(targets, row.value(ColTargetUuid).toString()))
        session->set_targetDescriptor(target);
    session->set_distance(offeredDistance(session->targetDescriptor(),
        RealValue(row.value(ColDistance).toDouble(), row.value(ColDistanceUnits).toInt())));
    session->set_caliber(RealValue(row.value(ColCaliber).toDouble(), caliberUnits));
    session->update_timer(row.value(ColTimer).toLongLong());
    session->update_summaryShotCount(int(row.value(ColShotCount).toUInt() & 0xFFFF));
    session->update_sampleRate(sampleRate);
    session->set_position(position >= 1 && position <= 3 ? int(position) : int(Session::PositionUndefined));
    session->set_comments(row.value(ColComments).toString());
    session->installValuesBlob(row.value(ColProperties).toByteArray(), &deserializeValues);
    session->set_F(fFits ? int(f) : 0);
    if (sampleRate == 50 || sampleRate == 128 || sampleRate == 200 || sampleRate == 256) {
        session->update_filterCutoff(0.5);
        session->update_resampleRate(sampleRate);
    }
    return session;
}

void Storage::_valuesRefused(Session* session)
{
    const Shooter* shooter = session->shooter();
    emit warning(tr("Values stored with a session of %1 could not be read; the session is loaded without them.")
                     .arg(shooter ? shooter->name() : session->uuid()));
}

bool Storage::sessionFetchMore(Session* session)
{
    if (!session)
        return false;
    if (!session->requiresFetchMore())
        return true;
    // A whole load replaces whatever a load in pieces of the same session had read.
    m_pieceFetches.remove(session);
    QSqlDatabase db = database();
    return _fetchSessionRows(db, *session);
}

bool Storage::_fetchBegin(QSqlDatabase& db, Session& session, QVector<qint64>& traceIds)
{
    // Traces left by an earlier failed fetch are dropped: loading again after them would list
    // every trace and shot twice.
    if (session.segments()->count() > 0)
        session._cleanup();

    // A serie is made by its first shot, and a shot either joins the last serie or starts the
    // next one: a session of n shots has at most n series, and no shot an index of n or more. A
    // larger stored index would make the load create that many empty series (65,535 of them for
    // one damaged shot), so the session is refused as damaged before anything is made.
    {
        QSqlQuery count(db);
        count.setForwardOnly(true);
        if (!count.prepare(QString::fromLatin1(kCountShots)))
            return false;
        count.bindValue(0, qint64(session.storageId()));
        if (!count.exec() || !count.next())
            return false;
        const qint64 shotCount = count.value(0).toLongLong();
        if (shotCount > 0 && count.value(1).toLongLong() >= shotCount)
            return false;
    }

    QSqlQuery ids(db);
    ids.setForwardOnly(true);
    if (!ids.prepare(QString::fromLatin1(kSelectTraceIds)))
        return false;
    ids.bindValue(0, qint64(session.storageId()));
    if (!ids.exec())
        return false;
    traceIds.clear();
    while (ids.next()) {
        qint64 traceId = 0;
        if (!rowid::fromVariant(ids.value(0), traceId))
            return false;
        traceIds.append(traceId);
    }
    return true;
}

bool Storage::_fetchTraces(
    QSqlDatabase& db, Session& session, const QVector<qint64>& traceIds, int& next, int sampleBudget, bool& done)
{
    const ReadTransaction reading(db);
    QSqlQuery traces(db);
    traces.setForwardOnly(true);
    QSqlQuery shots(db);
    shots.setForwardOnly(true);
    if (!traces.prepare(QString::fromLatin1(kSelectTrace)) || !shots.prepare(QString::fromLatin1(kSelectShots)))
        return false;
    int loaded = 0;
    while (next < traceIds.size()) {
        const qint64 traceId = traceIds.at(next);
        ++next;
        traces.bindValue(0, traceId);
        // A trace gone since its id was read is damage as much as a row that cannot be read.
        if (!traces.exec() || !traces.next())
            return false;
        const qint64 timer = traces.value(0).toLongLong();
        const qint64 timerEnter = traces.value(1).toLongLong();
        if (!soundTraceTimes(timer, timerEnter))
            return false;
        const QVariant data = traces.value(2);
        if (!data.canConvert<QByteArray>())
            return false;
        bool ok = false;
        const QVector<Trace::Sample> samples = deserializeSamples(data.toByteArray(), ok);
        if (!ok || samples.isEmpty())
            return false;
        const QHash<QString, QVariant> traceValues = deserializeValues(traces.value(3).toByteArray(), ok);
        if (!ok)
            return false;
        traces.finish();

        Trace* trace = session.appendSegment(timer);
        if (!trace)
            return false;
        trace->setStorageId(traceId);
        if (!session.triggerDataAvailable()) {
            for (const Trace::Sample& sample : samples) {
                if (sample.trigger() >= 0) {
                    session.update_triggerDataAvailable(true);
                    break;
                }
            }
        }
        trace->installSamples(samples);
        trace->update_timerEnter(timerEnter);
        trace->installValues(traceValues);

        shots.bindValue(0, traceId);
        if (!shots.exec())
            return false;
        while (shots.next()) {
            qint64 shotId = 0;
            if (!rowid::fromVariant(shots.value(0), shotId))
                return false;
            const int offset = int(shots.value(2).toUInt());
            const QVariant phaseValue = shots.value(3);
            // NULL is no phase; anything else must be a number that a sensor measures.
            const double phase = phaseValue.isNull() ? std::nan("") : phaseValue.toDouble(&ok);
            if (!phaseValue.isNull() && (!ok || !Shot::isMeasuredPhase(phase)))
                return false;
            // Series are numbered in 16 bits: a larger index would wrap onto another serie.
            const qint64 storedSerie = shots.value(4).toLongLong();
            if (storedSerie < 0 || storedSerie > 0xFFFF)
                return false;
            const ushort serieIndex = ushort(storedSerie);
            const bool missed = shots.value(5).toBool();
            const QHash<QString, QVariant> shotValues = deserializeValues(shots.value(6).toByteArray(), ok);
            if (!ok)
                return false;
            Shot* shot = trace->appendShot(serieIndex, offset, missed, phase);
            if (!shot)
                return false;
            shot->setStorageId(shotId);
            shot->installValues(shotValues);
        }
        shots.finish();
        trace->setDirtyFlag(false);
        trace->update_readOnly(true);
        // A trace is never split: the piece ends after the trace that reaches the budget.
        loaded += samples.size();
        if (loaded >= sampleBudget) {
            done = false;
            return true;
        }
    }

    done = true;
    session.update_dirty(false);
    session.update_requiresFetchMore(false);
    return true;
}

bool Storage::_fetchSessionRows(QSqlDatabase& db, Session& session)
{
    QVector<qint64> traceIds;
    int next = 0;
    bool done = false;
    return _fetchBegin(db, session, traceIds)
        && _fetchTraces(db, session, traceIds, next, std::numeric_limits<int>::max(), done);
}

bool Storage::sessionFetchPiece(Session* session, int sampleBudget, bool& done)
{
    done = false;
    if (!session)
        return false;
    if (!session->requiresFetchMore()) {
        m_pieceFetches.remove(session);
        done = true;
        return true;
    }
    // Loads whose session has gone are dropped, so that a new session at the same address never
    // inherits one.
    for (auto it = m_pieceFetches.begin(); it != m_pieceFetches.end();)
        it = it.value().session ? std::next(it) : m_pieceFetches.erase(it);
    // Worked on outside the table: what the load sets off may begin or end another one meanwhile.
    PieceFetch fetch = m_pieceFetches.take(session);
    QSqlDatabase db = database();
    if (fetch.session != session || fetch.next < 0) {
        fetch.session = session;
        fetch.next = 0;
        if (!_fetchBegin(db, *session, fetch.traceIds))
            return false;
    }
    const bool ok = _fetchTraces(db, *session, fetch.traceIds, fetch.next, sampleBudget, done);
    if (ok && !done)
        m_pieceFetches.insert(session, fetch);
    return ok;
}

void Storage::sessionFetchAbandon(Session* session)
{
    if (!session)
        return;
    m_pieceFetches.remove(session);
    // At once: no view shows a session before its load is whole, so nothing still reads these
    // traces. Deferred, each of them and of their shots would be searched for again among all the
    // posted events should the session itself go first, as it does when the program quits.
    if (session->requiresFetchMore())
        session->_cleanup(true);
}
