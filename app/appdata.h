/*
 * Declares the application object that QML and the rest of the program reach through instance().
 * Its properties fall into a few groups: fixed build answers, the services it creates as children
 * and exposes through QPointers that turn null when a service is destroyed, and run state such as
 * the screen, the message and the attention flag. The user's preferences form another group, and
 * their getters, members and signals come from the KQ_APPDATA_PREFERENCES list. Services and list
 * models are made in the constructor, but the database, the filtered target list and the first
 * range wait until the target catalogue reports it is initialized. Ranges come from a static
 * factory, and cleanup deletes them before the store.
 */
#pragma once

#include "app/appdatapreferences.h"
#include "app/appstyle.h"
#include "app/apptranslations.h"
#include "app/eventlog.h"
#include "app/powermanager.h"
#include "app/rangebase.h"
#include "app/updatemanager.h"
#include "devices/diagnostics.h"
#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/kavriqzbase.h"
#include "devices/usbdevicemonitor.h"
#include "models/qmlobjectlistmodel.h"
#include "models/qmlvariantlistmodel.h"
#include "records/values.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <functional>

// Only pointers to these three are used in this header, so forward declarations are enough.
class HardwareHost;
class KavriQZW;
class MultiSoundEffect;

// The one application object: build constants, the user's preferences (each read once at start and
// written back under its own key when it changes), the current main screen and the attention flag.
// It owns every service of the program, opens the database once the target catalogue is built,
// keeps the shooting windows (ranges), turns the sensors the monitors find into drivers and
// attaches them to ranges, and looks after the main window.
class AppData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* devices READ devices CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* ranges READ ranges CONSTANT)
    Q_PROPERTY(PowerManager* powerManager READ powerManager NOTIFY powerManagerChanged)
    Q_PROPERTY(AppTranslations* translations READ translations NOTIFY translationsChanged)
    Q_PROPERTY(Diagnostics* diagnostics READ diagnostics NOTIFY diagnosticsChanged)
    Q_PROPERTY(EventLog* log READ log NOTIFY logChanged)
    Q_PROPERTY(Storage* storage READ storage NOTIFY storageChanged)
    Q_PROPERTY(TargetManager* targetManager READ targetManager NOTIFY targetManagerChanged)
    Q_PROPERTY(TargetsProxyModel* filteredTargets READ filteredTargets NOTIFY filteredTargetsChanged)
    Q_PROPERTY(FirmwareManager* firmwareManager READ firmwareManager NOTIFY firmwareManagerChanged)
    Q_PROPERTY(UpdateManager* updateManager READ updateManager NOTIFY updateManagerChanged)
    Q_PROPERTY(UsbDeviceMonitor* deviceMonitor READ deviceMonitor NOTIFY deviceMonitorChanged)
    Q_PROPERTY(IpDeviceMonitor* ipDeviceMonitor READ ipDeviceMonitor NOTIFY ipDeviceMonitorChanged)
    Q_PROPERTY(AppStyle* style READ style NOTIFY styleChanged)
    Q_PROPERTY(bool showMessageAndQuit READ showMessageAndQuit NOTIFY showMessageAndQuitChanged)
    Q_PROPERTY(QString diagnosticsGraphicsApi READ diagnosticsGraphicsApi NOTIFY diagnosticsGraphicsApiChanged)
    Q_PROPERTY(QQuickWindow* window READ window WRITE set_window NOTIFY windowChanged)
    Q_PROPERTY(RangeBase* maximizedRange READ maximizedRange WRITE set_maximizedRange NOTIFY maximizedRangeChanged)
    Q_PROPERTY(bool DovraBuild READ DovraBuild CONSTANT)
    Q_PROPERTY(bool QuorixBuild READ QuorixBuild CONSTANT)
    Q_PROPERTY(QString iconSource READ iconSource CONSTANT)
    Q_PROPERTY(bool enableUSB READ enableUSB CONSTANT)
    Q_PROPERTY(bool enableNetwork READ enableNetwork CONSTANT)
    Q_PROPERTY(bool enableQZ READ enableQZ CONSTANT)
    Q_PROPERTY(bool enableQZW READ enableQZW CONSTANT)
    Q_PROPERTY(bool MAC READ MAC CONSTANT)
    Q_PROPERTY(bool UNIX READ UNIX CONSTANT)
    Q_PROPERTY(bool WIN READ WIN CONSTANT)
    Q_PROPERTY(bool debugBuild READ debugBuild CONSTANT)
    Q_PROPERTY(bool enableForceFirmwareUpdate READ enableForceFirmwareUpdate CONSTANT)
    Q_PROPERTY(bool enableShotF READ enableShotF CONSTANT)
    Q_PROPERTY(int maxShotF READ maxShotF CONSTANT)
    Q_PROPERTY(bool enableSidePanel READ enableSidePanel CONSTANT)
    Q_PROPERTY(bool enableDistance READ enableDistance CONSTANT)
    Q_PROPERTY(bool enableCoordination READ enableCoordination CONSTANT)
    Q_PROPERTY(bool enableTimeShift READ enableTimeShift CONSTANT)
    Q_PROPERTY(bool enableSpeed READ enableSpeed CONSTANT)
    Q_PROPERTY(double minControlInterval1Sec READ minControlInterval1Sec CONSTANT)
    Q_PROPERTY(double maxControlInterval1Sec READ maxControlInterval1Sec CONSTANT)
    Q_PROPERTY(int minControlInterval2Sec READ minControlInterval2Sec CONSTANT)
    Q_PROPERTY(int maxControlInterval2Sec READ maxControlInterval2Sec CONSTANT)
    Q_PROPERTY(int maxRanges READ maxRanges CONSTANT)
    Q_PROPERTY(QString applicationVersion READ applicationVersion CONSTANT)
    Q_PROPERTY(int gitYear READ gitYear CONSTANT)
    Q_PROPERTY(QString gitDateTime READ gitDateTime CONSTANT)
    Q_PROPERTY(QString gitCommit READ gitCommit CONSTANT)
    Q_PROPERTY(QUrl applicationSupportUrl READ applicationSupportUrl CONSTANT)
    Q_PROPERTY(QString applicationSupportHost READ applicationSupportHost CONSTANT)
    Q_PROPERTY(QQmlVariantListModel* enumAppDataMode READ enumAppDataMode CONSTANT)

    Q_PROPERTY(QString modeName READ modeName NOTIFY modeChanged)
    Q_PROPERTY(ushort powerSupplyFrequency READ powerSupplyFrequency NOTIFY powerSupplyFrequencyChanged)
    Q_PROPERTY(bool powerSupplyFrequencyDual READ powerSupplyFrequencyDual NOTIFY powerSupplyFrequencyDualChanged)
    Q_PROPERTY(QString applicationDisplayName READ applicationDisplayName NOTIFY applicationDisplayNameChanged)
    Q_PROPERTY(bool attentionNeeded READ attentionNeeded NOTIFY attentionNeededChanged)
    Q_PROPERTY(QString lastShooterName READ lastShooterName NOTIFY lastShooterNameChanged)

    Q_PROPERTY(QString message READ message WRITE set_message RESET reset_message NOTIFY messageChanged)
    Q_PROPERTY(bool diagnosticMode READ diagnosticMode WRITE set_diagnosticMode RESET reset_diagnosticMode NOTIFY
            diagnosticModeChanged)

    Q_PROPERTY(Mode mode READ mode WRITE set_mode RESET reset_mode NOTIFY modeChanged)
    Q_PROPERTY(
        bool confirmQuit READ confirmQuit WRITE set_confirmQuit RESET reset_confirmQuit NOTIFY confirmQuitChanged)
    Q_PROPERTY(bool autoReplayEnabled READ autoReplayEnabled WRITE set_autoReplayEnabled RESET reset_autoReplayEnabled
            NOTIFY autoReplayEnabledChanged)
    Q_PROPERTY(
        bool pinDistance READ pinDistance WRITE set_pinDistance RESET reset_pinDistance NOTIFY pinDistanceChanged)
    Q_PROPERTY(bool pinCoordination READ pinCoordination WRITE set_pinCoordination RESET reset_pinCoordination NOTIFY
            pinCoordinationChanged)
    Q_PROPERTY(
        bool pinTimeShift READ pinTimeShift WRITE set_pinTimeShift RESET reset_pinTimeShift NOTIFY pinTimeShiftChanged)
    Q_PROPERTY(bool pinSpeed READ pinSpeed WRITE set_pinSpeed RESET reset_pinSpeed NOTIFY pinSpeedChanged)
    Q_PROPERTY(double controlInterval1Sec READ controlInterval1Sec WRITE set_controlInterval1Sec RESET
            reset_controlInterval1Sec NOTIFY controlInterval1SecChanged)
    Q_PROPERTY(int controlInterval2Sec READ controlInterval2Sec WRITE set_controlInterval2Sec RESET
            reset_controlInterval2Sec NOTIFY controlInterval2SecChanged)
    Q_PROPERTY(int maxSecondsBeforeShot READ maxSecondsBeforeShot WRITE set_maxSecondsBeforeShot RESET
            reset_maxSecondsBeforeShot NOTIFY maxSecondsBeforeShotChanged)
    Q_PROPERTY(int maxSecondsAfterShot READ maxSecondsAfterShot WRITE set_maxSecondsAfterShot RESET
            reset_maxSecondsAfterShot NOTIFY maxSecondsAfterShotChanged)
    Q_PROPERTY(bool limitAimingTraceDisplay READ limitAimingTraceDisplay WRITE set_limitAimingTraceDisplay RESET
            reset_limitAimingTraceDisplay NOTIFY limitAimingTraceDisplayChanged)
    Q_PROPERTY(int aimingTraceDisplaySecondsBeforeShot READ aimingTraceDisplaySecondsBeforeShot WRITE
            set_aimingTraceDisplaySecondsBeforeShot RESET reset_aimingTraceDisplaySecondsBeforeShot NOTIFY
                aimingTraceDisplaySecondsBeforeShotChanged)
    Q_PROPERTY(int aimingTraceDisplaySecondsAfterShot READ aimingTraceDisplaySecondsAfterShot WRITE
            set_aimingTraceDisplaySecondsAfterShot RESET reset_aimingTraceDisplaySecondsAfterShot NOTIFY
                aimingTraceDisplaySecondsAfterShotChanged)
    Q_PROPERTY(int autoReplayDelay READ autoReplayDelay WRITE set_autoReplayDelay RESET reset_autoReplayDelay NOTIFY
            autoReplayDelayChanged)
    Q_PROPERTY(bool displayAimingZone READ displayAimingZone WRITE set_displayAimingZone RESET reset_displayAimingZone
            NOTIFY displayAimingZoneChanged)
    Q_PROPERTY(int displayAimingZoneType READ displayAimingZoneType WRITE set_displayAimingZoneType RESET
            reset_displayAimingZoneType NOTIFY displayAimingZoneTypeChanged)
    Q_PROPERTY(bool displayAverageAimingPoint READ displayAverageAimingPoint WRITE set_displayAverageAimingPoint RESET
            reset_displayAverageAimingPoint NOTIFY displayAverageAimingPointChanged)
    Q_PROPERTY(bool displayAverageShotPoint READ displayAverageShotPoint WRITE set_displayAverageShotPoint RESET
            reset_displayAverageShotPoint NOTIFY displayAverageShotPointChanged)
    Q_PROPERTY(bool displayShotListIndex READ displayShotListIndex WRITE set_displayShotListIndex RESET
            reset_displayShotListIndex NOTIFY displayShotListIndexChanged)
    Q_PROPERTY(bool displayShotListDirection READ displayShotListDirection WRITE set_displayShotListDirection RESET
            reset_displayShotListDirection NOTIFY displayShotListDirectionChanged)
    Q_PROPERTY(bool displayShotListResult READ displayShotListResult WRITE set_displayShotListResult RESET
            reset_displayShotListResult NOTIFY displayShotListResultChanged)
    Q_PROPERTY(bool displayShotListAimingTime READ displayShotListAimingTime WRITE set_displayShotListAimingTime RESET
            reset_displayShotListAimingTime NOTIFY displayShotListAimingTimeChanged)
    Q_PROPERTY(
        bool displayShotListHoldInside6aap READ displayShotListHoldInside6aap WRITE set_displayShotListHoldInside6aap
            RESET reset_displayShotListHoldInside6aap NOTIFY displayShotListHoldInside6aapChanged)
    Q_PROPERTY(
        bool displayShotListHoldInside9aap READ displayShotListHoldInside9aap WRITE set_displayShotListHoldInside9aap
            RESET reset_displayShotListHoldInside9aap NOTIFY displayShotListHoldInside9aapChanged)
    Q_PROPERTY(bool displayShotListHoldInside10 READ displayShotListHoldInside10 WRITE set_displayShotListHoldInside10
            RESET reset_displayShotListHoldInside10 NOTIFY displayShotListHoldInside10Changed)
    Q_PROPERTY(
        bool displayShotListHoldInside10p5 READ displayShotListHoldInside10p5 WRITE set_displayShotListHoldInside10p5
            RESET reset_displayShotListHoldInside10p5 NOTIFY displayShotListHoldInside10p5Changed)
    Q_PROPERTY(
        bool displayShotListHoldInside10aap READ displayShotListHoldInside10aap WRITE set_displayShotListHoldInside10aap
            RESET reset_displayShotListHoldInside10aap NOTIFY displayShotListHoldInside10aapChanged)
    Q_PROPERTY(bool displayShotListHoldInside10p5aap READ displayShotListHoldInside10p5aap WRITE
            set_displayShotListHoldInside10p5aap RESET reset_displayShotListHoldInside10p5aap NOTIFY
                displayShotListHoldInside10p5aapChanged)
    Q_PROPERTY(bool displayShotListTraceSpeed READ displayShotListTraceSpeed WRITE set_displayShotListTraceSpeed RESET
            reset_displayShotListTraceSpeed NOTIFY displayShotListTraceSpeedChanged)
    Q_PROPERTY(
        bool displayShotListTraceSpeed250ms READ displayShotListTraceSpeed250ms WRITE set_displayShotListTraceSpeed250ms
            RESET reset_displayShotListTraceSpeed250ms NOTIFY displayShotListTraceSpeed250msChanged)
    Q_PROPERTY(
        bool displayShotListBreachFromAAP READ displayShotListBreachFromAAP WRITE set_displayShotListBreachFromAAP RESET
            reset_displayShotListBreachFromAAP NOTIFY displayShotListBreachFromAAPChanged)
    Q_PROPERTY(bool shotSoundEnabled READ shotSoundEnabled WRITE set_shotSoundEnabled RESET reset_shotSoundEnabled
            NOTIFY shotSoundEnabledChanged)
    Q_PROPERTY(int powerSupplyFrequencyMode READ powerSupplyFrequencyMode WRITE set_powerSupplyFrequencyMode RESET
            reset_powerSupplyFrequencyMode NOTIFY powerSupplyFrequencyModeChanged)

public:
    // The main screens, numbered 0, 1 and 2 with no gaps. nextMode and prevMode step through them
    // by number and wrap at both ends.
    enum Mode : int { ShootingViewMode, SettingsEditorMode, AboutMode };
    // Registers the enum's metadata, which isMode, modeName, prevMode and the mode list model read
    // through QMetaEnum.
    Q_ENUM(Mode)

    explicit AppData(QObject* parent = nullptr);
    // Runs _cleanup, then drops this object's instance registration and uninstalls the hardware
    // host.
    ~AppData() override;

    // Makes the ranges; the program installs one that builds the range controller before the
    // application object exists. Without one no range is created.
    using RangeFactory = std::function<RangeBase*()>;
    static void setRangeFactory(RangeFactory factory);

    // The application object once its constructor has finished, and none again from the start of
    // its destructor.
    static AppData* instance();

    // Another program runs on the data folder, or `entryInTheWay` (a full path) there is a link or
    // not an ordinary file where the program opens one by its fixed name: this run shows only the
    // message and "Quit", and stays off the data folder. No database is opened, no range or sensor
    // is taken on and the window's geometry is not stored. Called before the data is started, that
    // is before the first turn of the event loop.
    void refuseDataFolder(const QString& entryInTheWay = QString());

    // Fixed answers for this build, exposed to QML as CONSTANT properties. They return literals,
    // so they do not depend on the platform the program actually runs on.
    bool DovraBuild() const { return false; }
    bool QuorixBuild() const { return true; }
    QString iconSource() const { return QStringLiteral("qrc:/images/kavri_quorix_icon_48px.svg"); }
    bool enableUSB() const { return true; }
    bool enableNetwork() const { return true; }
    bool enableQZ() const { return true; }
    bool enableQZW() const { return true; }
    bool MAC() const { return false; }
    bool UNIX() const { return false; }
    bool WIN() const { return true; }
    bool debugBuild() const { return false; }
    // Read from a member that starts false, rather than returning a literal.
    bool enableForceFirmwareUpdate() const { return m_enableForceFirmwareUpdate; }
    bool enableShotF() const { return true; }
    // Constants from kq::preferences, exposed unchanged.
    int maxShotF() const { return kq::preferences::maxShotF; }
    bool enableSidePanel() const { return true; }
    bool enableDistance() const { return true; }
    bool enableCoordination() const { return true; }
    bool enableTimeShift() const { return true; }
    bool enableSpeed() const { return true; }
    // The bounds of the first control interval are doubles and those of the second are ints,
    // matching the types of controlInterval1Sec and controlInterval2Sec.
    double minControlInterval1Sec() const { return kq::preferences::minControlInterval1Sec; }
    double maxControlInterval1Sec() const { return kq::preferences::maxControlInterval1Sec; }
    int minControlInterval2Sec() const { return kq::preferences::minControlInterval2Sec; }
    int maxControlInterval2Sec() const { return kq::preferences::maxControlInterval2Sec; }
    // createNewRange refuses to add a range once the list holds this many.
    int maxRanges() const { return 8; }
    // Copied from QCoreApplication when the object is constructed.
    QString applicationVersion() const { return m_applicationVersion; }
    // Fixed build stamp values.
    int gitYear() const { return 2019; }
    QString gitDateTime() const { return QStringLiteral("2019-03-12 23:17:47 +0300"); }
    QString gitCommit() const { return QStringLiteral("g97e3183"); }
    QUrl applicationSupportUrl() const { return m_applicationSupportUrl; }
    // Only the host part of applicationSupportUrl, fully decoded.
    QString applicationSupportHost() const { return m_applicationSupportUrl.host(QUrl::FullyDecoded); }
    // Static, so QML can read it without an instance.
    static QQmlVariantListModel* enumAppDataMode();

    // The two QML properties use the untyped list model base. deviceList and rangeList return the
    // same objects typed for C++ callers.
    QQmlObjectListModelBase* devices() const;
    QQmlObjectListModelBase* ranges() const;
    QQmlObjectListModel<KavriQZBase>* deviceList() const { return m_devices; }
    QQmlObjectListModel<RangeBase>* rangeList() const { return m_ranges; }
    // Each service getter returns null once that service has been destroyed, because the members
    // are QPointers. startData, for one, checks the store before using it.
    PowerManager* powerManager() const { return m_powerManager.data(); }
    AppTranslations* translations() const { return m_translations.data(); }
    Diagnostics* diagnostics() const { return m_diagnostics.data(); }
    EventLog* log() const { return m_log.data(); }
    Storage* storage() const { return m_storage.data(); }
    TargetManager* targetManager() const { return m_targetManager.data(); }
    TargetsProxyModel* filteredTargets() const { return m_filteredTargets.data(); }
    FirmwareManager* firmwareManager() const { return m_firmwareManager.data(); }
    UpdateManager* updateManager() const { return m_updateManager.data(); }
    UsbDeviceMonitor* deviceMonitor() const { return m_deviceMonitor.data(); }
    IpDeviceMonitor* ipDeviceMonitor() const { return m_ipDeviceMonitor.data(); }
    AppStyle* style() const { return m_style.data(); }
    // Set true by refuseDataFolder, and by startData when the database does not open.
    bool showMessageAndQuit() const { return m_showMessageAndQuit; }
    // Empty until update_diagnosticsGraphicsApi sets it.
    QString diagnosticsGraphicsApi() const { return m_diagnosticsGraphicsApi; }
    // Null until a window is set, and null again after that window is destroyed.
    QQuickWindow* window() const { return m_window.data(); }
    // Null when no range is maximized; createNewRange sets it back to null.
    RangeBase* maximizedRange() const { return m_maximizedRange.data(); }

    // readMode and set_mode reject values that name no Mode key, so this stays one of the three
    // screens.
    Mode mode() const { return m_mode; }
    // The key name of the mode, such as "SettingsEditorMode", notified through modeChanged.
    QString modeName() const;
    // In Hz; the member starts at 0.
    ushort powerSupplyFrequency() const { return m_powerSupplyFrequency; }
    bool powerSupplyFrequencyDual() const { return m_powerSupplyFrequencyDual; }
    QString applicationDisplayName() const { return m_applicationDisplayName; }
    bool attentionNeeded() const { return m_attentionNeeded; }
    QString lastShooterName() const { return m_lastShooterName; }
    // Cleared by reset_message, and set when the data folder is refused or the database does not
    // open.
    QString message() const { return m_message; }
    bool diagnosticMode() const { return m_diagnosticMode; }

// Of each preference entry's six columns, the getter uses only the type and the name. It returns
// the member of that name with an m_ prefix.
#define KQ_APPDATA_GETTER(type, name, key, def, lowest, highest)                                                       \
    type name() const                                                                                                  \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }
    // Expands the getter once per preference, such as confirmQuit() returning m_confirmQuit.
    KQ_APPDATA_PREFERENCES(KQ_APPDATA_GETTER)
#undef KQ_APPDATA_GETTER

    // The event log raises the flag unless the diagnostics panel is on screen; the application
    // object clears it when the panel comes on screen.
    void update_attentionNeeded(bool value);
    // True only in AboutMode with diagnosticMode on; checkAttention clears the flag while this
    // holds.
    bool diagnosticsShown() const
    {
        return m_mode == AboutMode && m_diagnosticMode;
    }
    // The range controller keeps the shooter last taken on to target selection.
    void update_lastShooterName(const QString& name);
    void updatePowerSupplyFrequency();
    // The mains frequency in Hz for a country and a powerSupplyFrequencyMode (0 automatic, 1 50 Hz,
    // 2 60 Hz, anything else 50 Hz), and whether the country uses both frequencies.
    static ushort mainsFrequency(QLocale::Country country, int powerSupplyFrequencyMode);
    static bool mainsFrequencyDual(QLocale::Country country);
    // Run at construction and again on each language change.
    void updateTranslatableProperties();
    // Sets the text read through diagnosticsGraphicsApi.
    void update_diagnosticsGraphicsApi(const QString& text);
    // The text the diagnostics panel shows for a renderer's graphics interface.
    static QString graphicsApiText(QSGRendererInterface::GraphicsApi api);

    // A new range at the end of `ranges`; none when eight exist or no factory is installed.
    RangeBase* createNewRange();
    // Runs on aboutToQuit and again from the destructor: deletes every range, then the database.
    void _cleanup();

    // The values the hardware sessions take from the application, kept current; installed as the
    // process-wide host while this object lives.
    HardwareHost* hardwareHost() const
    {
        // Owned by this object as a child. The destructor uninstalls it before the QObject base
        // deletes it.
        return m_hardwareHost;
    }

    // For QML: formats a count of seconds as h:mm:ss, mm:ss or :ss.
    Q_INVOKABLE QString secondsToString(int value) const;
    // For QML: the number of bytes the text takes once encoded as UTF-8.
    Q_INVOKABLE int countUtf8Bytes(const QString& text) const;
    // For QML: wraps a number and a units code in a RealValue.
    Q_INVOKABLE RealValue newRealValue(double value, int units) const;

signals:
    // A request to bring the main window forward; the constructor routes it to the window when one
    // is set.
    void raise();
    // Each service signal from here to styleChanged is emitted with null by the matching Destroyed
    // slot.
    void powerManagerChanged(PowerManager* powerManager);
    void translationsChanged(AppTranslations* translations);
    void diagnosticsChanged(Diagnostics* diagnostics);
    void logChanged(EventLog* log);
    void storageChanged(Storage* storage);
    void targetManagerChanged(TargetManager* targetManager);
    void filteredTargetsChanged(TargetsProxyModel* filteredTargets);
    void firmwareManagerChanged(FirmwareManager* firmwareManager);
    void updateManagerChanged(UpdateManager* updateManager);
    void deviceMonitorChanged(UsbDeviceMonitor* deviceMonitor);
    void ipDeviceMonitorChanged(IpDeviceMonitor* ipDeviceMonitor);
    void styleChanged(AppStyle* style);
    void showMessageAndQuitChanged(bool showMessageAndQuit);
    void diagnosticsGraphicsApiChanged(QString diagnosticsGraphicsApi);
    void windowPreChanged(QQuickWindow* window);
    void windowChanged(QQuickWindow* window);
    // Handed to kq::assignObject by set_maximizedRange, together with maximizedRangeChanged.
    void maximizedRangePreChanged(RangeBase* maximizedRange);
    void maximizedRangeChanged(RangeBase* maximizedRange);
    // Also the notify signal of modeName, and connected to checkAttention.
    void modeChanged(Mode mode);
    // Forwarded to the hardware host, in Hz.
    void powerSupplyFrequencyChanged(ushort powerSupplyFrequency);
    void powerSupplyFrequencyDualChanged(bool powerSupplyFrequencyDual);
    void applicationDisplayNameChanged(QString applicationDisplayName);
    // Emitted through kq::update from update_attentionNeeded.
    void attentionNeededChanged(bool attentionNeeded);
    void lastShooterNameChanged(QString lastShooterName);
    void messageChanged(QString message);
    // Connected to checkAttention, like modeChanged.
    void diagnosticModeChanged(bool diagnosticMode);
    // From here down are the notify signals of the preference properties, one for each.
    void confirmQuitChanged(bool confirmQuit);
    void autoReplayEnabledChanged(bool autoReplayEnabled);
    void pinDistanceChanged(bool pinDistance);
    void pinCoordinationChanged(bool pinCoordination);
    void pinTimeShiftChanged(bool pinTimeShift);
    void pinSpeedChanged(bool pinSpeed);
    void controlInterval1SecChanged(double controlInterval1Sec);
    void controlInterval2SecChanged(int controlInterval2Sec);
    // This signal and maxSecondsAfterShotChanged are connected to the hardware host's own setters.
    void maxSecondsBeforeShotChanged(int maxSecondsBeforeShot);
    void maxSecondsAfterShotChanged(int maxSecondsAfterShot);
    void limitAimingTraceDisplayChanged(bool limitAimingTraceDisplay);
    void aimingTraceDisplaySecondsBeforeShotChanged(int aimingTraceDisplaySecondsBeforeShot);
    void aimingTraceDisplaySecondsAfterShotChanged(int aimingTraceDisplaySecondsAfterShot);
    void autoReplayDelayChanged(int autoReplayDelay);
    void displayAimingZoneChanged(bool displayAimingZone);
    void displayAimingZoneTypeChanged(int displayAimingZoneType);
    void displayAverageAimingPointChanged(bool displayAverageAimingPoint);
    void displayAverageShotPointChanged(bool displayAverageShotPoint);
    void displayShotListIndexChanged(bool displayShotListIndex);
    void displayShotListDirectionChanged(bool displayShotListDirection);
    void displayShotListResultChanged(bool displayShotListResult);
    void displayShotListAimingTimeChanged(bool displayShotListAimingTime);
    void displayShotListHoldInside6aapChanged(bool displayShotListHoldInside6aap);
    void displayShotListHoldInside9aapChanged(bool displayShotListHoldInside9aap);
    void displayShotListHoldInside10Changed(bool displayShotListHoldInside10);
    void displayShotListHoldInside10p5Changed(bool displayShotListHoldInside10p5);
    void displayShotListHoldInside10aapChanged(bool displayShotListHoldInside10aap);
    void displayShotListHoldInside10p5aapChanged(bool displayShotListHoldInside10p5aap);
    void displayShotListTraceSpeedChanged(bool displayShotListTraceSpeed);
    void displayShotListTraceSpeed250msChanged(bool displayShotListTraceSpeed250ms);
    void displayShotListBreachFromAAPChanged(bool displayShotListBreachFromAAP);
    void shotSoundEnabledChanged(bool shotSoundEnabled);
    void powerSupplyFrequencyModeChanged(int powerSupplyFrequencyMode);

public slots:
    // windowChanged is connected to setUpWindow, which then works on the window set here.
    void set_window(QQuickWindow* window);
    void windowDestroyed();
    void set_maximizedRange(RangeBase* range);
    void maximizedRangeDestroyed();
    // For QML: the range that createNewRange makes is dropped, and nothing is added when eight
    // ranges exist.
    void newRange();
    // Sounds are kept in m_sounds by URL; the constructor preloads the three shot sounds.
    void preloadSound(const QUrl& url);
    void playSound(const QUrl& url);
    // Attaches the sensor the user picked (a wired or wireless driver, or a network link) to the
    // range. `range` is a range of `ranges`.
    void connectDevice(QObject* range, QObject* device);
    // Connected to both deviceConnected and deviceAdded of the USB monitor.
    void onNewUsbDevice(UsbDeviceBase* device);
    // Connected to deviceDiscovered of the IP monitor.
    void onIpDeviceDiscovered(IpDevice* device);

    // One slot per service: each clears its member and emits its Changed signal with null.
    void powerManagerDestroyed();
    void translationsDestroyed();
    void diagnosticsDestroyed();
    void logDestroyed();
    void storageDestroyed();
    void targetManagerDestroyed();
    void filteredTargetsDestroyed();
    void firmwareManagerDestroyed();
    void updateManagerDestroyed();
    void deviceMonitorDestroyed();
    void ipDeviceMonitorDestroyed();
    void styleDestroyed();

    // Ignores values that name no Mode key.
    void set_mode(Mode mode);
    void reset_mode();
    // Wraps from AboutMode to ShootingViewMode.
    void nextMode();
    // Wraps from ShootingViewMode to AboutMode.
    void prevMode();
    // Shortcuts for QML. gotoAbout and gotoDiagnistics both open AboutMode and differ only in
    // diagnosticMode.
    void gotoShooting();
    void gotoSettings();
    void gotoAbout();
    void gotoDiagnistics();
    void set_message(const QString& message);
    void reset_message();
    // Together with AboutMode, this decides diagnosticsShown.
    void set_diagnosticMode(bool value);
    void reset_diagnosticMode();
    // The setters and resets of the preference properties, one pair for each preference.
    void set_confirmQuit(bool value);
    void reset_confirmQuit();
    void set_autoReplayEnabled(bool value);
    void reset_autoReplayEnabled();
    void set_pinDistance(bool value);
    void reset_pinDistance();
    void set_pinCoordination(bool value);
    void reset_pinCoordination();
    void set_pinTimeShift(bool value);
    void reset_pinTimeShift();
    void set_pinSpeed(bool value);
    void reset_pinSpeed();
    // A double, unlike the second interval, with bounds given by min- and maxControlInterval1Sec.
    void set_controlInterval1Sec(double value);
    void reset_controlInterval1Sec();
    void set_controlInterval2Sec(int value);
    void reset_controlInterval2Sec();
    // The two trace-length limits reach the hardware host through their change signals.
    void set_maxSecondsBeforeShot(int value);
    void reset_maxSecondsBeforeShot();
    void set_maxSecondsAfterShot(int value);
    void reset_maxSecondsAfterShot();
    void set_limitAimingTraceDisplay(bool value);
    void reset_limitAimingTraceDisplay();
    void set_aimingTraceDisplaySecondsBeforeShot(int value);
    void reset_aimingTraceDisplaySecondsBeforeShot();
    void set_aimingTraceDisplaySecondsAfterShot(int value);
    void reset_aimingTraceDisplaySecondsAfterShot();
    void set_autoReplayDelay(int value);
    void reset_autoReplayDelay();
    void set_displayAimingZone(bool value);
    void reset_displayAimingZone();
    void set_displayAimingZoneType(int value);
    void reset_displayAimingZoneType();
    void set_displayAverageAimingPoint(bool value);
    void reset_displayAverageAimingPoint();
    void set_displayAverageShotPoint(bool value);
    void reset_displayAverageShotPoint();
    void set_displayShotListIndex(bool value);
    void reset_displayShotListIndex();
    void set_displayShotListDirection(bool value);
    void reset_displayShotListDirection();
    void set_displayShotListResult(bool value);
    void reset_displayShotListResult();
    void set_displayShotListAimingTime(bool value);
    void reset_displayShotListAimingTime();
    void set_displayShotListHoldInside6aap(bool value);
    void reset_displayShotListHoldInside6aap();
    void set_displayShotListHoldInside9aap(bool value);
    void reset_displayShotListHoldInside9aap();
    void set_displayShotListHoldInside10(bool value);
    void reset_displayShotListHoldInside10();
    void set_displayShotListHoldInside10p5(bool value);
    void reset_displayShotListHoldInside10p5();
    void set_displayShotListHoldInside10aap(bool value);
    void reset_displayShotListHoldInside10aap();
    void set_displayShotListHoldInside10p5aap(bool value);
    void reset_displayShotListHoldInside10p5aap();
    void set_displayShotListTraceSpeed(bool value);
    void reset_displayShotListTraceSpeed();
    void set_displayShotListTraceSpeed250ms(bool value);
    void reset_displayShotListTraceSpeed250ms();
    void set_displayShotListBreachFromAAP(bool value);
    void reset_displayShotListBreachFromAAP();
    void set_shotSoundEnabled(bool value);
    void reset_shotSoundEnabled();
    // Takes 0 for automatic, 1 for 50 Hz and 2 for 60 Hz, as mainsFrequency reads the value.
    void set_powerSupplyFrequencyMode(int value);
    void reset_powerSupplyFrequencyMode();

private:
    // Called in the constructor before the hardware host is made, so the host starts with the
    // stored values.
    void readPreferences();
    // Called once in the constructor, after every service exists.
    void connectWriters();
    // Slot for modeChanged and diagnosticModeChanged.
    void checkAttention();
    // Slot for the target manager's initializedChanged.
    void startData();
    // Called by startData once the filtered target model has its source.
    void restoreTargetTags();
    // An error in the event log when the opened training files cannot be written.
    void reportUnwritableData(writefailure::Cause cause, const QString& path);
    // Slot for windowChanged.
    void setUpWindow(QQuickWindow* window);
    // Called once from the constructor.
    void followStyle();
    // Private: refuseDataFolder and startData are the callers that raise the quit state.
    void update_showMessageAndQuit(bool value);
    void removeDevice(KavriQZBase* driver);
    void reportDeviceErrors(KavriQZBase* driver, bool usb);
    void attachUsbDriver(KavriQZBase* driver);
    void attachToRange(RangeBase* range, KavriQZBase* driver);
    KavriQZW* driverOfLink(IpDevice* link) const;

    // QPointers turn null when their service is destroyed. This is what lets the getters return
    // null, and lets _cleanup's second delete of the store do nothing.
    QPointer<PowerManager> m_powerManager;
    QPointer<AppTranslations> m_translations;
    QPointer<Diagnostics> m_diagnostics;
    QPointer<EventLog> m_log;
    QPointer<Storage> m_storage;
    QPointer<TargetManager> m_targetManager;
    QPointer<TargetsProxyModel> m_filteredTargets;
    QPointer<FirmwareManager> m_firmwareManager;
    QPointer<UpdateManager> m_updateManager;
    QPointer<UsbDeviceMonitor> m_deviceMonitor;
    QPointer<IpDeviceMonitor> m_ipDeviceMonitor;
    // Plain pointers: both list models are children of this object and live as long as it does.
    QQmlObjectListModel<KavriQZBase>* m_devices = nullptr;
    QPointer<AppStyle> m_style;
    QQmlObjectListModel<RangeBase>* m_ranges = nullptr;
    // Keyed by sound URL; the value type is only declared in this header.
    QHash<QUrl, MultiSoundEffect*> m_sounds;
    // The range each network driver goes to once it is initialized; the latest pick wins.
    QHash<KavriQZBase*, QPointer<RangeBase>> m_linkRange;

    bool m_showMessageAndQuit = false;
    // Set by refuseDataFolder; startData returns at once while it is set.
    bool m_dataFolderRefused = false;
    QString m_diagnosticsGraphicsApi;
    // Turns null by itself when the window is destroyed.
    QPointer<QQuickWindow> m_window;
    // A QPointer, so a deleted range does not stay behind in this member.
    QPointer<RangeBase> m_maximizedRange;

    // Starts false and backs enableForceFirmwareUpdate.
    bool m_enableForceFirmwareUpdate = false;
    QString m_applicationVersion;
    // Set once in the constructor; applicationSupportHost reads its host.
    QUrl m_applicationSupportUrl;

    // The constructor replaces this default with readMode's result.
    Mode m_mode = ShootingViewMode;
// One member per preference, each initialised from its default column.
#define KQ_APPDATA_MEMBER(type, name, key, def, lowest, highest) type m_##name = def;
    KQ_APPDATA_PREFERENCES(KQ_APPDATA_MEMBER)
#undef KQ_APPDATA_MEMBER
    QString m_lastShooterName;

    // Starts at 0; each change is passed on to the hardware host.
    ushort m_powerSupplyFrequency = 0;
    bool m_powerSupplyFrequencyDual = false;
    QString m_applicationDisplayName;
    bool m_attentionNeeded = false;
    QString m_message;
    bool m_diagnosticMode = false;
    // An AppHardwareHost created in the constructor and owned by this object as a child.
    HardwareHost* m_hardwareHost = nullptr;
};
