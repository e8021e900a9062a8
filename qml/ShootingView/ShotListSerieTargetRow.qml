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

    PointCross {
        objectName: "averageShotPoint"
        target: serieTarget
        at: serieTarget.serie ? serieTarget.serie.stat.averageShotPoint : Qt.point(NaN, NaN)
        shown: app.displayAverageShotPoint
    }
}
