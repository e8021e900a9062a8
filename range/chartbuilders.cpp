/*
 * Fills a ChartState with the axes, the one curve and the grid marks of four charts. One chart
 * shows how far the display samples lie from the centre around one shot; the other three show
 * curves taken from a session's statistics. Each build function checks its inputs, and when one is
 * missing it clears the curves and the vertical grid through resetForMissingInput and reports
 * Reset. Otherwise prepareAxes creates or updates both axes, curve() reuses the first curve, the
 * points get one colour, the vertical range is set and stateChanged is emitted once. State carries
 * over between builds: a non-empty horizontal grid fixes that axis, and ring marks go only into an
 * empty vertical grid.
 */
#include "range/chartbuilders.h"

#include "items/chart.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double kSecondsAfterShot = 0.3;
// More points than any aiming can fill: a hand-edited span this long is refused, not allocated.
constexpr qint64 kMaxDistancePoints = qint64(1) << 22;

QVector<ChartCurvePoint> coloured(const QVector<QPointF>& points, const QColor& color)
{
    QVector<ChartCurvePoint> out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out.append(ChartCurvePoint { p.x(), p.y(), color });
    return out;
}

void finish(ChartState* state)
{
    emit state->stateChanged();
}

// The number of distance values for a display rate and a span: the span before the shot, the
// shot's own sample, and 0.3 s after it.
qint64 distancePointCount(int R, int seconds)
{
    // With R = 100 and 2 seconds this gives 200 + 30 + 1 = 231 values; a negative total gives 0.
    return std::max<qint64>(0, qint64(R) * seconds + qint64(R * kSecondsAfterShot) + 1);
}

charts::Outcome resetForMissingInput(ChartState* state)
{
    // stateChanged goes out only when the reset removed something, so repeated missing input does
    // not notify again; the outcome is Reset either way.
    if (charts::reset(state, false))
        finish(state);
    return charts::Outcome::Reset;
}

} // namespace

const QMap<int, QVector<double>>& horizontalMarkTable()
{
    static const QMap<int, QVector<double>> table {
        { 1, { -1.0, -0.5, 0.3 } },
        { 2, { -2.0, -1.0, 0.3 } },
        { 3, { -3.0, -2.0, -1.0, 0.3 } },
        { 4, { -4.0, -3.0, -2.0, -1.0, 0.3 } },
        { 5, { -5.0, -4.0, -3.0, -2.0, -1.0, 0.3 } },
    };
    return table;
}

void fillHorizontalAxis(ChartAxis* axis, int seconds)
{
    if (!axis)
        return;
    const auto& table = horizontalMarkTable();
    // Only spans of 1 to 5 seconds have marks, and any other span leaves the grid empty; 3
    // seconds, for example, gives -3.0, -2.0, -1.0 and 0.3.
    const auto row = table.constFind(seconds);
    if (row == table.constEnd())
        return;
    ChartAxisGridItem* last = nullptr;
    for (double x : *row) {
        auto* mark = new ChartAxisGridItem();
        mark->set_value(x);
        mark->set_label(QString::number(x, 'f', 1));
        // The outer labels stay inside the chart: the first starts at its mark, the last ends there.
        if (!last)
            mark->set_horizontalAlignment(Qt::AlignLeft);
        axis->grid()->append(mark);
        last = mark;
    }
    if (last)
        last->set_horizontalAlignment(Qt::AlignRight);
}

namespace charts {

bool reset(ChartState* state, bool clearHorizontal)
{
    // Reports whether any curve or mark was there to remove; the horizontal grid is kept unless
    // clearHorizontal asks for it.
    bool removed = !state->curves()->isEmpty();
    state->curves()->clear();
    if (ChartAxis* y = state->axisY()) {
        removed = removed || !y->grid()->isEmpty();
        y->grid()->clear();
    }
    if (clearHorizontal) {
        if (ChartAxis* x = state->axisX()) {
            removed = removed || !x->grid()->isEmpty();
            x->grid()->clear();
        }
    }
    return removed;
}

void prepareAxes(ChartState* state, const Look& look)
{
    const QColor black(QStringLiteral("black"));
    if (!state->axisX())
        state->set_axisX(new ChartAxis(state));
    ChartAxis* x = state->axisX();
    // Range, alignment and colour are set only while the grid is empty, so a changed look.seconds
    // reaches an axis that already has marks only after reset(state, true) empties them.
    if (x->grid()->isEmpty()) {
        x->set_alignment(Qt::AlignBottom);
        x->set_min(-look.seconds);
        x->set_max(kSecondsAfterShot);
        x->set_labelsColor(black);
    }
    x->set_labelsFont(look.font);
    if (!state->axisY()) {
        auto* y = new ChartAxis(state);
        y->set_pos(0);
        y->set_labelsColor(black);
        state->set_axisY(y);
    }
    state->axisY()->set_labelsFont(look.font);
    if (x->grid()->isEmpty())
        fillHorizontalAxis(x, look.seconds);
}

ChartCurve* curve(ChartState* state)
{
    if (state->curves()->isEmpty()) {
        auto* c = new ChartCurve();
        c->set_fill(true);
        state->curves()->append(c);
    }
    ChartCurve* c = state->curves()->first();
    c->set_fill(true);
    return c;
}

void appendRingMarks(ChartAxis* axis, const TargetDescriptor* target)
{
    const QVector<qreal> rings = target->rings();
    for (int i = 0; i < rings.size(); ++i) {
        // A missing ring adds no mark but keeps its number, so the labels stay 1 for the first
        // ring, 2 for the second, and so on.
        if (std::isnan(rings.at(i)))
            continue;
        auto* mark = new ChartAxisGridItem();
        mark->set_value(rings.at(i) * 0.5);
        mark->set_label(QString::number(i + 1));
        axis->grid()->append(mark);
    }
}

double verticalTop(const TargetDescriptor* target, double largest)
{
    const QRectF world = target->world();
    // The frame starts at the largest value before the shot, capped at half the larger side of the
    // target's world.
    double m = std::min(largest, 0.5 * std::max(world.width(), world.height()));
    const QVector<qreal> rings = target->rings();
    if (rings.size() == 10) {
        // Rings 9 and 10 are too close to the centre to frame a hold; ring 8 outwards only.
        for (int i = 7; i >= 0; --i) {
            const double radius = rings.at(i) * 0.5;
            // Scanning from ring 8 towards ring 1, the first radius that reaches m becomes the
            // top; if none does, m stays.
            if (!std::isnan(radius) && radius >= m) {
                m = radius;
                break;
            }
        }
    }
    return m;
}

double largestBeforeShot(const QVector<QPointF>& points)
{
    double m = 0;
    for (const QPointF& p : points) {
        // Only points at or before the shot count, NaN gaps are skipped, and the result is never
        // below 0.
        if (p.x() <= 0 && !std::isnan(p.y()) && p.y() > m)
            m = p.y();
    }
    return m;
}

QVector<QPointF> distanceCurve(Session* session, Shot* shot, int seconds)
{
    Trace* trace = shot->trace();
    const int R = session->resampleRate();
    const int F = session->sampleRate();
    if (!trace || R == 0 || F == 0)
        return {};
    const qint64 G = qint64(R) * seconds;
    const qint64 n = distancePointCount(R, seconds);
    if (n > kMaxDistancePoints)
        return {};
    const QVector<QPointF> display = trace->samplesDisplay();
    // The offset counts raw sensor samples; the display runs at its own rate.
    const qint64 p = qint64(shot->offset()) * R / F;
    QVector<QPointF> points(static_cast<int>(n));
    for (qint64 j = 0; j < n; ++j) {
        // With p = 300, R = 100 and 2 seconds, j = 0 reads sample 100 at x = -2.0 and j = 200
        // reads the shot's sample at x = 0; indexes outside the display leave NaN.
        const qint64 index = p - G + j;
        double value = std::numeric_limits<double>::quiet_NaN();
        if (index >= 0 && index < display.size()) {
            const QPointF& s = display.at(int(index));
            value = std::sqrt(s.x() * s.x() + s.y() * s.y());
        }
        points[int(j)] = QPointF(double(j - G) / R, value);
    }
    return points;
}

Outcome buildDistance(ChartState* state, Session* session, Shot* shot, const Look& look)
{
    if (!session || !session->targetDescriptor() || !shot || !shot->trace())
        return resetForMissingInput(state);
    // A stored or imported session may carry no rate; without both rates the shot has no place
    // among the display samples.
    if (session->resampleRate() == 0 || session->sampleRate() == 0)
        return resetForMissingInput(state);
    // This is checked here as well, so an oversized span resets the chart rather than drawing an
    // empty curve.
    if (distancePointCount(session->resampleRate(), look.seconds) > kMaxDistancePoints)
        return resetForMissingInput(state);
    // A trace that is not read-only leaves axes and curve as they are and reports Unchanged.
    if (!shot->trace()->readOnly())
        return Outcome::Unchanged;
    const TargetDescriptor* target = session->targetDescriptor();
    prepareAxes(state, look);
    if (state->axisY()->grid()->isEmpty())
        appendRingMarks(state->axisY(), target);
    ChartCurve* c = curve(state);
    const QVector<QPointF> points = distanceCurve(session, shot, look.seconds);
    c->set_points(coloured(points, look.color));
    state->axisY()->set_max(verticalTop(target, largestBeforeShot(points)));
    finish(state);
    return Outcome::Built;
}

Outcome fillCoordination(
    ChartState* state, const TargetDescriptor* target, const QVector<QPointF>& points, const Look& look)
{
    prepareAxes(state, look);
    if (state->axisY()->grid()->isEmpty())
        appendRingMarks(state->axisY(), target);
    curve(state)->set_points(coloured(points, look.color));
    state->axisY()->set_max(verticalTop(target, largestBeforeShot(points)));
    finish(state);
    return Outcome::Built;
}

Outcome buildCoordination(ChartState* state, Session* session, const Look& look)
{
    if (!session || !session->targetDescriptor() || !session->stat())
        return resetForMissingInput(state);
    return fillCoordination(state, session->targetDescriptor(), session->stat()->coordinationCurve(), look);
}

Outcome fillTimeShift(ChartState* state, const QVector<QPointF>& points, const Look& look)
{
    int top = 0;
    int bottom = INT_MAX;
    bool any = false;
    for (const QPointF& p : points) {
        // Only points at or before the shot decide the range; top starts at 0, so it never falls
        // below 0.
        if (p.x() > 0 || std::isnan(p.y()))
            continue;
        any = true;
        top = std::max(top, int(std::ceil(p.y())));
        bottom = std::min(bottom, int(p.y()));
    }
    // Nothing before the shot to scale by: an empty chart rather than an inverted range.
    if (!any)
        return resetForMissingInput(state);
    prepareAxes(state, look);
    ChartAxis* y = state->axisY();
    // The time-shift marks are rebuilt on every call, replacing any ring marks.
    y->grid()->clear();
    curve(state)->set_points(coloured(points, look.color));
    // For example, values from 3.2 to 17.6 give top 18 and bottom 3, rounded to 20 and 0, with a
    // step of 2 and marks 2, 4, ... 20. Equal ends such as 5 and 5 become 10 and 5, with step 1.
    if (top == bottom)
        top = top + 1;
    if (top % 5 != 0)
        top = (top / 5) * 5 + 5;
    bottom = (bottom / 5) * 5;
    const int step = std::max(1, (top - bottom) / 10);
    for (int v = bottom + step; v <= top; v += step) {
        auto* mark = new ChartAxisGridItem();
        mark->set_value(v);
        mark->set_label(QString::number(v));
        y->grid()->append(mark);
    }
    y->set_min(bottom);
    y->set_max(top);
    finish(state);
    return Outcome::Built;
}

Outcome buildTimeShift(ChartState* state, Session* session, const Look& look)
{
    if (!session || !session->targetDescriptor() || !session->stat())
        return resetForMissingInput(state);
    return fillTimeShift(state, session->stat()->timeShiftCurve(), look);
}

Outcome fillSpeed(ChartState* state, const QVector<QPointF>& points, const Look& look)
{
    prepareAxes(state, look);
    curve(state)->set_points(coloured(points, look.color));
    const double largest = largestBeforeShot(points);
    ChartAxis* y = state->axisY();
    y->grid()->clear();
    // For example, a largest value of 47 gives top 60 and marks every 6; anything up to 20,
    // including no value at all, gives top 20 with marks every 2.
    const int k = int(std::ceil(largest / 20.0));
    const int top = std::max(20, k * 20);
    y->set_max(top);
    const double step = top / 10.0;
    // Counted rather than summed, so that the last mark lands on the top exactly.
    for (int i = 1; i * step <= top; ++i) {
        const double v = i * step;
        auto* mark = new ChartAxisGridItem();
        mark->set_value(v);
        mark->set_label(QString::number(v, 'g', 6));
        y->grid()->append(mark);
    }
    finish(state);
    return Outcome::Built;
}

Outcome buildSpeed(ChartState* state, Session* session, const Look& look)
{
    if (!session || !session->stat())
        return resetForMissingInput(state);
    return fillSpeed(state, session->stat()->speedCurve(), look);
}

} // namespace charts
