/*
 * Tests TargetPrintout by painting its page into white RGB32 images at chosen
 * pixels-per-millimetre and measuring where the ink lands with inkBox, dark and anyDark. Most
 * tests start from plain(), which gives the 80 mm air rifle face at true size with title, border
 * and logo off, then switch one feature back on. Tests that print to a QPrinter PDF check that an
 * unprintable setup leaves the printer and file untouched. Capture records the non-Info events
 * raised while it exists. trueSizeInPdf measures the printed rings on paper with an external
 * rasteriser.
 */
#include "items/targetprintout.h"

#include "models/eventhook.h"
#include "targets/catalogue.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QFont>
#include <QFontMetrics>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Bad inputs for the distance tables; NaN compares unequal to everything, including itself.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Threshold at mid grey, so faint anti-aliased edge pixels count as light.
bool dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Bounding box of the pixels that are not white inside area (the whole image by default).
QRect inkBox(const QImage& image, QRect area = QRect())
{
    // A default QRect is null, meaning "search the whole image"; clipping to image.rect() keeps
    // the scan-line reads in bounds.
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Alpha is masked off, so any tint, even a light anti-aliased grey, counts as ink.
            // This assumes a 32-bit pixel format such as the RGB32 images made by page().
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // No ink returns a null QRect, which tests compare against QRect(). The two-point constructor
    // is inclusive, so a single pixel gives width 1.
    return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Like inkBox it clips to the image, but it uses the mid-grey threshold and stops at the first
// dark pixel.
bool anyDark(const QImage& image, const QRect& area)
{
    const QRect a = area & image.rect();
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (dark(image, x, y))
                return true;
    return false;
}

// Only events raised while the object lives are counted, so tests create it after their setters
// and just before the call under test.
struct Capture {
    QStringList warnings;
    Capture()
    {
        // The lambda captures this, so the handler must be removed before the Capture dies.
        kq::setEventHandler([this](kq::EventLevel level, const QString& text) {
            if (level != kq::EventLevel::Info)
                warnings << text;
        });
    }
    // Clears the global handler so later tests do not write into a destroyed list.
    ~Capture() { kq::setEventHandler(nullptr); }
};

} // namespace

class TestTargetPrintout : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetManager> manager;
    // Owned by manager through generate_targets; its world is checked in initTestCase.
    TargetDescriptor* airRifle = nullptr;
    // A descriptor with a 40 mm world and nothing drawn on it, so only the title or logo can leave
    // ink.
    TargetDescriptor* empty = nullptr;

    // A printout of the air rifle face with every extra switched off, the target at true size.
    void plain(TargetPrintout& p, TargetDescriptor* target = nullptr)
    {
        p.set_targetDescriptor(target ? target : airRifle);
        p.set_simulatedDistance(RealValue(10, RealValue::METERS));
        p.set_realDistance(10);
        p.set_printTitle(false);
        p.set_printBorder(false);
        p.set_printKavriLogo(false);
    }

    // px and py are device pixels per millimetre horizontally and vertically. painted receives
    // paintPage's result, which is false when nothing could be laid out.
    static QImage page(const TargetPrintout& p, QSize size, double px, double py, bool* painted = nullptr)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The page is painted onto a white image, so unpainted areas stay exactly 0xFFFFFF for
        // inkBox.
        const bool result = p.paintPage(painter, QSizeF(size), px, py);
        if (painted)
            *painted = result;
        return image;
    }

private slots:
    void initTestCase();

    void defaultsAndSetters();
    void descriptorDestroyed();
    void targetRectangle_data();
    void targetRectangle();
    void badDistancesPaintNothing_data();
    void badDistancesPaintNothing();
    void border_data();
    void border();
    void categorySwitches_data();
    void categorySwitches();
    void title_data();
    void title();
    void logo_data();
    void logo();
    void unequalResolution();
    void noDescriptorLeavesPrinterAlone();
    void dialogsOnlyForPrintablePages_data();
    void dialogsOnlyForPrintablePages();
    void trueSizeInPdf_data();
    void trueSizeInPdf();
};

void TestTargetPrintout::initTestCase()
{
    // Keeps any settings or standard paths touched by the code under test out of the user's real
    // directories.
    QStandardPaths::setTestModeEnabled(true);
    // Needed so the QSignalSpy arguments of targetDescriptorChanged can be read back with
    // value<TargetDescriptor*>().
    qRegisterMetaType<TargetDescriptor*>();
    // A single builder, so allTargets() holds exactly the air rifle face, checked on the next
    // lines.
    manager.reset(new TargetManager(QVector<TargetBuilder> { issf_10m_air_rifle_target }, nullptr));
    manager->generate_targets();
    QCOMPARE(manager->allTargets()->count(), 1);
    airRifle = manager->allTargets()->at(0);
    QCOMPARE(airRifle->world(), QRectF(-40, -40, 80, 80));
    // Parented to the manager, so it is deleted with it.
    empty = new TargetDescriptor(manager.get());
    empty->set_world(QRectF(-20, -20, 40, 40));
}

void TestTargetPrintout::defaultsAndSetters()
{
    TargetPrintout p;
    QVERIFY(!p.valid());
    QCOMPARE(p.realDistance(), 10.0);
    QVERIFY(p.printTitle() && p.printBorder() && p.printBlack() && p.printScoreRings() && p.printScoreMarks()
        && p.printKavriLogo());
    // A fresh printout has no simulated distance, so it is not yet printable.
    QCOMPARE(p.simulatedDistance().units, RealValue::INVALID);

    QSignalSpy real(&p, &TargetPrintout::realDistanceChanged);
    QSignalSpy black(&p, &TargetPrintout::printBlackChanged);
    QSignalSpy simulated(&p, &TargetPrintout::simulatedDistanceChanged);
    QSignalSpy descriptor(&p, &TargetPrintout::targetDescriptorChanged);
    p.reset_realDistance();
    // A change of 1e-14 is treated as equal to 10 and emits nothing. The reset back to the default
    // true for printBlack is also silent.
    p.set_realDistance(10.0 + 1e-14);
    p.reset_printBlack();
    QCOMPARE(real.count(), 0);
    QCOMPARE(black.count(), 0);
    // Each real change notifies: 10 to 5, then the reset back to 10.
    p.set_realDistance(5);
    p.reset_realDistance();
    QCOMPARE(real.count(), 2);
    // An invalid distance holds a NaN, which equals nothing: every write notifies.
    p.reset_simulatedDistance();
    p.reset_simulatedDistance();
    QCOMPARE(simulated.count(), 2);
    // Two equal writes give one signal; changing only the unit, 10 m to 10 yd, counts as a change.
    p.set_simulatedDistance(RealValue(10, RealValue::METERS));
    p.set_simulatedDistance(RealValue(10, RealValue::METERS));
    QCOMPARE(simulated.count(), 3);
    p.set_simulatedDistance(RealValue(10, RealValue::YARDS));
    QCOMPARE(simulated.count(), 4);

    // Setting the same pointer twice notifies only once.
    p.set_targetDescriptor(airRifle);
    QVERIFY(p.valid());
    QCOMPARE(descriptor.count(), 1);
    p.set_targetDescriptor(airRifle);
    QCOMPARE(descriptor.count(), 1);
}

void TestTargetPrintout::descriptorDestroyed()
{
    TargetPrintout p;
    auto* target = new TargetDescriptor;
    p.set_targetDescriptor(target);
    QSignalSpy descriptor(&p, &TargetPrintout::targetDescriptorChanged);
    // Deleting the descriptor clears the printout's pointer and emits the change with nullptr,
    // leaving it invalid.
    delete target;
    QCOMPARE(descriptor.count(), 1);
    QCOMPARE(descriptor.at(0).at(0).value<TargetDescriptor*>(), nullptr);
    QVERIFY(!p.valid());
}

void TestTargetPrintout::targetRectangle_data()
{
    QTest::addColumn<double>("real");
    QTest::addColumn<RealValue>("simulated");
    QTest::addColumn<double>("side"); // pixels at 4 px/mm

    QTest::newRow("true size") << 10.0 << RealValue(10, RealValue::METERS) << 320.0;
    QTest::newRow("half size") << 5.0 << RealValue(10, RealValue::METERS) << 160.0;
    // Face side scales by real / simulated distance. 50 ft is 15.24 m, so the side is 320 × 10 /
    // 15.24 ≈ 210 px. 50 yd is 45.72 m, giving ≈ 70 px.
    QTest::newRow("50 ft") << 10.0 << RealValue(50, RealValue::FOOTS) << 320.0 * 10 / 15.24;
    QTest::newRow("50 yd") << 10.0 << RealValue(50, RealValue::YARDS) << 320.0 * 10 / 45.72;
    // 10000 mm is 10 m, so the unit conversion must give true size again.
    QTest::newRow("10000 mm") << 10.0 << RealValue(10000, RealValue::MMS) << 320.0;
}

void TestTargetPrintout::targetRectangle()
{
    QFETCH(double, real);
    QFETCH(RealValue, simulated);
    QFETCH(double, side);

    TargetPrintout p;
    plain(p);
    p.set_printBlack(false);
    p.set_printScoreRings(false);
    p.set_printScoreMarks(false);
    p.set_printBorder(true);
    p.set_realDistance(real);
    p.set_simulatedDistance(simulated);

    const QSize size(1000, 800);
    bool painted = false;
    const QImage image = page(p, size, 4, 4, &painted);
    QVERIFY(painted);
    const QRect box = inkBox(image);
    // With only the border drawn, the ink box is the border centred on the page. For true size:
    // (1000 − 320) / 2 = 340 and (800 − 320) / 2 = 240.
    const double left = (size.width() - side) / 2;
    const double top = (size.height() - side) / 2;
    QVERIFY2(std::abs(box.left() - left) <= 1.5, qPrintable(QString::number(box.left())));
    QVERIFY2(std::abs(box.top() - top) <= 1.5, qPrintable(QString::number(box.top())));
    QVERIFY2(std::abs(box.width() - side) <= 2, qPrintable(QString::number(box.width())));
    QVERIFY2(std::abs(box.height() - side) <= 2, qPrintable(QString::number(box.height())));
}

void TestTargetPrintout::badDistancesPaintNothing_data()
{
    QTest::addColumn<double>("real");
    QTest::addColumn<RealValue>("simulated");

    // Each row breaks one distance. Invalid units, NaN, zero, negative or infinite values on
    // either side must all block painting.
    QTest::newRow("invalid simulated") << 10.0 << RealValue();
    QTest::newRow("NaN simulated") << 10.0 << RealValue(NaN, RealValue::METERS);
    QTest::newRow("zero simulated") << 10.0 << RealValue(0, RealValue::METERS);
    QTest::newRow("negative simulated") << 10.0 << RealValue(-10, RealValue::METERS);
    QTest::newRow("infinite simulated") << 10.0 << RealValue(Inf, RealValue::YARDS);
    QTest::newRow("zero real") << 0.0 << RealValue(10, RealValue::METERS);
    QTest::newRow("negative real") << -5.0 << RealValue(10, RealValue::METERS);
    QTest::newRow("NaN real") << NaN << RealValue(10, RealValue::METERS);
    QTest::newRow("infinite real") << Inf << RealValue(10, RealValue::METERS);
}

void TestTargetPrintout::badDistancesPaintNothing()
{
    QFETCH(double, real);
    QFETCH(RealValue, simulated);

    TargetPrintout p;
    p.set_targetDescriptor(airRifle);
    p.set_title(QStringLiteral("Bad"));
    p.set_realDistance(real);
    p.set_simulatedDistance(simulated);

    // Starts as true so the check proves paintPage actively returned false. The image must also be
    // blank, even though title printing is on by default and a title is set.
    bool painted = true;
    const QImage image = page(p, QSize(400, 400), 4, 4, &painted);
    QVERIFY(!painted);
    QCOMPARE(inkBox(image), QRect());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("bad.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QStringLiteral("untouched"));
    // Created after the setters, so only events from printDocument are counted.
    Capture capture;
    p.printDocument(&printer);
    QCOMPARE(printer.docName(), QStringLiteral("untouched"));
    QCOMPARE(printer.printerState(), QPrinter::Idle);
    QVERIFY(!QFile::exists(file));
    // Exactly one warning is raised for the refused print. docName and printer state show the
    // printer was never touched, and no file was written.
    QCOMPARE(capture.warnings.count(), 1);
}

void TestTargetPrintout::border_data()
{
    QTest::addColumn<bool>("border");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestTargetPrintout::border()
{
    QFETCH(bool, border);
    TargetPrintout p;
    plain(p);
    p.set_printBorder(border);
    const QImage image = page(p, QSize(1000, 800), 4, 4);
    // The world's corners lie outside the rings; only the border can mark them.
    const QRect corner(338, 238, 6, 6);
    // The 80 mm face at 4 px/mm spans 340..660 × 240..560. This 6 px square straddles its top-left
    // corner at (340, 240).
    QCOMPARE(anyDark(image, corner), border);
    QVERIFY(anyDark(image, QRect(440, 340, 120, 120))); // the black
}

void TestTargetPrintout::categorySwitches_data()
{
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("rings");
    QTest::addColumn<bool>("marks");

    QTest::newRow("all on") << true << true << true;
    QTest::newRow("black only") << true << false << false;
    QTest::newRow("rings only") << false << true << false;
    QTest::newRow("marks only") << false << false << true;
    QTest::newRow("all off") << false << false << false;
}

void TestTargetPrintout::categorySwitches()
{
    QFETCH(bool, black);
    QFETCH(bool, rings);
    QFETCH(bool, marks);

    TargetPrintout p;
    plain(p);
    p.set_printBlack(black);
    p.set_printScoreRings(rings);
    p.set_printScoreMarks(marks);
    // 10 px/mm: the 80 mm face is 800 px wide, centred at (500, 500).
    const QImage image = page(p, QSize(1000, 1000), 10, 10);
    // The page centre in pixels. mm() converts millimetres to pixels at 10 px/mm, rounded.
    const int c = 500;
    auto mm = [](double v) { return int(std::lround(v * 10)); };

    // Points on the diagonal, where no number stands.
    auto diagonal = [&](double r) { return c + mm(r / std::sqrt(2.0)); };
    // Inside the black, between the ring lines at 5.2 and 7.7 mm.
    QCOMPARE(dark(image, diagonal(6.5), diagonal(6.5)), black);
    // Ring 1, a line one pixel wide.
    bool ring = false;
    // Scans the diagonal from 21.5 to 23.5 mm in 0.5 px steps with a 3×3 window, so a one-pixel
    // ring line is found wherever rounding puts it.
    for (double r = 21.5; r <= 23.5; r += 0.05)
        ring = ring || anyDark(image, QRect(diagonal(r) - 1, diagonal(r) - 1, 3, 3));
    QCOMPARE(ring, rings);
    // The number between rings 1 and 2 on the right, clear of both ring lines.
    QCOMPARE(anyDark(image, QRect(c + mm(20.65), c - mm(0.8), mm(1.6), mm(1.6))), marks);
    // With all three switched off, the face must leave no ink at all.
    if (!black && !rings && !marks)
        QCOMPARE(inkBox(image), QRect());
}

void TestTargetPrintout::title_data()
{
    QTest::addColumn<bool>("printTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("expected");

    QTest::newRow("printed") << true << "Title Hx" << true;
    QTest::newRow("empty") << true << "" << false;
    QTest::newRow("switched off") << false << "Title Hx" << false;
}

void TestTargetPrintout::title()
{
    QFETCH(bool, printTitle);
    QFETCH(QString, title);
    QFETCH(bool, expected);

    TargetPrintout p;
    plain(p, empty);
    p.set_title(title);
    p.set_printTitle(printTitle);
    // Unequal px and py check that the 1 mm margin from the left and top follows each axis's own
    // scale.
    const double px = 8, py = 6;
    const QImage image = page(p, QSize(600, 500), px, py);
    const QRect box = inkBox(image);
    QCOMPARE(!box.isNull(), expected);
    if (!expected)
        return;

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    const QFontMetrics metrics(QFont(font, &image), &image);
    // Expected baseline: the top margin py plus the title's bounding height, using a 10 pt Arial
    // font measured on the image device.
    const double baseline = py + metrics.boundingRect(title).height();
    QVERIFY2(
        box.left() >= px - 1 && box.left() <= px + metrics.averageCharWidth(), qPrintable(QString::number(box.left())));
    QVERIFY2(box.top() >= py - 1, qPrintable(QString::number(box.top())));
    QVERIFY2(box.bottom() <= baseline + 1, qPrintable(QString::number(box.bottom())));
    // The text must reach near the baseline, and be wider than three average characters, so
    // something real was drawn rather than a dot.
    QVERIFY(box.bottom() >= baseline - metrics.descent() - 2);
    QVERIFY(box.width() > metrics.averageCharWidth() * 3);
}

void TestTargetPrintout::logo_data()
{
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::newRow("square pixels") << 10.0 << 10.0;
    QTest::newRow("wide pixels") << 12.0 << 8.0;
}

void TestTargetPrintout::logo()
{
    QFETCH(double, px);
    QFETCH(double, py);

    TargetPrintout p;
    plain(p, empty);
    p.set_printKavriLogo(true);
    const QSize size(700, 600);
    const QImage image = page(p, size, px, py);
    // The logo is expected as a 5 mm square inset 1 mm from the bottom-right corner. At 12 × 8
    // px/mm on 700 × 600 it is x 628..688, y 552..592.
    const QRectF expected(size.width() - px - 5 * px, size.height() - py - 5 * py, 5 * px, 5 * py);
    const QRect box = inkBox(image);
    QVERIFY(!box.isNull());
    // The logo's outer ring nearly touches its box on every side; nothing lies outside it.
    QVERIFY2(box.left() >= expected.left() - 1 && box.right() <= expected.right() + 1,
        qPrintable(QStringLiteral("%1..%2").arg(box.left()).arg(box.right())));
    QVERIFY2(box.top() >= expected.top() - 1 && box.bottom() <= expected.bottom() + 1,
        qPrintable(QStringLiteral("%1..%2").arg(box.top()).arg(box.bottom())));
    // The ink must fill at least 90% of the box on each axis, so the logo stretches with unequal
    // resolution instead of being drawn once at a fixed size.
    QVERIFY(box.width() >= 0.9 * expected.width());
    QVERIFY(box.height() >= 0.9 * expected.height());

    // Turning the logo off on the empty descriptor must leave the page blank.
    p.set_printKavriLogo(false);
    QCOMPARE(inkBox(page(p, size, px, py)), QRect());
}

// A printer whose two resolutions differ keeps the face round at the smaller scale.
void TestTargetPrintout::unequalResolution()
{
    TargetPrintout p;
    plain(p);
    p.set_printBorder(true);
    p.set_printScoreRings(false);
    p.set_printScoreMarks(false);
    // 6 px/mm across and 4 px/mm down. Rings and marks are off so, inside the border, only the
    // black remains.
    const QImage image = page(p, QSize(1000, 800), 6, 4);

    const QRect border = inkBox(image);
    // The border follows each axis's own scale: 80 × 6 = 480 wide from (1000 − 480) / 2 = 260, and
    // 80 × 4 = 320 tall from 240.
    QVERIFY2(std::abs(border.left() - 260) <= 1.5 && std::abs(border.width() - 480) <= 2,
        qPrintable(QStringLiteral("%1 %2").arg(border.left()).arg(border.width())));
    QVERIFY2(std::abs(border.top() - 240) <= 1.5 && std::abs(border.height() - 320) <= 2,
        qPrintable(QStringLiteral("%1 %2").arg(border.top()).arg(border.height())));

    // The black, 30.5 mm across, at 4 px/mm in both directions around the page centre.
    const QRect face = inkBox(image, border.adjusted(4, 4, -4, -4));
    // Trimming 4 px keeps the border lines out of the search. The black is 30.5 × 4 ≈ 122 px both
    // ways, centred at (500, 400).
    QVERIFY2(std::abs(face.width() - 122) <= 2 && std::abs(face.height() - 122) <= 2,
        qPrintable(QStringLiteral("%1 x %2").arg(face.width()).arg(face.height())));
    QVERIFY(std::abs(face.center().x() - 500) <= 1.5);
    QVERIFY(std::abs(face.center().y() - 400) <= 1.5);
}

void TestTargetPrintout::noDescriptorLeavesPrinterAlone()
{
    TargetPrintout p;
    p.set_title(QStringLiteral("Nothing"));
    p.set_simulatedDistance(RealValue(10, RealValue::METERS));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("none.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QStringLiteral("untouched"));
    p.printDocument(&printer);
    p.printDocument(nullptr);
    QCOMPARE(printer.docName(), QStringLiteral("untouched"));
    QCOMPARE(printer.printerState(), QPrinter::Idle);
    QVERIFY(!QFile::exists(file));

    bool painted = true;
    QCOMPARE(inkBox(page(p, QSize(200, 200), 4, 4, &painted)), QRect());
    QVERIFY(!painted);
}

void TestTargetPrintout::dialogsOnlyForPrintablePages_data()
{
    QTest::addColumn<bool>("descriptor");
    QTest::addColumn<RealValue>("simulated");
    QTest::addColumn<bool>("dialog");

    QTest::newRow("printable") << true << RealValue(10, RealValue::METERS) << true;
    QTest::newRow("invalid distance") << true << RealValue() << false;
    QTest::newRow("zero distance") << true << RealValue(0, RealValue::YARDS) << false;
    QTest::newRow("no descriptor") << false << RealValue(10, RealValue::METERS) << false;
}

// The dialogs are modal: a watcher cancels whichever appears and records it.
void TestTargetPrintout::dialogsOnlyForPrintablePages()
{
    QFETCH(bool, descriptor);
    QFETCH(RealValue, simulated);
    QFETCH(bool, dialog);

    TargetPrintout p;
    if (descriptor)
        p.set_targetDescriptor(airRifle);
    p.set_simulatedDistance(simulated);
    p.set_title(QStringLiteral("Kept"));

    QStringList opened;
    // print() and preview() block in a modal event loop, so this timer, fired by that loop every
    // 20 ms, is the only code that can close the dialogs.
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, this, [&] {
        // Only QDialog instances are recorded and rejected, so cancelling the print dialog must
        // not print anything.
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened << QString::fromLatin1(modal->metaObject()->className());
            modal->reject();
        }
    });
    watcher.start();
    Capture capture;
    // A printable setup opens two dialogs, one per call. Otherwise neither opens.
    p.print();
    p.preview();
    watcher.stop();

    QCOMPARE(opened.count(), dialog ? 2 : 0);
    // A descriptor with a bad distance raises warnings, while a missing descriptor fails silently.
    // The title and validity must survive both calls.
    QCOMPARE(capture.warnings.isEmpty(), dialog || !descriptor);
    QCOMPARE(p.title(), QStringLiteral("Kept"));
    QCOMPARE(p.valid(), descriptor);
}

void TestTargetPrintout::trueSizeInPdf_data()
{
    QTest::addColumn<double>("real");
    QTest::addColumn<double>("ringOneMm");
    // Ring 1 measures 45.5 mm at true size and scales linearly, so at 5 m it is half that, 22.75
    // mm.
    QTest::newRow("real 10 m") << 10.0 << 45.5;
    QTest::newRow("real 5 m") << 5.0 << 22.75;
}

// Rasterises the printed PDF with an independent renderer and measures ring 1 on paper.
void TestTargetPrintout::trueSizeInPdf()
{
    QFETCH(double, real);
    QFETCH(double, ringOneMm);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("needs pdftoppm (poppler-utils) to rasterise the printed PDF");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("target.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A4 fixes the paper so the rasterised width can be checked: 210 mm at 300 dpi ≈ 2480 px.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(file);

    TargetPrintout p;
    plain(p);
    p.set_title(QStringLiteral("Air rifle"));
    p.set_realDistance(real);
    p.printDocument(&printer);
    QCOMPARE(printer.docName(), QStringLiteral("Air rifle"));
    QVERIFY(QFile::exists(file));

    const int dpi = 300;
    QProcess process;
    // pdftoppm writes one grey PGM per page into dir with the "page" prefix, so exactly one match
    // means a single-page PDF.
    process.start(pdftoppm,
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), file,
            dir.filePath(QStringLiteral("page")) });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({ QStringLiteral("page*.pgm") });
    QCOMPARE(pages.count(), 1);
    const QImage image(dir.filePath(pages.first()));
    QVERIFY(!image.isNull());
    // A4 at 300 dpi.
    QVERIFY(std::abs(image.width() - 2480) <= 2);

    // The widest dark run on any row is the outer diameter of the largest drawn ring, ring 1. The
    // title, being short, stays narrower.
    int widest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            // 160 rather than 128 lets grey anti-aliased ring edges from the rasteriser count.
            if (qGray(image.pixel(x, y)) < 160) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            widest = std::max(widest, last - first + 1);
    }
    // Converts pixels back to millimetres: for example, 537 px × 25.4 / 300 ≈ 45.47 mm, within 0.2
    // mm of 45.5.
    const double mm = widest * 25.4 / dpi;
    QVERIFY2(std::abs(mm - ringOneMm) <= 0.2, qPrintable(QStringLiteral("ring 1 is %1 mm").arg(mm)));
}

QTEST_MAIN(TestTargetPrintout)
#include "tst_targetprintout.moc"
