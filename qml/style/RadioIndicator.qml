import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

Rectangle {
    property Item control

    implicitWidth: app.style.gridUnit
    implicitHeight: app.style.gridUnit
    radius: width * 0.5

    color: control.down ? (control.visualFocus ? Default.focusPressedColor : Default.indicatorPressedColor)
                        : (control.visualFocus ? Default.focusLightColor : Default.backgroundColor)
    border.width: control.visualFocus ? 2 : 1
    border.color: control.visualFocus ? Default.focusColor
                : control.down ? Default.indicatorFramePressedColor : Default.indicatorFrameColor
    opacity: enabled ? 1 : 0.3

    Rectangle {
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        width: app.style.gridUnit - app.style.smallSpacing
        height: app.style.gridUnit - app.style.smallSpacing
        radius: width * 0.5
        color: control.down ? Default.textDarkColor : Default.buttonCheckedColor
        visible: control.checked
    }
}
