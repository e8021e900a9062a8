/*
 * Tests how Storage counts and tracks checked sessions and shooters: checkable and checked session
 * counts, checked shooters, and the overall tri-state. initTestCase writes one catalogue file of
 * three shooters and five sessions, using the sqlite3 tool. Each test then opens its own Storage
 * on that file. run() plays a semicolon-separated script of checking steps, and checkStates
 * renders every count and per-shooter state into one compact string to compare with its expected
 * row. Two further tests cover a session without shots, which stays out of selections, and
 * countsChanged, which is emitted once per event-loop turn.
 */
#include "records/session.h"
#include "records/shooter.h"
#include "storage/storage.h"

#include "sqlitecli.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {

// Shooters A (three sessions with shots), B (one with shots, one without) and C (none).
const QString kCatalogue = QStringLiteral(
    "INSERT INTO persons (person_id, name, name_uppercase) VALUES (1, 'A', 'A'), (2, 'B', 'B'), (3, 'C', 'C');"
    "INSERT INTO sessions (session_id, uuid, person_id, target_uuid, distance, caliber, timer, shot_count, "
    "sample_rate, position, properties, result) VALUES "
    "(1, '{00000000-0000-0000-0000-000000000001}', 1, '{00000000-0000-0000-0000-0000000000AA}', 10.0, 4.5, 1, 5, "
    "100, 0, X'00', 0),"
    "(2, '{00000000-0000-0000-0000-000000000002}', 1, '{00000000-0000-0000-0000-0000000000AA}', 10.0, 4.5, 2, 5, "
    "100, 0, X'00', 0),"
    "(3, '{00000000-0000-0000-0000-000000000003}', 1, '{00000000-0000-0000-0000-0000000000AA}', 10.0, 4.5, 3, 5, "
    "100, 0, X'00', 0),"
    "(4, '{00000000-0000-0000-0000-000000000004}', 2, '{00000000-0000-0000-0000-0000000000AA}', 10.0, 4.5, 4, 2, "
    "100, 0, X'00', 0),"
    "(5, '{00000000-0000-0000-0000-000000000005}', 2, '{00000000-0000-0000-0000-0000000000AA}', 10.0, 4.5, 5, 0, "
    "100, 0, X'00', 0);");

Shooter* shooterNamed(Storage& storage, const QString& name)
{
    // With false, a name that has no shooter yields null; the tests only ask for A, B and C, which
    // the catalogue holds.
    return storage.getShooter(name, false);
}

Session* sessionWithId(Storage& storage, qint64 id)
{
    // Linear scan by storage id that returns null when nothing matches; run's "session N"
    // dereferences the result unchecked, so N must be one of the catalogue's row ids 1 to 5.
    for (int i = 0; i < storage.sessions()->count(); ++i) {
        if (storage.sessions()->at(i)->storageId() == id)
            return storage.sessions()->at(i);
    }
    return nullptr;
}

QString stateLetter(Qt::CheckState state)
{
    // Any state other than checked or partly checked, Unchecked included, becomes o.
    return state == Qt::Checked         ? QStringLiteral("X")
        : state == Qt::PartiallyChecked ? QStringLiteral("-")
                                        : QStringLiteral("o");
}

} // namespace

class TestCounts : public QObject {
    Q_OBJECT

private:
    // Holds the one catalogue file that every test of this class reopens.
    QTemporaryDir m_dir;
    QString m_file;

    std::unique_ptr<Storage> open()
    {
        auto storage = std::make_unique<Storage>();
        // A fresh UUID in the connection name keeps the connections of Storage objects on the same
        // file apart; a failed connection yields null.
        if (!storage->createConnection(m_file, QStringLiteral("kavri-test-%1").arg(QUuid::createUuid().toString())))
            return nullptr;
        return storage;
    }

    // Runs the steps of a script: "check A", "uncheck A", "toggle A" (one shooter), "all",
    // "none", "toggle" (every session) and "session N" (ticks the session of row N itself).
    static void run(Storage& storage, const QString& script)
    {
        // Skipping empty parts lets the null script of "nothing ticked" run no step at all, and
        // trimming lets steps be written as "session 2; toggle A".
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList words = step.trimmed().split(QLatin1Char(' '));
            // value() gives an empty string for a missing word, so a bare "toggle" leaves arg
            // empty and reaches the whole-storage branch.
            const QString verb = words.value(0);
            const QString arg = words.value(1);
            // The "toggle" branch with an argument must be tested before the bare one, or every
            // toggle would flip the whole storage.
            if (verb == QLatin1String("check"))
                storage.checkShooter(shooterNamed(storage, arg), true);
            else if (verb == QLatin1String("uncheck"))
                storage.checkShooter(shooterNamed(storage, arg), false);
            else if (verb == QLatin1String("toggle") && !arg.isEmpty())
                storage.toggleShooterCheckState(shooterNamed(storage, arg));
            else if (verb == QLatin1String("toggle"))
                storage.toggleCheckState();
            else if (verb == QLatin1String("all"))
                storage.setChecked(true);
            else if (verb == QLatin1String("none"))
                storage.setChecked(false);
            else if (verb == QLatin1String("session"))
                sessionWithId(storage, arg.toLongLong())->set_checked(true);
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            // Delivers the notifications queued by this step before the next one, as separate user
            // actions would.
            QCoreApplication::processEvents();
        }
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SQLITE3();
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("catalogue.dat"));
        // The first open creates the file and the tables the catalogue's INSERTs need; that
        // Storage is destroyed at once, before the sqlite3 tool adds the rows.
        QVERIFY(open());
        QVERIFY(sqlitecli::run(m_file, kCatalogue).isEmpty());
    }

    void emptyStorage()
    {
        Storage storage;
        // A Storage that never connected reports zero everywhere and an unchecked overall state.
        QCOMPARE(storage.checkableSessionCount(), 0);
        QCOMPARE(storage.checkedSessionCount(), 0);
        QCOMPARE(storage.checkedShooterCount(), 0);
        QCOMPARE(storage.sessionsCheckState(), Qt::Unchecked);
    }

    // Expected: checkable|checked|checked shooters|overall state, then the states and counts of
    // A, B and C (X checked, - partly, o unchecked; checked/total sessions).
    void checkStates_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // Checkable is 4, not 5, because session 5 has a shot_count of 0; for the same reason B
        // counts 0/1 although it owns two sessions, and C shows 0/0.
        QTest::newRow("nothing ticked") << QString() << QStringLiteral("4|0|0|o A o0/3 B o0/1 C o0/0");
        QTest::newRow("one of three of A")
            << QStringLiteral("session 2") << QStringLiteral("4|1|1|- A -1/3 B o0/1 C o0/0");
        QTest::newRow("toggle a partly checked shooter")
            << QStringLiteral("session 2; toggle A") << QStringLiteral("4|3|1|- A X3/3 B o0/1 C o0/0");
        QTest::newRow("toggle a checked shooter")
            << QStringLiteral("session 2; toggle A; toggle A") << QStringLiteral("4|0|0|o A o0/3 B o0/1 C o0/0");
        QTest::newRow("a shooter without sessions")
            << QStringLiteral("check C") << QStringLiteral("4|0|1|- A o0/3 B o0/1 C X0/0");
        QTest::newRow("every session, but not C")
            << QStringLiteral("check A; check B") << QStringLiteral("4|4|2|- A X3/3 B X1/1 C o0/0");
        QTest::newRow("toggle from partly checked checks everything")
            << QStringLiteral("check A; check B; toggle") << QStringLiteral("4|4|3|X A X3/3 B X1/1 C X0/0");
        QTest::newRow("toggle from checked clears everything")
            << QStringLiteral("all; toggle") << QStringLiteral("4|0|0|o A o0/3 B o0/1 C o0/0");
        QTest::newRow("the session without shots is never counted")
            << QStringLiteral("session 5") << QStringLiteral("4|0|0|o A o0/3 B o0/1 C o0/0");
        QTest::newRow("uncheck B leaves A")
            << QStringLiteral("all; uncheck B") << QStringLiteral("4|3|2|- A X3/3 B o0/1 C X0/0");
    }

    void checkStates()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        auto storage = open();
        QVERIFY(storage);
        run(*storage, script);

        QString actual = QStringLiteral("%1|%2|%3|%4")
                             .arg(storage->checkableSessionCount())
                             .arg(storage->checkedSessionCount())
                             .arg(storage->checkedShooterCount())
                             .arg(stateLetter(storage->sessionsCheckState()));
        for (const QString& name : { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }) {
            Shooter* shooter = shooterNamed(*storage, name);
            // Appends " name letter checked/total" for A, B and C in that fixed order, matching
            // the expected column.
            actual += QStringLiteral(" %1 %2%3/%4")
                          .arg(name, stateLetter(shooter->checkState()))
                          .arg(shooter->checkedSessionCount())
                          .arg(shooter->sessionCount());
        }
        QCOMPARE(actual, expected);

        // The selections agree with the counts: partly checked shooters are selected too.
        QCOMPARE(storage->checkedSessions().size(), storage->checkedSessionCount());
        QCOMPARE(storage->checkedShooters().size(), storage->checkedShooterCount());
    }

    void sessionWithoutShotsIsLeftAlone()
    {
        auto storage = open();
        QVERIFY(storage);
        // Session 5 has no shots; it is ticked directly, and neither setChecked(false) nor
        // unchecking its shooter B clears it.
        Session* empty = sessionWithId(*storage, 5);
        empty->set_checked(true);
        storage->setChecked(false);
        storage->checkShooter(shooterNamed(*storage, QStringLiteral("B")), false);
        QVERIFY(empty->checked());
        QVERIFY(!storage->checkedSessions().contains(empty));
    }

    // Any number of changes within one event-loop turn make one countsChanged().
    void countsChangedIsCoalesced()
    {
        auto storage = open();
        QVERIFY(storage);
        // Delivers anything queued by opening before the spy starts, so only the changes below are
        // counted.
        QCoreApplication::processEvents();
        QSignalSpy spy(storage.get(), &Storage::countsChanged);
        sessionWithId(*storage, 1)->set_checked(true);
        sessionWithId(*storage, 2)->set_checked(true);
        storage->setChecked(true);
        // Nothing is emitted synchronously by set_checked or setChecked.
        QCOMPARE(spy.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        // 4 rather than 5: setChecked(true) covers only the checkable sessions.
        QCOMPARE(storage->checkedSessionCount(), 4);
        // A further turn emits nothing, so no second notification is left pending.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCounts)
#include "tst_counts.moc"
