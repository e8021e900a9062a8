import QtQuick 2.9
import QtQuick.Layouts 1.3

// The texts along the bottom edge of the target view's target: bottom left the live aiming time
// or the selected shot's result, bottom right the time since the first shot, and across the next
// row the range's instruction message. The timer keeps to the right edge; a row with nothing to
// show takes no room. The view adds its chart row below them as the grid's
// last row, so that the texts stand on the charts.
GridLayout {
    id: root

    property var range
    // the range's hardware session, or null
    property var hardware
    // the target scores tenths
    property bool decimals: false
    // a correction is under way: its instruction is the message, the times and the result give way
    property bool correctionMode: false
    // the height the grid may take over the target, under whatever stands at its top edge
    property real maximumHeight: Infinity
    // where the target's centre lies: its height above the grid's bottom edge and its distance from
    // the grid's left edge; NaN while the centre is not in sight
    property real centreAbove: NaN
    property real centreAcross: NaN
    // what the message leaves to the grid's other rows
    readonly property real otherRowsHeight: {
        var h = 0
        for (var i = 0; i < children.length; ++i) {
            var row = children[i]
            if (row !== messageBox && row.visible)
                h += row.implicitHeight + rowSpacing
        }
        return h
    }
    // Whether the result or the timer, at the width it takes, would stand across the target's centre,
    // where the shooter watches the aim (a narrow target, or the two texts one above the other).
    readonly property bool acrossCentre: {
        if (isNaN(centreAbove) || isNaN(centreAcross))
            return false
        var clearance = app.style.gridUnit
        var resultRight = Math.min(resultBox.implicitWidth, boxWidth)
        var timerLeft = width - Math.min(timerBox.implicitWidth, boxWidth)
        return (showResult && resultRight > centreAcross - clearance)
                || (showTimer && timerLeft < centreAcross + clearance)
    }
    // The room of the result and the timer: what the rows under them leave, below the buttons at the
    // target's top edge, and clear of the target's centre where they would stand across it (a grid
    // unit to spare on each side): above it where the message under them lifts them that far,
    // otherwise under it. In a low target (a large font, a replay bar on two rows, a small window)
    // their letters shrink rather than reach over the buttons or the centre, and a text without room
    // for its smallest letters is left out.
    readonly property real timesHeight: {
        var h = maximumHeight
        var charts = 0
        for (var i = 0; i < children.length; ++i) {
            var row = children[i]
            if (row !== messageBox && row !== timesRow && row.visible)
                charts += row.implicitHeight + rowSpacing
        }
        h -= charts
        if (acrossCentre) {
            // the message at its natural height (the room it is left depends on the times)
            var message = messageBox.visible ? messageBox.implicitHeight + rowSpacing : 0
            var natural = Math.min(h, stacked ? (showResult ? resultBox.implicitHeight : 0)
                                                + (showTimer ? timerBox.implicitHeight : 0)
                                              : Math.max(showResult ? resultBox.implicitHeight : 0,
                                                         showTimer ? timerBox.implicitHeight : 0))
            var aboveCentre = centreAbove + app.style.gridUnit
            if (charts + message >= aboveCentre) {
                // where the message fills the room under them, they keep to what it leaves them
                // above the centre
                if (message > h - natural)
                    h = Math.min(h, charts + h - aboveCentre)
            } else {
                h = Math.min(h, centreAbove - app.style.gridUnit - charts - message)
            }
        }
        return Math.max(0, h)
    }
    // The width along the grid's right edge where the zoom buttons stand, and how high above the
    // grid's bottom edge what it shows there reaches: the buttons keep above it. The message and the
    // charts span the grid and the timer keeps to its right edge; the result reaches there only where
    // it is that wide.
    property real rightEdgeWidth: 0
    readonly property real heightAtRightEdge: {
        var top = height
        for (var i = 0; i < children.length; ++i) {
            var row = children[i]
            if (!row.visible)
                continue
            if (row !== timesRow)
                top = Math.min(top, row.y)
            else if (resultShown && resultBox.width > width - rightEdgeWidth)
                top = Math.min(top, row.y + resultBox.y)
            else if (timerShown)
                top = Math.min(top, row.y + timerBox.y)
        }
        return height - top
    }
    readonly property real boxHeight: stacked ? Math.floor(timesHeight / 2) : timesHeight
    readonly property bool resultShown: showResult && boxHeight >= resultBox.minimumHeight
    readonly property bool timerShown: showTimer && boxHeight >= timerBox.minimumHeight

    // In a narrow view the result and the timer stand one above the other when they cannot share
    // the row at their size, and shrink to the room they have rather than overlap or be cut.
    // (what each box has to show, not its visibility, which the row's own hiding would hold at false)
    readonly property bool showResult: resultBox.text.length > 0 && !correctionMode
    readonly property bool showTimer: !!range && range.secondsSinceFirstShot > 0 && !correctionMode
    readonly property bool stacked: showResult && showTimer
                                    && resultBox.implicitWidth + timerBox.implicitWidth > width
    readonly property real boxWidth: stacked ? width : Math.floor(width / 2)

    columns: 1

    Item {
        id: timesRow
        objectName: "timesRow"
        visible: root.resultShown || root.timerShown
        implicitHeight: root.stacked ? (root.resultShown ? resultBox.height : 0) + (root.timerShown ? timerBox.height : 0)
                                     : Math.max(root.resultShown ? resultBox.height : 0,
                                                root.timerShown ? timerBox.height : 0)
        Layout.fillWidth: true

        RangeView_TargetView_OverlayBox {
            id: resultBox
            objectName: "resultBox"
            label.objectName: "resultText"
            width: Math.min(implicitWidth, root.boxWidth)
            height: Math.min(implicitHeight, root.boxHeight)
            text: {
                var trace = root.hardware ? root.hardware.currentTrace : null
                if (trace && trace.shots.count === 0)
                    return app.secondsToString(trace.secondsSinceEnter)
                if (!root.range || !root.range.selectedShot)
                    return ""
                var result = root.range.selectedShot.result
                // a face that cannot score the shot has no result to show, not "NaN"
                if (isNaN(result))
                    return ""
                return result.toFixed(root.decimals ? 1 : 0)
            }
            visible: root.resultShown
        }

        RangeView_TargetView_OverlayBox {
            id: timerBox
            objectName: "timerBox"
            label.objectName: "timerLabel"
            width: Math.min(implicitWidth, root.boxWidth)
            height: Math.min(implicitHeight, root.boxHeight)
            x: parent.width - width
            y: root.stacked && root.resultShown ? resultBox.height : 0
            text: root.range ? app.secondsToString(root.range.secondsSinceFirstShot) : ""
            visible: root.timerShown
        }
    }

    RangeView_TargetView_OverlayBox {
        id: messageBox
        objectName: "messageBox"
        label.objectName: "messageLabel"
        // A long message wraps between words within the grid instead of widening it; where the
        // target leaves it too little room the letters shrink, down to a size that is still read,
        // and what is left over is elided. A word is never broken.
        label.wrapMode: Text.WordWrap
        label.fontSizeMode: Text.Fit
        label.elide: Text.ElideRight
        text: root.range ? root.range.message : ""
        visible: root.range ? root.range.message.length > 0 : false
        implicitWidth: 0
        Layout.fillWidth: true
        Layout.maximumHeight: Math.max(0, root.maximumHeight - root.otherRowsHeight)
    }
}
