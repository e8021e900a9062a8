/*
 * Simulates the wireless aiming sensor on loopback for tests: a UDP socket on the discovery port
 * answers exact search datagrams with an identity reply, and a TCP server holds one link at a
 * time. Bytes from the link are split into 8-byte request headers plus any write payload,
 * recorded, and answered by the main-firmware or stub handler, chosen by the identity. The first
 * matching injected fault may then alter the answer, which is queued in order with a due time and
 * flushed by a single-shot timer. While streaming, a precise timer sends one sample per tick,
 * interpolated from the aim path, with shots raising the microphone level and preview chunks
 * following the header. stop() tears everything down and is run by start() and the destructor.
 */
#include "sensorsimulator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Frame kinds written into byte 2 of every outgoing frame header: answers carry KindResponse,
// samples and no-aiming packets KindData, power events KindEvent.
constexpr quint8 KindData = 0x10;
constexpr quint8 KindEvent = 0x20;
constexpr quint8 KindResponse = 0x80;
// Status byte of a refused request, set by the fail paths of both handlers and by the FailStatus
// fault.
constexpr quint8 StatusFailed = 0x81;

// Wall-clock milliseconds; response due times are computed and compared against this value.
qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Little-endian writers and readers at a byte offset; the caller must have sized the array, since
// none of them grows or checks it.
void putU16(QByteArray& b, int at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}
void putU32(QByteArray& b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}
quint16 u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Two-byte little-endian payload, e.g. 0x0102 becomes the bytes 02 01.
QByteArray u16Bytes(quint16 v)
{
    QByteArray b(2, '\0');
    putU16(b, 0, v);
    return b;
}

QByteArray u32Bytes(quint32 v)
{
    QByteArray b(4, '\0');
    putU32(b, 0, v);
    return b;
}

} // namespace

// Response flushing uses a one-shot timer re-armed for the earliest due answer; streaming uses a
// precise repeating timer so sample spacing stays close to the requested interval.
SensorSimulator::SensorSimulator(QObject* parent)
    : QObject(parent)
{
    m_outgoingTimer.setSingleShot(true);
    connect(&m_outgoingTimer, &QTimer::timeout, this, &SensorSimulator::flushResponses);
    m_streamTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_streamTimer, &QTimer::timeout, this, &SensorSimulator::sendNextSample);
}

SensorSimulator::~SensorSimulator()
{
    stop();
}

// Stops first, so a second call rebinds instead of keeping old sockets. On either bind failure
// stop() deletes what was created and false is returned; tcpPort 0 lets the server pick a port,
// read back through tcpPort().
bool SensorSimulator::start(const QHostAddress& address, quint16 tcpPort)
{
    stop();
    // Tests must never open sockets outside loopback.
    if (!address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    m_address = address;
    m_poweredOff = false;
    m_udp = new QUdpSocket(this);
    // ShareAddress and ReuseAddressHint let several sockets bind the discovery port, which is why
    // discoveryPortConflict looks for other holders.
    if (!m_udp->bind(address, DiscoveryPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        stop();
        return false;
    }
    connect(m_udp, &QUdpSocket::readyRead, this, &SensorSimulator::onSearchReadable);
    m_server = new QTcpServer(this);
    if (!m_server->listen(address, tcpPort)) {
        stop();
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &SensorSimulator::onNewConnection);
    return true;
}

// Finds UDP sockets on the discovery port held by other processes: it gathers inodes from the
// kernel tables, then removes every inode this process has open, so what remains is foreign.
// Sockets on a specific address count as simulators, wildcard ones as monitors, reported only when
// monitorsToo is set; an empty string means no conflict was found, including when neither table
// can be read.
QString SensorSimulator::discoveryPortConflict(bool monitorsToo)
{
    // Socket inodes bound to the port, from the kernel's tables ("local_address" is ADDR:PORT in
    // hexadecimal, all zeros for the wildcard address; the inode is the tenth field).
    QHash<QByteArray, bool> bound; // inode -> bound to a wildcard address (a monitor)
    for (const char* table : { "/proc/net/udp", "/proc/net/udp6" }) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Drops the column header row.
        f.readLine();
        // The kernel prints the port as four upper-case hex digits, so e.g. port 4660 is matched
        // as the suffix ":1234".
        const QByteArray port = QByteArray::number(DiscoveryPort, 16).toUpper().rightJustified(4, '0');
        while (!f.atEnd()) {
            // simplified() collapses the padding runs so a split on single spaces yields one entry
            // per column.
            const QList<QByteArray> fields = f.readLine().simplified().split(' ');
            if (fields.size() <= 9 || !fields.at(1).endsWith(":" + port))
                continue;
            const QByteArray address = fields.at(1).left(fields.at(1).indexOf(':'));
            // An address made only of '0' characters is the wildcard; an inode seen in both tables
            // just overwrites its entry.
            bound.insert(fields.at(9), address.count('0') == address.size());
        }
    }
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        // Socket descriptors link to "socket:[INODE]"; the inode between the brackets is the key
        // gathered above.
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.contains(QLatin1String("socket:[")))
            bound.remove(target.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0).toLatin1());
    }
    int simulators = 0;
    int monitors = 0;
    for (auto it = bound.cbegin(); it != bound.cend(); ++it)
        ++(it.value() ? monitors : simulators);
    QStringList found;
    if (simulators > 0)
        found << QStringLiteral("%1 socket(s) on a loopback address, another sensor simulator").arg(simulators);
    if (monitorsToo && monitors > 0)
        found
            << QStringLiteral("%1 socket(s) on the wildcard address, a program with a discovery monitor").arg(monitors);
    if (found.isEmpty())
        return QString();
    return QStringLiteral("UDP port %1 is also bound by another process (%2; another test run?): the kernel hands "
                          "searches and replies to one of them only. Run the discovery tests alone.")
        .arg(DiscoveryPort)
        .arg(found.join(QLatin1String(", ")));
}

// Polls about every 100 ms, pumping events so this process can finish closing its own sockets,
// until no conflict remains or timeoutMs passes. The static flag makes one timeout last for the
// process: later calls check once and return at once without waiting.
QString SensorSimulator::awaitFreeDiscoveryPort(int timeoutMs)
{
    static bool waitedOut = false;
    QString conflict = discoveryPortConflict();
    QElapsedTimer clock;
    clock.start();
    while (!conflict.isEmpty() && !waitedOut) {
        if (clock.elapsed() >= timeoutMs) {
            waitedOut = true;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(100);
        conflict = discoveryPortConflict();
    }
    return conflict;
}

// Timers stop before the client is dropped, so no queued answer or sample fires at a dead socket.
// The client is disconnected from this object before abort so onClientGone does not run, and
// deleteLater defers deletion past any signal in flight. Recorded requests, received bytes,
// faults, shots and the aim path survive, so tests can inspect them after stopping.
void SensorSimulator::stop()
{
    stopStreaming();
    m_outgoingTimer.stop();
    m_outgoing.clear();
    m_heldBack.clear();
    if (m_client) {
        m_client->disconnect(this);
        m_client->abort();
        m_client->deleteLater();
    }
    m_client = nullptr;
    m_rx.clear();
    delete m_server;
    m_server = nullptr;
    delete m_udp;
    m_udp = nullptr;
}

// 0 while not listening, and a discovery reply then announces port 0.
quint16 SensorSimulator::tcpPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

QByteArray SensorSimulator::searchDatagram()
{
    return QByteArrayLiteral("KAVRI-SEARCH\r\nUUID:5E3A91C4-7B2D-4F08-9C6E-1A2B3C4D5E6F\r\n");
}

// Fixed 34-byte layout: little-endian words, the serial cut or zero-padded to 8 bytes, but both
// IPv4 addresses big-endian. The announced address defaults to the bound one; the peer field is 0
// with no link, and byte 28 is set whenever a client holds the link or the identity is busy.
// m_replySize then cuts or zero-pads the reply, e.g. 40 appends six zero bytes and a negative size
// gives an empty reply.
QByteArray SensorSimulator::discoveryReply() const
{
    QByteArray r(34, '\0');
    putU16(r, 0, m_identity.vendor);
    putU16(r, 2, m_identity.product);
    putU16(r, 4, m_identity.hardwareVersion);
    putU16(r, 6, m_identity.firmwareVersion);
    r.replace(8, 8, m_identity.serial.leftJustified(8, '\0', true));
    putU16(r, 16, m_identity.stub ? 1 : 0);
    const QHostAddress announced = m_announcedAddress.isNull() ? m_address : m_announcedAddress;
    qToBigEndian(announced.toIPv4Address(), r.data() + 18);
    putU16(r, 22, tcpPort());
    const QHostAddress client = m_client ? m_client->peerAddress() : QHostAddress();
    qToBigEndian(client.isNull() ? quint32(0) : client.toIPv4Address(), r.data() + 24);
    r[28] = char(m_identity.busy || m_client ? 1 : 0);
    putU16(r, 30, m_identity.hardwareModel);
    putU16(r, 32, m_identity.powerWord);
    if (m_replySize <= r.size())
        return r.left(std::max(0, m_replySize));
    return r + QByteArray(m_replySize - r.size(), '\0');
}

void SensorSimulator::announceTo(const QHostAddress& host, quint16 port)
{
    if (m_udp)
        m_udp->writeDatagram(discoveryReply(), host, port);
}

// Drains every pending datagram in one call. Only an exact match of the search text counts;
// anything else is read and ignored. Searches are counted and signalled even when answering is off
// or the sensor is powered off, so tests can see a search that got no reply.
void SensorSimulator::onSearchReadable()
{
    while (m_udp && m_udp->hasPendingDatagrams()) {
        // pendingDatagramSize can be -1; clamping keeps the buffer size non-negative.
        QByteArray datagram(int(std::max<qint64>(m_udp->pendingDatagramSize(), 0)), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 got = m_udp->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        if (got != searchDatagram().size() || datagram != searchDatagram())
            continue;
        ++m_searches;
        emit searchReceived();
        if (m_answerSearches && !m_poweredOff)
            m_udp->writeDatagram(discoveryReply(), sender, senderPort);
    }
}

bool SensorSimulator::clientConnected() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

// One link at a time: while a client is held, or after a switch-off command, new connections are
// aborted at once. Each accepted link starts with empty buffers, so m_received holds only what the
// current client sent.
void SensorSimulator::onNewConnection()
{
    while (QTcpSocket* incoming = m_server->nextPendingConnection()) {
        if (m_client || m_poweredOff) {
            incoming->abort();
            incoming->deleteLater();
            continue;
        }
        m_client = incoming;
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_rx.clear();
        m_received.clear();
        connect(m_client, &QTcpSocket::readyRead, this, &SensorSimulator::onClientReadable);
        connect(m_client, &QTcpSocket::disconnected, this, &SensorSimulator::onClientGone);
        emit clientAccepted();
    }
}

// Runs when the peer or closeClient ends the link; queued answers are dropped but recorded
// requests stay. Unlike stop(), the server and UDP socket remain, so the application can
// reconnect.
void SensorSimulator::onClientGone()
{
    stopStreaming();
    m_outgoingTimer.stop();
    m_outgoing.clear();
    if (m_client) {
        m_client->disconnect(this);
        m_client->deleteLater();
    }
    m_client = nullptr;
    m_rx.clear();
    emit clientClosed();
}

// Graceful close; the disconnected signal then reaches onClientGone, which clears the link state.
void SensorSimulator::closeClient()
{
    if (m_client)
        m_client->disconnectFromHost();
}

// A request is an 8-byte header (type, code, value, index, length) followed by a payload only for
// writes; for a read, length is how many bytes it wants back. Partial requests stay in m_rx until
// more bytes arrive, and several requests in one read are handled in turn. The loop rechecks
// m_client because handling a request can close the link.
void SensorSimulator::onClientReadable()
{
    if (!m_client)
        return;
    const QByteArray bytes = m_client->readAll();
    m_received += bytes;
    m_rx += bytes;
    while (m_client && m_rx.size() >= 8) {
        Request r;
        r.type = quint8(m_rx.at(0));
        r.request = quint8(m_rx.at(1));
        r.value = u16(m_rx, 2);
        r.index = u16(m_rx, 4);
        r.length = u16(m_rx, 6);
        if (r.type != 0x80 && r.type != 0x00) {
            // Not a request header: the sensor gives up on the connection.
            m_rx.clear();
            closeClient();
            return;
        }
        // E.g. a write with length 5 needs 13 buffered bytes before it is handled; a read needs
        // just the 8-byte header.
        const int size = 8 + (r.isRead() ? 0 : r.length);
        if (m_rx.size() < size)
            return;
        r.payload = m_rx.mid(8, size - 8);
        m_rx.remove(0, size);
        handle(r);
    }
}

// Faults are kept in arrival order; handle() applies at most one per request, the first whose code
// matches, and removes it after `times` uses.
void SensorSimulator::injectFault(Fault fault, int request, int times)
{
    m_faults.append({ fault, request, times });
}

QVector<quint8> SensorSimulator::requestCodes() const
{
    QVector<quint8> codes;
    for (const Request& r : m_requests)
        codes.append(r.request);
    return codes;
}

// Records the request, builds the normal answer, then lets one injected fault change it before
// queueing. A read's payload is cut to the length asked for before faults run, so the Short and
// Oversized faults can undercut or exceed it. The direction flag is 0x80 for reads and 0x00 for
// writes.
void SensorSimulator::handle(const Request& r)
{
    m_requests.append(r);
    emit requestReceived(r.request);

    Response response = m_identity.stub ? respondStub(r) : respondMain(r);
    if (r.isRead() && response.payload.size() > r.length)
        response.payload.truncate(r.length);
    quint8 flags = r.isRead() ? 0x80 : 0x00;
    int delay = 0;
    bool truncated = false;

    // The break at the end of the loop body means only the first matching fault applies;
    // AnyRequest matches every code.
    for (int i = 0; i < m_faults.size(); ++i) {
        PendingFault& f = m_faults[i];
        if (f.request != AnyRequest && f.request != r.request)
            continue;
        switch (f.fault) {
        case Fault::DropResponse:
            response.answer = false;
            break;
        case Fault::SlowResponse:
            delay = m_slowDelayMs;
            break;
        case Fault::ShortResponse:
            if (r.isRead())
                response.payload = QByteArray(r.length / 2, '\x5A');
            break;
        case Fault::OversizedResponse:
            response.payload = QByteArray(r.isRead() ? r.length + 16 : 16, '\x5A');
            break;
        case Fault::TruncatedFrame:
            truncated = true;
            break;
        case Fault::FailStatus:
            response.status = StatusFailed;
            break;
        case Fault::WrongDirection:
            flags ^= 0x80;
            break;
        case Fault::CloseLink:
            response.answer = false;
            response.closeAfter = true;
            break;
        }
        // A fault with times 2 alters two matching requests and is then removed; times 0 or less
        // acts once.
        if (--f.times <= 0)
            m_faults.removeAt(i);
        break;
    }

    QByteArray bytes;
    // A dropped answer queues empty bytes, which still keep their place in the queue and can carry
    // closeAfter.
    if (response.answer) {
        bytes = frame(KindResponse, response.payload, 0, response.status, flags, m_echoRequestCode ? r.request : 0);
        // Rewrites the length field at offset 6 to claim 16 bytes more than the frame carries, so
        // the reader waits for bytes that never arrive.
        if (truncated)
            putU16(bytes, 6, quint16(response.payload.size() + 16));
    }
    queueResponse(bytes, delay, response.closeAfter);
}

void SensorSimulator::queueResponse(const QByteArray& bytes, int delayMs, bool closeAfter)
{
    // The sensor answers in order: a slow answer holds back every later one.
    qint64 due = now() + delayMs;
    // Due times never decrease along the queue, e.g. a 500 ms slow answer followed by an instant
    // one sends both after 500 ms, in order.
    if (!m_outgoing.isEmpty())
        due = std::max(due, m_outgoing.last().due);
    m_outgoing.append({ due, bytes, closeAfter });
    flushResponses();
}

// Sends every answer now due, in order; a closeAfter entry drops the rest and closes the link.
// Otherwise the timer is re-armed for the head of the queue, at least 1 ms ahead.
void SensorSimulator::flushResponses()
{
    const qint64 t = now();
    while (!m_outgoing.isEmpty() && m_outgoing.first().due <= t) {
        const Outgoing o = m_outgoing.takeFirst();
        sendToClient(o.bytes);
        if (o.closeAfter) {
            m_outgoing.clear();
            closeClient();
            return;
        }
    }
    if (!m_outgoing.isEmpty())
        m_outgoingTimer.start(int(std::max<qint64>(1, m_outgoing.first().due - t)));
}

// Empty frames such as dropped answers, and any write with no connected client, are discarded.
// With hold-back on, bytes pile up in m_heldBack and go out in one write when released, so several
// frames can reach the reader in a single read.
void SensorSimulator::sendToClient(const QByteArray& bytes)
{
    if (!m_client || m_client->state() != QAbstractSocket::ConnectedState || bytes.isEmpty())
        return;
    if (m_holdBack)
        m_heldBack += bytes;
    else
        m_client->write(bytes);
}

void SensorSimulator::setHoldBack(bool hold)
{
    m_holdBack = hold;
    if (hold)
        return;
    // Released bytes go out as one write; if the client has gone meanwhile they are discarded.
    const QByteArray held = m_heldBack;
    m_heldBack.clear();
    sendToClient(held);
}

// No framing is added, so tests can put arbitrary or malformed bytes on the link; hold-back still
// applies.
void SensorSimulator::sendRaw(const QByteArray& bytes)
{
    sendToClient(bytes);
}

// Outgoing 8-byte header: little-endian sequence, kind, status, flags, event or echoed request
// code, then the little-endian payload length, followed by the payload.
QByteArray SensorSimulator::frame(
    quint8 kind, const QByteArray& payload, quint16 sequence, quint8 status, quint8 flags, quint8 eventCode)
{
    QByteArray f(8, '\0');
    putU16(f, 0, sequence);
    f[2] = char(kind);
    f[3] = char(status);
    f[4] = char(flags);
    f[5] = char(eventCode);
    putU16(f, 6, quint16(payload.size()));
    return f + payload;
}

// 33 fixed bytes plus the access-point SSID, whose length (at most 32) sits in the last fixed
// byte; e.g. an SSID of 3 bytes gives 36 bytes. Gaps between fields stay zero.
QByteArray SensorSimulator::deviceInformation() const
{
    QByteArray info(33, '\0');
    info.replace(0, 8, m_identity.serial.leftJustified(8, '\0', true));
    putU16(info, 12, m_identity.hardwareVersion);
    putU16(info, 14, m_identity.firmwareVersion);
    putU16(info, 16, m_identity.hardwareModel);
    putU16(info, 20, m_identity.protocolMajor);
    putU16(info, 22, m_identity.protocolMinor);
    info[25] = char(m_wifi.mode);
    info.replace(26, 6, m_identity.macAddress.leftJustified(6, '\0', true));
    const QByteArray ssid = m_wifi.accessPointSsid.left(32);
    info[32] = char(ssid.size());
    return info + ssid;
}

// Each profile takes 3 bytes plus its SSID: slot index, whether a password is set, SSID length;
// the passwords themselves are not sent.
QByteArray SensorSimulator::profileList() const
{
    QByteArray list;
    for (const Profile& p : m_wifi.profiles) {
        list.append(char(p.index));
        list.append(char(p.password.isEmpty() ? 0 : 1));
        list.append(char(p.ssid.size()));
        list.append(p.ssid);
    }
    return list;
}

// Main-firmware requests: each case answers with a payload or changes simulated state, and unknown
// codes and malformed writes fail with an empty payload. Reads and writes of one code share a
// case, told apart by isRead().
SensorSimulator::Response SensorSimulator::respondMain(const Request& r)
{
    Response out;
    // Returns a copy of out with the failed status, so each case can write return fail().
    auto fail = [&out] {
        out.status = StatusFailed;
        out.payload.clear();
        return out;
    };
    switch (r.request) {
    case 0x80:
        startStreaming();
        return out;
    case 0x81:
        stopStreaming();
        return out;
    case 0x50:
        out.payload = deviceInformation();
        return out;
    case 0xF1:
        out.payload = u32Bytes(m_identity.firmwareMinorVersion);
        return out;
    case 0xFE:
        // Stub version followed by a zero word, four bytes in all.
        out.payload = u16Bytes(m_identity.stubVersion) + u16Bytes(0);
        return out;
    case 0x57: {
        // Only the four version words at offset 24 are filled; the rest of the 44-byte record
        // stays zero.
        QByteArray record(44, '\0');
        for (int i = 0; i < 4; ++i)
            putU32(record, 24 + 4 * i, m_identity.wifiModuleVersion[i]);
        out.payload = record;
        return out;
    }
    case 0x58:
        if (r.isRead()) {
            out.payload = m_wifi.accessPointPassword;
        } else {
            if (r.payload.size() > 64)
                return fail();
            m_wifi.accessPointPassword = r.payload;
        }
        return out;
    case 0x59:
        if (r.isRead()) {
            out.payload = QByteArray(1, char(m_wifi.channel));
        } else {
            if (r.payload.size() != 1)
                return fail();
            m_wifi.channel = quint8(r.payload.at(0));
        }
        return out;
    case 0x5A:
        if (r.isRead()) {
            out.payload = u32Bytes(m_wifi.accessPointAddress.toIPv4Address());
        } else {
            if (r.payload.size() != 4)
                return fail();
            m_wifi.accessPointAddress = QHostAddress(u32(r.payload, 0));
        }
        return out;
    case 0x52: {
        QByteArray optics(8, '\0');
        putU32(optics, 0, m_identity.focus);
        putU16(optics, 4, m_identity.opticalCenterX);
        putU16(optics, 6, m_identity.opticalCenterY);
        out.payload = optics;
        return out;
    }
    case 0x54:
        out.payload = profileList();
        return out;
    case 0x5C: {
        const QByteArray ssid = m_wifi.mode == 1 ? m_wifi.joinedSsid.left(32) : QByteArray();
        out.payload = QByteArray(5, '\0') + char(ssid.size()) + ssid;
        return out;
    }
    case 0x55: {
        const auto it = std::find_if(
            m_wifi.profiles.begin(), m_wifi.profiles.end(), [&r](const Profile& p) { return p.index == r.index; });
        if (it == m_wifi.profiles.end())
            return fail();
        m_wifi.profiles.erase(it);
        return out;
    }
    case 0x56: {
        // value is the SSID length (1 to 32), index the password length (0, or 8 to 64), and the
        // payload must hold exactly both, e.g. value 4 and index 8 need a 12-byte payload. It also
        // fails once maxProfiles profiles are stored.
        if (r.value < 1 || r.value > 32 || r.payload.size() != r.value + r.index
            || (r.index != 0 && (r.index < 8 || r.index > 64)) || m_wifi.profiles.size() >= m_wifi.maxProfiles)
            return fail();
        // Takes the lowest free slot, so after deleting slot 1 of slots 0, 1 and 2 the next
        // profile gets slot 1 again.
        quint8 index = 0;
        while (std::any_of(
            m_wifi.profiles.begin(), m_wifi.profiles.end(), [index](const Profile& p) { return p.index == index; }))
            ++index;
        m_wifi.profiles.append({ index, r.payload.left(r.value), r.payload.mid(r.value) });
        // The status byte carries the slot the profile was stored under.
        out.status = index;
        return out;
    }
    case 0xBA:
        // Any register index is stored; index 39 also sets the Wi-Fi mode, and index 21 is read by
        // sampleRate(), so changing it re-times a running stream.
        m_settings.registers[r.index] = r.value;
        if (r.index == 39)
            m_wifi.mode = quint8(r.value);
        if (r.index == 21 && streaming())
            restartStreamTimer();
        return out;
    case 0xC0:
        // 21 bytes: a 16-byte target id, a 4-byte distance in mm and the sensor mode byte.
        if (r.payload.size() != 21)
            return fail();
        m_settings.targetUuid = r.payload.left(16);
        m_settings.distanceMM = u32(r.payload, 16);
        m_settings.sensorMode = quint8(r.payload.at(20));
        return out;
    case 0xC1:
        m_settings.sensorMode = r.value;
        return out;
    case 0x8C:
        m_settings.aimPointX = r.value;
        m_settings.aimPointY = r.index;
        return out;
    case 0x5B:
        // Both commands close the link after the answer; only switch-off marks the sensor powered
        // off, which stops search replies and refuses new links until start() runs again.
        if (r.value == SwitchOffCommand) {
            m_poweredOff = true;
            stopStreaming();
            out.closeAfter = true;
        } else if (r.value == RestartCommand) {
            stopStreaming();
            out.closeAfter = true;
        } else {
            return fail();
        }
        return out;
    // Begins an update: value picks the image kind (0 to 2), the payload gives its total length,
    // and any earlier partial image is discarded.
    case 0xFB:
        if (r.payload.size() != 4 || r.value > 2)
            return fail();
        m_updateKind = r.value;
        m_updateLength = u32(r.payload, 0);
        m_updateImage.clear();
        return out;
    case 0xFC: {
        // Chunks must arrive in order: each offset has to equal the bytes received so far, and the
        // chunk must not pass the announced length.
        if (m_updateKind < 0 || r.payload.size() < 4)
            return fail();
        const quint32 offset = u32(r.payload, 0);
        const QByteArray chunk = r.payload.mid(4);
        if (offset != quint32(m_updateImage.size()) || offset + quint32(chunk.size()) > m_updateLength)
            return fail();
        m_updateImage += chunk;
        return out;
    }
    case 0xFD:
        // Commits only a complete image, stored by kind, and resets the kind so further chunks
        // fail until a new update begins.
        if (m_updateKind < 0 || quint32(m_updateImage.size()) != m_updateLength)
            return fail();
        m_writtenImages[m_updateKind] = m_updateImage;
        m_updateKind = -1;
        return out;
    case 0xFF:
        stopStreaming();
        out.closeAfter = true;
        return out;
    default:
        return fail();
    }
}

// Stub-mode requests; unknown codes, and 0x16 without an 8-byte payload, fall out of the switch
// and fail with an empty payload.
SensorSimulator::Response SensorSimulator::respondStub(const Request& r)
{
    Response out;
    switch (r.request) {
    case 0x14: {
        QByteArray info(42, '\0');
        putU16(info, 22, m_identity.hardwareVersion);
        putU16(info, 24, m_identity.stubVersion);
        putU16(info, 26, m_identity.stubMaxUsbTransfer);
        putU16(info, 28, m_identity.stubMaxNetworkTransfer);
        info.replace(34, 8, m_identity.serial.leftJustified(8, '\0', true));
        out.payload = info;
        return out;
    }
    case 0x15:
        out.payload = u16Bytes(m_identity.vendor) + u16Bytes(m_identity.product) + u16Bytes(m_identity.hardwareVersion)
            + u16Bytes(m_identity.firmwareVersion);
        return out;
    case 0x10:
        m_stubFlash.clear();
        return out;
    case 0x16:
        if (r.payload.size() != 8)
            break;
        return out;
    case 0x11:
        // Keyed by the 32-bit address made of value (low half) and index (high half), e.g. value
        // 0x0100 with index 0x0002 gives 0x00020100; writing the same address again replaces the
        // data.
        m_stubFlash[quint32(r.value) | (quint32(r.index) << 16)] = r.payload;
        return out;
    case 0x13:
        return out;
    case 0x12:
        out.closeAfter = true;
        return out;
    default:
        break;
    }
    out.status = StatusFailed;
    return out;
}

// Shots are keyed by stream time in ms; adding one at an existing time replaces its level.
void SensorSimulator::addShot(qint64 atMs, quint16 microphoneLevel)
{
    m_shots.insert(atMs, microphoneLevel);
}

// An override above zero wins; otherwise register 21, with 100 when it is unset or not positive.
int SensorSimulator::sampleRate() const
{
    if (m_rateOverride > 0)
        return m_rateOverride;
    const int rate = m_settings.registers.value(21, 100);
    return rate > 0 ? rate : 100;
}

void SensorSimulator::setPreviewSize(int width, int height)
{
    m_previewWidth = std::max(0, width);
    m_previewHeight = std::max(0, height);
}

// The interval is whole milliseconds rounded down, e.g. 100 Hz gives 10 ms and 300 Hz gives 3 ms;
// rates above 1000 stay at 1 ms.
void SensorSimulator::restartStreamTimer()
{
    m_streamTimer.start(std::max(1, 1000 / sampleRate()));
}

// Stream time restarts at zero on every start, so the aim path and shots replay from their
// beginning.
void SensorSimulator::startStreaming()
{
    m_streamIndex = 0;
    restartStreamTimer();
}

void SensorSimulator::stopStreaming()
{
    m_streamTimer.stop();
}

// Linear interpolation between path points, clamped to the first and last points; visibility comes
// from the earlier point. E.g. visible points at 0 and 250 ms give their midpoint at 125 ms, but
// if the later point is hidden the earlier position is kept.
SensorSimulator::AimPoint SensorSimulator::aimAt(qint64 streamMs) const
{
    // With no path the aim stays fixed and visible at this sensor position.
    if (m_path.isEmpty())
        return AimPoint { streamMs, QPointF(376, 240), true };
    if (streamMs <= m_path.first().atMs)
        return AimPoint { streamMs, m_path.first().position, m_path.first().visible };
    for (int i = 1; i < m_path.size(); ++i) {
        const AimPoint& a = m_path.at(i - 1);
        const AimPoint& b = m_path.at(i);
        if (streamMs < b.atMs) {
            // Towards a point where the aim is lost the sensor keeps the last seen position.
            const double f = b.atMs > a.atMs && b.visible ? double(streamMs - a.atMs) / double(b.atMs - a.atMs) : 0.0;
            return AimPoint { streamMs, a.position + (b.position - a.position) * f, a.visible };
        }
    }
    return AimPoint { streamMs, m_path.last().position, m_path.last().visible };
}

// Sample k sits at stream time k*1000/rate, e.g. sample 3 at 100 Hz is at 30 ms, and a shot
// belongs to it if its time falls in [t, next). With the aim hidden a no-aiming packet goes
// instead; otherwise a 60-byte header follows, then preview chunks in sensor mode 5 when a preview
// size is set, and the header's total length counts those preview bytes.
void SensorSimulator::sendNextSample()
{
    if (!clientConnected())
        return;
    const int rate = sampleRate();
    const quint32 k = m_streamIndex++;
    const qint64 t = qint64(k) * 1000 / rate;
    const qint64 next = qint64(k + 1) * 1000 / rate;
    const AimPoint aim = aimAt(t);

    // 10 is the quiet level; hitLevel is nonzero only when a shot raised the microphone above it.
    quint16 microphone = 10;
    const auto shot = m_shots.lowerBound(t);
    if (shot != m_shots.end() && shot.key() < next)
        microphone = shot.value();

    if (!aim.visible) {
        sendNoAiming(0, clockAt(k), 93750 * 60, microphone);
        return;
    }
    Sample s;
    s.x = float(aim.position.x());
    s.y = float(aim.position.y());
    s.packetCounter = quint16(k);
    s.clock = clockAt(k);
    s.microphone = microphone;
    s.hitLevel = microphone > 10 ? microphone : 0;
    // Odd packets carry the power word in this field, even ones the temperature.
    s.word54 = (k & 1) ? m_identity.powerWord : quint16(m_identity.temperatureTenths);
    const bool preview = m_settings.sensorMode == 5 && m_previewWidth > 0 && m_previewHeight > 0;
    if (preview) {
        s.previewWidth = quint16(m_previewWidth);
        s.previewHeight = quint16(m_previewHeight);
    }
    const quint32 total = 60 + (preview ? quint32(m_previewWidth * m_previewHeight) : 0);
    // A ShortSampleHeader fault sends only the first 20 header bytes and no preview, yet still
    // counts the sample as sent.
    if (takeStreamFault(StreamFault::ShortSampleHeader)) {
        sendToClient(frame(KindData, samplePacketHeader(s, total).left(20)));
        ++m_samplesSent;
        return;
    }
    sendToClient(frame(KindData, samplePacketHeader(s, total)));
    if (preview)
        sendPreview(s);
    ++m_samplesSent;
}

// Device clock for sample k: the product is taken in 64 bits, and the sum wraps in 32 bits.
quint32 SensorSimulator::clockAt(quint32 k) const
{
    return m_clockStart + quint32(quint64(k) * 1000 * ClockTicksPerMs / quint64(sampleRate()));
}

// A pattern that shifts with the packet counter, sent in PreviewChunk-sized frames whose sequence
// numbers start at 1; the last frame may be shorter.
void SensorSimulator::sendPreview(const Sample& sample)
{
    QByteArray image(sample.previewWidth * sample.previewHeight, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + sample.packetCounter) & 0xFF);
    quint16 sequence = 1;
    for (int at = 0; at < image.size(); at += PreviewChunk)
        sendToClient(frame(KindData, image.mid(at, PreviewChunk), sequence++));
}

// Little-endian 60-byte layout; x and y go out as the raw bits of 32-bit floats, and bytes not
// written stay zero.
QByteArray SensorSimulator::samplePacketHeader(const Sample& s, quint32 totalLength)
{
    QByteArray h(60, '\0');
    putU32(h, 0, totalLength);
    h[4] = char(s.type);
    h[5] = char(s.status);
    putU16(h, 12, s.previewWidth);
    putU16(h, 14, s.previewHeight);
    putU16(h, 16, s.sensitiveDiameter);
    float x = s.x;
    float y = s.y;
    quint32 bits;
    std::memcpy(&bits, &x, 4);
    putU32(h, 18, bits);
    std::memcpy(&bits, &y, 4);
    putU32(h, 22, bits);
    putU16(h, 26, s.shutter);
    putU16(h, 28, s.packetCounter);
    putU32(h, 30, s.clock);
    putU16(h, 34, s.microphone);
    putU32(h, 40, s.hitLevel);
    putU16(h, 44, s.cantA);
    putU16(h, 46, s.cantB);
    putU16(h, 48, s.tilt);
    putU32(h, 50, s.motionLevel);
    putU16(h, 54, s.word54);
    h[57] = char(s.gain);
    return h;
}

// 32-byte payload whose byte 4 is always 7; bytes not written stay zero.
QByteArray SensorSimulator::noAimingPayload(quint16 status, quint32 counter, quint32 powerOffTicks, quint16 microphone,
    quint16 cantA, quint16 cantB, quint16 tilt, quint16 powerWord, quint16 temperatureTenths)
{
    QByteArray p(32, '\0');
    p[4] = 7;
    putU16(p, 6, status);
    putU32(p, 8, counter);
    putU32(p, 16, powerOffTicks);
    putU16(p, 20, microphone);
    putU16(p, 22, cantA);
    putU16(p, 24, cantB);
    putU16(p, 26, tilt);
    putU16(p, 28, powerWord);
    putU16(p, 30, temperatureTenths);
    return p;
}

// Each stream fault has a remaining count; a use spends one, and at zero the fault no longer
// applies.
bool SensorSimulator::takeStreamFault(StreamFault fault)
{
    int& left = m_streamFaults[int(fault)];
    if (left <= 0)
        return false;
    --left;
    return true;
}

// Sends fixed cant and tilt values, and clamps the temperature so a negative reading goes out as
// 0.
void SensorSimulator::sendNoAiming(quint16 status, quint32 counter, quint32 powerOffTicks, quint16 microphone)
{
    QByteArray payload = noAimingPayload(status, counter, powerOffTicks, microphone, 3072, 2048, 2048,
        m_identity.powerWord, quint16(std::max<qint16>(0, m_identity.temperatureTenths)));
    if (takeStreamFault(StreamFault::ShortNoAiming))
        payload.truncate(20);
    sendToClient(frame(KindData, payload));
    ++m_noAimingSent;
}

// 12-byte event framed with event code 0xFE; a ShortPowerEvent fault cuts it to 8 bytes, dropping
// the power word and temperature.
void SensorSimulator::sendPowerEvent(quint32 powerOffTicks, quint16 powerWord, quint16 temperatureTenths)
{
    QByteArray p(12, '\0');
    putU32(p, 4, powerOffTicks);
    putU16(p, 8, powerWord);
    putU16(p, 10, temperatureTenths);
    if (takeStreamFault(StreamFault::ShortPowerEvent))
        p.truncate(8);
    sendToClient(frame(KindEvent, p, 0, 0, 0, 0xFE));
}
