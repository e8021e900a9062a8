#pragma once

#include "hardware/hardwarehost.h"

#include <QPointer>

class IpDeviceMonitor;

// The application's side of the hardware sessions' host: the network search of every session
// that waits for a wireless sensor is one user of the network monitor, which searches while it
// has a user.
class AppHardwareHost : public HardwareHost {
    Q_OBJECT

public:
    AppHardwareHost(IpDeviceMonitor* monitor, QObject* parent);

protected:
    void _startNetworkSearch() override;
    void _stopNetworkSearch() override;

private:
    QPointer<IpDeviceMonitor> m_monitor;
};
