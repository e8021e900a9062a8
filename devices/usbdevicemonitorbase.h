#pragma once

#include "devices/usbdevicebase.h"
#include "models/qmlobjectlistmodel.h"

#include <QList>
#include <QObject>

// The list of the sensors' USB interfaces that are present, kept while monitoring runs.
class UsbDeviceMonitorBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running WRITE set_running NOTIFY runningChanged)
    Q_PROPERTY(ushort vendor READ vendor WRITE set_vendor NOTIFY vendorChanged)
    Q_PROPERTY(QList<quint16> productFilter READ productFilter WRITE set_productFilter NOTIFY productFilterChanged)
    Q_PROPERTY(QQmlObjectListModelBase* devices READ devices CONSTANT)

public:
    explicit UsbDeviceMonitorBase(QObject* parent = nullptr);
    ~UsbDeviceMonitorBase() override;

    bool running() const { return m_running; }
    ushort vendor() const { return m_vendor; }
    QList<quint16> productFilter() const { return m_productFilter; }
    QQmlObjectListModelBase* devices() const { return m_devices; }
    QQmlObjectListModel<UsbDeviceBase>* deviceList() const { return m_devices; }

public slots:
    void set_running(bool value);
    void set_vendor(ushort vendor);
    void set_productFilter(const QList<quint16>& filter);

    virtual bool start() = 0;
    virtual void stop() = 0;

signals:
    void runningChanged();
    void vendorChanged();
    void productFilterChanged();
    // Both come after the device is in the list; the list owns it.
    void deviceAdded(UsbDeviceBase* device);
    void deviceConnected(UsbDeviceBase* device);

protected:
    // Drops every listed device (deleted later by the list) without telling anyone it left.
    void clearDevices();

private:
    void restart();

    bool m_running = false;
    ushort m_vendor = 0x1224;
    QList<quint16> m_productFilter;
    QQmlObjectListModel<UsbDeviceBase>* m_devices;
};
