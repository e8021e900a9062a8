import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.3

Rectangle {
    id: indicator

    property Item control

    implicitWidth: app.style.gridUnit
    implicitHeight: app.style.gridUnit

    color: !control.enabled ? Default.disabledDarkColor
         : control.down ? (control.visualFocus ? Default.focusPressedColor : Default.indicatorPressedColor)
         : Default.backgroundColor
    border.width: control.visualFocus ? 2 : 1
    border.color: !control.enabled ? "transparent"
                : control.visualFocus ? Default.focusColor
                : control.down ? Default.indicatorFramePressedColor : Default.indicatorFrameColor
    opacity: enabled ? 1 : 0.3

    // Qt's own check picture, tinted; it is drawn in the picture's colour when no tint differs. The
    // picture is 28 pixels square with the mark 16 wide in its middle: shrunk to the box, the mark's
    // strokes thinned to grey. It is never drawn below its own size, so the mark is as dark as the
    // text, and grows with a large grid unit to fill most of the box.
    ColorImage {
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        width: Math.max(28, app.style.gridUnit * 1.45)
        height: width
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        defaultColor: "#353637"
        color: control.visualFocus ? Default.focusColor : Default.textColor
        source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/check.png"
        visible: control.checkState === Qt.Checked
    }

    Rectangle {
        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        width: app.style.spacing
        height: app.style.lineWidth
        color: control.visualFocus ? Default.focusColor : Default.frameDarkColor
        visible: control.checkState === Qt.PartiallyChecked
    }
}
