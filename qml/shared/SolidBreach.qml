import QtQuick 2.9
import Kavri 1.0

// A shot's hole on a Target at true scale: a disc as wide as the calibre, centred on the breach.
Rectangle {
    id: control

    property Target target: null
    property real caliber: 0
    property point center: Qt.point(0, 0)
    property bool selected: false

    // Read apart once per change: every read of a point property in a binding makes a new JavaScript
    // object, and a zoom moves every disc of a target.
    readonly property real _scaleX: target ? target.targetScale.x : 0
    readonly property real _scaleY: target ? target.targetScale.y : 0
    readonly property real _originX: target ? target.centerPx.x : 0
    readonly property real _originY: target ? target.centerPx.y : 0
    readonly property real _centerX: center.x
    readonly property real _centerY: center.y

    width: caliber * _scaleX
    height: caliber * _scaleY
    radius: width * 0.5
    x: _originX + _centerX * _scaleX - width * 0.5
    y: _originY + _centerY * _scaleY - height * 0.5

    color: selected ? app.style.colors.activeBreach : app.style.colors.breach
    border.color: selected ? app.style.colors.activeBreachBorder : app.style.colors.breachBorder
    border.width: 1
}
