#include "hardware/hardwaredata.h"

#include "devices/ipdevice.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "hardware/kavriqzsolver.h"
#include "models/eventhook.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"

#include <QDataStream>
#include <QMetaEnum>
#include <QSettings>

#include <cmath>

Q_LOGGING_CATEGORY(hdLog, "hd", QtWarningMsg)

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool activeState(HardwareData::State s)
{
    return s == HardwareData::Calibration || s == HardwareData::CalibrationPreview || s == HardwareData::Shooting;
}

bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

bool isHex(const QString& text)
{
    for (QChar c : text) {
        if (!std::isxdigit(c.unicode() < 128 ? c.toLatin1() : 'g'))
            return false;
    }
    return true;
}

} // namespace

HardwareData::HardwareData(QObject* parent)
    : QObject(parent)
    , m_host(HardwareHost::instance())
    , _angleFilter(nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, true)
{
    m_calibrationPreviewExposureController = new ExposureController(this);
    m_calibrationAimings = new QQmlObjectListModel<CalibrationAiming>(this);

    connect(this, &HardwareData::stateJustChanged, this, &HardwareData::_onStateJustChanged);
    connect(this, &HardwareData::scanningForIpDeviceChanged, this, &HardwareData::_onScanningChanged);
    connect(this, &HardwareData::sessionChanged, this, &HardwareData::_onSessionChanged);
    connect(this, &HardwareData::deviceChanged, this, &HardwareData::_onDeviceChanged);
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
    connect(m_calibrationPreviewExposureController.data(), &ExposureController::desiredGainChanged, this,
        &HardwareData::set_calibrationPreviewModeGain);
    connect(m_calibrationPreviewExposureController.data(), &ExposureController::desiredShutterChanged, this,
        &HardwareData::set_calibrationPreviewModeShutter);
}

HardwareData::~HardwareData()
{
    if (m_scanningForIpDevice) {
        m_scanningForIpDevice = false;
        emit scanningForIpDeviceChanged(false);
    }
    if (KavriQZBase* d = m_device.data()) {
        disconnect(d, nullptr, this, nullptr);
        d->set_device(nullptr);
    }
}

QString HardwareData::stateName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(m_state));
}

bool HardwareData::_processing() const
{
    return m_session && m_device && activeState(m_state);
}

// ---- setters ------------------------------------------------------------------------------------

void HardwareData::set_state(int state)
{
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

void HardwareData::sessionDestroyed()
{
    m_session = nullptr;
    emit sessionChanged(nullptr);
}

void HardwareData::set_device(KavriQZBase* device)
{
    if (m_device.data() == device)
        return;
    if (m_device)
        _closeInterruptedTrace();
    kq::assignObject(this, m_device, device, &HardwareData::devicePreChanged, &HardwareData::deviceChanged,
        &HardwareData::deviceDestroyed);
}

void HardwareData::deviceDestroyed()
{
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

void HardwareData::reset_angle()
{
    if (std::abs(m_angle) > 1e-12) {
        m_angle = 0;
        emit angleChanged(m_angle);
    }
}

void HardwareData::reset_lastPointHwAngle()
{
    _update_lastPointHwAngle(NaN);
}

void HardwareData::reset_calibrationPreviewShotImage()
{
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
    m_calibrationAimings->clear();
}

bool HardwareData::_closeInterruptedTrace()
{
    _update_waitingForTargetExit(false);
    return _closeTrace();
}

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
    case Stoped:
    case ConfigureSelectDevice:
        _dropDevice();
        break;
    case ConfigureTarget:
    case Shooting:
        break;
    }

    _updateScanning();
    _update_calibrationPreviewShotHit(false);
    if (m_calibrationPreviewExposureController)
        m_calibrationPreviewExposureController->reset();
    _angleFilter.reset();
    _resetCurrentCalibrationAiming();
    updateDeviceState();
}

void HardwareData::_dropDevice()
{
    // The sensor is told to stop before it is let go: once dropped, no state change reaches it, and
    // it would go on streaming to a driver nobody listens to. The rest of its record stays.
    if (auto* qz = qobject_cast<KavriQZ*>(m_device.data())) {
        KavriQZ::FirmwareState s = qz->state();
        s.started = 0;
        qz->setState(s);
    } else if (auto* qzw = qobject_cast<KavriQZW*>(m_device.data())) {
        KavriQZW::FirmwareState s = qzw->state();
        s.started = false;
        qzw->setState(s);
        if (IpDevice* link = qzw->ipDevice())
            link->disconnectFromDevice();
    }
    _firstDevice = true;
    update_serialNumber(QString());
    _wirelessDevice = false;
    if (KavriQZBase* old = m_device.data()) {
        _closeInterruptedTrace();
        disconnect(old, nullptr, this, nullptr);
        emit devicePreChanged(old);
        m_device = nullptr;
        emit deviceChanged(nullptr);
    }
}

void HardwareData::_updateScanning()
{
    const bool scanning = m_session && (m_state == ConfigureSelectDevice || (m_state >= ConfigureTarget && !m_device));
    _update_scanningForIpDevice(scanning);
}

void HardwareData::_onScanningChanged(bool scanning)
{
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
        connect(session, &Session::targetDescriptorChanged, this, &HardwareData::updateDeviceState);
        connect(session, &Session::distanceChanged, this, &HardwareData::updateDeviceState);
    }
    updateDeviceState();
}

void HardwareData::_onDeviceChanged(KavriQZBase* device)
{
    if (device) {
        _update_scanningForIpDevice(false);
        _wirelessDevice = qobject_cast<KavriQZW*>(device) != nullptr;
        update_devicePowerOffTimerSec(-1);
        if (_firstDevice) {
            _firstDevice = false;
            set_calibrationOffset(QPointF(device->opticalCenter()));
            _resetCurrentCalibrationAiming();
            _clearCalibrationAimings();
        }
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
        onFlowReset();
    } else {
        update_devicePowerOffTimerSec(-1);
        update_calibrationSensitiveDiameterInPixels(0);
        _update_targetVisible(false);
        if (_wirelessDevice)
            _update_scanningForIpDevice(m_session && m_state != Stoped);
    }
}

quint16 HardwareData::desiredSampleRate() const
{
    return quint16(2 * (m_host ? m_host->powerSupplyFrequency() : 50));
}

void HardwareData::_onPowerSupplyFrequencyChanged()
{
    const quint16 rate = desiredSampleRate();
    if (auto* qz = qobject_cast<KavriQZ*>(m_device.data())) {
        KavriQZ::FirmwareState s = qz->state();
        s.sampleRate = rate;
        qz->setState(s);
    } else if (auto* qzw = qobject_cast<KavriQZW*>(m_device.data())) {
        KavriQZW::FirmwareState s = qzw->state();
        s.sampleRate = rate;
        qzw->setState(s);
    }
}

void HardwareData::_saveCalibrationIfStored()
{
    if (m_calibrationStored)
        _calibrationStorage(true);
}

// ---- device state -------------------------------------------------------------------------------

bool HardwareData::roundedOffset(const QPointF& point, qint32* x, qint32* y)
{
    const double rx = std::round(point.x());
    const double ry = std::round(point.y());
    constexpr double lo = std::numeric_limits<qint32>::min();
    constexpr double hi = std::numeric_limits<qint32>::max();
    if (!std::isfinite(rx) || !std::isfinite(ry) || rx < lo || rx > hi || ry < lo || ry > hi)
        return false;
    *x = qint32(rx);
    *y = qint32(ry);
    return true;
}

void HardwareData::updateDeviceState()
{
    TargetDescriptor* target = m_session ? m_session->targetDescriptor() : nullptr;
    const bool active = activeState(m_state);
    const quint16 threshold = quint16(qBound(0, m_microphoneThreshold, 0xFFFF));
    bool scaleSet = false;

    if (auto* qz = qobject_cast<KavriQZ*>(m_device.data())) {
        KavriQZ::FirmwareState s = qz->state();
        bool unsupported = target && target->archery();
        const bool preview = m_state == CalibrationPreview;
        if (target)
            s.mode = m_state == Shooting ? (target->biathlon() ? 4 : 2) : (target->biathlon() ? 3 : 1);
        else
            s.mode = m_state == Shooting ? 2 : 1;
        s.previewMode = preview ? 1 : 0;
        roundedOffset(m_calibrationOffset, &s.windowCenterX, &s.windowCenterY);
        s.register1 = 200;
        s.register2 = 255;
        s.register4 = 2;
        s.sampleRate = desiredSampleRate();
        s.setting92 = 1;
        s.setting9E = 1;
        s.setting9F = preview ? 0 : 1;

        bool solved = false;
        if (target && !unsupported && active) {
            KavriQzSolver solver;
            solver.setTarget(*target);
            solver.focus = qz->focus();
            solver.distance = m_session->distance().toMeters();
            solver.calibration = m_state == Calibration || m_state == CalibrationPreview;
            solver.preview = preview;
            solved = solver.solve();
            if (solved) {
                s.register5 = preview ? 0 : 2;
                s.gain = preview ? 16 : 64;
                s.modeFlags = solver.mainZoom;
                s.modeValue = solver.secondZoom;
                s.modeParameter = quint8(qBound(0, solver.window, 255));
                s.template1 = solver.templates[0];
                s.template2 = solver.templates[1];
                s.template3 = solver.templates[2];
                s.register6 = quint16(solver.trackingRadiusInPixels);
                s.templateParameter1 = solver.pointTemplateFlags[0];
                s.templateParameter2 = solver.pointTemplateFlags[1];
                s.templateParameter3 = solver.pointTemplateFlags[2];
                s.register18 = quint16(qBound(0, solver.biathlonLengthInPixels, 0xFFFF));
                s.register23 = m_state == Calibration ? solver.twoZoom : 0;
                s.register22 = m_state != Calibration ? solver.twoZoom : 0;
                _update_pixelsPerMm(solver.scale);
                scaleSet = true;
                update_calibrationSensitiveDiameterInPixels(solver.sensitiveDiameter);
            } else {
                s.template1.clear();
                s.template2.clear();
                s.template3.clear();
                unsupported = true;
            }
        }
        s.triggerMode = m_ultraSensitiveTriggerMode ? 2 : 1;
        if (m_ultraSensitiveTriggerMode)
            s.triggerThreshold = threshold;
        s.started = solved && !qz->firmwareUpgradeRequired() && active ? 1 : 0;
        qz->setState(s);
        if (preview) {
            qz->forceWriteVref(4);
            qz->forceWriteGain(m_calibrationPreviewModeGain);
            qz->forceWriteShutter(m_calibrationPreviewModeShutter);
        }
        _update_unsupportedTarget(unsupported);
    } else if (auto* qzw = qobject_cast<KavriQZW*>(m_device.data())) {
        update_calibrationSensitiveDiameterInPixels(qzw->calibrationSensitiveDiameterInPixels());
        _update_unsupportedTarget(false);
        KavriQZW::FirmwareState s = qzw->state();
        // The record's link field reads 1 over USB, so a network link is written as 0.
        s.usbLink = qzw->ipDevice() ? 0 : 1;
        s.targetUuid = target ? target->uuid() : QString();
        s.distanceMM = m_session ? int(m_session->distance().toDeviceDistanceMM()) : 0;
        int mode = 0;
        if (target) {
            mode = m_state == Calibration ? 1 : m_state == CalibrationPreview ? 5 : m_state == Shooting ? 2 : 0;
        }
        s.sensorMode = mode;
        roundedOffset(m_calibrationOffset, &s.aimPointX, &s.aimPointY);
        s.sampleRate = desiredSampleRate();
        if (target && active) {
            s.register5 = m_state == CalibrationPreview ? 0 : 2;
            const double meters = m_session->distance().toMeters();
            const double focus = qzw->focus();
            // Without a distance or a focus there is no scale: a NaN or zero factor would turn every
            // aiming point into NaN or the centre.
            if (positiveFinite(meters) && positiveFinite(focus)) {
                _update_pixelsPerMm(meters * 1000 / focus * 0.006);
                scaleSet = true;
            }
        }
        s.triggerMode = m_ultraSensitiveTriggerMode ? 2 : 1;
        if (m_ultraSensitiveTriggerMode)
            s.ultraSensitiveThreshold = threshold;
        else
            s.triggerThreshold = threshold;
        s.started = target && active && !qzw->firmwareUpgradeRequired();
        s.testMode = s.started ? quint16(m_testDeviceMode) : 0;
        qzw->setState(s);
    }
    _update_targetVisible(false);
    if (!scaleSet)
        _update_pixelsPerMm(NaN);
}

// ---- calibration and correction -----------------------------------------------------------------

void HardwareData::_writeOffsetToDevice()
{
    if (auto* qz = qobject_cast<KavriQZ*>(m_device.data())) {
        KavriQZ::FirmwareState s = qz->state();
        if (roundedOffset(m_calibrationOffset, &s.windowCenterX, &s.windowCenterY))
            qz->setState(s);
    } else if (auto* qzw = qobject_cast<KavriQZW*>(m_device.data())) {
        KavriQZW::FirmwareState s = qzw->state();
        if (roundedOffset(m_calibrationOffset, &s.aimPointX, &s.aimPointY))
            qzw->setState(s);
    }
}

void HardwareData::acceptCalibration()
{
    if (m_calibrationAimings->isEmpty())
        return;
    set_calibrationAngle(m_calibrationAverageAngle);
    set_calibrationOffset(m_calibrationAverageHwPoint);
    _writeOffsetToDevice();
    _calibrationStorage(true);
}

void HardwareData::cancelCalibration()
{
    set_calibrationOffset(m_previousCalibrationOffset);
}

void HardwareData::startCorrection(Shot* shot)
{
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
    if (m_correctionAllowed && m_correctionMode && shot && positiveFinite(m_pixelsPerMm)) {
        const QPointF breach = shot->breach();
        if (!equal<QPointF>(breach, m_correctionPoint)) {
            const double dx = (m_correctionPoint.x() - breach.x()) / m_pixelsPerMm;
            const double dy = (m_correctionPoint.y() - breach.y()) / m_pixelsPerMm;
            const double a = m_correctionShotHwAngle;
            const QPointF offset(m_calibrationOffset.x() + dx * std::cos(a) + dy * std::sin(a),
                m_calibrationOffset.y() + dy * std::cos(a) - dx * std::sin(a));
            qint32 x, y;
            // A breach or angle that is not a number would move the offset to NaN for good.
            if (roundedOffset(offset, &x, &y)) {
                set_calibrationOffset(offset);
                _calibrationStorage(true);
                _writeOffsetToDevice();
                _update_correctionAllowed(false);
            }
        }
    }
    abortCorrection();
}

void HardwareData::abortCorrection()
{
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
    set_currentTrace(nullptr);
    _update_waitingForTargetExit(false);
    _resetCurrentCalibrationAiming();
    _clearCalibrationAimings();
    _update_correctionAllowed(false);
}

QString HardwareData::calibrationKey(
    const QString& shooter, const QString& serialNumber, const QString& targetUuid, const QString& distance)
{
    const QByteArray bytes = (shooter + serialNumber + targetUuid + distance).toUtf8();
    return QStringLiteral("calibration/") + QString::fromLatin1(bytes.toHex());
}

QString HardwareData::encodeCalibration(const CalibrationRecord& r)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << quint8(1) << r.angle << r.offset.x() << r.offset.y() << r.microphoneThreshold
        << quint8(r.filterForeignShots ? 1 : 0) << quint8(r.ultraSensitiveTriggerMode ? 1 : 0);
    return QString::fromLatin1(bytes.toHex());
}

bool HardwareData::decodeCalibration(const QString& text, CalibrationRecord* record)
{
    if (text.size() != 62 || !isHex(text))
        return false;
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (bytes.size() != 31 || quint8(bytes.at(0)) != 1)
        return false;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    quint8 marker, foreign, ultra;
    double angle, x, y;
    qint32 threshold;
    in >> marker >> angle >> x >> y >> threshold >> foreign >> ultra;
    qint32 ix, iy;
    if (in.status() != QDataStream::Ok || !std::isfinite(angle) || !roundedOffset(QPointF(x, y), &ix, &iy)
        || threshold < 0)
        return false;
    record->angle = angle;
    record->offset = QPointF(x, y);
    record->microphoneThreshold = threshold;
    record->filterForeignShots = foreign != 0;
    record->ultraSensitiveTriggerMode = ultra != 0;
    return true;
}

bool HardwareData::_calibrationStorage(bool save)
{
    if (!m_device || !m_session)
        return false;
    Shooter* shooter = m_session->shooter();
    TargetDescriptor* target = m_session->targetDescriptor();
    if (!shooter || shooter->name().isEmpty() || !target)
        return false;
    const QString key
        = calibrationKey(shooter->name(), m_device->serialNumber(), target->uuid(), m_session->distance().toString());
    QSettings settings;
    if (save) {
        qint32 x, y;
        if (!std::isfinite(m_calibrationAngle) || !roundedOffset(m_calibrationOffset, &x, &y))
            return false;
        CalibrationRecord r;
        r.angle = m_calibrationAngle;
        r.offset = m_calibrationOffset;
        r.microphoneThreshold = m_microphoneThreshold;
        r.filterForeignShots = m_filterForeignShots;
        r.ultraSensitiveTriggerMode = m_ultraSensitiveTriggerMode;
        settings.setValue(key, encodeCalibration(r));
        update_calibrationStored(true);
        return true;
    }
    const QString text = settings.value(key).toString();
    if (text.isEmpty())
        return false;
    CalibrationRecord r;
    if (!decodeCalibration(text, &r)) {
        kq::reportEvent(kq::EventLevel::Warning,
            tr("The stored calibration of %1 on this sensor and target cannot be used and was ignored.")
                .arg(shooter->name()));
        return false;
    }
    set_calibrationAngle(r.angle);
    set_calibrationOffset(r.offset);
    set_microphoneThreshold(r.microphoneThreshold);
    set_filterForeignShots(r.filterForeignShots);
    set_ultraSensitiveTriggerMode(r.ultraSensitiveTriggerMode);
    _writeOffsetToDevice();
    update_calibrationStored(true);
    return true;
}
