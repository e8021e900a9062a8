/*
 * Holds the process-wide host pointer, the host's three settings and the count of sessions that
 * want the network search. The installed host sits in a QPointer, so a host that is destroyed
 * drops out, and instance() then falls back to a default made on first use. The setters go through
 * kq::update. refNetworkSearch and unrefNetworkSearch call the virtual start and stop hooks only
 * when the count goes from 0 to 1 and from 1 to 0.
 */
#include "hardware/hardwarehost.h"

#include "targets/property.h"

namespace {

// A QPointer turns null when the host it points to is destroyed, so instance() never returns a
// dead host.
QPointer<HardwareHost> installedHost;

} // namespace

HardwareHost::HardwareHost(QObject* parent)
    : QObject(parent)
{
}

HardwareHost::~HardwareHost()
{
    if (installedHost == this)
        installedHost = nullptr;
}

HardwareHost* HardwareHost::instance()
{
    if (installedHost)
        return installedHost.data();
    // The default host is built on the first call that finds no installed host and then lives
    // until the process ends.
    static HardwareHost defaultHost;
    return &defaultHost;
}

void HardwareHost::install(HardwareHost* host)
{
    installedHost = host;
}

void HardwareHost::refNetworkSearch()
{
    ++m_networkSearchUsers;
    // The signal fires on every call, not only on the calls that start or stop the search.
    emit networkSearchUsersChanged(m_networkSearchUsers);
    if (m_networkSearchUsers == 1)
        _startNetworkSearch();
}

void HardwareHost::unrefNetworkSearch()
{
    // Without this guard an unbalanced release would wrap the count below zero and the next holder
    // would not start the search.
    if (m_networkSearchUsers == 0)
        return;
    --m_networkSearchUsers;
    emit networkSearchUsersChanged(m_networkSearchUsers);
    if (m_networkSearchUsers == 0)
        _stopNetworkSearch();
}

void HardwareHost::set_powerSupplyFrequency(int hz)
{
    kq::update(this, m_powerSupplyFrequency, hz, &HardwareHost::powerSupplyFrequencyChanged);
}

void HardwareHost::set_maxSecondsBeforeShot(int seconds)
{
    kq::update(this, m_maxSecondsBeforeShot, seconds, &HardwareHost::maxSecondsBeforeShotChanged);
}

void HardwareHost::set_maxSecondsAfterShot(int seconds)
{
    kq::update(this, m_maxSecondsAfterShot, seconds, &HardwareHost::maxSecondsAfterShotChanged);
}
