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
    // picture is 28 pixels square with the mark 16 wide in its middle. The mark fills the box but
    // for a gap to the frame; the picture around it is transparent and may reach past the box. Kept
    // at its own size at a small font, the mark grew to twice the box and hid the frame.
    ColorImage {
        readonly property real markWidth: Math.max(1, parent.width - 2 * (1 + app.style.tinySpacing))

        x: (parent.width - width) * 0.5
        y: (parent.height - height) * 0.5
        width: markWidth * 28 / 16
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
