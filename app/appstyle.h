#pragma once

#include "app/stylecolors.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// Every size, spacing and font of the user interface, derived from one base font: the height of
// its "M" gives the grid unit and from it the line width, the spacings and the icon size; its
// family and size give the nine derived fonts. Sizes are device-independent pixels.
class AppStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(double devicePixelRatio READ devicePixelRatio NOTIFY devicePixelRatioChanged)
    Q_PROPERTY(QFont defaultFont READ defaultFont CONSTANT)
    Q_PROPERTY(QFont font READ font WRITE set_font RESET reset_font NOTIFY fontChanged)
    Q_PROPERTY(QFont boldFont READ boldFont NOTIFY boldFontChanged)
    Q_PROPERTY(QFont tinyFont READ tinyFont NOTIFY tinyFontChanged)
    Q_PROPERTY(QFont tinyBoldFont READ tinyBoldFont NOTIFY tinyBoldFontChanged)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY smallFontChanged)
    Q_PROPERTY(QFont smallBoldFont READ smallBoldFont NOTIFY smallBoldFontChanged)
    Q_PROPERTY(QFont largeFont READ largeFont NOTIFY largeFontChanged)
    Q_PROPERTY(QFont largeBoldFont READ largeBoldFont NOTIFY largeBoldFontChanged)
    Q_PROPERTY(QFont hugeFont READ hugeFont NOTIFY hugeFontChanged)
    Q_PROPERTY(QFont hugeBoldFont READ hugeBoldFont NOTIFY hugeBoldFontChanged)
    Q_PROPERTY(int gridUnit READ gridUnit NOTIFY gridUnitChanged)
    Q_PROPERTY(int lineWidth READ lineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(int tinySpacing READ tinySpacing NOTIFY tinySpacingChanged)
    Q_PROPERTY(int smallSpacing READ smallSpacing NOTIFY smallSpacingChanged)
    Q_PROPERTY(int spacing READ spacing NOTIFY spacingChanged)
    Q_PROPERTY(int largeSpacing READ largeSpacing NOTIFY largeSpacingChanged)
    Q_PROPERTY(int iconSize READ iconSize WRITE set_iconSize RESET reset_iconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(bool targetListAsGrid READ targetListAsGrid WRITE set_targetListAsGrid RESET reset_targetListAsGrid
            NOTIFY targetListAsGridChanged)
    Q_PROPERTY(int targetGridCellWidth READ targetGridCellWidth WRITE set_targetGridCellWidth RESET
            reset_targetGridCellWidth NOTIFY targetGridCellWidthChanged)
    Q_PROPERTY(int tooltipTimeout READ tooltipTimeout WRITE set_tooltipTimeout RESET reset_tooltipTimeout NOTIFY
            tooltipTimeoutChanged)
    Q_PROPERTY(QStringList fontFamilies READ fontFamilies NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QStringList possibleFontStyles READ possibleFontStyles NOTIFY possibleFontStylesChanged)
    Q_PROPERTY(StyleColors* colors READ colors CONSTANT)
    // The point sizes the font picker offers and accepts: the ends of the standard sizes.
    Q_PROPERTY(int minimumFontSize READ minimumFontSize CONSTANT)
    Q_PROPERTY(int maximumFontSize READ maximumFontSize CONSTANT)

public:
    struct Metrics {
        int gridUnit = -1;
        int lineWidth = -1;
        int tinySpacing = -1;
        int smallSpacing = -1;
        int spacing = -1;
        int largeSpacing = -1;
        int iconSize = -1;
    };
    // The seven metrics for an "M" of mHeight pixels at the given device pixel ratio.
    static Metrics metricsFor(int mHeight, double devicePixelRatio);
    // The height of the "M" of the font in screen pixels.
    static int mHeight(const QFont& font);

    explicit AppStyle(QObject* parent = nullptr);

    double devicePixelRatio() const { return m_devicePixelRatio; }
    QFont defaultFont() const { return m_defaultFont; }
    // The base font as the interface draws it: the chosen font, with the language's CJK family
    // behind its own family while a CJK language is chosen.
    QFont font() const { return m_shownFont; }
    QFont boldFont() const { return m_boldFont; }
    QFont tinyFont() const { return m_tinyFont; }
    QFont tinyBoldFont() const { return m_tinyBoldFont; }
    QFont smallFont() const { return m_smallFont; }
    QFont smallBoldFont() const { return m_smallBoldFont; }
    QFont largeFont() const { return m_largeFont; }
    QFont largeBoldFont() const { return m_largeBoldFont; }
    QFont hugeFont() const { return m_hugeFont; }
    QFont hugeBoldFont() const { return m_hugeBoldFont; }
    int gridUnit() const { return m_gridUnit; }
    int lineWidth() const { return m_lineWidth; }
    int tinySpacing() const { return m_tinySpacing; }
    int smallSpacing() const { return m_smallSpacing; }
    int spacing() const { return m_spacing; }
    int largeSpacing() const { return m_largeSpacing; }
    int iconSize() const { return m_iconSize; }
    bool targetListAsGrid() const { return m_targetListAsGrid; }
    int targetGridCellWidth() const { return m_targetGridCellWidth; }
    int tooltipTimeout() const { return m_tooltipTimeout; }
    QStringList fontFamilies() const { return m_fontFamilies; }
    QStringList possibleFontStyles() const { return m_possibleFontStyles; }
    StyleColors* colors() const { return m_colors; }
    static int minimumFontSize();
    static int maximumFontSize();

    // The font without the CJK family of the language: a family list outranks the family, so a
    // font picker that starts from the interface font edits this one.
    Q_INVOKABLE QFont chosenFont(const QFont& font) const;
    Q_INVOKABLE QStringList fontStyles(const QString& family) const;
    Q_INVOKABLE QVariantList fontSizes(const QString& family, const QString& style) const;

    // The application object hands over its main window's ratio; there is no QML setter.
    void update_devicePixelRatio(double ratio);

    // Chinese and Japanese draw many shared characters in different forms, and the font fallback
    // follows the system's locale, not the chosen language: Chinese on a German system came out in
    // Japanese forms. The application hands over the chosen language's locale; while it is Chinese
    // or Japanese, every font here carries that language's CJK family after its own family. The
    // stored font stays as chosen.
    void followLanguage(const QString& locale);
    QString cjkFamily() const { return m_cjkFamily; }
    // The installed family that draws the language's own forms: empty for a language that is not
    // Chinese or Japanese, or when none of the known families is installed.
    static QString cjkFamilyFor(const QString& locale, const QStringList& installed);

    void resetFonts();
    void updateDisplayMetrics();
    void resolveSecondaryFonts();

signals:
    void devicePixelRatioChanged(double devicePixelRatio);
    void fontChanged(QFont font);
    void boldFontChanged(QFont boldFont);
    void tinyFontChanged(QFont tinyFont);
    void tinyBoldFontChanged(QFont tinyBoldFont);
    void smallFontChanged(QFont smallFont);
    void smallBoldFontChanged(QFont smallBoldFont);
    void largeFontChanged(QFont largeFont);
    void largeBoldFontChanged(QFont largeBoldFont);
    void hugeFontChanged(QFont hugeFont);
    void hugeBoldFontChanged(QFont hugeBoldFont);
    void gridUnitChanged(int gridUnit);
    void lineWidthChanged(int lineWidth);
    void tinySpacingChanged(int tinySpacing);
    void smallSpacingChanged(int smallSpacing);
    void spacingChanged(int spacing);
    void largeSpacingChanged(int largeSpacing);
    void iconSizeChanged(int iconSize);
    void targetListAsGridChanged(bool targetListAsGrid);
    void targetGridCellWidthChanged(int targetGridCellWidth);
    void tooltipTimeoutChanged(int tooltipTimeout);
    void fontFamiliesChanged(QStringList fontFamilies);
    void possibleFontStylesChanged(QStringList possibleFontStyles);

public slots:
    void set_font(const QFont& font);
    void reset_font();
    void set_iconSize(int iconSize);
    void reset_iconSize();
    void set_targetListAsGrid(bool value);
    void reset_targetListAsGrid();
    void set_targetGridCellWidth(int value);
    void reset_targetGridCellWidth();
    void set_tooltipTimeout(int value);
    void reset_tooltipTimeout();

private:
    void onFontChanged();
    QFont withCjkFamily(QFont font) const;
    void updateShownFont();

    double m_devicePixelRatio = 1.0;
    QFont m_defaultFont;
    QFont m_font;
    QFont m_shownFont;
    QString m_cjkFamily;
    QFont m_boldFont;
    QFont m_tinyFont;
    QFont m_tinyBoldFont;
    QFont m_smallFont;
    QFont m_smallBoldFont;
    QFont m_largeFont;
    QFont m_largeBoldFont;
    QFont m_hugeFont;
    QFont m_hugeBoldFont;
    int m_gridUnit = -1;
    int m_lineWidth = -1;
    int m_tinySpacing = -1;
    int m_smallSpacing = -1;
    int m_spacing = -1;
    int m_largeSpacing = -1;
    int m_iconSize = -1;
    bool m_targetListAsGrid = true;
    int m_targetGridCellWidth = 10;
    int m_tooltipTimeout = 10000;
    QStringList m_fontFamilies;
    QStringList m_possibleFontStyles;
    StyleColors* m_colors = nullptr;
};
