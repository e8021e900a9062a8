/*
 * Drives the target item's input handlers directly with hand-built mouse, wheel, touch, key, hover
 * and focus events, and checks the panning, zooming and state they leave behind. Each test starts
 * from a fresh fixture and item showing a 200 mm square world on 400 px, so two pixels per
 * millimetre, with centre (0, 0) at pixel (200, 200) and level 1. The static helpers build the
 * events, and results are read from the item's properties, from signal spies and from each event's
 * accepted flag. Where a step changes the mapping, recalcGeometry is called before positions are
 * compared.
 */
#include "targetfixture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTouchDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtTest>

class TestTargetInput : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetFixture> fixture;
    std::unique_ptr<TestTarget> item;

    // The local, scene and screen positions are all the same point, so the handlers see the
    // position exactly as given.
    static QMouseEvent mouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return QMouseEvent(type, pos, pos, pos, button, buttons, modifiers);
    }

    // The angle delta is vertical and counted in eighths of a degree, so 120 is one standard 15°
    // notch; the pixel delta is left null.
    static QWheelEvent wheel(QPointF pos, int delta)
    {
        return QWheelEvent(
            pos, pos, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    }

    static QTouchDevice* touchscreen()
    {
        // Created once on first use and handed to every touch event the tests build.
        static QTouchDevice* device = [] {
            auto* d = new QTouchDevice();
            d->setType(QTouchDevice::TouchScreen);
            return d;
        }();
        return device;
    }

    // Two fingers on a horizontal line through y = 100, centred on x = 150.
    static QTouchEvent touch(QEvent::Type type, double startDistance, double distance)
    {
        QList<QTouchEvent::TouchPoint> points;
        for (int i = 0; i < 2; ++i) {
            // Finger 0 sits left of x = 150 and finger 1 right of it, so their gap is
            // startDistance at the start and distance now; touch(TouchUpdate, 100, 150) began them
            // at 100 and 200 and has them at 75 and 225.
            const double sign = i == 0 ? -1 : 1;
            QTouchEvent::TouchPoint p(i);
            p.setStartPos(QPointF(150 + sign * startDistance / 2, 100));
            p.setPos(QPointF(150 + sign * distance / 2, 100));
            // Updates mark both points as moved; begin and end events mark them as pressed.
            p.setState(type == QEvent::TouchUpdate ? Qt::TouchPointMoved : Qt::TouchPointPressed);
            points << p;
        }
        return QTouchEvent(type, touchscreen(), Qt::NoModifier, Qt::TouchPointMoved, points);
    }

private slots:
    void init()
    {
        fixture.reset(new TargetFixture());
        item.reset(new TestTarget());
        // 200 mm square world on 400 px: two pixels per millimetre.
        item->set_descriptor(fixture->plain(QRectF(-100, -100, 200, 200)));
        item->layout(400, 400);
        QCOMPARE(item->targetScale(), QPointF(2, 2));
    }
    void cleanup()
    {
        item.reset();
        fixture.reset();
    }

    void leftDragPansByThePointerTravel()
    {
        // Left alone gives the button mask 1, the value pressedButtons reads back.
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
        item->mousePressEvent(&press);
        QVERIFY(press.isAccepted());
        QCOMPARE(item->dragStart(), QPoint(100, 100));
        QCOMPARE(item->pressedButtons(), 1);

        QSignalSpy movingSpy(item.get(), &TargetItem::movingChanged);
        // 10 px right at 2 px/mm is 5 mm, and the centre moves the opposite way to (-5, 0), so the
        // face follows the pointer. Both axis flags rise together even though only x changed.
        QMouseEvent move1 = mouse(QEvent::MouseMove, QPointF(110, 100), Qt::NoButton, Qt::LeftButton);
        item->mouseMoveEvent(&move1);
        QCOMPARE(item->center(), QPointF(-5, 0));
        QVERIFY(item->moving());
        QVERIFY(item->movingHorizontally());
        QVERIFY(item->movingVertically());
        // Refreshes the mapping for the moved centre before the next step.
        item->recalcGeometry();
        QMouseEvent move2 = mouse(QEvent::MouseMove, QPointF(120, 96), Qt::NoButton, Qt::LeftButton);
        // Travel counts from the previous move, not from the press: (10, -4) px more is (-5, +2)
        // mm, giving (-10, 2), and the drag start moves with the pointer.
        item->mouseMoveEvent(&move2);
        QCOMPARE(item->center(), QPointF(-10, 2));
        QCOMPARE(item->dragStart(), QPoint(120, 96));
        // Held for the drag: no pulse per centre change.
        QCOMPARE(movingSpy.count(), 1);

        QMouseEvent release = mouse(QEvent::MouseButtonRelease, QPointF(120, 96), Qt::LeftButton, Qt::NoButton);
        // Releasing the last button ends the drag: moving drops, the button mask clears and the
        // mouse grab is given up.
        item->mouseReleaseEvent(&release);
        QVERIFY(!item->moving());
        QCOMPARE(item->pressedButtons(), 0);
        QVERIFY(!item->keepMouseGrab());
    }

    void bothButtonsDoNotPan()
    {
        // Left and right together make the mask 3; moving with both neither pans nor sets moving,
        // yet the move event is still accepted.
        QMouseEvent press
            = mouse(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
        item->mousePressEvent(&press);
        QCOMPARE(item->pressedButtons(), 3);
        QMouseEvent move = mouse(QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        item->mouseMoveEvent(&move);
        QCOMPARE(item->center(), QPointF(0, 0));
        QVERIFY(move.isAccepted());
        QVERIFY(!item->moving());
    }

    void ungrabEndsTheDrag()
    {
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
        item->mousePressEvent(&press);
        QMouseEvent move = mouse(QEvent::MouseMove, QPointF(90, 100), Qt::NoButton, Qt::LeftButton);
        item->mouseMoveEvent(&move);
        QVERIFY(item->moving());
        // An ungrab in the middle of a drag clears the buttons and the moving flags as a release
        // would.
        item->mouseUngrabEvent();
        QCOMPARE(item->pressedButtons(), 0);
        QVERIFY(!item->moving());
        QVERIFY(!item->movingHorizontally());
    }

    void rightClick_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::newRow("interactive fits") << true;
        QTest::newRow("passive passes it on") << false;
    }

    // A right press fires pressed once and stores the position in both modes; an interactive item
    // accepts it and fits the view (centre 0, level 1), while a passive one leaves both the event
    // and the view alone.
    void rightClick()
    {
        QFETCH(bool, interactive);
        item->set_interactive(interactive);
        item->set_center(QPointF(10, 10));
        item->set_zoomLevel(3);
        int buttonsAtSignal = -1;
        // Reading the mask inside the slot shows the state at emission: the buttons are stored
        // before pressed fires.
        connect(item.get(), &TargetItem::pressed, [&] { buttonsAtSignal = item->pressedButtons(); });
        QSignalSpy pressed(item.get(), &TargetItem::pressed);
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(30, 40), Qt::RightButton, Qt::RightButton);
        item->mousePressEvent(&press);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(buttonsAtSignal, 2);
        QCOMPARE(press.isAccepted(), interactive);
        QCOMPARE(item->center(), interactive ? QPointF(0, 0) : QPointF(10, 10));
        QCOMPARE(item->zoomLevel(), interactive ? 1.0 : 3.0);
        QCOMPARE(item->mousePos(), QPoint(30, 40));
    }

    void passiveLeftPressStillReports()
    {
        // A passive item still reports the press and its buttons, but it takes no drag start and
        // accepts neither the press nor the move, so no pan follows.
        item->set_interactive(false);
        QSignalSpy pressed(item.get(), &TargetItem::pressed);
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(30, 40), Qt::LeftButton, Qt::LeftButton);
        item->mousePressEvent(&press);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(item->pressedButtons(), 1);
        QCOMPARE(item->dragStart(), QPoint(0, 0));
        QVERIFY(!press.isAccepted());
        QMouseEvent move = mouse(QEvent::MouseMove, QPointF(60, 40), Qt::NoButton, Qt::LeftButton);
        item->mouseMoveEvent(&move);
        QCOMPARE(item->center(), QPointF(0, 0));
        QVERIFY(!move.isAccepted());
    }

    void pressPositionIsSetBeforePressed()
    {
        QPoint pos;
        QPointF mm;
        connect(item.get(), &TargetItem::pressed, [&] {
            pos = item->mousePos();
            mm = item->mousePosMm();
        });
        // Pixel positions round half up, as QPointF::toPoint does.
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(123.4, 56.5), Qt::LeftButton, Qt::LeftButton);
        item->mousePressEvent(&press);
        QCOMPARE(pos, QPoint(123, 57));
        // mousePosMm comes from the rounded pixel, not the raw one: from centre pixel (200, 200)
        // at 2 px/mm, (123, 57) gives (-38.5, -71.5).
        QCOMPARE(mm, QPointF((123 - 200) / 2.0, (57 - 200) / 2.0));
    }

    void wheel_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("to");
        // Each 120 (one notch) adds or removes 0.3125 levels, 240 from 2 giving 2.625; 7 is under
        // one degree and changes nothing, and the result is kept within levels 1 to 15.
        QTest::newRow("one notch in adds 0.3125") << 1.0 << 120 << 1.3125;
        QTest::newRow("two notches in") << 2.0 << 240 << 2.625;
        QTest::newRow("below one degree") << 1.0 << 7 << 1.0;
        QTest::newRow("out at the lower bound") << 1.0 << -120 << 1.0;
        QTest::newRow("one notch out") << 2.0 << -120 << 1.6875;
        QTest::newRow("clamped at the upper bound") << 14.9 << 120 << 15.0;
    }

    void wheel()
    {
        QFETCH(double, from);
        QFETCH(int, delta);
        QFETCH(double, to);
        item->set_zoomLevel(from);
        item->recalcGeometry();
        // The millimetre point under the wheel must still be under it after the zoom; the mapping
        // is recomputed before the comparison.
        const QPointF at(300, 120);
        const QPointF before = item->pointToMM(at);
        QSignalSpy spy(item.get(), &TargetItem::zoomLevelChanged);
        QWheelEvent event = wheel(at, delta);
        item->wheelEvent(&event);
        // Accepted on every row, including those that leave the level as it was; the signal fires
        // only when the level moves.
        QVERIFY(event.isAccepted());
        QCOMPARE(item->zoomLevel(), to);
        QCOMPARE(spy.count(), from == to ? 0 : 1);
        item->recalcGeometry();
        COMPARE_POINT(item->pointToMM(at), before);
    }

    void wheelSwitchedOff_data()
    {
        QTest::addColumn<bool>("wheelEnabled");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<bool>("accepted");
        // A passive item lets the wheel through; an interactive one with the wheel off still
        // accepts it, so it goes no further, but does not zoom.
        QTest::newRow("passive") << true << false << false;
        QTest::newRow("wheel off") << false << true << true;
        QTest::newRow("both off") << false << false << false;
    }

    void wheelSwitchedOff()
    {
        QFETCH(bool, wheelEnabled);
        QFETCH(bool, interactive);
        QFETCH(bool, accepted);
        item->set_wheelEnabled(wheelEnabled);
        item->set_interactive(interactive);
        QWheelEvent event = wheel(QPointF(10, 10), 120);
        item->wheelEvent(&event);
        QCOMPARE(item->zoomLevel(), 1.0);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void doubleClick_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        // A plain double-click adds one level and Control removes one, both stopping at the bounds
        // 1 and 15, where the centre is not written.
        QTest::newRow("plain adds one level") << Qt::KeyboardModifiers() << 1.0 << 2.0;
        QTest::newRow("control at the lower bound") << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.0 << 1.0;
        QTest::newRow("control steps back") << Qt::KeyboardModifiers(Qt::ControlModifier) << 3.0 << 2.0;
        QTest::newRow("plain at the upper bound") << Qt::KeyboardModifiers() << 14.5 << 15.0;
    }

    void doubleClick()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(double, from);
        QFETCH(double, to);
        item->set_zoomLevel(from);
        item->recalcGeometry();
        const QPointF at(320, 80);
        // As with the wheel, the clicked millimetre point stays under the pointer.
        const QPointF before = item->pointToMM(at);
        QSignalSpy centerSpy(item.get(), &TargetItem::centerChanged);
        QMouseEvent event = mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, modifiers);
        item->mouseDoubleClickEvent(&event);
        QCOMPARE(item->zoomLevel(), to);
        QCOMPARE(centerSpy.count(), from == to ? 0 : 1);
        item->recalcGeometry();
        COMPARE_POINT(item->pointToMM(at), before);
    }

    void pinch()
    {
        // Begin, the first update and the end are all left unaccepted. 150 px apart after 100 is a
        // ratio of 1.5, so level 1 becomes 1.5.
        QTouchEvent begin = touch(QEvent::TouchBegin, 100, 100);
        item->touchEvent(&begin);
        QVERIFY(!begin.isAccepted());
        QTouchEvent wider = touch(QEvent::TouchUpdate, 100, 150);
        item->touchEvent(&wider);
        QCOMPARE(item->zoomLevel(), 1.5);
        QVERIFY(!wider.isAccepted());
        // The change since the previous update counts: 1 + 2.0 - 1.5.
        QTouchEvent widest = touch(QEvent::TouchUpdate, 100, 200);
        // Ratio 2.0 against the previous 1.5 multiplies by 1.5: 1.5 × 1.5 = 2.25.
        item->touchEvent(&widest);
        QCOMPARE(item->zoomLevel(), 2.25);
        QTouchEvent end = touch(QEvent::TouchEnd, 100, 200);
        item->touchEvent(&end);
        QVERIFY(!end.isAccepted());
        // After the end updates no longer zoom.
        QTouchEvent late = touch(QEvent::TouchUpdate, 100, 300);
        item->touchEvent(&late);
        QCOMPARE(item->zoomLevel(), 2.25);
    }

    void pinchFromOneSpotIsIgnored()
    {
        // Both fingers start on one spot, so the start distance is 0 and no ratio can be formed;
        // the spread must neither zoom nor move the centre, nor leave it non-finite.
        QTouchEvent begin = touch(QEvent::TouchBegin, 0, 0);
        item->touchEvent(&begin);
        QSignalSpy zoomSpy(item.get(), &TargetItem::zoomLevelChanged);
        QSignalSpy centerSpy(item.get(), &TargetItem::centerChanged);
        QTouchEvent spread = touch(QEvent::TouchUpdate, 0, 80);
        item->touchEvent(&spread);
        QCOMPARE(zoomSpy.count(), 0);
        QCOMPARE(centerSpy.count(), 0);
        QVERIFY(std::isfinite(item->center().x()));
        // The previous ratio is still 1: a later proper update zooms by its own ratio alone.
        QTouchEvent proper = touch(QEvent::TouchUpdate, 100, 150);
        item->touchEvent(&proper);
        QCOMPARE(item->zoomLevel(), 1.5);
        QTouchEvent end = touch(QEvent::TouchEnd, 100, 150);
        item->touchEvent(&end);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QPointF>("center");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("accepted");
        // Start: air rifle on 400 x 200 px at level 2 (5 px/mm), centre (3, 3); arrows move 4 px = 0.8 mm.
        const Qt::KeyboardModifiers none;
        // Plus, Equal and Shift+Plus multiply the level by 1.2, Minus divides by it, and 0 fits
        // the view.
        QTest::newRow("+") << int(Qt::Key_Plus) << none << true << QPointF(3, 3) << 2.4 << true;
        QTest::newRow("=") << int(Qt::Key_Equal) << none << true << QPointF(3, 3) << 2.4 << true;
        QTest::newRow("shift +") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true
                                 << QPointF(3, 3) << 2.4 << true;
        QTest::newRow("-") << int(Qt::Key_Minus) << none << true << QPointF(3, 3) << 2 / 1.2 << true;
        QTest::newRow("0 fits") << int(Qt::Key_0) << none << true << QPointF(0, 0) << 1.0 << true;
        // A digit zooms about the centre to ring n: the world's 80 mm over 45.5, 25.5 or 5.5 mm
        // for rings 1, 5 and 9.
        QTest::newRow("1") << int(Qt::Key_1) << none << true << QPointF(0, 0) << 80 / 45.5 << true;
        QTest::newRow("5") << int(Qt::Key_5) << none << true << QPointF(0, 0) << 80 / 25.5 << true;
        QTest::newRow("9") << int(Qt::Key_9) << none << true << QPointF(0, 0) << 80 / 5.5 << true;
        // An arrow moves the centre 4 px, 0.8 mm at 5 px/mm, towards its side: Left lowers x and
        // Up lowers y.
        QTest::newRow("left") << int(Qt::Key_Left) << none << true << QPointF(2.2, 3) << 2.0 << true;
        QTest::newRow("right") << int(Qt::Key_Right) << none << true << QPointF(3.8, 3) << 2.0 << true;
        QTest::newRow("up") << int(Qt::Key_Up) << none << true << QPointF(3, 2.2) << 2.0 << true;
        QTest::newRow("down") << int(Qt::Key_Down) << none << true << QPointF(3, 3.8) << 2.0 << true;
        // An unknown key, or any key on a passive item, is left unaccepted and changes nothing.
        QTest::newRow("other key") << int(Qt::Key_A) << none << true << QPointF(3, 3) << 2.0 << false;
        QTest::newRow("passive") << int(Qt::Key_Plus) << none << false << QPointF(3, 3) << 2.0 << false;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, interactive);
        QFETCH(QPointF, center);
        QFETCH(double, zoom);
        QFETCH(bool, accepted);
        // Descriptor, mode, centre and level are set before layout, so the first mapping already
        // has level 2 and centre (3, 3).
        item->set_descriptor(fixture->airRifle);
        item->set_interactive(interactive);
        item->set_center(QPointF(3, 3));
        item->set_zoomLevel(2);
        item->layout(400, 200);
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        item->keyPressEvent(&event);
        COMPARE_POINT(item->center(), center);
        // qFuzzyCompare because 2 / 1.2 and the ring ratios are not exact in binary; on failure
        // the message prints the level reached.
        QVERIFY2(qFuzzyCompare(item->zoomLevel(), zoom), qPrintable(QString::number(item->zoomLevel())));
        QCOMPARE(event.isAccepted(), accepted);
    }

    void hovered()
    {
        QSignalSpy spy(item.get(), &TargetItem::hoveredChanged);
        // A press hovers; releasing the last button without hover delivery ends it.
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
        // With hover off, one change on the press and one on the release.
        item->mousePressEvent(&press);
        QVERIFY(item->hovered());
        QMouseEvent release = mouse(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton);
        item->mouseReleaseEvent(&release);
        QVERIFY(!item->hovered());
        QCOMPARE(spy.count(), 2);

        // With hover on, the release leaves the hover alone and hover events set it: a move stores
        // the rounded position, (40.6, 20.2) → (41, 20), a leave clears it and an enter sets it
        // again with the entry point.
        item->set_hoverEnabled(true);
        QVERIFY(item->acceptHoverEvents());
        item->mousePressEvent(&press);
        item->mouseReleaseEvent(&release);
        QVERIFY(item->hovered());

        QHoverEvent move(QEvent::HoverMove, QPointF(40.6, 20.2), QPointF(10, 10));
        item->hoverMoveEvent(&move);
        QCOMPARE(item->mousePos(), QPoint(41, 20));
        QHoverEvent leave(QEvent::HoverLeave, QPointF(500, 20), QPointF(40, 20));
        item->hoverLeaveEvent(&leave);
        QVERIFY(!item->hovered());
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 6), QPointF(500, 20));
        item->hoverEnterEvent(&enter);
        QVERIFY(item->hovered());
        QCOMPARE(item->mousePos(), QPoint(5, 6));

        // Switching hover off while hovered ends the hover at once.
        item->set_hoverEnabled(false);
        QVERIFY(!item->hovered());
        QVERIFY(!item->acceptHoverEvents());
    }

    void focusEventsStoreTheReason()
    {
        // FocusIn and FocusOut both store their reason; repeating the same reason emits nothing.
        QSignalSpy spy(item.get(), &TargetItem::focusReasonChanged);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        item->focusInEvent(&in);
        QCOMPARE(item->focusReason(), Qt::TabFocusReason);
        QFocusEvent again(QEvent::FocusIn, Qt::TabFocusReason);
        item->focusInEvent(&again);
        QCOMPARE(spy.count(), 1);
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        item->focusOutEvent(&out);
        QCOMPARE(item->focusReason(), Qt::MouseFocusReason);
    }
};

QTEST_MAIN(TestTargetInput)
#include "tst_targetinput.moc"
