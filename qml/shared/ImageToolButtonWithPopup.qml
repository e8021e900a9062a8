import QtQuick 2.9
import QtQuick.Controls 2.3

// A picture button with a drop-down whose content is built afresh at each opening.
ToolButton {
    id: control

    property Component popupComponent
    property Popup popup: Popup {
        y: control.visualFocus ? control.height : control.height - 1
        topMargin: 6
        bottomMargin: 6
        padding: 0
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
        }

        contentItem: Loader {
            id: loader
            focus: true
            sourceComponent: control.popup.visible ? control.popupComponent : undefined
        }

        onActiveFocusChanged: {
            if (visible && !activeFocus && !control.activeFocus)
                close()
        }
    }
    property alias source: image.source

    padding: 0
    hoverEnabled: text.length > 0

    contentItem: Image {
        id: image
        height: app.style.iconSize
        sourceSize.height: app.style.iconSize
        fillMode: Image.PreserveAspectFit
        opacity: control.enabled || control.highlighted || control.checked ? 1.0 : 0.3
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

    onClicked: {
        if (popup.visible)
            popup.close()
        else
            popup.open()
    }
}
