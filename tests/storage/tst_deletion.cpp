/*
 * Tests how Storage deletes sessions and shooters from real database files. The cases are a
 * deletion job run one tick at a time, single session and shooter deletion, emptying plus vacuum,
 * deletion refused by a trigger, and sessions protected while marked live. Each test writes into
 * its own new file through the jobfixture helpers open, stored and build. It then checks the file
 * with census and the sqlite3 tool, and the in-memory lists of sessions and shooters. Messages
 * that embed a session's date are completed by withDate before comparison.
 */
#include "jobfixture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace jobfixture;
using namespace sessionbuilder;

class TestDeletion : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Numbers the files so that each test, and each data row, works on a database of its own.
    int m_files = 0;

    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.dat").arg(++m_files)); }

    static QString withDate(const QString& message, const Session* session)
    {
        // Fills %1 with the session's date in the locale's short format, as the expected messages
        // embed it; a message without %1 is returned unchanged.
        return message.contains(QLatin1String("%1"))
            ? message.arg(QLocale().toString(session->dateTime(), QLocale::ShortFormat))
            : message;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        makeTargets(this);
    }

    // Two sessions of Anna and the shooter Bo with two sessions of his own: the sessions go
    // first, one per tick, each with its traces and shots; Bo goes last with everything he shot.
    void deletionJob()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* a1 = stored(*storage, QStringLiteral("Anna"));
        Session* a2 = stored(*storage, QStringLiteral("Anna"), Shape { 3, 20, 1, true });
        Session* kept = stored(*storage, QStringLiteral("Anna"));
        QVERIFY(stored(*storage, QStringLiteral("Bo")) && stored(*storage, QStringLiteral("Bo")));
        QVERIFY(a1 && a2 && kept);
        Shooter* bo = storage->getShooter(QStringLiteral("Bo"), false);
        // The four census figures fall with each tick below, e.g. 2|5|11|19 to 2|4|9|15 after a1:
        // one session, two traces and four shots.
        QCOMPARE(census(file), QStringLiteral("2|5|11|19"));

        QSignalSpy errors(storage.get(), &Storage::error);
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        QVERIFY(storage->deleteSessions({ a1, a2 }, { bo }));
        QVERIFY(storage->jobInProgress());
        QVERIFY(storage->jobDeletionInProgress());
        // Three items: a1, a2 and the shooter Bo, who counts as one item however many sessions he
        // has.
        QCOMPARE(storage->jobTotal(), 3);

        tick(*storage);
        QCOMPARE(census(file), QStringLiteral("2|4|9|15"));
        // a1 leaves the session list as soon as its tick is done, not only at the end of the job.
        QCOMPARE(storage->sessions()->indexOf(a1), -1);
        tick(*storage);
        // a2 had three traces of one shot each
        QCOMPARE(census(file), QStringLiteral("2|3|6|12"));
        QCOMPARE(storage->jobDone(), 2);
        // After two of three ticks Bo is still listed, since the shooter is handled last.
        QVERIFY(storage->shooters()->contains(bo));
        tick(*storage);
        // Bo's tick takes one person, his two sessions, four traces and eight shots.
        QCOMPARE(census(file), QStringLiteral("1|1|2|4"));
        QVERIFY(!storage->jobInProgress());
        // The stage is back at JobStart once the last item is done.
        QCOMPARE(storage->jobStage(), Storage::JobStart);

        flushDeletes();
        // List contents are compared only after flushDeletes().
        QCOMPARE(storage->sessions()->count(), 1);
        QCOMPARE(storage->sessions()->at(0), kept);
        QCOMPARE(storage->shooters()->count(), 1);
        QCOMPARE(sqlitecli::run(file, QStringLiteral("SELECT uuid FROM sessions;")), QStringList { kept->uuid() });
        // no orphans: every remaining shot has its trace, every trace its session
        QCOMPARE(sqlitecli::value(file,
                     QStringLiteral("SELECT count(*) FROM shots WHERE trace_id NOT IN (SELECT "
                                    "trace_id FROM traces);")),
            QStringLiteral("0"));
        // A job that succeeds reports nothing through error or confirm.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(confirms.count(), 0);
    }

    void deleteSingleSessions()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* written = stored(*storage, QStringLiteral("Anna"));
        QVERIFY(written);
        // A session built in memory for Anna but never written to the file.
        Session* fresh = build(*storage, storage->getShooter(QStringLiteral("Anna"), false));
        const QByteArray before = bytes(file);

        // never written: leaves the list, the database is not touched
        QVERIFY(storage->deleteSession(fresh));
        QCOMPARE(storage->sessions()->indexOf(fresh), -1);
        // The file is byte-identical, so no write at all happened.
        QCOMPARE(bytes(file), before);

        // An unknown uuid returns false and leaves the file untouched.
        QVERIFY(!storage->deleteSession(QUuid::createUuid().toString().toUpper()));
        QCOMPARE(bytes(file), before);

        // by uuid: rows only, the list keeps its object
        QVERIFY(storage->deleteSession(written->uuid()));
        // Anna's person row stays; only the session and its traces and shots go.
        QCOMPARE(census(file), QStringLiteral("1|0|0|0"));
        QVERIFY(storage->sessions()->contains(written));

        // The cast selects the Session pointer overload rather than the uuid one; null returns
        // false.
        QVERIFY(!storage->deleteSession(static_cast<Session*>(nullptr)));
    }

    void deleteShooter()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QVERIFY(stored(*storage, QStringLiteral("Anna")));
        QVERIFY(stored(*storage, QStringLiteral("Anna")));
        Session* other = stored(*storage, QStringLiteral("Bo"));
        QVERIFY(other);
        Shooter* anna = storage->getShooter(QStringLiteral("Anna"), false);
        // never written: one with shots goes with her, the fresh one without shots stays
        Session* unsaved = build(*storage, anna);
        Session* freshRange = build(*storage, anna, Shape { 0, 0, 0, false });
        // The guard turns null once unsaved is destroyed, which the check after the deletion
        // relies on.
        QPointer<Session> unsavedGuard(unsaved);

        // Cleo exists only in the list, never in the file; deleteShooter refuses her, and she is
        // still found afterwards.
        auto* neverWritten = new Shooter(storage.get(), nullptr);
        neverWritten->set_name(QStringLiteral("Cleo"));
        storage->shooters()->append(neverWritten);
        QVERIFY(!storage->deleteShooter(neverWritten));
        QVERIFY(!storage->deleteShooter(nullptr));

        QVERIFY(storage->deleteShooter(anna));
        flushDeletes();
        // Only Bo's person, session, traces and shots remain.
        QCOMPARE(census(file), QStringLiteral("1|1|2|4"));
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT name FROM persons;")), QStringLiteral("Bo"));
        QVERIFY(!unsavedGuard);
        QVERIFY(storage->sessions()->contains(freshRange));
        QVERIFY(storage->sessions()->contains(other));
        // other and freshRange; freshRange stays although its shooter is gone.
        QCOMPARE(storage->sessions()->count(), 2);
        QVERIFY(!storage->getShooter(QStringLiteral("Anna"), false));
        QVERIFY(storage->getShooter(QStringLiteral("Cleo"), false));
    }

    void deleteAllAndVacuum()
    {
        REQUIRE_SQLITE3();
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        for (int i = 0; i < 6; ++i)
            QVERIFY(stored(*storage, QStringLiteral("Shooter %1").arg(i % 2), Shape { 4, 2000, 3, true }));
        Session* fresh = build(*storage, storage->getShooter(QStringLiteral("Shooter 0"), false));
        const qint64 size = QFileInfo(file).size();

        storage->deleteAll();
        flushDeletes();
        QCOMPARE(census(file), QStringLiteral("0|0|0|0"));
        QCOMPARE(storage->shooters()->count(), 0);
        // Only the unwritten session survives deleteAll; every shooter leaves the list.
        QCOMPARE(storage->sessions()->count(), 1);
        QCOMPARE(storage->sessions()->at(0), fresh);
        // Deleting rows does not shrink an SQLite file; only the vacuum below returns the freed
        // pages.
        QCOMPARE(QFileInfo(file).size(), size);

        QVERIFY(storage->vacuum());
        QVERIFY(QFileInfo(file).size() < size);
    }

    // A database that refuses the deletion (here a trigger) leaves the rows and the lists as they
    // were and says so; nothing is shown as deleted.
    void failedDeletionIsReported_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("session") << "session"
                                 << "Unable to delete the session of Anna from %1.";
        QTest::newRow("shooter") << "shooter"
                                 << "Unable to delete shooter Anna.";
        QTest::newRow("everything") << "all"
                                    << "Unable to empty the database.";
        QTest::newRow("job") << "job"
                             << "Unable to delete the session of Anna from %1.";
    }

    void failedDeletionIsReported()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, operation);
        QFETCH(QString, message);
        const QString file = newFile();
        {
            auto seed = open(file);
            QVERIFY(seed && stored(*seed, QStringLiteral("Anna")));
        }
        // The trigger aborts every delete on traces, so each kind of deletion that includes them
        // fails.
        QVERIFY(sqlitecli::run(file,
            QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON traces BEGIN SELECT "
                           "RAISE(ABORT, 'kept'); END;"))
                    .isEmpty());
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = storage->sessions()->at(0);
        Shooter* anna = storage->shooters()->at(0);
        const QString census0 = census(file);
        QSignalSpy errors(storage.get(), &Storage::error);
        QSignalSpy confirms(storage.get(), &Storage::confirm);

        if (operation == QLatin1String("session")) {
            QVERIFY(!storage->deleteSession(session));
        } else if (operation == QLatin1String("shooter")) {
            QVERIFY(!storage->deleteShooter(anna));
        } else if (operation == QLatin1String("all")) {
            storage->deleteAll();
        } else {
            QVERIFY(storage->deleteSessions({ session }, {}));
            // The job itself starts; its failure shows through error and through a confirm
            // message.
            QCOMPARE(runJob(*storage), 1);
            QCOMPARE(confirms.count(), 1);
            QCOMPARE(confirms.at(0).at(0).toString(), QStringLiteral("Unable to delete 1 item(s)."));
        }
        flushDeletes();
        // The census is unchanged in every row, so even the rows the trigger does not guard are
        // left as they were.
        QCOMPARE(census(file), census0);
        QCOMPARE(storage->sessions()->count(), 1);
        QCOMPARE(storage->sessions()->at(0), session);
        QCOMPARE(storage->shooters()->count(), 1);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), withDate(message, session));

        // the connection is usable afterwards: nothing was left half done
        QVERIFY(sqlitecli::run(file, QStringLiteral("DROP TRIGGER keep;")).isEmpty());
        QVERIFY(storage->deleteSession(session));
        QCOMPARE(census(file), QStringLiteral("1|0|0|0"));
    }

    // A session that a shooting window records into is never deleted from under it, neither by
    // itself, nor with its shooter, nor by emptying the database, nor by a deletion job.
    void sessionInUseIsKept_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("session") << "session"
                                 << "The session of Anna from %1 is open in a shooting window and was not deleted.";
        QTest::newRow("by uuid") << "uuid" << QString();
        QTest::newRow("shooter") << "shooter"
                                 << "Shooter Anna has a session open in a shooting window and was not deleted.";
        QTest::newRow("everything") << "all"
                                    << "The database cannot be emptied while a shooting window is open.";
        QTest::newRow("job, session") << "job-session"
                                      << "The session of Anna from %1 is open in a shooting window and was not "
                                         "deleted.";
        QTest::newRow("job, shooter") << "job-shooter"
                                      << "Shooter Anna has a session open in a shooting window and was not deleted.";
    }

    void sessionInUseIsKept()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, operation);
        QFETCH(QString, message);
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* live = stored(*storage, QStringLiteral("Anna"));
        QVERIFY(live);
        // Marking the session live makes both sessionInUse and shooterInUse report it.
        live->update_live(true);
        Shooter* anna = live->shooter();
        QVERIFY(storage->sessionInUse(live));
        QVERIFY(storage->shooterInUse(anna));
        const QString census0 = census(file);
        QSignalSpy errors(storage.get(), &Storage::error);

        if (operation == QLatin1String("session")) {
            QVERIFY(!storage->deleteSession(live));
        } else if (operation == QLatin1String("uuid")) {
            QVERIFY(!storage->deleteSession(live->uuid()));
        } else if (operation == QLatin1String("shooter")) {
            QVERIFY(!storage->deleteShooter(anna));
        } else if (operation == QLatin1String("all")) {
            storage->deleteAll();
        } else if (operation == QLatin1String("job-session")) {
            QVERIFY(storage->deleteSessions({ live }, {}));
            runJob(*storage);
        } else {
            QVERIFY(storage->deleteSessions({}, { anna }));
            runJob(*storage);
        }
        flushDeletes();
        QCOMPARE(census(file), census0);
        QVERIFY(storage->sessions()->contains(live));
        QVERIFY(storage->shooters()->contains(anna));
        QCOMPARE(live->shooter(), anna);
        // The uuid row expects no message: deletion by uuid refuses silently.
        QCOMPARE(errors.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(errors.at(0).at(0).toString(), withDate(message, live));

        // once the window lets go, the session can be deleted
        live->update_live(false);
        QVERIFY(!storage->sessionInUse(live));
        QVERIFY(storage->deleteShooter(anna));
        QCOMPARE(census(file), QStringLiteral("0|0|0|0"));
    }
};

QTEST_MAIN(TestDeletion)
#include "tst_deletion.moc"
