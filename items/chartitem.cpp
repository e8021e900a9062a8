#include "items/chartitem.h"

#include "targets/util.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Value-to-pixel mapping of the two axes. A zero span maps every value to NaN, so nothing derived
// from that axis reaches the painter (an infinity would draw lines and fills far off the item).
struct Mapping {
    double W;
    double H;
    const ChartAxis* X;
    const ChartAxis* Y;

    double x(double v) const
    {
        const double span = X->max() - X->min();
        return span != 0 ? (v - X->min()) * W / span : std::numeric_limits<double>::quiet_NaN();
    }
    double y(double v) const
    {
        const double span = Y->max() - Y->min();
        return span != 0 ? H - (v - Y->min()) * H / span : std::numeric_limits<double>::quiet_NaN();
    }
};

bool isFinite(double v)
{
    return std::isfinite(v);
}

bool isFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Consecutive valid points of one colour; the point whose colour differs ends the run it joins.
struct Run {
    QColor color;
    QPolygonF points;
};

QVector<Run> runsOf(const QVector<ChartCurvePoint>& points, const Mapping& map)
{
    QVector<Run> runs;
    Run run;
    bool open = false;
    for (const ChartCurvePoint& p : points) {
        const QPointF q(map.x(p.x), map.y(p.y));
        if (!isFinite(q)) {
            if (open)
                runs.append(run);
            open = false;
            continue;
        }
        if (!open) {
            run.color = p.color;
            run.points = QPolygonF();
            run.points.append(q);
            open = true;
            continue;
        }
        run.points.append(q);
        if (p.color != run.color) {
            runs.append(run);
            open = false;
        }
    }
    if (open)
        runs.append(run);
    return runs;
}

// The run dropped to the item's bottom edge at both ends.
QPolygonF downToBottom(const QPolygonF& points, double H)
{
    QPolygonF outline;
    outline.reserve(points.size() + 2);
    outline.append(QPointF(points.first().x(), H));
    outline += points;
    outline.append(QPointF(points.last().x(), H));
    return outline;
}

// Lays the axis labels into the item. A small chart (a pinned chart over a narrow target, the side
// pane) has room for fewer labels than its grid has marks: a label is moved inside the item's edges
// rather than cut by them, and one that would touch a label already placed is left out rather than
// drawn over it. A label larger than the item cannot be moved inside and is left out too: cut, "-1.0"
// would read as another number. A mark that lies outside the item has no place to be labelled.
class LabelPlacer {
public:
    LabelPlacer(QPainter& painter, double W, double H)
        : m_painter(painter)
        , m_W(W)
        , m_H(H)
    {
    }

    void place(double x, double y, Qt::Alignment flags, const QString& text)
    {
        if (!isFinite(x) || !isFinite(y) || x < -0.5 || x > m_W + 0.5 || y < -0.5 || y > m_H + 0.5)
            return;
        QRectF r = textRect(m_painter, x, y, flags, text);
        if (r.width() > m_W || r.height() > m_H)
            return;
        r.moveLeft(std::max(0.0, std::min(r.left(), m_W - r.width())));
        r.moveTop(std::max(0.0, std::min(r.top(), m_H - r.height())));
        // A pixel apart at least, so that neighbours do not read as one number.
        const QRectF spaced = r.adjusted(-1, -1, 1, 1);
        for (const QRectF& taken : m_taken) {
            if (spaced.intersects(taken))
                return;
        }
        m_taken.append(r);
        m_painter.drawText(r, Qt::AlignCenter, text);
    }

private:
    QPainter& m_painter;
    double m_W;
    double m_H;
    QVector<QRectF> m_taken;
};

} // namespace

ChartItem::ChartItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, qOverload<ChartState*>(&ChartItem::stateChanged), this, &ChartItem::rewire);
}

void ChartItem::set_state(ChartState* state)
{
    kq::assignObject(this, m_state, state, &ChartItem::statePreChanged,
        qOverload<ChartState*>(&ChartItem::stateChanged), &ChartItem::stateDestroyed);
}

void ChartItem::stateDestroyed()
{
    m_state.clear();
    emit stateChanged(static_cast<ChartState*>(nullptr));
}

void ChartItem::rewire()
{
    // set_state has dropped every connection of the old state, so one state is never connected twice.
    if (m_state)
        connect(m_state.data(), &ChartState::stateChanged, this, &QQuickItem::polish);
    polish();
}

void ChartItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    polish();
}

void ChartItem::updatePolish()
{
    update();
}

void ChartItem::paint(QPainter* painter)
{
    ChartState* state = m_state.data();
    if (!state || !state->axisX() || !state->axisY())
        return;
    const ChartAxis* X = state->axisX();
    const ChartAxis* Y = state->axisY();
    const double W = width();
    const double H = height();
    const Mapping map { W, H, X, Y };
    QQmlObjectListModel<ChartCurve>* curves = state->curves();

    QVector<QVector<Run>> runs(curves->count());
    for (int i = 0; i < curves->count(); ++i) {
        if (const ChartCurve* curve = curves->at(i))
            runs[i] = runsOf(curve->points(), map);
    }

    for (int i = 0; i < curves->count(); ++i) {
        const ChartCurve* curve = curves->at(i);
        if (!curve || !curve->fill())
            continue;
        for (const Run& run : runs.at(i)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(run.color, Qt::SolidPattern));
            painter->drawPolygon(downToBottom(run.points, H), Qt::OddEvenFill);
        }
    }

    const QPen gridPen(QBrush(Qt::black), 1, Qt::DotLine);
    for (int i = 0; i < X->grid()->count(); ++i) {
        const ChartAxisGridItem* mark = X->grid()->at(i);
        if (!mark)
            continue;
        const double x = map.x(mark->value());
        if (!isFinite(x))
            continue;
        painter->setPen(gridPen);
        painter->drawLine(QPointF(x, 0), QPointF(x, H));
    }
    for (int i = 0; i < Y->grid()->count(); ++i) {
        const ChartAxisGridItem* mark = Y->grid()->at(i);
        if (!mark)
            continue;
        const double y = map.y(mark->value());
        if (!isFinite(y))
            continue;
        painter->setPen(gridPen);
        painter->drawLine(QPointF(0, y), QPointF(W, y));
    }

    const QPen axisPen(QBrush(Qt::black), 1, Qt::SolidLine);
    double axisY = std::numeric_limits<double>::quiet_NaN();
    if (!std::isnan(X->pos()))
        axisY = map.y(X->pos());
    else if (X->alignment() == Qt::AlignTop)
        axisY = 0;
    else if (X->alignment() == Qt::AlignBottom)
        axisY = H - 1;
    if (isFinite(axisY)) {
        painter->setPen(axisPen);
        painter->drawLine(QPointF(0, axisY), QPointF(W, axisY));
    }
    double axisX = std::numeric_limits<double>::quiet_NaN();
    if (!std::isnan(Y->pos()))
        axisX = map.x(Y->pos());
    else if (Y->alignment() == Qt::AlignLeft)
        axisX = 0;
    else if (Y->alignment() == Qt::AlignRight)
        axisX = W - 1;
    if (isFinite(axisX)) {
        painter->setPen(axisPen);
        painter->drawLine(QPointF(axisX, 0), QPointF(axisX, H));
    }

    if (equal<double>(X->min(), X->max()) || equal<double>(Y->min(), Y->max()))
        return;

    LabelPlacer labels(*painter, W, H);
    if (X->labelsVisible()) {
        painter->setFont(X->labelsFont());
        painter->setPen(QPen(X->labelsColor()));
        double y = 0;
        int vertical = 0;
        if (!std::isnan(X->pos())) {
            y = map.y(X->pos());
            vertical = Qt::AlignVCenter;
        } else if (X->alignment() == Qt::AlignTop) {
            vertical = Qt::AlignTop;
        } else if (X->alignment() == Qt::AlignBottom) {
            y = H;
            vertical = Qt::AlignBottom;
        }
        for (int i = 0; i < X->grid()->count(); ++i) {
            const ChartAxisGridItem* mark = X->grid()->at(i);
            if (!mark || mark->label().isEmpty())
                continue;
            const double x = map.x(mark->value());
            labels.place(x, y, Qt::Alignment(int(mark->horizontalAlignment()) | vertical), mark->label());
        }
    }

    if (Y->labelsVisible()) {
        painter->setFont(Y->labelsFont());
        painter->setPen(QPen(Y->labelsColor()));
        double x = 0;
        if (!std::isnan(Y->pos()))
            x = map.x(Y->pos());
        else if (Y->alignment() == Qt::AlignRight)
            x = W;
        for (int i = 0; i < Y->grid()->count(); ++i) {
            const ChartAxisGridItem* mark = Y->grid()->at(i);
            if (!mark || mark->label().isEmpty())
                continue;
            const double y = map.y(mark->value());
            labels.place(x, y, Qt::AlignRight | Qt::AlignVCenter, mark->label());
        }
    }

    for (int i = 0; i < curves->count(); ++i) {
        const ChartCurve* curve = curves->at(i);
        if (!curve)
            continue;
        for (const Run& run : runs.at(i)) {
            QPen pen(curve->fill() ? run.color.darker(175) : run.color);
            pen.setWidthF(curve->width());
            pen.setStyle(curve->style());
            painter->setPen(pen);
            painter->drawPolyline(curve->fill() ? downToBottom(run.points, H) : run.points);
        }
    }
}
