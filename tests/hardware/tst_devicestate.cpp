/*
 * Checks the firmware register state that HardwareData writes to the wired (KavriQZ) and wireless
 * (KavriQZW) fakes for each target kind and each state. It also covers how the trigger settings,
 * the scale, the mains frequency and offsets that cannot be used reach that state. makeTarget
 * builds the target variants from the air-rifle-like descriptor. sameWired and sameWireless
 * compare every field, so a test can prove that a reaction changed only what it should. Every test
 * uses the sandboxed settings and a fresh FakeHost.
 */
#include "hardwarefixture.h"

using namespace hw;

namespace {

// NoTarget gives a session with no target descriptor. The other kinds are variants of the
// air-rifle-like target.
enum TargetKind { NoTarget, Round, Biathlon, Archery, Point };

TargetDescriptor* makeTarget(TargetKind kind, QObject* parent)
{
    // Returning null leaves the Range without a target.
    if (kind == NoTarget)
        return nullptr;
    TargetDescriptor* t = airRifleLike(parent);
    if (kind == Biathlon)
        t->update_biathlon(true);
    if (kind == Archery)
        t->update_archery(true);
    if (kind == Point) {
        // Drops the black disc, so the target is described only by the template points below.
        t->set_blackDiameter(NaN);
        QVector<KavriQzSolver::TemplatePoint> points;
        const double ring[][2] = { { 0, 0 }, { 20, 0 }, { 0, 20 }, { -20, 0 }, { 0, -20 }, { 16, 12 }, { -12, 16 } };
        for (const auto& r : ring) {
            KavriQzSolver::TemplatePoint p;
            // Only the centre point (0, 0) gets set 1. The six points around it get set 0.
            p.set = r[0] == 0 && r[1] == 0 ? 1 : 0;
            p.x = r[0];
            p.y = r[1];
            points << p;
        }
        t->set_scalableTemplate(points);
    }
    return t;
}

// Field-by-field equality over every register in the wired firmware record. A single differing
// field makes the result false.
bool sameWired(const KavriQZ::FirmwareState& a, const KavriQZ::FirmwareState& b)
{
    return a.started == b.started && a.mode == b.mode && a.previewMode == b.previewMode
        && a.windowCenterX == b.windowCenterX && a.windowCenterY == b.windowCenterY
        && a.modeParameter == b.modeParameter && a.vref == b.vref && a.register1 == b.register1
        && a.register2 == b.register2 && a.modeFlags == b.modeFlags && a.modeValue == b.modeValue
        && a.register4 == b.register4 && a.register5 == b.register5 && a.sampleRate == b.sampleRate
        && a.register6 == b.register6 && a.shutter == b.shutter && a.gain == b.gain && a.setting92 == b.setting92
        && a.setting9E == b.setting9E && a.setting9F == b.setting9F && a.templateParameter1 == b.templateParameter1
        && a.templateParameter2 == b.templateParameter2 && a.templateParameter3 == b.templateParameter3
        && a.template1 == b.template1 && a.template2 == b.template2 && a.template3 == b.template3
        && a.triggerMode == b.triggerMode && a.triggerThreshold == b.triggerThreshold && a.register23 == b.register23
        && a.register22 == b.register22 && a.register18 == b.register18;
}

// Field-by-field equality over the wireless firmware record.
bool sameWireless(const KavriQZW::FirmwareState& a, const KavriQZW::FirmwareState& b)
{
    return a.usbLink == b.usbLink && a.started == b.started && a.targetUuid == b.targetUuid
        && a.distanceMM == b.distanceMM && a.sensorMode == b.sensorMode && a.aimPointX == b.aimPointX
        && a.aimPointY == b.aimPointY && a.register5 == b.register5 && a.sampleRate == b.sampleRate
        && a.triggerMode == b.triggerMode && a.ultraSensitiveThreshold == b.ultraSensitiveThreshold
        && a.triggerThreshold == b.triggerThreshold && a.testMode == b.testMode;
}

} // namespace

class TestDeviceState : public QObject {
    Q_OBJECT

private slots:
    void init();

    void wired_data();
    void wired();
    void wiredPreviewForcesExposure();
    void wiredLeavingActiveStateKeepsTemplates_data();
    void wiredLeavingActiveStateKeepsTemplates();
    void wiredSolverFailureEmptiesTemplates();
    void wiredUpgradeRequiredStops();
    void wiredTrigger();
    void wireless_data();
    void wireless();
    void wirelessTrigger();
    void wirelessScaleNeedsDistanceAndFocus_data();
    void wirelessScaleNeedsDistanceAndFocus();
    void mainsChangeRewritesOnlyTheRate();
    void offsetThatIsNotANumberIsNotWritten();
    void withoutDevice();

private:
    // Keeps this test's settings apart from other runs.
    SettingsSandbox m_sandbox { "tst_devicestate" };
    std::unique_ptr<FakeHost> m_host;
};

void TestDeviceState::init()
{
    // Destroys the previous host before the new one is built, so two hosts never exist at once.
    m_host.reset();
    m_host = std::make_unique<FakeHost>();
}

void TestDeviceState::wired_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("started");
    QTest::addColumn<int>("mode");
    // Encoded as a two-digit number: modeFlags * 10 + modeValue. For example, 41 means 4 and 1.
    QTest::addColumn<int>("zooms"); // main * 10 + second
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("tracking");
    // Encoded as register23 * 10 + register22.
    QTest::addColumn<int>("twoZoomInOut"); // register23 * 10 + register22
    QTest::addColumn<int>("biathlonLength");
    // Encoded as templateParameter1 * 100 + templateParameter2 * 10 + templateParameter3.
    QTest::addColumn<int>("pointFlags");
    QTest::addColumn<bool>("unsupported");
    QTest::addColumn<double>("pixelsPerMm");
    // Expected calibrationSensitiveDiameterInPixels. It is 0 outside calibration and whenever
    // solving failed.
    QTest::addColumn<int>("sensitive");

    // Each row uses one of these three states.
    const int C = HardwareData::Calibration, S = HardwareData::Shooting, T = HardwareData::ConfigureTarget;
    // Rows: the record as the solver fills it; untouched solver fields keep the record's defaults
    // (zoom 1/1, window 80, tracking 240, two-zoom 1/1, biathlon length 0).
    QTest::newRow("round, calibration") << int(Round) << C << 1 << 1 << 41 << 80 << 0 << 10 << 0 << 0 << false << 2.0
                                        << 288;
    QTest::newRow("round, shooting") << int(Round) << S << 1 << 2 << 11 << 59 << 15 << 0 << 0 << 0 << false << 2.0 << 0;
    QTest::newRow("round, target selection")
        << int(Round) << T << 0 << 1 << 11 << 80 << 240 << 11 << 0 << 0 << false << NaN << 0;
    QTest::newRow("biathlon, calibration")
        << int(Biathlon) << C << 1 << 3 << 44 << 80 << 0 << 0 << 119 << 0 << false << 2.0 << 288;
    QTest::newRow("biathlon, shooting") << int(Biathlon) << S << 1 << 4 << 11 << 80 << 15 << 0 << 119 << 0 << false
                                        << 2.0 << 0;
    // The wired sensor reports an archery face as unsupported, leaves it unsolved and does not
    // start.
    QTest::newRow("archery, shooting") << int(Archery) << S << 0 << 2 << 11 << 80 << 240 << 11 << 0 << 0 << true << NaN
                                       << 0;
    QTest::newRow("archery, target selection")
        << int(Archery) << T << 0 << 1 << 11 << 80 << 240 << 11 << 0 << 0 << true << NaN << 0;
    QTest::newRow("point, shooting") << int(Point) << S << 1 << 2 << 11 << 80 << 240 << 0 << 0 << 111 << false << 2.0
                                     << 0;
    // 20 mm at zoom 2 is 5 px: an outer extent of 11, too small for the main zoom.
    QTest::newRow("point, calibration") << int(Point) << C << 1 << 1 << 11 << 80 << 0 << 0 << 0 << 111 << false << 2.0
                                        << 80 - 21;
    // Without a target nothing is solved, so every field keeps its default and the scale is NaN.
    QTest::newRow("no target, shooting") << int(NoTarget) << S << 0 << 2 << 11 << 80 << 240 << 11 << 0 << 0 << false
                                         << NaN << 0;
    QTest::newRow("no target, calibration")
        << int(NoTarget) << C << 0 << 1 << 11 << 80 << 240 << 11 << 0 << 0 << false << NaN << 0;
}

void TestDeviceState::wired()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(int, started);
    QFETCH(int, mode);
    QFETCH(int, zooms);
    QFETCH(int, window);
    QFETCH(int, tracking);
    QFETCH(int, twoZoomInOut);
    QFETCH(int, biathlonLength);
    QFETCH(int, pointFlags);
    QFETCH(bool, unsupported);
    QFETCH(double, pixelsPerMm);
    QFETCH(int, sensitive);

    QObject owner;
    // The Range takes the target variant for this row. Null means no target.
    Range range(makeTarget(TargetKind(kind), &owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    // A fractional offset, to show that it is rounded when written: (380.4, 235.6) becomes (380,
    // 236).
    hd.set_calibrationOffset(QPointF(380.4, 235.6));
    hd.set_state(state);

    const KavriQZ::FirmwareState& s = dev.state();
    QCOMPARE(int(s.started), started);
    QCOMPARE(s.mode, mode);
    QCOMPARE(s.previewMode, 0);
    // Calibration starts from the sensor's optical centre.
    const bool centre = state == HardwareData::Calibration;
    QCOMPARE(s.windowCenterX, centre ? 376 : 380);
    QCOMPARE(s.windowCenterY, centre ? 240 : 236);
    QCOMPARE(int(s.register1), 200);
    QCOMPARE(int(s.register2), 255);
    QCOMPARE(int(s.register4), 2);
    QCOMPARE(int(s.sampleRate), 100);
    QCOMPARE(int(s.setting92), 1);
    QCOMPARE(int(s.setting9E), 1);
    QCOMPARE(int(s.setting9F), 1);
    QCOMPARE(int(s.modeFlags) * 10 + s.modeValue, zooms);
    QCOMPARE(int(s.modeParameter), window);
    QCOMPARE(int(s.register6), tracking);
    QCOMPARE(int(s.register23) * 10 + s.register22, twoZoomInOut);
    QCOMPARE(int(s.register18), biathlonLength);
    QCOMPARE(s.templateParameter1 * 100 + s.templateParameter2 * 10 + s.templateParameter3, pointFlags);
    // The rows start the sensor exactly when solving succeeded. A solved record carries templates
    // and register5 = 2.
    const bool solved = started == 1;
    QCOMPARE(!s.template1.isEmpty(), solved);
    QCOMPARE(int(s.register5), solved ? 2 : 0);
    QCOMPARE(int(s.gain), 64);
    QCOMPARE(int(s.triggerMode), 1);
    QCOMPARE(int(s.triggerThreshold), 1024); // not written in normal trigger mode
    QCOMPARE(hd.unsupportedTarget(), unsupported);
    if (std::isnan(pixelsPerMm))
        QVERIFY(std::isnan(hd.pixelsPerMm()));
    else
        QCOMPARE(hd.pixelsPerMm(), pixelsPerMm);
    // 288 for a round target in calibration, 59 for the point target in calibration, and 0 in
    // every other row.
    QCOMPARE(hd.calibrationSensitiveDiameterInPixels(), sensitive);
    QVERIFY(!hd.targetVisible());
}

void TestDeviceState::wiredPreviewForcesExposure()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    // Gain and shutter are set before the state change, so the first write in preview already
    // carries them.
    hd.set_calibrationPreviewModeGain(50);
    hd.set_calibrationPreviewModeShutter(321);
    hd.set_state(HardwareData::CalibrationPreview);

    const KavriQZ::FirmwareState& s = dev.state();
    QCOMPARE(int(s.started), 1);
    QCOMPARE(s.previewMode, 1);
    QCOMPARE(int(s.setting9F), 0);
    QCOMPARE(int(s.register5), 0);
    QCOMPARE(int(s.modeFlags), 4);
    QCOMPARE(int(s.modeValue), 4);
    QCOMPARE(int(s.modeParameter), 80);
    // The record carries gain 16, then the preview gain, shutter and reference voltage are forced.
    QCOMPARE(int(s.gain), 50);
    QCOMPARE(int(s.shutter), 321);
    QCOMPARE(int(s.vref), 4);

    // An exposure decision reaches the sensor.
    hd.calibrationPreviewExposureController()->process(40, 100, QImage());
    hd.set_calibrationPreviewModeShutter(222);
    QCOMPARE(int(dev.state().shutter), 222);
}

// Each next state stops the sensor.
void TestDeviceState::wiredLeavingActiveStateKeepsTemplates_data()
{
    QTest::addColumn<int>("next");
    QTest::newRow("target selection") << int(HardwareData::ConfigureTarget);
    QTest::newRow("stopped") << int(HardwareData::Stoped);
    QTest::newRow("device selection") << int(HardwareData::ConfigureSelectDevice);
}

void TestDeviceState::wiredLeavingActiveStateKeepsTemplates()
{
    QFETCH(int, next);
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Calibration);
    // A copy, taken before the state changes, because state() is read again after the change.
    const KavriQZ::FirmwareState before = dev.state();
    QCOMPARE(int(before.started), 1);

    hd.set_state(next);
    const KavriQZ::FirmwareState& after = dev.state();
    QCOMPARE(int(after.started), 0);
    // Stopping keeps the solved templates and mode fields instead of clearing them.
    QCOMPARE(after.template1, before.template1);
    QCOMPARE(after.template2, before.template2);
    QCOMPARE(after.template3, before.template3);
    QCOMPARE(after.modeFlags, before.modeFlags);
    QCOMPARE(after.modeParameter, before.modeParameter);
}

void TestDeviceState::wiredSolverFailureEmptiesTemplates()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    QVERIFY(!dev.state().template1.isEmpty());
    // Created after the first solve, so only the change caused by clearing the distance is
    // counted.
    QSignalSpy unsupported(&hd, &HardwareData::unsupportedTargetChanged);

    range.session->set_distance(RealValue()); // no distance: nothing can be solved
    const KavriQZ::FirmwareState& s = dev.state();
    QCOMPARE(int(s.started), 0);
    QVERIFY(s.template1.isEmpty() && s.template2.isEmpty() && s.template3.isEmpty());
    QVERIFY(hd.unsupportedTarget());
    // Exactly one change signal for the switch to unsupported.
    QCOMPARE(unsupported.count(), 1);
    QVERIFY(std::isnan(hd.pixelsPerMm()));

    range.session->set_distance(RealValue(10, RealValue::METERS));
    // A distance again gives a solvable target, and the sensor restarts.
    QCOMPARE(int(dev.state().started), 1);
    QVERIFY(!hd.unsupportedTarget());
}

void TestDeviceState::wiredUpgradeRequiredStops()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WiredDouble dev;
    // Set before attaching, so the first state write already knows the device needs an upgrade.
    dev.update_firmwareUpgradeRequired(true);
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    // The target is solved but the sensor is kept stopped, and this does not count as an
    // unsupported target.
    QCOMPARE(int(dev.state().started), 0);
    QVERIFY(!dev.state().template1.isEmpty()); // solved all the same
    QVERIFY(!hd.unsupportedTarget());
}

void TestDeviceState::wiredTrigger()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WiredDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    hd.set_microphoneThreshold(300);
    QCOMPARE(int(dev.state().triggerMode), 1);
    // In normal mode the threshold of 300 is not written. The register keeps its default of 1024.
    QCOMPARE(int(dev.state().triggerThreshold), 1024);
    hd.set_ultraSensitiveTriggerMode(true);
    QCOMPARE(int(dev.state().triggerMode), 2);
    // Ultra-sensitive mode is trigger mode 2, and the microphone threshold is written only in this
    // mode.
    QCOMPARE(int(dev.state().triggerThreshold), 300);
    hd.set_microphoneThreshold(400);
    QCOMPARE(int(dev.state().triggerThreshold), 400);
    hd.set_ultraSensitiveTriggerMode(false);
    QCOMPARE(int(dev.state().triggerMode), 1);
    // Switching back to normal mode does not reset the threshold register.
    QCOMPARE(int(dev.state().triggerThreshold), 400); // kept from the ultra-sensitive mode
}

void TestDeviceState::wireless_data()
{
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<bool>("overNetwork");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("sensorMode");
    QTest::addColumn<int>("capture");
    QTest::addColumn<double>("pixelsPerMm");

    const int C = HardwareData::Calibration, P = HardwareData::CalibrationPreview, S = HardwareData::Shooting,
              T = HardwareData::ConfigureTarget;
    // Calibration over USB: sensor mode 1 with capture 2. Preview is mode 5 with no capture, and
    // shooting is mode 2.
    QTest::newRow("target, calibration, USB") << true << false << C << true << 1 << 2 << 2.0;
    QTest::newRow("target, preview, USB") << true << false << P << true << 5 << 0 << 2.0;
    QTest::newRow("target, shooting, network") << true << true << S << true << 2 << 2 << 2.0;
    // Target selection or a missing target leaves the wireless sensor stopped, with mode 0 and no
    // scale.
    QTest::newRow("target, target selection") << true << false << T << false << 0 << 0 << NaN;
    QTest::newRow("no target, shooting") << false << true << S << false << 0 << 0 << NaN;
    QTest::newRow("no target, calibration") << false << false << C << false << 0 << 0 << NaN;
}

void TestDeviceState::wireless()
{
    QFETCH(bool, withTarget);
    QFETCH(bool, overNetwork);
    QFETCH(int, state);
    QFETCH(bool, started);
    QFETCH(int, sensorMode);
    QFETCH(int, capture);
    QFETCH(double, pixelsPerMm);

    QObject owner;
    // An archery face: the wireless sensor handles it, so it is never unsupported.
    TargetDescriptor* target = withTarget ? makeTarget(Archery, &owner) : nullptr;
    Range range(target);
    WirelessDouble dev(overNetwork);
    dev.update_calibrationSensitiveDiameterInPixels(120);
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    // With test mode on, testMode in the record follows whether the sensor was started.
    hd.set_testDeviceMode(true);
    hd.set_calibrationOffset(QPointF(370.5, 241.2));
    hd.set_state(state);

    const KavriQZW::FirmwareState& s = dev.state();
    QCOMPARE(int(s.usbLink), overNetwork ? 0 : 1);
    QCOMPARE(s.started, started);
    QCOMPARE(s.targetUuid, withTarget ? QStringLiteral("{AAAA}") : QString());
    // The distance is written as 10000 in every row, even where the scale is NaN.
    QCOMPARE(s.distanceMM, 10000);
    QCOMPARE(s.sensorMode, sensorMode);
    const bool centre = state == HardwareData::Calibration;
    // Calibration aims at the optical centre. Otherwise the offset (370.5, 241.2) is rounded to
    // (371, 241).
    QCOMPARE(s.aimPointX, centre ? 376 : 371);
    QCOMPARE(s.aimPointY, centre ? 240 : 241);
    QCOMPARE(int(s.register5), capture);
    QCOMPARE(int(s.sampleRate), 100);
    QCOMPARE(int(s.triggerMode), 1);
    QCOMPARE(int(s.triggerThreshold), 15);
    QCOMPARE(int(s.ultraSensitiveThreshold), 1024);
    QCOMPARE(int(s.testMode), started ? 1 : 0);
    QVERIFY(!hd.unsupportedTarget());
    QCOMPARE(hd.calibrationSensitiveDiameterInPixels(), 120);
    if (std::isnan(pixelsPerMm))
        QVERIFY(std::isnan(hd.pixelsPerMm()));
    else
        QCOMPARE(hd.pixelsPerMm(), pixelsPerMm);
}

void TestDeviceState::wirelessTrigger()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WirelessDouble dev;
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    hd.set_microphoneThreshold(300);
    // On the wireless sensor, normal mode writes the threshold to triggerThreshold, and the
    // ultra-sensitive register keeps 1024.
    QCOMPARE(int(dev.state().triggerThreshold), 300);
    QCOMPARE(int(dev.state().ultraSensitiveThreshold), 1024);
    hd.set_ultraSensitiveTriggerMode(true);
    hd.set_microphoneThreshold(400);
    QCOMPARE(int(dev.state().triggerMode), 2);
    // In ultra-sensitive mode the threshold goes to its own register, and triggerThreshold keeps
    // the 300 from normal mode.
    QCOMPARE(int(dev.state().ultraSensitiveThreshold), 400);
    QCOMPARE(int(dev.state().triggerThreshold), 300);
}

void TestDeviceState::wirelessScaleNeedsDistanceAndFocus_data()
{
    QTest::addColumn<double>("meters");
    QTest::addColumn<double>("focus");
    QTest::addColumn<double>("pixelsPerMm");

    // Distance 2.5 m with focus 30 gives 0.5. The other rows each remove or zero one input, and
    // any of them leaves the scale NaN.
    QTest::newRow("2.5 m, focus 30") << 2.5 << 30.0 << 0.5;
    QTest::newRow("no distance") << NaN << 30.0 << NaN;
    QTest::newRow("distance 0") << 0.0 << 30.0 << NaN;
    QTest::newRow("no focus") << 10.0 << NaN << NaN;
    QTest::newRow("focus 0") << 10.0 << 0.0 << NaN;
}

void TestDeviceState::wirelessScaleNeedsDistanceAndFocus()
{
    QFETCH(double, meters);
    QFETCH(double, focus);
    QFETCH(double, pixelsPerMm);
    QObject owner;
    Range range(makeTarget(Round, &owner));
    range.session->set_distance(std::isnan(meters) ? RealValue() : RealValue(meters, RealValue::METERS));
    WirelessDouble dev;
    // The focus comes from the device, and the distance from the session.
    dev.update_focus(focus);
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_device(&dev);
    hd.set_state(HardwareData::Shooting);
    if (std::isnan(pixelsPerMm))
        QVERIFY(std::isnan(hd.pixelsPerMm()));
    else
        QCOMPARE(hd.pixelsPerMm(), pixelsPerMm);
}

void TestDeviceState::mainsChangeRewritesOnlyTheRate()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WiredDouble wired;
    WirelessDouble wireless;
    HardwareData a, b;
    // Both HardwareData objects share one session, and each drives its own kind of device into
    // shooting.
    for (auto [hd, dev] : { std::pair<HardwareData*, KavriQZBase*> { &a, &wired }, { &b, &wireless } }) {
        hd->set_session(range.session);
        hd->set_device(dev);
        hd->set_state(HardwareData::Shooting);
    }
    // Changed by hand: a full rebuild would put these back, the mains reaction must not.
    KavriQZ::FirmwareState ws = wired.state();
    ws.mode = 77;
    wired.setState(ws);
    KavriQZW::FirmwareState ls = wireless.state();
    ls.sensorMode = 77;
    wireless.setState(ls);

    // 60 Hz mains: the expected sample rate on both devices becomes 120, and nothing else changes.
    m_host->set_powerSupplyFrequency(60);
    ws.sampleRate = 120;
    ls.sampleRate = 120;
    QVERIFY(sameWired(wired.state(), ws));
    QVERIFY(sameWireless(wireless.state(), ls));

    // The next rebuild keeps the new rate.
    a.set_state(HardwareData::Calibration);
    QCOMPARE(int(wired.state().sampleRate), 120);
    QCOMPARE(wired.state().mode, 1);
}

void TestDeviceState::offsetThatIsNotANumberIsNotWritten()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    WiredDouble wired;
    WirelessDouble wireless;
    HardwareData a, b;
    a.set_session(range.session);
    b.set_session(range.session);
    a.set_device(&wired);
    b.set_device(&wireless);
    // A usable offset is written first, so the device holds (300, 200) before the bad offsets
    // arrive.
    a.set_calibrationOffset(QPointF(300, 200));
    b.set_calibrationOffset(QPointF(300, 200));
    a.set_state(HardwareData::Shooting);
    b.set_state(HardwareData::Shooting);

    // NaN, infinity and values beyond the 32-bit integer range, on either axis.
    const QPointF bad[] = { QPointF(NaN, 10), QPointF(10, std::numeric_limits<double>::infinity()), QPointF(3e9, 10),
        QPointF(10, -3e9) };
    for (const QPointF& p : bad) {
        a.set_calibrationOffset(p);
        b.set_calibrationOffset(p);
        // An explicit rebuild. Each bad offset must leave the last position written in place on
        // both devices.
        a.updateDeviceState();
        b.updateDeviceState();
        QCOMPARE(wired.state().windowCenterX, 300);
        QCOMPARE(wired.state().windowCenterY, 200);
        QCOMPARE(wireless.state().aimPointX, 300);
        QCOMPARE(wireless.state().aimPointY, 200);
    }
}

void TestDeviceState::withoutDevice()
{
    QObject owner;
    Range range(makeTarget(Round, &owner));
    // With no device attached there is no scale, no unsupported target and no visible target, even
    // while shooting.
    HardwareData hd;
    hd.set_session(range.session);
    hd.set_state(HardwareData::Shooting);
    QVERIFY(std::isnan(hd.pixelsPerMm()));
    QVERIFY(!hd.unsupportedTarget());
    QVERIFY(!hd.targetVisible());
}

QTEST_GUILESS_MAIN(TestDeviceState)
#include "tst_devicestate.moc"
