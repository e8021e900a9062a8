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

bool ChartCurve::samePoints(const QVector<ChartCurvePoint>& a, const QVector<ChartCurvePoint>& b)
{
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

void ChartCurve::set_points(QVector<ChartCurvePoint> v)
{
    if (samePoints(m_points, v))
        return;
    m_points = v;
    emit pointsChanged(m_points);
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
