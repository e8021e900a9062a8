#include "models/eventhook.h"
#include "records/serie.h"
#include "records/statshots.h"
#include "storage/storage.h"

#include "blobstream.h"
#include "sessionbuilder.h"
#include "sqlitecli.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace sessionbuilder;

namespace {

QString connectionName()
{
    return QStringLiteral("kavri-test-%1").arg(QUuid::createUuid().toString());
}

bool sameFloat(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || float(a) == float(b);
}

// Compares a session read back from a file with the one that was written, object by object.
void compareLoaded(Session* loaded, Session* written)
{
    QCOMPARE(loaded->uuid(), written->uuid());
    QCOMPARE(loaded->targetUuid(), written->targetUuid());
    QCOMPARE(loaded->shooter()->name(), written->shooter()->name());
    QCOMPARE(loaded->timer(), written->timer());
    QCOMPARE(loaded->sampleRate(), written->sampleRate());
    QCOMPARE(loaded->position(), written->position());
    QCOMPARE(loaded->comments(), written->comments());
    QCOMPARE(loaded->F(), written->F());
    QCOMPARE(loaded->distance().value, written->distance().value);
    QCOMPARE(loaded->caliber().value, written->caliber().value);
    QCOMPARE(loaded->values(), written->values());
    QCOMPARE(loaded->triggerDataAvailable(), written->triggerDataAvailable());

    QCOMPARE(loaded->segments()->count(), written->segments()->count());
    for (int k = 0; k < written->segments()->count(); ++k) {
        Trace* a = loaded->segments()->at(k);
        Trace* b = written->segments()->at(k);
        QCOMPARE(a->timerStart(), b->timerStart());
        QCOMPARE(a->timerEnd(), b->timerEnd());
        QCOMPARE(a->timerEnter(), b->timerEnter());
        QCOMPARE(a->secondsSinceEnter(), b->secondsSinceEnter());
        QCOMPARE(a->values(), b->values());
        QVERIFY(a->readOnly());
        QCOMPARE(a->count(), b->count());
        for (int i = 0; i < b->count(); ++i) {
            const Trace::Sample& x = a->samples().at(i);
            const Trace::Sample& y = b->samples().at(i);
            QVERIFY2(sameFloat(x.x(), y.x()) && sameFloat(x.y(), y.y()) && sameFloat(x.angle(), y.angle())
                    && x.trigger() == y.trigger(),
                qPrintable(QStringLiteral("trace %1 sample %2").arg(k).arg(i)));
        }
        QCOMPARE(a->shots()->count(), b->shots()->count());
        for (int j = 0; j < b->shots()->count(); ++j) {
            Shot* p = a->shots()->at(j);
            Shot* q = b->shots()->at(j);
            QCOMPARE(p->offset(), q->offset());
            QCOMPARE(p->timer(), q->timer());
            QCOMPARE(p->isMissed(), q->isMissed());
            QCOMPARE(p->serieIndex(), q->serieIndex());
            QCOMPARE(p->values(), q->values());
            // a shot without a phase is stored as phase 1
            QCOMPARE(p->phase(), std::isnan(q->phase()) ? 1.0 : q->phase());
        }
    }
    QCOMPARE(loaded->series()->count(), written->series()->count());
    QCOMPARE(loaded->shots()->count(), written->shots()->count());
}

// The samples blob of every trace row, by row id, read through the storage's own connection.
QMap<qint64, QByteArray> sampleBlobs(const Storage& storage)
{
    QMap<qint64, QByteArray> blobs;
    QSqlQuery q(QSqlDatabase::database(storage.connectionName()));
    q.exec(QStringLiteral("SELECT trace_id, data FROM traces;"));
    while (q.next())
        blobs.insert(q.value(0).toLongLong(), q.value(1).toByteArray());
    return blobs;
}

// Whether the blob holds exactly these samples, stored loosely or packed tightly (the blobs carry
// a random byte, so the size tells the two apart rather than the bytes).
bool holds(const QByteArray& blob, const QVector<Trace::Sample>& samples, bool loose)
{
    bool ok = false;
    const QVector<Trace::Sample> read = deserializeSamples(blob, ok);
    if (!ok || read.size() != samples.size() || blob.size() != serializeSamples(samples, loose).size())
        return false;
    for (int i = 0; i < samples.size(); ++i) {
        const Trace::Sample& a = read.at(i);
        const Trace::Sample& b = samples.at(i);
        if (!sameFloat(a.x(), b.x()) || !sameFloat(a.y(), b.y()) || !sameFloat(a.angle(), b.angle())
            || a.trigger() != b.trigger())
            return false;
    }
    return true;
}

// The database header's file change counter, which SQLite advances once per committed write
// transaction in its rollback-journal mode.
quint32 changeCounter(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(24))
        return 0;
    const QByteArray b = f.read(4);
    return b.size() == 4
        ? quint32(quint8(b[0])) << 24 | quint32(quint8(b[1])) << 16 | quint32(quint8(b[2])) << 8 | quint32(quint8(b[3]))
        : 0;
}

// Runs what while another connection is in the middle of a read of the file, so that no commit
// can take place; false when the read could not be set up or ended.
bool whileFileIsRead(const QString& file, const std::function<void()>& what)
{
    const QString name = connectionName();
    bool ok = false;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(file);
        reader.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (reader.open()) {
            QSqlQuery lock(reader);
            if (lock.exec(QStringLiteral("BEGIN;")) && lock.exec(QStringLiteral("SELECT count(*) FROM persons;"))
                && lock.next()) {
                what();
                lock.finish();
                ok = QSqlQuery(reader).exec(QStringLiteral("COMMIT;"));
            }
            reader.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

class TestStorage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    TargetManager* m_targets = nullptr;

    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.dat").arg(++m_files)); }

    std::unique_ptr<Storage> open(const QString& file)
    {
        auto storage = std::make_unique<Storage>();
        if (!storage->createConnection(file, connectionName()))
            return nullptr;
        return storage;
    }

    static int rows(const QString& file, const QString& table)
    {
        return sqlitecli::value(file, QStringLiteral("SELECT count(*) FROM %1;").arg(table)).toInt();
    }

    // Anna's session of 3 traces and 6 shots stored, then the file changed with sqlite3 (`change`,
    // with a file holding `blob`, when given, as its %1): the open loads the session whole or, where
    // it is not to load, refuses it as damaged, and leaves the file as it was either way.
    void changedRowsLoad(const QString& change, const QByteArray& blob, bool loads)
    {
        const QString file = newFile();
        {
            auto writer = open(file);
            QVERIFY(writer);
            QVERIFY(writer->writeSession(
                build(*writer, writer->addShooter(QStringLiteral("Anna")), Shape { 3, 30, 2, true })));
        }
        QString statement = change;
        if (!blob.isEmpty()) {
            const QString blobFile = newFile();
            QFile f(blobFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(blob), qint64(blob.size()));
            statement = change.arg(blobFile);
        }
        QVERIFY(sqlitecli::run(file, statement).isEmpty());
        const QByteArray unchanged = sqlitecli::bytes(file);
        {
            auto storage = open(file);
            QVERIFY(storage);
            Session* session = storage->sessions()->at(0);
            QCOMPARE(storage->sessionFetchMore(session), loads);
            QCOMPARE(session->requiresFetchMore(), !loads);
            if (loads)
                QCOMPARE(session->shots()->count(), 6);
            QVERIFY(session->series()->count() <= 6);
        }
        QCOMPARE(sqlitecli::bytes(file), unchanged);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_targets = makeTargets(this);
        QVERIFY(m_targets->findByUuid(kTargetUuid));
    }

    void escapedNames_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("outer and inner blanks, colon")
            << QStringLiteral("  Anna   Maria: ") << QStringLiteral("Anna Maria");
        QTest::newRow("every removed character")
            << QStringLiteral("a\\b/c:d;e*f?g\"h'i<j>k|l") << QStringLiteral("abcdefghijkl");
        QTest::newRow("tabs and line feeds") << QStringLiteral("\tBo\n\nLind ") << QStringLiteral("Bo Lind");
        QTest::newRow("only removed characters") << QStringLiteral(" :*? ") << QString();
    }

    void escapedNames()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        Storage storage;
        QCOMPARE(storage.escapedNameString(input), expected);
    }

    void escapedComments_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("doubled line feeds and blanks")
            << QStringLiteral("\n\nfirst  \n\n\n  second\n") << QStringLiteral("first \n second");
        QTest::newRow("only trimmed") << QStringLiteral("  one line\ttwo\r\n ") << QStringLiteral("one line\ttwo");
    }

    void escapedComments()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        Storage storage;
        QCOMPARE(storage.escapedCommentsString(input), expected);
    }

    // The row holds the cleaned comments; the session's own text, which a user may be typing while
    // the session is written after a shot, is left as it is and nothing is signalled.
    void writeStoresCleanedCommentsOnly_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QString>("stored");
        QTest::newRow("trailing blank") << QStringLiteral("abc ") << QStringLiteral("abc");
        QTest::newRow("blank line at the end") << QStringLiteral("abc\n\n") << QStringLiteral("abc");
        QTest::newRow("run of blank lines inside")
            << QStringLiteral("first\n\n\nsecond  line") << QStringLiteral("first\nsecond line");
        QTest::newRow("already clean") << QStringLiteral("calm air") << QStringLiteral("calm air");
    }

    void writeStoresCleanedCommentsOnly()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, comments);
        QFETCH(QString, stored);
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        session->set_comments(comments);
        QSignalSpy changed(session, &Session::commentsChanged);
        const QString column = QStringLiteral("SELECT hex(comments) FROM sessions;");
        // the first write inserts the row, a later one updates it
        QVERIFY(storage->writeSession(session));
        QCOMPARE(sqlitecli::value(file, column), QString::fromLatin1(stored.toUtf8().toHex().toUpper()));
        QCOMPARE(session->comments(), comments);
        QVERIFY(!session->dirty());
        session->set_comments(session->comments() + QStringLiteral("  x"));
        changed.clear();
        QVERIFY(storage->writeSession(session));
        const QString again = storage->escapedCommentsString(comments + QStringLiteral("  x"));
        QCOMPARE(sqlitecli::value(file, column), QString::fromLatin1(again.toUtf8().toHex().toUpper()));
        QCOMPARE(session->comments(), comments + QStringLiteral("  x"));
        QCOMPARE(changed.count(), 0);
    }

    void shooters()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);

        QVERIFY(!storage->addShooter(QStringLiteral("   ")));
        QVERIFY(!storage->addShooter(QStringLiteral("::|")));
        QCOMPARE(rows(file, QStringLiteral("persons")), 0);

        Shooter* anna = storage->addShooter(QStringLiteral("  Anna   Maria: "));
        QVERIFY(anna);
        QCOMPARE(anna->name(), QStringLiteral("Anna Maria"));
        QVERIFY(anna->storageId() > 0);
        QVERIFY(!anna->storageDirty());
        QVERIFY(storage->shooterExists(QStringLiteral("anna maria")));
        QCOMPARE(storage->addShooter(QStringLiteral("ANNA MARIA")), anna);
        QCOMPARE(sqlitecli::run(file, QStringLiteral("SELECT name, name_uppercase FROM persons;")),
            QStringList { QStringLiteral("Anna Maria|ANNA MARIA") });

        // The match uses the same upper-case rule as the unique column: "straße" upper-cases to
        // "STRASSE", so it is the existing shooter, not a refused duplicate.
        Shooter* strasse = storage->addShooter(QStringLiteral("STRASSE"));
        QVERIFY(strasse);
        QCOMPARE(storage->addShooter(QStringLiteral("straße")), strasse);
        QVERIFY(storage->shooterExists(QStringLiteral("Straße")));
        QCOMPARE(rows(file, QStringLiteral("persons")), 2);
        QCOMPARE(storage->shooters()->count(), 2);

        // a rename is written by the next writeShooter
        anna->set_name(QStringLiteral("Anna Berg"));
        QVERIFY(anna->storageDirty());
        QVERIFY(storage->writeShooter(anna));
        QVERIFY(!anna->storageDirty());
        QCOMPARE(sqlitecli::value(file,
                     QStringLiteral("SELECT name_uppercase FROM persons WHERE person_id=%1;").arg(anna->storageId())),
            QStringLiteral("ANNA BERG"));

        auto reopened = open(file);
        QVERIFY(reopened);
        QCOMPARE(reopened->shooters()->count(), 2);
        QCOMPARE(reopened->sortedShooters()->count(), 2);
    }

    void writeAndReadBack()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        QString uuid;
        {
            auto storage = open(file);
            QVERIFY(storage);
            Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
            QVERIFY(session->isValid());
            QVERIFY(session->dirty());
            QVERIFY(storage->writeSession(session));
            QVERIFY(!session->dirty());
            QVERIFY(session->storageId() > 0);
            for (int k = 0; k < session->segments()->count(); ++k) {
                Trace* trace = session->segments()->at(k);
                QVERIFY(trace->storageId() > 0);
                QVERIFY(!trace->isDirty());
                for (int j = 0; j < trace->shots()->count(); ++j)
                    QVERIFY(trace->shots()->at(j)->storageId() > 0);
            }
            QCOMPARE(rows(file, QStringLiteral("traces")), 2);
            QCOMPARE(rows(file, QStringLiteral("shots")), 4);
            QCOMPARE(sqlitecli::value(file,
                         QStringLiteral("SELECT shot_count, caliberUnits, distanceUnits, position, "
                                        "F, sample_rate FROM sessions;")),
                QStringLiteral("4|6|2|2|12|100"));
            uuid = session->uuid();

            auto reader = open(file);
            QVERIFY(reader);
            QCOMPARE(reader->sessions()->count(), 1);
            Session* loaded = reader->sessions()->at(0);
            QVERIFY(loaded->requiresFetchMore());
            QCOMPARE(loaded->segments()->count(), 0);
            QCOMPARE(loaded->summaryShotCount(), 4);
            QCOMPARE(loaded->caliber().units, RealValue::CALIBER_MMS);
            QVERIFY(reader->sessionFetchMore(loaded));
            QVERIFY(!loaded->requiresFetchMore());
            QVERIFY(!loaded->dirty());
            compareLoaded(loaded, session);
            QVERIFY(reader->sessionFetchMore(loaded));
            QCOMPARE(loaded->segments()->count(), 2);
        }
        QVERIFY(!uuid.isEmpty());
    }

    // A session loaded in pieces, as an import reads its source between the window's frames: each
    // piece adds whole traces until its budget of samples is read, and the whole equals a load in one
    // go. A whole load of a session partly loaded in pieces lists every trace once.
    void loadInPieces_data()
    {
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("pieces");
        QTest::newRow("a trace a piece") << 1 << 5;
        QTest::newRow("two traces a piece") << 75 << 3;
        QTest::newRow("all in one piece") << 1000 << 1;
    }

    void loadInPieces()
    {
        QFETCH(int, budget);
        QFETCH(int, pieces);
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto writer = open(file);
        QVERIFY(writer);
        Session* written = build(*writer, writer->addShooter(QStringLiteral("Anna")), Shape { 5, 50, 2, true });
        QVERIFY(writer->writeSession(written));

        auto reader = open(file);
        QVERIFY(reader);
        Session* loaded = reader->sessions()->at(0);
        bool done = false;
        int calls = 0;
        int traces = 0;
        while (!done && calls < 10) {
            QVERIFY(reader->sessionFetchPiece(loaded, budget, done));
            ++calls;
            QVERIFY(loaded->segments()->count() > traces || done);
            traces = loaded->segments()->count();
            QCOMPARE(loaded->requiresFetchMore(), !done);
        }
        QVERIFY(done);
        // A piece that ends on its budget learns only at the next call that nothing is left.
        QVERIFY2(calls == pieces || calls == pieces + 1, qPrintable(QString::number(calls)));
        QVERIFY(!loaded->dirty());
        compareLoaded(loaded, written);

        auto again = open(file);
        QVERIFY(again);
        Session* partly = again->sessions()->at(0);
        QVERIFY(again->sessionFetchPiece(partly, 1, done));
        QVERIFY(!done);
        QVERIFY(again->sessionFetchMore(partly));
        compareLoaded(partly, written);
        // A piece asked for afterwards finds the session whole.
        QVERIFY(again->sessionFetchPiece(partly, 1, done));
        QVERIFY(done);
        QCOMPARE(partly->segments()->count(), 5);
    }

    // Two loads in pieces at once (a window opening one session while a job copies another) each go
    // on from where they were; a load given up lets go of its traces and starts over when asked again.
    void loadsInPiecesSideBySide()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto writer = open(file);
        QVERIFY(writer);
        Shooter* anna = writer->addShooter(QStringLiteral("Anna"));
        Session* writtenA = build(*writer, anna, Shape { 5, 50, 2, true });
        QVERIFY(writer->writeSession(writtenA));
        Session* writtenB = build(*writer, anna, Shape { 4, 60, 1, false });
        QVERIFY(writer->writeSession(writtenB));

        auto reader = open(file);
        QVERIFY(reader);
        QCOMPARE(reader->sessions()->count(), 2);
        Session* a = reader->sessions()->at(0);
        Session* b = reader->sessions()->at(1);
        bool doneA = false;
        bool doneB = false;
        for (int calls = 0; (!doneA || !doneB) && calls < 20; ++calls) {
            if (!doneA)
                QVERIFY(reader->sessionFetchPiece(a, 1, doneA));
            if (!doneB)
                QVERIFY(reader->sessionFetchPiece(b, 1, doneB));
        }
        QVERIFY(doneA && doneB);
        compareLoaded(a, writtenA);
        compareLoaded(b, writtenB);

        auto again = open(file);
        QVERIFY(again);
        Session* partly = again->sessions()->at(0);
        const int listedShots = partly->summaryShotCount();
        bool done = false;
        QVERIFY(again->sessionFetchPiece(partly, 1, done));
        QVERIFY(again->sessionFetchPiece(partly, 1, done));
        QVERIFY(!done);
        QCOMPARE(partly->segments()->count(), 2);
        // The catalogue goes on showing what the row says while the session loads.
        QCOMPARE(partly->summaryShotCount(), listedShots);
        const QPointer<Trace> readTrace = partly->segments()->at(0);
        const QPointer<Shot> readShot = readTrace->shots()->at(0);
        again->sessionFetchAbandon(partly);
        // Gone at once, not with the next turn of the event loop: were the session to go first, as
        // at the quit, each of them would be searched for among all the posted events.
        QVERIFY(!readTrace);
        QVERIFY(!readShot);
        QVERIFY(partly->requiresFetchMore());
        QCOMPARE(partly->segments()->count(), 0);
        QVERIFY(partly->shots()->isEmpty());
        QCOMPARE(partly->summaryShotCount(), listedShots);
        for (int calls = 0; !done && calls < 10; ++calls)
            QVERIFY(again->sessionFetchPiece(partly, 1, done));
        QVERIFY(done);
        compareLoaded(partly, writtenA);
    }

    // The sessions of windows that shot together are written in one go: each one's rows as its own
    // write would store them, a session that fails takes back only its rows, and a batch that
    // cannot commit leaves every session unsaved for a later write.
    void writeSessionsTogether_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("all stored") << "";
        QTest::newRow("second session refused") << "refused";
        QTest::newRow("commit fails") << "locked";
        QTest::newRow("a session named twice") << "twice";
        QTest::newRow("first write of a new shooter") << "newShooter";
    }

    void writeSessionsTogether()
    {
        QFETCH(QString, fault);
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QVector<Session*> sessions;
        for (const QString& name : { QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo") }) {
            Shooter* shooter = storage->addShooter(name);
            if (fault != QLatin1String("newShooter") || name != QLatin1String("Ben"))
                QVERIFY(storage->writeShooter(shooter));
            sessions.append(build(*storage, shooter));
        }
        // Already stored, with a new shot since: the write after a shot.
        QVERIFY(storage->writeSession(sessions.at(0)));
        Trace* latest = sessions.at(0)->segments()->at(1);
        latest->appendShot(1, latest->count() - 1, false, 0.5);
        if (fault == QLatin1String("refused"))
            sessions.at(1)->segments()->at(1)->appendShot(1, 5, false, 1.5); // the shots table refuses it
        if (fault == QLatin1String("twice"))
            sessions.append(sessions.at(1));
        const QString census = QStringLiteral("SELECT (SELECT count(*) FROM sessions) || ' ' || "
                                              "(SELECT count(*) FROM traces) || ' ' || (SELECT count(*) FROM shots);");
        const QString before = sqlitecli::value(file, census);

        QVector<bool> results;
        if (fault == QLatin1String("locked"))
            QVERIFY(whileFileIsRead(file, [&] { results = storage->writeSessions(sessions); }));
        else
            results = storage->writeSessions(sessions);

        QCOMPARE(results.size(), sessions.size());
        for (int i = 0; i < sessions.size(); ++i) {
            const bool expected = fault == QLatin1String("locked") ? false
                : fault == QLatin1String("refused")                ? i != 1
                                                                   : true;
            QCOMPARE(results.at(i), expected);
            QCOMPARE(sessions.at(i)->dirty(), !expected);
            QCOMPARE(sessions.at(i)->hasUnsavedData(), !expected);
        }
        if (fault == QLatin1String("locked")) {
            QCOMPARE(sqlitecli::value(file, census), before);
            QCOMPARE(sessions.at(1)->storageId(), 0);
            // Nothing of the failed batch sticks: the next write stores them all once.
            results = storage->writeSessions(sessions);
            QCOMPARE(results, QVector<bool>(sessions.size(), true));
        }
        if (fault == QLatin1String("refused")) {
            QCOMPARE(sessions.at(1)->storageId(), 0);
            QCOMPARE(sessions.at(1)->segments()->at(0)->storageId(), 0);
        }

        auto reader = open(file);
        QVERIFY(reader);
        const int stored = fault == QLatin1String("refused") ? 2 : 3;
        QCOMPARE(reader->sessions()->count(), stored);
        QCOMPARE(
            sqlitecli::value(file, census), QStringLiteral("%1 %2 %3").arg(stored).arg(2 * stored).arg(4 * stored + 1));
        for (Session* written : qAsConst(sessions)) {
            if (written->dirty())
                continue;
            Session* loaded = nullptr;
            for (int i = 0; i < reader->sessions()->count(); ++i) {
                if (reader->sessions()->at(i)->uuid() == written->uuid())
                    loaded = reader->sessions()->at(i);
            }
            QVERIFY(loaded);
            QVERIFY(reader->sessionFetchMore(loaded));
            compareLoaded(loaded, written);
        }
    }

    // A failing statement may make SQLite end the batch's whole transaction (a full disk, an I/O
    // error, out of memory, a trigger that raises ROLLBACK): the rows of the sessions written before
    // it in the batch are gone with it, and nothing after it may be written outside a transaction.
    // Each session is then stored once by a write of its own, and after the fault has passed every
    // session's rows are exactly its objects, with no row twice.
    void batchTransactionEndedBySQLite_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("failing");
        QTest::addColumn<bool>("failingStored");
        for (const char* fault : { "trigger", "full" }) {
            const char* const places[] = { "first", "middle", "last" };
            for (int failing = 0; failing < 3; ++failing) {
                for (bool stored : { true, false }) {
                    QTest::addRow("%s, %s, %s", fault, places[failing], stored ? "stored before" : "new")
                        << QString::fromLatin1(fault) << failing << stored;
                }
            }
        }
    }

    void batchTransactionEndedBySQLite()
    {
        QFETCH(QString, fault);
        QFETCH(int, failing);
        QFETCH(bool, failingStored);
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QSqlDatabase db = QSqlDatabase::database(storage->connectionName());

        // The session that fails gets a trace too long for the room left on the full disk.
        Shape big;
        big.samplesPerTrace = 20000;
        const bool full = fault == QLatin1String("full");
        // Of the two others, the first was stored before and the second is new.
        QVector<Session*> sessions;
        int others = 0;
        for (const QString& name : { QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo") }) {
            const bool isFailing = sessions.size() == failing;
            const bool stored = isFailing ? failingStored : others++ == 0;
            Session* session = build(*storage, storage->addShooter(name), isFailing && full && !stored ? big : Shape());
            if (stored) {
                QVERIFY(storage->writeSession(session));
                // the aiming and the shot since the last write
                appendTrace(session, 2, isFailing && full ? big : Shape());
            }
            sessions.append(session);
        }
        Session* const failed = sessions.at(failing);

        if (full) {
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_count;")) && q.next());
            const int pages = q.value(0).toInt();
            QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages + 8)));
        } else {
            // Only the new shots of the failing session; its stored shots are not written again.
            const QStringList out = sqlitecli::run(file,
                QStringLiteral("CREATE TRIGGER disk_fault BEFORE INSERT ON shots WHEN (SELECT s.uuid FROM traces t "
                               "JOIN sessions s ON s.session_id = t.session_id WHERE t.trace_id = NEW.trace_id) = '%1' "
                               "BEGIN SELECT RAISE(ROLLBACK, 'disk'); END;")
                    .arg(failed->uuid()));
            QVERIFY2(out.isEmpty(), qPrintable(out.join(QLatin1Char('\n'))));
        }

        // What the file holds must be what the objects claim to have stored: their row ids, each once.
        auto claimed = [&sessions] {
            QList<qint64> ids[3];
            auto add = [](QList<qint64>& list, qint64 id) {
                if (id != 0)
                    list << id;
            };
            for (Session* session : qAsConst(sessions)) {
                add(ids[0], session->storageId());
                for (int k = 0; k < session->segments()->count(); ++k) {
                    Trace* trace = session->segments()->at(k);
                    add(ids[1], trace->storageId());
                    for (int j = 0; j < trace->shots()->count(); ++j)
                        add(ids[2], trace->shots()->at(j)->storageId());
                }
            }
            QStringList lines;
            for (QList<qint64>& list : ids) {
                std::sort(list.begin(), list.end());
                QStringList text;
                for (qint64 id : qAsConst(list))
                    text << QString::number(id);
                lines << text.join(QLatin1Char(' '));
            }
            return lines;
        };
        auto checkRows = [&] {
            QCOMPARE(sqlitecli::run(file,
                         QStringLiteral(
                             "SELECT ifnull(group_concat(session_id, ' '), '') FROM (SELECT session_id FROM "
                             "sessions ORDER BY 1) UNION ALL SELECT ifnull(group_concat(trace_id, ' '), '') "
                             "FROM (SELECT trace_id FROM traces ORDER BY 1) UNION ALL SELECT "
                             "ifnull(group_concat(shot_id, ' '), '') FROM (SELECT shot_id FROM shots ORDER BY 1);")),
                claimed());
        };

        const QVector<bool> results = storage->writeSessions(sessions);
        for (int i = 0; i < sessions.size(); ++i) {
            QCOMPARE(results.at(i), i != failing);
            QCOMPARE(sessions.at(i)->hasUnsavedData(), i == failing);
        }
        QCOMPARE(failed->storageId() != 0, failingStored);
        checkRows();
        if (QTest::currentTestFailed())
            return;

        if (full)
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = 1073741823;")));
        else
            QVERIFY(sqlitecli::run(file, QStringLiteral("DROP TRIGGER disk_fault;")).isEmpty());
        // the next shot of another window, then the next turn of all three
        appendTrace(sessions.at((failing + 1) % 3), 3, Shape());
        QVERIFY(storage->writeSession(sessions.at((failing + 1) % 3)));
        QCOMPARE(storage->writeSessions(sessions), QVector<bool>(sessions.size(), true));
        for (Session* session : qAsConst(sessions))
            QVERIFY(!session->hasUnsavedData());
        checkRows();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rows(file, QStringLiteral("sessions")), 3);

        auto reader = open(file);
        QVERIFY(reader);
        QCOMPARE(reader->sessions()->count(), 3);
        for (Session* written : qAsConst(sessions)) {
            Session* loaded = nullptr;
            for (int i = 0; i < reader->sessions()->count(); ++i) {
                if (reader->sessions()->at(i)->uuid() == written->uuid())
                    loaded = reader->sessions()->at(i);
            }
            QVERIFY(loaded);
            QVERIFY(reader->sessionFetchMore(loaded));
            compareLoaded(loaded, written);
        }
    }

    // A trace longer than the 16-bit sample count of the blob is stored so that it reads back whole.
    void longTraceReadsBack()
    {
        const QString file = newFile();
        {
            auto storage = open(file);
            QVERIFY(storage);
            QVERIFY(storage->writeSession(
                build(*storage, storage->addShooter(QStringLiteral("Anna")), Shape { 1, 70000, 1, true })));
        }
        auto reader = open(file);
        QVERIFY(reader);
        Session* session = reader->sessions()->at(0);
        QVERIFY(reader->sessionFetchMore(session));
        QCOMPARE(session->segments()->at(0)->count(), 70000);
        QVERIFY(sameFloat(session->segments()->at(0)->samples().last().x(), sampleAt(0, 69999, true).x()));
    }

    // The store's writes put the samples in loosely and a worker packs them: the row reads back
    // the same samples before and after, a later write's samples are never replaced by an earlier
    // packing, and closing the store packs what is still pending.
    void samplesPackedAfterTheWrite_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("event loop") << "loop";
        QTest::newRow("second write before the packing") << "rewrite";
        QTest::newRow("store closed before the packing") << "close";
    }

    void samplesPackedAfterTheWrite()
    {
        QFETCH(QString, then);
        REQUIRE_SQLITE3();
        const QString file = newFile();
        const QString length = QStringLiteral("SELECT length(data) FROM traces;");
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")), Shape { 1, 20000, 1, true });
        Trace* trace = session->segments()->at(0);
        QVERIFY(storage->writeSession(session));
        const int loose = sqlitecli::value(file, length).toInt();
        int expected = 20000;
        if (then == QLatin1String("rewrite")) {
            trace->appendSample(-1, sampleAt(0, 20000, true));
            QVERIFY(storage->writeSession(session));
            ++expected;
        } else if (then == QLatin1String("close")) {
            storage.reset();
            storage = open(file);
            QVERIFY(storage);
        }
        auto stored = [&] {
            bool ok = false;
            QSqlQuery q(QSqlDatabase::database(storage->connectionName()));
            q.exec(QStringLiteral("SELECT data FROM traces;"));
            const QVector<Trace::Sample> samples
                = q.next() ? deserializeSamples(q.value(0).toByteArray(), ok) : QVector<Trace::Sample>();
            return ok ? samples : QVector<Trace::Sample>();
        };
        if (then != QLatin1String("close"))
            QCOMPARE(stored().size(), expected);
        QTRY_VERIFY(sqlitecli::value(file, length).toInt() < loose / 2);
        const QVector<Trace::Sample> samples = stored();
        QCOMPARE(samples.size(), expected);
        const Trace::Sample last = sampleAt(0, expected - 1, true);
        QVERIFY(sameFloat(samples.last().x(), last.x()) && samples.last().trigger() == last.trigger());
    }

    // Writes of several windows in a row hand more traces to the packing than it has workers. The
    // writes store every trace loosely and return without waiting for a worker; the packed samples
    // then land together in one commit; a row written again while its packing waits keeps the newer
    // samples; closing the store packs what is still pending; a reopened store reads every sample.
    void packingAfterManyWrites_data()
    {
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<bool>("close");
        QTest::newRow("event loop") << false << false;
        QTest::newRow("rows written again while queued") << true << false;
        QTest::newRow("store closed with work queued") << false << true;
        QTest::newRow("written again, then closed") << true << true;
    }

    void packingAfterManyWrites()
    {
        QFETCH(bool, rewrite);
        QFETCH(bool, close);
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Shooter* shooter = storage->addShooter(QStringLiteral("Anna"));
        // Twelve traces, three times the workers.
        QList<Session*> sessions;
        for (int i = 0; i < 6; ++i) {
            sessions << build(*storage, shooter, Shape { 2, 3000, 1, true });
            QVERIFY(storage->writeSession(sessions.last()));
        }
        if (rewrite) {
            for (Session* session : sessions) {
                Trace* trace = session->segments()->at(1);
                trace->appendSample(-1, sampleAt(7, trace->count(), true));
                QVERIFY(storage->writeSession(session));
            }
        }
        QMap<qint64, QVector<Trace::Sample>> expected;
        QStringList uuids;
        for (Session* session : sessions) {
            uuids << session->uuid();
            for (int k = 0; k < session->segments()->count(); ++k) {
                const Trace* trace = session->segments()->at(k);
                expected.insert(trace->storageId(), trace->samples());
            }
        }
        QCOMPARE(expected.size(), 12);

        QVERIFY(storage->samplesPacking());
        const QMap<qint64, QByteArray> written = sampleBlobs(*storage);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(holds(written.value(it.key()), it.value(), true), qPrintable(QString::number(it.key())));

        const quint32 commits = changeCounter(file);
        if (close) {
            storage.reset();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!storage->samplesPacking(), 10000);
            // The packing of a rewritten row's older samples arrives and is dropped, with no commit.
            QTest::qWait(400);
        }
        QCOMPARE(changeCounter(file) - commits, 1u);

        auto reader = open(file);
        QVERIFY(reader);
        const QMap<qint64, QByteArray> stored = sampleBlobs(*reader);
        QCOMPARE(stored.size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(holds(stored.value(it.key()), it.value(), false), qPrintable(QString::number(it.key())));
        for (const QString& uuid : uuids) {
            Session* loaded = qobject_cast<Session*>(reader->sessions()->get(uuid));
            QVERIFY(loaded && reader->sessionFetchMore(loaded));
            QCOMPARE(loaded->segments()->count(), 2);
            for (int k = 0; k < 2; ++k) {
                const Trace* trace = loaded->segments()->at(k);
                QVERIFY(holds(serializeSamples(trace->samples()), expected.value(trace->storageId()), false));
            }
        }
    }

    // A packing that cannot be stored leaves the loose samples, which read back the same, and no
    // open transaction: the next write goes through and its own packing is stored.
    void failedPackingKeepsLooseSamples()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")), Shape { 2, 3000, 1, true });
        QVERIFY(storage->writeSession(session));
        QVERIFY(sqlitecli::run(file,
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF data ON traces "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"))
                    .isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("packing the samples.*refused")));
        QTRY_VERIFY_WITH_TIMEOUT(!storage->samplesPacking(), 10000);
        const QMap<qint64, QByteArray> loose = sampleBlobs(*storage);
        for (int k = 0; k < 2; ++k) {
            const Trace* trace = session->segments()->at(k);
            QVERIFY(holds(loose.value(trace->storageId()), trace->samples(), true));
        }

        QVERIFY(sqlitecli::run(file, QStringLiteral("DROP TRIGGER refuse;")).isEmpty());
        appendTrace(session, 2, Shape { 1, 3000, 1, true });
        QVERIFY(storage->writeSession(session));
        const Trace* added = session->segments()->at(2);
        QTRY_VERIFY_WITH_TIMEOUT(!storage->samplesPacking(), 10000);
        QVERIFY(holds(sampleBlobs(*storage).value(added->storageId()), added->samples(), false));
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT count(*) FROM traces;")), QStringLiteral("3"));
    }

    // A row deleted while its samples are being packed lends its id to the next row inserted, here
    // a copy from another file; the stale packing must not replace the copy's samples.
    void stalePackingSparesReusedRowId()
    {
        auto main = open(newFile());
        auto other = open(newFile());
        QVERIFY(main && other);
        Session* deleted = build(*main, main->addShooter(QStringLiteral("Anna")), Shape { 1, 3000, 1, true });
        QVERIFY(main->writeSession(deleted));
        const qint64 rowId = deleted->segments()->at(0)->storageId();
        QVERIFY(main->deleteSession(deleted));

        Session* copied = build(*other, other->addShooter(QStringLiteral("Bo")), Shape { 1, 500, 1, false });
        QVERIFY(main->writeSession(copied));
        QCOMPARE(copied->segments()->at(0)->pendingStorageId(), rowId);
        QTRY_VERIFY_WITH_TIMEOUT(!main->samplesPacking(), 10000);
        QTest::qWait(400);
        QVERIFY(holds(sampleBlobs(*main).value(rowId), copied->segments()->at(0)->samples(), false));
    }

    // Only rows whose objects changed are written again: rows changed behind the storage's back
    // keep those changes unless their object is dirty.
    void secondWriteTouchesOnlyDirtyRows()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        QVERIFY(storage->writeSession(session));

        const QByteArray unchanged = sqlitecli::bytes(file);
        QVERIFY(storage->writeSession(session));
        QCOMPARE(sqlitecli::bytes(file), unchanged);

        QVERIFY(sqlitecli::run(file,
            QStringLiteral("UPDATE traces SET properties=X'AA'; UPDATE shots SET "
                           "properties=X'BB'; UPDATE sessions SET properties=X'CC';"))
                    .isEmpty());
        Trace* second = session->segments()->at(1);
        second->appendSample(-1, Trace::Sample(1, 2));
        QVERIFY(second->isDirty());
        appendTrace(session, 2, Shape());
        QVERIFY(storage->writeSession(session));

        QCOMPARE(sqlitecli::run(file, QStringLiteral("SELECT hex(properties) = 'AA' FROM traces ORDER BY trace_id;")),
            QStringList({ "1", "0", "0" }));
        QCOMPARE(sqlitecli::run(file, QStringLiteral("SELECT count(*) FROM shots WHERE hex(properties) = 'BB';")),
            QStringList { QStringLiteral("4") });
        QCOMPARE(rows(file, QStringLiteral("shots")), 6);
        // the new shots made the session dirty: its row was written again with the new count
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT hex(properties) = 'CC', shot_count FROM sessions;")),
            QStringLiteral("0|6"));

        bool ok = false;
        const QByteArray data = [&] {
            QSqlQuery q(QSqlDatabase::database(storage->connectionName()));
            q.exec(QStringLiteral("SELECT data FROM traces ORDER BY trace_id LIMIT 1 OFFSET 1;"));
            return q.next() ? q.value(0).toByteArray() : QByteArray();
        }();
        QCOMPARE(deserializeSamples(data, ok).size(), 51);
        QVERIFY(ok);
    }

    void copyIntoSecondStorage()
    {
        REQUIRE_SQLITE3();
        const QString source = newFile();
        const QString target = newFile();
        auto main = open(source);
        auto other = open(target);
        QVERIFY(main && other);
        Session* session = build(*main, main->addShooter(QStringLiteral("Anna")));
        QVERIFY(main->writeSession(session));
        // ids in the target file are taken already, so a copy must get new ones
        Shooter* there = other->addShooter(QStringLiteral("ANNA"));
        Session* occupant = build(*other, other->addShooter(QStringLiteral("Bo")), Shape { 3, 20, 1, false });
        QVERIFY(other->writeSession(occupant));

        session->set_comments(QStringLiteral("changed after the save"));
        QVERIFY(session->dirty());
        const qint64 sourceId = session->storageId();
        const qint64 firstTraceId = session->segments()->at(0)->storageId();
        QVERIFY(other->writeSession(session));
        QCOMPARE(session->storageId(), sourceId);
        QCOMPARE(session->segments()->at(0)->storageId(), firstTraceId);
        QVERIFY(session->dirty());
        QCOMPARE(session->parent(), main->sessions());

        QCOMPARE(other->shooters()->count(), 2);
        QCOMPARE(
            sqlitecli::value(target,
                QStringLiteral("SELECT person_id, session_id FROM sessions WHERE uuid='%1';").arg(session->uuid())),
            QStringLiteral("%1|2").arg(there->storageId()));
        QCOMPARE(sqlitecli::value(target,
                     QStringLiteral("SELECT group_concat(trace_id) FROM traces WHERE "
                                    "session_id=2;")),
            QStringLiteral("4,5"));
        QCOMPARE(sqlitecli::value(target, QStringLiteral("SELECT count(*) FROM shots WHERE trace_id IN (4,5);")),
            QStringLiteral("4"));

        // The uuid is unique: a second copy fails as a whole.
        QVERIFY(!other->writeSession(session));
        QCOMPARE(rows(target, QStringLiteral("traces")), 5);

        // A session of this storage that left its list is neither own nor a copy.
        main->sessions()->remove(session);
        QVERIFY(!main->writeSession(session));
    }

    void refusedSessions()
    {
        auto storage = open(newFile());
        QVERIFY(storage);
        Session* noShooter = build(*storage, nullptr);
        QVERIFY(!noShooter->isValid());
        QVERIFY(!storage->writeSession(noShooter));
        QVERIFY(!storage->writeSession(nullptr));
    }

    // A row breaking a CHECK clause fails the whole session: nothing of it reaches the file and
    // the objects keep having no rows.
    void checkFailureRollsBack()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        Trace* last = session->segments()->at(1);
        last->appendShot(1, 5, false, 1.5); // a phase above 1 is refused by the shots table
        QVERIFY(!storage->writeSession(session));
        QCOMPARE(rows(file, QStringLiteral("sessions")), 0);
        QCOMPARE(rows(file, QStringLiteral("traces")), 0);
        QCOMPARE(rows(file, QStringLiteral("shots")), 0);
        QCOMPARE(session->storageId(), 0);
        QCOMPARE(session->segments()->at(0)->storageId(), 0);
        QVERIFY(session->dirty());

        // the connection is usable afterwards
        Session* good = build(*storage, storage->shooters()->at(0));
        QVERIFY(storage->writeSession(good));
        QCOMPARE(rows(file, QStringLiteral("sessions")), 1);
    }

    // A commit that fails (here: another reader holds the file) is rolled back, so the next write
    // can begin a transaction of its own.
    void failedCommitIsRolledBack()
    {
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        bool written = true;
        QVERIFY(whileFileIsRead(file, [&] { written = storage->writeSession(session); }));
        QVERIFY(!written);
        QCOMPARE(session->storageId(), 0);

        QVERIFY(storage->writeSession(session));
        QVERIFY(session->storageId() > 0);
        auto reader = open(file);
        QVERIFY(reader);
        QCOMPARE(reader->sessions()->count(), 1);
    }

    // A session that is not loaded knows neither its shots nor its result: writing it changes its
    // header and leaves the stored counts alone.
    void unloadedSessionKeepsCounts()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        {
            auto writer = open(file);
            QVERIFY(writer);
            QVERIFY(writer->writeSession(build(*writer, writer->addShooter(QStringLiteral("Anna")))));
        }
        QVERIFY(sqlitecli::run(file, QStringLiteral("UPDATE sessions SET result=93;")).isEmpty());
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = storage->sessions()->at(0);
        QVERIFY(session->requiresFetchMore());
        session->set_comments(QStringLiteral("edited in the catalogue"));
        QVERIFY(storage->writeSession(session));
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT shot_count, result, comments FROM sessions;")),
            QStringLiteral("4|93|edited in the catalogue"));
        QVERIFY(storage->sessionFetchMore(session));
        QCOMPARE(session->shots()->count(), 4);
    }

    void unloadKeepsDataWhenSaveFails()
    {
        QList<QString> events;
        kq::setEventHandler([&events](kq::EventLevel level, const QString& text) {
            if (level == kq::EventLevel::Error)
                events.append(text);
        });
        auto storage = open(newFile());
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        QVERIFY(storage->writeSession(session));
        appendTrace(session, 2, Shape());
        storage->closeConnection();

        QVERIFY(!storage->unloadSession(session));
        QVERIFY(!session->requiresFetchMore());
        QCOMPARE(session->segments()->count(), 3);
        QCOMPARE(session->shots()->count(), 6);
        QCOMPARE(events.size(), 1);
        kq::setEventHandler(nullptr);
    }

    // The session itself is clean after its write; only a stored trace got new samples.
    void unloadKeepsNewSamplesWhenSaveFails()
    {
        kq::setEventHandler([](kq::EventLevel, const QString&) {});
        auto storage = open(newFile());
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        QVERIFY(storage->writeSession(session));
        QVERIFY(!session->dirty());
        Trace* trace = session->segments()->at(0);
        trace->appendSample(-1, sampleAt(0, 50, true));
        QVERIFY(!session->dirty());
        storage->closeConnection();

        QVERIFY(!storage->unloadSession(session));
        QVERIFY(!session->requiresFetchMore());
        QCOMPARE(session->segments()->count(), 2);
        QCOMPARE(session->segments()->at(0)->count(), 51);
        kq::setEventHandler(nullptr);
    }

    void unloadAndFetchAgain()
    {
        auto storage = open(newFile());
        QVERIFY(storage);
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        QVERIFY(storage->unloadSession(session));
        QVERIFY(session->requiresFetchMore());
        QVERIFY(session->storageId() > 0);
        QCOMPARE(session->segments()->count(), 0);
        QVERIFY(storage->sessionFetchMore(session));
        QCOMPARE(session->segments()->count(), 2);
        QCOMPARE(session->shots()->count(), 4);
    }

    // Every F the writer accepts is read back as written.
    void fRoundTrip_data()
    {
        QTest::addColumn<int>("f");
        QTest::newRow("0") << 0;
        QTest::newRow("100") << 100;
        QTest::newRow("150") << 150;
        QTest::newRow("negative") << -20;
    }

    void fRoundTrip()
    {
        QFETCH(int, f);
        const QString file = newFile();
        {
            auto storage = open(file);
            QVERIFY(storage);
            Session* session = build(*storage, storage->addShooter(QStringLiteral("Anna")), Shape { 1, 20, 1, false });
            session->set_F(f);
            QVERIFY(storage->writeSession(session));
        }
        auto reader = open(file);
        QVERIFY(reader);
        QCOMPARE(reader->sessions()->at(0)->F(), f);
    }

    // Column values as a damaged or foreign file may hold them.
    void loadedColumns()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        open(file);
        const QString insert = QStringLiteral(
            "INSERT INTO persons (person_id, name, name_uppercase) VALUES (1, ' Anna:', 'ANNA'), (-4, 'Neg', 'NEG');"
            "INSERT INTO sessions (session_id, uuid, person_id, target_uuid, distanceUnits, distance, caliberUnits, "
            "caliber, timer, shot_count, sample_rate, position, comments, properties, result, F) VALUES "
            "(1, '{00000000-0000-0000-0000-000000000001}', 1, '%1', 2, 10.0, 1, 4.5, 1700000000000, 5, 200, 0, "
            "NULL, X'00', 0, 0),"
            "(2, '{00000000-0000-0000-0000-000000000002}', 7, '%1', 2, 10.0, 6, 4.5, 1700000000000, 70000, 100, 1, "
            "'x', X'00', 0, 0),"
            "(8589934592, '{00000000-0000-0000-0000-000000000003}', 1, '%1', 2, 10.0, 6, 4.5, 1700000000000, 1, 100, "
            "1, 'x', X'00', 0, 0),"
            "(3, '{00000000-0000-0000-0000-000000000004}', -4, '%1', 2, 10.0, 6, 4.5, 1700000000000, 1, 100, "
            "1, 'x', X'00', 0, 0);")
                                   .arg(kTargetUuid);
        QVERIFY(sqlitecli::run(file, insert).isEmpty());

        for (int pass = 0; pass < 2; ++pass) {
            auto storage = open(file);
            QVERIFY(storage);
            // ids outside 1 to 2^32 - 1 are refused: the person -4, the session 2^33 and the
            // session of person -4
            QCOMPARE(storage->sessions()->count(), 2);
            Session* first = storage->sessions()->at(0);
            QCOMPARE(first->shooter()->name(), QStringLiteral("Anna"));
            QCOMPARE(first->caliber().units, RealValue::CALIBER_MMS);
            QCOMPARE(first->position(), Session::PositionUndefined);
            QCOMPARE(first->filterCutoff(), 0.5);
            QCOMPARE(first->resampleRate(), ushort(200));
            QVERIFY(first->requiresFetchMore());
            Session* second = storage->sessions()->at(1);
            QCOMPARE(second->summaryShotCount(), 70000 & 0xFFFF);
            QCOMPARE(second->filterCutoff(), 0.15);
            // the shooter of an unknown person is made once and found by name afterwards
            QCOMPARE(second->shooter()->name(), QStringLiteral("unknown_shooter_7"));
            QCOMPARE(rows(file, QStringLiteral("persons")), 3);
        }
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT person_id FROM sessions WHERE session_id=2;")),
            QStringLiteral("7"));
    }

    // Values that are unsafe to use (a date-time in a zone Qt does not know crashes the next write;
    // a huge region takes minutes to build) are refused with the rest of the session's values: the
    // session loads without them, with one warning, and can be saved again.
    void unsafeSessionValuesRefused_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::newRow("time in an unknown zone") << blobstream::valuesBlob(2, [](QDataStream& s) {
            s << QStringLiteral("other") << QVariant(7) << QStringLiteral("when");
            blobstream::unknownZoneTime(s);
        });
        QTest::newRow("four ellipses of 65535 units") << blobstream::valuesBlob(4, [](QDataStream& s) {
            for (int i = 0; i < 4; ++i) {
                s << QStringLiteral("shape%1").arg(i);
                blobstream::ellipseRegion(s, 65535);
            }
        });
    }

    void unsafeSessionValuesRefused()
    {
        QFETCH(QByteArray, blob);
        const QString file = newFile();
        {
            auto writer = open(file);
            QVERIFY(writer);
            QVERIFY(writer->writeSession(
                build(*writer, writer->addShooter(QStringLiteral("Anna")), Shape { 2, 30, 1, true })));
            QSqlQuery q(QSqlDatabase::database(writer->connectionName()));
            QVERIFY(q.prepare(QStringLiteral("UPDATE sessions SET properties=?;")));
            q.addBindValue(blob);
            QVERIFY(q.exec());
        }
        for (int pass = 0; pass < 2; ++pass) {
            Storage storage;
            QSignalSpy warnings(&storage, &Storage::warning);
            QVERIFY(storage.createConnection(file, connectionName()));
            QCOMPARE(storage.sessions()->count(), 1);
            Session* session = storage.sessions()->at(0);
            QVERIFY(session->values().isEmpty());
            if (pass == 1) {
                // saved once, the session's values read again
                QCOMPARE(warnings.count(), 0);
                QCOMPARE(session->comments(), QStringLiteral("saved again"));
                break;
            }
            QCOMPARE(warnings.count(), 1);
            QVERIFY(warnings.at(0).at(0).toString().contains(QStringLiteral("Anna")));
            QVERIFY(storage.sessionFetchMore(session));
            QCOMPARE(session->segments()->count(), 2);
            session->set_comments(QStringLiteral("saved again"));
            QVERIFY(storage.writeSession(session));
        }
    }

    void fetchStopsAtEmptyTrace()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        {
            auto writer = open(file);
            QVERIFY(writer);
            QVERIFY(writer->writeSession(
                build(*writer, writer->addShooter(QStringLiteral("Anna")), Shape { 3, 30, 1, true })));
        }
        auto storage = open(file);
        QVERIFY(storage);
        {
            QSqlQuery q(QSqlDatabase::database(storage->connectionName()));
            QVERIFY(q.prepare(QStringLiteral("UPDATE traces SET data=? WHERE trace_id=2;")));
            q.addBindValue(serializeSamples({}));
            QVERIFY(q.exec());
        }
        Session* session = storage->sessions()->at(0);
        QVERIFY(!storage->sessionFetchMore(session));
        QCOMPARE(session->segments()->count(), 1);
        QVERIFY(session->requiresFetchMore());
        QVERIFY(!storage->sessionFetchMore(session));
        QCOMPARE(session->segments()->count(), 1);
    }

    // The statistics follow the shots one at a time, as they come while shooting and while loading;
    // afterwards they must hold exactly what one walk over the complete lists gives, for the session
    // and for every serie, and the loaded series what was shot. The shots are taken while their
    // traces still grow, so their measures change after they were first added up.
    void statisticsFollowShotsOneByOne()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto sameNumber = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; };
        auto sameCurve = [&](const QVector<QPointF>& a, const QVector<QPointF>& b) {
            if (a.size() != b.size())
                return false;
            for (int i = 0; i < a.size(); ++i) {
                if (!sameNumber(a[i].x(), b[i].x()) || !sameNumber(a[i].y(), b[i].y()))
                    return false;
            }
            return true;
        };
        auto sameAsOneWalk = [&](Session* session, StatShots* stat, QQmlObjectListModel<Shot>* shots) {
            // Over a list of the same shots: statistics empty their list when they go.
            QQmlObjectListModel<Shot> same;
            for (int i = 0; i < shots->count(); ++i)
                same.append(shots->at(i));
            StatShots walk(nullptr, session, &same);
            QVERIFY(sameNumber(stat->result(), walk.result()));
            QCOMPARE(stat->resultInt(), walk.resultInt());
            QVERIFY(sameNumber(stat->averageSpeed(), walk.averageSpeed()));
            QVERIFY(sameNumber(stat->averageSpeed250ms(), walk.averageSpeed250ms()));
            QCOMPARE(stat->averageAimingTimeMs(), walk.averageAimingTimeMs());
            QVERIFY(sameNumber(stat->averageShotPoint().x(), walk.averageShotPoint().x()));
            QVERIFY(sameNumber(stat->averageShotPoint().y(), walk.averageShotPoint().y()));
            QVERIFY(sameNumber(stat->averageDistanceBreachFromAAP(), walk.averageDistanceBreachFromAAP()));
            QCOMPARE(stat->averageHoldInside6aap(), walk.averageHoldInside6aap());
            QCOMPARE(stat->averageHoldInside9aap(), walk.averageHoldInside9aap());
            QCOMPARE(stat->averageHoldInside10(), walk.averageHoldInside10());
            QCOMPARE(stat->averageHoldInside10p5(), walk.averageHoldInside10p5());
            QCOMPARE(stat->averageHoldInside10aap(), walk.averageHoldInside10aap());
            QCOMPARE(stat->averageHoldInside10p5aap(), walk.averageHoldInside10p5aap());
            QVERIFY(sameCurve(stat->timeShiftCurve(), walk.timeShiftCurve()));
            QVERIFY(sameCurve(stat->coordinationCurve(), walk.coordinationCurve()));
            QVERIFY(sameCurve(stat->speedCurve(), walk.speedCurve()));
            QVERIFY(stat->speedCurve().size() > 0);
        };
        auto sameAsOneWalkEverywhere = [&](Session* session) {
            sameAsOneWalk(session, session->stat(), session->shots());
            for (int i = 0; i < session->series()->count(); ++i) {
                Serie* serie = session->series()->at(i);
                sameAsOneWalk(session, serie->stat(), serie->shots());
            }
        };

        QVector<QVector<bool>> shot; // per serie, each shot's missed flag
        int resultInt = 0;
        int shotCount = 0;
        {
            auto writer = open(file);
            QVERIFY(writer);
            Session* session = build(*writer, writer->addShooter(QStringLiteral("Anna")), Shape { 0, 0, 0, true });
            // Two traces to a serie, two shots to a trace, the second one missed; every shot is
            // taken before its trace's samples after it arrive.
            for (int k = 0; k < 8; ++k) {
                Trace* trace = session->appendSegment(kStart + k * kTraceSpacing);
                trace->update_timerEnter(kStart + k * kTraceSpacing + 300);
                int i = 0;
                for (int part = 0; part < 3; ++part) {
                    for (const int end = i + 110; i < end; ++i) {
                        trace->appendSample(-1,
                            Trace::Sample(
                                float(std::sin(i * 0.05 + k)) * (2.0f + k), float(std::cos(i * 0.07)) * 3.0f));
                    }
                    if (part < 2)
                        trace->appendShot(ushort(k / 2), i - 2, part == 1, part == 1 ? std::nan("") : 0.5);
                }
                trace->update_readOnly(true);
            }
            sameAsOneWalkEverywhere(session);
            QVERIFY(writer->writeSession(session));
            for (int i = 0; i < session->series()->count(); ++i) {
                shot.append(QVector<bool>());
                Serie* serie = session->series()->at(i);
                for (int j = 0; j < serie->shots()->count(); ++j)
                    shot.last().append(serie->shots()->at(j)->isMissed());
            }
            QCOMPARE(shot.size(), 4);
            resultInt = session->stat()->resultInt();
            shotCount = session->shots()->count();
        }

        auto storage = open(file);
        QVERIFY(storage);
        Session* session = storage->sessions()->at(0);
        QVERIFY(storage->sessionFetchMore(session));
        QCOMPARE(session->series()->count(), shot.size());
        for (int i = 0; i < shot.size(); ++i) {
            Serie* serie = session->series()->at(i);
            QCOMPARE(serie->shots()->count(), shot[i].size());
            for (int j = 0; j < shot[i].size(); ++j) {
                QCOMPARE(serie->shots()->at(j)->isMissed(), shot[i][j]);
                QCOMPARE(serie->shots()->at(j)->serieIndex(), i);
            }
        }
        QCOMPARE(session->stat()->resultInt(), resultInt);
        QCOMPARE(session->shots()->count(), shotCount);
        sameAsOneWalkEverywhere(session);

        // Shots in the middle that change or leave the list: the totals after them are taken again,
        // and so are the curves when they are next built (a changed trace alone does not ask for that).
        auto rebuildCurves = [](Session* session) {
            session->stat()->_recalcGraphs();
            for (int i = 0; i < session->series()->count(); ++i)
                session->series()->at(i)->stat()->_recalcGraphs();
        };
        session->segments()->at(3)->setXYCutoffFrequency(0.05);
        rebuildCurves(session);
        sameAsOneWalkEverywhere(session);
        session->shots()->remove(5);
        rebuildCurves(session);
        sameAsOneWalkEverywhere(session);

        // The same session loaded again and let go three traces at a time, as an import lets go of
        // what it read: what stays is the whole session of the first traces (series cut in half
        // included), and exactly what went is deleted.
        auto reader = open(file);
        QVERIFY(reader);
        Session* read = reader->sessions()->at(0);
        QVERIFY(reader->sessionFetchMore(read));
        auto listed = [read] {
            QVector<QObject*> objects;
            for (int t = 0; t < read->segments()->count(); ++t) {
                Trace* trace = read->segments()->at(t);
                objects.append(trace);
                for (int i = 0; i < trace->shots()->count(); ++i)
                    objects.append(trace->shots()->at(i));
            }
            for (int i = 0; i < read->series()->count(); ++i)
                objects.append(read->series()->at(i));
            return objects;
        };
        for (bool done = false; !done;) {
            QVector<QPointer<QObject>> before;
            for (QObject* object : listed())
                before.append(object);
            const int traces = read->segments()->count();
            done = read->releaseLastTraces(1000, 40);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const int left = read->segments()->count();
            QCOMPARE(left, std::max(traces - 3, 0));
            QCOMPARE(done, left == 0);
            const QVector<QObject*> now = listed();
            for (const QPointer<QObject>& object : qAsConst(before))
                QCOMPARE(bool(object), now.contains(object.data()));

            QVector<Shot*> kept;
            for (int t = 0; t < left; ++t) {
                Trace* trace = read->segments()->at(t);
                for (int i = 0; i < trace->shots()->count(); ++i)
                    kept.append(trace->shots()->at(i));
            }
            QVector<Shot*> shots;
            for (int i = 0; i < read->shots()->count(); ++i)
                shots.append(read->shots()->at(i));
            QCOMPARE(shots, kept);
            // Two traces to a serie.
            QCOMPARE(read->series()->count(), (left + 1) / 2);
            for (int i = 0; i < read->series()->count(); ++i) {
                Serie* serie = read->series()->at(i);
                QCOMPARE(serie->shots()->count(), std::min(4, 2 * (left - 2 * i)));
                for (int j = 0; j < serie->shots()->count(); ++j)
                    QCOMPARE(serie->shots()->at(j), kept.at(4 * i + j));
            }
            if (left > 0) {
                rebuildCurves(read);
                sameAsOneWalkEverywhere(read);
            }
        }
        QCOMPARE(read->shots()->count(), 0);
        QCOMPARE(read->series()->count(), 0);
        QVERIFY(read->unload());
    }

    // Rows that pass the schema's checks but that the program never writes: the session is refused
    // as damaged, without writing to the file, instead of making tens of thousands of empty series
    // or overflowing its times. The session has 3 traces of 2 shots, one serie per trace.
    void damagedRowsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("loads");
        QTest::newRow("serie index 65535") << "UPDATE shots SET serie_index=65535 WHERE shot_id=2;" << false;
        QTest::newRow("serie index beyond 16 bits") << "UPDATE shots SET serie_index=65536 WHERE shot_id=1;" << false;
        QTest::newRow("serie index of the shot count") << "UPDATE shots SET serie_index=6 WHERE shot_id=6;" << false;
        QTest::newRow("serie index below the shot count") << "UPDATE shots SET serie_index=5 WHERE shot_id=6;" << true;
        QTest::newRow("trace time at the end of 64 bits")
            << "UPDATE traces SET timer=9223372036854775807 WHERE trace_id=2;" << false;
        QTest::newRow("trace time after the year 9999")
            << "UPDATE traces SET timer=253402300800000 WHERE trace_id=2;" << false;
        QTest::newRow("entry time at the end of 64 bits")
            << "UPDATE traces SET timer_enter=9223372036854775807 WHERE trace_id=1;" << false;
        QTest::newRow("entry time at the start of 64 bits")
            << "UPDATE traces SET timer_enter=-9223372036854775808 WHERE trace_id=3;" << false;
        QTest::newRow("no entry time") << "UPDATE traces SET timer_enter=-1 WHERE trace_id=1;" << true;
        QTest::newRow("last time of the year 9999")
            << "UPDATE traces SET timer=253402300799999, timer_enter=253402300799999 WHERE trace_id=3;" << true;
    }

    void damagedRowsRefused()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, change);
        QFETCH(bool, loads);
        changedRowsLoad(change, QByteArray(), loads);
    }

    // Blobs larger than any real one (a trace of 2^27 + 1 samples, values of a gigabyte; a few MB
    // in the file) are damaged rows like any other: the session is refused, and the memory they
    // declare is never taken.
    void oversizedBlobsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("blob");
        QTest::newRow("samples of a trace")
            << "UPDATE traces SET data=readfile('%1') WHERE trace_id=2;" << blobstream::oversizedSamplesBlob();
        QTest::newRow("values of a trace")
            << "UPDATE traces SET properties=readfile('%1') WHERE trace_id=3;" << blobstream::oversizedValuesBlob();
        QTest::newRow("values of a shot")
            << "UPDATE shots SET properties=readfile('%1') WHERE shot_id=1;" << blobstream::oversizedValuesBlob();
    }

    void oversizedBlobsRefused()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, change);
        QFETCH(QByteArray, blob);
        changedRowsLoad(change, blob, false);
    }

    void reloadMergesLists()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* written = build(*storage, storage->addShooter(QStringLiteral("Anna")));
        QVERIFY(storage->writeSession(written));
        auto other = open(file);
        QVERIFY(other);
        QVERIFY(other->writeSession(build(*other, other->shooters()->at(0))));

        QVERIFY(storage->initShooters());
        QVERIFY(storage->initSessions());
        QCOMPARE(storage->sessions()->count(), 2);
        QCOMPARE(storage->sessions()->at(0), written);
        QCOMPARE(written->segments()->count(), 2);

        QVERIFY(
            sqlitecli::run(file, QStringLiteral("DELETE FROM sessions WHERE session_id=%1;").arg(written->storageId()))
                .isEmpty());
        QPointer<Session> gone = written;
        QVERIFY(storage->initSessions());
        QCOMPARE(storage->sessions()->count(), 1);
        QVERIFY(storage->sessions()->at(0) != gone.data());
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
