import QtQuick 2.9

// A range as the target view reads it, with every value writable, for the states that need a
// sensor (target in view, correction, a running clock) without one.
QtObject {
    property var session: null
    property var selectedShot: null
    property int secondsSinceFirstShot: 0
    property string message: ""
    property bool displayShotlist: true
    property bool displayTarget: true
    property bool displayTimeline: true
    property bool displayPanel: false
    property var savedTargetZoomLevel
    property var savedTargetCenter
    property var distanceChartState: null
    property var coordinationChartState: null
    property var timeShiftChartState: null
    property var speedChartState: null

    property var hardware: QtObject {
        property bool correctionMode: false
        property bool correctionAllowed: false
        property bool targetVisible: false
        property bool waitingForTargetExit: false
        property var currentTrace: null
        property point correctionPoint: Qt.point(0, 0)
    }

    property var traceSelection: QtObject {
        property bool replayActive: false
        property bool replayPaused: false
        property bool replayAllowed: false
        property var shots: null
        property var traces: []
        property rect bounds: Qt.rect(0, 0, 0, 0)
        property rect boundsCircle: Qt.rect(0, 0, 0, 0)
        property point averageAimingPoint: Qt.point(NaN, NaN)
        property point aimingPoint: Qt.point(0, 0)
        // the same values as numbers, as the selection has them
        readonly property real averageAimingPointX: averageAimingPoint.x
        readonly property real averageAimingPointY: averageAimingPoint.y
        readonly property real aimingPointX: aimingPoint.x
        readonly property real aimingPointY: aimingPoint.y
        readonly property real boundsX: bounds.x
        readonly property real boundsY: bounds.y
        readonly property real boundsWidth: bounds.width
        readonly property real boundsHeight: bounds.height
        readonly property real boundsCircleX: boundsCircle.x
        readonly property real boundsCircleY: boundsCircle.y
        readonly property real boundsCircleWidth: boundsCircle.width
        readonly property real boundsCircleHeight: boundsCircle.height
        property string shotPositionString: ""
        property int startPosition: 0
        property int endPosition: 100
        property int position: 0

        function getPositionString(seconds) {
            return seconds.toFixed(3) + " sec"
        }
    }
}
