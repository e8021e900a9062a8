import QtQuick 2.9
import QtQuick.Controls 2.3
import QtQuick.Controls.impl 2.3

// A button drawn like a closed drop-down list that opens its content below itself; the content
// is built only while the popup is open, so each opening starts fresh.
Button {
    id: control

    property Component popupComponent
    property Popup popup: Popup {
        y: control.visualFocus ? control.height : control.height - 1
        topMargin: app.style.smallSpacing
        bottomMargin: app.style.smallSpacing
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
            if (!control.activeFocus && visible && !activeFocus)
                close()
        }
    }

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: app.style.gridUnit + 2 * app.style.smallSpacing
    baselineOffset: contentItem.y + contentItem.baselineOffset

    leftPadding: control.mirrored && indicator && indicator.visible ? indicator.width : 0
    rightPadding: !control.mirrored && indicator && indicator.visible ? indicator.width : 0

    contentItem: Text {
        text: control.text
        font: control.font
        leftPadding: app.style.smallSpacing
        rightPadding: app.style.smallSpacing
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: enabled || control.highlighted || control.checked ? 1 : 0.3
        color: control.checked || control.highlighted ? "#ffffff"
             : control.visualFocus ? "#0066ff"
             : control.down ? "#26282a" : "#353637"
    }

    // Qt's own two-way arrow picture, tinted, drawn as the combo box draws it: in its own shape
    // (40 x 28, the arrows 19 high), the arrows a grid unit high, never taller than the button.
    indicator: ColorImage {
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding + (control.availableHeight - height) / 2
        height: Math.min(control.availableHeight, app.style.gridUnit * 1.5)
        width: height * 40 / 28
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        defaultColor: "#353637"
        color: control.visualFocus ? "#0066ff" : "#353637"
        source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/double-arrow.png"
        opacity: enabled ? 1 : 0.3
    }

    background: Rectangle {
        implicitWidth: 5 * app.style.gridUnit
        color: control.visualFocus ? (control.pressed ? "#cce0ff" : "#f0f6ff")
                                   : (control.pressed || control.popup.visible ? "#d0d0d0" : "#e0e0e0")
        border.width: control.visualFocus ? 2 : 0
        border.color: "#0066ff"
    }

    onClicked: {
        if (popup.visible)
            popup.close()
        else
            popup.open()
    }
}
