/*
 * Drives the application object with no real hardware or user data. Ranges are StubRange objects
 * and sound players are silent. The USB backend is a fresh fake bus for each test, and settings
 * and the data folder live in temporary directories. The tests cover the data start and its
 * failure messages, the cap of eight ranges, stored tag filters, the order of teardown, trace
 * colours and sound pools. They also cover how USB and network sensors get drivers and are matched
 * to ranges. Most tests go through startApp, which waits until the data start has made the first
 * range; the network tests run a sensor simulator on the discovery port.
 */
#include "appfixture.h"

#include "app/appdata.h"
#include "app/soundplayer.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "fakeusbbackend.h"
#include "hardware/hardwaredata.h"
#include "items/tracestyle.h"
#include "support/sensorsimulator.h"
#include "wiredsensorscript.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// What happened to the stand-in ranges, in order.
QStringList s_rangeEvents;

// A range as the application object sees it: a hardware session, and a note when it goes.
class StubRange : public RangeBase {
    Q_OBJECT

public:
    // Parented to the range, so the hardware session is deleted with it.
    StubRange()
        : m_hardware(new HardwareData(this))
    {
    }
    // Notes whether the application's storage still existed at the moment this range went. A null
    // instance counts as "store gone". quitDeletesRangesBeforeStore compares these notes.
    ~StubRange() override
    {
        AppData* app = AppData::instance();
        s_rangeEvents << (app && app->storage() ? QStringLiteral("range gone, store open")
                                                : QStringLiteral("range gone, store gone"));
    }
    HardwareData* hardware() const override { return m_hardware; }

private:
    HardwareData* m_hardware;
};

// Under the XDG_DATA_HOME set in initTestCase, this path lies inside m_data and never touches the
// user's data.
QString dataFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).filePath(QStringLiteral("storage.dat"));
}

} // namespace

// Each test gets an empty settings store, an empty data folder, a new fake bus and a cleared list
// of range events.
class TestAppCore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dataStart_data();
    void dataStart();
    void refusedDataFolder_data();
    void refusedDataFolder();
    void rangesUpToEight();
    void targetTagFilters();
    void quitDeletesRangesBeforeStore();
    void traceStyleFollowsStyle();
    void soundPools();
    void usbProducts_data();
    void usbProducts();
    void networkSensor();
    void usbSensorReturnsToItsRange();
    void wirelessPluggedIn_data();
    void wirelessPluggedIn();
    void usbErrorReports_data();
    void usbErrorReports();

private:
    // With waitForData false, the object is returned straight after construction, before the event
    // loop has run the data start.
    std::unique_ptr<AppData> startApp(bool waitForData = true);

    TempSettings m_settings { "tst_appcore" };
    QTemporaryDir m_data;
    // Recreated for each test, so plugged devices, queued replies and open results never carry
    // over.
    std::unique_ptr<FakeUsbBackend> m_bus;
};

void TestAppCore::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QVERIFY(m_data.isValid());
    // Set before any QStandardPaths lookup, so the data location resolves into the temporary
    // directory.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    SilentPlayer::install();
    // From here on, every range the application creates is a StubRange.
    AppData::setRangeFactory([] { return new StubRange; });
}

void TestAppCore::init()
{
    m_settings.clear();
    s_rangeEvents.clear();
    // Wiping and recreating the folder leaves no store file behind, which the "new file" row and
    // refusedDataFolder depend on.
    QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).removeRecursively();
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DataLocation));
    // An empty bus unless a test plugs something in, so that no real USB device takes part.
    m_bus = std::make_unique<FakeUsbBackend>();
    // The fake bus is installed before any AppData exists, so the device search never reaches the
    // real backend.
    UsbBackend::setInstance(m_bus.get());
}

void TestAppCore::cleanup()
{
    // The backend pointer is cleared before the bus it points to is deleted.
    UsbBackend::setInstance(nullptr);
    m_bus.reset();
}

std::unique_ptr<AppData> TestAppCore::startApp(bool waitForData)
{
    auto app = std::make_unique<AppData>();
    if (waitForData) {
        // The catalogue is built on the first turn of the event loop, then the data start runs.
        if (!QTest::qWaitFor([&app] { return app->ranges()->count() == 1; }, 10000))
            qWarning("the data start did not create the first range");
    }
    return app;
}

// The rows prepare the store file in four ways. It may be absent, written by an earlier run,
// replaced by a directory, or an SQLite file with user_version 99, which the row treats as a newer
// format. Only the last two must end in a message and showMessageAndQuit.
void TestAppCore::dataStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("showMessageAndQuit");
    QTest::addColumn<QString>("message");

    QTest::newRow("new file") << "none" << false << "";
    QTest::newRow("stored file") << "current" << false << "";
    QTest::newRow("cannot be opened") << "directory" << true << "Error opening training files.";
    QTest::newRow("newer format") << "newer" << true
                                  << "Existing training files are in newer format. Please reinstall the latest "
                                     "software.";
}

void TestAppCore::dataStart()
{
    QFETCH(QString, file);
    QFETCH(bool, showMessageAndQuit);
    QFETCH(QString, message);

    if (file == QLatin1String("directory")) {
        // A directory at the file's path, so opening the store fails.
        QVERIFY(QDir().mkpath(dataFile()));
    } else if (file == QLatin1String("newer")) {
        {
            // A connection name of its own keeps clear of any connection the application opens.
            // removeDatabase comes after the block so that no QSqlDatabase copy is still alive
            // when it runs.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(dataFile());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 99")));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE future (x)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    } else if (file == QLatin1String("current")) {
        // A file this program wrote itself.
        startApp().reset();
        // The earlier run must really have written the file; otherwise this row would repeat "new
        // file".
        QVERIFY(QFileInfo::exists(dataFile()));
        // Drops the stub range's note from the earlier run.
        s_rangeEvents.clear();
    }

    // Built directly rather than through startApp, so the state before the data start can be seen:
    // no ranges and a closed store.
    auto app = std::make_unique<AppData>();
    QSignalSpy messages(app.get(), &AppData::messageChanged);
    QSignalSpy shown(app.get(), &AppData::showMessageAndQuitChanged);
    QCOMPARE(app->ranges()->count(), 0);
    QCOMPARE(app->storage()->state(), Storage::closed);
    // A range appears in every row, even when the store fails to open.
    QTRY_COMPARE_WITH_TIMEOUT(app->ranges()->count(), 1, 10000);

    QCOMPARE(app->showMessageAndQuit(), showMessageAndQuit);
    QCOMPARE(app->message(), message);
    QCOMPARE(shown.count(), showMessageAndQuit ? 1 : 0);
    QCOMPARE(messages.count(), showMessageAndQuit ? 1 : 0);
    // The store is open exactly when no message is shown.
    QCOMPARE(app->storage()->state() == Storage::opened, !showMessageAndQuit);
    if (!showMessageAndQuit)
        QVERIFY(QFileInfo(dataFile()).isFile());
    // The target list has its source either way.
    QVERIFY(app->filteredTargets()->sourceModel() == app->targetManager()->allTargets());
    // Even a failed data start still fills the target list.
    QVERIFY(app->filteredTargets()->count() > 0);
}

// A run turned away from the data folder shows why, and opens and writes nothing there.
void TestAppCore::refusedDataFolder_data()
{
    // An empty entry means another program holds the folder. Otherwise the entry's path is quoted
    // inside the message.
    QTest::addColumn<QString>("entryInTheWay");
    QTest::addColumn<QString>("message");

    QTest::newRow("held by another program")
        << QString()
        << "The training files are in use by another running copy of the program. Close it and start again.";
    QTest::newRow("journal a fifo") << "/home/ann/.local/share/Kavri Quorix/storage.dat-journal"
                                    << "The training files cannot be opened: /home/ann/.local/share/Kavri "
                                       "Quorix/storage.dat-journal is a link or not an ordinary file. Move it away and "
                                       "start again.";
}

void TestAppCore::refusedDataFolder()
{
    QFETCH(QString, entryInTheWay);
    QFETCH(QString, message);

    auto app = std::make_unique<AppData>();
    // Called straight after construction, before the event loop has had a chance to start the
    // data.
    app->refuseDataFolder(entryInTheWay);
    QCOMPARE(app->showMessageAndQuit(), true);
    QCOMPARE(app->message(), message);
    // The data would start as soon as the target catalogue is built.
    QTRY_VERIFY_WITH_TIMEOUT(app->targetManager()->initialized(), 10000);
    QCOMPARE(app->storage()->state(), Storage::closed);
    QCOMPARE(app->ranges()->count(), 0);
    QVERIFY(!QFileInfo::exists(dataFile()));
}

void TestAppCore::rangesUpToEight()
{
    auto app = startApp();
    QCOMPARE(app->ranges()->count(), 1);
    auto* first = qobject_cast<RangeBase*>(app->ranges()->get(0));
    app->set_maximizedRange(first);
    QSignalSpy maximized(app.get(), &AppData::maximizedRangeChanged);
    // Adding a range while one is maximized shows all ranges again.
    QVERIFY(app->createNewRange());
    QCOMPARE(app->maximizedRange(), nullptr);
    QCOMPARE(maximized.count(), 1);
    // From two ranges, ten more requests stop at the cap: 2 + 10 asked for, 8 kept.
    for (int i = 0; i < 10; ++i)
        app->newRange();
    QCOMPARE(app->ranges()->count(), 8);
    app->set_maximizedRange(first);
    // At the cap the call returns null and, unlike a success, leaves the maximised range as it
    // was.
    QCOMPARE(app->createNewRange(), nullptr);
    QCOMPARE(app->ranges()->count(), 8);
    QCOMPARE(app->maximizedRange(), first);
}

void TestAppCore::targetTagFilters()
{
    QStringList known1;
    QStringList known2;
    {
        // A first run only learns the real tag names. Its scope ends before the stored lists are
        // preset.
        auto first = startApp();
        known1 = first->targetManager()->tags1();
        known2 = first->targetManager()->tags2();
    }
    QVERIFY(!known1.isEmpty() && !known2.isEmpty());
    const QStringList stored1 { known1.first(), QStringLiteral("retired tag") };
    // A case-flipped copy of the last known tag, followed by the tag itself. For a tag "Rifle"
    // this stores "RIFLE" and "Rifle", and only the exact-case "Rifle" must survive.
    const QStringList stored2 {
        known2.last().toUpper() == known2.last() ? known2.last().toLower() : known2.last().toUpper(), known2.last()
    };
    m_settings.set(QStringLiteral("targets/tags1"), stored1);
    m_settings.set(QStringLiteral("targets/tags2"), stored2);

    auto app = startApp();
    QCOMPARE(app->ranges()->count(), 1);
    // Tags no target carries are dropped (compared with case); the store keeps its list meanwhile.
    QCOMPARE(app->filteredTargets()->tags1(), QStringList { known1.first() });
    QCOMPARE(app->filteredTargets()->tags2(), QStringList { known2.last() });
    // Dropping unknown tags changes the filter only; the stored list still holds the retired tag.
    QCOMPARE(m_settings.value(QStringLiteral("targets/tags1")).toStringList(), stored1);
    // The next change writes the whole list.
    app->filteredTargets()->set_tags1(known1.mid(0, 2));
    // A change overwrites the stored list with the new whole list, and an empty list is stored as
    // empty.
    QCOMPARE(m_settings.value(QStringLiteral("targets/tags1")).toStringList(), known1.mid(0, 2));
    app->filteredTargets()->set_tags2(QStringList());
    QCOMPARE(m_settings.value(QStringLiteral("targets/tags2")).toStringList(), QStringList());
}

void TestAppCore::quitDeletesRangesBeforeStore()
{
    auto app = startApp();
    // A second range, so two destruction notes are expected.
    app->newRange();
    QPointer<Storage> store = app->storage();
    QPointer<QObject> range = app->ranges()->get(0);
    QSignalSpy count(app->ranges(), &QQmlObjectListModelBase::countChanged);
    app->_cleanup();
    // Gone at once, not at the next turn of the event loop, and each while the store still existed.
    QVERIFY(!range);
    QVERIFY(!store);
    QCOMPARE(app->ranges()->count(), 0);
    // Both ranges were deleted while the store still existed, and the store itself went within the
    // same call.
    QCOMPARE(s_rangeEvents, (QStringList { "range gone, store open", "range gone, store open" }));
    // The destructor's second run finds nothing to do.
    app.reset();
    // Destroying the application afterwards adds no note, so no range is deleted twice.
    QCOMPARE(s_rangeEvents.size(), 2);
}

void TestAppCore::traceStyleFollowsStyle()
{
    // Preset before the application starts, so the trace colour must come from the settings.
    m_settings.set(QStringLiteral("colors/trace"), QStringLiteral("#123456"));
    // No wait for the data start: only the style and trace colours are checked.
    auto app = startApp(false);
    TraceStyle* traces = TraceStyle::instance();
    QCOMPARE(traces->lineWidth(), app->style()->lineWidth());
    QCOMPARE(traces->trace(), QColor(QStringLiteral("#123456")));
    QCOMPARE(traces->traceAfterShot(), app->style()->colors()->traceAfterShot());
    // A colour change after start reaches the trace style too.
    app->style()->colors()->set_traceBeforeShot(QColor(Qt::magenta));
    QCOMPARE(traces->traceBeforeShot(), QColor(Qt::magenta));
}

void TestAppCore::soundPools()
{
    QList<QUrl> made;
    // Records the source of every player created, so pool sizes can be counted.
    SoundPlayer::setFactory([&made](const QUrl& source, QObject* parent) {
        made << source;
        return new SilentPlayer(parent);
    });
    auto app = startApp(false);
    // The three shot sounds, five players each, before anything plays.
    QCOMPARE(made.size(), 15);
    // Five players per shot sound, all created at start.
    QCOMPARE(made.count(QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav"))), 5);
    // A sound with a ready pool creates no new player.
    app->playSound(QUrl(QStringLiteral("qrc:/sounds/shot-airgun.wav")));
    QCOMPARE(made.size(), 15);
    const QUrl camera(QStringLiteral("qrc:/sounds/photo-camera-sound.wav"));
    // The first use of a sound without a pool builds one of five players. Later plays and preloads
    // reuse it: 15 + 5 = 20.
    app->playSound(camera);
    QCOMPARE(made.count(camera), 5);
    app->playSound(camera);
    app->preloadSound(camera);
    QCOMPARE(made.size(), 20);
    // The application goes first, then the factory is restored. The recording lambda refers to the
    // local list and must not outlive this test.
    app.reset();
    SilentPlayer::install();
}

void TestAppCore::usbProducts_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("driver");

    // Rows map product IDs to the expected driver class: two wired IDs and one wireless ID.
    QTest::newRow("wired 0x1F01") << 0x1F01 << "KavriQZ";
    QTest::newRow("wired 0x00FF") << 0x00FF << "KavriQZ";
    QTest::newRow("wireless 0x2017") << 0x2017 << "KavriQZW";
}

void TestAppCore::usbProducts()
{
    QFETCH(int, product);
    QFETCH(QString, driver);

    const UsbPresentDevice present { 0x1224, quint16(product), QStringLiteral("1-2") };
    // A sensor of another product on the same bus gets no driver.
    const UsbPresentDevice other { 0x1224, 0x0020, QStringLiteral("1-3") };
    // Plugged before the application exists, so the devices are already present when it starts.
    m_bus->plug(present, false);
    m_bus->plug(other, false);
    auto app = startApp(false);
    // Present at start: reported before the constructor returned.
    QCOMPARE(app->deviceList()->count(), 1);
    KavriQZBase* made = app->deviceList()->at(0);
    // The driver class is told apart by its meta-object class name.
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), driver);
    QVERIFY(qobject_cast<UsbDeviceBase*>(made->device()));
    QPointer<KavriQZBase> guard(made);

    // Unplugging removes the driver from the list and then deletes it, which the QPointer detects.
    m_bus->unplug(present);
    QTRY_COMPARE(app->deviceList()->count(), 0);
    QTRY_VERIFY(!guard);
}

void TestAppCore::networkSensor()
{
    // An empty result means the port is free. Any other text describes the conflict and fails the
    // test.
    const QString conflict = SensorSimulator::awaitFreeDiscoveryPort();
    if (!conflict.isEmpty())
        QFAIL(qPrintable(conflict));
    SensorSimulator sim;
    QVERIFY(sim.start());
    // The range stores the sensor's serial as hex text, so the same form is used here.
    const QString serial = QString::fromLatin1(sim.identity().serial.toHex());

    auto app = startApp();
    auto* range = qobject_cast<RangeBase*>(app->ranges()->get(0));
    auto* second = app->createNewRange();
    QVERIFY(range && second);
    QSignalSpy discovered(app->ipDeviceMonitor(), &IpDeviceMonitor::deviceDiscovered);
    // A range past its sensor step that remembers this sensor and has none waits for it.
    range->hardware()->update_serialNumber(serial);
    // Holds a network search open until the matching unref at the end. Both ranges exist before
    // discovery.
    app->hardwareHost()->refNetworkSearch();
    // Discovery over the network is given up to 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(discovered.count(), 1, 30000);
    IpDevice* link = app->ipDeviceMonitor()->devices()->at(0);
    QVERIFY(link);
    QCOMPARE(link->serialNumber(), serial);
    // Attached through the user's path: a driver for the link, given once it is initialized.
    QCOMPARE(app->deviceList()->count(), 1);
    auto* driver = qobject_cast<KavriQZW*>(app->deviceList()->at(0));
    QVERIFY(driver);
    QCOMPARE(driver->ipDevice(), link);
    QTRY_VERIFY_WITH_TIMEOUT(driver->initialized(), 10000);
    QCOMPARE(range->hardware()->device(), driver);

    // Picking the same link again, here for another range, keeps the one driver of that link.
    app->connectDevice(second, link);
    app->connectDevice(second, link);
    QCOMPARE(app->deviceList()->count(), 1);
    QCOMPARE(second->hardware()->device(), driver);
    QCOMPARE(second->hardware()->serialNumber(), serial);

    // The sensor drops the link: its driver goes, and so does the link from the monitor's list.
    QPointer<KavriQZBase> guard(driver);
    // The simulator closes its connection, and the driver, the link and the range's device all go.
    sim.closeClient();
    QTRY_COMPARE_WITH_TIMEOUT(app->deviceList()->count(), 0, 10000);
    QTRY_VERIFY(!guard);
    QCOMPARE(range->hardware()->device(), nullptr);
    app->hardwareHost()->unrefNetworkSearch();
}

void TestAppCore::usbSensorReturnsToItsRange()
{
    auto app = startApp();
    QCOMPARE(app->ranges()->count(), 1);
    auto* other = app->createNewRange();
    auto* range = app->createNewRange();
    // The range that had this sensor before it was unplugged.
    range->hardware()->update_serialNumber(QString::fromLatin1(wiredsensor::Serial));

    // Queued before the plug, so the driver's initialisation requests find their answers waiting.
    for (const auto& reply : wiredsensor::initReplies())
        m_bus->queueReply(reply);
    // Plugged after start, as a hot-plug, so the device reaches the application as a new arrival.
    m_bus->plug({ 0x1224, 0x1F01, QStringLiteral("1-4") });
    QTRY_COMPARE(app->deviceList()->count(), 1);
    KavriQZBase* driver = app->deviceList()->at(0);
    QTRY_VERIFY_WITH_TIMEOUT(driver->initialized(), 10000);
    QCOMPARE(driver->serialNumber(), QString::fromLatin1(wiredsensor::Serial));
    QCOMPARE(range->hardware()->device(), driver);
    // The other range remembers no serial and stays without a device.
    QCOMPARE(other->hardware()->device(), nullptr);
}

void TestAppCore::wirelessPluggedIn_data()
{
    QTest::addColumn<bool>("rangeUsesNetwork");
    QTest::newRow("range on the network link") << true;
    QTest::newRow("no range remembers it") << false;
}

void TestAppCore::wirelessPluggedIn()
{
    // In one row the range runs on the network link before the USB cable is plugged; in the other,
    // no range uses the sensor.
    QFETCH(bool, rangeUsesNetwork);
    const QString conflict = SensorSimulator::awaitFreeDiscoveryPort();
    if (!conflict.isEmpty())
        QFAIL(qPrintable(conflict));
    SensorSimulator sim;
    QVERIFY(sim.start());

    auto app = startApp();
    QCOMPARE(app->ranges()->count(), 1);
    auto* range = qobject_cast<RangeBase*>(app->ranges()->get(0));
    QSignalSpy discovered(app->ipDeviceMonitor(), &IpDeviceMonitor::deviceDiscovered);
    app->hardwareHost()->refNetworkSearch();
    QTRY_COMPARE_WITH_TIMEOUT(discovered.count(), 1, 30000);
    // The search is released once the link is found; the link stays in the monitor's list.
    app->hardwareHost()->unrefNetworkSearch();
    QPointer<IpDevice> link = app->ipDeviceMonitor()->devices()->at(0);
    QPointer<KavriQZBase> network;
    if (rangeUsesNetwork) {
        app->connectDevice(range, link.data());
        network = app->deviceList()->at(0);
        QTRY_VERIFY_WITH_TIMEOUT(network->initialized(), 10000);
        QCOMPARE(range->hardware()->device(), network.data());
    }

    // The same sensor on the USB cable, as the wireless driver's own USB test scripts it.
    const auto le16 = [](quint16 v) { return ByteVector { quint8(v), quint8(v >> 8) }; };
    // Little-endian 32-bit value made of two 16-bit halves, low half first: 0x00010002 gives 02 00
    // 01 00.
    const auto le32 = [le16](quint32 v) { return le16(quint16(v)) + le16(quint16(v >> 16)); };
    const auto ok = [](const ByteVector& in = {}) {
        FakeUsbBackend::ControlReply r;
        r.in = in;
        return r;
    };
    // The scripted exchange for the wireless sensor over USB starts with a stalled request.
    FakeUsbBackend::ControlReply stall;
    stall.status = UsbStatus::Stall;
    UsbEndpoint in;
    in.address = 0x81;
    in.type = UsbTransferType::Bulk;
    in.maxPacketSize = 512;
    // The driver finds one bulk IN endpoint on the fake device.
    m_bus->setEndpoints({ in });
    const ByteVector info = ByteVector::fromByteArray(sim.identity().serial) + ByteVector(4, 0) + le16(1) + le16(22)
        + le16(0) + le16(0) + le16(17) + le16(0) + ByteVector { 0, 2 };
    ByteVector wifi(24, 0);
    wifi += le32(2) + le32(11) + le32(0) + le32(1) + ByteVector(4, 0);
    // The whole script is queued before the plug, so every request made during initialisation
    // finds its answer.
    for (const auto& reply : { stall, ok(), ok(info), ok(le32(5)), ok(le16(10) + le16(0)), ok(wifi),
             ok(ByteVector::fromByteArray("ap-password")), ok(ByteVector { 3 }), ok(le32(0xC0A80401)),
             ok(le32(30000) + le16(370) + le16(244)), ok(ByteVector { 1, 0, 3, 'a', 'b', 'c' }),
             ok(ByteVector { 0, 0, 0, 0, 0, 0 }) })
        m_bus->queueReply(reply);
    // Initialising over USB may finish, and the link go, within one wait of the test.
    QPointer<KavriQZBase> usb;
    // Initialising over USB may add the USB driver and remove the network one within one wait. The
    // USB driver is therefore caught when its row is inserted, not looked up by position.
    connect(app->deviceList(), &QAbstractItemModel::rowsInserted, this, [&app, &usb](const QModelIndex&, int row) {
        KavriQZBase* driver = app->deviceList()->at(row);
        if (qobject_cast<UsbDeviceBase*>(driver->device()))
            usb = driver;
    });
    m_bus->plug({ 0x1224, 0x2017, QStringLiteral("1-6") });
    QTRY_VERIFY(usb);
    QTRY_VERIFY_WITH_TIMEOUT(usb->initialized(), 10000);
    // The serial read over USB matches the network identity in the same hex form.
    QCOMPARE(usb->serialNumber(), QString::fromLatin1(sim.identity().serial.toHex()));

    // The network link is closed and leaves the monitor's list; a range on it goes on over USB.
    QTRY_VERIFY(!link);
    QCOMPARE(app->ipDeviceMonitor()->devices()->count(), 0);
    QTRY_VERIFY(!network);
    QCOMPARE(app->deviceList()->count(), 1);
    // A range that was on the network link moves to the USB driver; otherwise no range gets the
    // device.
    QCOMPARE(range->hardware()->device(), rangeUsesNetwork ? usb : nullptr);
}

void TestAppCore::usbErrorReports_data()
{
    // Each row produces one failure: the bus refuses to open the device, or the sensor's info
    // reports a hardware value or focus that the driver rejects.
    QTest::addColumn<bool>("accessDenied");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<float>("focus");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("no rights") << true << 3 << 30.f << QStringList { "Insufficient permission for usb device" };
    QTest::newRow("unsupported hardware")
        << false << 1 << 30.f << QStringList { "The device is not supported by this version of software" };
    QTest::newRow("service required") << false << 3 << 46.5f
                                      << QStringList { "Service required. Please contact KAVRI tech support" };
}

void TestAppCore::usbErrorReports()
{
    QFETCH(bool, accessDenied);
    QFETCH(int, hardware);
    QFETCH(float, focus);
    QFETCH(QStringList, errors);

    wiredsensor::Info info;
    info.hw = hardware;
    info.focus = focus;
    // The init replies are built from the altered info, so the driver reads those values during
    // initialisation.
    for (const auto& reply : wiredsensor::initReplies(info))
        m_bus->queueReply(reply);
    if (accessDenied)
        m_bus->setOpenResult(UsbOpenResult::AccessDenied);
    // No wait for the data start; the plug that follows is what the test is about.
    auto app = startApp(false);
    m_bus->plug({ 0x1224, 0x1F01, QStringLiteral("1-5") });
    QTRY_COMPARE(app->deviceList()->count(), 1);
    KavriQZBase* driver = app->deviceList()->at(0);
    // The driver's error flag comes first. The 50 ms wait then gives the log entries time to
    // arrive.
    QTRY_VERIFY_WITH_TIMEOUT(driver->error(), 10000);
    QTest::qWait(50);
    QStringList messages;
    // Only error-level messages are collected, so warnings cannot satisfy the check.
    auto* items = app->log()->items();
    for (int i = 0; i < items->count(); ++i) {
        auto* item = qobject_cast<EventLogItem*>(items->get(i));
        if (item && item->level() == EventLogItem::Error)
            messages << item->message();
    }
    for (const QString& error : errors)
        QVERIFY2(messages.contains(error), qPrintable(messages.join(QLatin1String(" | "))));
    // A driver that reported an error never counts as initialised.
    QVERIFY(!driver->initialized());
}

QTEST_MAIN(TestAppCore)
#include "tst_appcore.moc"
