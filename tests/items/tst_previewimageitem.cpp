/*
 * Checks how PreviewImageItem paints a picture. The picture is fitted to the item with its aspect
 * ratio kept, centred on the rounded item centre, optionally clipped to the ellipse of the drawn
 * rectangle and optionally rotated by an angle in radians. Most slots paint straight into a QImage
 * through render(), then find pixels of a known colour with box() or sample single points, which
 * turns placement into exact pixel rectangles. The last two slots check that unchanged values emit
 * nothing, and that a live software-rendered window repaints once per batch of changes and not at
 * all after a no-op write.
 */
#include "items/previewimageitem.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The canvas is filled with this colour first, so any pixel still equal to it was left untouched
// by the item.
const QColor background(Qt::white);

QImage solid(int w, int h, QColor color = Qt::red)
{
    // RGB32 has no alpha channel, so pixels hold exact opaque colours that compare equal to a
    // QColor.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Left half red, right half blue.
QImage halves(int size)
{
    // With size 100, columns 0 to 49 are red and 50 to 99 are blue; for an odd size the blue half
    // is one column wider.
    QImage image = solid(size, size, Qt::blue);
    QPainter painter(&image);
    painter.fillRect(0, 0, size / 2, size, Qt::red);
    return image;
}

// The canvas is larger than the item in most tests, so any paint beyond the item's bounds would
// show up.
QImage render(PreviewImageItem& item, QSize canvas)
{
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// Finds the bounding rectangle of the pixels that exactly match the colour, or an empty QRect when
// none match. QRect(QPoint, QPoint) is inclusive, so the width is right - left + 1.
QRect box(const QImage& image, QColor color)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool isRed(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    // The thresholds tolerate blended colours from smoothing, antialiased clipping or rotation,
    // where an exact match would fail.
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isBackground(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == background;
}

// Counts the repaints that the scene graph asks for.
class CountingPreview : public PreviewImageItem {
public:
    // Counts every paint call, including those made by the software scene graph.
    int paints = 0;
    void paint(QPainter* painter) override
    {
        ++paints;
        PreviewImageItem::paint(painter);
    }
};

} // namespace

class TestPreviewImageItem : public QObject {
    Q_OBJECT

private slots:
    void nullImagePaintsNothing_data();
    void nullImagePaintsNothing();
    void placement_data();
    void placement();
    void widePictureInSquareItem();
    void clipToInscribedEllipse();
    void rotation_data();
    void rotation();
    void unchangedValuesNotifyNothing();
    void repaintsOnlyOnChange();
};

void TestPreviewImageItem::nullImagePaintsNothing_data()
{
    QTest::addColumn<bool>("clip");
    QTest::addColumn<bool>("rotate");
    // Neither plain painting nor clipping with a nonzero rotation may draw anything when no image
    // is set.
    QTest::newRow("plain") << false << false;
    QTest::newRow("clip and rotate") << true << true;
}

void TestPreviewImageItem::nullImagePaintsNothing()
{
    QFETCH(bool, clip);
    QFETCH(bool, rotate);
    PreviewImageItem item;
    item.setSize(QSizeF(40, 40));
    item.set_clipCircle(clip);
    item.set_rotate(rotate);
    item.set_angle(1.0);
    // Finding the background over the whole 50 x 50 canvas means not a single pixel changed.
    QCOMPARE(box(render(item, QSize(50, 50)), background), QRect(0, 0, 50, 50));
}

void TestPreviewImageItem::placement_data()
{
    QTest::addColumn<QSizeF>("itemSize");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRect>("expected");

    // Fitted W x H around c (item centre rounded, halves upward): left = c.x - (W - 1) / 2.
    QTest::newRow("odd width, even height") << QSizeF(10, 5) << QSize(2, 2) << QRect(3, 1, 5, 5);
    // A 9 x 4 item fits a 1 x 1 picture as 4 x 4. The centre (4.5, 2) rounds up to (5, 2), so left
    // = 5 - 3 / 2 = 4 and top = 2 - 3 / 2 = 1. For the wide row, a 12 x 4 fit around (6, 3) gives
    // left = 6 - 11 / 2 = 1 and top = 3 - 3 / 2 = 2.
    QTest::newRow("even square, centre rounded up") << QSizeF(9, 4) << QSize(1, 1) << QRect(4, 1, 4, 4);
    QTest::newRow("wide picture") << QSizeF(12, 6) << QSize(3, 1) << QRect(1, 2, 12, 4);
    QTest::newRow("odd square") << QSizeF(11, 11) << QSize(5, 5) << QRect(1, 1, 11, 11);
    QTest::newRow("fractional item size") << QSizeF(7.5, 3.4) << QSize(2, 1) << QRect(2, 1, 6, 3);
}

void TestPreviewImageItem::placement()
{
    QFETCH(QSizeF, itemSize);
    QFETCH(QSize, pictureSize);
    QFETCH(QRect, expected);

    PreviewImageItem item;
    item.setSize(itemSize);
    // Smoothing is turned off so edges stay hard and box() can match exact colours.
    item.set_smooth(false);
    item.set_image(solid(pictureSize.width(), pictureSize.height()));
    QCOMPARE(box(render(item, QSize(30, 30)), Qt::red), expected);
}

void TestPreviewImageItem::widePictureInSquareItem()
{
    PreviewImageItem item;
    item.setSize(QSizeF(100, 100));
    item.set_smooth(false);
    // A 2:1 picture in a 100 x 100 item fits as 100 x 50, giving left = 50 - 99 / 2 = 1 and top =
    // 50 - 49 / 2 = 26.
    item.set_image(solid(200, 100));
    // Full width, centred vertically; c = (50, 50).
    QCOMPARE(box(render(item, QSize(120, 120)), Qt::red), QRect(1, 26, 100, 50));
}

void TestPreviewImageItem::clipToInscribedEllipse()
{
    PreviewImageItem item;
    item.setSize(QSizeF(100, 100));
    item.set_smooth(false);
    item.set_image(solid(200, 100));
    item.set_clipCircle(true);
    const QImage image = render(item, QSize(120, 120));
    // The ellipse of the drawn rectangle (1, 26) - (101, 76), not a circle.
    QVERIFY(isRed(image, 51, 51));
    // Points just inside the ends of both axes are red; a circle of diameter 50 would leave (4,
    // 51) as background.
    QVERIFY(isRed(image, 4, 51));
    QVERIFY(isRed(image, 98, 51));
    QVERIFY(isRed(image, 51, 28));
    QVERIFY(isRed(image, 51, 74));
    // Corners of the drawn rectangle, and (12, 30) inside it near the top-left curve, must stay
    // background, which shows the clip is an ellipse rather than the plain rectangle.
    QVERIFY(isBackground(image, 3, 28));
    QVERIFY(isBackground(image, 99, 74));
    QVERIFY(isBackground(image, 12, 30));
    const QRect r = box(image, Qt::red);
    // The ranges allow for rounding where the ellipse meets the rectangle's edges.
    QVERIFY(r.width() >= 96 && r.height() >= 46 && r.height() <= 50);
}

void TestPreviewImageItem::rotation_data()
{
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("redAt");
    QTest::addColumn<QPoint>("blueAt");

    // With rotate off, the angle must have no effect. Sample points at 20 and 80 lie well inside
    // each half, away from the seam and the edges.
    QTest::newRow("no rotation") << false << M_PI / 2 << QPoint(20, 50) << QPoint(80, 50);
    QTest::newRow("quarter turn clockwise") << true << M_PI / 2 << QPoint(50, 20) << QPoint(50, 80);
    QTest::newRow("quarter turn back") << true << -M_PI / 2 << QPoint(50, 80) << QPoint(50, 20);
    QTest::newRow("half turn") << true << M_PI << QPoint(80, 50) << QPoint(20, 50);
}

void TestPreviewImageItem::rotation()
{
    QFETCH(bool, rotate);
    QFETCH(double, angle);
    QFETCH(QPoint, redAt);
    QFETCH(QPoint, blueAt);

    PreviewImageItem item;
    item.setSize(QSizeF(100, 100));
    item.set_image(halves(100));
    item.set_rotate(rotate);
    item.set_angle(angle);
    const QImage image = render(item, QSize(100, 100));
    QVERIFY(isRed(image, redAt.x(), redAt.y()));
    const QColor blue = image.pixelColor(blueAt);
    // Checked by threshold because smoothing stays on here and may blend colours.
    QVERIFY(blue.blue() > 200 && blue.red() < 60);
}

void TestPreviewImageItem::unchangedValuesNotifyNothing()
{
    PreviewImageItem item;
    QSignalSpy image(&item, &PreviewImageItem::imageChanged);
    QSignalSpy angle(&item, &PreviewImageItem::angleChanged);
    QSignalSpy smooth(&item, &PreviewImageItem::smoothChanged);

    // At their defaults, resets are silent, and an angle of 1e-13 lies within tolerance of the
    // default 0.
    item.reset_image();
    item.reset_angle();
    item.set_angle(1e-13);
    item.reset_smooth();
    QCOMPARE(image.count(), 0);
    QCOMPARE(angle.count(), 0);
    QCOMPARE(smooth.count(), 0);

    item.set_image(halves(8));
    QCOMPARE(image.count(), 1);
    // A new image with the same pixels is no change.
    item.set_image(halves(8));
    // QImage equality compares pixel content, so a separately built image with the same pixels is
    // no change.
    QCOMPARE(image.count(), 1);
    // The mirrored image swaps the halves and therefore counts as a change.
    item.set_image(halves(8).mirrored(true, false));
    QCOMPARE(image.count(), 2);
    item.reset_image();
    QCOMPARE(image.count(), 3);
    QVERIFY(item.image().isNull());

    item.set_angle(0.5);
    item.reset_angle();
    // A set followed by a reset gives two signals: one away from the default and one back to it.
    QCOMPARE(angle.count(), 2);
    item.set_smooth(false);
    QCOMPARE(smooth.count(), 1);
    QCOMPARE(item.smooth(), false);
    // The item's own smooth replaces the base item's for QML.
    QCOMPARE(item.property("smooth").toBool(), false);
}

void TestPreviewImageItem::repaintsOnlyOnChange()
{
    // The offscreen platform has no OpenGL; the software scene graph paints painted items too.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // The window is created only after the backend is chosen, because the backend must be set
    // before any window exists.
    QQuickWindow window;
    window.resize(64, 64);
    CountingPreview item;
    item.setParentItem(window.contentItem());
    item.setSize(QSizeF(64, 64));
    item.set_image(solid(16, 16));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits for the first frame, then gives any further pending frames time to finish before
    // counting starts.
    QTRY_VERIFY(item.paints > 0);
    QTest::qWait(50);

    int before = item.paints;
    // Same pixels, so no update may be scheduled; the 100 ms wait leaves room for a frame that
    // should not come.
    item.set_image(solid(16, 16));
    QTest::qWait(100);
    QCOMPARE(item.paints, before);

    // Several changes within one turn give one repaint.
    item.set_rotate(true);
    // Three changes made before control returns to the event loop must collapse into a single
    // paint, checked as an exact count after an extra wait.
    item.set_angle(0.3);
    item.set_clipCircle(true);
    QTRY_VERIFY(item.paints > before);
    QTest::qWait(100);
    QCOMPARE(item.paints, before + 1);

    // Without rotation the angle draws nothing different, but still repaints.
    item.set_rotate(false);
    // Turning rotation off repaints; the angle change that follows still costs exactly one repaint
    // even though the drawing stays the same.
    QTRY_VERIFY(item.paints > before + 1);
    before = item.paints;
    item.set_angle(0.7);
    QTRY_COMPARE(item.paints, before + 1);
}

QTEST_MAIN(TestPreviewImageItem)
#include "tst_previewimageitem.moc"
