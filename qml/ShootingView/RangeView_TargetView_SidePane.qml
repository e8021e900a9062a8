import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import Kavri.Items 1.0
import "../shared"

// The side panel's content: the session's comments (edited while the session is being shot), a
// target with all its shots, the F slider and the charts that are not pinned over the main target.
Pane {
    id: root

    property var range
    // The width of the panel that shows the pane, less its scroll bar: every row keeps within it,
    // so that the comments wrap inside what the panel shows, the target shows all its marks and a
    // chart's title and pin end before the bar. Unset, the pane is shown whole.
    property real shownWidth: Number.POSITIVE_INFINITY

    readonly property var session: range ? range.session : null
    readonly property bool live: session ? session.live : false

    padding: 0

    contentItem: GridLayout {
        columns: 2
        rowSpacing: app.style.smallSpacing
        columnSpacing: app.style.spacing

        TextArea {
            id: editor
            objectName: "commentsEditor"
            visible: root.live
            placeholderText: qsTr("Comments")
            textFormat: TextEdit.PlainText
            wrapMode: TextArea.Wrap
            implicitWidth: 100
            text: root.session ? root.session.comments : ""
            Layout.fillWidth: true
            Layout.maximumWidth: root.shownWidth
            Layout.fillHeight: true
            Layout.columnSpan: 2

            onTextChanged: {
                if (root.session && root.session.comments !== text)
                    root.session.comments = text
            }
            onEditingFinished: {
                if (root.session)
                    root.session.comments = app.storage.escapedCommentsString(root.session.comments)
            }
            Keys.onTabPressed: {
                var next = nextItemInFocusChain(true)
                if (next)
                    next.forceActiveFocus(Qt.TabFocusReason)
                event.accepted = true
            }

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: editor.activeFocus ? 2 : 1
                border.color: editor.activeFocus ? "#0066ff" : (editor.enabled ? "#bdbebf" : "transparent")
            }
        }

        Item {
            objectName: "commentsView"
            visible: !root.live && !!root.session && root.session.comments !== ""
            implicitHeight: labelComments.implicitHeight
            Layout.fillWidth: true
            Layout.maximumWidth: root.shownWidth
            Layout.columnSpan: 2

            Label {
                id: labelComments
                objectName: "labelComments"
                text: qsTr("Comments: %1").arg(root.session ? root.session.comments : "")
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        Target {
            id: allShotsTarget
            objectName: "allShotsTarget"
            descriptor: root.session ? root.session.targetDescriptor : null
            fillColor: app.style.colors.targetBackground
            zoomRect: root.session ? root.session.summaryShotsRect : Qt.rect(0, 0, 0, 0)
            height: app.style.gridUnit * 10
            clip: true
            interactive: false
            Layout.preferredHeight: app.style.gridUnit * 10
            Layout.fillWidth: true
            Layout.maximumWidth: root.shownWidth
            Layout.columnSpan: 2

            // All the session's marks in one item: one item per shot made every frame and every
            // change of the chosen shot cost as much as the session was long.
            ShotMarks {
                objectName: "shotMarks"
                target: allShotsTarget
                width: allShotsTarget.width
                height: allShotsTarget.height
                shots: root.session ? root.session.shots : null
                selectedIndex: root.range && root.range.selectedShot ? root.range.selectedShot.indexInSession : -1
                caliber: root.session ? root.session.caliber.mms : 0
                color: app.style.colors.breach
                borderColor: app.style.colors.breachBorder
                selectedColor: app.style.colors.activeBreach
                selectedBorderColor: app.style.colors.activeBreachBorder
                labelColor: app.style.colors.targetBlack
                selectedLabelColor: app.style.colors.targetWhite
                markOpacity: 0.8
                selectedOpacity: 1
            }

            PointCross {
                objectName: "averageShotPoint"
                target: allShotsTarget
                at: root.session ? root.session.stat.averageShotPoint : Qt.point(NaN, NaN)
                shown: app.displayAverageShotPoint
            }
        }

        RowLayout {
            objectName: "fRow"
            spacing: app.style.spacing
            visible: app.enableShotF
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.maximumWidth: root.shownWidth

            Label {
                text: "F"
            }

            Slider {
                id: slider
                objectName: "slider"
                from: 0
                to: app.maxShotF
                stepSize: 1
                value: root.session ? root.session.F : 0
                Layout.fillWidth: true

                onValueChanged: {
                    if (root.session && root.session.F !== value)
                        root.session.F = value
                }

                ToolTip {
                    parent: slider.handle
                    visible: slider.pressed
                    text: slider.value
                }
            }
        }

        // The charts not pinned over the target, in their order, each under its title and pin.
        Repeater {
            model: [
                { name: "Distance", title: qsTr("Distance"), enabled: "enableDistance", pinned: "pinDistance",
                  state: "distanceChartState" },
                { name: "Coordination", title: qsTr("Coordination"), enabled: "enableCoordination",
                  pinned: "pinCoordination", state: "coordinationChartState" },
                { name: "TimeShift", title: qsTr("Time shift"), enabled: "enableTimeShift", pinned: "pinTimeShift",
                  state: "timeShiftChartState" },
                { name: "Speed", title: qsTr("Average trace speed"), enabled: "enableSpeed", pinned: "pinSpeed",
                  state: "speedChartState" }
            ]

            ColumnLayout {
                spacing: app.style.smallSpacing
                visible: app[modelData.enabled]
                Layout.fillWidth: true
                Layout.maximumWidth: root.shownWidth
                Layout.columnSpan: 2

                RowLayout {
                    spacing: app.style.spacing
                    Layout.fillWidth: true

                    // the title gives way to its pin and does not widen the pane
                    Label {
                        objectName: "title" + modelData.name
                        text: modelData.title
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                    }
                    ImageToolButton {
                        objectName: "pin" + modelData.name
                        source: "qrc:/images/ic_attach_file_48px.svg"
                        imageHeight: app.style.gridUnit
                        checkable: true
                        checked: app[modelData.pinned]
                        onCheckedChanged: app[modelData.pinned] = checked
                    }
                }
                Loader {
                    objectName: "chart" + modelData.name
                    visible: !app[modelData.pinned]
                    active: visible
                    Layout.fillWidth: true

                    sourceComponent: Chart {
                        state: root.range ? root.range[modelData.state] : null
                        implicitHeight: app.style.gridUnit * 10
                    }
                }
            }
        }
    }
}
