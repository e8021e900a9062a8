#pragma once

#include "devices/bytevector.h"
#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/kavriqzbase.h"
#include "devices/vendorrequest.h"
#include "devices/wlanprofilevalue.h"
#include "models/qmlobjectlistmodel.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

Q_DECLARE_LOGGING_CATEGORY(qzwLog)

class UsbDeviceBase;

// One Wi-Fi profile stored in the wireless sensor, under the slot number the sensor chose.
class WlanProfile : public QObject {
    Q_OBJECT
    Q_PROPERTY(int profileIndex READ profileIndex NOTIFY profileIndexChanged)
    Q_PROPERTY(QByteArray ssid READ ssid NOTIFY ssidChanged)
    Q_PROPERTY(QString ssidText READ ssidText NOTIFY ssidChanged)
    Q_PROPERTY(bool secure READ secure NOTIFY secureChanged)

public:
    explicit WlanProfile(QObject* parent = nullptr);
    WlanProfile(int profileIndex, const QByteArray& ssid, bool secure, QObject* parent = nullptr);

    int profileIndex() const { return m_profileIndex; }
    QByteArray ssid() const { return m_ssid; }
    // The name as text, for showing; the bytes stay what names the profile to the sensor.
    QString ssidText() const;
    bool secure() const { return m_secure; }

    void update_ssid(const QByteArray& ssid)
    {
        if (kq::assign(m_ssid, ssid))
            emit ssidChanged(m_ssid);
    }

signals:
    void profileIndexChanged(int profileIndex);
    void ssidChanged(const QByteArray& ssid);
    void secureChanged(bool secure);

private:
    int m_profileIndex = 0;
    QByteArray m_ssid;
    bool m_secure = false;
};

// Driver of the wireless sensor (USB product 0x2017), over USB or over the network link. Its
// dialogue with the sensor runs as stage machines of one vendor request each: initialisation, state
// synchronisation (with the Wi-Fi settings), and the firmware update either through the running
// firmware or through the update stub.
class KavriQZW : public KavriQZBase {
    Q_OBJECT
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(int wifiMode READ wifiMode NOTIFY wifiModeChanged)
    Q_PROPERTY(QByteArray accessPointSSID READ accessPointSSID NOTIFY accessPointSSIDChanged)
    Q_PROPERTY(QByteArray SSID READ SSID NOTIFY SSIDChanged)
    Q_PROPERTY(QString accessPointSSIDText READ accessPointSSIDText NOTIFY accessPointSSIDChanged)
    Q_PROPERTY(QString SSIDText READ SSIDText NOTIFY SSIDChanged)
    Q_PROPERTY(QQmlObjectListModelBase* wlanProfiles READ wlanProfilesBase CONSTANT)
    Q_PROPERTY(int minFirmwareStubVersion READ minFirmwareStubVersion CONSTANT)
    Q_PROPERTY(int minFirmwareVersion READ minFirmwareVersion CONSTANT)
    Q_PROPERTY(int minFirmwareWiFiVersion READ minFirmwareWiFiVersion CONSTANT)
    Q_PROPERTY(IpDevice* ipDevice READ ipDevice NOTIFY ipDeviceChanged)
    Q_PROPERTY(Firmware* firmware READ firmware WRITE set_firmware NOTIFY firmwareChanged)

public:
    // The desired state of the sensor: copy state(), change fields, hand the copy to setState().
    struct FirmwareState {
        using Profile = WlanProfileValue;

        int runMode = 1; // 0 switch off, 1 run, 2 restart
        quint8 register41 = 3;
        int wifiMode = 0; // 1 join a router through a profile, 2 own network
        quint8 usbLink = 1;
        bool started = false;
        QString targetUuid; // braced uuid text, empty for none
        int distanceMM = 0; // device millimetres
        int sensorMode = 0; // 0 idle, 1 calibration, 5 calibration preview, 2 shooting
        int aimPointX = 376; // sensor pixels
        int aimPointY = 240;
        quint8 register5 = 0;
        quint16 sampleRate = 100; // samples per second
        quint16 triggerMode = 1; // 1 normal, 2 ultra-sensitive
        quint16 ultraSensitiveThreshold = 1024;
        quint16 triggerThreshold = 15;
        QVector<Profile> profilesToAdd;
        QList<QByteArray> ssidsToDelete;
        QByteArray accessPointPassword;
        int accessPointChannel = 1;
        QHostAddress accessPointAddress;
        quint16 testMode = 0;
    };

    // The 60-byte header of a sample packet, verbatim; little-endian fields.
    struct PacketQZW_V1 : kq::RawHeader<60> {
        quint32 totalLength() const { return u32(0); }
        quint8 type() const { return raw[4]; }
        quint8 statusBits() const { return raw[5]; }
        quint16 previewWidth() const { return u16(12); }
        quint16 previewHeight() const { return u16(14); }
        quint16 sensitiveDiameter() const { return u16(16); }
        float x() const { return f32(18); }
        float y() const { return f32(22); }
        quint16 shutter() const { return u16(26); }
        quint16 packetCounter() const { return u16(28); }
        quint32 clock() const { return u32(30); }
        quint16 microphone() const { return u16(34); }
        quint32 hitLevel() const { return u32(40); }
        quint16 cantA() const { return u16(44); } // 2048 = zero
        quint16 cantB() const { return u16(46); }
        quint16 tilt() const { return u16(48); } // 2048 = level, 1000 counts per g
        quint32 motionLevel() const { return u32(50); }
        quint16 word54() const { return u16(54); } // counter even: temperature, odd: power word
        quint8 gain() const { return raw[57]; }
    };

    // Link payload of a no-aiming packet (type 7), network link only.
    struct QZW_NO_AIMING_PACKET {
        static constexpr int Size = 32;
        quint16 status = 0;
        quint32 counter = 0;
        quint32 powerOffTicks = 0; // 1/93750 s
        quint16 microphone = 0;
        quint16 cantA = 2048;
        quint16 cantB = 2048;
        quint16 tilt = 2048;
        quint16 powerWord = 0;
        quint16 temperatureTenths = 0;
    };

    // Link payload of the power time-out event (event frame with code 0xFE).
    struct QZW_POWER_TIMEOUT_EVENT {
        static constexpr int Size = 12;
        quint32 powerOffTicks = 0; // 1/93750 s
        quint16 powerWord = 0;
        quint16 temperatureTenths = 0;
    };

    // Reply of request 0x57: eleven u32; those at offsets 24..36 are the module version.
    struct QZW_WIFI_MODULE_VERSION {
        static constexpr int Size = 44;
        quint32 major = 0;
        quint32 minor = 0;
        quint32 patch = 0;
        quint32 build = 0;
    };

    enum CheckOperation { CheckAdd = 0, CheckContains = 1, CheckRemove = 2 };

    // Synchronisation stages: step n of a run is stage n + 1.
    enum SyncStage { SyncStopped = 0, SyncStarted = 1, SyncFirstStep = 2, SyncLastStep = 21, SyncIdle = 22 };

    static constexpr ushort Vendor = 0x1224;
    static constexpr ushort Product = 0x2017;
    // Request 0x5B command numbers; the sensor acts only on these.
    static constexpr quint16 SwitchOffCommand = 0xA55A;
    static constexpr quint16 RestartCommand = 0x5AA5;
    static constexpr int UsbUpdateChunk = 60; // bytes per 0xFC write
    static constexpr int NetworkUpdateChunk = 244;
    // Largest sample packet payload accepted: a full-sensor preview (752 x 480 grey bytes). A packet
    // announcing more is dropped instead of growing the reassembly buffer without limit.
    static constexpr int MaxPacketPayload = 752 * 480;
    static constexpr int DeviceInfoMinSize = 26;

    explicit KavriQZW(QObject* parent = nullptr);
    ~KavriQZW() override;

    QString macAddress() const { return m_macAddress; }
    int wifiMode() const { return m_wifiMode; }
    QByteArray accessPointSSID() const { return m_accessPointSSID; }
    QByteArray SSID() const { return m_SSID; }
    // The two network names as text, for showing.
    QString accessPointSSIDText() const { return sensorText(m_accessPointSSID); }
    QString SSIDText() const { return sensorText(m_SSID); }
    QQmlObjectListModel<WlanProfile>* wlanProfiles() const { return m_wlanProfiles; }
    QQmlObjectListModelBase* wlanProfilesBase() const { return m_wlanProfiles; }
    int minFirmwareStubVersion() const { return 10; }
    int minFirmwareVersion() const { return 22; }
    int minFirmwareWiFiVersion() const { return 4; }
    IpDevice* ipDevice() const;
    Firmware* firmware() const { return m_firmware.data(); }

    const FirmwareState& state() const;
    void setState(const FirmwareState& state);

    Q_INVOKABLE QByteArray getPassword() const { return state().accessPointPassword; }
    Q_INVOKABLE QString getPasswordText() const { return sensorText(getPassword()); }
    Q_INVOKABLE int getAccessPointChannel() const { return state().accessPointChannel; }
    Q_INVOKABLE QString getAccessPointIP() const;

    static int wifiToFirmwareVersion(const QZW_WIFI_MODULE_VERSION& version);
    static QZW_WIFI_MODULE_VERSION wifiModuleVersion(const ByteVector& reply);
    static int _compare(unsigned a, unsigned b);
    static int _compare(
        const QZW_WIFI_MODULE_VERSION& v, unsigned major, unsigned minor, unsigned patch, unsigned build);
    // The process-wide list of sensors (by serial number) whose Wi-Fi module update was postponed.
    static bool _checkList(const QString& serial, CheckOperation op);
    // A name or password the sensor keeps as bytes, as text: UTF-8, with U+FFFD for each byte that
    // is not part of a valid sequence. Every byte the record counts belongs to the text, a NUL too.
    static QString sensorText(const QByteArray& bytes);
    // The 16 bytes of a uuid in the sensor's memory order; an empty or invalid text gives zeros.
    static ByteVector uuidBytes(const QString& uuid);

    // Read-only views for diagnostics and tests.
    int initStage() const { return m_initStage; }
    int syncStage() const { return m_syncStateStage; }
    int stubStage() const { return m_stubStage; }
    int firmwareUpdateStage() const { return m_firmwareUpdateStage; }
    bool requestPending() const { return m_requestPending; }
    const FirmwareState& syncedState() const { return m_syncedState; }
    int stubChunkSize() const { return m_stubChunkSize; }

    void update_SSID(const QByteArray& v) { kq::update(this, m_SSID, v, &KavriQZW::SSIDChanged); }
    void update_accessPointSSID(const QByteArray& v)
    {
        kq::update(this, m_accessPointSSID, v, &KavriQZW::accessPointSSIDChanged);
    }

public slots:
    void set_device(QObject* device) override { _set_device(device); }
    void _set_device(QObject* device);
    void _reset() override;
    void _startUpdateFirmware() override;

    void set_firmware(Firmware* firmware);
    void firmwareDestroyed();
    void set_stubStage(int stage);
    void set_firmwareUpdateStage(int stage);

    void setPassword(const QByteArray& password);
    void setAccessPointChannel(int channel);
    void setAccessPointIP(const QString& text);
    void addWlanProfile(const QByteArray& ssid, const QByteArray& password);
    void deleteWlanProfile(const QByteArray& ssid);
    void setWifiMode(int mode);
    void reboot();
    void powerOff();

signals:
    void macAddressChanged(const QString& macAddress);
    void wifiModeChanged(int wifiMode);
    void accessPointSSIDChanged(const QByteArray& accessPointSSID);
    void SSIDChanged(const QByteArray& SSID);
    void firmwarePreChanged(Firmware* firmware);
    void firmwareChanged(Firmware* firmware);
    void ipDeviceChanged();

protected:
    bool _firmwareUpdateImageUsable() const override;
    bool _sendAsync(const VendorRequest& request) override;

private slots:
    void _requestCompleted(const VendorRequest& request);
    void _data(qlonglong time, const ByteVector& bytes);
    void _eventData(qlonglong time, const ByteVector& frame);
    void _syncFirmwareState();
    void _linkConnected();
    void _linkDisconnected();
    void _linkError();
    void _transportDestroyed();

private:
    void _releaseSync();

    void _nextInitStage();
    void _initCompleted(const VendorRequest& request);
    void _initFatal(bool emitResponseError);
    void _parseDeviceInformation(const ByteVector& reply);
    void _parseOptics(const ByteVector& reply);
    void _parseJoinedNetwork(const ByteVector& reply);
    bool _checkHardwareVersion();
    bool _checkProtocolVersion();
    bool _checkModelSupported();
    void _updateModelName();
    void update_macAddress(const QString& v) { kq::update(this, m_macAddress, v, &KavriQZW::macAddressChanged); }
    void update_wifiMode(int v) { kq::update(this, m_wifiMode, v, &KavriQZW::wifiModeChanged); }

    void _handleFrameQZW_V1(qint64 time, const ByteVector& frame);
    void _handleUsbFrame(qint64 time, const quint8* frame, int size);
    void _beginPacket(qint64 time, const quint8* header, qint64 expectedPayload);
    void _appendContinuation(int sequence, const quint8* bytes, int count);
    void _handlePacketQZW_V1(qint64 time, const PacketQZW_V1& packet, const ByteVector& payload);
    void _handlePacketQZW_V1(qint64 time, const QZW_NO_AIMING_PACKET& packet);
    void _handlePacketQZW_V1(qint64 time, const QZW_POWER_TIMEOUT_EVENT& event);
    void _handleVoltageValue(qint64 time, ushort powerWord);

    void _nextSyncStateStage(bool repeat);
    bool _startSyncStep(int step);
    void _syncCompleted(const VendorRequest& request);
    void _syncFailed(const QString& why);
    void _parseWlanProfiles(const ByteVector& bytes);
    WlanProfile* _profileBySsid(const QByteArray& ssid) const;
    WlanProfile* _profileByIndex(int index) const;

    // The built-in image of type for this sensor's product and hardware, if there is one.
    Firmware* _image(Firmware::FirmwareType type) const;
    bool _checkFirmwareUpdate();
    bool _checkContinueUpdate();
    void _nextUpdateStage(bool repeat);
    void _updateCompleted(const VendorRequest& request);
    bool _loadUpdateImage(int kind, quint16 value);
    QString _imageProblem(const Firmware* firmware) const;
    void _nextStubStage(bool repeat);
    void _stubCompleted(const VendorRequest& request);
    bool _stubImageUsable(QString* why) const;
    void _loadStubSection();
    void _updateFailed(const QString& why);
    void _stubFailed(const QString& why);
    void _calc_updateStatusText();

    QString m_macAddress;
    int m_wifiMode = 0;
    QByteArray m_accessPointSSID;
    QByteArray m_SSID;
    QQmlObjectListModel<WlanProfile>* m_wlanProfiles = nullptr;
    QPointer<Firmware> m_firmware;

    int m_initStage = 1;
    int m_stubStage = 1;
    int m_syncStateStage = SyncIdle;
    int m_firmwareUpdateStage = 1;
    bool m_startUpdatePending = false;

    FirmwareState m_syncedState;
    FirmwareState m_syncingState;
    FirmwareState m_queued; // valid while the base's m_queuedState flag is set
    int m_deleteProfileIndex = -1;
    FirmwareState::Profile m_addProfile;
    QByteArray m_deleteSsid;
    bool m_reloadProfiles = false;

    int m_stubChunkSize = 0;
    int m_stubTotalBytes = 0;
    int m_stubWrittenBytes = 0;
    int m_sectionIndex = 0;
    int m_stubChunk = 0;
    quint32 m_sectionAddress = 0;
    ByteVector m_sectionData;

    int m_updateOffset = 0;
    quint16 m_updateChunk = 0;

    PacketQZW_V1 m_packet;
    qint64 m_expectedPayload = 0;
    // Continuation frames of the packet being assembled; the base's 8-bit counter would wrap
    // within one full-size preview over the link.
    int m_continuation = 0;
};

Q_DECLARE_METATYPE(KavriQZW::FirmwareState)
