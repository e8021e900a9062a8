#include "app/eventlog.h"
#include "rangefixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// A window whose writes fail tells the user once why, not at every shot while the cause stays
// the same; the shots wait in memory and the first write that succeeds stores them all. The faults
// are SQLite's own on the program's connection: a database held at its size with no room left in
// its pages (a full disk), and a connection that may only read (a read-only file).
class TestWriteFailures : public QObject {
    Q_OBJECT

private:
    rangetest::AppEnv m_env;

    RangeData* range() const { return qobject_cast<RangeData*>(m_env.app->rangeList()->first()); }
    QSqlDatabase db() const { return QSqlDatabase::database(m_env.storage()->connectionName()); }
    int rows(const char* table) const
    {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1;").arg(QLatin1String(table))) || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    QStringList errors() const
    {
        QStringList found;
        QQmlObjectListModel<EventLogItem>* items = m_env.app->log()->itemList();
        for (int i = 0; i < items->count(); ++i) {
            if (items->at(i)->level() == EventLogItem::Error)
                found << items->at(i)->message();
        }
        return found;
    }

    bool fault(const QString& which)
    {
        QSqlQuery q(db());
        if (which == QLatin1String("read-only"))
            return q.exec(QStringLiteral("PRAGMA query_only = ON;"));
        // The file may not grow, and what room its pages have left is taken.
        if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS filler (x);"))
            || !q.exec(QStringLiteral("PRAGMA page_count;")) || !q.next())
            return false;
        const int pages = q.value(0).toInt();
        if (!q.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages)))
            return false;
        for (int size = 4096; size >= 8; size /= 2) {
            while (q.exec(QStringLiteral("INSERT INTO filler VALUES (zeroblob(%1));").arg(size)))
                ;
        }
        return true;
    }

    bool lift()
    {
        QSqlQuery q(db());
        return q.exec(QStringLiteral("PRAGMA query_only = OFF;"))
            && q.exec(QStringLiteral("PRAGMA max_page_count = 1073741823;"));
    }

    // A shot and the end of its aiming: two writes, each of which may fail.
    void shoot(rangetest::Shooting& s)
    {
        s.stream.lost();
        s.fireShot();
        QCoreApplication::processEvents();
        s.endAiming();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        // The program's own start: the application object makes the first window when its store
        // is open.
        AppData::setRangeFactory([] { return new RangeData; });
        QVERIFY(m_env.open("writefailures"));
        QTRY_VERIFY(m_env.ready());
        QTRY_COMPARE(m_env.app->rangeList()->count(), 1);
    }

    void cleanup()
    {
        m_env.close();
        AppData::setRangeFactory({});
    }

    void reportedOncePerCause_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        const QString full = QStringLiteral("the disk is full");
        const QString readOnly = QStringLiteral("the training files or their folder are read-only");
        QTest::newRow("full disk, then read-only") << "full"
                                                   << "read-only" << full << readOnly;
        QTest::newRow("read-only, then full disk") << "read-only"
                                                   << "full" << readOnly << full;
    }

    void reportedOncePerCause()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstText);
        QFETCH(QString, secondText);
        const QString message = QStringLiteral("The session of Ann could not be saved to the training files: %1.");
        rangetest::Shooting s;
        s.start(range());
        int fired = 0;
        // Shoots until the failures have been reported `reports` times (a full disk may still take
        // a shot or two into the room its pages have left), then three shots more.
        const auto shootOn = [&](int reports) {
            for (int i = 0; i < 5 && errors().size() < reports; ++i, ++fired)
                shoot(s);
            for (int i = 0; i < 3; ++i, ++fired)
                shoot(s);
        };
        shoot(s);
        ++fired;
        QCOMPARE(rows("shots"), 1);

        QVERIFY(fault(first));
        shootOn(1);
        QCOMPARE(errors(), QStringList { message.arg(firstText) });
        QVERIFY(rows("shots") < fired);

        // Another cause is news to the user; the same one again is not.
        QVERIFY(lift());
        QVERIFY(fault(second));
        shootOn(2);
        QCOMPARE(errors(), QStringList({ message.arg(firstText), message.arg(secondText) }));

        // The next write that succeeds stores every shot that waited.
        QVERIFY(lift());
        shoot(s);
        ++fired;
        QCOMPARE(rows("shots"), fired);
        QCOMPARE(errors().size(), 2);
        QVERIFY(!range()->session()->hasUnsavedData());

        // After a success the same cause is reported again.
        QVERIFY(fault(first));
        shootOn(3);
        QCOMPARE(errors().size(), 3);
        QCOMPARE(errors().last(), message.arg(firstText));
        const QVariantList unsaved = m_env.storage()->unsavedShots();
        QCOMPARE(unsaved.size(), 1);
        QCOMPARE(unsaved.at(0).toMap().value(QStringLiteral("shooter")).toString(), QStringLiteral("Ann"));
        QCOMPARE(unsaved.at(0).toMap().value(QStringLiteral("shots")).toInt(), fired - rows("shots"));
        QVERIFY(lift());
    }
};

QTEST_MAIN(TestWriteFailures)
#include "tst_writefailures.moc"
