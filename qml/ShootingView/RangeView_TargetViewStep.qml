import QtQuick 2.9
import QtQuick.Controls 2.2

// A step screen built around the target view. The layouts between the pane and the target view are
// no focus scopes, so the view's own focus loses to theirs; whatever focus the screen gets goes on
// to the view.
Pane {
    id: root

    // the screen's target view, which takes the screen's focus
    property Item targetView

    padding: 0

    onActiveFocusChanged: {
        if (activeFocus)
            Qt.callLater(focusTargetView)
    }

    function focusTargetView() {
        if (activeFocus && targetView && !targetView.activeFocus)
            targetView.forceActiveFocus()
    }
}
