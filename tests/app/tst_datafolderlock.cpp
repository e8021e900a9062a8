#include "app/datafolderlock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kUserText = QByteArrayLiteral("a file of the user's that the program must not change\n");

// What stands at path, the link itself rather than what it leads to.
QString kindAt(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("absent");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("directory");
    return S_ISREG(st.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

} // namespace

class TestDataFolderLock : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString folder() const { return m_dir.filePath(QStringLiteral("data")); }
    QString userFile() const { return m_dir.filePath(QStringLiteral("user.txt")); }
    QString missingTarget() const { return m_dir.filePath(QStringLiteral("not-there")); }

    // Puts an entry of the kind at path: what the user, another program or a crash may have left.
    bool plant(const QString& path, const QString& kind) const
    {
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("absent"))
            return true;
        if (kind == QLatin1String("file")) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write("left by an earlier run\n") > 0;
        }
        if (kind == QLatin1String("link to a user file"))
            return ::symlink(QFile::encodeName(userFile()).constData(), native.constData()) == 0;
        if (kind == QLatin1String("dangling link"))
            return ::symlink(QFile::encodeName(missingTarget()).constData(), native.constData()) == 0;
        if (kind == QLatin1String("hard link to a user file"))
            return ::link(QFile::encodeName(userFile()).constData(), native.constData()) == 0;
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(native.constData(), 0600) == 0;
        if (kind == QLatin1String("directory"))
            return QDir().mkpath(path);
        return false;
    }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(folder()).removeRecursively());
        QVERIFY(QDir().mkpath(folder()));
        QFile::remove(missingTarget());
        QFile user(userFile());
        QVERIFY(user.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(user.write(kUserText) == kUserText.size());
    }

    // Two starts on one folder, whatever lies in the lock file's place: the first takes the lock
    // and records its socket, the second finds the lock taken and reads the socket back. Only an
    // ordinary file of one name is written; a link or a special file there turns both away and stays
    // as it was.
    void entryInTheLockFilesPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("kindAfter");

        const QString socket = QStringLiteral("/run/user/1000/kq-socket");
        QTest::newRow("no file yet") << "absent" << int(DataFolderLock::Held) << int(DataFolderLock::InUse) << socket
                                     << "file";
        QTest::newRow("file of an earlier run")
            << "file" << int(DataFolderLock::Held) << int(DataFolderLock::InUse) << socket << "file";
        QTest::newRow("link to a user file") << "link to a user file" << int(DataFolderLock::Refused)
                                             << int(DataFolderLock::Refused) << QString() << "link";
        QTest::newRow("dangling link") << "dangling link" << int(DataFolderLock::Refused)
                                       << int(DataFolderLock::Refused) << QString() << "link";
        // The lock holds on the one file both starts open; only the contact is not written.
        QTest::newRow("hard link to a user file") << "hard link to a user file" << int(DataFolderLock::Held)
                                                  << int(DataFolderLock::InUse) << QString() << "file";
        QTest::newRow("fifo") << "fifo" << int(DataFolderLock::Refused) << int(DataFolderLock::Refused) << QString()
                              << "fifo";
        QTest::newRow("directory") << "directory" << int(DataFolderLock::Refused) << int(DataFolderLock::Refused)
                                   << QString() << "directory";
    }

    void entryInTheLockFilesPlace()
    {
        QFETCH(QString, kind);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, contact);
        QFETCH(QString, kindAfter);

        auto holder = std::make_shared<DataFolderLock>(folder());
        QVERIFY(plant(holder->fileName(), kind));

        // A read of a FIFO waits for a writer for good: the starts run on a thread of their own, so
        // that such a wait fails the test instead of hanging it.
        struct Outcome {
            std::atomic<bool> done { false };
            int first = -1;
            int second = -1;
            QString contact;
        };
        auto outcome = std::make_shared<Outcome>();
        auto later = std::make_shared<DataFolderLock>(folder());
        std::thread([holder, later, outcome] {
            outcome->first = holder->tryLock();
            holder->setContact(QStringLiteral("/run/user/1000/kq-socket"));
            outcome->second = later->tryLock();
            outcome->contact = later->contact();
            outcome->done = true;
        }).detach();
        QTRY_VERIFY2_WITH_TIMEOUT(outcome->done, "the starts are stuck on the lock file", 10000);

        QCOMPARE(outcome->first, first);
        QCOMPARE(outcome->second, second);
        QCOMPARE(outcome->contact, contact);
        QCOMPARE(holder->isLocked(), first == DataFolderLock::Held);
        QCOMPARE(kindAt(holder->fileName()), kindAfter);
        QCOMPARE(contents(userFile()), kUserText);
        QCOMPARE(kindAt(missingTarget()), QStringLiteral("absent"));

        // Letting go frees the folder for the next start.
        holder->unlock();
        later->unlock();
        if (first == DataFolderLock::Held)
            QCOMPARE(DataFolderLock(folder()).tryLock(), DataFolderLock::Held);
    }

    void missingFolderIsUnavailable()
    {
        DataFolderLock lock(m_dir.filePath(QStringLiteral("no/such/folder")));
        QCOMPARE(lock.tryLock(), DataFolderLock::Unavailable);
        QCOMPARE(lock.contact(), QString());
    }

    // The database and SQLite's files beside it are opened by SQLite, which follows a link there
    // (creating a dangling link's target), waits for good on a FIFO in the journal's place, and writes
    // through a second name of a file into the user's file under its first.
    void entriesOpenedByFixedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("unsafe");

        QTest::newRow("database absent") << "storage.dat"
                                         << "absent" << false;
        QTest::newRow("database and journal files") << "storage.dat-journal"
                                                    << "file" << false;
        QTest::newRow("database a link to a user file") << "storage.dat"
                                                        << "link to a user file" << true;
        QTest::newRow("database a dangling link") << "storage.dat"
                                                  << "dangling link" << true;
        QTest::newRow("database a directory") << "storage.dat"
                                              << "directory" << true;
        QTest::newRow("journal a fifo") << "storage.dat-journal"
                                        << "fifo" << true;
        QTest::newRow("write-ahead log a link") << "storage.dat-wal"
                                                << "link to a user file" << true;
        QTest::newRow("shared memory index a fifo") << "storage.dat-shm"
                                                    << "fifo" << true;
        QTest::newRow("database a hard link to a user file") << "storage.dat"
                                                             << "hard link to a user file" << true;
        QTest::newRow("journal a hard link") << "storage.dat-journal"
                                             << "hard link to a user file" << true;
        QTest::newRow("write-ahead log a hard link") << "storage.dat-wal"
                                                     << "hard link to a user file" << true;
        QTest::newRow("shared memory index a hard link") << "storage.dat-shm"
                                                         << "hard link to a user file" << true;
    }

    void entriesOpenedByFixedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, unsafe);

        const QString path = QDir(folder()).absoluteFilePath(name);
        if (name != QLatin1String("storage.dat"))
            QVERIFY(plant(QDir(folder()).absoluteFilePath(QStringLiteral("storage.dat")), QStringLiteral("file")));
        QVERIFY(plant(path, kind));
        const QStringList entries = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const DataFolderLock lock(folder());
        QCOMPARE(lock.unsafeEntry(), unsafe ? path : QString());
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
        QCOMPARE(contents(userFile()), kUserText);
        QCOMPARE(kindAt(missingTarget()), QStringLiteral("absent"));
    }
};

QTEST_GUILESS_MAIN(TestDataFolderLock)
#include "tst_datafolderlock.moc"
