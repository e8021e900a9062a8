/*
 * Declares HardwareData, a QObject whose Q_PROPERTY list is its interface to QML. Most properties
 * pair a getter with a set_ or reset_ slot and a Changed signal, while read-only ones are written
 * through public update_ or private _update_ methods. Sensor records enter through onSample,
 * onNoAiming and onFlowReset, and the private per-state handlers each take a sample together with
 * its Derived flags. The links to the session, device, current trace, correction shot, exposure
 * controller and calibration aiming are held in QPointer, so a destroyed object reads back as
 * null, and each has a PreChanged signal, a Changed signal and a Destroyed slot. Static functions
 * turn a calibration into settings text and back without needing an instance.
 */
#pragma once

#include "devices/kavriqzbase.h"
#include "hardware/calibrationaiming.h"
#include "hardware/exposurecontroller.h"
#include "hardware/filters.h"
#include "hardware/hardwarehost.h"
#include "models/qmlobjectlistmodel.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QImage>
#include <QLoggingCategory>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <deque>
#include <limits>
#include <utility>

// Only declares the hdLog category; a matching Q_LOGGING_CATEGORY must define it in exactly one
// source file, or linking any user of hdLog fails.
Q_DECLARE_LOGGING_CATEGORY(hdLog)

class KavriQZ;
class KavriQZW;

// The hardware session of one shooting window: binds the window's sensor driver to its current
// session, drives the sensor through a desired-state record, turns the sample stream into
// calibration aimings, preview shots, traces and shots, and keeps the calibration and the aim
// correction. Everything runs on the GUI thread.
class HardwareData : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE set_state RESET reset_state NOTIFY stateChanged)
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(bool unsupportedTarget READ unsupportedTarget NOTIFY unsupportedTargetChanged)
    Q_PROPERTY(KavriQZBase* device READ device WRITE set_device NOTIFY deviceChanged)
    Q_PROPERTY(int devicePowerOffTimerSec READ devicePowerOffTimerSec NOTIFY devicePowerOffTimerSecChanged)
    Q_PROPERTY(bool testDeviceMode READ testDeviceMode WRITE set_testDeviceMode RESET reset_testDeviceMode NOTIFY
            testDeviceModeChanged)
    Q_PROPERTY(double minSecondsBetweenShots READ minSecondsBetweenShots WRITE set_minSecondsBetweenShots RESET
            reset_minSecondsBetweenShots NOTIFY minSecondsBetweenShotsChanged)
    Q_PROPERTY(Trace* currentTrace READ currentTrace WRITE set_currentTrace NOTIFY currentTraceChanged)
    Q_PROPERTY(int maxShotsPerAiming READ maxShotsPerAiming WRITE set_maxShotsPerAiming RESET reset_maxShotsPerAiming
            NOTIFY maxShotsPerAimingChanged)
    Q_PROPERTY(bool waitingForTargetExit READ waitingForTargetExit NOTIFY waitingForTargetExitChanged)
    Q_PROPERTY(bool correctionAllowed READ correctionAllowed NOTIFY correctionAllowedChanged)
    Q_PROPERTY(bool correctionMode READ correctionMode NOTIFY correctionModeChanged)
    Q_PROPERTY(Shot* correctionShot READ correctionShot WRITE set_correctionShot NOTIFY correctionShotChanged)
    Q_PROPERTY(double correctionShotHwAngle READ correctionShotHwAngle NOTIFY correctionShotHwAngleChanged)
    Q_PROPERTY(QPointF correctionPoint READ correctionPoint WRITE set_correctionPoint RESET reset_correctionPoint NOTIFY
            correctionPointChanged)
    Q_PROPERTY(bool filterForeignShots READ filterForeignShots WRITE set_filterForeignShots RESET
            reset_filterForeignShots NOTIFY filterForeignShotsChanged)
    Q_PROPERTY(bool ultraSensitiveTriggerMode READ ultraSensitiveTriggerMode WRITE set_ultraSensitiveTriggerMode RESET
            reset_ultraSensitiveTriggerMode NOTIFY ultraSensitiveTriggerModeChanged)
    Q_PROPERTY(bool scanningForIpDevice READ scanningForIpDevice NOTIFY scanningForIpDeviceChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(int calibrationSensitiveDiameterInPixels READ calibrationSensitiveDiameterInPixels NOTIFY
            calibrationSensitiveDiameterInPixelsChanged)
    Q_PROPERTY(ExposureController* calibrationPreviewExposureController READ calibrationPreviewExposureController WRITE
            set_calibrationPreviewExposureController NOTIFY calibrationPreviewExposureControllerChanged)
    Q_PROPERTY(QImage calibrationPreviewImage READ calibrationPreviewImage NOTIFY calibrationPreviewImageChanged)
    Q_PROPERTY(uchar calibrationPreviewModeGain READ calibrationPreviewModeGain WRITE set_calibrationPreviewModeGain
            RESET reset_calibrationPreviewModeGain NOTIFY calibrationPreviewModeGainChanged)
    Q_PROPERTY(
        ushort calibrationPreviewModeShutter READ calibrationPreviewModeShutter WRITE set_calibrationPreviewModeShutter
            RESET reset_calibrationPreviewModeShutter NOTIFY calibrationPreviewModeShutterChanged)
    Q_PROPERTY(bool calibrationPreviewWithinTarget READ calibrationPreviewWithinTarget NOTIFY
            calibrationPreviewWithinTargetChanged)
    Q_PROPERTY(bool calibrationPreviewShotHit READ calibrationPreviewShotHit NOTIFY calibrationPreviewShotHitChanged)
    Q_PROPERTY(QImage calibrationPreviewShotImage READ calibrationPreviewShotImage RESET
            reset_calibrationPreviewShotImage NOTIFY calibrationPreviewShotImageChanged)
    Q_PROPERTY(
        double calibrationPreviewShotAngle READ calibrationPreviewShotAngle NOTIFY calibrationPreviewShotAngleChanged)
    Q_PROPERTY(double calibrationAngle READ calibrationAngle WRITE set_calibrationAngle RESET reset_calibrationAngle
            NOTIFY calibrationAngleChanged)
    Q_PROPERTY(QPointF calibrationOffset READ calibrationOffset WRITE set_calibrationOffset RESET
            reset_calibrationOffset NOTIFY calibrationOffsetChanged)
    Q_PROPERTY(bool calibrationRestored READ calibrationRestored NOTIFY calibrationRestoredChanged)
    Q_PROPERTY(bool calibrationStored READ calibrationStored NOTIFY calibrationStoredChanged)
    Q_PROPERTY(QPointF previousCalibrationOffset READ previousCalibrationOffset WRITE set_previousCalibrationOffset
            RESET reset_previousCalibrationOffset NOTIFY previousCalibrationOffsetChanged)
    Q_PROPERTY(CalibrationAiming* calibrationCurrentAiming READ calibrationCurrentAiming WRITE
            set_calibrationCurrentAiming NOTIFY calibrationCurrentAimingChanged)
    Q_PROPERTY(QQmlObjectListModelBase* calibrationAimings READ calibrationAimingsBase CONSTANT)
    Q_PROPERTY(double calibrationAverageAngle READ calibrationAverageAngle NOTIFY calibrationAverageAngleChanged)
    Q_PROPERTY(QPointF calibrationAveragePoint READ calibrationAveragePoint NOTIFY calibrationAveragePointChanged)
    Q_PROPERTY(QPointF calibrationAverageHwPoint READ calibrationAverageHwPoint NOTIFY calibrationAverageHwPointChanged)
    Q_PROPERTY(int microphoneThreshold READ microphoneThreshold WRITE set_microphoneThreshold RESET
            reset_microphoneThreshold NOTIFY microphoneThresholdChanged)
    Q_PROPERTY(int microphone READ microphone NOTIFY microphoneChanged)
    Q_PROPERTY(int microphoneSlow READ microphoneSlow NOTIFY microphoneSlowChanged)
    Q_PROPERTY(
        double lastPointHwAngle READ lastPointHwAngle RESET reset_lastPointHwAngle NOTIFY lastPointHwAngleChanged)
    Q_PROPERTY(double angle READ angle RESET reset_angle NOTIFY angleChanged)
    Q_PROPERTY(bool targetVisible READ targetVisible NOTIFY targetVisibleChanged)
    Q_PROPERTY(bool previousSampleImageFound READ previousSampleImageFound NOTIFY previousSampleImageFoundChanged)
    Q_PROPERTY(
        bool previousSampleImageOutOfZone READ previousSampleImageOutOfZone NOTIFY previousSampleImageOutOfZoneChanged)
    Q_PROPERTY(double pixelsPerMm READ pixelsPerMm NOTIFY pixelsPerMmChanged)

public:
    // The explicit values matter because set_state takes a plain int, so a caller may pass these
    // numbers instead of the names, and renumbering would change what a number passed from outside
    // means.
    enum State : int {
        Stoped = 0,
        ConfigureSelectDevice = 1,
        ConfigureTarget = 2,
        Calibration = 3,
        CalibrationPreview = 4,
        Shooting = 5,
    };
    // Registers State with the meta-object system, so QML can use the keys by name and State can
    // be carried by the state property and by the stateJustChanged and stateChanged signals.
    Q_ENUM(State)

    explicit HardwareData(QObject* parent = nullptr);
    ~HardwareData() override;

    State state() const { return m_state; }
    QString stateName() const;
    Session* session() const { return m_session.data(); }
    bool unsupportedTarget() const { return m_unsupportedTarget; }
    KavriQZBase* device() const { return m_device.data(); }
    int devicePowerOffTimerSec() const { return m_devicePowerOffTimerSec; }
    bool testDeviceMode() const { return m_testDeviceMode; }
    double minSecondsBetweenShots() const { return m_minSecondsBetweenShots; }
    Trace* currentTrace() const { return m_currentTrace.data(); }
    // When the latest sample or no-aiming record of the attached sensor was taken, on the clock its
    // shots are timed on (which keeps a stream's pace when the system's clock is set); 0 before the
    // first record of the sensor's current stream.
    qint64 streamTime() const { return m_streamTime; }
    int maxShotsPerAiming() const { return m_maxShotsPerAiming; }
    bool waitingForTargetExit() const { return m_waitingForTargetExit; }
    bool correctionAllowed() const { return m_correctionAllowed; }
    bool correctionMode() const { return m_correctionMode; }
    Shot* correctionShot() const { return m_correctionShot.data(); }
    double correctionShotHwAngle() const { return m_correctionShotHwAngle; }
    QPointF correctionPoint() const { return m_correctionPoint; }
    bool filterForeignShots() const { return m_filterForeignShots; }
    bool ultraSensitiveTriggerMode() const { return m_ultraSensitiveTriggerMode; }
    bool scanningForIpDevice() const { return m_scanningForIpDevice; }
    QString serialNumber() const { return m_serialNumber; }
    int calibrationSensitiveDiameterInPixels() const { return m_calibrationSensitiveDiameterInPixels; }
    ExposureController* calibrationPreviewExposureController() const
    {
        return m_calibrationPreviewExposureController.data();
    }
    // QImage is implicitly shared, so this getter and the other image getters return a copy that
    // shares pixels with the member until one side writes to it.
    QImage calibrationPreviewImage() const { return m_calibrationPreviewImage; }
    // The types bound the gain to 0 to 255 and the shutter to 0 to 65535, whatever value a caller
    // meant to pass.
    uchar calibrationPreviewModeGain() const { return m_calibrationPreviewModeGain; }
    ushort calibrationPreviewModeShutter() const { return m_calibrationPreviewModeShutter; }
    bool calibrationPreviewWithinTarget() const { return m_calibrationPreviewWithinTarget; }
    bool calibrationPreviewShotHit() const { return m_calibrationPreviewShotHit; }
    QImage calibrationPreviewShotImage() const { return m_calibrationPreviewShotImage; }
    double calibrationPreviewShotAngle() const { return m_calibrationPreviewShotAngle; }
    double calibrationAngle() const { return m_calibrationAngle; }
    QPointF calibrationOffset() const { return m_calibrationOffset; }
    bool calibrationRestored() const { return m_calibrationRestored; }
    bool calibrationStored() const { return m_calibrationStored; }
    QPointF previousCalibrationOffset() const { return m_previousCalibrationOffset; }
    CalibrationAiming* calibrationCurrentAiming() const { return m_calibrationCurrentAiming.data(); }
    // The same model is exposed twice: typed for C++ callers, and as the base class for the
    // calibrationAimings property, which is declared with that base type. That property is
    // CONSTANT, so m_calibrationAimings must keep pointing at one object for the life of this one,
    // because QML would not see a replacement.
    QQmlObjectListModel<CalibrationAiming>* calibrationAimings() const { return m_calibrationAimings; }
    QQmlObjectListModelBase* calibrationAimingsBase() const { return m_calibrationAimings; }
    double calibrationAverageAngle() const { return m_calibrationAverageAngle; }
    QPointF calibrationAveragePoint() const { return m_calibrationAveragePoint; }
    QPointF calibrationAverageHwPoint() const { return m_calibrationAverageHwPoint; }
    int microphoneThreshold() const { return m_microphoneThreshold; }
    int microphone() const { return m_microphone; }
    int microphoneSlow() const { return m_microphoneSlow; }
    double lastPointHwAngle() const { return m_lastPointHwAngle; }
    double angle() const { return m_angle; }
    bool targetVisible() const { return m_targetVisible; }
    bool previousSampleImageFound() const { return m_previousSampleImageFound; }
    bool previousSampleImageOutOfZone() const { return m_previousSampleImageOutOfZone; }
    double pixelsPerMm() const { return m_pixelsPerMm; }

    // The host this session was created with (mains frequency, trace lengths, network search).
    HardwareHost* host() const { return m_host.data(); }
    // The rate, in samples a second, that the attached sensor is set to: twice the mains frequency.
    quint16 desiredSampleRate() const;

    // The update_ methods write properties that have no WRITE in their Q_PROPERTY, so QML can read
    // them but only C++ callers can change them.
    void update_serialNumber(const QString& v);
    void update_devicePowerOffTimerSec(int v);
    void update_calibrationSensitiveDiameterInPixels(int v);
    // Written by the range controller.
    void update_calibrationRestored(bool v);
    void update_calibrationStored(bool v);
    // These three properties have RESET but no WRITE, so QML can clear them, while only this class
    // can give them a new value.
    void reset_angle();
    void reset_lastPointHwAngle();
    void reset_calibrationPreviewShotImage();

    // Sensor records arrive by const reference, so any part of a record that must outlive the call
    // has to be copied out.
    void onSample(const KavriQZBase::Sample& sample);
    void onNoAiming(const KavriQZBase::NoAiming& record);
    void onFlowReset();

    void updateDeviceState();

    void acceptCalibration();
    void cancelCalibration();
    void startCorrection(Shot* shot);
    void stopCorrection();
    void abortCorrection();
    void resetAiming();
    // Restores (save false) or stores (save true) the calibration for the session's shooter,
    // target and distance and the device serial; it is public although its name starts with an
    // underscore. It returns false and changes nothing when the device, session, a named shooter
    // or the target is missing, when there is no record to read, or when the record cannot be
    // used.
    bool _calibrationStorage(bool save);

    // The settings key and the 62-digit record of a stored calibration.
    static QString calibrationKey(
        const QString& shooter, const QString& serialNumber, const QString& targetUuid, const QString& distance);
    // The record as encodeCalibration writes it after a marker byte of 1: angle, offset x and
    // offset y as little-endian doubles, the threshold as a 32-bit integer, then one byte per
    // flag, which is 1 + 3 × 8 + 4 + 2 = 31 bytes or 62 hex digits. The angle, threshold and flag
    // defaults equal the reset values of their properties, but offset defaults to (0, 0), not to
    // the reset value of calibrationOffset.
    struct CalibrationRecord {
        double angle = 0;
        QPointF offset;
        qint32 microphoneThreshold = 15;
        bool filterForeignShots = false;
        bool ultraSensitiveTriggerMode = false;
    };
    // Performs no checks: a NaN angle or an offset beyond 32-bit integers would still encode but
    // be refused by decodeCalibration, so _calibrationStorage tests both before it calls this.
    static QString encodeCalibration(const CalibrationRecord& record);
    // False for a text that is not a usable record: wrong length or marker, not hexadecimal, an
    // angle or offset that is not finite, an offset outside 32-bit integers, a negative threshold.
    static bool decodeCalibration(const QString& text, CalibrationRecord* record);
    // A sensor-pixel point as the integer record fields take it; false (and nothing written) for a
    // point that is not finite or does not fit 32-bit integers.
    static bool roundedOffset(const QPointF& point, qint32* x, qint32* y);

public slots:
    void set_state(int state);
    void reset_state() { set_state(Stoped); }
    void set_session(Session* session);
    void sessionDestroyed();
    void set_device(KavriQZBase* device);
    void deviceDestroyed();
    void set_testDeviceMode(bool v);
    void reset_testDeviceMode() { set_testDeviceMode(false); }
    void set_minSecondsBetweenShots(double v);
    void reset_minSecondsBetweenShots() { set_minSecondsBetweenShots(0.25); }
    void set_currentTrace(Trace* trace);
    void currentTraceDestroyed();
    void set_maxShotsPerAiming(int v);
    void reset_maxShotsPerAiming() { set_maxShotsPerAiming(1); }
    void set_correctionShot(Shot* shot);
    void correctionShotDestroyed();
    void set_correctionPoint(const QPointF& v);
    void reset_correctionPoint() { set_correctionPoint(QPointF(0, 0)); }
    void set_filterForeignShots(bool v);
    void reset_filterForeignShots() { set_filterForeignShots(false); }
    void set_ultraSensitiveTriggerMode(bool v);
    void reset_ultraSensitiveTriggerMode() { set_ultraSensitiveTriggerMode(false); }
    void set_calibrationPreviewExposureController(ExposureController* controller);
    void calibrationPreviewExposureControllerDestroyed();
    void set_calibrationPreviewModeGain(uchar v);
    void reset_calibrationPreviewModeGain() { set_calibrationPreviewModeGain(64); }
    void set_calibrationPreviewModeShutter(ushort v);
    void reset_calibrationPreviewModeShutter() { set_calibrationPreviewModeShutter(100); }
    void set_calibrationAngle(double v);
    void reset_calibrationAngle() { set_calibrationAngle(0); }
    void set_calibrationOffset(const QPointF& v);
    void reset_calibrationOffset() { set_calibrationOffset(QPointF(376, 240)); }
    void set_previousCalibrationOffset(const QPointF& v);
    void reset_previousCalibrationOffset() { set_previousCalibrationOffset(QPointF(376, 240)); }
    void set_calibrationCurrentAiming(CalibrationAiming* aiming);
    void calibrationCurrentAimingDestroyed();
    void set_microphoneThreshold(int v);
    void reset_microphoneThreshold() { set_microphoneThreshold(15); }

signals:
    // Carries the previous state as well, which stateChanged does not, and has the same parameters
    // as _onStateJustChanged.
    void stateJustChanged(HardwareData::State state, HardwareData::State previousValue);
    void stateChanged(HardwareData::State state);
    void sessionPreChanged(Session* session);
    void sessionChanged(Session* session);
    void unsupportedTargetChanged(bool unsupportedTarget);
    void devicePreChanged(KavriQZBase* device);
    void deviceChanged(KavriQZBase* device);
    void devicePowerOffTimerSecChanged(int devicePowerOffTimerSec);
    void testDeviceModeChanged(bool testDeviceMode);
    void minSecondsBetweenShotsChanged(double minSecondsBetweenShots);
    void currentTracePreChanged(Trace* currentTrace);
    void currentTraceChanged(Trace* currentTrace);
    void maxShotsPerAimingChanged(int maxShotsPerAiming);
    void waitingForTargetExitChanged(bool waitingForTargetExit);
    void correctionAllowedChanged(bool correctionAllowed);
    void correctionModeChanged(bool correctionMode);
    void correctionShotPreChanged(Shot* correctionShot);
    void correctionShotChanged(Shot* correctionShot);
    void correctionShotHwAngleChanged(double correctionShotHwAngle);
    void correctionPointChanged(QPointF correctionPoint);
    void filterForeignShotsChanged(bool filterForeignShots);
    void ultraSensitiveTriggerModeChanged(bool ultraSensitiveTriggerMode);
    void scanningForIpDeviceChanged(bool scanningForIpDevice);
    void serialNumberChanged(QString serialNumber);
    void calibrationSensitiveDiameterInPixelsChanged(int calibrationSensitiveDiameterInPixels);
    void calibrationPreviewExposureControllerPreChanged(ExposureController* controller);
    void calibrationPreviewExposureControllerChanged(ExposureController* controller);
    void calibrationPreviewImageChanged(QImage calibrationPreviewImage);
    void calibrationPreviewModeGainChanged(uchar calibrationPreviewModeGain);
    void calibrationPreviewModeShutterChanged(ushort calibrationPreviewModeShutter);
    void calibrationPreviewWithinTargetChanged(bool calibrationPreviewWithinTarget);
    void calibrationPreviewShotHitChanged(bool calibrationPreviewShotHit);
    void calibrationPreviewShotImageChanged(QImage calibrationPreviewShotImage);
    void calibrationPreviewShotAngleChanged(double calibrationPreviewShotAngle);
    void calibrationAngleChanged(double calibrationAngle);
    void calibrationOffsetChanged(QPointF calibrationOffset);
    void calibrationRestoredChanged(bool calibrationRestored);
    void calibrationStoredChanged(bool calibrationStored);
    void previousCalibrationOffsetChanged(QPointF previousCalibrationOffset);
    void calibrationCurrentAimingPreChanged(CalibrationAiming* aiming);
    void calibrationCurrentAimingChanged(CalibrationAiming* aiming);
    void calibrationAverageAngleChanged(double calibrationAverageAngle);
    void calibrationAveragePointChanged(QPointF calibrationAveragePoint);
    void calibrationAverageHwPointChanged(QPointF calibrationAverageHwPoint);
    void microphoneThresholdChanged(int microphoneThreshold);
    void microphoneChanged(int microphone);
    void microphoneSlowChanged(int microphoneSlow);
    void lastPointHwAngleChanged(double lastPointHwAngle);
    void angleChanged(double angle);
    void targetVisibleChanged(bool targetVisible);
    void previousSampleImageFoundChanged(bool previousSampleImageFound);
    void previousSampleImageOutOfZoneChanged(bool previousSampleImageOutOfZone);
    void pixelsPerMmChanged(double pixelsPerMm);

    void calibrationShot();
    void calibrationPreviewShot();
    void calibrationPreviewShotOutside();
    void aimingStarted();
    void shotDetected();
    void shot(Shot* shot);
    void targetShifted(bool left);
    void aimingEnded();
    void targetExit();

private:
    void _onStateJustChanged(State state, State previous);
    void _onScanningChanged(bool scanning);
    void _onSessionChanged(Session* session);
    void _onDeviceChanged(KavriQZBase* device);
    void _onPowerSupplyFrequencyChanged();
    // Writes the record again only while m_calibrationStored is true, which both a successful
    // store and a successful restore set; whether that write succeeds is not checked here.
    void _saveCalibrationIfStored();
    void _updateScanning();
    void _dropDevice();
    // Closes a trace that an interruption (leaving Shooting, losing the sensor, a record without
    // aiming) leaves open, so that no later aiming extends it; true if one was open.
    bool _closeInterruptedTrace();
    void _writeOffsetToDevice();
    void _resetCurrentCalibrationAiming();
    void _clearCalibrationAimings();

    // Private writers for read-only properties; only this class calls them.
    void _update_scanningForIpDevice(bool v);
    void _update_waitingForTargetExit(bool v);
    void _update_correctionAllowed(bool v);
    void _update_correctionMode(bool v);
    void _update_correctionShotHwAngle(double v);
    void _update_unsupportedTarget(bool v);
    void _update_targetVisible(bool v);
    void _update_microphone(int v);
    void _update_microphoneSlow(int v);
    void _update_lastPointHwAngle(double v);
    void _update_angle(double v);
    void _update_pixelsPerMm(double v);
    void _update_calibrationPreviewImage(const QImage& v);
    void _update_calibrationPreviewWithinTarget(bool v);
    void _update_calibrationPreviewShotHit(bool v);
    void _update_calibrationPreviewShotImage(const QImage& v);
    void _update_calibrationPreviewShotAngle(double v);

    // Sample processing.
    struct Derived {
        bool visible = false;
        bool spaced = false; // far enough from the last accepted shot
        bool hit = false;
        bool trigger = false;
    };
    void _pushMicrophone(qint64 time, int level);
    bool _shotSpaced(quint32 counter) const;
    void _acceptShotCounter(quint32 counter);
    double _filteredAngle(double raw);
    void _calibrationSample(const KavriQZBase::Sample& s, const Derived& d);
    void _previewSample(const KavriQZBase::Sample& s, const Derived& d);
    void _shootingSample(const KavriQZBase::Sample& s, const Derived& d);
    void _shootingLostSample(const KavriQZBase::Sample& s, const Derived& d);
    // Starts a trace at time, but never before the end of the session's last trace.
    bool _startTrace(qint64 time);
    // Holds the open trace's last point over the slots of its time axis that the stream skipped
    // before a sample at time; false when the gap is too long to be one aiming.
    bool _bridgeGap(qint64 time);
    // Ends the aiming of the open trace; true if one was open.
    bool _closeTrace();
    bool _shotAllowed(const Derived& d) const;
    // Samples a trace keeps before its first shot at this rate: the last B seconds and the shot's.
    qint64 _keptBeforeShot(int rate) const;
    void _recordShot(quint32 counter, bool visiblePath, double hwAngle);
    // Calibration, its preview and shooting: the states in which the sensor is started.
    static bool _activeState(State state);
    bool _processing() const;

    // The initializers below repeat the values the reset_ slots write, for example 0.25 seconds
    // between shots, 1 shot per aiming, gain 64, shutter 100, offsets {376, 240} and threshold 15.
    // A change on one side needs the same change on the other, or a new object and a reset one
    // would differ.
    State m_state = Stoped;
    QPointer<Session> m_session;
    bool m_unsupportedTarget = false;
    QPointer<KavriQZBase> m_device;
    // Starts at -1 and has no WRITE, so only update_devicePowerOffTimerSec changes it.
    int m_devicePowerOffTimerSec = -1;
    bool m_testDeviceMode = false;
    double m_minSecondsBetweenShots = 0.25;
    QPointer<Trace> m_currentTrace;
    qint64 m_streamTime = 0;
    int m_maxShotsPerAiming = 1;
    bool m_waitingForTargetExit = false;
    bool m_correctionAllowed = false;
    bool m_correctionMode = false;
    QPointer<Shot> m_correctionShot;
    // NaN marks "no value yet" here and in m_lastPointHwAngle, m_pixelsPerMm and _heldAngle. NaN
    // compares unequal to every number and to itself, so an equality test for change never holds
    // for it, and a test for "unset" has to use std::isnan.
    double m_correctionShotHwAngle = std::numeric_limits<double>::quiet_NaN();
    QPointF m_correctionPoint;
    bool m_filterForeignShots = false;
    bool m_ultraSensitiveTriggerMode = false;
    bool m_scanningForIpDevice = false;
    QString m_serialNumber;
    int m_calibrationSensitiveDiameterInPixels = 0;
    QPointer<ExposureController> m_calibrationPreviewExposureController;
    QImage m_calibrationPreviewImage;
    uchar m_calibrationPreviewModeGain = 64;
    ushort m_calibrationPreviewModeShutter = 100;
    bool m_calibrationPreviewWithinTarget = false;
    bool m_calibrationPreviewShotHit = false;
    QImage m_calibrationPreviewShotImage;
    double m_calibrationPreviewShotAngle = 0;
    double m_calibrationAngle = 0;
    QPointF m_calibrationOffset { 376, 240 };
    bool m_calibrationRestored = false;
    bool m_calibrationStored = false;
    QPointF m_previousCalibrationOffset { 376, 240 };
    QPointer<CalibrationAiming> m_calibrationCurrentAiming;
    // A plain pointer that starts null, so calibrationAimings() returns null until it is set;
    // unlike the QPointer members, it does not clear itself if the model is destroyed.
    QQmlObjectListModel<CalibrationAiming>* m_calibrationAimings = nullptr;
    double m_calibrationAverageAngle = 0;
    QPointF m_calibrationAveragePoint;
    QPointF m_calibrationAverageHwPoint;
    int m_microphoneThreshold = 15;
    int m_microphone = 0;
    int m_microphoneSlow = 0;
    double m_lastPointHwAngle = std::numeric_limits<double>::quiet_NaN();
    double m_angle = 0;
    bool m_targetVisible = false;
    bool m_previousSampleImageFound = false;
    bool m_previousSampleImageOutOfZone = false;
    double m_pixelsPerMm = std::numeric_limits<double>::quiet_NaN();

    QPointer<HardwareHost> m_host;
    // The host whose network search this session holds, so that it releases the same one.
    QPointer<HardwareHost> m_searchHost;

    ChebFilter _angleFilter;
    double _heldAngle = std::numeric_limits<double>::quiet_NaN();
    // Sensor counters are 32-bit unsigned, so a distance taken as later minus earlier in quint32
    // stays right across a wrap; for example, 3 − 4294967295 gives 4.
    quint32 _lastVisibleCounter = 0;
    quint32 _lastShotCounter = 0;
    // Until the first accepted shot there is no shot to keep a distance from: a sensor's counter
    // starts near 0, and the spacing test against an initial 0 would refuse its first shots.
    bool _shotCounterValid = false;
    // Microphone levels of the last second (ms, level), and those that can still be the largest in
    // it: each is larger than every later one, so the front is the largest in the window.
    std::deque<std::pair<qint64, int>> _microphoneHistory;
    // A serial, unlike a time in milliseconds, tells apart two levels pushed in the same
    // millisecond.
    std::deque<std::pair<quint64, int>> _microphonePeaks; // (serial, level)
    quint64 _microphoneSerial = 0;
    // The last output of the angle filter, given again for a sample without an angle.
    double _lastFilteredAngle = 0;
    std::deque<std::pair<qint64, QImage>> _previewHistory;
    std::deque<std::pair<qint64, double>> _angleHistory;
    bool _firstDevice = true;
    bool _wirelessDevice = false;
};
