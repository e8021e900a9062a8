/*
 * Tests Shooter's defaults, change signals and storage hooks, and how SessionsProxyModel filters
 * and orders a list of sessions. The Catalogue helper puts a proxy over a
 * QQmlObjectListModel<Session>, filtered and sorted on Qt::UserRole in ascending order. Its
 * listed() reads the sessions back in proxy order, so each check compares what a view would show.
 * Where a test links sessions to stack Shooters declared after the catalogue, it clears those
 * links at the end, because those shooters are destroyed first.
 */
#include "recordsfixture.h"

#include "records/sessionsproxymodel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace fixture;

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void newShooter();
    void renamesMarkDirtyOnce();
    void countsAskStorageFirst();
    void updatesNotifyOnChange();

    void hidesSessionsWithoutShots();
    void filtersByShooter();
    void deletedShooterClearsFilter();
    void sortsByTimer();

private:
    // The proxy is declared after the list it reads, so it is destroyed before that list.
    struct Catalogue {
        QQmlObjectListModel<Session> sessions;
        SessionsProxyModel proxy;
        Catalogue()
        {
            proxy.setSourceModel(&sessions);
            proxy.setFilterRole(Qt::UserRole);
            proxy.setSortRole(Qt::UserRole);
            proxy.sort(0, Qt::AscendingOrder);
        }
        Session* add(qint64 timer, int shots, Shooter* shooter)
        {
            // Timer and shot count are set before the append, so the row enters the proxy with its
            // final filter and sort inputs.
            auto* s = new Session(nullptr, nullptr);
            s->update_timer(timer);
            s->update_summaryShotCount(shots);
            s->set_shooter(shooter);
            sessions.append(s);
            return s;
        }
        QList<Session*> listed() const
        {
            QList<Session*> out;
            // Walks proxy rows 0..count-1, so the result is the filtered, timer-sorted view rather
            // than source order.
            for (int i = 0; i < proxy.count(); ++i)
                out << qobject_cast<Session*>(proxy.get(i));
            return out;
        }
    };
};

void TestCatalogue::newShooter()
{
    Shooter shooter(nullptr, nullptr);
    // A shooter without storage starts unsaved (id 0) and clean, with no sessions, and unchecked.
    QCOMPARE(shooter.storageId(), 0);
    QVERIFY(!shooter.storageDirty());
    QCOMPARE(shooter.sessionCount(), 0);
    QCOMPARE(shooter.checkedSessionCount(), 0);
    QCOMPARE(shooter.checkState(), Qt::Unchecked);
    QSignalSpy name(&shooter, &Shooter::nameChanged);
    // Resetting a name that already holds its default emits nothing.
    shooter.reset_name();
    QCOMPARE(name.count(), 0);
}

void TestCatalogue::renamesMarkDirtyOnce()
{
    Shooter shooter(nullptr, nullptr);
    QSignalSpy dirty(&shooter, &Shooter::storageDirtyChanged);
    QSignalSpy name(&shooter, &Shooter::nameChanged);
    // Ann then Anna are two name changes and the repeated Anna is ignored; only the first change
    // flips storageDirty from false to true.
    shooter.set_name("Ann");
    shooter.set_name("Anna");
    shooter.set_name("Anna");
    QCOMPARE(name.count(), 2);
    QCOMPARE(dirty.count(), 1);
    QVERIFY(shooter.storageDirty());
    // Clearing the flag is the second dirty signal. The next name differs only in case, so the
    // comparison is case-sensitive and raises the third.
    shooter.update_storageDirty(false);
    shooter.set_name("anna");
    QCOMPARE(dirty.count(), 3);
}

void TestCatalogue::countsAskStorageFirst()
{
    FakeStore store;
    Shooter shooter(&store, nullptr);
    // Each count getter is expected to ask the store to recalculate once, so three calls give
    // three.
    shooter.sessionCount();
    shooter.checkedSessionCount();
    shooter.checkState();
    QCOMPARE(store.recalcCounts, 3);
}

void TestCatalogue::updatesNotifyOnChange()
{
    Shooter shooter(nullptr, nullptr);
    QSignalSpy counts(&shooter, &Shooter::countsChanged);
    // All three counts share countsChanged and repeats are dropped, leaving one signal each for
    // sessionCount, checkedSessionCount and checkState.
    shooter.update_sessionCount(3);
    shooter.update_sessionCount(3);
    shooter.update_checkedSessionCount(1);
    shooter.update_checkState(Qt::PartiallyChecked);
    shooter.update_checkState(Qt::PartiallyChecked);
    QCOMPARE(counts.count(), 3);
    QCOMPARE(shooter.checkState(), Qt::PartiallyChecked);
}

void TestCatalogue::hidesSessionsWithoutShots()
{
    Catalogue c;
    Shooter ann(nullptr, nullptr);
    // The session with 0 shots stays hidden whether or not a shooter filter is set.
    Session* withShots = c.add(2000, 4, &ann);
    c.add(1000, 0, &ann);
    QCOMPARE(c.listed(), QList<Session*> { withShots });
    c.proxy.set_filterShooter(&ann);
    QCOMPARE(c.listed(), QList<Session*> { withShots });
}

void TestCatalogue::filtersByShooter()
{
    Catalogue c;
    Shooter ann(nullptr, nullptr), bob(nullptr, nullptr), eve(nullptr, nullptr);
    Session* a = c.add(1000, 1, &ann);
    Session* b = c.add(2000, 1, &bob);
    c.add(3000, 0, &eve);
    // count goes 2→1 for bob, 1→0 for eve (whose only session has no shots) and 0→2 when the
    // filter is cleared, which makes three signals.
    QSignalSpy count(&c.proxy, &QQmlObjectListProxyModelBase::countChanged);
    c.proxy.set_filterShooter(&bob);
    QCOMPARE(c.listed(), QList<Session*> { b });
    c.proxy.set_filterShooter(&eve);
    QCOMPARE(c.proxy.count(), 0);
    c.proxy.set_filterShooter(nullptr);
    QCOMPARE(c.listed(), (QList<Session*> { a, b }));
    QCOMPARE(count.count(), 3);
    // The shooters live on the stack and are destroyed before c, so every session is detached from
    // them first.
    for (int i = 0; i < c.sessions.count(); ++i)
        c.sessions.at(i)->set_shooter(nullptr);
}

void TestCatalogue::deletedShooterClearsFilter()
{
    Catalogue c;
    Shooter ann(nullptr, nullptr);
    auto* bob = new Shooter(nullptr, nullptr);
    c.add(1000, 1, &ann);
    c.add(2000, 1, bob);
    c.proxy.set_filterShooter(&ann);
    QCOMPARE(c.proxy.count(), 1);
    c.proxy.set_filterShooter(bob);
    QCOMPARE(c.proxy.count(), 1);
    // Deleting the filtered shooter clears the filter rather than leaving it on a dead object, so
    // both sessions show again.
    delete bob;
    QCOMPARE(c.proxy.filterShooter(), nullptr);
    QCOMPARE(c.proxy.count(), 2);
    // ann is destroyed before c, so its session is detached first.
    c.sessions.at(0)->set_shooter(nullptr);
}

void TestCatalogue::sortsByTimer()
{
    Catalogue c;
    // Added as 3000, 1000, 2000, the sessions are listed by timer. indexOf reports proxy rows, not
    // source rows: late is source row 0 but proxy row 2.
    Session* late = c.add(3000, 1, nullptr);
    Session* early = c.add(1000, 1, nullptr);
    Session* middle = c.add(2000, 1, nullptr);
    QCOMPARE(c.listed(), (QList<Session*> { early, middle, late }));
    QCOMPARE(c.proxy.indexOf(late), 2);
    // A session that gets its first shot appears in its place.
    Session* first = c.add(500, 0, nullptr);
    QCOMPARE(c.proxy.count(), 3);
    // 500 is the smallest timer, so once the shot count changes the session passes the filter and
    // lands at the front.
    first->update_summaryShotCount(1);
    QCOMPARE(c.listed().first(), first);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
