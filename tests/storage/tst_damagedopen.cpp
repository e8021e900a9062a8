#include "jobfixture.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace jobfixture;
using namespace sessionbuilder;

namespace {

// The session rows of a fixture point at this person, which has no row.
constexpr int kMissingPerson = 77;
const QString kPlaceholder = QStringLiteral("unknown_shooter_%1").arg(kMissingPerson);

QByteArray sha256(const QString& file)
{
    return QCryptographicHash::hash(bytes(file), QCryptographicHash::Sha256).toHex();
}

int pageSize(const QString& file)
{
    return sqlitecli::value(file, QStringLiteral("PRAGMA page_size;")).toInt();
}

int rootPage(const QString& file, const QString& name)
{
    return sqlitecli::value(file, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1';").arg(name))
        .toInt();
}

// Zeroes the b-tree header at the start of the named index's root page (not page 1, so no file
// header comes first), as a few changed bytes in a shared file do; SQLite refuses every write
// through that index.
bool damageIndex(const QString& file, const QString& index)
{
    const int size = pageSize(file);
    const int page = rootPage(file, index);
    if (size < 512 || page < 2)
        return false;
    QFile f(file);
    return f.open(QIODevice::ReadWrite) && f.seek(qint64(page - 1) * size) && f.write(QByteArray(12, '\0')) == 12;
}

// Changes the row id stored in the second cell of the sessions table's only page to 100, so that
// the row ids are out of order there. SQLite reads such a page in cell order, but a cursor that
// seeks its row again after a rollback lands before rows it has already read.
bool disorderSessions(const QString& file)
{
    const int size = pageSize(file);
    const int page = rootPage(file, QStringLiteral("sessions"));
    if (size < 512 || page < 2)
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(page - 1) * size))
        return false;
    QByteArray data = f.read(size);
    // a table leaf page with at least two cells
    if (data.size() != size || data.at(0) != 0x0D || ((uchar(data.at(3)) << 8) | uchar(data.at(4))) < 2)
        return false;
    int at = (uchar(data.at(10)) << 8) | uchar(data.at(11));
    // the cell starts with its payload size, a varint; the one-byte row id follows
    while (at < size && (uchar(data.at(at)) & 0x80))
        ++at;
    ++at;
    if (at >= size || uchar(data.at(at)) != 2)
        return false;
    return f.seek(qint64(page - 1) * size + at) && f.write(QByteArray(1, char(100))) == 1;
}

} // namespace

// A session row whose person is missing gets a placeholder shooter, which the open writes. When
// that write fails (a damaged persons index, a refusing trigger), the open and an import of such a
// file end with an error instead of starting their read again forever, and leave the file as it was.
class TestDamagedOpen : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    QString newFile(const QString& suffix)
    {
        return m_dir.filePath(QStringLiteral("f%1%2").arg(++m_files).arg(suffix));
    }

    // A file written by the program with sessions of Anna, Bo and Bo (row ids 1 to 3). orphans:
    // how many of Bo's sessions point at missing persons (kMissingPerson, then the ids after it),
    // the first is row 3; index: the index whose page is damaged, if any; disordered: row 2 is
    // numbered 100 on the page, so that seeking row 3 again lands on it; refused: a person name
    // that a trigger refuses to insert; unfinished: a copy cut short left a stand-in session row
    // with a trace and a shot, and a trace with a shot whose session row is gone.
    QString fixture(const QString& suffix, int orphans, const QString& index, bool disordered,
        const QString& refused = QString(), bool unfinished = false)
    {
        const QString file = newFile(suffix);
        {
            auto storage = open(file);
            if (!storage)
                return QString();
            for (const QString& name : { QStringLiteral("Anna"), QStringLiteral("Bo"), QStringLiteral("Bo") }) {
                if (!stored(*storage, name, Shape { 1, 20, 1, true }))
                    return QString();
            }
        }
        QString sql;
        for (int i = 0; i < orphans; ++i) {
            sql += QStringLiteral("UPDATE sessions SET person_id=%1 WHERE session_id=(SELECT max(session_id) FROM "
                                  "sessions WHERE person_id=(SELECT person_id FROM persons WHERE name='Bo'));")
                       .arg(kMissingPerson + i);
        }
        if (unfinished) {
            sql += QStringLiteral(
                "INSERT INTO sessions (uuid, person_id, target_uuid, distance, caliber, timer, shot_count, "
                "sample_rate, position, comments, properties, result) SELECT '*' || substr(uuid, 2, 36) || '*', 0, "
                "target_uuid, distance, caliber, timer, shot_count, sample_rate, position, comments, properties, "
                "result FROM sessions WHERE session_id=1;"
                "INSERT INTO traces (session_id, timer, timer_enter, data, properties) SELECT (SELECT "
                "max(session_id) FROM sessions), timer, timer_enter, data, properties FROM traces WHERE session_id=1;"
                "INSERT INTO shots (trace_id, timer, trace_offset, phase, serie_index, missed, properties) SELECT "
                "(SELECT max(trace_id) FROM traces), timer, trace_offset, phase, serie_index, missed, properties FROM "
                "shots WHERE shot_id=1;"
                "INSERT INTO traces (session_id, timer, timer_enter, data, properties) SELECT 99, timer, "
                "timer_enter, data, properties FROM traces WHERE session_id=1;"
                "INSERT INTO shots (trace_id, timer, trace_offset, phase, serie_index, missed, properties) SELECT "
                "(SELECT max(trace_id) FROM traces), timer, trace_offset, phase, serie_index, missed, properties FROM "
                "shots WHERE shot_id=1;");
        }
        if (!refused.isEmpty()) {
            sql += QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON persons WHEN NEW.name='%1' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                       .arg(refused);
        }
        if (!sql.isEmpty() && !sqlitecli::run(file, sql).isEmpty())
            return QString();
        if (!index.isEmpty() && !damageIndex(file, index))
            return QString();
        if (disordered && !disorderSessions(file))
            return QString();
        return file;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        makeTargets(this);
    }

    void openEnds_data()
    {
        QTest::addColumn<int>("orphans");
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("disordered");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("unfinished");
        QTest::addColumn<bool>("opens");
        const QString nameIndex = QStringLiteral("persons_name_ix");
        const QString uniqueIndex = QStringLiteral("sqlite_autoindex_persons_1");
        QTest::newRow("missing person, name index and sessions damaged")
            << 1 << nameIndex << true << QString() << false << false;
        QTest::newRow("missing person, unique index and sessions damaged")
            << 1 << uniqueIndex << true << QString() << false << false;
        QTest::newRow("missing person, name index damaged") << 1 << nameIndex << false << QString() << false << false;
        // The first placeholder is written, the second refused: the first must not stay behind.
        QTest::newRow("two missing persons, second refused")
            << 2 << QString() << false << QStringLiteral("unknown_shooter_%1").arg(kMissingPerson + 1) << false
            << false;
        QTest::newRow("damaged pages alone") << 0 << nameIndex << true << QString() << false << true;
        QTest::newRow("missing person alone") << 1 << QString() << false << QString() << false << true;
        // What a copy cut short left is removed only by an open that succeeds: a failed one
        // leaves the file as it was, leftovers and all.
        QTest::newRow("missing person, name index damaged, unfinished copy")
            << 1 << nameIndex << false << QString() << true << false;
        QTest::newRow("unfinished copy alone") << 0 << QString() << false << QString() << true << true;
    }

    void openEnds()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, orphans);
        QFETCH(QString, index);
        QFETCH(bool, disordered);
        QFETCH(QString, refused);
        QFETCH(bool, unfinished);
        QFETCH(bool, opens);
        const QString file = fixture(QStringLiteral(".dat"), orphans, index, disordered, refused, unfinished);
        QVERIFY(!file.isEmpty());
        const QByteArray before = sha256(file);

        if (!opens)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("placeholder shooters .* could not be written")));
        // The disordered page makes a session's traces seem to have lost it; they stay.
        if (opens && disordered)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the file is damaged")));
        Storage storage;
        QSignalSpy states(&storage, &Storage::stateChanged);
        QCOMPARE(storage.createConnection(file, connectionName()), opens);
        QCOMPARE(states.count(), 1);
        if (!opens) {
            QCOMPARE(storage.state(), Storage::errorDatabaseFailure);
            QVERIFY(storage.connectionName().isEmpty());
            QVERIFY(storage.sessions()->isEmpty());
            QCOMPARE(sha256(file), before);
            return;
        }
        QCOMPARE(storage.state(), Storage::opened);
        QCOMPARE(storage.sessions()->count(), 3);
        QStringList names;
        for (int i = 0; i < storage.sessions()->count(); ++i)
            names << storage.sessions()->at(i)->shooter()->name();
        names.sort();
        QCOMPARE(names,
            orphans ? QStringList({ QStringLiteral("Anna"), QStringLiteral("Bo"), kPlaceholder })
                    : QStringList({ QStringLiteral("Anna"), QStringLiteral("Bo"), QStringLiteral("Bo") }));
        if (!orphans && !unfinished)
            QCOMPARE(sha256(file), before);
        if (unfinished)
            QCOMPARE(census(file), QStringLiteral("%1|3|3|3").arg(orphans ? 3 : 2));
    }

    // The import opens its copy of such a file as a second storage, on the GUI thread: the job ends
    // with one error, the source stays as it was, no temporary file stays, and this storage goes on.
    void importEnds_data()
    {
        QTest::addColumn<QString>("index");
        QTest::newRow("name index damaged") << "persons_name_ix";
        QTest::newRow("unique index damaged") << "sqlite_autoindex_persons_1";
    }

    void importEnds()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, index);
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp%1").arg(++m_files)));
        const QString source = fixture(QStringLiteral(".kavri-quorix"), 1, index, true);
        QVERIFY(!source.isEmpty());
        const QByteArray sourceHash = sha256(source);
        const QString file = newFile(QStringLiteral(".dat"));
        auto storage = open(file);
        QVERIFY(storage);
        QVERIFY(stored(*storage, QStringLiteral("Cleo")));
        const QByteArray mainBytes = bytes(file);

        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("placeholder shooters .* could not be written")));
        QSignalSpy errors(storage.get(), &Storage::error);
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        // Driven by the job timer, as in the program.
        QTRY_VERIFY_WITH_TIMEOUT(!storage->jobInProgress(), 20000);

        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("File %1 is not a valid KAVRI document.").arg(source));
        QCOMPARE(confirms.count(), 1);
        QCOMPARE(confirms.at(0).at(0).toString(), QStringLiteral("Unable to import 1 file(s)."));
        QCOMPARE(sha256(source), sourceHash);
        QVERIFY(temp.leftovers().isEmpty());
        QCOMPARE(bytes(file), mainBytes);
        QCOMPARE(storage->state(), Storage::opened);
        QCOMPARE(storage->sessions()->count(), 1);
        QVERIFY(stored(*storage, QStringLiteral("Cleo")));
        QCOMPARE(rows(file, QStringLiteral("sessions")), 2);
    }
};

QTEST_MAIN(TestDamagedOpen)
#include "tst_damagedopen.moc"
