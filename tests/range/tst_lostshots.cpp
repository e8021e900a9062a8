#include "app/eventlog.h"
#include "rangefixture.h"
#include "tests/storage/sqlitecli.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A fired shot reaches the database on every way the window can leave its session: the file is
// read back with the sqlite3 program, independently of the code under test. The shots come from
// the real sample processing fed by a sensor double.
class TestLostShots : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppData> m_app;
    rangetest::SoundCounter m_sounds;

    RangeData* range() const { return qobject_cast<RangeData*>(m_app->rangeList()->first()); }
    static int rows(const char* table)
    {
        return sqlitecli::value(
            rangetest::databasePath(), QStringLiteral("SELECT COUNT(*) FROM %1;").arg(QLatin1String(table)))
            .toInt();
    }
    int errors() const
    {
        int n = 0;
        QQmlObjectListModel<EventLogItem>* items = m_app->log()->itemList();
        for (int i = 0; i < items->count(); ++i)
            n += items->at(i)->level() == EventLogItem::Error ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        rangetest::useFolders(m_dir->path(), "lostshots");
        QSettings().clear();
        m_sounds.install();
        // The program's own start: the application object makes the first window when its store
        // is open.
        AppData::setRangeFactory([] { return new RangeData; });
        m_app = std::make_unique<AppData>();
        QTRY_COMPARE(m_app->storage()->state(), Storage::opened);
        QTRY_COMPARE(m_app->rangeList()->count(), 1);
    }

    void cleanup()
    {
        m_app.reset();
        rangetest::flushDeletes();
        AppData::setRangeFactory({});
        m_dir.reset();
    }

    static QString sessionRows(const QString& uuid)
    {
        return sqlitecli::value(
            rangetest::databasePath(), QStringLiteral("SELECT COUNT(*) FROM sessions WHERE uuid='%1';").arg(uuid));
    }

    // The window leaves its session by one of its ways (names as in the tables below).
    void leave(const QString& path, rangetest::Shooting& s)
    {
        if (path == QLatin1String("deleteAllShots")) {
            range()->deleteAllShots();
        } else if (path == QLatin1String("gotoHome")) {
            range()->gotoHome();
        } else if (path == QLatin1String("selectTarget")) {
            range()->gotoSelectTargetStep();
            QCOMPARE(range()->practiceStep(), RangeData::SelectTargetStep);
        } else if (path == QLatin1String("open")) {
            // The first session of the list, an earlier one than the window's.
            range()->gotoCatalogMode();
            range()->set_catalogSelectedSession(qobject_cast<Session*>(range()->catalogSessions()->get(0)));
            Session* left = range()->session();
            range()->gotoSessionViewStep();
            QVERIFY(range()->session() != left);
        } else if (path == QLatin1String("mains")) {
            m_app->set_powerSupplyFrequencyMode(2);
            QCOMPARE(range()->mode(), RangeData::UndefinedMode);
            QCOMPARE(int(range()->session()->sampleRate()), 120);
        } else if (path == QLatin1String("device")) {
            delete s.device.data();
        } else if (path == QLatin1String("removed")) {
            m_app->rangeList()->remove(range());
            rangetest::flushDeletes();
            QCOMPARE(m_app->rangeList()->count(), 0);
        } else if (path == QLatin1String("quit")) {
            m_app.reset();
            rangetest::flushDeletes();
        } else {
            QFAIL("no such way out of a session");
        }
    }

    void firedShotIsStored_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("deleteAllShots") << "deleteAllShots";
        QTest::newRow("gotoHome") << "gotoHome";
        QTest::newRow("back to target selection") << "selectTarget";
        QTest::newRow("mains mode 1 to 2") << "mains";
        QTest::newRow("device destroyed") << "device";
        QTest::newRow("range removed from the ranges") << "removed";
        QTest::newRow("application object deleted, as at quit") << "quit";
    }

    // The shot's trace is still open (less than a second after the shot) when the path is taken.
    void firedShotIsStored()
    {
        QFETCH(QString, path);
        REQUIRE_SQLITE3();
        if (path == QLatin1String("mains"))
            m_app->set_powerSupplyFrequencyMode(1);
        rangetest::Shooting s;
        s.start(range());
        QCOMPARE(range()->hardware()->state(), HardwareData::Shooting);
        s.fireShot();
        QCOMPARE(range()->session()->shots()->count(), 1);
        QVERIFY(s.trace() && !s.trace()->readOnly());
        // The write that follows a shot waits for the event loop: here the way out must store it.
        QCOMPARE(rows("shots"), 0);

        leave(path, s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rows("sessions"), 1);
        QCOMPARE(rows("shots"), 1);
        QCOMPARE(rows("traces"), 1);
        if (m_app)
            QCOMPARE(errors(), 0);
    }

    void leftSessionIsNoLongerInUse_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("deleteAllShots") << "deleteAllShots";
        QTest::newRow("gotoHome") << "gotoHome";
        QTest::newRow("back to target selection") << "selectTarget";
        QTest::newRow("opening a stored session") << "open";
        QTest::newRow("range removed from the ranges") << "removed";
    }

    // A session the window has left is no longer in use: the catalogue deletes it, and once no
    // window is in practice the storage can be reset.
    void leftSessionIsNoLongerInUse()
    {
        QFETCH(QString, path);
        REQUIRE_SQLITE3();
        rangetest::Shooting s;
        s.start(range());
        if (path == QLatin1String("open")) {
            // A stored session to open in place of the one left.
            s.fireShot();
            s.endAiming();
            range()->restartSession();
            s.stream.lost();
        }
        s.fireShot();
        s.endAiming();
        Session* left = range()->session();
        QVERIFY(left->live());
        const QString uuid = left->uuid();

        leave(path, s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!left->live());
        QCOMPARE(sessionRows(uuid), QStringLiteral("1"));
        QVERIFY(m_app->storage()->deleteSessions({ left }, {}));
        QTRY_VERIFY(!m_app->storage()->jobInProgress());
        rangetest::flushDeletes();
        QCOMPARE(sessionRows(uuid), QStringLiteral("0"));
        QCOMPARE(errors(), 0);

        if (m_app->rangeList()->count() > 0)
            range()->gotoHome();
        m_app->storage()->deleteAll();
        QCOMPARE(rows("sessions"), 0);
        QCOMPARE(rows("persons"), 0);
        QCOMPARE(errors(), 0);
    }

    // The shot and its trace so far are stored right after the shot, before its aiming ends; the
    // end of the aiming stores the rest of the trace.
    void shotIsStoredBeforeItsAimingEnds()
    {
        REQUIRE_SQLITE3();
        rangetest::Shooting s;
        s.start(range());
        s.fireShot();
        QVERIFY(s.trace() && !s.trace()->readOnly());
        QTRY_COMPARE(rows("shots"), 1);
        QCOMPARE(rows("traces"), 1);
        const QString length = QStringLiteral("SELECT length(data) FROM traces;");
        const int atShot = sqlitecli::value(rangetest::databasePath(), length).toInt();
        s.endAiming();
        QVERIFY(s.trace()->readOnly());
        QCOMPARE(rows("shots"), 1);
        QVERIFY(sqlitecli::value(rangetest::databasePath(), length).toInt() > atShot);
        QCOMPARE(errors(), 0);
    }

    // Windows that shoot in the same turn of the event loop store their shots together at the next,
    // and each window reports its own failed write.
    void shotsOfWindowsTogetherAreStored()
    {
        REQUIRE_SQLITE3();
        m_app->newRange();
        QCOMPARE(m_app->rangeList()->count(), 2);
        rangetest::Shooting first;
        rangetest::Shooting second;
        first.start(range(), QStringLiteral("Ann"));
        second.start(qobject_cast<RangeData*>(m_app->rangeList()->at(1)), QStringLiteral("Bob"));
        for (int volley = 1; volley <= 2; ++volley) {
            first.stream.lost();
            second.stream.lost();
            first.fireShot();
            second.fireShot();
            QCOMPARE(rows("shots"), 2 * (volley - 1));
            QTRY_COMPARE(rows("shots"), 2 * volley);
            QCOMPARE(rows("sessions"), 2);
            first.endAiming();
            second.endAiming();
        }
        QCOMPARE(errors(), 0);

        m_app->storage()->closeConnection();
        first.stream.lost();
        second.stream.lost();
        first.fireShot();
        second.fireShot();
        QTRY_COMPARE(errors(), 2);
        QVERIFY(first.range->session()->hasUnsavedData());
        QVERIFY(second.range->session()->hasUnsavedData());
    }

    // deleteAllShots goes on with a new session and deletes nothing stored.
    void deleteAllShotsKeepsTheStoredSession()
    {
        REQUIRE_SQLITE3();
        rangetest::Shooting s;
        s.start(range());
        s.fireShot();
        s.endAiming();
        QCOMPARE(rows("shots"), 1);
        Session* fired = range()->session();
        range()->deleteAllShots();
        QVERIFY(range()->session() != fired);
        QVERIFY(range()->session()->shots()->isEmpty());
        QVERIFY(m_app->storage()->sessions()->contains(fired));
        QCOMPARE(rows("sessions"), 1);
        QCOMPARE(rows("shots"), 1);
    }

    // Aimings without a shot store nothing; the first shot stores the session with every trace
    // so far, and later aimings add theirs.
    void sessionsAreStoredOnlyWithAShot()
    {
        REQUIRE_SQLITE3();
        rangetest::Shooting s;
        s.start(range());
        s.aimWithoutShot();
        s.aimWithoutShot();
        QCOMPARE(range()->session()->segments()->count(), 2);
        QCOMPARE(rows("sessions"), 0);
        QCOMPARE(rows("traces"), 0);

        s.stream.lost();
        s.fireShot();
        s.endAiming();
        QCOMPARE(rows("sessions"), 1);
        QCOMPARE(rows("traces"), 3);
        QCOMPARE(rows("shots"), 1);

        s.aimWithoutShot();
        QCOMPARE(rows("sessions"), 1);
        QCOMPARE(rows("traces"), 4);
        QCOMPARE(rows("shots"), 1);
    }

    void shotlessSessionLeftBehindIsNotStored()
    {
        REQUIRE_SQLITE3();
        rangetest::Shooting s;
        s.start(range());
        s.aimWithoutShot();
        Session* shotless = range()->session();
        range()->gotoHome();
        QVERIFY(!m_app->storage()->sessions()->contains(shotless));
        rangetest::flushDeletes();
        QCOMPARE(rows("sessions"), 0);
    }

    // A write that fails is an error in the event log; the session keeps its shots in memory and
    // in the store's list.
    void failedWriteIsReported()
    {
        rangetest::Shooting s;
        s.start(range());
        s.fireShot();
        Session* fired = range()->session();
        m_app->storage()->closeConnection();
        const int before = errors();
        s.endAiming();
        QCOMPARE(errors(), before + 1);
        range()->gotoHome();
        rangetest::flushDeletes();
        QVERIFY(m_app->storage()->sessions()->contains(fired));
        QCOMPARE(fired->shots()->count(), 1);
        QVERIFY(fired->hasUnsavedData());
    }

    void killedOrQuit_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("killed after the aiming ended") << "kill" << QByteArray("closed 1\n");
        QTest::newRow("killed right after the shot") << "shot" << QByteArray("shot 1\n");
        QTest::newRow("quit with the trace open") << "quit" << QByteArray("quitting 1\n");
    }

    // The real program in miniature, in a process of its own: killed with SIGKILL right after the
    // aiming with the shot ended or right after the shot (its aiming still open), or quit normally
    // while the shot's trace is still open.
    void killedOrQuit()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, line);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QStringLiteral(KQ_LOSTSHOTS_HELPER), { mode, root.path() });
        QVERIFY(helper.waitForStarted(10000));
        // Read as soon as it arrives: the kill follows the line at once.
        QByteArray out;
        QDeadlineTimer deadline(30000);
        while (!out.contains(line) && !deadline.hasExpired() && helper.state() == QProcess::Running) {
            helper.waitForReadyRead(100);
            out += helper.readAllStandardOutput();
        }
        out += helper.readAllStandardOutput();
        QVERIFY2(out.contains(line), out.constData());
        if (mode != QLatin1String("quit")) {
            helper.kill();
            QVERIFY(helper.state() == QProcess::NotRunning || helper.waitForFinished(10000));
            QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        } else {
            // It may have ended while its last line was awaited.
            QVERIFY(helper.state() == QProcess::NotRunning || helper.waitForFinished(30000));
            QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.exitCode(), 0);
        }

        // A new store on the file the helper wrote.
        rangetest::useFolders(root.path(), "lostshotshelper");
        const QString file = rangetest::databasePath();
        rangetest::useFolders(m_dir->path(), "lostshots");
        QVERIFY(QFile::exists(file));
        if (sqlitecli::available())
            QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT COUNT(*) FROM shots;")), QStringLiteral("1"));
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("lostshots-check")));
        QCOMPARE(storage.state(), Storage::opened);
        int sessions = 0;
        int shots = 0;
        for (int i = 0; i < storage.sessions()->count(); ++i) {
            Session* session = storage.sessions()->at(i);
            if (session->summaryShotCount() == 0)
                continue;
            ++sessions;
            QVERIFY(storage.sessionFetchMore(session));
            shots += session->shots()->count();
            QCOMPARE(session->shooter()->name(), QStringLiteral("Ann"));
        }
        QCOMPARE(sessions, 1);
        QCOMPARE(shots, 1);
    }
};

QTEST_MAIN(TestLostShots)
#include "tst_lostshots.moc"
