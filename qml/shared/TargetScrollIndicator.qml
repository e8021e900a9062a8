import QtQuick 2.9

// A scroll bar that cannot be grabbed, along the bottom or right edge of its parent Target: it shows
// which part of the target is in view while the view moves or zooms, and fades out after.
Rectangle {
    id: control

    property var orientation
    readonly property bool _horizontal: orientation === Qt.Horizontal
    readonly property var target: parent
    readonly property real targetSize: target ? (_horizontal ? target.width : target.height) : 0
    readonly property real scrollPosition: target ? (_horizontal ? target.scrollPosition.x : target.scrollPosition.y) : 0
    readonly property real scrollRatio: target ? (_horizontal ? target.scrollRatio.x : target.scrollRatio.y) : 0
    readonly property real availableSize: Math.max(0, targetSize - 2 * app.style.smallSpacing)
    readonly property real scrollPositionScaled: scrollPosition * availableSize
    readonly property real scrollRatioScaled: scrollRatio * availableSize
    // The part of the view before the target's leading edge is not on the track.
    readonly property real barSize: app.style.smallSpacing
                                    + Math.min(availableSize - Math.max(0, scrollPositionScaled),
                                               Math.max(0, scrollRatioScaled
                                                           - (scrollPositionScaled < 0 ? -scrollPositionScaled : 0)))

    color: "#bdbebf"
    antialiasing: true
    z: 1
    opacity: 0
    visible: opacity != 0
    radius: app.style.smallSpacing * 0.5

    anchors.bottom: _horizontal && parent ? parent.bottom : undefined
    anchors.right: !_horizontal && parent ? parent.right : undefined
    x: _horizontal ? Math.max(0, scrollPositionScaled) : 0
    y: _horizontal ? 0 : Math.max(0, scrollPositionScaled)
    width: _horizontal ? barSize : app.style.smallSpacing
    height: _horizontal ? app.style.smallSpacing : barSize

    states: State {
        name: "active"
        when: control.target && ((control._horizontal ? control.target.movingHorizontally
                                                      : control.target.movingVertically)
                                 || control.target.zooming)
        PropertyChanges {
            target: control
            opacity: 0.75
        }
    }

    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PauseAnimation {
                duration: 450
            }
            NumberAnimation {
                target: control
                property: "opacity"
                to: 0
                duration: 200
            }
        }
    }

    Component.onCompleted: console.assert(orientation === Qt.Horizontal || orientation === Qt.Vertical,
                                          "'orientation' property accepts only Qt.Horizontal and Qt.Vertical values")
}
