#pragma once

#include "devices/bytevector.h"
#include "devices/vendorrequest.h"

#include <QObject>
#include <QString>

// One USB device interface of a sensor: the transport the wired and wireless drivers talk through.
// Concrete transports implement the six pure operations and own the opened/pollingStarted state.
class UsbDeviceBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(ushort vendor READ vendor CONSTANT)
    Q_PROPERTY(ushort product READ product CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool opened READ opened WRITE setOpened NOTIFY openedChanged)
    Q_PROPERTY(bool pollingEnabled READ pollingEnabled WRITE setPollingEnabled NOTIFY pollingEnabledChanged)
    Q_PROPERTY(bool pollingStarted READ pollingStarted NOTIFY pollingStartedChanged)
    Q_PROPERTY(bool errorNoWinUsbDriver READ errorNoWinUsbDriver NOTIFY errorNoWinUsbDriverChanged)
    Q_PROPERTY(
        bool errorInsufficientPermission READ errorInsufficientPermission NOTIFY errorInsufficientPermissionChanged)

public:
    UsbDeviceBase(ushort vendor, ushort product, QObject* parent = nullptr);
    ~UsbDeviceBase() override;

    ushort vendor() const { return m_vendor; }
    ushort product() const { return m_product; }
    QString address() const { return m_address; }
    bool opened() const { return m_opened; }
    bool pollingEnabled() const { return m_pollingEnabled; }
    bool pollingStarted() const { return m_pollingStarted; }
    bool errorNoWinUsbDriver() const { return m_errorNoWinUsbDriver; }
    bool errorInsufficientPermission() const { return m_errorInsufficientPermission; }

public slots:
    void setOpened(bool open);
    void setPollingEnabled(bool enabled);

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual void startPolling() = 0;
    virtual void stopPolling() = 0;
    // Synchronous: the outcome is written into the caller's request.
    virtual bool vendorRequest(VendorRequest& request) = 0;
    // Asynchronous: true when started; the outcome arrives as requestCompleted.
    virtual bool vendorRequestAsync(VendorRequest request) = 0;

signals:
    void openedChanged();
    void pollingEnabledChanged();
    void pollingStartedChanged();
    void errorNoWinUsbDriverChanged(bool errorNoWinUsbDriver);
    void errorInsufficientPermissionChanged(bool errorInsufficientPermission);

    void disconnected();
    // timer: receive time when the block arrived, on the steady clock (kq::StreamClock): ms on the
    // scale of the Unix epoch that setting the system's clock does not move.
    void data(qlonglong timer, ByteVector bytes);
    void requestCompleted(VendorRequest request);

protected:
    void setAddress(const QString& address) { m_address = address; }
    void update_opened(bool opened);
    void update_pollingStarted(bool started);
    void update_errorNoWinUsbDriver(bool error);
    void update_errorInsufficientPermission(bool error);

private:
    const ushort m_vendor;
    const ushort m_product;
    QString m_address;
    bool m_opened = false;
    bool m_pollingEnabled = false;
    bool m_pollingStarted = false;
    bool m_errorNoWinUsbDriver = false;
    bool m_errorInsufficientPermission = false;
};
