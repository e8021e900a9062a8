/*
 * Qt Test suite that drives KavriQZBase through a minimal subclass, Driver, which opens its
 * protected hooks and state to the tests. The tests check four things: when samples are emitted or
 * dropped and when flowReset comes first, the ignore window timed on a steady clock despite
 * wall-clock steps, the defaults restored by _reset and when change signals fire, and the
 * sensor-position codes, forced firmware availability and the handling of a destroyed device. Each
 * test builds its own Driver, so no state carries between tests.
 */
#include "fakestreamclock.h"

#include "devices/kavriqzbase.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The smallest driver: exposes the stream rule and the change operations to the test.
class Driver : public KavriQZBase {
    Q_OBJECT
public:
    using KavriQZBase::KavriQZBase;
    // Storing through _storeDevice is what lets destroyedDeviceResetsDriver watch the driver react
    // when the device object dies.
    void set_device(QObject* device) override { _storeDevice(device); }
    // Counts the calls so a test can check that updateFirmware reaches this hook exactly once.
    void _startUpdateFirmware() override { ++updateStarts; }
    // The test sets imageUsable to decide whether forceFirmwareUpdateAvailable may make an update
    // available.
    bool _firmwareUpdateImageUsable() const override { return imageUsable; }

    // Only the time is set; the result is _emitSample's verdict, which is false while the ignore
    // window drops the sample.
    bool emitAt(qint64 time)
    {
        Sample s;
        s.time = time;
        return _emitSample(s);
    }
    // A sample with the sensor's counter, read at received on the steady clock.
    bool feed(quint32 counter, qint64 received)
    {
        Sample s;
        s.counter = counter;
        // The emitted time is derived by m_sampleClock from the sensor counter and the
        // steady-clock read time, not taken from the wall clock.
        s.time = m_sampleClock.time(counter, received);
        return _emitSample(s);
    }
    // Lets a test install FakeStreamClock so it controls both steady and wall time.
    void useClock(const kq::StreamClock* clock) { m_sampleClock.setClock(clock); }
    void ignore(int ms) { _ignoreData(ms); }
    // Exposed so ignoreWindow can probe samples on either side of the exact deadline.
    qint64 deadline() const { return m_ignoreDeadline; }

    int updateStarts = 0;
    bool imageUsable = true;
};

} // namespace

class TestKavriQZBase : public QObject {
    Q_OBJECT

private slots:
    void firstSampleAfterConstruction();
    void ignoreWindow();
    void ignoreWindowAcrossWallSteps_data();
    void ignoreWindowAcrossWallSteps();
    void resetRestoresDefaults();
    void doubleChangesNotifyOnlyOnRealChange();
    void sensorPosition_data();
    void sensorPosition();
    void forceFirmwareUpdateAvailable_data();
    void forceFirmwareUpdateAvailable();
    void updateFirmwareStartsUpdate();
    void destroyedDeviceResetsDriver();
};

void TestKavriQZBase::firstSampleAfterConstruction()
{
    Driver d;
    QVector<QString> order;
    connect(&d, &KavriQZBase::flowReset, [&] { order << "flowReset"; });
    // Times are stored as strings so they share one ordered list with flowReset and the relative
    // order can be compared.
    connect(&d, &KavriQZBase::sample, [&](KavriQZBase::Sample s) { order << QString::number(s.time); });
    QVERIFY(d.emitAt(1000));
    QVERIFY(d.emitAt(1001));
    QCOMPARE(order, (QVector<QString> { "flowReset", "1000", "1001" }));
}

void TestKavriQZBase::ignoreWindow()
{
    Driver d;
    QVERIFY(d.emitAt(1));
    d.ignore(100);
    const qint64 deadline = d.deadline();
    // With no fake clock installed, the deadline is near wall-clock now plus 100 ms; the 1 s
    // tolerance absorbs a slow test run.
    QVERIFY(qAbs(deadline - (QDateTime::currentMSecsSinceEpoch() + 100)) < 1000);

    QSignalSpy resets(&d, &KavriQZBase::flowReset);
    QSignalSpy samples(&d, &KavriQZBase::sample);
    // Samples before the deadline return false and emit neither sample nor flowReset.
    QVERIFY(!d.emitAt(deadline - 1));
    QVERIFY(!d.emitAt(deadline - 50));
    QCOMPARE(samples.count(), 0);
    QCOMPARE(resets.count(), 0);
    // The deadline itself is accepted; the first sample after the gap is preceded by one flowReset.
    QVERIFY(d.emitAt(deadline));
    QVERIFY(d.emitAt(deadline + 1));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(samples.count(), 2);
}

void TestKavriQZBase::ignoreWindowAcrossWallSteps_data()
{
    QTest::addColumn<qint64>("wallStep");
    // wallStep is added to the fake wall clock just before the ignore request, so the window is
    // tested with no step, a step forward and steps back.
    QTest::newRow("wall clock unchanged") << qint64(0);
    QTest::newRow("wall clock set forward 2 s") << qint64(2000);
    QTest::newRow("wall clock set back 2 s") << qint64(-2000);
    QTest::newRow("wall clock set back 1 h") << qint64(-3600000);
}

// The window drops what the sensor took in the 100 ms after the request, whatever the system's
// clock did just before it: neither seconds more nor nothing at all.
void TestKavriQZBase::ignoreWindowAcrossWallSteps()
{
    QFETCH(qint64, wallStep);
    FakeStreamClock clock;
    Driver d;
    d.useClock(&clock);
    QVector<quint32> counters;
    QVector<qint64> times;
    connect(&d, &KavriQZBase::sample, [&](KavriQZBase::Sample s) {
        counters << s.counter;
        times << s.time;
    });
    // A sample every 10 ms (50 ticks), read 2 ms after the sensor took it.
    const qint64 start = 1700000000000;
    auto take = [&](int k) {
        // Sample k is read at steady start + 10k + 2 with counter 50k, so the sensor runs at 50
        // ticks per 10 ms.
        clock.steady = start + 10 * k + 2;
        d.feed(quint32(50 * k), clock.steady);
    };
    for (int k = 0; k < 100; ++k)
        take(k);
    QCOMPARE(counters.size(), 100);
    clock.wallOffset += wallStep;
    // The request comes at steady start + 992, just after take(99); sample 109 is read at start +
    // 1092, exactly 100 ms later.
    d.ignore(100); // just after sample 99 was read
    QSignalSpy resets(&d, &KavriQZBase::flowReset);
    for (int k = 100; k < 130; ++k)
        take(k);

    // Sample 109 is the first timed (read 2 ms after it was taken) 100 ms after the request.
    QCOMPARE(resets.count(), 1);
    // That gives 100 samples before the request plus samples 109 to 129 (21), so samples 100 to
    // 108 (9) were dropped.
    QCOMPARE(counters.size(), 121);
    QCOMPARE(counters.at(100), quint32(50 * 109));
    // Times must still rise across the gap, even in the rows where the wall clock was set back.
    QVERIFY(times.at(100) > times.at(99));
}

void TestKavriQZBase::resetRestoresDefaults()
{
    Driver d;
    // Every property is moved off its default, so _reset must notify for each one spied below.
    d.update_adjustMode(false);
    d.update_firmwareStubVersion(12);
    d.update_focus(30.5);
    d.update_temperature(21);
    d.update_charge(50);
    d.update_name(QStringLiteral("QZ-02"));
    d.update_updateProgress(0.5);
    d.update_preview(QImage(2, 2, QImage::Format_ARGB32_Premultiplied));
    // Emitting one sample clears the first-sample state, so the check at the end shows that _reset
    // arms flowReset again.
    QVERIFY(d.emitAt(1));

    QSignalSpy adjust(&d, &KavriQZBase::adjustModeChanged);
    QSignalSpy stubVersion(&d, &KavriQZBase::firmwareStubVersionChanged);
    QSignalSpy focus(&d, &KavriQZBase::focusChanged);
    QSignalSpy voltage(&d, &KavriQZBase::voltageChanged);
    QSignalSpy preview(&d, &KavriQZBase::previewChanged);
    d._reset();
    QVERIFY(d.adjustMode());
    QCOMPARE(d.firmwareStubVersion(), 65535);
    QVERIFY(std::isnan(d.focus()));
    QVERIFY(std::isnan(d.temperature()));
    QCOMPARE(d.charge(), -1);
    QCOMPARE(d.name(), QString());
    QCOMPARE(d.updateProgress(), -1.0);
    QVERIFY(d.preview().isNull());
    QCOMPARE(adjust.count(), 1);
    QCOMPARE(stubVersion.count(), 1);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(voltage.count(), 0); // NaN to NaN is no change
    QCOMPARE(preview.count(), 1);

    // The first sample after a reset is again preceded by flowReset.
    QSignalSpy resets(&d, &KavriQZBase::flowReset);
    QVERIFY(d.emitAt(2));
    QCOMPARE(resets.count(), 1);
}

void TestKavriQZBase::doubleChangesNotifyOnlyOnRealChange()
{
    Driver d;
    QSignalSpy spy(&d, &KavriQZBase::updateProgressChanged);
    // -1 equals the default, so it does not notify; 0.25 notifies; 0.25 + 1e-15 counts as equal;
    // resetting back to -1 notifies, which gives 2 in all.
    d.update_updateProgress(-1);
    d.update_updateProgress(0.25);
    d.update_updateProgress(0.25 + 1e-15);
    d.reset_updateProgress();
    QCOMPARE(spy.count(), 2);
    QSignalSpy focus(&d, &KavriQZBase::focusChanged);
    // focus already defaults to NaN, so setting NaN again is not a change.
    d.update_focus(qQNaN());
    QCOMPARE(focus.count(), 0);
}

void TestKavriQZBase::sensorPosition_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("code");
    // Codes 1 to 6 mark c, b and a high or low, and 0 means none; the boundary rows fix the
    // thresholds: c 2559 is not high while 2560 is, and with c high, a 1856 yields 0.
    QTest::newRow("c high") << 2048 << 2048 << 2560 << 1;
    QTest::newRow("c low") << 2048 << 2048 << 1536 << 2;
    QTest::newRow("b high") << 1857 << 2560 << 2239 << 3;
    QTest::newRow("b low") << 2048 << 0 << 2048 << 4;
    QTest::newRow("a high") << 4095 << 2048 << 2048 << 5;
    QTest::newRow("a low") << 1536 << 2048 << 2048 << 6;
    QTest::newRow("c between middle and high") << 2048 << 2048 << 2000 << 0;
    QTest::newRow("c just below high") << 2048 << 2048 << 2559 << 0;
    QTest::newRow("a outside middle") << 1856 << 2048 << 2560 << 0;
    QTest::newRow("all middle") << 2048 << 2048 << 2048 << 0;
}

void TestKavriQZBase::sensorPosition()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, code);
    QCOMPARE(KavriQZBase::_sensorPosition(ushort(a), ushort(b), ushort(c)), code);
}

void TestKavriQZBase::forceFirmwareUpdateAvailable_data()
{
    QTest::addColumn<bool>("imageUsable");
    QTest::addColumn<bool>("alreadyAvailable");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("notifications");
    // Forcing makes an update available only when the image is usable, and notifies only when the
    // value actually changes.
    QTest::newRow("image") << true << false << true << 1;
    QTest::newRow("already available") << true << true << true << 0;
    QTest::newRow("no usable image") << false << false << false << 0;
}

void TestKavriQZBase::forceFirmwareUpdateAvailable()
{
    QFETCH(bool, imageUsable);
    QFETCH(bool, alreadyAvailable);
    QFETCH(bool, available);
    QFETCH(int, notifications);
    Driver d;
    d.imageUsable = imageUsable;
    // Set before the spy is attached, so only a notification caused by forcing is counted.
    d.update_firmwareUpdateAvailable(alreadyAvailable);
    QSignalSpy spy(&d, &KavriQZBase::firmwareUpdateAvailableChanged);
    d.forceFirmwareUpdateAvailable();
    QCOMPARE(d.firmwareUpdateAvailable(), available);
    QCOMPARE(spy.count(), notifications);
}

void TestKavriQZBase::updateFirmwareStartsUpdate()
{
    Driver d;
    d.updateFirmware();
    QCOMPARE(d.updateStarts, 1);
}

void TestKavriQZBase::destroyedDeviceResetsDriver()
{
    Driver d;
    // A plain QObject owned by the test and deleted explicitly below, so the driver can be watched
    // as it loses its device.
    auto* device = new QObject;
    d.set_device(device);
    d.update_connected(true);
    QCOMPARE(d.device(), device);
    QVERIFY(!d.usbDevice()); // not a UsbDevice
    QSignalSpy changed(&d, &KavriQZBase::deviceChanged);
    // Deleting the device must make the driver emit deviceChanged once, drop the pointer and clear
    // connected.
    delete device;
    QCOMPARE(changed.count(), 1);
    QVERIFY(!d.device());
    QVERIFY(!d.connected());
}

// Runs the suite under QCoreApplication, since no test needs a GUI.
QTEST_GUILESS_MAIN(TestKavriQZBase)
#include "tst_kavriqzbase.moc"
