/*
 * Runs a sensor simulator, connects a real IpDevice to it over TCP, then sends vendor requests and
 * checks the replies, the simulator's stored state and the streamed frames byte by byte. Each test
 * gets a fresh simulator and link from init(). complete() turns an asynchronous request into a
 * blocking call by waiting on requestCompleted. payloads() splits received data frames into
 * sequence and link payload, which the stream, preview and no-aiming tests read with the
 * little-endian helpers u16, u32 and f32.
 */
#include "devices/ipdevice.h"
#include "support/sensorsimulator.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <memory>

// The sensor simulator is the partner of every network device test: its packets must have the
// layout the wireless driver reads. These checks read its bytes at the sensor protocol's offsets,
// through the real network link.
namespace {

// Reads two little-endian bytes starting at offset at; there is no bounds check, so callers must
// keep at + 2 within the array.
quint16 u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
float f32(const QByteArray& b, int at)
{
    // The float is rebuilt from its little-endian bit pattern; copying the bits with memcpy rather
    // than casting the pointer keeps the read well defined.
    const quint32 bits = u32(b, at);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Builds an outgoing request with a requested length of 0 and the payload as its data; the
// defaults let write(0x80) send a bare command.
VendorRequest write(quint8 code, quint16 value = 0, quint16 index = 0, const QByteArray& payload = QByteArray())
{
    return VendorRequest(code, value, index, 0, ByteVector::fromByteArray(payload));
}

// With exactLength false a shorter reply still succeeds. For example, "password" asks for 64 bytes
// and expects 16, and "no profiles" asks for 707 and gets none.
VendorRequest read(quint8 code, quint16 length)
{
    VendorRequest r(code, 0, 0, length);
    r.exactLength = false;
    return r;
}

} // namespace

class TestIpSimulator : public QObject {
    Q_OBJECT

    std::unique_ptr<SensorSimulator> sim;
    std::unique_ptr<IpDevice> link;

    VendorRequest complete(const VendorRequest& r)
    {
        // The spy is created before sending so a completion emitted right after the call is not
        // missed.
        QSignalSpy done(link.get(), &IpDevice::requestCompleted);
        // On refusal or a 5 second timeout a default-constructed request is returned; otherwise
        // the first argument of the first completion.
        if (!link->vendorRequestAsync(r) || !done.wait(5000))
            return VendorRequest();
        return done.at(0).at(0).value<VendorRequest>();
    }

    // Link payloads (frame bytes from 8 on) of the data frames received, with their sequence.
    QList<QPair<quint16, QByteArray>> payloads(const QSignalSpy& spy)
    {
        QList<QPair<quint16, QByteArray>> out;
        for (const QList<QVariant>& signal : spy) {
            // Argument 1 is the frame; its first two bytes are the sequence number and the link
            // payload starts at byte 8.
            const QByteArray frame = signal.at(1).value<ByteVector>().toByteArray();
            out.append({ u16(frame, 0), frame.mid(8) });
        }
        return out;
    }

private slots:
    // Registers the device types so QSignalSpy and QFETCH can carry VendorRequest and ByteVector
    // values.
    void initTestCase() { kq::registerDeviceMetaTypes(); }

    void init()
    {
        sim.reset(new SensorSimulator);
        // The simulator must be listening before the link is given its address and port.
        QVERIFY(sim->start());
        link.reset(new IpDevice);
        link->update_ip(sim->address());
        link->update_port(sim->tcpPort());
        QSignalSpy connected(link.get(), &IpDevice::connected);
        link->connectToDevice();
        QVERIFY(connected.wait(5000));
        // The link's connected signal can arrive before the simulator has registered the client,
        // so this waits for the simulator side too.
        QTRY_VERIFY(sim->clientConnected());
    }

    void cleanup()
    {
        // The link is destroyed first, so the client side closes while the simulator is still
        // running.
        link.reset();
        sim.reset();
    }

    // Each row is a request plus the exact reply expected; the whole reply is compared, so its
    // length matters too.
    void initialisationAnswers_data()
    {
        QTest::addColumn<VendorRequest>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("stop stream") << write(0x81, 0xFFFF) << QByteArray();
        // The reply is 33 fixed bytes plus 8 text bytes, 41 in all, shorter than the 65 requested.
        QTest::newRow("device information") << read(0x50, 65)
                                            << QByteArray::fromHex("0a1b2c3d4e5f6071"
                                                                   "00000000"
                                                                   "0100"
                                                                   "1600"
                                                                   "0000"
                                                                   "0000"
                                                                   "1100"
                                                                   "0000"
                                                                   "00"
                                                                   "02"
                                                                   "a0b1c2d3e4f5"
                                                                   "08")
                + QByteArray("QZW-4E5F");
        QTest::newRow("minor version") << read(0xF1, 4) << QByteArray::fromHex("03000000");
        QTest::newRow("stub version") << read(0xFE, 4) << QByteArray::fromHex("0a000000");
        // The 24 + 16 + 4 bytes give exactly the 44 requested.
        QTest::newRow("wifi module version") << read(0x57, 44)
                                             << QByteArray(24, '\0')
                + QByteArray::fromHex("02000000"
                                      "0b000000"
                                      "00000000"
                                      "01000000")
                + QByteArray(4, '\0');
        QTest::newRow("password") << read(0x58, 64) << QByteArray("aiming-sensor-pw");
        QTest::newRow("channel") << read(0x59, 1) << QByteArray::fromHex("06");
        QTest::newRow("own address") << read(0x5A, 4) << QByteArray::fromHex("0104a8c0");
        QTest::newRow("optics") << read(0x52, 8)
                                << QByteArray::fromHex("30750000"
                                                       "7801"
                                                       "f000");
        QTest::newRow("no profiles") << read(0x54, 707) << QByteArray();
        QTest::newRow("not joined") << read(0x5C, 38) << QByteArray(6, '\0');
    }

    void initialisationAnswers()
    {
        QFETCH(VendorRequest, request);
        QFETCH(QByteArray, reply);
        const VendorRequest r = complete(request);
        QVERIFY(r.success);
        QCOMPARE(r.data.toByteArray(), reply);
    }

    void wifiWritesAreKept()
    {
        QVERIFY(complete(write(0x58, 0, 0, "new-password")).success);
        QVERIFY(complete(write(0x59, 0, 0, "\x0b")).success);
        QVERIFY(complete(write(0x5A, 0, 0, QByteArray::fromHex("0a00000a"))).success);
        QVERIFY(complete(write(0xBA, 1, 39)).success);
        // The last index bytes of the payload are the password and the rest the name:
        // "clubpassword" with 8 stores profile "club" with an 8-byte password.
        QVERIFY(complete(write(0x56, 4, 8, "clubpassword")).success);
        QCOMPARE(complete(write(0x56, 4, 0, "open")).transferred, 1);
        QVERIFY(!complete(write(0x56, 4, 3, "clubpwd")).success); // password of 3 bytes
        QCOMPARE(sim->wifi().accessPointPassword, QByteArray("new-password"));
        QCOMPARE(sim->wifi().channel, quint8(11));
        QCOMPARE(sim->wifi().accessPointAddress, QHostAddress(QStringLiteral("10.0.0.10")));
        QCOMPARE(sim->wifi().mode, quint8(1));
        // The length 14 is passed explicitly because the literal holds zero bytes and would
        // otherwise stop at the first one.
        QCOMPARE(complete(read(0x54, 707)).data.toByteArray(),
            QByteArray("\x00\x01\x04"
                       "club"
                       "\x01\x00\x04"
                       "open",
                14));
        QVERIFY(complete(write(0x55, 0, 0)).success);
        // Repeating the same removal fails, and the remaining record below keeps its bytes
        // unchanged.
        QVERIFY(!complete(write(0x55, 0, 0)).success);
        QCOMPARE(complete(read(0x54, 707)).data.toByteArray(),
            QByteArray("\x01\x00\x04"
                       "open",
                7));
    }

    // The sample clock counts 5 ticks per millisecond from a settable start, in sample and
    // no-aiming packets alike, and wraps at 2^32.
    void streamFollowsTheScript_data()
    {
        QTest::addColumn<quint32>("clockStart");
        QTest::newRow("clock from 0") << quint32(0);
        // Starts 2000 ticks below the wrap; at 5 ticks per ms the clock wraps after 400 ms, about
        // sample 40 at 100 Hz.
        QTest::newRow("clock across the wrap") << quint32(0xFFFFFFFFu - 2000);
    }

    void streamFollowsTheScript()
    {
        QFETCH(quint32, clockStart);
        sim->setClockStart(clockStart);
        sim->setSampleRate(100);
        // The point at 500 ms is marked false, so from 500 to 600 ms the simulator sends no-aiming
        // packets instead of samples.
        sim->setAimPath({ { 0, QPointF(100, 200) }, { 400, QPointF(140, 240) }, { 500, QPointF(0, 0), false },
            { 600, QPointF(150, 250) } });
        sim->addShot(253, 2500);
        QSignalSpy data(link.get(), &IpDevice::data);
        QVERIFY(complete(write(0x80)).success);
        // 70 packets are 60 samples plus the 10 no-aiming packets of the 500 to 600 ms gap.
        QTRY_VERIFY_WITH_TIMEOUT(sim->samplesSent() + sim->noAimingSent() >= 70, 10000);
        QVERIFY(complete(write(0x81)).success);
        // After the stop command the count is taken, and 50 ms later it must not have grown.
        const int sent = sim->samplesSent() + sim->noAimingSent();
        QTest::qWait(50);
        QCOMPARE(sim->samplesSent() + sim->noAimingSent(), sent);

        int samples = 0;
        int noAiming = 0;
        for (const auto& [sequence, p] : payloads(data)) {
            QCOMPARE(sequence, quint16(0));
            // Type byte 7 marks a 32-byte no-aiming packet with its clock at offset 8.
            if (p.at(4) == 7) {
                QCOMPARE(p.size(), 32);
                // Unsigned subtraction gives the right tick count even after the clock wrapped.
                const quint32 ticks = u32(p, 8) - clockStart;
                QCOMPARE(ticks % 50, quint32(0));
                // At 100 Hz a packet every 10 ms is 50 ticks, so k is the packet index; 50 to 59
                // is the 500 to 590 ms gap.
                const quint32 k = ticks / 50;
                QVERIFY2(k >= 50 && k < 60, QByteArray::number(k).constData());
                ++noAiming;
                continue;
            }
            QCOMPARE(p.size(), 60);
            QCOMPARE(int(p.at(4)), 2);
            QCOMPARE(u32(p, 0), quint32(60));
            const quint32 k = u16(p, 28);
            // Sample index sits at 28 and its clock at 30; for example k = 3 from clock 0 gives
            // 150.
            QCOMPARE(u32(p, 30), quint32(clockStart + k * 50));
            const double t = k * 10.0;
            // Between the first two points the position rises 0.1 per ms, e.g. k = 10, t = 100
            // gives (110, 210). It is held at (140, 240) until 500 ms and is (150, 250) from 600
            // ms on.
            const QPointF expected = t < 400 ? QPointF(100 + t / 10, 200 + t / 10)
                : t < 500                    ? QPointF(140, 240)
                                             : QPointF(150, 250);
            QCOMPARE(f32(p, 18), float(expected.x()));
            QCOMPARE(f32(p, 22), float(expected.y()));
            QCOMPARE(int(p.at(5)) & 1, 1);
            // The shot at 253 ms shows its 2500 in sample 25 only; every other sample carries 10.
            QCOMPARE(u16(p, 34), quint16(k == 25 ? 2500 : 10));
            // Odd samples carry the identity's power word, even ones 231.
            QCOMPARE(u16(p, 54), quint16(k % 2 ? sim->identity().powerWord : 231));
            ++samples;
        }
        QCOMPARE(noAiming, 10);
        QVERIFY(samples >= 60);
    }

    void previewInCalibrationPreviewMode()
    {
        // 20 × 15 gives 300 preview bytes, announced in the first frame as 60 + 300 with width at
        // 12 and height at 14.
        sim->setPreviewSize(20, 15);
        QVERIFY(complete(write(0xC1, 5)).success);
        QSignalSpy data(link.get(), &IpDevice::data);
        sim->sendNextSample();
        // Three frames assume the 300 bytes need exactly two chunks: a full PreviewChunk, then the
        // remainder, with sequences 1 and 2.
        QTRY_COMPARE(data.count(), 3);
        const auto frames = payloads(data);
        QCOMPARE(frames.at(0).first, quint16(0));
        QCOMPARE(u32(frames.at(0).second, 0), quint32(60 + 300));
        QCOMPARE(u16(frames.at(0).second, 12), quint16(20));
        QCOMPARE(u16(frames.at(0).second, 14), quint16(15));
        QCOMPARE(frames.at(1).first, quint16(1));
        QCOMPARE(frames.at(1).second.size(), SensorSimulator::PreviewChunk);
        QCOMPARE(frames.at(2).first, quint16(2));
        QCOMPARE(frames.at(2).second.size(), 300 - SensorSimulator::PreviewChunk);
    }

    void powerEventAndNoAiming()
    {
        QSignalSpy events(link.get(), &IpDevice::eventData);
        QSignalSpy data(link.get(), &IpDevice::data);
        sim->sendPowerEvent(93750 * 30, 0x4AF0, 215);
        sim->sendNoAiming(0x0102, 77, 93750 * 5, 40);
        QTRY_COMPARE(events.count(), 1);
        QTRY_COMPARE(data.count(), 1);
        // Event frames carry the event payload from byte 8, so the power event's fields are read
        // at 8 + 4, 8 + 8 and 8 + 10.
        const QByteArray e = events.at(0).at(1).value<ByteVector>().toByteArray();
        QCOMPARE(quint8(e.at(2)), quint8(0x20));
        QCOMPARE(quint8(e.at(5)), quint8(0xFE));
        QCOMPARE(u32(e, 8 + 4), quint32(93750 * 30));
        QCOMPARE(u16(e, 8 + 8), quint16(0x4AF0));
        QCOMPARE(u16(e, 8 + 10), quint16(215));
        const QByteArray p = payloads(data).at(0).second;
        QCOMPARE(int(p.at(4)), 7);
        // The sendNoAiming arguments reappear at payload offsets 6, 8, 16 and 20.
        QCOMPARE(u16(p, 6), quint16(0x0102));
        QCOMPARE(u32(p, 8), quint32(77));
        QCOMPARE(u32(p, 16), quint32(93750 * 5));
        QCOMPARE(u16(p, 20), quint16(40));
        QCOMPARE(u16(p, 28), sim->identity().powerWord);
    }

    void runModeCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("answersSearches");
        // Columns: whether the request succeeds, whether the link is closed, and whether the
        // simulator still counts as powered on.
        QTest::newRow("switch off") << int(SensorSimulator::SwitchOffCommand) << true << true << false;
        QTest::newRow("restart") << int(SensorSimulator::RestartCommand) << true << true << true;
        QTest::newRow("unknown number") << 0x1234 << false << false << true;
    }

    void runModeCommands()
    {
        QFETCH(int, command);
        QFETCH(bool, success);
        QFETCH(bool, closed);
        QFETCH(bool, answersSearches);
        QSignalSpy disconnected(link.get(), &IpDevice::disconnected);
        QCOMPARE(complete(write(0x5B, quint16(command))).success, success);
        if (closed)
            QTRY_COMPARE(disconnected.count(), 1);
        else
            QVERIFY(sim->clientConnected());
        QCOMPARE(sim->poweredOff(), !answersSearches);
    }

    void firmwareUpdateThroughTheRunningFirmware()
    {
        // The 22-byte text repeated 20 times gives 440 bytes, sent as chunks at offsets 0 and 244,
        // the second 196 bytes long.
        const QByteArray image = QByteArray("placeholder test image").repeated(20);
        QByteArray length(4, '\0');
        qToLittleEndian(quint32(image.size()), length.data());
        // Value 2 picks the slot and the payload gives the total length; each chunk is prefixed
        // with its 4-byte offset, and 0xFD finishes the upload.
        QVERIFY(complete(write(0xFB, 2, 0, length)).success);
        for (int at = 0; at < image.size(); at += 244) {
            QByteArray offset(4, '\0');
            qToLittleEndian(quint32(at), offset.data());
            QVERIFY(complete(write(0xFC, 0, 0, offset + image.mid(at, 244))).success);
        }
        QVERIFY(complete(write(0xFD)).success);
        QCOMPARE(sim->writtenImages().value(2), image);

        // A chunk at the wrong offset is refused.
        QVERIFY(complete(write(0xFB, 0, 0, length)).success);
        // The first chunk of a new upload is offered at offset 4 instead of 0; after this refusal
        // the finish fails and slot 0 stays empty.
        QVERIFY(!complete(write(0xFC, 0, 0, QByteArray::fromHex("04000000") + "abcd")).success);
        QVERIFY(!complete(write(0xFD)).success);
        QVERIFY(!sim->writtenImages().contains(0));
    }

    void stubAnswers()
    {
        sim->identity().stub = true;
        sim->identity().firmwareVersion = 21;
        const VendorRequest info = complete(read(0x14, 42));
        QVERIFY(info.success);
        const QByteArray d = info.data.toByteArray();
        QCOMPARE(d.size(), 42);
        QCOMPARE(u16(d, 22), quint16(1));
        QCOMPARE(u16(d, 24), quint16(10));
        QCOMPARE(u16(d, 26), quint16(64));
        QCOMPARE(u16(d, 28), quint16(252));
        QCOMPARE(d.mid(34, 8), sim->identity().serial);
        // The last word, 0x0015, is the firmware version 21 set above.
        QCOMPARE(complete(read(0x15, 8)).data.toByteArray(),
            QByteArray::fromHex("2412"
                                "1720"
                                "0100"
                                "1500"));
        QVERIFY(complete(write(0x10)).success);
        // The address combines index and value: 0x0801 << 16 | 0x2000 gives 0x08012000.
        QVERIFY(complete(write(0x11, 0x2000, 0x0801, "section")).success);
        QCOMPARE(sim->stubFlash().value(0x08012000), QByteArray("section"));
        QVERIFY(!complete(read(0x50, 65)).success); // the stub knows no device information
    }
};

// Runs without a GUI; the core event loop still drives the sockets, spies and timers.
QTEST_GUILESS_MAIN(TestIpSimulator)
#include "test_ipsimulator.moc"
