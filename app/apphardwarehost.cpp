/*
 * Turns the start and stop of a session's network search into a ref and unref of the device
 * monitor, skipped once the monitor is destroyed.
 */
#include "app/apphardwarehost.h"

#include "devices/ipdevice.h"

AppHardwareHost::AppHardwareHost(IpDeviceMonitor* monitor, QObject* parent)
    : HardwareHost(parent)
    , m_monitor(monitor)
{
}

void AppHardwareHost::_startNetworkSearch()
{
    if (m_monitor)
        m_monitor->ref();
}

void AppHardwareHost::_stopNetworkSearch()
{
    if (m_monitor)
        m_monitor->unref();
}
