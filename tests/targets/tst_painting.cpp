/*
 * Qt Test suite that renders TargetDescriptor faces into images and checks single pixels or the
 * bounding box of coloured pixels. add() builds and appends an element with a type, rectangle,
 * category and brush. paint() renders a 200 by 200 view at scale 1, and at() reads pixels in
 * target coordinates. Cases cover the painter state after render, themed against pure colours, the
 * black, ring and mark flags, clip groups, polyline fill and transparent colours. Further cases
 * check identical output on image and pixmap when zoomed in, text placement, and the render
 * overload that fits a world rectangle into a view. Cleanup destroys the descriptor before the
 * manager, while the colours its elements point at still exist.
 */
#include "targets/targetmanager.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <memory>

class TestPainting : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetManager> manager;
    // Held by pointer so that cleanup can destroy it before the manager.
    std::unique_ptr<TargetDescriptor> target;

    TargetElement* add(TargetElement::Type type, const QRectF& rect, TargetElementColor* brush,
        TargetElement::Category category = TargetElement::None)
    {
        // Each element is appended last, so it paints over the ones added before it.
        auto* e = new TargetElement();
        e->set_type(type);
        e->set_rect(rect);
        e->set_category(category);
        e->set_brushColor(brush);
        target->appendElement(e);
        return e;
    }

    // getColor with a QColor hands back the same Custom object on every call, so these helpers can
    // be called repeatedly.
    TargetElementColor* red() { return manager->getColor(QColor(255, 0, 0)); }
    TargetElementColor* blue() { return manager->getColor(QColor(0, 0, 255)); }

    // Paints the target 1:1 with its origin at the image centre.
    QImage paint(bool pureColors = false, bool black = true, bool rings = true, bool marks = true)
    {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        target->render(
            &painter, QRectF(0, 0, 200, 200), QPointF(1, 1), QPointF(100, 100), pureColors, black, rings, marks);
        return image;
    }

    // Adds 100 to both axes to match the origin paint() places at the image centre.
    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x + 100, y + 100); }

private slots:
    void init()
    {
        manager.reset(new TargetManager(QVector<TargetBuilder>(), nullptr));
        target.reset(new TargetDescriptor(manager.get()));
    }
    void cleanup()
    {
        target.reset();
        manager.reset();
    }

    void nothingToPaint()
    {
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(3, 4);
        const QTransform before = painter.worldTransform();
        const QPen pen = painter.pen();
        // With no elements, render must leave the painter's transform and pen as it found them and
        // paint nothing.
        target->render(&painter, QRectF(0, 0, 50, 50), QPointF(2, 2), QPointF(10, 10), false, true, true, true);
        QCOMPARE(painter.worldTransform(), before);
        QCOMPARE(painter.pen(), pen);
        painter.end();
        QCOMPARE(image.pixelColor(25, 25), QColor(Qt::white));
    }

    void themedAndPureColours()
    {
        // With the Black entry set to (100, 0, 0), themed painting uses that value. pureColors
        // paints the entry as plain black and leaves the custom red unchanged.
        manager->getColor(TargetElementColor::Black)->setColor(QColor(100, 0, 0));
        add(TargetElement::Rectangle, QRectF(-50, -50, 40, 40), manager->getColor(TargetElementColor::Black));
        add(TargetElement::Rectangle, QRectF(10, 10, 40, 40), red());
        const QImage themed = paint(false);
        QCOMPARE(at(themed, -30, -30), QColor(100, 0, 0));
        QCOMPARE(at(themed, 30, 30), QColor(255, 0, 0));
        const QImage pure = paint(true);
        QCOMPARE(at(pure, -30, -30), QColor(0, 0, 0));
        QCOMPARE(at(pure, 30, 30), QColor(255, 0, 0));
    }

    void showFlags_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("rings");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<bool>("painted");
        // Black follows the black flag, ScoreRing the rings flag and ScoreMark the marks flag.
        // Background and Title are painted with all three flags off.
        QTest::newRow("black shown") << int(TargetElement::Black) << true << false << false << true;
        QTest::newRow("black hidden") << int(TargetElement::Black) << false << true << true << false;
        QTest::newRow("ring hidden") << int(TargetElement::ScoreRing) << true << false << true << false;
        QTest::newRow("mark hidden") << int(TargetElement::ScoreMark) << true << true << false << false;
        QTest::newRow("background always") << int(TargetElement::Background) << false << false << false << true;
        QTest::newRow("title always") << int(TargetElement::Title) << false << false << false << true;
    }

    void showFlags()
    {
        QFETCH(int, category);
        QFETCH(bool, black);
        QFETCH(bool, rings);
        QFETCH(bool, marks);
        QFETCH(bool, painted);
        add(TargetElement::Ellipse, QRectF(-20, -20, 40, 40), red(), TargetElement::Category(category));
        const QImage image = paint(false, black, rings, marks);
        QCOMPARE(at(image, 0, 0), painted ? QColor(255, 0, 0) : QColor(Qt::white));
    }

    void clipGroup()
    {
        // The two clip ellipses form one group. The red and blue rectangles after them show only
        // inside either ellipse, while the gap between them, the area below and a corner of an
        // ellipse's box stay white.
        auto* left = add(TargetElement::Ellipse, QRectF(-60, -20, 40, 40), nullptr);
        left->set_clip(true);
        auto* right = add(TargetElement::Ellipse, QRectF(20, -20, 40, 40), nullptr);
        right->set_clip(true);
        add(TargetElement::Rectangle, QRectF(-100, -100, 200, 200), red());
        add(TargetElement::Rectangle, QRectF(-100, 0, 200, 100), blue());
        const QImage image = paint();
        QCOMPARE(at(image, -40, -10), QColor(255, 0, 0));
        QCOMPARE(at(image, 40, -10), QColor(255, 0, 0));
        QCOMPARE(at(image, 0, -10), QColor(Qt::white));
        QCOMPARE(at(image, -40, 10), QColor(0, 0, 255));
        QCOMPARE(at(image, 0, 50), QColor(Qt::white));
        QCOMPARE(at(image, -59, -19), QColor(Qt::white));

        // A later group replaces the clip; an invisible clip element takes no part.
        auto* later = add(TargetElement::Rectangle, QRectF(-10, -100, 20, 200), nullptr);
        later->set_clip(true);
        auto* ignored = add(TargetElement::Rectangle, QRectF(-100, -100, 200, 200), nullptr);
        ignored->set_clip(true);
        ignored->set_visible(false);
        add(TargetElement::Rectangle, QRectF(-100, -100, 200, 200), manager->getColor(QColor(0, 255, 0)));
        const QImage replaced = paint();
        // Green shows in the new strip below the old ellipses, and red painted earlier under the
        // old group still shows at (-40, -10). (50, 50) lies outside the strip and stays white,
        // although the invisible full-size clip would have covered it.
        QCOMPARE(at(replaced, 0, 50), QColor(0, 255, 0));
        QCOMPARE(at(replaced, -40, -10), QColor(255, 0, 0));
        QCOMPARE(at(replaced, 50, 50), QColor(Qt::white));
    }

    void trailingClipIgnored()
    {
        // A clip element with nothing after it has no effect on the elements painted before it.
        add(TargetElement::Rectangle, QRectF(-100, -100, 200, 200), red());
        add(TargetElement::Ellipse, QRectF(-5, -5, 10, 10), nullptr)->set_clip(true);
        QCOMPARE(at(paint(), 50, 50), QColor(255, 0, 0));
    }

    void polylineFill()
    {
        // The open polyline is not filled despite its red brush, but its blue pen draws the top
        // edge at y = -90. closePath makes the second polyline filled. Polylines take their
        // geometry from the polygon, not the empty rectangle.
        auto* open = add(TargetElement::Polyline, QRectF(), red());
        open->set_polygon(QPolygonF(QVector<QPointF>({ { -90, -90 }, { -10, -90 }, { -10, -10 }, { -90, -10 } })));
        open->set_penColor(blue());
        open->set_penWidth(2);
        auto* closed = add(TargetElement::Polyline, QRectF(), red());
        closed->set_closePath(true);
        closed->set_polygon(QPolygonF(QVector<QPointF>({ { 10, 10 }, { 90, 10 }, { 90, 90 }, { 10, 90 } })));
        const QImage image = paint();
        QCOMPARE(at(image, -50, -50), QColor(Qt::white));
        QCOMPARE(at(image, -50, -90), QColor(0, 0, 255));
        QCOMPARE(at(image, 50, 50), QColor(255, 0, 0));
    }

    void transparentColours()
    {
        TargetElementColor* none = manager->getColor(TargetElementColor::Transparent);
        // The Transparent brush fills nothing, so the inside stays white while the blue pen marks
        // the edge at x = -80. (20, 50) is on the red rectangle's edge, which is red because its
        // pen is the default Transparent.
        auto* outlined = add(TargetElement::Rectangle, QRectF(-80, -80, 60, 60), none);
        outlined->set_penColor(blue());
        outlined->set_penWidth(4);
        add(TargetElement::Rectangle, QRectF(20, 20, 60, 60), red());
        const QImage image = paint();
        QCOMPARE(at(image, -50, -50), QColor(Qt::white));
        QCOMPARE(at(image, -80, -50), QColor(0, 0, 255));
        QCOMPARE(at(image, 50, 50), QColor(255, 0, 0));
        QCOMPARE(at(image, 20, 50), QColor(255, 0, 0));
    }

    // A face zoomed in far enough leaves the edges of its large rings outside the image. Painted into
    // an image, it must come out pixel for pixel as the painter draws it on any other device.
    void zoomedInRings_data()
    {
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<QPointF>("offset"); // in target units
        QTest::addColumn<qreal>("pixelRatio");
        QTest::addColumn<bool>("clip");
        QTest::newRow("whole face in view") << QPointF(2, 2) << QPointF(60, 60) << 1.0 << false;
        QTest::newRow("inside the outer rings") << QPointF(20, 20) << QPointF(-4, -3) << 1.0 << false;
        QTest::newRow("edges of the middle rings") << QPointF(8, 8) << QPointF(-10, -2) << 1.0 << false;
        QTest::newRow("beside every ring") << QPointF(20, 20) << QPointF(-60, -60) << 1.0 << false;
        QTest::newRow("mirrored") << QPointF(20, -20) << QPointF(-4, 9) << 1.0 << false;
        QTest::newRow("unequal axes") << QPointF(30, 12) << QPointF(-2, -5) << 1.0 << false;
        QTest::newRow("device pixel ratio 2") << QPointF(20, 20) << QPointF(-4, -3) << 2.0 << false;
        QTest::newRow("clipped") << QPointF(20, 20) << QPointF(-4, -3) << 1.0 << true;
    }

    void zoomedInRings()
    {
        QFETCH(QPointF, scale);
        QFETCH(QPointF, offset);
        QFETCH(qreal, pixelRatio);
        QFETCH(bool, clip);
        // In the clipped row a larger ellipse, added first, clips everything after it.
        if (clip)
            add(TargetElement::Ellipse, QRectF(-45, -45, 90, 90), nullptr)->set_clip(true);
        // A filled black, rings drawn as lines (one cosmetic), and rings filled and outlined.
        add(TargetElement::Ellipse, QRectF(-40, -40, 80, 80), manager->getColor(QColor(40, 40, 40)));
        // Radii run from 5 to 40. Rings 3 and 6 get the transparent brush and the others
        // translucent colours. Ring 4 has pen width 0, ring 5 a cosmetic pen, and the rest pen
        // width 0.3 times i.
        for (int i = 1; i <= 8; ++i) {
            const qreal radius = 5.0 * i;
            auto* ring = add(TargetElement::Ellipse, QRectF(-radius, -radius, 2 * radius, 2 * radius),
                i % 3 == 0 ? manager->getColor(TargetElementColor::Transparent)
                           : manager->getColor(QColor(250 - 20 * i, 200, 20 * i, 128)));
            ring->set_penColor(blue());
            ring->set_penWidth(i == 4 ? 0 : 0.3 * i);
            ring->set_penCosmetic(i == 5);
        }
        const QSize size(150, 110);
        auto paintOn = [&](QPaintDevice& device) {
            QPainter painter(&device);
            painter.setRenderHint(QPainter::Antialiasing);
            target->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), scale, offset, false, true, true, true);
        };
        // Both devices get the pixel size scaled by the ratio and the ratio itself, so render sees
        // the same logical 150 by 110 area. The pixmap is converted to the image's format before
        // the comparison.
        QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
        paintOn(image);
        QPixmap pixmap(size * pixelRatio);
        pixmap.setDevicePixelRatio(pixelRatio);
        pixmap.fill(Qt::white);
        paintOn(pixmap);
        QCOMPARE(image, pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void texts_data()
    {
        QTest::addColumn<double>("fontHeight");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("angle");
        // A 30-unit text at scale 1 is drawn, upright with a NaN angle and turned with 90. A
        // height of 3 at scale 0.1 is 0.3 pixels and is not drawn. A NaN or 1e300 height draws
        // nothing.
        QTest::newRow("readable") << 30.0 << 1.0 << true << qQNaN();
        QTest::newRow("rotated") << 30.0 << 1.0 << true << 90.0;
        QTest::newRow("below one pixel") << 3.0 << 0.1 << false << qQNaN();
        QTest::newRow("height not set") << qQNaN() << 1.0 << false << qQNaN();
        QTest::newRow("absurd height") << 1e300 << 1.0 << false << qQNaN();
    }

    void texts()
    {
        QFETCH(double, fontHeight);
        QFETCH(double, scale);
        QFETCH(bool, drawn);
        QFETCH(double, angle);
        auto* text = add(TargetElement::Text, QRectF(), nullptr);
        text->set_text(QStringLiteral("HHH"));
        text->set_fontHeight(fontHeight);
        text->set_angle(angle);
        text->set_penColor(manager->getColor(QColor(0, 0, 0)));
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Mirrored y: text must come out upright anyway, centred on its point.
        target->render(&painter, QRectF(0, 0, 200, 200), QPointF(scale, -scale), QPointF(100 / scale, -100 / scale),
            false, true, true, true);
        painter.end();
        int dark = 0;
        QRect box;
        // Counts the dark pixels and grows their bounding box to locate the text.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    ++dark;
                    box |= QRect(x, y, 1, 1);
                }
        QCOMPARE(dark > 0, drawn);
        if (drawn) {
            const bool upright = std::isnan(angle);
            // Upright "HHH" is wider than tall and may drift more in y. Turned by 90 it is taller
            // than wide, so the 3 and 6 pixel tolerances swap axes.
            QVERIFY2(
                std::abs(box.center().x() - 100) <= (upright ? 3 : 6), qPrintable(QString::number(box.center().x())));
            QVERIFY2(
                std::abs(box.center().y() - 100) <= (upright ? 6 : 3), qPrintable(QString::number(box.center().y())));
            QCOMPARE(box.width() > box.height(), upright);
        }
    }

    void fitting_data()
    {
        QTest::addColumn<QRectF>("world");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("center");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("filled"); // where the world's fill must appear; empty for nothing
        // The world is scaled to fit the shorter side of the rectangle and centred along the
        // longer one: 100 by 100 into 300 by 100 gives scale 1 and columns 100 to 199.
        QTest::newRow("square world, wide rect")
            << QRectF(-50, -50, 100, 100) << QRectF(0, 0, 300, 100) << QPointF(0, 0) << 1.0 << QRect(100, 0, 100, 100);
        QTest::newRow("square world, tall rect")
            << QRectF(-50, -50, 100, 100) << QRectF(0, 0, 100, 300) << QPointF(0, 0) << 1.0 << QRect(0, 100, 100, 100);
        QTest::newRow("offset rect") << QRectF(-50, -50, 100, 100) << QRectF(50, 50, 100, 100) << QPointF(0, 0) << 1.0
                                     << QRect(50, 50, 100, 100);
        // The face spans -50..150: the origin stays at the centre of the rectangle.
        QTest::newRow("zoom 2 about origin")
            << QRectF(-50, -50, 100, 100) << QRectF(0, 0, 100, 100) << QPointF(0, 0) << 2.0 << QRect(0, 0, 150, 150);
        // center is the world point placed at the rectangle's centre. (10, 20) moves the face 10
        // left and 20 up, to -10..90 by -20..80, and the image crops it to 90 by 80.
        QTest::newRow("shifted by the centre")
            << QRectF(-50, -50, 100, 100) << QRectF(0, 0, 100, 100) << QPointF(10, 20) << 1.0 << QRect(0, 0, 90, 80);
        // A rectangle with no area, or a world of zero width or height, paints nothing, so the box
        // stays a null QRect.
        QTest::newRow("empty rect") << QRectF(-50, -50, 100, 100) << QRectF(0, 0, 0, 100) << QPointF(0, 0) << 1.0
                                    << QRect();
        QTest::newRow("inverted rect") << QRectF(-50, -50, 100, 100) << QRectF(0, 0, 100, -100) << QPointF(0, 0) << 1.0
                                       << QRect();
        QTest::newRow("zero-width world")
            << QRectF(0, -50, 0, 100) << QRectF(0, 0, 100, 100) << QPointF(0, 0) << 1.0 << QRect();
        QTest::newRow("zero-height world")
            << QRectF(-50, 0, 100, 0) << QRectF(0, 0, 100, 100) << QPointF(0, 0) << 1.0 << QRect();
    }

    void fitting()
    {
        QFETCH(QRectF, world);
        QFETCH(QRectF, rect);
        QFETCH(QPointF, center);
        QFETCH(double, zoom);
        QFETCH(QRect, filled);
        target->set_world(world);
        // The face fills its world exactly, so its painted bounds show the mapping.
        add(TargetElement::Rectangle, QRectF(-50, -50, 100, 100), red());
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Unlike paint(), this overload takes a centre point and a zoom and fits the world into
        // rect itself.
        target->render(&painter, rect, center, zoom, false, true, true, true);
        painter.end();
        // Collects the bounding box of the pure red pixels. OR-ing into the null QRect starts the
        // box at the first pixel found.
        QRect box;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 0))
                    box |= QRect(x, y, 1, 1);
        QCOMPARE(box, filled);
    }
};

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
