/*
 * Tests how HardwareData keeps a calibration (angle, offset, microphone threshold and two trigger
 * flags) in QSettings as a hexadecimal record, reads it back when a device is attached, and turns
 * calibration aimings and shot corrections into a new offset. Each test builds a Range around an
 * air-rifle-like target, a fake device and a HardwareData, then hands the HardwareData its
 * session, state and device in the order the case needs. Attaching the device is what triggers a
 * restore, so tests that preset values do it before set_device. init gives every test a fresh
 * FakeHost and empty settings, and warnings from the event handler collect in m_warnings so tests
 * can count them.
 */
#include "hardwarefixture.h"

#include "models/eventhook.h"

using namespace hw;

namespace {

// Expected output of encodeCalibration for angle 0.5, offset (376, 240) and threshold 15, with
// both trigger flags off.
const QString StoredText = QStringLiteral("01000000000000e03f00000000008077400000000000006e400f0000000000");
// Expected result of key() for the shooter, target and distance used by key(). The other tests
// rely on Range storing under this same key.
const QString AnnKey = QStringLiteral("calibration/416e6e303031313232333334343535363637377b414141417d31306d");

// A record with one field replaced, hexadecimal like a stored one.
QString record(double angle, double x, double y, qint32 threshold, quint8 marker = 1)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Byte order and precision must match the decoder, or a valid-looking record would be refused.
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << marker << angle << x << y << threshold << quint8(1) << quint8(0);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

class TestCalibration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void key();
    void recordRoundTrip();
    void restoredOnAttach();
    void refusedRecords_data();
    void refusedRecords();
    void saveNeedsShooterTargetAndSensor_data();
    void saveNeedsShooterTargetAndSensor();
    void resavedOnlyWhileStored();
    void aimingAverage_data();
    void aimingAverage();
    void aimingsFromTheStream();
    void acceptCalibration();
    void correction_data();
    void correction();
    void startCorrection();

private:
    // Holds the settings files for the whole run. It must stay valid until the last test, so it is
    // a member and not a local.
    QTemporaryDir m_settings;
    std::unique_ptr<FakeHost> m_host;
    // Parent for the target descriptors that airRifleLike creates in each test.
    QObject m_owner;
    // Text of each warning raised while a test runs. init clears it.
    QStringList m_warnings;
};

void TestCalibration::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Gives the temporary directory to isolateSettings before any test touches QSettings.
    isolateSettings(m_settings.path(), "tst_calibration");
    kq::setEventHandler([this](kq::EventLevel level, const QString& text) {
        if (level == kq::EventLevel::Warning)
            m_warnings << text;
    });
}

void TestCalibration::init()
{
    m_host = std::make_unique<FakeHost>();
    // Each test starts from empty settings, so a record saved by an earlier test is never restored
    // by a later one.
    QSettings().clear();
    m_warnings.clear();
}

void TestCalibration::cleanup()
{
    m_host.reset();
}

void TestCalibration::key()
{
    QCOMPARE(HardwareData::calibrationKey(QStringLiteral("Ann"), QStringLiteral("0011223344556677"),
                 QStringLiteral("{AAAA}"), RealValue(10, RealValue::METERS).toString()),
        AnnKey);
}

void TestCalibration::recordRoundTrip()
{
    HardwareData::CalibrationRecord r;
    r.angle = 0.5;
    r.offset = QPointF(376, 240);
    r.microphoneThreshold = 15;
    const QString text = HardwareData::encodeCalibration(r);
    QCOMPARE(text, StoredText);
    HardwareData::CalibrationRecord back;
    // Starts at a value other than 15, so the comparison below proves that decoding overwrites the
    // field.
    back.microphoneThreshold = 99;
    QVERIFY(HardwareData::decodeCalibration(text, &back));
    QCOMPARE(back.angle, 0.5);
    QCOMPARE(back.offset, QPointF(376, 240));
    QCOMPARE(back.microphoneThreshold, 15);
    QVERIFY(!back.filterForeignShots && !back.ultraSensitiveTriggerMode);
    // Any case reads.
    QVERIFY(HardwareData::decodeCalibration(text.toUpper(), &back));
}

void TestCalibration::restoredOnAttach()
{
    // Stores a record different from the defaults before the device is attached, so every restored
    // value can be told apart.
    QSettings().setValue(AnnKey, record(0.25, 370, 236, 40));
    Range range(airRifleLike(&m_owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_state(HardwareData::ConfigureTarget);
    // Attaching the device loads the stored record and writes the restored offset to the device.
    hd.set_device(&dev);
    QVERIFY(hd.calibrationStored());
    QCOMPARE(hd.calibrationAngle(), 0.25);
    QCOMPARE(hd.calibrationOffset(), QPointF(370, 236));
    QCOMPARE(hd.microphoneThreshold(), 40);
    QVERIFY(hd.filterForeignShots());
    QVERIFY(!hd.ultraSensitiveTriggerMode());
    // The wired device takes the restored offset as its window centre: (370, 236).
    QCOMPARE(dev.state().windowCenterX, 370);
    QCOMPARE(dev.state().windowCenterY, 236);
    QVERIFY(m_warnings.isEmpty());
}

void TestCalibration::refusedRecords_data()
{
    QTest::addColumn<QString>("text");
    // Every row below must be refused as a whole, with no field taken from it.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("short") << StoredText.left(60);
    QTest::newRow("long") << StoredText + QStringLiteral("00");
    QTest::newRow("marker 2") << record(0.5, 376, 240, 15, 2);
    // Two non-hex characters inside a record of the right length.
    QTest::newRow("not hexadecimal") << QString(StoredText).replace(10, 2, QStringLiteral("zz"));
    QTest::newRow("angle NaN") << record(NaN, 376, 240, 15);
    QTest::newRow("angle infinite") << record(inf, 376, 240, 15);
    QTest::newRow("offset NaN") << record(0.5, NaN, 240, 15);
    QTest::newRow("offset infinite") << record(0.5, 376, -inf, 15);
    // 3e9 is beyond the range of a 32-bit signed integer, so it cannot become a window centre.
    QTest::newRow("offset beyond 32 bits") << record(0.5, 3e9, 240, 15);
    QTest::newRow("negative threshold") << record(0.5, 376, 240, -1);
}

// A refused record must leave the values set before attach in place, fall back to the device's
// optical centre for the offset, raise exactly one warning, and never report the calibration as
// stored.
void TestCalibration::refusedRecords()
{
    QFETCH(QString, text);
    QSettings().setValue(AnnKey, text);
    Range range(airRifleLike(&m_owner));
    WiredDouble dev;
    dev.update_opticalCenter(QPoint(380, 250));
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_state(HardwareData::ConfigureTarget);
    hd.set_calibrationAngle(0.1);
    hd.set_microphoneThreshold(20);
    // Created before set_device so that any change during attach would be counted.
    QSignalSpy stored(&hd, &HardwareData::calibrationStoredChanged);
    hd.set_device(&dev);
    QVERIFY(!hd.calibrationStored());
    QCOMPARE(stored.count(), 0);
    QCOMPARE(hd.calibrationAngle(), 0.1);
    QCOMPARE(hd.calibrationOffset(), QPointF(380, 250));
    QCOMPARE(hd.microphoneThreshold(), 20);
    QVERIFY(!hd.filterForeignShots());
    QCOMPARE(m_warnings.size(), 1);
}

// Each row takes away one thing a save needs. "complete" takes away nothing and is the only row
// that may save.
void TestCalibration::saveNeedsShooterTargetAndSensor_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("complete") << QString();
    QTest::newRow("shooter") << "shooter";
    QTest::newRow("shooter name") << "name";
    QTest::newRow("target") << "target";
    QTest::newRow("sensor") << "sensor";
    QTest::newRow("offset not a number") << "offset";
}

void TestCalibration::saveNeedsShooterTargetAndSensor()
{
    QFETCH(QString, missing);
    Range range(airRifleLike(&m_owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    if (missing == "shooter")
        range.session->set_shooter(nullptr);
    if (missing == "name")
        range.shooter->set_name(QString());
    if (missing == "target")
        range.session->set_targetDescriptor(nullptr);
    // The sensor row simply never attaches a device.
    if (missing != "sensor")
        hd.set_device(&dev);
    if (missing == "offset")
        hd.set_calibrationOffset(QPointF(NaN, 1));
    const bool complete = missing.isEmpty();
    // _calibrationStorage(true) reports whether it saved. A save writes exactly one settings key,
    // and a refused save writes none.
    QCOMPARE(hd._calibrationStorage(true), complete);
    QCOMPARE(hd.calibrationStored(), complete);
    QCOMPARE(QSettings().allKeys().size(), complete ? 1 : 0);
}

// Setters write the record only after a save has marked the calibration as stored, and stop again
// once it is unmarked.
void TestCalibration::resavedOnlyWhileStored()
{
    Range range(airRifleLike(&m_owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_microphoneThreshold(30);
    hd.set_filterForeignShots(true);
    // Not stored yet, so neither setter above wrote anything.
    QVERIFY(QSettings().allKeys().isEmpty());

    // The first explicit save. From here on, each setter below rewrites the record under AnnKey.
    QVERIFY(hd._calibrationStorage(true));
    hd.set_microphoneThreshold(31);
    HardwareData::CalibrationRecord r;
    QVERIFY(HardwareData::decodeCalibration(QSettings().value(AnnKey).toString(), &r));
    QCOMPARE(r.microphoneThreshold, 31);
    hd.set_ultraSensitiveTriggerMode(true);
    QVERIFY(HardwareData::decodeCalibration(QSettings().value(AnnKey).toString(), &r));
    QVERIFY(r.ultraSensitiveTriggerMode);
    // Still true, from the setter called before the first save, which the save included.
    QVERIFY(r.filterForeignShots);

    // Unmarking stops the rewrites. The threshold of 50 set next never reaches settings, and the
    // stored 31 remains.
    hd.update_calibrationStored(false);
    hd.set_microphoneThreshold(50);
    QVERIFY(HardwareData::decodeCalibration(QSettings().value(AnnKey).toString(), &r));
    QCOMPARE(r.microphoneThreshold, 31);
}

void TestCalibration::aimingAverage_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("kept");
    QTest::addColumn<double>("average");

    // 50 kept; indices 0 .. 50 - 20 averaged: the values 0 .. 30.
    QTest::newRow("rate 100") << 100 << 50 << 15.0;
    // 60 may be kept; of the 50 fed, indices 0 .. 50 - 24 are averaged.
    QTest::newRow("rate 120") << 120 << 50 << 13.0;
    // Below 5 per second a window of R/2 or R/5 samples would be empty or reach past the newest.
    QTest::newRow("rate 0") << 0 << 1 << 49.0;
    // Only the two newest samples are kept, angles 48 and 49, which average 48.5.
    QTest::newRow("rate 4") << 4 << 2 << 48.5;
}

void TestCalibration::aimingAverage()
{
    QFETCH(int, rate);
    QFETCH(int, kept);
    QFETCH(double, average);
    CalibrationAiming a;
    a.update_sampleRate(rate);
    for (int i = 0; i < 50; ++i)
        a.appendSample(i, QPointF(i, -i), QPointF(2 * i, 0), false);
    QCOMPARE(a.samples().size(), kept);
    QCOMPARE(a.averageShotAngle(), average);
    QCOMPARE(a.averageShotHwPoint(), QPointF(average, -average));
    QCOMPARE(a.averageShotPoint(), QPointF(2 * average, 0));
    // The newest sample (i = 49) gives both the aiming point and the angle.
    QCOMPARE(a.aimingPoint(), QPointF(98, 0));
    QCOMPARE(a.angle(), 49.0);
    QVERIFY(a.targetVisible());
    QVERIFY(!a.shot());
    // A sample with the last flag set marks the shot and records its own point, (7, 7).
    a.appendSample(50, QPointF(), QPointF(7, 7), true);
    QVERIFY(a.shot());
    QCOMPARE(a.shotPoint(), QPointF(7, 7));
    // Clearing the aiming empties the samples and drops both the shot and visibility.
    a.resetAiming();
    QVERIFY(a.samples().isEmpty());
    QVERIFY(!a.shot());
    QVERIFY(!a.targetVisible());
}

// Follows the calibration samples from a wireless device stream into aimings, calibration shots
// and the running averages across aimings.
void TestCalibration::aimingsFromTheStream()
{
    Range range(airRifleLike(&m_owner));
    range.session->set_distance(RealValue(2.5, RealValue::METERS)); // 0.5 mm per pixel
    WirelessDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Calibration);
    // At 2.5 m this fake reports pixelsPerMm as 0.5.
    QCOMPARE(hd.pixelsPerMm(), 0.5);
    // Records the events HardwareData raises, so each calibration shot can be checked by name.
    EventLog log(&hd);
    // Counts every change of the last hardware angle.
    QSignalSpy hwAngle(&hd, &HardwareData::lastPointHwAngleChanged);
    Stream stream(&dev);

    // 10 pixels right of the optical centre: the aiming point is 10 pixels left of the centre,
    // in sensor pixels whatever the target scale (the calibration disc is drawn in pixels).
    stream.visibleRun(30, 386, 240);
    CalibrationAiming* a = hd.calibrationCurrentAiming();
    QVERIFY(a);
    QCOMPARE(a->aimingPoint(), QPointF(-10, 0));
    QCOMPARE(a->sampleRate(), 100);
    // One change per sample: the hardware angle is NaN for each of the 30 visible samples.
    QCOMPARE(hwAngle.count(), 30); // NaN on every sample
    QVERIFY(std::isnan(hd.lastPointHwAngle()));
    stream.lost();
    QVERIFY(!a->targetVisible());
    // This call is the one that logs the calibration shot, as the next line checks.
    stream.visible(20, 386, 240);
    QCOMPARE(log.take(), QStringList { "calibrationShot" });
    QCOMPARE(hd.calibrationAimings()->count(), 1);
    QCOMPARE(hd.calibrationAveragePoint(), QPointF(-10, 0));
    // The hardware average stays in raw sensor pixels, while the average point is relative to the
    // optical centre.
    QCOMPARE(hd.calibrationAverageHwPoint(), QPointF(386, 240));
    QCOMPARE(hd.calibrationAverageAngle(), 0.0);

    // The next aiming is a new object; a second shot averages both with equal weight.
    stream.visibleRun(30, 376, 250);
    QVERIFY(hd.calibrationCurrentAiming() != a);
    stream.visible(20, 376, 250);
    QCOMPARE(log.take(), QStringList { "calibrationShot" });
    QCOMPARE(hd.calibrationAimings()->count(), 2);
    // Mean of (386, 240) and (376, 250) is (381, 245). The second aiming's point (0, -10) averaged
    // with (-10, 0) gives (-5, -5).
    QCOMPARE(hd.calibrationAverageHwPoint(), QPointF(381, 245));
    QCOMPARE(hd.calibrationAveragePoint(), QPointF(-5, -5));

    // A third aiming, turned: the three aimings weigh the same.
    for (int i = 0; i < 31; ++i) {
        // Thirty quiet samples, then a thirty-first with microphone level 20, which is the shot.
        auto s = Stream::sampleAt(376, 240, true, i == 30 ? 20 : 0);
        s.angle = 0.3;
        stream.send(s);
    }
    QCOMPARE(hd.calibrationAimings()->count(), 3);
    // The angle filter runs across aimings, so the third one's own average is below 0.3.
    const double third = hd.calibrationAimings()->at(2)->averageShotAngle();
    QVERIFY(third > 0.05 && third < 0.3);
    // The first two aimings had angle 0, so the mean over three aimings is the third aiming's own
    // average divided by 3.
    QVERIFY(std::abs(hd.calibrationAverageAngle() - third / 3) < 1e-12);
    const double average = hd.calibrationAverageAngle();
    // Plain mean of the three shot positions, about (379.33, 243.33).
    QCOMPARE(hd.calibrationAverageHwPoint(), QPointF((386 + 376 + 376) / 3.0, (240 + 250 + 240) / 3.0));
    // Drops the third calibration shot's event, so the later take() sees only the next one.
    log.take();

    // A no-aiming record ends the aiming's view of the target.
    stream.visibleRun(5);
    QVERIFY(hd.calibrationCurrentAiming()->targetVisible());
    stream.noAiming();
    QVERIFY(!hd.calibrationCurrentAiming()->targetVisible());
    QVERIFY(std::isnan(hd.lastPointHwAngle()));
    QVERIFY(!hd.targetVisible());

    // Clearing the aimings leaves the averages until the next calibration shot.
    hd.resetAiming();
    QCOMPARE(hd.calibrationAimings()->count(), 0);
    // Kept from the three aimings, though none are left.
    QCOMPARE(hd.calibrationAverageAngle(), average);

    // Calibration works in sensor pixels: without a target scale (no distance) it still aims and
    // shoots, and its points are the same.
    range.session->set_distance(RealValue());
    QVERIFY(std::isnan(hd.pixelsPerMm()));
    stream.visibleRun(30, 386, 240);
    QVERIFY(hd.targetVisible());
    QVERIFY(hd.calibrationCurrentAiming() && hd.calibrationCurrentAiming()->targetVisible());
    // 10 pixels from the optical centre, turned by what is left of the third aiming's angle.
    const QPointF point = hd.calibrationCurrentAiming()->aimingPoint();
    // Only the length is checked. The direction depends on the filtered angle still carried over
    // from the third aiming.
    QVERIFY(std::abs(std::hypot(point.x(), point.y()) - 10) < 1e-9);
    stream.visible(20, 386, 240);
    QCOMPARE(log.take(), QStringList { "calibrationShot" });
    // The first shot after the reset starts a new list of one aiming, and the averages follow it
    // alone.
    QCOMPARE(hd.calibrationAimings()->count(), 1);
    QCOMPARE(hd.calibrationAverageHwPoint(), QPointF(386, 240));
}

void TestCalibration::acceptCalibration()
{
    Range range(airRifleLike(&m_owner));
    range.session->set_distance(RealValue(2.5, RealValue::METERS));
    WirelessDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    // The calibration state starts from the optical centre (376, 240), which becomes the offset
    // until a shot is accepted.
    hd.set_state(HardwareData::Calibration);

    // Without a calibration shot nothing is taken, even with an aiming under way.
    Stream stream(&dev);
    stream.visibleRun(20, 380, 244);
    // There has been no calibration shot yet, so the offset and the stored flag do not change.
    hd.acceptCalibration();
    QCOMPARE(hd.calibrationOffset(), QPointF(376, 240));
    QVERIFY(!hd.calibrationStored());

    stream.visibleRun(40, 380, 244);
    // This call is the one that ends the aiming with a calibration shot at (380, 244).
    stream.visible(20, 380, 244);
    hd.acceptCalibration();
    QCOMPARE(hd.calibrationOffset(), QPointF(380, 244));
    QCOMPARE(hd.calibrationAngle(), 0.0);
    // The accepted offset is written to the wireless device as its aim point.
    QCOMPARE(dev.state().aimPointX, 380);
    QCOMPARE(dev.state().aimPointY, 244);
    QVERIFY(hd.calibrationStored());
    HardwareData::CalibrationRecord r;
    QVERIFY(HardwareData::decodeCalibration(
        QSettings().value(AnnKey.left(AnnKey.size() - 6) + QString::fromLatin1(QByteArray("2.5m").toHex())).toString(),
        &r));
    QCOMPARE(r.offset, QPointF(380, 244));
}

void TestCalibration::correction_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QPointF>("offset");

    // At 2.5 m a 1 mm move shifts the offset by 2 sensor pixels: 376 + 2 = 378.
    QTest::newRow("1 mm right") << 0.0 << QPointF(1, 0) << true << QPointF(378, 240);
    // A quarter turn of the sensor turns that same move onto the y axis with the opposite sign:
    // 240 - 2 = 238.
    QTest::newRow("1 mm right, turned a quarter") << M_PI / 2 << QPointF(1, 0) << true << QPointF(376, 238);
    QTest::newRow("not moved") << 0.0 << QPointF(0, 0) << true << QPointF(376, 240);
    // The scale is removed before stopping, so the move cannot be converted and the offset stays
    // put.
    QTest::newRow("no scale") << 0.0 << QPointF(1, 0) << false << QPointF(376, 240);
}

void TestCalibration::correction()
{
    QFETCH(double, angle);
    QFETCH(QPointF, move);
    QFETCH(bool, scaled);
    QFETCH(QPointF, offset);

    Range range(airRifleLike(&m_owner));
    range.session->set_distance(RealValue(2.5, RealValue::METERS));
    WirelessDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    Stream stream(&dev);
    // Sends one sample at the optical centre, turned by the row's angle. A nonzero microphone
    // level makes it a shot.
    auto aimed = [&](int microphone) {
        auto s = Stream::sampleAt(376, 240, true, microphone);
        s.angle = angle;
        stream.send(s);
    };
    for (int i = 0; i < 20; ++i)
        aimed(0);
    Shot* shot = nullptr;
    // Catches the Shot that HardwareData emits, so the correction can start from it.
    connect(&hd, &HardwareData::shot, this, [&](Shot* s) { shot = s; });
    aimed(20);
    QVERIFY(shot);
    QVERIFY(hd.correctionAllowed());
    QVERIFY(std::abs(hd.correctionShotHwAngle() - angle) < 1e-9);

    hd.startCorrection(shot);
    QVERIFY(hd.correctionMode());
    QCOMPARE(hd.correctionShot(), shot);
    const QPointF breach = shot->breach();
    QCOMPARE(hd.correctionPoint(), breach);
    // The correction point begins at the shot's breach. The row's move is added to it in target
    // millimetres.
    hd.set_correctionPoint(breach + move);
    if (!scaled) {
        range.session->set_distance(RealValue());
        QVERIFY(std::isnan(hd.pixelsPerMm()));
    }
    hd.stopCorrection();
    QVERIFY(std::abs(hd.calibrationOffset().x() - offset.x()) < 1e-9);
    QVERIFY(std::abs(hd.calibrationOffset().y() - offset.y()) < 1e-9);
    const bool moved = offset != QPointF(376, 240);
    // After a real move the offset is saved and correction is no longer allowed. If nothing moved,
    // both stay as they were.
    QCOMPARE(hd.correctionAllowed(), !moved);
    QCOMPARE(hd.calibrationStored(), moved);
    // The device's aim point is the new offset rounded to whole pixels.
    QCOMPARE(dev.state().aimPointX, qRound(offset.x()));
    QCOMPARE(dev.state().aimPointY, qRound(offset.y()));
    // The correction ends in every case.
    QVERIFY(!hd.correctionMode());
    QVERIFY(!hd.correctionShot());
    QCOMPARE(hd.correctionPoint(), QPointF(0, 0));
}

// A null shot must not enter correction mode, and aborting must reset the point without a mode
// change signal.
void TestCalibration::startCorrection()
{
    HardwareData hd;
    QSignalSpy mode(&hd, &HardwareData::correctionModeChanged);
    hd.startCorrection(nullptr);
    QCOMPARE(mode.count(), 0);
    hd.set_correctionPoint(QPointF(3, 4));
    hd.abortCorrection();
    QCOMPARE(hd.correctionPoint(), QPointF(0, 0));
    QCOMPARE(mode.count(), 0);
}

QTEST_GUILESS_MAIN(TestCalibration)
#include "tst_calibration.moc"
