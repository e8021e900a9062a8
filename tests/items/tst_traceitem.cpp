/*
 * Tests the item that turns a trace's samples into scene-graph geometry, running its polish and
 * paint directly with no window. Each test starts from the ring target and a 400 × 400 px viewport
 * set up in init, makes a session trace whose sample i lies at (i, 2·i) mm, and wraps items in
 * PaintedTrace so updatePolish and updatePaintNode can be called by hand. The node a paint returns
 * is kept in m_node and deleted in cleanup, so a test that paints a second node must delete it or
 * hand the first one back as the previous node. The cases cover the vertex layout of each style,
 * the pen width rule, clamping of the index window, a missing rate or viewport, when a node is
 * replaced or reused, and binding to the enclosing viewport from QML.
 */
#include "items/targetitem.h"
#include "items/traceitem.h"
#include "items/tracestyle.h"
#include "items/trisolve.h"
#include "tests/records/recordsfixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Points = QVector<QPointF>;
// Registers the vector type so that QTest::addColumn and QFETCH can carry expected vertex lists.
Q_DECLARE_METATYPE(Points)

namespace {

// Polishes without a window, so that the mapping exists for the trace items.
class Viewport : public TargetItem {
public:
    using TargetItem::updatePolish;
};

// Runs the item's polish and paint as the scene graph would, without a window.
class PaintedTrace : public TraceItem {
public:
    using TraceItem::updatePolish;
    // Passes null update data, which the item's paint path must accept; the cast takes for granted
    // that the item returns a geometry node or null.
    QSGGeometryNode* paint(QSGNode* previous)
    {
        return static_cast<QSGGeometryNode*>(updatePaintNode(previous, nullptr));
    }
    // Polish must come first: it reads the trace and the index window, and paint only draws what
    // polish left behind.
    QSGGeometryNode* polishAndPaint(QSGNode* previous)
    {
        updatePolish();
        return paint(previous);
    }
};

// Copies the node's vertices as 2D points; this fits only geometry that uses the plain Point2D
// attribute layout.
Points vertices(const QSGGeometryNode* node)
{
    Points out;
    const QSGGeometry* g = node->geometry();
    const QSGGeometry::Point2D* v = g->vertexDataAsPoint2D();
    for (int i = 0; i < g->vertexCount(); ++i)
        out.append(QPointF(v[i].x, v[i].y));
    return out;
}

// Sizes must match exactly and each coordinate may differ by at most 1e-3 px, which absorbs float
// rounding in the vertex buffer.
bool samePoints(const Points& a, const Points& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].x() - b[i].x()) > 1e-3 || std::abs(a[i].y() - b[i].y()) > 1e-3)
            return false;
    }
    return true;
}

// A node the test has seen carries this flag; a node built afresh does not.
void tag(QSGNode* node)
{
    // UsePreprocess is used here only as a mark that survives on the same node object.
    node->setFlag(QSGNode::UsePreprocess);
}
bool tagged(const QSGNode* node)
{
    return node->flags() & QSGNode::UsePreprocess;
}

} // namespace

// Each test builds a fresh set of objects in init and tears them down in cleanup; items are kept
// in m_items so that they outlive the nodes they paint.
class TestTraceItem : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void styleGeometry_data();
    void styleGeometry();
    void width_data();
    void width();
    void window_data();
    void window();
    void nothingWithoutRate_data();
    void nothingWithoutRate();
    void nothingWithoutViewport();
    void nodeReplacement_data();
    void nodeReplacement();
    void viewportScaleRepaints();
    void setterSignals();
    void viewportCompletionBindsTraces();

private:
    // Raw samples i = 0 … count − 1 at (i, 2·i) millimetres.
    Trace* makeTrace(int count, ushort sampleRate = 100, ushort resampleRate = 100);
    PaintedTrace* makeItem(Trace* trace, TraceItem::Style style, int first, int last, bool resampled = false);

    // Replaced on every makeTrace call, so each test works with one trace.
    std::unique_ptr<Session> m_session;
    std::unique_ptr<TargetDescriptor> m_target;
    std::unique_ptr<Viewport> m_viewport;
    // Owned pointers keep every item made in a test alive until cleanup, because makeItem hands
    // out raw pointers.
    std::vector<std::unique_ptr<PaintedTrace>> m_items;
    // The node under test, owned here because a paint called without a scene graph leaves nobody
    // else to delete it.
    QSGGeometryNode* m_node = nullptr;
};

void TestTraceItem::init()
{
    // The line width lives in a shared singleton, so it is reset here and again in cleanup
    // whatever the previous test changed.
    TraceStyle::instance()->set_lineWidth(2);
    m_target.reset(fixture::ringTarget(nullptr));
    m_viewport = std::make_unique<Viewport>();
    // The viewport needs the descriptor before its polish can compute the mapping checked below.
    m_viewport->set_descriptor(m_target.get());
    // World 200 × 200 mm in 400 × 400 px: scale 2, offset 100 mm; a point p lies at (p + 100)·2.
    m_viewport->setSize(QSizeF(400, 400));
    m_viewport->updatePolish();
    QCOMPARE(m_viewport->targetScale(), QPointF(2, 2));
    QCOMPARE(m_viewport->targetOffset(), QPointF(100, 100));
}

// Deletes the node first, then the items, then the viewport they follow, the session, and last the
// target descriptor the session and viewport were given.
void TestTraceItem::cleanup()
{
    delete m_node;
    m_node = nullptr;
    m_items.clear();
    m_viewport.reset();
    m_session.reset();
    m_target.reset();
    // Puts back the width the width test overrides, so the next test sees 2.
    TraceStyle::instance()->set_lineWidth(2);
}

// Assigning m_session drops any session from an earlier call.
Trace* TestTraceItem::makeTrace(int count, ushort sampleRate, ushort resampleRate)
{
    m_session = fixture::session(sampleRate, resampleRate);
    m_session->set_targetDescriptor(m_target.get());
    Trace* trace = m_session->appendSegment(1000);
    for (int i = 0; i < count; ++i)
        trace->appendSample(-1, Trace::Sample(float(i), float(2 * i), 0.25f));
    return trace;
}

// Sets the viewport before the trace and the window, giving the item everything it needs before
// its first polish.
PaintedTrace* TestTraceItem::makeItem(Trace* trace, TraceItem::Style style, int first, int last, bool resampled)
{
    m_items.push_back(std::make_unique<PaintedTrace>());
    PaintedTrace* item = m_items.back().get();
    item->set_targetItem(m_viewport.get());
    item->set_trace(trace);
    item->setStyle(style);
    item->setResampled(resampled);
    item->setFirstIndex(first);
    item->setLastIndex(last);
    return item;
}

// Maps millimetres to pixels with the viewport from init: (1, 2) mm becomes (202, 204) px.
static QPointF px(double x, double y)
{
    return QPointF((x + 100) * 2, (y + 100) * 2);
}

void TestTraceItem::styleGeometry_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Points>("expected");

    // Half of the 3 px minimum width, so a diamond spans 3 px across.
    const double h = 1.5; // minimum width 3 px
    const QPointF a = px(0, 0);
    const QPointF b = px(1, 2);
    // Six vertices, two triangles per point: left, top, right and then left, bottom, right,
    // matching the DrawTriangles mode the rows expect.
    auto diamond = [h](QPointF p) {
        return Points { { p.x() - h, p.y() }, { p.x(), p.y() - h }, { p.x() + h, p.y() }, { p.x() - h, p.y() },
            { p.x(), p.y() + h }, { p.x() + h, p.y() } };
    };
    QTest::newRow("points, one") << int(TraceItem::Points) << 0 << 0 << true << int(QSGGeometry::DrawTriangles)
                                 << diamond(a);
    QTest::newRow("points, two") << int(TraceItem::Points) << 0 << 1 << true << int(QSGGeometry::DrawTriangles)
                                 << diamond(a) + diamond(b);
    // ThickLine keeps one strip vertex per sample, with no width baked into the geometry.
    QTest::newRow("thick line, one") << int(TraceItem::ThickLine) << 0 << 0 << true << int(QSGGeometry::DrawLineStrip)
                                     << Points { a };
    QTest::newRow("thick line, three") << int(TraceItem::ThickLine) << 0 << 2 << true << int(QSGGeometry::DrawLineStrip)
                                       << Points { a, b, px(2, 4) };
    // A Line over a single index yields no node at all, unlike ThickLine over a single index.
    QTest::newRow("line, one point") << int(TraceItem::Line) << 3 << 3 << false << 0 << Points {};
    Points strip;
    // The expected Line strip comes from trisolve's solve, fed the raw millimetre points, rather
    // than being written out by hand.
    solve(Points { { 0, 0 }, { 1, 2 }, { 2, 4 } }, strip, 3, 100, 100, 2, 2, 3, 0);
    QTest::newRow("line, three points") << int(TraceItem::Line) << 0 << 2 << true << int(QSGGeometry::DrawTriangleStrip)
                                        << strip;
    // A style value outside the enum still yields a node, in line strip mode but with no vertices.
    QTest::newRow("unknown style") << 7 << 0 << 2 << true << int(QSGGeometry::DrawLineStrip) << Points {};
}

void TestTraceItem::styleGeometry()
{
    QFETCH(int, style);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, drawn);
    QFETCH(int, mode);
    QFETCH(Points, expected);

    PaintedTrace* item = makeItem(makeTrace(10), TraceItem::Style(style), first, last);
    m_node = item->polishAndPaint(nullptr);
    // A null node means nothing was drawn; the remaining checks need a node.
    QCOMPARE(m_node != nullptr, drawn);
    if (!drawn)
        return;
    QCOMPARE(int(m_node->geometry()->drawingMode()), mode);
    // The geometry is never indexed; vertices follow each other in drawing order.
    QCOMPARE(m_node->geometry()->indexCount(), 0);
    QCOMPARE(m_node->geometry()->vertexCount(), expected.size());
    QVERIFY2(samePoints(vertices(m_node), expected), "vertices differ");
    // The node owns its geometry and material, so deleting m_node in cleanup frees both.
    QVERIFY(m_node->flags() & QSGNode::OwnsGeometry);
    QVERIFY(m_node->flags() & QSGNode::OwnsMaterial);
    // Red is the item's default colour.
    QCOMPARE(static_cast<QSGFlatColorMaterial*>(m_node->material())->color(), QColor(255, 0, 0));
}

void TestTraceItem::width_data()
{
    QTest::addColumn<float>("penWidth");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<double>("width");

    // The viewport's scale is 2 px/mm; the width is max(3, min(2·penWidth, 2·lineWidth)).
    QTest::newRow("pen width 0") << 0.0f << 2 << 3.0;
    // Example: 2·1.0 = 2 px is below the minimum, so 3 px.
    QTest::newRow("below the minimum") << 1.0f << 4 << 3.0;
    // 2·2.5 = 5 px is under the cap 2·4 = 8 px.
    QTest::newRow("between") << 2.5f << 4 << 5.0;
    QTest::newRow("fractional") << 2.75f << 4 << 5.5;
    QTest::newRow("capped by the line width") << 100.0f << 4 << 8.0;
    QTest::newRow("cap below the minimum") << 100.0f << 1 << 3.0;
    // A NaN pen width falls back to the minimum of 3 px.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 4 << 3.0;
    // An infinite pen width is capped by the line width: min(∞, 2·3) = 6 px.
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 3 << 6.0;
}

void TestTraceItem::width()
{
    QFETCH(float, penWidth);
    QFETCH(int, lineWidth);
    QFETCH(double, width);

    // Changes the shared line width for this row only; cleanup restores 2.
    TraceStyle::instance()->set_lineWidth(lineWidth);
    Trace* trace = makeTrace(10);
    // A single diamond at index 5; its vertices 0 and 2 lie a full width apart horizontally.
    PaintedTrace* points = makeItem(trace, TraceItem::Points, 5, 5);
    points->setPenWidth(penWidth);
    m_node = points->polishAndPaint(nullptr);
    QVERIFY(m_node);
    const Points diamond = vertices(m_node);
    QVERIFY(std::abs(diamond.at(2).x() - diamond.at(0).x() - width) < 1e-4);

    // The Line style takes the width truncated to whole pixels.
    PaintedTrace* line = makeItem(trace, TraceItem::Line, 0, 1);
    line->setPenWidth(penWidth);
    QSGGeometryNode* node = line->polishAndPaint(nullptr);
    QVERIFY(node);
    const Points strip = vertices(node);
    // m_node already holds the first item's node, so this one is freed here.
    delete node;
    // Example: width 5.5 becomes a 5 px distance between the first two strip vertices.
    QVERIFY(std::abs(QLineF(strip.at(0), strip.at(1)).length() - int(width)) < 1e-4);
}

void TestTraceItem::window_data()
{
    QTest::addColumn<bool>("resampled");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("expectedFirst");
    QTest::addColumn<int>("expectedCount");

    // 50 raw samples at 100 Hz, displayed at 200 Hz (about 100 display points).
    QTest::newRow("new item") << false << -1 << -1 << 0 << 0;
    // Both indices must be set; one alone still draws nothing.
    QTest::newRow("only first set") << false << 5 << -1 << 0 << 0;
    QTest::newRow("raw window") << false << 10 << 19 << 10 << 10;
    QTest::newRow("raw last clamped") << false << 40 << 1000 << 40 << 10;
    // A last index before the first draws nothing instead of being swapped.
    QTest::newRow("raw last before first") << false << 20 << 19 << 0 << 0;
    // A first index past the 50 samples draws nothing.
    QTest::newRow("raw first past the end") << false << 50 << 60 << 0 << 0;
    // Resampled windows take raw indices and double them for the 200 Hz display: raw 0 … 49
    // becomes display 0 … 98, 99 points.
    QTest::newRow("resampled 0..49") << true << 0 << 49 << 0 << 99;
    // Raw 10 … 20 becomes display 20 … 40, which is 21 points.
    QTest::newRow("resampled window") << true << 10 << 20 << 20 << 21;
    // −1 marks "to the end of the display", resolved against its real size below.
    QTest::newRow("resampled last clamped") << true << 40 << 100000 << 80 << -1;
    QTest::newRow("resampled last before first") << true << 20 << 10 << 0 << 0;
}

void TestTraceItem::window()
{
    QFETCH(bool, resampled);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, expectedFirst);
    QFETCH(int, expectedCount);

    Trace* trace = makeTrace(50, 100, 200);
    const Points display = trace->samplesDisplay();
    // The window rows count on at least 99 display points being present.
    QVERIFY(display.size() >= 99);
    if (expectedCount < 0)
        expectedCount = display.size() - expectedFirst;

    PaintedTrace* item = makeItem(trace, TraceItem::ThickLine, first, last, resampled);
    m_node = item->polishAndPaint(nullptr);
    if (expectedCount == 0) {
        QVERIFY(!m_node);
        return;
    }
    QVERIFY(m_node);
    Points expected;
    for (int i = expectedFirst; i < expectedFirst + expectedCount; ++i) {
        // Raw points are known from makeTrace; resampled ones are taken from the trace's own
        // display list.
        const QPointF p = resampled ? display.at(i) : QPointF(i, 2 * i);
        expected.append(px(p.x(), p.y()));
    }
    QCOMPARE(m_node->geometry()->vertexCount(), expectedCount);
    QVERIFY2(samePoints(vertices(m_node), expected), "window points differ");
}

void TestTraceItem::nothingWithoutRate_data()
{
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<bool>("resampled");
    QTest::addColumn<bool>("drawn");

    // With sample rate 0 a resampled item cannot map raw indices to display points and draws
    // nothing; a raw item still draws.
    QTest::newRow("rate 0, resampled") << true << true << false;
    QTest::newRow("rate 0, raw") << true << false << true;
    QTest::newRow("no session, resampled") << false << true << false;
    QTest::newRow("no session, raw") << false << false << true;
}

void TestTraceItem::nothingWithoutRate()
{
    QFETCH(bool, withSession);
    QFETCH(bool, resampled);
    QFETCH(bool, drawn);

    // Rate 0 for raw samples, 200 Hz display.
    m_session = fixture::session(0, 200);
    // The trace is owned here, with the zero-rate session as parent or with none.
    std::unique_ptr<Trace> trace(new Trace(withSession ? m_session.get() : nullptr, -1));
    for (int i = 0; i < 20; ++i)
        trace->appendSample(-1, Trace::Sample(float(i), 0));
    PaintedTrace* item = makeItem(trace.get(), TraceItem::ThickLine, 0, 19, resampled);
    m_node = item->polishAndPaint(nullptr);
    QCOMPARE(m_node != nullptr, drawn);
    if (drawn)
        QCOMPARE(m_node->geometry()->vertexCount(), 20);
}

void TestTraceItem::nothingWithoutViewport()
{
    PaintedTrace* item = makeItem(makeTrace(10), TraceItem::ThickLine, 0, 9);
    QSignalSpy changed(item, &TraceItem::targetItemChanged);
    m_node = item->polishAndPaint(nullptr);
    QVERIFY(m_node);
    // Destroying the viewport makes the item drop it and announce null.
    m_viewport.reset();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<TargetItem*>(), nullptr);
    QVERIFY(!item->targetItem());
    // The item deletes the node it no longer needs.
    m_node = item->paint(m_node);
    // The returned node is null after the item deleted the previous one, so m_node now owns
    // nothing.
    QVERIFY(!m_node);
}

void TestTraceItem::nodeReplacement_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("newNode");

    // A colour change builds a new node; setting the colour the item already has keeps the old
    // one.
    QTest::newRow("colour") << "color" << true;
    QTest::newRow("same colour") << "sameColor" << false;
    QTest::newRow("style") << "style" << true;
    QTest::newRow("pen width") << "penWidth" << true;
    // Setting NaN over NaN still counts as a change and yields a new node, because NaN never
    // compares equal.
    QTest::newRow("NaN pen width again") << "nanPenWidth" << true;
    // Index and resampling changes keep the node and rewrite only its geometry.
    QTest::newRow("first index") << "firstIndex" << false;
    QTest::newRow("last index") << "lastIndex" << false;
    QTest::newRow("resampled") << "resampled" << false;
}

void TestTraceItem::nodeReplacement()
{
    QFETCH(QString, change);
    QFETCH(bool, newNode);

    // At 100 Hz raw and display rates match, so switching to resampled keeps the same points.
    PaintedTrace* item = makeItem(makeTrace(30, 100, 100), TraceItem::Points, 0, 20);
    if (change == "nanPenWidth")
        item->setPenWidth(std::numeric_limits<float>::quiet_NaN());
    m_node = item->polishAndPaint(nullptr);
    QVERIFY(m_node);
    // Marks the first node so the second paint shows whether it was reused.
    tag(m_node);

    if (change == "color")
        item->setColor(Qt::blue);
    else if (change == "sameColor")
        item->setColor(QColor(255, 0, 0));
    else if (change == "style")
        item->setStyle(TraceItem::ThickLine);
    else if (change == "penWidth" || change == "nanPenWidth")
        item->setPenWidth(change == "penWidth" ? 2.0f : std::numeric_limits<float>::quiet_NaN());
    else if (change == "firstIndex")
        item->setFirstIndex(5);
    else if (change == "lastIndex")
        item->setLastIndex(25);
    else if (change == "resampled")
        item->setResampled(true);

    // The previous node goes back to the item, as the scene graph would hand it in.
    m_node = item->polishAndPaint(m_node);
    QVERIFY(m_node);
    // Untagged means a node built afresh.
    QCOMPARE(!tagged(m_node), newNode);
    QCOMPARE(static_cast<QSGFlatColorMaterial*>(m_node->material())->color(), item->color());
    // Indices 5 … 20 are 16 points, six vertices each.
    if (change == "firstIndex")
        QCOMPARE(m_node->geometry()->vertexCount(), 6 * 16);
    // Indices 0 … 25 are 26 points, six vertices each.
    if (change == "lastIndex")
        QCOMPARE(m_node->geometry()->vertexCount(), 6 * 26);
}

void TestTraceItem::viewportScaleRepaints()
{
    PaintedTrace* item = makeItem(makeTrace(10), TraceItem::ThickLine, 0, 2);
    m_node = item->polishAndPaint(nullptr);
    tag(m_node);
    // Zooming repaints through the new mapping without reading the trace again.
    m_viewport->setSize(QSizeF(800, 800));
    m_viewport->updatePolish();
    QCOMPARE(m_viewport->targetScale(), QPointF(4, 4));
    // Paint alone, with no polish, must pick up the new mapping.
    m_node = item->paint(m_node);
    QVERIFY(tagged(m_node));
    // (p + 100)·4: (0, 0) → (400, 400), (1, 2) → (404, 408), (2, 4) → (408, 416).
    QVERIFY(samePoints(vertices(m_node), Points { { 400, 400 }, { 404, 408 }, { 408, 416 } }));
}

void TestTraceItem::setterSignals()
{
    PaintedTrace item;
    QSignalSpy style(&item, &TraceItem::styleChanged);
    QSignalSpy pen(&item, &TraceItem::penWidthChanged);
    QSignalSpy first(&item, &TraceItem::firstIndexChanged);
    QSignalSpy color(&item, &TraceItem::colorChanged);
    QCOMPARE(item.style(), TraceItem::Points);
    QCOMPARE(item.color(), QColor(255, 0, 0, 255));
    QCOMPARE(item.firstIndex(), -1);
    QCOMPARE(item.lastIndex(), -1);
    QVERIFY(item.resampled());
    // The item draws content, so its paint node is asked for.
    QVERIFY(item.flags() & QQuickItem::ItemHasContents);

    // Each setter gets the value it already holds, so none of them may emit.
    item.setStyle(TraceItem::Points);
    item.setPenWidth(0);
    item.setFirstIndex(-1);
    item.setColor(QColor(255, 0, 0));
    QCOMPARE(style.count() + pen.count() + first.count() + color.count(), 0);
    // Exact comparison: a tiny pen width change is a change.
    item.setPenWidth(1e-20f);
    QCOMPARE(pen.count(), 1);

    // A new viewport replaces the old one: the old is announced and no longer followed.
    Viewport other;
    QSignalSpy pre(&item, &TraceItem::targetItemPreChanged);
    // Setting the first viewport from none emits no pre-change; replacing it emits one carrying
    // the old viewport.
    item.set_targetItem(m_viewport.get());
    item.set_targetItem(&other);
    QCOMPARE(pre.count(), 1);
    QCOMPARE(pre.at(0).at(0).value<TargetItem*>(), m_viewport.get());
    // disconnect returning false shows no scale connection from the old viewport is left.
    QVERIFY(!QObject::disconnect(m_viewport.get(), &TargetItem::targetScaleChanged, &item, nullptr));
}

void TestTraceItem::viewportCompletionBindsTraces()
{
    // Registers both item types under a test-only module for the inline QML below.
    qmlRegisterType<TargetItem>("KavriItemsTest", 1, 0, "Target");
    qmlRegisterType<TraceItem>("KavriItemsTest", 1, 0, "Trace");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\n"
                      "import KavriItemsTest 1.0\n"
                      "Item {\n"
                      "  property alias first: a\n"
                      "  property alias second: b\n"
                      "  property alias third: c\n"
                      "  Target { id: other }\n"
                      "  Target { id: host\n"
                      "    Trace { id: a }\n"
                      "    Item { Trace { id: c } }\n"
                      "    Trace { id: b; targetItem: other }\n"
                      "  }\n"
                      "}\n",
        QUrl());
    // Owns the root, so the whole QML tree is deleted at the end of the test.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* a = root->property("first").value<TraceItem*>();
    auto* b = root->property("second").value<TraceItem*>();
    auto* c = root->property("third").value<TraceItem*>();
    QVERIFY(a && b && c);
    // a's QObject parent is the Target that contains it.
    auto* host = qobject_cast<TargetItem*>(a->parent());
    QVERIFY(host);
    QCOMPARE(a->targetItem(), host);
    QCOMPARE(b->targetItem(), host);
    // Only the viewport's own children are bound.
    QCOMPARE(c->targetItem(), nullptr);
}

QTEST_MAIN(TestTraceItem)
#include "tst_traceitem.moc"
