#pragma once

#include "devices/ipdevice.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "hardware/hardwaredata.h"
#include "hardware/hardwarehost.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/sessionstore.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "records/values.h"
#include "targets/catalogue.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace hw {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Sensor drivers that never open a link: the transport is bound with _storeDevice, so the hardware
// session sees a real KavriQZ or KavriQZW (it tells them apart by qobject_cast) whose desired state
// stays readable through state(), and the test plays the stream by emitting the driver's signals.
class WiredDouble : public KavriQZ {
public:
    explicit WiredDouble(QObject* parent = nullptr)
        : KavriQZ(parent)
    {
        _storeDevice(&m_transport);
        update_focus(30);
        update_opticalCenter(QPoint(376, 240));
        update_serialNumber(QStringLiteral("0011223344556677"));
    }

private:
    QObject m_transport;
};

class WirelessDouble : public KavriQZW {
public:
    // overNetwork: the bound transport is an IpDevice (never connected), else a plain USB stand-in.
    explicit WirelessDouble(bool overNetwork = false, QObject* parent = nullptr)
        : KavriQZW(parent)
    {
        if (overNetwork)
            m_transport.reset(new IpDevice);
        else
            m_transport.reset(new QObject);
        _storeDevice(m_transport.get());
        update_focus(30);
        update_opticalCenter(QPoint(376, 240));
        update_serialNumber(QStringLiteral("0011223344556677"));
    }
    ~WirelessDouble() override { _storeDevice(nullptr); }

    // The road of a decoded sample: timed by the driver's own sample clock, as if the data carrying
    // it were read at received on the steady clock, and handed out under the driver's rules.
    bool receive(Sample s, qint64 received)
    {
        s.time = m_sampleClock.time(s.counter, received);
        return _emitSample(s);
    }
    void useClock(const kq::StreamClock* clock) { m_sampleClock.setClock(clock); }

private:
    std::unique_ptr<QObject> m_transport;
};

// A storage stand-in for sessions and shooters.
class FakeStore : public SessionStore {
public:
    bool writeSession(Session*) override { return true; }
    void _updateCounts() override { }
    void _checkRecalcCounts() override { }
};

// A host whose values and search the test sets and watches.
class FakeHost : public HardwareHost {
public:
    FakeHost() { HardwareHost::install(this); }
    int starts = 0;
    int stops = 0;

protected:
    void _startNetworkSearch() override { ++starts; }
    void _stopNetworkSearch() override { ++stops; }
};

// A ring target scored on the ISSF air rifle rings, with a black for the template solver.
inline TargetDescriptor* airRifleLike(QObject* parent)
{
    auto* target = new TargetDescriptor(parent);
    target->set_uuid(QStringLiteral("{AAAA}"));
    target->set_world(QRectF(-100, -100, 200, 200));
    target->set_rings({ 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 });
    target->set_blackDiameter(30.5);
    auto* calculator = new SimpleScoreCalculator(target);
    calculator->set_decimals(true);
    target->set_scoreCalculator(calculator);
    return target;
}

// A live session at rate 100, 10 m, with a shooter "Ann" and the given target.
struct Range {
    FakeStore store;
    Session* session = nullptr;
    Shooter* shooter = nullptr;

    explicit Range(TargetDescriptor* target, ushort rate = 100)
    {
        session = new Session(&store, &store);
        shooter = new Shooter(&store, &store);
        shooter->set_name(QStringLiteral("Ann"));
        session->set_shooter(shooter);
        session->update_sampleRate(rate);
        session->set_distance(RealValue(10, RealValue::METERS));
        session->set_targetDescriptor(target);
    }
};

// Settings in a temporary folder, so that stored calibrations never touch the user's.
inline void isolateSettings(const QString& folder, const char* application)
{
    QCoreApplication::setOrganizationName(QStringLiteral("kq-test"));
    QCoreApplication::setApplicationName(QString::fromLatin1(application));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

// The same for a whole test object: a member of it, so that every test runs isolated.
class SettingsSandbox {
public:
    explicit SettingsSandbox(const char* application)
    {
        QVERIFY(m_folder.isValid());
        isolateSettings(m_folder.path(), application);
    }

private:
    QTemporaryDir m_folder;
};

// Plays a sensor's stream into a driver double: by default each sample is 10 ms and 50 counts
// after the previous one, from counter 100000, at the optical centre, visible, microphone 0.
struct Stream {
    KavriQZBase* device = nullptr;
    qint64 time = 1700000000000;
    quint32 counter = 100000;
    qint64 stepMs = 10;
    quint32 stepCounts = 50;

    explicit Stream(KavriQZBase* d)
        : device(d)
    {
    }

    static KavriQZBase::Sample sampleAt(double x, double y, bool visible = true, int microphone = 0)
    {
        KavriQZBase::Sample s;
        s.imageFound = visible;
        s.targetVisible = visible;
        s.x = x;
        s.y = y;
        s.angle = visible ? 0.0 : NaN;
        s.microphone = microphone;
        return s;
    }

    // Sends s with this stream's time and counter, then moves them on.
    void send(KavriQZBase::Sample s)
    {
        s.time = time;
        s.counter = counter;
        emit device->sample(s);
        time += stepMs;
        counter += stepCounts;
    }
    void visible(int microphone = 0, double x = 376, double y = 240) { send(sampleAt(x, y, true, microphone)); }
    void lost(int microphone = 0) { send(sampleAt(376, 240, false, microphone)); }
    void visibleRun(int count, double x = 376, double y = 240)
    {
        for (int i = 0; i < count; ++i)
            visible(0, x, y);
    }
    void noAiming(int microphone = 0)
    {
        KavriQZBase::NoAiming r;
        r.time = time;
        r.counter = counter;
        r.microphone = microphone;
        emit device->noAiming(r);
        time += stepMs;
        counter += stepCounts;
    }
};

// Records the hardware session's event signals by name, in order.
class EventLog : public QObject {
public:
    explicit EventLog(HardwareData* hd)
    {
        auto add = [this](const char* name) { return [this, name] { events << QString::fromLatin1(name); }; };
        connect(hd, &HardwareData::calibrationShot, this, add("calibrationShot"));
        connect(hd, &HardwareData::calibrationPreviewShot, this, add("calibrationPreviewShot"));
        connect(hd, &HardwareData::calibrationPreviewShotOutside, this, add("calibrationPreviewShotOutside"));
        connect(hd, &HardwareData::aimingStarted, this, add("aimingStarted"));
        connect(hd, &HardwareData::shotDetected, this, add("shotDetected"));
        connect(hd, &HardwareData::shot, this, [this](Shot*) { events << QStringLiteral("shot"); });
        connect(hd, &HardwareData::targetShifted, this,
            [this](bool left) { events << (left ? QStringLiteral("shiftedLeft") : QStringLiteral("shiftedRight")); });
        connect(hd, &HardwareData::aimingEnded, this, add("aimingEnded"));
        connect(hd, &HardwareData::targetExit, this, add("targetExit"));
    }
    QStringList take()
    {
        QStringList e = events;
        events.clear();
        return e;
    }
    QStringList events;
};

} // namespace hw
