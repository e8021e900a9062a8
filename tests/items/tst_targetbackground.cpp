#include "targetfixture.h"

#include "items/targetfacecache.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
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

    // The image the painted item's node paints into, and the painter state it sets up.
    struct Device {
        QSize size = QSize(200, 200);
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        qreal devicePixelRatio = 1;
        QTransform transform;
    };

    // As the node paints: the whole image filled with the item's fill colour, smooth hints when the
    // item is antialiased, then the item's paint.
    QImage paintNode(const Device& device)
    {
        TargetBackgroundItem* face = item->background();
        QImage image(device.size, device.format);
        image.setDevicePixelRatio(device.devicePixelRatio);
        image.fill(face->fillColor());
        QPainter painter(&image);
        if (face->antialiasing())
            painter.setRenderHints(
                QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(device.transform);
        face->paint(&painter);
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
        TargetFaceCache::instance().clear();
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
        TargetFaceCache::instance().clear();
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

    // A face copied from an earlier paint equals a fresh paint byte for byte, and each thing that
    // changes the pixels leads to a face of its own rather than to the one painted before it.
    void sharedFacesEqualFreshOnes_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change :
            { "descriptor", "viewport size", "position", "zoom", "centre", "no black", "no rings", "no numbers", "fill",
                "theme black", "theme white", "transform", "no antialiasing", "device pixel ratio", "format" })
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void sharedFacesEqualFreshOnes()
    {
        QFETCH(QString, change);
        TargetFaceCache& cache = TargetFaceCache::instance();
        TargetBackgroundItem* face = item->background();
        item->set_fillColor(QColor(40, 90, 160, 200));
        item->layout(200, 200);
        Device device;
        const QImage before = paintNode(device);
        QCOMPARE(cache.count(), 1);

        const QPointF scale = item->targetScale();
        const QPointF offset = item->targetOffset();
        if (change == "descriptor") {
            // Another face on the same mapping.
            item->set_descriptor(fixture->plain(fixture->airRifle->world()));
            item->recalcGeometry();
            QCOMPARE(item->targetScale(), scale);
            QCOMPARE(item->targetOffset(), offset);
        } else if (change == "viewport size") {
            item->layout(150, 200);
        } else if (change == "position") {
            face->setPosition(QPointF(7, 3));
        } else if (change == "zoom") {
            // Twice the scale about the same offset: the centre moves to half the world's corner.
            item->set_zoomLevel(2);
            item->set_center(fixture->airRifle->world().topLeft() / 2);
            item->recalcGeometry();
            QCOMPARE(item->targetOffset(), offset);
        } else if (change == "centre") {
            item->set_center(QPointF(5, 0));
            item->recalcGeometry();
        } else if (change == "no black") {
            face->set_enableBlack(false);
        } else if (change == "no rings") {
            face->set_enableScoreRings(false);
        } else if (change == "no numbers") {
            face->set_enableScoreMarks(false);
        } else if (change == "fill") {
            item->set_fillColor(QColor(Qt::transparent));
        } else if (change == "theme black") {
            fixture->manager->getColor(TargetElementColor::Black)->setColor(QColor(200, 0, 0));
        } else if (change == "theme white") {
            fixture->manager->getColor(TargetElementColor::White)->setColor(QColor(0, 200, 0));
        } else if (change == "transform") {
            device.transform = QTransform::fromScale(1.5, 1.5);
        } else if (change == "no antialiasing") {
            face->setAntialiasing(false);
        } else if (change == "device pixel ratio") {
            device.devicePixelRatio = 2;
        } else if (change == "format") {
            device.format = QImage::Format_ARGB32;
        }

        const QImage changed = paintNode(device);
        const quint64 hits = cache.hits();
        const QImage copied = paintNode(device);
        QCOMPARE(cache.hits(), hits + 1);
        cache.clear();
        const QImage fresh = paintNode(device);
        QVERIFY(fresh != before);
        QVERIFY(changed == fresh);
        QVERIFY(copied == fresh);
        QCOMPARE(copied.format(), fresh.format());
        QCOMPARE(copied.devicePixelRatio(), fresh.devicePixelRatio());
    }

    // Only the node's untouched image is copied: a clipped paint or a device other than an image
    // is painted as ever and leaves nothing behind.
    void otherDevicesArePaintedDirectly()
    {
        TargetFaceCache& cache = TargetFaceCache::instance();
        item->layout(200, 200);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setClipRect(QRect(0, 0, 100, 200));
            item->background()->paint(&painter);
        }
        QCOMPARE(image.pixelColor(150, 100), QColor(Qt::white));
        QPixmap pixmap(200, 200);
        {
            QPainter painter(&pixmap);
            item->background()->paint(&painter);
        }
        QCOMPARE(cache.count(), 0);
    }

    // A descriptor made where a destroyed one lived must not be shown the destroyed one's face.
    void destroyedDescriptorsLeaveNoFaceBehind()
    {
        TargetFaceCache& cache = TargetFaceCache::instance();
        const QRectF world(-40, -40, 80, 80);
        alignas(TargetDescriptor) unsigned char place[sizeof(TargetDescriptor)];
        TargetDescriptor* placed = nullptr;
        const auto destroyPlaced = qScopeGuard([&] {
            item->set_descriptor(nullptr);
            if (placed)
                placed->~TargetDescriptor();
        });

        placed = new (place) TargetDescriptor();
        placed->set_world(world);
        auto* disc = new TargetElement();
        disc->set_type(TargetElement::Ellipse);
        disc->set_rect(QRectF(-20, -20, 40, 40));
        disc->set_brushColor(fixture->manager->getColor(TargetElementColor::Black));
        placed->appendElement(disc);
        item->set_descriptor(placed);
        item->set_fillColor(QColor(Qt::white));
        item->layout(200, 200);
        QCOMPARE(paintNode(Device()).pixelColor(100, 100), QColor(Qt::black));
        QCOMPARE(cache.count(), 1);
        placed->~TargetDescriptor();
        placed = nullptr;

        placed = new (place) TargetDescriptor();
        placed->set_world(world);
        item->set_descriptor(placed);
        item->recalcGeometry();
        QCOMPARE(static_cast<void*>(item->descriptor()), static_cast<void*>(place));
        QCOMPARE(paintNode(Device()).pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(cache.hits(), 0u);
    }

    // Big faces are painted without being kept, and the kept ones stay within the budget, the face
    // used last surviving the longest.
    void keepsWithinItsBudget()
    {
        TargetFaceCache& cache = TargetFaceCache::instance();
        item->layout(600, 600);
        Device big;
        big.size = QSize(600, 600);
        paintNode(big);
        QCOMPARE(cache.count(), 0);

        item->layout(400, 400);
        Device device;
        device.size = QSize(400, 400);
        const auto paintAt = [&](double zoom) {
            item->set_zoomLevel(zoom);
            item->recalcGeometry();
            paintNode(device);
        };
        const QVector<double> zooms { 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75 };
        for (double zoom : zooms) {
            paintAt(zoom);
            QVERIFY(cache.bytes() <= TargetFaceCache::maxBytes);
        }
        const int kept = cache.count();
        QVERIFY(kept > 2);
        QVERIFY(kept < zooms.size());
        QCOMPARE(cache.hits(), 0u);

        // The oldest kept face, used again, outlives the next oldest when a new face needs room.
        const int oldest = zooms.size() - kept;
        paintAt(zooms[oldest]);
        QCOMPARE(cache.hits(), 1u);
        paintAt(3);
        QCOMPARE(cache.count(), kept);
        paintAt(zooms[oldest]);
        QCOMPARE(cache.hits(), 2u);
        paintAt(zooms[oldest + 1]);
        QCOMPARE(cache.hits(), 2u);
    }
};

QTEST_MAIN(TestTargetBackground)
#include "tst_targetbackground.moc"
