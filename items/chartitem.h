#pragma once

#include "items/chart.h"
#include "targets/property.h"

#include <QPointer>
#include <QQuickPaintedItem>

// Paints one chart state over the whole item: fills under curves, dotted grid, axis lines, labels
// and curve lines. No margins and no background: what lies below shows through.
class ChartItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(ChartState* state READ state WRITE set_state NOTIFY stateChanged)

public:
    explicit ChartItem(QQuickItem* parent = nullptr);

    // Hides the item's QML state name: a chart has no QML states, its state is its content.
    ChartState* state() const { return m_state.data(); }

    void paint(QPainter* painter) override;

signals:
    void statePreChanged(ChartState* state);
    void stateChanged(ChartState* state);

public slots:
    void set_state(ChartState* state);
    void stateDestroyed();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void rewire();

    QPointer<ChartState> m_state;
};
