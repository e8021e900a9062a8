import QtQuick 2.9
import Kavri 1.0

// A shot's hole on a Target with a label (the shot's number) fitted inside the disc.
Rectangle {
    id: control

    property Target target: null
    property real caliber: 0
    property point center: Qt.point(0, 0)
    property bool selected: false
    property alias text: label.text

    readonly property point _scale: target ? target.targetScale : Qt.point(0, 0)
    readonly property point _origin: target ? target.centerPx : Qt.point(0, 0)

    width: caliber * _scale.x
    height: caliber * _scale.y
    radius: width * 0.5
    x: _origin.x + center.x * _scale.x - width * 0.5
    y: _origin.y + center.y * _scale.y - height * 0.5

    color: selected ? app.style.colors.activeBreach : app.style.colors.breach
    border.color: selected ? app.style.colors.activeBreachBorder : app.style.colors.breachBorder
    border.width: 1

    Text {
        id: label
        objectName: "label"
        anchors.fill: parent
        anchors.margins: control.height * 0.125
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // a zero-sized disc would ask for a pixel size of 0, which Qt refuses with a warning
        font.pixelSize: Math.max(1, control.height)
        fontSizeMode: Text.Fit
        minimumPointSize: 10
        color: control.selected ? app.style.colors.targetWhite : app.style.colors.targetBlack
    }
}
