// The hardware session: its properties, its reactions to state, session and device changes, and
// accepting a calibration and correcting the aim. Sample processing, the sensor's desired state and
// the stored calibrations are in the hardwaredata_*.cpp files beside this one.
#include "hardware/hardwaredata.h"
#include "hardware/hardwaredata_numbers.h"

#include "devices/ipdevice.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"

#include <QMetaEnum>

#include <cmath>

// Messages in the hd category below warning level are off unless logging rules turn them on.
Q_LOGGING_CATEGORY(hdLog, "hd", QtWarningMsg)

using kq::hardwaredata::NaN;
using kq::hardwaredata::positiveFinite;

// The angle filter is a member held by value, so it gets no QObject parent: a parent would try to
// delete it a second time. It is a two-pole low-pass with its cutoff at 0.05 of the sample rate
// and 0.5 percent ripple, which smooths the per-sample angle.
HardwareData::HardwareData(QObject* parent)
    : QObject(parent)
    , m_host(HardwareHost::instance())
    , _angleFilter(nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, true)
{
    // Both objects are children of this one and are deleted with it; the exposure controller can
    // later be swapped through set_calibrationPreviewExposureController.
    m_calibrationPreviewExposureController = new ExposureController(this);
    m_calibrationAimings = new QQmlObjectListModel<CalibrationAiming>(this);

    // set_state emits stateJustChanged before stateChanged, so the cleanup in _onStateJustChanged
    // runs before direct listeners of stateChanged see the new state.
    connect(this, &HardwareData::stateJustChanged, this, &HardwareData::_onStateJustChanged);
    connect(this, &HardwareData::scanningForIpDeviceChanged, this, &HardwareData::_onScanningChanged);
    connect(this, &HardwareData::sessionChanged, this, &HardwareData::_onSessionChanged);
    connect(this, &HardwareData::deviceChanged, this, &HardwareData::_onDeviceChanged);
    // These settings are saved only through _saveCalibrationIfStored. The trigger mode and
    // microphone threshold also change what the sensor is told, so they call updateDeviceState as
    // well.
    connect(this, &HardwareData::filterForeignShotsChanged, this, &HardwareData::_saveCalibrationIfStored);
    connect(this, &HardwareData::ultraSensitiveTriggerModeChanged, this, [this] {
        _saveCalibrationIfStored();
        updateDeviceState();
    });
    connect(this, &HardwareData::microphoneThresholdChanged, this, [this] {
        _saveCalibrationIfStored();
        updateDeviceState();
    });
    connect(
        m_host.data(), &HardwareHost::powerSupplyFrequencyChanged, this, &HardwareData::_onPowerSupplyFrequencyChanged);
    connect(this, &HardwareData::testDeviceModeChanged, this, &HardwareData::updateDeviceState);
    connect(this, &HardwareData::calibrationPreviewModeGainChanged, this, &HardwareData::updateDeviceState);
    connect(this, &HardwareData::calibrationPreviewModeShutterChanged, this, &HardwareData::updateDeviceState);
    // The controller's desired gain and shutter become the preview-mode properties, whose change
    // signals above call updateDeviceState. That chain is how the controller's choice reaches the
    // sensor.
    connect(m_calibrationPreviewExposureController.data(), &ExposureController::desiredGainChanged, this,
        &HardwareData::set_calibrationPreviewModeGain);
    connect(m_calibrationPreviewExposureController.data(), &ExposureController::desiredShutterChanged, this,
        &HardwareData::set_calibrationPreviewModeShutter);
}

// Emitting false lets _onScanningChanged release the network-search reference this object holds on
// the host.
HardwareData::~HardwareData()
{
    if (m_scanningForIpDevice) {
        m_scanningForIpDevice = false;
        emit scanningForIpDeviceChanged(false);
    }
    // All connections from the device to this object are removed before its set_device(nullptr) is
    // called, so nothing the device emits in response reaches an object that is being destroyed.
    if (KavriQZBase* d = m_device.data()) {
        disconnect(d, nullptr, this, nullptr);
        d->set_device(nullptr);
    }
}

QString HardwareData::stateName() const
{
    // A value with no enumerator gives a null key and so an empty name.
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(m_state));
}

bool HardwareData::_activeState(State state)
{
    // These are the only states in which samples are processed, and then only while a session and
    // a device are both set.
    return state == Calibration || state == CalibrationPreview || state == Shooting;
}

bool HardwareData::_processing() const
{
    return m_session && m_device && _activeState(m_state);
}

// ---- setters ------------------------------------------------------------------------------------

void HardwareData::set_state(int state)
{
    // Integers that are not State enumerators are ignored, and so is the current state, so each
    // emitted pair always has previous different from state.
    if (!QMetaEnum::fromType<State>().valueToKey(state) || state == m_state)
        return;
    const State previous = m_state;
    m_state = State(state);
    emit stateJustChanged(m_state, previous);
    emit stateChanged(m_state);
}

void HardwareData::set_session(Session* session)
{
    kq::assignObject(this, m_session, session, &HardwareData::sessionPreChanged, &HardwareData::sessionChanged,
        &HardwareData::sessionDestroyed);
}

// Clearing the pointer and emitting sessionChanged(nullptr) sends _onSessionChanged through its
// null path, which only calls updateDeviceState.
void HardwareData::sessionDestroyed()
{
    m_session = nullptr;
    emit sessionChanged(nullptr);
}

void HardwareData::set_device(KavriQZBase* device)
{
    // The early return keeps a repeated call from closing the running trace.
    if (m_device.data() == device)
        return;
    // The trace is closed while the old device is still current.
    if (m_device)
        _closeInterruptedTrace();
    kq::assignObject(this, m_device, device, &HardwareData::devicePreChanged, &HardwareData::deviceChanged,
        &HardwareData::deviceDestroyed);
}

void HardwareData::deviceDestroyed()
{
    // deviceChanged(nullptr) then reaches the else branch of _onDeviceChanged, which clears the
    // device-side readings.
    m_device = nullptr;
    _closeInterruptedTrace();
    emit deviceChanged(nullptr);
}

void HardwareData::set_testDeviceMode(bool v)
{
    kq::update(this, m_testDeviceMode, v, &HardwareData::testDeviceModeChanged);
}

void HardwareData::set_minSecondsBetweenShots(double v)
{
    kq::update(this, m_minSecondsBetweenShots, v, &HardwareData::minSecondsBetweenShotsChanged);
}

void HardwareData::set_currentTrace(Trace* trace)
{
    kq::assignObject(this, m_currentTrace, trace, &HardwareData::currentTracePreChanged,
        &HardwareData::currentTraceChanged, &HardwareData::currentTraceDestroyed);
}

void HardwareData::currentTraceDestroyed()
{
    m_currentTrace = nullptr;
    emit currentTraceChanged(nullptr);
}

void HardwareData::set_maxShotsPerAiming(int v)
{
    kq::update(this, m_maxShotsPerAiming, v, &HardwareData::maxShotsPerAimingChanged);
}

void HardwareData::set_correctionShot(Shot* shot)
{
    kq::assignObject(this, m_correctionShot, shot, &HardwareData::correctionShotPreChanged,
        &HardwareData::correctionShotChanged, &HardwareData::correctionShotDestroyed);
}

void HardwareData::correctionShotDestroyed()
{
    m_correctionShot = nullptr;
    emit correctionShotChanged(nullptr);
}

void HardwareData::set_correctionPoint(const QPointF& v)
{
    kq::update(this, m_correctionPoint, v, &HardwareData::correctionPointChanged);
}

void HardwareData::set_filterForeignShots(bool v)
{
    kq::update(this, m_filterForeignShots, v, &HardwareData::filterForeignShotsChanged);
}

void HardwareData::set_ultraSensitiveTriggerMode(bool v)
{
    kq::update(this, m_ultraSensitiveTriggerMode, v, &HardwareData::ultraSensitiveTriggerModeChanged);
}

void HardwareData::set_calibrationPreviewExposureController(ExposureController* controller)
{
    kq::assignObject(this, m_calibrationPreviewExposureController, controller,
        &HardwareData::calibrationPreviewExposureControllerPreChanged,
        &HardwareData::calibrationPreviewExposureControllerChanged,
        &HardwareData::calibrationPreviewExposureControllerDestroyed);
}

void HardwareData::calibrationPreviewExposureControllerDestroyed()
{
    m_calibrationPreviewExposureController = nullptr;
    emit calibrationPreviewExposureControllerChanged(nullptr);
}

void HardwareData::set_calibrationPreviewModeGain(uchar v)
{
    kq::update(this, m_calibrationPreviewModeGain, v, &HardwareData::calibrationPreviewModeGainChanged);
}

void HardwareData::set_calibrationPreviewModeShutter(ushort v)
{
    kq::update(this, m_calibrationPreviewModeShutter, v, &HardwareData::calibrationPreviewModeShutterChanged);
}

void HardwareData::set_calibrationAngle(double v)
{
    kq::update(this, m_calibrationAngle, v, &HardwareData::calibrationAngleChanged);
}

void HardwareData::set_calibrationOffset(const QPointF& v)
{
    kq::update(this, m_calibrationOffset, v, &HardwareData::calibrationOffsetChanged);
}

void HardwareData::set_previousCalibrationOffset(const QPointF& v)
{
    kq::update(this, m_previousCalibrationOffset, v, &HardwareData::previousCalibrationOffsetChanged);
}

void HardwareData::set_calibrationCurrentAiming(CalibrationAiming* aiming)
{
    kq::assignObject(this, m_calibrationCurrentAiming, aiming, &HardwareData::calibrationCurrentAimingPreChanged,
        &HardwareData::calibrationCurrentAimingChanged, &HardwareData::calibrationCurrentAimingDestroyed);
}

void HardwareData::calibrationCurrentAimingDestroyed()
{
    m_calibrationCurrentAiming = nullptr;
    emit calibrationCurrentAimingChanged(nullptr);
}

void HardwareData::set_microphoneThreshold(int v)
{
    kq::update(this, m_microphoneThreshold, v, &HardwareData::microphoneThresholdChanged);
}

void HardwareData::update_serialNumber(const QString& v)
{
    kq::update(this, m_serialNumber, v, &HardwareData::serialNumberChanged);
}

void HardwareData::update_devicePowerOffTimerSec(int v)
{
    kq::update(this, m_devicePowerOffTimerSec, v, &HardwareData::devicePowerOffTimerSecChanged);
}

void HardwareData::update_calibrationSensitiveDiameterInPixels(int v)
{
    kq::update(
        this, m_calibrationSensitiveDiameterInPixels, v, &HardwareData::calibrationSensitiveDiameterInPixelsChanged);
}

void HardwareData::update_calibrationRestored(bool v)
{
    kq::update(this, m_calibrationRestored, v, &HardwareData::calibrationRestoredChanged);
}

void HardwareData::update_calibrationStored(bool v)
{
    kq::update(this, m_calibrationStored, v, &HardwareData::calibrationStoredChanged);
}

// A value within 1e-12 of zero counts as zero, so no signal is emitted.
void HardwareData::reset_angle()
{
    if (std::abs(m_angle) > 1e-12) {
        m_angle = 0;
        emit angleChanged(m_angle);
    }
}

void HardwareData::reset_lastPointHwAngle()
{
    // NaN marks that there is no last point; it is not an angle of zero.
    _update_lastPointHwAngle(NaN);
}

void HardwareData::reset_calibrationPreviewShotImage()
{
    // A null QImage means there is no preview shot to show.
    _update_calibrationPreviewShotImage(QImage());
}

void HardwareData::_update_scanningForIpDevice(bool v)
{
    kq::update(this, m_scanningForIpDevice, v, &HardwareData::scanningForIpDeviceChanged);
}

void HardwareData::_update_waitingForTargetExit(bool v)
{
    kq::update(this, m_waitingForTargetExit, v, &HardwareData::waitingForTargetExitChanged);
}

void HardwareData::_update_correctionAllowed(bool v)
{
    kq::update(this, m_correctionAllowed, v, &HardwareData::correctionAllowedChanged);
}

void HardwareData::_update_correctionMode(bool v)
{
    kq::update(this, m_correctionMode, v, &HardwareData::correctionModeChanged);
}

void HardwareData::_update_correctionShotHwAngle(double v)
{
    kq::update(this, m_correctionShotHwAngle, v, &HardwareData::correctionShotHwAngleChanged);
}

void HardwareData::_update_unsupportedTarget(bool v)
{
    kq::update(this, m_unsupportedTarget, v, &HardwareData::unsupportedTargetChanged);
}

void HardwareData::_update_targetVisible(bool v)
{
    kq::update(this, m_targetVisible, v, &HardwareData::targetVisibleChanged);
}

void HardwareData::_update_microphone(int v)
{
    kq::update(this, m_microphone, v, &HardwareData::microphoneChanged);
}

void HardwareData::_update_microphoneSlow(int v)
{
    kq::update(this, m_microphoneSlow, v, &HardwareData::microphoneSlowChanged);
}

void HardwareData::_update_lastPointHwAngle(double v)
{
    kq::update(this, m_lastPointHwAngle, v, &HardwareData::lastPointHwAngleChanged);
}

void HardwareData::_update_angle(double v)
{
    kq::update(this, m_angle, v, &HardwareData::angleChanged);
}

void HardwareData::_update_pixelsPerMm(double v)
{
    kq::update(this, m_pixelsPerMm, v, &HardwareData::pixelsPerMmChanged);
}

void HardwareData::_update_calibrationPreviewImage(const QImage& v)
{
    kq::update(this, m_calibrationPreviewImage, v, &HardwareData::calibrationPreviewImageChanged);
}

void HardwareData::_update_calibrationPreviewWithinTarget(bool v)
{
    kq::update(this, m_calibrationPreviewWithinTarget, v, &HardwareData::calibrationPreviewWithinTargetChanged);
}

void HardwareData::_update_calibrationPreviewShotHit(bool v)
{
    kq::update(this, m_calibrationPreviewShotHit, v, &HardwareData::calibrationPreviewShotHitChanged);
}

void HardwareData::_update_calibrationPreviewShotImage(const QImage& v)
{
    kq::update(this, m_calibrationPreviewShotImage, v, &HardwareData::calibrationPreviewShotImageChanged);
}

void HardwareData::_update_calibrationPreviewShotAngle(double v)
{
    kq::update(this, m_calibrationPreviewShotAngle, v, &HardwareData::calibrationPreviewShotAngleChanged);
}

// ---- reactions ----------------------------------------------------------------------------------

void HardwareData::_resetCurrentCalibrationAiming()
{
    if (CalibrationAiming* a = m_calibrationCurrentAiming.data())
        a->resetAiming();
}

void HardwareData::_clearCalibrationAimings()
{
    // A current aiming that already belongs to the list goes with it; keeping it current would let
    // the next samples fill an object that is about to be deleted.
    if (m_calibrationCurrentAiming && m_calibrationCurrentAiming->parent() == m_calibrationAimings)
        set_calibrationCurrentAiming(nullptr);
    // Clearing the model deletes or releases its aimings; the current aiming has already been
    // detached above when it was one of them.
    m_calibrationAimings->clear();
}

// waitingForTargetExit is cleared before closing, so the trace never ends with that flag still
// set. The result is whatever _closeTrace returns.
bool HardwareData::_closeInterruptedTrace()
{
    _update_waitingForTargetExit(false);
    return _closeTrace();
}

// Cleanup for the state being left runs before setup for the new one. When Calibration is entered
// from CalibrationPreview, the aimings are cleared twice, which is harmless.
void HardwareData::_onStateJustChanged(State state, State previous)
{
    if (previous == Calibration)
        _clearCalibrationAimings();
    if (previous == CalibrationPreview) {
        _previewHistory.clear();
        _angleHistory.clear();
        reset_calibrationPreviewShotImage();
    }
    if (previous == Shooting)
        _closeInterruptedTrace();

    switch (state) {
    case Calibration:
        _clearCalibrationAimings();
        // Going from CalibrationPreview to Calibration keeps both offsets. From any other state,
        // the current offset is saved for cancelCalibration and the offset restarts at the
        // device's optical center. For example, an offset of (3, -2) becomes the previous offset
        // and the new offset equals opticalCenter().
        if (previous != CalibrationPreview) {
            set_previousCalibrationOffset(m_calibrationOffset);
            if (m_device)
                set_calibrationOffset(QPointF(m_device->opticalCenter()));
        }
        break;
    case CalibrationPreview:
        _previewHistory.clear();
        _angleHistory.clear();
        reset_calibrationPreviewShotImage();
        break;
    // Stopping or going back to device selection lets go of the sensor entirely; _firstDevice is
    // set again, so the next device restarts calibration from its optical center.
    case Stoped:
    case ConfigureSelectDevice:
        _dropDevice();
        break;
    case ConfigureTarget:
    case Shooting:
        break;
    }

    // Scanning is recomputed after _dropDevice, so it already sees m_device as null.
    _updateScanning();
    _update_calibrationPreviewShotHit(false);
    if (m_calibrationPreviewExposureController)
        m_calibrationPreviewExposureController->reset();
    // After this reset, the next angle seeds the filter history and passes through unchanged, so
    // angles from the previous state do not bleed into the new one.
    _angleFilter.reset();
    _resetCurrentCalibrationAiming();
    updateDeviceState();
}

void HardwareData::_dropDevice()
{
    // The sensor is told to stop before it is let go: once dropped, no state change reaches it, and
    // it would go on streaming to a driver nobody listens to. The rest of its record stays.
    if (auto* qz = qobject_cast<KavriQZ*>(m_device.data())) {
        // The firmware state is copied, has only its started field changed, and is written back,
        // so its other fields go back to the device as they were.
        KavriQZ::FirmwareState s = qz->state();
        s.started = 0;
        qz->setState(s);
    } else if (auto* qzw = qobject_cast<KavriQZW*>(m_device.data())) {
        KavriQZW::FirmwareState s = qzw->state();
        s.started = false;
        qzw->setState(s);
        // A wireless sensor also has its network link closed.
        if (IpDevice* link = qzw->ipDevice())
            link->disconnectFromDevice();
    }
    // The wireless flag is cleared before deviceChanged(nullptr) is emitted, so _onDeviceChanged
    // does not restart scanning after a deliberate drop.
    _firstDevice = true;
    update_serialNumber(QString());
    _wirelessDevice = false;
    if (KavriQZBase* old = m_device.data()) {
        _closeInterruptedTrace();
        // Disconnecting before the signals stops the old device's samples and flow resets from
        // reaching this object. devicePreChanged still sees the old pointer, and
        // deviceChanged(nullptr) runs the null path of _onDeviceChanged.
        disconnect(old, nullptr, this, nullptr);
        emit devicePreChanged(old);
        m_device = nullptr;
        emit deviceChanged(nullptr);
    }
}

void HardwareData::_updateScanning()
{
    // Scanning needs a session. It runs throughout ConfigureSelectDevice, and in any state whose
    // enum value is at or after ConfigureTarget while no device is set, so a sensor lost there is
    // searched for again. This relies on the order of the State enumerators.
    const bool scanning = m_session && (m_state == ConfigureSelectDevice || (m_state >= ConfigureTarget && !m_device));
    _update_scanningForIpDevice(scanning);
}

void HardwareData::_onScanningChanged(bool scanning)
{
    // m_searchHost records the host that was referenced, so a repeated true never takes a second
    // reference and each false releases that same host exactly once.
    if (scanning) {
        if (m_host && !m_searchHost) {
            m_searchHost = m_host;
            m_searchHost->refNetworkSearch();
        }
    } else if (m_searchHost) {
        m_searchHost->unrefNetworkSearch();
        m_searchHost = nullptr;
    }
}

void HardwareData::_onSessionChanged(Session* session)
{
    if (session) {
        // A change of target or shooting distance changes what the sensor must be told, so each
        // one pushes the device state again.
        connect(session, &Session::targetDescriptorChanged, this, &HardwareData::updateDeviceState);
        connect(session, &Session::distanceChanged, this, &HardwareData::updateDeviceState);
    }
    updateDeviceState();
}

void HardwareData::_onDeviceChanged(KavriQZBase* device)
{
    if (device) {
        // A found device ends the search. The power-off timer is -1 until the device reports its
        // own value.
        _update_scanningForIpDevice(false);
        _wirelessDevice = qobject_cast<KavriQZW*>(device) != nullptr;
        update_devicePowerOffTimerSec(-1);
        // Only the first device after construction or after _dropDevice restarts calibration at
        // its optical center. A device that comes back after being lost keeps the current offset,
        // except during calibration, which is handled below.
        if (_firstDevice) {
            _firstDevice = false;
            set_calibrationOffset(QPointF(device->opticalCenter()));
            _resetCurrentCalibrationAiming();
            _clearCalibrationAimings();
        }
        // These connections are removed in _dropDevice and in the destructor.
        connect(device, &KavriQZBase::flowReset, this, &HardwareData::onFlowReset);
        connect(device, &KavriQZBase::sample, this, &HardwareData::onSample);
        connect(device, &KavriQZBase::noAiming, this, &HardwareData::onNoAiming);
        connect(device, &KavriQZBase::powerOffTimerSecChanged, this, &HardwareData::update_devicePowerOffTimerSec);
        connect(device, &KavriQZBase::calibrationSensitiveDiameterInPixelsChanged, this,
            &HardwareData::update_calibrationSensitiveDiameterInPixels);
        if (m_state == Calibration || m_state == CalibrationPreview)
            set_calibrationOffset(QPointF(device->opticalCenter()));
        _calibrationStorage(false);
        updateDeviceState();
        _update_calibrationPreviewShotHit(false);
        // onFlowReset is called once directly, so a new device starts from the same clean stream
        // state as after a flow reset it reports itself.
        onFlowReset();
    } else {
        // When the lost device was wireless, scanning resumes while a session exists and the state
        // is not Stoped, so the same sensor can be found again. _wirelessDevice still describes
        // the lost device at this point.
        m_streamTime = 0;
        update_devicePowerOffTimerSec(-1);
        update_calibrationSensitiveDiameterInPixels(0);
        _update_targetVisible(false);
        if (_wirelessDevice)
            _update_scanningForIpDevice(m_session && m_state != Stoped);
    }
}

// ---- calibration and correction -----------------------------------------------------------------

void HardwareData::acceptCalibration()
{
    // With no aimings there are no averages to accept, and the call does nothing.
    if (m_calibrationAimings->isEmpty())
        return;
    set_calibrationAngle(m_calibrationAverageAngle);
    set_calibrationOffset(m_calibrationAverageHwPoint);
    // The averaged offset is written to the sensor before the calibration is stored.
    _writeOffsetToDevice();
    _calibrationStorage(true);
}

void HardwareData::cancelCalibration()
{
    // This restores the offset that was saved when Calibration was entered from a state other than
    // CalibrationPreview.
    set_calibrationOffset(m_previousCalibrationOffset);
}

void HardwareData::startCorrection(Shot* shot)
{
    // A null shot is ignored. The correction point starts at the shot's breach, so until the point
    // is moved, stopCorrection finds the two equal and changes nothing.
    if (!shot)
        return;
    set_correctionShot(shot);
    set_correctionPoint(shot->breach());
    _update_correctionMode(true);
}

void HardwareData::stopCorrection()
{
    // Called for every sample that sees the target: nothing to do unless a correction is under way.
    if (!m_correctionMode && !m_correctionShot && equal<QPointF>(m_correctionPoint, QPointF(0, 0)))
        return;
    Shot* shot = m_correctionShot.data();
    // A correction is applied only when it is allowed, correction mode is on, a shot is still set
    // and the pixel scale is positive and finite. Otherwise the correction is just ended.
    if (m_correctionAllowed && m_correctionMode && shot && positiveFinite(m_pixelsPerMm)) {
        const QPointF breach = shot->breach();
        if (!equal<QPointF>(breach, m_correctionPoint)) {
            // The move from the breach to the chosen point is divided by the pixel scale and then
            // rotated by the shot's hardware angle. For example, a point at (110, 95), a breach at
            // (100, 100) and 10 pixels per mm give dx = 1 and dy = -0.5. At angle 0 the offset
            // moves by (1, -0.5); at π/2 it moves by (-0.5, -1).
            const double dx = (m_correctionPoint.x() - breach.x()) / m_pixelsPerMm;
            const double dy = (m_correctionPoint.y() - breach.y()) / m_pixelsPerMm;
            const double a = m_correctionShotHwAngle;
            const QPointF offset(m_calibrationOffset.x() + dx * std::cos(a) + dy * std::sin(a),
                m_calibrationOffset.y() + dy * std::cos(a) - dx * std::sin(a));
            qint32 x, y;
            // A breach or angle that is not a number would move the offset to NaN for good.
            if (roundedOffset(offset, &x, &y)) {
                // After one applied correction, correctionAllowed is set to false, so later calls
                // do nothing until something allows it again.
                set_calibrationOffset(offset);
                _calibrationStorage(true);
                _writeOffsetToDevice();
                _update_correctionAllowed(false);
            }
        }
    }
    // Correction mode always ends here, whether or not the offset moved.
    abortCorrection();
}

void HardwareData::abortCorrection()
{
    // Clearing the point to (0, 0) together with the mode and the shot makes the next
    // stopCorrection return at once.
    _update_correctionMode(false);
    set_correctionShot(nullptr);
    set_correctionPoint(QPointF(0, 0));
}

void HardwareData::resetAiming()
{
    // An aiming cut short (the session replaced or dropped within a second of a shot) is ended
    // first: a trace let go while still open would stay writable, and every view of it later
    // would take it for an aiming in progress.
    _closeInterruptedTrace();
    // The trace is released only after it has been closed, and waitingForTargetExit is cleared
    // again here after the release.
    set_currentTrace(nullptr);
    _update_waitingForTargetExit(false);
    _resetCurrentCalibrationAiming();
    // Resetting the current aiming and then clearing the list leaves no aiming that later samples
    // could fill. Correction stays off until it is allowed again.
    _clearCalibrationAimings();
    _update_correctionAllowed(false);
}
