#include "app/appdata.h"

#include "app/appresources.h"
#include "app/settings.h"
#include "hardware/hardwarehost.h"
#include "models/enumlistmodel.h"
#include "targets/property.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaEnum>

namespace {

AppData* s_instance = nullptr;

bool isMode(int value)
{
    return QMetaEnum::fromType<AppData::Mode>().valueToKey(value) != nullptr;
}

// One reader per stored form, so that every preference of the list goes through the same rule:
// a missing value or one that does not convert gives the default.
bool readPreference(const QString& key, bool defaultValue)
{
    return Settings::intValue(key, defaultValue ? 1 : 0) != 0;
}

int readPreference(const QString& key, int defaultValue)
{
    return Settings::intValue(key, defaultValue);
}

double readPreference(const QString& key, double defaultValue)
{
    const QVariant stored = Settings::value(key);
    bool ok = false;
    const double value = stored.isValid() ? stored.toDouble(&ok) : 0.0;
    return ok ? value : defaultValue;
}

AppData::Mode readMode()
{
    const QVariant stored = Settings::value(QStringLiteral("mode"));
    bool ok = false;
    const int value = stored.isValid() ? stored.toInt(&ok) : 0;
    return ok && isMode(value) ? AppData::Mode(value) : AppData::ShootingViewMode;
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

bool isDualCountry(QLocale::Country country)
{
    switch (country) {
    case QLocale::Japan:
    case QLocale::NorthKorea:
    case QLocale::Liberia:
    case QLocale::Guyana:
        return true;
    default:
        return false;
    }
}

bool isSixtyHertzCountry(QLocale::Country country)
{
    switch (country) {
    case QLocale::AmericanSamoa:
    case QLocale::Anguilla:
    case QLocale::AntiguaAndBarbuda:
    case QLocale::Aruba:
    case QLocale::Bahamas:
    case QLocale::Belize:
    case QLocale::Bermuda:
    case QLocale::Brazil:
    case QLocale::BritishVirginIslands:
    case QLocale::Canada:
    case QLocale::CaymanIslands:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::Cuba:
    case QLocale::DominicanRepublic:
    case QLocale::Ecuador:
    case QLocale::ElSalvador:
    case QLocale::Guam:
    case QLocale::Guatemala:
    case QLocale::Guyana:
    case QLocale::Haiti:
    case QLocale::Honduras:
    case QLocale::Japan:
    case QLocale::NorthKorea:
    case QLocale::SouthKorea:
    case QLocale::Liberia:
    case QLocale::Mexico:
    case QLocale::Micronesia:
    case QLocale::Montserrat:
    case QLocale::Nicaragua:
    case QLocale::Palau:
    case QLocale::Panama:
    case QLocale::Peru:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::SaintKittsAndNevis:
    case QLocale::SaintMartin:
    case QLocale::SaudiArabia:
    case QLocale::Suriname:
    case QLocale::Taiwan:
    case QLocale::TrinidadAndTobago:
    case QLocale::TurksAndCaicosIslands:
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesVirginIslands:
    case QLocale::Venezuela:
        return true;
    default:
        return false;
    }
}

} // namespace

bool AppData::mainsFrequencyDual(QLocale::Country country)
{
    return isDualCountry(country);
}

ushort AppData::mainsFrequency(QLocale::Country country, int powerSupplyFrequencyMode)
{
    switch (powerSupplyFrequencyMode) {
    case 0:
        return isSixtyHertzCountry(country) ? 60 : 50;
    case 2:
        return 60;
    default:
        return 50;
    }
}

AppData::AppData(QObject* parent)
    : QObject(parent)
    , m_applicationVersion(QCoreApplication::applicationVersion())
    , m_applicationSupportUrl(QStringLiteral("https://support.kavri-electronics.example/quorix"))
{
    kq::initAppResources();
    m_enableForceFirmwareUpdate = readPreference(QStringLiteral("enableForceFirmwareUpdate"), false);
    m_mode = readMode();
#define KQ_APPDATA_READ(type, name, key, def) m_##name = readPreference(QStringLiteral(key), type(def));
    KQ_APPDATA_PREFERENCES(KQ_APPDATA_READ)
#undef KQ_APPDATA_READ
    m_lastShooterName = Settings::stringValue(QStringLiteral("shooters/default"), QString());

    m_hardwareHost = new HardwareHost(this);
    m_hardwareHost->set_maxSecondsBeforeShot(m_maxSecondsBeforeShot);
    m_hardwareHost->set_maxSecondsAfterShot(m_maxSecondsAfterShot);
    connect(this, &AppData::maxSecondsBeforeShotChanged, m_hardwareHost, &HardwareHost::set_maxSecondsBeforeShot);
    connect(this, &AppData::maxSecondsAfterShotChanged, m_hardwareHost, &HardwareHost::set_maxSecondsAfterShot);
    connect(this, &AppData::powerSupplyFrequencyChanged, m_hardwareHost,
        [this](ushort hz) { m_hardwareHost->set_powerSupplyFrequency(hz); });

    s_instance = this;

    connectWriters();
    connect(this, &AppData::modeChanged, this, &AppData::checkAttention);
    connect(this, &AppData::diagnosticModeChanged, this, &AppData::checkAttention);

    updateTranslatableProperties();
    HardwareHost::install(m_hardwareHost);
}

AppData::~AppData()
{
    if (s_instance == this)
        s_instance = nullptr;
}

AppData* AppData::instance()
{
    return s_instance;
}

void AppData::connectWriters()
{
    connect(this, &AppData::modeChanged, this, [this] { Settings::setValue(QStringLiteral("mode"), int(m_mode)); });
#define KQ_APPDATA_WRITER(type, name, key, def)                                                                        \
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

QQmlVariantListModel* AppData::enumAppDataMode()
{
    return kq::enumListModel<Mode>();
}

QString AppData::modeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Mode>().valueToKey(m_mode));
}

void AppData::set_mode(Mode mode)
{
    if (mode == m_mode || !isMode(mode))
        return;
    m_mode = mode;
    emit modeChanged(m_mode);
}

void AppData::reset_mode()
{
    set_mode(readMode());
}

void AppData::nextMode()
{
    const int next = int(m_mode) + 1;
    set_mode(isMode(next) ? Mode(next) : ShootingViewMode);
}

void AppData::prevMode()
{
    if (int(m_mode) <= 0)
        set_mode(Mode(QMetaEnum::fromType<Mode>().keyCount() - 1));
    else
        set_mode(Mode(int(m_mode) - 1));
}

void AppData::gotoShooting()
{
    set_mode(ShootingViewMode);
}

void AppData::gotoSettings()
{
    set_mode(SettingsEditorMode);
}

void AppData::gotoAbout()
{
    set_mode(AboutMode);
    set_diagnosticMode(false);
}

void AppData::gotoDiagnistics()
{
    set_mode(AboutMode);
    set_diagnosticMode(true);
}

void AppData::set_message(const QString& message)
{
    kq::update(this, m_message, message, &AppData::messageChanged);
}

void AppData::reset_message()
{
    set_message(QString());
}

void AppData::set_diagnosticMode(bool value)
{
    kq::update(this, m_diagnosticMode, value, &AppData::diagnosticModeChanged);
}

void AppData::reset_diagnosticMode()
{
    set_diagnosticMode(false);
}

#define KQ_APPDATA_SETTERS(type, name, key, def)                                                                       \
    void AppData::set_##name(type value)                                                                               \
    {                                                                                                                  \
        kq::update(this, m_##name, value, &AppData::name##Changed);                                                    \
    }                                                                                                                  \
    void AppData::reset_##name()                                                                                       \
    {                                                                                                                  \
        set_##name(readPreference(QStringLiteral(key), type(def)));                                                    \
    }
KQ_APPDATA_PREFERENCES(KQ_APPDATA_SETTERS)
#undef KQ_APPDATA_SETTERS

void AppData::update_attentionNeeded(bool value)
{
    kq::update(this, m_attentionNeeded, value, &AppData::attentionNeededChanged);
}

void AppData::update_lastShooterName(const QString& name)
{
    kq::update(this, m_lastShooterName, name, &AppData::lastShooterNameChanged);
}

void AppData::checkAttention()
{
    if (m_mode == AboutMode && m_diagnosticMode)
        update_attentionNeeded(false);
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

void AppData::updateTranslatableProperties()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("KAVRI Quorix"));
    kq::update(this, m_applicationDisplayName, QGuiApplication::applicationDisplayName(),
        &AppData::applicationDisplayNameChanged);
}

QString AppData::secondsToString(int value) const
{
    const int h = value / 3600;
    const int m = (value % 3600) / 60;
    const int s = (value % 3600) % 60;
    const QChar zero(QLatin1Char('0'));
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, zero).arg(s, 2, 10, zero);
    if (m > 0)
        return QStringLiteral("%1:%2").arg(m, 2, 10, zero).arg(s, 2, 10, zero);
    return QStringLiteral(":%1").arg(s, 2, 10, zero);
}

int AppData::countUtf8Bytes(const QString& text) const
{
    return text.toUtf8().size();
}
