import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// The practice's target: the chooser of the filtered targets, and beside it the chosen target's
// distances, calibres, description, the tag filter and the chooser's look. Everything is written
// straight into the session, the filtered list and the style.
Pane {
    id: root

    property var range
    readonly property var target: range && range.session ? range.session.targetDescriptor : null
    readonly property alias printTargetPopup: printButton.printTargetPopup

    padding: 0

    // Adds or removes one tag of a filter group; the list keeps the order of checking.
    function toggledTags(tags, tag, checked) {
        var list = []
        for (var i = 0; i < tags.length; ++i)
            list.push(tags[i])
        var at = list.indexOf(tag)
        if (checked && at < 0)
            list.push(tag)
        else if (!checked && at >= 0)
            list.splice(at, 1)
        return list
    }

    function continueEnabled() {
        if (!target)
            return false
        var session = range.session
        if (session.distance.isNaN || session.caliber.isNaN)
            return false
        var hardware = range.hardware
        if (!hardware || !hardware.device)
            return false
        if (hardware.device.unsupportedTarget || hardware.unsupportedTarget)
            return false
        if (app.filteredTargets.count === 0)
            return false
        return app.filteredTargets.indexOf(target) >= 0
    }

    // The target whose sheet is printed in place of the session's target, when it names one.
    function printedTarget() {
        var printed = target
        if (printed && printed.printoutUuid !== "") {
            var named = app.targetManager.findByUuid(printed.printoutUuid)
            if (named)
                printed = named
        }
        return printed
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                range: root.range
                Layout.fillWidth: true
            }

            RowLayout {
                id: row
                spacing: app.style.spacing
                Layout.fillWidth: true
                Layout.fillHeight: true

                // The side pane takes its own width where the row has room, and at most half of
                // a narrow row, so that the chooser keeps a usable share; its rows then wrap and
                // scroll. Worked out from the screen's width, which the window sets: the row's own
                // width is set while the column lays out, and a new pane width then would make the
                // column lay itself out again while laying out.
                readonly property real paneWidth: Math.min(app.style.gridUnit * 15,
                                                           Math.floor((root.availableWidth - spacing) / 2))

                Loader {
                    id: chooserLoader
                    objectName: "chooserLoader"
                    clip: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sourceComponent: app.style.targetListAsGrid ? gridComponent : listComponent

                    Component {
                        id: gridComponent
                        TargetGridSelector {
                            range: root.range
                            activeFocusOnTab: true
                        }
                    }
                    Component {
                        id: listComponent
                        TargetListSelector {
                            range: root.range
                            activeFocusOnTab: true
                        }
                    }
                }

                Pane {
                    id: sidePane
                    objectName: "sidePane"
                    clip: true
                    Layout.fillHeight: true
                    // Wrapped texts would ask for their whole length: the pane keeps the width it is given.
                    Layout.minimumWidth: row.paneWidth
                    Layout.preferredWidth: row.paneWidth
                    Layout.maximumWidth: row.paneWidth

                    background: Rectangle {
                        color: Default.delegateColor
                    }

                    // Positioners, not layouts: the wrapped rows' heights follow their widths, and
                    // a layout that grew with them inside the scrolled content would lay itself out
                    // again while laying out.
                    contentItem: ControlScrollView {
                        id: paneView
                        objectName: "sidePaneView"

                        contentItem: Control {
                            width: paneView.availableContentWidth
                            padding: 0

                            contentItem: Column {
                                id: paneColumn
                                spacing: app.style.smallSpacing

                                // The name breaks between words only: a word wider than the
                                // line makes the whole name smaller (a word cut in two reads as
                                // two words). Only a word too wide even for the smallest of
                                // these fonts breaks where it must. Lines may break between any
                                // two characters of Chinese and Japanese: each counts as a word.
                                Text {
                                    id: targetTitle
                                    objectName: "targetTitle"
                                    readonly property var words: text.match(/[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]|[^\s\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]+/g) || []
                                    visible: !!root.target
                                    text: root.target ? root.target.displayName : ""
                                    wrapMode: Text.Wrap
                                    width: paneColumn.width
                                    font: fitsWords(largeTitleMetrics) ? app.style.largeFont
                                        : fitsWords(boldTitleMetrics) ? app.style.boldFont : app.style.smallBoldFont

                                    function fitsWords(metrics) {
                                        // reading the font makes a binding follow it
                                        if (!metrics.font)
                                            return false
                                        for (var i = 0; i < words.length; ++i) {
                                            if (metrics.advanceWidth(words[i]) > width)
                                                return false
                                        }
                                        return true
                                    }

                                    FontMetrics {
                                        id: largeTitleMetrics
                                        font: app.style.largeFont
                                    }
                                    FontMetrics {
                                        id: boldTitleMetrics
                                        font: app.style.boldFont
                                    }
                                }

                                // The labels stand above their choices when beside them a choice
                                // would be cut.
                                Grid {
                                    id: choices
                                    objectName: "choices"
                                    visible: !!root.target
                                    columns: stacked ? 1 : 2
                                    rowSpacing: app.style.smallSpacing
                                    columnSpacing: app.style.spacing
                                    verticalItemAlignment: Grid.AlignVCenter
                                    readonly property real besideWidth: Math.max(0, paneColumn.width - columnSpacing
                                                                                 - Math.max(distanceLabel.implicitWidth,
                                                                                            caliberLabel.implicitWidth))
                                    readonly property bool stacked: besideWidth < Math.max(widest(distanceFlow),
                                                                                           widest(caliberFlow))
                                    readonly property real flowWidth: stacked ? paneColumn.width : besideWidth

                                    function widest(flow) {
                                        var w = 0
                                        for (var i = 0; i < flow.children.length; ++i)
                                            w = Math.max(w, Math.ceil(flow.children[i].implicitWidth))
                                        return w
                                    }

                                    MyLabel {
                                        id: distanceLabel
                                        objectName: "distanceLabel"
                                        text: qsTr("Distance")
                                    }
                                    Flow {
                                        id: distanceFlow
                                        objectName: "distanceFlow"
                                        spacing: app.style.smallSpacing
                                        width: choices.flowWidth

                                        Repeater {
                                            model: root.target ? root.target.distances : []
                                            ToolButton {
                                                flat: true
                                                checkable: true
                                                autoExclusive: true
                                                padding: app.style.smallSpacing
                                                text: modelData.display
                                                checked: root.range.session.distance.isEqual(modelData)
                                                onClicked: root.range.session.distance = modelData
                                            }
                                        }
                                    }

                                    MyLabel {
                                        id: caliberLabel
                                        objectName: "caliberLabel"
                                        text: qsTr("Caliber")
                                    }
                                    Flow {
                                        id: caliberFlow
                                        objectName: "caliberFlow"
                                        spacing: app.style.smallSpacing
                                        width: choices.flowWidth

                                        Repeater {
                                            model: root.target ? root.target.calibers : []
                                            ToolButton {
                                                flat: true
                                                checkable: true
                                                autoExclusive: true
                                                padding: app.style.smallSpacing
                                                text: modelData.display
                                                checked: root.range.session.caliber.isEqual(modelData)
                                                onClicked: root.range.session.caliber = modelData
                                            }
                                        }
                                    }
                                }

                                MyLabel {
                                    objectName: "description"
                                    text: {
                                        if (!root.target)
                                            return ""
                                        var parts = []
                                        if (root.target.description !== "")
                                            parts.push(root.target.description)
                                        if (root.target.comments !== "")
                                            parts.push(root.target.comments)
                                        return parts.join(" ")
                                    }
                                    wrapMode: Text.Wrap
                                    verticalAlignment: Text.AlignTop
                                    width: paneColumn.width
                                    // the rest of the pane's height, which puts the tags at its foot
                                    height: Math.max(implicitHeight, paneView.height - paneColumn.spacing * 3
                                                     - (targetTitle.visible ? targetTitle.height + paneColumn.spacing : 0)
                                                     - (choices.visible ? choices.height + paneColumn.spacing : 0)
                                                     - tagsFlow.height - viewRow.height)
                                    onLinkActivated: Qt.openUrlExternally(link)
                                }

                                Flow {
                                    id: tagsFlow
                                    objectName: "tagsFlow"
                                    spacing: app.style.smallSpacing
                                    width: paneColumn.width

                                    Repeater {
                                        model: app.targetManager.tags2
                                        ToolButton {
                                            objectName: "tag2_" + modelData
                                            flat: true
                                            checkable: true
                                            padding: app.style.smallSpacing
                                            text: modelData
                                            checked: app.filteredTargets.tags2.indexOf(modelData) >= 0
                                            onCheckedChanged: app.filteredTargets.tags2
                                                              = root.toggledTags(app.filteredTargets.tags2, modelData, checked)
                                        }
                                    }
                                    Repeater {
                                        model: app.targetManager.tags1
                                        ToolButton {
                                            objectName: "tag1_" + modelData
                                            flat: true
                                            checkable: true
                                            padding: app.style.smallSpacing
                                            text: modelData
                                            checked: app.filteredTargets.tags1.indexOf(modelData) >= 0
                                            onCheckedChanged: app.filteredTargets.tags1
                                                              = root.toggledTags(app.filteredTargets.tags1, modelData, checked)
                                        }
                                    }
                                }

                                RowLayout {
                                    id: viewRow
                                    spacing: app.style.smallSpacing
                                    width: paneColumn.width

                                    Row {
                                        ImageToolButton {
                                            objectName: "gridViewButton"
                                            text: qsTr("Grid view")
                                            source: "qrc:/images/ic_view_module_black_48px.svg"
                                            flat: true
                                            checkable: true
                                            autoExclusive: true
                                            checked: app.style.targetListAsGrid
                                            onClicked: app.style.targetListAsGrid = true
                                        }
                                        ImageToolButton {
                                            objectName: "listViewButton"
                                            text: qsTr("List view")
                                            source: "qrc:/images/ic_view_list_black_48px.svg"
                                            flat: true
                                            checkable: true
                                            autoExclusive: true
                                            checked: !app.style.targetListAsGrid
                                            onClicked: app.style.targetListAsGrid = false
                                        }
                                    }
                                    Slider {
                                        objectName: "cellSizeSlider"
                                        visible: app.style.targetListAsGrid
                                        from: 7
                                        to: 30
                                        stepSize: 1
                                        snapMode: Slider.SnapAlways
                                        value: app.style.targetGridCellWidth
                                        onValueChanged: app.style.targetGridCellWidth = value
                                        Layout.fillWidth: true
                                    }
                                }
                            }
                        }
                    }
                }
            }

            HorizontalBar {
                Layout.fillWidth: true
            }

            RangeView_Footer {
                range: root.range
                Layout.fillWidth: true

                Button {
                    objectName: "backButton"
                    text: qsTr("Back")
                    onClicked: root.range.gotoConfigureHardwareStep()
                }
                Button {
                    id: printButton
                    objectName: "printButton"

                    property var printTargetPopup: null
                    property Component printTargetPopupComponent: PrintTargetPopup {
                    }

                    text: qsTr("Print target")
                    enabled: !!root.target
                    onClicked: {
                        var printed = root.printedTarget()
                        if (!printTargetPopup) {
                            printTargetPopup = printTargetPopupComponent.createObject(appWindow.contentItem, {
                                                                                          "range": root.range,
                                                                                          "target": printed
                                                                                      })
                        } else {
                            printTargetPopup.range = root.range
                            printTargetPopup.target = printed
                        }
                        printTargetPopup.open()
                    }
                    // The popup lives under the main window's content item, so it goes with the screen.
                    Component.onDestruction: {
                        if (printTargetPopup)
                            printTargetPopup.destroy()
                    }
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: root.continueEnabled()
                    onClicked: root.range.gotoCalibrationStep()
                }
            }
        }
    }
}
