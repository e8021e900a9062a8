#include "app/singleapplication.h"
#include "storage/jobfolder.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#ifndef KQ_INSTANCE_HELPER
#error "KQ_INSTANCE_HELPER must name the helper program"
#endif

class TestSingleApplication : public QObject {
    Q_OBJECT

    // Two runtime folders of one user: a desktop session and an ssh or su start.
    QTemporaryDir m_runtime;
    QTemporaryDir m_otherRuntime;
    QTemporaryDir m_config;
    QTemporaryDir m_data;
    QTemporaryDir m_home;

    std::unique_ptr<QProcess> start(bool otherSession = false)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), (otherSession ? m_otherRuntime : m_runtime).path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QStringLiteral(KQ_INSTANCE_HELPER), QStringList());
        return p;
    }

    static bool writeFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("a job's temporary file") > 0;
    }

    // `seen` collects what the process said up to that line.
    static bool waitForLine(QProcess& p, const QByteArray& line, int ms = 10000, QByteArray* seen = nullptr)
    {
        QElapsedTimer t;
        t.start();
        QByteArray said;
        while (t.elapsed() < ms) {
            if (p.bytesAvailable() == 0)
                p.waitForReadyRead(100);
            said += p.readAll();
            if (seen)
                *seen = said;
            if (said.split('\n').contains(line))
                return true;
        }
        return false;
    }

    // What stands at path, the link itself rather than what it leads to.
    static QString kindAt(const QString& path)
    {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return QStringLiteral("absent");
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("link");
        if (S_ISFIFO(st.st_mode))
            return QStringLiteral("fifo");
        return S_ISDIR(st.st_mode) ? QStringLiteral("directory") : QStringLiteral("file");
    }

    // Every entry below the data folder with its size, time of change and contents' start: what a
    // start that must leave the folder alone may not change.
    QStringList dataFolderState() const
    {
        QStringList state;
        QDirIterator it(m_data.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            QFile file(entry.filePath());
            const QByteArray head = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.read(256) : QByteArray();
            state << QStringLiteral("%1 %2 %3 %4")
                         .arg(entry.filePath())
                         .arg(entry.size())
                         .arg(entry.lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLocal8Bit(head.toHex()));
        }
        state.sort();
        return state;
    }

    // Makes the running first instance unreachable by its socket, as for a start whose user may not
    // enter the other session's runtime folder.
    bool hideSocketsIn(const QTemporaryDir& runtime) const
    {
        const QDir dir(runtime.path());
        const QStringList sockets = dir.entryList({ QStringLiteral("*.sock") }, QDir::System | QDir::Files);
        bool removed = !sockets.isEmpty();
        for (const QString& socket : sockets)
            removed = QFile::remove(dir.filePath(socket)) && removed;
        return removed;
    }

    static void stop(QProcess& p)
    {
        p.kill();
        p.waitForFinished();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(m_otherRuntime.isValid());
        QVERIFY(m_config.isValid());
        QVERIFY(m_data.isValid());
        QVERIFY(m_home.isValid());
        // The helper's identity and data folder, so that this process finds the same jobs' folder.
        QCoreApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        // Qt refuses a runtime directory that others may read.
        for (const QTemporaryDir* runtime : { &m_runtime, &m_otherRuntime })
            QFile::setPermissions(
                runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void keyDependsOnIdentity_data()
    {
        QTest::addColumn<QString>("org");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("sameAsReference");
        QTest::newRow("same identity") << "KAVRI Electronics"
                                       << "Kavri Quorix"
                                       << "ann" << true;
        QTest::newRow("other login name") << "KAVRI Electronics"
                                          << "Kavri Quorix"
                                          << "bob" << false;
        QTest::newRow("other application") << "KAVRI Electronics"
                                           << "Other"
                                           << "ann" << false;
        QTest::newRow("fields do not run together") << "KAVRI ElectronicsK"
                                                    << "avri Quorix"
                                                    << "ann" << false;
    }
    void keyDependsOnIdentity()
    {
        QFETCH(QString, org);
        QFETCH(QString, app);
        QFETCH(QString, user);
        QFETCH(bool, sameAsReference);
        const QString reference = SingleApplication::instanceKey("KAVRI Electronics", "Kavri Quorix", "ann");
        QCOMPARE(SingleApplication::instanceKey(org, app, user) == reference, sameAsReference);
    }

    void secondStartNotifiesFirstAndExits()
    {
        auto first = start();
        QVERIFY2(waitForLine(*first, "primary"), "the first start did not come up");

        auto second = start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(!second->readAllStandardOutput().contains("primary"), "the second start ran as a first instance");
        QVERIFY2(waitForLine(*first, "instanceStarted"), "the first instance was not told");

        first->kill();
        first->waitForFinished();
    }

    // The storage jobs' temporary files of a killed run are removed by the next first instance; a
    // second start beside a running one leaves that one's job files alone.
    void firstInstanceRemovesKilledRunsJobFiles()
    {
        const QDir jobs(jobfolder::path());
        QVERIFY(jobs.mkpath(QStringLiteral(".")));
        const QString killed = jobs.filePath(QStringLiteral("export.kavri-quorix-a1B2c3"));
        QVERIFY(writeFile(killed));

        auto first = start();
        QVERIFY2(waitForLine(*first, "primary"), "the first start did not come up");
        QVERIFY2(!QFile::exists(killed), "the file of the killed run is still there");

        // The first instance's running import holds its copy here.
        const QString running = jobs.filePath(QStringLiteral("in.kavri-quorix-Qw3Er4"));
        QVERIFY(writeFile(running));
        auto second = start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(waitForLine(*first, "instanceStarted"));
        QVERIFY2(QFile::exists(running), "a second start removed the running instance's job file");

        first->kill();
        QVERIFY(first->waitForFinished());
        QVERIFY(QFile::remove(running));
    }

    // A second start on the data folder of a running program never runs as a first instance beside
    // it, whatever its runtime folder: it wakes that program where it can reach it and otherwise
    // says that the folder is in use. Either way it leaves the data folder alone: the running
    // program's job files stay and nothing there is written.
    void secondStartOnSameDataFolder_data()
    {
        QTest::addColumn<bool>("otherSession");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("same runtime folder") << false << true;
        QTest::newRow("other runtime folder") << true << true;
        QTest::newRow("other runtime folder, first out of reach") << true << false;
    }

    void secondStartOnSameDataFolder()
    {
        QFETCH(bool, otherSession);
        QFETCH(bool, reachable);
        auto first = start();
        QVERIFY2(waitForLine(*first, "primary"), "the first start did not come up");
        const QDir jobs(jobfolder::path());
        QVERIFY(jobs.mkpath(QStringLiteral(".")));
        const QString running = jobs.filePath(QStringLiteral("out.kavri-quorix-QwErTy"));
        QVERIFY(writeFile(running));
        if (!reachable)
            QVERIFY(hideSocketsIn(m_runtime));
        const QStringList before = dataFolderState();

        auto second = start(otherSession);
        QVERIFY2(second->waitForFinished(10000), "the second start ran on beside the first");
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QByteArray said = second->readAllStandardOutput();
        QVERIFY2(!said.contains("primary"), "the second start ran as a first instance");
        QCOMPARE(said.contains("dataFolderInUse"), !reachable);
        if (reachable)
            QVERIFY2(waitForLine(*first, "instanceStarted"), "the first instance was not told");
        QCOMPARE(dataFolderState(), before);

        stop(*first);
        QVERIFY(QFile::remove(running));
    }

    // A killed instance holds nothing: the next start, in its runtime folder or another, is the
    // first instance and holds the data folder again, so that a start from yet another session
    // finds it there.
    void killedInstanceDoesNotBlockNextStart_data()
    {
        QTest::addColumn<bool>("nextInOtherSession");
        QTest::newRow("next start in the same runtime folder") << false;
        QTest::newRow("next start in another runtime folder") << true;
    }

    void killedInstanceDoesNotBlockNextStart()
    {
        QFETCH(bool, nextInOtherSession);
        auto first = start();
        QVERIFY(waitForLine(*first, "primary"));
        first->kill(); // SIGKILL: no clean-up, the lock files and the socket stay behind
        QVERIFY(first->waitForFinished());

        auto next = start(nextInOtherSession);
        QVERIFY2(waitForLine(*next, "primary"), "a stale lock blocked the new start");
        auto third = start(!nextInOtherSession);
        QVERIFY(third->waitForFinished(10000));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY(!third->readAllStandardOutput().contains("primary"));
        QVERIFY(waitForLine(*next, "instanceStarted"));
        stop(*next);
    }

    // A link or a special file where the program opens one of its files by name, or a second name of
    // a user's file where SQLite would open one: a start neither follows, reads, writes nor removes it,
    // and says which entry is in the way; it does not use the folder either (a killed run's job file
    // stays). A later start from another session neither blocks on it nor runs on the folder: it
    // wakes the first where the folder is held, and otherwise says the same.
    void entryInTheWay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("folderHeld");

        QTest::newRow("lock file a link to a user file") << "instance.lock"
                                                         << "link" << false;
        QTest::newRow("lock file a dangling link") << "instance.lock"
                                                   << "dangling" << false;
        QTest::newRow("lock file a fifo") << "instance.lock"
                                          << "fifo" << false;
        QTest::newRow("lock file a directory") << "instance.lock"
                                               << "directory" << false;
        QTest::newRow("database a dangling link") << "storage.dat"
                                                  << "dangling" << true;
        QTest::newRow("journal a fifo") << "storage.dat-journal"
                                        << "fifo" << true;
        QTest::newRow("database a hard link to a user file") << "storage.dat"
                                                             << "hard link" << true;
    }

    void entryInTheWay()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, folderHeld);

        const QDir data(QStandardPaths::writableLocation(QStandardPaths::DataLocation));
        QVERIFY(data.mkpath(QStringLiteral(".")));
        const QString entry = data.absoluteFilePath(name);
        QFile::remove(entry); // the lock file of the earlier tests' starts
        const QString userFile = m_home.filePath(QStringLiteral("notes.txt"));
        const QString missing = m_home.filePath(QStringLiteral("not-there"));
        const QByteArray userText = "a file of the user's that the program must not change\n";
        {
            QFile f(userFile);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(userText) == userText.size());
        }
        const QByteArray native = QFile::encodeName(entry);
        if (kind == QLatin1String("link"))
            QVERIFY(::symlink(QFile::encodeName(userFile).constData(), native.constData()) == 0);
        else if (kind == QLatin1String("dangling"))
            QVERIFY(::symlink(QFile::encodeName(missing).constData(), native.constData()) == 0);
        else if (kind == QLatin1String("hard link"))
            QVERIFY(::link(QFile::encodeName(userFile).constData(), native.constData()) == 0);
        else if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        else
            QVERIFY(data.mkpath(name));
        const QString kindBefore = kindAt(entry);
        const QDir jobs(jobfolder::path());
        QVERIFY(jobs.mkpath(QStringLiteral(".")));
        const QString killed = jobs.filePath(QStringLiteral("export.kavri-quorix-z9Y8x7"));
        QVERIFY(writeFile(killed));

        auto first = start();
        QByteArray said;
        QVERIFY2(waitForLine(*first, "primary", 10000, &said), "the first start did not come up");
        QVERIFY2(said.contains("refused " + QFile::encodeName(entry) + '\n'), said.constData());

        auto second = start(true);
        if (folderHeld) {
            QVERIFY2(second->waitForFinished(10000), "the start from another session ran on or got stuck");
            QCOMPARE(second->exitCode(), 0);
            QVERIFY(waitForLine(*first, "instanceStarted"));
        } else {
            QVERIFY2(waitForLine(*second, "primary", 10000, &said), "the start from another session got stuck");
            QVERIFY2(said.contains("refused " + QFile::encodeName(entry) + '\n'), said.constData());
            stop(*second);
        }
        stop(*first);

        QCOMPARE(kindAt(entry), kindBefore);
        QFile user(userFile);
        QVERIFY(user.open(QIODevice::ReadOnly));
        QCOMPARE(user.readAll(), userText);
        QCOMPARE(kindAt(missing), QStringLiteral("absent"));
        QVERIFY2(QFile::exists(killed), "the job file was removed from a refused folder");

        QVERIFY(kind == QLatin1String("directory") ? data.rmdir(name) : QFile::remove(entry));
        QVERIFY(QFile::remove(killed));
    }
};

QTEST_GUILESS_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
