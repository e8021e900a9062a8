import QtQuick 2.9
import QtQuick.Controls 2.2

// A tab button with the program's flat look.
TabButton {
    id: control

    contentItem: Text {
        text: control.text
        font: control.font
        width: implicitWidth
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !control.enabled ? "#c2c2c2" : control.visualFocus ? "#0066ff" : "#26282a"
    }

    background: Rectangle {
        implicitHeight: 40
        color: Qt.darker("#33333333", control.enabled && (control.checked || control.highlighted) ? 1.5 : 1.0)
        opacity: control.down ? 1.0 : control.enabled && (control.checked || control.highlighted) ? 0.5 : 0
    }
}
