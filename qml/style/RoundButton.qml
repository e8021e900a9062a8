import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.RoundButton {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    padding: app.style.smallSpacing

    contentItem: Text {
        text: control.text
        font: control.font
        opacity: enabled || control.highlighted || control.checked ? 1 : 0.3
        color: control.checked || control.highlighted ? Default.textLightColor
             : control.visualFocus ? Default.focusColor
             : control.down ? Default.textDarkColor : Default.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit
        radius: control.radius
        opacity: enabled ? 1 : 0.3
        visible: !control.flat || control.down || control.checked || control.highlighted
        color: control.checked || control.highlighted
               ? (control.visualFocus ? (control.down ? Default.buttonCheckedFocusColor : Default.focusColor)
                                      : (control.down ? Default.buttonCheckedPressedColor : Default.buttonCheckedColor))
               : (control.visualFocus ? (control.down ? Default.focusPressedColor : Default.focusLightColor)
                                      : (control.down ? Default.buttonPressedColor : Default.buttonColor))
        border.color: Default.focusColor
        border.width: control.visualFocus ? 2 : 0
    }
}
