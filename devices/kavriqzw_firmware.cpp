// The firmware update through the running firmware: which built-in images the sensor needs, the
// stages that write the main, stub and Wi-Fi module images, and the status text of every update.
#include "devices/kavriqzw.h"
#include "devices/kavriqzw_p.h"
#include "devices/firmwaremanager.h"
#include "models/eventhook.h"

#include <QStringList>

namespace {

using kq::le32;
using qzw::put32;

// The status text of each stage of the update through the running firmware; the last stage
// (UpdateLastStage) shows none.
const char* const UpdateTexts[] = {
    QT_TRANSLATE_NOOP("KavriQZW", "Firmware update has failed"),
    QT_TRANSLATE_NOOP("KavriQZW", "Starting the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Starting the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Preparing the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Writing the firmware to the device"),
    QT_TRANSLATE_NOOP("KavriQZW", "Finishing the firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Preparing the stub firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Writing the stub firmware to the device"),
    QT_TRANSLATE_NOOP("KavriQZW", "Finishing the stub firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Preparing the WiFi module firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Writing the WiFi module firmware to the device"),
    QT_TRANSLATE_NOOP("KavriQZW", "Finishing the WiFi module firmware update"),
    QT_TRANSLATE_NOOP("KavriQZW", "Restarting the device"),
};
// Stage 12 sends the restart, so reaching 13 ends the run; the status text is cleared there, and
// stages 0..12 index UpdateTexts, which has 13 entries.
constexpr int UpdateLastStage = 13;
// Stub stage at which _calc_updateStatusText clears the status text instead of setting one.
constexpr int StubLastStage = 9;

} // namespace

// Goes through kq::assignObject, which is handed both change signals and firmwareDestroyed for the
// image's destruction.
void KavriQZW::set_firmware(Firmware* firmware)
{
    kq::assignObject(this, m_firmware, firmware, &KavriQZW::firmwarePreChanged, &KavriQZW::firmwareChanged,
        &KavriQZW::firmwareDestroyed);
}

// The writing stages test m_firmware before reading the image, so a destroyed image ends the
// update with a failure.
void KavriQZW::firmwareDestroyed()
{
    m_firmware.clear();
    emit firmwareChanged(nullptr);
}

// The four version words sit at offsets 24, 28, 32 and 36. A reply shorter than 44 bytes gives all
// zeros, which wifiToFirmwareVersion maps to 0.
KavriQZW::QZW_WIFI_MODULE_VERSION KavriQZW::wifiModuleVersion(const ByteVector& reply)
{
    QZW_WIFI_MODULE_VERSION v;
    if (reply.size() >= QZW_WIFI_MODULE_VERSION::Size) {
        v.major = le32(reply, 24);
        v.minor = le32(reply, 28);
        v.patch = le32(reply, 32);
        v.build = le32(reply, 36);
    }
    return v;
}

// Three-way comparison giving -1, 0 or 1.
int KavriQZW::_compare(unsigned a, unsigned b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int KavriQZW::_compare(const QZW_WIFI_MODULE_VERSION& v, unsigned major, unsigned minor, unsigned patch, unsigned build)
{
    if (int c = _compare(v.major, major))
        return c;
    if (int c = _compare(v.minor, minor))
        return c;
    if (int c = _compare(v.patch, patch))
        return c;
    return _compare(v.build, build);
}

int KavriQZW::wifiToFirmwareVersion(const QZW_WIFI_MODULE_VERSION& v)
{
    if (_compare(v, 1, 0, 1, 11) < 0)
        return 0;
    if (_compare(v, 1, 0, 1, 13) < 0)
        return 1;
    if (_compare(v, 2, 10, 0, 0) < 0)
        return 2;
    const int c = _compare(v, 2, 11, 0, 1);
    return c < 0 ? 3 : (c == 0 ? 4 : 5);
}

// The function-local static list is shared by every instance for the life of the process. CheckAdd
// refuses a serial already listed, so each serial appears at most once. CheckRemove reports
// whether anything was removed.
bool KavriQZW::_checkList(const QString& serial, CheckOperation op)
{
    static QStringList postponed;
    switch (op) {
    case CheckAdd:
        if (postponed.contains(serial))
            return false;
        postponed.append(serial);
        return true;
    case CheckContains:
        return postponed.contains(serial);
    case CheckRemove:
        return postponed.removeAll(serial) > 0;
    }
    return false;
}

// A missing manager gives null, which callers treat like a missing image. The hardware version is
// narrowed to ushort for the lookup.
Firmware* KavriQZW::_image(Firmware::FirmwareType type) const
{
    FirmwareManager* manager = FirmwareManager::instance();
    return manager ? manager->findById(hardwareProduct(), ushort(hardwareVersion()), type) : nullptr;
}

// Product 0 means no sensor is identified. Each of the stub, main and Wi-Fi images must be built
// in, or the hardware is marked unsupported. An update is available when the sensor's version is
// below the image's. The required flags are only ever raised here. Any of them stops
// initialisation at stage 0 with an error.
bool KavriQZW::_checkFirmwareUpdate()
{
    if (hardwareProduct() == 0)
        return false;
    Firmware* stubImage = _image(Firmware::Stub);
    if (!stubImage) {
        _markUnsupportedHardware();
        return false;
    }
    update_firmwareStubUpdateAvailable(firmwareStubVersion() < stubImage->version);
    update_firmwareStubUpdateVersion(stubImage->version);
    Firmware* mainImage = _image(Firmware::Main);
    if (!mainImage) {
        _markUnsupportedHardware();
        return false;
    }
    update_firmwareUpdateAvailable(firmwareVersion() < mainImage->version);
    update_firmwareUpdateVersion(mainImage->version);
    Firmware* wifiImage = _image(Firmware::WiFiModule);
    if (!wifiImage) {
        _markUnsupportedHardware();
        return false;
    }
    update_firmwareWiFiUpdateAvailable(firmwareWiFiVersion() < wifiImage->version);
    update_firmwareWiFiUpdateVersion(wifiImage->version);

    if (firmwareStubVersion() < minFirmwareStubVersion())
        update_firmwareStubUpgradeRequired(true);
    if (firmwareVersion() < minFirmwareVersion())
        update_firmwareUpgradeRequired(true);
    if (firmwareWiFiVersion() < minFirmwareWiFiVersion())
        update_firmwareWiFiUpgradeRequired(true);
    if (!firmwareStubUpgradeRequired() && !firmwareUpgradeRequired() && !firmwareWiFiUpgradeRequired())
        return true;
    m_initStage = 0;
    update_error(true);
    return false;
}

// Resumes a Wi-Fi module update postponed by _nextUpdateStage for this serial, once the module
// still needs it. The entry is removed first, so it resumes only once.
bool KavriQZW::_checkContinueUpdate()
{
    if (firmwareWiFiUpdateAvailable() && _checkList(serialNumber(), CheckContains)) {
        _checkList(serialNumber(), CheckRemove);
        updateFirmware();
        return true;
    }
    return false;
}

// Usable means present, not a placeholder and not empty; the stub and Wi-Fi images are not
// consulted here.
bool KavriQZW::_firmwareUpdateImageUsable() const
{
    const Firmware* f = _image(Firmware::Main);
    return f && !f->placeholder && !f->image.isEmpty();
}

// Refused while the stub runs or before the product is known, and when no image is newer than what
// the sensor has.
void KavriQZW::_startUpdateFirmware()
{
    if (stub() || hardwareProduct() == 0)
        return;
    if (!firmwareStubUpdateAvailable() && !firmwareUpdateAvailable() && !firmwareWiFiUpdateAvailable())
        return;
    // Every image the update would write is checked before the sensor's stream is stopped.
    QString problem = _imageProblem(_image(Firmware::Main));
    if (problem.isEmpty() && firmwareStubUpdateAvailable())
        problem = _imageProblem(_image(Firmware::Stub));
    if (problem.isEmpty() && firmwareWiFiUpdateAvailable())
        problem = _imageProblem(_image(Firmware::WiFiModule));
    if (!problem.isEmpty()) {
        _updateFailed(problem);
        update_updateStatusText(problem);
        return;
    }
    set_firmwareUpdateStage(1);
    // A request is still in flight: _requestCompleted starts the run when its reply arrives, so
    // two requests are never outstanding.
    if (m_requestPending) {
        m_startUpdatePending = true;
        return;
    }
    update_updating(true);
    _nextUpdateStage(false);
}

// An unchanged stage leaves the status text alone, so _updateFailed at stage 0 reports the event
// without resetting the text.
void KavriQZW::set_firmwareUpdateStage(int stage)
{
    if (m_firmwareUpdateStage == stage)
        return;
    m_firmwareUpdateStage = stage;
    _calc_updateStatusText();
}

// While the stub runs, the text follows m_stubStage and its wording depends on whether a stub
// image is being written. Otherwise it follows m_firmwareUpdateStage through UpdateTexts.
void KavriQZW::_calc_updateStatusText()
{
    if (stub()) {
        const int stage = m_stubStage;
        const bool stubImage = firmwareStubUpdateAvailable();
        const char* text = nullptr;
        switch (stage) {
        case 0:
            text = QT_TR_NOOP("Firmware update has failed");
            break;
        case 1:
        case 2:
        case 3:
            text = QT_TR_NOOP("Starting the firmware update");
            break;
        case 4:
            text = QT_TR_NOOP("Erasing the flash memory");
            break;
        case 5:
        case 6:
            text = stubImage ? QT_TR_NOOP("Writing the stub firmware to the device")
                             : QT_TR_NOOP("Writing the firmware to the device");
            break;
        case 7:
            text = stubImage ? QT_TR_NOOP("Validating the stub firmware") : QT_TR_NOOP("Validating the firmware");
            break;
        case 8:
            text = QT_TR_NOOP("Restarting the device");
            break;
        case StubLastStage:
            reset_updateStatusText();
            return;
        default:
            return;
        }
        update_updateStatusText(tr(text));
        return;
    }
    const int stage = m_firmwareUpdateStage;
    if (stage == UpdateLastStage) {
        reset_updateStatusText();
        return;
    }
    // Keeps the array index within 0..12; other stages leave the text as it is.
    if (stage < 0 || stage >= UpdateLastStage)
        return;
    update_updateStatusText(tr(UpdateTexts[stage]));
}

// Callers that know the problem overwrite the generic failure text with it right after.
void KavriQZW::_updateFailed(const QString& why)
{
    set_firmwareUpdateStage(0);
    kq::reportEvent(kq::EventLevel::Error, tr("Firmware update has failed: %1").arg(why));
}

// An empty string means the image may be written.
QString KavriQZW::_imageProblem(const Firmware* f) const
{
    if (!f || f->image.isEmpty())
        return tr("No firmware image for this sensor is built into the program");
    // The build carries stand-ins for the real images; writing one would leave a dead sensor.
    if (f->placeholder)
        return tr("The built-in firmware image is a placeholder and cannot be written");
    return QString();
}

// Takes the image of one kind for the update through the running firmware and sends its 0xFB.
bool KavriQZW::_loadUpdateImage(int kind, quint16 value)
{
    // The image is made current before it is checked, so the firmware property shows what was
    // tried. The 0xFB payload is the image size as a 32-bit value. The value argument tells the
    // kind apart: callers pass 0 for main, 1 for stub and 2 for Wi-Fi.
    Firmware* f = _image(Firmware::FirmwareType(kind));
    set_firmware(f);
    const QString problem = _imageProblem(f);
    if (!problem.isEmpty()) {
        _updateFailed(problem);
        update_updateStatusText(problem);
        return false;
    }
    ByteVector b;
    put32(b, quint32(f->image.size()));
    VendorRequest r(0xFB, value, 0, 0, b);
    r.timeout = 15000;
    if (!_send(r)) {
        set_firmwareUpdateStage(0);
        emit requestError();
        return false;
    }
    return true;
}

// Stages 2 stop the stream, 3/6/9 announce an image, 4/7/10 write it in chunks, 5/8/11 finish it,
// and 12 restarts. Continue moves to the next stage without sending. For example, with neither
// stub nor Wi-Fi due, stages 6 to 11 are all skipped and stage 12 follows stage 5. The repeat
// argument resends the current stage for the next chunk.
void KavriQZW::_nextUpdateStage(bool repeat)
{
    for (;;) {
        if (!repeat)
            set_firmwareUpdateStage(m_firmwareUpdateStage + 1);
        repeat = false;
        const int stage = m_firmwareUpdateStage;
        // Taken from the versions the sensor reported: a stub at version 9 blocks stages 9 to 11
        // even when a module image is newer.
        const bool wifiAllowed
            = firmwareStubVersion() >= minFirmwareStubVersion() && firmwareVersion() >= minFirmwareVersion();
        VendorRequest r;
        switch (stage) {
        case 2:
            _dropAssembly();
            r = VendorRequest(0x81, 0, 0);
            break;
        case 3:
            _loadUpdateImage(Firmware::Main, 0);
            return;
        case 6:
            if (!firmwareStubUpdateAvailable())
                continue;
            _loadUpdateImage(Firmware::Stub, 1);
            return;
        case 9:
            if (!firmwareWiFiUpdateAvailable())
                continue;
            if (!wifiAllowed) {
                // The module can only be written by a main firmware and stub recent enough; the
                // update goes on by itself once the sensor is back with them.
                _checkList(serialNumber(), CheckAdd);
                // Stages 10 and 11 see the same condition and are skipped too.
                continue;
            }
            _loadUpdateImage(Firmware::WiFiModule, 2);
            return;
        case 4:
        case 7:
        case 10: {
            if ((stage == 7 && !firmwareStubUpdateAvailable())
                || (stage == 10 && (!firmwareWiFiUpdateAvailable() || !wifiAllowed)))
                continue;
            if (!m_firmware) {
                _updateFailed(tr("the firmware image went away"));
                return;
            }
            const ByteVector& image = m_firmware->image;
            const int chunkSize = ipDevice() ? NetworkUpdateChunk : UsbUpdateChunk;
            // Takes the smaller of the chunk size and the remainder. A 1000-byte image over USB
            // goes as 16 chunks of 60 and a last one of 40. Each request is a 4-byte offset
            // followed by the chunk.
            m_updateChunk = quint16(qMin(chunkSize, image.size() - m_updateOffset));
            ByteVector b;
            put32(b, quint32(m_updateOffset));
            b += image.mid(m_updateOffset, m_updateChunk);
            r = VendorRequest(0xFC, 0, 0, 0, b);
            r.timeout = 15000;
            break;
        }
        case 5:
        case 8:
        case 11:
            if ((stage == 8 && !firmwareStubUpdateAvailable())
                || (stage == 11 && (!firmwareWiFiUpdateAvailable() || !wifiAllowed)))
                continue;
            // Clears the offset so the next image starts from its first byte.
            m_updateOffset = 0;
            m_updateChunk = 0;
            r = VendorRequest(0xFD, 0, 0);
            break;
        case 12:
            r = VendorRequest(0xFF, 0, 0);
            break;
        default:
            return;
        }
        // A request that cannot be sent fails the run at stage 0.
        if (!_send(r)) {
            set_firmwareUpdateStage(0);
            emit requestError();
        }
        return;
    }
}

// Replies at stage 1 or from 12 onwards are ignored, including the restart's. A failed reply fails
// the run whatever the stage.
void KavriQZW::_updateCompleted(const VendorRequest& r)
{
    const int stage = m_firmwareUpdateStage;
    if (stage <= 1 || stage >= 12)
        return;
    if (!r.success) {
        set_firmwareUpdateStage(0);
        emit requestResponseError();
        return;
    }
    switch (stage) {
    case 3:
    case 6:
    case 9:
        m_updateOffset = 0;
        m_updateChunk = 0;
        break;
    case 4:
    case 7:
    case 10: {
        // For example, after the chunk ending at 960 of 1000 the progress is 0.96 and the stage
        // repeats for the last 40 bytes. Reaching the total moves on to the finishing stage.
        m_updateOffset += m_updateChunk;
        const int total = m_firmware ? m_firmware->image.size() : 0;
        if (total > 0)
            update_updateProgress(double(m_updateOffset) / total);
        if (m_firmware && m_updateOffset < total) {
            _nextUpdateStage(true);
            return;
        }
        break;
    }
    case 5:
    case 8:
    case 11:
        reset_updateProgress();
        break;
    default:
        break;
    }
    _nextUpdateStage(false);
}
