// The range's four charts (distance, coordination, time shift, speed): rebuilt from the current
// session and the selected shot, in the application's chart colours and font.
#include "app/appstyle.h"
#include "range/chartbuilders.h"
#include "range/rangedata.h"
#include "range/rangeservices.h"

namespace {

// Each chart passes a pointer to one StyleColors getter, so the four charts share this one setup
// and differ only in colour. The seconds value comes from AppData, or is 1 when there is no
// AppData instance. Without a style, the font and colour stay at the Look's defaults.
charts::Look chartLook(QColor (StyleColors::*token)() const)
{
    charts::Look look;
    AppData* app = AppData::instance();
    look.seconds = app ? app->controlInterval2Sec() : 1;
    if (AppStyle* style = rangeservices::style()) {
        look.font = style->smallFont();
        look.color = (style->colors()->*token)();
    }
    return look;
}

} // namespace

// Each reset helper does nothing while its chart has no state object, so these may be called
// before the charts exist.
void RangeData::_resetDistanceChartState(bool clearHorizontal)
{
    if (m_distanceChartState)
        charts::reset(m_distanceChartState.data(), clearHorizontal);
}

void RangeData::_resetCoordinationChartState(bool clearHorizontal)
{
    if (m_coordinationChartState)
        charts::reset(m_coordinationChartState.data(), clearHorizontal);
}

void RangeData::_resetTimeShiftChartState(bool clearHorizontal)
{
    if (m_timeShiftChartState)
        charts::reset(m_timeShiftChartState.data(), clearHorizontal);
}

void RangeData::_resetSpeedChartState(bool clearHorizontal)
{
    if (m_speedChartState)
        charts::reset(m_speedChartState.data(), clearHorizontal);
}

// Only the distance chart is given the selected shot; the other three are built from the session
// alone.
void RangeData::_updateDistanceChartState()
{
    if (m_distanceChartState)
        charts::buildDistance(m_distanceChartState.data(), m_session.data(), m_selectedShot.data(),
            chartLook(&StyleColors::distanceGraph));
}

void RangeData::_updateCoordinationChartState()
{
    if (m_coordinationChartState)
        charts::buildCoordination(
            m_coordinationChartState.data(), m_session.data(), chartLook(&StyleColors::coordinationGraph));
}

void RangeData::_updateTimeShiftChartState()
{
    if (m_timeShiftChartState)
        charts::buildTimeShift(m_timeShiftChartState.data(), m_session.data(), chartLook(&StyleColors::timeShiftGraph));
}

void RangeData::_updateSpeedChartState()
{
    if (m_speedChartState)
        charts::buildSpeed(m_speedChartState.data(), m_session.data(), chartLook(&StyleColors::speedGraph));
}

// Each chart is reset before it is built again, one chart after another, and clearHorizontal is
// passed to every reset unchanged.
void RangeData::_rebuildAllCharts(bool clearHorizontal)
{
    _resetDistanceChartState(clearHorizontal);
    _updateDistanceChartState();
    _resetCoordinationChartState(clearHorizontal);
    _updateCoordinationChartState();
    _resetTimeShiftChartState(clearHorizontal);
    _updateTimeShiftChartState();
    _resetSpeedChartState(clearHorizontal);
    _updateSpeedChartState();
}

// Builds again on top of the current state without a reset, so whatever reset clears is kept.
void RangeData::_updateAllCharts()
{
    _updateDistanceChartState();
    _updateCoordinationChartState();
    _updateTimeShiftChartState();
    _updateSpeedChartState();
}
