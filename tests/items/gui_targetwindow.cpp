/*
 * Shows a TargetItem in a real window and checks pixels of rendered frames for face scaling, theme
 * colours and zoom. init builds a fresh fixture, window and item for each test, and cleanup takes
 * them down again. The item is parented to the window's content item, so destroying the window
 * also destroys the item. The window goes before the fixture because the item draws with the
 * colours of the fixture's manager.
 */
#include "targetfixture.h"
#include "windowframes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

// The 10 m air rifle target in a 300 x 200 viewport: 2.5 px per mm, origin at (150, 100).
class TestTargetWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetFixture> fixture;
    std::unique_ptr<QQuickWindow> window;
    TargetItem* item = nullptr;
    const QColor fill = QColor(120, 160, 200);

    QImage nextFrame() { return windowframes::next(window.get()); }

    static bool close(QColor a, QColor b) { return windowframes::close(a, b); }

    // 28 px (11.2 mm) out on the diagonal: in the black, between two white ring lines.
    static QPoint blackProbe() { return QPoint(150 + 20, 100 + 20); }

private slots:
    void init()
    {
        fixture.reset(new TargetFixture());
        window.reset(new QQuickWindow());
        window->resize(300, 200);
        // Parented to the content item, so the window's destruction deletes it; the raw pointer is
        // not owned.
        item = new TargetItem(window->contentItem());
        item->setSize(QSizeF(300, 200));
        item->set_fillColor(fill);
        window->show();
        // Frames are only rendered once the window is exposed, so nextFrame would have nothing to
        // read before this.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window, and with it the item, goes first, while the manager whose colours it draws
        // with still exists.
        window.reset();
        fixture.reset();
    }

    void faceFollowsTheViewport()
    {
        const QImage first = nextFrame();
        QVERIFY(!first.isNull());
        QCOMPARE(item->background()->size(), QSizeF(300, 200));
        // The 80 mm world fits the 200 px height: 200 / 80 = 2.5, while the 300 px width alone
        // would allow 3.75. So (10, 100), 140 px left of the origin, lies 56 mm out, past the 40
        // mm edge.
        QCOMPARE(item->targetScale(), QPointF(2.5, 2.5));
        QVERIFY2(close(first.pixelColor(blackProbe()), Qt::black), qPrintable(first.pixelColor(blackProbe()).name()));
        // Outside the 80 mm world only the fill shows.
        QVERIFY(close(first.pixelColor(10, 100), fill));

        // One step multiplies the scale by 1.2: 2.5 × 1.2 = 3.0.
        item->zoomIn();
        // The new mapping is derived when the next frame is polished, so a frame is rendered
        // before the scale is read.
        nextFrame();
        QCOMPARE(item->targetScale(), QPointF(3.0, 3.0));
    }

    void themeColourRepaintsTheFace()
    {
        // Renders the original face first, so that the frame checked below shows the change
        // itself.
        nextFrame();
        fixture->manager->getColor(TargetElementColor::Black)->setColor(QColor(200, 30, 30));
        const QImage image = nextFrame();
        QVERIFY2(close(image.pixelColor(blackProbe()), QColor(200, 30, 30)),
            qPrintable(image.pixelColor(blackProbe()).name()));
    }

    void animatedWritesGoThroughBehaviors()
    {
        // Makes TargetItem creatable from QML, so that a Behavior can be attached to its
        // zoomLevel.
        qmlRegisterType<TargetItem>("KavriTest", 1, 0, "Target");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The minute-long animation is still running when the value is read, so the level stays
        // below its target.
        component.setData("import QtQuick 2.15\nimport KavriTest 1.0\n"
                          "Target { Behavior on zoomLevel { NumberAnimation { duration: 60000 } } }",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* target = qobject_cast<TargetItem*>(object.get());
        QVERIFY(target);
        // The animated write starts the Behavior instead of storing the level.
        target->zoomIn(true);
        QVERIFY(target->zoomLevel() < 1.2);
        // The direct write bypasses it.
        target->zoomIn(false);
        // Exactly 1.2, although the animation started above has not finished.
        QCOMPARE(target->zoomLevel(), 1.2);
    }
};

QTEST_MAIN(TestTargetWindow)
#include "gui_targetwindow.moc"
