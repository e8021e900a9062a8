import QtQuick 2.9
import Kavri 1.0

// A shot's hole on a Target at true scale: a disc as wide as the calibre, centred on the breach.
Rectangle {
    id: control

    property Target target: null
    property real caliber: 0
    property point center: Qt.point(0, 0)
    property bool selected: false

    // The breach read apart once per change: every read of a point property in a binding makes a new
    // JavaScript object, and a zoom moves every disc of a target.
    readonly property real _centerX: center.x
    readonly property real _centerY: center.y

    width: target ? caliber * target.targetScaleX : 0
    height: target ? caliber * target.targetScaleY : 0
    radius: width * 0.5
    x: target ? target.centerPxX + _centerX * target.targetScaleX - width * 0.5 : 0
    y: target ? target.centerPxY + _centerY * target.targetScaleY - height * 0.5 : 0

    color: selected ? app.style.colors.activeBreach : app.style.colors.breach
    border.color: selected ? app.style.colors.activeBreachBorder : app.style.colors.breachBorder
    border.width: 1
}
