/*
 * Drives the KavriQZ wired-sensor driver against a scripted fake USB bus and checks the control
 * requests it sends and the values it reports. Rig installs a FakeUsbBackend as the UsbBackend
 * instance, plugs one device, wraps it in a UsbDevice and builds the driver; a test queues
 * replies, binds the device with set_device, and settle pumps events until the driver falls quiet.
 * Requests are compared as short strings built by describe, and sensor data is fed in by emitting
 * the device's data signal with bytes built by Packet, record and continuation. initTestCase
 * writes USB firmware images through makeFirmware for the stub-update tests and keeps a
 * FirmwareManager over them, and a kq event handler collects error texts so that tests can count
 * reported failures.
 */
#include "devices/firmwaremanager.h"
#include "devices/kavriqz.h"
#include "devices/usbdevice.h"
#include "fakeusbbackend.h"
#include "firmwarescript.h"
#include "models/eventhook.h"
#include "wiredsensorscript.h"

#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

using Reply = FakeUsbBackend::ControlReply;
using Items = QVector<KavriQzSolver::TemplateXyItem>;

// Lets QVector<ByteVector> serve as a QTest data column in frames_data.
Q_DECLARE_METATYPE(QVector<ByteVector>)

namespace {

// Interface class identifier, used only to build the fake device's path.
const char Guid[] = "{6A1C3E2B-0F4D-4C5A-9B8E-7D6F5E4C3B2A}";
// Boot loader id written into every test image; stubReplies reports it by default, so the stub
// accepts the image.
constexpr quint16 LoaderId = 0x1234;
// Version of the images in the firmware folder; the default sensor reports 40, one lower, so an
// update is offered.
constexpr int ImageVersion = 41;

using SensorInfo = wiredsensor::Info;
using wiredsensor::failed;
using wiredsensor::initReplies;
using wiredsensor::le16;
using wiredsensor::le32;

// Formats a control call as the request in two-digit hex and the value and index in decimal, then
// " <n" for an IN transfer of n bytes or " +n" for an OUT transfer carrying n bytes; an OUT with
// no data gets no suffix. For example "b2 21 1 +63" is request 0xb2 with value 21 and index 1,
// sending 63 bytes.
QString describe(const FakeUsbBackend::ControlCall& c)
{
    QString s = QStringLiteral("%1 %2 %3")
                    .arg(c.setup.request, 2, 16, QLatin1Char('0'))
                    .arg(c.setup.value)
                    .arg(c.setup.index);
    if (c.setup.isIn())
        s += QStringLiteral(" <%1").arg(c.setup.length);
    else if (!c.out.isEmpty())
        s += QStringLiteral(" +%1").arg(c.out.size());
    return s;
}

// Packet header of the wired sensor, little-endian, 55 bytes.
struct Packet {
    int type = 2;
    // Full packet length in bytes, header included; anything above 55 is payload that arrives in
    // continuation frames, as in frames_data, where 55 + 3000 is sent as three 1000-byte pieces.
    int total = 55;
    quint8 status = 0x01;
    float x = 120.5f;
    float y = -33.25f;
    quint16 shutter = 30;
    quint16 statusWord = 0xABCD;
    quint32 counter = 5000;
    quint16 microphone = 321;
    quint32 temperature = 215;
    quint32 hitLevel = 800;
    quint16 a = 2048;
    quint16 b = 2048;
    quint16 c = 2048;
    quint32 motion = 1200;
    quint8 gain = 64;
    quint8 temperatureFlag = 0;
    // Preview image size; the preview test sends a payload of width times height grey bytes.
    quint8 width = 0;
    quint8 height = 0;

    // Layout byte by byte: a zero and the type, total as 16 bits, six zero bytes, then width,
    // height, a zero, status and two zeros, then x and y as raw float bits and the sensor fields,
    // ending with gain, the temperature flag and a zero, 55 bytes in all.
    ByteVector bytes() const
    {
        ByteVector h;
        h << 0 << quint8(type);
        le16(h, quint16(total));
        h += ByteVector(6, 0);
        h << width << height << 0 << status << 0 << 0;
        quint32 bits;
        // memcpy takes the float's bit pattern, so NaN and fractions such as -33.25 reach the
        // driver unchanged.
        std::memcpy(&bits, &x, 4);
        le32(h, bits);
        std::memcpy(&bits, &y, 4);
        le32(h, bits);
        le16(h, shutter);
        le16(h, statusWord);
        le32(h, counter);
        le16(h, microphone);
        le32(h, temperature);
        le32(h, hitLevel);
        le16(h, a);
        le16(h, b);
        le16(h, c);
        le32(h, motion);
        h << gain << temperatureFlag << 0;
        return h;
    }
};

// Wraps one frame as the bus delivers it: marker byte 0x88, then the frame length as 32-bit
// little-endian, then the frame. A non-zero lengthDelta makes the length disagree with the data; 1
// claims one byte more than follows.
ByteVector record(const ByteVector& frame, int lengthDelta = 0)
{
    ByteVector r;
    r << 0x88;
    le32(r, quint32(frame.size() + lengthDelta));
    return r + frame;
}

// A frame continuing a long packet: one sequence byte, 1 for the first continuation in these
// tests, then the next slice of payload.
ByteVector continuation(int sequence, const ByteVector& piece)
{
    ByteVector f;
    f << quint8(sequence);
    return f + piece;
}

// Gives n items with distinct coordinates: x runs from -25 and y from -40 in steps of 2, and set
// alternates between 0 and 1; for n = 50 the last item is x 24, y 58, which still fits in int8_t.
Items makeItems(int n)
{
    Items items;
    for (int i = 0; i < n; ++i) {
        KavriQzSolver::TemplateXyItem item;
        item.x = int8_t(i - 25);
        item.y = int8_t(2 * i - 40);
        item.set = quint8(i % 2);
        items << item;
    }
    return items;
}

// One wired sensor on the scripted bus with its driver.
class Rig {
public:
    // The bus becomes the backend instance before anything is plugged, so the device created next
    // is served by it; product and vendor default to the sensor the driver accepts, and
    // bindingRefusesOtherProducts passes others.
    explicit Rig(ushort product = KavriQZ::ProductMain, ushort vendor = KavriQZ::Vendor)
    {
        UsbBackend::setInstance(&bus);
        present = { vendor, product, QStringLiteral("1-4") };
        bus.plug(present, false);
        device = std::make_unique<UsbDevice>(usbInterfacePath(present, QLatin1String(Guid)), vendor, product);
        driver = std::make_unique<KavriQZ>();
    }
    // The bus instance is cleared only after driver and device are destroyed, so neither outlives
    // the backend it was built on.
    ~Rig()
    {
        // The tests' lambdas capture locals that are gone by now.
        QObject::disconnect(driver.get(), nullptr, nullptr, nullptr);
        driver.reset();
        device.reset();
        UsbBackend::setInstance(nullptr);
    }

    // The bus answers control requests with these replies in queue order, one per request; once
    // the queue is empty, later requests still succeed, as the stub update with only two queued
    // replies shows.
    void queue(const QVector<Reply>& replies)
    {
        for (const Reply& r : replies)
            bus.queueReply(r);
    }

    // Lets completions and timers run until the driver has nothing more to send.
    void settle()
    {
        // Ends after three quiet rounds in a row, or after 20000 rounds; a stub update alone
        // issues more than 3500 requests, which is why the bound is high.
        int quietRounds = 0;
        for (int round = 0; round < 20000 && quietRounds < 3; ++round) {
            const int before = bus.controlCalls().size();
            bus.sync();
            // Each round lets the bus run, then processes normal and posted events, so completions
            // reach the driver and it can send its next request.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents();
            // A round is quiet only when no new request went out and the driver has none in
            // flight.
            const bool quiet = bus.controlCalls().size() == before && !driver->requestPending();
            quietRounds = quiet ? quietRounds + 1 : 0;
            // The 1 ms wait lets timers fire, since the driver can hold a step back on its wait
            // timer instead of sending it at once.
            if (quiet)
                QTest::qWait(1);
        }
    }

    // Describes the calls from index from onward; tests record callCount first, so they compare
    // only the requests caused by their own step.
    QStringList calls(int from = 0) const
    {
        QStringList out;
        const auto all = bus.controlCalls();
        for (int i = from; i < all.size(); ++i)
            out << describe(all.at(i));
        return out;
    }
    int callCount() const { return bus.controlCalls().size(); }

    // Queues the seven initialisation replies and binds; success needs both initialisation and the
    // first settings pass to have finished.
    bool bindInitialised(const SensorInfo& info = SensorInfo())
    {
        queue(initReplies(info));
        driver->set_device(device.get());
        settle();
        return driver->initialized() && driver->syncStage() == KavriQZ::SyncIdle;
    }

    void apply(const KavriQZ::FirmwareState& s)
    {
        driver->setState(s);
        settle();
    }

    // Emits the device's data signal directly, as if polling had read these bytes at time; the
    // driver decodes them at once, so tests check signals right after, with no settle.
    void deliver(qint64 time, const ByteVector& bytes) { emit device->data(time, bytes); }

    FakeUsbBackend bus;
    UsbPresentDevice present;
    std::unique_ptr<UsbDevice> device;
    std::unique_ptr<KavriQZ> driver;
};

} // namespace

class TestKavriQZ : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void initialisationChecks_data();
    void initialisationChecks();
    void initialisationValues();
    void initialisationRequestFails_data();
    void initialisationRequestFails();
    void factoryLengthZeroSendsNoWrite();
    void binding();
    void bindingRefusesOtherProducts_data();
    void bindingRefusesOtherProducts();
    void releaseStopsAndCloses();

    void frames_data();
    void frames();
    void angleAndTilt_data();
    void angleAndTilt();
    void packetFields();
    void preview();

    void firstPassOrder_data();
    void firstPassOrder();
    void sync_data();
    void sync();
    void startedFollowsStream();
    void ignoreWindowAfterRequests_data();
    void ignoreWindowAfterRequests();
    void dataFrameRunsScheduledStep();
    void templateChunksCarryItems();
    void stateQueuedDuringUpload();
    void failedWriteIsReportedAndRetried_data();
    void failedWriteIsReportedAndRetried();

    void stubUpdate();
    void stubRefused_data();
    void stubRefused();
    void stubUpdateFails();
    void placeholderNeverWritten();
    void updateFirmwareSwitchesToStub_data();
    void updateFirmwareSwitchesToStub();

private:
    void useFirmware(const QString& dir);
    QStringList stubReplies(Rig& rig, int hw, quint16 loader, quint16 product = 0x1F01);

    // Holds real images for hardware 2, 3 and 5, none for 4.
    QTemporaryDir m_firmwareDir;
    // Holds a single placeholder image for hardware 3.
    QTemporaryDir m_placeholderDir;
    // Swapped by useFirmware to change which images the driver's update checks see.
    std::unique_ptr<FirmwareManager> m_firmware;
    // Error texts from the kq event handler, cleared before each test.
    QStringList m_errors;
};

void TestKavriQZ::initTestCase()
{
    QVERIFY(m_firmwareDir.isValid());
    // Images for hardware versions 2, 3 and 5; none for 4.
    for (int hw : { 2, 3, 5 }) {
        // File names pad the hardware version to four digits, so 3 becomes
        // pid1f01hw0003.kavriusbfw, the form FirmwareManager lists.
        QVERIFY(makeFirmware(
            { "usb", m_firmwareDir.filePath(QStringLiteral("pid1f01hw%1.kavriusbfw").arg(hw, 4, 10, QLatin1Char('0'))),
                "--product", "0x1f01", "--hw", QString::number(hw), "--version", QString::number(ImageVersion),
                "--loader-id", QString::number(LoaderId) }));
    }
    // Same product and hardware as a real image, but version 0 and marked as a placeholder, for
    // placeholderNeverWritten.
    QVERIFY(makeFirmware({ "usb", m_placeholderDir.filePath(QStringLiteral("pid1f01hw0003.kavriusbfw")), "--product",
        "0x1f01", "--hw", "3", "--version", "0", "--loader-id", QString::number(LoaderId), "--placeholder" }));
    useFirmware(m_firmwareDir.path());
    // All three images must have been accepted, or later lookups would fail for reasons unrelated
    // to the driver.
    QCOMPARE(m_firmware->firmwareList()->count(), 3);
    // Only error-level events are kept; tests compare their count and search them for the number
    // of the failing request.
    kq::setEventHandler([this](kq::EventLevel level, const QString& text) {
        if (level == kq::EventLevel::Error)
            m_errors << text;
    });
}

void TestKavriQZ::init()
{
    // The handler lives for the whole run, so each test starts by clearing the errors left by the
    // one before.
    m_errors.clear();
}

void TestKavriQZ::cleanupTestCase()
{
    // Removed before the test object goes away, since the handler captures this.
    kq::setEventHandler(nullptr);
}

void TestKavriQZ::useFirmware(const QString& dir)
{
    // Resetting first destroys the old manager before the new one is built, so two managers never
    // exist at once.
    m_firmware.reset();
    m_firmware = std::make_unique<FirmwareManager>(nullptr, dir);
}

void TestKavriQZ::initialisationChecks_data()
{
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("protoMajor");
    QTest::addColumn<int>("protoMinor");
    QTest::addColumn<float>("focus");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("name");

    // flags: u unsupportedHardware, f firmwareUpgradeRequired, s softwareUpgradeRequired,
    // r softwareUpgradeRecommended, h hardwareServiceRequired, a firmwareUpdateAvailable, e error
    QTest::newRow("happy path") << 3 << 40 << 0 << 18 << 1 << 30.f << 376 << 240 << true << "a"
                                << "QZ-02V2";
    // Firmware 41 equals ImageVersion, so no update is offered and nothing is flagged.
    QTest::newRow("current firmware") << 3 << 41 << 0 << 18 << 1 << 30.f << 376 << 240 << true << ""
                                      << "QZ-02V2";
    // Hardware 1 and 7 are refused as unsupported; the name still follows the reported hardware
    // and model.
    QTest::newRow("hardware 1") << 1 << 40 << 0 << 18 << 1 << 30.f << 376 << 240 << false << "ue"
                                << "QZ-01";
    QTest::newRow("hardware 7") << 7 << 40 << 0 << 18 << 1 << 30.f << 376 << 240 << false << "ue"
                                << "KAVRI-H{7}";
    QTest::newRow("hardware 2") << 2 << 40 << 0 << 18 << 1 << 30.f << 376 << 240 << true << "a"
                                << "QZ-02";
    // The model number can refuse hardware that is otherwise accepted, as model 3 on hardware 3
    // and model 1 on hardware 5 show, while model 5 on hardware 5 passes.
    QTest::newRow("model 3") << 3 << 40 << 3 << 18 << 1 << 30.f << 376 << 240 << false << "ue"
                             << "QZ-T02V2B";
    QTest::newRow("model 5") << 5 << 40 << 5 << 18 << 1 << 30.f << 376 << 240 << true << "a"
                             << "QZ-S02V3";
    QTest::newRow("model 1") << 5 << 40 << 1 << 18 << 1 << 30.f << 376 << 240 << false << "ue"
                             << "QZ-T02V3B0";
    // Firmware 35 forces an upgrade and fails initialisation, and the image of version 41 is still
    // offered.
    QTest::newRow("firmware too old") << 3 << 35 << 0 << 18 << 1 << 30.f << 376 << 240 << false << "fae"
                                      << "QZ-02V2";
    // Hardware 4 has no image in the folder, so it is reported unsupported, and firmware 35 then
    // raises no upgrade flag.
    QTest::newRow("no image") << 4 << 40 << 0 << 18 << 1 << 30.f << 376 << 240 << false << "ue"
                              << "QZ-02V1";
    QTest::newRow("no image, firmware too old") << 4 << 35 << 0 << 18 << 1 << 30.f << 376 << 240 << false << "ue"
                                                << "QZ-02V1";
    // A newer minor protocol only recommends a software upgrade and still initialises, 17.5 passes
    // silently, and a newer major, 19.0, requires a software upgrade and refuses.
    QTest::newRow("protocol 18.2") << 3 << 40 << 0 << 18 << 2 << 30.f << 376 << 240 << true << "ra"
                                   << "QZ-02V2";
    QTest::newRow("protocol 17.5") << 3 << 40 << 0 << 17 << 5 << 30.f << 376 << 240 << true << "a"
                                   << "QZ-02V2";
    QTest::newRow("protocol 19.0") << 3 << 40 << 0 << 19 << 0 << 30.f << 376 << 240 << false << "sae"
                                   << "QZ-02V2";
    // Focus 15 and 46 pass, while 14.9, 46.5 and NaN ask for hardware service.
    QTest::newRow("focus 15") << 3 << 40 << 0 << 18 << 1 << 15.f << 376 << 240 << true << "a"
                              << "QZ-02V2";
    QTest::newRow("focus 46") << 3 << 40 << 0 << 18 << 1 << 46.f << 376 << 240 << true << "a"
                              << "QZ-02V2";
    QTest::newRow("focus 46.5") << 3 << 40 << 0 << 18 << 1 << 46.5f << 376 << 240 << false << "hae"
                                << "QZ-02V2";
    QTest::newRow("focus 14.9") << 3 << 40 << 0 << 18 << 1 << 14.9f << 376 << 240 << false << "hae"
                                << "QZ-02V2";
    QTest::newRow("focus NaN") << 3 << 40 << 0 << 18 << 1 << std::nanf("") << 376 << 240 << false << "hae"
                               << "QZ-02V2";
    // Centre x 159 fails and 592 passes, centre y 321 fails and 160 passes; each row tests one
    // side of a limit.
    QTest::newRow("centre x 159") << 3 << 40 << 0 << 18 << 1 << 30.f << 159 << 240 << false << "hae"
                                  << "QZ-02V2";
    QTest::newRow("centre x 592") << 3 << 40 << 0 << 18 << 1 << 30.f << 592 << 240 << true << "a"
                                  << "QZ-02V2";
    QTest::newRow("centre y 321") << 3 << 40 << 0 << 18 << 1 << 30.f << 376 << 321 << false << "hae"
                                  << "QZ-02V2";
    QTest::newRow("centre y 160") << 3 << 40 << 0 << 18 << 1 << 30.f << 376 << 160 << true << "a"
                                  << "QZ-02V2";
}

void TestKavriQZ::initialisationChecks()
{
    QFETCH(int, hw);
    QFETCH(int, fw);
    QFETCH(int, model);
    QFETCH(int, protoMajor);
    QFETCH(int, protoMinor);
    QFETCH(float, focus);
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(bool, initialized);
    QFETCH(QString, flags);
    QFETCH(QString, name);

    Rig rig;
    SensorInfo info;
    info.hw = hw;
    info.fw = fw;
    info.model = model;
    info.protoMajor = protoMajor;
    info.protoMinor = protoMinor;
    info.focus = focus;
    info.cx = cx;
    info.cy = cy;
    rig.queue(initReplies(info));
    rig.driver->set_device(rig.device.get());
    rig.settle();

    KavriQZ& d = *rig.driver;
    QCOMPARE(d.initialized(), initialized);
    QCOMPARE(d.name(), name);
    QCOMPARE(d.unsupportedHardware(), flags.contains('u'));
    QCOMPARE(d.firmwareUpgradeRequired(), flags.contains('f'));
    QCOMPARE(d.softwareUpgradeRequired(), flags.contains('s'));
    QCOMPARE(d.softwareUpgradeRecommended(), flags.contains('r'));
    QCOMPARE(d.hardwareServiceRequired(), flags.contains('h'));
    QCOMPARE(d.firmwareUpdateAvailable(), flags.contains('a'));
    QCOMPARE(d.error(), flags.contains('e'));
    QVERIFY(d.connected());
    // The offered version is the folder's image version whenever an update is offered or required.
    if (flags.contains('a') || flags.contains('f'))
        QCOMPARE(d.firmwareUpdateVersion(), ImageVersion);
    // Not initialised: the stream is not decoded.
    if (!initialized) {
        QSignalSpy samples(&d, &KavriQZBase::sample);
        // The time lies a minute ahead, so no ignore window can explain the missing sample.
        rig.deliver(QDateTime::currentMSecsSinceEpoch() + 60000, record(Packet().bytes()));
        QCOMPARE(samples.count(), 0);
    }
}

void TestKavriQZ::initialisationValues()
{
    Rig rig;
    SensorInfo info;
    info.distance = 0xFFFFFFFFu;
    info.cx = 380;
    info.cy = 250;
    info.focus = 31.5f;
    QVERIFY(rig.bindInitialised(info));
    KavriQZ& d = *rig.driver;
    // The seven initialisation requests in order: a stop, reads of 4, 4, 8, 4 and 2 bytes, then
    // the 26-byte factory block; initialisationRequestFails names them by index.
    QCOMPARE(rig.calls().mid(0, 7),
        (QStringList { "81 65535 0", "44 0 0 <4", "fe 0 0 <4", "40 0 0 <8", "45 0 0 <4", "a2 0 0 <2", "a3 0 0 <26" }));
    QCOMPARE(d.hardwareProduct(), ushort(0x1F01));
    QCOMPARE(d.hardwareVersion(), 3);
    QCOMPARE(d.firmwareVersion(), 40);
    QCOMPARE(d.firmwareStubVersion(), 7);
    QCOMPARE(d.serialNumber(), QStringLiteral("0-17-4-200-1-0-0-9"));
    QCOMPARE(d.protocolVersionMajor(), 18);
    QCOMPARE(d.protocolVersionMinor(), 1);
    QCOMPARE(d.focus(), 31.5);
    QCOMPARE(d.opticalCenter(), QPoint(380, 250));
    // 0xFFFFFFFF is read back unchanged and counts as no calibration.
    QCOMPARE(d.calibratedDistance(), 0xFFFFFFFFu);
    QVERIFY(!d.isDistanceCalibrated());
    QVERIFY(d.usbPowered());
    QVERIFY(!d.stub());
    QVERIFY(!d.error());
}

void TestKavriQZ::initialisationRequestFails_data()
{
    QTest::addColumn<int>("failAt");
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<int>("stubVersion");
    // failAt picks which of the seven requests fails, in the order shown in initialisationValues;
    // only a failed stub-version read at index 2 still lets initialisation finish, leaving the
    // stub version at 65535, while rows failing later expect the 7 read before them.
    QTest::newRow("stop") << 0 << false << 7;
    QTest::newRow("versions") << 1 << false << 65535;
    QTest::newRow("stub version is optional") << 2 << true << 65535;
    QTest::newRow("serial number") << 3 << false << 7;
    QTest::newRow("protocol") << 4 << false << 7;
    QTest::newRow("factory length") << 5 << false << 7;
    QTest::newRow("factory block") << 6 << false << 7;
}

void TestKavriQZ::initialisationRequestFails()
{
    QFETCH(int, failAt);
    QFETCH(bool, initialized);
    QFETCH(int, stubVersion);
    Rig rig;
    SensorInfo info;
    info.failAt = failAt;
    rig.queue(initReplies(info));
    QSignalSpy responseErrors(rig.driver.get(), &KavriQZBase::requestResponseError);
    rig.driver->set_device(rig.device.get());
    rig.settle();
    QCOMPARE(rig.driver->initialized(), initialized);
    // Exactly one response error for each failed run, and none when the optional read fails.
    QCOMPARE(responseErrors.count(), initialized ? 0 : 1);
    if (!initialized) {
        // The driver stops at the failed request: no further call is made and the stage goes back
        // to 0.
        QCOMPARE(rig.driver->initStage(), 0);
        QCOMPARE(rig.callCount(), failAt + 1);
    }
    if (failAt >= 2)
        QCOMPARE(rig.driver->firmwareStubVersion(), stubVersion);
}

void TestKavriQZ::factoryLengthZeroSendsNoWrite()
{
    Rig rig;
    SensorInfo info;
    info.factoryLength = 0;
    rig.queue(initReplies(info));
    rig.driver->set_device(rig.device.get());
    rig.settle();
    // The block read would have had length 0, i.e. been a write of nothing to request 0xA3.
    QCOMPARE(rig.calls().last(), QStringLiteral("a2 0 0 <2"));
    QVERIFY(!rig.driver->initialized());
    QVERIFY(rig.driver->unsupportedHardware());
    QVERIFY(rig.driver->error());

    Rig shortBlock;
    // 24 bytes is short of the 26 that the block read takes by default, and is refused the same
    // way.
    info.factoryLength = 24;
    shortBlock.queue(initReplies(info));
    shortBlock.driver->set_device(shortBlock.device.get());
    shortBlock.settle();
    QVERIFY(!shortBlock.driver->initialized());
    QVERIFY(shortBlock.driver->unsupportedHardware());
}

void TestKavriQZ::binding()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    // Binding the same device again must be a no-op: no deviceChanged and no new requests.
    const int calls = rig.callCount();
    QSignalSpy changed(rig.driver.get(), &KavriQZBase::deviceChanged);
    rig.driver->set_device(rig.device.get());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(rig.callCount(), calls);
    QCOMPARE(rig.driver->device(), rig.device.get());
    QCOMPARE(rig.driver->usbDevice(), rig.device.get());

    // An unplugged device is destroyed by its monitor: the driver resets and lets it go.
    rig.device.reset();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!rig.driver->device());
    QVERIFY(!rig.driver->initialized());
    QVERIFY(!rig.driver->connected());
    QCOMPARE(rig.driver->hardwareProduct(), ushort(0));
}

void TestKavriQZ::bindingRefusesOtherProducts_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::newRow("wireless sensor") << int(KavriQZ::Vendor) << 0x2017;
    // Only the vendor and the main product are accepted; the refusal comes before the device is
    // opened or any request is sent.
    QTest::newRow("other vendor") << 0x1225 << int(KavriQZ::ProductMain);
}

void TestKavriQZ::bindingRefusesOtherProducts()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    Rig rig { ushort(product), ushort(vendor) };
    rig.driver->set_device(rig.device.get());
    rig.settle();
    QVERIFY(rig.driver->unsupportedHardware());
    QVERIFY(rig.driver->error());
    QVERIFY(!rig.device->opened());
    QCOMPARE(rig.callCount(), 0);
}

void TestKavriQZ::releaseStopsAndCloses()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    const int calls = rig.callCount();
    QSignalSpy changed(rig.driver.get(), &KavriQZBase::deviceChanged);
    rig.driver->set_device(nullptr);
    // Release sends one stop request, synchronously, then closes the device before letting it go.
    QCOMPARE(rig.calls(calls), QStringList { "81 65535 0" });
    QVERIFY(!rig.bus.controlCalls().last().async);
    QVERIFY(!rig.device->opened());
    QVERIFY(!rig.driver->device());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!rig.driver->initialized());
}

void TestKavriQZ::frames_data()
{
    QTest::addColumn<QVector<ByteVector>>("deliveries");
    QTest::addColumn<QVector<int>>("sampleTimes"); // index of the delivery whose time each sample carries

    // A complete 55-byte packet with no payload.
    const ByteVector header = Packet().bytes();
    Packet big;
    // Announces 3000 bytes of payload, delivered in the reassembly rows as three 1000-byte pieces.
    big.total = 55 + 3000;
    const ByteVector first = big.bytes();
    const ByteVector piece(1000, 0x11);
    // Packet type 0x81, used to show that it aborts a reassembly in progress.
    Packet cancel;
    cancel.type = 0x81;
    Packet other;
    other.type = 7;

    // Records joined in one delivery are walked one after another and share that delivery's time.
    QTest::newRow("two records in one delivery")
        << QVector<ByteVector> { record(header) + record(header) } << QVector<int> { 0, 0 };
    // The second sample taken 1 ms after the first, as the deliveries are apart: each keeps its own.
    Packet next;
    next.counter += 5;
    QTest::newRow("one record per delivery")
        << QVector<ByteVector> { record(header), record(next.bytes()) } << QVector<int> { 0, 1 };
    // A length one byte longer than the data left makes the record invalid, so nothing is decoded.
    QTest::newRow("record running past the end") << QVector<ByteVector> { record(header, 1) } << QVector<int> {};
    // Decoding stops at the first invalid record: the valid one before it gives a sample, the one
    // after it does not.
    QTest::newRow("bad record ends the walk")
        << QVector<ByteVector> { record(header) + record(header, 1) + record(header) } << QVector<int> { 0 };
    // A zero length also ends the walk, so the valid record after it is lost.
    QTest::newRow("zero-length record") << QVector<ByteVector> { record(ByteVector()) + record(header) }
                                        << QVector<int> {};
    // Only 0x88 is taken as the record marker.
    QTest::newRow("wrong marker") << QVector<ByteVector> { ByteVector { 0x87 } + record(header).mid(1) }
                                  << QVector<int> {};
    // A first frame shorter than the 55-byte header is dropped.
    QTest::newRow("first frame of 54 bytes") << QVector<ByteVector> { record(header.mid(0, 54)) } << QVector<int> {};
    // 55 + 3000 bytes are complete after pieces 1 to 3; the sample carries the time of the first
    // frame, index 0.
    QTest::newRow("reassembly") << QVector<ByteVector> { record(first), record(continuation(1, piece)),
        record(continuation(2, piece)), record(continuation(3, piece)) }
                                << QVector<int> { 0 };
    // The same packet gives the same single sample when all four records arrive in one delivery.
    QTest::newRow("continuations in one delivery") << QVector<ByteVector> {
        record(first) + record(continuation(1, piece)) + record(continuation(2, piece)) + record(continuation(3, piece))
    } << QVector<int> { 0 };
    // A missing sequence number discards the packet, and the pieces after the gap do not revive
    // it.
    QTest::newRow("skipped sequence") << QVector<ByteVector> { record(first), record(continuation(1, piece)),
        record(continuation(3, piece)), record(continuation(4, piece)) }
                                      << QVector<int> {};
    // A continuation with no first frame before it is ignored.
    QTest::newRow("continuation without first frame")
        << QVector<ByteVector> { record(continuation(1, piece)) } << QVector<int> {};
    // The last piece, one byte too long, gives 3001 payload bytes against 3000 announced, and the
    // packet is dropped.
    QTest::newRow("overlong packet") << QVector<ByteVector> { record(first), record(continuation(1, piece)),
        record(continuation(2, piece)), record(continuation(3, ByteVector(1001, 0x11))) }
                                     << QVector<int> {};
    // The 0x81 packet discards the partial packet, so pieces 2 and 3 that follow complete nothing.
    QTest::newRow("0x81 cancels the assembly") << QVector<ByteVector> { record(first), record(continuation(1, piece)),
        record(cancel.bytes()), record(continuation(2, piece)), record(continuation(3, piece)) }
                                               << QVector<int> {};
    // Another packet type in between leaves the assembly intact, so it completes at piece 3.
    QTest::newRow("type 7 does not") << QVector<ByteVector> { record(first), record(continuation(1, piece)),
        record(other.bytes()), record(continuation(2, piece)), record(continuation(3, piece)) }
                                     << QVector<int> { 0 };
    // A fresh first frame drops the partial packet; that complete header then gives a sample at
    // its own delivery time, index 2.
    QTest::newRow("new first frame restarts")
        << QVector<ByteVector> { record(first), record(continuation(1, piece)), record(header) } << QVector<int> { 2 };
}

void TestKavriQZ::frames()
{
    QFETCH(QVector<ByteVector>, deliveries);
    QFETCH(QVector<int>, sampleTimes);
    Rig rig;
    QVERIFY(rig.bindInitialised());
    QVector<qint64> times;
    // Only the time of each sample is kept, which is enough to tell which delivery produced it.
    connect(rig.driver.get(), &KavriQZBase::sample, [&](KavriQZBase::Sample s) { times << s.time; });
    // Far enough ahead that the ignore window of the last settings request has passed.
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() + 60000;
    for (int i = 0; i < deliveries.size(); ++i)
        rig.deliver(t0 + i, deliveries.at(i));
    QVector<qint64> expected;
    for (int i : sampleTimes)
        expected << t0 + i;
    QCOMPARE(times, expected);
}

void TestKavriQZ::angleAndTilt_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("tilt");
    // a and b are raw readings around 2048; the rows pin the angle for 100 counts off centre on
    // each axis, including pi rather than -pi for +b, and pi/2 when level.
    QTest::newRow("A +100") << 2148 << 2048 << 2048 << M_PI / 2 << 0.0;
    QTest::newRow("B +100 is pi, not -pi") << 2048 << 2148 << 2048 << M_PI << 0.0;
    QTest::newRow("A -100") << 1948 << 2048 << 2048 << -M_PI / 2 << 0.0;
    QTest::newRow("B -100") << 2048 << 1948 << 2048 << 0.0 << 0.0;
    QTest::newRow("level") << 2048 << 2048 << 2048 << M_PI / 2 << 0.0;
    // Tilt follows the c offset: +500 must give asin(0.5), while +1500 and -1000 pin the ends at
    // plus and minus pi/2.
    QTest::newRow("C +1500") << 2148 << 2048 << 3548 << M_PI / 2 << M_PI / 2;
    QTest::newRow("C -1000") << 2148 << 2048 << 1048 << M_PI / 2 << -M_PI / 2;
    QTest::newRow("C +500") << 2148 << 2048 << 2548 << M_PI / 2 << std::asin(0.5);
}

void TestKavriQZ::angleAndTilt()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(double, angle);
    QFETCH(double, tilt);
    Rig rig;
    QVERIFY(rig.bindInitialised());
    QVector<KavriQZBase::Sample> samples;
    connect(rig.driver.get(), &KavriQZBase::sample, [&](KavriQZBase::Sample s) { samples << s; });
    Packet p;
    p.a = quint16(a);
    p.b = quint16(b);
    p.c = quint16(c);
    rig.deliver(QDateTime::currentMSecsSinceEpoch() + 60000, record(p.bytes()));
    QCOMPARE(samples.size(), 1);
    // Compared within 1e-12 rather than exactly, since the expected values come from M_PI and
    // asin.
    QVERIFY2(std::abs(samples.at(0).angle - angle) < 1e-12, qPrintable(QString::number(samples.at(0).angle)));
    QVERIFY2(std::abs(samples.at(0).tilt - tilt) < 1e-12, qPrintable(QString::number(samples.at(0).tilt)));
}

void TestKavriQZ::packetFields()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    QVector<KavriQZBase::Sample> samples;
    connect(rig.driver.get(), &KavriQZBase::sample, [&](KavriQZBase::Sample s) { samples << s; });
    QSignalSpy resets(rig.driver.get(), &KavriQZBase::flowReset);
    const qint64 t = QDateTime::currentMSecsSinceEpoch() + 60000;
    Packet p;
    // These status bits, with a finite x, must raise the five flags checked below while targetLost
    // stays clear.
    p.status = 0x01 | 0x02 | 0x08 | 0x10;
    rig.deliver(t, record(p.bytes()));
    QCOMPARE(samples.size(), 1);
    // One flowReset comes with the first decoded packet; the second packet below adds none.
    QCOMPARE(resets.count(), 1);
    const KavriQZBase::Sample& s = samples.at(0);
    QCOMPARE(s.time, t);
    QCOMPARE(s.counter, 5000u);
    QVERIFY(s.imageFound && s.imageOutOfZone && s.targetShiftedRight && s.targetShiftedLeft && s.targetVisible);
    QVERIFY(!s.targetLost);
    QCOMPARE(s.status, 0xABCD);
    QCOMPARE(s.x, 120.5);
    QCOMPARE(s.y, -33.25);
    QCOMPARE(s.microphone, 321);
    QCOMPARE(s.hitLevel, 800u);
    QCOMPARE(s.motionLevel, 1200u);
    QCOMPARE(s.gain, quint8(64));
    QCOMPARE(s.shutter, quint16(30));
    // The raw temperature 215 reads as 21.5.
    QCOMPARE(rig.driver->temperature(), 21.5);
    QCOMPARE(rig.driver->microphone(), 321);

    // Temperature flag 4: no reading; a NaN aiming point is not visible.
    p.temperatureFlag = 4;
    // With flag 4 this 999 must not reach temperature(), which keeps 21.5.
    p.temperature = 999;
    p.status = 0x01;
    p.x = std::nanf("");
    rig.deliver(t + 1, record(p.bytes()));
    QCOMPARE(samples.size(), 2);
    QCOMPARE(rig.driver->temperature(), 21.5);
    QVERIFY(samples.at(1).imageFound);
    QVERIFY(!samples.at(1).targetVisible);
    QVERIFY(!samples.at(1).imageOutOfZone);
    QCOMPARE(resets.count(), 1);
}

void TestKavriQZ::preview()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    KavriQZ::FirmwareState s = rig.driver->state();
    // Preview mode is switched on through the normal state sync before any image packet arrives.
    s.previewMode = 1;
    rig.apply(s);
    QVERIFY(rig.driver->previewMode());

    const qint64 t = QDateTime::currentMSecsSinceEpoch() + 60000;
    Packet p;
    p.width = 3;
    p.height = 2;
    p.total = 55 + 6;
    // Six payload bytes in one continuation for a 3 x 2 image, read row by row as grey levels:
    // pixel (1,0) is byte 1, value 50, and pixel (2,1) is byte 5, value 255, both opaque.
    rig.deliver(t, record(p.bytes()) + record(continuation(1, { 0, 50, 100, 150, 200, 255 })));
    const QImage image = rig.driver->preview();
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.pixel(1, 0), qRgba(50, 50, 50, 255));
    QCOMPARE(image.pixel(2, 1), qRgba(255, 255, 255, 255));

    // A header-only packet, and a payload that does not match width x height, give a null image.
    p.total = 55;
    rig.deliver(t + 1, record(p.bytes()));
    QVERIFY(rig.driver->preview().isNull());
    // Restores a non-null preview, so the next check can only pass if the mismatched payload
    // clears it.
    rig.driver->update_preview(image);
    // 5 payload bytes against 3 x 2 = 6 pixels.
    p.total = 55 + 5;
    rig.deliver(t + 2, record(p.bytes()) + record(continuation(1, { 1, 2, 3, 4, 5 })));
    QVERIFY(rig.driver->preview().isNull());
}

void TestKavriQZ::firstPassOrder_data()
{
    QTest::addColumn<bool>("storedState");
    QTest::addColumn<QStringList>("expected");
    // The settings pass after initialisation: mode block, window centre, preview, vref, register
    // writes and shutter, then gain and the remaining writes, including one template start per
    // template; the pass ends with a stop, or with a start when the desired state asks for
    // streaming.
    const QStringList common { "bc 1 0 +8", "8c 376 240", "84 0 0", "9d 0 0", "ba 200 1", "ba 255 2", "ba 1 22",
        "ba 1 23", "ba 0 18", "ba 1 4", "ba 0 5", "ba 100 21", "ba 240 6", "82 30 0" };
    const QStringList tail { "92 1 0", "9e 0 0", "9f 0 0", "b1 0 1", "b1 0 2", "b1 0 4", "ba 1 15", "ba 1024 16" };
    QTest::newRow("defaults") << false << (common + QStringList { "8b 64 0" } + tail + QStringList { "81 0 0" });
    QTest::newRow("state stored before initialisation")
        << true << (common + QStringList { "8b 16 0" } + tail + QStringList { "80 0 0" });
}

void TestKavriQZ::firstPassOrder()
{
    QFETCH(bool, storedState);
    QFETCH(QStringList, expected);
    Rig rig;
    if (storedState) {
        // A state set before binding is kept and applied by the first pass, in place of the
        // defaults.
        KavriQZ::FirmwareState s = rig.driver->state();
        s.started = 1;
        s.gain = 16;
        rig.driver->setState(s);
    }
    QVERIFY(rig.bindInitialised());
    // calls(7) skips the seven initialisation requests.
    QCOMPARE(rig.calls(7), expected);
    QCOMPARE(rig.driver->started(), storedState);
    QCOMPARE(rig.driver->state().gain, quint16(storedState ? 16 : 64));
}

void TestKavriQZ::sync_data()
{
    QTest::addColumn<bool>("streaming");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");

    // 50 items go as 21, 21 and 8 items of three bytes each (63, 63 and 24 bytes), between a
    // template start carrying the parameter and an end request, all with index 1 for template 1.
    const QStringList upload { "b1 7 1", "b2 21 1 +63", "b2 21 1 +63", "b2 8 1 +24", "b3 0 1" };
    QTest::newRow("window only, streaming") << true << "window" << QStringList { "8c 377 240" };
    // The mode block is not written while streaming, so the driver stops, writes it and starts
    // again.
    QTest::newRow("mode, streaming") << true << "mode" << QStringList { "81 0 0", "bc 3 0 +8", "80 0 0" };
    QTest::newRow("mode and window, streaming")
        << true << "mode+window" << QStringList { "81 0 0", "bc 3 0 +8", "80 0 0" };
    QTest::newRow("mode, stopped") << false << "mode" << QStringList { "bc 3 0 +8" };
    QTest::newRow("mode and gain, streaming")
        << true << "mode+gain" << QStringList { "81 0 0", "bc 3 0 +8", "8b 20 0", "80 0 0" };
    // Register, sample rate and threshold changes go straight through while streaming, as separate
    // ba writes with the value and the register index.
    QTest::newRow("registers and trigger") << true << "registers" << QStringList { "ba 3 5", "ba 120 21", "ba 900 16" };
    // Exposure writes come in the order vref, shutter, gain.
    QTest::newRow("exposure") << true << "exposure" << QStringList { "9d 5 0", "82 40 0", "8b 16 0" };
    QTest::newRow("preview") << false << "preview" << QStringList { "84 1 0" };
    QTest::newRow("template of 50 items, stopped") << false << "template50" << upload;
    QTest::newRow("template of 50 items, streaming")
        << true << "template50" << (QStringList { "81 0 0" } + upload + QStringList { "80 0 0" });
    // An empty template with a changed parameter sends only its start request, carrying the
    // parameter.
    QTest::newRow("empty template, new parameter") << false << "templateParameter" << QStringList { "b1 9 2" };
    QTest::newRow("stop") << true << "stop" << QStringList { "81 0 0" };
    QTest::newRow("start") << false << "start" << QStringList { "80 0 0" };
    // A change to localSetting alone sends nothing, yet it is still recorded as synced.
    QTest::newRow("local setting only") << true << "local" << QStringList {};
    QTest::newRow("same state") << true << "none" << QStringList {};
    // Two states set before the timer runs are merged into one write of the last gain.
    QTest::newRow("two states before the timer") << false << "twice" << QStringList { "8b 21 0" };
    // forceWriteGain writes even when the value is unchanged, while 255 sends nothing at all; the
    // shutter and vref variants below also write unchanged values.
    QTest::newRow("forceWriteGain, same gain") << false << "forceGain64" << QStringList { "8b 64 0" };
    QTest::newRow("forceWriteGain(255)") << false << "forceGain255" << QStringList {};
    QTest::newRow("forceWriteShutter, same shutter") << false << "forceShutter" << QStringList { "82 30 0" };
    QTest::newRow("forceWriteVref, same vref") << false << "forceVref" << QStringList { "9d 0 0" };
}

void TestKavriQZ::sync()
{
    QFETCH(bool, streaming);
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    Rig rig;
    QVERIFY(rig.bindInitialised());
    KavriQZ& d = *rig.driver;
    // Streaming rows start the sensor first, so the expected order can include the stop and the
    // restart.
    if (streaming) {
        KavriQZ::FirmwareState s = d.state();
        s.started = 1;
        rig.apply(s);
        QVERIFY(d.started());
    }
    // Only requests after this point belong to the change under test.
    const int from = rig.callCount();

    KavriQZ::FirmwareState s = d.state();
    if (change == "window") {
        s.windowCenterX = 377;
    } else if (change.startsWith("mode")) {
        s.mode = 2;
        s.modeValue = 3;
        if (change.endsWith("window"))
            s.windowCenterY = 250;
        if (change.endsWith("gain"))
            s.gain = 20;
    } else if (change == "registers") {
        s.register5 = 3;
        s.sampleRate = 120;
        s.triggerThreshold = 900;
    } else if (change == "exposure") {
        s.vref = 5;
        s.shutter = 40;
        s.gain = 16;
    } else if (change == "preview") {
        s.previewMode = 1;
    } else if (change == "template50") {
        s.templateParameter1 = 7;
        s.template1 = makeItems(50);
    } else if (change == "templateParameter") {
        s.templateParameter2 = 9;
    } else if (change == "stop") {
        s.started = 0;
    } else if (change == "start") {
        s.started = 1;
    } else if (change == "local") {
        s.localSetting = 99;
    } else if (change == "twice") {
        // The first setState is overtaken by the second before settle runs.
        s.gain = 20;
        d.setState(s);
        s.gain = 21;
    }
    if (change == "forceGain64")
        d.forceWriteGain(64);
    else if (change == "forceGain255")
        d.forceWriteGain(255);
    else if (change == "forceShutter")
        d.forceWriteShutter(30);
    else if (change == "forceVref")
        d.forceWriteVref(0);
    else
        d.setState(s);
    rig.settle();

    QCOMPARE(rig.calls(from), expected);
    // Every row must end idle, with started matching the desired state and no error.
    QCOMPARE(d.syncStage(), int(KavriQZ::SyncIdle));
    QCOMPARE(d.started(), bool(d.state().started));
    QVERIFY(!d.error());
    if (change.startsWith("mode")) {
        QVERIFY(d.mainMode());
        QVERIFY(!d.adjustMode());
    }
    if (change == "local")
        QCOMPARE(d.syncedState().localSetting, quint16(99));
}

void TestKavriQZ::startedFollowsStream()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    KavriQZ& d = *rig.driver;
    KavriQZ::FirmwareState s = d.state();
    s.started = 1;
    rig.apply(s);
    QVERIFY(d.started());
    // Streaming turns polling of the device on, and stopping turns it off again.
    QVERIFY(rig.device->pollingEnabled());

    // While the mode block is rewritten the sensor does not stream, and started says so.
    QVector<bool> values;
    connect(&d, &KavriQZBase::startedChanged, [&](bool v) { values << v; });
    s.mode = 2;
    rig.apply(s);
    // Rewriting the mode block stops and restarts the sensor, and each edge is signalled.
    QCOMPARE(values, (QVector<bool> { false, true }));

    s.started = 0;
    rig.apply(s);
    QCOMPARE(values, (QVector<bool> { false, true, false }));
    QVERIFY(!rig.device->pollingEnabled());
}

void TestKavriQZ::ignoreWindowAfterRequests_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("dropped");
    // Writes to the window, register 1 and the trigger threshold open a window in which frames are
    // dropped; exposure writes do not.
    QTest::newRow("window") << "window" << true;
    QTest::newRow("register 1") << "register1" << true;
    QTest::newRow("trigger threshold") << "trigger" << true;
    QTest::newRow("gain") << "gain" << false;
    QTest::newRow("shutter") << "shutter" << false;
    QTest::newRow("vref") << "vref" << false;
}

void TestKavriQZ::ignoreWindowAfterRequests()
{
    QFETCH(QString, field);
    QFETCH(bool, dropped);
    Rig rig;
    QVERIFY(rig.bindInitialised());
    QTest::qWait(150); // past the window of the first pass
    KavriQZ::FirmwareState s = rig.driver->state();
    if (field == "window")
        s.windowCenterX = 380;
    else if (field == "register1")
        s.register1 = 7;
    else if (field == "trigger")
        s.triggerThreshold = 700;
    else if (field == "gain")
        s.gain = 10;
    else if (field == "shutter")
        s.shutter = 90;
    else
        s.vref = 3;
    rig.apply(s);

    QSignalSpy samples(rig.driver.get(), &KavriQZBase::sample);
    QSignalSpy resets(rig.driver.get(), &KavriQZBase::flowReset);
    // Delivered with the current time, inside any window opened by the write just sent.
    rig.deliver(QDateTime::currentMSecsSinceEpoch(), record(Packet().bytes()));
    QCOMPARE(samples.count(), dropped ? 0 : 1);
    // After the window the stream resumes behind one flowReset.
    rig.deliver(QDateTime::currentMSecsSinceEpoch() + 1000, record(Packet().bytes()));
    // A frame 1000 ms later is past the window and decoded.
    QCOMPARE(samples.count(), dropped ? 1 : 2);
    QCOMPARE(resets.count(), 1);
}

void TestKavriQZ::dataFrameRunsScheduledStep()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    const int from = rig.callCount();
    KavriQZ::FirmwareState s = rig.driver->state();
    s.gain = 12;
    rig.driver->setState(s);
    // No event has run yet: the frame itself sends the step instead of the wait timer.
    rig.deliver(QDateTime::currentMSecsSinceEpoch() + 60000, record(Packet().bytes()));
    // The pending gain step goes out during deliver itself.
    QCOMPARE(rig.calls(from), QStringList { "8b 12 0" });
    rig.settle();
    // settle adds nothing, so the step is not sent a second time.
    QCOMPARE(rig.calls(from), QStringList { "8b 12 0" });
}

void TestKavriQZ::templateChunksCarryItems()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    const int from = rig.callCount();
    KavriQZ::FirmwareState s = rig.driver->state();
    s.template3 = makeItems(23);
    s.templateParameter3 = 4;
    rig.apply(s);
    // 23 items split as 21 and 2, giving 63 and 6 bytes; template 3 uses index 4 on every request.
    QCOMPARE(rig.calls(from), (QStringList { "b1 4 4", "b2 21 4 +63", "b2 2 4 +6", "b3 0 4" }));
    const auto calls = rig.bus.controlCalls();
    // The two chunk payloads together must be each item's x, y and set bytes, in order.
    ByteVector sent = calls.at(from + 1).out + calls.at(from + 2).out;
    ByteVector expected;
    for (const auto& item : s.template3)
        expected << quint8(item.x) << quint8(item.y) << item.set;
    QCOMPARE(sent, expected);
    QVERIFY(rig.driver->syncedState().template3 == s.template3);

    // A confirmed template is not sent again.
    const int again = rig.callCount();
    s.gain = 30;
    rig.apply(s);
    // Only the changed gain is written; the template already confirmed is left alone.
    QCOMPARE(rig.calls(again), QStringList { "8b 30 0" });
}

void TestKavriQZ::stateQueuedDuringUpload()
{
    Rig rig;
    QVERIFY(rig.bindInitialised());
    KavriQZ& d = *rig.driver;
    const int from = rig.callCount();
    KavriQZ::FirmwareState s = d.state();
    // Template 1 of 5 items fits one chunk of 15 bytes; template 2 of 30 items needs 21 and 9
    // items, 63 and 27 bytes.
    s.template1 = makeItems(5);
    s.templateParameter1 = 1;
    s.template2 = makeItems(30);
    s.templateParameter2 = 2;

    // The device's completion reaches the driver first (connected earlier), so this runs with the
    // second chunk of template 2 already sent.
    bool queued = false;
    KavriQZ::FirmwareState next = s;
    next.gain = 70;
    connect(rig.device.get(), &UsbDeviceBase::requestCompleted, this, [&](const VendorRequest& r) {
        if (!queued && r.request == 0xB2 && r.index == 2) {
            queued = true;
            // The new state shows in state() at once, although the upload is still running.
            d.setState(next);
            QCOMPARE(d.state().gain, quint16(70));
        }
    });
    d.setState(s);
    rig.settle();
    QVERIFY(queued);
    QCOMPARE(rig.calls(from),
        (QStringList { "b1 1 1", "b2 5 1 +15", "b3 0 1", "b1 2 2", "b2 21 2 +63", "b2 9 2 +27",
            // the queued state restarts the run: template 1 was confirmed, template 2 had not ended
            "8b 70 0", "b1 2 2", "b2 21 2 +63", "b2 9 2 +27", "b3 0 2" }));
    QCOMPARE(d.syncStage(), int(KavriQZ::SyncIdle));
}

void TestKavriQZ::failedWriteIsReportedAndRetried_data()
{
    QTest::addColumn<bool>("streaming");
    QTest::addColumn<QStringList>("retried");
    // Every setting again, since the sensor's state is uncertain; templates are dirty, so each
    // template start goes out although the templates are empty.
    const QStringList all { "bc 1 0 +8", "8c 376 240", "84 0 0", "9d 0 0", "ba 200 1", "ba 255 2", "ba 1 22", "ba 1 23",
        "ba 0 18", "ba 1 4", "ba 0 5", "ba 100 21", "ba 240 6", "82 30 0", "8b 71 0", "92 1 0", "9e 0 0", "9f 0 0",
        "b1 0 1", "b1 0 2", "b1 0 4", "ba 1 15", "ba 1024 16" };
    // The retry pass ends with a stop, since the desired state here is not streaming.
    QTest::newRow("write fails while stopped") << false << (all + QStringList { "81 0 0" });
    // The sensor takes neither the mode block nor templates while it streams, and is never started
    // twice: the rewrite stops it first and starts it at the end.
    QTest::newRow("write fails while streaming") << true << (QStringList { "81 0 0" } + all + QStringList { "80 0 0" });
}

void TestKavriQZ::failedWriteIsReportedAndRetried()
{
    QFETCH(bool, streaming);
    QFETCH(QStringList, retried);
    Rig rig;
    QVERIFY(rig.bindInitialised());
    KavriQZ& d = *rig.driver;
    KavriQZ::FirmwareState s = d.state();
    if (streaming) {
        s.started = 1;
        rig.apply(s);
        QVERIFY(d.started());
    }
    QSignalSpy responseErrors(&d, &KavriQZBase::requestResponseError);
    s.gain = 70;
    // The next request, the gain write, is answered with a failure.
    rig.bus.queueReply(failed());
    rig.apply(s);
    QCOMPARE(responseErrors.count(), 1);
    QVERIFY(d.error());
    // The sync stops in SyncFailed, and the logged error names request 0x8b.
    QCOMPARE(d.syncStage(), int(KavriQZ::SyncFailed));
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.at(0).contains(QLatin1String("0x8b")), qPrintable(m_errors.at(0)));

    // A later desired state tries again and writes every setting, since the sensor's state is uncertain.
    const int from = rig.callCount();
    s.gain = 71;
    rig.apply(s);
    QCOMPARE(rig.calls(from), retried);
    QCOMPARE(d.started(), streaming);
    QCOMPARE(d.syncStage(), int(KavriQZ::SyncIdle));
    QVERIFY(!d.error());
    QCOMPARE(d.syncedState().gain, quint16(71));

    // A request that cannot even be started is reported too.
    QSignalSpy requestErrors(&d, &KavriQZBase::requestError);
    // Now submission itself fails, which raises requestError instead of requestResponseError.
    rig.bus.setSubmitStatus(UsbStatus::NoDevice);
    s.gain = 72;
    rig.apply(s);
    QCOMPARE(requestErrors.count(), 1);
    QVERIFY(d.error());
    QCOMPARE(m_errors.size(), 2);
}

// Queues the two replies the stub reads on binding: a 16-byte identification holding product,
// loader id, a zero and the hardware version as 16-bit little-endian values, followed by eight
// serial bytes, then firmware version 33. The serial bytes come back as the serial number
// 9-8-7-6-5-4-3-2.
QStringList TestKavriQZ::stubReplies(Rig& rig, int hw, quint16 loader, quint16 product)
{
    ByteVector id;
    le16(id, product);
    le16(id, loader);
    le16(id, 0);
    le16(id, quint16(hw));
    id += ByteVector { 9, 8, 7, 6, 5, 4, 3, 2 };
    ByteVector version;
    le16(version, 33);
    rig.queue({ wiredsensor::read(id), wiredsensor::read(version) });
    return {};
}

void TestKavriQZ::stubUpdate()
{
    Rig rig { KavriQZ::ProductStub };
    KavriQZ& d = *rig.driver;
    stubReplies(rig, 3, LoaderId);
    QVector<double> progress;
    QStringList texts;
    connect(&d, &KavriQZBase::updateProgressChanged, [&](double v) { progress << v; });
    connect(&d, &KavriQZBase::updateStatusTextChanged, [&](const QString& t) { texts << t; });
    d.set_device(rig.device.get());
    rig.settle();

    QVERIFY(d.stub());
    QVERIFY(d.connected());
    QVERIFY(d.updating());
    QVERIFY(!d.error());
    QCOMPARE(d.hardwareVersion(), 3);
    QCOMPARE(d.firmwareVersion(), 33);
    QCOMPARE(d.serialNumber(), QStringLiteral("9-8-7-6-5-4-3-2"));

    Firmware* image = m_firmware->findById(0x1F01, 3);
    QVERIFY(image);
    const auto calls = rig.bus.controlCalls();
    // Identification, version and start block, then erase, 3568 writes of 16 bytes (57088, the
    // image size) and the two final requests.
    QCOMPARE(calls.size(), 3 + 1 + 3568 + 2);
    QCOMPARE(describe(calls.at(0)), QStringLiteral("84 0 0 <16"));
    QCOMPARE(describe(calls.at(1)), QStringLiteral("8c 0 0 <2"));
    QCOMPARE(describe(calls.at(2)), QStringLiteral("85 0 0 +8"));
    // The start block goes out unchanged from the image.
    QCOMPARE(calls.at(2).out, image->startBlock);
    QCOMPARE(describe(calls.at(3)), QStringLiteral("80 0 0"));
    ByteVector written;
    for (int i = 0; i < 3568; ++i) {
        const auto& c = calls.at(4 + i);
        QCOMPARE(c.setup.request, quint8(0x81));
        // Each piece carries its byte offset in value: piece i starts at 16 * i.
        QCOMPARE(int(c.setup.value), 16 * i);
        QCOMPARE(c.out.size(), 16);
        written += c.out;
    }
    QCOMPARE(written, image->image);
    QCOMPARE(describe(calls.at(4 + 3568)), QStringLiteral("83 0 0"));
    QCOMPARE(describe(calls.at(5 + 3568)), QStringLiteral("82 0 0"));

    // One progress value per piece, i/3568 after piece i, then -1 once the update ends.
    QCOMPARE(progress.size(), 3568 + 1);
    QCOMPARE(progress.at(0), 1.0 / 3568);
    QCOMPARE(progress.at(3567), 1.0);
    QCOMPARE(progress.last(), -1.0);
    QCOMPARE(texts,
        (QStringList { "Erasing the flash memory", "Writing the firmware to the device", "Validating the firmware",
            "Restarting the device" }));
}

void TestKavriQZ::stubRefused_data()
{
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("loader");
    QTest::addColumn<int>("product");
    // Each row changes one field the stub reports so that no image matches it, and nothing may be
    // written.
    QTest::newRow("no image for the hardware") << 4 << int(LoaderId) << 0x1F01;
    QTest::newRow("other boot loader") << 3 << 0x4321 << 0x1F01;
    QTest::newRow("other product") << 3 << int(LoaderId) << 0x1F02;
}

void TestKavriQZ::stubRefused()
{
    QFETCH(int, hw);
    QFETCH(int, loader);
    QFETCH(int, product);
    Rig rig { KavriQZ::ProductStub };
    stubReplies(rig, hw, quint16(loader), quint16(product));
    rig.driver->set_device(rig.device.get());
    rig.settle();
    QVERIFY(rig.driver->unsupportedHardware());
    QVERIFY(rig.driver->error());
    QVERIFY(!rig.driver->updating());
    QVERIFY(!rig.device->opened());
    // Neither the start block nor any piece may have been sent.
    for (const QString& call : rig.calls())
        QVERIFY2(!call.startsWith(QLatin1String("85")) && !call.startsWith(QLatin1String("81")), qPrintable(call));
}

void TestKavriQZ::stubUpdateFails()
{
    Rig rig { KavriQZ::ProductStub };
    stubReplies(rig, 3, LoaderId);
    // Identification, version, prepare, erase and two pieces succeed; the third piece is refused.
    rig.queue({ Reply(), Reply(), Reply(), Reply(), failed() });
    QSignalSpy responseErrors(rig.driver.get(), &KavriQZBase::requestResponseError);
    rig.driver->set_device(rig.device.get());
    rig.settle();
    KavriQZ& d = *rig.driver;
    QCOMPARE(responseErrors.count(), 1);
    QCOMPARE(d.firmwareUpdateStage(), 0);
    QCOMPARE(d.updateStatusText(), QStringLiteral("Firmware update has failed"));
    QVERIFY(!d.updating());
    QVERIFY(d.error());
    QCOMPARE(d.updateProgress(), -1.0);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.at(0).contains(QLatin1String("0x81")), qPrintable(m_errors.at(0)));
    // Seven calls: identification, version, prepare, erase and three pieces, the third of them
    // refused.
    QCOMPARE(rig.callCount(), 3 + 1 + 3);
}

void TestKavriQZ::placeholderNeverWritten()
{
    useFirmware(m_placeholderDir.path());
    {
        // The stub of a sensor that was sent into its boot loader anyway.
        Rig rig { KavriQZ::ProductStub };
        stubReplies(rig, 3, LoaderId);
        rig.driver->set_device(rig.device.get());
        rig.settle();
        // The stub reads its identity and version, finds only a placeholder and stops before
        // writing anything.
        QCOMPARE(rig.calls(), (QStringList { "84 0 0 <16", "8c 0 0 <2" }));
        QVERIFY(!rig.driver->updating());
        QVERIFY(rig.driver->error());
        QVERIFY(rig.driver->updateStatusText().contains(QLatin1String("placeholder")));
        QCOMPARE(m_errors.size(), 1);
    }
    {
        // A running sensor is not sent into its boot loader for a placeholder, not even when forced.
        m_errors.clear();
        Rig rig;
        SensorInfo info;
        info.fw = 40;
        QVERIFY(rig.bindInitialised(info));
        QVERIFY(!rig.driver->firmwareUpdateAvailable());
        // Forcing does not offer a placeholder, and updateFirmware then sends no request.
        rig.driver->forceFirmwareUpdateAvailable();
        QVERIFY(!rig.driver->firmwareUpdateAvailable());
        const int from = rig.callCount();
        rig.driver->updateFirmware();
        QCOMPARE(rig.calls(from), QStringList {});
        QVERIFY(rig.driver->updateStatusText().contains(QLatin1String("placeholder")));
        QCOMPARE(m_errors.size(), 1);
    }
    // The real images are restored for the tests that follow.
    useFirmware(m_firmwareDir.path());
}

void TestKavriQZ::updateFirmwareSwitchesToStub_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");
    // updateFirmware sends one synchronous request, even when initialisation failed on old
    // firmware; a closed device gets nothing, and no error is logged in any row.
    QTest::newRow("initialised sensor") << 40 << true << QStringList { "ff 0 0" };
    QTest::newRow("firmware too old") << 30 << true << QStringList { "ff 0 0" };
    QTest::newRow("device closed") << 40 << false << QStringList {};
}

void TestKavriQZ::updateFirmwareSwitchesToStub()
{
    QFETCH(int, fw);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    Rig rig;
    SensorInfo info;
    info.fw = fw;
    rig.queue(initReplies(info));
    rig.driver->set_device(rig.device.get());
    rig.settle();
    if (!open)
        rig.device->setOpened(false);
    const int from = rig.callCount();
    rig.driver->updateFirmware();
    QCOMPARE(rig.calls(from), expected);
    if (!expected.isEmpty())
        QVERIFY(!rig.bus.controlCalls().last().async);
    QVERIFY(m_errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestKavriQZ)
#include "tst_kavriqz.moc"
