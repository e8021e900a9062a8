/*
 * Tests the TCP link of IpDevice against a SensorSimulator on loopback. It covers the bytes a
 * vendor request puts on the wire and how responses complete or fail requests. It also covers how
 * incoming bytes are cut into frames whatever the read boundaries, time-outs with late or missing
 * answers, disconnects, malformed input, and what the Diagnostics recording keeps. init() starts a
 * fresh simulator and connects a new link for every test. complete() sends one request and returns
 * the VendorRequest carried by requestCompleted, and EventLog captures the Warning and Error
 * entries the link writes to the application log.
 */
#include "devices/diagnostics.h"
#include "devices/ipdevice.h"
#include "models/eventhook.h"
#include "support/sensorsimulator.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <memory>

using Fault = SensorSimulator::Fault;
using StreamFault = SensorSimulator::StreamFault;
// Registered so that data rows can hold Fault and StreamFault values and QFETCH can read them
// back.
Q_DECLARE_METATYPE(SensorSimulator::Fault)
Q_DECLARE_METATYPE(SensorSimulator::StreamFault)

namespace {

// Installs itself as the global event handler for its lifetime. The lambda keeps this, so an
// EventLog must stay where it was built.
struct EventLog {
    QStringList errors;
    QStringList warnings;
    EventLog()
    {
        kq::setEventHandler([this](kq::EventLevel level, const QString& text) {
            if (level == kq::EventLevel::Error)
                errors << text;
            else if (level == kq::EventLevel::Warning)
                warnings << text;
        });
    }
    // Removing the handler on destruction keeps later events from writing into a log that no
    // longer exists.
    ~EventLog() { kq::setEventHandler(nullptr); }
};

VendorRequest readRequest(quint8 code, quint16 length, bool exact = true, quint16 timeout = 0)
{
    // Value and index stay 0; length is how many bytes the read asks for.
    VendorRequest r(code, 0, 0, length);
    // When true, an answer shorter than length fails the request, as the rows of responses_data
    // show.
    r.exactLength = exact;
    // 0 means no time-out: the request waits for its answer as long as it takes.
    r.timeout = timeout;
    return r;
}

VendorRequest writeRequest(quint8 code, quint16 value, quint16 index, const QByteArray& payload = QByteArray())
{
    // Length 0 and the payload as the data to send; value and index go into the request header.
    return VendorRequest(code, value, index, 0, ByteVector::fromByteArray(payload));
}

QByteArray bytes(const ByteVector& v)
{
    // Converts to QByteArray so that QCOMPARE can check the link's data against literals.
    return v.toByteArray();
}

} // namespace

// The network link against the sensor simulator on 127.0.0.2: request bytes on the wire, frames as
// the link cuts them, responses, time-outs and the connection's life.
class TestIpLink : public QObject {
    Q_OBJECT

    std::unique_ptr<SensorSimulator> sim;
    std::unique_ptr<IpDevice> link;

    void connectLink()
    {
        // A new IpDevice per test, pointed at the simulator's address and TCP port.
        link.reset(new IpDevice);
        link->update_ip(sim->address());
        link->update_port(sim->tcpPort());
        QSignalSpy connected(link.get(), &IpDevice::connected);
        link->connectToDevice();
        // Waiting also for the simulator's side means it already has the client when the test
        // starts sending.
        QVERIFY(connected.wait(5000));
        QTRY_VERIFY(sim->clientConnected());
    }

    // Sends r and waits for its completion.
    VendorRequest complete(const VendorRequest& r, int waitMs = 5000)
    {
        // The spy is made before the send so that a completion emitted right away is still caught.
        QSignalSpy done(link.get(), &IpDevice::requestCompleted);
        if (!link->vendorRequestAsync(r)) {
            qWarning("request refused");
            // On refusal or a missing completion, an empty VendorRequest comes back, and the
            // caller's own checks then fail.
            return VendorRequest();
        }
        // A count other than one means the request completed more than once.
        if (!done.wait(waitMs) || done.count() != 1) {
            qWarning("no completion");
            return VendorRequest();
        }
        return done.at(0).at(0).value<VendorRequest>();
    }

private slots:
    void initTestCase()
    {
        // Test mode makes QStandardPaths return separate test folders, so anything written through
        // it stays out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        kq::registerDeviceMetaTypes();
    }

    void init()
    {
        sim.reset(new SensorSimulator);
        QVERIFY(sim->start());
        // Every test starts with a connected link; tests that need an unconnected one build their
        // own.
        connectLink();
    }

    void cleanup()
    {
        link.reset();
        sim.reset();
    }

    void requestBytesOnTheWire_data()
    {
        QTest::addColumn<VendorRequest>("request");
        QTest::addColumn<QByteArray>("wire");
        // Each expected header is eight bytes; the row with a payload carries its three bytes
        // after the header.
        QTest::newRow("read") << readRequest(0x50, 65) << QByteArray::fromHex("8050000000004100");
        QTest::newRow("write without data")
            << writeRequest(0xBA, 0x1234, 21) << QByteArray::fromHex("00ba341215000000");
        QTest::newRow("write of 3 bytes")
            << writeRequest(0x58, 0, 0, "abc") << QByteArray::fromHex("0058000000000300616263");
        // Value 0x0178 and index 0x00F0 go on the wire low byte first.
        QTest::newRow("value and index little-endian")
            << VendorRequest(0x8C, 0x0178, 0x00F0, 0) << QByteArray::fromHex("008c7801f0000000");
    }

    void requestBytesOnTheWire()
    {
        QFETCH(VendorRequest, request);
        QFETCH(QByteArray, wire);
        const VendorRequest done = complete(request);
        // received() holds every byte the link sent, so this one request must be all that went
        // out.
        QCOMPARE(sim->received(), wire);
        QCOMPARE(done.request, request.request);
    }

    void refusals()
    {
        IpDevice unconnected;
        QSignalSpy spy(&unconnected, &IpDevice::requestCompleted);
        // An unconnected device refuses at once and never reports a completion.
        QVERIFY(!unconnected.vendorRequestAsync(readRequest(0x50, 65)));

        // A payload of 0x10000 bytes, one more than a quint16 can count, is refused and leaves no
        // request pending.
        QVERIFY(!link->vendorRequestAsync(writeRequest(0x58, 0, 0, QByteArray(0x10000, 'x'))));
        QVERIFY(!link->requestPending());

        // Without a time-out a request waits for its response as long as it takes, and the slot
        // stays taken until then.
        sim->setSlowResponseDelay(1000);
        // The simulator holds back its answer to 0xF1 for the 1000 ms set above.
        sim->injectFault(Fault::SlowResponse, 0xF1);
        QSignalSpy done(link.get(), &IpDevice::requestCompleted);
        QVERIFY(link->vendorRequestAsync(readRequest(0xF1, 4)));
        // One request at a time: the second is refused right away and again after 100 ms.
        QVERIFY(!link->vendorRequestAsync(readRequest(0xFE, 4)));
        QTest::qWait(100);
        QVERIFY(!link->vendorRequestAsync(readRequest(0xFE, 4)));
        QCOMPARE(done.count(), 0);
        QVERIFY(done.wait(5000));
        QVERIFY(done.at(0).at(0).value<VendorRequest>().success);
        // Only 0xF1 reached the simulator; the refused requests were never sent.
        QCOMPARE(sim->requestCodes(), QVector<quint8> { 0xF1 });
    }

    // Responses the simulator would give are replaced by crafted frames.
    void responses_data()
    {
        QTest::addColumn<VendorRequest>("request");
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("transferred");
        QTest::addColumn<QByteArray>("data");

        const VendorRequest read4 = readRequest(0x52, 4);
        // The fourth argument of frame() is the status and the fifth the direction, as the rows
        // that change only these show.
        QTest::newRow("read complete") << read4 << SensorSimulator::frame(0x80, "\x01\x02\x03\x04", 0, 0, 0x80) << true
                                       << 0 << QByteArray("\x01\x02\x03\x04");
        // 0x85 read as a signed byte is 133 - 256 = -123, which is what transferred reports.
        QTest::newRow("failure status") << read4 << SensorSimulator::frame(0x80, "abcd", 0, 0x85, 0x80) << false << -123
                                        << QByteArray("abcd");
        QTest::newRow("read answered as a write")
            << read4 << SensorSimulator::frame(0x80, "abcd", 0, 0, 0x00) << false << 0 << QByteArray("abcd");
        // An empty answer with the write direction fails the read and carries no data.
        QTest::newRow("read with empty response")
            << read4 << SensorSimulator::frame(0x80, "", 0, 0, 0x00) << false << 0 << QByteArray();
        // Two bytes for an exact read of four fail the request, though the bytes are still handed
        // back; with exactLength false, the same answer succeeds.
        QTest::newRow("short read must be exact")
            << read4 << SensorSimulator::frame(0x80, "ab", 0, 0, 0x80) << false << 0 << QByteArray("ab");
        QTest::newRow("short read may be short")
            << readRequest(0x52, 4, false) << SensorSimulator::frame(0x80, "ab", 0, 0, 0x80) << true << 0
            << QByteArray("ab");
        const VendorRequest write = writeRequest(0x56, 4, 0, "club");
        QTest::newRow("write") << write << SensorSimulator::frame(0x80, "", 0, 0, 0) << true << 0 << QByteArray();
        // For a write, the status 3 is not a failure: it comes back as transferred, with success
        // set.
        QTest::newRow("write status carries a number")
            << write << SensorSimulator::frame(0x80, "", 0, 3, 0) << true << 3 << QByteArray();
        QTest::newRow("write answered as a read")
            << write << SensorSimulator::frame(0x80, "", 0, 0, 0x80) << false << 0 << QByteArray();
    }

    void responses()
    {
        QFETCH(VendorRequest, request);
        QFETCH(QByteArray, response);
        QFETCH(bool, success);
        QFETCH(int, transferred);
        QFETCH(QByteArray, data);

        // DropResponse makes the simulator swallow its own answer, so the crafted frame is the
        // only one that arrives.
        sim->injectFault(Fault::DropResponse, request.request);
        QSignalSpy done(link.get(), &IpDevice::requestCompleted);
        QVERIFY(link->vendorRequestAsync(request));
        // Waiting until the simulator has seen the request keeps the crafted answer from
        // overtaking it.
        QTRY_COMPARE(sim->requests().size(), 1);
        sim->sendRaw(response);
        QVERIFY(done.wait(5000));
        const VendorRequest r = done.at(0).at(0).value<VendorRequest>();
        QCOMPARE(r.success, success);
        QCOMPARE(r.transferred, transferred);
        QCOMPARE(bytes(r.data), data);
        QVERIFY(!r.timedOut);
        QCOMPARE(r.request, request.request);
        // The completion frees the slot for the next request.
        QVERIFY(!link->requestPending());
    }

    void simulatorAnswers()
    {
        // 0x01020304 comes back as 04 03 02 01: the simulator sends it low byte first.
        sim->identity().firmwareMinorVersion = 0x01020304;
        VendorRequest r = complete(readRequest(0xF1, 4));
        QVERIFY(r.success);
        QCOMPARE(bytes(r.data), QByteArray::fromHex("04030201"));

        r = complete(readRequest(0x50, 65, false));
        QVERIFY(r.success);
        // The read of up to 65 bytes is not exact. The answer is 33 bytes plus the SSID, and it
        // starts with the 8-byte serial.
        QCOMPARE(r.data.size(), 33 + sim->wifi().accessPointSsid.size());
        QCOMPARE(bytes(r.data.mid(0, 8)), sim->identity().serial);

        // Two profile writes: the first answers 0 in transferred, the second 1, and the simulator
        // then holds both.
        r = complete(writeRequest(0x56, 4, 8, "clubpassword"));
        QVERIFY(r.success);
        QCOMPARE(r.transferred, 0);
        r = complete(writeRequest(0x56, 4, 0, "home"));
        QCOMPARE(r.transferred, 1);
        QCOMPARE(sim->wifi().profiles.size(), 2);
    }

    void framesAcrossReads()
    {
        QSignalSpy data(link.get(), &IpDevice::data);
        QSignalSpy events(link.get(), &IpDevice::eventData);
        SensorSimulator::Sample s;
        const QByteArray first = SensorSimulator::frame(0x10, SensorSimulator::samplePacketHeader(s));
        const QByteArray event = SensorSimulator::frame(0x20, QByteArray(12, '\0'), 0, 0, 0, 0xFE);

        // One frame split inside its header and once more inside its payload.
        sim->sendRaw(first.left(5));
        // The pauses let each piece arrive in a read of its own; after two of the three pieces,
        // nothing may be emitted yet.
        QTest::qWait(50);
        sim->sendRaw(first.mid(5, 30));
        QTest::qWait(50);
        QCOMPARE(data.count(), 0);
        // The last piece completes the frame, which comes out whole, header included, as the
        // second signal argument.
        sim->sendRaw(first.mid(35));
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(bytes(data.at(0).at(1).value<ByteVector>()), first);

        // Three frames in one read (one of an unknown kind) share their time stamp.
        const QByteArray unknown = SensorSimulator::frame(0x40, "zz");
        // first.left(3) starts a fourth frame that must wait for the rest of its bytes. The
        // unknown kind 0x40 is skipped without losing the frames around it.
        sim->sendRaw(first + unknown + event + first.left(3));
        QTRY_COMPARE(data.count(), 2);
        QTRY_COMPARE(events.count(), 1);
        // The first argument of both signals is the time stamp of the read that carried them.
        QCOMPARE(events.at(0).at(0).toLongLong(), data.at(1).at(0).toLongLong());
        QCOMPARE(bytes(events.at(0).at(1).value<ByteVector>()), event);
        sim->sendRaw(first.mid(3));
        QTRY_COMPARE(data.count(), 3);
        QCOMPARE(bytes(data.at(2).at(1).value<ByteVector>()), first);
    }

    void streamedSamplesArriveWhole()
    {
        QSignalSpy data(link.get(), &IpDevice::data);
        sim->setAimPath({ { 0, QPointF(100, 200) }, { 1000, QPointF(200, 300) } });
        // With the aim path set, write 0x80 makes the simulator stream samples; 0x81 is sent once
        // at least ten have come.
        QVERIFY(complete(writeRequest(0x80, 0, 0)).success);
        QTRY_VERIFY(data.count() >= 10);
        QVERIFY(complete(writeRequest(0x81, 0, 0)).success);
        for (const QList<QVariant>& signal : qAsConst(data)) {
            const QByteArray frame = bytes(signal.at(1).value<ByteVector>());
            // Every data frame is an 8-byte header plus 60 bytes, with the kind 0x10 at byte 2, so
            // no sample was cut or merged across reads.
            QCOMPARE(frame.size(), 8 + 60);
            QCOMPARE(quint8(frame.at(2)), quint8(0x10));
        }
    }

    // A response that comes after its request timed out is told from the answer of the next
    // request by what it carries itself.
    void lateResponseIsDropped_data()
    {
        QTest::addColumn<bool>("echo");
        QTest::addColumn<VendorRequest>("next");
        QTest::addColumn<QByteArray>("data");
        // With the request code echoed, the late 0xF1 answer is known by its code; without it, by
        // a direction or a length that does not fit the next request.
        QTest::newRow("told by the request code") << true << readRequest(0xFE, 4) << QByteArray::fromHex("22220000");
        QTest::newRow("told by the direction") << false << writeRequest(0xBA, 100, 21) << QByteArray();
        QTest::newRow("told by the length") << false << readRequest(0x52, 8) << QByteArray::fromHex("307500007801f000");
    }

    void lateResponseIsDropped()
    {
        QFETCH(bool, echo);
        QFETCH(VendorRequest, next);
        QFETCH(QByteArray, data);
        sim->setEchoRequestCode(echo);
        sim->identity().firmwareMinorVersion = 0x11111111;
        sim->identity().stubVersion = 0x2222;
        // A 400 ms delay against the request's 100 ms time-out makes 0xF1 time out, and its answer
        // arrives while the next request waits.
        sim->setSlowResponseDelay(400);
        sim->injectFault(Fault::SlowResponse, 0xF1);
        const VendorRequest timedOut = complete(readRequest(0xF1, 4, true, 100));
        QVERIFY(timedOut.timedOut);
        QVERIFY(!timedOut.success);
        // A timed-out request reports transferred -1 and no data.
        QCOMPARE(timedOut.transferred, -1);
        QVERIFY(timedOut.data.isEmpty());

        // The next request is answered after the late one: the late one must not complete it.
        const VendorRequest r = complete(next);
        QVERIFY(r.success);
        QCOMPARE(r.request, next.request);
        // 0xFE returns the stub version 0x2222 as 22 22 00 00, so the late 0xF1 bytes, 0x11111111,
        // would show if they had been taken.
        QCOMPARE(bytes(r.data), data);
        // A last 0xF1 with no time-out must also complete with success.
        QVERIFY(complete(readRequest(0xF1, 4)).success);
    }

    // The sensor dropped the answer of a timed-out request: the following requests complete with
    // their own answers, also when they have no time-out of their own.
    void droppedResponseNeverStalls_data()
    {
        QTest::addColumn<bool>("echo");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<VendorRequest>("next");
        QTest::addColumn<bool>("wrongDirection"); // the next answer's direction bit is wrong
        QTest::addColumn<QByteArray>("data");
        const QByteArray stub = QByteArray::fromHex("22220000");
        // Rows vary whether the code is echoed, how long to pause first and what the next request
        // is, so that each way of telling answers apart is used.
        QTest::newRow("next request at once") << true << 0 << readRequest(0xFE, 4) << false << stub;
        QTest::newRow("next request at once, no request code") << false << 0 << readRequest(0xFE, 4) << false << stub;
        QTest::newRow("next request a write") << false << 0 << writeRequest(0xBA, 100, 21) << false << QByteArray();
        QTest::newRow("next request of another length")
            << false << 0 << readRequest(0x52, 8) << false << QByteArray::fromHex("307500007801f000");
        // Shaped like an answer to the dropped reads, yet the only answer that will come.
        QTest::newRow("next answer with the wrong direction")
            << false << 0 << writeRequest(0xBA, 100, 21) << true << QByteArray();
        // A pause of 1100 ms puts the next request well after both time-outs.
        QTest::newRow("next request after a while") << true << 1100 << readRequest(0xFE, 4) << false << stub;
    }

    void droppedResponseNeverStalls()
    {
        QFETCH(bool, echo);
        QFETCH(int, pauseMs);
        QFETCH(VendorRequest, next);
        QFETCH(bool, wrongDirection);
        QFETCH(QByteArray, data);
        sim->setEchoRequestCode(echo);
        sim->identity().stubVersion = 0x2222;
        // The simulator drops its answers to the next two 0xF1 requests, so both time out after
        // 100 ms.
        sim->injectFault(Fault::DropResponse, 0xF1, 2);
        if (wrongDirection)
            sim->injectFault(Fault::WrongDirection, next.request);
        QVERIFY(complete(readRequest(0xF1, 4, true, 100)).timedOut);
        QVERIFY(complete(readRequest(0xF1, 4, true, 100)).timedOut);
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
        const VendorRequest r = complete(next);
        // That answer is the only one coming, so it must end the request as a failure rather than
        // leave it waiting.
        QCOMPARE(r.success, !wrongDirection);
        QCOMPARE(r.request, next.request);
        QVERIFY(!r.timedOut);
        QCOMPARE(bytes(r.data), data);
        // A following 0xFE shows the link is back to normal.
        QVERIFY(complete(readRequest(0xFE, 4)).success);
    }

    // A disconnect fails the pending request and forgets the half frame, so that the next
    // connection starts clean.
    void disconnectAndReconnect()
    {
        // 0xF1 gets no answer, so it is still pending when the link is closed.
        sim->injectFault(Fault::DropResponse, 0xF1);
        QSignalSpy done(link.get(), &IpDevice::requestCompleted);
        QSignalSpy disconnected(link.get(), &IpDevice::disconnected);
        QSignalSpy data(link.get(), &IpDevice::data);
        QVERIFY(link->vendorRequestAsync(readRequest(0xF1, 4)));
        QTRY_COMPARE(sim->requests().size(), 1);
        // Twenty bytes of a 68-byte data frame: a half frame left in the link's buffer.
        sim->sendRaw(SensorSimulator::frame(0x10, QByteArray(60, '\x02')).left(20));
        QTest::qWait(50);
        link->disconnectFromDevice();
        QTRY_COMPARE(disconnected.count(), 1);
        // Disconnecting completes the pending request exactly once, with failure, no time-out and
        // transferred -1.
        QCOMPARE(done.count(), 1);
        const VendorRequest failed = done.at(0).at(0).value<VendorRequest>();
        QVERIFY(!failed.success);
        QVERIFY(!failed.timedOut);
        QCOMPARE(failed.transferred, -1);
        QVERIFY(!link->requestPending());
        QTRY_VERIFY(!sim->clientConnected());

        QSignalSpy connected(link.get(), &IpDevice::connected);
        link->connectToDevice();
        QVERIFY(connected.wait(5000));
        QTRY_VERIFY(sim->clientConnected());
        SensorSimulator::Sample s;
        const QByteArray frame = SensorSimulator::frame(0x10, SensorSimulator::samplePacketHeader(s));
        // Had the 20 old bytes been kept, this frame would come out with them in front of it; it
        // must come out byte for byte as sent.
        sim->sendRaw(frame);
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(bytes(data.at(0).at(1).value<ByteVector>()), frame);
        QVERIFY(complete(readRequest(0xFE, 4)).success);
    }

    void sensorClosingTheLink()
    {
        QSignalSpy done(link.get(), &IpDevice::requestCompleted);
        QSignalSpy disconnected(link.get(), &IpDevice::disconnected);
        QSignalSpy error(link.get(), &IpDevice::error);
        // The simulator closes the connection on receiving 0x50.
        sim->injectFault(Fault::CloseLink, 0x50);
        QVERIFY(link->vendorRequestAsync(readRequest(0x50, 65, false)));
        QTRY_COMPARE(disconnected.count(), 1);
        // The pending read fails when the link goes down, and error is emitted once.
        QCOMPARE(done.count(), 1);
        QVERIFY(!done.at(0).at(0).value<VendorRequest>().success);
        QCOMPARE(error.count(), 1); // the peer closed: the socket reports it
    }

    // Input the driver would read at fixed offsets must be long enough. A packet that is too short
    // for its kind never reaches a receiver and costs a Warning entry, but its frame is intact, so
    // the link stays up and the next frame is handed on. A response longer than its read is
    // delivered whole.
    void badFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("withRequest");
        SensorSimulator::Sample s;
        const QByteArray header = SensorSimulator::samplePacketHeader(s);
        // Each row is a malformed packet of one kind, except the last, which is a too-long answer
        // to a pending 4-byte read.
        QTest::newRow("first data frame without packet type") << SensorSimulator::frame(0x10, "\0\0\0", 0) << false;
        QTest::newRow("sample packet header cut") << SensorSimulator::frame(0x10, header.left(40)) << false;
        QTest::newRow("no-aiming packet cut")
            << SensorSimulator::frame(0x10, SensorSimulator::noAimingPayload(0, 0, 0, 0, 0, 0, 0, 0, 0).left(20))
            << false;
        // A power event of 8 bytes, while malformedPacketsKeepTheLink shows that delivered events
        // carry at least 12.
        QTest::newRow("power event cut") << SensorSimulator::frame(0x20, QByteArray(8, '\0'), 0, 0, 0, 0xFE) << false;
        QTest::newRow("response longer than the read")
            << SensorSimulator::frame(0x80, QByteArray(5, 'x'), 0, 0, 0x80) << true;
    }

    void badFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, withRequest);
        EventLog log;
        QSignalSpy data(link.get(), &IpDevice::data);
        QSignalSpy events(link.get(), &IpDevice::eventData);
        QSignalSpy done(link.get(), &IpDevice::requestCompleted);
        QSignalSpy error(link.get(), &IpDevice::error);
        QSignalSpy disconnected(link.get(), &IpDevice::disconnected);
        if (withRequest) {
            // The simulator's own answer to 0x52 is dropped so that the row's frame answers the
            // read.
            sim->injectFault(Fault::DropResponse, 0x52);
            QVERIFY(link->vendorRequestAsync(readRequest(0x52, 4)));
            QTRY_COMPARE(sim->requests().size(), 1);
        }
        SensorSimulator::Sample s;
        const QByteArray good = SensorSimulator::frame(0x10, SensorSimulator::samplePacketHeader(s));
        // The good frame follows in the same write, so it is seen only if the link kept its place
        // in the stream after the bad one.
        sim->sendRaw(frame + good);
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(bytes(data.at(0).at(1).value<ByteVector>()), good);
        QCOMPARE(events.count(), 0);
        QCOMPARE(log.errors.size(), 0);
        // Each malformed packet costs one Warning; the oversized response costs none and completes
        // the read with all 5 bytes.
        QCOMPARE(log.warnings.size(), withRequest ? 0 : 1);
        QCOMPARE(done.count(), withRequest ? 1 : 0);
        if (withRequest) {
            const VendorRequest r = done.at(0).at(0).value<VendorRequest>();
            QVERIFY(r.success);
            QCOMPARE(bytes(r.data), QByteArray(5, 'x'));
        }
        QCOMPARE(error.count(), 0);
        QCOMPARE(disconnected.count(), 0);
        // The link is still connected and accepts a new request.
        QCOMPARE(link->socket()->state(), QAbstractSocket::ConnectedState);
        QVERIFY(complete(readRequest(0xFE, 4)).success);
    }

    // The same from the simulator's own stream: one malformed packet among good ones.
    void malformedPacketsKeepTheLink_data()
    {
        QTest::addColumn<StreamFault>("fault");
        QTest::newRow("first data frame with 20 header bytes") << StreamFault::ShortSampleHeader;
        QTest::newRow("short no-aiming packet") << StreamFault::ShortNoAiming;
        QTest::newRow("short power event") << StreamFault::ShortPowerEvent;
    }

    void malformedPacketsKeepTheLink()
    {
        QFETCH(StreamFault, fault);
        EventLog log;
        QSignalSpy data(link.get(), &IpDevice::data);
        QSignalSpy events(link.get(), &IpDevice::eventData);
        QSignalSpy error(link.get(), &IpDevice::error);
        sim->injectStreamFault(fault);
        // Three packets of the chosen kind; the injected fault spoils one of them, so two arrive.
        for (int i = 0; i < 3; ++i) {
            if (fault == StreamFault::ShortSampleHeader)
                sim->sendNextSample();
            else if (fault == StreamFault::ShortNoAiming)
                sim->sendNoAiming(0, quint32(i), 0);
            else
                sim->sendPowerEvent(93750, 0x0B00, 231);
        }
        // Good samples go out as data and good power events as eventData, so the two spies are
        // counted together.
        QTRY_COMPARE(data.count() + events.count(), 2);
        // Every delivered frame holds at least the 8-byte header plus 12 bytes.
        for (const QSignalSpy* spy : { &data, &events }) {
            for (const QList<QVariant>& signal : *spy)
                QVERIFY(signal.at(1).value<ByteVector>().size() >= 8 + 12);
        }
        QCOMPARE(log.warnings.size(), 1);
        QCOMPARE(log.errors.size(), 0);
        QCOMPARE(error.count(), 0);
        QVERIFY(sim->clientConnected());
        QVERIFY(complete(readRequest(0xFE, 4)).success);
    }

    // A sensor sending nothing but malformed packets must not fill the event log at its rate.
    void malformedPacketFloodIsSummarised()
    {
        EventLog log;
        QSignalSpy events(link.get(), &IpDevice::eventData);
        // All of the next 50 power events are cut short, and the 51st is sent whole.
        sim->injectStreamFault(StreamFault::ShortPowerEvent, 50);
        for (int i = 0; i < 50; ++i)
            sim->sendPowerEvent(93750, 0x0B00, 231);
        sim->sendPowerEvent(93750, 0x0B00, 231);
        // The single good event arrives, and of the 50 bad ones only the first gave a Warning.
        QTRY_COMPARE(events.count(), 1);
        QCOMPARE(log.warnings.size(), 1);

        // After the report interval, the next malformed packet writes a new Warning that sums up
        // those held back since the first.
        QTest::qWait(IpDevice::MalformedReportIntervalMs + 50);
        sim->injectStreamFault(StreamFault::ShortPowerEvent);
        sim->sendPowerEvent(93750, 0x0B00, 231);
        sim->sendPowerEvent(93750, 0x0B00, 231);
        QTRY_COMPARE(events.count(), 2);
        QCOMPARE(log.warnings.size(), 2);
        // 49 is the 50 malformed packets less the one already reported.
        QVERIFY2(log.warnings.at(1).contains(QLatin1String("49 more")), qPrintable(log.warnings.at(1)));
        QVERIFY(sim->clientConnected());
    }

    void simulatorMisbehaviour_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("linkClosed");
        // Each fault spoils the answer to one 0x52 read. All but the oversized one fail it, and no
        // row closes the link.
        QTest::newRow("short response") << Fault::ShortResponse << false << false;
        QTest::newRow("failed status") << Fault::FailStatus << false << false;
        QTest::newRow("wrong direction") << Fault::WrongDirection << false << false;
        // A real sensor may answer longer than asked; the driver reads what it asked for.
        QTest::newRow("oversized response") << Fault::OversizedResponse << true << false;
    }

    void simulatorMisbehaviour()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, success);
        QFETCH(bool, linkClosed);
        EventLog log;
        sim->injectFault(fault, 0x52);
        const VendorRequest r = complete(readRequest(0x52, 8));
        QCOMPARE(r.success, success);
        // The oversized answer comes back whole: the 8 bytes asked for plus 16 more.
        if (fault == Fault::OversizedResponse)
            QCOMPARE(r.data.size(), 8 + 16);
        // No row closes the link, so no Error entry is expected, and a second 0x52 read must
        // succeed.
        QCOMPARE(log.errors.size(), linkClosed ? 1 : 0);
        if (!linkClosed)
            QVERIFY(complete(readRequest(0x52, 8)).success);
    }

    // A frame that announces more bytes than it carries swallows what follows; the link keeps
    // waiting without reading beyond what arrived, and a time-out ends the request.
    void truncatedFrameEndsInTimeOut()
    {
        sim->injectFault(Fault::TruncatedFrame, 0x52);
        // The 200 ms time-out ends the wait for bytes that never come.
        const VendorRequest r = complete(readRequest(0x52, 8, true, 200));
        QVERIFY(r.timedOut);
    }

    void randomBytesNeverCrash()
    {
        EventLog log;
        QSignalSpy data(link.get(), &IpDevice::data);
        QSignalSpy events(link.get(), &IpDevice::eventData);
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator random(20261214);
        // Stops early if the simulator no longer has a client.
        for (int round = 0; round < 40 && sim->clientConnected(); ++round) {
            QByteArray chunk(random.bounded(1, 300), '\0');
            for (char& c : chunk)
                c = char(random.bounded(256));
            // Mostly plausible kinds, so that the link also walks lengths and payloads.
            if (chunk.size() > 2)
                chunk[2] = char(QVector<int> { 0x10, 0x20, 0x80, 0x33 }.at(random.bounded(4)));
            sim->sendRaw(chunk);
            QTest::qWait(5);
        }
        // Lets the last chunks be read before the signals are checked.
        QTest::qWait(50);
        for (const QSignalSpy* spy : { &data, &events }) {
            for (const QList<QVariant>& signal : *spy) {
                const ByteVector frame = signal.at(1).value<ByteVector>();
                QVERIFY(frame.size() >= 8);
                // Whatever was delivered is a whole frame: 8 header bytes plus the payload length
                // stored low byte first in bytes 6 and 7.
                QCOMPARE(frame.size(), 8 + int(frame.at(6) | (frame.at(7) << 8)));
            }
        }
    }

    // Wi-Fi passwords travel in requests 0x58 and 0x56 and in the response to 0x58; a recording
    // never holds them.
    void recordingMasksSecrets_data()
    {
        QTest::addColumn<int>("split");
        QTest::newRow("response in one read") << 0;
        QTest::newRow("response split inside its header") << 4;
        // Split points: 0 sends the answer at once, 4 cuts inside the 8-byte header, and 13 cuts
        // five bytes into the password.
        QTest::newRow("response split inside the password") << 13;
    }

    void recordingMasksSecrets()
    {
        QFETCH(int, split);
        Diagnostics recorder;
        recorder.start();
        const QByteArray password = "correct-horse-42";
        const QByteArray profilePassword = "battery-staple-9";
        sim->wifi().accessPointPassword = password;

        // In the profile write 0x56, the index carries the password's length and the data carries
        // the name followed by the password.
        QVERIFY(complete(writeRequest(0x56, 4, quint16(profilePassword.size()), "club" + profilePassword)).success);
        if (split == 0) {
            const VendorRequest r = complete(readRequest(0x58, 64, false));
            QCOMPARE(bytes(r.data), password);
        } else {
            sim->injectFault(Fault::DropResponse, 0x58);
            QSignalSpy done(link.get(), &IpDevice::requestCompleted);
            QVERIFY(link->vendorRequestAsync(readRequest(0x58, 64, false)));
            // Two requests so far: the profile write and this read.
            QTRY_COMPARE(sim->requests().size(), 2);
            const QByteArray response = SensorSimulator::frame(0x80, password, 0, 0, 0x80);
            sim->sendRaw(response.left(split));
            QTest::qWait(50);
            sim->sendRaw(response.mid(split));
            QVERIFY(done.wait(5000));
            QCOMPARE(bytes(done.at(0).at(0).value<VendorRequest>().data), password);
        }
        QCOMPARE(complete(readRequest(0xF1, 4)).success, true);
        recorder.stop();

        QFile f(recorder.file()->fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // No five bytes of either password, wherever the reads cut the response.
        for (const QByteArray& secret : { password, profilePassword }) {
            // Every 5-byte run of either password is looked for, so no piece of a secret may
            // remain in the file.
            for (int at = 0; at + 5 <= secret.size(); ++at)
                QVERIFY2(!file.contains(secret.mid(at, 5)), secret.mid(at, 5).constData());
        }
        // The password's place holds MaskByte repeated for its full length.
        QVERIFY(file.contains(QByteArray(password.size(), Diagnostics::MaskByte)));
        // Everything else stays as it was: the request 0xF1 and its response are readable.
        QVERIFY(file.contains(QByteArray::fromHex("80f1000000000400")));
        // The 0xF1 request and its answer stay readable, so masking touches only the password
        // requests and answers.
        QVERIFY(file.contains(SensorSimulator::frame(0x80, QByteArray::fromHex("03000000"), 0, 0, 0x80, 0xF1)));
    }

    // A password read that timed out is answered long after: whatever comes on that connection
    // may be the password, and none of it reaches the recording.
    void lateSecretReplyStaysMasked_data()
    {
        QTest::addColumn<bool>("echo");
        QTest::addColumn<VendorRequest>("next");
        // With echo, the late answer is matched to 0x58 and dropped. Without echo, it completes
        // the next read, so r.data equals the password exactly when echo is false.
        QTest::newRow("matched to the password read") << true << readRequest(0xF1, 4);
        // Nothing tells the late answer from the next one: it completes the next request, as the
        // sensor's own answer order would have it.
        QTest::newRow("taken by the next request") << false << readRequest(0x52, 8, false);
    }

    void lateSecretReplyStaysMasked()
    {
        QFETCH(bool, echo);
        QFETCH(VendorRequest, next);
        Diagnostics recorder;
        recorder.start();
        const QByteArray password = "correct-horse-42";
        sim->wifi().accessPointPassword = password;
        sim->setEchoRequestCode(echo);
        // A 1500 ms delay against a 50 ms time-out. The next request may wait up to 10 s, because
        // its answer comes after the password's.
        sim->setSlowResponseDelay(1500);
        sim->injectFault(Fault::SlowResponse, 0x58);
        QVERIFY(complete(readRequest(0x58, 64, false, 50)).timedOut);
        // Answered in order: the next request completes only after the password came.
        const VendorRequest r = complete(next, 10000);
        QVERIFY(r.success);
        QCOMPARE(r.request, next.request);
        QCOMPARE(r.data == ByteVector::fromByteArray(password), !echo);
        QVERIFY(complete(readRequest(0xFE, 4)).success);
        recorder.stop();

        QFile f(recorder.file()->fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // Four-byte runs this time, a finer check than in recordingMasksSecrets, since the
        // password may reach the recording as the answer to another request.
        for (int at = 0; at + 4 <= password.size(); ++at)
            QVERIFY2(!file.contains(password.mid(at, 4)), password.mid(at, 4).constData());
        QVERIFY(file.contains(QByteArray(password.size(), Diagnostics::MaskByte)));
    }

    void linkEventsAreRecorded()
    {
        Diagnostics recorder;
        recorder.start();
        link->disconnectFromDevice();
        QTRY_VERIFY(!sim->clientConnected());
        QSignalSpy connected(link.get(), &IpDevice::connected);
        link->connectToDevice();
        QVERIFY(connected.wait(5000));
        recorder.stop();
        QFile f(recorder.file()->fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // disconnect (3), disconnected (4), connect (1) with 127.0.0.2 and the port, connected (2)
        QVector<int> kinds;
        // Records start at offset 11. Each is 10 bytes with a little-endian 16-bit kind at its
        // start, and a connect record, kind 1, has 6 more bytes: the address and the port.
        for (int at = 11; at + 10 <= file.size();) {
            const int kind = qFromLittleEndian<qint16>(file.constData() + at);
            kinds << kind;
            at += 10 + (kind == 1 ? 6 : 0);
            if (kind == 1) {
                QByteArray port(2, '\0');
                qToLittleEndian(quint16(sim->tcpPort()), port.data());
                QCOMPARE(file.mid(at - 6, 6), QByteArray::fromHex("0200007f") + port);
            }
            QVERIFY(kind >= 1 && kind <= 4);
        }
        // Disconnect, disconnected, connect and connected, in that order, and nothing else.
        QCOMPARE(kinds, (QVector<int> { 3, 4, 1, 2 }));
    }
};

QTEST_GUILESS_MAIN(TestIpLink)
#include "test_iplink.moc"
