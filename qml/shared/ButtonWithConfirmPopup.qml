import QtQuick 2.9
import QtQuick.Controls 2.2

// A button that asks before it emits accepted().
Button {
    id: control

    property string message
    property string acceptText: text
    property var popup
    property Component popupComponent: ConfirmPopup {
        message: control.message
        acceptText: control.acceptText
        onAccepted: control.accepted()
    }

    signal accepted()

    onClicked: {
        if (!popup)
            popup = popupComponent.createObject(appWindow.contentItem)
        popup.open()
    }

    // The popup lives under the window's content item, which outlives every screen: it goes
    // with its button, or each rebuild of the screen would leave one behind.
    Component.onDestruction: {
        if (popup) {
            popup.close()
            popup.destroy()
            popup = undefined
        }
    }
}
