#include "framewaiter.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace kq::test {

bool FrameWaiter::waitForFrame(QQuickItem* item, int timeout)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return false;
    bool swapped = false;
    const QMetaObject::Connection connection
        = connect(window, &QQuickWindow::frameSwapped, this, [&swapped] { swapped = true; });
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(timeout);
    window->update();
    // Events are handled at the caller's level, as Qt Quick Test's own wait does, and so are the
    // deletions it asked for: an object destroyed by the test before it waits is gone afterwards.
    while (!swapped && timer.isActive()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    disconnect(connection);
    // What the frame itself posted is handled too, as before the next input a user could give.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return swapped;
}

}
