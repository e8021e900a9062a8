#pragma once

#include <QObject>

class QQuickItem;

namespace kq::test {

// Waits for a frame that shows an item as it is now. Qt Quick Test's own waitForRendering() waits
// for the window's next frame, and when nothing has changed since the last one no frame comes:
// every such wait lasted its whole timeout. QML reaches it as `frames`; the shared base test case
// routes waitForRendering() here.
class FrameWaiter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks the item's window for a frame and returns once it has been shown and the events it
    // posted are handled, or false after timeout milliseconds (a window that is not exposed draws
    // none).
    Q_INVOKABLE bool waitForFrame(QQuickItem* item, int timeout);
};

}
