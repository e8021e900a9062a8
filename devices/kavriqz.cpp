/*
 * Drives the sensor over its USB transport. _set_device checks vendor and product, then either
 * binds the boot-loader stub for a firmware update or walks init stages 2 to 8, one vendor request
 * each, until the factory block is accepted. After that, desired settings go through setState into
 * m_inFlight, or into m_queued while a run is busy. _nextSyncStateStage walks steps 1 to 26 and
 * sends only the requests whose fields differ from m_synced; each confirmed reply copies its
 * fields into m_synced. _requestCompleted routes every completion to the stub, init or sync
 * handler, and data frames become samples only while initialised and not updating.
 */
#include "devices/kavriqz.h"

#include "devices/firmwaremanager.h"
#include "devices/usbdevicebase.h"
#include "models/eventhook.h"
#include "targets/util.h"

#include <QStringList>
#include <QtMath>

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

using kq::le16;
using kq::le32;

// Serial numbers read as the bytes in decimal joined by "-": 0, 17, 4, 200 gives "0-17-4-200".
QString serialText(const ByteVector& bytes)
{
    QStringList parts;
    for (quint8 b : bytes)
        parts << QString::number(b);
    return parts.join(QLatin1Char('-'));
}

// Packs items from..from+count-1 as three bytes each: x and y cut to their low byte, then set. For
// example, an item with x 300, y 5, set 1 gives 44, 5, 1. from+count must stay within items.
ByteVector templateBytes(const QVector<KavriQzSolver::TemplateXyItem>& items, int from, int count)
{
    ByteVector data;
    data.reserve(count * 3);
    for (int i = from; i < from + count; ++i) {
        const auto& item = items.at(i);
        data << quint8(item.x) << quint8(item.y) << item.set;
    }
    return data;
}

// Compares the four fields that step 2 sends in one request. The window centre also travels in
// that request but is compared on its own by step 3.
bool modeBlockDiffers(const KavriQZ::FirmwareState& a, const KavriQZ::FirmwareState& b)
{
    return a.mode != b.mode || a.modeParameter != b.modeParameter || a.modeFlags != b.modeFlags
        || a.modeValue != b.modeValue;
}

// Compares the three template parameters and item lists. Used only to decide whether a streaming
// sensor must be stopped before the run.
bool templatesDiffer(const KavriQZ::FirmwareState& a, const KavriQZ::FirmwareState& b)
{
    return a.templateParameter1 != b.templateParameter1 || a.templateParameter2 != b.templateParameter2
        || a.templateParameter3 != b.templateParameter3 || a.template1 != b.template1 || a.template2 != b.template2
        || a.template3 != b.template3;
}

// Index 0 and 1 pick templates 1 and 2; any other index gives template 3. The parameter helpers
// below follow the same rule.
QVector<KavriQzSolver::TemplateXyItem>& templateOf(KavriQZ::FirmwareState& s, int i)
{
    return i == 0 ? s.template1 : i == 1 ? s.template2 : s.template3;
}

const QVector<KavriQzSolver::TemplateXyItem>& templateOf(const KavriQZ::FirmwareState& s, int i)
{
    return i == 0 ? s.template1 : i == 1 ? s.template2 : s.template3;
}

quint8& templateParameterOf(KavriQZ::FirmwareState& s, int i)
{
    return i == 0 ? s.templateParameter1 : i == 1 ? s.templateParameter2 : s.templateParameter3;
}

quint8 templateParameterOf(const KavriQZ::FirmwareState& s, int i)
{
    return i == 0 ? s.templateParameter1 : i == 1 ? s.templateParameter2 : s.templateParameter3;
}

// Template number on the wire (1, 2, 4) to the index 0..2 of the record's templates.
int templateIndex(quint8 number)
{
    // Any number other than 1 or 2, including the unset 255 of m_uploadTemplate, gives index 2.
    return number == 1 ? 0 : number == 2 ? 1 : 2;
}

// Init stages 2 to 8 each send one request and 9 marks initialisation done. Sync steps run 1 to
// 26, and a stage past 26 ends the run.
constexpr int LastInitStage = 8;
constexpr int InitComplete = 9;
constexpr int LastSyncStep = 26;

} // namespace

KavriQZ::KavriQZ(QObject* parent)
    : KavriQZBase(parent)
{
    // Registers the record by name so it can be carried in QVariant and queued connections.
    qRegisterMetaType<KavriQZ::FirmwareState>("KavriQZ::FirmwareState");
    // The wait timer fires a scheduled sync run; _syncFirmwareState ignores it when nothing is
    // scheduled.
    connect(&m_waitTimer, &QTimer::timeout, this, &KavriQZ::_syncFirmwareState);
}

KavriQZ::~KavriQZ()
{
    // Goes through the same teardown as a device change: the transport is disconnected and closed,
    // and synchronisation is released.
    _set_device(nullptr);
}

void KavriQZ::_set_device(QObject* device)
{
    // Setting the same device again keeps its connection and state.
    if (device == m_device.data())
        return;

    // Every signal of the old transport to this object is cut before it is stopped, so no late
    // reply reaches the new device's handlers.
    if (UsbDeviceBase* old = _usbTransport()) {
        disconnect(old, nullptr, this, nullptr);
        _stopAndClose(old);
    }
    if (m_device) {
        // Release comes before _reset, so the newest desired state is kept for the next device.
        _releaseSync();
        _reset();
        _storeDevice(nullptr);
    }

    auto* usb = qobject_cast<UsbDeviceBase*>(device);
    // A null or non-USB device leaves the driver without a device.
    if (!usb)
        return;

    _storeDevice(usb);
    // A transport destroyed under the driver releases a run that waits for its reply.
    connect(usb, &QObject::destroyed, this, &KavriQZ::_releaseSync);
    // Wrong vendor or product: the device stays stored but is closed and marked unsupported, and
    // no data or completion signals are connected.
    if (usb->vendor() != Vendor || (usb->product() != ProductMain && usb->product() != ProductStub)) {
        _markUnsupportedHardware();
        usb->setOpened(false);
        return;
    }
    update_hardwareProduct(usb->product());
    update_stub(usb->product() == ProductStub);
    update_usbPowered(true);
    connect(usb, &UsbDeviceBase::data, this, &KavriQZ::_data);
    connect(usb, &UsbDeviceBase::requestCompleted, this, &KavriQZ::_requestCompleted);
    // The signals stay connected when opening fails; only the error flag is set.
    if (!usb->open()) {
        update_error(true);
        return;
    }
    // The stub product only takes firmware: it goes to the update path and never starts init.
    if (usb->product() == ProductStub) {
        _bindStub(usb);
        return;
    }
    update_connected(true);
    // _nextInitStage increments m_initStage before it chooses, so stage 1, as _reset leaves it,
    // leads to the request of stage 2.
    _nextInitStage();
}

void KavriQZ::_releaseSync()
{
    // The newest desired state outlives the device. A run that was waiting for a reply of the old
    // device would otherwise never finish and block every later synchronisation.
    const FirmwareState newest = m_queuedState ? m_queued : (m_syncStage == SyncIdle ? m_synced : m_inFlight);
    m_synced = newest;
    m_inFlight = newest;
    m_syncStage = SyncIdle;
    m_needStop = false;
    m_restartPending = false;
    m_queuedState = false;
    _cancelSync();
}

void KavriQZ::_reset()
{
    KavriQZBase::_reset();
    m_initStage = 1;
    m_factoryBlockLength = 0;
    m_templateDirty[0] = m_templateDirty[1] = m_templateDirty[2] = true;
    m_needStop = false;
    m_restartPending = false;
    m_uploadInProgress = false;
    m_uploadTemplate = 255;
    m_updateImage.clear();
    m_writeOffset = 0;
    set_firmwareUpdateStage(1);
}

void KavriQZ::_requestCompleted(const VendorRequest& request)
{
    // Cleared before dispatch, so the handler may send the next request at once.
    m_requestPending = false;
    if (stub())
        _stubCompleted(request);
    else if (!initialized())
        _initCompleted(request);
    else
        _syncCompleted(request);
}

// The expected replies: stage 2 has no data, stages 3 to 7 read 4, 4, 8, 4 and 2 bytes, and stage
// 8 reads as many bytes as stage 7 reported.
void KavriQZ::_nextInitStage()
{
    ++m_initStage;
    VendorRequest r;
    switch (m_initStage) {
    case 2:
        r = VendorRequest(0x81, 0xFFFF, 0);
        break;
    case 3:
        r = VendorRequest(0x44, 0, 0, 4);
        break;
    case 4:
        r = VendorRequest(0xFE, 0, 0, 4);
        break;
    case 5:
        r = VendorRequest(0x40, 0, 0, 8);
        break;
    case 6:
        r = VendorRequest(0x45, 0, 0, 4);
        break;
    case 7:
        r = VendorRequest(0xA2, 0, 0, 2);
        break;
    case 8:
        // A length of 0 would turn the read into a write to the sensor; no factory block this
        // short can be valid anyway.
        if (m_factoryBlockLength == 0) {
            // Stage 0 makes _initCompleted ignore any later completion.
            m_initStage = 0;
            _markUnsupportedHardware();
            return;
        }
        r = VendorRequest(0xA3, 0, 0, m_factoryBlockLength);
        break;
    // A stage past 8 logs and sends nothing, so init stops there.
    default:
        qCCritical(qzLog, "unexpected m_initStage=%d", m_initStage);
        return;
    }
    if (!_send(r)) {
        // Stage 0 stops init, and a late completion falls outside the accepted range.
        m_initStage = 0;
        emit requestError();
    }
}

void KavriQZ::_initCompleted(const VendorRequest& r)
{
    // Ignores completions outside stages 2 to 8, for example after init was stopped with stage 0.
    if (m_initStage < 2 || m_initStage > LastInitStage)
        return;
    // Smallest reply per stage, indexed by stage. The stage 4 reply is read as 2 bytes though 4
    // were asked for, and stage 8 is checked by _applyFactoryBlock instead.
    static const int replySize[LastInitStage + 1] = { 0, 0, 0, 4, 2, 8, 4, 2, 0 };
    const bool ok = r.success && r.data.size() >= replySize[m_initStage];
    if (!ok) {
        // A failed stage 4 is skipped rather than fatal; the stub version is then left as it was.
        if (m_initStage == 4) {
            _nextInitStage();
            return;
        }
        m_initStage = 0;
        emit requestResponseError();
        return;
    }
    switch (m_initStage) {
    case 3: {
        // Low half is the firmware version, high half the hardware version: 0x00030107 gives
        // firmware 263 and hardware 3.
        const quint32 v = le32(r.data, 0);
        update_firmwareVersion(int(v & 0xFFFF));
        update_hardwareVersion(int(v >> 16));
        break;
    }
    case 4:
        update_firmwareStubVersion(le16(r.data, 0));
        break;
    case 5:
        update_serialNumber(serialText(r.data.mid(0, 8)));
        break;
    case 6: {
        const quint32 v = le32(r.data, 0);
        update_protocolVersionMajor(int(v & 0xFFFF));
        update_protocolVersionMinor(int(v >> 16));
        break;
    }
    case 7:
        m_factoryBlockLength = le16(r.data, 0);
        break;
    case 8:
        // Returns without advancing: _applyFactoryBlock ends init itself, either with stage 9 or
        // with stage 0.
        _applyFactoryBlock(r.data);
        return;
    default:
        break;
    }
    _nextInitStage();
}

void KavriQZ::_applyFactoryBlock(const ByteVector& block)
{
    // The block must have exactly FactoryBlockSize bytes; a longer reply is refused as well.
    if (block.size() != FactoryBlockSize) {
        m_initStage = 0;
        _markUnsupportedHardware();
        return;
    }
    // The model is read and the name set before the checks, so even rejected hardware shows its
    // name.
    update_hardwareModel(le16(block, 24));
    _updateModelName();
    // The checks run in this order and stop at the first failure; each sets its own flags.
    if (!_checkHardwareVersion() || !_checkModelSupported() || !_checkFirmwareUpdate() || !_checkProtocolVersion())
        return;

    const quint32 focusBits = le32(block, 12);
    float focusValue;
    // The four bytes at offset 12 are taken as the bit pattern of a float and copied, not cast.
    std::memcpy(&focusValue, &focusBits, sizeof focusValue);
    update_focus(double(focusValue));
    const QPoint center(le16(block, 4), le16(block, 6));
    update_opticalCenter(center);
    const quint32 distance = le32(block, 0);
    // 0 and all ones both count as uncalibrated, but the raw distance is still published.
    update_isDistanceCalibrated(distance != 0 && distance != 0xFFFFFFFFu);
    update_calibratedDistance(distance);
    // Written so that a NaN focus fails as well: it compares false with every bound.
    const bool focusInRange = focus() >= 15 && focus() <= 46;
    // Any reading outside focus 15 to 46, x 160 to 592 or y 160 to 320 calls for service and stops
    // init.
    if (!focusInRange || center.x() < 160 || center.x() > 592 || center.y() < 160 || center.y() > 320) {
        m_initStage = 0;
        update_hardwareServiceRequired(true);
        update_error(true);
        return;
    }

    m_initStage = InitComplete;
    update_initialized(true);
    // The first run after init writes every setting and template whatever the records say, since
    // what the sensor holds is unknown.
    m_forceFullSync = true;
    m_templateDirty[0] = m_templateDirty[1] = m_templateDirty[2] = true;
    if (m_syncStage == SyncIdle) {
        // The state stored before initialisation is what the first run writes.
        m_inFlight = m_synced;
        m_syncStage = SyncRunRequested;
    }
    _scheduleSync();
}

bool KavriQZ::_checkHardwareVersion()
{
    // Only the main product with hardware version 2 to 5 passes.
    if (hardwareProduct() == ProductMain && hardwareVersion() >= 2 && hardwareVersion() <= 5)
        return true;
    m_initStage = 0;
    _markUnsupportedHardware();
    return false;
}

bool KavriQZ::_checkModelSupported()
{
    // Besides the hardware check, only models 0 and 5 are supported.
    if (hardwareProduct() == ProductMain && hardwareVersion() >= 2 && hardwareVersion() <= 5
        && (hardwareModel() == 0 || hardwareModel() == 5))
        return true;
    m_initStage = 0;
    _markUnsupportedHardware();
    return false;
}

bool KavriQZ::_checkFirmwareUpdate()
{
    Firmware* image = _mainImage(hardwareVersion());
    // Without an image for this hardware version, the sensor is marked unsupported.
    if (!image) {
        _markUnsupportedHardware();
        return false;
    }
    // An update is offered when the running firmware is older than the image; running it is
    // required only below minFirmwareVersion.
    update_firmwareUpdateAvailable(firmwareVersion() < image->version);
    update_firmwareUpdateVersion(image->version);
    if (firmwareVersion() >= minFirmwareVersion())
        return true;
    m_initStage = 0;
    update_firmwareUpgradeRequired(true);
    update_error(true);
    return false;
}

bool KavriQZ::_checkProtocolVersion()
{
    // Protocol major 19 or higher needs newer software and stops init. A major of 18 with minor 2
    // or more only recommends it, and 18.1 passes silently.
    if (protocolVersionMajor() > 18) {
        m_initStage = 0;
        update_softwareUpgradeRequired(true);
        update_error(true);
        return false;
    }
    if (protocolVersionMajor() == 18 && protocolVersionMinor() > 1)
        update_softwareUpgradeRecommended(true);
    return true;
}

void KavriQZ::_updateModelName()
{
    QString family;
    QString revision;
    const int hw = hardwareVersion();
    // Hardware 1 to 5 of the main product index the revision table at hw-1: hardware 3 with model
    // 5 gives "QZ-S02V2", and hardware 2 with model 1 gives "QZ-T02B0". Other hardware 7 with
    // model 0 gives "KAVRI-H{7}".
    if (hardwareProduct() == ProductMain && hw >= 1 && hw <= 5) {
        static const char* const revisions[] = { "01", "02", "02V2", "02V1", "02V3" };
        family = QStringLiteral("QZ");
        revision = QLatin1String(revisions[hw - 1]);
    } else {
        family = QStringLiteral("KAVRI");
        revision = QStringLiteral("H{%1}").arg(hw);
    }
    QString letter;
    QString suffix;
    switch (hardwareModel()) {
    case 1:
        letter = QStringLiteral("T");
        suffix = QStringLiteral("B0");
        break;
    case 2:
        letter = QStringLiteral("A");
        break;
    case 3:
        letter = QStringLiteral("T");
        suffix = QStringLiteral("B");
        break;
    case 4:
        letter = QStringLiteral("T");
        suffix = QStringLiteral("G");
        break;
    case 5:
        letter = QStringLiteral("S");
        break;
    default:
        break;
    }
    update_name(family + QLatin1Char('-') + letter + revision + suffix);
}

Firmware* KavriQZ::_mainImage(int hardwareVersion) const
{
    FirmwareManager* manager = FirmwareManager::instance();
    // A missing manager, or a version that does not fit u16, gives no image.
    if (!manager || hardwareVersion < 0 || hardwareVersion > 0xFFFF)
        return nullptr;
    return manager->findById(ProductMain, ushort(hardwareVersion), Firmware::Main);
}

void KavriQZ::_data(qlonglong time, const ByteVector& bytes)
{
    // Frames are dropped before init and during a firmware update.
    if (!initialized() || updating())
        return;
    // Each frame is copied out by offset and length before it is handled.
    _forEachUsbFrame(bytes, [&](int offset, int length) { _handleFrameV2(time, bytes.mid(offset, length)); });
}

void KavriQZ::_handleFrameV2(qint64 time, const ByteVector& frame)
{
    // A frame after a requested run starts that run now rather than on the next turn of the loop.
    if (m_syncScheduled) {
        m_waitTimer.stop();
        _syncFirmwareState();
    }
    if (frame.isEmpty())
        return;

    // A leading 0 marks a header frame; any other first byte is the sequence number of a
    // continuation frame.
    if (frame.at(0) == 0) {
        if (frame.size() < 2)
            return;
        const quint8 type = frame.at(1);
        // Types 2, 3 and 5 start a packet and drop any unfinished one; a header of the wrong size
        // is ignored.
        if (type == 2 || type == 3 || type == 5) {
            _dropAssembly();
            if (frame.size() != PacketV2::Size)
                return;
            std::copy(frame.constBegin(), frame.constEnd(), m_header.raw.begin());
            m_packetTime = time;
            // A packet whose total length is just its header has no payload and is handled at
            // once.
            if (m_header.totalLength() == PacketV2::Size) {
                _handlePacketV2(time, m_header, ByteVector());
                return;
            }
            m_assembling = true;
            // Continuation frames are counted from 1.
            m_expectedSequence = 1;
        } else if (type == 0x81) {
            _dropAssembly();
        }
        return;
    }

    if (!m_assembling)
        return;
    // A frame out of sequence discards the whole packet; the next header starts over.
    if (frame.at(0) != m_expectedSequence) {
        _dropAssembly();
        return;
    }
    m_payload += frame.mid(1);
    // Payload bytes still expected. With need 100, frames carrying 59 and then 41 bytes after
    // their sequence byte complete the packet. A frame that overshoots drops it.
    const int need = int(m_header.totalLength()) - PacketV2::Size;
    if (need > m_payload.size()) {
        ++m_expectedSequence;
    } else if (need == m_payload.size()) {
        m_assembling = false;
        // The payload is copied before _dropAssembly resets the assembly.
        const ByteVector payload = m_payload;
        _dropAssembly();
        _handlePacketV2(m_packetTime, m_header, payload);
    } else {
        _dropAssembly();
    }
}

void KavriQZ::_handlePacketV2(qint64 time, const PacketV2& h, const ByteVector& payload)
{
    const double angle
        = _wrapAngle(polar_angle(0, 0, double(h.accelerationA()) - 2048, double(h.accelerationB()) - 2048) + M_PI / 2);

    Sample s;
    s.counter = h.counter();
    s.time = m_sampleClock.time(s.counter, time);
    // Status bit 0 means image found, bit 1 out of zone, bit 3 shifted right and bit 4 shifted
    // left. targetLost is never set by this packet.
    s.imageFound = h.statusBits() & 0x01;
    s.targetLost = false;
    s.imageOutOfZone = h.statusBits() & 0x02;
    s.targetShiftedRight = h.statusBits() & 0x08;
    s.targetShiftedLeft = h.statusBits() & 0x10;
    s.status = h.statusWord();
    s.angle = angle;
    s.tilt = _tiltAngle(h.accelerationC());
    s.x = double(h.x());
    s.y = double(h.y());
    // Visible needs a found image and a finite angle, x and y; NaN fails each of these tests.
    s.targetVisible = s.imageFound && !std::isnan(s.angle) && !std::isnan(s.x) && !std::isnan(s.y);
    s.microphone = h.microphone();
    s.hitLevel = h.hitLevel();
    s.motionLevel = h.motionLevel();
    s.gain = h.gain();
    s.shutter = h.shutter();

    // Flag 4 leaves the temperature as it was. Otherwise the value is in tenths: 235 gives 23.5.
    if (h.temperatureFlag() != 4)
        update_temperature(h.temperature() / 10.0);
    update_microphone(h.microphone());
    // When the sample is refused, the preview is skipped as well.
    if (!_emitSample(s))
        return;

    // The preview follows the desired preview mode, which may not be confirmed yet.
    if (state().previewMode == 1)
        _showPreview(payload, h.imageWidth(), h.imageHeight());
}

const KavriQZ::FirmwareState& KavriQZ::state() const
{
    // Returns the newest desired state: m_synced before init or when idle, and m_inFlight for a
    // requested run. During a run it is the queued state if there is one.
    if (!initialized() || m_syncStage == SyncIdle)
        return m_synced;
    if (m_syncStage == SyncRunRequested)
        return m_inFlight;
    return m_queuedState ? m_queued : m_inFlight;
}

void KavriQZ::setState(const FirmwareState& state)
{
    if (!initialized()) {
        // Before init, m_synced is the store; the first run after init writes it.
        m_synced = state;
        return;
    }
    // A failed run does not end synchronisation for good: the next desired state tries again.
    if (m_syncStage == SyncIdle || m_syncStage == SyncFailed) {
        m_queuedState = false;
        m_inFlight = state;
        m_syncStage = SyncRunRequested;
        _scheduleSync();
        return;
    }
    if (m_syncStage == SyncRunRequested) {
        // A requested run that has not started yet simply takes the newer state.
        m_inFlight = state;
        return;
    }
    // The sensor was already stopped in step 1 and is no longer to start. Both records are marked
    // stopped, so step 26 sends nothing unless forced.
    if (!state.started && m_restartPending) {
        m_synced.started = 0;
        m_inFlight.started = 0;
        m_restartPending = false;
    }
    // A run is busy. _nextSyncStateStage takes the queued state at its next step and starts again
    // from step 1.
    m_queued = state;
    m_queuedState = true;
}

void KavriQZ::forceWriteGain(uchar gain)
{
    // Setting the confirmed gain to 255 makes step 16 see a change for any gain other than 255, so
    // the gain is sent even if it did not change. Shutter and vref below work the same way with
    // 65535 and 255.
    m_synced.gain = 255;
    FirmwareState s = state();
    s.gain = gain;
    setState(s);
}

void KavriQZ::forceWriteShutter(ushort shutter)
{
    m_synced.shutter = 65535;
    FirmwareState s = state();
    s.shutter = shutter;
    setState(s);
}

void KavriQZ::forceWriteVref(uchar vref)
{
    m_synced.vref = 255;
    FirmwareState s = state();
    s.vref = vref;
    setState(s);
}

void KavriQZ::_syncFirmwareState()
{
    // Only a scheduled run proceeds; clearing the flag keeps the timer and an incoming frame from
    // starting it twice.
    if (!m_syncScheduled)
        return;
    m_syncScheduled = false;
    // With a restart pending, the sensor is already stopped, so there is no need to stop it.
    if (!m_restartPending)
        _checkNeedStartPostpone();
    _nextSyncStateStage(false);
}

void KavriQZ::_checkNeedStartPostpone()
{
    // The sensor is started in the records, and the mode block or the templates change, so the run
    // stops it first.
    if (m_synced.started && (modeBlockDiffers(m_inFlight, m_synced) || templatesDiffer(m_inFlight, m_synced)))
        m_needStop = true;
    // A forced rewrite sends the mode block and the templates whatever the records say, and the
    // sensor takes neither while it streams; nor may its start be sent again while it streams.
    // started() is what the sensor last confirmed, so a rewrite after initialisation (the sensor
    // not yet started) needs no stop.
    const bool templatesForced = m_templateDirty[0] || m_templateDirty[1] || m_templateDirty[2];
    if (started() && (m_forceFullSync || templatesForced))
        m_needStop = true;
}

int KavriQZ::_templateNeedingUpload() const
{
    // Returns the first template, in the order 1, 2, 3, that is dirty or differs in parameter or
    // items; -1 when none does.
    for (int i = 0; i < 3; ++i) {
        if (m_templateDirty[i] || templateParameterOf(m_inFlight, i) != templateParameterOf(m_synced, i)
            || templateOf(m_inFlight, i) != templateOf(m_synced, i))
            return i;
    }
    return -1;
}

// Each step runs when its fields differ between m_inFlight and m_synced, or when a full write is
// forced. Step 20 also sets the upload state as a side effect.
bool KavriQZ::_syncStepRuns(int step)
{
    const FirmwareState& f = m_inFlight;
    const FirmwareState& s = m_synced;
    const bool force = m_forceFullSync;
    switch (step) {
    case 1:
        // The stop runs once: after step 1 succeeds, m_restartPending blocks it for the rest of
        // the run.
        return m_needStop && !m_restartPending;
    case 2:
        return force || modeBlockDiffers(f, s);
    case 3:
        return force || f.windowCenterX != s.windowCenterX || f.windowCenterY != s.windowCenterY;
    case 4:
        return force || f.previewMode != s.previewMode;
    case 5:
        return force || f.vref != s.vref;
    case 6:
        return force || f.register1 != s.register1;
    case 7:
        return force || f.register2 != s.register2;
    case 8:
        return force || f.register22 != s.register22;
    case 9:
        return force || f.register23 != s.register23;
    case 10:
        return force || f.register18 != s.register18;
    case 11:
        return force || f.register4 != s.register4;
    case 12:
        return force || f.register5 != s.register5;
    case 13:
        return force || f.sampleRate != s.sampleRate;
    case 14:
        return force || f.register6 != s.register6;
    case 15:
        return force || f.shutter != s.shutter;
    case 16:
        return force || f.gain != s.gain;
    case 17:
        return force || f.setting92 != s.setting92;
    case 18:
        return force || f.setting9E != s.setting9E;
    case 19:
        return force || f.setting9F != s.setting9F;
    case 20: {
        // Upload state is reset each time step 20 is checked, then set for the next template:
        // number 1, 2 or 4.
        m_uploadInProgress = false;
        m_uploadTemplate = 255;
        const int i = _templateNeedingUpload();
        if (i < 0)
            return false;
        m_uploadTemplate = quint8(i == 0 ? 1 : i == 1 ? 2 : 4);
        m_uploadInProgress = true;
        return true;
    }
    case 21: {
        if (!m_uploadInProgress)
            return false;
        const int i = templateIndex(m_uploadTemplate);
        // Runs while the sensor has confirmed fewer items than desired: with 10 wanted and 6
        // confirmed it sends again.
        return templateOf(f, i).size() > templateOf(s, i).size();
    }
    case 22:
        // The end request goes out only while a template upload is open.
        return m_uploadInProgress;
    case 23:
        return force || f.triggerMode != s.triggerMode;
    case 24:
        return force || f.triggerThreshold != s.triggerThreshold;
    case 25:
        return force || f.localSetting != s.localSetting;
    // After a stop in step 1, the start is sent whenever it is wanted, even though the records
    // show no change.
    case 26:
        if (m_restartPending)
            return f.started;
        return force || f.started != s.started;
    default:
        return false;
    }
}

VendorRequest KavriQZ::_syncRequest(int step)
{
    const FirmwareState& f = m_inFlight;
    switch (step) {
    case 1:
        return VendorRequest(0x81, 0, 0);
    case 2: {
        ByteVector data;
        // An 8-byte block: mode, flags, centre X and centre Y as little-endian u16, parameter,
        // then 0. A centre X of 0x0150 goes out as 0x50, 0x01.
        data << quint8(f.mode) << f.modeFlags << quint8(f.windowCenterX) << quint8(f.windowCenterX >> 8)
             << quint8(f.windowCenterY) << quint8(f.windowCenterY >> 8) << f.modeParameter << quint8(0);
        return VendorRequest(0xBC, f.modeValue, 0, 0, data);
    }
    case 3:
        return VendorRequest(0x8C, quint16(f.windowCenterX), quint16(f.windowCenterY));
    case 4:
        return VendorRequest(0x84, quint16(f.previewMode), 0);
    case 5:
        return VendorRequest(0x9D, f.vref, 0);
    case 6:
        return VendorRequest(0xBA, f.register1, 1);
    case 7:
        return VendorRequest(0xBA, f.register2, 2);
    case 8:
        return VendorRequest(0xBA, f.register22, 22);
    case 9:
        return VendorRequest(0xBA, f.register23, 23);
    case 10:
        return VendorRequest(0xBA, f.register18, 18);
    case 11:
        return VendorRequest(0xBA, f.register4, 4);
    case 12:
        return VendorRequest(0xBA, f.register5, 5);
    case 13:
        return VendorRequest(0xBA, f.sampleRate, 21);
    case 14:
        return VendorRequest(0xBA, f.register6, 6);
    case 15:
        return VendorRequest(0x82, f.shutter, 0);
    case 16:
        return VendorRequest(0x8B, f.gain, 0);
    case 17:
        return VendorRequest(0x92, f.setting92, 0);
    case 18:
        return VendorRequest(0x9E, f.setting9E, 0);
    case 19:
        return VendorRequest(0x9F, f.setting9F, 0);
    case 20: {
        const int i = templateIndex(m_uploadTemplate);
        return VendorRequest(0xB1, templateParameterOf(f, i), m_uploadTemplate);
    }
    case 21: {
        const int i = templateIndex(m_uploadTemplate);
        const int done = templateOf(m_synced, i).size();
        // A chunk holds at most TemplateChunkItems items, taken after those the sensor already
        // confirmed. The value field carries the count and the index field the template number.
        const int count = qMin(TemplateChunkItems, templateOf(f, i).size() - done);
        return VendorRequest(0xB2, quint16(count), m_uploadTemplate, 0, templateBytes(templateOf(f, i), done, count));
    }
    case 22:
        return VendorRequest(0xB3, 0, m_uploadTemplate);
    case 23:
        return VendorRequest(0xBA, f.triggerMode, 15);
    case 24:
        return VendorRequest(0xBA, f.triggerThreshold, 16);
    case 26:
        // Step 26 sends start or stop; stop uses the same request as step 1.
        return f.started ? VendorRequest(0x80, 0, 0) : VendorRequest(0x81, 0, 0);
    // Step 25 has no request: the loop confirms its field directly.
    default:
        return VendorRequest();
    }
}

void KavriQZ::_nextSyncStateStage(bool repeat)
{
    for (;;) {
        // A queued state replaces the run's target and restarts at step 1; fields already
        // confirmed compare equal and are skipped.
        if (m_queuedState) {
            m_inFlight = m_queued;
            m_queuedState = false;
            if (!m_restartPending)
                _checkNeedStartPostpone();
            m_syncStage = 1;
        } else if (!repeat) {
            // repeat keeps the current step, so step 21 sends its next chunk. A requested run
            // starts at step 1.
            m_syncStage = m_syncStage == SyncRunRequested ? 1 : m_syncStage + 1;
        }
        repeat = false;

        // Past the last step, the run succeeded: the force flag and the dirty flags are cleared.
        if (m_syncStage > LastSyncStep) {
            m_syncStage = SyncIdle;
            m_forceFullSync = false;
            m_templateDirty[0] = m_templateDirty[1] = m_templateDirty[2] = false;
            _syncSucceeded();
            return;
        }
        if (m_syncStage < 1) {
            qCCritical(qzLog, "unexpected m_syncStateStage=%d", m_syncStage);
            return;
        }
        // Unchanged steps are skipped in this loop without a request.
        if (!_syncStepRuns(m_syncStage))
            continue;
        if (m_syncStage == 25) {
            m_synced.localSetting = m_inFlight.localSetting;
            continue;
        }

        const int step = m_syncStage;
        const VendorRequest request = _syncRequest(step);
        // Steps marked true call _ignoreData(100) before their request; steps 5, 14 to 19 and 25
        // do not.
        static const bool ignores[LastSyncStep + 1]
            = { false, true, true, true, true, false, true, true, true, true, true, true, true, true, false, false,
                  false, false, false, false, true, true, true, true, true, false, true };
        if (ignores[step])
            _ignoreData(100);
        // Stopping or starting the stream discards any half-assembled packet.
        if (step == 1 || step == 26)
            _dropAssembly();
        // The upload flag is cleared as the end request goes out; step 20 sets it again for the
        // next template.
        if (step == 22)
            m_uploadInProgress = false;
        // Polling is switched on before the start request is sent.
        if (step == 26 && m_inFlight.started)
            _setPolling(true);
        if (!_send(request)) {
            _syncFailed(
                tr("The sensor could not be sent setting request 0x%1").arg(request.request, 2, 16, QLatin1Char('0')));
            emit requestError();
        }
        return;
    }
}

void KavriQZ::_syncCompleted(const VendorRequest& r)
{
    // Completions outside a run, for example after a failure, are ignored.
    if (m_syncStage < 1 || m_syncStage > LastSyncStep)
        return;
    if (!r.success) {
        _syncFailed(tr("The sensor refused setting request 0x%1").arg(r.request, 2, 16, QLatin1Char('0')));
        emit requestResponseError();
        return;
    }
    FirmwareState& s = m_synced;
    const FirmwareState& f = m_inFlight;
    switch (m_syncStage) {
    case 1:
        m_needStop = false;
        if (f.started)
            m_restartPending = true;
        else
            s.started = 0;
        // The sensor has stopped streaming, also when the run is to start it again at its end.
        update_started(false);
        break;
    // Step 2 also confirms the window centre carried in its block, so step 3 sees no change unless
    // forced.
    case 2:
        s.mode = f.mode;
        s.modeParameter = f.modeParameter;
        s.modeFlags = f.modeFlags;
        s.modeValue = f.modeValue;
        s.windowCenterX = f.windowCenterX;
        s.windowCenterY = f.windowCenterY;
        update_adjustMode(f.mode == 1);
        update_mainMode(f.mode == 2);
        break;
    case 3:
        s.windowCenterX = f.windowCenterX;
        s.windowCenterY = f.windowCenterY;
        break;
    case 4:
        s.previewMode = f.previewMode;
        update_previewMode(f.previewMode == 1);
        break;
    case 5:
        s.vref = f.vref;
        break;
    case 6:
        s.register1 = f.register1;
        break;
    case 7:
        s.register2 = f.register2;
        break;
    case 8:
        s.register22 = f.register22;
        break;
    case 9:
        s.register23 = f.register23;
        break;
    case 10:
        s.register18 = f.register18;
        break;
    case 11:
        s.register4 = f.register4;
        break;
    case 12:
        s.register5 = f.register5;
        break;
    case 13:
        s.sampleRate = f.sampleRate;
        break;
    case 14:
        s.register6 = f.register6;
        break;
    case 15:
        s.shutter = f.shutter;
        break;
    case 16:
        s.gain = f.gain;
        break;
    case 17:
        s.setting92 = f.setting92;
        break;
    case 18:
        s.setting9E = f.setting9E;
        break;
    case 19:
        s.setting9F = f.setting9F;
        break;
    case 20: {
        const int i = templateIndex(m_uploadTemplate);
        templateParameterOf(s, i) = templateParameterOf(f, i);
        // The confirmed items are emptied, so the chunks of step 21 start at item 0.
        templateOf(s, i).resize(0);
        // The template stays dirty until the sensor confirmed its end request: a run restarted by a
        // new state after the last chunk would otherwise find the items equal and never end the
        // upload on the sensor.
        m_templateDirty[i] = !templateOf(f, i).isEmpty();
        if (templateOf(f, i).isEmpty()) {
            m_uploadInProgress = false;
            // Step 20 again for the next template, or on to the trigger settings after the last.
            m_syncStage = m_uploadTemplate == 4 ? 22 : 19;
        }
        break;
    }
    case 21: {
        const int i = templateIndex(m_uploadTemplate);
        auto& synced = templateOf(s, i);
        const auto& wanted = templateOf(f, i);
        // The reply's value is the number of items the sensor took, capped at what remains. With
        // 40 wanted, 16 confirmed and a value of 16, 32 are confirmed and step 21 repeats from
        // item 32.
        const int count = qMin(int(r.value), wanted.size() - synced.size());
        synced += wanted.mid(synced.size(), count);
        if (synced != wanted) {
            _nextSyncStateStage(true);
            return;
        }
        break;
    }
    case 22:
        m_templateDirty[templateIndex(m_uploadTemplate)] = false;
        // Back to 19, so the next step is 20 for the next template; after template 4 it goes to
        // 22, so the next step is 23.
        m_syncStage = m_uploadTemplate == 4 ? 22 : 19;
        break;
    case 23:
        s.triggerMode = f.triggerMode;
        break;
    case 24:
        s.triggerThreshold = f.triggerThreshold;
        break;
    case 26:
        s.started = f.started;
        if (!f.started) {
            _setPolling(false);
            _dropAssembly();
        }
        m_restartPending = false;
        update_started(f.started);
        break;
    default:
        break;
    }
    _nextSyncStateStage(false);
}

void KavriQZ::_syncFailed(const QString& why)
{
    m_syncStage = SyncFailed;
    m_needStop = false;
    m_restartPending = false;
    m_uploadInProgress = false;
    m_uploadTemplate = 255;
    // What the sensor holds is uncertain now: the next run writes every setting again.
    m_forceFullSync = true;
    m_templateDirty[0] = m_templateDirty[1] = m_templateDirty[2] = true;
    _reportSyncError(why);
    // A state queued during the failed run starts a new run at once. Otherwise the next setState
    // does, since it accepts SyncFailed.
    if (m_queuedState) {
        m_inFlight = m_queued;
        m_queuedState = false;
        m_syncStage = SyncRunRequested;
        _scheduleSync();
    }
}

void KavriQZ::set_firmwareUpdateStage(int stage)
{
    if (stage == m_updateStage)
        return;
    m_updateStage = stage;
    // Stage 0 is the failure text and 1 to 5 follow the update in order.
    static const char* const texts[] = {
        QT_TR_NOOP("Firmware update has failed"),
        QT_TR_NOOP("Starting the firmware update"),
        QT_TR_NOOP("Erasing the flash memory"),
        QT_TR_NOOP("Writing the firmware to the device"),
        QT_TR_NOOP("Validating the firmware"),
        QT_TR_NOOP("Restarting the device"),
    };
    // A stage outside the table leaves the text as it is.
    if (stage >= 0 && stage < int(std::size(texts)))
        update_updateStatusText(tr(texts[stage]));
}

bool KavriQZ::_firmwareUpdateImageUsable() const
{
    const Firmware* image = _mainImage(hardwareVersion());
    // Only a real image counts; a placeholder does not.
    return image && !image->placeholder;
}

void KavriQZ::_startUpdateFirmware()
{
    _switchToStub();
}

void KavriQZ::_switchToStub()
{
    UsbDeviceBase* usb = _usbTransport();
    // Only an open transport can be switched.
    if (!usb || !usb->opened())
        return;
    // Once in its boot loader the sensor is unusable until an image is written; do not send it
    // there when the program has nothing it may write.
    const Firmware* image = _mainImage(hardwareVersion());
    if (!image || image->placeholder) {
        const QString text = image
            ? tr("No firmware was written: the program carries only a placeholder instead of the sensor's firmware "
                 "image")
            : tr("No firmware was written: the program carries no firmware image for this sensor");
        update_updateStatusText(text);
        kq::reportEvent(kq::EventLevel::Error, text);
        return;
    }
    VendorRequest r(0xFF, 0, 0);
    // Sent directly on the transport, not through _send, so no completion for this request reaches
    // _requestCompleted's handlers.
    usb->vendorRequest(r);
}

void KavriQZ::_bindStub(UsbDeviceBase* usb)
{
    bool ok = false;
    Firmware* image = nullptr;
    VendorRequest id(0x84, 0, 0, 16);
    // The 16-byte identity reply holds the product at byte 0, the loader id at 2, the hardware
    // version at 6 and the serial number in bytes 8 to 15. These calls fill the request's data
    // before they return.
    if (usb->vendorRequest(id) && id.data.size() == 16 && le16(id.data, 0) == ProductMain) {
        update_hardwareVersion(le16(id.data, 6));
        update_serialNumber(serialText(id.data.mid(8, 8)));
        VendorRequest version(0x8C, 0, 0, 2);
        if (usb->vendorRequest(version) && version.data.size() == 2) {
            update_firmwareVersion(le16(version.data, 0));
            image = _mainImage(hardwareVersion());
            // The image must be for the main product and for this loader id.
            ok = image && image->product == ProductMain && image->loaderId == le16(id.data, 2);
        }
    }
    if (ok && image->placeholder) {
        const QString text = tr(
            "No firmware was written: the program carries only a placeholder instead of the sensor's firmware image");
        update_updateStatusText(text);
        _reportError(text);
        usb->setOpened(false);
        return;
    }
    if (ok) {
        // The image's start block goes out as the payload of a write.
        VendorRequest prepare(0x85, 0, 0, 0, image->startBlock);
        ok = usb->vendorRequest(prepare);
    }
    if (!ok) {
        _markUnsupportedHardware();
        usb->setOpened(false);
        return;
    }
    // Stage 1; _nextStubStage(false) raises it to 2 before its first request.
    set_firmwareUpdateStage(1);
    m_updateImage = image->image;
    m_writeOffset = 0;
    update_connected(true);
    _nextStubStage(false);
}

void KavriQZ::_nextStubStage(bool repeat)
{
    update_updating(true);
    // repeat keeps stage 3 while pieces of the image remain.
    if (!repeat)
        set_firmwareUpdateStage(m_updateStage + 1);
    VendorRequest r;
    switch (m_updateStage) {
    case 2:
        r = VendorRequest(0x80, 0, 0);
        break;
    case 3: {
        // Pieces of at most 16 bytes from the current offset: a 40-byte image goes out as 16, 16
        // and 8.
        const int piece = qMin(16, m_updateImage.size() - int(m_writeOffset));
        if (int(m_writeOffset) + piece > MaxImageSize) {
            _updateFailed(tr("the firmware image is larger than the sensor's memory"));
            return;
        }
        r = VendorRequest(0x81, m_writeOffset, 0, 0, m_updateImage.mid(m_writeOffset, piece));
        break;
    }
    case 4:
        r = VendorRequest(0x83, 0, 0);
        break;
    case 5:
        r = VendorRequest(0x82, 0, 0);
        break;
    // Any stage outside 2 to 5 sends nothing.
    default:
        return;
    }
    if (!_send(r)) {
        _updateFailed(tr("request 0x%1 could not be sent to the sensor").arg(r.request, 2, 16, QLatin1Char('0')));
        emit requestError();
    }
}

void KavriQZ::_stubCompleted(const VendorRequest& r)
{
    // Completions outside stages 2 to 5 are ignored; stage 5's reply is accepted but moves nothing
    // on.
    if (m_updateStage < 2 || m_updateStage > 5)
        return;
    if (!r.success) {
        _updateFailed(tr("the sensor refused request 0x%1").arg(r.request, 2, 16, QLatin1Char('0')));
        emit requestResponseError();
        return;
    }
    switch (m_updateStage) {
    case 2:
        _nextStubStage(false);
        break;
    case 3:
        // A confirmed write that moved nothing would repeat the same piece for ever.
        if (r.transferred <= 0 && !m_updateImage.isEmpty()) {
            _updateFailed(tr("the sensor accepted no bytes at offset %1").arg(m_writeOffset));
            return;
        }
        // The offset advances by what the sensor took, and progress is its share: 32 of 40 bytes
        // gives 0.8.
        m_writeOffset = quint16(m_writeOffset + r.transferred);
        update_updateProgress(m_updateImage.isEmpty() ? 1.0 : double(m_writeOffset) / m_updateImage.size());
        // Stage 3 repeats while the offset is short of the image; otherwise the update moves on to
        // stage 4.
        _nextStubStage(int(m_writeOffset) < m_updateImage.size());
        break;
    case 4:
        reset_updateProgress();
        _nextStubStage(false);
        break;
    default:
        break;
    }
}

void KavriQZ::_updateFailed(const QString& why)
{
    // Stage 0 shows the failure text, and the update is no longer flagged as running.
    set_firmwareUpdateStage(0);
    update_error(true);
    update_updating(false);
    reset_updateProgress();
    kq::reportEvent(kq::EventLevel::Error, tr("Firmware update has failed: %1").arg(why));
}
