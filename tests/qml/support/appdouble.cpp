#include "appdouble.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace kq::test {

StyleDouble::StyleDouble(QObject* parent)
    : QObject(parent)
    , m_font(QGuiApplication::font())
{
    // Start from the application font the way the real style object does, so that the gallery
    // looks as the program will; tests put their own token sets in place.
    const int h = QFontMetrics(m_font).boundingRect(QStringLiteral("M")).height();
    const int grid = h % 2 ? h + 1 : h;
    setTokens(grid, qMax(1, grid / 8), qMax(1, grid / 16), qMax(2, grid / 4), qMax(2, grid / 2));
}

void StyleDouble::setTokens(int gridUnit, int lineWidth, int tinySpacing, int smallSpacing, int spacing)
{
    setProperty("gridUnit", gridUnit);
    setProperty("lineWidth", lineWidth);
    setProperty("tinySpacing", tinySpacing);
    setProperty("smallSpacing", smallSpacing);
    setProperty("spacing", spacing);
}

AppDouble::AppDouble(QObject* parent)
    : QObject(parent)
    , m_style(new StyleDouble(this))
{
}

}
