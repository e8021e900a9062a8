import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import Kavri.Items 1.0
import "../shared"

// The target view of one range: the shot list, the main target with the trace, shots, replay,
// overlay texts and pinned charts drawn over it, the side panel on demand and the timeline below.
// Everything follows the range; what the view changes it writes back into the range (zoom level
// and centre, side panel flag, correction point).
ColumnLayout {
    id: root

    property var range

    spacing: app.style.spacing

    // Safe paths into the range, so that a view without a range (or a range between sessions)
    // draws nothing instead of failing on every binding.
    QtObject {
        id: d
        readonly property var session: root.range ? root.range.session : null
        readonly property var hardware: root.range ? root.range.hardware : null
        readonly property var selection: root.range ? root.range.traceSelection : null
        readonly property var descriptor: session ? session.targetDescriptor : null
        readonly property real caliber: session ? session.caliber.mms : 0
        readonly property int selectedIndex: root.range && root.range.selectedShot
                                             ? root.range.selectedShot.indexInSession : -1
        readonly property bool decimals: descriptor && descriptor.scoreCalculator ? descriptor.scoreCalculator.decimals
                                                                                 : false
        readonly property bool correctionMode: hardware ? hardware.correctionMode : false
        readonly property bool replayActive: selection ? selection.replayActive : false
        readonly property bool targetVisible: hardware ? hardware.targetVisible : false
        readonly property var emptyModel: []

        // The widths of the row's parts, worked out from the row's width alone. The shot list keeps
        // its own width while the window has room for it; in a narrow window the target keeps a
        // third of the row (with the side panel open, the list and the panel take at most a third
        // each) and the list leaves out the columns that no longer fit. Nothing here reads a width
        // that the row's layout sets: a panel sized from the list's laid-out width, in a row too
        // narrow for both, made the layout widen the row, which resized the panel again (a polish
        // loop).
        readonly property bool panelShown: root.range ? root.range.displayPanel : false
        // the row less the spacing between its shown parts
        readonly property real room: Math.max(0, rowLayout.width
                                                 - rowLayout.spacing * ((list.visible ? 1 : 0) + (panelShown ? 1 : 0)))
        readonly property real listWidth: list.visible ? Math.min(list.implicitWidth, room * (panelShown ? 1 / 3 : 2 / 3))
                                                       : 0
        readonly property real panelWidth: Math.min(app.style.gridUnit * 15, (room - listWidth) * 0.5)

        // Where the buttons along the target's top edge end, and where the zoom buttons at its right
        // edge may begin: under the menu button, and under the replay bar where it reaches across
        // to them (a replay under way, or a target narrower than both).
        readonly property real menuBottom: menuBox.visible ? menuBox.y + menuBox.height : 0
        readonly property real topButtonsBottom: Math.max(replayBar.y + replayBar.height, menuBottom)
        readonly property bool replayBarOverZoom: replayBar.expanded
                                                  || replayBar.x + replayBar.buttonWidth + app.style.smallSpacing
                                                     > mainTarget.width - app.style.spacing - app.style.iconSize
        readonly property real zoomTop: Math.max(menuBottom, replayBarOverZoom ? replayBar.y + replayBar.height : 0)
                                        + app.style.smallSpacing
        readonly property bool centreInSight: mainTarget.centerPxX >= 0 && mainTarget.centerPxX <= mainTarget.width
                                              && mainTarget.centerPxY >= 0 && mainTarget.centerPxY <= mainTarget.height

        function focusList() {
            if (root.activeFocus && list.visible && !list.activeFocus)
                list.forceActiveFocus()
        }
    }

    // The screen's focus lands on this layout, which shares one focus scope with the shot list;
    // hand it on, so that the list gets its keys and passes the rest up to the handler below.
    // (Later: a focus change must not be made while the window is still delivering this one.)
    onActiveFocusChanged: {
        if (activeFocus)
            Qt.callLater(d.focusList)
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Equal || event.key === Qt.Key_Plus) {
            event.accepted = true
            mainTarget.zoomIn(true)
        } else if (event.key === Qt.Key_Minus) {
            event.accepted = true
            mainTarget.zoomOut(true)
        } else if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            event.accepted = true
            mainTarget.zoomToRing(event.key - Qt.Key_0, true)
        } else if (event.key === Qt.Key_0) {
            event.accepted = true
            mainTarget.zoomToFit(true)
        }
    }

    Connections {
        target: root
        function onRangeChanged() {
            mainTarget.restore()
        }
    }

    RowLayout {
        id: rowLayout
        objectName: "rowLayout"
        spacing: app.style.spacing

        ShotList {
            id: list
            objectName: "list"
            range: root.range
            showSeries: true
            visible: root.range ? root.range.displayShotlist : false
            clip: true
            focus: true
            activeFocusOnTab: true
            Layout.fillHeight: true
            Layout.preferredWidth: d.listWidth
        }

        Target {
            id: mainTarget
            objectName: "mainTarget"

            property bool enableAnimation: false

            function restore() {
                if (!root.range)
                    return
                enableAnimation = false
                // An empty saved value arrives as undefined, which resets the property to its
                // default; only a strict null would keep the old zoom of another range.
                // A zoom stored by hand may lie beyond what the view offers.
                if (root.range.savedTargetZoomLevel != null)
                    zoomLevel = Math.min(Math.max(root.range.savedTargetZoomLevel, minimumZoomLevel), maximumZoomLevel)
                else
                    zoomLevel = undefined
                if (root.range.savedTargetCenter != null)
                    center = root.range.savedTargetCenter
                else
                    center = undefined
                enableAnimation = true
            }

            visible: root.range ? root.range.displayTarget : false
            descriptor: d.descriptor
            fillColor: app.style.colors.targetBackground
            minimumZoomLevel: app.debugBuild ? 0.1 : 1.0
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            focus: false
            activeFocusOnTab: false
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true

            Behavior on zoomLevel {
                enabled: mainTarget.enableAnimation
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.OutQuart
                }
            }
            Behavior on center {
                enabled: mainTarget.enableAnimation
                PropertyAnimation {
                    duration: 200
                    easing.type: Easing.OutQuart
                }
            }

            onZoomLevelChanged: {
                if (root.range)
                    root.range.savedTargetZoomLevel = zoomLevel
            }
            onCenterChanged: {
                if (root.range)
                    root.range.savedTargetCenter = center
            }
            onPressed: {
                if (!d.hardware || !d.hardware.correctionMode)
                    return
                if (pressedButtons !== Qt.LeftButton)
                    return
                d.hardware.correctionPoint = mousePosMm
                correctionBreach.pulse = true
                correctionPulseTimer.restart()
            }
            Component.onCompleted: restore()

            TargetScrollIndicator {
                objectName: "horizontalIndicator"
                orientation: Qt.Horizontal
            }
            TargetScrollIndicator {
                objectName: "verticalIndicator"
                orientation: Qt.Vertical
            }

            // Aiming zone: the area the trace covered before the shot, grown by half the trace's
            // thickness so that the drawn line lies inside it.
            Rectangle {
                id: aimingZone
                objectName: "aimingZone"

                // the bounds read as numbers: they change at every sample
                readonly property bool circle: app.displayAimingZoneType
                readonly property var sel: d.selection
                readonly property real boundsX: !sel ? 0 : circle ? sel.boundsCircleX : sel.boundsX
                readonly property real boundsY: !sel ? 0 : circle ? sel.boundsCircleY : sel.boundsY
                readonly property real boundsWidth: !sel ? 0 : circle ? sel.boundsCircleWidth : sel.boundsWidth
                readonly property real boundsHeight: !sel ? 0 : circle ? sel.boundsCircleHeight : sel.boundsHeight
                property real traceThickness: d.descriptor ? d.descriptor.defaultTraceThickness : 0

                x: mainTarget.centerPxX + mainTarget.targetScaleX * (boundsX - traceThickness * 0.5)
                y: mainTarget.centerPxY + mainTarget.targetScaleY * (boundsY - traceThickness * 0.5)
                width: (boundsWidth + traceThickness) * mainTarget.targetScaleX
                height: (boundsHeight + traceThickness) * mainTarget.targetScaleY
                radius: circle ? height * 0.5 : app.style.spacing
                color: "white"
                opacity: 0.4
                visible: app.QuorixBuild && app.displayAimingZone && boundsWidth > 0 && boundsHeight > 0
            }

            // The markers and trace pieces that come and go with every shot stand in layers of their
            // own: an item added to the target itself makes the scene graph take up all the target's
            // other children again.
            Item {
                width: mainTarget.width
                height: mainTarget.height

                ShotMarks {
                    id: shotMarkers
                    objectName: "shotMarkers"
                    target: mainTarget
                    width: mainTarget.width
                    height: mainTarget.height
                    shots: d.selection ? d.selection.shots : null
                    selectedIndex: d.selectedIndex
                    caliber: d.caliber
                    color: app.style.colors.breach
                    borderColor: app.style.colors.breachBorder
                    selectedColor: app.style.colors.activeBreach
                    selectedBorderColor: app.style.colors.activeBreachBorder
                    labelColor: app.style.colors.targetBlack
                    selectedLabelColor: app.style.colors.targetWhite
                    markOpacity: 0.8
                    selectedOpacity: 0.8
                }

                Repeater {
                    id: traceSegments
                    objectName: "traceSegments"
                    model: d.selection ? d.selection.traces : d.emptyModel
                    Trace {
                        property var traceObject: model.qtObject
                        targetItem: mainTarget
                        trace: traceObject.trace
                        style: traceObject.style
                        penWidth: traceObject.penWidth
                        color: traceObject.color
                        firstIndex: traceObject.firstIndex
                        lastIndex: traceObject.lastIndex
                        resampled: true
                    }
                }
            }

            PointCross {
                objectName: "averageAimingPoint"
                target: mainTarget
                atX: d.selection ? d.selection.averageAimingPointX : NaN
                atY: d.selection ? d.selection.averageAimingPointY : NaN
                shown: app.displayAverageAimingPoint
            }

            // The shots' borders again, over the trace: the disc and number lie under it.
            Item {
                width: mainTarget.width
                height: mainTarget.height

                ShotMarks {
                    id: shotOutlines
                    objectName: "shotOutlines"
                    target: mainTarget
                    width: mainTarget.width
                    height: mainTarget.height
                    shots: d.selection ? d.selection.shots : null
                    selectedIndex: d.selectedIndex
                    caliber: d.caliber
                    numbered: false
                    color: "transparent"
                    borderColor: app.style.colors.breachBorder
                    selectedColor: "transparent"
                    selectedBorderColor: app.style.colors.activeBreachBorder
                }
            }

            Rectangle {
                id: aimingPoint
                objectName: "aimingPoint"
                width: app.style.gridUnit
                height: width
                radius: width * 0.5
                x: mainTarget.centerPxX + (d.selection ? d.selection.aimingPointX : 0) * mainTarget.targetScaleX
                   - width * 0.5
                y: mainTarget.centerPxY + (d.selection ? d.selection.aimingPointY : 0) * mainTarget.targetScaleY
                   - height * 0.5
                color: app.style.colors.aimingPoint
                border.width: 1
                border.color: app.style.colors.targetBlack
                visible: (d.targetVisible && !(d.hardware && d.hardware.waitingForTargetExit)) || d.replayActive
            }

            SolidBreach {
                id: correctionBreach
                objectName: "correctionBreach"

                property bool pulse: true

                target: mainTarget
                center: d.hardware ? d.hardware.correctionPoint : Qt.point(0, 0)
                caliber: d.caliber
                selected: false
                visible: d.correctionMode && pulse

                Timer {
                    id: correctionPulseTimer
                    objectName: "correctionPulseTimer"
                    interval: 500
                    repeat: true
                    running: d.correctionMode
                    onTriggered: correctionBreach.pulse = !correctionBreach.pulse
                }
            }

            // The buttons along the top edge stand over the texts along the bottom edge, where a low
            // target brings them together: they stay seen and take the clicks.
            RangeView_TargetView_ReplayBar {
                id: replayBar
                objectName: "replayLayout2"
                z: 1
                selection: d.selection
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: app.style.spacing
            }

            // Menu box: opens the side panel. In a target too narrow for it beside the replay button
            // it stands under that button, where the target is high enough (a target too small for
            // either keeps it at the top, where it stays seen).
            Item {
                id: menuBox
                objectName: "menuBox"

                readonly property bool besideReplay: replayBar.buttonWidth + buttonMenu.width + 3 * app.style.spacing
                                                     <= mainTarget.width
                                                     || 2 * app.style.spacing + replayBar.height + app.style.smallSpacing
                                                        + buttonMenu.height > mainTarget.height

                z: 1
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: app.style.spacing
                anchors.topMargin: besideReplay ? app.style.spacing
                                                : app.style.spacing + replayBar.height + app.style.smallSpacing
                width: buttonMenu.width
                height: buttonMenu.height
                visible: app.enableSidePanel && !replayBar.expanded
                         && !(root.range && root.range.displayPanel)

                Rectangle {
                    z: -1
                    color: "white"
                    opacity: 0.6
                    border.width: 1
                    border.color: "grey"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    width: buttonMenu.width
                }

                ImageToolButton {
                    id: buttonMenu
                    objectName: "buttonMenu"
                    source: "qrc:/images/ic_menu_48px.svg"
                    checkable: true
                    focusPolicy: Qt.NoFocus
                    onCheckedChanged: {
                        if (root.range && root.range.displayPanel !== checked)
                            root.range.displayPanel = checked
                    }
                }
                // A click breaks a plain binding on `checked`; this one holds, so the button comes
                // back unchecked when the panel is closed from its own button.
                Binding {
                    target: buttonMenu
                    property: "checked"
                    value: root.range ? root.range.displayPanel : false
                }
            }

            RangeView_TargetView_OverlayTexts {
                id: overlayGrid
                objectName: "overlayGrid"
                range: root.range
                hardware: d.hardware
                decimals: d.decimals
                correctionMode: d.correctionMode
                // the texts keep clear of the replay and menu buttons, and of the target's centre;
                // the zoom buttons, at their largest, keep clear of them
                rightEdgeWidth: app.style.spacing + app.style.iconSize
                maximumHeight: Math.max(0, mainTarget.height - app.style.spacing - d.topButtonsBottom)
                centreAbove: d.centreInSight ? mainTarget.height - mainTarget.centerPxY : NaN
                centreAcross: d.centreInSight ? mainTarget.centerPxX : NaN
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                // The grid's last row, under the texts; shown only while the target is at rest.
                Loader {
                    id: chartRow
                    objectName: "chartRow"
                    sourceComponent: RangeView_TargetView_ChartRow {
                        range: root.range
                        targetHeight: mainTarget.height
                    }
                    visible: (app.pinDistance || app.pinCoordination || app.pinTimeShift || app.pinSpeed)
                             && !d.replayActive && !d.targetVisible && !d.correctionMode
                    active: visible
                    Layout.fillWidth: true
                }
            }

            // Zoom buttons at the right edge, shown while the pointer is over the target: at its
            // vertical centre, lower where the buttons along its top edge reach down that far, and
            // higher where the texts or charts along its bottom edge reach up under them. They come
            // and go with the pointer, so they give way to the texts rather than the texts to them.
            // Where the room between is too low for them the buttons are smaller, down to half their
            // size; a lower room shows none (the wheel and the keys zoom it).
            Item {
                id: zoomBox
                objectName: "zoomBox"

                readonly property real roomTop: Math.max(d.zoomTop, app.style.spacing)
                readonly property real roomBottom: mainTarget.height - Math.max(app.style.spacing,
                                                                                overlayGrid.heightAtRightEdge
                                                                                + app.style.smallSpacing)
                readonly property real room: roomBottom - roomTop
                readonly property real buttonSize: Math.max(Math.round(app.style.iconSize / 2),
                                                            Math.min(app.style.iconSize,
                                                                     Math.floor((room - 2 * zoomPanel.spacing) / 3)))
                readonly property bool fits: height <= room + 0.5

                anchors.right: parent.right
                anchors.rightMargin: app.style.spacing
                y: Math.max(roomTop, Math.min(Math.round((mainTarget.height - height) / 2), roomBottom - height))
                width: zoomPanel.width
                height: zoomPanel.height
                opacity: mainTarget.hovered && fits ? 1 : 0
                visible: opacity != 0

                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }

                Rectangle {
                    z: -1
                    anchors.fill: parent
                    color: "white"
                    opacity: 0.6
                    border.width: 1
                    border.color: "grey"
                }

                Column {
                    id: zoomPanel
                    objectName: "zoomPanel"
                    spacing: app.style.smallSpacing

                    ImageToolButton {
                        objectName: "zoomOutButton"
                        imageHeight: zoomBox.buttonSize
                        text: qsTr("Zoom out")
                        source: "qrc:/images/ic_remove_circle_outline_48px.svg"
                        focusPolicy: Qt.NoFocus
                        onClicked: mainTarget.zoomOut(true)
                    }
                    ImageToolButton {
                        objectName: "zoomFitButton"
                        imageHeight: zoomBox.buttonSize
                        text: qsTr("Zoom to Fit")
                        source: "qrc:/images/ic_zoom_out_map_48px.svg"
                        focusPolicy: Qt.NoFocus
                        onClicked: mainTarget.zoomToFit(true)
                    }
                    ImageToolButton {
                        objectName: "zoomInButton"
                        imageHeight: zoomBox.buttonSize
                        text: qsTr("Zoom in")
                        source: "qrc:/images/ic_add_circle_outline_48px.svg"
                        focusPolicy: Qt.NoFocus
                        onClicked: mainTarget.zoomIn(true)
                    }
                }
            }
        }

        Loader {
            objectName: "sidePanelLoader"
            sourceComponent: component_sidePanel
            visible: root.range ? root.range.displayPanel : false
            active: visible
            Layout.fillHeight: true
            Layout.preferredWidth: item ? item.implicitWidth : 0
        }
    }

    Loader {
        id: timelineLoader
        objectName: "timelineLoader"
        sourceComponent: component_timeline
        visible: root.range ? root.range.displayTimeline : false
        active: visible
        Layout.fillWidth: true
        Layout.leftMargin: height
        Layout.rightMargin: height
    }

    Component {
        id: component_sidePanel
        Item {
            id: sidePanel
            objectName: "sidePanel"
            implicitWidth: d.panelWidth

            ImageToolButton {
                id: button
                objectName: "button"
                source: "qrc:/images/ic_menu_48px.svg"
                focusPolicy: Qt.NoFocus
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: app.style.spacing
                onClicked: root.range.displayPanel = false
            }

            ControlScrollView {
                id: scroll
                objectName: "scroll"
                anchors.top: button.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                contentItem: RangeView_TargetView_SidePane {
                    objectName: "sidePane"
                    range: root.range
                    // its rows keep within what the panel shows: the panel scrolls it up and down only
                    width: sidePanel.width
                    shownWidth: scroll.availableContentWidth
                }
            }
        }
    }

    Component {
        id: component_timeline
        RangeView_Timeline {
            objectName: "timeline"
            range: root.range
        }
    }
}
