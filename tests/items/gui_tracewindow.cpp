#include "items/targetitem.h"
#include "items/traceitem.h"
#include "items/tracestyle.h"
#include "tests/records/recordsfixture.h"
#include "windowframes.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A 400 × 400 viewport over an empty 200 × 200 mm world on a white fill: 2 px per mm, target origin
// at (200, 200). The trace runs along y = 0 mm from x = −80 to 80 mm, so it covers pixel row 200.
class TestTraceWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetDescriptor> target;
    std::unique_ptr<Session> session;
    std::unique_ptr<QQuickWindow> window;
    TargetItem* viewport = nullptr;
    TraceItem* item = nullptr;
    const QColor ink = QColor(20, 40, 230);

    QImage nextFrame() { return windowframes::next(window.get()); }

    static bool close(QColor a, QColor b) { return windowframes::close(a, b); }

private slots:
    void init()
    {
        TraceStyle::instance()->set_lineWidth(2);
        target = std::make_unique<TargetDescriptor>();
        target->set_world(QRectF(-100, -100, 200, 200));
        session = fixture::session(100, 200);
        Trace* trace = session->appendSegment(1000);
        for (int i = 0; i <= 160; ++i)
            trace->appendSample(-1, Trace::Sample(float(i - 80), 0));

        window = std::make_unique<QQuickWindow>();
        window->resize(400, 400);
        viewport = new TargetItem(window->contentItem());
        viewport->setSize(QSizeF(400, 400));
        viewport->set_fillColor(Qt::white);
        viewport->set_descriptor(target.get());
        item = new TraceItem(viewport);
        item->set_targetItem(viewport);
        item->set_trace(trace);
        item->setColor(ink);
        item->setStyle(TraceItem::Line);
        // 2 mm at 2 px/mm, capped at twice the line width: a band 4 px wide around row 200.
        item->setPenWidth(2);
        item->setFirstIndex(0);
        item->setLastIndex(160);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        session.reset();
        target.reset();
    }

    void drawsTheBand_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("halfWidth");

        QTest::newRow("line") << int(TraceItem::Line) << 2;
        // Diamonds of 4 px at every display point (1 px apart) close up into a band.
        QTest::newRow("points") << int(TraceItem::Points) << 2;
    }

    void drawsTheBand()
    {
        QFETCH(int, style);
        QFETCH(int, halfWidth);
        item->setStyle(TraceItem::Style(style));
        const QImage frame = nextFrame();
        QVERIFY(!frame.isNull());
        QCOMPARE(viewport->targetScale(), QPointF(2, 2));
        for (int x : { 100, 200, 300 }) {
            QVERIFY2(close(frame.pixelColor(x, 200), ink), qPrintable(frame.pixelColor(x, 200).name()));
            QVERIFY2(close(frame.pixelColor(x, 200 + halfWidth + 5), Qt::white),
                qPrintable(frame.pixelColor(x, 205).name()));
            QVERIFY2(close(frame.pixelColor(x, 200 - halfWidth - 5), Qt::white),
                qPrintable(frame.pixelColor(x, 195).name()));
        }
        // Nothing beyond the ends of the trace.
        QVERIFY(close(frame.pixelColor(20, 200), Qt::white));
        QVERIFY(close(frame.pixelColor(380, 200), Qt::white));
    }

    void followsThePan()
    {
        QVERIFY(close(nextFrame().pixelColor(200, 200), ink));
        // Looking 10 mm further down moves the trace 20 px up, without new points.
        viewport->set_center(QPointF(0, 10));
        const QImage frame = nextFrame();
        QVERIFY(close(frame.pixelColor(200, 180), ink));
        QVERIFY(close(frame.pixelColor(200, 200), Qt::white));
    }

    void colourChangeRepaints()
    {
        QVERIFY(close(nextFrame().pixelColor(200, 200), ink));
        item->setColor(QColor(230, 30, 30));
        QVERIFY(close(nextFrame().pixelColor(200, 200), QColor(230, 30, 30)));
    }
};

int main(int argc, char** argv)
{
    // As the program does: everything, rendering included, on the GUI thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    TestTraceWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_tracewindow.moc"
