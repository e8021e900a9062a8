#include "items/shotmarksitem.h"
#include "items/traceselection.h"
#include "targetfixture.h"
#include "tests/records/recordsfixture.h"
#include "windowframes.h"

#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

// The marks of a session's shots over a 300 x 200 viewport on an 80 mm face: 2.5 px per mm, the
// face's centre at (150, 100); discs of 4 mm, 10 px across.
class TestShotMarksWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetFixture> targets;
    std::unique_ptr<Session> session;
    std::unique_ptr<QQuickWindow> window;
    TargetItem* face = nullptr;
    ShotMarksItem* marks = nullptr;
    const QColor fill = QColor(120, 160, 200);
    const QColor plain = QColor(Qt::white);
    const QColor chosen = QColor(Qt::magenta);

    QImage nextFrame() { return windowframes::next(window.get()); }
    static bool close(QColor a, QColor b) { return windowframes::close(a, b); }

    // A shot whose trace holds still on `at` (mm), so that its breach is that point.
    Shot* shoot(QPointF at)
    {
        Trace* trace = session->appendSegment(1000 * (session->shots()->count() + 1));
        fixture::line(trace, 200, at.x(), at.y(), 0, 0);
        return trace->appendShot(0, 150, false, fixture::NaN);
    }

    static QPoint pixelOf(QPointF mm) { return QPoint(int(150 + mm.x() * 2.5), int(100 + mm.y() * 2.5)); }

private slots:
    void init()
    {
        targets.reset(new TargetFixture());
        session = fixture::session(100, 100);
        window.reset(new QQuickWindow());
        window->resize(300, 200);
        face = new TargetItem(window->contentItem());
        face->set_descriptor(targets->plain(QRectF(-40, -40, 80, 80)));
        face->setSize(QSizeF(300, 200));
        face->set_fillColor(fill);
        marks = new ShotMarksItem(face);
        marks->setSize(QSizeF(300, 200));
        marks->set_target(face);
        marks->set_caliber(4.0);
        marks->set_color(plain);
        marks->set_selectedColor(chosen);
        marks->set_shots(session->shotsModel());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        session.reset();
        targets.reset();
    }

    // What one change repaints: the marks it touches, not the whole list again; a change of the
    // mapping moves every mark and repaints them all.
    void changeRepaintsItsMarks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("repainted");
        QTest::newRow("a shot added") << "add" << 1;
        QTest::newRow("the first choice") << "choose" << 1;
        QTest::newRow("another shot chosen") << "choose again" << 2;
        QTest::newRow("the choice dropped") << "unchoose" << 1;
        QTest::newRow("zoomed") << "zoom" << 4;
    }
    void changeRepaintsItsMarks()
    {
        QFETCH(QString, change);
        QFETCH(int, repainted);
        for (QPointF at : { QPointF(-20, -10), QPointF(0, 0), QPointF(20, 10), QPointF(-20, 10) })
            shoot(at);
        if (change == QLatin1String("choose again") || change == QLatin1String("unchoose"))
            marks->set_selectedIndex(3);
        QVERIFY(!nextFrame().isNull());
        const int before = marks->paintedMarks();

        if (change == QLatin1String("add"))
            shoot(QPointF(20, -10));
        else if (change == QLatin1String("zoom"))
            face->zoomIn();
        else if (change == QLatin1String("unchoose"))
            marks->set_selectedIndex(-1);
        else
            marks->set_selectedIndex(1);
        const QImage frame = nextFrame();
        QVERIFY(!frame.isNull());

        QCOMPARE(marks->paintedMarks() - before, repainted);
        if (change == QLatin1String("add")) {
            QCOMPARE(marks->count(), 5);
            QVERIFY2(close(frame.pixelColor(pixelOf(QPointF(20, -10)) + QPoint(-3, 0)), plain),
                qPrintable(frame.pixelColor(pixelOf(QPointF(20, -10))).name()));
        }
        if (change.startsWith(QLatin1String("choose")))
            QVERIFY(close(frame.pixelColor(pixelOf(QPointF(0, 0)) + QPoint(-3, 0)), chosen));
    }

    // A long list keeps the marks not chosen in an image of their own. Shooting into a dense group,
    // each new shot chosen as in a live session, costs the new mark and the one chosen before it,
    // however many lie under them; and whatever was changed since, the picture is the one that
    // painting every mark anew gives.
    void denseGroupLooksAsPaintedAnew()
    {
        marks->set_markOpacity(0.8);
        // within 2 mm of the centre: every 10 px disc lies over most of the others
        auto at = [](int i) { return QPointF((i * 7 % 9 - 4) * 0.5, (i * 5 % 7 - 3) * 0.6); };
        for (int i = 0; i < 39; ++i) {
            shoot(at(i));
            marks->set_selectedIndex(i);
            if (i % 8 == 0)
                QVERIFY(!nextFrame().isNull());
        }
        QVERIFY(!nextFrame().isNull());
        // the list is long enough for the base from here on
        int before = marks->paintedMarks();
        shoot(at(39));
        marks->set_selectedIndex(39);
        QVERIFY(!nextFrame().isNull());
        before = marks->paintedMarks();
        shoot(at(40));
        marks->set_selectedIndex(40);
        QImage frame = nextFrame();
        QCOMPARE(marks->paintedMarks() - before, 2);

        auto paintedAnew = [&] {
            marks->set_numbered(false);
            nextFrame();
            marks->set_numbered(true);
            return nextFrame();
        };
        QCOMPARE(frame, paintedAnew());

        const std::function<void()> changes[] = {
            [&] { marks->set_selectedIndex(7); },
            [&] { marks->set_selectedIndex(-1); },
            [&] {
                shoot(at(41));
                shoot(at(42));
                marks->set_selectedIndex(41);
            },
            [&] { session->shots()->remove(session->shots()->at(42)); },
        };
        for (const auto& change : changes) {
            change();
            frame = nextFrame();
            QVERIFY(!frame.isNull());
            QCOMPARE(frame, paintedAnew());
        }
    }

    // Where two marks overlap the chosen one lies on top, whatever its row; without a choice the
    // later row does.
    void chosenMarkOnTop_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QColor>("onTop");
        QTest::newRow("first row chosen") << 0 << QColor(Qt::magenta);
        QTest::newRow("second row chosen") << 1 << QColor(Qt::magenta);
        QTest::newRow("none chosen") << -1 << QColor(Qt::white);
    }
    void chosenMarkOnTop()
    {
        QFETCH(int, selected);
        QFETCH(QColor, onTop);
        marks->set_numbered(false);
        // a first mark shown in its own colour where it does not lie under the second
        marks->set_color(Qt::white);
        shoot(QPointF(0, 0));
        shoot(QPointF(2, 0));
        marks->set_selectedIndex(selected);
        const QImage frame = nextFrame();
        // the overlap: 2 px right of the first centre, 3 px left of the second
        const QColor overlap = frame.pixelColor(pixelOf(QPointF(0, 0)) + QPoint(2, 0));
        QVERIFY2(close(overlap, onTop), qPrintable(overlap.name()));
        QVariantList order = marks->paintOrder();
        QCOMPARE(order.size(), 2);
        if (selected >= 0)
            QCOMPARE(order.last().toInt(), selected);
    }

    // A selection's markers: hidden ones are not drawn, and one shown again is.
    void hiddenMarkersAreLeftOut()
    {
        QQmlObjectListModel<TraceSelectionShotItem> rows;
        auto* hidden = new TraceSelectionShotItem(&rows);
        hidden->set_shot(shoot(QPointF(-10, 0)));
        hidden->update_breach(QPointF(-10, 0));
        hidden->update_visible(false);
        auto* shown = new TraceSelectionShotItem(&rows);
        shown->set_shot(shoot(QPointF(10, 0)));
        shown->update_breach(QPointF(10, 0));
        shown->update_visible(true);
        rows.append(hidden);
        rows.append(shown);
        marks->set_shots(&rows);
        QImage frame = nextFrame();
        QVERIFY(close(frame.pixelColor(pixelOf(QPointF(-10, 0)) + QPoint(-3, 0)), fill));
        QVERIFY(close(frame.pixelColor(pixelOf(QPointF(10, 0)) + QPoint(-3, 0)), plain));
        QCOMPARE(marks->mark(1).value(QStringLiteral("text")).toString(), QStringLiteral("2"));
        hidden->update_visible(true);
        frame = nextFrame();
        QVERIFY(close(frame.pixelColor(pixelOf(QPointF(-10, 0)) + QPoint(-3, 0)), plain));
        // a marker that moves takes its mark along
        shown->update_breach(QPointF(10, 10));
        frame = nextFrame();
        QVERIFY(close(frame.pixelColor(pixelOf(QPointF(10, 0)) + QPoint(-3, 0)), fill));
        QVERIFY(close(frame.pixelColor(pixelOf(QPointF(10, 10)) + QPoint(-3, 0)), plain));
        marks->set_shots(nullptr);
    }

    // Shots removed from the list take their marks with them, and the numbers of those after
    // them follow their new places.
    void removedShotsRenumber()
    {
        Shot* first = shoot(QPointF(-10, 0));
        shoot(QPointF(10, 0));
        nextFrame();
        QCOMPARE(marks->mark(1).value(QStringLiteral("text")).toString(), QStringLiteral("2"));
        session->shots()->remove(first);
        QImage frame = nextFrame();
        QCOMPARE(marks->count(), 1);
        QCOMPARE(marks->mark(0).value(QStringLiteral("text")).toString(), QStringLiteral("1"));
        QVERIFY(close(frame.pixelColor(pixelOf(QPointF(-10, 0)) + QPoint(-3, 0)), fill));
    }
};

QTEST_MAIN(TestShotMarksWindow)
#include "gui_shotmarkswindow.moc"
