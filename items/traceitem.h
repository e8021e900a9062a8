#pragma once

#include "items/targetitem.h"
#include "records/trace.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVector>

class QSGNode;

// One window of one aiming trace, drawn through the scene graph over a target viewport in one flat
// colour. The window is kept in target millimetres and mapped to pixels only when painting, so
// zooming and panning repaint without reading the trace again.
class TraceItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(TargetItem* targetItem READ targetItem WRITE set_targetItem NOTIFY targetItemChanged)
    Q_PROPERTY(Trace* trace READ trace WRITE set_trace NOTIFY traceChanged)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(float penWidth READ penWidth WRITE setPenWidth NOTIFY penWidthChanged)
    Q_PROPERTY(int firstIndex READ firstIndex WRITE setFirstIndex NOTIFY firstIndexChanged)
    Q_PROPERTY(int lastIndex READ lastIndex WRITE setLastIndex NOTIFY lastIndexChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool resampled READ resampled WRITE setResampled NOTIFY resampledChanged)

public:
    enum Style : int { Points = 0, Line = 1, ThickLine = 2 };
    Q_ENUM(Style)

    explicit TraceItem(QQuickItem* parent = nullptr);
    ~TraceItem() override;

    TargetItem* targetItem() const { return m_targetItem.data(); }
    Trace* trace() const { return m_trace.data(); }
    Style style() const { return m_style; }
    float penWidth() const { return m_penWidth; }
    int firstIndex() const { return m_firstIndex; }
    int lastIndex() const { return m_lastIndex; }
    QColor color() const { return m_color; }
    bool resampled() const { return m_resampled; }

    void setStyle(Style style);
    void setPenWidth(float penWidth);

public slots:
    void set_targetItem(TargetItem* targetItem);
    void targetItemDestroyed();
    void set_trace(Trace* trace);
    void traceDestroyed();
    void setFirstIndex(int index);
    void setLastIndex(int index);
    void setColor(const QColor& color);
    void setResampled(bool resampled);

signals:
    void targetItemPreChanged(TargetItem* targetItem);
    void targetItemChanged(TargetItem* targetItem);
    void tracePreChanged(Trace* trace);
    void traceChanged(Trace* trace);
    void styleChanged();
    void penWidthChanged();
    void firstIndexChanged();
    void lastIndexChanged();
    void colorChanged();
    void resampledChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void _onTargetItemChanged(TargetItem* targetItem);
    void _prepareWindow();

    QPointer<TargetItem> m_targetItem;
    QPointer<Trace> m_trace;
    Style m_style = Points;
    float m_penWidth = 0;
    int m_firstIndex = -1;
    int m_lastIndex = -1;
    QColor m_color = QColor(255, 0, 0, 255);
    bool m_resampled = true;

    // The window prepared by the last polish (mm); it only grows, the first pointCount are valid.
    int m_pointCount = 0;
    QVector<QPointF> m_points;
    // Triangle-strip vertices of the Line style (pixels), kept between paints.
    QVector<QPointF> m_stripVertices;
    // Set by a change of style, pen width or colour: the next paint builds a new node.
    bool m_nodeDirty = false;
};
