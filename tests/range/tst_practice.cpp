/*
 * Drives RangeData, a shooting window, through its practice workflow and checks the state it
 * leaves: mode and step, hardware state, keep-awake flag, the session in use and whether it is
 * live, and the selected shot. Data-driven tests call slots by name through
 * QMetaObject::invokeMethod, so each row names an action and its expected outcome. Other tests
 * follow the session across resets and restarts, and the sound played for each hardware signal.
 * They also cover the timed auto-replay after a shot, the elapsed-time counter, reactions to a new
 * mains frequency, shot navigation and shot correction. init opens a fresh environment per test,
 * and rangetest::Shooting drives a simulated sensor where real shots are needed.
 */
#include "rangefixture.h"
#include "tests/storage/sqlitecli.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(RangeData::Mode)
Q_DECLARE_METATYPE(RangeData::PracticeStep)
Q_DECLARE_METATYPE(HardwareData::State)

namespace {

const QString kAirPistol = QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}");
const QString kAirRifle = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");
// Text the window shows while a restored calibration is in use.
const QString kNotice = QStringLiteral(
    "Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.");

// Shots 1 to 5 of a session: 3 in the first series, 2 in the second; one trace per shot.
QVector<Shot*> fiveShots(Session* session)
{
    QVector<Shot*> shots;
    for (int k = 0; k < 5; ++k) {
        // Segments start ten seconds apart from a fixed epoch-millisecond base, each with 30
        // samples before its shot.
        Trace* trace = session->appendSegment(1700000000000 + k * 10000);
        for (int i = 0; i < 30; ++i)
            trace->appendSample(-1, Trace::Sample(float(k), float(i) * 0.1f, 0.0f));
        // The first argument puts shots 1 to 3 in series 0 and shots 4 and 5 in series 1.
        shots << trace->appendShot(ushort(k < 3 ? 0 : 1), 20, false, std::numeric_limits<double>::quiet_NaN());
        trace->update_readOnly(true);
    }
    return shots;
}

} // namespace

// The practice workflow, the session life cycle, sounds, auto-replay and shot selection of a window.
class TestPractice : public QObject {
    Q_OBJECT

private:
    rangetest::AppEnv m_env;
    AppData* app() const { return m_env.app.get(); }

    // A window whose session has the named shooter from storage; an empty name leaves the session
    // without one.
    std::unique_ptr<RangeData> namedRange(const QString& shooter = QStringLiteral("Ann"))
    {
        auto r = std::make_unique<RangeData>();
        if (!shooter.isEmpty())
            r->session()->set_shooter(m_env.storage()->getShooter(shooter, true));
        return r;
    }

private slots:
    void init()
    {
        QVERIFY(m_env.open("practice"));
        QTRY_VERIFY(m_env.ready());
    }
    void cleanup() { m_env.close(); }

    void transitions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("shooter");
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<int>("expectedStep");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("awake");
        QTest::addColumn<bool>("newSession");

        // Short names keep the rows readable; the int columns take the enum values.
        const int U = RangeData::UndefinedMode, P = RangeData::PracticeMode, C = RangeData::CatalogMode;
        const int shooterStep = RangeData::SelectShooterStep, hardwareStep = RangeData::ConfigureHardwareStep,
                  targetStep = RangeData::SelectTargetStep, calibrationStep = RangeData::CalibrationStep,
                  shootingStep = RangeData::ShootingStep;
        const QString ann = QStringLiteral("Ann");
        // The rows show the rules. Leaving shooting or calibration for home or target selection,
        // or cancelling a calibration, creates a new session. The catalogue keeps both the session
        // and the step, and a refused call changes nothing. Calibration and shooting keep the
        // screen awake and set the matching hardware state.
        QTest::newRow("home from shooting") << P << shootingStep << ann << QByteArray("gotoHome") << U << shooterStep
                                            << int(HardwareData::Stoped) << false << true;
        QTest::newRow("practice from home") << U << shooterStep << ann << QByteArray("gotoPracticeMode") << P
                                            << shooterStep << int(HardwareData::Stoped) << false << false;
        QTest::newRow("practice refused in the catalogue")
            << C << shooterStep << ann << QByteArray("gotoPracticeMode") << C << shooterStep
            << int(HardwareData::Stoped) << false << false;
        QTest::newRow("catalogue from shooting keeps the session")
            << P << shootingStep << ann << QByteArray("gotoCatalogMode") << C << shootingStep
            << int(HardwareData::Stoped) << false << false;
        QTest::newRow("shooter step from shooting") << P << shootingStep << ann << QByteArray("gotoSelectShooterStep")
                                                    << P << shooterStep << int(HardwareData::Stoped) << false << false;
        QTest::newRow("shooter step refused at home")
            << U << hardwareStep << ann << QByteArray("gotoSelectShooterStep") << U << hardwareStep
            << int(HardwareData::Stoped) << false << false;
        QTest::newRow("sensor step") << P << shooterStep << ann << QByteArray("gotoConfigureHardwareStep") << P
                                     << hardwareStep << int(HardwareData::ConfigureSelectDevice) << false << false;
        QTest::newRow("target step from the sensor step")
            << P << hardwareStep << ann << QByteArray("gotoSelectTargetStep") << P << targetStep
            << int(HardwareData::ConfigureTarget) << false << false;
        QTest::newRow("target step from the shooter step")
            << P << shooterStep << ann << QByteArray("gotoSelectTargetStep") << P << targetStep
            << int(HardwareData::ConfigureTarget) << false << false;
        // A null name leaves the session without a shooter, while the next row's empty but
        // non-null name is passed to getShooter; target selection is refused for both.
        QTest::newRow("target step refused without a shooter")
            << P << hardwareStep << QString() << QByteArray("gotoSelectTargetStep") << P << hardwareStep
            << int(HardwareData::ConfigureSelectDevice) << false << false;
        QTest::newRow("target step refused for an empty name")
            << P << hardwareStep << QStringLiteral("") << QByteArray("gotoSelectTargetStep") << P << hardwareStep
            << int(HardwareData::ConfigureSelectDevice) << false << false;
        QTest::newRow("back to target selection from shooting")
            << P << shootingStep << ann << QByteArray("gotoSelectTargetStep") << P << targetStep
            << int(HardwareData::ConfigureTarget) << false << true;
        QTest::newRow("back to target selection from calibration")
            << P << calibrationStep << ann << QByteArray("gotoSelectTargetStep") << P << targetStep
            << int(HardwareData::ConfigureTarget) << false << true;
        QTest::newRow("calibration from target selection")
            << P << targetStep << ann << QByteArray("gotoCalibrationStep") << P << calibrationStep
            << int(HardwareData::Calibration) << true << false;
        QTest::newRow("recalibration from shooting")
            << P << shootingStep << ann << QByteArray("gotoCalibrationStep") << P << calibrationStep
            << int(HardwareData::Calibration) << true << false;
        QTest::newRow("calibration refused at home") << U << targetStep << ann << QByteArray("gotoCalibrationStep") << U
                                                     << targetStep << int(HardwareData::Stoped) << false << false;
        QTest::newRow("accept calibration") << P << calibrationStep << ann << QByteArray("acceptCalibration") << P
                                            << shootingStep << int(HardwareData::Shooting) << true << false;
        QTest::newRow("accept refused outside calibration")
            << P << targetStep << ann << QByteArray("acceptCalibration") << P << targetStep
            << int(HardwareData::ConfigureTarget) << false << false;
        QTest::newRow("cancel a calibration entered from target selection")
            << P << calibrationStep << ann << QByteArray("cancelCalibration") << P << targetStep
            << int(HardwareData::ConfigureTarget) << false << true;
        QTest::newRow("shooting step") << P << calibrationStep << ann << QByteArray("gotoShootingStep") << P
                                       << shootingStep << int(HardwareData::Shooting) << true << false;
        QTest::newRow("shooting refused at home") << U << calibrationStep << ann << QByteArray("gotoShootingStep") << U
                                                  << calibrationStep << int(HardwareData::Stoped) << false << false;
    }

    // (mode, step) → call → (mode, step, hardware state, keep-awake, new session?).
    void transitions()
    {
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(QString, shooter);
        QFETCH(QByteArray, call);
        QFETCH(int, expectedMode);
        QFETCH(int, expectedStep);
        QFETCH(int, state);
        QFETCH(bool, awake);
        QFETCH(bool, newSession);

        auto r = namedRange(QString());
        // isNull rather than isEmpty, so the empty-name row still goes through getShooter.
        if (!shooter.isNull())
            r->session()->set_shooter(m_env.storage()->getShooter(shooter, true));
        if (mode != RangeData::UndefinedMode)
            r->set_mode(mode);
        r->set_practiceStep(step);
        Session* before = r->session();
        // Fails if the row names no invokable slot.
        QVERIFY(QMetaObject::invokeMethod(r.get(), call.constData()));
        QCOMPARE(int(r->mode()), expectedMode);
        QCOMPARE(int(r->practiceStep()), expectedStep);
        QCOMPARE(int(r->hardware()->state()), state);
        QCOMPARE(r->screenSaverDisabled(), awake);
        QCOMPARE(r->session() != before, newSession);
        // Whatever the call, the current session is live exactly in practice mode, and the
        // hardware follows the window's current session.
        QCOMPARE(r->session()->live(), r->mode() == RangeData::PracticeMode);
        QCOMPARE(r->hardware()->session(), r->session());
    }

    // The mode goes first and its just-changed reaction makes the new session, before the mode's
    // changed signal; the step follows and empties the notice; the catalogue step is left alone.
    void gotoHomeOrder()
    {
        auto r = namedRange();
        r->gotoPracticeMode();
        r->set_practiceStep(RangeData::ShootingStep);
        // A notice and a restored calibration are set so that their clearing shows up in the
        // recorded order.
        r->set_message(QStringLiteral("notice"));
        r->hardware()->update_calibrationRestored(true);
        Session* old = r->session();
        QStringList events;
        QObject recorder;
        connect(r.get(), &RangeData::modeJustChanged, &recorder, [&] { events << "modeJust"; });
        bool sessionBeforeMode = false;
        // At this point the mode is already undefined, yet the step is still shooting and the
        // hardware still holds the old session. So the new session is made between setting the
        // mode and everything else.
        connect(r.get(), &RangeData::sessionChanged, &recorder, [&] {
            events << "session";
            sessionBeforeMode = r->mode() == RangeData::UndefinedMode && r->practiceStep() == RangeData::ShootingStep
                && r->hardware()->session() == old;
        });
        connect(r.get(), &RangeData::modeChanged, &recorder, [&] { events << "mode"; });
        connect(r.get(), &RangeData::practiceStepJustChanged, &recorder, [&] { events << "stepJust"; });
        connect(r.get(), &RangeData::messageChanged, &recorder, [&] { events << "message"; });
        connect(r->hardware(), &HardwareData::calibrationRestoredChanged, &recorder, [&] { events << "restored"; });
        connect(r.get(), &RangeData::practiceStepChanged, &recorder, [&] { events << "step"; });
        connect(r.get(), &RangeData::catalogStepChanged, &recorder, [&] { events << "catalog"; });
        r->gotoHome();
        // The range's own reactions run before this test's handlers of the same signal.
        QCOMPARE(events, (QStringList { "session", "modeJust", "mode", "message", "restored", "stepJust", "step" }));
        QVERIFY(sessionBeforeMode);
        QVERIFY(r->session() != old);
        QVERIFY(!r->session()->live());
        QCOMPARE(r->hardware()->state(), HardwareData::Stoped);
        QVERIFY(r->message().isEmpty());
        QVERIFY(!r->hardware()->calibrationRestored());
    }

    // A calibration stored for shooter, sensor, target and distance skips the calibration step;
    // the notice stays until shooting is left.
    void storedCalibrationGoesStraightToShooting()
    {
        auto r = namedRange();
        // Gives the hardware a device, so a calibration can be stored for it.
        hw::WirelessDouble device;
        r->gotoPracticeMode();
        r->gotoConfigureHardwareStep();
        r->hardware()->set_device(&device);
        r->gotoSelectTargetStep();
        r->hardware()->set_calibrationAngle(0.25);
        // Stores angle 0.25 for this shooter, sensor, target and distance. The stored flag and the
        // angle are then reset, so only a restore can bring them back.
        QVERIFY(r->hardware()->_calibrationStorage(true));
        r->hardware()->update_calibrationStored(false);
        r->hardware()->set_calibrationAngle(0);

        r->gotoCalibrationStep();
        // With a stored calibration, asking for calibration lands in shooting with the angle
        // restored.
        QCOMPARE(r->practiceStep(), RangeData::ShootingStep);
        QCOMPARE(r->hardware()->state(), HardwareData::Shooting);
        QVERIFY(r->hardware()->calibrationRestored());
        QVERIFY(r->hardware()->calibrationStored());
        QCOMPARE(r->hardware()->calibrationAngle(), 0.25);
        QCOMPARE(r->message(), kNotice);
        // The flag is set only when calibration is entered from shooting, as
        // recalibrationCancelled shows; here it stays clear.
        QVERIFY(!r->calibrationReturnToShooting());

        Session* old = r->session();
        // Leaving shooting clears the notice and both flags and starts a new session, while the
        // chosen device stays.
        r->gotoSelectTargetStep();
        QVERIFY(r->message().isEmpty());
        QVERIFY(!r->hardware()->calibrationRestored());
        QVERIFY(!r->hardware()->calibrationStored());
        QVERIFY(r->session() != old);
        QCOMPARE(r->hardware()->device(), static_cast<KavriQZBase*>(&device));
    }

    // Recalibrating from shooting stores and restores nothing; cancelling returns to shooting with
    // the offset from before.
    void recalibrationCancelled()
    {
        auto r = namedRange();
        hw::WirelessDouble device;
        r->gotoPracticeMode();
        r->gotoConfigureHardwareStep();
        r->hardware()->set_device(&device);
        r->gotoSelectTargetStep();
        r->gotoCalibrationStep();
        QCOMPARE(r->practiceStep(), RangeData::CalibrationStep);
        QVERIFY(!r->calibrationReturnToShooting());
        // Preview switches the hardware between its preview state and plain calibration.
        r->set_calibrationPreviewMode(true);
        QCOMPARE(r->hardware()->state(), HardwareData::CalibrationPreview);
        r->set_calibrationPreviewMode(false);
        QCOMPARE(r->hardware()->state(), HardwareData::Calibration);
        r->acceptCalibration();
        QCOMPARE(r->practiceStep(), RangeData::ShootingStep);
        // Offset set while shooting, to compare with after the cancelled recalibration.
        r->hardware()->set_calibrationOffset(QPointF(380, 250));

        r->gotoCalibrationStep();
        QVERIFY(r->calibrationReturnToShooting());
        r->set_calibrationPreviewMode(true);
        // A change made during recalibration, which cancelling must undo.
        r->hardware()->set_calibrationOffset(QPointF(300, 200));
        r->cancelCalibration();
        QCOMPARE(r->practiceStep(), RangeData::ShootingStep);
        QVERIFY(!r->calibrationPreviewMode());
        QCOMPARE(r->hardware()->calibrationOffset(), QPointF(380, 250));
        // Neither the first calibration nor the recalibration was stored.
        QVERIFY(!r->hardware()->calibrationStored());
    }

    // The shooter of the last target selection is taken on when practice starts; one that is not
    // stored is not.
    void lastShooterTakenOn()
    {
        auto r = namedRange(QStringLiteral("Bea"));
        r->gotoPracticeMode();
        r->gotoConfigureHardwareStep();
        r->gotoSelectTargetStep();
        // Reaching target selection records the shooter's name in the application.
        QCOMPARE(app()->lastShooterName(), QStringLiteral("Bea"));
        r->gotoHome();

        auto other = namedRange(QString());
        other->gotoPracticeMode();
        QVERIFY(other->session()->shooter());
        QCOMPARE(other->session()->shooter()->name(), QStringLiteral("Bea"));

        // A name with no stored shooter gives a window without one.
        app()->update_lastShooterName(QStringLiteral("Nobody"));
        auto third = namedRange(QString());
        third->gotoPracticeMode();
        QVERIFY(!third->session()->shooter());
    }

    void resetSessionInheritance_data()
    {
        QTest::addColumn<bool>("previousTarget");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("mainsMode");
        // mainsMode 1 and 2 select 50 and 60 Hz; the session's sample rate is twice that, 100 or
        // 120.
        QTest::newRow("target kept, outside practice, 50 Hz") << true << false << 1;
        QTest::newRow("target kept, in practice, 60 Hz") << true << true << 2;
        QTest::newRow("no target: first of the list with its defaults") << false << true << 1;
    }

    // Without a target of its own and with no target listed, the new session keeps the old one's
    // distance and calibre.
    void resetSessionWithoutTargets()
    {
        auto r = namedRange();
        Session* old = r->session();
        old->set_targetDescriptor(nullptr);
        old->set_distance(RealValue(50, RealValue::METERS));
        old->set_caliber(RealValue(5.6, RealValue::CALIBER_MMS));
        // A tag that no target carries empties the target list.
        app()->targetManager()->targets()->set_tags1({ QStringLiteral("no such tag") });
        QCOMPARE(app()->targetManager()->targets()->count(), 0);
        r->_resetSession();
        QVERIFY(r->session() != old);
        QVERIFY(!r->session()->targetDescriptor());
        QCOMPARE(r->session()->distance().toString(), QStringLiteral("50m"));
        QCOMPARE(r->session()->caliber().toString(), QStringLiteral("5.6mm"));
        // Clearing the filter lists targets again, and the window hands one to its target-less
        // session at once.
        app()->targetManager()->targets()->reset_tags1();
        // A target listed again goes to the session that has none.
        QVERIFY(r->session()->targetDescriptor());
    }

    // What a new session takes from the previous one and from the application.
    void resetSessionInheritance()
    {
        QFETCH(bool, previousTarget);
        QFETCH(bool, practice);
        QFETCH(int, mainsMode);
        // Set before the window exists, so the new session must take them from the application.
        app()->set_powerSupplyFrequencyMode(mainsMode);
        app()->set_controlInterval1Sec(2.5);
        app()->set_controlInterval2Sec(4);
        auto r = namedRange();
        if (practice)
            r->gotoPracticeMode();
        Session* old = r->session();
        TargetDescriptor* rifle = m_env.target(kAirRifle);
        QVERIFY(rifle);
        old->set_targetDescriptor(previousTarget ? rifle : nullptr);
        const RealValue distance(50, RealValue::METERS);
        const RealValue caliber(5.6, RealValue::CALIBER_MMS);
        old->set_distance(distance);
        old->set_caliber(caliber);
        // F 33 shows that a reset does not carry F over, unlike restartSession.
        old->set_F(33);

        r->_resetSession();
        Session* session = r->session();
        QVERIFY(session != old);
        QCOMPARE(session->shooter(), old->shooter());
        QCOMPARE(int(session->sampleRate()), mainsMode == 2 ? 120 : 100);
        QCOMPARE(session->live(), practice);
        QCOMPARE(session->controlInterval1Sec(), 2.5);
        QCOMPARE(session->controlInterval2Sec(), 4);
        QCOMPARE(session->F(), 0);
        if (previousTarget) {
            QCOMPARE(session->targetDescriptor(), rifle);
            QVERIFY(session->distance() == distance);
            QVERIFY(session->caliber() == caliber);
        } else {
            // Without a previous target the first listed target is taken with its own default
            // distance and calibre, not the old session's 50m and 5.6mm.
            auto* first = qobject_cast<TargetDescriptor*>(app()->targetManager()->targets()->get(0));
            QCOMPARE(session->targetDescriptor(), first);
            QVERIFY(session->distance() == first->defaultDistance());
            QVERIFY(session->caliber() == first->defaultCaliber());
        }
        // The old session held no shots: it is gone from the store's list.
        QVERIFY(!m_env.storage()->sessions()->contains(old));
    }

    // restartSession writes a session with shots, clears its live flag, keeps it listed and
    // gives the new session the same conditions and F.
    void restartSession()
    {
        auto r = namedRange();
        r->gotoPracticeMode();
        Session* old = r->session();
        old->set_targetDescriptor(m_env.target(kAirPistol));
        old->set_F(17);
        // Five shots make the session valid, non-empty and unsaved.
        fiveShots(old);
        QVERIFY(old->isValid() && !old->isEmpty());
        QVERIFY(old->hasUnsavedData());
        r->restartSession();
        QVERIFY(!old->hasUnsavedData());
        QVERIFY(!old->live());
        QVERIFY(m_env.storage()->sessions()->contains(old));
        Session* session = r->session();
        QVERIFY(session != old);
        // F carries over a restart (17 here), whereas _resetSession sets it to 0.
        QCOMPARE(session->F(), 17);
        QCOMPARE(session->targetDescriptor(), old->targetDescriptor());
        QVERIFY(session->distance() == old->distance());
        QVERIFY(session->caliber() == old->caliber());
        QCOMPARE(session->shooter(), old->shooter());
        QVERIFY(session->live());

        // The new session holds no shots, so restarting again drops it from the list instead of
        // keeping it.
        r->restartSession();
        QVERIFY(!m_env.storage()->sessions()->contains(session));
    }

    void sounds_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("archery");
        QTest::addColumn<double>("caliberMM");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("sound");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Archery plays the bow sound for any calibre but nothing for NaN. Otherwise 4.5 mm plays
        // the airgun sound, 5.0 and 7.62 mm the firearm sound, and NaN nothing. The calibration
        // preview shot plays the camera sound whatever the calibre, and turning shot sounds off
        // silences the camera too.
        QTest::newRow("bow whatever the calibre")
            << QByteArray("shotDetected") << true << 9.0 << true << "shot-bow.wav";
        QTest::newRow("4.5 mm airgun") << QByteArray("shotDetected") << false << 4.5 << true << "shot-airgun.wav";
        QTest::newRow("5.0 mm firearm") << QByteArray("shotDetected") << false << 5.0 << true << "shot-firearm.wav";
        QTest::newRow("NaN calibre, none") << QByteArray("shotDetected") << false << nan << true << QString();
        QTest::newRow("NaN calibre on a bow, none") << QByteArray("shotDetected") << true << nan << true << QString();
        QTest::newRow("calibration shot") << QByteArray("calibrationShot") << false << 4.5 << true << "shot-airgun.wav";
        QTest::newRow("preview shot outside")
            << QByteArray("calibrationPreviewShotOutside") << false << 7.62 << true << "shot-firearm.wav";
        QTest::newRow("preview shot: camera")
            << QByteArray("calibrationPreviewShot") << false << nan << true << "photo-camera-sound.wav";
        QTest::newRow("shot sound off") << QByteArray("shotDetected") << false << 4.5 << false << QString();
        QTest::newRow("camera sound off") << QByteArray("calibrationPreviewShot") << false << 4.5 << false << QString();
    }

    void sounds()
    {
        QFETCH(QByteArray, signal);
        QFETCH(bool, archery);
        QFETCH(double, caliberMM);
        QFETCH(bool, enabled);
        QFETCH(QString, sound);

        app()->set_shotSoundEnabled(enabled);
        auto r = namedRange();
        // A local target lets the row set archery without touching the registry; it is detached at
        // the end, before it goes out of scope.
        TargetDescriptor target;
        target.update_archery(archery);
        r->session()->set_targetDescriptor(&target);
        r->session()->set_caliber(RealValue(caliberMM, RealValue::CALIBER_MMS));
        // Sounds from setup are dropped, so only the emitted signal counts.
        m_env.sounds.clear();
        // The hardware signal is emitted by name, as the sensor would emit it.
        QVERIFY(QMetaObject::invokeMethod(r->hardware(), signal.constData()));
        QCOMPARE(m_env.sounds.total(), sound.isEmpty() ? 0 : 1);
        if (!sound.isEmpty())
            QCOMPARE(m_env.sounds.plays(sound), 1);
        r->session()->set_targetDescriptor(nullptr);
    }

    void autoReplay_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("newTrace");
        // The delay is in seconds; the third row begins a new aiming before a 1 s delay runs out.
        QTest::newRow("delay 0: the next turn") << 0 << false;
        QTest::newRow("delay 1 s: not before") << 1 << false;
        QTest::newRow("a new trace cancels it") << 1 << true;
    }

    // A shot arms the replay; leaving the target starts its timer; the timer selects the shot
    // and starts the replay, unless a new aiming began.
    void autoReplay()
    {
        QFETCH(int, delay);
        QFETCH(bool, newTrace);
        app()->set_autoReplayEnabled(true);
        app()->set_autoReplayDelay(delay);
        auto r = namedRange();
        rangetest::Shooting s;
        s.start(r.get());
        QCOMPARE(r->practiceStep(), RangeData::ShootingStep);
        QSignalSpy replay(r->traceSelection(), &TraceSelection::replayActiveChanged);
        s.fireShot();
        // The new shot is selected and held as the replay candidate at once.
        Shot* shot = r->session()->shots()->last();
        QCOMPARE(r->selectedShot(), shot);
        QVERIFY(r->waitingForAutoReplay());
        QCOMPARE(r->autoReplayShot(), shot);
        // Waiting lasts while the shooter is still on the target. Losing the target ends the wait
        // and starts the timer, with the shot still held.
        s.endAiming();
        QVERIFY(r->waitingForAutoReplay());
        QElapsedTimer sinceLeaving;
        sinceLeaving.start();
        s.stream.lost(); // leaves the target
        QVERIFY(!r->waitingForAutoReplay());
        QCOMPARE(replay.count(), 0);
        QCOMPARE(r->autoReplayShot(), shot);
        if (newTrace) {
            // A new visible trace drops the held shot. 1.3 s is past the 1 s delay, and no replay
            // may have started.
            s.stream.visible();
            QVERIFY(!r->autoReplayShot());
            QTest::qWait(1300);
            QCOMPARE(replay.count(), 0);
            return;
        }
        QCOMPARE(replay.count(), 0);
        // Timeout of the delay plus five seconds of slack.
        QTRY_VERIFY_WITH_TIMEOUT(replay.count() > 0, delay * 1000 + 5000);
        // not before its delay, however late a busy machine lets it come (a coarse timer may fire
        // up to 5 % early)
        QVERIFY2(sinceLeaving.elapsed() >= delay * 950,
            qPrintable(QStringLiteral("replayed after %1 ms").arg(sinceLeaving.elapsed())));
        // The first replayActiveChanged carries true: the replay started on the held shot, which
        // is then cleared.
        QCOMPARE(replay.at(0).at(0).toBool(), true);
        QCOMPARE(r->selectedShot(), shot);
        QVERIFY(!r->autoReplayShot());
    }

    void autoReplayOff()
    {
        app()->set_autoReplayEnabled(false);
        auto r = namedRange();
        rangetest::Shooting s;
        s.start(r.get());
        s.fireShot();
        // With auto-replay off a shot is still selected, but nothing is held or awaited.
        QCOMPARE(r->selectedShot(), r->session()->shots()->last());
        QVERIFY(!r->waitingForAutoReplay());
        QVERIFY(!r->autoReplayShot());
    }

    // Whole seconds since the session's first shot, while shooting; 0 again with a new session.
    void secondsSinceFirstShot()
    {
        auto r = namedRange();
        r->gotoPracticeMode();
        r->set_practiceStep(RangeData::ShootingStep);
        // No shots yet gives 0.
        QCOMPARE(r->secondsSinceFirstShot(), 0);
        // The segment starts 2.5 s in the past, so the counter has a nonzero value at once.
        Trace* trace = r->session()->appendSegment(QDateTime::currentMSecsSinceEpoch() - 2500);
        for (int i = 0; i < 30; ++i)
            trace->appendSample(-1, Trace::Sample(0, 0, 0));
        Shot* shot = trace->appendShot(0, 0, false, std::numeric_limits<double>::quiet_NaN());
        QVERIFY(shot->timer() > 0);
        // Whole seconds from the shot's own time. The check allows one more in case a second ticks
        // over while QTRY polls.
        const int expected = int((QDateTime::currentMSecsSinceEpoch() - shot->timer()) / 1000);
        QTRY_VERIFY(r->secondsSinceFirstShot() >= expected && r->secondsSinceFirstShot() <= expected + 1);
        // Outside shooting the counter stops and keeps its value across 1.2 s.
        r->set_practiceStep(RangeData::CalibrationStep);
        const int kept = r->secondsSinceFirstShot();
        QTest::qWait(1200);
        QCOMPARE(r->secondsSinceFirstShot(), kept);
        r->_resetSession();
        QCOMPARE(r->secondsSinceFirstShot(), 0);
    }

    // While the sensor streams the elapsed time is read on the clock its shots are timed on: the
    // stream here runs years behind the system's clock, as one does for a while after that clock was
    // set forward, and the display still counts from the shot.
    void secondsSinceFirstShotOnTheStreamClock()
    {
        auto r = namedRange();
        rangetest::Shooting s;
        s.start(r.get());
        s.fireShot();
        QCOMPARE(r->session()->shots()->count(), 1);
        // The shot's time is more than a day (86400000 ms) behind the system clock. A count
        // against system time would therefore be far beyond 2.
        QVERIFY(r->session()->shots()->first()->timer() < QDateTime::currentMSecsSinceEpoch() - 86400000);
        s.endAiming();
        s.stream.visibleRun(150);
        QTRY_COMPARE(r->secondsSinceFirstShot(), 2);
    }

    // In practice a new mains frequency sends the window home with a session at the new rate.
    // Elsewhere the window's own session follows the sensor while it holds no trace; one that
    // does, and a stored session on view, keep their rate, and practice starts on a new session.
    void mainsChange()
    {
        // Mode 1 first, so the later switch to mode 2 moves the rate from 100 to 120.
        app()->set_powerSupplyFrequencyMode(1);
        auto practice = namedRange();
        practice->gotoPracticeMode();
        practice->set_practiceStep(RangeData::SelectTargetStep);
        auto catalogue = namedRange();
        catalogue->gotoCatalogMode();
        Session* kept = catalogue->session();
        auto recorded = namedRange();
        recorded->gotoCatalogMode();
        Session* traced = recorded->session();
        fiveShots(traced);
        // A stored session at 100 with shots, appended to the storage list and opened in a fourth
        // window.
        auto* stored = new Session(m_env.storage(), nullptr);
        m_env.storage()->sessions()->append(stored);
        stored->update_sampleRate(100);
        stored->set_shooter(traced->shooter());
        stored->set_targetDescriptor(traced->targetDescriptor());
        fiveShots(stored);
        auto viewing = namedRange();
        viewing->gotoCatalogMode();
        viewing->set_catalogSelectedSession(stored);
        viewing->gotoSessionViewStep();
        QCOMPARE(viewing->session(), stored);

        app()->set_powerSupplyFrequencyMode(2);
        // The practice window is sent home with a new session at 120.
        QCOMPARE(practice->mode(), RangeData::UndefinedMode);
        QCOMPARE(practice->practiceStep(), RangeData::SelectShooterStep);
        QCOMPARE(int(practice->session()->sampleRate()), 120);
        // The empty catalogue session follows the sensor, while the traced and stored sessions
        // keep 100.
        QCOMPARE(catalogue->session(), kept);
        QCOMPARE(int(kept->sampleRate()), 120);
        QCOMPARE(recorded->session(), traced);
        QCOMPARE(int(traced->sampleRate()), 100);
        QCOMPARE(viewing->session(), stored);
        QCOMPARE(int(stored->sampleRate()), 100);

        // Going home alone keeps the traced session. Starting practice replaces it with a live one
        // at the new rate and leaves the old one at 100 and not live.
        recorded->gotoHome();
        QCOMPARE(recorded->session(), traced);
        recorded->gotoPracticeMode();
        QVERIFY(recorded->session() != traced);
        QCOMPARE(int(recorded->session()->sampleRate()), 120);
        QVERIFY(recorded->session()->live());
        QVERIFY(!traced->live());
        QCOMPARE(int(traced->sampleRate()), 100);
    }

    void mainsChangeReachesTheStoredRate_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("inPractice");
        QTest::addColumn<int>("to");
        QTest::newRow("60 Hz to 50 Hz on the home screen") << 2 << false << 1;
        QTest::newRow("60 Hz to automatic in practice") << 2 << true << 0;
    }

    // Automatic mode in a 60 Hz country passes through 50 Hz: the window, sent home by the first
    // change, must follow the second as well. Runs under a US locale as range_practice_en_US.
    void mainsChangeReachesTheStoredRate()
    {
        QFETCH(int, from);
        QFETCH(bool, inPractice);
        QFETCH(int, to);
        REQUIRE_SQLITE3();
        // Automatic mode resolves to 60 Hz only under a 60 Hz locale, so that row is skipped
        // elsewhere.
        if (to == 0 && AppData::mainsFrequency(QLocale::system().country(), 0) != 60)
            QSKIP("needs a system locale of a 60 Hz country, such as LC_ALL=en_US.UTF-8");
        app()->set_powerSupplyFrequencyMode(from);
        auto r = namedRange();
        if (inPractice)
            r->gotoPracticeMode();
        app()->set_powerSupplyFrequencyMode(to);
        // The window is at home after the change in both rows.
        QCOMPARE(r->mode(), RangeData::UndefinedMode);

        rangetest::Shooting s;
        s.start(r.get());
        s.fireShot();
        QCOMPARE(r->session()->shots()->count(), 1);
        r->gotoHome();
        // After a shot and going home, the sensor rate must be twice the current frequency, and
        // the saved session row, read with the sqlite3 command line, must carry that same rate.
        const int sensorRate = s.device->state().sampleRate;
        QCOMPARE(sensorRate, 2 * int(app()->powerSupplyFrequency()));
        QCOMPARE(sqlitecli::value(rangetest::databasePath(), QStringLiteral("SELECT sample_rate FROM sessions;")),
            QString::number(sensorRate));
    }

    void selection_data()
    {
        QTest::addColumn<int>("start"); // 1 to 5, 0 for no selection
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QVector<int>>("selected"); // after each call

        // Without a selection every move selects shot 1.
        QTest::newRow("Up without a selection") << 0 << QStringList { "selectPreviousShot" } << QVector<int> { 1 };
        QTest::newRow("Down without a selection") << 0 << QStringList { "selectNextShot" } << QVector<int> { 1 };
        QTest::newRow("Page Up without a selection")
            << 0 << QStringList { "selectPreviousShotPage" } << QVector<int> { 1 };
        QTest::newRow("Page Down without a selection")
            << 0 << QStringList { "selectNextShotPage" } << QVector<int> { 1 };
        QTest::newRow("Home and End") << 3 << QStringList { "selectFirstShot", "selectLastShot" }
                                      << QVector<int> { 1, 5 };
        // Series are shots 1-3 and 4-5. Page Down goes to the last shot of the series, or of the
        // next one when already there: 2, 3, 5, 5. Page Up goes to the first shot of the series,
        // or of the previous one: 5, 4, 1, and 2, 1, 1.
        QTest::newRow("Page Up from 2, twice")
            << 2 << QStringList { "selectPreviousShotPage", "selectPreviousShotPage" } << QVector<int> { 1, 1 };
        QTest::newRow("Page Down from 2, three times")
            << 2 << QStringList { "selectNextShotPage", "selectNextShotPage", "selectNextShotPage" }
            << QVector<int> { 3, 5, 5 };
        QTest::newRow("Page Up from 4 and 5")
            << 5 << QStringList { "selectPreviousShotPage", "selectPreviousShotPage" } << QVector<int> { 4, 1 };
        // Single steps cross series and stop at either end.
        QTest::newRow("Down across series, then at the end")
            << 3 << QStringList { "selectNextShot", "selectNextShot", "selectNextShot" } << QVector<int> { 4, 5, 5 };
        QTest::newRow("Up across series, then at the start")
            << 4
            << QStringList { "selectPreviousShot", "selectPreviousShot", "selectPreviousShot", "selectPreviousShot" }
            << QVector<int> { 3, 2, 1, 1 };
    }

    void selection()
    {
        QFETCH(int, start);
        QFETCH(QStringList, calls);
        QFETCH(QVector<int>, selected);
        auto r = namedRange();
        const QVector<Shot*> shots = fiveShots(r->session());
        // The page rows rely on these two series.
        QCOMPARE(r->session()->series()->count(), 2);
        if (start > 0)
            r->set_selectedShot(shots[start - 1]);
        for (int i = 0; i < calls.size(); ++i) {
            QVERIFY(QMetaObject::invokeMethod(r.get(), calls[i].toLatin1().constData()));
            // indexOf + 1 gives the shot's 1-based number; a null selection would give 0.
            QCOMPARE(shots.indexOf(r->selectedShot()) + 1, selected[i]);
        }
        // The selection reaches the trace selection.
        QCOMPARE(r->traceSelection()->selection(), static_cast<QObject*>(r->selectedShot()));
    }

    void selectionWithoutShots()
    {
        auto r = namedRange();
        const QStringList calls { "selectFirstShot", "selectLastShot", "selectPreviousShot", "selectNextShot",
            "selectPreviousShotPage", "selectNextShotPage" };
        QSignalSpy spy(r.get(), &RangeData::selectedShotChanged);
        for (const QString& call : calls)
            QVERIFY(QMetaObject::invokeMethod(r.get(), call.toLatin1().constData()));
        // On an empty session every navigation call leaves the selection alone and signals
        // nothing.
        QCOMPARE(spy.count(), 0);
    }

    // Replacing the session clears the selection, the trace selection and the elapsed time.
    void sessionReplacedClearsSelection()
    {
        auto r = namedRange();
        const QVector<Shot*> shots = fiveShots(r->session());
        r->set_selectedShot(shots[2]);
        QCOMPARE(r->traceSelection()->selection(), static_cast<QObject*>(shots[2]));
        r->_resetSession();
        QVERIFY(!r->selectedShot());
        QVERIFY(!r->traceSelection()->selection());
        QCOMPARE(r->secondsSinceFirstShot(), 0);
    }

    // A correction starts only in shooting after a shot; a new selection or a replay ends it
    // without applying it.
    void correction()
    {
        app()->set_autoReplayEnabled(true);
        auto r = namedRange();
        // Before shooting starts, this does nothing.
        r->startCorrection();
        QVERIFY(!r->hardware()->correctionMode());

        rangetest::Shooting s;
        s.start(r.get());
        s.fireShot();
        QVERIFY(r->waitingForAutoReplay());
        QVERIFY(r->hardware()->correctionAllowed());
        // Cleared so that toggling can be seen to select the last shot again.
        r->set_selectedShot(nullptr);
        r->toogleCorrection();
        QVERIFY(r->hardware()->correctionMode());
        // Entering correction drops the pending auto-replay and its held shot.
        QVERIFY(!r->waitingForAutoReplay());
        QVERIFY(!r->autoReplayShot());
        QCOMPARE(r->selectedShot(), r->session()->shots()->last());
        QVERIFY(r->message().startsWith(QStringLiteral("To make correction click the target")));

        // Starting a replay ends correction and clears its message.
        r->traceSelection()->startReplay();
        QVERIFY(!r->hardware()->correctionMode());
        QVERIFY(r->message().isEmpty());
        r->traceSelection()->stopReplay();

        // Offset taken before a correction that is then aborted, to show that abort applies
        // nothing.
        const QPointF offset = r->hardware()->calibrationOffset();
        r->startCorrection();
        QVERIFY(r->hardware()->correctionMode());
        r->abortCorrection();
        QVERIFY(!r->hardware()->correctionMode());
        QVERIFY(r->message().isEmpty());
        QCOMPARE(r->hardware()->calibrationOffset(), offset);
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
