#include "records/shot.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/trace.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"
#include "targets/util.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

std::atomic<quint64> shotChangeStamp { 0 };

// Equal to the last bit, NaN equal to NaN: a kept cache must give exactly what a recomputation would.
inline bool same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double TwoPi = 2 * 3.141592653589793;

enum Hold { Inside6aap, Inside9aap, Inside10, Inside10p5, Inside10aap, Inside10p5aap };

} // namespace

Shot::Shot(Trace* trace, int serieIndex, Serie* serie, int offset, bool missed, double phase)
    : QObject(nullptr)
    , m_isMissed(missed)
    , m_offset(offset)
    , m_phase(phase)
    , m_angle(NaN)
    // A missed shot has its trace like any other: its breach and score come from it. Caches that
    // started out valid held the placeholders (0, 0) and NaN until an unrelated change (of F, of the
    // samples) happened to clear them, so such a shot was drawn at the centre and scored "NaN".
    , m_breachValid(false)
    , m_resultValid(false)
    , m_result(NaN)
    , m_pathLength(NaN)
    , m_pathLengthX(NaN)
    , m_pathLengthY(NaN)
    , m_pathLength250ms(NaN)
{
    Q_UNUSED(serieIndex)
    set_trace(trace);
    set_session(trace ? trace->session() : nullptr);
    set_serie(serie);

    if (trace) {
        m_timer = trace->timerStart() + trace->offsetToMs(m_offset);
        if (m_offset >= 0 && m_offset < trace->count())
            m_angle = trace->samples().at(m_offset).angle();
        const qint64 start = trace->timerEnter() > 0 ? trace->timerEnter() : trace->timerStart();
        qint64 aiming = m_timer - start;
        if (Session* session = m_session.data()) {
            if (Shot* before = session->shots()->last()) {
                if (m_timer - before->timer() < aiming)
                    aiming = m_timer - before->timer();
            }
        }
        m_aimingTime = aiming;
        if (m_aimingTime != 0)
            emit aimingTimeChanged(m_aimingTime);
        connect(trace, &Trace::samplesChanged, this, &Shot::_samplesChanged);
    }
    if (Session* session = m_session.data()) {
        connect(session, &Session::FChanged, this, &Shot::_FChanged);
        connect(session, &Session::controlInterval1SecChanged, this, &Shot::_controlIntervalChanged);
    }
}

Shot::~Shot()
{
    _touch();
}

quint64 Shot::changeStamp()
{
    return shotChangeStamp.load(std::memory_order_relaxed);
}

void Shot::_touch()
{
    shotChangeStamp.fetch_add(1, std::memory_order_relaxed);
}

// Another session or trace makes what the caches were computed from unknown: the next reaction
// recomputes them instead of keeping them.
void Shot::set_session(Session* session)
{
    if (m_session != session) {
        m_statComplete = false;
        _touch();
    }
    kq::assignObject(
        this, m_session, session, &Shot::sessionPreChanged, &Shot::sessionChanged, &Shot::sessionDestroyed);
}

void Shot::set_serie(Serie* serie)
{
    kq::assignObject(this, m_serie, serie, &Shot::seriePreChanged, &Shot::serieChanged, &Shot::serieDestroyed);
}

void Shot::set_trace(Trace* trace)
{
    if (m_trace != trace) {
        m_statComplete = false;
        _touch();
    }
    kq::assignObject(this, m_trace, trace, &Shot::tracePreChanged, &Shot::traceChanged, &Shot::traceDestroyed);
}

void Shot::sessionDestroyed()
{
    m_session = nullptr;
    m_statComplete = false;
    _touch();
    emit sessionChanged(nullptr);
}

void Shot::serieDestroyed()
{
    m_serie = nullptr;
    emit serieChanged(nullptr);
}

void Shot::traceDestroyed()
{
    m_trace = nullptr;
    m_statComplete = false;
    _touch();
    emit traceChanged(nullptr);
}

QDateTime Shot::dateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_timer);
}

int Shot::serieIndex() const
{
    return m_serie ? m_serie->indexInSession() : -1;
}

int Shot::indexInSerie() const
{
    return m_serie ? m_serie->shots()->indexOf(const_cast<Shot*>(this)) : -1;
}

int Shot::indexInSession() const
{
    return m_session ? m_session->shots()->indexOf(const_cast<Shot*>(this)) : -1;
}

Shot* Shot::previous() const
{
    const int index = indexInSession();
    return index > 0 ? m_session->shots()->at(index - 1) : nullptr;
}

Shot* Shot::next() const
{
    const int index = indexInSession();
    return index >= 0 ? m_session->shots()->at(index + 1) : nullptr;
}

Shot* Shot::previousInSerie() const
{
    const int index = indexInSerie();
    return index > 0 ? m_serie->shots()->at(index - 1) : nullptr;
}

Shot* Shot::nextInSerie() const
{
    const int index = indexInSerie();
    return index >= 0 ? m_serie->shots()->at(index + 1) : nullptr;
}

qint64 Shot::timeSincePrevShotOrSerieStart() const
{
    const Shot* before = previousInSerie();
    return before ? m_timer - before->timer() : m_aimingTime;
}

int Shot::pulse() const
{
    return m_serie ? m_serie->findPulseByTimer(m_timer) : 0;
}

void Shot::setValue(const QString& key, const QVariant& value)
{
    if (value.isNull()) {
        if (m_values.remove(key))
            m_isDirty = true;
        return;
    }
    auto it = m_values.constFind(key);
    if (it != m_values.constEnd() && it.value() == value)
        return;
    m_values.insert(key, value);
    m_isDirty = true;
}

bool Shot::_statInputsKept() const
{
    const Session* session = m_session.data();
    const Trace* trace = m_trace.data();
    return m_statComplete && session && trace && trace->displayGeneration() == m_statGeneration
        && session->sampleRate() == m_statSampleRate && session->resampleRate() == m_statResampleRate
        && same(session->controlInterval1Sec(), m_statInterval);
}

bool Shot::_holdInputsKept() const
{
    const Session* session = m_session.data();
    const TargetDescriptor* target = session ? session->targetDescriptor() : nullptr;
    return target && m_holdTarget.data() == static_cast<const QObject*>(target) && session->F() == m_holdF
        && target->rings() == m_holdRings && same(session->caliber().toMM(), m_holdCaliber);
}

// Appending samples after the shot is what a live trace does 200 times a second. The statistics
// and hold windows end at the shot, so once they were computed over a complete window they stay as
// they are; the breach costs one extrapolation and is kept when it comes out the same. Only a value
// that may have changed moves the change stamp and sends the four signals; a sample that leaves every
// value as it was sends nothing, as each one makes the shot lists, the session sums and their bindings
// read the shot again, in every shooting window, many times a second.
void Shot::_samplesChanged()
{
    const bool keepStat = m_statValid && _statInputsKept();
    const bool keepHold = keepStat && m_holdValid && _holdInputsKept();
    bool keepBreach = false;
    Session* session = m_session.data();
    if (keepHold && m_breachValid && m_resultValid && session) {
        const QPointF b = session->calcBreach(m_trace.data(), ushort(m_offset), m_phase, session->F());
        keepBreach
            = same(b.x(), m_breach.x()) && same(b.y(), m_breach.y()) && same(session->calcBreachScore(b), m_result);
    }
    if (keepBreach)
        return;
    m_breachValid = m_resultValid = false;
    m_statValid = keepStat;
    m_holdValid = keepHold;
    _touch();
    emit statChanged();
    emit breachChanged();
    emit resultChanged();
    emit distanceBreachFromAAPChanged();
}

void Shot::_FChanged()
{
    m_breachValid = m_resultValid = m_holdValid = false;
    _touch();
    emit statChanged();
    emit breachChanged();
    emit resultChanged();
    emit distanceBreachFromAAPChanged();
}

void Shot::_controlIntervalChanged()
{
    m_statValid = m_holdValid = false;
    _touch();
    emit statChanged();
}

QPointF Shot::breach()
{
    if (!m_breachValid) {
        m_breach = m_session ? m_session->calcBreach(m_trace.data(), ushort(m_offset), m_phase, m_session->F())
                             : QPointF(NaN, NaN);
        m_breachValid = true;
    }
    return m_breach;
}

double Shot::result()
{
    if (!m_resultValid) {
        const QPointF point = breach();
        m_result = m_session ? m_session->calcBreachScore(point) : NaN;
        m_resultValid = true;
    }
    return m_result;
}

int Shot::breachDirection()
{
    // A missed shot has its breach from its trace like any other, so it points the same way.
    const QPointF point = breach();
    const double score = result();
    if (equal<double>(score, 10.9))
        return 0;
    if (std::isnan(point.x()) || std::isnan(point.y()))
        return 0;
    double c = polar_angle(0, 0, point.x(), point.y()) + TwoPi / 4 + TwoPi / 16;
    // An angle at (or, by rounding, just past) 2π belongs to the first sector again; a plain
    // "greater than" test let it through as a ninth direction.
    while (c >= TwoPi)
        c -= TwoPi;
    if (c < 0)
        c = 0;
    return std::min(int(c / TwoPi * 8), 7) + 1;
}

void Shot::_checkRecalcStat()
{
    if (!m_trace || m_statValid)
        return;
    Session* session = m_session.data();
    const int S = session ? session->sampleRate() : 0;
    const int R = session ? session->resampleRate() : 0;
    const double interval = session ? session->controlInterval1Sec() : NaN;

    m_averageAimingPoint = QPointF(0, 0);
    m_bounds = QRectF();
    // Without a sample rate the shot has no place among the display points: no measure.
    if (S == 0) {
        m_pathLength = m_pathLengthX = m_pathLengthY = m_pathLength250ms = NaN;
        return;
    }
    const QVector<QPointF> D = m_trace->samplesDisplay();
    const int s = int(qint64(m_offset) * R / S);
    m_statComplete = s >= 0 && s < D.size();
    m_statGeneration = m_trace->displayGeneration();
    m_statSampleRate = S;
    m_statResampleRate = R;
    m_statInterval = interval;
    const int W = int(R * interval);
    const int Q = int(R * 0.25);
    const int start = std::max(s - W, 0);
    const int end = std::min(std::max(s, 0), D.size() - 1);
    const int start250 = std::max(s - Q, 0);

    m_pathLength = m_pathLengthX = m_pathLengthY = m_pathLength250ms = 0;
    // A window cut to one point or to nothing (also a negative or NaN interval) has no steps.
    if (start >= end || start >= D.size())
        return;

    QPointF sum = D[start];
    double left = D[start].x(), top = D[start].y(), width = 0, height = 0;
    double path = 0, pathX = 0, pathY = 0, path250 = 0;
    for (int i = start + 1; i <= end; ++i) {
        const double dx = D[i].x() - D[i - 1].x();
        const double dy = D[i].y() - D[i - 1].y();
        const double h = std::hypot(dx, dy);
        path += h;
        pathX += std::abs(dx);
        pathY += std::abs(dy);
        if (i > start250)
            path250 += h;
        sum += D[i];
        const double x = D[i].x(), y = D[i].y();
        if (x < left) {
            width += left - x;
            left = x;
        } else if (x > left + width) {
            width = x - left;
        }
        if (y < top) {
            height += top - y;
            top = y;
        } else if (y > top + height) {
            height = y - top;
        }
    }
    const int n = end - start;
    const int m = end - start250;
    const double scale = double(W) / n;
    m_pathLength = path * scale;
    m_pathLengthX = pathX * scale;
    m_pathLengthY = pathY * scale;
    // No step inside the last 250 ms (a display rate below 4, or display points that end
    // before that window): the quarter-second speed is not a number rather than inf.
    m_pathLength250ms = (m > 0 && Q > 0) ? path250 * Q / m : NaN;
    m_averageAimingPoint = sum / (n + 1);
    m_bounds = QRectF(left, top, width, height);
    m_statValid = true;
}

void Shot::_checkRecalcHold()
{
    if (m_holdValid)
        return;
    for (int& h : m_hold)
        h = 0;
    Session* session = m_session.data();
    Trace* trace = m_trace.data();
    if (!session || !trace)
        return;
    const int W = int(session->sampleRate() * session->controlInterval1Sec());
    const int end = std::min(std::max(m_offset, 0), trace->count() - 1);
    const int start = std::max(m_offset - W, 0);
    if (start >= end)
        return;
    TargetDescriptor* target = session->targetDescriptor();
    if (!target)
        return;
    const QVector<qreal> rings = target->rings();
    if (rings.size() != 10)
        return;
    const double cal = session->caliber().toMM();
    _checkRecalcStat();
    const QPointF A = m_averageAimingPoint;
    m_holdF = session->F();
    m_holdTarget = target;
    m_holdRings = rings;
    m_holdCaliber = cal;

    auto squared = [cal](double diameter, double divisor) {
        if (std::isnan(diameter))
            return 0.0;
        const double r = (diameter / 2 + cal / 2) / divisor;
        return r * r;
    };
    const double r6 = squared(rings[5], 1);
    const double r9 = squared(rings[8], 1);
    const double r10 = squared(rings[9], 1);
    const double r10p5 = squared(rings[9], 2);

    int counts[6] = {};
    const int F = session->F();
    for (int i = start; i <= end; ++i) {
        const QPointF b = session->calcBreach(trace, ushort(i), NaN, F);
        const double I = b.x() * b.x() + b.y() * b.y();
        const double J = (b.x() - A.x()) * (b.x() - A.x()) + (b.y() - A.y()) * (b.y() - A.y());
        counts[Inside6aap] += J <= r6;
        counts[Inside9aap] += J <= r9;
        counts[Inside10] += I <= r10;
        counts[Inside10p5] += I <= r10p5;
        counts[Inside10aap] += J <= r10;
        counts[Inside10p5aap] += J <= r10p5;
    }
    const int total = end - start + 1;
    for (int k = 0; k < 6; ++k)
        m_hold[k] = counts[k] * 100 / total;
    m_holdValid = true;
}

double Shot::speed()
{
    _checkRecalcStat();
    return m_session ? m_pathLength / m_session->controlInterval1Sec() : NaN;
}

double Shot::speedX()
{
    _checkRecalcStat();
    return m_session ? m_pathLengthX / m_session->controlInterval1Sec() : NaN;
}

double Shot::speedY()
{
    _checkRecalcStat();
    return m_session ? m_pathLengthY / m_session->controlInterval1Sec() : NaN;
}

double Shot::speed250ms()
{
    _checkRecalcStat();
    return m_pathLength250ms * 4;
}

QPointF Shot::averageAimingPoint()
{
    _checkRecalcStat();
    return m_averageAimingPoint;
}

QRectF Shot::bounds()
{
    _checkRecalcStat();
    return m_bounds;
}

double Shot::distanceBreachFromAAP()
{
    const QPointF b = breach();
    _checkRecalcStat();
    return std::hypot(b.x() - m_averageAimingPoint.x(), b.y() - m_averageAimingPoint.y());
}

int Shot::holdInside6aap()
{
    _checkRecalcHold();
    return m_hold[Inside6aap];
}

int Shot::holdInside9aap()
{
    _checkRecalcHold();
    return m_hold[Inside9aap];
}

int Shot::holdInside10()
{
    _checkRecalcHold();
    return m_hold[Inside10];
}

int Shot::holdInside10p5()
{
    _checkRecalcHold();
    return m_hold[Inside10p5];
}

int Shot::holdInside10aap()
{
    _checkRecalcHold();
    return m_hold[Inside10aap];
}

int Shot::holdInside10p5aap()
{
    _checkRecalcHold();
    return m_hold[Inside10p5aap];
}

Session* Shot::session() const
{
    return m_session.data();
}
Serie* Shot::serie() const
{
    return m_serie.data();
}
Trace* Shot::trace() const
{
    return m_trace.data();
}

#include "moc_shot.cpp"
