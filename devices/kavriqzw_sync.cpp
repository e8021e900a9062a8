// State synchronisation: the desired state handed in, and the steps that write what differs from
// what the sensor holds, one request at a time, with their completions and failures.
#include "devices/kavriqzw.h"
#include "devices/kavriqzw_p.h"
#include "models/eventhook.h"

#include <QUuid>

namespace {

using qzw::put16;
using qzw::put32;
using qzw::readRequest;

// Puts the value before the register number in the request's arguments, the reverse of this
// function's parameter order.
VendorRequest registerWrite(quint16 number, quint16 value)
{
    return VendorRequest(0xBA, value, number);
}

} // namespace

// Returns the state that setters should build on. It is the synced copy while idle or before
// initialisation, the wanted copy once a run is scheduled, and during steps or after a failure the
// queued copy when there is one, since that is newer than the one being written.
const KavriQZW::FirmwareState& KavriQZW::state() const
{
    if (!initialized() || m_syncStateStage == SyncIdle)
        return m_syncedState;
    if (m_syncStateStage == SyncStarted)
        return m_syncingState;
    return m_queuedState ? m_queued : m_syncingState;
}

// Before initialisation the state is only recorded, with no run. A scheduled run that has not
// stepped yet just takes the new state. A run already stepping leaves it queued until the next
// completion.
void KavriQZW::setState(const FirmwareState& s)
{
    if (!initialized()) {
        m_syncedState = s;
        m_syncingState = s;
        return;
    }
    // A failed run does not end synchronisation for good: the next desired state tries again.
    if (m_syncStateStage == SyncIdle || m_syncStateStage == SyncStopped) {
        m_syncStateStage = SyncStarted;
        m_syncingState = s;
        _scheduleSync();
        return;
    }
    if (m_syncStateStage == SyncStarted) {
        m_syncingState = s;
        return;
    }
    // Queued states replace each other; only the latest is kept.
    m_queued = s;
    m_queuedState = true;
}

void KavriQZW::_releaseSync()
{
    // The newest desired state outlives the connection; a run that waited for a reply of the old
    // transport would otherwise never finish and would block every later synchronisation.
    const FirmwareState newest = state();
    // state() is read before the stage is reset because it chooses its copy by the stage. The
    // newest state is then treated as synced, so a later run writes only what differs from it.
    m_syncedState = newest;
    m_syncingState = newest;
    m_queuedState = false;
    m_syncStateStage = SyncIdle;
    _cancelSync();
}

void KavriQZW::_syncFirmwareState()
{
    // The update owns the request slot: a setting sent now would take one of its completions.
    if (!m_syncScheduled || updating() || m_startUpdatePending)
        return;
    // Cleared before stepping, so a further call returns at once until _scheduleSync is called
    // again.
    m_syncScheduled = false;
    _nextSyncStateStage(false);
}

void KavriQZW::_nextSyncStateStage(bool)
{
    for (;;) {
        // A queued state restarts the run at the first step. Steps already written now compare
        // equal with the synced copy and are skipped, unless the run is forced.
        if (m_queuedState) {
            m_queuedState = false;
            m_syncingState = m_queued;
            m_syncStateStage = SyncFirstStep;
        } else {
            // Each step that needs no request falls through to the next pass of the loop. Stepping
            // past the last step reaches SyncIdle, which ends the run.
            ++m_syncStateStage;
        }
        if (m_syncStateStage == SyncIdle) {
            // The forced rewrite after a failure lasts for one whole run and ends only when a run
            // completes.
            m_forceFullSync = false;
            _syncSucceeded();
            // One run adds and deletes at most one profile each; the rest stays wanted and is
            // taken up by another run rather than dropped.
            m_syncedState.profilesToAdd = m_syncingState.profilesToAdd;
            m_syncedState.ssidsToDelete = m_syncingState.ssidsToDelete;
            // Profiles still wanted start a new run at once, one add and one delete per run.
            if (!m_syncingState.profilesToAdd.isEmpty() || !m_syncingState.ssidsToDelete.isEmpty()) {
                m_syncStateStage = SyncStarted;
                _scheduleSync();
            }
            return;
        }
        if (m_syncStateStage < SyncFirstStep || m_syncStateStage > SyncLastStep) {
            qCCritical(qzwLog, "unexpected m_syncStateStage=%d", m_syncStateStage);
            return;
        }
        // Step numbers are the stage minus one, as _syncCompleted also computes them.
        if (_startSyncStep(m_syncStateStage - 1))
            return;
    }
}

// Sends the request of one step; false when the step needs none (the caller moves on).
bool KavriQZW::_startSyncStep(int step)
{
    // f is the wanted state and s the synced one. Each step writes only what differs, and a forced
    // run rewrites only those steps that test forced.
    const FirmwareState& f = m_syncingState;
    FirmwareState& s = m_syncedState;
    const bool forced = m_forceFullSync;
    VendorRequest r;
    bool ignore = false;

    switch (step) {
    case 1:
        if (!forced && f.register41 == s.register41)
            return false;
        // Below firmware version 20 the value is only taken as synced and nothing is sent.
        if (firmwareVersion() < 20) {
            s.register41 = f.register41;
            return false;
        }
        r = registerWrite(41, f.register41);
        break;
    case 2:
        if (f.accessPointPassword == s.accessPointPassword)
            return false;
        r = VendorRequest(0x58, 0, 0, 0, ByteVector::fromByteArray(f.accessPointPassword));
        break;
    case 3:
        if (f.accessPointChannel == s.accessPointChannel)
            return false;
        r = VendorRequest(0x59, 0, 0, 0, ByteVector { quint8(f.accessPointChannel) });
        break;
    case 4: {
        if (f.accessPointAddress == s.accessPointAddress)
            return false;
        ByteVector b;
        put32(b, f.accessPointAddress.toIPv4Address());
        r = VendorRequest(0x5A, 0, 0, 0, b);
        break;
    }
    case 5:
        if (f.wifiMode == s.wifiMode)
            return false;
        r = registerWrite(39, quint16(f.wifiMode));
        break;
    case 6:
        if (!forced && f.usbLink == s.usbLink)
            return false;
        // Without the USB transport the setting is taken as synced without a request.
        if (!_usbTransport()) {
            s.usbLink = f.usbLink;
            return false;
        }
        r = registerWrite(40, f.usbLink);
        ignore = true;
        break;
    case 7: {
        m_deleteProfileIndex = -1;
        m_deleteSsid.clear();
        // Works on the wanted list itself. Names with no stored profile are dropped, and the first
        // stored one is kept for _syncCompleted. For example, with [A, B] where only B is stored,
        // A is removed and B's index is sent.
        QList<QByteArray>& names = m_syncingState.ssidsToDelete;
        while (!names.isEmpty()) {
            const QByteArray name = names.first();
            if (WlanProfile* p = _profileBySsid(name)) {
                m_deleteProfileIndex = p->profileIndex();
                m_deleteSsid = name;
                break;
            }
            names.removeAll(name);
        }
        if (m_deleteSsid.isEmpty())
            return false;
        r = VendorRequest(0x55, 0, quint16(m_deleteProfileIndex));
        break;
    }
    case 8: {
        if (f.profilesToAdd.isEmpty())
            return false;
        // Only the first wanted profile is sent in a run. The request carries the SSID and
        // password sizes, followed by both byte strings joined together.
        m_addProfile = f.profilesToAdd.first();
        ByteVector b = ByteVector::fromByteArray(m_addProfile.ssid);
        b += ByteVector::fromByteArray(m_addProfile.password);
        r = VendorRequest(0x56, quint16(m_addProfile.ssid.size()), quint16(m_addProfile.password.size()), 0, b);
        // Over USB the stored list is read back in step 9 rather than built from the reply.
        if (_usbTransport())
            m_reloadProfiles = true;
        break;
    }
    case 9:
        if (!m_reloadProfiles)
            return false;
        r = readRequest(0x54, 707, false);
        break;
    case 10: {
        if (!forced && f.targetUuid == s.targetUuid && f.distanceMM == s.distanceMM)
            return false;
        // The payload is 16 UUID bytes, 4 distance bytes and 1 mode byte, 21 bytes in all. The
        // sensor mode goes with it, so step 11 is skipped after a success unless the run is
        // forced.
        ByteVector b = uuidBytes(f.targetUuid);
        put32(b, quint32(f.distanceMM));
        b << quint8(f.sensorMode);
        r = VendorRequest(0xC0, 0, 0, 0, b);
        ignore = true;
        break;
    }
    case 11:
        if (!forced && f.sensorMode == s.sensorMode)
            return false;
        r = VendorRequest(0xC1, quint16(f.sensorMode), 0);
        ignore = true;
        break;
    case 12:
        if (!forced && f.aimPointX == s.aimPointX && f.aimPointY == s.aimPointY)
            return false;
        r = VendorRequest(0x8C, quint16(f.aimPointX), quint16(f.aimPointY));
        ignore = true;
        break;
    case 13:
        if (!forced && f.register5 == s.register5)
            return false;
        r = registerWrite(5, f.register5);
        ignore = true;
        break;
    case 14:
        if (!forced && f.sampleRate == s.sampleRate)
            return false;
        r = registerWrite(21, f.sampleRate);
        ignore = true;
        break;
    case 15:
        if (!forced && f.triggerMode == s.triggerMode)
            return false;
        r = registerWrite(15, f.triggerMode);
        ignore = true;
        break;
    case 16:
        if (!forced && f.ultraSensitiveThreshold == s.ultraSensitiveThreshold)
            return false;
        r = registerWrite(16, f.ultraSensitiveThreshold);
        ignore = true;
        break;
    case 17:
        if (!forced && f.triggerThreshold == s.triggerThreshold)
            return false;
        r = registerWrite(34, f.triggerThreshold);
        ignore = true;
        break;
    case 18:
        if (!forced && f.started == s.started)
            return false;
        _dropAssembly();
        // Polling starts before the start request is sent; when stopping, polling ends only in
        // _syncCompleted.
        if (f.started) {
            _setPolling(true);
            r = VendorRequest(0x80, 0, 0);
        } else {
            r = VendorRequest(0x81, 0, 0);
        }
        ignore = true;
        break;
    case 19:
        if (!forced && f.testMode == s.testMode)
            return false;
        r = registerWrite(42, f.testMode);
        break;
    case 20:
        // Only runMode 0 (switch off) and 2 (restart) send anything; any other value is skipped.
        if (f.runMode == s.runMode || (f.runMode != 0 && f.runMode != 2))
            return false;
        r = VendorRequest(0x5B, f.runMode == 0 ? SwitchOffCommand : RestartCommand, 0);
        break;
    // Step numbers with no case send nothing, and the loop moves on.
    default:
        return false;
    }

    if (ignore)
        _ignoreData(100);
    // True is returned even after a failed send, so the caller's loop stops instead of stepping
    // past the failure that _syncFailed has recorded.
    if (!_send(r)) {
        _syncFailed(tr("The sensor could not be sent setting request 0x%1").arg(r.request, 2, 16, QLatin1Char('0')));
        emit requestError();
    }
    return true;
}

void KavriQZW::_syncCompleted(const VendorRequest& r)
{
    // Completions that arrive outside a step, for example after a failure has set SyncStopped, are
    // ignored.
    if (m_syncStateStage < SyncFirstStep || m_syncStateStage > SyncLastStep)
        return;
    const int step = m_syncStateStage - 1;
    // A refusal at these steps does not stop the run. Steps 11 and 19 still mark the wanted value
    // as synced, so it is not sent again unless the run is forced.
    const bool tolerated = step == 8 || step == 10 || step == 11 || step == 19;
    if (!r.success && !tolerated) {
        _syncFailed(tr("The sensor refused setting request 0x%1").arg(r.request, 2, 16, QLatin1Char('0')));
        emit requestResponseError();
        return;
    }
    FirmwareState& s = m_syncedState;
    FirmwareState& f = m_syncingState;
    switch (step) {
    case 1:
        s.register41 = f.register41;
        break;
    case 2:
        s.accessPointPassword = f.accessPointPassword;
        break;
    case 3:
        s.accessPointChannel = f.accessPointChannel;
        break;
    case 4:
        s.accessPointAddress = f.accessPointAddress;
        break;
    case 5:
        s.wifiMode = f.wifiMode;
        update_wifiMode(f.wifiMode);
        break;
    case 6:
        s.usbLink = f.usbLink;
        break;
    case 7:
        // Removed from the wanted list in any case: a name that stayed would be sent again forever.
        f.ssidsToDelete.removeAll(m_deleteSsid);
        // A state queued meanwhile was copied before this completion and still names the profile.
        if (m_queuedState)
            m_queued.ssidsToDelete.removeAll(m_deleteSsid);
        // The profile is looked up by the index recorded when the request was sent.
        if (WlanProfile* p = _profileByIndex(m_deleteProfileIndex))
            m_wlanProfiles->remove(p);
        m_deleteSsid.clear();
        m_deleteProfileIndex = -1;
        break;
    case 8:
        if (!r.success) {
            // Never listed: the sensor did not store it, and its status byte is no slot number.
            kq::reportEvent(kq::EventLevel::Error,
                tr("The sensor could not store the Wi-Fi profile \"%1\"").arg(sensorText(m_addProfile.ssid)));
        } else if (ipDevice() && r.transferred >= 0) {
            m_wlanProfiles->append(new WlanProfile(r.transferred, m_addProfile.ssid, m_addProfile.secure));
        }
        // Dropped from the wanted list whether or not the sensor stored it, so a failed add is not
        // retried.
        f.profilesToAdd.removeAll(m_addProfile);
        if (m_queuedState)
            m_queued.profilesToAdd.removeAll(m_addProfile);
        m_addProfile = FirmwareState::Profile();
        break;
    case 9:
        _parseWlanProfiles(r.data);
        m_reloadProfiles = false;
        break;
    case 10:
        s.targetUuid = f.targetUuid;
        s.distanceMM = f.distanceMM;
        // The target and distance count as synced even when refused. The mode does so only on
        // success; otherwise step 11 sends it on its own.
        if (r.success)
            s.sensorMode = f.sensorMode;
        update_unsupportedTarget(!r.success);
        break;
    case 11:
        s.sensorMode = f.sensorMode;
        break;
    case 12:
        s.aimPointX = f.aimPointX;
        s.aimPointY = f.aimPointY;
        break;
    case 13:
        s.register5 = f.register5;
        break;
    case 14:
        s.sampleRate = f.sampleRate;
        break;
    case 15:
        s.triggerMode = f.triggerMode;
        break;
    case 16:
        s.ultraSensitiveThreshold = f.ultraSensitiveThreshold;
        break;
    case 17:
        s.triggerThreshold = f.triggerThreshold;
        break;
    case 18:
        s.started = f.started;
        if (!f.started) {
            _setPolling(false);
            _dropAssembly();
        }
        update_started(f.started);
        break;
    case 19:
        s.testMode = f.testMode;
        break;
    case 20:
        s.runMode = f.runMode;
        break;
    default:
        break;
    }
    // Moves on to the next step, or to the queued state if one is waiting.
    _nextSyncStateStage(false);
}

void KavriQZW::_syncFailed(const QString& why)
{
    // Without a queued state the run waits here until the next setState. m_syncingState is kept,
    // so state() still returns the wanted values.
    m_syncStateStage = SyncStopped;
    // What the sensor holds is uncertain now: the next run writes every forced setting again.
    m_forceFullSync = true;
    _reportSyncError(why);
    if (m_queuedState) {
        m_queuedState = false;
        m_syncingState = m_queued;
        m_syncStateStage = SyncStarted;
        _scheduleSync();
    }
}

// Builds the 16 bytes in QUuid field order: data1 (4 bytes), data2 and data3 (2 each), then the 8
// bytes of data4.
ByteVector KavriQZW::uuidBytes(const QString& text)
{
    const QUuid u(text);
    ByteVector b;
    put32(b, u.data1);
    put16(b, u.data2);
    put16(b, u.data3);
    for (int i = 0; i < 8; ++i)
        b << u.data4[i];
    return b;
}
