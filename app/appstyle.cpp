/*
 * Builds AppStyle's metrics and fonts from one base font, and keeps that font and three display
 * preferences in the settings. The constructor reads the stored values and lists the installed
 * families, then computes the metrics and derived fonts directly, because no fontChanged has fired
 * yet. After that, a new base font, a language that picks another CJK family, or a new device
 * pixel ratio all lead back to updateDisplayMetrics and resolveSecondaryFonts. The stored font
 * never carries the CJK family; only the shown and derived fonts get it, through withCjkFamily.
 */
#include "app/appstyle.h"

#include "app/settings.h"
#include "app/stylecolors.h"
#include "targets/property.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

const char FontKey[] = "appearance/font";
const char GridKey[] = "appearance/targetListAsGrid";
const char CellWidthKey[] = "appearance/targetGridCellWidth";
const char TooltipKey[] = "appearance/tooltipTimeout";

// Falls back to the application font when nothing is stored or the stored string does not parse as
// a font.
QFont readFont()
{
    const QVariant stored = Settings::value(QLatin1String(FontKey));
    QFont font;
    if (stored.isValid() && font.fromString(stored.toString()))
        return font;
    return QGuiApplication::font();
}

// Any stored integer other than 1 is false; nothing stored, or no integer, is true.
bool readTargetListAsGrid()
{
    return Settings::intValue(QLatin1String(GridKey), 1) == 1;
}

// Starts from a default QFont and copies only the family, so size and weight come from the caller
// and no other attribute of the base font is carried over.
QFont derivedFont(const QFont& base, double pointSize, int weight)
{
    QFont font;
    font.setFamily(base.family());
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

AppStyle::Metrics AppStyle::metricsFor(int mHeight, double devicePixelRatio)
{
    Metrics m;
    // An odd M height is rounded up to even, so g / 2 is exact. For an M of 13 at ratio 1: g 14,
    // lineWidth 1, tinySpacing 1, smallSpacing 3, spacing 7, largeSpacing 14; a is 21, which is
    // odd and so becomes an iconSize of 22.
    const int g = mHeight % 2 == 0 ? mHeight : mHeight + 1;
    m.gridUnit = g;
    m.lineWidth = std::max(1, g / 8);
    m.tinySpacing = std::max(1, g / 16);
    m.smallSpacing = std::max(2, g / 4);
    m.spacing = std::max(2, g / 2);
    m.largeSpacing = g;
    const int a = (3 * g) / 2;
    // Icons are at least 16 physical pixels: the floor is 8 at ratio 2 and 16 at ratio 1. So an M
    // of 9 (g 10, a 15) gets 16 at ratio 1, and the result is then kept even.
    const int minimum = int(std::lround(16.0 / devicePixelRatio));
    int s = std::max(a, minimum);
    if (s % 2 != 0)
        ++s;
    m.iconSize = s;
    return m;
}

int AppStyle::mHeight(const QFont& font)
{
    return QFontMetrics(font).boundingRect(QStringLiteral("M")).height();
}

AppStyle::AppStyle(QObject* parent)
    : QObject(parent)
    , m_devicePixelRatio(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)
    , m_defaultFont(QGuiApplication::font())
    , m_font(readFont())
    , m_shownFont(m_font)
    , m_targetListAsGrid(readTargetListAsGrid())
    , m_targetGridCellWidth(Settings::intValue(QLatin1String(CellWidthKey), 10))
    , m_tooltipTimeout(Settings::intValue(QLatin1String(TooltipKey), 10000))
{
    m_colors = new StyleColors(this);

    connect(this, &AppStyle::targetListAsGridChanged, this,
        [this] { Settings::setValue(QLatin1String(GridKey), m_targetListAsGrid ? 1 : 0); });
    connect(this, &AppStyle::targetGridCellWidthChanged, this,
        [this] { Settings::setValue(QLatin1String(CellWidthKey), m_targetGridCellWidth); });
    connect(this, &AppStyle::tooltipTimeoutChanged, this,
        [this] { Settings::setValue(QLatin1String(TooltipKey), m_tooltipTimeout); });
    connect(this, &AppStyle::devicePixelRatioChanged, this, [this] {
        updateDisplayMetrics();
        resolveSecondaryFonts();
    });
    connect(this, &AppStyle::fontChanged, this, &AppStyle::onFontChanged);
    // A changed font database only lists families and styles again; the CJK family and the fonts
    // are not recomputed here.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &AppStyle::resetFonts);

    // resetFonts runs first so that m_fontFamilies is filled before any followLanguage call
    // searches it.
    resetFonts();
    updateDisplayMetrics();
    resolveSecondaryFonts();
}

void AppStyle::onFontChanged()
{
    updateDisplayMetrics();
    resolveSecondaryFonts();
}

QString AppStyle::cjkFamilyFor(const QString& locale, const QStringList& installed)
{
    const QLocale l(locale);
    QStringList candidates;
    // A Chinese locale whose script QLocale resolves as traditional takes the traditional list;
    // any other Chinese locale takes the simplified one.
    if (l.language() == QLocale::Japanese) {
        candidates << QStringLiteral("Noto Sans CJK JP") << QStringLiteral("Noto Sans JP")
                   << QStringLiteral("Source Han Sans JP") << QStringLiteral("Source Han Sans");
    } else if (l.language() == QLocale::Chinese && l.script() == QLocale::TraditionalChineseScript) {
        candidates << QStringLiteral("Noto Sans CJK TC") << QStringLiteral("Noto Sans TC")
                   << QStringLiteral("Source Han Sans TC") << QStringLiteral("Source Han Sans TW");
    } else if (l.language() == QLocale::Chinese) {
        candidates << QStringLiteral("Noto Sans CJK SC") << QStringLiteral("Noto Sans SC")
                   << QStringLiteral("Source Han Sans SC") << QStringLiteral("Source Han Sans CN");
    }
    // The first installed candidate wins, in the listed order. The match ignores case, but the
    // candidate's own spelling is returned. Languages other than Chinese and Japanese have no
    // candidates and get an empty string.
    for (const QString& family : qAsConst(candidates)) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QString();
}

void AppStyle::followLanguage(const QString& locale)
{
    const QString family = cjkFamilyFor(locale, m_fontFamilies);
    // An unchanged family returns without emitting anything, which includes empty to empty between
    // two non-CJK languages.
    if (family == m_cjkFamily)
        return;
    m_cjkFamily = family;
    // The derived fonts follow through fontChanged.
    updateShownFont();
}

// A family list replaces the family when the font is matched, and its names are taken as they
// stand: an alias such as "Sans Serif" first would match nothing and leave the CJK family to draw
// the Latin text too. So the list starts with the family the font resolves to.
QFont AppStyle::withCjkFamily(QFont font) const
{
    // An empty family list lets the font's own family rule again.
    if (m_cjkFamily.isEmpty())
        font.setFamilies({});
    else
        font.setFamilies({ QFontInfo(font).family(), m_cjkFamily });
    return font;
}

void AppStyle::updateShownFont()
{
    kq::update(this, m_shownFont, withCjkFamily(m_font), &AppStyle::fontChanged);
}

void AppStyle::update_devicePixelRatio(double ratio)
{
    kq::update(this, m_devicePixelRatio, ratio, &AppStyle::devicePixelRatioChanged);
}

void AppStyle::updateDisplayMetrics()
{
    // The metrics are measured on m_font, the chosen font, not on the shown font with its CJK
    // family.
    const Metrics m = metricsFor(mHeight(m_font), m_devicePixelRatio);
    kq::update(this, m_gridUnit, m.gridUnit, &AppStyle::gridUnitChanged);
    kq::update(this, m_lineWidth, m.lineWidth, &AppStyle::lineWidthChanged);
    kq::update(this, m_tinySpacing, m.tinySpacing, &AppStyle::tinySpacingChanged);
    kq::update(this, m_smallSpacing, m.smallSpacing, &AppStyle::smallSpacingChanged);
    kq::update(this, m_spacing, m.spacing, &AppStyle::spacingChanged);
    kq::update(this, m_largeSpacing, m.largeSpacing, &AppStyle::largeSpacingChanged);
    kq::update(this, m_iconSize, m.iconSize, &AppStyle::iconSizeChanged);
}

void AppStyle::resolveSecondaryFonts()
{
    constexpr int Bold = QFont::Bold;
    const int weight = m_font.weight();
    // A base font given in pixels has no point size; its effective one keeps the derived fonts
    // proportional instead of handing QFont a negative size.
    const double base = m_font.pointSizeF() > 0 ? m_font.pointSizeF() : QFontInfo(m_font).pointSizeF();
    // For a base of 10 points: tiny 7, small 8.5, large about 11.76, huge about 13.84. Large and
    // huge step up by the factor small steps down.
    const double tiny = base * 0.7;
    const double small = base * 0.85;
    const double large = base / 0.85;
    const double huge = large / 0.85;
    const auto derived
        = [this](double size, int fontWeight) { return withCjkFamily(derivedFont(m_font, size, fontWeight)); };
    // The bold font keeps the base size; the plain derived fonts keep the base font's weight.
    kq::update(this, m_boldFont, derived(base, Bold), &AppStyle::boldFontChanged);
    kq::update(this, m_tinyFont, derived(tiny, weight), &AppStyle::tinyFontChanged);
    kq::update(this, m_tinyBoldFont, derived(tiny, Bold), &AppStyle::tinyBoldFontChanged);
    kq::update(this, m_smallFont, derived(small, weight), &AppStyle::smallFontChanged);
    kq::update(this, m_smallBoldFont, derived(small, Bold), &AppStyle::smallBoldFontChanged);
    kq::update(this, m_largeFont, derived(large, weight), &AppStyle::largeFontChanged);
    kq::update(this, m_largeBoldFont, derived(large, Bold), &AppStyle::largeBoldFontChanged);
    kq::update(this, m_hugeFont, derived(huge, weight), &AppStyle::hugeFontChanged);
    kq::update(this, m_hugeBoldFont, derived(huge, Bold), &AppStyle::hugeBoldFontChanged);
}

void AppStyle::resetFonts()
{
    QFontDatabase database;
    QStringList families;
    // Private families are left out. Styles are then gathered across the remaining families, each
    // name once, in first-seen order.
    for (const QString& family : database.families()) {
        if (!database.isPrivateFamily(family))
            families << family;
    }
    QStringList styles;
    for (const QString& family : qAsConst(families)) {
        for (const QString& style : database.styles(family)) {
            if (!styles.contains(style))
                styles << style;
        }
    }
    kq::update(this, m_fontFamilies, families, &AppStyle::fontFamiliesChanged);
    kq::update(this, m_possibleFontStyles, styles, &AppStyle::possibleFontStylesChanged);
}

QStringList AppStyle::fontStyles(const QString& family) const
{
    return QFontDatabase().styles(family);
}

// One range for the list and for what the picker accepts, so that no listed size is changed on
// selection; beyond the standard sizes the interface no longer fits a screen.
int AppStyle::minimumFontSize()
{
    const QList<int> standard = QFontDatabase::standardSizes();
    // Without any standard sizes, the range falls back to 6 to 72.
    return standard.isEmpty() ? 6 : standard.first();
}

int AppStyle::maximumFontSize()
{
    const QList<int> standard = QFontDatabase::standardSizes();
    return standard.isEmpty() ? 72 : standard.last();
}

QVariantList AppStyle::fontSizes(const QString& family, const QString& style) const
{
    const int smallest = minimumFontSize();
    const int largest = maximumFontSize();
    QVariantList sizes;
    // Only smooth sizes inside the picker's range are offered, so an unknown family or style gives
    // an empty list.
    for (int size : QFontDatabase().smoothSizes(family, style)) {
        if (size >= smallest && size <= largest)
            sizes << size;
    }
    return sizes;
}

QFont AppStyle::chosenFont(const QFont& font) const
{
    QFont chosen = font;
    // Clearing the family list leaves the family itself, which withCjkFamily never changes.
    chosen.setFamilies({});
    return chosen;
}

void AppStyle::set_font(const QFont& font)
{
    // A font read back from this object carries the CJK family; the stored font never does.
    if (!kq::assign(m_font, chosenFont(font)))
        return;
    // Reached only when kq::assign reports a change. The font is stored before it is shown, and
    // the derived fonts follow through fontChanged.
    Settings::setValue(QLatin1String(FontKey), m_font.toString());
    updateShownFont();
}

void AppStyle::reset_font()
{
    // Re-applies the stored font, or the application font when none is stored or it does not
    // parse.
    set_font(readFont());
}

void AppStyle::set_iconSize(int iconSize)
{
    kq::update(this, m_iconSize, iconSize, &AppStyle::iconSizeChanged);
}

void AppStyle::reset_iconSize()
{
    // -1 is the value the metrics start from; the next updateDisplayMetrics replaces it with the
    // computed size.
    set_iconSize(-1);
}

void AppStyle::set_targetListAsGrid(bool value)
{
    kq::update(this, m_targetListAsGrid, value, &AppStyle::targetListAsGridChanged);
}

void AppStyle::reset_targetListAsGrid()
{
    // Reads back the stored value, which the constructor's connection writes on every change of
    // the property.
    set_targetListAsGrid(readTargetListAsGrid());
}

void AppStyle::set_targetGridCellWidth(int value)
{
    kq::update(this, m_targetGridCellWidth, value, &AppStyle::targetGridCellWidthChanged);
}

void AppStyle::reset_targetGridCellWidth()
{
    set_targetGridCellWidth(Settings::intValue(QLatin1String(CellWidthKey), 10));
}

void AppStyle::set_tooltipTimeout(int value)
{
    kq::update(this, m_tooltipTimeout, value, &AppStyle::tooltipTimeoutChanged);
}

void AppStyle::reset_tooltipTimeout()
{
    set_tooltipTimeout(Settings::intValue(QLatin1String(TooltipKey), 10000));
}
