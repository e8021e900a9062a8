// The session life cycle of a range: a fresh session to record into, the reactions to changes of
// the current one, writing it whenever a shot would otherwise be lost and letting it go, and the
// range's reactions to the shots and aimings recorded into it, with their sounds.
#include "models/eventhook.h"
#include "range/rangedata.h"
#include "range/rangeservices.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"

#include <QDateTime>
#include <QUrl>

#include <cmath>

namespace {

bool traceHoldsShot(const Trace* trace)
{
    return trace && trace->shots() && !trace->shots()->isEmpty();
}

bool sessionHoldsShot(const Session* session)
{
    return session && ((session->shots() && !session->shots()->isEmpty()) || session->summaryShotCount() != 0);
}

} // namespace

// Every write of a range's session goes through here. A session is stored only once it holds a
// shot: aimings without one would leave rows that the catalogue never lists and that no later
// reset removes. A session already stored as it is in memory is not written again.
bool RangeData::_writeSession(Session* session)
{
    const WriteNeed need = _writeNeed(session);
    if (need != WriteNeed::Yes)
        return need == WriteNeed::Stored;
    if (session->write()) {
        _writeSucceeded(session);
        return true;
    }
    _reportWriteFailed(session);
    return false;
}

RangeData::WriteNeed RangeData::_writeNeed(Session* session) const
{
    if (!sessionHoldsShot(session))
        return WriteNeed::No;
    // A session that the store let go of was deleted with its rows, alone or with its shooter:
    // nothing the user keeps is lost, and a write could only fail.
    Storage* storage = rangeservices::storage();
    if (storage && session->storage() == storage && !storage->isOwnSession(session))
        return WriteNeed::No;
    return session->hasUnsavedData() ? WriteNeed::Yes : WriteNeed::Stored;
}

// The session keeps its place in the store's list, so its shots stay in memory and a later write
// may still succeed.
void RangeData::_reportWriteFailed(Session* session)
{
    const auto* storage = qobject_cast<const Storage*>(session->storage());
    const writefailure::Cause cause = storage ? storage->writeFailure() : writefailure::Cause::Unknown;
    if (m_failedWriteSession == session && m_failedWriteCause == int(cause))
        return;
    m_failedWriteSession = session;
    m_failedWriteCause = int(cause);
    const QString shooter = session->shooter() ? session->shooter()->name() : QString();
    const QString why = writefailure::text(cause);
    QString message;
    if (why.isEmpty())
        message = shooter.isEmpty() ? tr("The session could not be saved to the training files.")
                                    : tr("The session of %1 could not be saved to the training files.").arg(shooter);
    else
        message = shooter.isEmpty()
            ? tr("The session could not be saved to the training files: %1.").arg(why)
            : tr("The session of %1 could not be saved to the training files: %2.").arg(shooter, why);
    kq::reportEvent(kq::EventLevel::Error, message);
}

void RangeData::_writeSucceeded(Session* session)
{
    if (m_failedWriteSession == session) {
        m_failedWriteSession = nullptr;
        m_failedWriteCause = -1;
    }
}

bool RangeData::_recordsInto(const Session* session) const
{
    return session && m_hardware && m_hardware->session() == session;
}

// A stored session on view here may be another window's practice session: taking its flag would
// let it be deleted while that window still records into it.
void RangeData::_updateLive(Session* session, bool live)
{
    if (_recordsInto(session))
        session->update_live(live);
}

// Whatever replaces the session (a reset, the way home or back to target selection, a mains
// change, opening a stored session) or drops it (the window closed), the aiming in progress ends,
// a shot fired since the last write is stored, and a session this window recorded into is no
// longer in use: left live, it could not be deleted, nor the storage reset, for the rest of the
// run.
void RangeData::_releaseSession(Session* session)
{
    if (m_hardware)
        m_hardware->resetAiming();
    _writeSession(session);
    _updateLive(session, false);
}

void RangeData::_resetSession()
{
    Storage* storage = rangeservices::storage();
    if (!storage)
        return;
    Session* previous = m_session.data();
    Shooter* shooter = previous ? previous->shooter() : nullptr;
    TargetDescriptor* target = previous ? previous->targetDescriptor() : nullptr;
    RealValue distance = previous ? previous->distance() : RealValue();
    RealValue caliber = previous ? previous->caliber() : RealValue();
    if (!target) {
        TargetManager* targets = rangeservices::targetManager();
        if (targets && targets->targets()->count() > 0) {
            target = qobject_cast<TargetDescriptor*>(targets->targets()->get(0));
            if (target) {
                distance = target->defaultDistance();
                caliber = target->defaultCaliber();
            }
        }
    }

    auto* session = new Session(storage, nullptr);
    AppData* app = AppData::instance();
    session->update_sampleRate(
        m_hardware ? m_hardware->desiredSampleRate() : ushort(2 * (app ? app->powerSupplyFrequency() : 50)));
    session->set_shooter(shooter);
    session->set_targetDescriptor(target);
    session->set_distance(distance);
    session->set_caliber(caliber);
    session->update_live(m_mode == PracticeMode);
    storage->sessions()->append(session);
    set_session(session);
    if (m_hardware)
        m_hardware->set_session(session);
    // A replaced session without shots is of no use to the catalogue.
    if (previous && previous != session && previous->summaryShotCount() == 0)
        storage->sessions()->remove(previous);
}

void RangeData::_onSessionChanged()
{
    Session* session = m_session.data();
    if (session) {
        _copyControlInterval1Sec();
        _copyControlInterval2Sec();
        connect(session, &Session::shooterChanged, this, &RangeData::_onSessionShooterChanged);
        connect(session, &Session::targetDescriptorChanged, this, &RangeData::_onSessionTargetDescriptorChanged);
        connect(session, &Session::distanceChanged, this, &RangeData::_onSessionDistanceChanged);
        connect(session, &Session::caliberChanged, this, &RangeData::_onSessionCaliberChanged);
        connect(session, &Session::FChanged, this, &RangeData::_onSessionFChanged);
        // A new span rebuilds the time marks of every chart.
        connect(session, &Session::controlInterval2SecChanged, this, [this] { _rebuildAllCharts(true); });
        if (StatShots* stat = session->stat()) {
            connect(stat, &StatShots::curvesChanged, this, [this] {
                _updateCoordinationChartState();
                _updateTimeShiftChartState();
                _updateSpeedChartState();
            });
        }
    } else {
        _resetSession();
        gotoHome();
    }
    QTimer::singleShot(0, this, [this] { _rebuildAllCharts(false); });
    _updateHardwareState();
}

void RangeData::_onSessionShooterChanged()
{
    Session* session = m_session.data();
    if (session && !session->shooter()) {
        _resetSession();
        gotoHome();
    }
}

void RangeData::_copyControlInterval1Sec()
{
    AppData* app = AppData::instance();
    if (app && m_session)
        m_session->set_controlInterval1Sec(app->controlInterval1Sec());
}

void RangeData::_copyControlInterval2Sec()
{
    AppData* app = AppData::instance();
    if (app && m_session)
        m_session->set_controlInterval2Sec(app->controlInterval2Sec());
}

void RangeData::restartSession()
{
    Session* session = m_session.data();
    if (!session)
        return;
    if (session->isValid() && !session->isEmpty())
        _writeSession(session);
    _updateLive(session, false);
    const int F = session->F();
    _resetSession();
    if (m_session)
        m_session->set_F(F);
}

void RangeData::deleteAllShots()
{
    // The shots already fired stay stored: the window only goes on with a new, empty session (the
    // replaced one is written first when it holds a shot not yet stored).
    _resetSession();
}

void RangeData::playShotSound()
{
    AppData* app = AppData::instance();
    if (!app || !app->shotSoundEnabled())
        return;
    Session* session = m_session.data();
    if (!session || std::isnan(session->caliber().value) || !session->targetDescriptor())
        return;
    QString sound;
    if (session->targetDescriptor()->archery()) {
        sound = QStringLiteral("qrc:/sounds/shot-bow.wav");
    } else {
        // A calibre that gives no number in millimetres counts as a firearm.
        const double mm = session->caliber().toMM();
        sound
            = mm < 5.0 ? QStringLiteral("qrc:/sounds/shot-airgun.wav") : QStringLiteral("qrc:/sounds/shot-firearm.wav");
    }
    app->playSound(QUrl(sound));
}

void RangeData::playCameraShotSound()
{
    AppData* app = AppData::instance();
    if (app && app->shotSoundEnabled())
        app->playSound(QUrl(QStringLiteral("qrc:/sounds/photo-camera-sound.wav")));
}

void RangeData::_onShot(Shot* shot)
{
    // Selecting first clears a pending replay; only then is the new one requested.
    set_selectedShot(shot);
    reset_message();
    AppData* app = AppData::instance();
    if (app && app->autoReplayEnabled()) {
        update_waitingForAutoReplay(true);
        set_autoReplayShot(shot);
    }
    // The aiming goes on for a second or more after the shot, and the program may die in that
    // time: the shot and its trace so far are stored at once, after every reaction to the shot,
    // from the event loop rather than from inside the sample processing. The end of the aiming
    // writes the rest.
    _writeSessionSoon(m_session.data());
}

void RangeData::_onCurrentTraceChanged(Trace* trace)
{
    if (trace) {
        set_selectedShot(nullptr);
        if (m_traceSelection)
            m_traceSelection->set_selection(trace);
    }
    update_waitingForAutoReplay(false);
    set_autoReplayShot(nullptr);
}

void RangeData::_onTargetShifted(bool)
{
    _updateDistanceChartState();
    if (m_hardware && traceHoldsShot(m_hardware->currentTrace()))
        _writeSession(m_session.data());
}

void RangeData::_onAimingEnded()
{
    _updateDistanceChartState();
    _writeSession(m_session.data());
}

void RangeData::_onTargetExit()
{
    if (m_waitingForAutoReplay) {
        update_waitingForAutoReplay(false);
        AppData* app = AppData::instance();
        m_autoReplayTimer.start(std::max(0, app ? app->autoReplayDelay() : 0) * 1000);
    }
    _updateDistanceChartState();
    if (m_hardware && traceHoldsShot(m_hardware->currentTrace()))
        _writeSession(m_session.data());
}

void RangeData::_onAutoReplayTimeout()
{
    Shot* shot = m_autoReplayShot.data();
    if (!shot)
        return;
    set_selectedShot(shot);
    if (m_traceSelection)
        m_traceSelection->startReplay();
    set_autoReplayShot(nullptr);
}

void RangeData::_onSecondsTimeout()
{
    Session* session = m_session.data();
    if (!m_hardware || m_hardware->state() != HardwareData::Shooting || !session || !session->shots()
        || session->shots()->isEmpty())
        return;
    const Shot* first = session->shots()->first();
    if (!first)
        return;
    // Anew on every tick, so that late ticks do not add up to a drift. While the sensor streams, from
    // its latest record: the shots are timed on the stream's clock, which keeps its pace when the
    // system's clock is set; a session's first shot is then not seconds or hours away from now.
    const qint64 now = m_hardware->streamTime() > 0 ? m_hardware->streamTime() : QDateTime::currentMSecsSinceEpoch();
    const qint64 elapsed = std::max<qint64>(0, now - first->timer());
    update_secondsSinceFirstShot(int(elapsed / 1000));
}

void RangeData::_onPowerSupplyFrequencyChanged()
{
    if (m_mode == PracticeMode) {
        gotoHome();
        _resetSession();
        return;
    }
    // The window's own session, while nothing is recorded in it yet, follows the sensor at once:
    // the next practice then records at the rate it stores. One that holds traces keeps the rate
    // they were timed at; practice does not start on it (gotoPracticeMode).
    Session* session = m_session.data();
    if (_recordsInto(session) && session->segments()->isEmpty())
        session->update_sampleRate(m_hardware->desiredSampleRate());
}

void RangeData::update_waitingForAutoReplay(bool value)
{
    kq::update(this, m_waitingForAutoReplay, value, &RangeData::waitingForAutoReplayChanged);
}

void RangeData::update_secondsSinceFirstShot(int value)
{
    kq::update(this, m_secondsSinceFirstShot, value, &RangeData::secondsSinceFirstShotChanged);
}
