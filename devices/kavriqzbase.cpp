/*
 * Shared base of the sensor drivers: it resets the published properties, sends vendor requests
 * through the bound transport, keeps the synchronisation bookkeeping, builds preview images and
 * passes decoded samples through the ignore window before emitting them. _reset() puts the
 * properties and the stream, assembly and sync state back to their unbound values, and it also
 * runs when the bound device is destroyed. Derived drivers implement set_device() and the firmware
 * update, and call the protected helpers from their own receive and sync paths.
 */
#include "devices/kavriqzbase.h"

#include "models/eventhook.h"

#include <QtMath>

Q_LOGGING_CATEGORY(qzLog, "qz", QtWarningMsg)

KavriQZBase::KavriQZBase(QObject* parent)
    : QObject(parent)
{
    // Registering the types by name lets Sample and NoAiming travel through queued signal
    // connections.
    qRegisterMetaType<KavriQZBase::Sample>("KavriQZBase::Sample");
    qRegisterMetaType<KavriQZBase::NoAiming>("KavriQZBase::NoAiming");
    // Single shot with interval 0 makes _scheduleSync() run the step on the next event-loop turn.
    // Several calls in one turn restart the timer, so they lead to one run.
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setInterval(0);
}

KavriQZBase::~KavriQZBase() = default;

UsbDevice* KavriQZBase::usbDevice() const
{
    return qobject_cast<UsbDevice*>(m_device.data());
}

void KavriQZBase::_reset()
{
    update_connected(false);
    update_error(false);
    update_initialized(false);
    update_started(false);
    update_adjustMode(true);
    update_mainMode(false);
    update_previewMode(false);
    update_hardwareProduct(0);
    update_stub(false);
    update_updating(false);
    update_updateProgress(-1);
    update_updateStatusText(QString());
    update_hardwareVersion(0);
    update_firmwareVersion(0);
    update_firmwareMinorVersion(0);
    update_firmwareStubVersion(65535);
    update_firmwareWiFiVersion(0);
    update_serialNumber(QString());
    update_protocolVersionMajor(0);
    update_protocolVersionMinor(0);
    update_hardwareModel(0);
    // NaN marks an unknown value; store() treats NaN to NaN as no change, so resetting an already
    // unknown focus emits nothing.
    update_focus(qQNaN());
    update_opticalCenter(QPoint());
    update_calibratedDistance(0);
    update_name(QString());
    update_unsupportedHardware(false);
    update_unsupportedTarget(false);
    update_hardwareServiceRequired(false);
    update_firmwareStubUpdateAvailable(false);
    update_firmwareUpdateAvailable(false);
    update_firmwareWiFiUpdateAvailable(false);
    update_firmwareStubUpdateVersion(0);
    update_firmwareUpdateVersion(0);
    update_firmwareWiFiUpdateVersion(0);
    update_firmwareStubUpgradeRequired(false);
    update_firmwareUpgradeRequired(false);
    update_firmwareWiFiUpgradeRequired(false);
    update_softwareUpgradeRecommended(false);
    update_softwareUpgradeRequired(false);
    update_isDistanceCalibrated(false);
    update_preview(QImage());
    update_microphone(0);
    update_usbPowered(false);
    update_charge(-1);
    update_charging(false);
    update_powerOffTimerSec(-1);
    update_voltage(qQNaN());
    update_temperature(qQNaN());
    update_calibrationSensitiveDiameterInPixels(0);

    m_voltageStart = 0;
    m_voltageCount = 0;
    m_voltageSum = 0;
    m_requestPending = false;
    m_queuedState = false;
    m_forceFullSync = true;
    m_syncErrorReported = false;
    // Stops a pending synchronisation so it cannot run against the state just cleared.
    _cancelSync();
    _dropAssembly();
    m_packetTime = 0;
    m_sampleClock.reset();
    // The first sample accepted after a reset is preceded by flowReset().
    m_flowResetPending = true;
    m_droppedSamples = 0;
}

void KavriQZBase::_dropAssembly()
{
    m_assembling = false;
    m_payload.resize(0); // keeps the capacity: packets of the same size follow
    m_expectedSequence = 255;
}

UsbDeviceBase* KavriQZBase::_usbTransport() const
{
    return qobject_cast<UsbDeviceBase*>(m_device.data());
}

bool KavriQZBase::_send(const VendorRequest& request)
{
    // Set before the call: a transport may complete at once and run the completion inside it.
    m_requestPending = true;
    if (_sendAsync(request))
        return true;
    // No completion will come, so the flag is cleared again.
    m_requestPending = false;
    return false;
}

bool KavriQZBase::_sendAsync(const VendorRequest& request)
{
    UsbDeviceBase* usb = _usbTransport();
    return usb && usb->vendorRequestAsync(request);
}

void KavriQZBase::_setPolling(bool enabled)
{
    if (UsbDeviceBase* usb = _usbTransport())
        usb->setPollingEnabled(enabled);
}

void KavriQZBase::_stopAndClose(UsbDeviceBase* usb)
{
    // A device that is not open gets no stop request and is left untouched.
    if (!usb->opened())
        return;
    VendorRequest stop(0x81, 0xFFFF, 0);
    usb->vendorRequest(stop);
    usb->setOpened(false);
}

void KavriQZBase::_markUnsupportedHardware()
{
    update_unsupportedHardware(true);
    update_error(true);
}

void KavriQZBase::_scheduleSync()
{
    m_syncScheduled = true;
    m_waitTimer.start();
}

void KavriQZBase::_cancelSync()
{
    m_waitTimer.stop();
    m_syncScheduled = false;
}

void KavriQZBase::_reportSyncError(const QString& why)
{
    if (!m_syncErrorReported) {
        m_syncErrorReported = true;
        _reportError(why);
    } else {
        update_error(true);
    }
}

void KavriQZBase::_syncSucceeded()
{
    // error is cleared only when a synchronisation failure set it; otherwise it stays as other
    // code left it.
    if (m_syncErrorReported) {
        m_syncErrorReported = false;
        update_error(false);
    }
}

void KavriQZBase::_showPreview(const ByteVector& payload, qint64 width, qint64 height)
{
    QImage image;
    // 64-bit product: two 16-bit sizes overflow int.
    if (!payload.isEmpty() && width * height == qint64(payload.size())) {
        image = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        const quint8* src = payload.constData();
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x, ++src)
                line[x] = qRgba(*src, *src, *src, 255);
        }
    }
    update_preview(image);
}

double KavriQZBase::_wrapAngle(double angle)
{
    // For example, 7.0 becomes 7.0 - 6.283 = 0.717. A NaN fails both comparisons and passes
    // through unchanged.
    while (angle > M_PI)
        angle -= 2 * M_PI;
    while (angle < -M_PI)
        angle += 2 * M_PI;
    return angle;
}

double KavriQZBase::_tiltAngle(quint16 reading)
{
    // For example, reading 2548 gives 500 / 1000 = 0.5, and asin gives 0.5236 rad. Readings below
    // 1048 or above 3048 clamp to -pi/2 or pi/2.
    return std::asin(qBound(-1.0, (double(reading) - 2048) / 1000, 1.0));
}

void KavriQZBase::updateFirmware()
{
    _startUpdateFirmware();
}

void KavriQZBase::forceFirmwareUpdateAvailable()
{
    // Already offered: returns without checking the image and without a warning.
    if (m_firmwareUpdateAvailable)
        return;
    // Offering an update that has no usable image would send the sensor into its boot loader with
    // nothing to write; the wired sensor would then stay there.
    if (!_firmwareUpdateImageUsable()) {
        kq::reportEvent(kq::EventLevel::Warning, tr("No firmware image for this sensor is built into the program"));
        return;
    }
    update_firmwareUpdateAvailable(true);
}

void KavriQZBase::_ignoreData(int ms)
{
    // On the clock the samples are timed by before they leave, so that setting the system's clock
    // neither drops the stream for longer nor lets the disturbed samples through.
    m_ignoreDeadline = m_sampleClock.clock().steadyMs() + ms;
}

bool KavriQZBase::_emitSample(const Sample& s)
{
    // s.time is on the steady clock, like the deadline. Each dropped sample counts in
    // m_droppedSamples and arms flowReset() for the next accepted sample.
    if (s.time < m_ignoreDeadline) {
        m_flowResetPending = true;
        ++m_droppedSamples;
        return false;
    }
    if (m_flowResetPending) {
        // The drop count restarts with each flowReset().
        m_droppedSamples = 0;
        m_flowResetPending = false;
        emit flowReset();
    }
    Sample timed = s;
    timed.time = m_sampleClock.emitted(s.time);
    emit sample(timed);
    return true;
}

void KavriQZBase::_reportError(const QString& text)
{
    update_error(true);
    kq::reportEvent(kq::EventLevel::Error, text);
}

void KavriQZBase::_storeDevice(QObject* device)
{
    // Unhooks the previous device so that its later destruction does not reset this driver.
    if (m_device)
        disconnect(m_device.data(), &QObject::destroyed, this, &KavriQZBase::_deviceDestroyed);
    m_device = device;
    if (device)
        connect(device, &QObject::destroyed, this, &KavriQZBase::_deviceDestroyed);
    emit deviceChanged();
}

void KavriQZBase::_deviceDestroyed()
{
    _reset();
    m_device.clear();
    emit deviceChanged();
}

// Two readings must lie in the middle band 1857..2239 and the third must be high (2560 and above)
// or low (1536 and below). The code 1..6 tells which reading is out and in which direction. For
// example, (2048, 2048, 3000) gives 1 and (2048, 1000, 2048) gives 4. A reading in 1537..1856 or
// 2240..2559 that is not in the middle band matches nothing, and the result is 0.
int KavriQZBase::_sensorPosition(ushort a, ushort b, ushort c)
{
    auto middle = [](ushort v) { return v >= 1857 && v <= 2239; };
    auto high = [](ushort v) { return v >= 2560; };
    auto low = [](ushort v) { return v <= 1536; };
    if (middle(a) && middle(b) && high(c))
        return 1;
    if (middle(a) && middle(b) && low(c))
        return 2;
    if (middle(a) && middle(c) && high(b))
        return 3;
    if (middle(a) && middle(c) && low(b))
        return 4;
    if (middle(b) && middle(c) && high(a))
        return 5;
    if (middle(b) && middle(c) && low(a))
        return 6;
    return 0;
}
