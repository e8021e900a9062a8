/*
 * Tests how PowerManager turns its request count into backend inhibit and release calls and into
 * screenSaverEnabled changes. It uses a counting fake backend that init installs fresh before each
 * test and cleanup removes. Each requests row is a space-separated script of steps, checked
 * against the final count, the backend call counts and the sequence of screenSaverEnabledChanged
 * values.
 */
#include "app/powerbackend.h"
#include "app/powermanager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the requests; refuses them all when told to.
class FakePowerBackend : public PowerBackend {
public:
    // Counts each call even when refusing, so tests see attempts rather than successes.
    bool inhibit() override
    {
        ++inhibits;
        return accept;
    }
    bool release() override
    {
        ++releases;
        return accept;
    }

    // Decides the result of both calls; tests set it before creating the manager.
    bool accept = true;
    int inhibits = 0;
    int releases = 0;
};

} // namespace

class TestPower : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning a fresh fake resets accept and both counters while the installed address stays
        // the same.
        m_backend = FakePowerBackend();
        PowerBackend::setInstance(&m_backend);
    }
    // Uninstalls the fake so no later test or manager sees the member as the global instance.
    void cleanup() { PowerBackend::setInstance(nullptr); }

    void requests_data();
    void requests();
    void countSignalOnEveryCall();
    void destructionReleases_data();
    void destructionReleases();
    void desktopBackendWithoutBus();

private:
    FakePowerBackend m_backend;
};

void TestPower::requests_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("inhibits");
    QTest::addColumn<int>("releases");
    QTest::addColumn<QString>("enabledSignals");

    // + disableScreenSaver, - enableScreenSaver, a number writes _count, r resets it.
    QTest::newRow("two windows, first release") << "+ + -" << true << 1 << 2 << 0 << "false";
    QTest::newRow("two windows, both released") << "+ + - -" << true << 0 << 2 << 1 << "false true";
    // A release with nothing requested drives the count to -1, calls no backend and emits nothing.
    // The next row then expects a request from -1 back to 0 to make one release call and emit
    // nothing.
    QTest::newRow("release without request") << "-" << true << -1 << 0 << 0 << "";
    QTest::newRow("unbalanced back to zero") << "- +" << true << 0 << 0 << 1 << "";
    QTest::newRow("write 1") << "1" << true << 1 << 1 << 0 << "false";
    QTest::newRow("write 1 then reset") << "1 r" << true << 0 << 1 << 1 << "false true";
    QTest::newRow("write 3 then 1") << "3 1" << true << 1 << 1 << 0 << "false";
    QTest::newRow("reset at zero") << "r" << true << 0 << 0 << 0 << "";
    QTest::newRow("refused") << "+ -" << false << 0 << 1 << 1 << "";
    // After a refusal the count still reaches 2, but the backend is asked only once.
    QTest::newRow("refused is not retried") << "+ +" << false << 2 << 1 << 0 << "";
}

void TestPower::requests()
{
    QFETCH(QString, steps);
    QFETCH(bool, accept);
    QFETCH(int, count);
    QFETCH(int, inhibits);
    QFETCH(int, releases);
    QFETCH(QString, enabledSignals);

    m_backend.accept = accept;
    PowerManager manager;
    QStringList seen;
    connect(&manager, &PowerManager::screenSaverEnabledChanged, this,
        [&](bool v) { seen << (v ? QStringLiteral("true") : QStringLiteral("false")); });
    // SkipEmptyParts makes an empty script run no steps; any token other than +, - or r is taken
    // as a number through toInt.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("+"))
            manager.disableScreenSaver();
        else if (step == QLatin1String("-"))
            manager.enableScreenSaver();
        else if (step == QLatin1String("r"))
            manager.reset__count();
        else
            manager.set__count(step.toInt());
    }
    QCOMPARE(manager._count(), count);
    QCOMPARE(m_backend.inhibits, inhibits);
    QCOMPARE(m_backend.releases, releases);
    QCOMPARE(seen.join(QLatin1Char(' ')), enabledSignals);
    // With no signal seen, the screen saver must still be enabled; otherwise it matches the last
    // signal's value.
    QCOMPARE(manager.screenSaverEnabled(), enabledSignals.isEmpty() || enabledSignals.endsWith(QLatin1String("true")));
}

void TestPower::countSignalOnEveryCall()
{
    PowerManager manager;
    QSignalSpy changed(&manager, &PowerManager::_countChanged);
    manager.disableScreenSaver();
    manager.enableScreenSaver();
    manager.set__count(0);
    // set__count(0) at a count that is already 0 emits nothing, leaving two emissions carrying 1
    // and then 0.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(changed.at(1).at(0).toInt(), 0);
}

void TestPower::destructionReleases_data()
{
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("releases");
    QTest::newRow("request outstanding") << 1 << 1;
    // Two outstanding requests still end in a single release when the manager is destroyed.
    QTest::newRow("two outstanding") << 2 << 1;
    QTest::newRow("none outstanding") << 0 << 0;
}

void TestPower::destructionReleases()
{
    QFETCH(int, requests);
    QFETCH(int, releases);
    {
        PowerManager manager;
        for (int i = 0; i < requests; ++i)
            manager.disableScreenSaver();
    }
    QCOMPARE(m_backend.releases, releases);
}

void TestPower::desktopBackendWithoutBus()
{
    // With the fake uninstalled and no session bus address, the screen saver stays enabled after
    // the disable calls.
    PowerBackend::setInstance(nullptr);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The missing service is told once; then every call stays a quiet refusal.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no screen saver service"));
    PowerManager manager;
    manager.disableScreenSaver();
    manager.enableScreenSaver();
    manager.disableScreenSaver();
    QCOMPARE(manager.screenSaverEnabled(), true);
}

QTEST_MAIN(TestPower)
#include "tst_power.moc"
