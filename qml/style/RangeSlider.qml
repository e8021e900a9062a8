import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.RangeSlider {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0, Math.max(first.handle ? first.handle.implicitWidth : 0,
                                     second.handle ? second.handle.implicitWidth : 0) + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, Math.max(first.handle ? first.handle.implicitHeight : 0,
                                      second.handle ? second.handle.implicitHeight : 0) + topPadding + bottomPadding)

    padding: app.style.smallSpacing

    first.handle: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? control.first.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) * 0.5)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) * 0.5
                                            : control.first.visualPosition * (control.availableHeight - height))
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit
        radius: width * 0.5
        color: !control.enabled ? Default.indicatorDisabledColor
             : control.first.pressed && activeFocus ? Default.focusPressedColor
             : control.first.pressed ? Default.indicatorPressedColor
             : activeFocus ? Default.focusLightColor : Default.backgroundColor
        border.width: activeFocus ? 2 : 1
        border.color: !control.enabled ? Default.indicatorFrameDisabledColor
                    : activeFocus ? Default.focusColor
                    : control.first.pressed ? Default.indicatorFramePressedColor : Default.indicatorFrameColor
    }

    second.handle: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? control.second.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) * 0.5)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) * 0.5
                                            : control.second.visualPosition * (control.availableHeight - height))
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit
        radius: width * 0.5
        color: !control.enabled ? Default.indicatorDisabledColor
             : control.second.pressed && activeFocus ? Default.focusPressedColor
             : control.second.pressed ? Default.indicatorPressedColor
             : activeFocus ? Default.focusLightColor : Default.backgroundColor
        border.width: activeFocus ? 2 : 1
        border.color: !control.enabled ? Default.indicatorFrameDisabledColor
                    : activeFocus ? Default.focusColor
                    : control.second.pressed ? Default.indicatorFramePressedColor : Default.indicatorFrameColor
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

        // A fixed 6 px strip between the handles, 3 px clear of each handle's position.
        Rectangle {
            x: parent.horizontal ? control.first.position * parent.width + 3 : 0
            y: parent.horizontal ? 0 : control.second.visualPosition * parent.height + 3
            width: parent.horizontal
                   ? control.second.position * parent.width - control.first.position * parent.width - 6 : 6
            height: parent.horizontal
                    ? 6 : control.second.position * parent.height - control.first.position * parent.height - 6
            color: Default.textColor
        }
    }
}
