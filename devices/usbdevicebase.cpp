/*
 * Holds the shared property state of a USB device: opened, polling enabled or started, and two
 * error flags. setOpened and setPollingEnabled drive the virtual open, close and polling methods,
 * which report back through the update_ functions. Each update_ function emits its change signal
 * only when the value actually changes.
 */
#include "devices/usbdevicebase.h"

UsbDeviceBase::UsbDeviceBase(ushort vendor, ushort product, QObject* parent)
    : QObject(parent)
    , m_vendor(vendor)
    , m_product(product)
{
    kq::registerDeviceMetaTypes();
}

UsbDeviceBase::~UsbDeviceBase() = default;

void UsbDeviceBase::setOpened(bool open)
{
    if (open == m_opened)
        return;
    if (open) {
        // Polling starts only if opening succeeded and polling is enabled; a failed open leaves
        // m_opened false.
        if (this->open() && m_pollingEnabled)
            startPolling();
    } else {
        stopPolling();
        close();
    }
}

void UsbDeviceBase::setPollingEnabled(bool enabled)
{
    if (enabled == m_pollingEnabled)
        return;
    // The preference is stored even while closed, and setOpened(true) applies it later.
    m_pollingEnabled = enabled;
    emit pollingEnabledChanged();
    if (!m_opened)
        return;
    if (enabled)
        startPolling();
    else
        stopPolling();
}

void UsbDeviceBase::update_opened(bool opened)
{
    if (opened == m_opened)
        return;
    m_opened = opened;
    emit openedChanged();
}

void UsbDeviceBase::update_pollingStarted(bool started)
{
    if (started == m_pollingStarted)
        return;
    m_pollingStarted = started;
    emit pollingStartedChanged();
}

void UsbDeviceBase::update_errorNoWinUsbDriver(bool error)
{
    if (error == m_errorNoWinUsbDriver)
        return;
    m_errorNoWinUsbDriver = error;
    emit errorNoWinUsbDriverChanged(error);
}

void UsbDeviceBase::update_errorInsufficientPermission(bool error)
{
    if (error == m_errorInsufficientPermission)
        return;
    m_errorInsufficientPermission = error;
    emit errorInsufficientPermissionChanged(error);
}
