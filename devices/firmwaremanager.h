#pragma once

#include "devices/bytevector.h"
#include "models/qmlobjectlistmodel.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

Q_DECLARE_LOGGING_CATEGORY(fwLog)

// One built-in firmware image, read from a container below ":/firmware". The drivers read the
// members directly; the manager's list owns the object.
class Firmware : public QObject {
    Q_OBJECT
public:
    enum FirmwareType : qint32 { Main = 0, Stub = 1, WiFiModule = 2 };
    Q_ENUM(FirmwareType)

    explicit Firmware(QObject* parent = nullptr);

    QString path;
    FirmwareType type = Main;
    int product = 0;
    int hardwareVersion = 0;
    int version = 0;
    quint16 loaderId = 0;
    ByteVector startBlock;
    ByteVector image; // USB container: the 57088 image bytes; general container: the whole unpacked payload
    QVector<QPair<unsigned int, ByteVector>> sections;
    // The image is one of the build's stand-ins for the real images, which are not shipped: it
    // carries FirmwareManager::placeholderMark() and must never be written to a sensor.
    bool placeholder = false;
};

// The application's one registry of built-in firmware images, filled once at construction.
class FirmwareManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoUpdateFirmware READ autoUpdateFirmware WRITE set_autoUpdateFirmware RESET
            reset_autoUpdateFirmware NOTIFY autoUpdateFirmwareChanged)
    Q_PROPERTY(QQmlObjectListModelBase* firmware READ firmware CONSTANT)

public:
    // root is the folder walked for containers; anything but the built-in ":/firmware" is meant for tests.
    explicit FirmwareManager(QObject* parent = nullptr, const QString& root = QStringLiteral(":/firmware"));
    ~FirmwareManager() override;

    static FirmwareManager* instance();

    bool autoUpdateFirmware() const { return m_autoUpdateFirmware; }
    QQmlObjectListModelBase* firmware() const { return m_firmware; }
    const QQmlObjectListModel<Firmware>* firmwareList() const { return m_firmware; }

    static quint32 crc32buf(const char* data, unsigned length);
    // Text at the start of every placeholder image and placeholder section (see scripts/make_firmware.py).
    static QByteArray placeholderMark();

    static constexpr int UsbContainerBlock = 57518;
    static constexpr int UsbImageSize = 57088;

public slots:
    Firmware* findById(ushort product, ushort hardwareVersion, Firmware::FirmwareType type) const;
    Firmware* findById(ushort product, ushort hardwareVersion) const;

    void set_autoUpdateFirmware(bool value);
    void reset_autoUpdateFirmware();

signals:
    void autoUpdateFirmwareChanged(bool autoUpdateFirmware);

private:
    bool _readUsbFirmware(const QString& path);
    bool _readFirmware(const QString& path);
    static bool readStoredAutoUpdate();

    bool m_autoUpdateFirmware = true;
    QQmlObjectListModel<Firmware>* m_firmware = nullptr;
    static FirmwareManager* s_instance;
};

Q_DECLARE_METATYPE(Firmware*)
