#pragma once

#include "devices/bytevector.h"
#include "devices/vendorrequest.h"
#include "models/qmlobjectlistmodel.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QVector>

#include <cmath>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcIpd)

// Properties of type QHostAddress need it as a meta type; QtNetwork does not declare it.
Q_DECLARE_METATYPE(QHostAddress)

// Battery charge in percent (0 to 100) of the wireless sensor for an averaged battery voltage in
// volts: 0 below the lowest table entry. Shared by the discovery (power word of a reply) and the
// wireless sensor driver (power words of its packets).
int QZW_chargeToPercent(double volts);

// The network transport to one wireless sensor: what its discovery replies announced, and a TCP
// link over which vendor requests go out as an 8-byte header (plus the payload of a write) and the
// sensor's byte stream comes back as frames (data, event, response).
//
// Everything from the network is length-checked before it is read. A packet whose frame is intact
// but whose content is too short for its kind (a first data frame cut inside its packet header, a
// short power event) is dropped with a Warning entry in the event log; the link stays up, since the
// frame lengths still show where the next frame starts. A response longer than its read asked for
// is handed over whole: the driver reads what it asked for.
//
// The sensor answers requests in order, but may drop an answer. A request that timed out stays
// owed; a response is given to it rather than to the current request only when the response
// itself says so (the request code in header byte 5, the direction bit, the length). Where
// nothing tells them apart the response completes the current request, so that a dropped answer
// never leaves a later request waiting for good.
class IpDevice : public QObject {
    Q_OBJECT
    Q_PROPERTY(ushort vendor READ vendor NOTIFY vendorChanged)
    Q_PROPERTY(ushort product READ product NOTIFY productChanged)
    Q_PROPERTY(int hardwareVersion READ hardwareVersion NOTIFY hardwareVersionChanged)
    Q_PROPERTY(int firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(int hardwareModel READ hardwareModel NOTIFY hardwareModelChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QHostAddress ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(ushort port READ port NOTIFY portChanged)
    Q_PROPERTY(QHostAddress clientIp READ clientIp NOTIFY clientIpChanged)
    Q_PROPERTY(bool stub READ stub NOTIFY stubChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool usbPowered READ usbPowered NOTIFY usbPoweredChanged)
    Q_PROPERTY(int charge READ charge NOTIFY chargeChanged)
    Q_PROPERTY(bool charging READ charging NOTIFY chargingChanged)
    Q_PROPERTY(double voltage READ voltage NOTIFY voltageChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(QTcpSocket* socket READ socket WRITE set_socket NOTIFY socketChanged)

public:
    // Request header as it goes on the wire (little-endian), followed by the payload of a write.
    struct IP_REQUEST {
        quint8 type = 0; // 0x80 read, 0x00 write
        quint8 request = 0;
        quint16 value = 0;
        quint16 index = 0;
        quint16 length = 0; // read: bytes asked for; write: payload bytes
    };
    static constexpr int RequestHeaderSize = 8;
    static constexpr int FrameHeaderSize = 8;
    static constexpr quint8 FrameData = 0x10;
    static constexpr quint8 FrameEvent = 0x20;
    static constexpr quint8 FrameResponse = 0x80;
    // The frame length field is u16, so the receive buffer never holds more than one incomplete
    // frame of at most this many bytes.
    static constexpr int MaxFrameSize = FrameHeaderSize + 0xFFFF;
    // Smallest link payloads that the wireless driver reads at fixed offsets.
    static constexpr int SamplePacketHeaderSize = 60;
    static constexpr int NoAimingPacketSize = 32;
    static constexpr int PowerEventSize = 12;
    // Answers owed by timed-out requests that the link still expects, at most.
    static constexpr int MaxOwedResponses = 64;
    // Malformed packets are reported at most once per this interval.
    static constexpr int MalformedReportIntervalMs = 1000;

    explicit IpDevice(QObject* parent = nullptr);
    ~IpDevice() override;

    static ByteVector structToVector(const IP_REQUEST& header);

    ushort vendor() const { return m_vendor; }
    ushort product() const { return m_product; }
    int hardwareVersion() const { return m_hardwareVersion; }
    int firmwareVersion() const { return m_firmwareVersion; }
    int hardwareModel() const { return m_hardwareModel; }
    QString name() const { return m_name; }
    QString serialNumber() const { return m_serialNumber; }
    QHostAddress ip() const { return m_ip; }
    ushort port() const { return m_port; }
    QHostAddress clientIp() const { return m_clientIp; }
    bool stub() const { return m_stub; }
    bool busy() const { return m_busy; }
    bool usbPowered() const { return m_usbPowered; }
    int charge() const { return m_charge; }
    bool charging() const { return m_charging; }
    double voltage() const { return m_voltage; }
    QString address() const { return m_address; }
    QTcpSocket* socket() const { return m_socket.data(); }

    // Discovery ageing (IpDeviceMonitor): 10 after every accepted reply, one less per search while
    // the link is unconnected.
    int lives() const { return m_lives; }
    void setLives(int lives) { m_lives = lives; }

    // True while a request waits for its response.
    bool requestPending() const { return m_pending != 0; }

    Q_INVOKABLE void connectToDevice();
    Q_INVOKABLE void disconnectFromDevice();
    // Starts one request; false (and nothing emitted) while not connected, while another request is
    // pending, or when a write payload does not fit the u16 length field.
    bool vendorRequestAsync(VendorRequest request);

    void _updateName();

    // Setters of the discovery data, used by IpDeviceMonitor; each notifies only on a change.
    void update_vendor(ushort v);
    void update_product(ushort v);
    void update_hardwareVersion(int v);
    void update_firmwareVersion(int v);
    void update_hardwareModel(int v);
    void update_serialNumber(const QString& v);
    void update_ip(const QHostAddress& v);
    void update_port(ushort v);
    void update_clientIp(const QHostAddress& v);
    void update_stub(bool v);
    void update_busy(bool v);
    void update_usbPowered(bool v);
    void update_charge(int v);
    void update_charging(bool v);
    void update_voltage(double v);
    void update_address(const QString& v);

signals:
    void vendorChanged(ushort vendor);
    void productChanged(ushort product);
    void hardwareVersionChanged(int hardwareVersion);
    void firmwareVersionChanged(int firmwareVersion);
    void hardwareModelChanged(int hardwareModel);
    void nameChanged(const QString& name);
    void serialNumberChanged(const QString& serialNumber);
    void ipChanged(const QHostAddress& ip);
    void portChanged(ushort port);
    void clientIpChanged(const QHostAddress& clientIp);
    void stubChanged(bool stub);
    void busyChanged(bool busy);
    void usbPoweredChanged(bool usbPowered);
    void chargeChanged(int charge);
    void chargingChanged(bool charging);
    void voltageChanged(double voltage);
    void addressChanged(const QString& address);
    void socketPreChanged(QTcpSocket* socket);
    void socketChanged(QTcpSocket* socket);

    void connected();
    void disconnected();
    void error();
    // One whole frame, header included; timer: receive time on the steady clock, as the USB
    // transport's (kq::StreamClock).
    void data(qlonglong timer, ByteVector bytes);
    void eventData(qlonglong timerstamp, ByteVector bytes);
    void requestCompleted(VendorRequest request);

public slots:
    void set_socket(QTcpSocket* socket);
    void socketDestroyed();

private slots:
    void _read();
    void onConnected();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError code);
    void onTimeout();

private:
    // A request written to the sensor whose response has not arrived yet. All but the last entry
    // (or all, when nothing is pending) belong to requests that timed out.
    struct Expected {
        quint8 request = 0;
        bool read = false;
        quint16 length = 0; // payload bytes a fitting response carries
        bool secret = false; // its response payload must not reach the traffic recorder
    };

    void wireSocket(QTcpSocket* socket);
    // True while response payloads may carry a secret: a secret request is owed, or one was given
    // up on this connection (its answer could still come).
    bool maskingResponses() const;
    // The chunk as the traffic recorder may see it: response payload bytes replaced by the mask
    // byte while maskingResponses(), wherever the reads cut the frames.
    QByteArray maskedForRecording(const QByteArray& chunk) const;
    void handleFrame(qint64 time, const ByteVector& frame);
    // Index in m_expected of the request the response answers; -1 when nothing is owed.
    int responseOwner(const ByteVector& frame) const;
    void completeResponse(const ByteVector& frame);
    void dropMalformed(const QString& reason);
    void failPending();
    void clearLinkState();

    ushort m_vendor = 0;
    ushort m_product = 0;
    int m_hardwareVersion = 0;
    int m_firmwareVersion = 0;
    int m_hardwareModel = 0;
    QString m_name;
    QString m_serialNumber;
    QHostAddress m_ip;
    ushort m_port = 0;
    QHostAddress m_clientIp;
    bool m_stub = false;
    bool m_busy = false;
    bool m_usbPowered = false;
    int m_charge = -1;
    bool m_charging = false;
    double m_voltage = std::numeric_limits<double>::quiet_NaN();
    QString m_address;
    QPointer<QTcpSocket> m_socket;

    int m_lives = 0;
    QByteArray m_buffer;
    int m_pending = 0;
    VendorRequest m_request;
    quint64 m_generation = 0; // counts link resets, see _read
    QVector<Expected> m_expected;
    bool m_secretGivenUp = false; // until the connection closes
    qint64 m_lastMalformedReport = 0; // ms since the epoch; 0: none yet
    int m_malformedUnreported = 0;
    QTimer m_timer;
};

// Finds wireless sensors on the local network: while referenced it sends a search datagram to UDP
// port 5002 every 2000 ms and keeps one IpDevice per answering sensor (by serial number) in
// `devices`. The environment variable KAVRI_DISCOVERY_HOSTS (comma-separated IPv4 addresses)
// replaces the interfaces' broadcast addresses as search targets, so that tests and CI never send
// anything off this machine.
class IpDeviceMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    Q_PROPERTY(QQmlObjectListModelBase* devices READ devicesBase CONSTANT)
    Q_PROPERTY(int _users READ _users NOTIFY _usersChanged)
    Q_PROPERTY(QUdpSocket* socket READ socket WRITE set_socket NOTIFY socketChanged)

public:
    static constexpr quint16 DiscoveryPort = 5002;
    static constexpr int SearchIntervalMs = 2000;
    static constexpr int Lives = 10;
    static constexpr int MinReplySize = 29;
    static constexpr int MaxReplySize = 34;
    static constexpr ushort Vendor = 0x1224;

    explicit IpDeviceMonitor(QObject* parent = nullptr);
    ~IpDeviceMonitor() override;

    // The 57-byte search datagram.
    static QByteArray searchDatagram();
    // Where search() sends: the addresses of KAVRI_DISCOVERY_HOSTS when the variable is set (an
    // empty or unparsable list sends nothing), otherwise the broadcast address of every IPv4 entry
    // of each suitable interface.
    static QList<QHostAddress> searchTargets();

    bool searching() const { return m_searching; }
    QQmlObjectListModel<IpDevice>* devices() const { return m_devices; }
    QQmlObjectListModelBase* devicesBase() const { return m_devices; }
    int _users() const { return m_users; }
    QUdpSocket* socket() const { return m_socket.data(); }

signals:
    void searchingChanged(bool searching);
    void _usersChanged(int users);
    void socketPreChanged(QUdpSocket* socket);
    void socketChanged(QUdpSocket* socket);
    void deviceDiscovered(IpDevice* device);

public slots:
    void ref();
    void unref();
    void search();
    void read();
    void set_socket(QUdpSocket* socket);
    void socketDestroyed();

private:
    void handleReply(const QByteArray& reply, const QHostAddress& source, quint16 sourcePort);
    void set_searching(bool v);

    bool m_searching = false;
    int m_users = 0;
    QQmlObjectListModel<IpDevice>* m_devices = nullptr;
    QPointer<QUdpSocket> m_socket;
    QTimer m_timer;
};
