/*
 * Checks how AppStyle turns a base font and a device pixel ratio into grid unit, spacings and icon
 * size. It also checks how the smaller, larger and bold fonts are derived, and how the style reads
 * and writes its appearance settings. Each test builds its own AppStyle against a TempSettings
 * store that init() empties, so keys() shows exactly what the style wrote. Signal spies confirm
 * that a property is announced only when its value really changes. Further tests cover the family,
 * style and size lists offered to a font picker, and the choice of a CJK family from the interface
 * language.
 */
#include "appfixture.h"

#include "app/appstyle.h"
#include "app/stylecolors.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

class TestStyle : public QObject {
    Q_OBJECT

private slots:
    void init();

    void metricsTable_data();
    void metricsTable();
    void metricsOfTheTestFont();
    void startWritesNothing();
    void equalFontEmitsNothing();
    void fontChangeDerivesFonts();
    void derivedFontsCarryOnlyFamilySizeWeight();
    void pixelSizedBaseFont();
    void storedFont_data();
    void storedFont();
    void targetListAsGrid_data();
    void targetListAsGrid();
    void preferencesWrite_data();
    void preferencesWrite();
    void resetIconSizeStaysUntilRecompute();
    void ratioChangeAnnouncesOnlyIconSize();
    void fontLists();
    void fontSizesWithinTheAcceptedRange();
    void cjkFamilyFor_data();
    void cjkFamilyFor();
    void cjkFormsFollowTheLanguage_data();
    void cjkFormsFollowTheLanguage();
    void colorsChild();

private:
    // Settings store the AppStyle instances read and write. init() clears it before each test, so
    // any key found in it was written by the running test.
    TempSettings m_settings { "tst_style" };
};

void TestStyle::init()
{
    m_settings.clear();
}

void TestStyle::metricsTable_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QVector<int>>("metrics");

    // Columns are gridUnit, lineWidth, tinySpacing, smallSpacing, spacing, largeSpacing and
    // iconSize. Example: height 13 is raised to the even 14, giving 14/8 = 1, 14/16 = 0 raised to
    // 1, 14/4 = 3, 14/2 = 7 and 14. The icon is max(21, 16) = 21, made even to 22.
    QTest::newRow("13 at 1") << 13 << 1.0 << QVector<int> { 14, 1, 1, 3, 7, 14, 22 };
    QTest::newRow("14 at 1") << 14 << 1.0 << QVector<int> { 14, 1, 1, 3, 7, 14, 22 };
    QTest::newRow("14 at 2") << 14 << 2.0 << QVector<int> { 14, 1, 1, 3, 7, 14, 22 };
    QTest::newRow("16 at 1") << 16 << 1.0 << QVector<int> { 16, 2, 1, 4, 8, 16, 24 };
    QTest::newRow("16 at 2") << 16 << 2.0 << QVector<int> { 16, 2, 1, 4, 8, 16, 24 };
    QTest::newRow("24 at 1") << 24 << 1.0 << QVector<int> { 24, 3, 1, 6, 12, 24, 36 };
    QTest::newRow("32 at 2") << 32 << 2.0 << QVector<int> { 32, 4, 2, 8, 16, 32, 48 };
    // At height 4 the ratio alone sets the icon: 16 / 1 = 16 and 16 / 2 = 8, while 16 / 1.5 =
    // 10.67 rounds to 11 and is made even to 12. Each beats 3 * 4 / 2 = 6.
    QTest::newRow("4 at 1") << 4 << 1.0 << QVector<int> { 4, 1, 1, 2, 2, 4, 16 };
    QTest::newRow("4 at 2") << 4 << 2.0 << QVector<int> { 4, 1, 1, 2, 2, 4, 8 };
    QTest::newRow("4 at 1.5") << 4 << 1.5 << QVector<int> { 4, 1, 1, 2, 2, 4, 12 };
    // 16 / 3 = 5.33 rounds to 5, odd, made even.
    QTest::newRow("2 at 3") << 2 << 3.0 << QVector<int> { 2, 1, 1, 2, 2, 2, 6 };
}

void TestStyle::metricsTable()
{
    QFETCH(int, height);
    QFETCH(double, ratio);
    QFETCH(QVector<int>, metrics);
    const AppStyle::Metrics m = AppStyle::metricsFor(height, ratio);
    const QVector<int> actual { m.gridUnit, m.lineWidth, m.tinySpacing, m.smallSpacing, m.spacing, m.largeSpacing,
        m.iconSize };
    QCOMPARE(actual, metrics);
}

void TestStyle::metricsOfTheTestFont()
{
    AppStyle style;
    // The formulas, from the "M" this machine's font really has.
    const int h = QFontMetrics(style.font()).boundingRect(QStringLiteral("M")).height();
    // An odd glyph height is rounded up to the next even grid unit, and each spacing is a fraction
    // of that unit with a floor of 1 or 2.
    const int g = h + (h % 2);
    QCOMPARE(style.gridUnit(), g);
    QCOMPARE(style.lineWidth(), qMax(1, g / 8));
    QCOMPARE(style.tinySpacing(), qMax(1, g / 16));
    QCOMPARE(style.smallSpacing(), qMax(2, g / 4));
    QCOMPARE(style.spacing(), qMax(2, g / 2));
    QCOMPARE(style.largeSpacing(), g);
    // The icon is at least one and a half grid units and at least 16 divided by the pixel ratio,
    // then rounded up to an even number.
    int icon = qMax(3 * g / 2, int(std::lround(16.0 / style.devicePixelRatio())));
    icon += icon % 2;
    QCOMPARE(style.iconSize(), icon);
}

void TestStyle::startWritesNothing()
{
    {
        AppStyle style;
        QCOMPARE(style.targetListAsGrid(), true);
        QCOMPARE(style.targetGridCellWidth(), 10);
        QCOMPARE(style.tooltipTimeout(), 10000);
        QCOMPARE(style.font(), QGuiApplication::font());
        QCOMPARE(style.defaultFont(), QGuiApplication::font());
    }
    // The settings are checked only after the style is destroyed, so neither construction nor
    // destruction may store a key.
    QCOMPARE(m_settings.keys(), QStringList());
}

void TestStyle::equalFontEmitsNothing()
{
    AppStyle style;
    QSignalSpy changed(&style, &AppStyle::fontChanged);
    // A distinct QFont object with equal attributes is no change, so there is no fontChanged and
    // no write.
    style.set_font(QFont(style.font()));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_settings.keys(), QStringList());
}

void TestStyle::fontChangeDerivesFonts()
{
    QFont ten = QGuiApplication::font();
    ten.setPointSizeF(10);
    AppStyle style;
    style.set_font(ten);
    // The first set_font stores a key. Clearing the store leaves only the write caused by the
    // change to 20 points.
    m_settings.clear();

    QSignalSpy changed(&style, &AppStyle::fontChanged);
    QFont twenty = ten;
    twenty.setPointSizeF(20);
    style.set_font(twenty);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_settings.keys(), QStringList { "appearance/font" });
    QCOMPARE(m_settings.value("appearance/font").toString(), twenty.toString());

    // Derived sizes scale the base. Bold keeps it, tiny is 0.7 times it (14 from 20) and small
    // 0.85 times (17). Large divides by 0.85 and huge bold by 0.85 twice. Only the bold variants
    // change weight.
    QCOMPARE(style.boldFont().pointSizeF(), 20.0);
    QCOMPARE(style.tinyFont().pointSizeF(), 14.0);
    QCOMPARE(style.tinyBoldFont().pointSizeF(), 14.0);
    QCOMPARE(style.smallFont().pointSizeF(), 17.0);
    QCOMPARE(style.smallBoldFont().pointSizeF(), 17.0);
    QVERIFY(qAbs(style.largeFont().pointSizeF() - 20 / 0.85) < 0.01);
    QVERIFY(qAbs(style.hugeBoldFont().pointSizeF() - 20 / 0.85 / 0.85) < 0.01);
    QCOMPARE(style.boldFont().weight(), int(QFont::Bold));
    QCOMPARE(style.tinyFont().weight(), twenty.weight());

    const int h = QFontMetrics(twenty).boundingRect(QStringLiteral("M")).height();
    QCOMPARE(style.gridUnit(), h + h % 2);
}

void TestStyle::derivedFontsCarryOnlyFamilySizeWeight()
{
    QFont base = QGuiApplication::font();
    base.setPointSizeF(12);
    base.setItalic(true);
    base.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    base.setWeight(QFont::Light);
    AppStyle style;
    style.set_font(base);
    // Italic and letter spacing of the chosen font are dropped from every derived font, while its
    // family stays. A Light base keeps Light in smallFont, but the bold variant is forced to Bold.
    for (const QFont& f : { style.smallFont(), style.boldFont(), style.hugeFont() }) {
        QCOMPARE(f.family(), base.family());
        QCOMPARE(f.italic(), false);
        QCOMPARE(f.letterSpacing(), 0.0);
    }
    QCOMPARE(style.smallFont().weight(), int(QFont::Light));
    QCOMPARE(style.smallBoldFont().weight(), int(QFont::Bold));
}

void TestStyle::pixelSizedBaseFont()
{
    // A font chosen in pixels has no point size; the derived fonts must still be proportional
    // rather than given a negative size.
    QFont pixels = QGuiApplication::font();
    pixels.setPixelSize(20);
    AppStyle style;
    style.set_font(pixels);
    // QFontInfo resolves the pixel size to the point size actually used, which is the size the
    // derived fonts are scaled from.
    const double base = QFontInfo(pixels).pointSizeF();
    QVERIFY(base > 0);
    QCOMPARE(style.boldFont().pointSizeF(), base);
    QVERIFY(qAbs(style.smallFont().pointSizeF() - base * 0.85) < 1e-9);
    QVERIFY(qAbs(style.hugeFont().pointSizeF() - base / 0.85 / 0.85) < 1e-9);
}

void TestStyle::storedFont_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("taken");
    QFont f = QGuiApplication::font();
    f.setPointSizeF(17);
    QTest::newRow("valid") << f.toString() << true;
    QTest::newRow("family alone") << "Some Family" << true;
    QTest::newRow("empty") << "" << false;
    // Twenty commas give more fields than QFont::fromString accepts, so, like the empty string,
    // the value is rejected and the application font is used.
    QTest::newRow("too many fields") << QString(20, QLatin1Char(',')) << false;
}

void TestStyle::storedFont()
{
    QFETCH(QString, stored);
    QFETCH(bool, taken);
    // The stored text is written before the style is constructed, so the constructor finds it.
    m_settings.set(QStringLiteral("appearance/font"), stored);
    AppStyle style;
    if (taken) {
        QFont expected;
        QVERIFY(expected.fromString(stored));
        QCOMPARE(style.font(), expected);
    } else
        QCOMPARE(style.font(), QGuiApplication::font());
    // The stored text stays as it was until the user chooses a font.
    QCOMPARE(m_settings.value(QStringLiteral("appearance/font")).toString(), stored);
}

void TestStyle::targetListAsGrid_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("grid");
    QTest::newRow("absent") << QVariant() << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("2") << QVariant(2) << false;
    QTest::newRow("text") << QVariant("grid") << true;
}

void TestStyle::targetListAsGrid()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, grid);
    if (stored.isValid())
        m_settings.set(QStringLiteral("appearance/targetListAsGrid"), stored);
    AppStyle style;
    QCOMPARE(style.targetListAsGrid(), grid);
}

void TestStyle::preferencesWrite_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("grid") << "targetListAsGrid"
                          << "appearance/targetListAsGrid" << QVariant(false) << "0";
    QTest::newRow("cell width") << "targetGridCellWidth"
                                << "appearance/targetGridCellWidth" << QVariant(12) << "12";
    QTest::newRow("tooltip") << "tooltipTimeout"
                             << "appearance/tooltipTimeout" << QVariant(500) << "500";
}

void TestStyle::preferencesWrite()
{
    QFETCH(QString, property);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, stored);

    AppStyle style;
    const QByteArray name = property.toLatin1();
    const QVariant before = style.property(name);
    // Setting a property to the value it already has must not write, so the key appears only after
    // the real change below.
    style.setProperty(name, before);
    QCOMPARE(m_settings.keys(), QStringList());
    style.setProperty(name, value);
    QCOMPARE(m_settings.keys(), QStringList { key });
    QCOMPARE(m_settings.value(key).toString(), stored);

    // A reset restores what is stored, so right after a change it keeps the value.
    const QMetaProperty meta = style.metaObject()->property(style.metaObject()->indexOfProperty(name));
    // The reset reads the stored value back. With the key just written it yields the new value;
    // once the store is cleared it falls back to the default read before the change.
    meta.reset(&style);
    QCOMPARE(style.property(name), value);
    m_settings.clear();
    meta.reset(&style);
    QCOMPARE(style.property(name), before);
}

void TestStyle::resetIconSizeStaysUntilRecompute()
{
    AppStyle style;
    const int icon = style.iconSize();
    QSignalSpy changed(&style, &AppStyle::iconSizeChanged);
    // A reset puts -1 in iconSize and announces it once. The second reset finds -1 already and
    // stays silent.
    style.reset_iconSize();
    QCOMPARE(style.iconSize(), -1);
    QCOMPARE(changed.count(), 1);
    style.reset_iconSize();
    QCOMPARE(changed.count(), 1);
    // Changing another preference does not recompute metrics, so the -1 survives. A new pixel
    // ratio recomputes them, and returning to the first ratio gives the first icon size again.
    style.set_targetGridCellWidth(3);
    QCOMPARE(style.iconSize(), -1);
    style.update_devicePixelRatio(style.devicePixelRatio() * 2);
    QVERIFY(style.iconSize() > 0);
    style.update_devicePixelRatio(style.devicePixelRatio() / 2);
    QCOMPARE(style.iconSize(), icon);
}

void TestStyle::ratioChangeAnnouncesOnlyIconSize()
{
    QFont tiny = QGuiApplication::font();
    tiny.setPixelSize(4);
    AppStyle style;
    style.set_font(tiny);
    // At ratio 0.5 with this height-4 font, the icon becomes max(6, 32) = 32, while every other
    // metric depends on the height alone.
    const AppStyle::Metrics expected = AppStyle::metricsFor(AppStyle::mHeight(tiny), 0.5);

    QList<QSignalSpy*> spies;
    const QMetaObject* meta = style.metaObject();
    QStringList names;
    // Starting at propertyOffset skips the properties AppStyle inherits, so only its own notifying
    // properties, minus devicePixelRatio, are spied on.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.hasNotifySignal() && qstrcmp(p.name(), "devicePixelRatio") != 0) {
            spies << new QSignalSpy(&style, p.notifySignal());
            names << QString::fromLatin1(p.name());
        }
    }
    style.update_devicePixelRatio(0.5);
    QStringList announced;
    for (int i = 0; i < spies.size(); ++i) {
        if (spies.at(i)->count())
            announced << names.at(i);
    }
    qDeleteAll(spies);
    // Either nothing is announced or only iconSize is. The spacings must stay silent because the
    // font height did not change.
    QVERIFY2(announced.isEmpty() || announced == QStringList { "iconSize" }, qPrintable(announced.join(',')));
    QCOMPARE(style.iconSize(), expected.iconSize);

    QSignalSpy again(&style, &AppStyle::devicePixelRatioChanged);
    // A difference of 1e-15 counts as the same ratio, so devicePixelRatioChanged is not emitted.
    style.update_devicePixelRatio(0.5 + 1e-15);
    QCOMPARE(again.count(), 0);
}

void TestStyle::fontLists()
{
    AppStyle style;
    QFontDatabase database;
    for (const QString& family : style.fontFamilies())
        QVERIFY(!database.isPrivateFamily(family));
    QCOMPARE(style.fontFamilies().removeDuplicates(), 0);
    QStringList styles = style.possibleFontStyles();
    QCOMPARE(styles.removeDuplicates(), 0);
    if (style.fontFamilies().isEmpty())
        QSKIP("this machine lists no font family");
    const QString family = style.fontFamilies().first();
    const QStringList familyStyles = style.fontStyles(family);
    for (const QString& s : familyStyles)
        QVERIFY(style.possibleFontStyles().contains(s));
    if (!familyStyles.isEmpty()) {
        for (const QVariant& size : style.fontSizes(family, familyStyles.first()))
            QCOMPARE(size.userType(), int(QMetaType::Int));
    }
    QCOMPARE(style.fontSizes(QStringLiteral("No Such Family 1903"), QStringLiteral("Regular")), QVariantList());
}

// The picker lists these sizes and accepts its list's ends: a scalable family offers exactly the
// standard sizes, both ends included.
void TestStyle::fontSizesWithinTheAcceptedRange()
{
    AppStyle style;
    QCOMPARE(style.property("minimumFontSize").toInt(), QFontDatabase::standardSizes().first());
    QCOMPARE(style.property("maximumFontSize").toInt(), QFontDatabase::standardSizes().last());
    QFontDatabase database;
    QString scalable;
    // The first listed family whose first style scales smoothly is used; without one the test is
    // skipped.
    for (const QString& family : style.fontFamilies()) {
        const QStringList styles = database.styles(family);
        if (!styles.isEmpty() && database.isSmoothlyScalable(family, styles.first())) {
            scalable = family;
            break;
        }
    }
    if (scalable.isEmpty())
        QSKIP("this machine has no scalable font family");
    const QVariantList sizes = style.fontSizes(scalable, database.styles(scalable).first());
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.first().toInt(), style.minimumFontSize());
    QCOMPARE(sizes.last().toInt(), style.maximumFontSize());
}

void TestStyle::cjkFamilyFor_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    // The installed list holds a Latin family and four CJK families. Only the Japanese and the two
    // Chinese locales pick one, each its own.
    const QStringList noto { QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC") };
    QTest::newRow("Japanese") << "ja" << noto << "Noto Sans CJK JP";
    QTest::newRow("Simplified Chinese") << "zh_CN" << noto << "Noto Sans CJK SC";
    QTest::newRow("Traditional Chinese") << "zh_TW" << noto << "Noto Sans CJK TC";
    QTest::newRow("German") << "de" << noto << "";
    QTest::newRow("English") << "en" << noto << "";
    QTest::newRow("no language") << "" << noto << "";
    // When only the family name without "CJK" is installed, a Traditional Chinese locale still
    // finds it, but a family of another language is never a substitute.
    QTest::newRow("the newer family name")
        << "zh_TW" << QStringList { QStringLiteral("Noto Sans TC") } << "Noto Sans TC";
    QTest::newRow("another language's family only")
        << "zh_CN" << QStringList { QStringLiteral("Noto Sans CJK JP") } << "";
    QTest::newRow("none installed") << "ja" << QStringList { QStringLiteral("DejaVu Sans") } << "";
}

void TestStyle::cjkFamilyFor()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(AppStyle::cjkFamilyFor(locale, installed), family);
}

namespace {

// The glyphs a font draws the text with: the CJK families share their character map but give
// each language's form of a shared character its own glyph.
QVector<quint32> glyphsOf(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QVector<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    // Sorting makes the result independent of glyph order, so two fonts match when they use the
    // same set of glyphs.
    std::sort(glyphs.begin(), glyphs.end());
    return glyphs;
}

} // namespace

void TestStyle::cjkFormsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("family");
    QTest::newRow("Japanese") << "ja"
                              << "Noto Sans CJK JP";
    QTest::newRow("Simplified Chinese") << "zh_CN"
                                        << "Noto Sans CJK SC";
    QTest::newRow("Traditional Chinese") << "zh_TW"
                                         << "Noto Sans CJK TC";
}

// Run on a German system too (app_style_de_DE), where the fallback alone gave Chinese the Japanese
// forms: the ideographic comma sits at the bottom left in Japanese and in Simplified Chinese, in the
// middle in Traditional Chinese; the Japanese 直 differs from the Chinese one.
void TestStyle::cjkFormsFollowTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, family);
    AppStyle style;
    if (!style.fontFamilies().contains(family))
        QSKIP("needs the Noto Sans CJK fonts (fonts-noto-cjk)");
    // One Latin letter followed by the two CJK characters named above: mid(1) is the CJK part and
    // left(1) the Latin letter.
    const QString text = QStringLiteral("M\u76f4\u3001");
    const QString latin = QFontInfo(QGuiApplication::font()).family();
    QSignalSpy changed(&style, &AppStyle::fontChanged);
    QSignalSpy small(&style, &AppStyle::smallFontChanged);

    style.followLanguage(locale);
    QCOMPARE(style.cjkFamily(), family);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(small.count(), 1);
    // Following the language appends the CJK family after the interface family and announces font
    // and smallFont once each.
    QCOMPARE(style.font().families(), QStringList({ latin, family }));
    const QFont own(family);
    // The CJK characters get the same glyphs as in the CJK family on its own, both in the base
    // font and in the small font.
    QCOMPARE(glyphsOf(style.font(), text.mid(1)), glyphsOf(own, text.mid(1)));
    QCOMPARE(glyphsOf(style.smallFont(), text.mid(1)), glyphsOf(own, text.mid(1)));
    // The Latin text keeps the interface family.
    QCOMPARE(glyphsOf(style.font(), text.left(1)), glyphsOf(QGuiApplication::font(), text.left(1)));
    // The family is the interface's own: nothing is stored, and the font read back is no new choice.
    style.set_font(style.font());
    QCOMPARE(changed.count(), 1);
    // chosenFont strips the appended family, so the font read back equals the application font and
    // writing it back is no change.
    QCOMPARE(style.chosenFont(style.font()), QGuiApplication::font());
    QCOMPARE(m_settings.keys(), QStringList());
    style.followLanguage(locale);
    QCOMPARE(changed.count(), 1);

    // A font chosen meanwhile carries the family too; the stored one does not.
    QFont larger = QGuiApplication::font();
    larger.setPointSizeF(QFontInfo(larger).pointSizeF() + 3);
    // set_font adds the CJK family to the new font for display, but the stored text carries no
    // family list.
    style.set_font(larger);
    QCOMPARE(style.font().pointSizeF(), larger.pointSizeF());
    QCOMPARE(style.font().families(), QStringList({ latin, family }));
    QFont stored;
    QVERIFY(stored.fromString(m_settings.value(QStringLiteral("appearance/font")).toString()));
    QCOMPARE(stored.families(), QStringList());

    style.followLanguage(QStringLiteral("de"));
    QCOMPARE(style.cjkFamily(), QString());
    // Switching to German clears the CJK family, leaving exactly the chosen font, and the derived
    // fonts lose the family list too.
    QCOMPARE(style.font(), larger);
    QCOMPARE(style.smallFont().families(), QStringList());
}

void TestStyle::colorsChild()
{
    auto* style = new AppStyle;
    // QPointer clears itself when the StyleColors object is destroyed, so the final check shows
    // that deleting the style took its colors with it.
    QPointer<StyleColors> colors = style->colors();
    QVERIFY(colors);
    QCOMPARE(colors->parent(), style);
    QCOMPARE(style->property("colors").value<StyleColors*>(), colors.data());
    delete style;
    QVERIFY(!colors);
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
