import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.DelayButton {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    font: app.style.font
    padding: app.style.smallSpacing
    leftPadding: padding + app.style.smallSpacing
    rightPadding: padding + app.style.smallSpacing

    // A press fills the rest at one button per delay; a release empties it 1/0.3 times as fast.
    transition: Transition {
        NumberAnimation {
            duration: control.pressed ? control.delay * (1 - control.progress)
                                      : control.delay * control.progress * 0.3
        }
    }

    // Two clipped windows over the same text: the unfilled strip shows it in the normal colour,
    // the filled strip in the light colour, so the split follows the fill exactly.
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Item {
            x: control.progress * control.width - control.leftPadding
            width: (1 - control.progress) * control.width
            height: parent.height
            clip: control.progress > 0
            visible: control.progress < 1

            Text {
                id: label
                x: -parent.x
                width: control.availableWidth
                height: parent.height
                text: control.text
                font: control.font
                opacity: enabled ? 1 : 0.3
                color: control.visualFocus ? Default.focusColor
                     : control.down ? Default.textDarkColor : Default.textColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }

        Item {
            x: -control.leftPadding
            width: control.progress * control.width
            height: parent.height
            clip: control.progress > 0
            visible: control.progress > 0

            Text {
                x: control.leftPadding
                width: control.availableWidth
                height: parent.height
                text: control.text
                font: control.font
                opacity: enabled ? 1 : 0.3
                color: Default.textLightColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit * 5
        implicitHeight: app.style.gridUnit
        color: control.visualFocus ? (control.down ? Default.focusPressedColor : Default.focusLightColor)
                                   : (control.down ? Default.buttonPressedColor : Default.buttonColor)
        border.color: Default.focusColor
        border.width: control.visualFocus ? 2 : 0

        Rectangle {
            width: control.progress * parent.width
            height: parent.height
            color: control.visualFocus ? (control.down ? Default.buttonCheckedFocusColor : Default.focusColor)
                                       : (control.down ? Default.buttonCheckedPressedColor : Default.textColor)
        }
    }
}
