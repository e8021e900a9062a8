/*
 * Exercises network discovery of sensors: an IpDeviceMonitor sends search datagrams, a
 * SensorSimulator answers on a loopback address, and the tests check the parsed fields, the names,
 * which replies are dropped, and how devices move, age out and are removed. They also check how
 * users start and stop periodic searching. init() gives each test a fresh monitor and simulator. A
 * timer records any other program found on the discovery port, so that a failure can be reported
 * with that cause. Waits poll the simulator's search count or the monitor's list, bounded by
 * WaitMs.
 */
#include "devices/ipdevice.h"
#include "support/sensorsimulator.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <cmath>
#include <functional>
#include <memory>

using SimSetup = std::function<void(SensorSimulator&)>;
// Registers the setup lambda type so that droppedReplies_data can carry a SimSetup in a QTest
// column and QFETCH can take it back out.
Q_DECLARE_METATYPE(SimSetup)

// Discovery against the sensor simulator on 127.0.0.2 (KAVRI_DISCOVERY_HOSTS=127.0.0.2 is set for
// every test), with the monitor bound to UDP 5002 like the program's.
class TestIpDiscovery : public QObject {
    Q_OBJECT

    // Loopback datagrams come at once; the bound only matters on a loaded machine or under the
    // sanitizers, where it must not turn slowness into a failure.
    static constexpr int WaitMs = 15000;

    // Recreated in init() for every test and destroyed in cleanup() after the monitor.
    std::unique_ptr<SensorSimulator> sim;
    // Created before the simulator in init(); its UDP socket must already be bound when a test
    // starts.
    std::unique_ptr<IpDeviceMonitor> monitor;
    // Watches for other programs on the port while a test runs: one that came and went would
    // leave a failure unexplained.
    QTimer watch;
    // Last conflict description seen by the watch timer or by cleanup(); cleared in init() and
    // printed only when the test failed.
    QString sharedWith;

    // One search pass answered by the simulator: returns once the simulator received it and the
    // monitor handled the reply (a search ages the device by one life, its reply renews all ten).
    bool searchOnce(IpDevice* d)
    {
        // Counting from the current total means a search sent earlier cannot satisfy the wait.
        const int before = sim->searchesReceived();
        monitor->search();
        // Both conditions are needed. The simulator's count shows the datagram arrived, and lives
        // back at IpDeviceMonitor::Lives shows the reply was processed, since the search itself
        // took one life first.
        return QTest::qWaitFor(
            [&] { return sim->searchesReceived() > before && d->lives() == IpDeviceMonitor::Lives; }, WaitMs);
    }

    // One search pass that the simulator does not answer.
    bool silentSearch()
    {
        const int before = sim->searchesReceived();
        monitor->search();
        // Callers compare lives and the device count right after this returns, without waiting for
        // anything more.
        return QTest::qWaitFor([&] { return sim->searchesReceived() > before; }, WaitMs);
    }

    bool listedSerial(const QString& serial) const
    {
        // Linear scan of the monitor's list, used where the list may hold more than one device.
        for (int i = 0; i < monitor->devices()->count(); ++i) {
            if (monitor->devices()->at(i)->serialNumber() == serial)
                return true;
        }
        return false;
    }

    // The one listed device after a search, or null when none came in time.
    IpDevice* discover()
    {
        monitor->search();
        // Waits for exactly one entry, so a list that holds two devices never satisfies the wait
        // and ends in a null result after WaitMs.
        if (!QTest::qWaitFor([this] { return monitor->devices()->count() == 1; }, WaitMs))
            return nullptr;
        return monitor->devices()->at(0);
    }

private slots:
    void initTestCase()
    {
        // Fails the whole run early if the environment does not point searches at the simulator's
        // loopback address.
        QCOMPARE(qgetenv("KAVRI_DISCOVERY_HOSTS"), QByteArray("127.0.0.2"));
        // Polled every 100 ms while a test runs: started in init(), stopped in cleanup().
        watch.setInterval(100);
        connect(&watch, &QTimer::timeout, this, [this] {
            // Only a non-empty result is kept, so a program that appeared and left again is still
            // reported at the end of the test.
            const QString conflict = SensorSimulator::discoveryPortConflict(true);
            if (!conflict.isEmpty())
                sharedWith = conflict;
        });
    }

    void init()
    {
        // Waits for other users of the discovery port to leave. A non-empty text names the
        // conflict and fails the test before anything is created.
        const QString conflict = SensorSimulator::awaitFreeDiscoveryPort();
        if (!conflict.isEmpty())
            QFAIL(qPrintable(conflict));
        sharedWith.clear();
        watch.start();
        monitor.reset(new IpDeviceMonitor);
        // A monitor that could not bind the port would never see replies, so the test stops here
        // instead of timing out later.
        QCOMPARE(monitor->socket()->state(), QAbstractSocket::BoundState);
        sim.reset(new SensorSimulator);
        QVERIFY(sim->start());
    }

    void cleanup()
    {
        monitor.reset();
        sim.reset();
        watch.stop();
        // A program that started while the test ran may have taken searches or replies.
        const QString conflict = SensorSimulator::discoveryPortConflict(true);
        if (!conflict.isEmpty())
            sharedWith = conflict;
        // The collected conflict is printed only for failed tests; passing tests stay quiet even
        // when the port was shared.
        if (QTest::currentTestFailed() && !sharedWith.isEmpty())
            qWarning("While this test ran: %s", qPrintable(sharedWith));
    }

    void searchDatagram()
    {
        const QByteArray d = IpDeviceMonitor::searchDatagram();
        // 57 is the length of the literal below: 14 bytes for the first line and 43 for the UUID
        // line, each ending in CR LF.
        QCOMPARE(d.size(), 57);
        QCOMPARE(d, QByteArray("KAVRI-SEARCH\r\nUUID:5E3A91C4-7B2D-4F08-9C6E-1A2B3C4D5E6F\r\n"));
    }

    void searchTargets_data()
    {
        QTest::addColumn<QByteArray>("hosts");
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("one") << QByteArray("127.0.0.2") << QStringList { "127.0.0.2" };
        QTest::newRow("list with spaces and junk")
            << QByteArray(" 127.0.0.2, 127.0.0.3,,bogus,::1,127.0.0.2") << QStringList { "127.0.0.2", "127.0.0.3" };
        // Set but empty: nothing at all is sent, never the interfaces' broadcasts.
        QTest::newRow("empty") << QByteArray("") << QStringList {};
    }

    void searchTargets()
    {
        QFETCH(QByteArray, hosts);
        QFETCH(QStringList, targets);
        // The saved value is put back before QCOMPARE, which returns from the test on failure and
        // would otherwise leave the variable changed for the tests that follow.
        const QByteArray saved = qgetenv("KAVRI_DISCOVERY_HOSTS");
        qputenv("KAVRI_DISCOVERY_HOSTS", hosts);
        QStringList got;
        for (const QHostAddress& a : IpDeviceMonitor::searchTargets())
            got << a.toString();
        qputenv("KAVRI_DISCOVERY_HOSTS", saved);
        QCOMPARE(got, targets);
    }

    void discoveredFields_data()
    {
        QTest::addColumn<int>("replySize");
        QTest::addColumn<int>("powerWord");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("charge");
        QTest::addColumn<double>("voltage");
        QTest::addColumn<bool>("usbPowered");
        QTest::addColumn<bool>("charging");
        // Columns: reply length, power word, hardware model, then the expected charge, voltage and
        // power flags. The row names say which rows are on battery and which are on USB while
        // charging.
        QTest::newRow("34 bytes on battery") << 34 << 0x0B00 << 0 << 36 << 3.4375 << false << false;
        QTest::newRow("34 bytes usb and charging") << 34 << 0xC800 << 2 << 0 << 2.5 << true << true;
        QTest::newRow("34 bytes full battery") << 34 << 0x0C20 << 0 << 100 << 3.7890625 << false << false;
        // Replies shorter than 34 bytes carry no power word: charge is -1 and voltage NaN whatever
        // the simulator's word, and the hardware model reads 0, as checked below.
        QTest::newRow("29 bytes: no power word") << 29 << 0xC800 << 2 << -1 << qQNaN() << false << false;
        QTest::newRow("33 bytes: no power word") << 33 << 0xC800 << 2 << -1 << qQNaN() << false << false;
    }

    void discoveredFields()
    {
        QFETCH(int, replySize);
        QFETCH(int, powerWord);
        QFETCH(int, model);
        QFETCH(int, charge);
        QFETCH(double, voltage);
        QFETCH(bool, usbPowered);
        QFETCH(bool, charging);
        sim->setReplySize(replySize);
        // The casts are needed because the data columns are int while the simulator's identity
        // fields are 16-bit.
        sim->identity().powerWord = quint16(powerWord);
        sim->identity().hardwareModel = quint16(model);
        sim->identity().firmwareVersion = 0x0123;
        // Created before discover() so that the one deviceDiscovered emission for the new entry is
        // caught.
        QSignalSpy discovered(monitor.get(), &IpDeviceMonitor::deviceDiscovered);

        IpDevice* d = discover();
        QVERIFY(d);
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(discovered.at(0).at(0).value<IpDevice*>(), d);
        // Vendor, product, hardware version, serial and address come from the simulator's
        // defaults; only the firmware version was set above.
        QCOMPARE(d->vendor(), ushort(0x1224));
        QCOMPARE(d->product(), ushort(0x2017));
        QCOMPARE(d->hardwareVersion(), 1);
        QCOMPARE(d->firmwareVersion(), 0x0123);
        QCOMPARE(d->serialNumber(), QStringLiteral("0a1b2c3d4e5f6071"));
        QCOMPARE(d->ip(), QHostAddress(QStringLiteral("127.0.0.2")));
        QCOMPARE(d->port(), sim->tcpPort());
        // address() is checked as a literal, port() against whatever TCP port the simulator
        // reports.
        QCOMPARE(d->address(), QStringLiteral("127.0.0.2:5002"));
        QCOMPARE(d->clientIp(), QHostAddress(quint32(0)));
        QVERIFY(!d->stub());
        QVERIFY(!d->busy());
        QCOMPARE(d->name(), QStringLiteral("QZ-W2"));
        // A fresh reply gives the device its full ten lives.
        QCOMPARE(d->lives(), 10);
        // Only the 34-byte layout carries the hardware model; the shorter rows expect 0.
        QCOMPARE(d->hardwareModel(), replySize == 34 ? model : 0);
        QCOMPARE(d->charge(), charge);
        QCOMPARE(d->usbPowered(), usbPowered);
        QCOMPARE(d->charging(), charging);
        // NaN never compares equal, so the rows without a power word test it with std::isnan
        // instead of QCOMPARE.
        if (std::isnan(voltage))
            QVERIFY(std::isnan(d->voltage()));
        else
            QCOMPARE(d->voltage(), voltage);
    }

    void names_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("hardwareVersion");
        QTest::addColumn<bool>("stub");
        QTest::addColumn<QString>("name");
        QTest::newRow("wireless") << 0x2017 << 1 << false << "QZ-W2";
        QTest::newRow("wireless stub") << 0x2017 << 1 << true << "QZ-W2-STUB";
        QTest::newRow("other hardware") << 0x2017 << 3 << false << "KAVRI-H{3}";
        // Unknown products or hardware versions fall back to a generic name with the hardware
        // version in braces, and the stub flag still adds the suffix.
        QTest::newRow("other product") << 0x1F01 << 1 << true << "KAVRI-H{1}-STUB";
    }

    void names()
    {
        QFETCH(int, product);
        QFETCH(int, hardwareVersion);
        QFETCH(bool, stub);
        QFETCH(QString, name);
        sim->identity().product = quint16(product);
        sim->identity().hardwareVersion = quint16(hardwareVersion);
        sim->identity().stub = stub;
        IpDevice* d = discover();
        QVERIFY(d);
        QCOMPARE(d->name(), name);
    }

    void laterReplyUpdatesTheSameDevice()
    {
        QSignalSpy discovered(monitor.get(), &IpDeviceMonitor::deviceDiscovered);
        IpDevice* d = discover();
        QVERIFY(d);
        QSignalSpy firmware(d, &IpDevice::firmwareVersionChanged);
        QSignalSpy voltage(d, &IpDevice::voltageChanged);
        QSignalSpy name(d, &IpDevice::nameChanged);
        // A second, identical reply must update the existing object without emitting any change
        // signal.
        QVERIFY(searchOnce(d));
        QCOMPARE(firmware.count(), 0); // an unchanged reply notifies nothing
        QCOMPARE(voltage.count(), 0);
        QCOMPARE(name.count(), 0);

        sim->identity().firmwareVersion = 30;
        sim->identity().stub = true;
        // Only the firmware version and the stub flag changed. The same serial keeps it one entry,
        // and deviceDiscovered is not emitted again.
        monitor->search();
        QTRY_COMPARE(firmware.count(), 1);
        QCOMPARE(d->firmwareVersion(), 30);
        QCOMPARE(d->name(), QStringLiteral("QZ-W2-STUB"));
        QCOMPARE(monitor->devices()->count(), 1);
        QCOMPARE(discovered.count(), 1);
    }

    void replyWithoutPowerWordKeepsVoltageQuiet()
    {
        sim->setReplySize(29);
        IpDevice* d = discover();
        QVERIFY(d);
        QSignalSpy voltage(d, &IpDevice::voltageChanged);
        // The voltage stays NaN across both replies, and the repeated reply must not report it as
        // changed.
        QVERIFY(searchOnce(d));
        QCOMPARE(voltage.count(), 0);
    }

    void droppedReplies_data()
    {
        QTest::addColumn<SimSetup>("setup");
        QTest::addColumn<int>("listed");
        QTest::newRow("valid reply (control)") << SimSetup([](SensorSimulator&) {}) << 1;
        // Lengths of 28 and 35 bytes are dropped, while 29, 33 and 34 bytes are accepted in
        // discoveredFields.
        QTest::newRow("28 bytes") << SimSetup([](SensorSimulator& s) { s.setReplySize(28); }) << 0;
        QTest::newRow("35 bytes") << SimSetup([](SensorSimulator& s) { s.setReplySize(35); }) << 0;
        QTest::newRow("other vendor") << SimSetup([](SensorSimulator& s) { s.identity().vendor = 0x1225; }) << 0;
        QTest::newRow("announces another address")
            << SimSetup([](SensorSimulator& s) { s.setAnnouncedAddress(QHostAddress(QStringLiteral("127.0.0.9"))); })
            << 0;
    }

    void droppedReplies()
    {
        QFETCH(SimSetup, setup);
        QFETCH(int, listed);
        // Applies the row's change to the simulator before the one search under test.
        setup(*sim);
        QSignalSpy discovered(monitor.get(), &IpDeviceMonitor::deviceDiscovered);
        QVERIFY(silentSearch());
        // Exactly one search reached the simulator, so only one reply, the one under test, can
        // have come back.
        QCOMPARE(sim->searchesReceived(), 1);
        // The simulator's next datagram is a valid reply of another sensor. It leaves the same
        // socket after the reply under test, so once the monitor lists it, that reply was handled.
        sim->setReplySize(34);
        sim->setAnnouncedAddress(QHostAddress());
        // Resetting the identity undoes the row's vendor change so that the follow-up reply is
        // valid; the new serial keeps it apart from the reply under test.
        sim->identity() = SensorSimulator::Identity();
        sim->identity().serial = QByteArray::fromHex("1122334455667788");
        sim->announceTo(QHostAddress(QStringLiteral("127.0.0.1")));
        QTRY_VERIFY_WITH_TIMEOUT(listedSerial(QStringLiteral("1122334455667788")), WaitMs);
        // The follow-up sensor is always listed, so the expected count is the row's value plus
        // one.
        QCOMPARE(monitor->devices()->count(), listed + 1);
        QCOMPARE(discovered.count(), listed + 1);
    }

    void sameSerialFromAnotherAddress()
    {
        IpDevice* d = discover();
        QVERIFY(d);
        SensorSimulator moved;
        // A second simulator with the same default identity, and so the same serial, on another
        // loopback address.
        QVERIFY(moved.start(QHostAddress(QStringLiteral("127.0.0.3"))));
        moved.announceTo(QHostAddress(QStringLiteral("127.0.0.1")));
        QTRY_COMPARE(d->ip(), QHostAddress(QStringLiteral("127.0.0.3")));
        QCOMPARE(d->address(), QStringLiteral("127.0.0.3:5002"));
        QCOMPARE(d->port(), moved.tcpPort());
        // The same serial means the existing entry moves to the new address and port instead of a
        // second entry appearing.
        QCOMPARE(monitor->devices()->count(), 1);
    }

    void silentDeviceAgesOut()
    {
        QPointer<IpDevice> d = discover();
        QVERIFY(d);
        sim->setDiscoveryAnswers(false);
        // Nine unanswered searches take 10 lives down to 1.
        for (int i = 0; i < 9; ++i)
            QVERIFY(silentSearch());
        QCOMPARE(monitor->devices()->count(), 1);
        QCOMPARE(d->lives(), 1);
        // The tenth miss takes the last life: the device leaves the list and the object is
        // deleted, which the QPointer shows.
        QVERIFY(silentSearch());
        QCOMPARE(monitor->devices()->count(), 0);
        QTRY_VERIFY(d.isNull());
    }

    void replyRenewsLives()
    {
        IpDevice* d = discover();
        QVERIFY(d);
        sim->setDiscoveryAnswers(false);
        // Five misses leave 5 lives; one answered search must then restore all 10.
        for (int i = 0; i < 5; ++i)
            QVERIFY(silentSearch());
        QCOMPARE(d->lives(), 5);
        sim->setDiscoveryAnswers(true);
        monitor->search();
        QTRY_COMPARE(d->lives(), 10);
    }

    void connectedDeviceIsNotAged()
    {
        IpDevice* d = discover();
        QVERIFY(d);
        sim->setDiscoveryAnswers(false);
        QSignalSpy connected(d, &IpDevice::connected);
        d->connectToDevice();
        QVERIFY(connected.wait(WaitMs));
        // Twelve misses, more than the ten lives, while connected: the device must stay listed.
        for (int i = 0; i < 12; ++i)
            QVERIFY(silentSearch());
        QCOMPARE(monitor->devices()->count(), 1);

        QSignalSpy disconnected(d, &IpDevice::disconnected);
        d->disconnectFromDevice();
        QTRY_COMPARE(disconnected.count(), 1);
        // After disconnecting, the device ages again from full lives: nine misses keep it, and the
        // tenth drops it.
        for (int i = 0; i < 9; ++i)
            QVERIFY(silentSearch());
        QCOMPARE(monitor->devices()->count(), 1);
        QVERIFY(silentSearch());
        QCOMPARE(monitor->devices()->count(), 0);
    }

    void socketErrorDropsTheDevice()
    {
        QSignalSpy discovered(monitor.get(), &IpDeviceMonitor::deviceDiscovered);
        QPointer<IpDevice> d = discover();
        QVERIFY(d);
        QSignalSpy connected(d.data(), &IpDevice::connected);
        d->connectToDevice();
        QVERIFY(connected.wait(WaitMs));
        QTRY_VERIFY(sim->clientConnected());
        // Closing the connection on the simulator's side must remove the device from the list and
        // delete it, even though it was just discovered.
        sim->closeClient();
        QTRY_COMPARE(monitor->devices()->count(), 0);
        QTRY_VERIFY(d.isNull());

        IpDevice* again = discover();
        QVERIFY(again);
        QVERIFY(again);
        // The rediscovered device is a new entry, so deviceDiscovered fires a second time.
        QCOMPARE(discovered.count(), 2);
    }

    void refAndUnref()
    {
        QSignalSpy users(monitor.get(), &IpDeviceMonitor::_usersChanged);
        QSignalSpy searching(monitor.get(), &IpDeviceMonitor::searchingChanged);
        // unref() with no users must change nothing and emit neither signal.
        monitor->unref();
        QCOMPARE(users.count() + searching.count(), 0);

        QElapsedTimer sinceFirstUser;
        sinceFirstUser.start();
        // The first user starts searching at once: one searchingChanged, and one search arrives at
        // the simulator.
        monitor->ref();
        QVERIFY(monitor->searching());
        QCOMPARE(searching.count(), 1);
        QTRY_COMPARE(sim->searchesReceived(), 1);
        QTRY_COMPARE(monitor->devices()->count(), 1);
        // A second user only raises the count. Searching was already on, so no new
        // searchingChanged is emitted.
        monitor->ref();
        QCOMPARE(monitor->_users(), 2);
        QCOMPARE(searching.count(), 1);
        // A search of our own reaches the simulator after anything the second ref() sent; its
        // answer means the simulator has counted both.
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        probe.writeDatagram(IpDeviceMonitor::searchDatagram(), QHostAddress(QStringLiteral("127.0.0.2")),
            IpDeviceMonitor::DiscoveryPort);
        QTRY_VERIFY_WITH_TIMEOUT(probe.hasPendingDatagrams(), WaitMs);
        // A second user does not search; the timer's first search may have come on a slow machine.
        if (sinceFirstUser.elapsed() < IpDeviceMonitor::SearchIntervalMs)
            QCOMPARE(sim->searchesReceived(), 2);

        // The timer goes on for the remaining user.
        const int searchesSoFar = sim->searchesReceived();
        // Allows up to five intervals for the timer's next search, so that a slow machine does not
        // fail the check.
        QTRY_VERIFY_WITH_TIMEOUT(sim->searchesReceived() > searchesSoFar, 5 * IpDeviceMonitor::SearchIntervalMs);
        // Users go from 2 to 1 to 0, and searching stays on until the last unref().
        monitor->unref();
        QVERIFY(monitor->searching());
        monitor->unref();
        QVERIFY(!monitor->searching());
        QCOMPARE(searching.count(), 2);
        // Four user-count changes in all: 0 to 1, 1 to 2, 2 to 1 and 1 to 0, the last one
        // reporting 0.
        QCOMPARE(users.count(), 4);
        QCOMPARE(users.last().at(0).toInt(), 0);
        const int searches = sim->searchesReceived();
        // Waiting one interval plus a margin shows the timer stopped, because no further search
        // arrives.
        QTest::qWait(IpDeviceMonitor::SearchIntervalMs + 300);
        QCOMPARE(sim->searchesReceived(), searches);
        QCOMPARE(monitor->devices()->count(), 1); // the list survives idle periods
    }
};

QTEST_GUILESS_MAIN(TestIpDiscovery)
#include "test_ipdiscovery.moc"
