// The sample stream: USB and network-link frames reassembled into packets, packets turned into
// samples and no-aiming records, and the power event with its charge estimate.
#include "devices/kavriqzw.h"

#include "targets/util.h"

#include <cmath>
#include <cstring>

namespace {

using kq::le16;
using kq::le32;

// Cant from the two acceleration readings (2048 = zero), in [-pi, pi].
double cantAngle(quint16 a, quint16 b)
{
    // Both readings are taken as offsets from 2048, with the sign of the second flipped, before
    // the angle is computed; the angle is then negated and passed through _wrapAngle.
    return KavriQZBase::_wrapAngle(-polar_angle(0, 0, double(a) - 2048, 2048 - double(b)));
}

// Size of the records the stream parser reads at fixed offsets (link header included).
constexpr int LinkHeader = 8;
// _handleUsbFrame accepts a packet's first frame only at exactly this size. Its byte 0 is the
// sequence number 0, and the packet header is copied from byte 1 on.
constexpr int UsbFirstFrame = 61;
// _eventData looks for this code in byte 5 of the link frame and ignores a frame that does not
// carry it.
constexpr quint8 PowerEventCode = 0xFE;

} // namespace

// Nothing is parsed until initialisation ends, during an update, or while an update start is
// pending. Network frames go whole to _handleFrameQZW_V1, and a USB buffer is split into frames
// that are each passed as an offset and a length.
void KavriQZW::_data(qlonglong time, const ByteVector& bytes)
{
    if (!initialized() || updating() || m_startUpdatePending)
        return;
    if (ipDevice()) {
        _handleFrameQZW_V1(time, bytes);
        return;
    }
    // Handed over in place: samples arrive many times a second.
    _forEachUsbFrame(bytes, [&](int offset, int length) { _handleUsbFrame(time, bytes.constData() + offset, length); });
}

// Any partial packet is discarded and the continuation count is reset before the new header is
// stored. The time of this first frame becomes the time of the whole packet.
void KavriQZW::_beginPacket(qint64 time, const quint8* header, qint64 expectedPayload)
{
    _dropAssembly();
    m_continuation = 0;
    m_packetTime = time;
    std::memcpy(m_packet.raw.data(), header, PacketQZW_V1::Size);
    // A length below the header, or one beyond the largest preview, cannot be a real packet.
    if (expectedPayload < 0 || expectedPayload > MaxPacketPayload)
        return;
    // A packet with no payload needs no continuation frames, so it is handled at once with an
    // empty payload.
    if (expectedPayload == 0) {
        _handlePacketQZW_V1(time, m_packet, ByteVector());
        return;
    }
    // From here on, _appendContinuation collects bytes until m_payload holds exactly
    // m_expectedPayload.
    m_expectedPayload = expectedPayload;
    m_assembling = true;
}

// Each continuation must carry the running count of continuations since the first frame. For
// example, right after _beginPacket the count is 0, so the first continuation must carry sequence
// 1.
void KavriQZW::_appendContinuation(int sequence, const quint8* bytes, int count)
{
    if (!m_assembling)
        return;
    ++m_continuation;
    // The link numbers continuation frames with 16 bits, USB with one byte.
    const int expected = ipDevice() ? (m_continuation & 0xFFFF) : (m_continuation & 0xFF);
    // A skipped or repeated sequence, or bytes beyond the expected payload, drops the whole
    // partial packet instead of delivering a damaged one.
    if (sequence != expected || m_payload.size() + qint64(count) > m_expectedPayload) {
        _dropAssembly();
        return;
    }
    const int at = m_payload.size();
    m_payload.resize(at + count);
    std::memcpy(m_payload.data() + at, bytes, size_t(count));
    // The packet is delivered only when it is exactly full, and with the time of its first frame.
    if (m_payload.size() == m_expectedPayload) {
        m_assembling = false;
        _handlePacketQZW_V1(m_packetTime, m_packet, m_payload);
        m_payload.resize(0); // keeps the capacity for the next packet
    }
}

void KavriQZW::_handleUsbFrame(qint64 time, const quint8* frame, int size)
{
    if (size <= 0)
        return;
    // A first byte of 0 starts a packet; any other value is a continuation's sequence number.
    if (frame[0] == 0) {
        if (size != UsbFirstFrame)
            return;
        PacketQZW_V1 header;
        std::memcpy(header.raw.data(), frame + 1, PacketQZW_V1::Size);
        // The header is parsed only to read its total length. The payload still expected is that
        // total minus the header size.
        _beginPacket(time, frame + 1, qint64(header.totalLength()) - PacketQZW_V1::Size);
    } else {
        _appendContinuation(frame[0], frame + 1, size - 1);
    }
}

void KavriQZW::_handleFrameQZW_V1(qint64 time, const ByteVector& frame)
{
    if (frame.isEmpty())
        return;
    if (!ipDevice()) {
        _handleUsbFrame(time, frame.constData(), frame.size());
        return;
    }

    // A link frame starts with an 8-byte header whose first 16 bits, little-endian, are the
    // sequence number.
    if (frame.size() < LinkHeader)
        return;
    const int sequence = le16(frame, 0);
    if (sequence != 0) {
        _appendContinuation(sequence, frame.constData() + LinkHeader, frame.size() - LinkHeader);
        return;
    }
    // A sequence of 0 starts a new record. The previous assembly is dropped even when this frame
    // is then rejected.
    _dropAssembly();
    m_continuation = 0;
    m_packetTime = time;
    const int linkPayload = frame.size() - LinkHeader;
    // The record type sits at byte 4 of the link payload, so at least 5 bytes are needed to read
    // it.
    if (linkPayload < 5)
        return;
    const quint8 type = frame[LinkHeader + 4];
    // A type 7 record fits in one frame and is decoded field by field at fixed offsets from the
    // end of the link header.
    if (type == 7) {
        if (linkPayload < QZW_NO_AIMING_PACKET::Size)
            return;
        const int o = LinkHeader;
        QZW_NO_AIMING_PACKET p;
        p.status = le16(frame, o + 6);
        p.counter = le32(frame, o + 8);
        p.powerOffTicks = le32(frame, o + 16);
        p.microphone = le16(frame, o + 20);
        p.cantA = le16(frame, o + 22);
        p.cantB = le16(frame, o + 24);
        p.tilt = le16(frame, o + 26);
        p.powerWord = le16(frame, o + 28);
        p.temperatureTenths = le16(frame, o + 30);
        _handlePacketQZW_V1(time, p);
        return;
    }
    // Only types 2, 3, 5 and 6 start a sample packet; frames of any other type are ignored.
    if (type != 2 && type != 3 && type != 5 && type != 6)
        return;
    if (linkPayload < PacketQZW_V1::Size)
        return;
    PacketQZW_V1 header;
    std::memcpy(header.raw.data(), frame.constData() + LinkHeader, PacketQZW_V1::Size);
    // The whole link payload of this first frame counts toward the packet's total length. For
    // example, with a total of 1000 and 200 bytes here, continuations must supply 800 bytes.
    _beginPacket(time, frame.constData() + LinkHeader, qint64(header.totalLength()) - linkPayload);
}

void KavriQZW::_handlePacketQZW_V1(qint64 time, const PacketQZW_V1& p, const ByteVector& payload)
{
    Sample s;
    s.counter = p.clock();
    // The device counter is mapped to host time through m_sampleClock, using this packet's arrival
    // time.
    s.time = m_sampleClock.time(s.counter, time);
    const quint8 bits = p.statusBits();
    s.imageFound = bits & 0x01;
    s.imageOutOfZone = bits & 0x02;
    s.targetShiftedRight = bits & 0x08;
    s.targetShiftedLeft = bits & 0x10;
    s.targetLost = bits & 0x20;
    s.status = p.packetCounter();
    s.angle = cantAngle(p.cantA(), p.cantB());
    s.tilt = _tiltAngle(p.tilt());
    s.x = p.x();
    s.y = p.y();
    // A target counts as visible only when an image was found and the angle and both coordinates
    // are numbers, not NaN.
    s.targetVisible = s.imageFound && !std::isnan(s.angle) && !std::isnan(s.x) && !std::isnan(s.y);
    s.microphone = p.microphone();
    s.hitLevel = p.hitLevel();
    s.motionLevel = p.motionLevel();
    s.gain = p.gain();
    s.shutter = p.shutter();

    update_microphone(p.microphone());
    // Word 54 alternates with the packet counter. On even counters it is a signed temperature in
    // tenths, so 0xFF9C gives -10.0; on odd counters it is the voltage word.
    if ((p.packetCounter() & 1) == 0)
        update_temperature(double(float(qint16(p.word54())) / 10.0f));
    else
        _handleVoltageValue(time, p.word54());
    update_powerOffTimerSec(-1);
    update_calibrationSensitiveDiameterInPixels(p.sensitiveDiameter());

    // When _emitSample returns false, the preview is not shown either.
    if (!_emitSample(s))
        return;

    // Preview images are shown only in sensor mode 5.
    if (state().sensorMode == 5)
        _showPreview(payload, p.previewWidth(), p.previewHeight());
}

void KavriQZW::_handlePacketQZW_V1(qint64 time, const QZW_NO_AIMING_PACKET& p)
{
    NoAiming n;
    n.counter = p.counter;
    // Unlike a sample, the mapped time is passed through m_sampleClock.emitted before it is
    // stored.
    n.time = m_sampleClock.emitted(m_sampleClock.time(n.counter, time));
    n.status = p.status;
    n.angle = cantAngle(p.cantA, p.cantB);
    n.tilt = _tiltAngle(p.tilt);
    update_temperature(double(float(p.temperatureTenths) / 10.0f));
    _handleVoltageValue(time, p.powerWord);
    update_microphone(p.microphone);
    n.microphone = p.microphone;
    // The power-off ticks become seconds at 93750 ticks per second, rounded down; for example,
    // 937500 ticks give 10.
    update_powerOffTimerSec(int(p.powerOffTicks / 93750));
    n.powerOffTimerSec = int(p.powerOffTicks / 93750);
    emit noAiming(n);
}

// A power event updates the same temperature, voltage and timer values as a no-aiming record but
// emits no record.
void KavriQZW::_handlePacketQZW_V1(qint64 time, const QZW_POWER_TIMEOUT_EVENT& e)
{
    update_temperature(double(e.temperatureTenths) / 10.0);
    _handleVoltageValue(time, e.powerWord);
    update_powerOffTimerSec(int(e.powerOffTicks / 93750));
}

void KavriQZW::_eventData(qlonglong time, const ByteVector& frame)
{
    // The event's fields follow the 8-byte link header, at offsets 4, 8 and 10 from its end.
    if (frame.size() < LinkHeader + QZW_POWER_TIMEOUT_EVENT::Size || frame[5] != PowerEventCode)
        return;
    QZW_POWER_TIMEOUT_EVENT e;
    e.powerOffTicks = le32(frame, LinkHeader + 4);
    e.powerWord = le16(frame, LinkHeader + 8);
    e.temperatureTenths = le16(frame, LinkHeader + 10);
    _handlePacketQZW_V1(time, e);
}

void KavriQZW::_handleVoltageValue(qint64 time, ushort word)
{
    // The low 14 bits are a reading scaled by 5/4096 volts, so 3277 gives about 4.0 V. Bit 14
    // flags USB power and bit 15 flags charging.
    const double volts = double(word & 0x3FFF) * 5 / 4096;
    update_voltage(volts);
    update_usbPowered(word & 0x4000);
    update_charging(word & 0x8000);
    // While charging, the charge is shown as -1 and the averaging window is cleared, so the next
    // window starts fresh once charging stops.
    if (word & 0x8000) {
        update_charge(-1);
        m_voltageStart = 0;
        m_voltageCount = 0;
        m_voltageSum = 0;
        return;
    }
    m_voltageSum += volts;
    ++m_voltageCount;
    // The first reading after a reset opens the window and is counted in its average.
    if (m_voltageStart == 0) {
        m_voltageStart = time;
        return;
    }
    // Readings are averaged over windows of at least 1000 time units. qAbs also closes a window
    // when the clock goes backwards.
    if (qAbs(time - m_voltageStart) >= 1000) {
        const int percent = QZW_chargeToPercent(m_voltageSum / m_voltageCount);
        m_voltageCount = 0;
        m_voltageSum = 0;
        m_voltageStart = time;
        // While discharging the shown charge only falls: the voltage recovers under a lighter load.
        if ((charge() < 0 || percent < charge()) && percent != charge())
            update_charge(percent);
    }
}
