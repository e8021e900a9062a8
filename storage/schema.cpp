#include "storage/schema.h"

#include "storage/sqltransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

namespace schema {
namespace {

    // SQLite keeps each CREATE text verbatim in the file; the texts are part of the file format.
    constexpr const char* kReadVersion = "PRAGMA user_version;";
    // Run only for a version-0 file, before the first table is created, so it governs the format
    // of everything the creation writes.
    constexpr const char* kLegacyFormatOff = "PRAGMA legacy_file_format = OFF;";
    constexpr const char* kCreatePersons
        = "CREATE TABLE persons (     person_id INTEGER PRIMARY KEY,     name TEXT NOT NULL         "
          "CHECK(TYPEOF(name)='text'),     name_uppercase TEXT NOT NULL         CHECK(TYPEOF(name_uppercase)='text'),  "
          "   UNIQUE (name_uppercase) );";
    constexpr const char* kIndexPersonsName = "CREATE UNIQUE INDEX persons_name_ix     ON persons (name_uppercase);";
    // Version 4 of the sessions table differs from version 3 (kCreateSessions3) only by the column
    // F, which defaults to 0.
    constexpr const char* kCreateSessions4
        = "CREATE TABLE sessions (    session_id INTEGER PRIMARY KEY,    uuid VARCHAR(38)        NOT NULL        "
          "CHECK(TYPEOF(uuid)='text' AND LENGTH(uuid)=38),    person_id INTEGER NOT NULL,    target_uuid VARCHAR(38)   "
          "     NOT NULL        CHECK(TYPEOF(target_uuid)='text' AND LENGTH(target_uuid)=38),    distanceUnits INTEGER "
          "NOT NULL DEFAULT 2,    distance REAL NOT NULL        CHECK(TYPEOF(distance)='real'),    caliberUnits "
          "INTEGER NOT NULL DEFAULT 1,    caliber REAL NOT NULL        CHECK(TYPEOF(caliber)='real'),    timer INTEGER "
          "NOT NULL        CHECK(TYPEOF(timer)='integer' AND timer>0),    shot_count INTEGER NOT NULL        "
          "CHECK(TYPEOF(shot_count)='integer' AND shot_count>=0),    sample_rate INTEGER NOT NULL        "
          "CHECK(TYPEOF(sample_rate)='integer' AND sample_rate>=50),    position INTEGER NOT NULL        "
          "CHECK(TYPEOF(position)='integer' AND position in (0,1,2,3)),    comments TEXT,    properties BLOB NOT NULL, "
          "   result INTEGER        CHECK(TYPEOF(result)='integer'),    F INTEGER NOT NULL DEFAULT 0        "
          "CHECK(TYPEOF(F)='integer'),    UNIQUE(uuid),    FOREIGN KEY(person_id) REFERENCES persons (person_id));";
    constexpr const char* kIndexSessionsUuid = "CREATE UNIQUE INDEX sessions_uuid_ix ON sessions (uuid);";
    constexpr const char* kIndexSessionsPerson = "CREATE INDEX sessions_person_id_ix ON sessions (person_id);";
    constexpr const char* kIndexSessionsTimer = "CREATE INDEX sessions_timer_ix ON sessions (timer ASC);";
    constexpr const char* kCreateTraces
        = "CREATE TABLE traces (     trace_id INTEGER PRIMARY KEY,     session_id INTEGER NOT NULL,     timer INTEGER "
          "NOT NULL         CHECK(TYPEOF(timer)='integer' AND timer>0),     timer_enter INTEGER NOT NULL DEFAULT -1    "
          "    CHECK(TYPEOF(timer_enter)='integer'),     data BLOB NOT NULL,     properties BLOB NOT NULL,     FOREIGN "
          "KEY(session_id) REFERENCES sessions (session_id) );";
    constexpr const char* kIndexTracesTimer = "CREATE INDEX traces_timer_ix ON traces (timer ASC);";
    constexpr const char* kIndexTracesSession = "CREATE INDEX traces_session_id_ix ON traces (session_id);";
    constexpr const char* kCreateShots
        = "CREATE TABLE shots (     shot_id INTEGER PRIMARY KEY,     trace_id INTEGER NOT NULL,     timer INTEGER NOT "
          "NULL         CHECK(TYPEOF(timer)='integer' AND timer>0),     trace_offset INTEGER NOT NULL         "
          "CHECK(TYPEOF(trace_offset)='integer' AND trace_offset>=0),     phase REAL         CHECK(phase ISNULL OR "
          "(TYPEOF(phase)='real' and phase >= 0 and phase <= 1)),     serie_index INTEGER NOT NULL         "
          "CHECK(TYPEOF(serie_index)='integer' AND serie_index>=0),     missed INTEGER NOT NULL         "
          "CHECK(TYPEOF(missed)='integer'),     properties BLOB NOT NULL,     FOREIGN KEY(trace_id) REFERENCES traces "
          "(trace_id) );";
    constexpr const char* kIndexShotsTimer = "CREATE INDEX shots_timer_ix ON shots (timer ASC);";
    constexpr const char* kIndexShotsTrace = "CREATE INDEX shots_trace_id_ix ON shots (trace_id);";
    // A table is rebuilt by copying it into a temporary table, dropping and recreating it, and
    // inserting the rows back. The copy is dropped again inside the same transaction.
    constexpr const char* kCopyTraces = "CREATE TEMPORARY TABLE traces_old AS SELECT * FROM traces;";
    constexpr const char* kDropTraces = "DROP TABLE traces;";
    constexpr const char* kDropTracesCopy = "DROP TABLE traces_old;";
    constexpr const char* kCopySessions = "CREATE TEMPORARY TABLE sessions_old AS SELECT * FROM sessions;";
    constexpr const char* kDropSessions = "DROP TABLE sessions;";
    constexpr const char* kCreateSessions3
        = "CREATE TABLE sessions (    session_id INTEGER PRIMARY KEY,    uuid VARCHAR(38)        NOT NULL        "
          "CHECK(TYPEOF(uuid)='text' AND LENGTH(uuid)=38),    person_id INTEGER NOT NULL,    target_uuid VARCHAR(38)   "
          "     NOT NULL        CHECK(TYPEOF(target_uuid)='text' AND LENGTH(target_uuid)=38),    distanceUnits INTEGER "
          "NOT NULL DEFAULT 2,    distance REAL NOT NULL        CHECK(TYPEOF(distance)='real'),    caliberUnits "
          "INTEGER NOT NULL DEFAULT 1,    caliber REAL NOT NULL        CHECK(TYPEOF(caliber)='real'),    timer INTEGER "
          "NOT NULL        CHECK(TYPEOF(timer)='integer' AND timer>0),    shot_count INTEGER NOT NULL        "
          "CHECK(TYPEOF(shot_count)='integer' AND shot_count>=0),    sample_rate INTEGER NOT NULL        "
          "CHECK(TYPEOF(sample_rate)='integer' AND sample_rate>=50),    position INTEGER NOT NULL        "
          "CHECK(TYPEOF(position)='integer' AND position in (0,1,2,3)),    comments TEXT,    properties BLOB NOT NULL, "
          "   result INTEGER        CHECK(TYPEOF(result)='integer'),    UNIQUE(uuid),    FOREIGN KEY(person_id) "
          "REFERENCES persons (person_id));";
    // The two unit columns are not copied from a version-2 table, which lacks them, so they take
    // their defaults (distanceUnits 2, caliberUnits 1).
    constexpr const char* kRestoreSessions2
        = "INSERT INTO sessions   (session_id, uuid, person_id, target_uuid, distance, caliber, timer, shot_count, "
          "sample_rate, position, comments, properties, result)   SELECT session_id, uuid, person_id, target_uuid, "
          "distance, caliber, timer, shot_count, sample_rate, position, comments, properties, result   FROM "
          "sessions_old;";
    constexpr const char* kDropSessionsCopy = "DROP TABLE sessions_old;";
    // Lists every version-3 column but F, so each restored session gets F = 0.
    constexpr const char* kRestoreSessions3
        = "INSERT INTO sessions   (session_id, uuid, person_id, target_uuid, distanceUnits, distance, caliberUnits, "
          "caliber, timer, shot_count, sample_rate, position, comments, properties, result)   SELECT session_id, uuid, "
          "person_id, target_uuid, distanceUnits, distance, caliberUnits, caliber, timer, shot_count, sample_rate, "
          "position, comments, properties, result   FROM sessions_old;";
    // timer_enter is left out, so every trace restored from a version-1 file gets -1.
    constexpr const char* kRestoreTraces1 = "INSERT INTO traces (trace_id, session_id, timer, data, properties) "
                                            "SELECT trace_id, session_id, timer, data, properties FROM traces_old;";

    // Any error is dropped. A false return makes the caller roll back the whole upgrade.
    bool exec(QSqlDatabase& db, const QString& statement)
    {
        QSqlQuery q(db);
        return q.exec(statement);
    }

    bool readVersion(QSqlDatabase& db, qint64& version)
    {
        QSqlQuery q(db);
        if (!q.exec(kReadVersion) || !q.next())
            return false;
        bool ok = false;
        version = q.value(0).toLongLong(&ok);
        return ok;
    }

    QString setVersion(int version)
    {
        return QStringLiteral("PRAGMA user_version=%1;").arg(version);
    }

    // Stops at the first statement that fails and leaves the rest unrun. The caller's rollback
    // takes back those already run.
    bool run(QSqlDatabase& db, std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements) {
            if (!exec(db, QString::fromLatin1(statement)))
                return false;
        }
        return true;
    }

    // The columns the program reads, per table, as a file of the given version has them; the
    // upgrade adds the later ones (and fails by itself on a column that only it reads). An upgrade commits before
    // anything is read, so a table of another shape (a renamed column) must be refused before it, or the failed open
    // would leave a changed file behind.
    bool shapeExpected(QSqlDatabase& db, qint64 version)
    {
        struct Table {
            const char* name;
            QStringList columns;
        };
        // Version 1 and 2 files lack the unit columns and version-1 traces lack timer_enter; those
        // columns are added to the expected lists only for versions that already have them. For
        // example, version 2 expects timer_enter but not distanceUnits.
        QStringList sessions { "session_id", "uuid", "person_id", "target_uuid", "distance", "caliber", "timer",
            "shot_count", "sample_rate", "position", "comments", "properties" };
        if (version >= 3)
            sessions << "distanceUnits"
                     << "caliberUnits";
        QStringList traces { "trace_id", "session_id", "timer", "data", "properties" };
        if (version >= 2)
            traces << "timer_enter";
        // Persons and shots have had the same expected columns since version 1, so their lists do
        // not depend on the version.
        const Table tables[] = {
            { "persons", { "person_id", "name", "name_uppercase" } },
            { "sessions", sessions },
            { "traces", traces },
            { "shots",
                { "shot_id", "trace_id", "timer", "trace_offset", "phase", "serie_index", "missed", "properties" } },
        };
        for (const Table& table : tables) {
            QSqlQuery kind(db);
            kind.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name=?;"));
            kind.addBindValue(QString::fromLatin1(table.name));
            // The name must belong to a table. A missing name, or a view or index with that name,
            // makes the file fail.
            if (!kind.exec() || !kind.next() || kind.value(0).toString() != QLatin1String("table"))
                return false;
            QSqlQuery info(db);
            // The table name comes from the fixed list above, so it is put into the text directly.
            // Column 1 of table_info holds each column's name.
            if (!info.exec(QStringLiteral("PRAGMA table_info(%1);").arg(QString::fromLatin1(table.name))))
                return false;
            QStringList present;
            while (info.next())
                present << info.value(1).toString();
            for (const QString& column : table.columns) {
                // Compared without case, as SQLite matches column names without case. Extra
                // columns are allowed; only a missing one refuses the file.
                if (!present.contains(column, Qt::CaseInsensitive))
                    return false;
            }
        }
        return true;
    }

} // namespace

bool intact(QSqlDatabase db)
{
    // quick_check reads every page of the tables without the costlier index checks.
    QSqlQuery q(db);
    // quick_check returns the single row "ok" for a sound file and otherwise one row per problem
    // found.
    if (!q.exec(QStringLiteral("PRAGMA quick_check;")) || !q.next())
        return false;
    // A second row means problems were listed, so both "ok" and the absence of more rows are
    // required.
    return q.value(0).toString() == QLatin1String("ok") && !q.next();
}

Result init(QSqlDatabase db)
{
    qint64 version = 0;
    // An unreadable version is a failure before anything is touched.
    if (!readVersion(db, version))
        return Result::Failed;
    if (version > kCurrentVersion)
        return Result::TooNew;

    if (version >= 0 && version < kCurrentVersion) {
        // The checks run before BEGIN, so a refusal here leaves no transaction open. A version-0
        // file skips the shape check because it has no tables to compare.
        if (!intact(db) || (version > 0 && !shapeExpected(db, version)) || !sqltransaction::begin(db))
            return Result::Failed;
        // Every step up to the current version in one transaction: a failure anywhere leaves the
        // file at its stored version, byte for byte.
        bool ok = true;
        // Version 0 is taken as an empty file: all four tables and their indexes are created
        // directly at version 4.
        if (version == 0) {
            ok = run(db,
                { kLegacyFormatOff, kCreatePersons, kIndexPersonsName, kCreateSessions4, kIndexSessionsUuid,
                    kIndexSessionsPerson, kIndexSessionsTimer, kCreateTraces, kIndexTracesTimer, kIndexTracesSession,
                    kCreateShots, kIndexShotsTimer, kIndexShotsTrace });
        } else {
            // The steps fall through from the stored version. Version 1 runs all three, version 2
            // runs the sessions steps from here on, and version 3 runs only the last.
            if (ok && version <= 1) {
                ok = run(db,
                    { kCopyTraces, kDropTraces, kCreateTraces, kIndexTracesTimer, kIndexTracesSession, kRestoreTraces1,
                        kDropTracesCopy });
            }
            // Leaves sessions at version 3, so the following step can copy the unit columns.
            if (ok && version <= 2) {
                ok = run(db,
                    { kCopySessions, kDropSessions, kCreateSessions3, kIndexSessionsUuid, kIndexSessionsPerson,
                        kIndexSessionsTimer, kRestoreSessions2, kDropSessionsCopy });
            }
            // Every upgraded file ends here, turning a version-3 sessions table into version 4.
            if (ok) {
                ok = run(db,
                    { kCopySessions, kDropSessions, kCreateSessions4, kIndexSessionsUuid, kIndexSessionsPerson,
                        kIndexSessionsTimer, kRestoreSessions3, kDropSessionsCopy });
            }
        }
        qint64 upgraded = 0;
        // The version is read back inside the transaction. A value other than 4 counts as a
        // failure, like a failed statement.
        if (!ok || !exec(db, setVersion(kCurrentVersion)) || !readVersion(db, upgraded)
            || upgraded != kCurrentVersion) {
            // Only this branch rolls back. On success the transaction stays open, and the caller
            // decides after its own reads and writes.
            sqltransaction::rollback(db);
            return Result::Failed;
        }
        return Result::Upgraded;
    }

    // A negative version is never upgraded: it reaches this check and fails it.
    qint64 after = 0;
    // Reached for the current version and for negative ones; it reads the version again rather
    // than trusting the first read.
    if (!readVersion(db, after) || after != kCurrentVersion)
        return Result::Failed;
    return Result::Current;
}

} // namespace schema
