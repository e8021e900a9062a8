/*
 * Tests how Storage opens SQLite files. It must create the version 4 schema in a new or empty
 * file, upgrade files written at versions 1 to 3 while keeping their rows, and refuse damaged,
 * newer, foreign or only partly upgradable files without changing a byte. Most tests build a file
 * through the sqlitecli helpers, open it with a Storage in an inner block, and let that Storage
 * end. They then read the file back through sqlitecli and compare user_version, the sqlite_master
 * lines, selected rows or a SHA-256 digest. The fixture helpers assemble an older file from the
 * stored table texts plus fixed rows, and currentSchema gives the sorted lines every new or
 * upgraded file must match.
 */
#include "records/session.h"
#include "records/shooter.h"
#include "storage/storage.h"

#include "sqlitecli.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// The table texts of each file version, as older versions of the program created them.
const QString kPersons = QStringLiteral("CREATE TABLE persons (     person_id INTEGER PRIMARY KEY,     name TEXT NOT "
                                        "NULL         CHECK(TYPEOF(name)='text'),     name_uppercase TEXT NOT NULL     "
                                        "    CHECK(TYPEOF(name_uppercase)='text'),     UNIQUE (name_uppercase) )");
// Index text shared by every version and by the current schema; the texts are compared literally
// with sqlite_master, so spacing matters.
const QString kPersonsIx = QStringLiteral("CREATE UNIQUE INDEX persons_name_ix     ON persons (name_uppercase)");
// Version 4 sessions table, used by currentSchema: kSessions3 plus the F column, which defaults to
// 0.
const QString kSessions4 = QStringLiteral(
    "CREATE TABLE sessions (    session_id INTEGER PRIMARY KEY,    uuid VARCHAR(38)        NOT NULL        "
    "CHECK(TYPEOF(uuid)='text' AND LENGTH(uuid)=38),    person_id INTEGER NOT NULL,    target_uuid VARCHAR(38)        "
    "NOT NULL        CHECK(TYPEOF(target_uuid)='text' AND LENGTH(target_uuid)=38),    distanceUnits INTEGER NOT NULL "
    "DEFAULT 2,    distance REAL NOT NULL        CHECK(TYPEOF(distance)='real'),    caliberUnits INTEGER NOT NULL "
    "DEFAULT 1,    caliber REAL NOT NULL        CHECK(TYPEOF(caliber)='real'),    timer INTEGER NOT NULL        "
    "CHECK(TYPEOF(timer)='integer' AND timer>0),    shot_count INTEGER NOT NULL        "
    "CHECK(TYPEOF(shot_count)='integer' AND shot_count>=0),    sample_rate INTEGER NOT NULL        "
    "CHECK(TYPEOF(sample_rate)='integer' AND sample_rate>=50),    position INTEGER NOT NULL        "
    "CHECK(TYPEOF(position)='integer' AND position in (0,1,2,3)),    comments TEXT,    properties BLOB NOT NULL,    "
    "result INTEGER        CHECK(TYPEOF(result)='integer'),    F INTEGER NOT NULL DEFAULT 0        "
    "CHECK(TYPEOF(F)='integer'),    UNIQUE(uuid),    FOREIGN KEY(person_id) REFERENCES persons (person_id))");
// Version 3 sessions table: kSessions2 plus distanceUnits and caliberUnits, which default to 2 and
// 1.
const QString kSessions3 = QStringLiteral(
    "CREATE TABLE sessions (    session_id INTEGER PRIMARY KEY,    uuid VARCHAR(38)        NOT NULL        "
    "CHECK(TYPEOF(uuid)='text' AND LENGTH(uuid)=38),    person_id INTEGER NOT NULL,    target_uuid VARCHAR(38)        "
    "NOT NULL        CHECK(TYPEOF(target_uuid)='text' AND LENGTH(target_uuid)=38),    distanceUnits INTEGER NOT NULL "
    "DEFAULT 2,    distance REAL NOT NULL        CHECK(TYPEOF(distance)='real'),    caliberUnits INTEGER NOT NULL "
    "DEFAULT 1,    caliber REAL NOT NULL        CHECK(TYPEOF(caliber)='real'),    timer INTEGER NOT NULL        "
    "CHECK(TYPEOF(timer)='integer' AND timer>0),    shot_count INTEGER NOT NULL        "
    "CHECK(TYPEOF(shot_count)='integer' AND shot_count>=0),    sample_rate INTEGER NOT NULL        "
    "CHECK(TYPEOF(sample_rate)='integer' AND sample_rate>=50),    position INTEGER NOT NULL        "
    "CHECK(TYPEOF(position)='integer' AND position in (0,1,2,3)),    comments TEXT,    properties BLOB NOT NULL,    "
    "result INTEGER        CHECK(TYPEOF(result)='integer'),    UNIQUE(uuid),    FOREIGN KEY(person_id) REFERENCES "
    "persons (person_id))");
// Sessions table for version 1 and 2 fixtures, with no unit columns.
const QString kSessions2 = QStringLiteral(
    "CREATE TABLE sessions (    session_id INTEGER PRIMARY KEY,    uuid VARCHAR(38)        NOT NULL        "
    "CHECK(TYPEOF(uuid)='text' AND LENGTH(uuid)=38),    person_id INTEGER NOT NULL,    target_uuid VARCHAR(38)        "
    "NOT NULL        CHECK(TYPEOF(target_uuid)='text' AND LENGTH(target_uuid)=38),    distance REAL NOT NULL        "
    "CHECK(TYPEOF(distance)='real'),    caliber REAL NOT NULL        CHECK(TYPEOF(caliber)='real'),    timer INTEGER "
    "NOT NULL        CHECK(TYPEOF(timer)='integer' AND timer>0),    shot_count INTEGER NOT NULL        "
    "CHECK(TYPEOF(shot_count)='integer' AND shot_count>=0),    sample_rate INTEGER NOT NULL        "
    "CHECK(TYPEOF(sample_rate)='integer' AND sample_rate>=50),    position INTEGER NOT NULL        "
    "CHECK(TYPEOF(position)='integer' AND position in (0,1,2,3)),    comments TEXT,    properties BLOB NOT NULL,    "
    "result INTEGER        CHECK(TYPEOF(result)='integer'),    UNIQUE(uuid),    FOREIGN KEY(person_id) REFERENCES "
    "persons (person_id))");
// Index texts for all three row tables; fixture and currentSchema use the same ones, so the
// upgrade must leave them unchanged.
const QString kSessionsUuidIx = QStringLiteral("CREATE UNIQUE INDEX sessions_uuid_ix ON sessions (uuid)");
const QString kSessionsPersonIx = QStringLiteral("CREATE INDEX sessions_person_id_ix ON sessions (person_id)");
const QString kSessionsTimerIx = QStringLiteral("CREATE INDEX sessions_timer_ix ON sessions (timer ASC)");
const QString kTracesTimerIx = QStringLiteral("CREATE INDEX traces_timer_ix ON traces (timer ASC)");
const QString kTracesSessionIx = QStringLiteral("CREATE INDEX traces_session_id_ix ON traces (session_id)");
const QString kShotsTimerIx = QStringLiteral("CREATE INDEX shots_timer_ix ON shots (timer ASC)");
const QString kShotsTraceIx = QStringLiteral("CREATE INDEX shots_trace_id_ix ON shots (trace_id)");
// Traces table from version 2 on and in the current schema: kTraces1 plus timer_enter, which
// defaults to -1.
const QString kTraces2
    = QStringLiteral("CREATE TABLE traces (     trace_id INTEGER PRIMARY KEY,     session_id INTEGER NOT NULL,     "
                     "timer INTEGER NOT NULL         CHECK(TYPEOF(timer)='integer' AND timer>0),     timer_enter "
                     "INTEGER NOT NULL DEFAULT -1        CHECK(TYPEOF(timer_enter)='integer'),     data BLOB NOT NULL, "
                     "    properties BLOB NOT NULL,     FOREIGN KEY(session_id) REFERENCES sessions (session_id) )");
// Traces table for version 1 fixtures only, without timer_enter.
const QString kTraces1 = QStringLiteral(
    "CREATE TABLE traces (     trace_id INTEGER PRIMARY KEY,     session_id INTEGER NOT NULL,     timer INTEGER NOT "
    "NULL         CHECK(TYPEOF(timer)='integer' AND timer>0),     data BLOB NOT NULL,     properties BLOB NOT NULL,    "
    " FOREIGN KEY(session_id) REFERENCES sessions (session_id) )");
// The shots table text is the same in every version, so fixture and currentSchema share it.
const QString kShots
    = QStringLiteral("CREATE TABLE shots (     shot_id INTEGER PRIMARY KEY,     trace_id INTEGER NOT NULL,     timer "
                     "INTEGER NOT NULL         CHECK(TYPEOF(timer)='integer' AND timer>0),     trace_offset INTEGER "
                     "NOT NULL         CHECK(TYPEOF(trace_offset)='integer' AND trace_offset>=0),     phase REAL       "
                     "  CHECK(phase ISNULL OR (TYPEOF(phase)='real' and phase >= 0 and phase <= 1)),     serie_index "
                     "INTEGER NOT NULL         CHECK(TYPEOF(serie_index)='integer' AND serie_index>=0),     missed "
                     "INTEGER NOT NULL         CHECK(TYPEOF(missed)='integer'),     properties BLOB NOT NULL,     "
                     "FOREIGN KEY(trace_id) REFERENCES traces (trace_id) )");

// Builds the lines schemaOf reads from a current file, in its "type|name|sql" form.
QStringList currentSchema()
{
    // Twelve lines: four tables and eight indexes; automatic indexes from UNIQUE constraints are
    // not listed because schemaOf skips rows whose sql is NULL.
    QStringList schema {
        QStringLiteral("index|persons_name_ix|") + kPersonsIx,
        QStringLiteral("table|persons|") + kPersons,
        QStringLiteral("table|sessions|") + kSessions4,
        QStringLiteral("index|sessions_person_id_ix|") + kSessionsPersonIx,
        QStringLiteral("index|sessions_timer_ix|") + kSessionsTimerIx,
        QStringLiteral("index|sessions_uuid_ix|") + kSessionsUuidIx,
        QStringLiteral("table|shots|") + kShots,
        QStringLiteral("index|shots_timer_ix|") + kShotsTimerIx,
        QStringLiteral("index|shots_trace_id_ix|") + kShotsTraceIx,
        QStringLiteral("table|traces|") + kTraces2,
        QStringLiteral("index|traces_session_id_ix|") + kTracesSessionIx,
        QStringLiteral("index|traces_timer_ix|") + kTracesTimerIx,
    };
    // Sorted so the comparison does not depend on the order in which the file created its tables
    // and indexes.
    schema.sort();
    return schema;
}

// Reads one "type|name|sql" line per sqlite_master row that has SQL text, sorted like
// currentSchema.
QStringList schemaOf(const QString& file)
{
    QStringList schema = sqlitecli::run(file,
        QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                       "WHERE sql IS NOT NULL;"));
    schema.sort();
    return schema;
}

// Digest of the whole file's bytes, taken before and after a refused open to prove nothing was
// written.
QByteArray sha256(const QString& file)
{
    return QCryptographicHash::hash(sqlitecli::bytes(file), QCryptographicHash::Sha256);
}

// Joins table texts into one script; the texts carry no semicolon, so {"A","B"} becomes "A;\nB;",
// which rows can follow directly.
QString statements(const QStringList& list)
{
    return list.join(QStringLiteral(";\n")) + QLatin1Char(';');
}

// One person with id 1 and three traces of session 5 with gapped ids 3, 7 and 20, each holding one
// shot. The traces omit timer_enter, so a version 2 or 3 file takes its default -1, and a version
// 1 file, which lacks the column, gets -1 from the upgrade.
const QString kRows = QStringLiteral(
    "INSERT INTO persons (person_id, name, name_uppercase) VALUES (1, 'Anna', 'ANNA');"
    "INSERT INTO traces (trace_id, session_id, timer, data, properties) VALUES "
    "(3, 5, 1600000000100, X'01', X'02'), (7, 5, 1600000005000, X'03', X'04'), (20, 5, 1600000009000, X'05', X'06');"
    "INSERT INTO shots (shot_id, trace_id, timer, trace_offset, phase, serie_index, missed, properties) VALUES "
    "(1, 3, 1600000000200, 10, 1.0, 0, 0, X'00'), (2, 7, 1600000005300, 20, 0.5, 0, 0, X'00'),"
    "(9, 20, 1600000009400, 30, NULL, 1, 1, X'00');");

// Session 5 without unit columns, as versions 1 and 2 store it; its result 27 and comment must
// survive the upgrade.
const QString kSession2Row = QStringLiteral(
    "INSERT INTO sessions (session_id, uuid, person_id, target_uuid, distance, caliber, timer, shot_count, "
    "sample_rate, position, comments, properties, result) VALUES (5, '{11111111-2222-3333-4444-555555555555}', 1, "
    "'{66666666-7777-8888-9999-AAAAAAAAAAAA}', 10.0, 4.5, 1600000000000, 3, 100, 3, 'windy', X'00', 27);");
// Session 5 with explicit units 3 and 4, so an upgrade from version 3 must keep them rather than
// reset them to the defaults.
const QString kSession3Row = QStringLiteral(
    "INSERT INTO sessions (session_id, uuid, person_id, target_uuid, distanceUnits, distance, caliberUnits, caliber, "
    "timer, shot_count, sample_rate, position, comments, properties, result) VALUES (5, "
    "'{11111111-2222-3333-4444-555555555555}', 1, '{66666666-7777-8888-9999-AAAAAAAAAAAA}', 3, 25.0, 4, 0.177, "
    "1600000000000, 3, 100, 3, 'windy', X'00', 27);");

QString fixture(int version, const QString& sessionsTable)
{
    const QString traces = version == 1 ? kTraces1 : kTraces2;
    const QString sessionRow = version == 3 ? kSession3Row : kSession2Row;
    return statements({ kPersons, kPersonsIx, sessionsTable, kSessionsUuidIx, kSessionsPersonIx, kSessionsTimerIx,
               traces, kTracesTimerIx, kTracesSessionIx, kShots, kShotsTimerIx, kShotsTraceIx })
        + sessionRow + kRows + QStringLiteral("PRAGMA user_version=%1;").arg(version);
}

} // namespace

// Test case for opening, creating, upgrading and refusing storage files. Each test takes its own
// file from one temporary folder and its own connection name, so no test sees another's file or Qt
// connection. Shared checks for a refused file live in refusedUntouched.
class TestSchema : public QObject {
    Q_OBJECT

private:
    // Holds every test file; the folder is removed with the test object.
    QTemporaryDir m_dir;
    // Counter behind newFile, so each call yields a new name.
    int m_files = 0;

    // Returns db1.dat, db2.dat and so on in the temporary folder; the file itself is not created
    // here.
    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.dat").arg(++m_files)); }
    // A fresh UUID per call keeps names unique, so a connection left behind by one test cannot
    // satisfy or break another test's QSqlDatabase::contains check.
    static QString connectionName() { return QStringLiteral("kavri-test-%1").arg(QUuid::createUuid().toString()); }

    // Opening the file fails as a database failure, loads nothing, leaves no connection behind and
    // keeps the file byte for byte at its version.
    static void refusedUntouched(const QString& file, int version)
    {
        // Digest taken before the open, so any write by Storage, even a rolled-back one that
        // rewrites pages, shows up as a changed digest.
        const QByteArray before = sha256(file);
        Storage storage;
        const QString name = connectionName();
        QVERIFY(!storage.createConnection(file, name));
        QCOMPARE(storage.state(), Storage::errorDatabaseFailure);
        // The failed open must also remove the Qt connection it registered under this name.
        QVERIFY(!QSqlDatabase::contains(name));
        QCOMPARE(storage.sessions()->count(), 0);
        QCOMPARE(sha256(file), before);
        // Read after the open, this confirms the stored version was not raised by an upgrade that
        // was later abandoned.
        QCOMPARE(sqlitecli::value(file, QStringLiteral("PRAGMA user_version;")), QString::number(version));
    }

private slots:
    // Every test writes into m_dir, so this stops the run early if the folder could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void newFileSchema()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        {
            Storage storage;
            // Counts stateChanged emissions so the test can require exactly one for a successful
            // open.
            QSignalSpy states(&storage, &Storage::stateChanged);
            QVERIFY(storage.createConnection(file, connectionName()));
            QCOMPARE(storage.state(), Storage::opened);
            QCOMPARE(storage.stateName(), QStringLiteral("opened"));
            QCOMPARE(states.count(), 1);
        }
        // Read after the block ends and the Storage is gone, so the file is examined as the
        // program leaves it.
        QCOMPARE(sqlitecli::value(file, QStringLiteral("PRAGMA user_version;")), QStringLiteral("4"));
        QCOMPARE(schemaOf(file), currentSchema());

        // A second opening only reads: the file keeps every byte.
        const QByteArray before = sqlitecli::bytes(file);
        // Opening a version 4 file again must neither upgrade nor rewrite it; the byte comparison
        // below checks this.
        Storage again;
        QVERIFY(again.createConnection(file, connectionName()));
        again.closeConnection();
        QCOMPARE(sqlitecli::bytes(file), before);
    }

    // Each row gives a starting version, its sessions table, and the expected
    // "distanceUnits|distance|caliberUnits|caliber|F|result|comments" row. Versions 1 and 2 end
    // with units 2 and 1, the column defaults; version 3 keeps its 3 and 4. F is 0 in every case.
    void upgrades_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("sessionsTable");
        QTest::addColumn<QString>("units");
        QTest::newRow("from 1") << 1 << kSessions2 << QStringLiteral("2|10.0|1|4.5|0|27|windy");
        QTest::newRow("from 2") << 2 << kSessions2 << QStringLiteral("2|10.0|1|4.5|0|27|windy");
        QTest::newRow("from 3") << 3 << kSessions3 << QStringLiteral("3|25.0|4|0.177|0|27|windy");
    }

    // Upgrades a populated older file and checks that the loaded records, the final schema and the
    // stored rows all match.
    void upgrades()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, version);
        QFETCH(QString, sessionsTable);
        QFETCH(QString, units);
        const QString file = newFile();
        // The fixture script must produce no output lines before the test relies on the file.
        QVERIFY(sqlitecli::run(file, fixture(version, sessionsTable)).isEmpty());
        {
            Storage storage;
            QVERIFY(storage.createConnection(file, connectionName()));
            QCOMPARE(storage.state(), Storage::opened);
            QCOMPARE(storage.shooters()->count(), 1);
            QCOMPARE(storage.sessions()->count(), 1);
            // Session id 5 from the old file is kept as the storage id.
            QCOMPARE(storage.sessions()->at(0)->storageId(), 5);
            // The session is linked to the one loaded shooter, through person_id 1 from kRows.
            QCOMPARE(storage.sessions()->at(0)->shooter(), storage.shooters()->at(0));
        }
        QCOMPARE(sqlitecli::value(file, QStringLiteral("PRAGMA user_version;")), QStringLiteral("4"));
        QCOMPARE(schemaOf(file), currentSchema());
        QCOMPARE(sqlitecli::value(file,
                     QStringLiteral("SELECT distanceUnits, distance, caliberUnits, caliber, F, "
                                    "result, comments FROM sessions;")),
            units);
        // Trace ids with gaps survive, so every shot still names its own trace.
        QCOMPARE(sqlitecli::run(file,
                     QStringLiteral("SELECT trace_id, timer_enter, hex(data) FROM traces ORDER BY "
                                    "trace_id;")),
            QStringList({ "3|-1|01", "7|-1|03", "20|-1|05" }));
        // Shot ids stay unchanged, and each still points at trace 3, 7 or 20.
        QCOMPARE(sqlitecli::run(file, QStringLiteral("SELECT shot_id, trace_id FROM shots ORDER BY shot_id;")),
            QStringList({ "1|3", "2|7", "9|20" }));
    }

    // A step that fails undoes every step before it: the file stays at its stored version, byte
    // for byte, and the state tells the application that the database failed.
    void failedUpgradeStep_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("sessionsTable");
        QString noResult2 = kSessions2;
        // replace removes nothing unless the spacing matches kSessions2 exactly, so the pattern
        // copies its four leading spaces and eight inner ones.
        noResult2.replace(QStringLiteral("    result INTEGER        CHECK(TYPEOF(result)='integer'),"), QString());
        QString noResult3 = kSessions3;
        noResult3.replace(QStringLiteral("    result INTEGER        CHECK(TYPEOF(result)='integer'),"), QString());
        // A version 1 file also starts from kSessions2, so it reaches the same step through the
        // earlier one; that earlier step must be undone too.
        QTest::newRow("2 to 3 of a version 1 file") << 1 << noResult2;
        QTest::newRow("2 to 3") << 2 << noResult2;
        QTest::newRow("3 to 4") << 3 << noResult3;
    }

    void failedUpgradeStep()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, version);
        QFETCH(QString, sessionsTable);
        const QString file = newFile();
        // The session rows name result in both their column list and their values; both are cut so
        // the inserts fit the table without result. Both session row texts end this way.
        QString rows = fixture(version, sessionsTable);
        rows.replace(QStringLiteral(", properties, result)"), QStringLiteral(", properties)"));
        rows.replace(QStringLiteral("X'00', 27);"), QStringLiteral("X'00');"));
        QVERIFY(sqlitecli::run(file, rows).isEmpty());
        refusedUntouched(file, version);
        // The table texts stay at their old forms, showing that no finished step was kept.
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='sessions';")),
            sessionsTable);
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='traces';")),
            version == 1 ? kTraces1 : kTraces2);
    }

    // The session's person is missing, so the open writes a placeholder shooter after the upgrade.
    // Where another person already holds the placeholder's upper-case name, that write fails and
    // the open with it: the upgrade must not be saved either. Where it succeeds, the upgrade, the
    // placeholder and the removal of what a copy cut short left are saved together.
    void upgradeSavedOnlyWithOpen_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("collides");
        for (int version : { 1, 2, 3 }) {
            QTest::addRow("version %d, placeholder name taken", version) << version << true;
            QTest::addRow("version %d, placeholder written", version) << version << false;
        }
    }

    // Adds a person, points session 5 at person 7, which does not exist, and adds session 6 with
    // trace 30. The open must either keep everything or nothing.
    void upgradeSavedOnlyWithOpen()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, version);
        QFETCH(bool, collides);
        const QString file = newFile();
        QVERIFY(sqlitecli::run(file, fixture(version, version == 3 ? kSessions3 : kSessions2)).isEmpty());
        // Person 2's upper-case name is UNKNOWN_SHOOTER_7 when it should collide, and otherwise
        // its own. Session 6 has person 0 and a uuid wrapped in asterisks instead of braces.
        QVERIFY(sqlitecli::run(file,
            QStringLiteral("INSERT INTO persons (person_id, name, name_uppercase) VALUES (2, 'Zed', '%1');"
                           "UPDATE sessions SET person_id=7;"
                           "INSERT INTO sessions (session_id, uuid, person_id, target_uuid, distance, caliber, timer, "
                           "shot_count, sample_rate, position, comments, properties, result) VALUES (6, "
                           "'*11111111-2222-3333-4444-666666666666*', 0, '{66666666-7777-8888-9999-AAAAAAAAAAAA}', "
                           "10.0, 4.5, 1600000001000, 0, 100, 3, '', X'00', 0);"
                           "INSERT INTO traces (trace_id, session_id, timer, data, properties) VALUES "
                           "(30, 6, 1600000001100, X'01', X'02');")
                .arg(collides ? QStringLiteral("UNKNOWN_SHOOTER_7") : QStringLiteral("ZED")))
                    .isEmpty());
        // With the name taken, the open must log the placeholder warning and then leave the file
        // exactly at its old version.
        if (collides) {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("placeholder shooters .* could not be written")));
            refusedUntouched(file, version);
            return;
        }
        {
            Storage storage;
            QVERIFY(storage.createConnection(file, connectionName()));
            QCOMPARE(storage.sessions()->count(), 1);
            // The placeholder for person_id 7 is named unknown_shooter_7; its upper-case form is
            // the value the colliding row uses.
            QCOMPARE(storage.sessions()->at(0)->shooter()->name(), QStringLiteral("unknown_shooter_7"));
        }
        QCOMPARE(sqlitecli::value(file, QStringLiteral("PRAGMA user_version;")), QStringLiteral("4"));
        QCOMPARE(schemaOf(file), currentSchema());
        // The placeholder takes the next id after person 2, so it sorts last.
        QCOMPARE(sqlitecli::run(file, QStringLiteral("SELECT name FROM persons ORDER BY person_id;")),
            QStringList({ "Anna", "Zed", "unknown_shooter_7" }));
        // Session 6 and its trace 30 are gone after the open, and session 5 and its traces remain.
        QCOMPARE(sqlitecli::run(file, QStringLiteral("SELECT session_id FROM sessions;")), QStringList({ "5" }));
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT group_concat(trace_id) FROM traces;")),
            QStringLiteral("3,7,20"));
    }

    // An older file with a column renamed by one letter, in a table the upgrade does not rebuild,
    // is refused before the upgrade writes: the failed open leaves every byte as it was.
    void renamedColumnLeavesFileUnchanged_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("version 3, persons id") << 3 << "persons"
                                               << "person_id"
                                               << "person_ie";
        QTest::newRow("version 2, persons name") << 2 << "persons"
                                                 << "name"
                                                 << "nama";
        QTest::newRow("version 3, traces data") << 3 << "traces"
                                                << "data"
                                                << "dato";
        QTest::newRow("version 2, traces entry time") << 2 << "traces"
                                                      << "timer_enter"
                                                      << "timer_entes";
        QTest::newRow("version 1, shots offset") << 1 << "shots"
                                                 << "trace_offset"
                                                 << "trace_offsex";
    }

    // Builds an older file, renames one column with ALTER TABLE, then expects a refusal that
    // leaves the file at its version, byte for byte.
    void renamedColumnLeavesFileUnchanged()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, version);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, renamed);
        const QString file = newFile();
        QVERIFY(sqlitecli::run(file, fixture(version, version == 3 ? kSessions3 : kSessions2)).isEmpty());
        QVERIFY(
            sqlitecli::run(file, QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3;").arg(table, column, renamed))
                .isEmpty());
        refusedUntouched(file, version);
    }

    // A damaged file is refused before anything is written to it, whatever its version.
    void damagedFileUntouched_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("table");
        QTest::newRow("version 3, shooters page") << 3 << QStringLiteral("persons");
        QTest::newRow("version 1, shots page") << 1 << QStringLiteral("shots");
        QTest::newRow("version 0, foreign table page") << 0 << QStringLiteral("notes");
    }

    void damagedFileUntouched()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, version);
        QFETCH(QString, table);
        const QString file = newFile();
        // A version 0 file gets only a two-row notes table; any other version gets the usual
        // fixture.
        const QString setup = version == 0
            ? QStringLiteral("CREATE TABLE notes (x); INSERT INTO notes VALUES ('a'), ('b');")
            : fixture(version, version == 3 ? kSessions3 : kSessions2);
        QVERIFY(sqlitecli::run(file, setup).isEmpty());
        // Page size and the table's root page are read before the damage, while the file is still
        // whole.
        const int pageSize = sqlitecli::value(file, QStringLiteral("PRAGMA page_size;")).toInt();
        const int page
            = sqlitecli::value(file, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1';").arg(table))
                  .toInt();
        // Page 1 holds the database header and sqlite_master, so a root page above 1 keeps the
        // file openable and leaves the damage to be found inside the table.
        QVERIFY(pageSize >= 512 && page > 1);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Pages are numbered from 1, so page 3 at 4096 bytes starts at offset 8192; the qint64
            // cast keeps the product from overflowing int.
            QVERIFY(f.seek(qint64(page - 1) * pageSize));
            // Overwrites the whole root page with one repeated byte value.
            QCOMPARE(f.write(QByteArray(pageSize, char(0xA5))), qint64(pageSize));
        }
        refusedUntouched(file, version);
    }

    // A zero-length file must be treated like a new one and receive the full current schema.
    void zeroLengthFileIsNew()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        {
            QFile f(file);
            // Opening for writing creates the empty file, which is closed again when the block
            // ends.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        {
            Storage storage;
            QVERIFY(storage.createConnection(file, connectionName()));
            QCOMPARE(storage.state(), Storage::opened);
        }
        QCOMPARE(schemaOf(file), currentSchema());
    }

    // Files this program must not or cannot use: each ends in its state, loads nothing, leaves no
    // connection behind and keeps the file exactly as it was.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("state");
        // A user_version above 4 is refused as unsupported rather than as a database failure.
        QTest::newRow("newer version 5") << QStringLiteral(
            "CREATE TABLE persons (x); INSERT INTO persons VALUES (1); PRAGMA user_version=5;")
                                         << QByteArray() << int(Storage::errorUnsupportedFormatVersion);
        QTest::newRow("negative version") << QStringLiteral("CREATE TABLE notes (x); PRAGMA user_version=-3;")
                                          << QByteArray() << int(Storage::errorDatabaseFailure);
        // Plain text repeated 200 times, so the file is longer than a database header yet is not a
        // database.
        QTest::newRow("not a database") << QString()
                                        << QByteArray("this is a shopping list, not a database\n").repeated(200)
                                        << int(Storage::errorDatabaseFailure);
        // A version 0 file whose own persons table clashes with the one the program would add.
        QTest::newRow("version 0 with its own persons table") << QStringLiteral("CREATE TABLE persons (nickname TEXT);")
                                                              << QByteArray() << int(Storage::errorDatabaseFailure);
    }

    void refusedFiles()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, setup);
        QFETCH(QByteArray, content);
        QFETCH(int, state);
        const QString file = newFile();
        // An empty setup means the row supplies raw bytes instead of a script.
        if (!setup.isEmpty()) {
            QVERIFY(sqlitecli::run(file, setup).isEmpty());
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Raw bytes rather than a digest, so a failure can show exactly what changed.
        const QByteArray before = sqlitecli::bytes(file);

        Storage storage;
        QSignalSpy states(&storage, &Storage::stateChanged);
        const QString name = connectionName();
        QVERIFY(!storage.createConnection(file, name));
        QCOMPARE(int(storage.state()), state);
        // A refusal must still emit exactly one stateChanged, moving to the error state.
        QCOMPARE(states.count(), 1);
        QCOMPARE(storage.shooters()->count(), 0);
        QCOMPARE(storage.sessions()->count(), 0);
        QVERIFY(!QSqlDatabase::contains(name));
        QCOMPARE(sqlitecli::bytes(file), before);
    }

    // Needs no sqlite3 command, since nothing is written or read through sqlitecli.
    void missingFolder()
    {
        Storage storage;
        const QString name = connectionName();
        QVERIFY(!storage.createConnection(m_dir.filePath(QStringLiteral("no/such/folder/storage.dat")), name));
        // A path whose folder does not exist gives its own state rather than a database failure.
        QCOMPARE(storage.state(), Storage::errorFileNotFound);
        QCOMPARE(storage.stateName(), QStringLiteral("errorFileNotFound"));
        QVERIFY(!QSqlDatabase::contains(name));
    }

    // A version 0 file holding only a foreign table is opened, and the program's tables are added
    // beside it.
    void tablesAddedNextToForeignOnes()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        QVERIFY(sqlitecli::run(file, QStringLiteral("CREATE TABLE notes (x); INSERT INTO notes VALUES ('kept');"))
                    .isEmpty());
        {
            Storage storage;
            QVERIFY(storage.createConnection(file, connectionName()));
        }
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT x FROM notes;")), QStringLiteral("kept"));
        // Five tables: notes plus persons, sessions, traces and shots.
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table';")),
            QStringLiteral("5"));
    }

    // A second createConnection on the same Storage must remove the first Qt connection before
    // registering the new one.
    void secondConnectionReplacesFirst()
    {
        const QString first = connectionName();
        const QString second = connectionName();
        Storage storage;
        QVERIFY(storage.createConnection(newFile(), first));
        QVERIFY(QSqlDatabase::contains(first));
        QVERIFY(storage.createConnection(newFile(), second));
        QVERIFY(!QSqlDatabase::contains(first));
        QVERIFY(QSqlDatabase::contains(second));
        QCOMPARE(storage.connectionName(), second);
        // Closing removes the current connection and returns the state to closed.
        storage.closeConnection();
        QVERIFY(!QSqlDatabase::contains(second));
        QCOMPARE(storage.state(), Storage::closed);
    }

    // Checks that set_state emits only on a real change to a known state.
    void stateSetter()
    {
        Storage storage;
        QSignalSpy states(&storage, &Storage::stateChanged);
        // A new Storage is already closed, so setting closed emits nothing; value 17 is not one of
        // the states and is ignored.
        storage.set_state(Storage::closed);
        storage.set_state(static_cast<Storage::State>(17));
        QCOMPARE(states.count(), 0);
        storage.set_state(Storage::errorDatabaseFailure);
        // Setting the same error state twice emits only once.
        storage.set_state(Storage::errorDatabaseFailure);
        QCOMPARE(states.count(), 1);
        // reset_state returns to closed and emits, which makes the second emission.
        storage.reset_state();
        QCOMPARE(storage.state(), Storage::closed);
        QCOMPARE(states.count(), 2);
        // The state list model holds five rows, one for each state these tests use.
        QCOMPARE(storage.enumStorageState()->rowCount(), 5);
    }
};

// Builds main with a QCoreApplication, since these tests need no GUI.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
