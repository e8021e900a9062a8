/*
 * Tests the wireless sensor driver bound to an IpDevice link against a local SensorSimulator. The
 * tests check the initialisation request sequence, Wi-Fi and profile handling, events, preview
 * streaming, main and stub firmware updates, and discovery end to end. Before each test, init
 * clears the collected error events, selects the default firmware containers and starts a fresh
 * simulator. makeLink builds an IpDevice the way discovery would and keeps ownership in m_link.
 * cleanup then releases the link, the simulator and the firmware manager in that order.
 */
#include "kavriqzwfixture.h"

#include "devices/diagnostics.h"
#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/kavriqzw.h"
#include "models/eventhook.h"
#include "support/sensorsimulator.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// The wireless driver over the network link, against the sensor simulator on 127.0.0.2.
class TestKavriQZWNet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initialisationOverLink();
    void otherProductNotConnected();
    void longerRepliesOverLink();
    void profilesOverLink();
    void passwordsNeverRecorded();
    void eventsOverLink();
    void previewOverLink();
    void updateOverLink();
    void stubUpdateOverLink();
    void stubShortReplies_data();
    void stubShortReplies();
    void endToEnd();

private:
    IpDevice* makeLink(bool stub = false);
    void useContainers(int mainVersion, int stubVersion, int wifiVersion);

    QTemporaryDir m_dir;
    std::unique_ptr<FirmwareManager> m_manager;
    std::unique_ptr<SensorSimulator> m_sim;
    std::unique_ptr<IpDevice> m_link;
    QStringList m_events;
};

void TestKavriQZWNet::initTestCase()
{
    // Discovery must already point at the simulator's address through the environment; endToEnd
    // depends on it to find the simulator.
    QCOMPARE(qgetenv("KAVRI_DISCOVERY_HOSTS"), QByteArray("127.0.0.2"));
    // Qt's test mode moves the standard paths to test-only locations, so the user's own settings
    // are never read or changed.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Error events collect into m_events for the whole run; init clears the list, so
    // profilesOverLink can expect exactly one event from its failed add.
    collectErrorEvents(&m_events);
}

void TestKavriQZWNet::init()
{
    m_events.clear();
    // The defaults are main 22, stub 10 and Wi-Fi 4; the update tests call useContainers again
    // with higher numbers.
    useContainers(22, 10, 4);
    m_sim.reset(new SensorSimulator);
    QVERIFY(m_sim->start());
}

void TestKavriQZWNet::cleanup()
{
    // The link goes before the simulator it connects to, and the manager goes last.
    m_link.reset();
    m_sim.reset();
    m_manager.reset();
}

void TestKavriQZWNet::useContainers(int mainVersion, int stubVersion, int wifiVersion)
{
    // The old manager is dropped first, so at most one FirmwareManager exists at a time.
    m_manager.reset();
    // Each version triple gets its own directory, e.g. (23, 11, 5) gives fw-23-11-5, so a
    // combination is built once per run and reused because m_dir lives as long as the test object.
    const QString root
        = m_dir.path() + QStringLiteral("/fw-%1-%2-%3").arg(mainVersion).arg(stubVersion).arg(wifiVersion);
    if (!QDir(root).exists()) {
        QDir().mkpath(root);
        // The two --section arguments give the main image two sections; stubUpdateOverLink relies
        // on this when it counts exactly one address jump in the stub flash.
        QVERIFY(makeWirelessContainers(root, mainVersion, stubVersion, wifiVersion,
            { QStringLiteral("--section"), QStringLiteral("0x08000000:300"), QStringLiteral("--section"),
                QStringLiteral("0x08010000:20") }));
    }
    m_manager.reset(new FirmwareManager(nullptr, root));
    // Three containers, one for each image kind that updateOverLink looks up: main, stub and Wi-Fi
    // module.
    QCOMPARE(m_manager->firmwareList()->count(), 3);
}

// A link as the discovery would have filled it from the simulator's reply.
IpDevice* TestKavriQZWNet::makeLink(bool stub)
{
    m_link.reset(new IpDevice);
    // These vendor and product ids are the ones the driver accepts; otherProductNotConnected
    // changes the product afterwards to get a refusal.
    m_link->update_vendor(0x1224);
    m_link->update_product(0x2017);
    m_link->update_hardwareVersion(1);
    // The firmware version is taken from the simulator, so the driver sees the same version that
    // discovery would report.
    m_link->update_firmwareVersion(m_sim->identity().firmwareVersion);
    m_link->update_serialNumber(QStringLiteral("0a1b2c3d4e5f6071"));
    // Address and port point at the simulator's TCP listener.
    m_link->update_ip(m_sim->address());
    m_link->update_port(m_sim->tcpPort());
    // The stub flag selects the stub path, which stubUpdateOverLink and stubShortReplies use.
    m_link->update_stub(stub);
    m_link->update_charge(55);
    m_link->update_voltage(3.5);
    // m_link keeps ownership; a second call replaces the earlier link and deletes it.
    return m_link.get();
}

void TestKavriQZWNet::initialisationOverLink()
{
    // The only stored profile sits in slot 2, so the check at the end proves the slot number
    // reaches the driver's list unchanged.
    m_sim->wifi().profiles = { { 2, "home", "home-password" } };
    IpDevice* link = makeLink();
    KavriQZW qzw;
    QSignalSpy ipDeviceChanged(&qzw, &KavriQZW::ipDeviceChanged);
    qzw._set_device(link);
    QCOMPARE(qzw.ipDevice(), link);
    // QML reads it through the meta-object.
    QCOMPARE(qzw.property("ipDevice").value<IpDevice*>(), link);
    QVERIFY(qzw.property("firmware").isValid());
    // The spy counts exactly one change, from the single _set_device call.
    QCOMPARE(ipDeviceChanged.count(), 1);
    // Copied from the discovery data before any connection.
    QCOMPARE(qzw.serialNumber(), QStringLiteral("0a1b2c3d4e5f6071"));
    QCOMPARE(qzw.charge(), 55);
    QCOMPARE(qzw.voltage(), 3.5);
    // The values above are copied from discovery data at once, while the connection opens
    // asynchronously; that is why connected is still false here and the next lines wait.
    QVERIFY(!qzw.connected());
    QTRY_VERIFY(qzw.initialized());
    QVERIFY(qzw.connected());
    // initialized becomes true before the forced first synchronisation ends, so the test waits for
    // SyncIdle before it reads the simulator's request log.
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));

    const QVector<quint8> codes = m_sim->requestCodes();
    // No stub probe over the link; the stop request comes first.
    QCOMPARE(codes.mid(0, 11), (QVector<quint8> { 0x81, 0x50, 0xF1, 0xFE, 0x57, 0x58, 0x59, 0x5A, 0x52, 0x54, 0x5C }));
    QCOMPARE(qzw.firmwareMinorVersion(), 3);
    QCOMPARE(qzw.accessPointSSID(), QByteArray("QZW-4E5F"));
    QCOMPARE(qzw.macAddress(), QStringLiteral("a0:b1:c2:d3:e4:f5"));
    QCOMPARE(qzw.getPassword(), QByteArray("aiming-sensor-pw"));
    QCOMPARE(qzw.getAccessPointChannel(), 6);
    QCOMPARE(qzw.getAccessPointIP(), QStringLiteral("192.168.4.1"));
    QCOMPARE(qzw.wlanProfiles()->count(), 1);
    QCOMPARE(qzw.wlanProfiles()->at(0)->profileIndex(), 2);
    QVERIFY(qzw.wlanProfiles()->at(0)->secure());

    // The forced first synchronisation, without the USB link register.
    const auto& settings = m_sim->settings();
    QCOMPARE(settings.registers.value(41), quint16(3));
    QVERIFY(!settings.registers.contains(40));
    QCOMPARE(settings.registers.value(21), quint16(100));
    QCOMPARE(settings.registers.value(34), quint16(15));
    QCOMPARE(settings.aimPointX, quint16(376));
    // The sensor's own Wi-Fi settings were only read, never written back.
    QVERIFY(!codes.mid(11).contains(0x58));
    QVERIFY(!codes.mid(11).contains(0x59));
    QVERIFY(!codes.mid(11).contains(0x5A));

    // A changed access point address goes out as the sensor reads it back.
    qzw.setAccessPointIP(QStringLiteral("10.1.2.3"));
    // The write is asynchronous; QTRY polls the simulator until the new address arrives.
    QTRY_COMPARE(m_sim->wifi().accessPointAddress, QHostAddress(QStringLiteral("10.1.2.3")));
    qzw.setPassword("another-password");
    QTRY_COMPARE(m_sim->wifi().accessPointPassword, QByteArray("another-password"));
}

// A sensor may answer a read with more bytes than asked for; the driver reads what it asked for.
void TestKavriQZWNet::longerRepliesOverLink()
{
    // Judging by the expected values, the extra bytes are 0x5A: 0x5A5A5A5A as the version, 64 'Z'
    // characters as the password, channel 90 and address 90.90.90.90.
    for (int code : { 0xF1, 0x58, 0x59, 0x5A })
        m_sim->injectFault(SensorSimulator::Fault::OversizedResponse, code);
    KavriQZW qzw;
    qzw._set_device(makeLink());
    QTRY_VERIFY(qzw.initialized());
    QVERIFY(qzw.connected());
    QVERIFY(!qzw.error());
    // A reply longer than requested neither drops the connection nor sets an error.
    QVERIFY(m_sim->clientConnected());
    QCOMPARE(qzw.firmwareMinorVersion(), 0x5A5A5A5A);
    QCOMPARE(qzw.getPassword(), QByteArray(64, 'Z'));
    QCOMPARE(qzw.getAccessPointChannel(), 0x5A);
    QCOMPARE(qzw.getAccessPointIP(), QStringLiteral("90.90.90.90"));
}

void TestKavriQZWNet::otherProductNotConnected()
{
    IpDevice* link = makeLink();
    // Any product id other than 0x2017 makes the driver refuse the link before it connects.
    link->update_product(0x1F01);
    KavriQZW qzw;
    qzw._set_device(link);
    QVERIFY(qzw.unsupportedHardware());
    QVERIFY(qzw.error());
    // The 100 ms wait gives a stray connection attempt time to reach the simulator, so the next
    // check means something.
    QTest::qWait(100);
    QVERIFY(!m_sim->clientConnected());
    QVERIFY(!qzw.connected());
}

void TestKavriQZWNet::profilesOverLink()
{
    m_sim->wifi().profiles = { { 0, "home", "home-password" } };
    // Slot 0 is in use and the sensor holds at most two profiles, so the first add fits and the
    // second fails.
    m_sim->wifi().maxProfiles = 2;
    KavriQZW qzw;
    bindInitialised(qzw, makeLink());

    qzw.addWlanProfile("club", "club-password");
    QTRY_COMPARE(qzw.wlanProfiles()->count(), 2);
    // Listed at once, under the slot the sensor's status byte names; no list read-back.
    QCOMPARE(qzw.wlanProfiles()->at(1)->profileIndex(), 1);
    QCOMPARE(qzw.wlanProfiles()->at(1)->ssid(), QByteArray("club"));
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    // A single 0x54 in the whole log is the read at initialisation; the add did not read the list
    // back.
    QCOMPARE(m_sim->requestCodes().count(0x54), 1);

    // The sensor is full: the add fails, and nothing with the failure status as index is listed.
    qzw.addWlanProfile("third", QByteArray());
    // Exactly one error event is recorded for the failed add, with no further ones.
    QTRY_COMPARE(m_events.size(), 1);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QCOMPARE(qzw.wlanProfiles()->count(), 2);
    for (int i = 0; i < qzw.wlanProfiles()->count(); ++i)
        QVERIFY(qzw.wlanProfiles()->at(i)->profileIndex() >= 0);
    QVERIFY(!qzw.error());

    // Replacing a stored profile deletes it first, then stores the new one.
    m_sim->clearRequests();
    qzw.addWlanProfile("home", QByteArray());
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QTRY_COMPARE(m_sim->requestCodes(), (QVector<quint8> { 0x55, 0x56 }));
    QCOMPARE(m_sim->wifi().profiles.size(), 2);
    QCOMPARE(qzw.wlanProfiles()->count(), 2);
    // The replaced "home" now sits at index 1, after "club"; the deleted entry is gone and the new
    // one is appended.
    WlanProfile* home = qzw.wlanProfiles()->at(1);
    QCOMPARE(home->ssid(), QByteArray("home"));
    QVERIFY(!home->secure());
}

void TestKavriQZWNet::passwordsNeverRecorded()
{
    Diagnostics diagnostics;
    diagnostics.start();
    QVERIFY(diagnostics.active());
    KavriQZW qzw;
    bindInitialised(qzw, makeLink());
    qzw.setPassword("changed-ap-secret");
    qzw.addWlanProfile("club", "club-secret-99");
    QTRY_COMPARE(m_sim->wifi().profiles.size(), 1);
    QTRY_COMPARE(m_sim->wifi().accessPointPassword, QByteArray("changed-ap-secret"));
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    diagnostics.stop();

    QFile file(diagnostics.file()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray recorded = file.readAll();
    // More than 100 bytes shows traffic was actually recorded, so the absence checks below are not
    // empty passes.
    QVERIFY(recorded.size() > 100);
    // The password read at initialisation, the one written and the profile's.
    QVERIFY(!recorded.contains("aiming-sensor-pw"));
    QVERIFY(!recorded.contains("changed-ap-secret"));
    QVERIFY(!recorded.contains("club-secret-99"));
}

void TestKavriQZWNet::eventsOverLink()
{
    KavriQZW qzw;
    bindInitialised(qzw, makeLink());
    QSignalSpy noAiming(&qzw, &KavriQZW::noAiming);

    // 60 s in ticks of 1/93750 s; power word 0x4000 + 2800: USB powered, 3.418 V.
    m_sim->sendPowerEvent(93750 * 60, 0x4000 + 2800, 215);
    QTRY_COMPARE(qzw.powerOffTimerSec(), 60);
    // The temperature argument 215 is read back as 21.5, i.e. in tenths.
    QCOMPARE(qzw.temperature(), 21.5);
    QVERIFY(qzw.usbPowered());
    // Only the 0x4000 flag is removed; the remaining 2800 is scaled to 5 V over 4096 steps, giving
    // about 3.418 V.
    QCOMPARE(qzw.voltage(), 2800 * 5 / 4096.0);

    // 93750 × 30 + 5 ticks is truncated to 30 whole seconds.
    m_sim->sendNoAiming(0x0102, 77, 93750 * 30 + 5, 44);
    QTRY_COMPARE(noAiming.count(), 1);
    const auto n = noAiming.at(0).at(0).value<KavriQZBase::NoAiming>();
    QCOMPARE(n.status, 0x0102);
    QCOMPARE(n.counter, quint32(77));
    QCOMPARE(n.powerOffTimerSec, 30);
    QCOMPARE(n.microphone, 44);
    QCOMPARE(qzw.powerOffTimerSec(), 30);
    QCOMPARE(qzw.microphone(), 44);

    // Another event code changes nothing, though its payload would read as a power event.
    QSignalSpy timers(&qzw, &KavriQZW::powerOffTimerSecChanged);
    QByteArray other(12, '\0');
    other.replace(4, 4, QByteArray::fromHex("7a030a00")); // 93750 * 7 ticks
    m_sim->sendRaw(SensorSimulator::frame(0x20, other, 0, 0, 0, 0x33));
    m_sim->sendPowerEvent(93750 * 5, 2800, 215);
    QTRY_COMPARE(qzw.powerOffTimerSec(), 5);
    // A single change, from 30 to 5; if the foreign event had been read as a power event, a 7
    // would have added a second change.
    QCOMPARE(timers.count(), 1);
}

void TestKavriQZWNet::previewOverLink()
{
    m_sim->setPreviewSize(20, 15); // 300 bytes: a header frame and two continuation frames
    KavriQZW qzw;
    bindInitialised(qzw, makeLink());
    KavriQZW::FirmwareState s = qzw.state();
    s.sensorMode = 5;
    s.started = true;
    qzw.setState(s);
    QTRY_VERIFY(!qzw.preview().isNull());
    QCOMPARE(qzw.preview().size(), QSize(20, 15));
    QVERIFY(qzw.started());

    // 64000 bytes: more continuation frames than an 8-bit sequence number can count.
    m_sim->setPreviewSize(320, 200);
    // QTRY waits for a packet at the new size; the old 20×15 image stays until one arrives.
    QTRY_COMPARE(qzw.preview().size(), QSize(320, 200));

    s = qzw.state();
    s.started = false;
    qzw.setState(s);
    QTRY_VERIFY(!qzw.started());
    // Stopping in the driver also stops the simulator's stream, not only the driver's started
    // flag.
    QTRY_VERIFY(!m_sim->streaming());
}

void TestKavriQZWNet::updateOverLink()
{
    // Each version is one above the defaults, so all three updates are offered, as the next check
    // confirms.
    useContainers(23, 11, 5);
    const Firmware* mainImage = m_manager->findById(0x2017, 1, Firmware::Main);
    const Firmware* stubImage = m_manager->findById(0x2017, 1, Firmware::Stub);
    const Firmware* wifiImage = m_manager->findById(0x2017, 1, Firmware::WiFiModule);
    KavriQZW qzw;
    bindInitialised(qzw, makeLink());
    QVERIFY(qzw.firmwareUpdateAvailable() && qzw.firmwareStubUpdateAvailable() && qzw.firmwareWiFiUpdateAvailable());

    QSignalSpy progress(&qzw, &KavriQZW::updateProgressChanged);
    QSignalSpy texts(&qzw, &KavriQZW::updateStatusTextChanged);
    m_sim->clearRequests();
    qzw.updateFirmware();
    // The test waits until 0xFF appears in the simulator's log before it inspects what was
    // written.
    QTRY_VERIFY(m_sim->requestCodes().contains(0xFF));
    // Keys 0, 1 and 2 hold the main, stub and Wi-Fi images, in that order.
    QCOMPARE(m_sim->writtenImages().value(0), mainImage->image.toByteArray());
    QCOMPARE(m_sim->writtenImages().value(1), stubImage->image.toByteArray());
    QCOMPARE(m_sim->writtenImages().value(2), wifiImage->image.toByteArray());
    for (const auto& r : m_sim->requests()) {
        if (r.request == 0xFC)
            QVERIFY(r.payload.size() <= 4 + KavriQZW::NetworkUpdateChunk);
    }
    const int chunks = m_sim->requestCodes().count(0xFC);
    // The count assumes 244 data bytes per chunk, rounded up per image; for example, a 300-byte
    // image gives (300 + 243) / 244 = 2 chunks.
    const int expected = (mainImage->image.size() + 243) / 244 + (stubImage->image.size() + 243) / 244
        + (wifiImage->image.size() + 243) / 244;
    QCOMPARE(chunks, expected);
    // At least one progress signal is expected for each chunk.
    QVERIFY(progress.count() >= chunks);
    QStringList seen;
    for (const auto& args : texts)
        seen << args.at(0).toString();
    QVERIFY(seen.contains(QStringLiteral("Writing the WiFi module firmware to the device")));
    QCOMPARE(seen.last(), QStringLiteral("Restarting the device"));
}

void TestKavriQZWNet::stubUpdateOverLink()
{
    // Only the main version is raised; the stub and Wi-Fi versions stay at the defaults.
    useContainers(23, 10, 4);
    const Firmware* mainImage = m_manager->findById(0x2017, 1, Firmware::Main);
    m_sim->identity().stub = true;
    m_sim->identity().firmwareVersion = 0;
    m_sim->identity().stubMaxNetworkTransfer = 100; // (100 - 8) rounded down to a multiple of 8: 88
    KavriQZW qzw;
    qzw._set_device(makeLink(true));
    QVERIFY(qzw.stub());
    // The test waits for the first 0x12 request, which shows that stub-mode work has begun.
    QTRY_VERIFY(m_sim->requestCodes().contains(0x12));
    QCOMPARE(qzw.stubChunkSize(), 88);
    QCOMPARE(qzw.name(), QStringLiteral("QZ-W2-STUB"));
    // A stub never receives 0x50, which is the second request of the main firmware's
    // initialisation.
    QVERIFY(!m_sim->requestCodes().contains(0x50));
    const auto flash = m_sim->stubFlash();
    QByteArray written;
    // The loop walks the flash writes in key order; within a section each write must start where
    // the previous one ended, and a jump is allowed only to the next section's start address.
    quint32 next = mainImage->sections.first().first;
    int sectionIndex = 0;
    for (auto it = flash.begin(); it != flash.end(); ++it) {
        QVERIFY(it.value().size() <= 88);
        if (it.key() != next) {
            ++sectionIndex;
            QCOMPARE(it.key(), mainImage->sections.at(sectionIndex).first);
        }
        next = it.key() + quint32(it.value().size());
        written += it.value();
    }
    // Exactly one jump means both sections were written, and no more than two.
    QCOMPARE(sectionIndex, 1);
    // The concatenated writes equal both sections in order, so nothing was lost, repeated or
    // reordered.
    QCOMPARE(written, (mainImage->sections.at(0).second + mainImage->sections.at(1).second).toByteArray());
}

void TestKavriQZWNet::stubShortReplies_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("stub information") << 0x14;
    QTest::newRow("main firmware identity") << 0x15;
}

void TestKavriQZWNet::stubShortReplies()
{
    QFETCH(int, code);
    useContainers(23, 10, 4);
    m_sim->identity().stub = true;
    // Only the request under test gets a short reply; the rows cover 0x14 and 0x15.
    m_sim->injectFault(SensorSimulator::Fault::ShortResponse, code);
    KavriQZW qzw;
    QSignalSpy responseErrors(&qzw, &KavriQZW::requestResponseError);
    qzw._set_device(makeLink(true));
    // One short reply produces exactly one response error, and the stub sequence goes back to
    // stage 0.
    QTRY_COMPARE(responseErrors.count(), 1);
    QCOMPARE(qzw.stubStage(), 0);
    QCOMPARE(qzw.updateStatusText(), QStringLiteral("Firmware update has failed"));
    // The 50 ms wait lets any further request arrive before the log is checked.
    QTest::qWait(50);
    QCOMPARE(m_sim->requestCodes().last(), quint8(code));
    // The request that failed is the last one in the log, and 0x10 never follows it.
    QVERIFY(!m_sim->requestCodes().contains(0x10));
}

void TestKavriQZWNet::endToEnd()
{
    // A non-empty result describes what holds the discovery port, and the test fails with that
    // text.
    const QString conflict = SensorSimulator::awaitFreeDiscoveryPort();
    if (!conflict.isEmpty())
        QFAIL(qPrintable(conflict));
    // These keyframes map milliseconds to positions; aimAt later gives the expected position for
    // each sample.
    m_sim->setAimPath({ { 0, { 300, 200 } }, { 400, { 420, 260 } }, { 800, { 380, 300 } } });
    // The shot at 300 ms is what makes a sample report microphone 3000 below.
    m_sim->addShot(300);
    m_sim->setClockStart(123456);

    IpDeviceMonitor monitor;
    QSignalSpy discovered(&monitor, &IpDeviceMonitor::deviceDiscovered);
    // ref starts discovery; the matching unref comes after the sensor is gone.
    monitor.ref();
    QTRY_COMPARE(discovered.count(), 1);
    // The QPointer turns null when the monitor deletes the link, which the check after the
    // simulator's removal relies on.
    QPointer<IpDevice> link = discovered.at(0).at(0).value<IpDevice*>();
    QVERIFY(link);
    QCOMPARE(link->name(), QStringLiteral("QZ-W2"));

    auto* qzw = new KavriQZW;
    QSignalSpy samples(qzw, &KavriQZW::sample);
    QStringList order;
    connect(qzw, &KavriQZW::flowReset, this, [&order] { order << QStringLiteral("flowReset"); });
    connect(qzw, &KavriQZW::sample, this, [&order](const KavriQZBase::Sample&) {
        // Only the first two events are recorded, so the order list does not grow with the stream.
        if (order.size() < 2)
            order << QStringLiteral("sample");
    });
    qzw->_set_device(link);
    QTRY_VERIFY(qzw->initialized());

    KavriQZW::FirmwareState s = qzw->state();
    s.started = true;
    s.sensorMode = 2;
    s.sampleRate = 100;
    qzw->setState(s);
    QTRY_VERIFY(qzw->started());
    // At 100 samples per second, 40 samples take about 400 ms; the 10 s timeout leaves room on
    // slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(samples.count() >= 40, 10000);
    QCOMPARE(order.mid(0, 2), (QStringList { "flowReset", "sample" }));

    bool sawShot = false;
    for (const auto& args : samples) {
        const auto sample = args.at(0).value<KavriQZBase::Sample>();
        // The counter runs at 5 ticks per millisecond from the simulator's clock start.
        QCOMPARE((sample.counter - 123456) % 50, quint32(0)); // 10 ms per sample at rate 100
        const auto aim = m_sim->aimAt(m_sim->streamMsOfClock(sample.counter));
        QVERIFY(sample.targetVisible);
        QVERIFY2(std::abs(sample.x - aim.position.x()) < 1e-3, qPrintable(QString::number(sample.counter)));
        QVERIFY2(std::abs(sample.y - aim.position.y()) < 1e-3, qPrintable(QString::number(sample.counter)));
        sawShot = sawShot || sample.microphone == 3000;
    }
    QVERIFY(sawShot);

    // The sensor goes away: the link reports it, the monitor drops the device, the driver is unbound.
    QSignalSpy errors(qzw, &KavriQZW::errorChanged);
    // Destroying the simulator closes its connection and ends the chain this test checks.
    m_sim.reset();
    QTRY_VERIFY(!link);
    QCOMPARE(qzw->device(), nullptr);
    QCOMPARE(qzw->ipDevice(), nullptr);
    QVERIFY(!qzw->initialized());
    QVERIFY(!qzw->connected());
    QVERIFY(errors.count() >= 1);
    monitor.unref();
    delete qzw;
}

QTEST_MAIN(TestKavriQZWNet)
#include "tst_kavriqzwnet.moc"
