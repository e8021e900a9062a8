#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A wireless aiming sensor on loopback, for tests: a real peer on real sockets.
//
// - Discovery: binds UDP <address>:5002 (shared, so the program's monitor can bind the port too)
//   and answers every search datagram with a discovery reply sent from <address>:5002.
// - Link: listens on TCP <address>:<tcpPort()> and accepts one client at a time (a second client is
//   closed at once, as the sensor does while it is busy). It reads 8-byte request headers (plus
//   the payload of a write) and answers each request with one response frame, in order, as the
//   wireless sensor's main firmware does (or its update stub, when identity().stub is set).
// - Stream: after request 0x80 (or startStreaming()) it sends one sample packet per sample period
//   (register 21 = samples per second, 100 by default) along a scripted aim path, with microphone
//   spikes at scripted shots; points of the path that are not visible produce no-aiming packets; in
//   sensor mode 5 each sample packet carries a preview image in continuation frames. Request 0x81
//   stops the stream.
// - Misbehaviour: injectFault() makes chosen responses go wrong (dropped, slow, short, oversized,
//   truncated, failed, wrong direction, or the link closed instead); injectStreamFault() sends
//   malformed packets in well-formed frames; sendRaw() sends any bytes; setHoldBack() keeps
//   everything back for a while and then sends it at once.
//
// Everything the sensor holds (identity, Wi-Fi settings, profiles, registers, target, written
// firmware) is public state that tests set before and inspect after a dialogue. Frame layout sent
// to the client: u16 sequence, u8 kind (0x10 data, 0x20 event, 0x80 response), u8 status (bit 7 =
// failure), u8 flags (bit 7 = response to a read), u8 event code (a response: the code of the
// request it answers), u16 payload length, payload; all numbers little-endian.
//
// Usage:
//     SensorSimulator sim;
//     QVERIFY(sim.start());                 // 127.0.0.2, UDP 5002, TCP on a free port
//     sim.setAimPath({{0, {376, 240}}, {1000, {400, 250}}});
//     sim.addShot(500);
//     ... the program discovers the sensor, connects, initialises and sends 0x80 ...
//     QTRY_VERIFY(sim.samplesSent() > 50);
class SensorSimulator : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 DiscoveryPort = 5002;
    static constexpr int AnyRequest = -1;
    // Payload bytes per preview continuation frame (the sensor's network transfer size).
    static constexpr int PreviewChunk = 244;
    // Request 0x5B command numbers.
    static constexpr quint16 SwitchOffCommand = 0xA55A;
    static constexpr quint16 RestartCommand = 0x5AA5;

    // What the sensor tells about itself. The defaults pass every check of the wireless driver.
    struct Identity {
        quint16 vendor = 0x1224;
        quint16 product = 0x2017;
        quint16 hardwareVersion = 1;
        quint16 firmwareVersion = 22;
        quint32 firmwareMinorVersion = 3; // reply of 0xF1
        quint16 hardwareModel = 0;
        quint16 stubVersion = 10; // reply of 0xFE and of the stub's 0x14
        quint16 protocolMajor = 17;
        quint16 protocolMinor = 0;
        QByteArray serial = QByteArray::fromHex("0a1b2c3d4e5f6071"); // 8 bytes
        QByteArray macAddress = QByteArray::fromHex("a0b1c2d3e4f5"); // 6 bytes
        quint32 wifiModuleVersion[4] = { 2, 11, 0, 1 }; // major, minor, patch, build (reply of 0x57)
        quint32 focus = 30000; // focal length in micrometres (reply of 0x52)
        quint16 opticalCenterX = 376;
        quint16 opticalCenterY = 240;
        bool stub = false; // runs its update stub (discovery says so; the link speaks the stub's requests)
        quint16 stubMaxUsbTransfer = 64; // stub information, offsets 26 and 28
        quint16 stubMaxNetworkTransfer = 252;
        bool busy = false;
        // Power word of discovery replies and packets: bits 0-13 battery raw (volts = raw * 5 / 4096),
        // bit 14 USB powered, bit 15 charging. 0x0B00 is 3.4375 V.
        quint16 powerWord = 0x0B00;
        qint16 temperatureTenths = 231; // 23.1 degrees Celsius
    };

    struct Profile {
        quint8 index = 0;
        QByteArray ssid;
        QByteArray password; // empty: an open network
    };

    // The sensor's Wi-Fi settings as requests 0x50, 0x54, 0x55, 0x56, 0x58, 0x59, 0x5A, 0x5C and
    // register 39 read and write them.
    struct Wifi {
        quint8 mode = 2; // 1 joined to a router through a profile, 2 own network
        QByteArray accessPointSsid = "QZW-4E5F";
        QByteArray accessPointPassword = "aiming-sensor-pw";
        quint8 channel = 6;
        QHostAddress accessPointAddress = QHostAddress(QStringLiteral("192.168.4.1"));
        QByteArray joinedSsid; // network joined in mode 1
        QVector<Profile> profiles;
        int maxProfiles = 8;
    };

    // What the program wrote to the sensor besides Wi-Fi settings.
    struct Settings {
        QMap<quint16, quint16> registers; // register number -> value (request 0xBA)
        QByteArray targetUuid; // 16 bytes as sent with 0xC0
        quint32 distanceMM = 0;
        int sensorMode = 0; // 0xC1 value, or the last byte of 0xC0
        quint16 aimPointX = 0; // 0x8C
        quint16 aimPointY = 0;
    };

    // One request as the sensor received it.
    struct Request {
        quint8 type = 0; // 0x80 read, 0x00 write
        quint8 request = 0;
        quint16 value = 0;
        quint16 index = 0;
        quint16 length = 0; // read: bytes asked for; write: payload size
        QByteArray payload;
        bool isRead() const { return type == 0x80; }
    };

    // A point of the scripted aim path: where the sensor sees the aiming point (sensor pixels) at a
    // stream time (ms since the stream started; sample k lies at k * 1000 / rate). Between points
    // the position is interpolated linearly; after the last point it stays there. A point that is
    // not visible makes the samples up to the next point no-aiming packets (and the samples before
    // it keep the previous point's position).
    struct AimPoint {
        qint64 atMs = 0;
        QPointF position;
        bool visible = true;
    };

    // Fields of one sample packet (60-byte packet header, type 2).
    struct Sample {
        quint8 type = 2;
        quint8 status = 0x01; // bit 0 image found, 1 out of zone, 3/4 target shifted right/left, 5 lost
        quint16 previewWidth = 0;
        quint16 previewHeight = 0;
        quint16 sensitiveDiameter = 120;
        float x = 376;
        float y = 240;
        quint16 shutter = 500;
        quint16 packetCounter = 0; // even: offset 54 holds the temperature, odd: the power word
        quint32 clock = 0;
        quint16 microphone = 10;
        quint32 hitLevel = 0;
        quint16 cantA = 3072; // 3072/2048 reads as no cant
        quint16 cantB = 2048;
        quint16 tilt = 2048;
        quint32 motionLevel = 0;
        quint16 word54 = 0;
        quint8 gain = 8;
    };

    enum class Fault {
        DropResponse, // the request is never answered
        SlowResponse, // answered after slowResponseDelay() ms (later responses wait behind it)
        ShortResponse, // a read is answered with half of the bytes it asked for
        OversizedResponse, // a read is answered with 16 bytes more than it asked for
        TruncatedFrame, // the response header announces 16 bytes more than follow
        FailStatus, // status 0x81: the request failed
        WrongDirection, // flags bit 7 inverted
        CloseLink, // the connection is closed instead of answering
    };

    // Packets whose frame is intact (its length field matches what follows) but whose content is
    // too short for its kind.
    enum class StreamFault {
        ShortSampleHeader, // a first data frame with 20 of the 60 sample packet header bytes
        ShortNoAiming, // a no-aiming packet of 20 of its 32 bytes
        ShortPowerEvent, // a power time-out event of 8 of its 12 bytes
    };

    explicit SensorSimulator(QObject* parent = nullptr);
    ~SensorSimulator() override;

    // Binds UDP address:5002 and listens on TCP address:tcpPort (0: a free port). False when either
    // fails; 127.0.0.0/8 addresses only.
    bool start(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.2")), quint16 tcpPort = 0);
    // Port 5002 is shared on purpose (monitor and simulator bind it together), so another process
    // with a simulator (bound to a loopback address) or a monitor (the wildcard address) binds it
    // too, and the kernel hands each search or reply to one process only: counts go wrong without
    // any error. Empty when no other process holds such a socket; otherwise a message saying so,
    // for the test to wait on or fail with (Linux: /proc/net/udp*). Monitors count only when asked:
    // every test of the application has one, and one bound before the test's own takes nothing.
    static QString discoveryPortConflict(bool monitorsToo = false);
    // The same after waiting up to timeoutMs for other simulators to let go of the port. Once a
    // wait ran out, later calls in this process do not wait again.
    static QString awaitFreeDiscoveryPort(int timeoutMs = 120000);
    void stop();
    QHostAddress address() const { return m_address; }
    quint16 tcpPort() const;

    Identity& identity() { return m_identity; }
    Wifi& wifi() { return m_wifi; }
    Settings& settings() { return m_settings; }

    // Discovery.
    void setDiscoveryAnswers(bool answer) { m_answerSearches = answer; } // false: stays silent
    void setReplySize(int bytes) { m_replySize = bytes; } // 34 by default; any size is sent as asked
    // Address written into replies (the sensor address field); null: the bound address.
    void setAnnouncedAddress(const QHostAddress& address) { m_announcedAddress = address; }
    QByteArray discoveryReply() const;
    // Sends a reply unsolicited, e.g. to the monitor at 127.0.0.1:5002.
    void announceTo(const QHostAddress& host, quint16 port = DiscoveryPort);
    int searchesReceived() const { return m_searches; }

    // Link.
    bool clientConnected() const;
    void closeClient(); // the sensor drops the connection
    QVector<Request> requests() const { return m_requests; }
    // Every byte received from the current (or last) client, as it came.
    QByteArray received() const { return m_received; }
    void clearRequests() { m_requests.clear(); }
    // Codes of the requests received so far, in order.
    QVector<quint8> requestCodes() const;
    // Image bytes received by 0xFB/0xFC/0xFD, by image kind (0 main, 1 stub, 2 Wi-Fi module);
    // an entry appears once 0xFD finished a complete image.
    QHash<int, QByteArray> writtenImages() const { return m_writtenImages; }
    // Bytes written by the stub's 0x11, by flash address.
    QMap<quint32, QByteArray> stubFlash() const { return m_stubFlash; }
    bool poweredOff() const { return m_poweredOff; }

    // Misbehaviour: the next `times` requests with code `request` (or any) get the fault.
    void injectFault(Fault fault, int request = AnyRequest, int times = 1);
    void clearFaults() { m_faults.clear(); }
    void setSlowResponseDelay(int ms) { m_slowDelayMs = ms; }
    int slowResponseDelay() const { return m_slowDelayMs; }
    // The next `times` packets of the fault's kind are sent malformed.
    void injectStreamFault(StreamFault fault, int times = 1) { m_streamFaults[int(fault)] += times; }
    // Responses carry the code of the request they answer in header byte 5 (on by default); off,
    // that byte is 0 and only direction and length tell responses apart.
    void setEchoRequestCode(bool echo) { m_echoRequestCode = echo; }
    // Sends bytes to the connected client as they are.
    void sendRaw(const QByteArray& bytes);
    // While set, everything for the client (stream and responses) is kept back, as a program that
    // reads nothing for a while finds it; cleared, all of it goes out in one write.
    void setHoldBack(bool hold);
    bool holdingBack() const { return m_holdBack; }

    // Stream.
    void setAimPath(const QVector<AimPoint>& path) { m_path = path; }
    AimPoint aimAt(qint64 streamMs) const;
    void addShot(qint64 atMs, quint16 microphoneLevel = 3000);
    void setSampleRate(int perSecond) { m_rateOverride = perSecond; } // 0: register 21 decides
    int sampleRate() const;
    void setPreviewSize(int width, int height);
    void startStreaming();
    void stopStreaming();
    bool streaming() const { return m_streamTimer.isActive(); }
    int samplesSent() const { return m_samplesSent; }
    int noAimingSent() const { return m_noAimingSent; }
    // The sensor's sample clock counts 5 ticks per millisecond: the k-th packet of a stream (sample
    // or no-aiming) carries start + k * 5000 / rate, modulo 2^32, so that a start near the top
    // shows the wrap-around. The start is 0 by default.
    static constexpr int ClockTicksPerMs = 5;
    void setClockStart(quint32 start) { m_clockStart = start; }
    quint32 clockStart() const { return m_clockStart; }
    quint32 clockAt(quint32 k) const;
    // Stream time (ms since the stream started) of a clock value sent in this stream.
    qint64 streamMsOfClock(quint32 clock) const { return qint64(quint32(clock - m_clockStart)) / ClockTicksPerMs; }
    // Sends the stream's next packet at once (tests that step the stream by hand).
    void sendNextSample();

    // Unsolicited packets.
    void sendNoAiming(quint16 status, quint32 counter, quint32 powerOffTicks, quint16 microphone = 10);
    // Power time-out event (event frame, code 0xFE); ticks of 1/93750 s.
    void sendPowerEvent(quint32 powerOffTicks, quint16 powerWord, quint16 temperatureTenths);

    // Byte builders, usable without a running simulator.
    static QByteArray frame(quint8 kind, const QByteArray& payload, quint16 sequence = 0, quint8 status = 0,
        quint8 flags = 0, quint8 eventCode = 0);
    static QByteArray samplePacketHeader(const Sample& sample, quint32 totalLength = 60);
    static QByteArray noAimingPayload(quint16 status, quint32 counter, quint32 powerOffTicks, quint16 microphone,
        quint16 cantA, quint16 cantB, quint16 tilt, quint16 powerWord, quint16 temperatureTenths);
    static QByteArray searchDatagram();

signals:
    void searchReceived();
    void clientAccepted();
    void clientClosed();
    void requestReceived(int request);

private:
    struct Response {
        quint8 status = 0;
        QByteArray payload;
        bool answer = true;
        bool closeAfter = false;
    };
    struct PendingFault {
        Fault fault;
        int request;
        int times;
    };

    void onSearchReadable();
    void onNewConnection();
    void onClientReadable();
    void onClientGone();
    void handle(const Request& r);
    Response respondMain(const Request& r);
    Response respondStub(const Request& r);
    QByteArray deviceInformation() const;
    QByteArray profileList() const;
    void queueResponse(const QByteArray& bytes, int delayMs, bool closeAfter);
    void flushResponses();
    void sendToClient(const QByteArray& bytes);
    void restartStreamTimer();
    void sendPreview(const Sample& sample);

    QHostAddress m_address;
    QHostAddress m_announcedAddress;
    QUdpSocket* m_udp = nullptr;
    QTcpServer* m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    QByteArray m_rx;
    QByteArray m_received;

    Identity m_identity;
    Wifi m_wifi;
    Settings m_settings;
    bool m_answerSearches = true;
    int m_replySize = 34;
    int m_searches = 0;
    bool m_poweredOff = false;

    QVector<Request> m_requests;
    QVector<PendingFault> m_faults;
    int m_slowDelayMs = 500;
    int m_streamFaults[3] = { 0, 0, 0 };
    bool m_echoRequestCode = true;
    bool m_holdBack = false;
    QByteArray m_heldBack;
    bool takeStreamFault(StreamFault fault);
    struct Outgoing {
        qint64 due;
        QByteArray bytes;
        bool closeAfter;
    };
    QVector<Outgoing> m_outgoing;
    QTimer m_outgoingTimer;

    int m_updateKind = -1;
    quint32 m_updateLength = 0;
    QByteArray m_updateImage;
    QHash<int, QByteArray> m_writtenImages;
    QMap<quint32, QByteArray> m_stubFlash;

    QVector<AimPoint> m_path;
    QMap<qint64, quint16> m_shots; // stream ms -> microphone level
    int m_rateOverride = 0;
    int m_previewWidth = 8;
    int m_previewHeight = 6;
    QTimer m_streamTimer;
    quint32 m_streamIndex = 0;
    quint32 m_clockStart = 0;
    int m_samplesSent = 0;
    int m_noAimingSent = 0;
};
