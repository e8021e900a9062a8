import QtQuick 2.9
import Kavri 1.0

// A cross on a Target over a point in millimetres from the target's centre (an average aiming or shot
// point). Hidden while the point is not a number; its bars then stay at 0 rather than at NaN.
Item {
    id: cross

    property Target target: null
    property point at: Qt.point(NaN, NaN)
    property bool shown: true

    readonly property point center: target ? Qt.point(target.centerPx.x + at.x * target.targetScale.x,
                                                      target.centerPx.y + at.y * target.targetScale.y)
                                           : Qt.point(NaN, NaN)
    readonly property real barHeight: app.style.gridUnit * 2
    readonly property real barThickness: app.style.lineWidth

    z: 2
    visible: app.QuorixBuild && shown && !isNaN(at.x) && !isNaN(at.y)

    Rectangle {
        x: cross.visible ? cross.center.x : 0
        y: cross.visible ? cross.center.y - height * 0.5 : 0
        width: cross.barThickness
        height: cross.barHeight
        color: app.style.colors.averagePoint
    }

    Rectangle {
        x: cross.visible ? cross.center.x - width * 0.5 : 0
        y: cross.visible ? cross.center.y : 0
        width: cross.barHeight
        height: cross.barThickness
        color: app.style.colors.averagePoint
    }
}
