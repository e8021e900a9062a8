#pragma once

#include <QObject>
#include <QPointer>

// What a hardware session needs of the application: the mains frequency (the sensors sample at
// twice it), how much of an aiming is kept around a shot, and the network search for wireless
// sensors. The application object lives in a folder above this one, so it provides these through
// an object of this class (or a subclass) that it installs; until one is installed the built-in
// defaults apply: 50 Hz, 15 s before and 1 s after a shot, and no network search.
class HardwareHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(int powerSupplyFrequency READ powerSupplyFrequency WRITE set_powerSupplyFrequency NOTIFY
            powerSupplyFrequencyChanged)
    Q_PROPERTY(int maxSecondsBeforeShot READ maxSecondsBeforeShot WRITE set_maxSecondsBeforeShot NOTIFY
            maxSecondsBeforeShotChanged)
    Q_PROPERTY(int maxSecondsAfterShot READ maxSecondsAfterShot WRITE set_maxSecondsAfterShot NOTIFY
            maxSecondsAfterShotChanged)
    Q_PROPERTY(int networkSearchUsers READ networkSearchUsers NOTIFY networkSearchUsersChanged)

public:
    explicit HardwareHost(QObject* parent = nullptr);
    // An installed host uninstalls itself, so that the defaults apply again.
    ~HardwareHost() override;

    // The installed host, else the process-wide default one; never null.
    static HardwareHost* instance();
    // Makes host the one every hardware session created from now on uses; null restores the
    // default. Sessions keep the host they were created with.
    static void install(HardwareHost* host);

    int powerSupplyFrequency() const { return m_powerSupplyFrequency; }
    int maxSecondsBeforeShot() const { return m_maxSecondsBeforeShot; }
    int maxSecondsAfterShot() const { return m_maxSecondsAfterShot; }
    int networkSearchUsers() const { return m_networkSearchUsers; }

    // One more or one less hardware session waits for a network sensor. The search runs while at
    // least one holds it; releasing without a holder does nothing.
    void refNetworkSearch();
    void unrefNetworkSearch();

public slots:
    void set_powerSupplyFrequency(int hz);
    void set_maxSecondsBeforeShot(int seconds);
    void set_maxSecondsAfterShot(int seconds);

signals:
    void powerSupplyFrequencyChanged(int powerSupplyFrequency);
    void maxSecondsBeforeShotChanged(int maxSecondsBeforeShot);
    void maxSecondsAfterShotChanged(int maxSecondsAfterShot);
    void networkSearchUsersChanged(int networkSearchUsers);

protected:
    // Called on the first holder and after the last one went; the default searches nowhere.
    virtual void _startNetworkSearch() { }
    virtual void _stopNetworkSearch() { }

private:
    int m_powerSupplyFrequency = 50;
    int m_maxSecondsBeforeShot = 15;
    int m_maxSecondsAfterShot = 1;
    int m_networkSearchUsers = 0;
};
