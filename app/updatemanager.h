/*
 * Declares the update manager that QML sees as properties: two options that can be written and
 * reset, read-only check state, and the list model of Update items. The options persist through
 * settings in the source; the rest start at fixed values.
 */
#pragma once

#include "app/update.h"
#include "models/qmlobjectlistmodel.h"

#include <QObject>
#include <QPointer>

class QTimer;

// The update options and the state of an update check. This build never contacts a server:
// checkForUpdates() returns at once and the update list stays empty.
class UpdateManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoCheckForUpdates READ autoCheckForUpdates WRITE set_autoCheckForUpdates RESET
            reset_autoCheckForUpdates NOTIFY autoCheckForUpdatesChanged)
    Q_PROPERTY(bool checkingForUpdates READ checkingForUpdates NOTIFY checkingForUpdatesChanged)
    Q_PROPERTY(
        qlonglong checkForUpdatesLastSuccess READ checkForUpdatesLastSuccess NOTIFY checkForUpdatesLastSuccessChanged)
    Q_PROPERTY(
        int secondsSinceCheckForUpdates READ secondsSinceCheckForUpdates NOTIFY secondsSinceCheckForUpdatesChanged)
    Q_PROPERTY(int daysSinceCheckForUpdates READ daysSinceCheckForUpdates NOTIFY daysSinceCheckForUpdatesChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(bool autoUpdateUpdate READ autoUpdateUpdate WRITE set_autoUpdateUpdate RESET reset_autoUpdateUpdate
            NOTIFY autoUpdateUpdateChanged)
    Q_PROPERTY(QQmlObjectListModelBase* update READ update CONSTANT)

public:
    explicit UpdateManager(QObject* parent = nullptr);
    ~UpdateManager() override;

    // The most recently constructed manager, or nullptr before any exists and after that one is
    // destroyed.
    static UpdateManager* instance();

    bool autoCheckForUpdates() const { return m_autoCheckForUpdates; }
    bool checkingForUpdates() const { return m_checkingForUpdates; }
    qlonglong checkForUpdatesLastSuccess() const { return m_checkForUpdatesLastSuccess; }
    int secondsSinceCheckForUpdates() const { return m_secondsSinceCheckForUpdates; }
    int daysSinceCheckForUpdates() const { return m_daysSinceCheckForUpdates; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool autoUpdateUpdate() const { return m_autoUpdateUpdate; }
    // The model has the manager as its Qt parent; the property is CONSTANT, so QML reads this
    // pointer once.
    QQmlObjectListModelBase* update() const { return m_update; }

signals:
    void autoCheckForUpdatesChanged(bool autoCheckForUpdates);
    void checkingForUpdatesChanged(bool checkingForUpdates);
    void checkForUpdatesLastSuccessChanged(qlonglong checkForUpdatesLastSuccess);
    void secondsSinceCheckForUpdatesChanged(int secondsSinceCheckForUpdates);
    void daysSinceCheckForUpdatesChanged(int daysSinceCheckForUpdates);
    void updateAvailableChanged(bool updateAvailable);
    void autoUpdateUpdateChanged(bool autoUpdateUpdate);

public slots:
    void checkForUpdates();
    void set_autoCheckForUpdates(bool value);
    void reset_autoCheckForUpdates();
    void set_autoUpdateUpdate(bool value);
    void reset_autoUpdateUpdate();

private slots:
    void onTimeout();

private:
    // These defaults are overwritten in the constructor's initializer list from the settings,
    // where a missing key also gives true.
    bool m_autoCheckForUpdates = true;
    bool m_checkingForUpdates = false;
    // -1 stands for no recorded successful check, as read from the settings when the key is absent
    // or unreadable.
    qlonglong m_checkForUpdatesLastSuccess = -1;
    int m_secondsSinceCheckForUpdates = -1;
    int m_daysSinceCheckForUpdates = -1;
    bool m_updateAvailable = false;
    bool m_autoUpdateUpdate = true;
    // A QPointer, so update() returns nullptr rather than a dangling pointer if the model is
    // deleted before the manager.
    QPointer<QQmlObjectListModel<Update>> m_update;
    // Parented to the manager and started in its constructor with a 1000 ms interval.
    QTimer* m_timer = nullptr;
};
