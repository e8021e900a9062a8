/*
 * Builds sessions, traces and shots in the running application's storage for the target view
 * tests, and hands them to QML as C++-owned objects. showSession makes a session through
 * newSession and gives each breach point a trace. That trace wanders round the point, holds still
 * on it through appendSamples, takes its shot through appendShot and is then closed. addLiveTrace
 * instead leaves its trace open; the test grows it with appendSamples, shoots with appendShot and
 * closes it with finishTrace. m_nextTime is shared by every trace the fixture starts, so
 * successive traces start kTraceSpacing apart.
 */
#include "targetviewfixture.h"

#include "app/appdata.h"
#include "hardware/hardwaredata.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "support/kq_seed_storage_sessions.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <cmath>

namespace {

void registerFixture()
{
    qmlRegisterType<kq::test::TargetViewFixture>("KavriTest.TargetView", 1, 0, "TargetViewFixture");
}

// What the fixture hands to QML stays with its C++ owner: the engine must not collect it.
template <typename T> T* keep(T* object)
{
    // A null object is passed through unchanged, so callers can return keep(...) straight from a
    // lookup or creation.
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// Sample times step by 1000 / kSampleRate, so at 100 a sample follows the one before by 10. A
// shot's trace has 200 samples, the last 50 of them still (the last half second).
constexpr int kSampleRate = 100;
constexpr int kSamplesPerShot = 200;
constexpr int kStillSamples = 50;
// Each new trace's start moves on by this much, in the same unit as the sample times. That unit
// puts a whole 200-sample trace (2000) well inside the gap.
constexpr qint64 kTraceSpacing = 20000;

} // namespace

// Runs registerFixture as soon as the QCoreApplication exists, so the type is registered before
// any test file imports KavriTest.TargetView.
Q_COREAPP_STARTUP_FUNCTION(registerFixture)

namespace kq::test {

// The first trace's start; every appendSegment call in this fixture is followed by moving it on by
// kTraceSpacing.
TargetViewFixture::TargetViewFixture(QObject* parent)
    : QObject(parent)
    , m_nextTime(1700000000000)
{
}

TargetViewFixture::~TargetViewFixture() = default;

// Yields null unless `range` is a RangeData and the application, its storage and the target
// manager all exist; the range itself is only checked here. The session is appended to the
// storage's list, and keep() leaves its lifetime to C++.
Session* TargetViewFixture::newSession(QObject* range, TargetDescriptor* target)
{
    AppData* app = AppData::instance();
    Storage* storage = app ? app->storage() : nullptr;
    TargetManager* targets = TargetManager::instance();
    if (!qobject_cast<RangeData*>(range) || !storage || !targets)
        return nullptr;
    auto* session = keep(new Session(storage, nullptr));
    session->update_sampleRate(kSampleRate);
    session->set_shooter(storage->addShooter(QStringLiteral("Alice")));
    session->set_targetDescriptor(target ? target : targets->findByUuid(seedsessions::kAirRifleUuid));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    storage->sessions()->append(session);
    return session;
}

QObject* TargetViewFixture::showSession(QObject* range, const QVariantList& series, QObject* target)
{
    Session* session = newSession(range, qobject_cast<TargetDescriptor*>(target));
    if (!session)
        return nullptr;
    // The series index `s` becomes the shot's series number, so the first list in `series` is
    // series 0.
    for (int s = 0; s < series.size(); ++s) {
        for (const QVariant& point : series.at(s).toList()) {
            Trace* trace = session->appendSegment(m_nextTime);
            m_nextTime += kTraceSpacing;
            // The aim wanders round the point, then holds still on it for the last half
            // second, so the shot's breach is the point and its aiming zone has a size.
            const QPointF p = point.toPointF();
            // The first 150 samples circle the point at radius 1 mm, 0.3 rad apart, at 10 per
            // step. For example, sample 3 is at p + (cos 0.9, sin 0.9), timed at start + 30.
            for (int i = 0; i < kSamplesPerShot - kStillSamples; ++i) {
                const QPointF wander = p + QPointF(std::cos(i * 0.3), std::sin(i * 0.3));
                trace->appendSample(trace->timerStart() + qint64(i) * 1000 / kSampleRate,
                    Trace::Sample(float(wander.x()), float(wander.y())));
            }
            // appendSamples times its samples from the trace's count, so the 50 still samples
            // continue at start + 1500, 1510, … with no gap.
            appendSamples(trace, p, kStillSamples);
            // 40 after the start is the fifth sample (index 4), so the aiming counts as entered
            // almost at once.
            trace->update_timerEnter(trace->timerStart() + 40);
            // appendShot places the shot at index count - 2 = 198, inside the still part (indices
            // 150–199), which is why the breach is exactly p.
            appendShot(trace, s);
            trace->update_readOnly(true);
        }
    }
    // newSession returned non-null, so `range` already passed the RangeData check there.
    static_cast<RangeData*>(range)->set_session(session);
    return keep(session);
}

// Needs the range to have a session already, as after showSession; the trace is left open (not
// read-only), so the view treats it as still recording.
QObject* TargetViewFixture::addLiveTrace(QObject* range, QPointF point, int samples)
{
    auto* r = qobject_cast<RangeData*>(range);
    Session* session = r ? r->session() : nullptr;
    if (!session)
        return nullptr;
    Trace* trace = session->appendSegment(m_nextTime);
    m_nextTime += kTraceSpacing;
    // the aim is on the target from its first sample
    trace->update_timerEnter(trace->timerStart());
    appendSamples(trace, point, samples);
    return keep(trace);
}

void TargetViewFixture::appendSamples(QObject* object, QPointF point, int samples)
{
    auto* trace = qobject_cast<Trace*>(object);
    if (!trace)
        return;
    for (int i = 0; i < samples; ++i) {
        // The time follows from how many samples the trace already holds: with 30 samples the next
        // one is at start + 300. Repeated calls therefore extend the trace without overlap.
        const qint64 time = trace->timerStart() + qint64(trace->count()) * 1000 / kSampleRate;
        trace->appendSample(time, Trace::Sample(float(point.x()), float(point.y())));
    }
}

QObject* TargetViewFixture::appendShot(QObject* object, int serie)
{
    auto* trace = qobject_cast<Trace*>(object);
    // At least two samples are needed because the shot goes on the second-to-last one; with 5
    // samples its offset is 3.
    if (!trace || trace->count() < 2)
        return nullptr;
    return keep(trace->appendShot(ushort(serie), trace->count() - 2, false, std::nan("")));
}

void TargetViewFixture::finishTrace(QObject* object)
{
    if (auto* trace = qobject_cast<Trace*>(object))
        trace->update_readOnly(true);
}

// Created once and parented to the fixture; later calls return the same object. Its world spans 40
// mm each way from the centre.
QObject* TargetViewFixture::plainTarget()
{
    if (!m_plainTarget) {
        m_plainTarget = keep(new TargetDescriptor(this));
        m_plainTarget->set_world(QRectF(-40, -40, 80, 80));
    }
    return m_plainTarget;
}

QObject* TargetViewFixture::elementTarget()
{
    if (!m_elementTarget) {
        m_elementTarget = keep(new TargetDescriptor(this));
        m_elementTarget->set_world(QRectF(-40, -40, 80, 80));
        // Bounding box (-10, -10, 20, 20): a 20 mm circle centred on the origin, owned by the
        // target.
        auto* circle = new TargetElement(m_elementTarget);
        circle->set_type(TargetElement::Ellipse);
        circle->set_x(-10);
        circle->set_y(-10);
        circle->set_width(20);
        circle->set_height(20);
        circle->set_penWidth(1);
        circle->set_resultEnabled(true);
        circle->set_result(5);
        m_elementTarget->appendElement(circle);
    }
    return m_elementTarget;
}

// The mode is always set; the step is applied only in practice or catalog mode, and any other mode
// ignores it.
void TargetViewFixture::setStep(QObject* range, int mode, int step)
{
    auto* r = qobject_cast<RangeData*>(range);
    if (!r)
        return;
    r->set_mode(mode);
    if (mode == RangeData::PracticeMode)
        r->set_practiceStep(step);
    else if (mode == RangeData::CatalogMode)
        r->set_catalogStep(step);
}

// Does nothing when `range` is not a RangeData or has no hardware. An object that is not a Shot
// reaches startCorrection as null.
void TargetViewFixture::startCorrection(QObject* range, QObject* shot)
{
    auto* r = qobject_cast<RangeData*>(range);
    if (r && r->hardware())
        r->hardware()->startCorrection(qobject_cast<Shot*>(shot));
}

void TargetViewFixture::abortCorrection(QObject* range)
{
    auto* r = qobject_cast<RangeData*>(range);
    if (r && r->hardware())
        r->hardware()->abortCorrection();
}

}
