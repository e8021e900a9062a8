import QtQuick 2.9
import QtQuick.Controls 2.2
import "../shared"

// A picture button that asks before it emits accepted(); its text is both the tooltip and the
// default accept text.
ImageToolButton {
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

    Component.onDestruction: {
        if (popup) {
            popup.close()
            popup.destroy()
            popup = undefined
        }
    }
}
