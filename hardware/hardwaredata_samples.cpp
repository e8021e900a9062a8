// Sample processing: the sensor's samples and no-aiming records turned into traces, shots,
// calibration aimings and the calibration preview.
#include "hardware/hardwaredata.h"
#include "hardware/hardwaredata_numbers.h"

#include "devices/kavriqz.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"

#include <algorithm>
#include <cmath>

using kq::hardwaredata::NaN;
using kq::hardwaredata::positiveFinite;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr qint64 MicrophoneWindowMs = 1000;
constexpr qint64 PreviewWindowMs = 200;
// Counts of the sensor clock (5 per millisecond) within which a shot still counts after the last
// sample that saw the target: the microphone hears the shot after the recoil moved the sight.
constexpr quint32 LateShotGrace = 504;
constexpr quint32 ForeignShotLevel = 750;
constexpr quint32 HoldLevel = 1000;
// The longest silence of the stream that an open trace bridges: the pauses after the requests that
// change the stream last a few hundred milliseconds; after a longer one the aiming starts anew.
constexpr qint64 MaxBridgedGapMs = 1000;

template <typename T> void cutWindow(std::deque<std::pair<qint64, T>>& history, qint64 windowMs)
{
    const qint64 newest = history.back().first;
    while (history.size() > 1 && std::abs(newest - history.front().first) > windowMs)
        history.pop_front();
}

} // namespace

void HardwareData::_pushMicrophone(qint64 time, int level)
{
    const quint64 serial = ++_microphoneSerial;
    _microphoneHistory.emplace_back(time, level);
    cutWindow(_microphoneHistory, MicrophoneWindowMs);
    // The peaks follow the same window: an entry leaves them once it left the history.
    const quint64 oldest = serial + 1 - _microphoneHistory.size();
    while (!_microphonePeaks.empty() && _microphonePeaks.front().first < oldest)
        _microphonePeaks.pop_front();
    while (!_microphonePeaks.empty() && _microphonePeaks.back().second <= level)
        _microphonePeaks.pop_back();
    _microphonePeaks.emplace_back(serial, level);
    _update_microphone(level);
    _update_microphoneSlow(std::max(0, _microphonePeaks.front().second));
}

bool HardwareData::_shotSpaced(quint32 counter) const
{
    if (!_shotCounterValid)
        return true;
    // Modulo 2^32, so that the spacing holds across the wrap of the sensor clock.
    const quint32 counts = counter - _lastShotCounter;
    const double seconds = double(counts / 5) / 1000.0;
    return seconds >= m_minSecondsBetweenShots;
}

void HardwareData::_acceptShotCounter(quint32 counter)
{
    _lastShotCounter = counter;
    _shotCounterValid = true;
}

double HardwareData::_filteredAngle(double raw)
{
    // A missing angle would stay in the filter's history and turn every later output into NaN.
    if (!std::isnan(raw))
        _lastFilteredAngle = _angleFilter.next(raw);
    return _lastFilteredAngle;
}

void HardwareData::onSample(const KavriQZBase::Sample& sample)
{
    if (!_processing())
        return;
    Derived d;
    // Only shooting places samples on the target, in target millimetres: without a scale its point
    // would be NaN, so there such a sample counts as not seeing the target. Calibration and its
    // preview work in sensor pixels and need no scale.
    const bool scaled = positiveFinite(m_pixelsPerMm);
    d.visible = sample.targetVisible && (scaled || m_state != Shooting);
    _update_targetVisible(d.visible);
    m_streamTime = sample.time;
    _pushMicrophone(sample.time, sample.microphone);
    d.spaced = _shotSpaced(sample.counter);
    d.hit = sample.microphone >= m_microphoneThreshold;
    const bool foreign = d.hit && m_filterForeignShots && sample.hitLevel < ForeignShotLevel;
    d.trigger = d.hit && !foreign;

    switch (m_state) {
    case Calibration:
        _calibrationSample(sample, d);
        break;
    case CalibrationPreview:
        _previewSample(sample, d);
        break;
    case Shooting:
        if (d.visible)
            _shootingSample(sample, d);
        else
            _shootingLostSample(sample, d);
        break;
    default:
        break;
    }

    kq::update(this, m_previousSampleImageFound, sample.imageFound, &HardwareData::previousSampleImageFoundChanged);
    kq::update(this, m_previousSampleImageOutOfZone, sample.imageOutOfZone,
        &HardwareData::previousSampleImageOutOfZoneChanged);
}

void HardwareData::_calibrationSample(const KavriQZBase::Sample& s, const Derived& d)
{
    const double filtered = _filteredAngle(s.angle);
    reset_lastPointHwAngle();
    _update_angle(filtered);

    if (!d.visible) {
        if (m_calibrationCurrentAiming && m_calibrationCurrentAiming->targetVisible())
            m_calibrationCurrentAiming->update_targetVisible(false);
        return;
    }

    const QPointF center = m_device->opticalCenter();
    const double dx = center.x() - s.x;
    const double dy = center.y() - s.y;
    const double c = std::cos(filtered);
    const double sn = std::sin(filtered);
    // Calibration points stay in sensor pixels about the optical centre: the calibration screen
    // scales them by the sensitive diameter, which the sensor reports in pixels.
    const QPointF point = QPointF(dx * c - dy * sn, dx * sn + dy * c);

    const bool shot = d.spaced && d.trigger;
    if (shot)
        _acceptShotCounter(s.counter);

    if (!m_calibrationCurrentAiming || m_calibrationCurrentAiming->shot()) {
        auto* aiming = new CalibrationAiming(this);
        if (m_session->sampleRate() != 0)
            aiming->update_sampleRate(m_session->sampleRate());
        set_calibrationCurrentAiming(aiming);
    }
    CalibrationAiming* aiming = m_calibrationCurrentAiming.data();
    aiming->appendSample(filtered, QPointF(s.x, s.y), point, shot);

    if (shot) {
        aiming->setParent(m_calibrationAimings);
        m_calibrationAimings->append(aiming);
        const int n = m_calibrationAimings->count();
        double angle = 0;
        QPointF hw, target;
        for (int i = 0; i < n; ++i) {
            CalibrationAiming* a = m_calibrationAimings->at(i);
            angle += a->averageShotAngle();
            hw += a->averageShotHwPoint();
            target += a->averageShotPoint();
        }
        kq::update(this, m_calibrationAverageAngle, angle / n, &HardwareData::calibrationAverageAngleChanged);
        kq::update(this, m_calibrationAverageHwPoint, hw / n, &HardwareData::calibrationAverageHwPointChanged);
        kq::update(this, m_calibrationAveragePoint, target / n, &HardwareData::calibrationAveragePointChanged);
        emit calibrationShot();
    }
}

void HardwareData::_previewSample(const KavriQZBase::Sample& s, const Derived& d)
{
    const double filtered = _filteredAngle(s.angle);
    reset_lastPointHwAngle();
    _update_angle(filtered);

    const QImage preview = m_device->preview();
    _update_calibrationPreviewImage(preview);
    // The tilt in degrees; a small tolerance keeps exactly 6 degrees inside after the conversions.
    _update_calibrationPreviewWithinTarget(std::abs(s.tilt / Pi * 180) <= 6 + 1e-9);
    if (qobject_cast<KavriQZ*>(m_device.data()) && m_calibrationPreviewExposureController)
        m_calibrationPreviewExposureController->process(s.gain, s.shutter, preview);

    _previewHistory.emplace_back(s.time, preview);
    cutWindow(_previewHistory, PreviewWindowMs);
    _angleHistory.emplace_back(s.time, filtered);
    cutWindow(_angleHistory, PreviewWindowMs);

    if (!(d.spaced && d.trigger))
        return;
    _acceptShotCounter(s.counter);
    if (!m_calibrationPreviewWithinTarget) {
        emit calibrationPreviewShotOutside();
        return;
    }
    _update_calibrationPreviewShotHit(true);
    // The picture taken about 200 ms before the microphone heard the shot.
    _update_calibrationPreviewShotImage(_previewHistory.front().second);
    _update_calibrationPreviewShotAngle(_angleHistory.front().second);
    _previewHistory.clear();
    _angleHistory.clear();
    emit calibrationPreviewShot();
}

bool HardwareData::_startTrace(qint64 time)
{
    // A trace's samples lie one period apart from its start: a trace that began before the last one
    // ended would lay two aimings over each other in time.
    const QQmlObjectListModel<Trace>* traces = m_session->segments();
    if (traces && traces->count() > 0) {
        if (const Trace* last = traces->last())
            time = std::max(time, last->timerEnd());
    }
    Trace* trace = m_session->appendSegment(time);
    if (!trace)
        return false;
    set_currentTrace(trace);
    return true;
}

bool HardwareData::_bridgeGap(qint64 time)
{
    Trace* trace = m_currentTrace.data();
    const int rate = m_session->sampleRate();
    if (!trace || rate <= 0 || trace->count() == 0)
        return true;
    // The trace stores only its start and the rate: a slot left out would move every later sample,
    // the entry time and the shots earlier by a period (the stream is silent for a while after
    // each request that changes it, and samples that do not see the target are not stored).
    const qint64 gap = time - trace->timerEnd();
    if (gap <= 0)
        return true;
    if (gap > MaxBridgedGapMs)
        return false;
    const qint64 missing = (gap * rate + 500) / 1000;
    const Trace::Sample held = trace->samples().last();
    for (qint64 i = 0; i < missing; ++i)
        trace->appendSample(trace->timerEnd(), held);
    return true;
}

bool HardwareData::_closeTrace()
{
    Trace* trace = m_currentTrace.data();
    if (!trace || trace->readOnly())
        return false;
    trace->update_readOnly(true);
    emit aimingEnded();
    return true;
}

bool HardwareData::_shotAllowed(const Derived& d) const
{
    const Trace* trace = m_currentTrace.data();
    return d.spaced && trace->count() >= 2
        && (m_maxShotsPerAiming == 0 || m_maxShotsPerAiming > trace->shots()->count());
}

void HardwareData::_shootingSample(const KavriQZBase::Sample& s, const Derived& d)
{
    _lastVisibleCounter = s.counter;
    stopCorrection();

    if (s.targetShiftedLeft || s.targetShiftedRight) {
        _update_waitingForTargetExit(false);
        if (m_currentTrace && !m_currentTrace->readOnly())
            m_currentTrace->update_readOnly(true);
        emit targetShifted(s.targetShiftedLeft);
        if (!_startTrace(s.time))
            return;
    }

    if (m_waitingForTargetExit) {
        reset_angle();
        if (s.targetLost) {
            _closeTrace();
            _update_waitingForTargetExit(false);
            emit targetExit();
        }
        return;
    }

    if (m_currentTrace && !m_currentTrace->readOnly() && !_bridgeGap(s.time)) {
        m_currentTrace->update_readOnly(true);
        emit aimingEnded();
        emit targetExit();
    }
    if (!m_currentTrace || m_currentTrace->readOnly()) {
        if (!_startTrace(s.time))
            return;
        emit aimingStarted();
    }
    Trace* trace = m_currentTrace.data();
    if (!trace)
        return;
    if (trace->count() == 0) {
        _angleFilter.reset();
        _heldAngle = NaN;
    }

    double raw = s.angle;
    if (s.motionLevel > HoldLevel || d.hit) {
        if (!std::isnan(_heldAngle))
            raw = _heldAngle;
    } else {
        _heldAngle = raw;
    }
    const double filtered = _filteredAngle(raw);
    _update_lastPointHwAngle(filtered);
    _update_angle(filtered - m_calibrationAngle);

    const double x = (m_calibrationOffset.x() - s.x) * m_pixelsPerMm;
    const double y = (m_calibrationOffset.y() - s.y) * m_pixelsPerMm;
    const double c = std::cos(filtered);
    const double sn = std::sin(filtered);
    const QPointF point(x * c - y * sn, x * sn + y * c);
    trace->appendSample(
        s.time, Trace::Sample(float(point.x()), float(point.y()), float(filtered - m_calibrationAngle)));

    if (trace->timerEnter() <= 0) {
        if (TargetDescriptor* target = m_session->targetDescriptor()) {
            if (target->breachScore(point, 0) > 0)
                trace->update_timerEnter(trace->timerEnd());
        }
    }

    const int rate = m_session->sampleRate();
    const int after = std::max(0, m_host ? m_host->maxSecondsAfterShot() : 1);
    const int shots = trace->shots()->count();
    const bool allowed = _shotAllowed(d);

    // Before the first shot the trace keeps the last B seconds (and at most one more): tested with
    // "at least" rather than "equal", so that a lowered B or a trace longer than the limit is still
    // cut back instead of growing for good.
    const qint64 keep = _keptBeforeShot(rate);
    if (shots == 0 && rate > 0 && trace->count() >= keep + rate)
        trace->trim(int(trace->count() - keep), 0);

    if (d.trigger && allowed) {
        _recordShot(s.counter, true, filtered);
        return;
    }

    if (shots > 0) {
        const int lastOffset = trace->shots()->last()->offset();
        if (trace->count() - lastOffset >= qint64(rate) * after + 1) {
            _update_waitingForTargetExit(true);
            trace->update_readOnly(true);
            emit aimingEnded();
        }
    }
}

void HardwareData::_shootingLostSample(const KavriQZBase::Sample& s, const Derived& d)
{
    if (m_waitingForTargetExit) {
        _closeTrace();
        _update_waitingForTargetExit(false);
        emit targetExit();
        return;
    }
    Trace* trace = m_currentTrace.data();
    if (!trace || trace->readOnly())
        return;
    if (quint32(s.counter - _lastVisibleCounter) <= LateShotGrace) {
        if (d.trigger && _shotAllowed(d))
            _recordShot(s.counter, false, m_lastPointHwAngle);
        return;
    }
    trace->update_readOnly(true);
    emit aimingEnded();
    emit targetExit();
}

qint64 HardwareData::_keptBeforeShot(int rate) const
{
    const int before = std::max(0, m_host ? m_host->maxSecondsBeforeShot() : 15);
    return qint64(rate) * before + 1;
}

void HardwareData::_recordShot(quint32 counter, bool visiblePath, double hwAngle)
{
    emit shotDetected();
    _acceptShotCounter(counter);
    Trace* trace = m_currentTrace.data();
    Session* session = m_session.data();
    // The range's reaction to shotDetected may have changed what this session holds.
    if (!trace || !session)
        return;

    ushort serieIndex = 0;
    if (QQmlObjectListModel<Serie>* series = session->series()) {
        const int n = series->count();
        if (n > 0) {
            const TargetDescriptor* target = session->targetDescriptor();
            const Serie* last = series->last();
            const bool full = target && last && last->shots()->count() >= target->defaultShotsPerSerie();
            serieIndex = ushort(full ? n : n - 1);
        }
    }

    if (visiblePath && trace->shots()->count() == 0) {
        const int rate = session->sampleRate();
        const qint64 keep = _keptBeforeShot(rate);
        if (rate > 0 && trace->count() > keep)
            trace->trim(int(trace->count() - keep), 0);
    }

    Shot* shot = trace->appendShot(serieIndex, trace->count() - 2, false, NaN);
    if (!shot)
        return;
    update_calibrationRestored(false);
    _update_correctionAllowed(true);
    _update_correctionShotHwAngle(hwAngle);
    emit this->shot(shot);
}

void HardwareData::onNoAiming(const KavriQZBase::NoAiming& record)
{
    if (!_processing())
        return;
    _update_targetVisible(false);
    m_streamTime = record.time;
    _pushMicrophone(record.time, record.microphone);

    if (m_state == Calibration) {
        _update_lastPointHwAngle(NaN);
        if (m_calibrationCurrentAiming && m_calibrationCurrentAiming->targetVisible())
            m_calibrationCurrentAiming->update_targetVisible(false);
    } else if (m_state == Shooting) {
        if (_closeInterruptedTrace())
            emit targetExit();
    }

    kq::update(this, m_previousSampleImageFound, false, &HardwareData::previousSampleImageFoundChanged);
    kq::update(this, m_previousSampleImageOutOfZone, false, &HardwareData::previousSampleImageOutOfZoneChanged);
}

void HardwareData::onFlowReset()
{
    m_streamTime = 0;
    _microphoneHistory.clear();
    _microphonePeaks.clear();
    _microphoneSerial = 0;
    _previewHistory.clear();
    _angleHistory.clear();
    _angleFilter.reset();
    _heldAngle = NaN;
    reset_angle();
    reset_calibrationPreviewShotImage();
    if (m_calibrationPreviewExposureController)
        m_calibrationPreviewExposureController->reset();
}
