/*
 * Data-driven Qt tests for UsbDevice, run against FakeUsbBackend, which init installs as the
 * backend singleton so that every open, control transfer and endpoint read goes to the fake. Each
 * test plugs a device into the fake and opens it through the interface path. It then drives
 * control requests synchronously or asynchronously, or starts the polling reader. After that it
 * completes, holds or fails transfers in the fake and checks what UsbDevice emits and what reached
 * the bus. Collector and Driver are helper objects on the test thread that record data blocks and
 * request completions the way a driver would see them. cleanup destroys the device before the fake
 * and requires that no handle is left open.
 */
#include "fakeusbbackend.h"

#include "devices/streamclock.h"
#include "devices/usbdevice.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// These declarations let QFETCH read these types from data rows and let signal arguments and
// columns of these types travel through QVariant.
Q_DECLARE_METATYPE(FakeUsbBackend::ControlReply)
Q_DECLARE_METATYPE(UsbStatus)
Q_DECLARE_METATYPE(UsbOpenResult)
Q_DECLARE_METATYPE(FakeUsbBackend::Completion)
Q_DECLARE_METATYPE(UsbEndpoint)

namespace {

// The device record plugged into the fake bus, given as vendor, product and port. openDevice
// copies it and replaces the product.
const UsbPresentDevice wired { 0x1224, 0x1F01, QStringLiteral("1-4") };
// usbInterfacePath combines this class string with the device record into the path UsbDevice
// opens. It is used exactly as written.
const QString wiredClass = QStringLiteral("{6DD29847-8B42-4AB4-AB06-4B9BF751334C}");

// maxPacket defaults to 512. Under USB endpoint addressing, a set high bit marks an IN endpoint,
// so 0x81 is IN and 0x02 is OUT.
UsbEndpoint endpoint(quint8 address, UsbTransferType type, quint16 maxPacket = 512)
{
    UsbEndpoint e;
    e.address = address;
    e.type = type;
    e.maxPacketSize = maxPacket;
    return e;
}

// With exact set, a short answer counts as a failure (see the "short, exact length" row). A
// timeout of 0 leaves the device its default, which the table expects to be 10000 ms.
VendorRequest readRequest(quint16 length, bool exact = true, quint16 timeout = 0)
{
    VendorRequest r(0x21, 0x0102, 0x0304, length);
    r.exactLength = exact;
    r.timeout = timeout;
    return r;
}

// The length is passed as 0. The table shows that wLength follows the data size, so { 7, 8, 9 }
// gives 3.
VendorRequest writeRequest(const ByteVector& data, quint16 timeout = 0)
{
    VendorRequest r(0xBA, 0x0007, 0x0030, 0, data);
    r.timeout = timeout;
    return r;
}

// In the table, a count of -1 lets the transferred count follow the data, so a 3-byte write
// reports 3. An explicit count of 1 makes that write short.
FakeUsbBackend::ControlReply reply(UsbStatus status, const ByteVector& in = {}, int count = -1)
{
    FakeUsbBackend::ControlReply r;
    r.status = status;
    r.in = in;
    r.count = count;
    return r;
}

// Lives on the test's thread, so data emitted by the reader thread arrives queued, as at a driver.
class Collector : public QObject {
public:
    // The lambda's context is this object, which lives on the test thread, so emissions from the
    // reader thread are queued. Entries only appear while the test spins the event loop, for
    // example inside QTRY_COMPARE.
    explicit Collector(UsbDevice* device)
    {
        connect(device, &UsbDeviceBase::data, this, [this](qlonglong ms, ByteVector bytes) {
            times.append(ms);
            blocks.append(bytes);
        });
    }
    // times and blocks grow together, so times[i] is the stamp of blocks[i].
    QList<qlonglong> times;
    QList<ByteVector> blocks;
};

// A driver's view of the transport: its own pending flag, set once the request was started and cleared
// by the completion.
class Driver : public QObject {
public:
    // Each completion clears pending and records the request. While chain is above zero, the
    // handler also starts a 2-byte read from inside the signal. It sets pending again only once
    // such a start has been accepted.
    explicit Driver(UsbDevice* device)
        : m_device(device)
    {
        connect(device, &UsbDeviceBase::requestCompleted, this, [this](VendorRequest r) {
            pending = false;
            completed.append(r);
            if (chain > 0) {
                --chain;
                chainedStarted = m_device->vendorRequestAsync(readRequest(2)) || chainedStarted;
                if (chainedStarted)
                    pending = true;
            }
        });
    }
    // pending is set only after vendorRequestAsync has returned true. If the completion were
    // emitted inside that call, the flag would be set afterwards and would stay set with nothing
    // outstanding.
    bool start(const VendorRequest& r)
    {
        if (!m_device->vendorRequestAsync(r))
            return false;
        pending = true;
        return true;
    }
    bool pending = false;
    // This is how many further requests the completion handler should start, one per completion.
    int chain = 0;
    bool chainedStarted = false;
    QList<VendorRequest> completed;

private:
    UsbDevice* m_device;
};

// A QtMessageHandler is a plain function pointer that cannot capture, so the count of critical
// messages lives in this file-level variable. Tests reset it before each call.
int criticalMessages = 0;
void countCritical(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtCriticalMsg)
        ++criticalMessages;
}

} // namespace

// Each test function gets a fresh fake bus from init. cleanup requires that the device has
// released every handle.
class TestUsbDevice : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeUsbBackend> bus;
    // The device is a member so that cleanup can destroy it before counting open handles on the
    // bus.
    std::unique_ptr<UsbDevice> device;

    // This returns nullptr when open fails, so a caller's QVERIFY reports the failure. The device
    // object is kept in the member either way.
    UsbDevice* openDevice(ushort product = 0x1F01)
    {
        UsbPresentDevice d = wired;
        d.product = product;
        bus->plug(d, false);
        device = std::make_unique<UsbDevice>(usbInterfacePath(d, wiredClass), d.vendor, d.product);
        if (!device->open())
            return nullptr;
        return device.get();
    }

    // The setup gives the device a bulk OUT endpoint and a bulk IN endpoint. The reader submits
    // its reads on another thread, so this waits until exactly ReadsInFlight reads are outstanding
    // before a test completes any of them.
    UsbDevice* pollingDevice(ushort product = 0x1F01)
    {
        bus->setEndpoints({ endpoint(0x02, UsbTransferType::Bulk), endpoint(0x81, UsbTransferType::Bulk) });
        UsbDevice* d = openDevice(product);
        if (!d)
            return nullptr;
        d->startPolling();
        if (!QTest::qWaitFor([&] { return bus->readsInFlight() == UsbDevice::ReadsInFlight; }))
            return nullptr;
        return d;
    }

public:
    // Both request tests share these rows. syncTransferred and asyncTransferred differ only on
    // failed transfers: a stalled read reports -1 synchronously and 0 in the completion.
    // requestType is the expected bmRequestType, 0xC0 for a vendor read and 0x40 for a vendor
    // write.
    static void requestTable()
    {
        QTest::addColumn<VendorRequest>("request");
        QTest::addColumn<FakeUsbBackend::ControlReply>("answer");
        QTest::addColumn<quint8>("requestType");
        QTest::addColumn<quint16>("wLength");
        QTest::addColumn<uint>("timeoutMs");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("syncTransferred");
        QTest::addColumn<int>("asyncTransferred");
        QTest::addColumn<ByteVector>("data");
        QTest::addColumn<bool>("timedOut");

        const ByteVector four { 1, 2, 3, 4 };
        QTest::newRow("read, full") << readRequest(4) << reply(UsbStatus::Ok, four) << quint8(0xC0) << quint16(4)
                                    << 10000u << true << 4 << 4 << four << false;
        // Two of four bytes arrive. With exact length this fails, and data stays empty although
        // transferred is 2.
        QTest::newRow("read, short, exact length") << readRequest(4) << reply(UsbStatus::Ok, { 1, 2 }) << quint8(0xC0)
                                                   << quint16(4) << 10000u << false << 2 << 2 << ByteVector() << false;
        QTest::newRow("read, short, any length")
            << readRequest(4, false) << reply(UsbStatus::Ok, { 1, 2 }) << quint8(0xC0) << quint16(4) << 10000u << true
            << 2 << 2 << ByteVector { 1, 2 } << false;
        QTest::newRow("read, nothing, any length") << readRequest(4, false) << reply(UsbStatus::Ok) << quint8(0xC0)
                                                   << quint16(4) << 10000u << true << 0 << 0 << ByteVector() << false;
        // A stall fails the request, and timedOut stays false, because only a TimedOut status sets
        // it.
        QTest::newRow("read, stalled") << readRequest(4) << reply(UsbStatus::Stall) << quint8(0xC0) << quint16(4)
                                       << 10000u << false << -1 << 0 << ByteVector() << false;
        // The request's own 250 ms replaces the 10000 ms default in the backend call, and the
        // TimedOut status sets timedOut.
        QTest::newRow("read, own time-out expires")
            << readRequest(4, true, 250) << reply(UsbStatus::TimedOut) << quint8(0xC0) << quint16(4) << 250u << false
            << -1 << 0 << ByteVector() << true;
        QTest::newRow("write, full") << writeRequest({ 7, 8, 9 }) << reply(UsbStatus::Ok) << quint8(0x40) << quint16(3)
                                     << 10000u << true << 3 << 3 << ByteVector { 7, 8, 9 } << false;
        // The fake reports 1 of 3 bytes written, so the request fails with transferred 1 and keeps
        // the data it sent.
        QTest::newRow("write, short") << writeRequest({ 7, 8, 9 }) << reply(UsbStatus::Ok, {}, 1) << quint8(0x40)
                                      << quint16(3) << 10000u << false << 1 << 1 << ByteVector { 7, 8, 9 } << false;
        // An empty write still goes out with wLength 0 and succeeds.
        QTest::newRow("write, zero length") << writeRequest({}) << reply(UsbStatus::Ok) << quint8(0x40) << quint16(0)
                                            << 10000u << true << 0 << 0 << ByteVector() << false;
        QTest::newRow("write, failed") << writeRequest({ 7 }) << reply(UsbStatus::Error) << quint8(0x40) << quint16(1)
                                       << 10000u << false << -1 << 0 << ByteVector { 7 } << false;
        QTest::newRow("write, own time-out") << writeRequest({ 7 }, 500) << reply(UsbStatus::Ok) << quint8(0x40)
                                             << quint16(1) << 500u << true << 1 << 1 << ByteVector { 7 } << false;
    }

private slots:
    // The fake has to be the backend instance before any UsbDevice is built, because open goes
    // through the backend.
    void init()
    {
        bus = std::make_unique<FakeUsbBackend>();
        UsbBackend::setInstance(bus.get());
    }
    // The order matters. The device is reset first so that its handle is closed before the count,
    // and the instance is cleared before the fake is destroyed so that no stale backend pointer
    // remains.
    void cleanup()
    {
        device.reset();
        QCOMPARE(bus->openHandles(), 0);
        UsbBackend::setInstance(nullptr);
        bus.reset();
    }

    // NotClaimed maps to the no-driver flag and AccessDenied to the no-permission flag. An absent
    // device, an unparsable path and a generic failure set neither flag. In the first two of those
    // rows the result column plays no part.
    void open_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("badPath");
        QTest::addColumn<UsbOpenResult>("result");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("noDriver");
        QTest::addColumn<bool>("noPermission");

        QTest::newRow("opened") << true << false << UsbOpenResult::Opened << true << false << false;
        QTest::newRow("gone") << false << false << UsbOpenResult::Opened << false << false << false;
        QTest::newRow("unparsable path") << true << true << UsbOpenResult::Opened << false << false << false;
        QTest::newRow("access denied") << true << false << UsbOpenResult::AccessDenied << false << false << true;
        QTest::newRow("interface taken") << true << false << UsbOpenResult::NotClaimed << false << true << false;
        QTest::newRow("other failure") << true << false << UsbOpenResult::Failed << false << false << false;
    }
    void open()
    {
        QFETCH(bool, present);
        QFETCH(bool, badPath);
        QFETCH(UsbOpenResult, result);
        QFETCH(bool, opened);
        QFETCH(bool, noDriver);
        QFETCH(bool, noPermission);

        if (present)
            bus->plug(wired, false);
        bus->setOpenResult(result);
        // The bad path is a literal that does not have the form usbInterfacePath produces, so open
        // fails before it reaches the fake's open result.
        const QString path
            = badPath ? QStringLiteral("\\\\?\\USB#VID_1224&PID_1F01") : usbInterfacePath(wired, wiredClass);
        device = std::make_unique<UsbDevice>(path, wired.vendor, wired.product);
        QCOMPARE(device->address(), path);
        QSignalSpy openedSpy(device.get(), &UsbDeviceBase::openedChanged);
        QSignalSpy noDriverSpy(device.get(), &UsbDeviceBase::errorNoWinUsbDriverChanged);
        QSignalSpy noPermissionSpy(device.get(), &UsbDeviceBase::errorInsufficientPermissionChanged);

        // open reports success and changes the opened state with one signal. Each error flag emits
        // its change signal once.
        QCOMPARE(device->open(), opened);
        QCOMPARE(device->opened(), opened);
        QCOMPARE(openedSpy.count(), opened ? 1 : 0);
        QCOMPARE(device->errorNoWinUsbDriver(), noDriver);
        QCOMPARE(noDriverSpy.count(), noDriver ? 1 : 0);
        QCOMPARE(device->errorInsufficientPermission(), noPermission);
        QCOMPARE(noPermissionSpy.count(), noPermission ? 1 : 0);

        // A second attempt neither repeats the error signals nor clears the flags.
        device->open();
        QCOMPARE(noDriverSpy.count(), noDriver ? 1 : 0);
        QCOMPARE(noPermissionSpy.count(), noPermission ? 1 : 0);
        QCOMPARE(openedSpy.count(), opened ? 1 : 0);
    }

    void synchronousRequest_data() { requestTable(); }
    // The synchronous call fills the caller's request in place. It must issue exactly one control
    // transfer, log no critical message even when the transfer fails, and emit no
    // requestCompleted.
    void synchronousRequest()
    {
        QFETCH(VendorRequest, request);
        QFETCH(FakeUsbBackend::ControlReply, answer);
        QFETCH(quint8, requestType);
        QFETCH(quint16, wLength);
        QFETCH(uint, timeoutMs);
        QFETCH(bool, success);
        QFETCH(int, syncTransferred);
        QFETCH(ByteVector, data);
        QFETCH(bool, timedOut);

        QVERIFY(openDevice());
        bus->queueReply(answer);
        QSignalSpy completed(device.get(), &UsbDeviceBase::requestCompleted);
        criticalMessages = 0;
        // The counting handler is installed only around the call, and the previous handler is
        // restored right after it.
        const QtMessageHandler previous = qInstallMessageHandler(countCritical);
        VendorRequest r = request;
        const bool result = device->vendorRequest(r);
        qInstallMessageHandler(previous);

        QCOMPARE(result, success);
        QCOMPARE(r.success, success);
        QCOMPARE(r.transferred, syncTransferred);
        QCOMPARE(r.data, data);
        QCOMPARE(r.timedOut, timedOut);
        QCOMPARE(criticalMessages, 0);
        // A single call shows that the request is not retried, even in the failing rows.
        const auto calls = bus->controlCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].setup.requestType, requestType);
        QCOMPARE(calls[0].setup.request, request.request);
        QCOMPARE(calls[0].setup.value, request.value);
        QCOMPARE(calls[0].setup.index, request.index);
        QCOMPARE(calls[0].setup.length, wLength);
        QCOMPARE(calls[0].timeoutMs, timeoutMs);
        // The outgoing bytes are checked only for writes, because a read has no OUT stage.
        if (request.isWrite())
            QCOMPARE(calls[0].out, request.data);
        QVERIFY(!calls[0].async);
        QCOMPARE(completed.count(), 0);
    }

    void asynchronousRequest_data() { requestTable(); }
    // The asynchronous call leaves the caller's request untouched. Results arrive only in the copy
    // carried by requestCompleted, which comes later, hence QTRY_COMPARE.
    void asynchronousRequest()
    {
        QFETCH(VendorRequest, request);
        QFETCH(FakeUsbBackend::ControlReply, answer);
        QFETCH(quint8, requestType);
        QFETCH(quint16, wLength);
        QFETCH(uint, timeoutMs);
        QFETCH(bool, success);
        QFETCH(int, asyncTransferred);
        QFETCH(ByteVector, data);
        QFETCH(bool, timedOut);

        QVERIFY(openDevice());
        bus->queueReply(answer);
        QSignalSpy completed(device.get(), &UsbDeviceBase::requestCompleted);
        criticalMessages = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countCritical);
        const VendorRequest sent = request;
        QVERIFY(device->vendorRequestAsync(request));
        qInstallMessageHandler(previous);
        QCOMPARE(request, sent);
        QCOMPARE(criticalMessages, 0);

        QTRY_COMPARE(completed.count(), 1);
        // The completed request is taken from the spy's first signal argument and needs the
        // VendorRequest metatype.
        const VendorRequest r = completed[0][0].value<VendorRequest>();
        QCOMPARE(r.success, success);
        QCOMPARE(r.transferred, asyncTransferred);
        QCOMPARE(r.data, data);
        QCOMPARE(r.timedOut, timedOut);
        QCOMPARE(r.request, sent.request);
        QCOMPARE(r.value, sent.value);
        QCOMPARE(r.index, sent.index);
        const auto calls = bus->controlCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].setup.requestType, requestType);
        QCOMPARE(calls[0].setup.length, wLength);
        QCOMPARE(calls[0].timeoutMs, timeoutMs);
        QVERIFY(calls[0].async);
    }

    // Only one request may be outstanding; a refused one leaves the caller's request as it was and
    // does not disturb the one in flight.
    void refused_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("synchronous");
        QTest::newRow("closed, synchronous") << false << true;
        QTest::newRow("closed, asynchronous") << false << false;
        QTest::newRow("pending, synchronous") << true << true;
        QTest::newRow("pending, asynchronous") << true << false;
    }
    // Held makes the fake keep the first transfer outstanding until releaseHeld. In the open rows
    // the second request therefore meets a busy slot. In the closed rows it meets a device that
    // was never opened.
    void refused()
    {
        QFETCH(bool, open);
        QFETCH(bool, synchronous);

        bus->setCompletion(FakeUsbBackend::Completion::Held);
        bus->queueReply(reply(UsbStatus::Ok, { 0xAA, 0xBB }));
        bus->plug(wired, false);
        device = std::make_unique<UsbDevice>(usbInterfacePath(wired, wiredClass), wired.vendor, wired.product);
        QSignalSpy completed(device.get(), &UsbDeviceBase::requestCompleted);
        if (open) {
            QVERIFY(device->open());
            QVERIFY(device->vendorRequestAsync(readRequest(2)));
        }
        const int callsBefore = bus->controlCalls().size();

        // The data is set to { 1 } so that any write-back into a refused read would show up in the
        // comparison with before.
        VendorRequest second = readRequest(8);
        second.data = ByteVector { 1 };
        const VendorRequest before = second;
        const bool accepted = synchronous ? device->vendorRequest(second) : device->vendorRequestAsync(second);
        QVERIFY(!accepted);
        QCOMPARE(second, before);
        // A refused request must not reach the backend at all.
        QCOMPARE(bus->controlCalls().size(), callsBefore);

        if (open) {
            bus->releaseHeld();
            QTRY_COMPARE(completed.count(), 1);
            const VendorRequest first = completed[0][0].value<VendorRequest>();
            QVERIFY(first.success);
            QCOMPARE(first.length, quint16(2));
            QCOMPARE(first.data, (ByteVector { 0xAA, 0xBB }));
        }
        // processEvents flushes any queued completion. Only the released first request may have
        // been emitted.
        QCoreApplication::processEvents();
        QCOMPARE(completed.count(), open ? 1 : 0);
    }

    // The driver sets its pending flag after vendorRequestAsync returned; a completion delivered from
    // inside the call would be cleared first and the flag would stay set with nothing pending.
    void completionAfterCallReturns_data()
    {
        QTest::addColumn<FakeUsbBackend::Completion>("completion");
        QTest::newRow("transfer finished at once") << FakeUsbBackend::Completion::AtOnce;
        QTest::newRow("transfer finished on the event thread") << FakeUsbBackend::Completion::OnEventThread;
    }
    // AtOnce makes the fake finish the transfer during submission. No completion may be emitted
    // before start returns, which is checked right after start returns true.
    void completionAfterCallReturns()
    {
        QFETCH(FakeUsbBackend::Completion, completion);
        bus->setCompletion(completion);
        QVERIFY(openDevice());
        Driver driver(device.get());
        QSignalSpy completed(device.get(), &UsbDeviceBase::requestCompleted);
        QVERIFY(driver.start(writeRequest({ 1 })));
        QCOMPARE(completed.count(), 0);
        QVERIFY(driver.pending);
        QTRY_COMPARE(driver.completed.size(), 1);
        QVERIFY(!driver.pending);
        QVERIFY(driver.completed[0].success);
    }

    // The slot is free before the completion is emitted, so a handler may start the next request.
    void nextRequestFromHandler()
    {
        // With chain set to 1, the write's completion handler starts a 2-byte read. That read must
        // be accepted, which proves the slot was freed before the signal, and its completion is
        // the second entry with length 2.
        QVERIFY(openDevice());
        Driver driver(device.get());
        driver.chain = 1;
        QVERIFY(driver.start(writeRequest({ 1 })));
        QTRY_COMPARE(driver.completed.size(), 2);
        QVERIFY(driver.chainedStarted);
        QVERIFY(!driver.pending);
        QCOMPARE(driver.completed[1].length, quint16(2));
    }

    // A submission refused with NoDevice must not leave the slot occupied. Otherwise the
    // synchronous and asynchronous requests that follow would both be refused.
    void refusedSubmissionLeavesNothingPending()
    {
        QVERIFY(openDevice());
        bus->setSubmitStatus(UsbStatus::NoDevice);
        QVERIFY(!device->vendorRequestAsync(writeRequest({ 1 })));
        bus->setSubmitStatus(UsbStatus::Ok);
        VendorRequest r = writeRequest({ 2 });
        QVERIFY(device->vendorRequest(r));
        QVERIFY(device->vendorRequestAsync(writeRequest({ 3 })));
    }

    // A request in flight when the device closes is abandoned: its slot is freed, nothing is emitted
    // for it, and the reopened device takes requests again.
    void closeWithRequestInFlight_data()
    {
        QTest::addColumn<FakeUsbBackend::Completion>("completion");
        QTest::newRow("transfer still running") << FakeUsbBackend::Completion::Held;
        QTest::newRow("finished, not yet delivered") << FakeUsbBackend::Completion::OnEventThread;
    }
    void closeWithRequestInFlight()
    {
        QFETCH(FakeUsbBackend::Completion, completion);
        bus->setCompletion(completion);
        QVERIFY(openDevice());
        QSignalSpy completed(device.get(), &UsbDeviceBase::requestCompleted);
        QVERIFY(device->vendorRequestAsync(readRequest(2)));
        // sync is called before close so that, in the OnEventThread row, close meets a transfer
        // that has finished but has not been delivered, as the row name states.
        bus->sync();
        device->close();
        QCOMPARE(bus->openHandles(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(completed.count(), 0);

        // After reopening, the synchronous request emits nothing and the asynchronous one emits
        // once. completed[0] therefore carries the write of { 2 }.
        bus->setCompletion(FakeUsbBackend::Completion::OnEventThread);
        QVERIFY(device->open());
        VendorRequest r = writeRequest({ 1 });
        QVERIFY(device->vendorRequest(r));
        QVERIFY(device->vendorRequestAsync(writeRequest({ 2 })));
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(completed[0][0].value<VendorRequest>().data, ByteVector { 2 });
    }

    // Polling starts only when the endpoint query succeeds and yields a bulk or interrupt IN
    // endpoint. An isochronous IN endpoint, an OUT endpoint alone or an empty list leave it
    // stopped.
    void startPolling_data()
    {
        QTest::addColumn<QVector<UsbEndpoint>>("endpoints");
        QTest::addColumn<bool>("queryOk");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("readLength");

        QTest::newRow("query fails") << QVector<UsbEndpoint> { endpoint(0x81, UsbTransferType::Bulk) } << false << false
                                     << 0;
        QTest::newRow("no endpoints") << QVector<UsbEndpoint> {} << true << false << 0;
        QTest::newRow("only OUT") << QVector<UsbEndpoint> { endpoint(0x02, UsbTransferType::Bulk) } << true << false
                                  << 0;
        QTest::newRow("isochronous IN") << QVector<UsbEndpoint> { endpoint(0x81, UsbTransferType::Isochronous) } << true
                                        << false << 0;
        QTest::newRow("bulk IN after OUT")
            << QVector<UsbEndpoint> { endpoint(0x02, UsbTransferType::Bulk), endpoint(0x81, UsbTransferType::Bulk, 64) }
            << true << true << 512;
        QTest::newRow("interrupt IN") << QVector<UsbEndpoint> { endpoint(0x83, UsbTransferType::Interrupt, 64) } << true
                                      << true << 512;
    }
    void startPolling()
    {
        QFETCH(QVector<UsbEndpoint>, endpoints);
        QFETCH(bool, queryOk);
        QFETCH(bool, started);

        // queryOk false makes the endpoint query fail even though a usable IN endpoint is listed.
        bus->setEndpoints(endpoints, queryOk);
        QVERIFY(openDevice());
        QSignalSpy startedSpy(device.get(), &UsbDeviceBase::pollingStartedChanged);
        device->startPolling();
        QCOMPARE(device->pollingStarted(), started);
        QCOMPARE(startedSpy.count(), started ? 1 : 0);
        if (started)
            QTRY_COMPARE(bus->readsInFlight(), UsbDevice::ReadsInFlight);
        // A second startPolling on a device already in the same state emits no further change
        // signal.
        device->startPolling();
        QCOMPARE(startedSpy.count(), started ? 1 : 0);
    }

    // For products 0x1F01 and 0x2017, each block carries a five-byte prefix: 0x88, then the read's
    // length in four bytes, low byte first. So { 1, 2, 3 } gives 0x88, 3, 0, 0, 0, and 512 bytes
    // give 0x88, 0x00, 0x02, 0x00, 0x00. Products 0x0E and 0x22 get the bytes bare. In every row
    // an empty read yields no block.
    void dataBlocks_data()
    {
        QTest::addColumn<ushort>("product");
        QTest::addColumn<QList<ByteVector>>("reads");
        QTest::addColumn<QList<ByteVector>>("blocks");

        // The quint8 cast wraps the index, so byte 300 holds 44.
        ByteVector full(512);
        for (int i = 0; i < full.size(); ++i)
            full[i] = quint8(i);
        ByteVector fullBlock { 0x88, 0x00, 0x02, 0x00, 0x00 };
        fullBlock += full;

        QTest::newRow("wired sensor") << ushort(0x1F01) << QList<ByteVector> { { 1, 2, 3 }, {}, { 4 }, full }
                                      << QList<ByteVector> { { 0x88, 3, 0, 0, 0, 1, 2, 3 }, { 0x88, 1, 0, 0, 0, 4 },
                                             fullBlock };
        QTest::newRow("wireless sensor") << ushort(0x2017) << QList<ByteVector> { {}, { 9 } }
                                         << QList<ByteVector> { { 0x88, 1, 0, 0, 0, 9 } };
        QTest::newRow("product 0x0E, bare")
            << ushort(0x0E) << QList<ByteVector> { { 1, 2 }, {}, { 3 } } << QList<ByteVector> { { 1, 2 }, { 3 } };
        QTest::newRow("product 0x22, bare")
            << ushort(0x22) << QList<ByteVector> { { 5 } } << QList<ByteVector> { { 5 } };
    }
    void dataBlocks()
    {
        QFETCH(ushort, product);
        QFETCH(QList<ByteVector>, reads);
        QFETCH(QList<ByteVector>, blocks);

        QVERIFY(pollingDevice(product));
        Collector collector(device.get());
        // Received data is stamped on the steady clock, which may read a millisecond apart from the
        // wall clock.
        const kq::StreamClock& clock = kq::StreamClock::system();
        // before and after bracket every completion on the same steady clock that stamps the data,
        // so each stamp must fall between them.
        const qint64 before = clock.steadyMs();
        for (const ByteVector& r : reads)
            QVERIFY(bus->completeRead(UsbStatus::Ok, r));
        QTRY_COMPARE(collector.blocks, blocks);
        const qint64 after = clock.steadyMs();
        for (qlonglong t : collector.times)
            QVERIFY(t >= before && t <= after);
        // Every read, empty ones included, goes back into flight.
        QTRY_COMPARE(bus->readsInFlight(), UsbDevice::ReadsInFlight);
    }

    // More completions than reads in flight: each read is resubmitted behind the others and the
    // blocks keep the order in which the device sent them.
    void blocksInOrderAcrossResubmission()
    {
        QVERIFY(pollingDevice());
        Collector collector(device.get());
        // With count = 3 * ReadsInFlight + 5, each read slot completes and is resubmitted at least
        // three times.
        const int count = 3 * UsbDevice::ReadsInFlight + 5;
        for (int i = 0; i < count; ++i) {
            // This waits until the reader has a read outstanding again. completeRead needs one,
            // and it returns false when nothing is in flight.
            QVERIFY(QTest::qWaitFor([&] { return bus->readsInFlight() > 0; }));
            // The payload is i low byte first, so blocks stay distinct past 255.
            QVERIFY(bus->completeRead(UsbStatus::Ok, ByteVector { quint8(i), quint8(i >> 8) }));
        }
        QTRY_COMPARE(collector.blocks.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(collector.blocks[i], (ByteVector { 0x88, 2, 0, 0, 0, quint8(i), quint8(i >> 8) }));
        // The stamps follow the order in which the blocks were sent, so they never decrease.
        for (int i = 1; i < count; ++i)
            QVERIFY(collector.times[i] >= collector.times[i - 1]);
    }

    // Stall and Error clear the halt on the IN endpoint and continue if the clear succeeds. A
    // failing clear ends the reader. Overflow and TimedOut resubmit without clearing. NoDevice and
    // Cancelled end the reader without clearing.
    void readErrors_data()
    {
        QTest::addColumn<UsbStatus>("status");
        QTest::addColumn<UsbStatus>("clearHalt");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("continues");

        QTest::newRow("stall, cleared") << UsbStatus::Stall << UsbStatus::Ok << true << true;
        QTest::newRow("general error, cleared") << UsbStatus::Error << UsbStatus::Ok << true << true;
        QTest::newRow("stall, clearing fails") << UsbStatus::Stall << UsbStatus::NoDevice << true << false;
        QTest::newRow("overflow") << UsbStatus::Overflow << UsbStatus::Ok << false << true;
        QTest::newRow("timed out") << UsbStatus::TimedOut << UsbStatus::Ok << false << true;
        QTest::newRow("device gone") << UsbStatus::NoDevice << UsbStatus::Ok << false << false;
        QTest::newRow("cancelled") << UsbStatus::Cancelled << UsbStatus::Ok << false << false;
    }
    void readErrors()
    {
        QFETCH(UsbStatus, status);
        QFETCH(UsbStatus, clearHalt);
        QFETCH(bool, cleared);
        QFETCH(bool, continues);

        bus->setClearHaltStatus(clearHalt);
        QVERIFY(pollingDevice());
        Collector collector(device.get());
        QSignalSpy startedSpy(device.get(), &UsbDeviceBase::pollingStartedChanged);
        // This completes one of the outstanding reads with the failing status.
        QVERIFY(bus->completeRead(status));

        if (continues) {
            QTRY_COMPARE(bus->readsInFlight(), UsbDevice::ReadsInFlight);
            QVERIFY(bus->completeRead(UsbStatus::Ok, { 7 }));
            QTRY_COMPARE(collector.blocks, (QList<ByteVector> { { 0x88, 1, 0, 0, 0, 7 } }));
        } else {
            // The reader ends quietly: it cancels the rest and waits for every callback.
            QTRY_COMPARE(bus->readCallbacks(), UsbDevice::ReadsInFlight);
            // Once every callback has run, no read may remain outstanding.
            QCOMPARE(bus->readsInFlight(), 0);
            QVERIFY(collector.blocks.isEmpty());
        }
        QCOMPARE(bus->clearHaltCalls(), cleared ? QVector<quint8> { 0x81 } : QVector<quint8> {});
        // A reader that ended by itself leaves pollingStarted set with no signal. Only stopPolling
        // clears the flag, and it emits once.
        QVERIFY(device->pollingStarted());
        QCOMPARE(startedSpy.count(), 0);

        device->stopPolling();
        QVERIFY(!device->pollingStarted());
        QCOMPARE(startedSpy.count(), 1);
    }

    void stopWaitsForEveryRead()
    {
        QVERIFY(pollingDevice());
        Collector collector(device.get());
        QVERIFY(bus->completeRead(UsbStatus::Ok, { 1 }));
        QTRY_COMPARE(collector.blocks.size(), 1);
        QTRY_COMPARE(bus->readsInFlight(), UsbDevice::ReadsInFlight);
        QSignalSpy startedSpy(device.get(), &UsbDeviceBase::pollingStartedChanged);
        device->stopPolling();
        QCOMPARE(startedSpy.count(), 1);
        QVERIFY(!device->pollingStarted());
        QCOMPARE(bus->readsInFlight(), 0);
        // The callbacks are the one read completed with data plus one for each cancelled read.
        // stopPolling returns only after all of them, so no QTRY is needed.
        QCOMPARE(bus->readCallbacks(), 1 + UsbDevice::ReadsInFlight);
        // After the stop nothing is in flight, so the fake has no read to complete and no block
        // can arrive.
        QVERIFY(!bus->completeRead(UsbStatus::Ok, { 2 }));
        QCoreApplication::processEvents();
        QCOMPARE(collector.blocks.size(), 1);

        // Polling can be started again after a stop, and the full set of reads goes back into
        // flight.
        device->startPolling();
        QTRY_COMPARE(bus->readsInFlight(), UsbDevice::ReadsInFlight);
    }

    // The reader uses the device handle; closing or destroying a polling device ends it first.
    void closeWhilePolling_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("close") << false;
        QTest::newRow("destroy") << true;
    }
    void closeWhilePolling()
    {
        QFETCH(bool, destroy);
        QVERIFY(pollingDevice());
        // Held keeps the control request outstanding while the device is closed or destroyed,
        // alongside the polling reads.
        bus->setCompletion(FakeUsbBackend::Completion::Held);
        QVERIFY(device->vendorRequestAsync(readRequest(4)));
        if (destroy) {
            device.reset();
        } else {
            QSignalSpy startedSpy(device.get(), &UsbDeviceBase::pollingStartedChanged);
            device->close();
            QVERIFY(!device->pollingStarted());
            QVERIFY(!device->opened());
            QCOMPARE(startedSpy.count(), 1);
        }
        // Both paths must end with no open handle and no read in flight, whether the device was
        // closed or destroyed.
        QCOMPARE(bus->openHandles(), 0);
        QCOMPARE(bus->readsInFlight(), 0);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc file is included because the
// Q_OBJECT test class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestUsbDevice)
#include "test_usbdevice.moc"
