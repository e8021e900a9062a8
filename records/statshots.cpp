#include "records/statshots.h"

#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/property.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Integer part toward zero; a score that is not a number adds nothing to an integer total.
inline int truncated(double v)
{
    return std::isfinite(v) ? int(v) : 0;
}

} // namespace

StatShots::StatShots(QObject* parent, Session* session, QQmlObjectListModel<Shot>* shots)
    : QObject(parent)
{
    set_session(session);
    set_shots(shots);
    if (session) {
        connect(session, &Session::controlInterval1SecChanged, this, &StatShots::_recalcSums);
        connect(session, &Session::controlInterval2SecChanged, this, &StatShots::_recalcGraphs);
        connect(session, &Session::FChanged, this, &StatShots::_recalcGraphs);
    }
    if (shots) {
        connect(shots, &QQmlObjectListModelBase::countChanged, this, &StatShots::_recalcSums);
        connect(shots, &QQmlObjectListModelBase::countChanged, this, &StatShots::_recalcGraphs);
        connect(shots, &QAbstractItemModel::dataChanged, this, &StatShots::_shotsDataChanged);
        // Rows that move or are replaced without a count change alter the order of the sums.
        connect(shots, &QAbstractItemModel::rowsInserted, this, &StatShots::_shotsRearranged);
        connect(shots, &QAbstractItemModel::rowsRemoved, this, &StatShots::_shotsRearranged);
        connect(shots, &QAbstractItemModel::rowsMoved, this, &StatShots::_shotsRearranged);
        connect(shots, &QAbstractItemModel::modelReset, this, &StatShots::_shotsRearranged);
        connect(shots, &QAbstractItemModel::layoutChanged, this, &StatShots::_shotsRearranged);
    }
    _recalcSums();
}

StatShots::~StatShots()
{
    _cleanup();
}

QQmlObjectListModelBase* StatShots::shotsModel() const
{
    return m_shots.data();
}

void StatShots::set_session(Session* session)
{
    m_sumsSettled = false;
    kq::assignObject(this, m_session, session, &StatShots::sessionPreChanged, &StatShots::sessionChanged,
        &StatShots::sessionDestroyed);
}

void StatShots::sessionDestroyed()
{
    m_sumsSettled = false;
    m_session = nullptr;
    emit sessionChanged(nullptr);
}

void StatShots::set_shots(QQmlObjectListModel<Shot>* shots)
{
    m_sumsSettled = false;
    kq::assignObject(
        this, m_shots, shots, &StatShots::shotsPreChanged, &StatShots::shotsChanged, &StatShots::shotsDestroyed);
}

void StatShots::shotsDestroyed()
{
    m_sumsSettled = false;
    m_shots = nullptr;
    emit shotsChanged(nullptr);
}

void StatShots::_shotsDataChanged()
{
    // One appended sample makes a shot send four change signals, each a data change of the list;
    // the first one brings the sums up to date and the others would only add up the same values.
    if (m_sumsSettled && m_sumsStamp == Shot::changeStamp())
        return;
    _recalcSums();
}

void StatShots::_shotsRearranged()
{
    m_sumsSettled = false;
}

void StatShots::_recalcSums()
{
    m_sumsSettled = false;
    if (!m_session || !m_shots)
        return;
    bool settled = true;
    double result = 0, speed = 0, speed250 = 0, distance = 0;
    int resultInt = 0;
    qint64 aiming = 0;
    QPointF point(0, 0);
    int hold[6] = {};
    int n = 0;
    for (int i = 0; i < m_shots->count(); ++i) {
        Shot* shot = m_shots->at(i);
        if (!shot)
            continue;
        ++n;
        const double r = shot->result();
        result += r;
        resultInt += truncated(r);
        speed += shot->speed();
        speed250 += shot->speed250ms();
        aiming += shot->aimingTime();
        point += shot->breach();
        distance += shot->distanceBreachFromAAP();
        hold[0] += shot->holdInside6aap();
        hold[1] += shot->holdInside9aap();
        hold[2] += shot->holdInside10();
        hold[3] += shot->holdInside10p5();
        hold[4] += shot->holdInside10aap();
        hold[5] += shot->holdInside10p5aap();
        settled = settled && shot->_cachesSettled();
    }
    // Taken before the change signals below: a slot that invalidates a shot moves the stamp on.
    const quint64 stamp = Shot::changeStamp();
    Sums s;
    s.result = result;
    s.resultInt = resultInt;
    if (n > 0) {
        s.averageSpeed = speed / n;
        s.averageSpeed250ms = speed250 / n;
        s.averageAimingTimeMs = aiming / n;
        s.averageShotPoint = point / n;
        s.averageDistanceBreachFromAAP = distance / n;
        for (int k = 0; k < 6; ++k)
            s.averageHold[k] = hold[k] / n;
    } else {
        s.averageSpeed = s.averageSpeed250ms = s.averageDistanceBreachFromAAP = NaN;
        s.averageAimingTimeMs = 0;
        s.averageShotPoint = QPointF(NaN, NaN);
        for (int& h : s.averageHold)
            h = 0;
    }
    // A mean that is not a number counts as changed on every recomputation, so sums holding one
    // are never taken as settled.
    m_sumsStamp = stamp;
    m_sumsSettled = settled && !std::isnan(s.result) && !std::isnan(s.averageSpeed) && !std::isnan(s.averageSpeed250ms)
        && !std::isnan(s.averageShotPoint.x()) && !std::isnan(s.averageShotPoint.y())
        && !std::isnan(s.averageDistanceBreachFromAAP);
    _store(s);
}

void StatShots::_store(const Sums& s)
{
    if (kq::assign(m_result, s.result))
        emit resultChanged(m_result);
    if (kq::assign(m_resultInt, s.resultInt))
        emit resultIntChanged(m_resultInt);
    if (kq::assign(m_averageSpeed, s.averageSpeed))
        emit averageSpeedChanged(m_averageSpeed);
    if (kq::assign(m_averageSpeed250ms, s.averageSpeed250ms))
        emit averageSpeed250msChanged(m_averageSpeed250ms);
    if (kq::assign(m_averageAimingTimeMs, s.averageAimingTimeMs))
        emit averageAimingTimeMsChanged(m_averageAimingTimeMs);
    if (kq::assign(m_averageShotPoint, s.averageShotPoint))
        emit averageShotPointChanged(m_averageShotPoint);
    if (kq::assign(m_averageDistanceBreachFromAAP, s.averageDistanceBreachFromAAP))
        emit averageDistanceBreachFromAAPChanged(m_averageDistanceBreachFromAAP);
    if (kq::assign(m_averageHold[0], s.averageHold[0]))
        emit averageHoldInside6aapChanged(m_averageHold[0]);
    if (kq::assign(m_averageHold[1], s.averageHold[1]))
        emit averageHoldInside9aapChanged(m_averageHold[1]);
    if (kq::assign(m_averageHold[2], s.averageHold[2]))
        emit averageHoldInside10Changed(m_averageHold[2]);
    if (kq::assign(m_averageHold[3], s.averageHold[3]))
        emit averageHoldInside10p5Changed(m_averageHold[3]);
    if (kq::assign(m_averageHold[4], s.averageHold[4]))
        emit averageHoldInside10aapChanged(m_averageHold[4]);
    if (kq::assign(m_averageHold[5], s.averageHold[5]))
        emit averageHoldInside10p5aapChanged(m_averageHold[5]);
}

void StatShots::_markCurves()
{
    m_coordinationDirty = m_timeShiftDirty = m_speedCurveDirty = true;
    emit curvesChanged();
}

void StatShots::_recalcGraphs()
{
    if (!m_session)
        return;
    bool live = false;
    if (m_shots) {
        for (int i = 0; i < m_shots->count(); ++i) {
            Shot* shot = m_shots->at(i);
            Trace* trace = shot ? shot->trace() : nullptr;
            if (trace && !trace->readOnly()) {
                connect(
                    trace, &Trace::readOnlyChanged, this, &StatShots::_segmentReadonlyChanged, Qt::UniqueConnection);
                live = true;
            }
        }
    }
    if (!live)
        _markCurves();
}

void StatShots::_segmentReadonlyChanged()
{
    if (auto* trace = qobject_cast<Trace*>(sender()))
        disconnect(trace, &Trace::readOnlyChanged, this, &StatShots::_segmentReadonlyChanged);
    _markCurves();
}

void StatShots::reset()
{
    m_sumsSettled = false;
    Sums s;
    s.result = 0;
    s.resultInt = 0;
    s.averageSpeed = s.averageSpeed250ms = s.averageDistanceBreachFromAAP = NaN;
    s.averageAimingTimeMs = 0;
    s.averageShotPoint = QPointF(NaN, NaN);
    for (int& h : s.averageHold)
        h = 0;
    _store(s);
    m_coordination.clear();
    m_timeShift.clear();
    m_speedCurve.clear();
    m_coordinationDirty = m_timeShiftDirty = m_speedCurveDirty = false;
    emit curvesChanged();
}

void StatShots::_cleanup()
{
    m_sumsSettled = false;
    if (m_shots)
        m_shots->clear();
    m_coordination.clear();
    m_timeShift.clear();
    m_speedCurve.clear();
    m_coordinationDirty = m_timeShiftDirty = m_speedCurveDirty = false;
}

namespace {

// Walks the display points around every shot, from the control interval before it to a third of
// a second after it; visit(points, index, first, last, slot) also gets the point's slot in the
// curve's grid.
template <typename Visit>
void forEachShotWindow(
    const QQmlObjectListModel<Shot>* shots, int sampleRate, int resampleRate, int before, Visit visit)
{
    if (!shots || sampleRate <= 0)
        return;
    for (int s = 0; s < shots->count(); ++s) {
        Shot* shot = shots->at(s);
        Trace* trace = shot ? shot->trace() : nullptr;
        if (!trace)
            continue;
        const QVector<QPointF> points = trace->samplesDisplay();
        const int c = int(qint64(shot->offset()) * resampleRate / sampleRate);
        const int first = std::max(c - before, 0);
        const int last = std::min(c + resampleRate / 3, points.size() - 1);
        for (int i = first; i <= last; ++i)
            visit(points, i, first, last, i - (c - before));
    }
}

} // namespace

int StatShots::gridSize(int rate, int controlInterval2Sec)
{
    if (rate <= 0)
        return 0;
    const qint64 n = qint64(rate) * controlInterval2Sec + rate / 3 + 1;
    return n > 0 && n < (1 << 24) ? int(n) : 0;
}

QVector<QPointF> StatShots::timeShiftCurve()
{
    if (m_session && m_timeShiftDirty) {
        m_timeShift = _buildTimeShift();
        m_timeShiftDirty = false;
    }
    return m_timeShift;
}

QVector<QPointF> StatShots::coordinationCurve()
{
    if (m_session && m_coordinationDirty) {
        m_coordination = _buildCoordination();
        m_coordinationDirty = false;
    }
    return m_coordination;
}

QVector<QPointF> StatShots::speedCurve()
{
    if (m_session && m_speedCurveDirty) {
        m_speedCurve = _buildSpeed();
        m_speedCurveDirty = false;
    }
    return m_speedCurve;
}

QVector<QPointF> StatShots::_buildTimeShift()
{
    const int R = m_session->sampleRate();
    const int N = gridSize(R, m_session->controlInterval2Sec());
    if (N == 0)
        return {};
    const int A = R * m_session->controlInterval2Sec();
    QVector<double> sums(N, 0.0);
    const int F = m_session->F();
    if (m_shots) {
        for (int s = 0; s < m_shots->count(); ++s) {
            Shot* shot = m_shots->at(s);
            Trace* trace = shot ? shot->trace() : nullptr;
            if (!trace || trace->count() == 0)
                continue;
            const int c = shot->offset();
            const int first = std::max(c - A, 0);
            const int last = std::min(c + R / 3, trace->count() - 1);
            for (int i = first; i <= last; ++i) {
                const double phase = i == c ? shot->phase() : std::numeric_limits<double>::quiet_NaN();
                const double score = m_session->calcBreachScore(m_session->calcBreach(trace, ushort(i), phase, F));
                if (!std::isnan(score))
                    sums[i - (c - A)] += truncated(score);
            }
        }
    }
    QVector<QPointF> curve(N);
    for (int k = 0; k < N; ++k)
        curve[k] = QPointF(double(k - A) / R, sums[k]);
    return curve;
}

QVector<QPointF> StatShots::_buildCoordination()
{
    const int S = m_session->sampleRate();
    const int R = m_session->resampleRate();
    const int N = gridSize(R, m_session->controlInterval2Sec());
    if (N == 0)
        return {};
    const int A = R * m_session->controlInterval2Sec();
    QVector<double> sums(N, 0.0);
    QVector<int> counts(N, 0);
    forEachShotWindow(m_shots.data(), S, R, A, [&](const QVector<QPointF>& D, int i, int, int, int k) {
        sums[k] += std::hypot(D[i].x(), D[i].y());
        counts[k] += 1;
    });
    QVector<QPointF> curve(N);
    for (int k = 0; k < N; ++k)
        curve[k] = QPointF(double(k - A) / R, counts[k] ? sums[k] / counts[k] : 0.0);
    return curve;
}

QVector<QPointF> StatShots::_buildSpeed()
{
    const int S = m_session->sampleRate();
    const int R = m_session->resampleRate();
    const int N = gridSize(R, m_session->controlInterval2Sec());
    if (N == 0)
        return {};
    const int A = R * m_session->controlInterval2Sec();
    const int step = std::max(R / 25, 1);
    QVector<double> sums(N, 0.0);
    QVector<int> counts(N, 0);
    forEachShotWindow(m_shots.data(), S, R, A, [&](const QVector<QPointF>& D, int i, int first, int last, int k) {
        // The speed at a point is measured over the step before it, or after it at the window's start.
        int a, b;
        if (i - first < step) {
            a = i;
            b = i + step;
            if (b > last) {
                a = std::max(last - step, first);
                b = last;
            }
        } else {
            a = i - step;
            b = i;
        }
        // A window of a single point has no distance to measure a speed over.
        if (a == b)
            return;
        sums[k] += std::hypot(D[b].x() - D[a].x(), D[b].y() - D[a].y()) / std::abs(b - a) * step;
        counts[k] += 1;
    });
    QVector<QPointF> curve(N);
    for (int k = 0; k < N; ++k)
        curve[k] = QPointF(double(k - A) / R, counts[k] ? sums[k] / (double(counts[k]) * step / R) : 0.0);
    return curve;
}

Session* StatShots::session() const
{
    return m_session.data();
}

#include "moc_statshots.cpp"
