/*
 * Tests UsbDeviceMonitor against a FakeUsbBackend that each test installs as the global
 * UsbBackend, so enumeration and plug notices come from a bus the test controls. The tests cover
 * parsing of interface paths, the mapping between product ids and class GUIDs, the list built when
 * the monitor starts, the conditions under which start fails, and how arrival and removal notices
 * change the list. Devices plugged with a false second argument are already present when the
 * monitor starts. Devices plugged later, and notices sent with notify, arrive asynchronously and
 * are flushed with sync and processEvents or waited for with QTRY.
 */
#include "fakeusbbackend.h"

#include "devices/usbdevice.h"
#include "devices/usbdevicemonitor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Class GUID strings from the product table. Per the rows below, sharedClass serves both product
// 0x000A and product 0x0013.
const QString wiredClass = QStringLiteral("{6DD29847-8B42-4AB4-AB06-4B9BF751334C}");
const QString sharedClass = QStringLiteral("{448A342C-4663-4C50-AB76-24A45DA27C03}");

// Vendor defaults to 0x1224, the vendor the start rows accept.
UsbPresentDevice dev(quint16 product, const char* location, quint16 vendor = 0x1224)
{
    return UsbPresentDevice { vendor, product, QString::fromLatin1(location) };
}

// Expected device address: looks up the product's class GUID and formats it with braces into the
// interface path for that device.
QString pathOf(const UsbPresentDevice& d)
{
    QUuid cls;
    UsbDeviceMonitor::getKavriProductGuid(d.product, cls);
    return usbInterfacePath(d, cls.toString(QUuid::WithBraces));
}

// Addresses of the listed devices, in row order, so tests can compare both membership and order.
QStringList addresses(const UsbDeviceMonitorBase& monitor)
{
    QStringList result;
    for (int row = 0; row < monitor.deviceList()->count(); ++row)
        result << monitor.deviceList()->at(row)->address();
    return result;
}

// Filled by keepCritical while it is the message handler. Only the last critical message is kept;
// other message types are dropped.
QString lastCritical;
void keepCritical(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg)
        lastCritical = text;
}

} // namespace

// Lets UsbPresentDevice be a QTest data column and pass through QVariant.
Q_DECLARE_METATYPE(UsbPresentDevice)

class TestUsbMonitor : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeUsbBackend> bus;

private slots:
    // Each test gets a fresh bus with nothing plugged. Monitors created during the test enumerate
    // it and receive its notices.
    void init()
    {
        bus = std::make_unique<FakeUsbBackend>();
        UsbBackend::setInstance(bus.get());
    }
    void cleanup()
    {
        // Deleting deferred objects first destroys devices queued with deleteLater while the fake
        // backend still exists. Only then is the backend unregistered and freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UsbBackend::setInstance(nullptr);
        bus.reset();
    }

    void deviceInfo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");

        // Path layout is \\?\USB#VID_xxxx&PID_xxxx#location#{class}, where the C++ literal
        // "\\\\?\\" yields \\?\. The rows show that the product comes from PID, not from the
        // class. VID/PID tags and hex digits must be upper case, the vendor must be exactly four
        // hex digits, and the class must be an upper-case GUID found in the table.
        QTest::newRow("wired sensor") << "\\\\?\\USB#VID_1224&PID_1F01#1-4#" + wiredClass << true << 0x1224 << 0x1F01;
        QTest::newRow("product from PID, not from class")
            << "\\\\?\\USB#VID_1224&PID_000A#1-4#" + sharedClass << true << 0x1224 << 0x000A;
        QTest::newRow("other vendor parses")
            << "\\\\?\\USB#VID_046D&PID_1F01#2-1#" + wiredClass << true << 0x046D << 0x1F01;
        QTest::newRow("class outside table")
            << QStringLiteral("\\\\?\\USB#VID_1224&PID_1F01#1-4#{00000000-0000-0000-0000-000000000001}") << false << 0
            << 0;
        QTest::newRow("lower-case class")
            << "\\\\?\\USB#VID_1224&PID_1F01#1-4#" + wiredClass.toLower() << false << 0 << 0;
        QTest::newRow("no class") << QStringLiteral("\\\\?\\USB#VID_1224&PID_1F01#1-4") << false << 0 << 0;
        QTest::newRow("no ids") << "\\\\?\\USB#1-4#" + wiredClass << false << 0 << 0;
        QTest::newRow("lower-case ids") << "\\\\?\\USB#vid_1224&pid_1f01#1-4#" + wiredClass << false << 0 << 0;
        QTest::newRow("vendor not hexadecimal") << "\\\\?\\USB#VID_12G4&PID_1F01#1-4#" + wiredClass << false << 0 << 0;
        QTest::newRow("vendor wider than 16 bits")
            << "\\\\?\\USB#VID_11224&PID_1F01#1-4#" + wiredClass << false << 0 << 0;
    }
    void deviceInfo()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        QFETCH(int, vendor);
        QFETCH(int, product);
        UsbDeviceMonitor::DeviceInfo info;
        // info.path is checked on every row, so the parser stores the path even when it rejects
        // it.
        QCOMPARE(UsbDeviceMonitor::getKavriDeviceInfo(path, info), ok);
        QCOMPARE(info.path, path);
        if (ok) {
            QCOMPARE(int(info.vendor), vendor);
            QCOMPARE(int(info.product), product);
        }
    }

    void productTable_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<int>("product");
        QTest::newRow("wired") << wiredClass << 0x1F01;
        // The lookup returns the first table row for a class, so sharedClass yields 0x0013 even
        // though 0x000A uses the same class. Letter case of the GUID is ignored here, unlike in
        // path parsing.
        QTest::newRow("shared class finds the first row") << sharedClass << 0x0013;
        QTest::newRow("letter case ignored") << sharedClass.toLower() << 0x0013;
        QTest::newRow("stub") << "{F4D2667F-49BB-478D-8B9D-9D83C4AA7A0F}" << 0x00FF;
        QTest::newRow("unknown") << "{00000000-0000-0000-0000-000000000001}" << 0;
        QTest::newRow("not a GUID") << "{6DD29847}" << 0;
    }
    void productTable()
    {
        QFETCH(QString, guid);
        QFETCH(int, product);
        QCOMPARE(int(UsbDeviceMonitor::getKavriProductId(guid)), product);
        // The round trip is checked only for known GUIDs; unknown or malformed ones give product
        // 0.
        if (product) {
            QUuid back;
            QVERIFY(UsbDeviceMonitor::getKavriProductGuid(ushort(product), back));
            QCOMPARE(back, QUuid(guid));
        }
    }

    void unknownProductHasNoClass()
    {
        // 0x0022 is the id used throughout as "outside the table". Without a class GUID,
        // enumeration has nothing to look for and returns an empty list.
        QUuid guid;
        QVERIFY(!UsbDeviceMonitor::getKavriProductGuid(0x0022, guid));
        QVERIFY(UsbDeviceMonitor::enumerate(0x1224, 0x0022).isEmpty());
    }

    void acceptance_data()
    {
        QTest::addColumn<QList<UsbPresentDevice>>("present");
        QTest::addColumn<QList<quint16>>("filter");
        QTest::addColumn<QList<UsbPresentDevice>>("listed");

        const auto wired = dev(0x1F01, "1-2");
        const auto wireless = dev(0x2017, "1-1");
        const auto stub = dev(0x00FF, "1-3");
        // List order follows the filter, not the bus: stub (0x00FF) before wired (0x1F01), and
        // wireless is dropped because it is not in the filter. With an empty filter, the order is
        // table order: 0x1F01, 0x2017, 0x00FF.
        QTest::newRow("filter order") << QList<UsbPresentDevice> { wireless, wired, stub }
                                      << QList<quint16> { 0x00FF, 0x1F01 } << QList<UsbPresentDevice> { stub, wired };
        QTest::newRow("empty filter, table order") << QList<UsbPresentDevice> { stub, wireless,
            wired } << QList<quint16> {} << QList<UsbPresentDevice> { wired, wireless, stub };
        QTest::newRow("other vendor") << QList<UsbPresentDevice> { dev(0x1F01, "1-5", 0x046D), wired }
                                      << QList<quint16> { 0x1F01 } << QList<UsbPresentDevice> { wired };
        QTest::newRow("product outside table")
            << QList<UsbPresentDevice> { dev(0x0022, "1-6") } << QList<quint16> {} << QList<UsbPresentDevice> {};
        // Two products share one class, yet each device is listed once, with its own PID.
        QTest::newRow("shared class, listed once")
            << QList<UsbPresentDevice> { dev(0x000A, "1-7"), dev(0x0013, "1-6") } << QList<quint16> {}
            << QList<UsbPresentDevice> { dev(0x000A, "1-7"), dev(0x0013, "1-6") };
        QTest::newRow("shared class, filtered by product")
            << QList<UsbPresentDevice> { dev(0x000A, "1-7"), dev(0x0013, "1-6") } << QList<quint16> { 0x0013 }
            << QList<UsbPresentDevice> { dev(0x0013, "1-6") };
    }
    void acceptance()
    {
        QFETCH(QList<UsbPresentDevice>, present);
        QFETCH(QList<quint16>, filter);
        QFETCH(QList<UsbPresentDevice>, listed);

        // Plugged without a notice, before the monitor exists, so only the start-time enumeration
        // can find them.
        for (const auto& d : present)
            bus->plug(d, false);
        UsbDeviceMonitor monitor;
        monitor.set_productFilter(filter);
        QStringList addedInList;
        // deviceAdded must fire only after the device is already in the list model.
        connect(&monitor, &UsbDeviceMonitorBase::deviceAdded, this, [&](UsbDeviceBase* device) {
            QVERIFY(monitor.deviceList()->indexOf(device) >= 0);
            addedInList << device->address();
        });
        monitor.set_running(true);
        QVERIFY(monitor.running());

        QStringList expected;
        for (const auto& d : listed)
            expected << pathOf(d);
        QCOMPARE(addresses(monitor), expected);
        QCOMPARE(addedInList, expected);
        // Each listed entry is a UsbDevice owned by the list model and carries the vendor and
        // product it was plugged with.
        for (int row = 0; row < listed.size(); ++row) {
            UsbDeviceBase* device = monitor.deviceList()->at(row);
            QCOMPARE(device->vendor(), listed[row].vendor);
            QCOMPARE(device->product(), listed[row].product);
            QVERIFY(qobject_cast<UsbDevice*>(device));
            QCOMPARE(device->parent(), monitor.deviceList());
        }
    }

    void start_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QList<quint16>>("filter");
        QTest::addColumn<bool>("watchFails");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("runningSignals");
        QTest::addColumn<QString>("critical");

        // Vendor 0 with a filter never starts and emits nothing. The other failures emit
        // runningChanged once yet end stopped: a foreign vendor (with a critical message), a
        // filter id outside the table, and a bus that cannot watch for plugs.
        QTest::newRow("sensor vendor") << 0x1224 << QList<quint16> { 0x1F01 } << false << true << 1 << QString();
        QTest::newRow("no vendor with a filter") << 0 << QList<quint16> { 0x1F01 } << false << false << 0 << QString();
        QTest::newRow("other vendor") << 0x1234 << QList<quint16> {} << false << false << 1
                                      << "unsupported vendor id:0x1234";
        QTest::newRow("filter id outside table")
            << 0x1224 << QList<quint16> { 0x1F01, 0x0022 } << false << false << 1 << QString();
        QTest::newRow("no plug notices") << 0x1224 << QList<quint16> {} << true << false << 1 << QString();
    }
    void start()
    {
        QFETCH(int, vendor);
        QFETCH(QList<quint16>, filter);
        QFETCH(bool, watchFails);
        QFETCH(bool, running);
        QFETCH(int, runningSignals);
        QFETCH(QString, critical);

        bus->plug(dev(0x1F01, "1-2"), false);
        bus->setWatchFails(watchFails);
        UsbDeviceMonitor monitor;
        monitor.set_vendor(ushort(vendor));
        monitor.set_productFilter(filter);
        QSignalSpy runningSpy(&monitor, &UsbDeviceMonitorBase::runningChanged);
        lastCritical.clear();
        // The handler is installed only around set_running, so only criticals from starting are
        // captured. The previous handler is restored before the checks run.
        const QtMessageHandler previous = qInstallMessageHandler(keepCritical);
        monitor.set_running(true);
        qInstallMessageHandler(previous);
        QCOMPARE(monitor.running(), running);
        QCOMPARE(runningSpy.count(), runningSignals);
        QCOMPARE(lastCritical, critical);
        // The one pre-plugged sensor is listed only when start succeeded.
        QCOMPARE(monitor.deviceList()->count(), running ? 1 : 0);
    }

    void plugSignalOrder()
    {
        // Started with an empty bus, so only the plug notice below can add a device.
        UsbDeviceMonitor monitor;
        monitor.set_productFilter({ 0x1F01, 0x2017 });
        monitor.set_running(true);
        QVERIFY(monitor.running());

        // A QPointer turns null when the device is deleted, which the last check waits for.
        QPointer<UsbDeviceBase> connected;
        connect(&monitor, &UsbDeviceMonitorBase::deviceConnected, this, [&](UsbDeviceBase* device) {
            // deviceConnected fires after the device is already in the list.
            QVERIFY(monitor.deviceList()->indexOf(device) >= 0);
            connected = device;
        });
        const auto wired = dev(0x1F01, "3-1.2");
        bus->plug(wired);
        QTRY_VERIFY(connected);
        QCOMPARE(connected->address(), pathOf(wired));
        QCOMPARE(connected->product(), quint16(0x1F01));

        bool listedAtDisconnect = false;
        connect(connected.data(), &UsbDeviceBase::disconnected, this,
            [&] { listedAtDisconnect = monitor.deviceList()->indexOf(connected.data()) >= 0; });
        QSignalSpy disconnected(connected.data(), &UsbDeviceBase::disconnected);
        // Expected order on removal: disconnected fires while the device is still listed, then the
        // row is removed, and the object is deleted later.
        bus->unplug(wired);
        QTRY_COMPARE(disconnected.count(), 1);
        QVERIFY(listedAtDisconnect);
        QCOMPARE(monitor.deviceList()->count(), 0);
        QTRY_VERIFY(connected.isNull());
    }

    void ignoredNotices_data()
    {
        QTest::addColumn<bool>("arrived");
        QTest::addColumn<UsbPresentDevice>("device");
        // Each row sends one notice the monitor must ignore: an arrival outside the filter,
        // outside the table, or from another vendor, or a removal for a path that was never
        // listed.
        QTest::newRow("product outside filter") << true << dev(0x00FF, "1-3");
        QTest::newRow("product outside table") << true << dev(0x0022, "1-3");
        QTest::newRow("other vendor") << true << dev(0x1F01, "1-3", 0x046D);
        QTest::newRow("removal of an unlisted device") << false << dev(0x1F01, "1-9");
    }
    void ignoredNotices()
    {
        QFETCH(bool, arrived);
        QFETCH(UsbPresentDevice, device);
        bus->plug(dev(0x1F01, "1-2"), false);
        UsbDeviceMonitor monitor;
        monitor.set_productFilter({ 0x1F01 });
        monitor.set_running(true);
        QSignalSpy added(&monitor, &UsbDeviceMonitorBase::deviceConnected);
        QSignalSpy listed(monitor.deviceList(), &QAbstractItemModel::rowsRemoved);
        // A bare notice that leaves the bus unchanged. sync and processEvents flush it so the
        // checks see its full effect.
        bus->notify(arrived, device);
        bus->sync();
        QCoreApplication::processEvents();
        // Neither a connect signal nor a row removal may occur, and the pre-plugged device must
        // stay listed.
        QCOMPARE(added.count(), 0);
        QCOMPARE(listed.count(), 0);
        QCOMPARE(addresses(monitor), QStringList { pathOf(dev(0x1F01, "1-2")) });
    }

    // A device plugged in between the notice registration and the enumeration is reported by both.
    void listedOnceWhenEnumeratedAndNotified()
    {
        // Plugged silently, then its arrival notice is sent by hand after start, so the same path
        // is both enumerated and notified.
        const auto wired = dev(0x1F01, "1-2");
        bus->plug(wired, false);
        UsbDeviceMonitor monitor;
        QSignalSpy added(&monitor, &UsbDeviceMonitorBase::deviceAdded);
        QSignalSpy connected(&monitor, &UsbDeviceMonitorBase::deviceConnected);
        monitor.set_running(true);
        bus->notify(true, wired);
        bus->sync();
        QCoreApplication::processEvents();
        // The enumeration adds it once; the later notice for an already listed path yields no
        // deviceConnected and no second row.
        QCOMPARE(added.count(), 1);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(addresses(monitor), QStringList { pathOf(wired) });
    }

    void filterChangeRebuildsList()
    {
        // The monitor starts with an empty filter, so both table products are listed.
        bus->plug(dev(0x1F01, "1-2"), false);
        bus->plug(dev(0x2017, "1-3"), false);
        UsbDeviceMonitor monitor;
        monitor.set_running(true);
        QCOMPARE(monitor.deviceList()->count(), 2);
        QPointer<UsbDeviceBase> old = monitor.deviceList()->at(0);
        QSignalSpy oldDisconnected(old.data(), &UsbDeviceBase::disconnected);
        QSignalSpy added(&monitor, &UsbDeviceMonitorBase::deviceAdded);
        QSignalSpy filterSpy(&monitor, &UsbDeviceMonitorBase::productFilterChanged);

        // Changing the filter while running rebuilds the list: new device objects are added in
        // filter order, the old ones leave without disconnected and are deleted later.
        monitor.set_productFilter({ 0x1F01, 0x2017 });
        QCOMPARE(filterSpy.count(), 1);
        QCOMPARE(added.count(), 2);
        QCOMPARE(addresses(monitor), (QStringList { pathOf(dev(0x1F01, "1-2")), pathOf(dev(0x2017, "1-3")) }));
        QVERIFY(monitor.deviceList()->indexOf(old.data()) < 0);
        QCOMPARE(oldDisconnected.count(), 0);
        QTRY_VERIFY(old.isNull());

        QSignalSpy runningSpy(&monitor, &UsbDeviceMonitorBase::runningChanged);
        // A filter holding only an id outside the table stops the monitor, emits runningChanged
        // once and empties the list.
        monitor.set_productFilter({ 0x0022 });
        QVERIFY(!monitor.running());
        QCOMPARE(runningSpy.count(), 1);
        QCOMPARE(monitor.deviceList()->count(), 0);
    }

    void stopEmptiesListAndDropsLateNotices()
    {
        bus->plug(dev(0x1F01, "1-2"), false);
        UsbDeviceMonitor monitor;
        monitor.set_running(true);
        QPointer<UsbDeviceBase> device = monitor.deviceList()->at(0);
        QSignalSpy disconnected(device.data(), &UsbDeviceBase::disconnected);
        QSignalSpy connected(&monitor, &UsbDeviceMonitorBase::deviceConnected);
        // This plug sends a notice that is queued but not yet handled when the monitor stops.
        bus->plug(dev(0x2017, "1-3"));
        bus->sync();
        // Stopping empties the list without emitting disconnected. The late arrival notice is
        // dropped, so deviceConnected never fires.
        monitor.set_running(false);
        QCoreApplication::processEvents();
        QCOMPARE(monitor.deviceList()->count(), 0);
        QCOMPARE(disconnected.count(), 0);
        QCOMPARE(connected.count(), 0);
        QTRY_VERIFY(device.isNull());
    }
};

QTEST_GUILESS_MAIN(TestUsbMonitor)
#include "test_usbmonitor.moc"
