// The attached sensor's desired state: what each hardware state, target and distance asks of the
// wired and of the wireless sensor, the sample rate, and the calibration offset written to them.
#include "hardware/hardwaredata.h"
#include "hardware/hardwaredata_numbers.h"

#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "hardware/kavriqzsolver.h"
#include "records/session.h"
#include "targets/targetdescriptor.h"

#include <cmath>
#include <limits>

using kq::hardwaredata::NaN;
using kq::hardwaredata::positiveFinite;

// Twice the host's mains frequency, or 100 without a host; 60 Hz gives 120.
quint16 HardwareData::desiredSampleRate() const
{
    return quint16(2 * (m_host ? m_host->powerSupplyFrequency() : 50));
}

// Read-modify-write of the current firmware state, so only the sample rate changes; any other
// device type is left alone.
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

// Rounds half away from zero and only then range-checks, so 2147483647.4 still fits. NaN,
// infinities or out-of-range values return false and leave x and y untouched. For example, (12.5,
// -3.4) gives 13 and -3.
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

// Rebuilds the whole sensor state from the session's target, the hardware state, the threshold and
// the offset. pixelsPerMm ends as NaN unless a scale was derived, and targetVisible is always
// reset to false.
void HardwareData::updateDeviceState()
{
    TargetDescriptor* target = m_session ? m_session->targetDescriptor() : nullptr;
    const bool active = _activeState(m_state);
    // Clamped into 16 bits: -5 becomes 0 and 70000 becomes 65535.
    const quint16 threshold = quint16(qBound(0, m_microphoneThreshold, 0xFFFF));
    bool scaleSet = false;

    if (auto* qz = qobject_cast<KavriQZ*>(m_device.data())) {
        KavriQZ::FirmwareState s = qz->state();
        // Archery targets are never solved, so started stays 0 and the target is reported
        // unsupported.
        bool unsupported = target && target->archery();
        const bool preview = m_state == CalibrationPreview;
        if (target)
            s.mode = m_state == Shooting ? (target->biathlon() ? 4 : 2) : (target->biathlon() ? 3 : 1);
        else
            s.mode = m_state == Shooting ? 2 : 1;
        s.previewMode = preview ? 1 : 0;
        // The return value is ignored: an offset that cannot be rounded leaves the window centre
        // as state() held it.
        roundedOffset(m_calibrationOffset, &s.windowCenterX, &s.windowCenterY);
        s.register1 = 200;
        s.register2 = 255;
        s.register4 = 2;
        s.sampleRate = desiredSampleRate();
        s.setting92 = 1;
        s.setting9E = 1;
        s.setting9F = preview ? 0 : 1;

        bool solved = false;
        // Without a target, with an archery target or in an inactive state, the templates keep
        // what state() held and solved stays false.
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
                // The wired sensor's record names these fields after its registers: modeFlags holds
                // the main zoom, modeValue the second zoom, modeParameter the window and register6
                // the tracking radius in pixels.
                s.modeFlags = solver.mainZoom;
                s.modeValue = solver.secondZoom;
                // The solver's window is clamped into one byte.
                s.modeParameter = quint8(qBound(0, solver.window, 255));
                s.template1 = solver.templates[0];
                s.template2 = solver.templates[1];
                s.template3 = solver.templates[2];
                // Written without a clamp; the solver caps this radius at 240 and leaves it 0 in
                // preview and calibration.
                s.register6 = quint16(solver.trackingRadiusInPixels);
                s.templateParameter1 = solver.pointTemplateFlags[0];
                s.templateParameter2 = solver.pointTemplateFlags[1];
                s.templateParameter3 = solver.pointTemplateFlags[2];
                s.register18 = quint16(qBound(0, solver.biathlonLengthInPixels, 0xFFFF));
                // twoZoom goes to register23 in calibration and to register22 otherwise, and the
                // other register is zeroed.
                s.register23 = m_state == Calibration ? solver.twoZoom : 0;
                s.register22 = m_state != Calibration ? solver.twoZoom : 0;
                _update_pixelsPerMm(solver.scale);
                // scaleSet keeps the NaN reset at the end from overwriting the scale just set.
                scaleSet = true;
                update_calibrationSensitiveDiameterInPixels(solver.sensitiveDiameter);
            } else {
                s.template1.clear();
                s.template2.clear();
                s.template3.clear();
                // A failed solve clears all three templates and reports the target unsupported.
                unsupported = true;
            }
        }
        s.triggerMode = m_ultraSensitiveTriggerMode ? 2 : 1;
        // The threshold is written only in ultra-sensitive mode; otherwise triggerThreshold keeps
        // its earlier value.
        if (m_ultraSensitiveTriggerMode)
            s.triggerThreshold = threshold;
        s.started = solved && !qz->firmwareUpgradeRequired() && active ? 1 : 0;
        qz->setState(s);
        if (preview) {
            // In preview, vref, gain and shutter come from the preview-mode members and are
            // written after the state.
            qz->forceWriteVref(4);
            qz->forceWriteGain(m_calibrationPreviewModeGain);
            qz->forceWriteShutter(m_calibrationPreviewModeShutter);
        }
        _update_unsupportedTarget(unsupported);
    } else if (auto* qzw = qobject_cast<KavriQZW*>(m_device.data())) {
        // The wireless sensor reports its own sensitive diameter, and no target counts as
        // unsupported on it.
        update_calibrationSensitiveDiameterInPixels(qzw->calibrationSensitiveDiameterInPixels());
        _update_unsupportedTarget(false);
        KavriQZW::FirmwareState s = qzw->state();
        // The record's link field reads 1 over USB, so a network link is written as 0.
        s.usbLink = qzw->ipDevice() ? 0 : 1;
        s.targetUuid = target ? target->uuid() : QString();
        s.distanceMM = m_session ? int(m_session->distance().toDeviceDistanceMM()) : 0;
        int mode = 0;
        if (target) {
            // Without a target the mode is 0 in every state.
            mode = m_state == Calibration ? 1 : m_state == CalibrationPreview ? 5 : m_state == Shooting ? 2 : 0;
        }
        s.sensorMode = mode;
        roundedOffset(m_calibrationOffset, &s.aimPointX, &s.aimPointY);
        s.sampleRate = desiredSampleRate();
        // target is non-null only when m_session is, so the session can be read here.
        if (target && active) {
            s.register5 = m_state == CalibrationPreview ? 0 : 2;
            const double meters = m_session->distance().toMeters();
            const double focus = qzw->focus();
            // Without a distance or a focus there is no scale: a NaN or zero factor would turn every
            // aiming point into NaN or the centre.
            if (positiveFinite(meters) && positiveFinite(focus)) {
                // For example, 10 m and focus 50 give 10000 / 50 × 0.006 = 1.2.
                _update_pixelsPerMm(meters * 1000 / focus * 0.006);
                scaleSet = true;
            }
        }
        s.triggerMode = m_ultraSensitiveTriggerMode ? 2 : 1;
        // The threshold goes to the field of the trigger mode in use; the other field keeps its
        // value.
        if (m_ultraSensitiveTriggerMode)
            s.ultraSensitiveThreshold = threshold;
        else
            s.triggerThreshold = threshold;
        s.started = target && active && !qzw->firmwareUpgradeRequired();
        // The test mode is sent only while the sensor runs.
        s.testMode = s.started ? quint16(m_testDeviceMode) : 0;
        qzw->setState(s);
    }
    _update_targetVisible(false);
    if (!scaleSet)
        _update_pixelsPerMm(NaN);
}

// Sends the offset only when both coordinates round into range; otherwise the device keeps its
// state.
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
