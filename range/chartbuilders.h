#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPointF>
#include <QVector>

class ChartAxis;
class ChartCurve;
class ChartState;
class Session;
class Shot;
class TargetDescriptor;

// The marks of the shared time axis (seconds relative to a shot) for each span of whole seconds
// before the shot; built on first use and kept for the life of the process.
const QMap<int, QVector<double>>& horizontalMarkTable();

// Appends the marks of the table row for `seconds` to the axis's grid; a span without a row gives
// no marks.
void fillHorizontalAxis(ChartAxis* axis, int seconds);

// The builders of the four charts of a shooting window. They only fill the chart objects; the
// range decides when to call them and hands in what they read of the application: the span
// before the shot (the second control interval), the labels' font and the chart's colour.
namespace charts {

struct Look {
    int seconds = 1;
    QFont font;
    QColor color;
};

enum class Outcome {
    Reset, // a missing input emptied the chart
    Unchanged, // the input is not complete yet; the chart keeps what it shows
    Built,
};

// Empties the curve list and the vertical marks, and the horizontal marks too when asked; axes
// that do not exist are skipped. Returns whether anything was removed.
bool reset(ChartState* state, bool clearHorizontal);

// Creates missing axes, sets the time axis's span and marks when it has none, and the labels'
// font on every build so that a new base font reaches the charts.
void prepareAxes(ChartState* state, const Look& look);

// The chart's one curve, created (filled below) when the list is empty.
ChartCurve* curve(ChartState* state);

// One mark per present ring at the ring's radius, labelled with the ring's score.
void appendRingMarks(ChartAxis* axis, const TargetDescriptor* target);

// The top of a distance-like vertical axis for a largest plotted value: capped at half the larger
// side of the target's world and, on a ten-ring target, raised to the nearest ring of 8 to 1.
double verticalTop(const TargetDescriptor* target, double largest);

// The largest y of the points up to the shot (x <= 0), NaN skipped; 0 when there is none.
double largestBeforeShot(const QVector<QPointF>& points);

// Distance of the aiming point from the centre around the selected shot, one value per display
// sample, NaN where the trace has no sample; x in seconds relative to the shot.
QVector<QPointF> distanceCurve(Session* session, Shot* shot, int seconds);

// Each build ends with stateChanged() of the state when it built the chart, and also when a
// missing input removed what the chart showed, so that a painted chart never keeps stale curves.
Outcome buildDistance(ChartState* state, Session* session, Shot* shot, const Look& look);
Outcome buildCoordination(ChartState* state, Session* session, const Look& look);
Outcome buildTimeShift(ChartState* state, Session* session, const Look& look);
Outcome buildSpeed(ChartState* state, Session* session, const Look& look);

// The same builds from a given statistics curve, for callers that hold the curve already.
Outcome fillCoordination(
    ChartState* state, const TargetDescriptor* target, const QVector<QPointF>& points, const Look& look);
Outcome fillTimeShift(ChartState* state, const QVector<QPointF>& points, const Look& look);
Outcome fillSpeed(ChartState* state, const QVector<QPointF>& points, const Look& look);

} // namespace charts
