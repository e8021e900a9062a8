#pragma once

#include "devices/bytevector.h"
#include "devices/sampleclock.h"
#include "devices/usbdevice.h"
#include "devices/vendorrequest.h"
#include "targets/property.h"

#include <QImage>
#include <QLoggingCategory>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstring>

Q_DECLARE_LOGGING_CATEGORY(qzLog)

namespace kq {

// Little-endian fields of sensor replies, read at byte offset o.
inline quint16 le16(const ByteVector& b, int o)
{
    return quint16(b.at(o) | (b.at(o + 1) << 8));
}

inline quint32 le32(const ByteVector& b, int o)
{
    return quint32(b.at(o)) | (quint32(b.at(o + 1)) << 8) | (quint32(b.at(o + 2)) << 16) | (quint32(b.at(o + 3)) << 24);
}

// A packet header of N bytes kept verbatim as the sensor sent it; little-endian fields.
template <int N> struct RawHeader {
    static constexpr int Size = N;
    std::array<quint8, Size> raw {};

    quint16 u16(int o) const { return quint16(raw[o] | (raw[o + 1] << 8)); }
    quint32 u32(int o) const
    {
        return quint32(raw[o]) | (quint32(raw[o + 1]) << 8) | (quint32(raw[o + 2]) << 16) | (quint32(raw[o + 3]) << 24);
    }
    float f32(int o) const
    {
        const quint32 bits = u32(o);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
};

} // namespace kq

// What the rest of the program sees of a sensor, whatever its model and link: the bound transport,
// identification, versions and health, firmware-update progress, and the sample stream. Both the
// wired (KavriQZ) and the wireless driver derive from it. Everything runs on the GUI thread.
//
// Besides the operations every driver shares, the base offers its derived drivers:
// - m_sampleClock: the time of each sample and no-aiming record, from the sensor's counter
//   anchored to the receive times;
// - _emitSample(): the ignore-window and flowReset rule for one decoded sample;
// - _firmwareUpdateImageUsable(): asked by forceFirmwareUpdateAvailable() before it offers an
//   update, so that no update is offered that could only fail half-way (default: true);
// - _reportError(): sets `error` and puts an Error entry into the application's event log;
// - _storeDevice(): stores (or clears) the bound transport and resets the driver when it is destroyed;
// - _dropAssembly(): forgets the packet being reassembled;
// - _send(): one request at a time through the _sendAsync() hook (default: the USB transport);
// - _scheduleSync(), _cancelSync(), _reportSyncError(), _syncSucceeded(): the bookkeeping around
//   each driver's own synchronisation stages;
// - _forEachUsbFrame(), _showPreview(), _wrapAngle(), _tiltAngle(): the parts of the sample
//   stream both sensors send alike.
// The change operations update_<name>() exist for every property, not only those drivers share.
class KavriQZBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* device READ device WRITE set_device NOTIFY deviceChanged)
    Q_PROPERTY(UsbDevice* usbDevice READ usbDevice NOTIFY deviceChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    Q_PROPERTY(bool adjustMode READ adjustMode NOTIFY adjustModeChanged)
    Q_PROPERTY(bool mainMode READ mainMode NOTIFY mainModeChanged)
    Q_PROPERTY(bool previewMode READ previewMode NOTIFY previewModeChanged)
    Q_PROPERTY(ushort hardwareProduct READ hardwareProduct NOTIFY hardwareProductChanged)
    Q_PROPERTY(bool stub READ stub NOTIFY stubChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(double updateProgress READ updateProgress NOTIFY updateProgressChanged)
    Q_PROPERTY(QString updateStatusText READ updateStatusText NOTIFY updateStatusTextChanged)
    Q_PROPERTY(int hardwareVersion READ hardwareVersion NOTIFY hardwareVersionChanged)
    Q_PROPERTY(int firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(int firmwareMinorVersion READ firmwareMinorVersion NOTIFY firmwareMinorVersionChanged)
    Q_PROPERTY(int firmwareStubVersion READ firmwareStubVersion NOTIFY firmwareStubVersionChanged)
    Q_PROPERTY(int firmwareWiFiVersion READ firmwareWiFiVersion NOTIFY firmwareWiFiVersionChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(int protocolVersionMajor READ protocolVersionMajor NOTIFY protocolVersionMajorChanged)
    Q_PROPERTY(int protocolVersionMinor READ protocolVersionMinor NOTIFY protocolVersionMinorChanged)
    Q_PROPERTY(int hardwareModel READ hardwareModel NOTIFY hardwareModelChanged)
    Q_PROPERTY(double focus READ focus NOTIFY focusChanged)
    Q_PROPERTY(QPoint opticalCenter READ opticalCenter NOTIFY opticalCenterChanged)
    Q_PROPERTY(uint calibratedDistance READ calibratedDistance NOTIFY calibratedDistanceChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool unsupportedHardware READ unsupportedHardware NOTIFY unsupportedHardwareChanged)
    Q_PROPERTY(bool unsupportedTarget READ unsupportedTarget NOTIFY unsupportedTargetChanged)
    Q_PROPERTY(bool hardwareServiceRequired READ hardwareServiceRequired NOTIFY hardwareServiceRequiredChanged)
    Q_PROPERTY(
        bool firmwareStubUpdateAvailable READ firmwareStubUpdateAvailable NOTIFY firmwareStubUpdateAvailableChanged)
    Q_PROPERTY(bool firmwareUpdateAvailable READ firmwareUpdateAvailable NOTIFY firmwareUpdateAvailableChanged)
    Q_PROPERTY(
        bool firmwareWiFiUpdateAvailable READ firmwareWiFiUpdateAvailable NOTIFY firmwareWiFiUpdateAvailableChanged)
    Q_PROPERTY(int firmwareStubUpdateVersion READ firmwareStubUpdateVersion NOTIFY firmwareStubUpdateVersionChanged)
    Q_PROPERTY(int firmwareUpdateVersion READ firmwareUpdateVersion NOTIFY firmwareUpdateVersionChanged)
    Q_PROPERTY(int firmwareWiFiUpdateVersion READ firmwareWiFiUpdateVersion NOTIFY firmwareWiFiUpdateVersionChanged)
    Q_PROPERTY(
        bool firmwareStubUpgradeRequired READ firmwareStubUpgradeRequired NOTIFY firmwareStubUpgradeRequiredChanged)
    Q_PROPERTY(bool firmwareUpgradeRequired READ firmwareUpgradeRequired NOTIFY firmwareUpgradeRequiredChanged)
    Q_PROPERTY(
        bool firmwareWiFiUpgradeRequired READ firmwareWiFiUpgradeRequired NOTIFY firmwareWiFiUpgradeRequiredChanged)
    Q_PROPERTY(bool softwareUpgradeRecommended READ softwareUpgradeRecommended NOTIFY softwareUpgradeRecommendedChanged)
    Q_PROPERTY(bool softwareUpgradeRequired READ softwareUpgradeRequired NOTIFY softwareUpgradeRequiredChanged)
    Q_PROPERTY(bool isDistanceCalibrated READ isDistanceCalibrated NOTIFY isDistanceCalibratedChanged)
    Q_PROPERTY(QImage preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(int microphone READ microphone NOTIFY microphoneChanged)
    Q_PROPERTY(bool usbPowered READ usbPowered NOTIFY usbPoweredChanged)
    Q_PROPERTY(int charge READ charge NOTIFY chargeChanged)
    Q_PROPERTY(bool charging READ charging NOTIFY chargingChanged)
    Q_PROPERTY(int powerOffTimerSec READ powerOffTimerSec NOTIFY powerOffTimerSecChanged)
    Q_PROPERTY(double voltage READ voltage NOTIFY voltageChanged)
    Q_PROPERTY(double temperature READ temperature NOTIFY temperatureChanged)
    Q_PROPERTY(int calibrationSensitiveDiameterInPixels READ calibrationSensitiveDiameterInPixels NOTIFY
            calibrationSensitiveDiameterInPixelsChanged)

public:
    // One decoded aiming sample, as both drivers emit it.
    //
    // The aiming processing (HardwareData) calls some of these fields by other names:
    //     targetVisible       pointValid
    //     targetLost          aimingExit
    //     targetShiftedRight  shiftedRight
    //     targetShiftedLeft   shiftedLeft
    //     hitLevel            ownShotLevel
    //     motionLevel         holdLevel
    // and shows imageFound and imageOutOfZone of the previous sample as its
    // previousSampleImageFound and previousSampleImageOutOfZone.
    struct Sample {
        // ms since the Unix epoch: when the sensor took the sample (the receive time of the carrying
        // data, spaced by the counter; see SampleClock). The drivers fill it in on the steady clock;
        // _emitSample() hands it out on the wall clock.
        qint64 time = 0;
        quint32 counter = 0; // sensor sample clock, 5 ticks per millisecond
        bool imageFound = false;
        bool targetLost = false; // aimingExit: the sensor reports the aim lost
        bool imageOutOfZone = false;
        bool targetShiftedRight = false; // shiftedRight
        bool targetShiftedLeft = false; // shiftedLeft
        bool targetVisible = false; // pointValid: imageFound, and angle, x and y are numbers
        qint32 status = 0;
        double angle = 0; // cant, radians in [-pi, pi]
        double tilt = 0; // radians in [-pi/2, pi/2]
        double x = 0; // sensor pixels
        double y = 0;
        qint32 microphone = 0;
        quint32 hitLevel = 0; // ownShotLevel: a filtered microphone hit below 750 is foreign
        quint32 motionLevel = 0; // holdLevel: above 1000 the previous angle is kept
        quint8 gain = 0;
        quint16 shutter = 0;
    };

    // A report that the sensor does not see the target (wireless sensor only).
    struct NoAiming {
        qint64 time = 0;
        quint32 counter = 0;
        qint32 status = 0;
        double angle = 0;
        double tilt = 0;
        qint32 microphone = 0;
        qint32 powerOffTimerSec = 0;
    };

    explicit KavriQZBase(QObject* parent = nullptr);
    ~KavriQZBase() override;

    QObject* device() const { return m_device.data(); }
    UsbDevice* usbDevice() const;
    bool connected() const { return m_connected; }
    bool error() const { return m_error; }
    bool initialized() const { return m_initialized; }
    bool started() const { return m_started; }
    bool adjustMode() const { return m_adjustMode; }
    bool mainMode() const { return m_mainMode; }
    bool previewMode() const { return m_previewMode; }
    ushort hardwareProduct() const { return m_hardwareProduct; }
    bool stub() const { return m_stub; }
    bool updating() const { return m_updating; }
    double updateProgress() const { return m_updateProgress; }
    QString updateStatusText() const { return m_updateStatusText; }
    int hardwareVersion() const { return m_hardwareVersion; }
    int firmwareVersion() const { return m_firmwareVersion; }
    int firmwareMinorVersion() const { return m_firmwareMinorVersion; }
    int firmwareStubVersion() const { return m_firmwareStubVersion; }
    int firmwareWiFiVersion() const { return m_firmwareWiFiVersion; }
    QString serialNumber() const { return m_serialNumber; }
    int protocolVersionMajor() const { return m_protocolVersionMajor; }
    int protocolVersionMinor() const { return m_protocolVersionMinor; }
    int hardwareModel() const { return m_hardwareModel; }
    double focus() const { return m_focus; }
    QPoint opticalCenter() const { return m_opticalCenter; }
    uint calibratedDistance() const { return m_calibratedDistance; }
    QString name() const { return m_name; }
    bool unsupportedHardware() const { return m_unsupportedHardware; }
    bool unsupportedTarget() const { return m_unsupportedTarget; }
    bool hardwareServiceRequired() const { return m_hardwareServiceRequired; }
    bool firmwareStubUpdateAvailable() const { return m_firmwareStubUpdateAvailable; }
    bool firmwareUpdateAvailable() const { return m_firmwareUpdateAvailable; }
    bool firmwareWiFiUpdateAvailable() const { return m_firmwareWiFiUpdateAvailable; }
    int firmwareStubUpdateVersion() const { return m_firmwareStubUpdateVersion; }
    int firmwareUpdateVersion() const { return m_firmwareUpdateVersion; }
    int firmwareWiFiUpdateVersion() const { return m_firmwareWiFiUpdateVersion; }
    bool firmwareStubUpgradeRequired() const { return m_firmwareStubUpgradeRequired; }
    bool firmwareUpgradeRequired() const { return m_firmwareUpgradeRequired; }
    bool firmwareWiFiUpgradeRequired() const { return m_firmwareWiFiUpgradeRequired; }
    bool softwareUpgradeRecommended() const { return m_softwareUpgradeRecommended; }
    bool softwareUpgradeRequired() const { return m_softwareUpgradeRequired; }
    bool isDistanceCalibrated() const { return m_isDistanceCalibrated; }
    QImage preview() const { return m_preview; }
    int microphone() const { return m_microphone; }
    bool usbPowered() const { return m_usbPowered; }
    int charge() const { return m_charge; }
    bool charging() const { return m_charging; }
    int powerOffTimerSec() const { return m_powerOffTimerSec; }
    double voltage() const { return m_voltage; }
    double temperature() const { return m_temperature; }
    int calibrationSensitiveDiameterInPixels() const { return m_calibrationSensitiveDiameterInPixels; }

    static int _sensorPosition(ushort a, ushort b, ushort c);
    // An angle in radians brought into [-pi, pi]; NaN stays NaN.
    static double _wrapAngle(double angle);
    // Tilt from the vertical acceleration reading (2048 = level, 1000 counts per g), radians.
    static double _tiltAngle(quint16 reading);

    // Change operations of the drivers: each stores and notifies only on a real change (doubles
    // through equal<double>; NaN stays NaN without a notification).
    void update_connected(bool v) { change(m_connected, v, &KavriQZBase::connectedChanged); }
    void update_error(bool v) { change(m_error, v, &KavriQZBase::errorChanged); }
    void update_initialized(bool v) { change(m_initialized, v, &KavriQZBase::initializedChanged); }
    void update_started(bool v) { change(m_started, v, &KavriQZBase::startedChanged); }
    void update_adjustMode(bool v) { change(m_adjustMode, v, &KavriQZBase::adjustModeChanged); }
    void update_mainMode(bool v) { change(m_mainMode, v, &KavriQZBase::mainModeChanged); }
    void update_previewMode(bool v) { change(m_previewMode, v, &KavriQZBase::previewModeChanged); }
    void update_hardwareProduct(ushort v) { change(m_hardwareProduct, v, &KavriQZBase::hardwareProductChanged); }
    void update_stub(bool v) { change(m_stub, v, &KavriQZBase::stubChanged); }
    void update_updating(bool v) { change(m_updating, v, &KavriQZBase::updatingChanged); }
    void update_updateProgress(double v) { change(m_updateProgress, v, &KavriQZBase::updateProgressChanged); }
    void update_updateStatusText(const QString& v)
    {
        change(m_updateStatusText, v, &KavriQZBase::updateStatusTextChanged);
    }
    void update_hardwareVersion(int v) { change(m_hardwareVersion, v, &KavriQZBase::hardwareVersionChanged); }
    void update_firmwareVersion(int v) { change(m_firmwareVersion, v, &KavriQZBase::firmwareVersionChanged); }
    void update_firmwareMinorVersion(int v)
    {
        change(m_firmwareMinorVersion, v, &KavriQZBase::firmwareMinorVersionChanged);
    }
    void update_firmwareStubVersion(int v)
    {
        change(m_firmwareStubVersion, v, &KavriQZBase::firmwareStubVersionChanged);
    }
    void update_firmwareWiFiVersion(int v)
    {
        change(m_firmwareWiFiVersion, v, &KavriQZBase::firmwareWiFiVersionChanged);
    }
    void update_serialNumber(const QString& v) { change(m_serialNumber, v, &KavriQZBase::serialNumberChanged); }
    void update_protocolVersionMajor(int v)
    {
        change(m_protocolVersionMajor, v, &KavriQZBase::protocolVersionMajorChanged);
    }
    void update_protocolVersionMinor(int v)
    {
        change(m_protocolVersionMinor, v, &KavriQZBase::protocolVersionMinorChanged);
    }
    void update_hardwareModel(int v) { change(m_hardwareModel, v, &KavriQZBase::hardwareModelChanged); }
    void update_focus(double v) { change(m_focus, v, &KavriQZBase::focusChanged); }
    void update_opticalCenter(const QPoint& v) { change(m_opticalCenter, v, &KavriQZBase::opticalCenterChanged); }
    void update_calibratedDistance(uint v) { change(m_calibratedDistance, v, &KavriQZBase::calibratedDistanceChanged); }
    void update_name(const QString& v) { change(m_name, v, &KavriQZBase::nameChanged); }
    void update_unsupportedHardware(bool v)
    {
        change(m_unsupportedHardware, v, &KavriQZBase::unsupportedHardwareChanged);
    }
    void update_unsupportedTarget(bool v) { change(m_unsupportedTarget, v, &KavriQZBase::unsupportedTargetChanged); }
    void update_hardwareServiceRequired(bool v)
    {
        change(m_hardwareServiceRequired, v, &KavriQZBase::hardwareServiceRequiredChanged);
    }
    void update_firmwareStubUpdateAvailable(bool v)
    {
        change(m_firmwareStubUpdateAvailable, v, &KavriQZBase::firmwareStubUpdateAvailableChanged);
    }
    void update_firmwareUpdateAvailable(bool v)
    {
        change(m_firmwareUpdateAvailable, v, &KavriQZBase::firmwareUpdateAvailableChanged);
    }
    void update_firmwareWiFiUpdateAvailable(bool v)
    {
        change(m_firmwareWiFiUpdateAvailable, v, &KavriQZBase::firmwareWiFiUpdateAvailableChanged);
    }
    void update_firmwareStubUpdateVersion(int v)
    {
        change(m_firmwareStubUpdateVersion, v, &KavriQZBase::firmwareStubUpdateVersionChanged);
    }
    void update_firmwareUpdateVersion(int v)
    {
        change(m_firmwareUpdateVersion, v, &KavriQZBase::firmwareUpdateVersionChanged);
    }
    void update_firmwareWiFiUpdateVersion(int v)
    {
        change(m_firmwareWiFiUpdateVersion, v, &KavriQZBase::firmwareWiFiUpdateVersionChanged);
    }
    void update_firmwareStubUpgradeRequired(bool v)
    {
        change(m_firmwareStubUpgradeRequired, v, &KavriQZBase::firmwareStubUpgradeRequiredChanged);
    }
    void update_firmwareUpgradeRequired(bool v)
    {
        change(m_firmwareUpgradeRequired, v, &KavriQZBase::firmwareUpgradeRequiredChanged);
    }
    void update_firmwareWiFiUpgradeRequired(bool v)
    {
        change(m_firmwareWiFiUpgradeRequired, v, &KavriQZBase::firmwareWiFiUpgradeRequiredChanged);
    }
    void update_softwareUpgradeRecommended(bool v)
    {
        change(m_softwareUpgradeRecommended, v, &KavriQZBase::softwareUpgradeRecommendedChanged);
    }
    void update_softwareUpgradeRequired(bool v)
    {
        change(m_softwareUpgradeRequired, v, &KavriQZBase::softwareUpgradeRequiredChanged);
    }
    void update_isDistanceCalibrated(bool v)
    {
        change(m_isDistanceCalibrated, v, &KavriQZBase::isDistanceCalibratedChanged);
    }
    void update_preview(const QImage& v) { change(m_preview, v, &KavriQZBase::previewChanged); }
    void update_microphone(int v) { change(m_microphone, v, &KavriQZBase::microphoneChanged); }
    void update_usbPowered(bool v) { change(m_usbPowered, v, &KavriQZBase::usbPoweredChanged); }
    void update_charge(int v) { change(m_charge, v, &KavriQZBase::chargeChanged); }
    void update_charging(bool v) { change(m_charging, v, &KavriQZBase::chargingChanged); }
    void update_powerOffTimerSec(int v) { change(m_powerOffTimerSec, v, &KavriQZBase::powerOffTimerSecChanged); }
    void update_voltage(double v) { change(m_voltage, v, &KavriQZBase::voltageChanged); }
    void update_temperature(double v) { change(m_temperature, v, &KavriQZBase::temperatureChanged); }
    void update_calibrationSensitiveDiameterInPixels(int v)
    {
        change(m_calibrationSensitiveDiameterInPixels, v, &KavriQZBase::calibrationSensitiveDiameterInPixelsChanged);
    }
    void reset_updateProgress() { update_updateProgress(-1); }
    void reset_updateStatusText() { update_updateStatusText(QString()); }

public slots:
    virtual void set_device(QObject* device) = 0;
    virtual void _reset();
    virtual void _startUpdateFirmware() = 0;

    void updateFirmware();
    void forceFirmwareUpdateAvailable();

signals:
    void requestError();
    void requestResponseError();
    void deviceChanged();
    void flowReset();
    void sample(KavriQZBase::Sample sample);
    void noAiming(KavriQZBase::NoAiming sample);

    void connectedChanged(bool connected);
    void errorChanged(bool error);
    void initializedChanged(bool initialized);
    void startedChanged(bool started);
    void adjustModeChanged(bool adjustMode);
    void mainModeChanged(bool mainMode);
    void previewModeChanged(bool previewMode);
    void hardwareProductChanged(ushort hardwareProduct);
    void stubChanged(bool stub);
    void updatingChanged(bool updating);
    void updateProgressChanged(double updateProgress);
    void updateStatusTextChanged(const QString& updateStatusText);
    void hardwareVersionChanged(int hardwareVersion);
    void firmwareVersionChanged(int firmwareVersion);
    void firmwareMinorVersionChanged(int firmwareMinorVersion);
    void firmwareStubVersionChanged(int firmwareStubVersion);
    void firmwareWiFiVersionChanged(int firmwareWiFiVersion);
    void serialNumberChanged(const QString& serialNumber);
    void protocolVersionMajorChanged(int protocolVersionMajor);
    void protocolVersionMinorChanged(int protocolVersionMinor);
    void hardwareModelChanged(int hardwareModel);
    void focusChanged(double focus);
    void opticalCenterChanged(const QPoint& opticalCenter);
    void calibratedDistanceChanged(uint calibratedDistance);
    void nameChanged(const QString& name);
    void unsupportedHardwareChanged(bool unsupportedHardware);
    void unsupportedTargetChanged(bool unsupportedTarget);
    void hardwareServiceRequiredChanged(bool hardwareServiceRequired);
    void firmwareStubUpdateAvailableChanged(bool firmwareStubUpdateAvailable);
    void firmwareUpdateAvailableChanged(bool firmwareUpdateAvailable);
    void firmwareWiFiUpdateAvailableChanged(bool firmwareWiFiUpdateAvailable);
    void firmwareStubUpdateVersionChanged(int firmwareStubUpdateVersion);
    void firmwareUpdateVersionChanged(int firmwareUpdateVersion);
    void firmwareWiFiUpdateVersionChanged(int firmwareWiFiUpdateVersion);
    void firmwareStubUpgradeRequiredChanged(bool firmwareStubUpgradeRequired);
    void firmwareUpgradeRequiredChanged(bool firmwareUpgradeRequired);
    void firmwareWiFiUpgradeRequiredChanged(bool firmwareWiFiUpgradeRequired);
    void softwareUpgradeRecommendedChanged(bool softwareUpgradeRecommended);
    void softwareUpgradeRequiredChanged(bool softwareUpgradeRequired);
    void isDistanceCalibratedChanged(bool isDistanceCalibrated);
    void previewChanged(const QImage& preview);
    void microphoneChanged(int microphone);
    void usbPoweredChanged(bool usbPowered);
    void chargeChanged(int charge);
    void chargingChanged(bool charging);
    void powerOffTimerSecChanged(int powerOffTimerSec);
    void voltageChanged(double voltage);
    void temperatureChanged(double temperature);
    void calibrationSensitiveDiameterInPixelsChanged(int calibrationSensitiveDiameterInPixels);

protected:
    void _ignoreData(int ms);
    // Emits sample (timed on the steady clock) under the ignore-window rule, named on the wall clock
    // and never timed before the record emitted before it; false when the sample fell into the window
    // and was dropped.
    bool _emitSample(const Sample& sample);
    virtual bool _firmwareUpdateImageUsable() const { return true; }
    void _reportError(const QString& text);

    // Stores device as the bound transport (or clears it) and emits deviceChanged(); a destroyed
    // device resets the driver and clears the binding.
    void _storeDevice(QObject* device);
    void _dropAssembly();

    // The bound transport when it is a USB device, else nullptr.
    UsbDeviceBase* _usbTransport() const;
    // Starts request without waiting for it; m_requestPending is set while its completion is due.
    bool _send(const VendorRequest& request);
    // Hands request to the bound transport; false when it could not be started (default: USB only).
    virtual bool _sendAsync(const VendorRequest& request);
    void _setPolling(bool enabled);
    // On unbinding: stops the sensor's stream with a synchronous request, then closes the device.
    static void _stopAndClose(UsbDeviceBase* usb);
    void _markUnsupportedHardware();

    // Runs the state-synchronisation step on the next turn of the event loop.
    void _scheduleSync();
    void _cancelSync();
    // The first failure of a synchronisation goes into the event log; later ones only keep `error`.
    void _reportSyncError(const QString& why);
    // A completed run clears the error that a failed one set.
    void _syncSucceeded();

    // Calls frame(offset, length) for each frame of a USB read: marker 0x88, u32 length, the frame.
    // A block that breaks the pattern ends the walk there.
    template <typename Frame> static void _forEachUsbFrame(const ByteVector& bytes, Frame frame);
    // Shows payload as the grey preview image of width x height; any other size clears the preview.
    void _showPreview(const ByteVector& payload, qint64 width, qint64 height);

    template <typename T> static bool store(T& member, const T& value) { return kq::assign(member, value); }
    static bool store(double& member, double value)
    {
        if (std::isnan(member) && std::isnan(value))
            return false;
        return kq::assign(member, value);
    }
    // store() and, on a real change, the notification: the whole of every update_<name>() above.
    template <typename T, typename Signal> void change(T& member, const T& value, Signal changed)
    {
        if (store(member, value))
            emit(this->*changed)(member);
    }

    QPointer<QObject> m_device;

    QTimer m_waitTimer; // single shot, interval 0: drives the state-synchronisation step
    bool m_syncScheduled = false;
    bool m_queuedState = false;
    bool m_requestPending = false;
    bool m_forceFullSync = true;
    bool m_syncErrorReported = false;

    // The drivers time every sample and no-aiming record by it before the ignore-window rule.
    SampleClock m_sampleClock;
    qint64 m_ignoreDeadline = 0; // on the steady clock (kq::StreamClock)
    bool m_flowResetPending = true;
    int m_droppedSamples = 0;

    bool m_assembling = false;
    quint8 m_expectedSequence = 255;
    qint64 m_packetTime = 0;
    ByteVector m_payload;

    qint64 m_voltageStart = 0;
    int m_voltageCount = 0;
    double m_voltageSum = 0;

private slots:
    void _deviceDestroyed();

private:
    bool m_connected = false;
    bool m_error = false;
    bool m_initialized = false;
    bool m_started = false;
    bool m_adjustMode = true;
    bool m_mainMode = false;
    bool m_previewMode = false;
    ushort m_hardwareProduct = 0;
    bool m_stub = false;
    bool m_updating = false;
    double m_updateProgress = -1;
    QString m_updateStatusText = QString();
    int m_hardwareVersion = 0;
    int m_firmwareVersion = 0;
    int m_firmwareMinorVersion = 0;
    int m_firmwareStubVersion = 65535;
    int m_firmwareWiFiVersion = 0;
    QString m_serialNumber = QString();
    int m_protocolVersionMajor = 0;
    int m_protocolVersionMinor = 0;
    int m_hardwareModel = 0;
    double m_focus = qQNaN();
    QPoint m_opticalCenter = QPoint();
    uint m_calibratedDistance = 0;
    QString m_name = QString();
    bool m_unsupportedHardware = false;
    bool m_unsupportedTarget = false;
    bool m_hardwareServiceRequired = false;
    bool m_firmwareStubUpdateAvailable = false;
    bool m_firmwareUpdateAvailable = false;
    bool m_firmwareWiFiUpdateAvailable = false;
    int m_firmwareStubUpdateVersion = 0;
    int m_firmwareUpdateVersion = 0;
    int m_firmwareWiFiUpdateVersion = 0;
    bool m_firmwareStubUpgradeRequired = false;
    bool m_firmwareUpgradeRequired = false;
    bool m_firmwareWiFiUpgradeRequired = false;
    bool m_softwareUpgradeRecommended = false;
    bool m_softwareUpgradeRequired = false;
    bool m_isDistanceCalibrated = false;
    QImage m_preview = QImage();
    int m_microphone = 0;
    bool m_usbPowered = false;
    int m_charge = -1;
    bool m_charging = false;
    int m_powerOffTimerSec = -1;
    double m_voltage = qQNaN();
    double m_temperature = qQNaN();
    int m_calibrationSensitiveDiameterInPixels = 0;
};

template <typename Frame> void KavriQZBase::_forEachUsbFrame(const ByteVector& bytes, Frame frame)
{
    int offset = 0;
    const int size = bytes.size();
    while (size - offset >= 5) {
        if (bytes.at(offset) != 0x88)
            return;
        const quint32 length = kq::le32(bytes, offset + 1);
        if (length == 0 || length > quint32(size - offset - 5))
            return;
        frame(offset + 5, int(length));
        offset += 5 + int(length);
    }
}

Q_DECLARE_METATYPE(KavriQZBase::Sample)
Q_DECLARE_METATYPE(KavriQZBase::NoAiming)
