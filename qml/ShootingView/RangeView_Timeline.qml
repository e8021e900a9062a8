import QtQuick 2.9
import Kavri 1.0
import Kavri.Items 1.0

// The session's shots on a time axis from the first trace's entry (or start) to the end of the last
// finished trace: one bar per shot, coloured by whether it scored 10 or more, and a disc over the
// selected shot.
Rectangle {
    id: root

    property var range

    readonly property var session: range ? range.session : null
    property var firstSegment: session && session.segments.count !== 0 ? session.segments.getFirst() : null
    property var lastSegment: {
        if (!session)
            return null
        for (var i = session.segments.count - 1; i >= 0; --i) {
            var trace = session.segments.get(i)
            if (trace.readOnly)
                return trace
        }
        return null
    }
    property var offset: firstSegment ? (firstSegment.timerEnter > 0 ? firstSegment.timerEnter
                                                                      : firstSegment.timerStart)
                                      : 0
    property var duration: lastSegment ? lastSegment.timerEnd - offset : -1

    // Until a trace is finished (a live session recording its first one) or while the axis has no
    // length, there is no scale to place anything on.
    readonly property bool hasAxis: duration > 0

    function pos(timer) {
        return width * (timer - offset) / duration
    }

    // Only what lands on the strip is drawn: shots of a running trace lie past the axis' end until
    // that trace is finished.
    function onStrip(timer) {
        if (!hasAxis)
            return false
        var x = pos(timer)
        return isFinite(x) && x >= 0 && x <= width
    }

    color: "white"
    border.color: "lightgrey"
    implicitWidth: app.style.gridUnit * 10
    implicitHeight: app.style.gridUnit * 0.5

    // The bars as they are drawn, in the shots' order (a later one over an earlier one): where
    // each lies, its size and colour, and whether it lands on the strip at all.
    function shotBars() {
        return bars.bars()
    }

    // Drawn rather than made of an item per shot: a long session holds thousands of shots, and
    // items for them all would cost the opening of the session and its memory. The bars keep the
    // shots' times: a new shot draws its own bar, not all of them again.
    TimelineBars {
        id: bars
        objectName: "shotBars"
        anchors.fill: parent
        shots: root.session ? root.session.shots : null
        offset: root.offset
        duration: root.duration
        barWidth: app.style.lineWidth
        highColor: "lightcoral"
        lowColor: "skyblue"
    }

    Rectangle {
        id: disc
        objectName: "selectionDisc"

        property var timer: root.range && root.range.selectedShot ? root.range.selectedShot.timer : 0

        visible: !!root.range && !!root.range.selectedShot && root.onStrip(timer)
        radius: root.height
        width: radius * 2
        height: radius * 2
        x: visible ? root.pos(timer) - radius : 0
        y: (root.height - height) * 0.5
        color: app.style.colors.activeBreach
        opacity: 0.5
    }
}
