/*
 * Checks when ChartItem repaints inside a real QQuickWindow. init() builds a state with two axes
 * and one filled blue curve at level 0.5 and places the chart over the whole 200 x 100 window.
 * Each test then grabs frames and checks for blue pixels, which show where the fill lies.
 */
#include "items/chartitem.h"
#include "windowframes.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// When a chart repaints: on its state's stateChanged(), a new state or a new size, and not on the
// single changes of a rebuild.
class TestChartWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<ChartState> state;
    ChartItem* chart = nullptr;
    ChartCurve* curve = nullptr;
    const QColor blue = QColor(0, 0, 255);

    QImage nextFrame() { return windowframes::next(window.get()); }

    bool isBlue(const QImage& image, int x, int y) const
    {
        const QColor c = image.pixelColor(x, y);
        // Loose thresholds accept any strongly blue pixel rather than one exact colour.
        return c.blue() > 200 && c.red() < 60 && c.green() < 60;
    }

    // A filled curve at height y over the whole width: blue below it.
    void setLevel(double y) { curve->set_points({ { 0, y, blue }, { 1, y, blue } }); }

private slots:
    void init()
    {
        state.reset(new ChartState(nullptr));
        state->set_axisX(new ChartAxis(state.get()));
        state->set_axisY(new ChartAxis(state.get()));
        // The curve has no parent and is handed to the state's curve list.
        curve = new ChartCurve(nullptr);
        curve->set_fill(true);
        state->curves()->append(curve);
        // Level 0.5 fills the lower half, so (100, 75) is blue and (100, 25) is not.
        setLevel(0.5);

        window.reset(new QQuickWindow());
        window->setColor(Qt::white);
        window->resize(200, 100);
        chart = new ChartItem(window->contentItem());
        chart->setSize(QSizeF(200, 100));
        chart->set_state(state.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window, and the chart inside it, goes before the state the chart was given.
        window.reset();
        state.reset();
    }

    void repaintsOnTheStatesSignalOnly()
    {
        QImage image = nextFrame();
        QVERIFY(isBlue(image, 100, 75));
        QVERIFY(!isBlue(image, 100, 25));

        // Changing the points alone must not show in the next frame; only stateChanged() does.
        setLevel(0.9);
        image = nextFrame();
        QVERIFY(!isBlue(image, 100, 25));

        emit state->stateChanged();
        image = nextFrame();
        QVERIFY(isBlue(image, 100, 25));
    }

    void repaintsOnResize()
    {
        QVERIFY(isBlue(nextFrame(), 150, 75));
        // After the resize the fill covers only x < 100, so (150, 75) turns white.
        chart->setWidth(100);
        const QImage image = nextFrame();
        QVERIFY(isBlue(image, 50, 75));
        QVERIFY(!isBlue(image, 150, 75));
    }

    void newStateRepaints()
    {
        nextFrame();
        // An empty state has no curves, so nothing is filled.
        ChartState other(nullptr);
        chart->set_state(&other);
        QVERIFY(!isBlue(nextFrame(), 100, 75));
        chart->set_state(state.get());
        QVERIFY(isBlue(nextFrame(), 100, 75));
    }
};

QTEST_MAIN(TestChartWindow)
#include "gui_chartwindow.moc"
