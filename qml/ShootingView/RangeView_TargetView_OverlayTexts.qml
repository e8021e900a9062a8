import QtQuick 2.9
import QtQuick.Layouts 1.3

// The texts along the bottom edge of the target view's target: bottom left the live aiming time
// or the selected shot's result, bottom right the time since the first shot, and across the next
// row the range's instruction message. A hidden box takes no room and the flow closes up; the
// spacer keeps the timer at the right edge. The view adds its chart row below them as the grid's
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

    columns: 3
    columnSpacing: 0

    RangeView_TargetView_OverlayBox {
        id: resultBox
        objectName: "resultBox"
        label.objectName: "resultText"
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
        visible: text.length > 0 && !root.correctionMode
    }

    Item {
        Layout.fillWidth: true
    }

    RangeView_TargetView_OverlayBox {
        id: timerBox
        objectName: "timerBox"
        label.objectName: "timerLabel"
        text: root.range ? app.secondsToString(root.range.secondsSinceFirstShot) : ""
        visible: !!root.range && root.range.secondsSinceFirstShot > 0 && !root.correctionMode
    }

    RangeView_TargetView_OverlayBox {
        id: messageBox
        objectName: "messageBox"
        label.objectName: "messageLabel"
        label.width: messageBox.width - 2 * app.style.spacing
        label.wrapMode: Text.Wrap
        text: root.range ? root.range.message : ""
        visible: root.range ? root.range.message.length > 0 : false
        // a long message wraps within the grid instead of widening it
        implicitWidth: 0
        Layout.fillWidth: true
        Layout.columnSpan: 3
    }
}
