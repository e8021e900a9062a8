#pragma once

#include <QColor>
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cstdlib>

// What the tests that paint into a real window share: the frame after a change, and a colour
// comparison loose enough for antialiasing and the scene graph's blending.
namespace windowframes {

// Waits for the next frame after whatever was just changed, then grabs it; a null image when no
// frame came.
inline QImage next(QQuickWindow* window)
{
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    if (!frames.wait(5000))
        return QImage();
    return window->grabWindow();
}

inline bool close(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
        && std::abs(a.blue() - b.blue()) < 24;
}

} // namespace windowframes
