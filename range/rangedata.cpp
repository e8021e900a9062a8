// The range controller: its construction and the order of its reactions, its properties, and the
// trace display limits it takes from the application. The workflow, the session life cycle, the
// catalogue, shot selection, stored parameters and the charts are in the rangedata_*.cpp files.
#include "range/rangedata.h"

#include "app/appdata.h"
#include "app/appstyle.h"
#include "models/enumlistmodel.h"
#include "range/rangeservices.h"
#include "targets/targetdescriptor.h"

#include <QMetaEnum>

namespace {

// The style's colour tokens, or null when the range services hold no style; the constructor then
// connects no chart to colour changes.
StyleColors* appColors()
{
    AppStyle* style = rangeservices::style();
    return style ? style->colors() : nullptr;
}

// True only when `value` is one of the keys of the Q_ENUM `E`; the int setters use it so that, for
// example, set_mode(7) changes nothing and emits nothing.
template <typename E> bool isMember(int value)
{
    return QMetaEnum::fromType<E>().valueToKey(value) != nullptr;
}

// The enum key text for `value`; a value outside `E` has no key, and QString::fromLatin1 of that
// null pointer gives a null string.
template <typename E> QString keyOf(int value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(value));
}

} // namespace

// Every helper object below takes the range as parent, so Qt deletes it with the range; the
// QPointer members become null if one of them is destroyed earlier.
RangeData::RangeData(QObject* parent)
    : RangeBase(parent)
{
    // Created before the _copyLimit* calls further down, which copy nothing while m_traceSelection
    // is null.
    m_traceSelection = new TraceSelection(this);
    m_distanceChartState = new ChartState(this);
    m_coordinationChartState = new ChartState(this);
    m_timeShiftChartState = new ChartState(this);
    m_speedChartState = new ChartState(this);
    m_hardware = new HardwareData(this);
    // Created even without storage; it then has no source model and the catalogue stays empty.
    m_catalogSessions = new SessionsProxyModel(this);

    AppData* app = AppData::instance();
    Storage* storage = rangeservices::storage();
    if (storage) {
        m_catalogSessions->setSourceModel(storage->sessions());
        // Filters and sorts on the list model's base role, ascending in column 0.
        m_catalogSessions->setFilterRole(QQmlObjectListModel<Session>::baseRole());
        m_catalogSessions->setSortRole(QQmlObjectListModel<Session>::baseRole());
        m_catalogSessions->sort(0, Qt::AscendingOrder);
    }

    // Connected before the first shooter is set, so that first selection already runs
    // _onCatalogSelectedShooterChanged.
    connect(this, &RangeData::catalogSelectedShooterChanged, this, &RangeData::_onCatalogSelectedShooterChanged);
    // Picks the first of the sorted shooters; with none the selection stays null until
    // _selectFirstShooterWhenNone reacts to a count change.
    if (storage && !storage->sortedShooters()->isEmpty())
        set_catalogSelectedShooter(qobject_cast<Shooter*>(storage->sortedShooters()->get(0)));

    // Rows in the order in which their reactions must run.
    if (storage)
        connect(storage->sortedShooters(), &QQmlObjectListProxyModelBase::countChanged, this,
            &RangeData::_selectFirstShooterWhenNone);
    // The target manager is optional; without it the range does not react to targets being added
    // or removed.
    if (TargetManager* targets = rangeservices::targetManager())
        connect(
            targets->targets(), &QQmlObjectListProxyModelBase::countChanged, this, &RangeData::_onTargetsCountChanged);
    // set_mode emits modeJustChanged before modeChanged, so _onModeJustChanged, which receives the
    // previous mode, runs before _onModeChanged.
    connect(this, &RangeData::modeChanged, this, &RangeData::_onModeChanged);
    connect(this, &RangeData::modeJustChanged, this, &RangeData::_onModeJustChanged);
    connect(this, &RangeData::catalogStepJustChanged, this, &RangeData::_onCatalogStepJustChanged);
    connect(this, &RangeData::practiceStepJustChanged, this, &RangeData::_onPracticeStepJustChanged);
    // Each of these hardware connections binds the HardwareData created above; a later
    // set_hardware does not move them to the new object.
    connect(m_hardware.data(), &HardwareData::stateChanged, this, &RangeData::_onHardwareStateChanged);
    connect(this, &RangeData::practiceStepChanged, this, &RangeData::_onPracticeStepChanged);
    connect(this, &RangeData::screenSaverDisabledChanged, this, &RangeData::_onScreenSaverDisabledChanged);
    // Toggling the calibration preview recomputes the hardware session's state from mode and
    // practice step.
    connect(this, &RangeData::calibrationPreviewModeChanged, this, [this] { _updateHardwareState(); });
    connect(m_traceSelection.data(), &TraceSelection::replayActiveChanged, this, &RangeData::_onReplayActiveChanged);
    connect(m_hardware.data(), &HardwareData::correctionModeChanged, this, &RangeData::_onCorrectionModeChanged);
    connect(m_hardware.data(), &HardwareData::currentTraceChanged, this, &RangeData::_onCurrentTraceChanged);
    // Detected shots, calibration shots and preview shots outside the target play the shot sound;
    // only a preview shot inside plays the camera sound.
    connect(m_hardware.data(), &HardwareData::shotDetected, this, &RangeData::playShotSound);
    connect(m_hardware.data(), &HardwareData::calibrationShot, this, &RangeData::playShotSound);
    connect(m_hardware.data(), &HardwareData::calibrationPreviewShot, this, &RangeData::playCameraShotSound);
    connect(m_hardware.data(), &HardwareData::calibrationPreviewShotOutside, this, &RangeData::playShotSound);
    connect(m_hardware.data(), &HardwareData::shot, this, &RangeData::_onShot);
    connect(m_hardware.data(), &HardwareData::targetShifted, this, &RangeData::_onTargetShifted);
    connect(m_hardware.data(), &HardwareData::aimingEnded, this, &RangeData::_onAimingEnded);
    connect(m_hardware.data(), &HardwareData::targetExit, this, &RangeData::_onTargetExit);
    connect(this, &RangeData::selectedShotChanged, this, &RangeData::_onSelectedShotChanged);
    // Each colour token rebuilds only its own chart.
    if (StyleColors* colors = appColors()) {
        connect(colors, &StyleColors::distanceGraphChanged, this, [this] { _updateDistanceChartState(); });
        connect(colors, &StyleColors::coordinationGraphChanged, this, [this] { _updateCoordinationChartState(); });
        connect(colors, &StyleColors::timeShiftGraphChanged, this, [this] { _updateTimeShiftChartState(); });
        connect(colors, &StyleColors::speedGraphChanged, this, [this] { _updateSpeedChartState(); });
    }
    // One timeout per start; the timer does not repeat until it is started again.
    m_autoReplayTimer.setSingleShot(true);
    connect(&m_autoReplayTimer, &QTimer::timeout, this, &RangeData::_onAutoReplayTimeout);
    connect(&m_secondsTimer, &QTimer::timeout, this, &RangeData::_onSecondsTimeout);
    m_sessionLoadTimer.setObjectName(QStringLiteral("sessionLoadTimer"));
    connect(&m_sessionLoadTimer, &QTimer::timeout, this, &RangeData::_sessionLoadStep);
    // Connections to AppData are skipped when there is no application instance; the copies below
    // then do nothing either.
    if (app) {
        connect(app, &AppData::limitAimingTraceDisplayChanged, this, &RangeData::_copyLimitInterval);
        connect(
            app, &AppData::aimingTraceDisplaySecondsBeforeShotChanged, this, &RangeData::_copyLimitSecondsBeforeShot);
        connect(app, &AppData::aimingTraceDisplaySecondsAfterShotChanged, this, &RangeData::_copyLimitSecondsAfterShot);
    }
    // The first copy, so the trace selection starts with the application's current limits rather
    // than waiting for a change signal.
    _copyLimitInterval();
    _copyLimitSecondsBeforeShot();
    _copyLimitSecondsAfterShot();
    if (app) {
        connect(app, &AppData::powerSupplyFrequencyChanged, this, &RangeData::_onPowerSupplyFrequencyChanged);
        connect(app, &AppData::controlInterval1SecChanged, this, &RangeData::_copyControlInterval1Sec);
        connect(app, &AppData::controlInterval2SecChanged, this, &RangeData::_copyControlInterval2Sec);
    }
    connect(this, &RangeData::sessionPreChanged, this, &RangeData::_onSessionPreChanged);
    connect(this, &RangeData::sessionChanged, this, &RangeData::_onSessionChanged);
    // A font change rebuilds all charts at the next turn of the event loop, after the emission
    // that reported the new font has returned.
    if (AppStyle* style = rangeservices::style())
        connect(style, &AppStyle::fontChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { _updateAllCharts(); }); });
    if (storage) {
        // Check counts are deferred the same way; each emission schedules its own
        // _updateSelection.
        connect(storage, &Storage::countsChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { _updateSelection(); }); });
        // Reacts only to the end of a storage job: a load in steps that waited for it resumes at
        // once, and the catalogue buttons and shooter selection are refreshed at the next turn.
        connect(storage, &Storage::jobInProgressChanged, this, [this](bool inProgress) {
            if (inProgress)
                return;
            _resumeSessionLoad();
            QTimer::singleShot(0, this, [this] {
                _updateSelection();
                _selectFirstShooterWhenNone();
            });
        });
    }
    // Zoom level and centre both schedule the same store of the target view.
    connect(this, &RangeData::savedTargetZoomLevelChanged, this, &RangeData::_scheduleTargetZoomStore);
    connect(this, &RangeData::savedTargetCenterChanged, this, &RangeData::_scheduleTargetZoomStore);

    // Run after every connection above, so what the reset and the selection refresh emit reaches
    // the reactions already connected.
    _resetSession();
    _updateSelection();
}

RangeData::~RangeData()
{
    // A window closed or the program quitting (the ranges go before the store) must not take a
    // shot fired since the last write with it.
    m_sessionLoadTimer.stop();
    // The timer is stopped first so no _sessionLoadStep runs while the loading session is dropped.
    _letGoOfLoadingSession();
    // The current session is released as when it is replaced, before the check below.
    _releaseSession(m_session.data());
    if (Session* session = m_session.data()) {
        // A session with no shot is removed from the store's list rather than kept as an empty
        // entry.
        if (session->summaryShotCount() == 0) {
            if (Storage* storage = rangeservices::storage())
                storage->sessions()->remove(session);
        }
    }
    // Turning the flag off goes through the setter, so _onScreenSaverDisabledChanged still runs
    // and the screen saver is allowed again.
    if (m_screenSaverDisabled)
        update_screenSaverDisabled(false);
    // The children outlive this body; what they emit while they go must not reach a range that is
    // no longer one.
    for (QObject* child : children())
        disconnect(child, nullptr, this, nullptr);
    // The session is not a child, so its connections to the range are cut separately.
    if (Session* session = m_session.data())
        disconnect(session, nullptr, this, nullptr);
}

QString RangeData::modeName() const
{
    return keyOf<Mode>(m_mode);
}

QQmlVariantListModel* RangeData::enumRangeDataMode()
{
    // The same model serves every caller; it does not depend on this range.
    return kq::enumListModel<Mode>();
}

QString RangeData::practiceStepName() const
{
    return keyOf<PracticeStep>(m_practiceStep);
}

QQmlVariantListModel* RangeData::enumRangeDataPracticeStep()
{
    return kq::enumListModel<PracticeStep>();
}

QString RangeData::catalogStepName() const
{
    return keyOf<CatalogStep>(m_catalogStep);
}

QQmlVariantListModel* RangeData::enumRangeDataCatalogStep()
{
    return kq::enumListModel<CatalogStep>();
}

// ---- setters ------------------------------------------------------------------------------------

void RangeData::set_mode(int mode)
{
    // An equal or unknown value is ignored without any signal.
    if (mode == m_mode || !isMember<Mode>(mode))
        return;
    // Changing mode stops any load in steps; set_practiceStep does not, set_catalogStep does.
    _stopSessionLoad();
    // Kept before the overwrite so modeJustChanged can carry both the new and the previous mode.
    const Mode previous = Mode(m_mode);
    m_mode = mode;
    // The "just changed" signal, with the previous value, always comes before the plain change
    // signal.
    emit modeJustChanged(Mode(m_mode), previous);
    emit modeChanged(Mode(m_mode));
}

void RangeData::set_practiceStep(int step)
{
    if (step == m_practiceStep || !isMember<PracticeStep>(step))
        return;
    // Same order as set_mode: previous value kept, then practiceStepJustChanged, then
    // practiceStepChanged.
    const PracticeStep previous = PracticeStep(m_practiceStep);
    m_practiceStep = step;
    emit practiceStepJustChanged(PracticeStep(m_practiceStep), previous);
    emit practiceStepChanged(PracticeStep(m_practiceStep));
}

void RangeData::set_catalogStep(int step)
{
    if (step == m_catalogStep || !isMember<CatalogStep>(step))
        return;
    _stopSessionLoad();
    const CatalogStep previous = CatalogStep(m_catalogStep);
    m_catalogStep = step;
    emit catalogStepJustChanged(CatalogStep(m_catalogStep), previous);
    emit catalogStepChanged(CatalogStep(m_catalogStep));
}

void RangeData::set_session(Session* session)
{
    // sessionPreChanged and sessionChanged reach _onSessionPreChanged and _onSessionChanged
    // through the constructor's connections.
    kq::assignObject(this, m_session, session, &RangeData::sessionPreChanged, &RangeData::sessionChanged,
        &RangeData::sessionDestroyed);
}

void RangeData::sessionDestroyed()
{
    // A destroyed session only emits sessionChanged(nullptr); sessionPreChanged is not emitted, so
    // _onSessionPreChanged does not run for it.
    m_session.clear();
    emit sessionChanged(nullptr);
}

void RangeData::set_selectedShot(Shot* shot)
{
    // Changes reach _onSelectedShotChanged through the constructor's connection.
    kq::assignObject(this, m_selectedShot, shot, &RangeData::selectedShotPreChanged, &RangeData::selectedShotChanged,
        &RangeData::selectedShotDestroyed);
}

void RangeData::selectedShotDestroyed()
{
    // The QPointer is cleared explicitly so the emitted null matches what selectedShot() returns.
    m_selectedShot.clear();
    emit selectedShotChanged(nullptr);
}

void RangeData::set_traceSelection(TraceSelection* selection)
{
    kq::assignObject(this, m_traceSelection, selection, &RangeData::traceSelectionPreChanged,
        &RangeData::traceSelectionChanged, &RangeData::traceSelectionDestroyed);
}

void RangeData::traceSelectionDestroyed()
{
    m_traceSelection.clear();
    emit traceSelectionChanged(nullptr);
}

void RangeData::set_displayShotlist(bool value)
{
    kq::update(this, m_displayShotlist, value, &RangeData::displayShotlistChanged);
}

void RangeData::set_displayTimeline(bool value)
{
    kq::update(this, m_displayTimeline, value, &RangeData::displayTimelineChanged);
}

void RangeData::set_displayTarget(bool value)
{
    kq::update(this, m_displayTarget, value, &RangeData::displayTargetChanged);
}

void RangeData::set_displayPanel(bool value)
{
    kq::update(this, m_displayPanel, value, &RangeData::displayPanelChanged);
}

void RangeData::set_savedTargetZoomLevel(const QVariant& value)
{
    // A change of value also schedules a store of the target view through the connection made in
    // the constructor.
    kq::update(this, m_savedTargetZoomLevel, value, &RangeData::savedTargetZoomLevelChanged);
}

void RangeData::set_savedTargetCenter(const QVariant& value)
{
    kq::update(this, m_savedTargetCenter, value, &RangeData::savedTargetCenterChanged);
}

void RangeData::set_distanceChartState(ChartState* state)
{
    kq::assignObject(this, m_distanceChartState, state, &RangeData::distanceChartStatePreChanged,
        &RangeData::distanceChartStateChanged, &RangeData::distanceChartStateDestroyed);
}

void RangeData::distanceChartStateDestroyed()
{
    m_distanceChartState.clear();
    emit distanceChartStateChanged(nullptr);
}

void RangeData::set_coordinationChartState(ChartState* state)
{
    kq::assignObject(this, m_coordinationChartState, state, &RangeData::coordinationChartStatePreChanged,
        &RangeData::coordinationChartStateChanged, &RangeData::coordinationChartStateDestroyed);
}

void RangeData::coordinationChartStateDestroyed()
{
    m_coordinationChartState.clear();
    emit coordinationChartStateChanged(nullptr);
}

void RangeData::set_timeShiftChartState(ChartState* state)
{
    kq::assignObject(this, m_timeShiftChartState, state, &RangeData::timeShiftChartStatePreChanged,
        &RangeData::timeShiftChartStateChanged, &RangeData::timeShiftChartStateDestroyed);
}

void RangeData::timeShiftChartStateDestroyed()
{
    m_timeShiftChartState.clear();
    emit timeShiftChartStateChanged(nullptr);
}

void RangeData::set_speedChartState(ChartState* state)
{
    kq::assignObject(this, m_speedChartState, state, &RangeData::speedChartStatePreChanged,
        &RangeData::speedChartStateChanged, &RangeData::speedChartStateDestroyed);
}

void RangeData::speedChartStateDestroyed()
{
    m_speedChartState.clear();
    emit speedChartStateChanged(nullptr);
}

void RangeData::set_autoReplayShot(Shot* shot)
{
    kq::assignObject(this, m_autoReplayShot, shot, &RangeData::autoReplayShotPreChanged,
        &RangeData::autoReplayShotChanged, &RangeData::autoReplayShotDestroyed);
}

void RangeData::autoReplayShotDestroyed()
{
    m_autoReplayShot.clear();
    emit autoReplayShotChanged(nullptr);
}

void RangeData::set_calibrationPreviewMode(bool value)
{
    // A change reaches _updateHardwareState through the lambda connected in the constructor.
    kq::update(this, m_calibrationPreviewMode, value, &RangeData::calibrationPreviewModeChanged);
}

void RangeData::set_hardware(HardwareData* hardware)
{
    kq::assignObject(this, m_hardware, hardware, &RangeData::hardwarePreChanged, &RangeData::hardwareChanged,
        &RangeData::hardwareDestroyed);
}

void RangeData::hardwareDestroyed()
{
    m_hardware.clear();
    emit hardwareChanged(nullptr);
}

void RangeData::set_message(const QString& message)
{
    kq::update(this, m_message, message, &RangeData::messageChanged);
}

void RangeData::set_catalogSelectedShooter(Shooter* shooter)
{
    kq::assignObject(this, m_catalogSelectedShooter, shooter, &RangeData::catalogSelectedShooterPreChanged,
        &RangeData::catalogSelectedShooterChanged, &RangeData::catalogSelectedShooterDestroyed);
}

void RangeData::catalogSelectedShooterDestroyed()
{
    m_catalogSelectedShooter.clear();
    emit catalogSelectedShooterChanged(nullptr);
}

void RangeData::set_catalogSessions(SessionsProxyModel* sessions)
{
    kq::assignObject(this, m_catalogSessions, sessions, &RangeData::catalogSessionsPreChanged,
        &RangeData::catalogSessionsChanged, &RangeData::catalogSessionsDestroyed);
}

void RangeData::catalogSessionsDestroyed()
{
    m_catalogSessions.clear();
    emit catalogSessionsChanged(nullptr);
}

void RangeData::set_catalogSelectedSession(Session* session)
{
    // Another session chosen in the list: the one being opened is no longer wanted.
    if (m_loadingSession && session != m_loadingSession.data())
        _stopSessionLoad();
    // Assigned after any stop, so the stop runs while the old selection is still in place.
    kq::assignObject(this, m_catalogSelectedSession, session, &RangeData::catalogSelectedSessionPreChanged,
        &RangeData::catalogSelectedSessionChanged, &RangeData::catalogSelectedSessionDestroyed);
}

void RangeData::catalogSelectedSessionDestroyed()
{
    m_catalogSelectedSession.clear();
    emit catalogSelectedSessionChanged(nullptr);
}

void RangeData::update_saveTargetZoomPending(bool value)
{
    kq::update(this, m_saveTargetZoomPending, value, &RangeData::saveTargetZoomPendingChanged);
}

void RangeData::update_screenSaverDisabled(bool value)
{
    // Private: only the range itself turns the screen saver flag on or off; QML can only read it.
    kq::update(this, m_screenSaverDisabled, value, &RangeData::screenSaverDisabledChanged);
}

void RangeData::update_catalogExportEnabled(bool value)
{
    kq::update(this, m_catalogExportEnabled, value, &RangeData::catalogExportEnabledChanged);
}

void RangeData::update_catalogDeleteEnabled(bool value)
{
    kq::update(this, m_catalogDeleteEnabled, value, &RangeData::catalogDeleteEnabledChanged);
}

// ---- application settings -----------------------------------------------------------------------

void RangeData::_copyLimitInterval()
{
    // Does nothing when either the application or the trace selection is missing; a selection
    // assigned later gets the value only at the next change of the setting.
    AppData* app = AppData::instance();
    if (app && m_traceSelection)
        m_traceSelection->set_limitInterval(app->limitAimingTraceDisplay());
}

void RangeData::_copyLimitSecondsBeforeShot()
{
    // Same copy for the seconds shown before the shot.
    AppData* app = AppData::instance();
    if (app && m_traceSelection)
        m_traceSelection->set_limitSecondsBeforeShot(app->aimingTraceDisplaySecondsBeforeShot());
}

void RangeData::_copyLimitSecondsAfterShot()
{
    // Same copy for the seconds shown after the shot.
    AppData* app = AppData::instance();
    if (app && m_traceSelection)
        m_traceSelection->set_limitSecondsAfterShot(app->aimingTraceDisplaySecondsAfterShot());
}
