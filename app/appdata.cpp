// The application object: its services, start-up and shut-down, the main screen and the attention
// flag, the ranges and the shared style. Preferences, the mains frequency by country, the main
// window, sounds and sensor attachment are in the appdata_*.cpp files beside this one.
#include "app/appdata.h"

#include "app/apphardwarehost.h"
#include "app/appresources.h"
#include "app/appstyle.h"
#include "app/apptranslations.h"
#include "app/datafiles.h"
#include "app/eventlog.h"
#include "app/powermanager.h"
#include "app/settings.h"
#include "app/updatemanager.h"
#include "devices/diagnostics.h"
#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/usbdevicemonitor.h"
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
#include <QMetaEnum>
#include <QStandardPaths>

// Q_INIT_RESOURCE cannot be expanded inside a namespace, so the call sits in this function at
// global scope.
static void initImageResources()
{
    Q_INIT_RESOURCE(appimages);
}

namespace {

// Set by the constructor and cleared by the destructor, but only while it still points at that
// object; instance() returns it.
AppData* s_instance = nullptr;
// Shared by every AppData. setRangeFactory replaces it, and createNewRange makes nothing while it
// is empty.
AppData::RangeFactory s_rangeFactory;

// 256 is the value of Qt::UserRole, the first role free for application data. The filtered target
// model uses it both to filter and to sort.
constexpr int SortRole = 256;

// True only for values that name a Mode key: QMetaEnum::valueToKey returns null for any other
// value, such as 3 or -1.
bool isMode(int value)
{
    return QMetaEnum::fromType<AppData::Mode>().valueToKey(value) != nullptr;
}

// Returns the stored screen. When the setting is absent it falls back to ShootingViewMode, and
// also when it holds a value outside Mode, such as 7.
AppData::Mode readMode()
{
    const int value = Settings::intValue(QStringLiteral("mode"), AppData::ShootingViewMode);
    return isMode(value) ? AppData::Mode(value) : AppData::ShootingViewMode;
}

} // namespace

// The order of steps matters here. Preferences are read before the hardware host is made, so the
// host starts with the stored seconds before and after a shot. Each service exists before anything
// connects to it. The host is installed process-wide only at the end, once it is fully wired.
AppData::AppData(QObject* parent)
    : QObject(parent)
    , m_applicationVersion(QCoreApplication::applicationVersion())
    , m_applicationSupportUrl(QStringLiteral("https://support.kavri-electronics.example/quorix"))
{
    // Resources are registered first, because the translations and sounds created below load from
    // qrc paths.
    kq::initAppResources();
    initImageResources();
    // The mode is assigned directly and no signal goes out, since nothing is connected yet to
    // react to it.
    m_mode = readMode();
    readPreferences();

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

    // The host is given the IP monitor, so it is made after that monitor. It starts with the
    // preference values read above and then follows their change signals.
    m_hardwareHost = new AppHardwareHost(m_ipDeviceMonitor.data(), this);
    m_hardwareHost->set_maxSecondsBeforeShot(m_maxSecondsBeforeShot);
    m_hardwareHost->set_maxSecondsAfterShot(m_maxSecondsAfterShot);
    connect(this, &AppData::maxSecondsBeforeShotChanged, m_hardwareHost, &HardwareHost::set_maxSecondsBeforeShot);
    connect(this, &AppData::maxSecondsAfterShotChanged, m_hardwareHost, &HardwareHost::set_maxSecondsAfterShot);
    // Each new mains frequency, in Hz, is passed on to the host.
    connect(this, &AppData::powerSupplyFrequencyChanged, m_hardwareHost,
        [this](ushort hz) { m_hardwareHost->set_powerSupplyFrequency(hz); });

    s_instance = this;

    // Storage messages of all three levels are relayed to the event log at the same level.
    connect(m_storage.data(), &Storage::info, m_log.data(), &EventLog::info);
    connect(m_storage.data(), &Storage::warning, m_log.data(), &EventLog::warning);
    connect(m_storage.data(), &Storage::error, m_log.data(), &EventLog::error);
    // The database is opened only once the target catalogue is ready. startData checks
    // initialized() itself, so a change back to uninitialized does nothing.
    connect(m_targetManager.data(), &TargetManager::initializedChanged, this, &AppData::startData);

    connectWriters();

    // A raise request takes effect only when a window is set; with none it is dropped.
    connect(this, &AppData::raise, this, [this] {
        if (m_window)
            m_window->raise();
    });
    // Both halves of diagnosticsShown trigger checkAttention, so reaching the diagnostics panel by
    // any path clears the flag.
    connect(this, &AppData::modeChanged, this, &AppData::checkAttention);
    connect(this, &AppData::diagnosticModeChanged, this, &AppData::checkAttention);
    connect(this, &AppData::windowChanged, this, &AppData::setUpWindow);

    // Both USB monitor signals lead to the same handler.
    connect(m_deviceMonitor.data(), &UsbDeviceMonitorBase::deviceConnected, this, &AppData::onNewUsbDevice);
    connect(m_deviceMonitor.data(), &UsbDeviceMonitorBase::deviceAdded, this, &AppData::onNewUsbDevice);
    connect(m_ipDeviceMonitor.data(), &IpDeviceMonitor::deviceDiscovered, this, &AppData::onIpDeviceDiscovered);

    // The white and black of the targets take the style's colours now and follow every later
    // change.
    StyleColors* colors = m_style->colors();
    TargetElementColor* white = m_targetManager->getColor(TargetElementColor::White);
    TargetElementColor* black = m_targetManager->getColor(TargetElementColor::Black);
    white->setColor(colors->targetWhite());
    black->setColor(colors->targetBlack());
    connect(colors, &StyleColors::targetWhiteChanged, white, &TargetElementColor::setColor);
    connect(colors, &StyleColors::targetBlackChanged, black, &TargetElementColor::setColor);
    followStyle();

    // Run once now, so the display name is set before any language change arrives.
    updateTranslatableProperties();
    connect(m_translations.data(), &AppTranslations::currentIndexChanged, this, &AppData::updateTranslatableProperties);
    // An index outside the locale list, such as -1, passes an empty locale name to the style.
    const auto styleFollowsLanguage = [this] {
        const int index = m_translations->currentIndex();
        const QStringList locales = m_translations->locales();
        m_style->followLanguage(index >= 0 && index < locales.size() ? locales.at(index) : QString());
    };
    styleFollowsLanguage();
    connect(m_translations.data(), &AppTranslations::currentIndexChanged, this, styleFollowsLanguage);

    // The vendor and product filter is in place before the monitor starts running.
    m_deviceMonitor->set_vendor(0x1224);
    m_deviceMonitor->set_productFilter({ 0x1F01, 0x00FF, 0x2017 });
    m_deviceMonitor->set_running(true);

    // The three shot sounds are loaded ahead of their first play.
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-airgun.wav")));
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-firearm.wav")));
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")));

    // Without a QCoreApplication there is no aboutToQuit, and cleanup then happens only in the
    // destructor.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &AppData::_cleanup);
    // Installed last, so the hardware sessions created from here on see a host whose settings are
    // all wired.
    HardwareHost::install(m_hardwareHost);
}

AppData::~AppData()
{
    // Runs cleanup again in case aboutToQuit never came. After a first run the store pointer is
    // already null, so its delete does nothing.
    _cleanup();
    // Another AppData may have registered since this one; only this object's own registration is
    // cleared.
    if (s_instance == this)
        s_instance = nullptr;
    // The ranges are gone; the hardware sessions of later objects fall back to the defaults.
    HardwareHost::install(nullptr);
}

AppData* AppData::instance()
{
    return s_instance;
}

// Built by kq::enumListModel from the metadata of the Mode enum.
QQmlVariantListModel* AppData::enumAppDataMode()
{
    return kq::enumListModel<Mode>();
}

QString AppData::modeName() const
{
    // Gives the key name of the current mode; for example, AboutMode gives "AboutMode". readMode
    // and set_mode keep m_mode to values that have a key.
    return QString::fromLatin1(QMetaEnum::fromType<Mode>().valueToKey(m_mode));
}

void AppData::set_mode(Mode mode)
{
    // Values that name no Mode key are ignored, and the mode stays as it was.
    if (isMode(mode))
        kq::update(this, m_mode, mode, &AppData::modeChanged);
}

void AppData::reset_mode()
{
    // Goes back to the screen stored in the settings, not to a fixed default.
    set_mode(readMode());
}

void AppData::nextMode()
{
    // Steps forward and wraps around. From AboutMode (2), the value 3 names no key, so the next
    // mode is ShootingViewMode.
    const int next = int(m_mode) + 1;
    set_mode(isMode(next) ? Mode(next) : ShootingViewMode);
}

void AppData::prevMode()
{
    // Steps back and wraps around. From ShootingViewMode (0) it goes to keyCount() - 1, that is 3
    // - 1 = 2, AboutMode. This relies on the keys being 0, 1 and 2 with no gaps.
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
    // Both About entries open the AboutMode screen and differ only in diagnosticMode. The order of
    // the two calls does not matter, since each change runs checkAttention.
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

void AppData::update_attentionNeeded(bool value)
{
    // Only sets the flag's value; the test for the diagnostics panel is in checkAttention.
    kq::update(this, m_attentionNeeded, value, &AppData::attentionNeededChanged);
}

void AppData::checkAttention()
{
    // Clears the flag while the diagnostics panel is on screen and otherwise leaves it as it is;
    // it never raises the flag.
    if (diagnosticsShown())
        update_attentionNeeded(false);
}

void AppData::updateTranslatableProperties()
{
    // Set again on each language change and then read back, so the property holds what
    // QGuiApplication reports.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("KAVRI Quorix"));
    kq::update(this, m_applicationDisplayName, QGuiApplication::applicationDisplayName(),
        &AppData::applicationDisplayNameChanged);
}

QString AppData::secondsToString(int value) const
{
    // Hours appear only when nonzero and are not padded, while minutes and seconds are padded to
    // two digits. For example, 3725 gives h=1, m=2, s=5 and "1:02:05"; 125 gives "02:05"; 7 gives
    // ":07"; and 0 gives ":00".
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
    // Counts bytes, not characters: "é" counts 2, and a character outside the Basic Multilingual
    // Plane counts 4.
    return text.toUtf8().size();
}

RealValue AppData::newRealValue(double value, int units) const
{
    // The third constructor argument is 0 for every value made here.
    return RealValue(value, units, 0);
}

void AppData::setRangeFactory(RangeFactory factory)
{
    // Replaces any factory set before; ranges already made are kept.
    s_rangeFactory = std::move(factory);
}

QQmlObjectListModelBase* AppData::devices() const
{
    // Typed as the list model base for the QML property, while deviceList returns the same object
    // typed for C++.
    return m_devices;
}

QQmlObjectListModelBase* AppData::ranges() const
{
    return m_ranges;
}

// Expands to one Destroyed slot per service. The slot nulls the member and emits that service's
// Changed signal with null, so readers of the property see the service is gone.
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
    // Copies the current width and colours first and then follows every change, so the trace style
    // does not wait for a first change signal.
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

void AppData::refuseDataFolder(const QString& entryInTheWay)
{
    // Set before anything else, so a startData that comes later returns at its first check.
    m_dataFolderRefused = true;
    // The sensors are the other program's as well.
    if (m_deviceMonitor)
        m_deviceMonitor->set_running(false);
    update_showMessageAndQuit(true);
    // An empty entry means another running copy holds the files. Otherwise the message names the
    // path, written with the platform's separators.
    if (entryInTheWay.isEmpty())
        set_message(tr("The training files are in use by another running copy of the program. Close it and start "
                       "again."));
    else
        set_message(tr("The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and "
                       "start again.")
                        .arg(QDir::toNativeSeparators(entryInTheWay)));
}

void AppData::startData()
{
    // Returns early while the catalogue is not built, after the target manager is gone, or once
    // the data folder has been refused.
    if (!m_targetManager || !m_targetManager->initialized() || m_dataFolderRefused)
        return;
    if (m_storage) {
        // The database file name from kq::datafiles, placed in the platform's data folder for this
        // application.
        const QString path
            = QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).filePath(kq::datafiles::database());
        m_storage->createConnection(path, QStringLiteral("kavri"));
        // After a failed open the switch only records the quit message; the target list and the
        // first range are still set up below.
        switch (m_storage->state()) {
        case Storage::opened:
            // Opened does not mean writable: probeWrite finds out, and reportUnwritableData logs
            // the cause.
            reportUnwritableData(m_storage->probeWrite(), path);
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

    // Filters and sorts by SortRole, in ascending order on column 0.
    m_filteredTargets->setSourceModel(m_targetManager->allTargets());
    m_filteredTargets->setFilterRole(SortRole);
    m_filteredTargets->setSortRole(SortRole);
    m_filteredTargets->sort(0, Qt::AscendingOrder);
    // Tags are restored only after the proxy has its source model.
    restoreTargetTags();

    // Creates the first range, if a factory is installed.
    createNewRange();
}

// SQLite opens a file it may not write for reading without a word, and every write after a shot
// would fail: the user learns it once at start, with the cause, instead of at every shot.
void AppData::reportUnwritableData(writefailure::Cause cause, const QString& path)
{
    // Logs nothing for a writable file, or when the event log is already gone.
    if (cause == writefailure::Cause::None || !m_log)
        return;
    // When the cause has no text, the message leaves out the ": cause" part.
    const QString why = writefailure::text(cause);
    const QString file = QDir::toNativeSeparators(path);
    m_log->error(why.isEmpty()
            ? tr("The training files %1 cannot be written. Shots will not be saved.").arg(file)
            : tr("The training files %1 cannot be written: %2. Shots will not be saved.").arg(file, why));
}

void AppData::restoreTargetTags()
{
    TargetsProxyModel* targets = m_filteredTargets.data();
    // Keeps the stored tags that still exist, in their stored order and matched case-sensitively.
    // For example, stored {air, Old} against known {air, old} keeps only {air}.
    const auto restore = [](const QStringList& stored, const QStringList& known) {
        QStringList kept;
        for (const QString& tag : stored) {
            if (known.contains(tag, Qt::CaseSensitive))
                kept << tag;
        }
        return kept;
    };
    // %1 becomes 1 or 2, giving the keys targets/tags1 and targets/tags2.
    const QString key = QStringLiteral("targets/tags%1");
    targets->set_tags1(restore(Settings::value(key.arg(1)).toStringList(), m_targetManager->tags1()));
    targets->set_tags2(restore(Settings::value(key.arg(2)).toStringList(), m_targetManager->tags2()));
    // Connected only after the restore, so restoring itself writes nothing back. From here on,
    // each change of a tag list is stored at once.
    connect(targets, &TargetsProxyModel::tags1Changed, this,
        [key](const QStringList& tags) { Settings::setValue(key.arg(1), tags); });
    connect(targets, &TargetsProxyModel::tags2Changed, this,
        [key](const QStringList& tags) { Settings::setValue(key.arg(2), tags); });
}

void AppData::set_maximizedRange(RangeBase* range)
{
    // kq::assignObject is given the pre-change signal, the change signal and the Destroyed slot
    // for this member.
    kq::assignObject(this, m_maximizedRange, range, &AppData::maximizedRangePreChanged, &AppData::maximizedRangeChanged,
        &AppData::maximizedRangeDestroyed);
}

void AppData::maximizedRangeDestroyed()
{
    // Runs when the maximized range is destroyed: the member is cleared and listeners get null.
    m_maximizedRange = nullptr;
    emit maximizedRangeChanged(nullptr);
}

RangeBase* AppData::createNewRange()
{
    // Makes no range past maxRanges (8): with 8 ranges already in the list it returns null without
    // calling the factory. It also returns null when no factory is installed.
    if (m_ranges->count() >= maxRanges() || !s_rangeFactory)
        return nullptr;
    RangeBase* range = s_rangeFactory();
    // A factory that yields null adds nothing to the list.
    if (!range)
        return nullptr;
    m_ranges->append(range);
    // Adding a range clears the maximized range.
    set_maximizedRange(nullptr);
    return range;
}

void AppData::newRange()
{
    // For QML callers; the new range, or null, is dropped.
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
    // On a second run the QPointer is already null, so this delete does nothing.
    delete m_storage.data();
}
