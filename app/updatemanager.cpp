/*
 * Holds the two update options and the time of the last successful check. It reads them from the
 * settings at construction and writes each one back whenever its change signal fires. The newest
 * manager is reachable through instance(), and a one-second timer drives onTimeout for as long as
 * the manager lives.
 */
#include "app/updatemanager.h"

#include "app/settings.h"
#include "targets/property.h"

#include <QTimer>

namespace {

UpdateManager* s_instance = nullptr;

const char AutoCheckKey[] = "autoCheckForUpdates";
const char LastSuccessKey[] = "checkForUpdatesLastSuccess";
const char AutoUpdateKey[] = "autoUpdateUpdate";

// An absent key reads as 1, so both options default to on; any nonzero stored value counts as on.
bool readOption(const char* key)
{
    return Settings::intValue(QLatin1String(key), 1) != 0;
}

// Yields -1 when the key is absent or its value is not a number, e.g. a stored "abc" gives ok
// false and so -1; a missing key skips the conversion and leaves ok false.
qlonglong readLastSuccess()
{
    const QVariant stored = Settings::value(QLatin1String(LastSuccessKey));
    bool ok = false;
    const qlonglong value = stored.isValid() ? stored.toLongLong(&ok) : 0;
    return ok ? value : -1;
}

} // namespace

UpdateManager::UpdateManager(QObject* parent)
    : QObject(parent)
    , m_autoCheckForUpdates(readOption(AutoCheckKey))
    , m_checkForUpdatesLastSuccess(readLastSuccess())
    , m_autoUpdateUpdate(readOption(AutoUpdateKey))
    , m_update(new QQmlObjectListModel<Update>(this))
    , m_timer(new QTimer(this))
{
    // The last manager constructed becomes the instance; the destructor clears it only if it is
    // still this one.
    s_instance = this;

    connect(this, &UpdateManager::autoCheckForUpdatesChanged, this,
        [this] { Settings::setValue(QLatin1String(AutoCheckKey), m_autoCheckForUpdates ? 1 : 0); });
    connect(this, &UpdateManager::checkForUpdatesLastSuccessChanged, this,
        [this] { Settings::setValue(QLatin1String(LastSuccessKey), m_checkForUpdatesLastSuccess); });
    // Nothing else in the program changes this option, but a choice made through the property
    // would otherwise be lost at the next start while its reset reads the key back.
    connect(this, &UpdateManager::autoUpdateUpdateChanged, this,
        [this] { Settings::setValue(QLatin1String(AutoUpdateKey), m_autoUpdateUpdate ? 1 : 0); });

    connect(m_timer, &QTimer::timeout, this, &UpdateManager::onTimeout);
    m_timer->start(1000);
}

UpdateManager::~UpdateManager()
{
    if (s_instance == this)
        s_instance = nullptr;
    m_timer->stop();
}

UpdateManager* UpdateManager::instance()
{
    return s_instance;
}

void UpdateManager::checkForUpdates() { }

void UpdateManager::set_autoCheckForUpdates(bool value)
{
    kq::update(this, m_autoCheckForUpdates, value, &UpdateManager::autoCheckForUpdatesChanged);
}

void UpdateManager::reset_autoCheckForUpdates()
{
    // Reads the option back from its key, on when the key is absent, rather than using a fixed
    // default.
    set_autoCheckForUpdates(readOption(AutoCheckKey));
}

void UpdateManager::set_autoUpdateUpdate(bool value)
{
    kq::update(this, m_autoUpdateUpdate, value, &UpdateManager::autoUpdateUpdateChanged);
}

void UpdateManager::reset_autoUpdateUpdate()
{
    set_autoUpdateUpdate(readOption(AutoUpdateKey));
}

void UpdateManager::onTimeout() { }
