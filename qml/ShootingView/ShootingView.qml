import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// The shooting page: every window in a grid, or one of them maximized.
Pane {
    id: root

    // The window that gets the keyboard when the layout changes: the one maximized or made current,
    // and after the return to the grid the one that was maximized.
    property var currentRange: null

    padding: app.style.spacing
    focus: true

    // Exchanging one maximized range for another keeps the URL, so the maximized page stays.
    contentItem: Loader {
        id: pageLoader
        focus: true
        source: "qrc:/qml/ShootingView/" + (app.maximizedRange ? "ShootingView_Maximized" : "ShootingView_All") + ".qml"
    }

    // The new page, and with a tab the new screen, is built while a button that is gone by now or a
    // tab holds the keyboard; the window's screen takes it as a click into the window would.
    Connections {
        target: app
        function onMaximizedRangeChanged() {
            if (app.maximizedRange)
                root.currentRange = app.maximizedRange
            Qt.callLater(root.focusCurrentWindow)
        }
    }

    Component.onCompleted: currentRange = app.maximizedRange

    function focusCurrentWindow() {
        var view = pageLoader.item && currentRange ? pageLoader.item.viewOf(currentRange) : null
        if (view)
            view.forceActiveFocus()
    }

    function toggleMaximizedRange(index) {
        if (index > app.ranges.count - 1)
            return
        var range = app.ranges.get(index)
        if (app.maximizedRange !== range)
            app.maximizedRange = range
        else
            app.maximizedRange = null
    }

    Shortcut {
        sequence: "Ctrl+T"
        onActivated: app.newRange()
    }
    Shortcut {
        sequence: "Ctrl+1"
        onActivated: root.toggleMaximizedRange(0)
    }
    Shortcut {
        sequence: "Ctrl+2"
        onActivated: root.toggleMaximizedRange(1)
    }
    Shortcut {
        sequence: "Ctrl+3"
        onActivated: root.toggleMaximizedRange(2)
    }
    Shortcut {
        sequence: "Ctrl+4"
        onActivated: root.toggleMaximizedRange(3)
    }
    Shortcut {
        sequence: "Ctrl+5"
        onActivated: root.toggleMaximizedRange(4)
    }
    Shortcut {
        sequence: "Ctrl+6"
        onActivated: root.toggleMaximizedRange(5)
    }
    Shortcut {
        sequence: "Ctrl+7"
        onActivated: root.toggleMaximizedRange(6)
    }
    Shortcut {
        sequence: "Ctrl+8"
        onActivated: root.toggleMaximizedRange(7)
    }
}
