// The workflow: the way home, the modes and their steps, the hardware state each practice step asks
// for, calibration, and keeping the machine awake while the sensor is in use.
#include "range/rangedata.h"
#include "app/powermanager.h"
#include "range/rangeservices.h"

// Maps the mode and practice step to the state asked of the sensor: outside practice, and in any
// step not listed here (shooter selection, for one), it asks for Stoped. The seconds timer ticks
// every 100 ms only while shooting, so the elapsed time since the first shot is counted in that
// step alone.
void RangeData::_updateHardwareState()
{
    HardwareData::State state = HardwareData::Stoped;
    if (m_mode == PracticeMode) {
        switch (m_practiceStep) {
        case ConfigureHardwareStep:
            state = HardwareData::ConfigureSelectDevice;
            break;
        case SelectTargetStep:
            state = HardwareData::ConfigureTarget;
            break;
        case CalibrationStep:
            // _onPracticeStepChanged clears the preview flag on every step change, so each entry
            // into calibration starts in plain Calibration until preview is set again.
            state = m_calibrationPreviewMode ? HardwareData::CalibrationPreview : HardwareData::Calibration;
            break;
        case ShootingStep:
            state = HardwareData::Shooting;
            break;
        default:
            break;
        }
    }
    if (m_hardware)
        m_hardware->set_state(state);
    if (m_mode == PracticeMode && m_practiceStep == ShootingStep)
        m_secondsTimer.start(100);
    else
        m_secondsTimer.stop();
}

void RangeData::gotoHome()
{
    // Leaving practice first lets _onModeJustChanged replace the session before the steps return
    // to their starting values.
    set_mode(UndefinedMode);
    set_practiceStep(SelectShooterStep);
    set_catalogStep(SelectSessionStep);
}

void RangeData::gotoPracticeMode()
{
    // Practice starts only from home; a call while in catalog or practice mode does nothing.
    if (m_mode != UndefinedMode)
        return;
    // A session timed at another rate than the sensor's (the mains frequency changed since it
    // began) would store every time and speed off by that ratio: practice goes on with a new one.
    if (m_session && m_hardware && m_session->sampleRate() != m_hardware->desiredSampleRate())
        _resetSession();
    AppData* app = AppData::instance();
    Storage* storage = rangeservices::storage();
    // The name remembered when a practice last left hardware configuration preselects the shooter;
    // a name the storage does not find leaves the session's shooter unchanged.
    if (app && storage && m_session && !app->lastShooterName().isEmpty()) {
        if (Shooter* shooter = storage->getShooter(app->lastShooterName(), false))
            m_session->set_shooter(shooter);
    }
    set_mode(PracticeMode);
    set_practiceStep(SelectShooterStep);
}

void RangeData::gotoCatalogMode()
{
    set_mode(CatalogMode);
    set_catalogStep(SelectSessionStep);
}

void RangeData::gotoSelectShooterStep()
{
    if (m_mode == PracticeMode)
        set_practiceStep(SelectShooterStep);
}

void RangeData::gotoConfigureHardwareStep()
{
    if (m_mode == PracticeMode)
        set_practiceStep(ConfigureHardwareStep);
}

void RangeData::gotoSelectTargetStep()
{
    // Target selection needs a session whose shooter has a non-empty name; without one the step
    // stays where it is.
    if (m_mode != PracticeMode || m_practiceStep == SelectTargetStep)
        return;
    Session* session = m_session.data();
    Shooter* shooter = session ? session->shooter() : nullptr;
    if (!shooter || shooter->name().isEmpty())
        return;
    // Only the way forward from hardware configuration remembers the shooter's name and runs the
    // target helpers with false; returning from calibration or shooting skips them.
    if (m_practiceStep == ConfigureHardwareStep) {
        if (AppData* app = AppData::instance())
            app->update_lastShooterName(shooter->name());
        _selectedTargetStorage(false);
        _selectedTargetParametersStorage(false);
    }
    set_practiceStep(SelectTargetStep);
}

void RangeData::gotoCalibrationStep()
{
    if (m_mode != PracticeMode || m_practiceStep == CalibrationStep)
        return;
    // A recalibration from shooting is flagged so that cancelling it returns to shooting rather
    // than to target selection.
    if (m_practiceStep == ShootingStep) {
        set_practiceStep(CalibrationStep);
        update_calibrationReturnToShooting(true);
        return;
    }
    _selectedTargetStorage(true);
    _selectedTargetParametersStorage(true);
    _FStorage(false);
    // Without a sensor, or when the sensor's calibration storage call returns false, the user
    // calibrates; otherwise shooting starts directly.
    if (!m_hardware || !m_hardware->_calibrationStorage(false)) {
        set_practiceStep(CalibrationStep);
        update_calibrationReturnToShooting(false);
        return;
    }
    // A stored calibration for this shooter, sensor, target and distance skips the calibration.
    gotoShootingStep();
    // Set after the step change, because leaving shooting clears this flag in
    // _onPracticeStepJustChanged.
    if (m_hardware)
        m_hardware->update_calibrationRestored(true);
    set_message(tr("Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted "
                   "or displaced."));
}

void RangeData::acceptCalibration()
{
    // Ignored outside calibration, so a stray accept cannot change the sensor or jump steps.
    if (m_mode != PracticeMode || m_practiceStep != CalibrationStep)
        return;
    if (m_hardware)
        m_hardware->acceptCalibration();
    gotoShootingStep();
}

void RangeData::cancelCalibration()
{
    // A first calibration cancels back to target selection, which resets the session and the
    // stored-calibration flag; a recalibration asks the sensor to cancel it and returns to
    // shooting.
    if (!m_calibrationReturnToShooting) {
        gotoSelectTargetStep();
        return;
    }
    if (m_hardware)
        m_hardware->cancelCalibration();
    gotoShootingStep();
}

void RangeData::gotoShootingStep()
{
    if (m_mode != PracticeMode || m_practiceStep == ShootingStep)
        return;
    _targetZoomStorage(false);
    set_practiceStep(ShootingStep);
}

void RangeData::_onModeChanged()
{
    // Only practice keeps the recorded session live; every other mode clears the flag.
    _updateLive(m_session.data(), m_mode == PracticeMode);
    _updateHardwareState();
}

void RangeData::_onModeJustChanged(RangeData::Mode mode, RangeData::Mode previousValue)
{
    // Going home from practice replaces the session, and the release writes any shot not yet
    // stored.
    if (mode == UndefinedMode && previousValue == PracticeMode)
        _resetSession();
}

void RangeData::_onCatalogStepJustChanged(RangeData::CatalogStep, RangeData::CatalogStep previousValue)
{
    if (previousValue == SessionViewStep)
        _resetSession();
}

void RangeData::_onPracticeStepJustChanged(RangeData::PracticeStep step, RangeData::PracticeStep previousValue)
{
    // Leaving shooting clears its message and the restored-calibration flag.
    if (previousValue == ShootingStep) {
        reset_message();
        if (m_hardware)
            m_hardware->update_calibrationRestored(false);
    }
    // Back to target selection from calibration or shooting: a fresh session, and the next
    // calibration entry stores and restores again.
    if (step == SelectTargetStep && (previousValue == CalibrationStep || previousValue == ShootingStep)) {
        if (m_hardware)
            m_hardware->update_calibrationStored(false);
        _resetSession();
    }
}

void RangeData::_onPracticeStepChanged()
{
    // Preview ends before the state is recomputed, so the new step never inherits it.
    set_calibrationPreviewMode(false);
    _updateHardwareState();
}

void RangeData::update_calibrationReturnToShooting(bool value)
{
    kq::update(this, m_calibrationReturnToShooting, value, &RangeData::calibrationReturnToShootingChanged);
}

// The comparison relies on the declared order of HardwareData::State; any state placed after
// ConfigureTarget also disables the screen saver.
void RangeData::_onHardwareStateChanged(HardwareData::State state)
{
    // Calibration, calibration preview and shooting keep the machine awake.
    update_screenSaverDisabled(int(state) > int(HardwareData::ConfigureTarget));
}

void RangeData::_onScreenSaverDisabledChanged(bool disabled)
{
    AppData* app = AppData::instance();
    PowerManager* power = app ? app->powerManager() : nullptr;
    // Without the app or its power manager the flag still changes but the screen saver is left as
    // it is.
    if (!power)
        return;
    if (disabled)
        power->disableScreenSaver();
    else
        power->enableScreenSaver();
}
