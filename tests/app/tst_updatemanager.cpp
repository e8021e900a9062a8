/*
 * Checks how UpdateManager reads its options and last-success time from the settings store, and
 * writes options back only when their value really changes. It also checks that the static
 * instance() pointer follows the object's lifetime. init() empties the store before each test
 * function and data row, so any key found afterwards was written by the manager or by the test
 * itself. Properties are reached by name through the meta-object, so one data-driven test covers
 * several of them.
 */
#include "appfixture.h"

#include "app/updatemanager.h"

#include <QSignalSpy>
#include <QtTest>

class TestUpdateManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void stored_data();
    void stored();
    void emptyStoreWritesNothing();
    void optionWrites_data();
    void optionWrites();
    void resetRereadsTheStore();
    void checkChangesNothing();
    void instanceLifetime();

private:
    TempSettings m_settings { "tst_updatemanager" };
};

void TestUpdateManager::init()
{
    m_settings.clear();
}

void TestUpdateManager::stored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // Absent keys read as true for both options and as -1 for the last-success time. Text that is
    // not a number also gives -1 for the time, while 5 and "no" both read as true for the option.
    QTest::newRow("nothing stored") << QString() << QVariant() << "autoCheckForUpdates" << QVariant(true);
    QTest::newRow("auto check 0") << "autoCheckForUpdates" << QVariant(0) << "autoCheckForUpdates" << QVariant(false);
    QTest::newRow("auto check 5") << "autoCheckForUpdates" << QVariant(5) << "autoCheckForUpdates" << QVariant(true);
    QTest::newRow("auto check text") << "autoCheckForUpdates" << QVariant("no") << "autoCheckForUpdates"
                                     << QVariant(true);
    QTest::newRow("auto update 0") << "autoUpdateUpdate" << QVariant(0) << "autoUpdateUpdate" << QVariant(false);
    QTest::newRow("auto update absent") << QString() << QVariant() << "autoUpdateUpdate" << QVariant(true);
    QTest::newRow("last success absent") << QString() << QVariant() << "checkForUpdatesLastSuccess"
                                         << QVariant(qlonglong(-1));
    // 1 << 40 needs more than 32 bits, so this row shows the time is kept as a 64-bit value.
    QTest::newRow("last success 64-bit") << "checkForUpdatesLastSuccess" << QVariant(qlonglong(1) << 40)
                                         << "checkForUpdatesLastSuccess" << QVariant(qlonglong(1) << 40);
    QTest::newRow("last success text") << "checkForUpdatesLastSuccess" << QVariant("yesterday")
                                       << "checkForUpdatesLastSuccess" << QVariant(qlonglong(-1));
}

void TestUpdateManager::stored()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    if (!key.isEmpty())
        m_settings.set(key, stored);
    UpdateManager manager;
    QCOMPARE(manager.property(property.toLatin1().constData()), expected);
    // Reading never writes: the store holds only the key that the row put there.
    QCOMPARE(m_settings.keys(), key.isEmpty() ? QStringList() : QStringList { key });
}

void TestUpdateManager::emptyStoreWritesNothing()
{
    {
        UpdateManager manager;
        QCOMPARE(manager.checkingForUpdates(), false);
        // With nothing stored, there has been no check, so both elapsed counts report -1.
        QCOMPARE(manager.secondsSinceCheckForUpdates(), -1);
        QCOMPARE(manager.daysSinceCheckForUpdates(), -1);
        QCOMPARE(manager.updateAvailable(), false);
        QCOMPARE(manager.update()->count(), 0);
    }
    QCOMPARE(m_settings.keys(), QStringList());
}

void TestUpdateManager::optionWrites_data()
{
    QTest::addColumn<QString>("property");
    QTest::newRow("autoCheckForUpdates") << "autoCheckForUpdates";
    QTest::newRow("autoUpdateUpdate") << "autoUpdateUpdate";
}

void TestUpdateManager::optionWrites()
{
    QFETCH(QString, property);
    const QByteArray name = property.toLatin1();

    UpdateManager manager;
    manager.setProperty(name, false);
    // Changing an option away from its default writes it at once, as "0" or "1".
    QCOMPARE(m_settings.value(property).toString(), QStringLiteral("0"));
    m_settings.clear();
    // The option is already false in memory, so this set writes nothing even though the store was
    // emptied behind the manager's back.
    manager.setProperty(name, false);
    QCOMPARE(m_settings.keys(), QStringList());
    manager.setProperty(name, true);
    QCOMPARE(m_settings.value(property).toString(), QStringLiteral("1"));
}

void TestUpdateManager::resetRereadsTheStore()
{
    UpdateManager manager;
    QSignalSpy changed(&manager, &UpdateManager::autoCheckForUpdatesChanged);
    manager.set_autoCheckForUpdates(false);
    // Reset reloads the value from the store instead of restoring a built-in default. The "0" just
    // written keeps the option false, and only the first set emitted a signal.
    manager.reset_autoCheckForUpdates();
    QCOMPARE(manager.autoCheckForUpdates(), false);
    QCOMPARE(changed.count(), 1);

    // Written behind the manager's back; the reset below picks it up.
    m_settings.set(QStringLiteral("autoUpdateUpdate"), 0);
    manager.reset_autoUpdateUpdate();
    QCOMPARE(manager.autoUpdateUpdate(), false);
}

void TestUpdateManager::checkChangesNothing()
{
    m_settings.set(QStringLiteral("checkForUpdatesLastSuccess"), 1234);
    UpdateManager manager;
    QList<QSignalSpy*> spies;
    const QMetaObject* meta = manager.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        // Only properties that have a notify signal get a spy.
        if (meta->property(i).hasNotifySignal())
            spies << new QSignalSpy(&manager, meta->property(i).notifySignal());
    }
    manager.checkForUpdates();
    // Gives whatever the check starts time to emit before the counts are read.
    QTest::qWait(1100);
    for (QSignalSpy* spy : qAsConst(spies))
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
    // The check leaves the stored last-success time as it was and adds nothing to the update list.
    QCOMPARE(manager.checkForUpdatesLastSuccess(), qlonglong(1234));
    QCOMPARE(manager.update()->count(), 0);
}

void TestUpdateManager::instanceLifetime()
{
    // instance() is null before any manager exists, points at the manager while it lives and
    // returns to null after delete.
    QCOMPARE(UpdateManager::instance(), nullptr);
    auto* manager = new UpdateManager;
    QCOMPARE(UpdateManager::instance(), manager);
    delete manager;
    QCOMPARE(UpdateManager::instance(), nullptr);
}

QTEST_MAIN(TestUpdateManager)
#include "tst_updatemanager.moc"
