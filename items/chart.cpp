/*
 * Constructs the chart content objects, each list model created as a child of its owner, and keeps
 * ChartState's axes in guarded pointers; when an assigned axis is destroyed, the matching handler
 * clears it and announces a null axis.
 */
#include "items/chart.h"

ChartAxisGridItem::ChartAxisGridItem(QObject* parent)
    : QObject(parent)
{
}

ChartAxis::ChartAxis(QObject* parent)
    : QObject(parent)
    , m_grid(new QQmlObjectListModel<ChartAxisGridItem>(this))
{
}

ChartCurve::ChartCurve(QObject* parent)
    : QObject(parent)
{
}

ChartState::ChartState(QObject* parent)
    : QObject(parent)
    , m_curves(new QQmlObjectListModel<ChartCurve>(this))
{
}

void ChartState::set_axisX(ChartAxis* axis)
{
    kq::assignObject(
        this, m_axisX, axis, &ChartState::axisXPreChanged, &ChartState::axisXChanged, &ChartState::axisXDestroyed);
}

void ChartState::axisXDestroyed()
{
    // Cleared before the signal, so a listener reading axisX() during it sees null, matching the
    // argument.
    m_axisX.clear();
    emit axisXChanged(nullptr);
}

void ChartState::set_axisY(ChartAxis* axis)
{
    kq::assignObject(
        this, m_axisY, axis, &ChartState::axisYPreChanged, &ChartState::axisYChanged, &ChartState::axisYDestroyed);
}

void ChartState::axisYDestroyed()
{
    m_axisY.clear();
    emit axisYChanged(nullptr);
}
