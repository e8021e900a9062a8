/*
 * Talks to a network sensor over TCP and finds sensors by UDP broadcast. IpDevice sends one vendor
 * request at a time as an 8-byte header plus write data, splits the incoming stream into frames
 * whose payload length is a u16 at header offset 6, and routes data, event and response frames.
 * Responses are matched against a queue of owed requests, so a late answer to a timed-out request
 * is consumed without completing the current one. Reads and writes go to Diagnostics when an
 * instance exists, with response payloads masked while a secret request is owed. IpDeviceMonitor,
 * while it has users, broadcasts a search datagram periodically, creates or updates one IpDevice
 * per serial number from the replies, and removes devices whose lives run out or whose socket
 * reports an error.
 */
#include "devices/ipdevice.h"

#include "devices/diagnostics.h"
#include "devices/streamclock.h"
#include "models/eventhook.h"
#include "targets/property.h"

#include <QDateTime>
#include <QNetworkInterface>
#include <QtEndian>

#include <algorithm>

Q_LOGGING_CATEGORY(lcIpd, "ipd", QtWarningMsg)

namespace {

qint64 now()
{
    // Wall-clock time, used for diagnostics stamps and report throttling; frames are stamped with
    // the steady stream clock instead.
    return QDateTime::currentMSecsSinceEpoch();
}

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

// Lowest averaged battery voltage (volts) for a charge of i + 1 percent.
const double kBatteryTable[100] = {
    3.34994, 3.35385, 3.35745, 3.3611, 3.36415, 3.367, 3.36984, 3.37215, 3.37465, 3.37709, //
    3.37905, 3.38124, 3.38312, 3.38484, 3.38715, 3.38875, 3.39072, 3.39283, 3.39463, 3.39614, //
    3.39829, 3.40069, 3.40284, 3.40529, 3.40734, 3.40981, 3.41244, 3.41495, 3.41686, 3.41941, //
    3.42219, 3.4245, 3.42714, 3.43007, 3.43298, 3.43547, 3.43827, 3.44149, 3.44457, 3.44738, //
    3.45074, 3.45426, 3.45762, 3.46092, 3.4645, 3.46809, 3.4719, 3.47513, 3.47985, 3.48367, //
    3.4871, 3.49125, 3.49548, 3.50013, 3.50446, 3.50928, 3.51389, 3.51881, 3.52334, 3.52894, //
    3.53439, 3.53982, 3.54514, 3.55058, 3.55598, 3.5609, 3.56606, 3.57093, 3.57669, 3.58221, //
    3.58829, 3.59487, 3.60205, 3.60962, 3.6177, 3.62567, 3.63306, 3.63989, 3.64602, 3.65171, //
    3.65672, 3.66222, 3.66798, 3.6741, 3.68002, 3.68645, 3.69324, 3.69956, 3.70587, 3.7124, //
    3.71955, 3.72651, 3.73361, 3.74048, 3.74731, 3.75407, 3.76117, 3.76909, 3.77717, 3.78816, //
};

} // namespace

int QZW_chargeToPercent(double volts)
{
    // Scans from the top and returns the highest i + 1 whose threshold is at or below volts. 3.36
    // V passes 3.35745 (index 2) but not 3.3611, so it gives 3. Below 3.34994, and for NaN since
    // every comparison is false, the result is 0; 3.78816 V or more gives 100.
    for (int i = 99; i >= 0; --i) {
        if (kBatteryTable[i] <= volts)
            return i + 1;
    }
    return 0;
}

IpDevice::IpDevice(QObject* parent)
    : QObject(parent)
{
    kq::registerDeviceMetaTypes();
    // Single-shot: one timeout per request, restarted by each new request.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IpDevice::onTimeout);
    auto* socket = new QTcpSocket(this);
    // Small request headers are sent at once instead of being held back to be merged.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    set_socket(socket);
}

IpDevice::~IpDevice()
{
    // The socket is our child and goes with us; its last signals must not reach a half-destroyed
    // object.
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
}

ByteVector IpDevice::structToVector(const IP_REQUEST& header)
{
    // Example: a read of 64 bytes with request 0x58, value 0 and index 0 gives 80 58 00 00 00 00
    // 40 00.
    ByteVector v(RequestHeaderSize);
    v[0] = header.type;
    v[1] = header.request;
    qToLittleEndian(header.value, v.data() + 2);
    qToLittleEndian(header.index, v.data() + 4);
    qToLittleEndian(header.length, v.data() + 6);
    return v;
}

void IpDevice::set_socket(QTcpSocket* socket)
{
    // Signals are wired only when kq::assignObject reports success.
    if (kq::assignObject(
            this, m_socket, socket, &IpDevice::socketPreChanged, &IpDevice::socketChanged, &IpDevice::socketDestroyed))
        wireSocket(socket);
}

void IpDevice::socketDestroyed()
{
    // Later calls then see no socket and return early.
    m_socket = nullptr;
    emit socketChanged(nullptr);
}

void IpDevice::wireSocket(QTcpSocket* socket)
{
    if (!socket)
        return;
    connect(socket, &QTcpSocket::readyRead, this, &IpDevice::_read);
    connect(socket, &QTcpSocket::connected, this, &IpDevice::onConnected);
    connect(socket, &QTcpSocket::disconnected, this, &IpDevice::onDisconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, &IpDevice::onError);
}

void IpDevice::connectToDevice()
{
    // Only from the unconnected state; calls while connecting or connected are ignored and not
    // recorded.
    if (!m_socket || m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    if (Diagnostics* d = Diagnostics::instance())
        d->socketConnect(m_ip, m_port);
    m_socket->connectToHost(m_ip, m_port, QIODevice::ReadWrite);
}

void IpDevice::disconnectFromDevice()
{
    // Recorded even when there is no socket.
    if (Diagnostics* d = Diagnostics::instance())
        d->socketDisconnect();
    if (m_socket)
        m_socket->disconnectFromHost();
}

bool IpDevice::vendorRequestAsync(VendorRequest r)
{
    // One request at a time: while one is pending the caller must wait for requestCompleted.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState || m_pending != 0)
        return false;
    // Longer write data cannot be described by the u16 length field.
    if (r.isWrite() && r.data.size() > 0xFFFF)
        return false;

    m_pending = 1;
    m_request = r;
    IP_REQUEST header;
    header.type = r.isRead() ? 0x80 : 0x00;
    header.request = r.request;
    header.value = r.value;
    header.index = r.index;
    // For reads the length is the number of bytes asked for; for writes it is the size of the data
    // sent.
    header.length = r.isRead() ? r.length : quint16(r.data.size());
    ByteVector bytes = structToVector(header);
    if (r.isWrite())
        bytes += r.data;

    const qint64 time = now();
    const qint64 written = m_socket->write(reinterpret_cast<const char*>(bytes.constData()), bytes.size());
    // The whole request and the write result are passed on, even when the write failed.
    if (Diagnostics* d = Diagnostics::instance())
        d->socketWrite(time, bytes, int(written));
    // After a short or failed write the slot is freed and nothing is queued, so no answer is
    // awaited and no requestCompleted is emitted.
    if (written != bytes.size()) {
        m_request = VendorRequest();
        m_pending = 0;
        return false;
    }
    Expected e;
    e.request = r.request;
    e.read = r.isRead();
    // Writes expect an empty payload, so a write response fits in shape only when it carries no
    // bytes.
    e.length = r.isRead() ? r.length : 0;
    e.secret = Diagnostics::isSecretRequest(r.request);
    // A sensor that stopped answering but keeps the connection would let the owed answers pile up.
    while (m_expected.size() >= MaxOwedResponses) {
        // No request is pending here, so every queued entry belongs to a request that already
        // timed out; dropping a secret one keeps masking on until the link state is cleared.
        m_secretGivenUp = m_secretGivenUp || m_expected.first().secret;
        m_expected.removeFirst();
    }
    m_expected.append(e);
    // A timeout of 0 starts no timer: the request waits until it is answered or the link closes.
    if (r.timeout != 0)
        m_timer.start(r.timeout);
    return true;
}

bool IpDevice::maskingResponses() const
{
    // Masking stays on while any owed request is secret, or after a secret one was dropped without
    // its answer.
    return m_secretGivenUp
        || std::any_of(m_expected.begin(), m_expected.end(), [](const Expected& e) { return e.secret; });
}

// Walks the frames of the buffered tail plus the new chunk, exactly as _read will, and masks the
// payload bytes of every response frame that lie in the chunk. Example: 5 buffered bytes and a
// 20-byte chunk make 25; a response header at 0 with n = 10 covers payload 8 to 17, so chunk bytes
// 3 to 12 are masked; the 7 bytes left form no header. A frame that runs past the data is masked
// up to its end, and the rest is masked on the next read, because the buffer keeps that frame from
// its start.
QByteArray IpDevice::maskedForRecording(const QByteArray& chunk) const
{
    if (!maskingResponses())
        return chunk;
    QByteArray out = chunk;
    const QByteArray all = m_buffer + chunk;
    const int base = m_buffer.size();
    int pos = 0;
    while (all.size() - pos >= FrameHeaderSize) {
        const int n = le16(all.constData() + pos + 6);
        const int begin = pos + FrameHeaderSize;
        const int end = begin + n;
        if (quint8(all.at(pos + 2)) == FrameResponse) {
            for (int i = std::max(begin, base); i < std::min(end, int(all.size())); ++i)
                out[i - base] = Diagnostics::MaskByte;
        }
        if (end > all.size())
            break;
        pos = end;
    }
    return out;
}

void IpDevice::_read()
{
    if (!m_socket)
        return;
    const qint64 time = now();
    // The stream's own stamp: the intervals between reads must not follow a change of the date.
    const qint64 received = kq::StreamClock::system().steadyMs();
    const QByteArray chunk = m_socket->readAll();
    if (Diagnostics* d = Diagnostics::instance())
        d->socketRead(time, d->active() ? maskedForRecording(chunk) : chunk);
    if (chunk.isEmpty())
        return;
    m_buffer += chunk;

    // Receivers may disconnect the link (clearing the buffer) or start requests from inside the
    // signals emitted below; the generation tells that the buffer is no longer ours to walk.
    const QPointer<IpDevice> self(this);
    const quint64 generation = m_generation;
    int offset = 0;
    // A frame is handled only when its 8-byte header and all n payload bytes are buffered; a
    // partial frame waits for the next read. With n = 4, it needs 12 bytes.
    while (m_buffer.size() - offset >= FrameHeaderSize) {
        const int n = le16(m_buffer.constData() + offset + 6);
        if (m_buffer.size() - offset < FrameHeaderSize + n)
            break;
        // Copied out because receivers of the signals may clear or refill m_buffer.
        const ByteVector frame = ByteVector::fromRaw(m_buffer.constData() + offset, FrameHeaderSize + n);
        offset += FrameHeaderSize + n;
        handleFrame(received, frame);
        // After a disconnect or a new connection the buffer holds none of these frames any more;
        // removing offset bytes from it would drop fresh data.
        if (!self || generation != m_generation)
            return;
    }
    // Consumed frames are removed in one step after the loop.
    m_buffer.remove(0, offset);
}

void IpDevice::handleFrame(qint64 time, const ByteVector& frame)
{
    const int n = frame.size() - FrameHeaderSize;
    // Header byte 2 gives the frame kind.
    switch (frame.at(2)) {
    case FrameData:
        if (le16(reinterpret_cast<const char*>(frame.constData())) == 0) {
            // A first frame: the driver reads the packet type and then the packet at fixed offsets.
            if (n < 5) {
                dropMalformed(tr("data frame of %1 bytes without a packet type").arg(n));
                return;
            }
            const quint8 type = frame.at(FrameHeaderSize + 4);
            // The packet type is payload byte 4. Type 7 needs NoAimingPacketSize bytes, types 2,
            // 3, 5 and 6 need SamplePacketHeaderSize, and any other type only the 5 already
            // checked. Frames whose first u16 is not zero are not checked.
            const int needed = type == 7                             ? NoAimingPacketSize
                : (type == 2 || type == 3 || type == 5 || type == 6) ? SamplePacketHeaderSize
                                                                     : 0;
            if (n < needed) {
                dropMalformed(tr("packet of type %1 with %2 of %3 header bytes").arg(type).arg(n).arg(needed));
                return;
            }
        }
        emit data(time, frame);
        return;
    case FrameEvent:
        // Only events with byte 5 equal to 0xFE have a minimum size; all others pass unchecked.
        if (frame.at(5) == 0xFE && n < PowerEventSize) {
            dropMalformed(tr("power event of %1 of %2 bytes").arg(n).arg(PowerEventSize));
            return;
        }
        emit eventData(time, frame);
        return;
    case FrameResponse:
        completeResponse(frame);
        return;
    // Unknown kinds are dropped silently; their bytes were already consumed.
    default:
        return;
    }
}

namespace {

// What a response itself says about the request it answers.
struct Fit {
    bool code; // header byte 5 names the request (0 names none)
    bool shape; // direction bit and length are those the request asked for
};

} // namespace

int IpDevice::responseOwner(const ByteVector& frame) const
{
    // -1 when nothing is owed; otherwise an index into m_expected.
    if (m_expected.isEmpty())
        return -1;
    const quint8 code = frame.at(5);
    // Bit 0x80 of header byte 4 marks a read response.
    const bool readResponse = frame.at(4) & 0x80;
    const int n = frame.size() - FrameHeaderSize;
    auto fit = [&](const Expected& e) {
        return Fit { code != 0 && code == e.request, readResponse == e.read && n == e.length };
    };
    // The newest owed request (the pending one, when there is one) takes the response unless the
    // response names an older, timed-out one, or has exactly its shape and not the newest one's.
    // Doubt goes to the newest: at worst a late answer completes the current request, but no
    // request ever waits for an answer that was already consumed.
    const int last = m_expected.size() - 1;
    const Fit current = fit(m_expected.at(last));
    // Oldest first. With A (0x58, read 64, timed out) and newest B (0x10, read 4): a response
    // naming 0x58 returns A; one naming 0 with 64 read bytes has no code fit for either, but fits
    // A's shape and not B's, so A; one naming 0x10 skips A and returns B.
    for (int i = 0; i < last; ++i) {
        const Fit late = fit(m_expected.at(i));
        if (late.code != current.code) {
            if (late.code)
                return i;
            continue;
        }
        if (late.shape && !current.shape)
            return i;
    }
    return last;
}

void IpDevice::completeResponse(const ByteVector& frame)
{
    const int owner = responseOwner(frame);
    if (owner < 0)
        return; // nobody asked: consumed without effect
    // The answer belongs to the live request only when one is pending and the newest entry owns
    // the response.
    const bool current = m_pending && owner == m_expected.size() - 1;
    // Answers come in order: those owed before this one will not come any more. Should one of them
    // still come, a secret in it must not reach a recording either.
    for (int i = 0; i < owner; ++i)
        m_secretGivenUp = m_secretGivenUp || m_expected.at(i).secret;
    // The owner and every older entry are removed together.
    m_expected.remove(0, owner + 1);
    if (!current)
        return; // the late response of a request that timed out

    m_timer.stop();
    const int n = frame.size() - FrameHeaderSize;
    // Bit 0x80 of the status byte marks failure; the byte is also stored as transferred, so 0x85
    // becomes -123 with success false.
    const quint8 status = frame.at(3);
    const bool readResponse = frame.at(4) & 0x80;
    VendorRequest r = m_request;
    r.transferred = qint8(status);
    r.timedOut = false;
    r.data = frame.mid(FrameHeaderSize);
    // A response whose direction differs from the request's also fails.
    r.success = !(status & 0x80) && readResponse == r.isRead();
    // As on USB: a read that must be complete fails when fewer bytes came than asked for.
    if (r.isRead() && r.exactLength && n < r.length)
        r.success = false;
    // The slot is freed before the signal, so a receiver may start the next request from its
    // handler.
    m_request = VendorRequest();
    m_pending = 0;
    emit requestCompleted(r);
}

void IpDevice::onTimeout()
{
    // Guards against a timeout arriving after the request has already completed.
    if (!m_pending)
        return;
    // The request stays owed (last entry of m_expected): its answer may still come.
    VendorRequest r = m_request;
    // -1 tells receivers that nothing was transferred.
    r.transferred = -1;
    r.success = false;
    r.timedOut = true;
    r.data.clear();
    m_request = VendorRequest();
    m_pending = 0;
    emit requestCompleted(r);
}

void IpDevice::failPending()
{
    if (!m_pending)
        return;
    m_timer.stop();
    VendorRequest r = m_request;
    r.transferred = -1;
    r.success = false;
    r.timedOut = false;
    r.data.clear();
    m_request = VendorRequest();
    m_pending = 0;
    emit requestCompleted(r);
}

void IpDevice::clearLinkState()
{
    // Tells a running _read loop to stop walking the buffer. Buffer and queue are cleared before
    // failPending emits, so a request started from its handler begins in a fresh state.
    ++m_generation;
    m_buffer.clear();
    m_expected.clear();
    // Answers of the old connection cannot arrive on a new one, so masking starts afresh.
    m_secretGivenUp = false;
    // Nobody would ever answer a request of a closed connection: complete it as failed, so that
    // no driver waits forever and a new connection starts with a free slot.
    failPending();
}

void IpDevice::dropMalformed(const QString& reason)
{
    // A sensor that sends every packet malformed would otherwise fill the event log at its sample
    // rate: one entry per interval, telling how many were ignored since the last one.
    const qint64 time = now();
    // At most one entry per MalformedReportIntervalMs; a zero stamp means none was reported yet,
    // and a clock set backwards (time below the stamp) reports at once.
    if (m_lastMalformedReport != 0 && time >= m_lastMalformedReport
        && time - m_lastMalformedReport < MalformedReportIntervalMs) {
        ++m_malformedUnreported;
        return;
    }
    // Falls back to the IP when no address was learned from discovery.
    const QString where = m_address.isEmpty() ? m_ip.toString() : m_address;
    QString text = tr("The network sensor %1 sent a malformed packet (%2); it was ignored.").arg(where, reason);
    // The count of suppressed packets is appended once, then reset.
    if (m_malformedUnreported > 0)
        text += QLatin1Char(' ')
            + tr("%n more malformed packet(s) were ignored before it.", nullptr, m_malformedUnreported);
    m_lastMalformedReport = time;
    m_malformedUnreported = 0;
    kq::reportEvent(kq::EventLevel::Warning, text);
}

void IpDevice::onConnected()
{
    // Set again once connected, as in the constructor.
    if (m_socket)
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (Diagnostics* d = Diagnostics::instance())
        d->socketConnected();
    // Anything left from an earlier connection is dropped, and a request pending from it fails,
    // before connected is emitted.
    clearLinkState();
    emit connected();
}

void IpDevice::onDisconnected()
{
    if (Diagnostics* d = Diagnostics::instance())
        d->socketDisconnected();
    // Receivers of requestCompleted inside clearLinkState may delete this object.
    const QPointer<IpDevice> self(this);
    clearLinkState();
    if (self)
        emit disconnected();
}

void IpDevice::onError(QAbstractSocket::SocketError code)
{
    Q_UNUSED(code);
    if (Diagnostics* d = Diagnostics::instance())
        d->socketError(m_socket ? m_socket->errorString() : QString());
    // The monitor removes the device from its list on this signal.
    emit error();
}

void IpDevice::_updateName()
{
    // Product 0x2017 with hardware version 1 gives "QZ-W2"; any other pair uses the other prefix
    // and "H{n}" with its braces kept, e.g. "-H{3}"; a stub adds "-STUB".
    const bool w2 = m_product == 0x2017 && m_hardwareVersion == 1;
    const QString prefix = w2 ? QStringLiteral("QZ") : QStringLiteral("KAVRI");
    const QString version = w2 ? QStringLiteral("W2") : QStringLiteral("H{%1}").arg(m_hardwareVersion);
    const QString suffix = m_stub ? QStringLiteral("-STUB") : QString();
    if (kq::assign(m_name, prefix + QLatin1Char('-') + version + suffix))
        emit nameChanged(m_name);
}

void IpDevice::update_vendor(ushort v)
{
    // Each update_ setter emits only when kq::assign reports a change.
    if (kq::assign(m_vendor, v))
        emit vendorChanged(m_vendor);
}

void IpDevice::update_product(ushort v)
{
    if (kq::assign(m_product, v))
        emit productChanged(m_product);
}

void IpDevice::update_hardwareVersion(int v)
{
    if (kq::assign(m_hardwareVersion, v))
        emit hardwareVersionChanged(m_hardwareVersion);
}

void IpDevice::update_firmwareVersion(int v)
{
    if (kq::assign(m_firmwareVersion, v))
        emit firmwareVersionChanged(m_firmwareVersion);
}

void IpDevice::update_hardwareModel(int v)
{
    if (kq::assign(m_hardwareModel, v))
        emit hardwareModelChanged(m_hardwareModel);
}

void IpDevice::update_serialNumber(const QString& v)
{
    if (kq::assign(m_serialNumber, v))
        emit serialNumberChanged(m_serialNumber);
}

void IpDevice::update_ip(const QHostAddress& v)
{
    if (kq::assign(m_ip, v))
        emit ipChanged(m_ip);
}

void IpDevice::update_port(ushort v)
{
    if (kq::assign(m_port, v))
        emit portChanged(m_port);
}

void IpDevice::update_clientIp(const QHostAddress& v)
{
    if (kq::assign(m_clientIp, v))
        emit clientIpChanged(m_clientIp);
}

void IpDevice::update_stub(bool v)
{
    if (kq::assign(m_stub, v))
        emit stubChanged(m_stub);
}

void IpDevice::update_busy(bool v)
{
    if (kq::assign(m_busy, v))
        emit busyChanged(m_busy);
}

void IpDevice::update_usbPowered(bool v)
{
    if (kq::assign(m_usbPowered, v))
        emit usbPoweredChanged(m_usbPowered);
}

void IpDevice::update_charge(int v)
{
    if (kq::assign(m_charge, v))
        emit chargeChanged(m_charge);
}

void IpDevice::update_charging(bool v)
{
    if (kq::assign(m_charging, v))
        emit chargingChanged(m_charging);
}

void IpDevice::update_voltage(double v)
{
    // "Not reported" (NaN) stays one value, so replies without a power word notify nothing.
    if (std::isnan(v) && std::isnan(m_voltage))
        return;
    if (kq::assign(m_voltage, v))
        emit voltageChanged(m_voltage);
}

void IpDevice::update_address(const QString& v)
{
    if (kq::assign(m_address, v))
        emit addressChanged(m_address);
}

IpDeviceMonitor::IpDeviceMonitor(QObject* parent)
    : QObject(parent)
    , m_devices(new QQmlObjectListModel<IpDevice>(this))
{
    kq::registerDeviceMetaTypes();
    // The same interval is passed again when ref() starts the timer.
    m_timer.setInterval(SearchIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &IpDeviceMonitor::search);
    auto* socket = new QUdpSocket(this);
    set_socket(socket);
    // Shared, so that a sensor simulator on this machine can bind the same port (no error is
    // reported when the bind fails: the monitor then simply hears no replies).
    socket->bind(QHostAddress::AnyIPv4, DiscoveryPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

IpDeviceMonitor::~IpDeviceMonitor()
{
    // Stops searching even while users remain.
    m_timer.stop();
}

void IpDeviceMonitor::set_socket(QUdpSocket* socket)
{
    // readyRead is connected only for a non-null socket that was assigned successfully.
    if (kq::assignObject(this, m_socket, socket, &IpDeviceMonitor::socketPreChanged, &IpDeviceMonitor::socketChanged,
            &IpDeviceMonitor::socketDestroyed)
        && socket)
        connect(socket, &QUdpSocket::readyRead, this, &IpDeviceMonitor::read);
}

void IpDeviceMonitor::socketDestroyed()
{
    m_socket = nullptr;
    emit socketChanged(nullptr);
}

void IpDeviceMonitor::set_searching(bool v)
{
    if (kq::assign(m_searching, v))
        emit searchingChanged(m_searching);
}

void IpDeviceMonitor::ref()
{
    ++m_users;
    emit _usersChanged(m_users);
    // The first user starts an immediate search, then periodic ones; later users only count.
    if (m_users == 1) {
        set_searching(true);
        search();
        m_timer.start(SearchIntervalMs);
    }
}

void IpDeviceMonitor::unref()
{
    // Extra calls are ignored, so the count never goes negative. The last user stops the searches;
    // listed devices stay listed.
    if (m_users <= 0)
        return;
    --m_users;
    emit _usersChanged(m_users);
    if (m_users == 0) {
        m_timer.stop();
        set_searching(false);
    }
}

QByteArray IpDeviceMonitor::searchDatagram()
{
    // Sent unchanged to every target on each search.
    return QByteArrayLiteral("KAVRI-SEARCH\r\nUUID:5E3A91C4-7B2D-4F08-9C6E-1A2B3C4D5E6F\r\n");
}

QList<QHostAddress> IpDeviceMonitor::searchTargets()
{
    QList<QHostAddress> targets;
    // When the variable is set, even empty, its comma-separated IPv4 addresses replace the
    // broadcast targets; entries that fail to parse, are not IPv4, or repeat one already taken are
    // dropped, so one address listed twice plus one word gives one target.
    if (qEnvironmentVariableIsSet("KAVRI_DISCOVERY_HOSTS")) {
        const QStringList hosts = qEnvironmentVariable("KAVRI_DISCOVERY_HOSTS").split(QLatin1Char(','));
        for (const QString& host : hosts) {
            const QHostAddress address(host.trimmed());
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !targets.contains(address))
                targets.append(address);
        }
        return targets;
    }
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        // Only interfaces that are up, running and broadcast-capable, and neither loopback nor
        // point-to-point.
        if (!iface.isValid() || !(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || !(flags & QNetworkInterface::CanBroadcast) || (flags & QNetworkInterface::IsLoopBack)
            || (flags & QNetworkInterface::IsPointToPoint))
            continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            // Duplicates are not removed here: two interfaces sharing a broadcast address each get
            // a datagram.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.broadcast().isNull())
                targets.append(entry.broadcast());
        }
    }
    return targets;
}

void IpDeviceMonitor::search()
{
    // Without a socket nothing is sent, but devices still age.
    if (m_socket) {
        const QByteArray datagram = searchDatagram();
        const auto targets = searchTargets();
        for (const QHostAddress& target : targets)
            m_socket->writeDatagram(datagram, target, DiscoveryPort);
    }

    // Collected first, so removals do not shift indexes during the scan.
    QList<IpDevice*> gone;
    for (int i = 0; i < m_devices->count(); ++i) {
        IpDevice* device = m_devices->at(i);
        if (!device)
            continue;
        const QTcpSocket* link = device->socket();
        // Connected or connecting devices do not age. Each search costs every other device one
        // life, and each reply restores Lives.
        if (link && link->state() != QAbstractSocket::UnconnectedState)
            continue;
        device->setLives(device->lives() - 1);
        if (device->lives() <= 0)
            gone.append(device);
    }
    for (IpDevice* device : qAsConst(gone))
        m_devices->remove(device);
}

void IpDeviceMonitor::read()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        // A datagram of the wrong size is discarded by reading it into no buffer.
        if (size < MinReplySize || size > MaxReplySize) {
            m_socket->readDatagram(nullptr, 0);
            continue;
        }
        QByteArray reply(MaxReplySize, '\0');
        QHostAddress source;
        quint16 sourcePort = 0;
        const qint64 got = m_socket->readDatagram(reply.data(), MaxReplySize, &source, &sourcePort);
        // Also skips a failed read, which returns -1.
        if (got < MinReplySize)
            continue;
        reply.truncate(int(got));
        handleReply(reply, source, sourcePort);
    }
}

void IpDeviceMonitor::handleReply(const QByteArray& reply, const QHostAddress& source, quint16 sourcePort)
{
    const char* p = reply.constData();
    if (le16(p) != Vendor)
        return;
    // Both addresses are big-endian IPv4 words; the serial is the 8 bytes at offset 8 as 16
    // lowercase hex digits.
    const QHostAddress ip(qFromBigEndian<quint32>(p + 18));
    const QHostAddress clientIp(qFromBigEndian<quint32>(p + 24));
    const QString serial = QString::fromLatin1(reply.mid(8, 8).toHex());
    // A reply that names another host than its sender would let anyone on the network point the
    // program at an arbitrary address.
    if (!source.isEqual(ip, QHostAddress::TolerantConversion))
        return;

    IpDevice* device = nullptr;
    // Devices are identified by serial number only.
    for (int i = 0; i < m_devices->count() && !device; ++i) {
        IpDevice* listed = m_devices->at(i);
        if (listed && listed->serialNumber() == serial)
            device = listed;
    }
    const bool isNew = !device;
    if (isNew)
        device = new IpDevice();

    device->update_vendor(le16(p));
    device->update_product(le16(p + 2));
    device->update_hardwareVersion(le16(p + 4));
    device->update_firmwareVersion(le16(p + 6));
    device->update_serialNumber(serial);
    device->update_ip(ip);
    device->update_port(le16(p + 22));
    device->update_clientIp(clientIp);
    device->update_stub(le16(p + 16) == 1);
    device->update_busy(p[28] != 0);
    // Uses the reply's UDP source port, not the TCP port from the reply.
    device->update_address(QStringLiteral("%1:%2").arg(ip.toString()).arg(sourcePort));
    device->setLives(Lives);
    // Full-size replies carry a model word and a power word. The low 14 bits scale by 5/4096 to
    // volts, bit 14 is USB power and bit 15 charging. 0x8B54 gives raw 2900, about 3.540 V, 62
    // percent, charging and not on USB.
    if (reply.size() == MaxReplySize) {
        const quint16 power = le16(p + 32);
        const double volts = (power & 0x3FFF) * 5.0 / 4096.0;
        device->update_hardwareModel(le16(p + 30));
        device->update_charge(QZW_chargeToPercent(volts));
        device->update_usbPowered(power & 0x4000);
        device->update_charging(power & 0x8000);
        device->update_voltage(volts);
    } else {
        // Short replies reset the power fields to "unknown": charge -1 and voltage NaN.
        device->update_hardwareModel(0);
        device->update_charge(-1);
        device->update_usbPowered(false);
        device->update_charging(false);
        device->update_voltage(std::numeric_limits<double>::quiet_NaN());
    }
    // Runs after product, hardware version and stub are updated, since the name derives from them.
    device->_updateName();

    if (isNew) {
        m_devices->append(device);
        const QPointer<IpDevice> guard(device);
        // The QPointer keeps a deleted device from being touched; the first socket error removes
        // the device from the list.
        connect(device, &IpDevice::error, this, [this, guard] {
            if (guard && m_devices->indexOf(guard.data()) >= 0)
                m_devices->remove(guard.data());
        });
        // Emitted once per new serial number; later replies only update the device.
        emit deviceDiscovered(device);
    }
}
