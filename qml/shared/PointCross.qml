import QtQuick 2.9
import Kavri 1.0

// A cross on a Target over a point in millimetres from the target's centre (an average aiming or shot
// point). Hidden while the point is not a number; its bars then stay at 0 rather than at NaN.
Item {
    id: cross

    property Target target: null
    property point at: Qt.point(NaN, NaN)
    property bool shown: true

    // Every read of a point property in a binding makes a new JavaScript object, left to the
    // collector. A point that moves at every sample of a live trace, as an average aiming point does,
    // is better given as atX and atY, which then replace at.
    property real atX: at.x
    property real atY: at.y
    // the point on the target, in pixels
    readonly property real centerX: target ? target.centerPxX + atX * target.targetScaleX : NaN
    readonly property real centerY: target ? target.centerPxY + atY * target.targetScaleY : NaN
    readonly property real barHeight: app.style.gridUnit * 2
    readonly property real barThickness: app.style.lineWidth

    z: 2
    visible: app.QuorixBuild && shown && !isNaN(atX) && !isNaN(atY)

    Rectangle {
        x: cross.visible ? cross.centerX : 0
        y: cross.visible ? cross.centerY - height * 0.5 : 0
        width: cross.barThickness
        height: cross.barHeight
        color: app.style.colors.averagePoint
    }

    Rectangle {
        x: cross.visible ? cross.centerX - width * 0.5 : 0
        y: cross.visible ? cross.centerY : 0
        width: cross.barHeight
        height: cross.barThickness
        color: app.style.colors.averagePoint
    }
}
