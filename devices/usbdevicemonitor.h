#pragma once

#include "devices/usbdevicemonitorbase.h"

#include <QStringList>
#include <QUuid>

class UsbBackend;

// Finds the sensors' interfaces on the bus at start and follows plug-in and removal while running.
class UsbDeviceMonitor : public UsbDeviceMonitorBase {
    Q_OBJECT

public:
    struct DeviceInfo {
        QString path;
        quint16 vendor = 0;
        quint16 product = 0;
    };

    explicit UsbDeviceMonitor(QObject* parent = nullptr);
    ~UsbDeviceMonitor() override;

    bool start() override;
    void stop() override;

    // The interface class of the first product-table row with that product; false when there is none.
    static bool getKavriProductGuid(ushort product, QUuid& guid);
    // The product of the first row whose class is the braced GUID in the text; 0 when none.
    static ushort getKavriProductId(const QString& guidText);
    static bool getKavriDeviceInfo(const QString& path, DeviceInfo& info);
    // Upper-case interface paths of the present devices of the product's interface class.
    static QStringList enumerate(ushort vendor, ushort product);

    // One arrival or removal notice for an upper-case interface path.
    void onDeviceChange(bool arrived, const QString& path);

private:
    bool accepts(const QString& path, DeviceInfo& info) const;
    UsbDeviceBase* findDevice(const QString& path) const;
    void cleanup();

    UsbBackend* m_backend = nullptr; // the one holding m_watch
    int m_watch = 0; // plug-notice registration, 0 while stopped
    int m_watchSession = 0; // notices posted under an earlier registration are dropped
};
