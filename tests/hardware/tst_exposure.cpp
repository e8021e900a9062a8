#include "hardware/exposurecontroller.h"

#include <QtTest>

namespace {

QImage grey(int level, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(qRgb(level, level, level));
    return image;
}

// Half black, half white: the widest contrast.
QImage contrast()
{
    QImage image(8, 6, QImage::Format_Grayscale8);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, x < 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

} // namespace

class TestExposure : public QObject {
    Q_OBJECT

private slots:
    void firstProposal_data();
    void firstProposal();
    void replansOnImagesOneFourSeven();
    void stepsTowardsTheTargetBetweenProposals();
    void emptyImagesAreIgnored();
    void autoModeOff();
    void rgbImagesCountTheLowByte();
};

void TestExposure::firstProposal_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("shutter");
    QTest::addColumn<int>("desiredGain");
    QTest::addColumn<int>("desiredShutter");

    // Mean 50: f = min(128/50, 1.2) = 1.2, t = 120; 20 exceeds 100/10 + 1, so a step of 10.
    QTest::newRow("dark grey") << grey(50) << 40 << 100 << 42 << 110;
    // A black image grows the shutter by 1.2 (5 -> 6, within one step).
    QTest::newRow("black") << grey(0) << 40 << 5 << 42 << 6;
    // Mean 110: 128/110 = 1.16 gives t = 116, a step of 10; an integer division would give 101.
    QTest::newRow("grey 110") << grey(110) << 40 << 100 << 42 << 110;
    QTest::newRow("within the thresholds") << grey(128) << 40 << 100 << 42 << 100;
    // Mean 200: q = 1.2, t = round(2 / 1.2) = 2 = s, so one less.
    QTest::newRow("bright, smallest step") << grey(200) << 40 << 2 << 42 << 1;
    // t = round(1 / 1.2) = 1 = s, one less is 0, which becomes 1: nothing to move.
    QTest::newRow("bright, never 0") << grey(200) << 40 << 1 << 42 << 100;
    // t = 2400 is cut to 2047, within one step of 2000.
    QTest::newRow("cut to 2047") << grey(50) << 40 << 2000 << 42 << 2047;
    QTest::newRow("gain capped at 64") << grey(128) << 64 << 100 << 64 << 100;
    QTest::newRow("wide contrast lowers the gain") << contrast() << 40 << 100 << 38 << 100;
    QTest::newRow("gain floored at 24") << contrast() << 24 << 100 << 24 << 100;
}

void TestExposure::firstProposal()
{
    QFETCH(QImage, image);
    QFETCH(int, gain);
    QFETCH(int, shutter);
    QFETCH(int, desiredGain);
    QFETCH(int, desiredShutter);
    ExposureController c;
    c.process(uchar(gain), ushort(shutter), image);
    QCOMPARE(int(c.desiredGain()), desiredGain);
    QCOMPARE(int(c.desiredShutter()), desiredShutter);
}

void TestExposure::replansOnImagesOneFourSeven()
{
    ExposureController c;
    QSignalSpy gains(&c, &ExposureController::desiredGainChanged);
    QVector<int> seen;
    // Each image reports another gain; only a proposal takes it up (+2 for a flat image).
    for (int i = 1; i <= 8; ++i) {
        c.process(uchar(30 + i), 100, grey(128));
        seen << c.desiredGain();
    }
    QCOMPARE(seen, (QVector<int> { 33, 33, 33, 36, 36, 36, 39, 39 }));
    QCOMPARE(gains.count(), 3);
}

void TestExposure::stepsTowardsTheTargetBetweenProposals()
{
    ExposureController c;
    QSignalSpy shutters(&c, &ExposureController::desiredShutterChanged);
    c.process(40, 100, grey(50)); // target 120, step 10
    QCOMPARE(int(c.desiredShutter()), 110);
    c.process(40, 110, grey(50)); // no proposal: one more step from what the sensor reports
    QCOMPARE(int(c.desiredShutter()), 120);
    c.process(40, 120, grey(50)); // at the target
    QCOMPARE(int(c.desiredShutter()), 120);
    QCOMPARE(shutters.count(), 2);
}

void TestExposure::emptyImagesAreIgnored()
{
    ExposureController c;
    QSignalSpy gains(&c, &ExposureController::desiredGainChanged);
    QSignalSpy shutters(&c, &ExposureController::desiredShutterChanged);
    c.process(40, 100, QImage());
    c.process(40, 100, grey(50, 0, 6));
    c.process(40, 100, grey(50, 8, 0));
    QCOMPARE(gains.count(), 0);
    QCOMPARE(shutters.count(), 0);
    // The ignored images did not count: the next image is still the first.
    c.process(40, 100, grey(50));
    QCOMPARE(int(c.desiredGain()), 42);
    QCOMPARE(int(c.desiredShutter()), 110);
}

void TestExposure::autoModeOff()
{
    ExposureController c;
    c.set_autoMode(false);
    QSignalSpy gains(&c, &ExposureController::desiredGainChanged);
    QSignalSpy shutters(&c, &ExposureController::desiredShutterChanged);
    for (int i = 0; i < 7; ++i)
        c.process(40, 100, i % 2 ? grey(0) : contrast());
    QCOMPARE(gains.count(), 0);
    QCOMPARE(shutters.count(), 0);
    QCOMPARE(int(c.desiredGain()), 64);
    QCOMPARE(int(c.desiredShutter()), 100);
}

void TestExposure::rgbImagesCountTheLowByte()
{
    // Blue 50 in an RGB image: the level is the low byte of the pixel value.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(200, 200, 50));
    ExposureController c;
    c.process(40, 100, image);
    QCOMPARE(int(c.desiredShutter()), 110);
}

QTEST_GUILESS_MAIN(TestExposure)
#include "tst_exposure.moc"
