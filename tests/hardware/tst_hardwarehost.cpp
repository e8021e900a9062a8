/*
 * Tests for HardwareHost, the process-wide host: its default settings, the reference count on
 * network search, and which host instance() hands out as hosts are installed and destroyed.
 * FakeHost from the fixture installs itself when constructed and counts search starts and stops. A
 * SettingsSandbox per test class keeps its settings apart from other tests.
 */
#include "hardwarefixture.h"

using namespace hw;

class TestHardwareHost : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void searchUsers();
    void installAndUninstall();
    void sessionKeepsItsHost();

private:
    SettingsSandbox m_sandbox { "tst_hardwarehost" };
};

void TestHardwareHost::defaults()
{
    HardwareHost* host = HardwareHost::instance();
    QVERIFY(host);
    QCOMPARE(host->powerSupplyFrequency(), 50);
    QCOMPARE(host->maxSecondsBeforeShot(), 15);
    QCOMPARE(host->maxSecondsAfterShot(), 1);
    QCOMPARE(host->networkSearchUsers(), 0);
}

void TestHardwareHost::searchUsers()
{
    FakeHost host;
    QSignalSpy users(&host, &HardwareHost::networkSearchUsersChanged);
    // Releasing a count that is already zero emits nothing and stops nothing.
    host.unrefNetworkSearch(); // nobody holds it: nothing
    QCOMPARE(users.count(), 0);
    QCOMPARE(host.stops, 0);
    host.refNetworkSearch();
    host.refNetworkSearch();
    // Only the step from 0 to 1 holders starts the search, and only the step from 1 to 0 stops it.
    // The users signal fires 4 times: two refs and the two unrefs that changed the count.
    QCOMPARE(host.starts, 1);
    host.unrefNetworkSearch();
    QCOMPARE(host.stops, 0);
    host.unrefNetworkSearch();
    QCOMPARE(host.stops, 1);
    host.unrefNetworkSearch();
    QCOMPARE(host.stops, 1);
    QCOMPARE(users.count(), 4);
}

void TestHardwareHost::installAndUninstall()
{
    HardwareHost* fallback = HardwareHost::instance();
    {
        FakeHost host;
        QCOMPARE(HardwareHost::instance(), &host);
        // install(nullptr) reverts instance() to the built-in fallback host.
        HardwareHost::install(nullptr);
        QCOMPARE(HardwareHost::instance(), fallback);
        HardwareHost::install(&host);
    }
    // A destroyed host is no longer handed out.
    QCOMPARE(HardwareHost::instance(), fallback);
}

void TestHardwareHost::sessionKeepsItsHost()
{
    QObject owner;
    Range range(airRifleLike(&owner));
    auto first = std::make_unique<FakeHost>();
    first->set_powerSupplyFrequency(60);
    WiredDouble dev;
    HardwareData hd;
    // A session binds to the host installed when it is created. The later FakeHost never sees its
    // search reference.
    QCOMPARE(hd.host(), first.get());
    FakeHost second; // installed after the session was made
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::ConfigureSelectDevice);
    QCOMPARE(hd.scanningForIpDevice(), true);
    QCOMPARE(first->networkSearchUsers(), 1);
    QCOMPARE(second.networkSearchUsers(), 0);

    // Without its host the session falls back to the defaults and releases nothing twice.
    first.reset();
    hd.set_state(HardwareData::ConfigureTarget);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    QCOMPARE(int(dev.state().sampleRate), 100);
    QCOMPARE(second.networkSearchUsers(), 0);
}

QTEST_GUILESS_MAIN(TestHardwareHost)
#include "tst_hardwarehost.moc"
