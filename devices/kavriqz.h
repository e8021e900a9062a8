#pragma once

#include "devices/kavriqzbase.h"
#include "devices/vendorrequest.h"
#include "hardware/kavriqzsolver.h"

#include <QPointer>
#include <QVector>

class Firmware;
class UsbDeviceBase;

// Driver of the wired sensor (USB product 0x1F01, and 0x00FF while it runs its update stub). Its
// dialogue with the sensor is three stage machines of one vendor request each: initialisation,
// state synchronisation and the firmware update through the stub.
class KavriQZ : public KavriQZBase {
    Q_OBJECT
    Q_PROPERTY(int minFirmwareVersion READ minFirmwareVersion CONSTANT)

public:
    // The desired state of the sensor. The hardware session copies state(), changes fields and hands
    // the copy back through setState(); only the fields that differ from the sensor's are written.
    struct FirmwareState {
        quint8 started = 0;
        qint32 mode = 1; // 1 adjusting, 2 main, 3 and 4 the same for biathlon targets
        qint32 previewMode = 0;
        qint32 windowCenterX = 376; // sensor pixels
        qint32 windowCenterY = 240;
        quint8 modeParameter = 80;
        quint8 vref = 0;
        quint8 register1 = 200;
        quint8 register2 = 255;
        quint8 modeFlags = 1;
        quint8 modeValue = 1;
        quint8 register4 = 1;
        quint8 register5 = 0;
        quint16 sampleRate = 100; // samples per second
        quint16 register6 = 240;
        quint16 shutter = 30;
        quint16 gain = 64;
        quint16 setting92 = 1;
        quint8 setting9E = 0;
        quint8 setting9F = 0;
        quint8 templateParameter1 = 0;
        quint8 templateParameter2 = 0;
        quint8 templateParameter3 = 0;
        QVector<KavriQzSolver::TemplateXyItem> template1;
        QVector<KavriQzSolver::TemplateXyItem> template2;
        QVector<KavriQzSolver::TemplateXyItem> template3;
        quint16 triggerMode = 1; // 1 normal, 2 ultra-sensitive
        quint16 triggerThreshold = 1024;
        quint16 localSetting = 15; // kept in the records only, never written
        quint8 register23 = 1;
        quint8 register22 = 1;
        quint16 register18 = 0;
    };

    // The 55-byte header of a data packet, verbatim from the first frame; little-endian fields.
    struct PacketV2 : kq::RawHeader<55> {
        quint8 type() const { return raw[1]; }
        quint16 totalLength() const { return u16(2); }
        quint8 imageWidth() const { return raw[10]; }
        quint8 imageHeight() const { return raw[11]; }
        quint8 statusBits() const { return raw[13]; }
        float x() const { return f32(16); }
        float y() const { return f32(20); }
        quint16 shutter() const { return u16(24); }
        quint16 statusWord() const { return u16(26); }
        quint32 counter() const { return u32(28); }
        quint16 microphone() const { return u16(32); }
        quint32 temperature() const { return u32(34); } // tenths of a degree Celsius
        quint32 hitLevel() const { return u32(38); }
        quint16 accelerationA() const { return u16(42); } // 2048 = zero
        quint16 accelerationB() const { return u16(44); }
        quint16 accelerationC() const { return u16(46); } // 1000 counts per g
        quint32 motionLevel() const { return u32(48); }
        quint8 gain() const { return raw[52]; }
        quint8 temperatureFlag() const { return raw[53]; } // 4: no temperature reading
    };

    // Stages of the synchronisation machine besides the step numbers 1..26 of a run.
    enum SyncStage { SyncFailed = 0, SyncIdle = -1, SyncRunRequested = -2 };

    static constexpr ushort Vendor = 0x1224;
    static constexpr ushort ProductMain = 0x1F01;
    static constexpr ushort ProductStub = 0x00FF;
    static constexpr int FactoryBlockSize = 26;
    static constexpr int MaxImageSize = 57088;
    static constexpr int TemplateChunkItems = 21;

    explicit KavriQZ(QObject* parent = nullptr);
    ~KavriQZ() override;

    int minFirmwareVersion() const { return 36; }

    const FirmwareState& state() const;
    void setState(const FirmwareState& state);
    void forceWriteGain(uchar gain);
    void forceWriteShutter(ushort shutter);
    void forceWriteVref(uchar vref);

    // Read-only views for diagnostics and tests.
    int initStage() const { return m_initStage; }
    int syncStage() const { return m_syncStage; }
    int firmwareUpdateStage() const { return m_updateStage; }
    bool requestPending() const { return m_requestPending; }
    const FirmwareState& syncedState() const { return m_synced; }

public slots:
    void set_device(QObject* device) override { _set_device(device); }
    void _reset() override;
    void _startUpdateFirmware() override;

    void set_firmwareUpdateStage(int stage);

protected:
    bool _firmwareUpdateImageUsable() const override;

private slots:
    void _data(qlonglong time, const ByteVector& bytes);
    void _requestCompleted(const VendorRequest& request);
    void _syncFirmwareState();
    void _releaseSync();

private:
    void _set_device(QObject* device);

    void _nextInitStage();
    void _initCompleted(const VendorRequest& request);
    void _applyFactoryBlock(const ByteVector& block);
    bool _checkHardwareVersion();
    bool _checkModelSupported();
    bool _checkFirmwareUpdate();
    bool _checkProtocolVersion();
    void _updateModelName();

    void _handleFrameV2(qint64 time, const ByteVector& frame);
    void _handlePacketV2(qint64 time, const PacketV2& header, const ByteVector& payload);

    void _checkNeedStartPostpone();
    void _nextSyncStateStage(bool repeat);
    bool _syncStepRuns(int step);
    VendorRequest _syncRequest(int step);
    void _syncCompleted(const VendorRequest& request);
    void _syncFailed(const QString& why);
    int _templateNeedingUpload() const;

    void _bindStub(UsbDeviceBase* device);
    void _switchToStub();
    void _nextStubStage(bool repeat);
    void _stubCompleted(const VendorRequest& request);
    void _updateFailed(const QString& why);
    Firmware* _mainImage(int hardwareVersion) const;

    int m_initStage = 1;
    quint16 m_factoryBlockLength = 0;

    FirmwareState m_synced;
    FirmwareState m_inFlight;
    FirmwareState m_queued;
    int m_syncStage = SyncIdle;
    bool m_templateDirty[3] = { true, true, true };
    bool m_uploadInProgress = false;
    quint8 m_uploadTemplate = 255; // 1, 2 or 4 for templates 1, 2 and 3
    bool m_needStop = false;
    bool m_restartPending = false;

    PacketV2 m_header;

    int m_updateStage = 1;
    ByteVector m_updateImage;
    quint16 m_writeOffset = 0;
};

Q_DECLARE_METATYPE(KavriQZ::FirmwareState)
