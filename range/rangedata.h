#pragma once

#include "app/rangebase.h"
#include "hardware/hardwaredata.h"
#include "items/chart.h"
#include "items/traceselection.h"
#include "models/qmlvariantlistmodel.h"
#include "records/session.h"
#include "records/sessionsproxymodel.h"
#include "records/shooter.h"
#include "records/shot.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>

class Storage;

// The controller of one shooting window (a range): its mode and workflow steps, its current
// session, the hardware session that records into it, the trace selection, the four chart states
// and the catalogue of stored sessions. QML reaches it as `range`.
class RangeData : public RangeBase {
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode WRITE set_mode RESET reset_mode NOTIFY modeChanged)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeChanged)
    Q_PROPERTY(QQmlVariantListModel* enumRangeDataMode READ enumRangeDataMode CONSTANT)
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(Shot* selectedShot READ selectedShot WRITE set_selectedShot NOTIFY selectedShotChanged)
    Q_PROPERTY(TraceSelection* traceSelection READ traceSelection WRITE set_traceSelection NOTIFY traceSelectionChanged)
    Q_PROPERTY(bool displayShotlist READ displayShotlist WRITE set_displayShotlist RESET reset_displayShotlist NOTIFY
            displayShotlistChanged)
    Q_PROPERTY(bool displayTimeline READ displayTimeline WRITE set_displayTimeline RESET reset_displayTimeline NOTIFY
            displayTimelineChanged)
    Q_PROPERTY(bool displayTarget READ displayTarget WRITE set_displayTarget RESET reset_displayTarget NOTIFY
            displayTargetChanged)
    Q_PROPERTY(bool displaySerieOnTraceTarget READ displaySerieOnTraceTarget CONSTANT)
    Q_PROPERTY(
        bool displayPanel READ displayPanel WRITE set_displayPanel RESET reset_displayPanel NOTIFY displayPanelChanged)
    Q_PROPERTY(QVariant savedTargetZoomLevel READ savedTargetZoomLevel WRITE set_savedTargetZoomLevel RESET
            reset_savedTargetZoomLevel NOTIFY savedTargetZoomLevelChanged)
    Q_PROPERTY(QVariant savedTargetCenter READ savedTargetCenter WRITE set_savedTargetCenter RESET
            reset_savedTargetCenter NOTIFY savedTargetCenterChanged)
    Q_PROPERTY(bool saveTargetZoomPending READ saveTargetZoomPending NOTIFY saveTargetZoomPendingChanged)
    Q_PROPERTY(ChartState* distanceChartState READ distanceChartState WRITE set_distanceChartState NOTIFY
            distanceChartStateChanged)
    Q_PROPERTY(ChartState* coordinationChartState READ coordinationChartState WRITE set_coordinationChartState NOTIFY
            coordinationChartStateChanged)
    Q_PROPERTY(ChartState* timeShiftChartState READ timeShiftChartState WRITE set_timeShiftChartState NOTIFY
            timeShiftChartStateChanged)
    Q_PROPERTY(ChartState* speedChartState READ speedChartState WRITE set_speedChartState NOTIFY speedChartStateChanged)
    Q_PROPERTY(PracticeStep practiceStep READ practiceStep WRITE set_practiceStep RESET reset_practiceStep NOTIFY
            practiceStepChanged)
    Q_PROPERTY(QString practiceStepName READ practiceStepName NOTIFY practiceStepChanged)
    Q_PROPERTY(QQmlVariantListModel* enumRangeDataPracticeStep READ enumRangeDataPracticeStep CONSTANT)
    Q_PROPERTY(bool screenSaverDisabled READ screenSaverDisabled NOTIFY screenSaverDisabledChanged)
    Q_PROPERTY(
        bool calibrationReturnToShooting READ calibrationReturnToShooting NOTIFY calibrationReturnToShootingChanged)
    Q_PROPERTY(bool waitingForAutoReplay READ waitingForAutoReplay NOTIFY waitingForAutoReplayChanged)
    Q_PROPERTY(Shot* autoReplayShot READ autoReplayShot WRITE set_autoReplayShot NOTIFY autoReplayShotChanged)
    Q_PROPERTY(int secondsSinceFirstShot READ secondsSinceFirstShot NOTIFY secondsSinceFirstShotChanged)
    Q_PROPERTY(bool calibrationPreviewMode READ calibrationPreviewMode WRITE set_calibrationPreviewMode RESET
            reset_calibrationPreviewMode NOTIFY calibrationPreviewModeChanged)
    Q_PROPERTY(HardwareData* hardware READ hardware WRITE set_hardware NOTIFY hardwareChanged)
    Q_PROPERTY(QString message READ message WRITE set_message RESET reset_message NOTIFY messageChanged)
    Q_PROPERTY(CatalogStep catalogStep READ catalogStep WRITE set_catalogStep RESET reset_catalogStep NOTIFY
            catalogStepChanged)
    Q_PROPERTY(QString catalogStepName READ catalogStepName NOTIFY catalogStepChanged)
    Q_PROPERTY(QQmlVariantListModel* enumRangeDataCatalogStep READ enumRangeDataCatalogStep CONSTANT)
    Q_PROPERTY(Shooter* catalogSelectedShooter READ catalogSelectedShooter WRITE set_catalogSelectedShooter NOTIFY
            catalogSelectedShooterChanged)
    Q_PROPERTY(SessionsProxyModel* catalogSessions READ catalogSessions WRITE set_catalogSessions NOTIFY
            catalogSessionsChanged)
    Q_PROPERTY(Session* catalogSelectedSession READ catalogSelectedSession WRITE set_catalogSelectedSession NOTIFY
            catalogSelectedSessionChanged)
    Q_PROPERTY(bool previousSessionAvailable READ previousSessionAvailable NOTIFY previousSessionAvailableChanged)
    Q_PROPERTY(bool nextSessionAvailable READ nextSessionAvailable NOTIFY nextSessionAvailableChanged)
    Q_PROPERTY(bool catalogExportEnabled READ catalogExportEnabled NOTIFY catalogExportEnabledChanged)
    Q_PROPERTY(bool catalogDeleteEnabled READ catalogDeleteEnabled NOTIFY catalogDeleteEnabledChanged)
    Q_PROPERTY(bool _storingSelectedTargetParameters READ _storingSelectedTargetParameters NOTIFY
            _storingSelectedTargetParametersChanged)
    // A stored session being loaded in steps before it is shown, and how far the load is (0 to 1).
    Q_PROPERTY(bool sessionLoading READ sessionLoading NOTIFY sessionLoadingChanged)
    Q_PROPERTY(double sessionLoadProgress READ sessionLoadProgress NOTIFY sessionLoadProgressChanged)

public:
    enum Mode : int { UndefinedMode = 0, PracticeMode = 1, CatalogMode = 2 };
    Q_ENUM(Mode)
    enum PracticeStep : int {
        SelectShooterStep = 0,
        ConfigureHardwareStep = 1,
        SelectTargetStep = 2,
        CalibrationStep = 3,
        ShootingStep = 4
    };
    Q_ENUM(PracticeStep)
    enum CatalogStep : int { SelectSessionStep = 0, SessionViewStep = 1 };
    Q_ENUM(CatalogStep)

    explicit RangeData(QObject* parent = nullptr);
    ~RangeData() override;

    Mode mode() const { return Mode(m_mode); }
    QString modeName() const;
    static QQmlVariantListModel* enumRangeDataMode();
    Session* session() const { return m_session.data(); }
    Shot* selectedShot() const { return m_selectedShot.data(); }
    TraceSelection* traceSelection() const { return m_traceSelection.data(); }
    bool displayShotlist() const { return m_displayShotlist; }
    bool displayTimeline() const { return m_displayTimeline; }
    bool displayTarget() const { return m_displayTarget; }
    bool displaySerieOnTraceTarget() const { return m_displaySerieOnTraceTarget; }
    bool displayPanel() const { return m_displayPanel; }
    QVariant savedTargetZoomLevel() const { return m_savedTargetZoomLevel; }
    QVariant savedTargetCenter() const { return m_savedTargetCenter; }
    bool saveTargetZoomPending() const { return m_saveTargetZoomPending; }
    ChartState* distanceChartState() const { return m_distanceChartState.data(); }
    ChartState* coordinationChartState() const { return m_coordinationChartState.data(); }
    ChartState* timeShiftChartState() const { return m_timeShiftChartState.data(); }
    ChartState* speedChartState() const { return m_speedChartState.data(); }
    PracticeStep practiceStep() const { return PracticeStep(m_practiceStep); }
    QString practiceStepName() const;
    static QQmlVariantListModel* enumRangeDataPracticeStep();
    bool screenSaverDisabled() const { return m_screenSaverDisabled; }
    bool calibrationReturnToShooting() const { return m_calibrationReturnToShooting; }
    bool waitingForAutoReplay() const { return m_waitingForAutoReplay; }
    Shot* autoReplayShot() const { return m_autoReplayShot.data(); }
    int secondsSinceFirstShot() const { return m_secondsSinceFirstShot; }
    bool calibrationPreviewMode() const { return m_calibrationPreviewMode; }
    HardwareData* hardware() const override { return m_hardware.data(); }
    QString message() const { return m_message; }
    CatalogStep catalogStep() const { return CatalogStep(m_catalogStep); }
    QString catalogStepName() const;
    static QQmlVariantListModel* enumRangeDataCatalogStep();
    Shooter* catalogSelectedShooter() const { return m_catalogSelectedShooter.data(); }
    SessionsProxyModel* catalogSessions() const { return m_catalogSessions.data(); }
    Session* catalogSelectedSession() const { return m_catalogSelectedSession.data(); }
    bool previousSessionAvailable() const { return m_previousSessionAvailable; }
    bool nextSessionAvailable() const { return m_nextSessionAvailable; }
    bool catalogExportEnabled() const { return m_catalogExportEnabled; }
    bool catalogDeleteEnabled() const { return m_catalogDeleteEnabled; }
    bool sessionLoading() const { return m_sessionLoading; }
    double sessionLoadProgress() const { return m_sessionLoadProgress; }
    bool _storingSelectedTargetParameters() const { return m_storingSelectedTargetParameters; }

    // Maps mode and practice step to the hardware session's state.
    void _updateHardwareState();
    // The export and delete buttons of the catalogue follow the storage's check counts.
    void _updateSelection();
    // Stores the target view's zoom and centre; the pending flag stays set while it cannot.
    void storeTargetZoom();

    // The one write path of a window's session: it stores a session only once it holds a shot,
    // and reports a failed write; true when the stored rows hold what the session holds.
    bool _writeSession(Session* session);
    // The same write at the next turn of the event loop, together with the writes that other
    // windows ask for in this turn (windows that shoot together).
    void _writeSessionSoon(Session* session);
    // Whether _writeSession has to write the session: No (no shot yet, or the store let it go),
    // Stored (nothing unsaved) or Yes.
    enum class WriteNeed { No, Stored, Yes };
    WriteNeed _writeNeed(Session* session) const;
    // A failed write goes to the event log with its cause once, not again for every shot while the
    // same session fails for the same cause; a write of it that succeeds ends that.
    void _reportWriteFailed(Session* session);
    void _writeSucceeded(Session* session);
    // The per-shooter and per-target values in the settings: true saves the session's value,
    // false loads the stored one; each answers whether it did.
    bool _selectedTargetStorage(bool save);
    bool _selectedTargetParametersStorage(bool save);
    bool _FStorage(bool save);
    bool _targetZoomStorage(bool save);
    // The shot parameter F of the session's target when none is stored.
    int defaultF() const;
    // The settings key of a target view's zoom record for a target and a shooter.
    static QString _targetZoomKey(const QString& targetUuid, const QString& shooter);

signals:
    void modeJustChanged(RangeData::Mode mode, RangeData::Mode previousValue);
    void modeChanged(RangeData::Mode mode);
    void sessionPreChanged(Session* session);
    void sessionChanged(Session* session);
    void selectedShotPreChanged(Shot* selectedShot);
    void selectedShotChanged(Shot* selectedShot);
    void traceSelectionPreChanged(TraceSelection* traceSelection);
    void traceSelectionChanged(TraceSelection* traceSelection);
    void displayShotlistChanged(bool displayShotlist);
    void displayTimelineChanged(bool displayTimeline);
    void displayTargetChanged(bool displayTarget);
    void displayPanelChanged(bool displayPanel);
    void savedTargetZoomLevelChanged(QVariant savedTargetZoomLevel);
    void savedTargetCenterChanged(QVariant savedTargetCenter);
    void saveTargetZoomPendingChanged(bool saveTargetZoomPending);
    void distanceChartStatePreChanged(ChartState* distanceChartState);
    void distanceChartStateChanged(ChartState* distanceChartState);
    void coordinationChartStatePreChanged(ChartState* coordinationChartState);
    void coordinationChartStateChanged(ChartState* coordinationChartState);
    void timeShiftChartStatePreChanged(ChartState* timeShiftChartState);
    void timeShiftChartStateChanged(ChartState* timeShiftChartState);
    void speedChartStatePreChanged(ChartState* speedChartState);
    void speedChartStateChanged(ChartState* speedChartState);
    void practiceStepJustChanged(RangeData::PracticeStep practiceStep, RangeData::PracticeStep previousValue);
    void practiceStepChanged(RangeData::PracticeStep practiceStep);
    void screenSaverDisabledChanged(bool screenSaverDisabled);
    void calibrationReturnToShootingChanged(bool calibrationReturnToShooting);
    void waitingForAutoReplayChanged(bool waitingForAutoReplay);
    void autoReplayShotPreChanged(Shot* autoReplayShot);
    void autoReplayShotChanged(Shot* autoReplayShot);
    void secondsSinceFirstShotChanged(int secondsSinceFirstShot);
    void calibrationPreviewModeChanged(bool calibrationPreviewMode);
    void hardwarePreChanged(HardwareData* hardware);
    void hardwareChanged(HardwareData* hardware);
    void messageChanged(QString message);
    void catalogStepJustChanged(RangeData::CatalogStep catalogStep, RangeData::CatalogStep previousValue);
    void catalogStepChanged(RangeData::CatalogStep catalogStep);
    void catalogSelectedShooterPreChanged(Shooter* catalogSelectedShooter);
    void catalogSelectedShooterChanged(Shooter* catalogSelectedShooter);
    void catalogSessionsPreChanged(SessionsProxyModel* catalogSessions);
    void catalogSessionsChanged(SessionsProxyModel* catalogSessions);
    void catalogSelectedSessionPreChanged(Session* catalogSelectedSession);
    void catalogSelectedSessionChanged(Session* catalogSelectedSession);
    void previousSessionAvailableChanged(bool previousSessionAvailable);
    void nextSessionAvailableChanged(bool nextSessionAvailable);
    void catalogExportEnabledChanged(bool catalogExportEnabled);
    void catalogDeleteEnabledChanged(bool catalogDeleteEnabled);
    void _storingSelectedTargetParametersChanged(bool _storingSelectedTargetParameters);
    void sessionLoadingChanged(bool sessionLoading);
    void sessionLoadProgressChanged(double sessionLoadProgress);

public slots:
    void set_mode(int mode);
    void reset_mode() { set_mode(UndefinedMode); }
    void set_session(Session* session);
    void sessionDestroyed();
    void set_selectedShot(Shot* shot);
    void selectedShotDestroyed();
    void set_traceSelection(TraceSelection* selection);
    void traceSelectionDestroyed();
    void set_displayShotlist(bool value);
    void reset_displayShotlist() { set_displayShotlist(true); }
    void set_displayTimeline(bool value);
    void reset_displayTimeline() { set_displayTimeline(true); }
    void set_displayTarget(bool value);
    void reset_displayTarget() { set_displayTarget(true); }
    void set_displayPanel(bool value);
    void reset_displayPanel() { set_displayPanel(false); }
    void set_savedTargetZoomLevel(const QVariant& value);
    void reset_savedTargetZoomLevel() { set_savedTargetZoomLevel(QVariant()); }
    void set_savedTargetCenter(const QVariant& value);
    void reset_savedTargetCenter() { set_savedTargetCenter(QVariant()); }
    void set_distanceChartState(ChartState* state);
    void distanceChartStateDestroyed();
    void set_coordinationChartState(ChartState* state);
    void coordinationChartStateDestroyed();
    void set_timeShiftChartState(ChartState* state);
    void timeShiftChartStateDestroyed();
    void set_speedChartState(ChartState* state);
    void speedChartStateDestroyed();
    void set_practiceStep(int step);
    void reset_practiceStep() { set_practiceStep(SelectShooterStep); }
    void set_autoReplayShot(Shot* shot);
    void autoReplayShotDestroyed();
    void set_calibrationPreviewMode(bool value);
    void reset_calibrationPreviewMode() { set_calibrationPreviewMode(false); }
    void set_hardware(HardwareData* hardware);
    void hardwareDestroyed();
    void set_message(const QString& message);
    void reset_message() { set_message(QString()); }
    void set_catalogStep(int step);
    void reset_catalogStep() { set_catalogStep(SelectSessionStep); }
    void set_catalogSelectedShooter(Shooter* shooter);
    void catalogSelectedShooterDestroyed();
    void set_catalogSessions(SessionsProxyModel* sessions);
    void catalogSessionsDestroyed();
    void set_catalogSelectedSession(Session* session);
    void catalogSelectedSessionDestroyed();

    void gotoHome();
    void gotoPracticeMode();
    void gotoCatalogMode();
    void gotoSelectShooterStep();
    void gotoConfigureHardwareStep();
    void gotoSelectTargetStep();
    void gotoCalibrationStep();
    void cancelCalibration();
    void acceptCalibration();
    void gotoShootingStep();

    void _resetSession();
    void restartSession();
    void deleteAllShots();
    void playShotSound();
    void playCameraShotSound();

    void startCorrection();
    void stopCorrection();
    void abortCorrection();
    void toogleCorrection();
    void selectFirstShot();
    void selectLastShot();
    void selectPreviousShot();
    void selectNextShot();
    void selectPreviousShotPage();
    void selectNextShotPage();

    void gotoSelectSessionStep();
    void gotoSessionViewStep();
    void gotoSession(Session* session);
    void gotoPreviousSession();
    void gotoNextSession();
    void exportSessions(const QUrl& url);
    void catalogDeleteSelection();

private slots:
    void _onCatalogSelectedShooterChanged();
    void _selectFirstShooterWhenNone();
    void _onTargetsCountChanged();
    void _onModeChanged();
    void _onModeJustChanged(RangeData::Mode mode, RangeData::Mode previousValue);
    void _onCatalogStepJustChanged(RangeData::CatalogStep step, RangeData::CatalogStep previousValue);
    void _onPracticeStepJustChanged(RangeData::PracticeStep step, RangeData::PracticeStep previousValue);
    void _onHardwareStateChanged(HardwareData::State state);
    void _onPracticeStepChanged();
    void _onScreenSaverDisabledChanged(bool disabled);
    void _onReplayActiveChanged();
    void _onCorrectionModeChanged(bool correctionMode);
    void _onCurrentTraceChanged(Trace* trace);
    void _onShot(Shot* shot);
    void _onTargetShifted(bool left);
    void _onAimingEnded();
    void _onTargetExit();
    void _onSelectedShotChanged();
    void _onAutoReplayTimeout();
    void _onSecondsTimeout();
    void _copyLimitInterval();
    void _copyLimitSecondsBeforeShot();
    void _copyLimitSecondsAfterShot();
    void _onPowerSupplyFrequencyChanged();
    void _copyControlInterval1Sec();
    void _copyControlInterval2Sec();
    void _onSessionPreChanged(Session* previous);
    void _onSessionChanged();
    void _onSessionShooterChanged();
    void _onSessionTargetDescriptorChanged();
    void _onSessionDistanceChanged();
    void _onSessionCaliberChanged();
    void _onSessionFChanged();
    void _scheduleTargetZoomStore();

private:
    void update_saveTargetZoomPending(bool value);
    void update_screenSaverDisabled(bool value);
    void update_catalogExportEnabled(bool value);
    void update_catalogDeleteEnabled(bool value);
    void update_calibrationReturnToShooting(bool value);
    void update_waitingForAutoReplay(bool value);
    void update_secondsSinceFirstShot(int value);
    void update__storingSelectedTargetParameters(bool value);

    // Whether the hardware session records into this session: the window's own session, not a
    // stored one on view (which may be another window's practice session).
    bool _recordsInto(const Session* session) const;
    // Sets the live flag of a session this window records into, and of no other.
    void _updateLive(Session* session, bool live);
    // The window lets go of the session it showed or recorded into, replaced or dropped.
    void _releaseSession(Session* session);
    // Makes a stored session the window's session (showing the session view first when asked),
    // loading it first when needed: a long one in steps between which the window draws, after which
    // it is shown.
    void _openSession(Session* session, bool showView = false);
    void _showOpenedSession(Session* session, bool showView);
    void _sessionLoadStep();
    // Goes on with a load in steps that waited for a storage job.
    void _resumeSessionLoad();
    // Ends a load in steps before it is done; the part loaded is let go.
    void _stopSessionLoad();
    // Drops the session being loaded, and the part of it read so far unless a job may share it.
    void _letGoOfLoadingSession();
    void _updateSessionLoadProgress(double progress);
    void _updateSessionLoading(bool loading);
    void _updateSessionNeighbours(Session* session);

    // The chart builders with what they read of the application: the span before the shot, the
    // labels' font and the chart's colour token.
    void _resetDistanceChartState(bool clearHorizontal);
    void _resetCoordinationChartState(bool clearHorizontal);
    void _resetTimeShiftChartState(bool clearHorizontal);
    void _resetSpeedChartState(bool clearHorizontal);
    void _updateDistanceChartState();
    void _updateCoordinationChartState();
    void _updateTimeShiftChartState();
    void _updateSpeedChartState();
    // Resets and rebuilds each chart; a new span before the shot clears the time marks as well.
    void _rebuildAllCharts(bool clearHorizontal);
    void _updateAllCharts();

    int m_mode = UndefinedMode;
    QPointer<Session> m_session;
    // The session whose failed write was reported last, and the cause then.
    QPointer<Session> m_failedWriteSession;
    int m_failedWriteCause = -1;
    QPointer<Shot> m_selectedShot;
    QPointer<TraceSelection> m_traceSelection;
    bool m_displayShotlist = true;
    bool m_displayTimeline = true;
    bool m_displayTarget = true;
    bool m_displaySerieOnTraceTarget = true;
    bool m_displayPanel = false;
    QVariant m_savedTargetZoomLevel;
    QVariant m_savedTargetCenter;
    bool m_saveTargetZoomPending = false;
    QPointer<ChartState> m_distanceChartState;
    QPointer<ChartState> m_coordinationChartState;
    QPointer<ChartState> m_timeShiftChartState;
    QPointer<ChartState> m_speedChartState;
    int m_practiceStep = SelectShooterStep;
    bool m_screenSaverDisabled = false;
    bool m_calibrationReturnToShooting = false;
    bool m_waitingForAutoReplay = false;
    QPointer<Shot> m_autoReplayShot;
    int m_secondsSinceFirstShot = 0;
    bool m_calibrationPreviewMode = false;
    QPointer<HardwareData> m_hardware;
    QString m_message;
    int m_catalogStep = SelectSessionStep;
    QPointer<Shooter> m_catalogSelectedShooter;
    QPointer<SessionsProxyModel> m_catalogSessions;
    QPointer<Session> m_catalogSelectedSession;
    bool m_previousSessionAvailable = false;
    bool m_nextSessionAvailable = false;
    bool m_catalogExportEnabled = false;
    bool m_catalogDeleteEnabled = false;
    bool m_storingSelectedTargetParameters = false;
    QTimer m_autoReplayTimer;
    QTimer m_secondsTimer;
    QPointer<Session> m_loadingSession;
    bool m_sessionLoading = false;
    bool m_loadingShowsView = false;
    double m_sessionLoadProgress = 0;
    // A child of the range named "sessionLoadTimer", where the tests count its ticks.
    QTimer m_sessionLoadTimer { this };
};
