import QtQuick 2.9
import QtQuick.Controls 2.2

// A development aid: a thin red frame around the control that has the keyboard focus.
FocusScope {
    readonly property Item focusedItem: ApplicationWindow.activeFocusControl

    Rectangle {
        objectName: "focusFrame"
        parent: focusedItem
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: parent !== null
        color: "transparent"
        border.width: 1
        border.color: "red"
    }
}
