/*
 * Drives the wireless driver through a UsbDevice on a scripted FakeUsbBackend that is installed as
 * the backend for the whole run. The test plugs the device, queues a control reply for each
 * initialisation request in the order the driver sends them, and checks the resulting driver state
 * against that control-transfer log. It then completes one bulk read to get a streamed sample, and
 * checks that unbinding sends one synchronous stop and closes the device.
 */
#include "fakeusbbackend.h"
#include "kavriqzwfixture.h"

#include "devices/firmwaremanager.h"
#include "devices/kavriqzw.h"
#include "devices/usbdevice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The wireless driver on the real USB transport, with the scripted bus underneath: completions come
// from the bus's event thread and reach the driver as queued calls, data through the reader thread.
namespace {

// The vendor and product match the ids UsbDevice is built with below.
const UsbPresentDevice wireless { 0x1224, 0x2017, QStringLiteral("1-5") };
const QString wirelessClass = QStringLiteral("{A5DCBF10-6530-11D2-901F-00C04FB951ED}");

// Little-endian byte order: le16(0x1234) gives 34 12.
ByteVector le16(quint16 v)
{
    return ByteVector { quint8(v), quint8(v >> 8) };
}

// Low half first: le32(0xC0A80401) gives 01 04 A8 C0, which the driver reads back as 192.168.4.1.
ByteVector le32(quint32 v)
{
    return le16(quint16(v)) + le16(quint16(v >> 16));
}

// A reply with the default status and optional IN data.
FakeUsbBackend::ControlReply ok(const ByteVector& in = {})
{
    FakeUsbBackend::ControlReply r;
    r.in = in;
    return r;
}

FakeUsbBackend::ControlReply stall()
{
    FakeUsbBackend::ControlReply r;
    r.status = UsbStatus::Stall;
    return r;
}

} // namespace

class TestKavriQZWUsb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void initialiseStreamAndUnbind();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FirmwareManager> m_manager;
    std::unique_ptr<FakeUsbBackend> m_bus;
};

void TestKavriQZWUsb::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(makeWirelessContainers(m_dir.path(), 4, 4, 4));
    m_manager.reset(new FirmwareManager(nullptr, m_dir.path()));
    QCOMPARE(m_manager->firmwareList()->count(), 3);
    m_bus.reset(new FakeUsbBackend);
    // The backend must be installed before any UsbDevice exists; cleanupTestCase removes it before
    // the bus is deleted.
    UsbBackend::setInstance(m_bus.get());
}

void TestKavriQZWUsb::cleanupTestCase()
{
    // The instance is cleared first, so no pointer to the deleted bus remains.
    UsbBackend::setInstance(nullptr);
    m_bus.reset();
}

void TestKavriQZWUsb::initialiseStreamAndUnbind()
{
    m_bus->plug(wireless, false);
    UsbEndpoint in;
    in.address = 0x81;
    in.type = UsbTransferType::Bulk;
    in.maxPacketSize = 512;
    // A single bulk IN endpoint, 0x81, which carries the streamed data.
    m_bus->setEndpoints({ in });

    // 8 serial bytes, 4 zero bytes, six 16-bit words and 2 bytes make up the 26 bytes named below.
    ByteVector info = ByteVector::fromByteArray(QByteArray::fromHex("0a1b2c3d4e5f6071")) + ByteVector(4, 0) + le16(1)
        + le16(22) + le16(0) + le16(0) + le16(17) + le16(0) + ByteVector { 0, 2 };
    // Replies are used in queue order, so this order must match the driver's request order
    // exactly.
    m_bus->queueReply(stall()); // 0x1F: the main firmware runs
    m_bus->queueReply(ok()); // 0x81
    m_bus->queueReply(ok(info)); // 0x50: 26 bytes
    m_bus->queueReply(ok(le32(5))); // 0xF1
    m_bus->queueReply(ok(le16(10) + le16(0))); // 0xFE
    ByteVector wifi(24, 0);
    // 24 zero bytes followed by five 32-bit words.
    wifi += le32(2) + le32(11) + le32(0) + le32(1) + ByteVector(4, 0);
    m_bus->queueReply(ok(wifi)); // 0x57
    m_bus->queueReply(ok(ByteVector::fromByteArray("ap-password"))); // 0x58
    m_bus->queueReply(ok(ByteVector { 3 })); // 0x59
    m_bus->queueReply(ok(le32(0xC0A80401))); // 0x5A
    // The two 16-bit values 370 and 244 come back as opticalCenter.
    m_bus->queueReply(ok(le32(30000) + le16(370) + le16(244))); // 0x52
    m_bus->queueReply(ok(ByteVector { 1, 0, 3, 'a', 'b', 'c' })); // 0x54
    m_bus->queueReply(ok(ByteVector { 0, 0, 0, 0, 0, 0 })); // 0x5C
    // Every later request is answered with an empty success.

    auto device = std::make_unique<UsbDevice>(usbInterfacePath(wireless, wirelessClass), 0x1224, 0x2017);
    KavriQZW qzw;
    // set_device opens the device before it returns, as the next checks show.
    qzw.set_device(device.get());
    QCOMPARE(qzw.usbDevice(), device.get());
    QVERIFY(device->opened());
    QTRY_VERIFY(qzw.initialized());
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QVERIFY(!qzw.error());
    QCOMPARE(qzw.getAccessPointIP(), QStringLiteral("192.168.4.1"));
    QCOMPARE(qzw.getAccessPointChannel(), 3);
    QCOMPARE(qzw.opticalCenter(), QPoint(370, 244));
    QCOMPARE(qzw.wlanProfiles()->count(), 1);

    const auto calls = m_bus->controlCalls();
    QVector<quint8> codes;
    for (const auto& c : calls)
        codes << c.setup.request;
    QCOMPARE(
        codes.mid(0, 12), (QVector<quint8> { 0x1F, 0x81, 0x50, 0xF1, 0xFE, 0x57, 0x58, 0x59, 0x5A, 0x52, 0x54, 0x5C }));
    // By the USB standard, 0xC0 is a vendor device-to-host request and 0x40 a vendor
    // host-to-device request.
    QCOMPARE(calls[2].setup.requestType, quint8(0xC0));
    QCOMPARE(calls[1].setup.requestType, quint8(0x40));
    QVERIFY(codes.mid(12).contains(0xBA));

    // Start the stream: polling comes on before the start request.
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    QSignalSpy flow(&qzw, &KavriQZW::flowReset);
    KavriQZW::FirmwareState s = qzw.state();
    s.started = true;
    qzw.setState(s);
    QTRY_VERIFY(qzw.started());
    QVERIFY(device->pollingEnabled());
    // The test waits until the device has as many bulk reads pending as UsbDevice::ReadsInFlight.
    QTRY_COMPARE(m_bus->readsInFlight(), UsbDevice::ReadsInFlight);
    QTest::qWait(150); // past the ignore window the start request opened

    // The helper copies the value's bytes exactly as they are held in memory.
    auto bytesOf = [](const auto& v) { return QByteArray(reinterpret_cast<const char*>(&v), int(sizeof v)); };
    QByteArray header(60, 0);
    header.replace(0, 4, bytesOf(quint32(60)));
    header[4] = 2;
    header[5] = 1;
    header.replace(18, 4, bytesOf(410.5f));
    header.replace(22, 4, bytesOf(233.25f));
    header.replace(44, 2, bytesOf(quint16(3072)));
    header.replace(46, 2, bytesOf(quint16(2048)));
    header.replace(48, 2, bytesOf(quint16(2048)));
    // completeRead finishes one pending bulk read with a leading 0 byte followed by the 60-byte
    // header.
    QVERIFY(m_bus->completeRead(UsbStatus::Ok, ByteVector { 0 } + ByteVector::fromByteArray(header)));
    QTRY_COMPARE(samples.count(), 1);
    // Exactly one flowReset is emitted for the first sample.
    QCOMPARE(flow.count(), 1);
    const auto sample = samples.at(0).at(0).value<KavriQZBase::Sample>();
    QCOMPARE(sample.x, 410.5);
    QCOMPARE(sample.y, 233.25);
    QVERIFY(sample.targetVisible);

    // Unbinding stops the stream synchronously and closes the device.
    const int before = m_bus->controlCalls().size();
    qzw.set_device(nullptr);
    QVERIFY(!device->opened());
    const auto after = m_bus->controlCalls();
    // Unbinding adds exactly one call: a 0x81 with value 0xFFFF, sent synchronously rather than
    // asynchronously.
    QCOMPARE(after.size(), before + 1);
    QCOMPARE(after.last().setup.request, quint8(0x81));
    QCOMPARE(after.last().setup.value, quint16(0xFFFF));
    QVERIFY(!after.last().async);
}

QTEST_MAIN(TestKavriQZWUsb)
#include "tst_kavriqzwusb.moc"
