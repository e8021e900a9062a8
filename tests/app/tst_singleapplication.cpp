#include "app/singleapplication.h"
#include "storage/jobfolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifndef KQ_INSTANCE_HELPER
#error "KQ_INSTANCE_HELPER must name the helper program"
#endif

class TestSingleApplication : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
    QTemporaryDir m_data;

    std::unique_ptr<QProcess> start()
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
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

    static bool waitForLine(QProcess& p, const QByteArray& line, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        QByteArray seen;
        while (t.elapsed() < ms) {
            if (p.bytesAvailable() == 0)
                p.waitForReadyRead(100);
            seen += p.readAll();
            if (seen.split('\n').contains(line))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(m_config.isValid());
        QVERIFY(m_data.isValid());
        // The helper's identity and data folder, so that this process finds the same jobs' folder.
        QCoreApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        // Qt refuses a runtime directory that others may read.
        QFile::setPermissions(
            m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

    void killedInstanceDoesNotBlockNextStart()
    {
        auto first = start();
        QVERIFY(waitForLine(*first, "primary"));
        first->kill(); // SIGKILL: no clean-up, the lock file and the socket stay behind
        QVERIFY(first->waitForFinished());

        auto next = start();
        QVERIFY2(waitForLine(*next, "primary"), "a stale lock blocked the new start");
        auto third = start();
        QVERIFY(third->waitForFinished(10000));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY(waitForLine(*next, "instanceStarted"));
        next->kill();
        next->waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
