/*
 * Drives a KavriQZW driver through a scripted USB transport and checks its initialisation, sample
 * decoding, settings synchronisation, Wi-Fi profile handling and firmware updates. FakeUsb answers
 * each vendor request from a table of replies, and its sets make chosen requests fail, fail once,
 * be refused or report success for a short reply. Data blocks are pushed in through feed() as the
 * transport's data signal, wrapped the way a USB read arrives. Firmware containers are written to
 * a temporary folder before each test and read by a FirmwareManager. Each test binds a fresh
 * driver to a fresh FakeUsb and then inspects the recorded calls, the driver's properties and the
 * signals it emits.
 */
#include "kavriqzwfixture.h"

#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/kavriqzw.h"
#include "devices/usbdevicebase.h"
#include "models/eventhook.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// The wireless sensor on a scripted USB transport: every request is answered from a table, on the
// next turn of the event loop as the real transport's completion thread would (or at once).
class FakeUsb : public UsbDeviceBase {
    Q_OBJECT
public:
    // Starts with a reply for every read of a normal initialisation and with the stub probe
    // failing, so the default sensor runs its main firmware. The product id can be changed to one
    // the driver does not accept.
    explicit FakeUsb(ushort product = 0x2017, QObject* parent = nullptr)
        : UsbDeviceBase(0x1224, product, parent)
    {
        // 26 fixed bytes, a 6-byte MAC, a length byte and the 8-byte default name make exactly 41
        // bytes, so this reply has nothing after the name.
        replies[0x50] = deviceInfo(41);
        // The minor firmware version reply; initialisationOverUsb expects firmwareMinorVersion()
        // to be 7.
        replies[0xF1] = bytes32(7);
        // Stub version 10 followed by two zero bytes; with the default containers this matches the
        // stub image, so no stub update is offered.
        replies[0xFE] = bytes16(10) + QByteArray(2, 0);
        // versionHelpers shows that this module version maps to Wi-Fi firmware version 4, which
        // matches the default containers.
        replies[0x57] = wifiVersion(2, 11, 0, 1);
        replies[0x58] = "sensor-password";
        replies[0x59] = QByteArray(1, 6);
        replies[0x5A] = bytes32(0xC0A80401); // 192.168.4.1 as a little-endian number
        // A focus of 30000 is reported as 30.0 and the optical centre as (376, 240); the first
        // sync writes that centre back through 0x8C.
        replies[0x52] = optics(30000, 376, 240);
        // Two profile records, "home" in slot 0 and secured, and "range-hall" in slot 3 and open.
        replies[0x54] = profileRecord(0, true, "home") + profileRecord(3, false, "range-hall");
        // The joined-network reply, whose SSID becomes SSID().
        replies[0x5C] = joined("range-hall");
        // While 0x1F fails, the driver treats the sensor as running its main firmware; the stub
        // tests remove the code to act as the update stub.
        failing.insert(0x1F); // the main firmware refuses the stub probe
    }

    // Little-endian 16-bit value, low byte first.
    static QByteArray bytes16(quint16 v) { return QByteArray() + char(v) + char(v >> 8); }
    // Little-endian 32-bit value built from two 16-bit halves, low half first.
    static QByteArray bytes32(quint32 v) { return bytes16(quint16(v)) + bytes16(quint16(v >> 16)); }
    // Builds a device information reply of exactly size bytes; the defaults describe the supported
    // sensor.
    static QByteArray deviceInfo(int size, quint16 hw = 1, quint16 fw = 22, quint16 model = 0, quint16 major = 17,
        quint16 minor = 0, QByteArray apSsid = "QZW-AP12")
    {
        // Offsets: serial 0-7, zeros 8-11, hardware 12, firmware 14, model 16, zeros 18, protocol
        // major 20 and minor 22, byte 24 is 0, byte 25 is 2 (read as the Wi-Fi mode), MAC 26-31,
        // name length 32, name from 33.
        QByteArray b = QByteArray::fromHex("0a1b2c3d4e5f6071") + QByteArray(4, 0) + bytes16(hw) + bytes16(fw)
            + bytes16(model) + QByteArray(2, 0) + bytes16(major) + bytes16(minor) + char(0) + char(2)
            + QByteArray::fromHex("a0b1c2d3e4f5") + char(apSsid.size()) + apSsid;
        // resize keeps at least the 26 fixed bytes, and left(size) then cuts below that. Example:
        // deviceInfo(25) shrinks the 41 built bytes to 26, then returns 25.
        b.resize(qMax(size, 26));
        return b.left(size);
    }
    // A 44-byte reply: 24 zero bytes, four 32-bit parts and 4 trailing zeros.
    static QByteArray wifiVersion(quint32 a, quint32 b, quint32 c, quint32 d)
    {
        return QByteArray(24, 0) + bytes32(a) + bytes32(b) + bytes32(c) + bytes32(d) + QByteArray(4, 0);
    }
    // Eight bytes: the focus as a 32-bit number, then the optical centre's x and y.
    static QByteArray optics(quint32 focus, quint16 x, quint16 y) { return bytes32(focus) + bytes16(x) + bytes16(y); }
    // One record of the 0x54 profile list: slot, secure flag, SSID length, SSID.
    static QByteArray profileRecord(quint8 index, bool secure, const QByteArray& ssid)
    {
        return QByteArray() + char(index) + char(secure ? 1 : 0) + char(ssid.size()) + ssid;
    }
    // Copies the profile list without the records whose slot equals index; used when the fake
    // stores a delete.
    static QByteArray withoutProfile(const QByteArray& list, int index)
    {
        QByteArray kept;
        // Steps over records of 3 + SSID length bytes and stops once fewer than 3 bytes remain.
        // Example: "home" (7 bytes) then "range-hall" (13) visits pos 0 and 7, then stops at 20.
        for (int pos = 0; pos + 3 <= list.size(); pos += 3 + uchar(list[pos + 2])) {
            if (uchar(list[pos]) != index)
                kept += list.mid(pos, 3 + uchar(list[pos + 2]));
        }
        return kept;
    }
    // Five zero bytes, a length byte and the SSID of the joined network.
    static QByteArray joined(const QByteArray& ssid) { return QByteArray(5, 0) + char(ssid.size()) + ssid; }
    // The update stub's 0x14 reply: hardware 1, stub 10 and the bytes it takes per write.
    static QByteArray stubInfo(quint16 transfer)
    {
        // Fields outside the three set below stay zero; stubDetected overwrites bytes 34-41 with a
        // serial.
        QByteArray info(42, 0);
        info.replace(22, 2, bytes16(1));
        info.replace(24, 2, bytes16(10));
        info.replace(26, 2, bytes16(transfer));
        return info;
    }
    // The update stub's 0x15 reply: the identity of the main firmware on the sensor.
    static QByteArray stubIdentity(quint16 vendor, quint16 firmwareVersion)
    {
        // Eight bytes: vendor, product 0x2017, hardware 1 and firmware version. stubUpdate uses
        // another vendor so that the main firmware counts as missing.
        return bytes16(vendor) + bytes16(0x2017) + bytes16(1) + bytes16(firmwareVersion);
    }

    // openResult lets a test make opening fail; polling starts only if it was enabled before the
    // open.
    bool open() override
    {
        if (!openResult)
            return false;
        update_opened(true);
        if (pollingEnabled())
            startPolling();
        return true;
    }
    // Closing and polling only flip the opened and pollingStarted properties; no requests are
    // recorded.
    void close() override { update_opened(false); }
    void startPolling() override { update_pollingStarted(true); }
    void stopPolling() override { update_pollingStarted(false); }

    // The synchronous path is only logged in syncCalls; unsupportedAndUnbind expects one 0x81 here
    // when the device is unbound.
    bool vendorRequest(VendorRequest& r) override
    {
        // The request is recorded as it arrives, before success is set.
        syncCalls.append(r);
        r.success = true;
        r.transferred = r.data.size();
        return true;
    }

    bool vendorRequestAsync(VendorRequest r) override
    {
        // Returning false means the request was never started: nothing is recorded and no
        // completion follows. It happens while another request is in flight, when the device is
        // closed, and for codes in refuse, which failedSyncRetriedOnNextState uses to raise
        // requestError.
        if (pending || !opened() || refuse.contains(r.request))
            return false;
        calls.append(r);
        // A read takes its reply from the table, or an empty reply for a code that has none.
        if (r.isRead()) {
            QByteArray reply = replies.value(r.request);
            if (reply.size() > r.length)
                reply.truncate(r.length);
            r.data = ByteVector::fromByteArray(reply);
            // A read succeeds if the reply fills the asked length, if exactLength is off, or if
            // the code is in lying. Example: 0x50 is asked with length 65 without exactLength, so
            // the 41-byte reply succeeds.
            r.success = lying.contains(r.request) || reply.size() == r.length || (!r.exactLength);
        } else {
            r.success = true;
        }
        // failOnce.remove is true only when the code was present, so that code fails once and its
        // next request succeeds; failing fails every time.
        if (failing.contains(r.request) || failOnce.remove(r.request))
            r.success = false;
        // A failed read carries no data, except for codes in lying, which keep whatever the table
        // held.
        if (r.isRead() && !r.success && !lying.contains(r.request))
            r.data.clear();
        r.transferred = r.success ? (r.isRead() ? r.data.size() : r.data.size()) : -1;
        // A stored delete (0x55, slot in index) and a stored add (0x56) change the 0x54 list, so
        // the driver's readback of the profiles shows the change.
        if (r.request == 0x55 && r.success)
            replies[0x54] = withoutProfile(replies[0x54], r.index);
        // A new profile always takes slot 7, secure when index (the password length) is non-zero;
        // its SSID is the first value bytes of the data.
        if (r.request == 0x56 && r.success)
            replies[0x54] += profileRecord(7, r.index > 0, r.data.mid(0, r.value).toByteArray());
        // With atOnce, the completion is emitted inside the call, before vendorRequestAsync
        // returns.
        if (atOnce) {
            emit requestCompleted(r);
            return true;
        }
        // pending blocks further requests until the queued completion runs.
        pending = true;
        // The completion is queued on the event loop, like a completion from the real transport's
        // thread. pending is cleared before emitting, so a request the driver starts from its
        // completion handler is accepted.
        QMetaObject::invokeMethod(
            this,
            [this, r] {
                pending = false;
                // With hold set, the completion is parked in held, so a test can change the
                // desired state while a request is still in flight and then call releaseHeld.
                if (!hold)
                    emit requestCompleted(r);
                else
                    held = r;
            },
            Qt::QueuedConnection);
        return true;
    }

    // Request codes of the recorded calls from index from on, in the order they were sent.
    QVector<quint8> codes(int from = 0) const
    {
        QVector<quint8> c;
        for (int i = from; i < calls.size(); ++i)
            c << calls[i].request;
        return c;
    }
    // Register writes (0xBA) as register:value, other requests as their code.
    QStringList writes(int from = 0) const
    {
        QStringList w;
        for (int i = from; i < calls.size(); ++i) {
            const VendorRequest& r = calls[i];
            // Example: a write of 60 to register 21 shows as "r21=60"; request 0x8C shows as "8c".
            w << (r.request == 0xBA ? QStringLiteral("r%1=%2").arg(r.index).arg(r.value)
                                    : QStringLiteral("%1").arg(r.request, 2, 16, QLatin1Char('0')));
        }
        return w;
    }
    // Data blocks are stamped a second ahead by default, clear of the ignore window that the
    // synchronisation's stream-changing requests open.
    void feed(const QByteArray& block, qint64 time = QDateTime::currentMSecsSinceEpoch() + 1000)
    {
        // Emits the block as one USB read of the transport, stamped with time.
        emit data(time, ByteVector::fromByteArray(block));
    }
    // Emits the parked completion synchronously and stops holding, so later completions flow
    // normally again.
    void releaseHeld()
    {
        hold = false;
        emit requestCompleted(held);
    }

    // Reply bytes for each read request code; tests replace entries before binding.
    QHash<quint8, QByteArray> replies;
    QSet<quint8> failing;
    QSet<quint8> failOnce;
    // Lets a short or mismatched reply reach the driver as a success, to test the driver's own
    // length checks.
    QSet<quint8> lying; // answered "successfully" with whatever the table holds, short or not
    // Codes whose requests cannot be started.
    QSet<quint8> refuse;
    // Every started asynchronous request in order; tests slice it from an index taken before an
    // action.
    QVector<VendorRequest> calls;
    QVector<VendorRequest> syncCalls;
    // True while a queued completion has not yet run.
    bool pending = false;
    bool atOnce = false;
    bool hold = false;
    bool openResult = true;
    // The completion parked while hold was set; its request code shows which request is in flight.
    VendorRequest held;
};

// Fields of the 60-byte sample packet header.
struct Packet {
    // A total of 60 means a header with no payload; reassembly and preview tests raise it to 72
    // for a 4 by 3 image.
    quint32 total = 60;
    quint8 type = 2;
    // Status bits; sampleDecoding sets several and checks the flags decoded from them.
    quint8 status = 0x01;
    // Image width and height in pixels; zero means no image follows the header.
    quint16 width = 0;
    quint16 height = 0;
    quint16 diameter = 120;
    float x = 400;
    float y = 250;
    quint16 shutter = 500;
    // The packet counter; its parity selects what offset 54 holds.
    quint16 counter = 0;
    // The sensor clock, 50 ticks per 10 ms sample in sampleTimes; the driver reports it as the
    // sample's counter.
    quint32 clock = 1000;
    quint16 microphone = 12;
    quint32 hitLevel = 800;
    // Two cant readings and a tilt reading; 2048 in tilt reads as level.
    quint16 cantA = 3072;
    quint16 cantB = 2048;
    quint16 tilt = 2048;
    quint32 motion = 5;
    // Temperature in tenths of a degree for an even counter, the power word for an odd one.
    quint16 word54 = 231;
    quint8 gain = 8;

    // Serialises the fields into the 60-byte header at fixed offsets; all bytes not written stay
    // zero.
    QByteArray header() const
    {
        QByteArray b(60, 0);
        // Copies the field's bytes in host order, which gives the little-endian layout the driver
        // reads on a little-endian host.
        auto put = [&b](int o, const void* p, int n) { std::memcpy(b.data() + o, p, size_t(n)); };
        put(0, &total, 4);
        b[4] = char(type);
        b[5] = char(status);
        put(12, &width, 2);
        put(14, &height, 2);
        put(16, &diameter, 2);
        put(18, &x, 4);
        put(22, &y, 4);
        put(26, &shutter, 2);
        put(28, &counter, 2);
        put(30, &clock, 4);
        put(34, &microphone, 2);
        put(40, &hitLevel, 4);
        put(44, &cantA, 2);
        put(46, &cantB, 2);
        put(48, &tilt, 2);
        put(50, &motion, 4);
        put(54, &word54, 2);
        b[57] = char(gain);
        return b;
    }
};

// One USB read as the transport wraps it: marker, u32 length, the frame.
QByteArray wrapped(const QByteArray& frame)
{
    // Example: a 61-byte first frame becomes 66 bytes: 0x88, then 61 as four bytes, then the
    // frame.
    return QByteArray(1, char(0x88)) + FakeUsb::bytes32(quint32(frame.size())) + frame;
}

QByteArray usbFirst(const Packet& p)
{
    // Sequence byte 0 marks the first frame of a packet; the 60-byte header follows it.
    return wrapped(QByteArray(1, 0) + p.header());
}

QByteArray usbContinuation(int sequence, const QByteArray& bytes)
{
    // A continuation frame: its sequence number (1, 2, ...) then payload bytes.
    return wrapped(QByteArray(1, char(sequence)) + bytes);
}

} // namespace

// Qt Test case for KavriQZW, with one private slot per test; data-driven tests pair a _data slot
// that adds rows with a slot that fetches them. init writes the default containers before each
// test and cleanup deletes their FirmwareManager after it.
class TestKavriQZW : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initialisationOverUsb();
    void deviceInformationLengths_data();
    void deviceInformationLengths();
    void checks_data();
    void checks();
    void shortRepliesFailTheirStep_data();
    void shortRepliesFailTheirStep();
    void stubDetected();
    void unsupportedAndUnbind();
    void queuedStateSurvivesUnbind();

    void sampleDecoding();
    void sampleTimes_data();
    void sampleTimes();
    void cantAndTilt_data();
    void cantAndTilt();
    void usbBlockWalk();
    void reassembly();
    void boundedPacketSizes();
    void previewOnlyInMode5();
    void chargeAveraging();

    void firstSyncForcedInOrder();
    void laterSyncWritesDifferences();
    void queuedStateRestartsRun();
    void toleratedAndFatalSteps();
    void failedSyncRetriedOnNextState();
    void wifiValidation_data();
    void wifiValidation();
    void wifiProfilesOverUsb();
    void sensorTextsAsText_data();
    void sensorTextsAsText();
    void pendingProfileChangesAreNotLost();
    void profileChangeDuringItsRequest();
    void runModeCommands();

    void versionHelpers();
    void updateThroughFirmware();
    void updateNothingToDo();
    void updateWaitsForPendingRequest();
    void updateRefusesPlaceholder();
    void updateFailureStops();
    void postponedWiFiModuleUpdate();
    void missingImageIsUnsupported();
    void statusTexts_data();
    void statusTexts();
    void stubUpdate();
    void stubRefusesBadChunkSize_data();
    void stubRefusesBadChunkSize();

private:
    // Writes firmware containers for the given main, stub and Wi-Fi versions and replaces
    // m_manager with one that reads them.
    void writeContainers(int mainVersion, int stubVersion, int wifiVersion, bool placeholder = false,
        const QStringList& sections = { QStringLiteral("0x08000000:100") });

    // Holds every container folder for the whole run; the folders are removed with the object.
    QTemporaryDir m_dir;
    // Owned here and deleted before each replacement and in cleanup.
    FirmwareManager* m_manager = nullptr;
    // Error events collected since the last init; tests count them to check that exactly one event
    // was raised.
    QStringList m_events;
};

// Standard paths are switched to Qt's test locations before any driver is created, so a test run
// does not use the user's own files.
void TestKavriQZW::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Error events from the run are gathered into m_events from here on.
    collectErrorEvents(&m_events);
}

void TestKavriQZW::init()
{
    // The default containers carry versions 22, 10 and 4, the same as the default FakeUsb sensor,
    // so no update is offered unless a test writes newer ones.
    m_events.clear();
    writeContainers(22, 10, 4);
}

void TestKavriQZW::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
}

void TestKavriQZW::writeContainers(
    int mainVersion, int stubVersion, int wifiVersion, bool placeholder, const QStringList& sections)
{
    delete m_manager;
    m_manager = nullptr;
    // The folder name encodes every parameter, with ':' replaced by '-', so each combination is
    // generated once and later tests with the same arguments reuse it.
    const QString root = m_dir.path()
        + QStringLiteral("/fw-%1-%2-%3-%4-%5")
              .arg(mainVersion)
              .arg(stubVersion)
              .arg(wifiVersion)
              .arg(placeholder)
              .arg(sections.join(QLatin1Char('_')).replace(QLatin1Char(':'), QLatin1Char('-')));
    if (!QDir(root).exists()) {
        QDir().mkpath(root);
        QStringList args;
        for (const QString& s : sections)
            args << QStringLiteral("--section") << s;
        if (placeholder)
            args << QStringLiteral("--placeholder");
        // The generator arguments list each section as address:size, and add --placeholder to mark
        // the images as placeholders.
        QVERIFY(makeWirelessContainers(root, mainVersion, stubVersion, wifiVersion, args));
    }
    m_manager = new FirmwareManager(nullptr, root);
    // Each container set holds three images: main, stub and Wi-Fi module.
    QCOMPARE(m_manager->firmwareList()->count(), 3);
}

void TestKavriQZW::initialisationOverUsb()
{
    FakeUsb usb;
    KavriQZW qzw;
    QSignalSpy initialized(&qzw, &KavriQZW::initializedChanged);
    // Binding opens the transport and starts the initialisation at once; connected() and the
    // product id can be checked before any reply has arrived.
    qzw.set_device(&usb);
    QVERIFY(qzw.connected());
    QCOMPARE(qzw.hardwareProduct(), ushort(0x2017));
    QVERIFY(qzw.usbPowered());
    QTRY_VERIFY(qzw.initialized());
    QCOMPARE(initialized.count(), 1);
    // The first twelve requests are the initialisation reads in this order; 0x1F is the stub probe
    // that the default sensor refuses.
    QCOMPARE(usb.codes().mid(0, 12),
        (QVector<quint8> { 0x1F, 0x81, 0x50, 0xF1, 0xFE, 0x57, 0x58, 0x59, 0x5A, 0x52, 0x54, 0x5C }));
    // The initialisation begins with 0x81 carrying 0xFFFF, the same request the driver sends when
    // it is unbound.
    QCOMPARE(usb.calls[1].value, quint16(0xFFFF));
    // Device information is asked for with length 65 and without exactLength, so shorter replies
    // from older firmware still succeed.
    QCOMPARE(usb.calls[2].length, quint16(65));
    QVERIFY(!usb.calls[2].exactLength);

    // The serial number is the first eight reply bytes written as hex.
    QCOMPARE(qzw.serialNumber(), QStringLiteral("0a1b2c3d4e5f6071"));
    QCOMPARE(qzw.name(), QStringLiteral("QZ-W2"));
    // Firmware 22 and minor 7 come from 0x50 and 0xF1; stub 10 from 0xFE; Wi-Fi version 4 from the
    // module version in 0x57.
    QCOMPARE(qzw.firmwareVersion(), 22);
    QCOMPARE(qzw.firmwareMinorVersion(), 7);
    QCOMPARE(qzw.firmwareStubVersion(), 10);
    QCOMPARE(qzw.firmwareWiFiVersion(), 4);
    QCOMPARE(qzw.wifiMode(), 2);
    QCOMPARE(qzw.macAddress(), QStringLiteral("a0:b1:c2:d3:e4:f5"));
    QCOMPARE(qzw.accessPointSSID(), QByteArray("QZW-AP12"));
    QCOMPARE(qzw.SSID(), QByteArray("range-hall"));
    // A focus of 30000 is read as 30.0.
    QCOMPARE(qzw.focus(), 30.0);
    QCOMPARE(qzw.opticalCenter(), QPoint(376, 240));
    QCOMPARE(qzw.state().accessPointPassword, QByteArray("sensor-password"));
    QCOMPARE(qzw.getPassword(), QByteArray("sensor-password"));
    QCOMPARE(qzw.getAccessPointChannel(), 6);
    QCOMPARE(qzw.getAccessPointIP(), QStringLiteral("192.168.4.1"));
    QCOMPARE(qzw.wlanProfiles()->count(), 2);
    QCOMPARE(qzw.wlanProfiles()->at(1)->profileIndex(), 3);
    QCOMPARE(qzw.wlanProfiles()->at(1)->ssid(), QByteArray("range-hall"));
    QVERIFY(qzw.wlanProfiles()->at(0)->secure());
    // The default containers hold the versions the sensor reports, so no update is offered.
    QVERIFY(!qzw.firmwareUpdateAvailable());
    QVERIFY(!qzw.error());
}

void TestKavriQZW::deviceInformationLengths_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("initialises");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QByteArray>("apSsid");

    // 25 bytes miss byte 25, so the reply is rejected; 26 bytes hold the fixed fields only, and 33
    // bytes add the MAC and name length with an empty name.
    QTest::newRow("25 bytes: too short") << FakeUsb::deviceInfo(25) << false << QString() << QByteArray();
    QTest::newRow("26 bytes") << FakeUsb::deviceInfo(26) << true << QString() << QByteArray();
    QTest::newRow("33 bytes: MAC only") << FakeUsb::deviceInfo(33) << true << "a0:b1:c2:d3:e4:f5" << QByteArray();
    QTest::newRow("40 bytes, name of 7") << FakeUsb::deviceInfo(40, 1, 22, 0, 17, 0, "QZW-AP7") << true
                                         << "a0:b1:c2:d3:e4:f5" << QByteArray("QZW-AP7");
    // The length byte says 8, but the reply cut to 40 bytes holds only 7 name bytes, so the name
    // is dropped while the MAC is kept.
    QTest::newRow("name length disagrees")
        << FakeUsb::deviceInfo(40, 1, 22, 0, 17, 0, "QZW-AP77") << true << "a0:b1:c2:d3:e4:f5" << QByteArray();
}

void TestKavriQZW::deviceInformationLengths()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, initialises);
    QFETCH(QString, mac);
    QFETCH(QByteArray, apSsid);

    FakeUsb usb;
    usb.replies[0x50] = reply;
    KavriQZW qzw;
    qzw.set_device(&usb);
    if (initialises) {
        QTRY_VERIFY(qzw.initialized());
    } else {
        QTRY_VERIFY(qzw.error());
        QCOMPARE(qzw.initStage(), 0);
        QTest::qWait(20);
        QVERIFY(!qzw.initialized());
        QCOMPARE(usb.codes().last(), quint8(0x50));
    }
    QCOMPARE(qzw.macAddress(), mac);
    QCOMPARE(qzw.accessPointSSID(), apSsid);
}

void TestKavriQZW::checks_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("optics");
    QTest::addColumn<bool>("initialises");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("name");

    const QByteArray goodOptics = FakeUsb::optics(30000, 376, 240);
    // Hardware version 2 and model 1 are unsupported; the name for hardware 2 is the KAVRI-H{2}
    // form, while model 1 still reads QZ-W2.
    QTest::newRow("hardware version 2") << FakeUsb::deviceInfo(65, 2) << goodOptics << false << "unsupportedHardware"
                                        << "KAVRI-H{2}";
    QTest::newRow("model 1") << FakeUsb::deviceInfo(65, 1, 22, 1) << goodOptics << false << "unsupportedHardware"
                             << "QZ-W2";
    // Protocol 17.2 still initialises and only recommends a software upgrade; major version 18
    // requires one and stops.
    QTest::newRow("protocol 17.2") << FakeUsb::deviceInfo(65, 1, 22, 0, 17, 2) << goodOptics << true
                                   << "softwareUpgradeRecommended"
                                   << "QZ-W2";
    QTest::newRow("protocol 18.0") << FakeUsb::deviceInfo(65, 1, 22, 0, 18, 0) << goodOptics << false
                                   << "softwareUpgradeRequired"
                                   << "QZ-W2";
    // 31000 and 29000 still pass while 31001 fails, so this sensor's accepted focus runs at least
    // from 29.0 to 31.0.
    QTest::newRow("focus 31.0") << FakeUsb::deviceInfo(65) << FakeUsb::optics(31000, 1, 2) << true << QString()
                                << "QZ-W2";
    QTest::newRow("focus 29.0") << FakeUsb::deviceInfo(65) << FakeUsb::optics(29000, 1, 2) << true << QString()
                                << "QZ-W2";
    QTest::newRow("focus 31.001") << FakeUsb::deviceInfo(65) << FakeUsb::optics(31001, 1, 2) << false
                                  << "hardwareServiceRequired"
                                  << "QZ-W2";
    // Seven bytes of optics are one short of the eight-byte layout.
    QTest::newRow("optics of 7 bytes") << FakeUsb::deviceInfo(65) << goodOptics.left(7) << false
                                       << "unsupportedHardware"
                                       << "QZ-W2";
    // Firmware 21 is below what the driver accepts and stops the initialisation with
    // firmwareUpgradeRequired.
    QTest::newRow("firmware 21") << FakeUsb::deviceInfo(65, 1, 21) << goodOptics << false << "firmwareUpgradeRequired"
                                 << "QZ-W2";
}

void TestKavriQZW::checks()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, optics);
    QFETCH(bool, initialises);
    QFETCH(QString, flag);
    QFETCH(QString, name);

    FakeUsb usb;
    usb.replies[0x50] = info;
    usb.replies[0x52] = optics;
    // With lying, short optics replies reach the driver as successes, so the driver's own length
    // check decides.
    usb.lying.insert(0x52);
    KavriQZW qzw;
    qzw.set_device(&usb);
    if (initialises) {
        QTRY_VERIFY(qzw.initialized());
        QVERIFY(!qzw.error());
    } else {
        QTRY_VERIFY(qzw.error());
        QTest::qWait(20);
        QVERIFY(!qzw.initialized());
    }
    // The expected flag is read through the Qt property system by name.
    if (!flag.isEmpty())
        QVERIFY2(qzw.property(flag.toLatin1()).toBool(), qPrintable(flag));
    QCOMPARE(qzw.name(), name);
}

void TestKavriQZW::shortRepliesFailTheirStep_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("initialises");

    // 0xF1 is the one step whose failure the sequence passes over.
    QTest::newRow("minor version") << 0xF1 << true;
    QTest::newRow("stub version") << 0xFE << false;
    QTest::newRow("Wi-Fi module version") << 0x57 << false;
    QTest::newRow("channel") << 0x59 << false;
    QTest::newRow("address") << 0x5A << false;
}

void TestKavriQZW::shortRepliesFailTheirStep()
{
    QFETCH(int, code);
    QFETCH(bool, initialises);

    FakeUsb usb;
    // A transport that reports success for a reply shorter than asked for.
    usb.replies[quint8(code)] = QByteArray(code == 0x59 ? 0 : 1, char(0x11));
    usb.lying.insert(quint8(code));
    KavriQZW qzw;
    QSignalSpy responseErrors(&qzw, &KavriQZW::requestResponseError);
    qzw.set_device(&usb);
    if (initialises) {
        QTRY_VERIFY(qzw.initialized());
        QCOMPARE(qzw.firmwareMinorVersion(), 0);
    } else {
        // A failed step reports one requestResponseError, resets the stage and stops the sequence
        // at that request.
        QTRY_COMPARE(responseErrors.count(), 1);
        QCOMPARE(qzw.initStage(), 0);
        QTest::qWait(20);
        QVERIFY(!qzw.initialized());
        QCOMPARE(usb.codes().last(), quint8(code));
    }
}

void TestKavriQZW::stubDetected()
{
    FakeUsb usb;
    // With 0x1F answered, the sensor presents itself as the update stub.
    usb.failing.remove(0x1F);
    QByteArray info = FakeUsb::stubInfo(64);
    // Bytes 34 to 41 of the stub information become the serial number.
    info.replace(34, 8, QByteArray::fromHex("0102030405060708"));
    usb.replies[0x14] = info;
    // The main firmware on the sensor is as new as ours: nothing to write, the stub restarts it.
    usb.replies[0x15] = FakeUsb::stubIdentity(0x1224, 22);
    KavriQZW qzw;
    qzw.set_device(&usb);
    // After the probe the stub's information (0x14) and main firmware identity (0x15) are read,
    // then 0x12 is sent with nothing written before it.
    QTRY_COMPARE(usb.codes(), (QVector<quint8> { 0x1F, 0x14, 0x15, 0x12 }));
    QVERIFY(qzw.stub());
    QVERIFY(qzw.updating());
    QCOMPARE(qzw.name(), QStringLiteral("QZ-W2-STUB"));
    QCOMPARE(qzw.serialNumber(), QStringLiteral("0102030405060708"));
    // A transfer of 64 bytes per write gives a chunk size of 56.
    QCOMPARE(qzw.stubChunkSize(), 56);
    QCOMPARE(qzw.updateStatusText(), QStringLiteral("Restarting the device"));
    QVERIFY(!qzw.initialized());
}

void TestKavriQZW::unsupportedAndUnbind()
{
    // Product 0x1F01 is refused before the device is opened, with no request sent.
    FakeUsb wired(0x1F01);
    KavriQZW qzw;
    qzw.set_device(&wired);
    QVERIFY(qzw.unsupportedHardware());
    QVERIFY(qzw.error());
    QVERIFY(!wired.opened());
    QVERIFY(wired.calls.isEmpty());

    FakeUsb usb;
    QSignalSpy deviceChanged(&qzw, &KavriQZW::deviceChanged);
    bindInitialised(qzw, &usb);
    QVERIFY(!qzw.unsupportedHardware());
    const int calls = usb.calls.size();
    // Binding the device that is already bound sends nothing again.
    qzw.set_device(&usb);
    QCOMPARE(usb.calls.size(), calls);

    deviceChanged.clear();
    qzw.set_device(nullptr);
    // Unbinding sends 0x81 with 0xFFFF on the synchronous path before closing, then clears the
    // profiles and signals deviceChanged once.
    QCOMPARE(usb.syncCalls.size(), 1);
    QCOMPARE(usb.syncCalls[0].request, quint8(0x81));
    QCOMPARE(usb.syncCalls[0].value, quint16(0xFFFF));
    QVERIFY(!usb.opened());
    QVERIFY(!qzw.initialized());
    QVERIFY(!qzw.connected());
    QCOMPARE(qzw.device(), nullptr);
    QCOMPARE(qzw.wlanProfiles()->count(), 0);
    QCOMPARE(deviceChanged.count(), 1);

    // A transport that disappears leaves the driver reset and unbound.
    auto* gone = new FakeUsb;
    bindInitialised(qzw, gone);
    // The driver notices the transport's destruction on its own and unbinds.
    delete gone;
    QCOMPARE(qzw.device(), nullptr);
    QVERIFY(!qzw.initialized());
    QVERIFY(!qzw.connected());
}

void TestKavriQZW::queuedStateSurvivesUnbind()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    // hold parks the completion of the 0xBA write for rate 50, so rate 200 is queued while that
    // write is still in flight.
    usb.hold = true;
    KavriQZW::FirmwareState s = qzw.state();
    s.sampleRate = 50;
    qzw.setState(s);
    QTRY_COMPARE(usb.held.request, quint8(0xBA));
    s = qzw.state();
    s.sampleRate = 200;
    qzw.setState(s);
    // state() returns the desired state, which already holds 200 although it was never written.
    QCOMPARE(qzw.state().sampleRate, quint16(200));
    qzw.set_device(nullptr);
    QCOMPARE(qzw.state().sampleRate, quint16(200));

    // The next connection writes it after its initialisation.
    FakeUsb again;
    bindInitialised(qzw, &again);
    // r21 is the register written for the sample rate.
    QVERIFY(again.writes().contains(QStringLiteral("r21=200")));
}

void TestKavriQZW::sampleDecoding()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    // Connected after binding, so only the flow resets caused by the fed packets are counted.
    QSignalSpy flow(&qzw, &KavriQZW::flowReset);
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    QStringList order;
    connect(&qzw, &KavriQZW::flowReset, this, [&order] { order << QStringLiteral("flowReset"); });
    connect(&qzw, &KavriQZW::sample, this, [&order](const KavriQZBase::Sample&) { order << QStringLiteral("sample"); });

    Packet p;
    // The combined status 0x2B decodes to the flags checked below and a status of 4.
    p.status = 0x01 | 0x02 | 0x08 | 0x20;
    p.counter = 4; // even: offset 54 holds the temperature
    // -55 tenths reads as -5.5 degrees.
    p.word54 = quint16(qint16(-55));
    const qint64 t = QDateTime::currentMSecsSinceEpoch() + 1000;
    usb.feed(usbFirst(p), t);
    QCOMPARE(order, (QStringList { "flowReset", "sample" }));
    const auto s = samples.at(0).at(0).value<KavriQZBase::Sample>();
    QCOMPARE(s.time, t);
    // The sample's counter is the sensor clock from the header.
    QCOMPARE(s.counter, quint32(1000));
    QVERIFY(s.imageFound);
    QVERIFY(s.imageOutOfZone);
    QVERIFY(s.targetShiftedRight);
    QVERIFY(!s.targetShiftedLeft);
    QVERIFY(s.targetLost);
    QVERIFY(s.targetVisible);
    QCOMPARE(s.status, 4);
    QCOMPARE(s.x, 400.0);
    QCOMPARE(s.y, 250.0);
    QCOMPARE(s.microphone, 12);
    QCOMPARE(s.hitLevel, quint32(800));
    QCOMPARE(s.motionLevel, quint32(5));
    QCOMPARE(s.gain, quint8(8));
    QCOMPARE(s.shutter, quint16(500));
    QCOMPARE(qzw.microphone(), 12);
    QCOMPARE(qzw.temperature(), double(-5.5f));
    QCOMPARE(qzw.calibrationSensitiveDiameterInPixels(), 120);
    // With no power word yet (the counter is even), the power-off timer reads -1.
    QCOMPARE(qzw.powerOffTimerSec(), -1);

    // Image not found: never visible, whatever the coordinates say.
    p.status = 0;
    // The sample is still emitted, but targetVisible is false.
    usb.feed(usbFirst(p), t + 10);
    QCOMPARE(samples.count(), 2);
    QVERIFY(!samples.at(1).at(0).value<KavriQZBase::Sample>().targetVisible);
    QCOMPARE(flow.count(), 1);

    // Inside the ignore window the sample is dropped, and the next one is preceded by flowReset. A
    // clock that leapt ahead times the sample at its receive time, here long before the window; the
    // clock going back after it is a restart that times the next one at its receive time again.
    p.clock = 2000000;
    // Timed 100 s in the past, the packet falls inside the ignore window opened by the binding's
    // requests.
    usb.feed(usbFirst(p), QDateTime::currentMSecsSinceEpoch() - 100000);
    QCOMPARE(samples.count(), 2);
    p.clock = 1000;
    // The clock going back from 2000000 to 1000 is a restart; the driver resets the flow before
    // this sample.
    usb.feed(usbFirst(p), t + 20);
    QCOMPARE(flow.count(), 2);
    QCOMPARE(samples.count(), 3);
}

// Packets as (sensor clock, receive time) and the times their samples leave the driver with. The
// sensor takes a sample every 10 ms (50 ticks); times are in ms after a base clear of the ignore
// window of the binding's requests.
using Deliveries = QVector<QPair<quint32, qint64>>;

void TestKavriQZW::sampleTimes_data()
{
    QTest::addColumn<Deliveries>("deliveries");
    QTest::addColumn<QVector<qint64>>("times");

    // n samples from clock c0 on, each read 2 ms after the sensor took it; the first taken at ms t0.
    auto onTime = [](quint32 c0, qint64 t0, int n, Deliveries& d, QVector<qint64>& times) {
        for (int k = 0; k < n; ++k) {
            d << qMakePair(quint32(c0 + 50u * quint32(k)), t0 + 10 * k + 2);
            times << t0 + 10 * k + 2;
        }
    };
    // n samples taken from ms t0 on, all read at once with the newest: each keeps its own time.
    auto heldBack = [](quint32 c0, qint64 t0, int n, Deliveries& d, QVector<qint64>& times) {
        // Example: heldBack(c, 200, 400) reads all 400 samples at 200 + 3990 + 2 = 4192 ms, yet
        // expects them at 202, 212, ... 4192 ms.
        const qint64 read = t0 + 10 * (n - 1) + 2;
        for (int k = 0; k < n; ++k) {
            d << qMakePair(quint32(c0 + 50u * quint32(k)), read);
            times << t0 + 10 * k + 2;
        }
    };

    {
        Deliveries d;
        QVector<qint64> t;
        onTime(1000, 0, 20, d, t);
        // The burst starts at the 21st clock step, 50 x 20 ticks after 1000, and 200 ms after the
        // first sample.
        heldBack(1000 + 50 * 20, 200, 400, d, t); // four seconds read in one go
        onTime(1000 + 50 * 420, 4200, 5, d, t);
        QTest::newRow("held-back burst") << d << t;
    }
    {
        Deliveries d;
        QVector<qint64> t;
        onTime(1000, 0, 20, d, t);
        // The link stalled for 250 ms; the block read after it starts with the sample before it
        // again, which is no restart of the sensor.
        d << qMakePair(quint32(1000 + 50 * 19), qint64(200 + 10 * 24 + 2));
        // The repeated sample keeps the 192 ms it got when it first arrived: it was the 20th
        // sample, read at 190 + 2.
        t << 192;
        heldBack(1000 + 50 * 20, 200, 25, d, t);
        onTime(1000 + 50 * 45, 450, 5, d, t);
        QTest::newRow("repeated sample at the head of a held-back block") << d << t;
    }
    {
        Deliveries d;
        QVector<qint64> t;
        // The top chosen so that the clock wraps partway through the 60 held-back samples.
        const quint32 top = 0xFFFFFFFFu - 50 * 30 + 1; // the 30th sample from here steps over the top
        onTime(top, 0, 10, d, t);
        heldBack(top + 50 * 10, 100, 60, d, t);
        QTest::newRow("counter wrap inside a burst") << d << t;
    }
    {
        Deliveries d;
        QVector<qint64> t;
        onTime(500000, 0, 10, d, t);
        // The sensor restarted its clock: the times start over from the receive time. The block
        // read at once after it cannot be spaced by a clock that has no anchor yet; the samples
        // after it are timed from there.
        for (int k = 0; k < 5; ++k) {
            // Five samples of the restarted clock all read at 400 ms; with no anchor they are all
            // timed at 400.
            d << qMakePair(quint32(50 * k), qint64(400));
            t << 400;
        }
        for (int k = 5; k < 8; ++k) {
            d << qMakePair(quint32(50 * k), qint64(360 + 10 * k + 2));
            // The last block sample, clock 200, anchors at 400 ms, so clock 250 is 410, 300 is 420
            // and 350 is 430; the 2 ms read delay does not move them.
            t << 360 + 10 * k;
        }
        QTest::newRow("counter restart") << d << t;
    }
    {
        Deliveries d;
        QVector<qint64> t;
        onTime(500000, 0, 10, d, t);
        // A restart timed before the last time handed out: the times stay where they were until
        // the new ones pass them.
        d << qMakePair(quint32(0), qint64(50)) << qMakePair(quint32(50), qint64(60))
          << qMakePair(quint32(1000), qint64(250));
        // The last time handed out was 92 ms; samples timed at 50 and 60 are held at 92 until
        // clock 1000 at 250 ms passes it.
        t << 92 << 92 << 250;
        QTest::newRow("restart read before the last time") << d << t;
    }
    {
        Deliveries d;
        QVector<qint64> t;
        onTime(500000, 0, 10, d, t);
        // A clock that leapt hours ahead is trusted no further than the receive time.
        d << qMakePair(quint32(500000 + 50 * 10 + 5 * 3600000), qint64(102));
        // The leapt sample gets its receive time of 102 ms, not a time derived from the clock.
        t << 102;
        // Timing then continues from the new clock value at the usual spacing.
        onTime(500000 + 50 * 11 + 5 * 3600000, 110, 3, d, t);
        QTest::newRow("counter leaps ahead") << d << t;
    }
}

void TestKavriQZW::sampleTimes()
{
    QFETCH(Deliveries, deliveries);
    QFETCH(QVector<qint64>, times);
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QVector<qint64> emitted;
    connect(&qzw, &KavriQZW::sample, this, [&](const KavriQZBase::Sample& s) { emitted << s.time; });
    // The base is 60 s ahead so every sample lies clear of the ignore window that the binding's
    // requests opened.
    const qint64 base = QDateTime::currentMSecsSinceEpoch() + 60000;
    Packet p;
    for (const auto& d : deliveries) {
        p.clock = d.first;
        usb.feed(usbFirst(p), base + d.second);
    }
    QVector<qint64> expected;
    for (qint64 t : times)
        expected << base + t;
    QCOMPARE(emitted.size(), expected.size());
    // On mismatch the message reports ms relative to the base, with the sample's index.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(emitted.at(i) == expected.at(i),
            qPrintable(QStringLiteral("sample %1: %2 ms, expected %3 ms")
                           .arg(i)
                           .arg(emitted.at(i) - base)
                           .arg(expected.at(i) - base)));
}

void TestKavriQZW::cantAndTilt_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("tiltReading");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("tilt");

    // A at 3072 and B at 2048 read as cant 0; a=2048, b=1024 as -pi/2, and a=1024, b=2048 as -pi.
    QTest::newRow("cant -pi/2") << 2048 << 1024 << 2048 << -M_PI / 2 << 0.0;
    QTest::newRow("cant -pi") << 1024 << 2048 << 2048 << -M_PI << 0.0;
    QTest::newRow("cant 0") << 3072 << 2048 << 2048 << 0.0 << 0.0;
    // A tilt of 2548, 500 above level, gives pi/6; readings 3100 and 900 lie beyond the range and
    // are held at +pi/2 and -pi/2.
    QTest::newRow("tilt beyond range") << 3072 << 2048 << 3100 << 0.0 << M_PI / 2;
    QTest::newRow("tilt below range") << 3072 << 2048 << 900 << 0.0 << -M_PI / 2;
    QTest::newRow("tilt 30 degrees") << 3072 << 2048 << 2548 << 0.0 << M_PI / 6;
}

void TestKavriQZW::cantAndTilt()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, tiltReading);
    QFETCH(double, angle);
    QFETCH(double, tilt);

    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    Packet p;
    p.cantA = quint16(a);
    p.cantB = quint16(b);
    p.tilt = quint16(tiltReading);
    usb.feed(usbFirst(p));
    QCOMPARE(samples.count(), 1);
    const auto s = samples.at(0).at(0).value<KavriQZBase::Sample>();
    // Compared within 1e-9, since the angles come from floating-point arithmetic.
    QVERIFY2(std::abs(s.angle - angle) < 1e-9, qPrintable(QString::number(s.angle)));
    QVERIFY2(std::abs(s.tilt - tilt) < 1e-9, qPrintable(QString::number(s.tilt)));
}

void TestKavriQZW::usbBlockWalk()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    Packet p;
    p.clock = 1;
    const QByteArray first = usbFirst(p);
    p.clock = 2;
    const QByteArray second = usbFirst(p);
    // Two wrapped frames in one read are walked in order and give two samples.
    usb.feed(first + second);
    QCOMPARE(samples.count(), 2);
    QCOMPARE(samples.at(1).at(0).value<KavriQZBase::Sample>().counter, quint32(2));

    QByteArray badMarker = second;
    // A wrong marker on the second frame ends the walk after the first: one more sample.
    badMarker[0] = char(0x87);
    usb.feed(first + badMarker);
    QCOMPARE(samples.count(), 3);

    // A length running past the block, and a zero length, end the walk.
    QByteArray overlong = second;
    // Byte 1 is the low byte of the length; 100 runs past the 66 bytes the second frame holds, so
    // only the first frame is decoded.
    overlong[1] = char(100);
    usb.feed(first + overlong);
    QCOMPARE(samples.count(), 4);
    // A zero-length frame at the head ends the walk before the valid frame behind it, so nothing
    // is added.
    usb.feed(wrapped(QByteArray()) + first);
    QCOMPARE(samples.count(), 4);
}

void TestKavriQZW::reassembly()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    Packet p;
    // 72 = 60 header bytes + 12 bytes of a 4 by 3 image.
    p.total = 72;
    p.width = 4;
    p.height = 3;

    usb.feed(usbFirst(p));
    // 8 of the 12 payload bytes arrive in the first continuation, so no sample yet.
    usb.feed(usbContinuation(1, QByteArray(8, 'a')));
    QCOMPARE(samples.count(), 0);
    // A first frame of 62 bytes is no first frame: the packet being assembled goes on.
    usb.feed(wrapped(QByteArray(1, 0) + p.header() + 'x'));
    // The last 4 bytes complete 72 and the sample is emitted.
    usb.feed(usbContinuation(2, QByteArray(4, 'b')));
    QCOMPARE(samples.count(), 1);

    // Out of sequence: the packet is dropped, the next first frame starts a new one.
    usb.feed(usbFirst(p));
    // Sequence 2 straight after the first frame skips 1, so the packet is dropped and the frame
    // after it counts for nothing.
    usb.feed(usbContinuation(2, QByteArray(8, 'a')));
    usb.feed(usbContinuation(3, QByteArray(4, 'a')));
    QCOMPARE(samples.count(), 1);
    usb.feed(usbFirst(p));
    // All 12 payload bytes in one continuation complete the packet.
    usb.feed(usbContinuation(1, QByteArray(12, 'a')));
    QCOMPARE(samples.count(), 2);

    // More bytes than announced drop the packet.
    usb.feed(usbFirst(p));
    // 13 payload bytes exceed the 12 announced.
    usb.feed(usbContinuation(1, QByteArray(13, 'a')));
    QCOMPARE(samples.count(), 2);
    // A continuation with no packet being assembled is ignored.
    usb.feed(usbContinuation(1, QByteArray(12, 'a')));
    QCOMPARE(samples.count(), 2);
}

void TestKavriQZW::boundedPacketSizes()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    KavriQZW::FirmwareState s = qzw.state();
    // Previews are only built in sensor mode 5, so the bounds are checked in that mode.
    s.sensorMode = 5;
    qzw.setState(s);
    // Waiting for the synchronisation to end keeps its writes from running into the packets fed
    // below.
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    QSignalSpy previews(&qzw, &KavriQZW::previewChanged);

    // A total beyond any preview would make the driver collect bytes without end.
    Packet huge;
    // The continuation of 400 bytes must not make the driver complete or emit anything.
    huge.total = 0xFFFFFFFF;
    usb.feed(usbFirst(huge));
    usb.feed(usbContinuation(1, QByteArray(400, 'a')));
    QCOMPARE(samples.count(), 0);

    // A total below the header cannot be a packet.
    Packet tiny;
    tiny.total = 10;
    usb.feed(usbFirst(tiny));
    usb.feed(usbContinuation(1, QByteArray(10, 'a')));
    QCOMPARE(samples.count(), 0);

    // Sizes whose product does not fit an int give no image.
    Packet wide;
    wide.total = 72;
    // 65535 x 65535 = 4294836225 is above the largest int; the sample is still emitted but no
    // image is built.
    wide.width = 65535;
    wide.height = 65535;
    usb.feed(usbFirst(wide));
    usb.feed(usbContinuation(1, QByteArray(12, 'a')));
    QCOMPARE(samples.count(), 1);
    QVERIFY(qzw.preview().isNull());
    QCOMPARE(previews.count(), 0);
}

void TestKavriQZW::previewOnlyInMode5()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    Packet p;
    p.total = 72;
    p.width = 4;
    p.height = 3;
    QByteArray grey;
    for (int i = 0; i < 12; ++i)
        grey += char(i * 20);

    usb.feed(usbFirst(p));
    usb.feed(usbContinuation(1, grey));
    // In the default mode the image bytes are received but no preview is made.
    QVERIFY(qzw.preview().isNull());

    KavriQZW::FirmwareState s = qzw.state();
    s.sensorMode = 5;
    qzw.setState(s);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QSignalSpy previews(&qzw, &KavriQZW::previewChanged);
    usb.feed(usbFirst(p));
    usb.feed(usbContinuation(1, grey));
    QCOMPARE(previews.count(), 1);
    const QImage image = qzw.preview();
    QCOMPARE(image.size(), QSize(4, 3));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 255));
    // The grey bytes become opaque pixels with equal red, green and blue.
    QCOMPARE(image.pixel(1, 2), qRgba(180, 180, 180, 255));

    // The same image again notifies nothing; a packet without payload clears the preview.
    usb.feed(usbFirst(p));
    usb.feed(usbContinuation(1, grey));
    QCOMPARE(previews.count(), 1);
    Packet bare;
    // A bare header (total 60) has no image, which clears the preview and notifies once.
    usb.feed(usbFirst(bare));
    QCOMPARE(previews.count(), 2);
    QVERIFY(qzw.preview().isNull());
}

void TestKavriQZW::chargeAveraging()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    Packet p;
    p.counter = 1; // odd: offset 54 holds the power word
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() + 1000;
    // Each call feeds one packet whose offset 54 holds the given power word, timed at at.
    auto power = [&](quint16 word, qint64 at) {
        p.word54 = word;
        usb.feed(usbFirst(p), at);
    };

    // Flag 0x4000 marks USB power; the low bits are the battery reading, here 2800 x 5 / 4096,
    // about 3.42 V.
    power(0x4000 + 2800, t0);
    QVERIFY(qzw.usbPowered());
    QVERIFY(!qzw.charging());
    QCOMPARE(qzw.voltage(), 2800 * 5 / 4096.0);
    // No charge is given from a single reading, nor from the second one 500 ms later.
    QCOMPARE(qzw.charge(), -1);
    power(2900, t0 + 500);
    QCOMPARE(qzw.charge(), -1);
    power(3000, t0 + 1000);
    // After the third reading the charge is taken from the average voltage: (2800 + 2900 + 3000) /
    // 3 = 2900, so 2900 x 5 / 4096, about 3.54 V.
    QCOMPARE(qzw.charge(), QZW_chargeToPercent((2800 + 2900 + 3000) * 5 / 4096.0 / 3));
    const int first = qzw.charge();
    QVERIFY(first > 0);

    // A higher average does not raise the charge while discharging; a lower one lowers it.
    power(3100, t0 + 1500);
    power(3100, t0 + 2000);
    QCOMPARE(qzw.charge(), first);
    power(2750, t0 + 2500);
    power(2750, t0 + 3000);
    QVERIFY(qzw.charge() < first);

    // Flag 0x8000 marks charging, during which no charge figure is given.
    power(0x8000 + 3000, t0 + 3100);
    QVERIFY(qzw.charging());
    QCOMPARE(qzw.charge(), -1);
}

void TestKavriQZW::firstSyncForcedInOrder()
{
    FakeUsb usb;
    KavriQZW qzw;
    // Before the initialisation a desired state is only stored.
    KavriQZW::FirmwareState s = qzw.state();
    s.sampleRate = 60;
    // Set before binding, the rate 60 is stored and only written by the first synchronisation.
    qzw.setState(s);
    bindInitialised(qzw, &usb);
    // writes(12) skips the twelve initialisation reads; the first sync writes every forced setting
    // in this fixed order, ending with 0x81 and r42=0.
    QCOMPARE(usb.writes(12),
        (QStringList {
            "r41=3", "r40=1", "c0", "c1", "8c", "r5=0", "r21=60", "r15=1", "r16=1024", "r34=15", "81", "r42=0" }));
    // calls[14] is the 0xC0 request, whose data is 21 bytes.
    const VendorRequest target = usb.calls[14];
    QCOMPARE(target.data.size(), 21);
    // calls[16] is the 0x8C request, which writes back the optical centre read from 0x52.
    QCOMPARE(usb.calls[16].value, quint16(376));
    QCOMPARE(usb.calls[16].index, quint16(240));
    QCOMPARE(qzw.state().sampleRate, quint16(60));
}

void TestKavriQZW::laterSyncWritesDifferences()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    const int from = usb.calls.size();
    KavriQZW::FirmwareState s = qzw.state();
    s.sampleRate = 50;
    s.started = true;
    qzw.setState(s);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    // A later sync writes only what changed: the rate, then 0x80 for started.
    QCOMPARE(usb.writes(from), (QStringList { "r21=50", "80" }));
    QVERIFY(qzw.started());
    // Starting the run also enables polling on the transport; stopping disables it.
    QVERIFY(usb.pollingEnabled());

    // Two states before the timer fires: only the latest is written.
    const int next = usb.calls.size();
    s = qzw.state();
    s.started = false;
    s.triggerThreshold = 20;
    qzw.setState(s);
    s.triggerThreshold = 25;
    // Both states are set before the sync timer fires, so only threshold 25 and the stop (0x81) go
    // out.
    qzw.setState(s);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QCOMPARE(usb.writes(next), (QStringList { "r34=25", "81" }));
    QVERIFY(!qzw.started());
    QVERIFY(!usb.pollingEnabled());
}

void TestKavriQZW::queuedStateRestartsRun()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    const int from = usb.calls.size();
    // hold parks the 0x8C write of the aim point while two more states are set.
    usb.hold = true;
    KavriQZW::FirmwareState s = qzw.state();
    s.aimPointX = 400;
    qzw.setState(s);
    QTRY_COMPARE(usb.held.request, quint8(0x8C));
    s = qzw.state();
    s.sampleRate = 60;
    qzw.setState(s);
    s = qzw.state();
    s.sampleRate = 70;
    qzw.setState(s);
    usb.releaseHeld();
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    // After release the run restarts from the newest state, so rate 60 is never written.
    QCOMPARE(usb.writes(from), (QStringList { "8c", "r21=70" }));
}

void TestKavriQZW::toleratedAndFatalSteps()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QSignalSpy responseErrors(&qzw, &KavriQZW::requestResponseError);

    int from = usb.calls.size();
    // 0xC0 is tolerated: its failure marks the target unsupported but the run goes on to 0xC1,
    // which carries sensor mode 2.
    usb.failOnce.insert(0xC0);
    KavriQZW::FirmwareState s = qzw.state();
    s.targetUuid = QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}");
    s.sensorMode = 2;
    qzw.setState(s);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QCOMPARE(usb.writes(from), (QStringList { "c0", "c1" }));
    QVERIFY(qzw.unsupportedTarget());
    QCOMPARE(usb.calls[from + 1].value, quint16(2));
    QCOMPARE(responseErrors.count(), 0);
    QVERIFY(!qzw.error());

    // A refused register write ends the run.
    from = usb.calls.size();
    // A failed register write is fatal: the run stops at r15 (trigger mode) before the test mode
    // is written.
    usb.failOnce.insert(0xBA);
    s = qzw.state();
    s.triggerMode = 2;
    s.testMode = 1;
    qzw.setState(s);
    QTRY_COMPARE(responseErrors.count(), 1);
    QCOMPARE(qzw.syncStage(), int(KavriQZW::SyncStopped));
    QCOMPARE(usb.writes(from), (QStringList { "r15=2" }));
    QVERIFY(qzw.error());
    // The fatal failure is recorded as exactly one error event.
    QCOMPARE(m_events.size(), 1);
}

void TestKavriQZW::failedSyncRetriedOnNextState()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QSignalSpy responseErrors(&qzw, &KavriQZW::requestResponseError);
    // The failed write leaves rate 80 desired but not synced.
    usb.failOnce.insert(0xBA);
    KavriQZW::FirmwareState s = qzw.state();
    s.sampleRate = 80;
    qzw.setState(s);
    QTRY_COMPARE(responseErrors.count(), 1);
    QVERIFY(qzw.error());
    QCOMPARE(qzw.state().sampleRate, quint16(80));

    // The next desired state runs again, writing every forced setting and the one that failed.
    const int from = usb.calls.size();
    s = qzw.state();
    s.triggerThreshold = 30;
    qzw.setState(s);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    const QStringList writes = usb.writes(from);
    QVERIFY(writes.contains(QStringLiteral("r21=80")));
    QVERIFY(writes.contains(QStringLiteral("r34=30")));
    // r41=3 is a forced setting of the first sync; its presence shows the full forced set is
    // written again.
    QVERIFY(writes.contains(QStringLiteral("r41=3")));
    QVERIFY(!qzw.error());
    QCOMPARE(qzw.syncedState().sampleRate, quint16(80));

    // A request that cannot be started stops the run the same way.
    usb.refuse.insert(0xBA);
    QSignalSpy requestErrors(&qzw, &KavriQZW::requestError);
    s = qzw.state();
    s.sampleRate = 90;
    qzw.setState(s);
    QTRY_COMPARE(requestErrors.count(), 1);
    QCOMPARE(qzw.syncStage(), int(KavriQZW::SyncStopped));
}

void TestKavriQZW::wifiValidation_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("arg1");
    QTest::addColumn<QByteArray>("arg2");
    QTest::addColumn<QStringList>("writes");

    // Mode 3 is rejected; modes 1 and 2 are written to register 39.
    QTest::newRow("mode 3") << "mode" << QByteArray("3") << QByteArray() << QStringList();
    QTest::newRow("mode 1") << "mode" << QByteArray("1") << QByteArray() << QStringList { "r39=1" };
    QTest::newRow("mode 2 unchanged") << "mode" << QByteArray("2") << QByteArray() << QStringList { "r39=2" };
    // Text that is not an IPv4 address is rejected, and the address the sensor already holds is
    // not written again.
    QTest::newRow("address text") << "ip" << QByteArray("not an address") << QByteArray() << QStringList();
    QTest::newRow("address") << "ip" << QByteArray("10.0.0.5") << QByteArray() << QStringList { "5a" };
    QTest::newRow("address unchanged") << "ip" << QByteArray("192.168.4.1") << QByteArray() << QStringList();
    QTest::newRow("password") << "password" << QByteArray("new-secret") << QByteArray() << QStringList { "58" };
    QTest::newRow("channel") << "channel" << QByteArray("11") << QByteArray() << QStringList { "59" };
    // The rows show the accepted SSID length to be 1 to 32 bytes and the password to be empty or 8
    // to 64 bytes.
    QTest::newRow("ssid of 33") << "add" << QByteArray(33, 's') << QByteArray() << QStringList();
    QTest::newRow("empty ssid") << "add" << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("password of 7") << "add" << QByteArray("club") << QByteArray("1234567") << QStringList();
    QTest::newRow("password of 65") << "add" << QByteArray("club") << QByteArray(65, 'p') << QStringList();
    QTest::newRow("open profile") << "add" << QByteArray("club") << QByteArray() << QStringList { "56", "54" };
    QTest::newRow("ssid of 32, password of 64")
        << "add" << QByteArray(32, 's') << QByteArray(64, 'p') << QStringList { "56", "54" };
    // Adding an SSID that is already stored deletes the stored profile first (0x55), then adds
    // (0x56) and reads the list back (0x54).
    QTest::newRow("replace a stored profile")
        << "add" << QByteArray("home") << QByteArray("password") << QStringList { "55", "56", "54" };
    // Deleting an SSID that is not stored sends nothing.
    QTest::newRow("delete unknown") << "delete" << QByteArray("elsewhere") << QByteArray() << QStringList();
    QTest::newRow("delete") << "delete" << QByteArray("home") << QByteArray() << QStringList { "55" };
}

void TestKavriQZW::wifiValidation()
{
    QFETCH(QString, op);
    QFETCH(QByteArray, arg1);
    QFETCH(QByteArray, arg2);
    QFETCH(QStringList, writes);

    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    const int from = usb.calls.size();
    if (op == QLatin1String("mode"))
        qzw.setWifiMode(arg1.toInt());
    else if (op == QLatin1String("ip"))
        qzw.setAccessPointIP(QString::fromLatin1(arg1));
    else if (op == QLatin1String("password"))
        qzw.setPassword(arg1);
    else if (op == QLatin1String("channel"))
        qzw.setAccessPointChannel(arg1.toInt());
    else if (op == QLatin1String("add"))
        qzw.addWlanProfile(arg1, arg2);
    else if (op == QLatin1String("delete"))
        qzw.deleteWlanProfile(arg1);
    // The short wait lets a queued sync begin before the check for idle.
    QTest::qWait(10);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    // Mode 2 is what the sensor reported, but the desired state starts at 0: the first real
    // request writes it.
    QCOMPARE(usb.writes(from), writes);

    if (op == QLatin1String("ip") && !writes.isEmpty())
        QCOMPARE(usb.calls[from].data, (ByteVector { 5, 0, 0, 10 }));
    if (op == QLatin1String("channel"))
        QCOMPARE(usb.calls[from].data, (ByteVector { 11 }));
    if (op == QLatin1String("password"))
        QCOMPARE(usb.calls[from].data.toByteArray(), arg1);
    if (op == QLatin1String("mode") && !writes.isEmpty())
        QCOMPARE(qzw.wifiMode(), arg1.toInt());
    if (op == QLatin1String("add") && !writes.isEmpty()) {
        // The 0x56 request is second to last, before the 0x54 readback; value holds the SSID
        // length and index the password length.
        const VendorRequest& add = usb.calls[from + writes.size() - 2];
        QCOMPARE(add.value, quint16(arg1.size()));
        QCOMPARE(add.index, quint16(arg2.size()));
        QCOMPARE(add.data.toByteArray(), arg1 + arg2);
    }
    if (writes.contains(QStringLiteral("55")))
        QCOMPARE(usb.calls[from].index, quint16(0));
}

void TestKavriQZW::wifiProfilesOverUsb()
{
    KavriQZW unbound;
    // Without a bound device, an add is not queued.
    unbound.addWlanProfile("club", QByteArray());
    QVERIFY(unbound.state().profilesToAdd.isEmpty());

    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    qzw.addWlanProfile("club", "password");
    // The profile list grows only after the 0x54 readback.
    QTRY_COMPARE(qzw.wlanProfiles()->count(), 3);
    // Listed only from the list read back, with the slot the sensor chose.
    WlanProfile* club = qzw.wlanProfiles()->at(2);
    QCOMPARE(club->ssid(), QByteArray("club"));
    // Slot 7 is the one FakeUsb gives every added profile.
    QCOMPARE(club->profileIndex(), 7);
    QVERIFY(club->secure());

    // A refused add is dropped from the queue and reported as one error event.
    usb.failOnce.insert(0x56);
    qzw.addWlanProfile("refused", QByteArray());
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QCOMPARE(qzw.wlanProfiles()->count(), 3);
    QVERIFY(qzw.state().profilesToAdd.isEmpty());
    QCOMPARE(m_events.size(), 1);
    // The event text must not carry the password.
    QVERIFY(!m_events.first().contains(QStringLiteral("password")));

    qzw.deleteWlanProfile("home");
    QTRY_COMPARE(qzw.wlanProfiles()->count(), 2);
    QVERIFY(qzw.state().ssidsToDelete.isEmpty());
}

// The network names and the password reach the panel as text, decoded as UTF-8 the way the sensor
// stores them; their bytes stay as they came, since they name a profile to the sensor again.
void TestKavriQZW::sensorTextsAsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("range-hall") << QStringLiteral("range-hall");
    QTest::newRow("two-byte character") << QByteArray("Caf\xC3\xA9") << QStringLiteral("Caf\u00E9");
    QTest::newRow("three-byte character") << QByteArray("\xE2\x82\xAC 5") << QStringLiteral("\u20AC 5");
    QTest::newRow("four-byte character") << QByteArray("Net \xF0\x9F\x93\xA1") << QStringLiteral("Net \U0001F4E1");
    QTest::newRow("byte that starts no sequence") << QByteArray("ab\xFF") << QStringLiteral("ab\uFFFD");
    QTest::newRow("sequence cut short at the end") << QByteArray("ab\xE2\x82") << QStringLiteral("ab\uFFFD\uFFFD");
    QTest::newRow("lead byte before a plain one") << QByteArray("\xE2(x") << QStringLiteral("\uFFFD(x");
    QTest::newRow("overlong form") << QByteArray("\xC0\x80") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("NUL padding within the length") << QByteArray("home\0\0", 6) << QString::fromUtf16(u"home\0\0", 6);
    QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBFnet") << QStringLiteral("\uFEFFnet");
}

void TestKavriQZW::sensorTextsAsText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    FakeUsb usb;
    // 33 + size bytes holds the name exactly, so the length byte matches.
    usb.replies[0x50] = FakeUsb::deviceInfo(33 + bytes.size(), 1, 22, 0, 17, 0, bytes);
    usb.replies[0x58] = bytes;
    usb.replies[0x54] = FakeUsb::profileRecord(4, true, bytes);
    usb.replies[0x5C] = FakeUsb::joined(bytes);
    KavriQZW qzw;
    bindInitialised(qzw, &usb);

    // The byte properties keep the raw bytes unchanged, while the text properties decode them.
    QCOMPARE(qzw.accessPointSSID(), bytes);
    QCOMPARE(qzw.accessPointSSIDText(), text);
    QCOMPARE(qzw.SSID(), bytes);
    QCOMPARE(qzw.SSIDText(), text);
    QCOMPARE(qzw.getPassword(), bytes);
    QCOMPARE(qzw.getPasswordText(), text);
    QCOMPARE(qzw.wlanProfiles()->count(), 1);
    QCOMPARE(qzw.wlanProfiles()->at(0)->ssid(), bytes);
    QCOMPARE(qzw.wlanProfiles()->at(0)->ssidText(), text);
    // What QML reads: the text properties, under their own names.
    QCOMPARE(qzw.property("accessPointSSIDText").toString(), text);
    QCOMPARE(qzw.property("SSIDText").toString(), text);
    QCOMPARE(qzw.wlanProfiles()->at(0)->property("ssidText").toString(), text);
}

void TestKavriQZW::pendingProfileChangesAreNotLost()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    const int from = usb.calls.size();
    qzw.addWlanProfile("first", QByteArray());
    qzw.addWlanProfile("second", QByteArray());
    qzw.deleteWlanProfile("home");
    qzw.deleteWlanProfile("range-hall");
    // Four changes queued before any run are all held in the desired state.
    QCOMPARE(qzw.state().profilesToAdd.size(), 2);
    QCOMPARE(qzw.state().ssidsToDelete.size(), 2);
    // Waiting for idle alone could stop after the first run; the run must also have sent both
    // adds.
    QTRY_VERIFY(qzw.syncStage() == int(KavriQZW::SyncIdle) && usb.writes(from).count(QStringLiteral("56")) == 2);
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QCOMPARE(usb.writes(from).count(QStringLiteral("55")), 2);
    QStringList names;
    for (int i = 0; i < qzw.wlanProfiles()->count(); ++i)
        names << QString::fromLatin1(qzw.wlanProfiles()->at(i)->ssid());
    // The two default profiles are gone and the two new ones listed, in the order they were added.
    QCOMPARE(names, (QStringList { "first", "second" }));
    QVERIFY(qzw.state().profilesToAdd.isEmpty());
    QVERIFY(qzw.state().ssidsToDelete.isEmpty());
}

void TestKavriQZW::profileChangeDuringItsRequest()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    const int from = usb.calls.size();
    usb.hold = true;
    qzw.addWlanProfile("first", QByteArray());
    // The add for "first" is in flight and held.
    QTRY_COMPARE(usb.held.request, quint8(0x56));
    // Queued while "first" is being stored: the queued state still lists it.
    qzw.addWlanProfile("second", QByteArray());
    // The desired state still lists "first" beside "second" while "first" is being stored.
    QCOMPARE(qzw.state().profilesToAdd.size(), 2);
    usb.releaseHeld();
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    // Two default profiles plus both new ones: neither add was lost or sent twice.
    QTRY_COMPARE(qzw.wlanProfiles()->count(), 4);
    QCOMPARE(usb.writes(from).count(QStringLiteral("56")), 2);
}

void TestKavriQZW::runModeCommands()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    int from = usb.calls.size();
    qzw.reboot();
    QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
    QTRY_COMPARE(usb.writes(from), QStringList { "5b" });
    // Reboot and power off both use 0x5B and differ only in value: 0x5AA5 and 0xA55A.
    QCOMPARE(usb.calls[from].value, quint16(0x5AA5));
    from = usb.calls.size();
    qzw.powerOff();
    QTRY_COMPARE(usb.writes(from), QStringList { "5b" });
    QCOMPARE(usb.calls[from].value, quint16(0xA55A));
}

void TestKavriQZW::versionHelpers()
{
    // Builds a module version from four parts, as the 0x57 reply would hold it, and parses it.
    auto v = [](quint32 a, quint32 b, quint32 c, quint32 d) {
        return KavriQZW::wifiModuleVersion(ByteVector::fromByteArray(FakeUsb::wifiVersion(a, b, c, d)));
    };
    QCOMPARE(KavriQZW::wifiToFirmwareVersion(v(1, 0, 1, 10)), 0);
    QCOMPARE(KavriQZW::wifiToFirmwareVersion(v(1, 0, 1, 12)), 1);
    QCOMPARE(KavriQZW::wifiToFirmwareVersion(v(2, 9, 99, 99)), 2);
    QCOMPARE(KavriQZW::wifiToFirmwareVersion(v(2, 10, 99, 99)), 3);
    QCOMPARE(KavriQZW::wifiToFirmwareVersion(v(2, 11, 0, 1)), 4);
    QCOMPARE(KavriQZW::wifiToFirmwareVersion(v(2, 11, 0, 2)), 5);
    QCOMPARE(KavriQZW::wifiToFirmwareVersion(v(3, 0, 0, 0)), 5);

    const QString serial = QStringLiteral("check-list-serial");
    // CheckAdd is true only when the serial was not listed, and CheckRemove only when it was.
    QVERIFY(!KavriQZW::_checkList(serial, KavriQZW::CheckContains));
    QVERIFY(KavriQZW::_checkList(serial, KavriQZW::CheckAdd));
    QVERIFY(!KavriQZW::_checkList(serial, KavriQZW::CheckAdd));
    QVERIFY(KavriQZW::_checkList(serial, KavriQZW::CheckContains));
    QVERIFY(KavriQZW::_checkList(serial, KavriQZW::CheckRemove));
    QVERIFY(!KavriQZW::_checkList(serial, KavriQZW::CheckRemove));

    // The first three UUID groups are written low byte first; the last eight bytes keep their
    // order.
    QCOMPARE(KavriQZW::uuidBytes(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}")).toByteArray(),
        QByteArray::fromHex("33221100554477668899aabbccddeeff"));
    // An empty or unparsable UUID gives sixteen zero bytes.
    QCOMPARE(KavriQZW::uuidBytes(QString()), ByteVector(16, 0));
    QCOMPARE(KavriQZW::uuidBytes(QStringLiteral("no uuid")), ByteVector(16, 0));
}

void TestKavriQZW::updateThroughFirmware()
{
    // Main 23 and Wi-Fi 5 are newer than the sensor; stub 10 is not.
    writeContainers(23, 10, 5);
    const Firmware* mainImage = m_manager->findById(0x2017, 1, Firmware::Main);
    const Firmware* wifiImage = m_manager->findById(0x2017, 1, Firmware::WiFiModule);
    QVERIFY(mainImage && wifiImage);

    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QVERIFY(qzw.firmwareUpdateAvailable());
    QVERIFY(!qzw.firmwareStubUpdateAvailable());
    QVERIFY(qzw.firmwareWiFiUpdateAvailable());
    QCOMPARE(qzw.firmwareUpdateVersion(), 23);
    QCOMPARE(qzw.firmwareWiFiUpdateVersion(), 5);

    QSignalSpy progress(&qzw, &KavriQZW::updateProgressChanged);
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    const int from = usb.calls.size();
    qzw.updateFirmware();
    QVERIFY(qzw.updating());
    // The update ends with 0xFF, the restart.
    QTRY_COMPARE(usb.calls.last().request, quint8(0xFF));
    QCOMPARE(qzw.updateStatusText(), QStringLiteral("Restarting the device"));

    // The stream is ignored while the update runs.
    usb.feed(usbFirst(Packet()));
    QCOMPARE(samples.count(), 0);

    QByteArray images[3];
    int kind = -1;
    QVector<quint8> outline;
    for (int i = from; i < usb.calls.size(); ++i) {
        const VendorRequest& r = usb.calls[i];
        // The outline merges repeated codes, so each run of chunk writes shows once.
        if (outline.isEmpty() || outline.last() != r.request)
            outline << r.request;
        if (r.request == 0xFB) {
            // 0xFB's value selects which image kind the following chunks belong to; it indexes
            // images.
            kind = r.value;
            QCOMPARE(r.timeout, quint16(15000));
        }
        if (r.request == 0xFC) {
            // Each 0xFC holds a 4-byte offset and at most UsbUpdateChunk bytes of image.
            QVERIFY(r.data.size() <= 4 + KavriQZW::UsbUpdateChunk);
            QCOMPARE(int(FakeUsb::bytes32(0).size()), 4);
            const QByteArray d = r.data.toByteArray();
            // The little-endian offset must equal the bytes already collected for that kind, so
            // chunks arrive in order and without gaps.
            QCOMPARE(quint32(uchar(d[0]) | uchar(d[1]) << 8 | uchar(d[2]) << 16 | uchar(d[3]) << 24),
                quint32(images[kind].size()));
            images[kind] += d.mid(4);
        }
    }
    // Stop the stream, then for each image: start, chunks, finish; main first, module second, then
    // the restart.
    QCOMPARE(outline, (QVector<quint8> { 0x81, 0xFB, 0xFC, 0xFD, 0xFB, 0xFC, 0xFD, 0xFF }));
    QCOMPARE(images[0], mainImage->image.toByteArray());
    QCOMPARE(images[2], wifiImage->image.toByteArray());
    QVERIFY(images[1].isEmpty());
    QVERIFY(progress.count() > 2);
    // Progress reaches 1.0 at some point and ends at -1.
    QCOMPARE(progress.last().at(0).toDouble(), -1.0);
    bool reachedOne = false;
    for (const auto& args : progress)
        reachedOne = reachedOne || args.at(0).toDouble() == 1.0;
    QVERIFY(reachedOne);
}

void TestKavriQZW::updateNothingToDo()
{
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    const int from = usb.calls.size();
    qzw.updateFirmware();
    QTest::qWait(20);
    // With the containers matching the sensor there is nothing to update, so nothing is sent.
    QCOMPARE(usb.calls.size(), from);
    QVERIFY(!qzw.updating());
}

void TestKavriQZW::updateWaitsForPendingRequest()
{
    writeContainers(23, 10, 4);
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    usb.hold = true;
    KavriQZW::FirmwareState s = qzw.state();
    s.sampleRate = 50;
    qzw.setState(s);
    // hold keeps a settings write in flight while the update is asked for.
    QTRY_COMPARE(usb.held.request, quint8(0xBA));
    const int from = usb.calls.size();
    qzw.updateFirmware();
    // The update waits: nothing is sent while the request is outstanding.
    QVERIFY(!qzw.updating());
    QCOMPARE(usb.calls.size(), from);
    usb.releaseHeld();
    // releaseHeld emits synchronously, so the update has started once it returns.
    QVERIFY(qzw.updating());
    QTRY_COMPARE(usb.calls.last().request, quint8(0xFF));
    // The update's first request stops the stream with 0x81.
    QCOMPARE(usb.calls[from].request, quint8(0x81));
}

void TestKavriQZW::updateRefusesPlaceholder()
{
    writeContainers(23, 10, 4, true);
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    // A placeholder image still counts as an available update, yet it is refused before anything
    // is sent.
    QVERIFY(qzw.firmwareUpdateAvailable());
    const int from = usb.calls.size();
    QSignalSpy samples(&qzw, &KavriQZW::sample);
    qzw.updateFirmware();
    QTRY_COMPARE(qzw.firmwareUpdateStage(), 0);
    QTest::qWait(20);
    // Refused before anything is sent: the sensor goes on streaming.
    QCOMPARE(usb.calls.size(), from);
    QVERIFY(!qzw.updating());
    usb.feed(usbFirst(Packet()));
    QCOMPARE(samples.count(), 1);
    // The status text names the placeholder, and one error event is recorded.
    QVERIFY(qzw.updateStatusText().contains(QStringLiteral("placeholder")));
    QCOMPARE(m_events.size(), 1);
}

void TestKavriQZW::updateFailureStops()
{
    writeContainers(23, 10, 4);
    FakeUsb usb;
    KavriQZW qzw;
    bindInitialised(qzw, &usb);
    QSignalSpy responseErrors(&qzw, &KavriQZW::requestResponseError);
    // The first chunk write fails once.
    usb.failOnce.insert(0xFC);
    qzw.updateFirmware();
    QTRY_COMPARE(responseErrors.count(), 1);
    QCOMPARE(qzw.firmwareUpdateStage(), 0);
    QCOMPARE(qzw.updateStatusText(), QStringLiteral("Firmware update has failed"));
    // Nothing more goes out, not even a setting: the sensor is left to be restarted.
    const int calls = usb.calls.size();
    KavriQZW::FirmwareState s = qzw.state();
    s.sampleRate = 30;
    qzw.setState(s);
    QTest::qWait(20);
    QCOMPARE(usb.calls.size(), calls);
    QCOMPARE(usb.calls.last().request, quint8(0xFC));
}

void TestKavriQZW::postponedWiFiModuleUpdate()
{
    writeContainers(23, 10, 5);
    const QString serial = QStringLiteral("0a1b2c3d4e5f6071");
    // The serial list persists between drivers, so it is cleared first to keep earlier runs from
    // affecting this one.
    KavriQZW::_checkList(serial, KavriQZW::CheckRemove);

    // Main firmware below the minimum: the initialisation stops, the update stays available.
    FakeUsb old;
    // Firmware 21 stops the initialisation, yet the update can still be started from there.
    old.replies[0x50] = FakeUsb::deviceInfo(41, 1, 21);
    KavriQZW first;
    first.set_device(&old);
    QTRY_VERIFY(first.firmwareUpgradeRequired());
    QVERIFY(first.error());
    QVERIFY(!first.initialized());
    QVERIFY(first.firmwareWiFiUpdateAvailable());
    const int from = old.calls.size();
    first.updateFirmware();
    QTRY_COMPARE(old.calls.last().request, quint8(0xFF));
    QVector<quint16> kinds;
    for (int i = from; i < old.calls.size(); ++i) {
        if (old.calls[i].request == 0xFB)
            kinds << old.calls[i].value;
    }
    // The module needs the new main firmware: it is left for the next connection.
    QCOMPARE(kinds, QVector<quint16> { 0 });
    QVERIFY(KavriQZW::_checkList(serial, KavriQZW::CheckContains));

    // Back with the new main firmware, the update goes on by itself.
    FakeUsb updated;
    updated.replies[0x50] = FakeUsb::deviceInfo(41, 1, 23);
    KavriQZW second;
    second.set_device(&updated);
    // The second driver starts the update itself on binding and does not finish initialising.
    QTRY_COMPARE(updated.calls.last().request, quint8(0xFF));
    QVERIFY(!second.initialized());
    kinds.clear();
    for (const VendorRequest& r : updated.calls) {
        if (r.request == 0xFB)
            kinds << r.value;
    }
    // Main firmware and module are both written, and the serial is taken off the list.
    QCOMPARE(kinds, (QVector<quint16> { 0, 2 }));
    QVERIFY(!KavriQZW::_checkList(serial, KavriQZW::CheckContains));
}

void TestKavriQZW::missingImageIsUnsupported()
{
    delete m_manager;
    // With no containers the driver has no image for the sensor.
    m_manager = new FirmwareManager(nullptr, m_dir.path() + QStringLiteral("/no-such-folder"));
    FakeUsb usb;
    KavriQZW qzw;
    qzw.set_device(&usb);
    QTRY_VERIFY(qzw.unsupportedHardware());
    QVERIFY(qzw.error());
    QTest::qWait(20);
    QVERIFY(!qzw.initialized());
    // The initialisation stops after the module version read (0x57) and marks the hardware
    // unsupported.
    QCOMPARE(usb.codes().last(), quint8(0x57));
    // Nothing to write: the update is not offered, even when forced.
    qzw.forceFirmwareUpdateAvailable();
    QVERIFY(!qzw.firmwareUpdateAvailable());
}

void TestKavriQZW::statusTexts_data()
{
    QTest::addColumn<bool>("stub");
    QTest::addColumn<bool>("stubImage");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("text");

    // Normal and stub updates use separate stage numbers; the stub's text for stages 5 and 7
    // depends on whether a stub image is being written.
    QTest::newRow("failed") << false << false << 0 << "Firmware update has failed";
    QTest::newRow("stopping the stream") << false << false << 2 << "Starting the firmware update";
    QTest::newRow("preparing") << false << false << 3 << "Preparing the firmware update";
    QTest::newRow("writing") << false << false << 4 << "Writing the firmware to the device";
    QTest::newRow("stub writing") << false << false << 7 << "Writing the stub firmware to the device";
    QTest::newRow("module preparing") << false << false << 9 << "Preparing the WiFi module firmware update";
    QTest::newRow("module finishing") << false << false << 11 << "Finishing the WiFi module firmware update";
    QTest::newRow("restart") << false << false << 12 << "Restarting the device";
    QTest::newRow("ended") << false << false << 13 << "";
    QTest::newRow("stub: failed") << true << false << 0 << "Firmware update has failed";
    QTest::newRow("stub: starting") << true << false << 3 << "Starting the firmware update";
    QTest::newRow("stub: erasing") << true << false << 4 << "Erasing the flash memory";
    QTest::newRow("stub: writing main") << true << false << 6 << "Writing the firmware to the device";
    QTest::newRow("stub: writing stub") << true << true << 5 << "Writing the stub firmware to the device";
    QTest::newRow("stub: validating main") << true << false << 7 << "Validating the firmware";
    QTest::newRow("stub: validating stub") << true << true << 7 << "Validating the stub firmware";
    QTest::newRow("stub: restarting") << true << false << 8 << "Restarting the device";
    QTest::newRow("stub: ended") << true << false << 9 << "";
}

void TestKavriQZW::statusTexts()
{
    QFETCH(bool, stub);
    QFETCH(bool, stubImage);
    QFETCH(int, stage);
    QFETCH(QString, text);

    KavriQZW qzw;
    qzw.update_stub(stub);
    qzw.update_firmwareStubUpdateAvailable(stubImage);
    // A text set beforehand shows that setting the stage replaces it.
    qzw.update_updateStatusText(QStringLiteral("before"));
    if (stub)
        qzw.set_stubStage(stage);
    else
        qzw.set_firmwareUpdateStage(stage);
    QCOMPARE(qzw.updateStatusText(), text);

    // A stage outside the table leaves the text as it is.
    if (stub)
        qzw.set_stubStage(42);
    else
        qzw.set_firmwareUpdateStage(42);
    // Stage 42 matches no text, so the text set by the row's stage stays.
    QCOMPARE(qzw.updateStatusText(), text);
}

void TestKavriQZW::stubUpdate()
{
    writeContainers(23, 10, 4);
    const Firmware* mainImage = m_manager->findById(0x2017, 1, Firmware::Main);
    FakeUsb usb;
    usb.failing.remove(0x1F);
    usb.replies[0x14] = FakeUsb::stubInfo(64);
    // Another vendor in the identity: the main firmware counts as missing.
    usb.replies[0x15] = FakeUsb::stubIdentity(0x1234, 22);
    KavriQZW qzw;
    QSignalSpy progress(&qzw, &KavriQZW::updateProgressChanged);
    qzw.set_device(&usb);
    QTRY_COMPARE(usb.calls.last().request, quint8(0x12));
    // A missing main firmware reports version 0 and offers the update.
    QCOMPARE(qzw.firmwareVersion(), 0);
    QVERIFY(qzw.firmwareUpdateAvailable());
    // Stub sequence: probe, information, identity, 0x10 (erase), 0x16 (start block), two 0x11
    // writes, 0x13, then 0x12 to restart.
    QCOMPARE(usb.codes(), (QVector<quint8> { 0x1F, 0x14, 0x15, 0x10, 0x16, 0x11, 0x11, 0x13, 0x12 }));
    // The erase is given a 10 s timeout.
    QCOMPARE(usb.calls[3].timeout, quint16(10000));
    QCOMPARE(usb.calls[4].data, mainImage->startBlock);
    const auto& section = mainImage->sections.first();
    QCOMPARE(section.second.size(), 100);
    const VendorRequest& w1 = usb.calls[5];
    const VendorRequest& w2 = usb.calls[6];
    QCOMPARE(w1.data.size(), 56);
    QCOMPARE(w2.data.size(), 44);
    // A chunk's flash address is split into value (low 16 bits) and index (high 16 bits); the
    // second chunk starts 56 bytes further on.
    QCOMPARE(quint32(w1.value | (w1.index << 16)), section.first);
    QCOMPARE(quint32(w2.value | (w2.index << 16)), section.first + 56);
    // A 100-byte section at 56 bytes per write: 56, then the remaining 44.
    QCOMPARE(w1.data + w2.data, section.second);
    // Progress follows the bytes written: 56 of 100 gives 0.56, then 1.0, and it ends at -1.
    QCOMPARE(progress.at(0).at(0).toDouble(), 0.56);
    QCOMPARE(progress.at(1).at(0).toDouble(), 1.0);
    QCOMPARE(progress.last().at(0).toDouble(), -1.0);
    QCOMPARE(qzw.updateStatusText(), QStringLiteral("Restarting the device"));
}

void TestKavriQZW::stubRefusesBadChunkSize_data()
{
    QTest::addColumn<int>("transfer");
    QTest::addColumn<QStringList>("sections");

    // Transfers of 13 and 0 bytes and an image with no section bytes are all refused.
    QTest::newRow("transfer of 13 bytes") << 13 << QStringList { "0x08000000:100" };
    QTest::newRow("transfer of 0 bytes") << 0 << QStringList { "0x08000000:100" };
    QTest::newRow("image without section bytes") << 64 << QStringList { "0x08000000:0" };
}

void TestKavriQZW::stubRefusesBadChunkSize()
{
    QFETCH(int, transfer);
    QFETCH(QStringList, sections);

    writeContainers(23, 10, 4, false, sections);
    FakeUsb usb;
    usb.failing.remove(0x1F);
    usb.replies[0x14] = FakeUsb::stubInfo(quint16(transfer));
    // Firmware 21 is below the image's 23, so an update would be due if it were allowed.
    usb.replies[0x15] = FakeUsb::stubIdentity(0x1224, 21);
    KavriQZW qzw;
    qzw.set_device(&usb);
    QTRY_COMPARE(qzw.stubStage(), 0);
    QTest::qWait(20);
    // Stopped before the erase: the sensor keeps what its flash holds.
    QVERIFY(!usb.codes().contains(0x10));
    QVERIFY(!qzw.updateStatusText().isEmpty());
    // The refusal is recorded as one error event, and the status text is not empty.
    QCOMPARE(m_events.size(), 1);
}

QTEST_MAIN(TestKavriQZW)
#include "tst_kavriqzw.moc"
