import QtQuick 2.9
import Kavri 1.0

// A cross on a Target over a point in millimetres from the target's centre (an average aiming or shot
// point). Hidden while the point is not a number; its bars then stay at 0 rather than at NaN.
Item {
    id: cross

    property Target target: null
    property point at: Qt.point(NaN, NaN)
    property bool shown: true

    // Each point read apart once per change: every read of a point property in a binding makes a new
    // JavaScript object, and an average aiming point moves at every sample of a live trace.
    readonly property real atX: at.x
    readonly property real atY: at.y
    readonly property real centerX: target ? target.centerPx.x + atX * target.targetScale.x : NaN
    readonly property real centerY: target ? target.centerPx.y + atY * target.targetScale.y : NaN
    readonly property point center: Qt.point(centerX, centerY)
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
