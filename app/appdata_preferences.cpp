// The persisted preferences: each read once at start, written back under its own key when it
// changes, and reset to the stored value; the mains frequency derived from its preference.
#include "app/appdata.h"

#include "app/settings.h"
#include "targets/property.h"

#include <QLocale>

namespace {

// One reader per stored form, so that every preference of the list goes through the same rule:
// a missing value or one that does not convert gives the default, and a number is kept within
// the bounds its control allows.
bool readPreference(const QString& key, bool defaultValue, bool, bool)
{
    return Settings::intValue(key, defaultValue ? 1 : 0) != 0;
}

int readPreference(const QString& key, int defaultValue, int lowest, int highest)
{
    return Settings::boundedValue(key, defaultValue, lowest, highest);
}

double readPreference(const QString& key, double defaultValue, double lowest, double highest)
{
    return Settings::boundedValue(key, defaultValue, lowest, highest);
}

QVariant storedForm(bool value)
{
    return value ? 1 : 0;
}

QVariant storedForm(int value)
{
    return value;
}

QVariant storedForm(double value)
{
    return value;
}

} // namespace

void AppData::readPreferences()
{
    m_enableForceFirmwareUpdate = readPreference(QStringLiteral("enableForceFirmwareUpdate"), false, false, true);
#define KQ_APPDATA_READ(type, name, key, def, lowest, highest)                                                         \
    m_##name = readPreference(QStringLiteral(key), type(def), type(lowest), type(highest));
    KQ_APPDATA_PREFERENCES(KQ_APPDATA_READ)
#undef KQ_APPDATA_READ
    m_lastShooterName = Settings::stringValue(QStringLiteral("shooters/default"), QString());
}

void AppData::connectWriters()
{
    connect(this, &AppData::modeChanged, this, [this] { Settings::setValue(QStringLiteral("mode"), int(m_mode)); });
#define KQ_APPDATA_WRITER(type, name, key, def, lowest, highest)                                                       \
    connect(this, &AppData::name##Changed, this,                                                                       \
        [this] { Settings::setValue(QStringLiteral(key), storedForm(m_##name)); });
    KQ_APPDATA_PREFERENCES(KQ_APPDATA_WRITER)
#undef KQ_APPDATA_WRITER
    // The writer above stores the mode first, so the frequency is derived from the stored choice.
    connect(this, &AppData::powerSupplyFrequencyModeChanged, this, &AppData::updatePowerSupplyFrequency);
    updatePowerSupplyFrequency();
    connect(this, &AppData::lastShooterNameChanged, this,
        [this] { Settings::setValue(QStringLiteral("shooters/default"), m_lastShooterName); });
}

#define KQ_APPDATA_SETTERS(type, name, key, def, lowest, highest)                                                      \
    void AppData::set_##name(type value)                                                                               \
    {                                                                                                                  \
        kq::update(this, m_##name, value, &AppData::name##Changed);                                                    \
    }                                                                                                                  \
    void AppData::reset_##name()                                                                                       \
    {                                                                                                                  \
        set_##name(readPreference(QStringLiteral(key), type(def), type(lowest), type(highest)));                       \
    }
KQ_APPDATA_PREFERENCES(KQ_APPDATA_SETTERS)
#undef KQ_APPDATA_SETTERS

void AppData::update_lastShooterName(const QString& name)
{
    kq::update(this, m_lastShooterName, name, &AppData::lastShooterNameChanged);
}

void AppData::updatePowerSupplyFrequency()
{
    const QLocale::Country country = QLocale::system().country();
    // Each run starts again from "single frequency" and 50 Hz, so a listener sees the derivation
    // of every run, also one that ends on the same values.
    kq::update(this, m_powerSupplyFrequencyDual, false, &AppData::powerSupplyFrequencyDualChanged);
    if (mainsFrequencyDual(country))
        kq::update(this, m_powerSupplyFrequencyDual, true, &AppData::powerSupplyFrequencyDualChanged);

    const ushort frequency = mainsFrequency(country, m_powerSupplyFrequencyMode);
    if (m_powerSupplyFrequencyMode != 2)
        kq::update(this, m_powerSupplyFrequency, ushort(50), &AppData::powerSupplyFrequencyChanged);
    kq::update(this, m_powerSupplyFrequency, frequency, &AppData::powerSupplyFrequencyChanged);
}
