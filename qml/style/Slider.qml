import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.Slider {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0, (handle ? handle.implicitWidth : 0) + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, (handle ? handle.implicitHeight : 0) + topPadding + bottomPadding)

    padding: app.style.smallSpacing

    handle: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? control.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) * 0.5)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) * 0.5
                                            : control.visualPosition * (control.availableHeight - height))
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit
        radius: width * 0.5
        color: !control.enabled ? Default.indicatorDisabledColor
             : control.pressed && control.visualFocus ? Default.focusPressedColor
             : control.pressed ? Default.indicatorPressedColor
             : control.visualFocus ? Default.focusLightColor : Default.backgroundColor
        border.width: control.visualFocus ? 2 : 1
        border.color: !control.enabled ? Default.indicatorFrameDisabledColor
                    : control.visualFocus ? Default.focusColor
                    : control.pressed ? Default.indicatorFramePressedColor : Default.indicatorFrameColor
    }

    background: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? 0 : (control.availableWidth - width) * 0.5)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) * 0.5 : 0)
        implicitWidth: horizontal ? app.style.gridUnit * 10 : app.style.smallSpacing
        implicitHeight: horizontal ? app.style.smallSpacing : app.style.gridUnit * 10
        width: horizontal ? control.availableWidth : implicitWidth
        height: horizontal ? implicitHeight : control.availableHeight
        radius: app.style.smallSpacing * 0.5
        color: Default.buttonColor
        scale: horizontal && control.mirrored ? -1 : 1
    }
}
