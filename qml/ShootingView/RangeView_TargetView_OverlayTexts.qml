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
        objectName: "timesRow"
        visible: root.showResult || root.showTimer
        implicitHeight: root.stacked ? resultBox.height + timerBox.height
                                     : Math.max(root.showResult ? resultBox.height : 0,
                                                root.showTimer ? timerBox.height : 0)
        Layout.fillWidth: true

        RangeView_TargetView_OverlayBox {
            id: resultBox
            objectName: "resultBox"
            label.objectName: "resultText"
            width: Math.min(implicitWidth, root.boxWidth)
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
            visible: root.showResult
        }

        RangeView_TargetView_OverlayBox {
            id: timerBox
            objectName: "timerBox"
            label.objectName: "timerLabel"
            width: Math.min(implicitWidth, root.boxWidth)
            x: parent.width - width
            y: root.stacked ? resultBox.height : 0
            text: root.range ? app.secondsToString(root.range.secondsSinceFirstShot) : ""
            visible: root.showTimer
        }
    }

    RangeView_TargetView_OverlayBox {
        id: messageBox
        objectName: "messageBox"
        label.objectName: "messageLabel"
        label.width: messageBox.width - 2 * app.style.spacing
        label.wrapMode: Text.Wrap
        label.fontSizeMode: Text.FixedSize
        text: root.range ? root.range.message : ""
        visible: root.range ? root.range.message.length > 0 : false
        // a long message wraps within the grid instead of widening it
        implicitWidth: 0
        Layout.fillWidth: true
    }
}
