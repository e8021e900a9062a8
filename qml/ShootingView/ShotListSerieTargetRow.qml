import QtQuick 2.9
import Kavri 1.0
import "../shared"

// A small target with one series' shots, numbered as in the rows, on the same area of the target as
// every other series of the session, and the series' average shot point as a cross.
Target {
    id: serieTarget

    property var range
    property var serie
    readonly property var session: serie ? serie.session : null

    descriptor: session ? session.targetDescriptor : null
    fillColor: app.style.colors.targetBackground
    zoomRect: session ? session.summaryShotsRect : Qt.rect(0, 0, 0, 0)
    clip: true
    interactive: false

    Repeater {
        model: serieTarget.serie ? serieTarget.serie.shots : null

        SolidBreachWithText {
            property var shot: model.qtObject

            objectName: "shotMarker"
            target: serieTarget
            center: shot ? shot.breach : Qt.point(0, 0)
            caliber: serieTarget.session ? serieTarget.session.caliber.mms : 0
            selected: !!serieTarget.range && !!serieTarget.range.selectedShot && !!shot
                      && serieTarget.range.selectedShot.indexInSession === shot.indexInSession
            z: selected ? 1 : 0
            text: shot ? shot.indexInSession + 1 : ""
        }
    }

    Item {
        id: cross
        objectName: "averageShotPoint"

        property point asp: serieTarget.serie ? serieTarget.serie.stat.averageShotPoint : Qt.point(NaN, NaN)
        property point center: Qt.point(serieTarget.centerPx.x + asp.x * serieTarget.targetScale.x,
                                        serieTarget.centerPx.y + asp.y * serieTarget.targetScale.y)
        property real barHeight: app.style.gridUnit * 2
        property real barThickness: app.style.lineWidth
        property color barColor: app.QuorixBuild ? app.style.colors.averagePoint : "red"

        z: 2
        opacity: 1
        visible: app.QuorixBuild && app.displayAverageShotPoint && !isNaN(asp.x) && !isNaN(asp.y)

        Rectangle {
            x: cross.visible ? cross.center.x : 0
            y: cross.visible ? cross.center.y - height * 0.5 : 0
            width: cross.barThickness
            height: cross.barHeight
            color: cross.barColor
        }

        Rectangle {
            x: cross.visible ? cross.center.x - width * 0.5 : 0
            y: cross.visible ? cross.center.y : 0
            width: cross.barHeight
            height: cross.barThickness
            color: cross.barColor
        }
    }
}
