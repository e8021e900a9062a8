import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

// The replay bar along the top edge of the target view's target. At rest it is one button that
// starts a replay of the trace around the selected shot; during a replay it grows over the whole
// width with pause or resume, stop, the position relative to the shot and a slider to scrub. The
// replay itself belongs to the trace selection; the bar only drives and shows it. No control takes
// the keyboard focus from the shot list.
Item {
    id: root

    // the range's trace selection, or null
    property var selection
    // the bar covers the whole width: whatever else sits on the top edge gives way
    readonly property alias expanded: stopReplayButton.visible
    // the width of the bar at rest, its one button
    readonly property real buttonWidth: replayButton.width

    readonly property bool replayActive: selection ? selection.replayActive : false

    height: replayLayout.height

    Rectangle {
        objectName: "replayBacking"
        z: -1
        color: "white"
        opacity: 0.6
        border.width: 1
        border.color: "grey"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.replayActive ? root.width : replayButton.width
    }

    // In a narrow target the slider, and then the position, go to a row of their own under the
    // buttons rather than be squeezed to nothing.
    GridLayout {
        id: replayLayout
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        rowSpacing: 0
        columnSpacing: app.style.spacing

        readonly property real buttonsWidth: replayButton.implicitWidth + stopReplayButton.implicitWidth + columnSpacing
        readonly property real positionWidth: Math.ceil(hintReplayLabel.implicitWidth)
        readonly property bool sliderBeside: root.width >= buttonsWidth + positionWidth + app.style.gridUnit * 4
                                             + 2 * columnSpacing
        readonly property bool positionBeside: root.width >= buttonsWidth + positionWidth + columnSpacing
        columns: sliderBeside ? 4 : (positionBeside ? 3 : 2)

        ImageToolButton {
            id: replayButton
            objectName: "replayButton"
            focusPolicy: Qt.NoFocus
            enabled: root.selection ? root.selection.replayAllowed : false
            source: root.replayActive && !root.selection.replayPaused ? "qrc:/images/ic_pause_48px.svg"
                                                                      : "qrc:/images/ic_play_arrow_48px.svg"
            // the bar's texts stay in the view's translation context, where the catalogues hold them
            text: !root.replayActive ? qsTranslate("RangeView_TargetView", "Start replay")
                                     : (root.selection.replayPaused ? qsTranslate("RangeView_TargetView", "Resume replay")
                                                                    : qsTranslate("RangeView_TargetView", "Pause replay"))
            onClicked: root.selection.toggleReplay()
        }
        ImageToolButton {
            id: stopReplayButton
            objectName: "stopReplayButton"
            focusPolicy: Qt.NoFocus
            visible: root.replayActive
            source: "qrc:/images/ic_stop_48px.svg"
            text: qsTranslate("RangeView_TargetView", "Stop replay")
            onClicked: root.selection.stopReplay()
        }
        Label {
            id: hintReplayLabel
            objectName: "hintReplayLabel"
            visible: false
            text: root.selection ? root.selection.getPositionString(-999.999) : ""
        }
        Label {
            id: replayLabel
            objectName: "replayLabel"
            visible: root.replayActive
            // the bar follows the selection only while it is shown: a live trace moves it at every sample
            text: root.replayActive ? root.selection.shotPositionString : ""
            horizontalAlignment: Text.AlignHCenter
            Layout.minimumWidth: Math.min(replayLayout.positionWidth, root.width)
            Layout.fillWidth: !replayLayout.positionBeside
            Layout.columnSpan: replayLayout.positionBeside ? 1 : 2
        }
        Slider {
            id: replaySlider
            objectName: "replaySlider"
            focusPolicy: Qt.NoFocus
            visible: root.replayActive
            from: root.replayActive ? root.selection.startPosition : 0
            to: root.replayActive ? root.selection.endPosition : 1
            value: root.replayActive ? root.selection.position : 0
            stepSize: 1
            Layout.fillWidth: true
            Layout.columnSpan: replayLayout.sliderBeside ? 1 : replayLayout.columns

            onPositionChanged: {
                // Only a hand on the handle scrubs; a running replay moves the value.
                if (!pressed || !root.selection)
                    return
                root.selection.pauseReplay()
                var s = root.selection.startPosition
                var l = root.selection.endPosition - s
                root.selection.position = Number((s + position * l).toFixed(0))
            }
        }
    }
}
