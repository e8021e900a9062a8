// The main window: its icon, the graphics interface it renders with, and its geometry and
// visibility, restored at start and kept in the settings while it is windowed.
#include "app/appdata.h"

#include "app/settings.h"
#include "targets/property.h"

#include <QIcon>

// OpenGL and OpenGLRhi share one text; Unknown and any value not listed fall through to the
// default text.
QString AppData::graphicsApiText(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return QStringLiteral("The Qt Quick 2D Renderer is in use");
    case QSGRendererInterface::OpenGL:
    case QSGRendererInterface::OpenGLRhi:
        return QStringLiteral("OpenGL ES 2.0 or higher");
    case QSGRendererInterface::Direct3D12:
        return QStringLiteral("Direct3D 12");
    case QSGRendererInterface::OpenVG:
        return QStringLiteral("OpenVG");
    default:
        return QStringLiteral("An unknown graphics API is in use");
    }
}

void AppData::set_window(QQuickWindow* window)
{
    kq::assignObject(
        this, m_window, window, &AppData::windowPreChanged, &AppData::windowChanged, &AppData::windowDestroyed);
}

// Clears the pointer and announces null, so listeners do not keep a window that no longer exists.
void AppData::windowDestroyed()
{
    m_window = nullptr;
    emit windowChanged(nullptr);
}

void AppData::setUpWindow(QQuickWindow* window)
{
    if (!window)
        return;
    window->setIcon(QIcon(QStringLiteral(":/images/kavri_quorix_icon_48px.svg")));
    if (m_style)
        m_style->update_devicePixelRatio(window->devicePixelRatio());
    if (QSGRendererInterface* renderer = window->rendererInterface())
        update_diagnosticsGraphicsApi(graphicsApiText(renderer->graphicsApi()));
    else
        update_diagnosticsGraphicsApi(graphicsApiText(QSGRendererInterface::Unknown));

    // A missing key gives -1, which every check below rejects. For example, with no stored
    // geometry the window keeps its own placement and size.
    const int x = Settings::intValue(QStringLiteral("window/x"), -1);
    const int y = Settings::intValue(QStringLiteral("window/y"), -1);
    const int width = Settings::intValue(QStringLiteral("window/width"), -1);
    const int height = Settings::intValue(QStringLiteral("window/height"), -1);
    const int visibility = Settings::intValue(QStringLiteral("window/visibility"), 1);
    if (x >= 0)
        window->setX(x);
    if (y >= 0)
        window->setY(y);
    // A size below the window's minimum is not applied. For example, with a minimumWidth of 400, a
    // stored width of 300 or the missing-key -1 leaves the width unchanged.
    if (width >= window->minimumWidth())
        window->setWidth(width);
    if (height >= window->minimumHeight())
        window->setHeight(height);
    // Only these three states are restored; any other stored value, the default included, leaves
    // the visibility as it is.
    if (visibility == QWindow::Maximized || visibility == QWindow::FullScreen || visibility == QWindow::Windowed)
        window->setVisibility(QWindow::Visibility(visibility));

    // The settings belong to the program that holds the data folder.
    if (m_dataFolderRefused)
        return;

    // Only the windowed geometry is kept: a maximised or full-screen window restores to it.
    const auto writeIfWindowed = [window](const char* key, int value) {
        // Moves and resizes while maximised or full screen are not stored, so the kept geometry
        // stays the windowed one.
        if (window->visibility() == QWindow::Windowed)
            Settings::setValue(QLatin1String(key), value);
    };
    connect(window, &QWindow::visibilityChanged, this, [window](QWindow::Visibility v) {
        // Hiding the window on close would otherwise overwrite the stored state, and the next
        // start would not restore it.
        if (v == QWindow::Hidden)
            return;
        Settings::setValue(QStringLiteral("window/visibility"), int(v));
        // On return to the windowed state, all four values are written at once, since changes made
        // while maximised were skipped.
        if (v == QWindow::Windowed) {
            Settings::setValue(QStringLiteral("window/x"), window->x());
            Settings::setValue(QStringLiteral("window/y"), window->y());
            Settings::setValue(QStringLiteral("window/width"), window->width());
            Settings::setValue(QStringLiteral("window/height"), window->height());
        }
    });
    // Each coordinate and size is written separately as it changes, subject to the windowed check
    // in writeIfWindowed.
    connect(window, &QWindow::xChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/x", v); });
    connect(window, &QWindow::yChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/y", v); });
    connect(window, &QWindow::widthChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/width", v); });
    connect(window, &QWindow::heightChanged, this, [writeIfWindowed](int v) { writeIfWindowed("window/height", v); });
}

void AppData::update_diagnosticsGraphicsApi(const QString& text)
{
    kq::update(this, m_diagnosticsGraphicsApi, text, &AppData::diagnosticsGraphicsApiChanged);
}
