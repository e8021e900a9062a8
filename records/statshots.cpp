#include "records/statshots.h"

#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Integer part toward zero; a score that is not a number adds nothing to an integer total.
inline int truncated(double v)
{
    return std::isfinite(v) ? int(v) : 0;
}

// Aiming times are differences of stored times, each far inside 64 bits, but a session may hold
// any number of shots: the total stops at the ends of the range instead of wrapping.
inline qint64 addSaturated(qint64 total, qint64 v)
{
    constexpr qint64 hi = std::numeric_limits<qint64>::max();
    constexpr qint64 lo = std::numeric_limits<qint64>::min();
    if (v > 0 && total > hi - v)
        return hi;
    if (v < 0 && total < lo - v)
        return lo;
    return total + v;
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
        // Settings that the shots measure with, read afresh by each shot without a change of its
        // own: the totals taken under the old ones are not kept.
        connect(session, &Session::FChanged, this, &StatShots::_forgetSums);
        connect(session, &Session::caliberChanged, this, &StatShots::_forgetSums);
        connect(session, &Session::targetDescriptorChanged, this, &StatShots::_forgetSums);
        connect(session, &Session::sampleRateChanged, this, &StatShots::_forgetSums);
        connect(session, &Session::resampleRateChanged, this, &StatShots::_forgetSums);
    }
    if (shots) {
        // The rows about to change are announced before the count moves, so the count's reaction
        // knows from which row the totals must be taken again.
        connect(shots, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int) { _rowsChangeFrom(first); });
        connect(shots, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int) { _rowsChangeFrom(first); });
        connect(shots, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                _rowsChangeFrom(std::min(first, to));
            });
        connect(shots, &QAbstractItemModel::modelAboutToBeReset, this, [this] { _rowsChangeFrom(0); });
        connect(shots, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { _rowsChangeFrom(0); });
        connect(shots, &QQmlObjectListModelBase::countChanged, this, &StatShots::_updateSums);
        connect(shots, &QQmlObjectListModelBase::countChanged, this, &StatShots::_updateGraphs);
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
    _forgetSums();
    kq::assignObject(this, m_session, session, &StatShots::sessionPreChanged, &StatShots::sessionChanged,
        &StatShots::sessionDestroyed);
}

void StatShots::sessionDestroyed()
{
    _forgetSums();
    m_session = nullptr;
    emit sessionChanged(nullptr);
}

void StatShots::set_shots(QQmlObjectListModel<Shot>* shots)
{
    _rowsChangeFrom(0);
    kq::assignObject(
        this, m_shots, shots, &StatShots::shotsPreChanged, &StatShots::shotsChanged, &StatShots::shotsDestroyed);
}

void StatShots::shotsDestroyed()
{
    _rowsChangeFrom(0);
    m_shots = nullptr;
    emit shotsChanged(nullptr);
}

void StatShots::_shotsDataChanged(const QModelIndex& topLeft)
{
    const int row = topLeft.isValid() ? topLeft.row() : 0;
    m_totalRows = std::min(m_totalRows, row);
    // A closed trace whose samples changed (trimmed, filtered anew) changes its shots' windows.
    _forgetCurveSums(row);
    // One appended sample makes a shot send four change signals, each a data change of the list;
    // the first one brings the sums up to date and the others would only add up the same values.
    if (m_sumsSettled && m_sumsStamp == Shot::changeStamp())
        return;
    _updateSums();
}

void StatShots::_shotsRearranged()
{
    m_sumsSettled = false;
}

void StatShots::_rowsChangeFrom(int row)
{
    row = std::max(row, 0);
    m_sumsSettled = false;
    m_totalRows = std::min(m_totalRows, row);
    _forgetCurveSums(row);
    // Rows appended at the end leave the rows already looked at as they were; any other change
    // has them all looked at again.
    if (row < m_watchedRows) {
        m_watchedRows = 0;
        m_liveTraces.clear();
    }
}

void StatShots::_forgetSums()
{
    m_sumsSettled = false;
    m_totalRows = 0;
    _forgetCurveSums(0);
}

void StatShots::_recalcSums()
{
    m_totalRows = 0;
    _updateSums();
}

void StatShots::_updateSums()
{
    m_sumsSettled = false;
    if (!m_session || !m_shots)
        return;
    const int rows = m_shots->count();
    m_totals.resize(rows + 1);
    for (int i = std::min(m_totalRows, rows); i < rows; ++i) {
        Totals t = m_totals.at(i);
        if (Shot* shot = m_shots->at(i)) {
            ++t.n;
            const double r = shot->result();
            t.result += r;
            t.resultInt += truncated(r);
            t.speed += shot->speed();
            t.speed250ms += shot->speed250ms();
            t.aimingTime = addSaturated(t.aimingTime, shot->aimingTime());
            t.point += shot->breach();
            t.distance += shot->distanceBreachFromAAP();
            t.hold[0] += shot->holdInside6aap();
            t.hold[1] += shot->holdInside9aap();
            t.hold[2] += shot->holdInside10();
            t.hold[3] += shot->holdInside10p5();
            t.hold[4] += shot->holdInside10aap();
            t.hold[5] += shot->holdInside10p5aap();
            t.settled = t.settled && shot->_cachesSettled();
        }
        m_totals[i + 1] = t;
    }
    m_totalRows = rows;
    // A copy: the change signals below may take the totals again.
    const Totals total = m_totals.at(rows);
    const int n = total.n;
    const bool settled = total.settled;
    const double result = total.result, speed = total.speed, speed250 = total.speed250ms, distance = total.distance;
    const int resultInt = total.resultInt;
    const qint64 aiming = total.aimingTime;
    const QPointF point = total.point;
    const int* hold = total.hold;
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
    m_watchedRows = 0;
    m_liveTraces.clear();
    _updateGraphs();
}

void StatShots::_updateGraphs()
{
    if (!m_session)
        return;
    if (m_shots) {
        const int rows = m_shots->count();
        for (int i = std::min(m_watchedRows, rows); i < rows; ++i) {
            Shot* shot = m_shots->at(i);
            Trace* trace = shot ? shot->trace() : nullptr;
            if (trace && !trace->readOnly() && !m_liveTraces.contains(trace)) {
                // Unique: a trace watched before the rows were looked at again is still connected.
                connect(
                    trace, &Trace::readOnlyChanged, this, &StatShots::_segmentReadonlyChanged, Qt::UniqueConnection);
                m_liveTraces.insert(trace, trace);
            }
        }
        m_watchedRows = rows;
    }
    bool live = false;
    for (auto it = m_liveTraces.begin(); it != m_liveTraces.end();) {
        if (it.value() && !it.value()->readOnly()) {
            live = true;
            break;
        }
        it = m_liveTraces.erase(it);
    }
    if (!live)
        _markCurves();
}

void StatShots::_segmentReadonlyChanged()
{
    if (auto* trace = qobject_cast<Trace*>(sender())) {
        disconnect(trace, &Trace::readOnlyChanged, this, &StatShots::_segmentReadonlyChanged);
        m_liveTraces.remove(trace);
    }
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
    _forgetCurveSums(0);
    m_coordinationDirty = m_timeShiftDirty = m_speedCurveDirty = false;
    emit curvesChanged();
}

void StatShots::_cleanup()
{
    m_sumsSettled = false;
    if (m_shots)
        m_shots->clear();
    _forgetCurveSums(0);
    m_coordination.clear();
    m_timeShift.clear();
    m_speedCurve.clear();
    m_coordinationDirty = m_timeShiftDirty = m_speedCurveDirty = false;
}

namespace {

// The display points around one shot, from the control interval before it to a third of a second
// after it; visit(points, index, first, last, slot) also gets the point's slot in the curve's grid.
template <typename Visit> void visitShotWindow(Shot* shot, int sampleRate, int resampleRate, int before, Visit visit)
{
    Trace* trace = shot ? shot->trace() : nullptr;
    if (!trace || sampleRate <= 0)
        return;
    const QVector<QPointF> points = trace->samplesDisplay();
    const int c = int(qint64(shot->offset()) * resampleRate / sampleRate);
    const int first = std::max(c - before, 0);
    const int last = std::min(c + resampleRate / 3, points.size() - 1);
    for (int i = first; i <= last; ++i)
        visit(points, i, first, last, i - (c - before));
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

void StatShots::_forgetCurveSums(int fromRow)
{
    for (CurveSums* sums : { &m_timeShiftSums, &m_coordinationSums, &m_speedSums }) {
        if (fromRow < sums->rows) {
            sums->rows = 0;
            sums->sums.clear();
            sums->counts.clear();
        }
    }
}

template <typename Add> void StatShots::_addUp(CurveSums& kept, const CurveSums::Key& key, int size, Add add)
{
    if (!(kept.key == key) || kept.sums.size() != size) {
        kept.key = key;
        kept.rows = 0;
        kept.sums.fill(0.0, size);
        kept.counts.fill(0, size);
    }
    const int rows = m_shots ? m_shots->count() : 0;
    int row = std::min(kept.rows, rows);
    // Shots whose traces are closed are added for good; a shot on a trace still being recorded
    // (and every one after it) only into this build, as its window may still grow.
    for (; row < rows; ++row) {
        Shot* shot = m_shots->at(row);
        Trace* trace = shot ? shot->trace() : nullptr;
        if (trace && !trace->readOnly())
            break;
        add(shot, kept.sums, kept.counts);
        kept.rows = row + 1;
    }
    m_buildSums = kept.sums;
    m_buildCounts = kept.counts;
    for (; row < rows; ++row)
        add(m_shots->at(row), m_buildSums, m_buildCounts);
}

QVector<QPointF> StatShots::_buildTimeShift()
{
    const int R = m_session->sampleRate();
    const int N = gridSize(R, m_session->controlInterval2Sec());
    if (N == 0)
        return {};
    const int A = R * m_session->controlInterval2Sec();
    const int F = m_session->F();
    _addUp(m_timeShiftSums, { R, R, A, F }, N, [&](Shot* shot, QVector<double>& sums, QVector<int>&) {
        Trace* trace = shot ? shot->trace() : nullptr;
        if (!trace || trace->count() == 0)
            return;
        const int c = shot->offset();
        const int first = std::max(c - A, 0);
        const int last = std::min(c + R / 3, trace->count() - 1);
        for (int i = first; i <= last; ++i) {
            const double phase = i == c ? shot->phase() : std::numeric_limits<double>::quiet_NaN();
            const double score = m_session->calcBreachScore(m_session->calcBreach(trace, ushort(i), phase, F));
            if (!std::isnan(score))
                sums[i - (c - A)] += truncated(score);
        }
    });
    QVector<QPointF> curve(N);
    for (int k = 0; k < N; ++k)
        curve[k] = QPointF(double(k - A) / R, m_buildSums[k]);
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
    _addUp(m_coordinationSums, { S, R, A, 0 }, N, [&](Shot* shot, QVector<double>& sums, QVector<int>& counts) {
        visitShotWindow(shot, S, R, A, [&](const QVector<QPointF>& D, int i, int, int, int k) {
            sums[k] += std::hypot(D[i].x(), D[i].y());
            counts[k] += 1;
        });
    });
    QVector<QPointF> curve(N);
    for (int k = 0; k < N; ++k)
        curve[k] = QPointF(double(k - A) / R, m_buildCounts[k] ? m_buildSums[k] / m_buildCounts[k] : 0.0);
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
    _addUp(m_speedSums, { S, R, A, 0 }, N, [&](Shot* shot, QVector<double>& sums, QVector<int>& counts) {
        visitShotWindow(shot, S, R, A, [&](const QVector<QPointF>& D, int i, int first, int last, int k) {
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
    });
    QVector<QPointF> curve(N);
    for (int k = 0; k < N; ++k) {
        const int count = m_buildCounts[k];
        curve[k] = QPointF(double(k - A) / R, count ? m_buildSums[k] / (double(count) * step / R) : 0.0);
    }
    return curve;
}

Session* StatShots::session() const
{
    return m_session.data();
}

#include "moc_statshots.cpp"
