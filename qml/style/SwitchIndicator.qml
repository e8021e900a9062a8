import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

Item {
    property Item control

    implicitWidth: app.style.gridUnit + app.style.gridUnit
    implicitHeight: app.style.gridUnit

    Rectangle {
        y: parent.height * 0.5 - height * 0.5
        width: app.style.gridUnit + app.style.gridUnit
        height: app.style.gridUnit * 0.5
        radius: app.style.gridUnit * 0.25
        color: control.checked ? (control.visualFocus ? Default.focusColor : Default.buttonCheckedColor)
                               : Default.buttonColor
        border.width: control.visualFocus ? 2 : 0
        border.color: Default.focusColor
    }

    Rectangle {
        // The centre follows the position; the clamp keeps the handle inside the indicator.
        x: Math.max(0, Math.min(parent.width - width, control.visualPosition * parent.width - width * 0.5))
        y: (parent.height - height) * 0.5
        width: app.style.gridUnit
        height: app.style.gridUnit
        radius: app.style.gridUnit * 0.5
        color: !control.enabled ? Default.indicatorDisabledColor
             : control.down ? (control.visualFocus ? Default.focusPressedColor : Default.indicatorPressedColor)
             : (control.visualFocus ? Default.focusLightColor : Default.backgroundColor)
        border.width: control.visualFocus ? 2 : 1
        border.color: !control.enabled ? Default.indicatorFrameDisabledColor
                    : control.visualFocus ? Default.focusColor
                    : control.down ? Default.indicatorFramePressedColor : Default.indicatorFrameColor

        // A dragged handle follows the finger at once; only released moves are animated.
        Behavior on x {
            enabled: !control.down
            SmoothedAnimation {
                velocity: 200
            }
        }
    }
}
