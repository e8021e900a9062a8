#include "records/shot.h"
#include "storage/storage.h"
#include "storage/writefailure.h"

#include "sessionbuilder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace sessionbuilder;

Q_DECLARE_METATYPE(writefailure::Cause)

namespace {

QString connectionName()
{
    return QStringLiteral("kavri-test-%1").arg(QUuid::createUuid().toString());
}

bool sql(const Storage& storage, const QString& statement)
{
    QSqlQuery q(QSqlDatabase::database(storage.connectionName()));
    return q.exec(statement);
}

int count(const Storage& storage, const char* table)
{
    QSqlQuery q(QSqlDatabase::database(storage.connectionName()));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1;").arg(QLatin1String(table))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Samples of more than one page: the rows cannot fit into room left in the pages there are.
Shape bigTrace()
{
    Shape shape;
    shape.samplesPerTrace = 4000;
    return shape;
}

// Set in the process that the test starts of itself on a small file system: its mount point.
const char* const kSmallDisk = "KAVRI_TEST_SMALL_DISK";

// The samples of the written traces are packed and written again a moment later; a write whose
// rows are settled leaves the file as it stays.
void settle(const Storage& storage)
{
    for (QDeadlineTimer deadline(10000); storage.samplesPacking() && !deadline.hasExpired();)
        QTest::qWait(5);
}

} // namespace

// A write of the training files that fails tells why, through the faults that SQLite itself
// reports: a database at its largest size (max_page_count) for a full disk, a connection that may
// only read (query_only) for a read-only file, and real file permissions for an unprivileged user.
// The shots that could not be stored are counted per shooter until a later write stores them.
class TestWriteFailure : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    TargetManager* m_targets = nullptr;

    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.dat").arg(++m_files)); }

    std::unique_ptr<Storage> open(const QString& file)
    {
        auto storage = std::make_unique<Storage>();
        storage->createConnection(file, connectionName());
        return storage;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_targets = makeTargets(this);
    }

    void sqliteCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<writefailure::Cause>("cause");
        QTest::newRow("SQLITE_FULL") << 13 << writefailure::Cause::DiskFull;
        QTest::newRow("SQLITE_READONLY") << 8 << writefailure::Cause::ReadOnly;
        QTest::newRow("SQLITE_READONLY_DIRECTORY (extended)") << (8 | 6 << 8) << writefailure::Cause::ReadOnly;
        QTest::newRow("SQLITE_PERM") << 3 << writefailure::Cause::ReadOnly;
        QTest::newRow("SQLITE_IOERR") << 10 << writefailure::Cause::IoError;
        QTest::newRow("SQLITE_IOERR_WRITE (extended)") << (10 | 3 << 8) << writefailure::Cause::IoError;
        QTest::newRow("SQLITE_BUSY") << 5 << writefailure::Cause::Unknown;
        QTest::newRow("SQLITE_CORRUPT") << 11 << writefailure::Cause::Unknown;
    }

    void sqliteCodes()
    {
        QFETCH(int, code);
        QFETCH(writefailure::Cause, cause);
        QCOMPARE(writefailure::fromSqliteCode(code), cause);
        QCOMPARE(writefailure::fromSqlError(
                     QSqlError(QString(), QString(), QSqlError::StatementError, QString::number(code))),
            cause);
        QCOMPARE(writefailure::text(cause).isEmpty(), cause == writefailure::Cause::Unknown);
    }

    void failedWriteTellsItsCause_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("lifted");
        QTest::addColumn<writefailure::Cause>("cause");
        QTest::newRow("full disk") << "PRAGMA max_page_count = %1;"
                                   << "PRAGMA max_page_count = 1073741823;" << writefailure::Cause::DiskFull;
        QTest::newRow("read-only") << "PRAGMA query_only = ON;"
                                   << "PRAGMA query_only = OFF;" << writefailure::Cause::ReadOnly;
    }

    void failedWriteTellsItsCause()
    {
        QFETCH(QString, fault);
        QFETCH(QString, lifted);
        QFETCH(writefailure::Cause, cause);
        auto storage = open(newFile());
        QCOMPARE(storage->state(), Storage::opened);
        QCOMPARE(storage->probeWrite(), writefailure::Cause::None);
        Shooter* ann = storage->addShooter(QStringLiteral("Ann"));
        Shooter* bob = storage->addShooter(QStringLiteral("Bob"));
        Session* first = build(*storage, ann);
        Session* second = build(*storage, bob, Shape { 1 });
        QVERIFY(storage->writeSession(first));
        QVERIFY(storage->writeSession(second));
        QCOMPARE(storage->unsavedShots(), QVariantList());

        QSqlQuery pages(QSqlDatabase::database(storage->connectionName()));
        QVERIFY(pages.exec(QStringLiteral("PRAGMA page_count;")) && pages.next());
        QVERIFY(sql(*storage, QString(fault).replace(QLatin1String("%1"), pages.value(0).toString())));
        appendTrace(first, 5, bigTrace());
        appendTrace(second, 5, bigTrace());
        appendTrace(second, 6, bigTrace());
        QVERIFY(!storage->writeSession(first));
        QCOMPARE(storage->writeFailure(), cause);
        QCOMPARE(storage->writeSessions({ first, second }), QVector<bool>({ false, false }));
        QCOMPARE(storage->writeFailure(), cause);
        QCOMPARE(storage->probeWrite(), cause);
        // The second session's shots fired before the fault are stored and not counted.
        const QVariantList unsaved { QVariantMap { { "shooter", "Ann" }, { "shots", 2 } },
            QVariantMap { { "shooter", "Bob" }, { "shots", 4 } } };
        QCOMPARE(storage->unsavedShots(), unsaved);
        QVERIFY(!storage->writeUnsavedSessions());
        QCOMPARE(storage->unsavedShots(), unsaved);
        QCOMPARE(count(*storage, "shots"), 6);

        // Once the cause is gone, the next attempt stores every shot that waited, and tells so
        // (the sessions go in one transaction, none through a write of its own).
        QSignalSpy ended(storage.get(), &Storage::writeEnded);
        QVERIFY(sql(*storage, lifted));
        QVERIFY(storage->writeUnsavedSessions());
        QVERIFY(!ended.isEmpty());
        QCOMPARE(storage->writeFailure(), writefailure::Cause::None);
        QCOMPARE(storage->unsavedShots(), QVariantList());
        QCOMPARE(count(*storage, "shots"), 12);
    }

    // A disk that fills up as the training goes on: each write's journal still fits, and the
    // database file grows only at the COMMIT, which is where the write fails. That failure tells
    // its cause as a statement's would. On a real small file system: a tmpfs of 1 MiB, mounted in
    // a mount namespace of a process of this test (root can make one), so nothing else sees it.
    void diskFullAtCommit()
    {
        const QString mounted = QFile::decodeName(qgetenv(kSmallDisk));
        if (mounted.isEmpty()) {
            if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()
                || QProcess::execute(QStringLiteral("unshare"), { QStringLiteral("--mount"), QStringLiteral("true") })
                    != 0)
                QSKIP("needs a mount namespace of its own (root with unshare) to mount a small tmpfs");
            QTemporaryDir point;
            QVERIFY(point.isValid());
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kSmallDisk), point.path());
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QStringLiteral("unshare"),
                { QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                    QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("mount -t tmpfs -o size=1M tmpfs \"$1\" || exit 77; shift; exec \"$@\""),
                    QStringLiteral("sh"), point.path(), QCoreApplication::applicationFilePath(),
                    QStringLiteral("diskFullAtCommit") });
            QVERIFY(child.waitForFinished(120000));
            const QString output = QString::fromLocal8Bit(child.readAll());
            if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 77)
                QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here:\n") + output));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
            return;
        }

        // Room taken by another file, given back at the end.
        const QString filler = mounted + QStringLiteral("/filler");
        {
            QFile f(filler);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(QByteArray(256 * 1024, 'x')), qint64(256 * 1024));
        }
        auto storage = open(mounted + QStringLiteral("/storage.dat"));
        QCOMPARE(storage->state(), Storage::opened);
        Session* first = build(*storage, storage->addShooter(QStringLiteral("Ann")), Shape { 1 });
        Session* second = build(*storage, storage->addShooter(QStringLiteral("Bob")), Shape { 1 });
        QVERIFY(storage->writeSession(first));
        QVERIFY(storage->writeSession(second));
        settle(*storage);

        // A trace of a few pages at a time, until the disk is full.
        int traces = 1;
        bool written = true;
        while (written && traces < 1000) {
            appendTrace(first, traces++, bigTrace());
            written = storage->writeSession(first);
            settle(*storage);
        }
        QVERIFY(!written);
        QCOMPARE(storage->writeFailure(), writefailure::Cause::DiskFull);
        QCOMPARE(writefailure::text(storage->writeFailure()), QStringLiteral("the disk is full"));
        appendTrace(second, 1, bigTrace());
        QCOMPARE(storage->writeSessions({ first, second }), QVector<bool>({ false, false }));
        QCOMPARE(storage->writeFailure(), writefailure::Cause::DiskFull);

        // With room again, the next attempt stores what waited.
        QVERIFY(QFile::remove(filler));
        QVERIFY(storage->writeUnsavedSessions());
        QCOMPARE(storage->writeFailure(), writefailure::Cause::None);
        QCOMPARE(count(*storage, "traces"), traces + 2);
    }

    // A refusal that no statement gave (the database is closed) has no cause to tell.
    void closedDatabaseHasNoCause()
    {
        auto storage = open(newFile());
        Session* session = build(*storage, storage->addShooter(QStringLiteral("Ann")));
        QVERIFY(storage->writeSession(session));
        appendTrace(session, 5, Shape());
        QVERIFY(sql(*storage, QStringLiteral("PRAGMA query_only = ON;")));
        QVERIFY(!storage->writeSession(session));
        QCOMPARE(storage->writeFailure(), writefailure::Cause::ReadOnly);
        storage->closeConnection();
        QVERIFY(!storage->writeSession(session));
        QCOMPARE(storage->writeFailure(), writefailure::Cause::Unknown);
        QCOMPARE(storage->probeWrite(), writefailure::Cause::Unknown);
    }

    // The file permissions themselves; root writes whatever they say, so these rows run as an
    // unprivileged user (the test storage_writefailure_unprivileged does so under root).
    void unwritableFiles_data()
    {
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<writefailure::Cause>("cause");
        QTest::newRow("writable") << true << true << writefailure::Cause::None;
        QTest::newRow("read-only file") << false << true << writefailure::Cause::ReadOnly;
        QTest::newRow("read-only folder") << true << false << writefailure::Cause::ReadOnly;
        QTest::newRow("both read-only") << false << false << writefailure::Cause::ReadOnly;
    }

    void unwritableFiles()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs POSIX file permissions");
#else
        if (geteuid() == 0)
            QSKIP("file permissions do not stop root; storage_writefailure_unprivileged runs this as another user");
        QFETCH(bool, fileWritable);
        QFETCH(bool, folderWritable);
        QFETCH(writefailure::Cause, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("storage.dat"));
        {
            auto storage = open(file);
            QVERIFY(storage->writeSession(build(*storage, storage->addShooter(QStringLiteral("Ann")))));
        }
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadUser;
        const QFile::Permissions folder = readable | QFile::ExeOwner | QFile::ExeUser;
        QVERIFY(QFile::setPermissions(file, fileWritable ? readable | QFile::WriteOwner : readable));
        QVERIFY(QFile::setPermissions(dir.path(), folderWritable ? folder | QFile::WriteOwner : folder));
        {
            // SQLite opens a file it may not write for reading, without a word.
            auto storage = open(file);
            QCOMPARE(storage->state(), Storage::opened);
            QCOMPARE(storage->probeWrite(), cause);
            Session* session = storage->sessions()->first();
            QVERIFY(storage->sessionFetchMore(session));
            appendTrace(session, 5, Shape());
            QCOMPARE(storage->writeSession(session), cause == writefailure::Cause::None);
            QCOMPARE(storage->writeFailure(), cause);
        }
        QVERIFY(QFile::setPermissions(dir.path(), folder | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(file, readable | QFile::WriteOwner));
#endif
    }
};

QTEST_GUILESS_MAIN(TestWriteFailure)
#include "tst_writefailure.moc"
