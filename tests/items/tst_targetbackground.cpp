#include "targetfixture.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// The face of the 10 m air rifle target on an 800 px viewport: 10 px per mm, centre at (400, 400).
class TestTargetBackground : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetFixture> fixture;
    std::unique_ptr<TestTarget> item;
    const QColor fill = QColor(128, 128, 128);

    // The painted-item base fills with the viewport's fill colour before each paint.
    QImage paintFace()
    {
        QImage image(800, 800, QImage::Format_ARGB32);
        image.fill(fill);
        QPainter painter(&image);
        item->background()->paint(&painter);
        return image;
    }

    // Pixels of the box that differ from the fill.
    int painted(const QImage& image, const QRect& box) const
    {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                n += image.pixelColor(x, y) != fill;
        }
        return n;
    }

    // Inside the black, 8.5 mm from the centre on the diagonal, between two white ring lines.
    static QPoint blackProbe() { return QPoint(460, 460); }
    // The outer ring line (45.5 mm) on the diagonal, where no number stands.
    static QRect ringProbe() { return QRect(557, 557, 7, 7); }
    // The "1" to the right of the centre, between the two outer ring lines.
    static QRect labelProbe() { return QRect(604, 390, 21, 21); }

private slots:
    void init()
    {
        fixture.reset(new TargetFixture());
        item.reset(new TestTarget());
        QCOMPARE(item->descriptor(), fixture->airRifle);
        item->layout(800, 800);
        QCOMPARE(item->targetScale(), QPointF(10, 10));
        QCOMPARE(item->background()->size(), QSizeF(800, 800));
    }
    void cleanup()
    {
        item.reset();
        fixture.reset();
    }

    void withoutDescriptorOnlyTheFillShows()
    {
        item->set_descriptor(nullptr);
        const QImage image = paintFace();
        QCOMPARE(painted(image, image.rect()), 0);
    }

    void categorySwitches_data()
    {
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("rings");
        QTest::addColumn<bool>("marks");
        QTest::newRow("everything") << true << true << true;
        QTest::newRow("no black") << false << true << true;
        QTest::newRow("no rings") << true << false << true;
        QTest::newRow("no numbers") << true << true << false;
    }

    void categorySwitches()
    {
        QFETCH(bool, black);
        QFETCH(bool, rings);
        QFETCH(bool, marks);
        TargetBackgroundItem* face = item->background();
        face->set_enableBlack(black);
        face->set_enableScoreRings(rings);
        face->set_enableScoreMarks(marks);
        const QImage image = paintFace();
        QCOMPARE(image.pixelColor(blackProbe()), black ? QColor(Qt::black) : fill);
        QCOMPARE(painted(image, ringProbe()) > 0, rings);
        QCOMPARE(painted(image, labelProbe()) > 0, marks);

        // Switching back paints the category again.
        face->reset_enableBlack();
        face->reset_enableScoreRings();
        face->reset_enableScoreMarks();
        const QImage again = paintFace();
        QCOMPARE(again.pixelColor(blackProbe()), QColor(Qt::black));
        QVERIFY(painted(again, ringProbe()) > 0);
        QVERIFY(painted(again, labelProbe()) > 0);
    }

    void followsTheViewportMapping()
    {
        // 14.1 mm out on a diagonal: inside the 30.5 mm black; 5 mm further right it is outside.
        const QPoint probe(500, 300);
        QCOMPARE(paintFace().pixelColor(probe), QColor(Qt::black));
        item->set_center(QPointF(5, 0));
        item->recalcGeometry();
        const QImage image = paintFace();
        QCOMPARE(image.pixelColor(probe), fill);
        QCOMPARE(image.pixelColor(probe - QPoint(50, 0)), QColor(Qt::black));
    }

    void themedBlack()
    {
        fixture->manager->getColor(TargetElementColor::Black)->setColor(QColor(200, 0, 0));
        const QImage image = paintFace();
        QCOMPARE(image.pixelColor(blackProbe()), QColor(200, 0, 0));
    }
};

QTEST_MAIN(TestTargetBackground)
#include "tst_targetbackground.moc"
