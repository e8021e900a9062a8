#include "appfixture.h"

#include "app/appdata.h"
#include "fakeusbbackend.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Starting geometry of every test window. The restore rows expect it wherever a stored value is
// missing or rejected.
const QRect Placement(50, 60, 640, 480);

} // namespace

// What the application object does with the main window: icon, pixel ratio, renderer text, and the
// windowed geometry kept in the settings.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restore_data();
    void restore();
    void setUp();
    void writes();
    void replacedWindow();

private:
    std::unique_ptr<QQuickWindow> newWindow();

    // A member, so the application name and the temporary settings path are set before any AppData
    // reads QSettings.
    TempSettings m_settings { "tst_appwindow" };
    FakeUsbBackend m_bus;
    std::unique_ptr<AppData> m_app;
};

// QQuickWindow needs a display, so the whole case is skipped without one. Otherwise every sound
// pool is silent and the fake bus serves all tests.
void TestWindow::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (run under xvfb-run, as ./test does)");
    SilentPlayer::install();
    UsbBackend::setInstance(&m_bus);
}

// Without this, geometry written by one test would feed the next test's restore.
void TestWindow::init()
{
    m_settings.clear();
}

void TestWindow::cleanup()
{
    m_app.reset();
}

// The 200 x 150 minimum is what the "width below minimum" row is checked against, and Placement is
// the fallback for any rejected value.
std::unique_ptr<QQuickWindow> TestWindow::newWindow()
{
    auto window = std::make_unique<QQuickWindow>();
    window->setMinimumSize(QSize(200, 150));
    window->setGeometry(Placement);
    return window;
}

// Values are judged key by key, and a rejected one falls back to Placement alone. In "width below
// minimum", 199 < 200 gives width 640 while x 30, y 40 and height 150 come from the store. A
// stored visibility of 2 (Windowed) shows the window; 1, 3 (Minimized) or a non-number leaves it
// hidden.
void TestWindow::restore_data()
{
    QTest::addColumn<QVariantList>("stored"); // x, y, width, height, visibility; invalid: not stored
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("visibility");

    const QVariant none;
    QTest::newRow("nothing stored") << QVariantList { none, none, none, none, none } << Placement
                                    << int(QWindow::Hidden);
    QTest::newRow("windowed") << QVariantList { 30, 40, 500, 400, 2 } << QRect(30, 40, 500, 400)
                              << int(QWindow::Windowed);
    QTest::newRow("negative x") << QVariantList { -20, 40, 500, 400, 1 } << QRect(50, 40, 500, 400)
                                << int(QWindow::Hidden);
    QTest::newRow("width below minimum") << QVariantList { 30, 40, 199, 150, 1 } << QRect(30, 40, 640, 150)
                                         << int(QWindow::Hidden);
    QTest::newRow("minimised is not restored")
        << QVariantList { 0, 0, 300, 200, 3 } << QRect(0, 0, 300, 200) << int(QWindow::Hidden);
    QTest::newRow("not a number") << QVariantList { "left", 40, 500, 400, "shown" } << QRect(50, 40, 500, 400)
                                  << int(QWindow::Hidden);
}

void TestWindow::restore()
{
    QFETCH(QVariantList, stored);
    QFETCH(QRect, geometry);
    QFETCH(int, visibility);

    const char* keys[] = { "window/x", "window/y", "window/width", "window/height", "window/visibility" };
    for (int i = 0; i < 5; ++i) {
        // An invalid QVariant means the key is never written, so "nothing stored" starts from an
        // empty store.
        if (stored.at(i).isValid())
            m_settings.set(QLatin1String(keys[i]), stored.at(i));
    }
    m_app = std::make_unique<AppData>();
    auto window = newWindow();
    m_app->set_window(window.get());
    QCOMPARE(window->geometry(), geometry);
    QCOMPARE(int(window->visibility()), visibility);
    // Restoring writes nothing back.
    QCOMPARE(m_settings.value(QStringLiteral("window/x")), stored.at(0));
}

void TestWindow::setUp()
{
    m_app = std::make_unique<AppData>();
    QSignalSpy api(m_app.get(), &AppData::diagnosticsGraphicsApiChanged);
    auto window = newWindow();
    QVERIFY(window->icon().isNull());
    m_app->set_window(window.get());
    QVERIFY(!window->icon().isNull());
    // An icon built from a scalable source may list no sizes, so a non-null 48-pixel pixmap also
    // counts.
    QVERIFY(!window->icon().availableSizes().isEmpty() || !window->icon().pixmap(48).isNull());
    QCOMPARE(m_app->style()->devicePixelRatio(), window->devicePixelRatio());
    // Exactly one change signal, emitted by set_window itself.
    QCOMPARE(api.count(), 1);
    QCOMPARE(m_app->diagnosticsGraphicsApi(), QStringLiteral("OpenGL ES 2.0 or higher"));

    // The window going away clears the property.
    QSignalSpy changed(m_app.get(), &AppData::windowChanged);
    window.reset();
    QCOMPARE(m_app->window(), nullptr);
    QCOMPARE(changed.count(), 1);
}

// Writes follow window changes asynchronously, hence QTRY_COMPARE and not a single check.
void TestWindow::writes()
{
    m_app = std::make_unique<AppData>();
    auto window = newWindow();
    m_app->set_window(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(m_settings.value(QStringLiteral("window/visibility")).toInt(), int(QWindow::Windowed));
    QTRY_COMPARE(m_settings.value(QStringLiteral("window/width")).toInt(), window->width());

    window->setX(120);
    QTRY_COMPARE(m_settings.value(QStringLiteral("window/x")).toInt(), 120);

    window->showMaximized();
    QTRY_COMPARE(m_settings.value(QStringLiteral("window/visibility")).toInt(), int(QWindow::Maximized));
    // The last windowed values, taken before the maximised window is moved and resized.
    const QVariant x = m_settings.value(QStringLiteral("window/x"));
    const QVariant width = m_settings.value(QStringLiteral("window/width"));
    // A maximised window keeps the last windowed geometry in the store.
    window->setX(7);
    window->setWidth(333);
    // The check is that nothing changes, which QTRY cannot wait for, so a fixed 50 ms gives any
    // stray write time to land.
    QTest::qWait(50);
    QCOMPARE(m_settings.value(QStringLiteral("window/x")), x);
    QCOMPARE(m_settings.value(QStringLiteral("window/width")), width);

    // Back to windowed: the visibility and all four geometry keys.
    window->showNormal();
    QTRY_COMPARE(m_settings.value(QStringLiteral("window/visibility")).toInt(), int(QWindow::Windowed));
    QCOMPARE(m_settings.value(QStringLiteral("window/x")).toInt(), window->x());
    QCOMPARE(m_settings.value(QStringLiteral("window/y")).toInt(), window->y());
    QCOMPARE(m_settings.value(QStringLiteral("window/width")).toInt(), window->width());
    QCOMPARE(m_settings.value(QStringLiteral("window/height")).toInt(), window->height());
}

// Replacing the window must detach the first one: it stops writing settings, and its destruction
// no longer touches the window property.
void TestWindow::replacedWindow()
{
    m_app = std::make_unique<AppData>();
    auto first = newWindow();
    auto second = newWindow();
    m_app->set_window(first.get());
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    // Proves the first window was connected before it is replaced.
    QTRY_VERIFY(m_settings.contains(QStringLiteral("window/x")));
    QSignalSpy pre(m_app.get(), &AppData::windowPreChanged);
    m_app->set_window(second.get());
    QCOMPARE(pre.count(), 1);
    // After this, any window/x key could only come from the old window.
    m_settings.clear();
    // The old window no longer writes.
    first->setX(222);
    QTest::qWait(50);
    QVERIFY(!m_settings.contains(QStringLiteral("window/x")));
    QSignalSpy changed(m_app.get(), &AppData::windowChanged);
    first.reset();
    // Destroying a window that is no longer current emits no windowChanged, and the second window
    // stays set.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_app->window(), second.get());
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
