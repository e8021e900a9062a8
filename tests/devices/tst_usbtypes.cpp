/*
 * Tests the small USB value types and the open and polling rules of UsbDeviceBase. ByteVector
 * conversions and VendorRequest defaults, copies and moves are checked directly. A worker thread
 * checks that both types pass through queued signals. ScriptedDevice replaces the transport and
 * records each open, close, startPolling and stopPolling the base class asks for, so a test can
 * compare the exact call order. Setting the polling wish and the opened state through the base
 * class is what drives those calls.
 */
#include "devices/bytevector.h"
#include "devices/usbdevicebase.h"
#include "devices/vendorrequest.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// Records which of the transport operations the base class calls, in order.
class ScriptedDevice : public UsbDeviceBase {
    Q_OBJECT
public:
    ScriptedDevice()
        : UsbDeviceBase(0x1224, 0x1F01)
    {
    }
    // What open() reports; when false, opened stays false, so the base class must not go on to
    // start polling.
    bool openSucceeds = true;
    QStringList calls;

    bool open() override
    {
        calls << "open";
        if (openSucceeds)
            update_opened(true);
        return openSucceeds;
    }
    void close() override
    {
        calls << "close";
        update_opened(false);
    }
    void startPolling() override
    {
        calls << "startPolling";
        update_pollingStarted(true);
    }
    void stopPolling() override
    {
        calls << "stopPolling";
        update_pollingStarted(false);
    }
    // Vendor requests always fail here; none of the state tests use them.
    bool vendorRequest(VendorRequest&) override { return false; }
    bool vendorRequestAsync(VendorRequest) override { return false; }
};

// Moved to a worker thread so that its signals reach a receiver on the test thread only through
// queued delivery.
class Emitter : public QObject {
    Q_OBJECT
signals:
    void bytes(ByteVector b);
    void request(VendorRequest r);
};

} // namespace

class TestUsbTypes : public QObject {
    Q_OBJECT

private slots:
    void bufToVector_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<ByteVector>("expected");
        QTest::newRow("zero") << 0 << ByteVector();
        // A negative count gives an empty vector, the same as zero.
        QTest::newRow("negative") << -5 << ByteVector();
        QTest::newRow("prefix") << 2 << ByteVector { 0x88, 0x00 };
        QTest::newRow("all") << 4 << ByteVector { 0x88, 0x00, 0xFF, 0x7F };
    }
    void bufToVector()
    {
        QFETCH(int, count);
        QFETCH(ByteVector, expected);
        // Bytes above 0x7F are included so the conversion is checked on values that would be
        // negative as signed chars.
        const quint8 raw[] = { 0x88, 0x00, 0xFF, 0x7F };
        QCOMPARE(::bufToVector(raw, count), expected);
    }

    void byteVectorConversions()
    {
        const QByteArray bytes("\x01\x80\xff", 3);
        const ByteVector v = ByteVector::fromByteArray(bytes);
        QCOMPARE(v, (ByteVector { 0x01, 0x80, 0xFF }));
        QCOMPARE(v.toByteArray(), bytes);
        ByteVector joined = v;
        joined += ByteVector { 0x02 };
        QCOMPARE(joined, (ByteVector { 0x01, 0x80, 0xFF, 0x02 }));
        QCOMPARE(v.size(), 3); // the copy it came from is not touched
        QCOMPARE(v.mid(1, 1), ByteVector { 0x80 });
    }

    void defaultRequest()
    {
        const VendorRequest r;
        QCOMPARE(r.request, quint8(0));
        QCOMPARE(r.length, quint16(0));
        QVERIFY(r.exactLength);
        QCOMPARE(r.timeout, quint16(0));
        QVERIFY(r.data.isEmpty());
        QCOMPARE(r.transferred, -1);
        QVERIFY(!r.success);
        QVERIFY(!r.timedOut);
        QVERIFY(r.isWrite());
    }

    void requestMoveTakesPayload()
    {
        VendorRequest a(0xBA, 1, 2, 0, ByteVector { 1, 2, 3 });
        a.timeout = 300;
        a.success = true;
        // The copy is taken before the move, so the comparison shows the move carried the payload
        // and every field across.
        const VendorRequest copy = a;
        VendorRequest b;
        b = std::move(a);
        QCOMPARE(b, copy);
        VendorRequest c;
        c = copy;
        QCOMPARE(c, copy);
    }

    // Both types cross threads in queued signals; without their registration the call is dropped.
    void queuedAcrossThreads()
    {
        // Built before anything is emitted; the checks at the end confirm that both types are
        // known to the meta-type system.
        ScriptedDevice registersTypes;
        Emitter emitter;
        QThread worker;
        emitter.moveToThread(&worker);
        worker.start();
        ByteVector gotBytes;
        VendorRequest gotRequest;
        QObject receiver;
        connect(
            &emitter, &Emitter::bytes, &receiver, [&](ByteVector b) { gotBytes = b; }, Qt::QueuedConnection);
        connect(
            &emitter, &Emitter::request, &receiver, [&](VendorRequest r) { gotRequest = r; }, Qt::QueuedConnection);
        VendorRequest sent(0x10, 0x1234, 7, 4);
        sent.data = ByteVector { 9, 8, 7, 6 };
        sent.success = true;
        // The lambda runs on the worker thread, so both emissions cross threads.
        QMetaObject::invokeMethod(&emitter, [&] {
            emit emitter.bytes(ByteVector { 5, 6 });
            emit emitter.request(sent);
        });
        // Waits for the request only: the bytes were posted first to the same receiver, so they
        // have arrived by then.
        QTRY_COMPARE(gotRequest, sent);
        QCOMPARE(gotBytes, (ByteVector { 5, 6 }));
        // The thread is stopped before the local emitter and receiver are destroyed.
        worker.quit();
        worker.wait();
        QVERIFY(QMetaType::type("ByteVector") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("VendorRequest") != QMetaType::UnknownType);
    }

    void openedAndPolling_data()
    {
        QTest::addColumn<bool>("openSucceeds");
        QTest::addColumn<bool>("startOpened");
        QTest::addColumn<bool>("startPolling");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("pollingEnabledSignals");

        // Columns: whether open succeeds, the starting opened state, the starting polling wish,
        // the action, the expected calls and the expected pollingEnabledChanged count.
        QTest::newRow("open without polling") << true << false << false << "open" << QStringList { "open" } << 0;
        QTest::newRow("open with polling wanted")
            << true << false << true << "open" << QStringList { "open", "startPolling" } << 0;
        QTest::newRow("failed open starts nothing") << false << false << true << "open" << QStringList { "open" } << 0;
        QTest::newRow("open when open") << true << true << true << "open" << QStringList {} << 0;
        QTest::newRow("close stops polling first")
            << true << true << true << "close" << QStringList { "stopPolling", "close" } << 0;
        QTest::newRow("close when closed") << true << false << false << "close" << QStringList {} << 0;
        QTest::newRow("enable polling while closed") << true << false << false << "enable" << QStringList {} << 1;
        QTest::newRow("enable polling while open")
            << true << true << false << "enable" << QStringList { "startPolling" } << 1;
        QTest::newRow("disable polling while open")
            << true << true << true << "disable" << QStringList { "stopPolling" } << 1;
        // A wish that does not change emits no signal and starts nothing.
        QTest::newRow("enable polling again") << true << true << true << "enable" << QStringList {} << 0;
    }
    void openedAndPolling()
    {
        QFETCH(bool, openSucceeds);
        QFETCH(bool, startOpened);
        QFETCH(bool, startPolling);
        QFETCH(QString, action);
        QFETCH(QStringList, calls);
        QFETCH(int, pollingEnabledSignals);

        ScriptedDevice d;
        // Setup always opens successfully, so rows that start opened really do; the calls are then
        // cleared, so only the action's calls are compared.
        d.openSucceeds = true;
        d.setPollingEnabled(startPolling);
        d.setOpened(startOpened);
        d.calls.clear();
        d.openSucceeds = openSucceeds;
        // Created after setup, so it counts only the action's signals.
        QSignalSpy pollingEnabled(&d, &UsbDeviceBase::pollingEnabledChanged);

        if (action == "open")
            d.setOpened(true);
        else if (action == "close")
            d.setOpened(false);
        else
            d.setPollingEnabled(action == "enable");

        QCOMPARE(d.calls, calls);
        QCOMPARE(pollingEnabled.count(), pollingEnabledSignals);
        // Holds in every row: polling is never left running on a closed device.
        QVERIFY(!d.pollingStarted() || d.opened());
    }

    // A wish to poll made while closed takes effect at the next successful open.
    void pollingRememberedUntilOpen()
    {
        ScriptedDevice d;
        d.setPollingEnabled(true);
        QVERIFY(!d.pollingStarted());
        // The opening call itself starts polling, with startPolling recorded after open.
        d.setOpened(true);
        QVERIFY(d.pollingStarted());
        QCOMPARE(d.calls, (QStringList { "open", "startPolling" }));
    }
};

QTEST_GUILESS_MAIN(TestUsbTypes)
#include "tst_usbtypes.moc"
