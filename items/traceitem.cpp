/*
 * Draws a window of trace samples, from firstIndex to lastIndex, as diamonds, a line strip or a
 * triangle-strip line, mapped into pixels by the target viewport's scale and offset. Changes to
 * the indexes or to resampling request a polish. updatePolish then copies the window into
 * m_points, from either the resampled display samples or the raw samples, and schedules a paint.
 * updatePaintNode maps those millimetre points to pixels, reusing the geometry node unless a
 * change of style, pen width or colour marked it dirty. Viewport scale and offset changes only
 * call update, so panning and zooming skip the copy.
 */
#include "items/traceitem.h"

#include "items/tracestyle.h"
#include "items/trisolve.h"
#include "records/session.h"
#include "targets/property.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>

TraceItem::TraceItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &TraceItem::firstIndexChanged, this, [this] { polish(); });
    connect(this, &TraceItem::lastIndexChanged, this, [this] { polish(); });
    // Each new viewport gets its own repaint connections in _onTargetItemChanged.
    connect(this, &TraceItem::targetItemChanged, this, &TraceItem::_onTargetItemChanged);
}

TraceItem::~TraceItem() = default;

void TraceItem::set_targetItem(TargetItem* targetItem)
{
    kq::assignObject(this, m_targetItem, targetItem, &TraceItem::targetItemPreChanged, &TraceItem::targetItemChanged,
        &TraceItem::targetItemDestroyed);
}

void TraceItem::targetItemDestroyed()
{
    m_targetItem = nullptr;
    emit targetItemChanged(nullptr);
}

void TraceItem::_onTargetItemChanged(TargetItem* targetItem)
{
    // The old viewport's connections went with the setter's disconnection of the old object.
    if (!targetItem)
        return;
    // Scale and offset are applied only in updatePaintNode, so these changes repaint without a new
    // polish.
    connect(targetItem, &TargetItem::targetScaleChanged, this, [this] { update(); });
    connect(targetItem, &TargetItem::targetOffsetChanged, this, [this] { update(); });
}

void TraceItem::set_trace(Trace* trace)
{
    kq::assignObject(
        this, m_trace, trace, &TraceItem::tracePreChanged, &TraceItem::traceChanged, &TraceItem::traceDestroyed);
}

void TraceItem::traceDestroyed()
{
    m_trace = nullptr;
    emit traceChanged(nullptr);
}

void TraceItem::setStyle(Style style)
{
    if (m_style == style)
        return;
    m_style = style;
    // Makes the next paint build a new node instead of reusing the current one.
    m_nodeDirty = true;
    emit styleChanged();
    update();
}

void TraceItem::setPenWidth(float penWidth)
{
    // Exact on purpose: a NaN is always a change.
    if (m_penWidth == penWidth)
        return;
    m_penWidth = penWidth;
    m_nodeDirty = true;
    emit penWidthChanged();
    update();
}

void TraceItem::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    // The material's colour is set only when a node is created, so a colour change needs a new
    // node.
    m_nodeDirty = true;
    emit colorChanged();
    update();
}

void TraceItem::setResampled(bool resampled)
{
    if (m_resampled == resampled)
        return;
    m_resampled = resampled;
    // Switching between raw and display samples changes which vector the window is copied from.
    polish();
    emit resampledChanged();
}

void TraceItem::setFirstIndex(int index)
{
    if (m_firstIndex == index)
        return;
    m_firstIndex = index;
    polish();
    emit firstIndexChanged();
}

void TraceItem::setLastIndex(int index)
{
    if (m_lastIndex == index)
        return;
    m_lastIndex = index;
    polish();
    emit lastIndexChanged();
}

void TraceItem::_prepareWindow()
{
    // A count of zero makes updatePaintNode remove the node, and every early return below leaves
    // the count at zero.
    m_pointCount = 0;
    if (!m_trace || m_firstIndex < 0)
        return;
    qint64 first = m_firstIndex;
    qint64 last = m_lastIndex;
    if (m_resampled) {
        // Without a session or a rate there is no display time axis: draw nothing rather than divide
        // by zero.
        const Session* session = m_trace->session();
        const qint64 sr = session ? session->sampleRate() : 0;
        const qint64 rr = session ? session->resampleRate() : 0;
        if (sr == 0 || rr == 0)
            return;
        const QVector<QPointF> display = m_trace->samplesDisplay();
        // Raw indexes are converted to the display rate by integer division: at 1000 Hz raw and
        // 100 Hz display, indexes 250 to 999 become 25 to 99, with the last clamped to the end of
        // the display vector.
        first = first * rr / sr;
        last = std::min<qint64>(last * rr / sr, display.size() - 1);
        if (first < 0 || last < first)
            return;
        m_pointCount = int(last - first + 1);
        // m_points only grows, so windows that shrink and grow again reuse its storage.
        if (m_points.size() < m_pointCount)
            m_points.resize(m_pointCount);
        std::copy(display.constBegin() + first, display.constBegin() + last + 1, m_points.begin());
    } else {
        const QVector<Trace::Sample>& samples = m_trace->samples();
        last = std::min<qint64>(last, samples.size() - 1);
        if (first < 0 || last < first)
            return;
        m_pointCount = int(last - first + 1);
        if (m_points.size() < m_pointCount)
            m_points.resize(m_pointCount);
        QPointF* out = m_points.data();
        for (qint64 i = first; i <= last; ++i)
            *out++ = samples.at(int(i)).point();
    }
}

void TraceItem::updatePolish()
{
    _prepareWindow();
    update();
}

QSGNode* TraceItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    // Deleting the old node and returning null removes the trace from the scene.
    if (!m_targetItem || m_pointCount == 0) {
        delete node;
        return nullptr;
    }
    if (m_nodeDirty) {
        delete node;
        node = nullptr;
        m_nodeDirty = false;
    }
    const QPointF scale = m_targetItem->targetScale();
    const QPointF offset = m_targetItem->targetOffset();
    const float sx = float(scale.x());
    const float sy = float(scale.y());
    const float ox = float(offset.x());
    const float oy = float(offset.y());

    // The pen width scales with zoom up to twice the style's line width, with a floor of 3 px. For
    // example, sx 2 and penWidth 4 ask for 8, which a line width of 3 caps at 6. A NaN product
    // falls back to 3.
    const float wanted = std::min(sx * m_penWidth, 2.0f * float(TraceStyle::instance()->lineWidth()));
    const float w = std::isnan(wanted) ? 3.0f : std::max(3.0f, wanted);

    int vertexCount = 0;
    unsigned int mode = QSGGeometry::DrawLineStrip;
    switch (m_style) {
    case Line:
        // A triangle-strip line needs at least two points.
        if (m_pointCount < 2) {
            delete node;
            return nullptr;
        }
        // solve fills m_stripVertices with pixel coordinates, applying the offset and scale
        // itself, and takes the width truncated to whole pixels.
        solve(m_points, m_stripVertices, m_pointCount, ox, oy, sx, sy, int(w), 0);
        vertexCount = m_stripVertices.size();
        mode = QSGGeometry::DrawTriangleStrip;
        break;
    case ThickLine:
        vertexCount = m_pointCount;
        mode = QSGGeometry::DrawLineStrip;
        break;
    case Points:
        // Two triangles of three vertices per point form a diamond w wide and w tall.
        vertexCount = 6 * m_pointCount;
        mode = QSGGeometry::DrawTriangles;
        break;
    default:
        break;
    }

    if (node) {
        node->geometry()->setDrawingMode(mode);
        // Reallocating keeps the node and its material; only the vertex count and drawing mode
        // change.
        node->geometry()->allocate(vertexCount, 0);
    } else {
        node = new QSGGeometryNode;
        auto* geometry
            = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(mode);
        node->setGeometry(geometry);
        // The node deletes its geometry and material along with itself.
        node->setFlag(QSGNode::OwnsGeometry);
        auto* material = new QSGFlatColorMaterial;
        material->setColor(m_color);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    QSGGeometry::Point2D* v = node->geometry()->vertexDataAsPoint2D();
    switch (m_style) {
    case Line:
        for (const QPointF& p : qAsConst(m_stripVertices))
            (v++)->set(float(p.x()), float(p.y()));
        break;
    case ThickLine:
        // Each axis maps to pixels as (mm + offset) × scale.
        for (int i = 0; i < m_pointCount; ++i) {
            const QPointF& p = m_points.at(i);
            (v++)->set((float(p.x()) + ox) * sx, (float(p.y()) + oy) * sy);
        }
        break;
    case Points: {
        const float h = w / 2;
        for (int i = 0; i < m_pointCount; ++i) {
            const QPointF& p = m_points.at(i);
            // Upper triangle: left, top, right; lower triangle: left, bottom, right, both sharing
            // the horizontal diagonal.
            const float X = (float(p.x()) + ox) * sx;
            const float Y = (float(p.y()) + oy) * sy;
            (v++)->set(X - h, Y);
            (v++)->set(X, Y - h);
            (v++)->set(X + h, Y);
            (v++)->set(X - h, Y);
            (v++)->set(X, Y + h);
            (v++)->set(X + h, Y);
        }
        break;
    }
    default:
        break;
    }
    // The vertices were rewritten in place, so the renderer has to upload them again.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
