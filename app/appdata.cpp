#include "app/appdata.h"

#include "app/apphardwarehost.h"
#include "app/appresources.h"
#include "app/appstyle.h"
#include "app/apptranslations.h"
#include "app/eventlog.h"
#include "app/multisoundeffect.h"
#include "app/powermanager.h"
#include "app/settings.h"
#include "app/updatemanager.h"
#include "devices/diagnostics.h"
#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "devices/usbdevicemonitor.h"
#include "hardware/hardwaredata.h"
#include "hardware/hardwarehost.h"
#include "items/tracestyle.h"
#include "models/enumlistmodel.h"
#include "storage/storage.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMetaEnum>
#include <QStandardPaths>

static void initImageResources()
{
    Q_INIT_RESOURCE(appimages);
}

namespace {

AppData* s_instance = nullptr;
AppData::RangeFactory s_rangeFactory;

constexpr int SortRole = 256;

bool isMode(int value)
{
    return QMetaEnum::fromType<AppData::Mode>().valueToKey(value) != nullptr;
}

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

AppData::Mode readMode()
{
    const int value = Settings::intValue(QStringLiteral("mode"), AppData::ShootingViewMode);
    return isMode(value) ? AppData::Mode(value) : AppData::ShootingViewMode;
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
    initImageResources();
    m_enableForceFirmwareUpdate = readPreference(QStringLiteral("enableForceFirmwareUpdate"), false, false, true);
    m_mode = readMode();
#define KQ_APPDATA_READ(type, name, key, def, lowest, highest)                                                         \
    m_##name = readPreference(QStringLiteral(key), type(def), type(lowest), type(highest));
    KQ_APPDATA_PREFERENCES(KQ_APPDATA_READ)
#undef KQ_APPDATA_READ
    m_lastShooterName = Settings::stringValue(QStringLiteral("shooters/default"), QString());

    m_powerManager = new PowerManager(this);
    m_translations = new AppTranslations(this, QStringLiteral(":/translations"));
    m_diagnostics = new Diagnostics(this);
    m_log = new EventLog(this);
    m_storage = new Storage(this);
    // Every target descriptor follows the language from its construction on, the built-in ones too.
    TargetDescriptor::setTranslations(m_translations.data());
    m_targetManager = new TargetManager(this);
    m_filteredTargets = new TargetsProxyModel(this);
    m_firmwareManager = new FirmwareManager(this);
    m_updateManager = new UpdateManager(this);
    m_deviceMonitor = new UsbDeviceMonitor(this);
    m_ipDeviceMonitor = new IpDeviceMonitor(this);
    m_devices = new QQmlObjectListModel<KavriQZBase>(this, QByteArrayLiteral("serialNumber"));
    m_style = new AppStyle(this);
    m_ranges = new QQmlObjectListModel<RangeBase>(this);

    m_hardwareHost = new AppHardwareHost(m_ipDeviceMonitor.data(), this);
    m_hardwareHost->set_maxSecondsBeforeShot(m_maxSecondsBeforeShot);
    m_hardwareHost->set_maxSecondsAfterShot(m_maxSecondsAfterShot);
    connect(this, &AppData::maxSecondsBeforeShotChanged, m_hardwareHost, &HardwareHost::set_maxSecondsBeforeShot);
    connect(this, &AppData::maxSecondsAfterShotChanged, m_hardwareHost, &HardwareHost::set_maxSecondsAfterShot);
    connect(this, &AppData::powerSupplyFrequencyChanged, m_hardwareHost,
        [this](ushort hz) { m_hardwareHost->set_powerSupplyFrequency(hz); });

    s_instance = this;

    connect(m_storage.data(), &Storage::info, m_log.data(), &EventLog::info);
    connect(m_storage.data(), &Storage::warning, m_log.data(), &EventLog::warning);
    connect(m_storage.data(), &Storage::error, m_log.data(), &EventLog::error);
    connect(m_targetManager.data(), &TargetManager::initializedChanged, this, &AppData::startData);

    connectWriters();

    connect(this, &AppData::raise, this, [this] {
        if (m_window)
            m_window->raise();
    });
    connect(this, &AppData::modeChanged, this, &AppData::checkAttention);
    connect(this, &AppData::diagnosticModeChanged, this, &AppData::checkAttention);
    connect(this, &AppData::windowChanged, this, &AppData::setUpWindow);

    connect(m_deviceMonitor.data(), &UsbDeviceMonitorBase::deviceConnected, this, &AppData::onNewUsbDevice);
    connect(m_deviceMonitor.data(), &UsbDeviceMonitorBase::deviceAdded, this, &AppData::onNewUsbDevice);
    connect(m_ipDeviceMonitor.data(), &IpDeviceMonitor::deviceDiscovered, this, &AppData::onIpDeviceDiscovered);

    StyleColors* colors = m_style->colors();
    TargetElementColor* white = m_targetManager->getColor(TargetElementColor::White);
    TargetElementColor* black = m_targetManager->getColor(TargetElementColor::Black);
    white->setColor(colors->targetWhite());
    black->setColor(colors->targetBlack());
    connect(colors, &StyleColors::targetWhiteChanged, white, &TargetElementColor::setColor);
    connect(colors, &StyleColors::targetBlackChanged, black, &TargetElementColor::setColor);
    followStyle();

    updateTranslatableProperties();
    connect(m_translations.data(), &AppTranslations::currentIndexChanged, this, &AppData::updateTranslatableProperties);

    m_deviceMonitor->set_vendor(0x1224);
    m_deviceMonitor->set_productFilter({ 0x1F01, 0x00FF, 0x2017 });
    m_deviceMonitor->set_running(true);

    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-airgun.wav")));
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-firearm.wav")));
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")));

    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &AppData::_cleanup);
    HardwareHost::install(m_hardwareHost);
}

AppData::~AppData()
{
    _cleanup();
    if (s_instance == this)
        s_instance = nullptr;
    // The ranges are gone; the hardware sessions of later objects fall back to the defaults.
    HardwareHost::install(nullptr);
}

AppData* AppData::instance()
{
    return s_instance;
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
    if (isMode(mode))
        kq::update(this, m_mode, mode, &AppData::modeChanged);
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
    if (diagnosticsShown())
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

RealValue AppData::newRealValue(double value, int units) const
{
    return RealValue(value, units, 0);
}

void AppData::setRangeFactory(RangeFactory factory)
{
    s_rangeFactory = std::move(factory);
}

QQmlObjectListModelBase* AppData::devices() const
{
    return m_devices;
}

QQmlObjectListModelBase* AppData::ranges() const
{
    return m_ranges;
}

#define KQ_APPDATA_SERVICE_DESTROYED(name)                                                                             \
    void AppData::name##Destroyed()                                                                                    \
    {                                                                                                                  \
        m_##name = nullptr;                                                                                            \
        emit name##Changed(nullptr);                                                                                   \
    }
KQ_APPDATA_SERVICE_DESTROYED(powerManager)
KQ_APPDATA_SERVICE_DESTROYED(translations)
KQ_APPDATA_SERVICE_DESTROYED(diagnostics)
KQ_APPDATA_SERVICE_DESTROYED(log)
KQ_APPDATA_SERVICE_DESTROYED(storage)
KQ_APPDATA_SERVICE_DESTROYED(targetManager)
KQ_APPDATA_SERVICE_DESTROYED(filteredTargets)
KQ_APPDATA_SERVICE_DESTROYED(firmwareManager)
KQ_APPDATA_SERVICE_DESTROYED(updateManager)
KQ_APPDATA_SERVICE_DESTROYED(deviceMonitor)
KQ_APPDATA_SERVICE_DESTROYED(ipDeviceMonitor)
KQ_APPDATA_SERVICE_DESTROYED(style)
#undef KQ_APPDATA_SERVICE_DESTROYED

void AppData::followStyle()
{
    // The trace items live below the application core and read this shared style object.
    TraceStyle* traces = TraceStyle::instance();
    AppStyle* style = m_style.data();
    StyleColors* colors = style->colors();
    traces->set_lineWidth(style->lineWidth());
    traces->set_trace(colors->trace());
    traces->set_traceBeforeShot(colors->traceBeforeShot());
    traces->set_traceJustBeforeShot(colors->traceJustBeforeShot());
    traces->set_traceAfterShot(colors->traceAfterShot());
    connect(style, &AppStyle::lineWidthChanged, traces, &TraceStyle::set_lineWidth);
    connect(colors, &StyleColors::traceChanged, traces, &TraceStyle::set_trace);
    connect(colors, &StyleColors::traceBeforeShotChanged, traces, &TraceStyle::set_traceBeforeShot);
    connect(colors, &StyleColors::traceJustBeforeShotChanged, traces, &TraceStyle::set_traceJustBeforeShot);
    connect(colors, &StyleColors::traceAfterShotChanged, traces, &TraceStyle::set_traceAfterShot);
}

void AppData::update_showMessageAndQuit(bool value)
{
    kq::update(this, m_showMessageAndQuit, value, &AppData::showMessageAndQuitChanged);
}

void AppData::update_diagnosticsGraphicsApi(const QString& text)
{
    kq::update(this, m_diagnosticsGraphicsApi, text, &AppData::diagnosticsGraphicsApiChanged);
}

void AppData::startData()
{
    if (!m_targetManager || !m_targetManager->initialized())
        return;
    if (m_storage) {
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation))
                                 .filePath(QStringLiteral("storage.dat"));
        m_storage->createConnection(path, QStringLiteral("kavri"));
        switch (m_storage->state()) {
        case Storage::opened:
            break;
        case Storage::errorUnsupportedFormatVersion:
            update_showMessageAndQuit(true);
            set_message(tr("Existing training files are in newer format. Please reinstall the latest software."));
            break;
        default:
            update_showMessageAndQuit(true);
            set_message(tr("Error opening training files."));
            break;
        }
    }

    m_filteredTargets->setSourceModel(m_targetManager->allTargets());
    m_filteredTargets->setFilterRole(SortRole);
    m_filteredTargets->setSortRole(SortRole);
    m_filteredTargets->sort(0, Qt::AscendingOrder);
    restoreTargetTags();

    createNewRange();
}

void AppData::restoreTargetTags()
{
    TargetsProxyModel* targets = m_filteredTargets.data();
    const auto restore = [](const QStringList& stored, const QStringList& known) {
        QStringList kept;
        for (const QString& tag : stored) {
            if (known.contains(tag, Qt::CaseSensitive))
                kept << tag;
        }
        return kept;
    };
    const QString key = QStringLiteral("targets/tags%1");
    targets->set_tags1(restore(Settings::value(key.arg(1)).toStringList(), m_targetManager->tags1()));
    targets->set_tags2(restore(Settings::value(key.arg(2)).toStringList(), m_targetManager->tags2()));
    connect(targets, &TargetsProxyModel::tags1Changed, this,
        [key](const QStringList& tags) { Settings::setValue(key.arg(1), tags); });
    connect(targets, &TargetsProxyModel::tags2Changed, this,
        [key](const QStringList& tags) { Settings::setValue(key.arg(2), tags); });
}

QString AppData::graphicsApiText(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return QStringLiteral("The Qt Quick 2D Renderer is in use");
    case QSGRendererInterface::OpenGL:
    case QSGRendererInterface::OpenGLRhi:
        return QStringLiteral("OpenGL ES 2.0 or higher");
    case QSGRendererInterface::Direct3D12:
        return QStringLiteral("Direct3D 12");
    case QSGRendererInterface::OpenVG:
        return QStringLiteral("OpenVG");
    default:
        return QStringLiteral("An unknown graphics API is in use");
    }
}

void AppData::set_window(QQuickWindow* window)
{
    kq::assignObject(
        this, m_window, window, &AppData::windowPreChanged, &AppData::windowChanged, &AppData::windowDestroyed);
}

void AppData::windowDestroyed()
{
    m_window = nullptr;
    emit windowChanged(nullptr);
}

void AppData::setUpWindow(QQuickWindow* window)
{
    if (!window)
        return;
    window->setIcon(QIcon(QStringLiteral(":/images/kavri_quorix_icon_48px.svg")));
    if (m_style)
        m_style->update_devicePixelRatio(window->devicePixelRatio());
    if (QSGRendererInterface* renderer = window->rendererInterface())
        update_diagnosticsGraphicsApi(graphicsApiText(renderer->graphicsApi()));
    else
        update_diagnosticsGraphicsApi(graphicsApiText(QSGRendererInterface::Unknown));

    const int x = Settings::intValue(QStringLiteral("window/x"), -1);
    const int y = Settings::intValue(QStringLiteral("window/y"), -1);
    const int width = Settings::intValue(QStringLiteral("window/width"), -1);
    const int height = Settings::intValue(QStringLiteral("window/height"), -1);
    const int visibility = Settings::intValue(QStringLiteral("window/visibility"), 1);
    if (x >= 0)
        window->setX(x);
    if (y >= 0)
        window->setY(y);
    if (width >= window->minimumWidth())
        window->setWidth(width);
    if (height >= window->minimumHeight())
        window->setHeight(height);
    if (visibility == QWindow::Maximized || visibility == QWindow::FullScreen || visibility == QWindow::Windowed)
        window->setVisibility(QWindow::Visibility(visibility));

    // Only the windowed geometry is kept: a maximised or full-screen window restores to it.
    const auto writeIfWindowed = [window](const char* key, int value) {
        if (window->visibility() == QWindow::Windowed)
            Settings::setValue(QLatin1String(key), value);
    };
    connect(window, &QWindow::visibilityChanged, this, [window](QWindow::Visibility v) {
        if (v == QWindow::Hidden)
            return;
        Settings::setValue(QStringLiteral("window/visibility"), int(v));
        if (v == QWindow::Windowed) {
            Settings::setValue(QStringLiteral("window/x"), window->x());
            Settings::setValue(QStringLiteral("window/y"), window->y());
            Settings::setValue(QStringLiteral("window/width"), window->width());
            Settings::setValue(QStringLiteral("window/height"), window->height());
        }
    });
    connect(window, &QWindow::xChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/x", v); });
    connect(window, &QWindow::yChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/y", v); });
    connect(window, &QWindow::widthChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/width", v); });
    connect(window, &QWindow::heightChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/height", v); });
}

void AppData::set_maximizedRange(RangeBase* range)
{
    kq::assignObject(this, m_maximizedRange, range, &AppData::maximizedRangePreChanged, &AppData::maximizedRangeChanged,
        &AppData::maximizedRangeDestroyed);
}

void AppData::maximizedRangeDestroyed()
{
    m_maximizedRange = nullptr;
    emit maximizedRangeChanged(nullptr);
}

RangeBase* AppData::createNewRange()
{
    if (m_ranges->count() >= maxRanges() || !s_rangeFactory)
        return nullptr;
    RangeBase* range = s_rangeFactory();
    if (!range)
        return nullptr;
    m_ranges->append(range);
    set_maximizedRange(nullptr);
    return range;
}

void AppData::newRange()
{
    createNewRange();
}

void AppData::_cleanup()
{
    // A range reacts to the end of its session against the store, so every range is gone before
    // the store is: deleted here and now, not deferred past the store's deletion.
    while (RangeBase* range = m_ranges->first()) {
        m_ranges->remove(range);
        delete range;
    }
    delete m_storage.data();
}

void AppData::preloadSound(const QUrl& url)
{
    if (!m_sounds.contains(url))
        m_sounds.insert(url, new MultiSoundEffect(this, url, 5));
}

void AppData::playSound(const QUrl& url)
{
    preloadSound(url);
    if (MultiSoundEffect* pool = m_sounds.value(url))
        pool->play();
}

void AppData::removeDevice(KavriQZBase* driver)
{
    if (driver && m_devices->contains(driver))
        m_devices->remove(driver);
}

void AppData::reportDeviceErrors(KavriQZBase* driver, bool usb)
{
    UsbDeviceBase* usbDevice = qobject_cast<UsbDeviceBase*>(driver->device());
    if (usb ? !usbDevice : !qobject_cast<IpDevice*>(driver->device()))
        return;
    if (!m_log)
        return;
    if (driver->unsupportedHardware())
        m_log->error(tr("The device is not supported by this version of software"));
    if (driver->hardwareServiceRequired())
        m_log->error(tr("Service required. Please contact KAVRI tech support"));
    if (usb && usbDevice->errorNoWinUsbDriver())
        m_log->error(tr("The device driver for the KAVRI device is not installed or outdated. Please download and "
                        "install the latest driver from <a href=\"%1\">%1</a>.")
                         .arg(QStringLiteral("https://www.kavri-electronics.example/drivers")));
    if (usb && usbDevice->errorInsufficientPermission())
        m_log->error(tr("Insufficient permission for usb device"));
    if (driver->firmwareStubUpgradeRequired() || driver->firmwareUpgradeRequired()
        || driver->firmwareWiFiUpgradeRequired())
        m_log->error(tr("The device firmware is outdated. Please update to latest version"));
}

void AppData::onNewUsbDevice(UsbDeviceBase* device)
{
    if (!device)
        return;
    KavriQZBase* driver = nullptr;
    switch (device->product()) {
    case 0x1F01:
    case 0x00FF:
        driver = new KavriQZ;
        break;
    case 0x2017:
        driver = new KavriQZW;
        break;
    default:
        return;
    }
    const QPointer<KavriQZBase> guard(driver);
    connect(device, &UsbDeviceBase::disconnected, this, [this, guard] { removeDevice(guard.data()); });
    connect(device, &QObject::destroyed, this, [this, guard] { removeDevice(guard.data()); });
    connect(driver, &KavriQZBase::errorChanged, this, [this, guard](bool error) {
        if (error && guard)
            reportDeviceErrors(guard.data(), true);
    });
    connect(driver, &KavriQZBase::initializedChanged, this, [this, guard](bool initialized) {
        if (initialized && guard)
            attachUsbDriver(guard.data());
    });
    driver->set_device(device);
    m_devices->append(driver);
}

void AppData::attachUsbDriver(KavriQZBase* driver)
{
    const QString serial = driver->serialNumber();
    // A range without a remembered sensor is in its selection step and chooses by hand.
    if (serial.isEmpty())
        return;
    for (int i = 0; i < m_ranges->count(); ++i) {
        HardwareData* hardware = m_ranges->at(i)->hardware();
        if (!hardware || hardware->serialNumber() != serial)
            continue;
        if (KavriQZW* wireless = qobject_cast<KavriQZW*>(hardware->device())) {
            if (IpDevice* link = wireless->ipDevice())
                link->disconnectFromDevice();
        }
        hardware->set_device(driver);
        return;
    }
    if (!m_ipDeviceMonitor)
        return;
    QQmlObjectListModel<IpDevice>* links = m_ipDeviceMonitor->devices();
    for (int i = 0; i < links->count(); ++i) {
        IpDevice* link = links->at(i);
        if (link && link->serialNumber() == serial) {
            links->remove(link);
            return;
        }
    }
}

void AppData::onIpDeviceDiscovered(IpDevice* device)
{
    if (!device)
        return;
    for (int i = 0; i < m_ranges->count(); ++i) {
        RangeBase* range = m_ranges->at(i);
        HardwareData* hardware = range->hardware();
        if (!hardware || hardware->device())
            continue;
        if (!hardware->serialNumber().isEmpty() && hardware->serialNumber() == device->serialNumber()) {
            connectDevice(range, device);
            return;
        }
    }
}

KavriQZW* AppData::driverOfLink(IpDevice* link) const
{
    for (int i = 0; i < m_devices->count(); ++i) {
        KavriQZW* wireless = qobject_cast<KavriQZW*>(m_devices->at(i));
        if (wireless && wireless->ipDevice() == link)
            return wireless;
    }
    return nullptr;
}

void AppData::connectDevice(QObject* rangeObject, QObject* device)
{
    RangeBase* range = qobject_cast<RangeBase*>(rangeObject);
    HardwareData* hardware = range ? range->hardware() : nullptr;
    if (!hardware || !device)
        return;

    if (KavriQZ* wired = qobject_cast<KavriQZ*>(device)) {
        hardware->update_serialNumber(wired->serialNumber());
        hardware->set_device(wired);
        return;
    }
    if (KavriQZW* wireless = qobject_cast<KavriQZW*>(device)) {
        KavriQZW* current = qobject_cast<KavriQZW*>(hardware->device());
        // Picking the sensor the range already uses must not cut its own link.
        if (current && current != wireless) {
            if (IpDevice* link = current->ipDevice())
                link->disconnectFromDevice();
        }
        hardware->update_serialNumber(wireless->serialNumber());
        hardware->set_device(wireless);
        return;
    }
    IpDevice* link = qobject_cast<IpDevice*>(device);
    if (!link)
        return;

    // A link carries one conversation: a second driver on it would fight the first over every
    // request, so a link that already has a driver keeps it and the range takes that one.
    if (KavriQZW* existing = driverOfLink(link)) {
        m_linkRange.insert(existing, range);
        hardware->update_serialNumber(link->serialNumber());
        if (existing->initialized())
            hardware->set_device(existing);
        return;
    }

    KavriQZW* driver = new KavriQZW;
    const QPointer<KavriQZBase> guard(driver);
    const QPointer<IpDevice> linkGuard(link);
    m_linkRange.insert(driver, range);
    connect(driver, &QObject::destroyed, this, [this, driver] { m_linkRange.remove(driver); });
    connect(link, &IpDevice::disconnected, this, [this, guard, linkGuard] {
        removeDevice(guard.data());
        if (linkGuard && m_ipDeviceMonitor)
            m_ipDeviceMonitor->devices()->remove(linkGuard.data());
    });
    connect(link, &QObject::destroyed, this, [this, guard] { removeDevice(guard.data()); });
    connect(driver, &KavriQZBase::errorChanged, this, [this, guard](bool error) {
        if (error && guard)
            reportDeviceErrors(guard.data(), false);
    });
    connect(driver, &KavriQZBase::initializedChanged, this, [this, guard](bool initialized) {
        if (!initialized || !guard)
            return;
        RangeBase* target = m_linkRange.value(guard.data()).data();
        if (target && target->hardware())
            target->hardware()->set_device(guard.data());
    });
    hardware->update_serialNumber(link->serialNumber());
    driver->_set_device(link);
    m_devices->append(driver);
}
