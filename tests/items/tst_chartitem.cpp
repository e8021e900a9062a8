/*
 * Tests how ChartItem paints a ChartState's axes, grid marks, labels and curves. Each chart is
 * painted either into a transparent ARGB image, checked pixel by pixel, or into a recording paint
 * device that counts the primitives reaching its engine and flags non-finite coordinates. init
 * makes a fresh state and chart for each test. Each test then builds axes with axis(), marks with
 * mark() and curves with curve(), attaches the axes to the state, and calls paint() or record().
 * cleanup destroys the chart before the state it points to.
 */
#include "items/chartitem.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// A NaN value in a curve point leaves a gap: the run before it ends and a new run starts after it,
// as gapAndFill checks.
const double NaN = std::numeric_limits<double>::quiet_NaN();
// Red labels and blue curves keep both apart from the black axis and grid lines, which lets
// labelExtent find label pixels by colour alone.
const QColor labelColor(255, 0, 0);
const QColor curveColor(0, 0, 255);

// A paint device that records what reaches the painter's engine: how many lines, polygons and
// texts, and whether any coordinate was not finite.
class RecordingEngine : public QPaintEngine {
public:
    // With every feature claimed, QPainter hands the primitives to this engine as they are,
    // without emulating them.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // Returning true lets QPainter begin on the device; without it nothing would reach the
    // counters.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    Type type() const override { return User; }
    // Both endpoints of every line are checked, and lines counts lines rather than calls.
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            check({ l[i].p1(), l[i].p2() });
        lines += n;
    }
    // One polygon per call, whatever its vertex count; curve fills and strokes arrive here.
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override
    {
        check(QVector<QPointF>(points, points + n));
        ++polygons;
    }
    // Each element of the path, control points included, is checked for finiteness.
    void drawPath(const QPainterPath& path) override
    {
        for (int i = 0; i < path.elementCount(); ++i)
            check({ QPointF(path.elementAt(i)) });
        ++paths;
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        check({ p });
        ++texts;
        // For example, a baseline point (10, 50) with ascent 11, descent 3 and width 20 gives the
        // rect (10, 39, 20, 14).
        textRects.append(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        textStrings.append(item.text());
    }

    int lines = 0;
    int polygons = 0;
    int paths = 0;
    int texts = 0;
    // Counts points, not primitives: a line with both endpoints NaN adds 2.
    int nonFinite = 0;
    // Each text's box: from its baseline point, its advance wide and ascent plus descent high.
    QVector<QRectF> textRects;
    QStringList textStrings;

private:
    void check(const QVector<QPointF>& points)
    {
        for (const QPointF& p : points)
            nonFinite += !std::isfinite(p.x()) || !std::isfinite(p.y());
    }
};

// A w × h device whose engine is the recorder; the engine is mutable because paintEngine() is
// const.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int w, int h)
        : w(w)
        , h(h)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    // Reports 4 px per millimetre and 96 for every other metric not listed, such as the logical
    // and physical DPI.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return w;
        case PdmHeight:
            return h;
        case PdmWidthMM:
            return w / 4;
        case PdmHeightMM:
            return h / 4;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    int w;
    int h;
};

class TestChart : public ChartItem {
public:
    using ChartItem::ChartItem;
    using ChartItem::updatePolish;
};

} // namespace

// Charts painted into images of W x H = 240 x 100 without antialiasing, so that every line lands
// on whole pixels.
class TestChartItem : public QObject {
    Q_OBJECT

    static constexpr int W = 240;
    static constexpr int H = 100;

    std::unique_ptr<ChartState> state;
    std::unique_ptr<TestChart> chart;

    // The same 12 px font is given to the axes and measured by the tests, so label sizes can be
    // predicted with QFontMetrics.
    QFont labelFont() const
    {
        QFont font;
        font.setPixelSize(12);
        return font;
    }

    // The axis is a child of the state, so state.reset() also destroys it; its labels are drawn in
    // red with labelFont().
    ChartAxis* axis(double min, double max)
    {
        auto* a = new ChartAxis(state.get());
        a->set_min(min);
        a->set_max(max);
        a->set_labelsFont(labelFont());
        a->set_labelsColor(labelColor);
        return a;
    }

    // The alignment places the label relative to the mark's position: its left side, its right
    // side or its centre.
    static ChartAxisGridItem* mark(
        ChartAxis* axis, double value, const QString& label, Qt::AlignmentFlag alignment = Qt::AlignHCenter)
    {
        auto* m = new ChartAxisGridItem(nullptr);
        m->set_value(value);
        m->set_label(label);
        m->set_horizontalAlignment(alignment);
        axis->grid()->append(m);
        return m;
    }

    // Appends a curve to the state; fill decides whether the area under each run is filled down to
    // the bottom edge.
    ChartCurve* curve(const QVector<ChartCurvePoint>& points, bool fill, double width = 3)
    {
        auto* c = new ChartCurve(nullptr);
        c->set_points(points);
        c->set_fill(fill);
        c->set_width(width);
        state->curves()->append(c);
        return c;
    }

    // The transparent start means any opaque pixel was put there by the chart.
    QImage paint()
    {
        QImage image(W, H, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart->paint(&painter);
        return image;
    }

    void record(RecordingDevice& device)
    {
        QPainter painter(&device);
        chart->paint(&painter);
    }

    // The bounding box of the label pixels: red, whatever coverage the glyph rendering gave them.
    static QRect labelExtent(const QImage& image)
    {
        // An empty QRect united with a pixel gives that pixel, so the box grows from nothing; it
        // stays empty when no label pixel exists.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 0 && c.red() > 150 && c.green() < 80 && c.blue() < 80)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    // Counts the pixels for which test returns true; the callback gets the position and the
    // colour.
    static int count(const QImage& image, const std::function<bool(int x, int y, QColor c)>& test)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += test(x, y, image.pixelColor(x, y));
        }
        return n;
    }

    static bool opaque(QColor c) { return c.alpha() > 0; }

private slots:
    void init()
    {
        state.reset(new ChartState(nullptr));
        chart.reset(new TestChart());
        chart->setSize(QSizeF(W, H));
        chart->set_state(state.get());
    }
    void cleanup()
    {
        chart.reset();
        state.reset();
    }

    // -1 detaches the state altogether, 0 sets no axis, 1 sets only the X axis and 2 sets only the
    // Y axis.
    void incompleteStateStaysTransparent_data()
    {
        QTest::addColumn<int>("axes");
        QTest::newRow("no state") << -1;
        QTest::newRow("no axis") << 0;
        QTest::newRow("horizontal axis only") << 1;
        QTest::newRow("vertical axis only") << 2;
    }

    // Marks and a filled curve are all present, yet without both axes not one pixel may be drawn.
    void incompleteStateStaysTransparent()
    {
        QFETCH(int, axes);
        ChartAxis* x = axis(0, 1);
        ChartAxis* y = axis(0, 1);
        x->set_alignment(Qt::AlignBottom);
        mark(x, 0.5, "x");
        mark(y, 0.5, "y");
        curve({ { 0, 0.2, curveColor }, { 1, 0.8, curveColor } }, true);
        if (axes < 0)
            chart->set_state(nullptr);
        if (axes == 1)
            state->set_axisX(x);
        if (axes == 2)
            state->set_axisY(y);
        QCOMPARE(count(paint(), [](int, int, QColor c) { return opaque(c); }), 0);
    }

    void destroyedStateDrawsNothing()
    {
        state->set_axisX(axis(0, 1));
        state->set_axisY(axis(0, 1));
        // With both axes set something is drawn, so the empty image after the reset comes from
        // losing the state.
        QVERIFY(count(paint(), [](int, int, QColor c) { return opaque(c); }) > 0);
        state.reset();
        // Destroying the state clears the chart's pointer to it rather than leaving it dangling.
        QVERIFY(!chart->state());
        QCOMPARE(count(paint(), [](int, int, QColor c) { return opaque(c); }), 0);
    }

    void verticalAxisPlacedByPosition()
    {
        // X from -4 to 1: the value 0 lies at 0.8 W.
        state->set_axisX(axis(-4, 1));
        ChartAxis* y = axis(0, 10);
        // A position places the Y axis at that value of the other axis, here X = 0.
        y->set_pos(0);
        mark(y, 5, "50%");
        state->set_axisY(y);
        const QImage image = paint();
        // (0 − (−4)) / (1 − (−4)) = 0.8 of the width, so int(0.8 × 240) = column 192.
        const int axisX = int(0.8 * W);
        auto blackColumn = [&image](int x) {
            return count(image, [x](int px, int, QColor c) { return px == x && c == Qt::black; });
        };
        // The axis line covers every one of the 100 rows of its column.
        QCOMPARE(blackColumn(axisX), H);
        // Two columns either side only the label may touch, so fewer than half the rows are black
        // there.
        QVERIFY(blackColumn(axisX - 2) < H / 2);
        QVERIFY(blackColumn(axisX + 2) < H / 2);

        // The label ends at the line and is centred on its mark (y = 50).
        const QRect label = labelExtent(image);
        const QFontMetrics metrics(labelFont());
        QVERIFY(!label.isEmpty());
        // The label sits left of the line and ends within 4 px of it.
        QVERIFY2(label.right() < axisX && label.right() >= axisX - 4, qPrintable(QString::number(label.right())));
        QVERIFY(label.left() >= axisX - metrics.horizontalAdvance("50%") - 1);
        // The mark 5 on a 0..10 axis is at row 50; the label's height stays within half a font
        // height of it.
        QVERIFY(label.top() >= 50 - metrics.height() / 2 - 1);
        QVERIFY(label.bottom() <= 50 + metrics.height() / 2 + 1);
    }

    void horizontalAxisAtTheBottom_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left side on the mark") << int(Qt::AlignLeft);
        QTest::newRow("right side on the mark") << int(Qt::AlignRight);
        QTest::newRow("centred on the mark") << int(Qt::AlignHCenter);
    }

    void horizontalAxisAtTheBottom()
    {
        QFETCH(int, alignment);
        ChartAxis* x = axis(0, 4);
        x->set_alignment(Qt::AlignBottom);
        // Value 2 on a 0..4 axis across 240 px falls on column 120.
        mark(x, 2, "WWW", Qt::AlignmentFlag(alignment));
        state->set_axisX(x);
        ChartAxis* y = axis(0, 1);
        y->set_alignment(Qt::AlignmentFlag(0));
        state->set_axisY(y);
        const QImage image = paint();

        // The axis line is the last row; the mark's dotted grid line crosses the chart at x = 120.
        for (int col : { 0, 60, 200, W - 1 })
            QCOMPARE(image.pixelColor(col, H - 1), QColor(Qt::black));
        // The grid line is dotted, so only some of its rows are black; more than a quarter of them
        // must be.
        QVERIFY(count(image, [](int x, int y, QColor c) { return x == 120 && y < H - 1 && c == Qt::black; }) > H / 4);

        const QRect label = labelExtent(image);
        const QFontMetrics metrics(labelFont());
        const int advance = metrics.horizontalAdvance("WWW");
        QVERIFY(!label.isEmpty());
        QVERIFY(label.bottom() <= H - 1);
        // Along the bottom, the label fits in the last font height of the chart.
        QVERIFY(label.top() >= H - metrics.height());
        if (alignment == Qt::AlignLeft) {
            // A left-aligned label starts at the mark; up to 3 px more allow for the glyphs' side
            // bearings.
            QVERIFY(label.left() >= 119);
            QVERIFY(label.left() <= 123);
        } else if (alignment == Qt::AlignRight) {
            QVERIFY(label.right() <= 120);
            QVERIFY(label.right() >= 116);
        } else {
            QVERIFY(std::abs(label.center().x() - 120) <= 2);
            // Centring must not stretch the label beyond its advance.
            QVERIFY(label.width() <= advance);
        }
    }

    void labelsHiddenOrEmptyKeepTheGrid()
    {
        ChartAxis* x = axis(0, 4);
        x->set_alignment(Qt::AlignTop);
        // An empty label still gives its mark a grid line.
        mark(x, 1, QString());
        mark(x, 3, "3");
        x->set_labelsVisible(false);
        state->set_axisX(x);
        ChartAxis* y = axis(0, 1);
        mark(y, 0.5, QString());
        state->set_axisY(y);
        const QImage image = paint();
        QCOMPARE(labelExtent(image), QRect());
        // The marks 1 and 3 on 0..4 give grid lines at columns 60 and 180; hidden labels leave
        // them in place.
        for (int col : { 60, 180 })
            QVERIFY(count(image, [col](int x, int, QColor c) { return x == col && c == Qt::black; }) > H / 4);
        // The unlabelled Y mark 0.5 is row 50.
        QVERIFY(count(image, [](int, int y, QColor c) { return y == 50 && c == Qt::black; }) > W / 4);

        x->set_labelsVisible(true);
        const QRect label = labelExtent(paint());
        QVERIFY(!label.isEmpty());
        // Only the mark 3, at column 180, has text, so the label starts right of column 150; the
        // empty label of mark 1 draws nothing.
        QVERIFY(label.left() > 150);
        // A top-aligned axis puts its labels against the top edge.
        QVERIFY(label.top() >= 0 && label.top() <= 3);
    }

    void gapAndFill()
    {
        // X from -1 to 5 puts x = 0 .. 4 on 40 .. 200 px; y = 0.5 is row 50.
        state->set_axisX(axis(-1, 5));
        state->set_axisY(axis(0, 1));
        curve({ { 0, 0.5, curveColor }, { 1, 0.5, curveColor }, { 2, NaN, curveColor }, { 3, 0.5, curveColor },
                  { 4, 0.5, curveColor } },
            true);
        const QImage image = paint();
        // Rebuilding from 8-bit RGBA rounds the darker outline colour the same way a pixel read
        // back from the image is, so the two compare equal.
        const QColor darker = QColor::fromRgba(curveColor.darker(175).rgba());
        // Filled down to the bottom edge under both runs, nothing in the gap.
        QCOMPARE(image.pixelColor(60, 75), curveColor);
        QCOMPARE(image.pixelColor(60, H - 1), curveColor);
        QCOMPARE(image.pixelColor(180, H - 1), curveColor);
        QCOMPARE(image.pixelColor(120, 75), QColor(Qt::transparent));
        // The NaN point splits the curve into runs over 40..80 and 160..200 px; column 120 lies
        // between them.
        QCOMPARE(image.pixelColor(120, 50), QColor(Qt::transparent));
        // The outline is darker and drops to the bottom edge at each run's ends.
        QCOMPARE(image.pixelColor(60, 50), darker);
        for (int col : { 40, 80, 160, 200 })
            QCOMPARE(image.pixelColor(col, 80), darker);
        // Column 20 is left of the first run, so no outline or fill reaches it.
        QCOMPARE(image.pixelColor(20, 80), QColor(Qt::transparent));
    }

    void colourChangeEndsTheRun()
    {
        state->set_axisX(axis(-1, 5));
        state->set_axisY(axis(0, 1));
        curve({ { 0, 0.5, curveColor }, { 1, 0.5, curveColor }, { 2, 0.5, labelColor }, { 3, 0.5, labelColor },
                  { 4, 0.5, labelColor } },
            false);
        const QImage image = paint();
        // The point of the new colour closes the old run in the old colour; the next run starts after it.
        QCOMPARE(image.pixelColor(60, 50), curveColor);
        // The old run reaches the red point at column 120, so column 100 on the segment into it is
        // still blue.
        QCOMPARE(image.pixelColor(100, 50), curveColor);
        // The red run begins at x = 3 (column 160), so column 140 has no line.
        QCOMPARE(image.pixelColor(140, 50), QColor(Qt::transparent));
        QCOMPARE(image.pixelColor(180, 50), labelColor);
        // Without fill nothing drops to the bottom.
        QCOMPARE(image.pixelColor(40, 80), QColor(Qt::transparent));
    }

    void zeroSpanDrawsOnlyWhatItCanPlace_data()
    {
        QTest::addColumn<bool>("horizontalZero");
        QTest::newRow("horizontal span 0") << true;
        QTest::newRow("vertical span 0") << false;
    }

    // With min equal to max, positions on that axis are undefined; marks, curves and axes
    // positioned on it must be skipped, not painted at infinity.
    void zeroSpanDrawsOnlyWhatItCanPlace()
    {
        QFETCH(bool, horizontalZero);
        // Every value off the broken axis's one value would map to an infinity.
        ChartAxis* x = horizontalZero ? axis(1, 1) : axis(0, 4);
        ChartAxis* y = horizontalZero ? axis(0, 1) : axis(0.5, 0.5);
        mark(x, horizontalZero ? 3 : 1, "x");
        mark(y, horizontalZero ? 0.5 : 0.8, "y");
        if (horizontalZero) {
            // The horizontal line by alignment, the vertical one by a position on the broken axis.
            x->set_alignment(Qt::AlignBottom);
            // Position 0 is a value on the broken X axis, so this Y axis line cannot be placed.
            y->set_pos(0);
        } else {
            // Likewise 0.2 is a value on the broken Y axis, so the X axis line cannot be placed.
            x->set_pos(0.2);
            y->set_alignment(Qt::AlignLeft);
        }
        state->set_axisX(x);
        state->set_axisY(y);
        curve({ { 0, 0.2, curveColor }, { 2, 0.8, curveColor }, { 3, 0.5, curveColor } }, true);
        curve({ { 0, 0.2, curveColor }, { 2, 0.8, curveColor } }, false);

        // Only the other axis's grid line and the line placed by alignment reach the painter.
        RecordingDevice device(W, H);
        record(device);
        QCOMPARE(device.engine.nonFinite, 0);
        // With a broken X axis the two lines are row 50 (the Y mark 0.5) and row 99 (the bottom
        // axis); with a broken Y axis they are column 60 (the X mark 1) and column 0 (the left
        // axis).
        QCOMPARE(device.engine.lines, 2);
        QCOMPARE(device.engine.polygons, 0);
        QCOMPARE(device.engine.paths, 0);
        // Labels of marks on the broken axis and of the unplaced axis are skipped too, so no text
        // is drawn in either case.
        QCOMPARE(device.engine.texts, 0);

        const QImage image = paint();
        // Both curves are dropped entirely, so nothing blue or red is painted.
        QCOMPARE(count(image, [](int, int, QColor c) { return opaque(c) && c != Qt::black; }), 0);
        if (horizontalZero) {
            QCOMPARE(count(image, [](int, int y, QColor c) { return opaque(c) && y != 50 && y != H - 1; }), 0);
            QCOMPARE(image.pixelColor(W / 2, H - 1), QColor(Qt::black));
            QVERIFY(count(image, [](int, int y, QColor c) { return y == 50 && opaque(c); }) > W / 4);
        } else {
            QCOMPARE(count(image, [](int x, int, QColor c) { return opaque(c) && x != 60 && x != 0; }), 0);
            QCOMPARE(image.pixelColor(0, H / 2), QColor(Qt::black));
            QVERIFY(count(image, [](int x, int, QColor c) { return x == 60 && opaque(c); }) > H / 4);
        }
    }

    void everythingReachesThePainterOnce()
    {
        ChartAxis* x = axis(0, 4);
        x->set_alignment(Qt::AlignBottom);
        mark(x, 1, "1");
        mark(x, 2, QString());
        ChartAxis* y = axis(0, 1);
        // Position 2 puts the Y axis at X = 2, mid-width.
        y->set_pos(2);
        mark(y, 0.5, "half");
        state->set_axisX(x);
        state->set_axisY(y);
        curve({ { 0, 0.2, curveColor }, { 1, NaN, curveColor }, { 2, 0.8, curveColor }, { 3, 0.5, curveColor } }, true);
        RecordingDevice device(W, H);
        record(device);
        QCOMPARE(device.engine.nonFinite, 0);
        // Three grid lines and two axis lines; two runs filled and stroked; two labels.
        QCOMPARE(device.engine.lines, 5);
        QCOMPARE(device.engine.polygons, 4);
        QCOMPARE(device.engine.texts, 2);
    }

    void labelsFitAndDoNotOverlap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("labelled");
        QTest::newRow("side pane") << 270 << 170 << 1 << true;
        QTest::newRow("side pane, five seconds") << 270 << 170 << 5 << true;
        QTest::newRow("pinned over a narrow target") << 120 << 60 << 5 << true;
        QTest::newRow("tiny") << 40 << 30 << 5 << true;
        // The ring numbers still fit beside the line; no second does.
        QTest::newRow("narrower than the seconds") << 20 << 30 << 5 << true;
        // A 10 px high chart cannot hold a 12 px label, so none is drawn.
        QTest::newRow("lower than a label") << 120 << 10 << 5 << false;
    }

    // The distance chart as the range builds it: seconds before the shot along the bottom (the first
    // label from its mark, the last up to it), ring numbers up the line at the shot, the top at
    // ring 8 of the air rifle face. Every drawn label lies wholly inside the chart and apart from
    // the others; as many as have room are drawn.
    void labelsFitAndDoNotOverlap()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, seconds);
        QFETCH(bool, labelled);
        ChartAxis* x = axis(-seconds, 0.3);
        x->set_alignment(Qt::AlignBottom);
        for (int s = -seconds; s <= -1; ++s)
            mark(x, s, QString::number(s, 'f', 1), s == -seconds ? Qt::AlignLeft : Qt::AlignHCenter);
        mark(x, 0.3, QStringLiteral("0.3"), Qt::AlignRight);
        const double rings[] = { 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 };
        // rings[7] × 0.5 = 5.25, ring 8's radius; of the ring marks only 8 (5.25), 9 (2.75) and 10
        // (0.25) lie in 0..5.25.
        ChartAxis* y = axis(0, rings[7] * 0.5);
        y->set_pos(0);
        for (int i = 0; i < 10; ++i)
            mark(y, rings[i] * 0.5, QString::number(i + 1));
        state->set_axisX(x);
        state->set_axisY(y);
        chart->setSize(QSizeF(width, height));

        RecordingDevice device(width, height);
        record(device);
        const QVector<QRectF>& texts = device.engine.textRects;
        QCOMPARE(!texts.isEmpty(), labelled);
        for (int i = 0; i < texts.size(); ++i) {
            const QRectF& r = texts.at(i);
            // Half a pixel of slack allows for rounding of the text box edges.
            QVERIFY2(r.left() >= -0.5 && r.top() >= -0.5 && r.right() <= width + 0.5 && r.bottom() <= height + 0.5,
                qPrintable(QStringLiteral("label %1 at %2,%3 %4x%5")
                               .arg(i)
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())));
            // Every label is compared with each drawn before it, so any overlapping pair fails.
            for (int j = 0; j < i; ++j)
                QVERIFY2(
                    !r.intersects(texts.at(j)), qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(j).arg(i)));
        }
        // With room for them, the side pane shows every second and the rings 8 and 9.
        if (width >= 270) {
            const QStringList& strings = device.engine.textStrings;
            for (int s = -seconds; s <= -1; ++s)
                QVERIFY2(strings.contains(QString::number(s, 'f', 1)), qPrintable(QString::number(s)));
            QVERIFY(strings.contains(QStringLiteral("8")));
            QVERIFY(strings.contains(QStringLiteral("9")));
        }
    }

    void minAboveMaxMirrors()
    {
        // X from 1 down to -4: the value 0 lies at 0.2 W; Y from 1 down to 0: the value 0.25 lies at 0.25 H.
        ChartAxis* x = axis(1, -4);
        x->set_pos(0.25);
        state->set_axisX(x);
        ChartAxis* y = axis(1, 0);
        y->set_pos(0);
        state->set_axisY(y);
        const QImage image = paint();
        QCOMPARE(image.pixelColor(int(0.2 * W), 10), QColor(Qt::black));
        QCOMPARE(image.pixelColor(10, H / 4), QColor(Qt::black));
        // With no marks and no curve, only the two axis lines at column 48 and row 25 may be
        // drawn.
        QCOMPARE(count(image, [](int x, int y, QColor c) { return opaque(c) && x != 48 && y != 25; }), 0);
    }

    void stateReplacement()
    {
        QSignalSpy pre(chart.get(), &ChartItem::statePreChanged);
        ChartState other(nullptr);
        chart->set_state(state.get());
        // Setting the state the chart already has emits nothing.
        QCOMPARE(pre.count(), 0);
        chart->set_state(&other);
        QCOMPARE(pre.count(), 1);
        // The signal carries the outgoing state, before the chart switches to the new one.
        QCOMPARE(pre.at(0).at(0).value<ChartState*>(), state.get());
        QCOMPARE(chart->state(), &other);
    }
};

QTEST_MAIN(TestChartItem)
#include "tst_chartitem.moc"
