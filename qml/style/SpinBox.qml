import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.SpinBox {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + 2 * padding
                            + (up.indicator ? up.indicator.implicitWidth : 0)
                            + (down.indicator ? down.indicator.implicitWidth : 0))
    implicitHeight: Math.max(contentItem.implicitHeight + topPadding + bottomPadding,
                             background ? background.implicitHeight : 0,
                             up.indicator ? up.indicator.implicitHeight : 0,
                             down.indicator ? down.indicator.implicitHeight : 0)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    padding: app.style.smallSpacing
    leftPadding: padding + (control.mirrored ? (up.indicator ? up.indicator.width : 0)
                                             : (down.indicator ? down.indicator.width : 0))
    rightPadding: padding + (control.mirrored ? (down.indicator ? down.indicator.width : 0)
                                              : (up.indicator ? up.indicator.width : 0))

    // Accepts the whole range also when from is above to.
    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        z: 2
        text: control.textFromValue(control.value, control.locale)
        opacity: control.enabled ? 1 : 0.3

        font: control.font
        color: Default.textColor
        selectionColor: Default.focusColor
        selectedTextColor: Default.textLightColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter

        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints

        // Covers the whole height between the two buttons, overlapping each by one pixel.
        Rectangle {
            x: -control.padding - (control.down.indicator ? 1 : 0)
            y: -control.padding
            width: control.width - (control.up.indicator ? control.up.indicator.width - 1 : 0)
                   - (control.down.indicator ? control.down.indicator.width - 1 : 0)
            height: control.height
            visible: control.activeFocus
            color: "transparent"
            border.width: 2
            border.color: Default.focusColor
        }
    }

    up.indicator: Rectangle {
        x: control.mirrored ? 0 : control.width - width
        height: control.height
        implicitWidth: app.style.gridUnit * 1.5
        implicitHeight: app.style.gridUnit * 1.5
        color: control.up.pressed ? Default.buttonPressedColor : Default.buttonColor

        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: parent.width / 3
            height: app.style.lineWidth
            color: enabled ? Default.textColor : Default.textDisabledColor
        }
        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: app.style.lineWidth
            height: parent.width / 3
            color: enabled ? Default.textColor : Default.textDisabledColor
        }
    }

    down.indicator: Rectangle {
        x: control.mirrored ? control.width - width : 0
        height: control.height
        implicitWidth: app.style.gridUnit * 1.5
        implicitHeight: app.style.gridUnit * 1.5
        color: control.down.pressed ? Default.buttonPressedColor : Default.buttonColor

        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: parent.width / 3
            height: app.style.lineWidth
            color: enabled ? Default.textColor : Default.textDisabledColor
        }
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit * 5
        border.color: Default.buttonColor
    }
}
