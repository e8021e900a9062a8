/*
 * Holds the running state, vendor and product filter for a concrete monitor, plus the list model
 * of its devices. Changing the vendor or the filter while running stops the monitor, clears the
 * list and starts it again.
 */
#include "devices/usbdevicemonitorbase.h"

UsbDeviceMonitorBase::UsbDeviceMonitorBase(QObject* parent)
    : QObject(parent)
    , m_devices(new QQmlObjectListModel<UsbDeviceBase>(this, QByteArrayLiteral("address")))
{
}

UsbDeviceMonitorBase::~UsbDeviceMonitorBase() = default;

void UsbDeviceMonitorBase::set_running(bool value)
{
    if (value == m_running)
        return;
    // A filter without a vendor is refused: running stays unchanged and nothing is emitted.
    if (m_vendor == 0 && !m_productFilter.isEmpty())
        return;
    m_running = value;
    if (value) {
        m_running = start();
    } else {
        stop();
        clearDevices();
    }
    emit runningChanged();
}

void UsbDeviceMonitorBase::set_vendor(ushort vendor)
{
    if (vendor == m_vendor)
        return;
    m_vendor = vendor;
    restart();
    emit vendorChanged();
}

void UsbDeviceMonitorBase::set_productFilter(const QList<quint16>& filter)
{
    if (filter == m_productFilter)
        return;
    m_productFilter = filter;
    restart();
    emit productFilterChanged();
}

void UsbDeviceMonitorBase::restart()
{
    if (!m_running)
        return;
    stop();
    clearDevices();
    // A failed start leaves the monitor stopped and the list empty.
    if (!start()) {
        m_running = false;
        emit runningChanged();
    }
}

void UsbDeviceMonitorBase::clearDevices()
{
    m_devices->clear();
}
