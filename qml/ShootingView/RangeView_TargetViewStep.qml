import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2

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

    // Only a focus that stopped on the screen itself or on a layout around the view goes on. The
    // view is a layout, not a focus scope, so its activeFocus stays false while an item inside it
    // (the side pane's comment field) has the focus: a click into that field would lose it.
    function focusTargetView() {
        var focused = Window.activeFocusItem
        if (!activeFocus || !targetView || !focused)
            return
        for (var item = targetView.parent; item; item = item.parent) {
            if (item === focused) {
                targetView.forceActiveFocus()
                return
            }
            if (item === root)
                return
        }
    }
}
