import QtQuick 2.9
import QtQuick.Controls 2.2

// A picture button; its text is the tooltip and is never drawn.
ToolButton {
    id: control

    property real imageHeight: app.style.iconSize
    property alias source: image.source

    padding: 0
    hoverEnabled: text.length > 0

    contentItem: Item {
        implicitWidth: control.imageHeight
        implicitHeight: control.imageHeight

        Image {
            id: image
            height: control.imageHeight
            sourceSize.height: control.imageHeight * app.style.devicePixelRatio
            fillMode: Image.PreserveAspectFit
            opacity: control.enabled || control.highlighted || control.checked ? 1.0 : 0.3
        }
    }

    background: Rectangle {
        visible: control.visualFocus || control.down || (control.enabled && (control.checked || control.highlighted))
        opacity: control.visualFocus || control.down ? 1.0 : 0.5
        color: control.visualFocus ? (control.down ? "#cce0ff" : "#f0f6ff")
                                   : Qt.darker("#33333333",
                                               control.enabled && (control.checked || control.highlighted) ? 1.5 : 1.0)
    }

    ToolTip.text: text
    ToolTip.visible: hovered
    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
    ToolTip.timeout: app.style.tooltipTimeout
}
