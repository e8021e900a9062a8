import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0
import "shared"

Pane {
    id: page
    objectName: "aboutMode"

    // Why the last save failed (the recorder's own report, which names the file and the reason);
    // empty after a successful save or when nothing failed. Without it a failed save looked like a
    // saved one, since the service buttons disappear either way.
    property string saveErrorText: ""

    // The steps after the save dialog, for the file the user chose. Returns whether it was saved.
    function saveRecording(url) {
        for (var i = 0; i < app.ranges.count; ++i)
            app.ranges.get(i).hardware.testDeviceMode = false
        var items = app.log.items
        var logged = items.count
        if (app.diagnostics.stopAndSave(url)) {
            saveErrorText = ""
            return true
        }
        // The recorder puts the target and the reason into its Error entry.
        var last = items.count > logged ? items.get(items.count - 1) : null
        saveErrorText = last ? last.message : qsTr("There is no recording to save.")
        // The recording goes on as it was until it is saved or a new one starts: let the user pick
        // another place (or stop it later with "STOP LOG").
        if (app.diagnostics.file)
            saveDialog.open()
        return false
    }

    // A new recording has nothing to do with the last save that failed.
    Connections {
        target: app.diagnostics
        function onActiveChanged(active) {
            if (active)
                page.saveErrorText = ""
        }
    }

    function throughputTest() {
        for (var i = 0; i < app.ranges.count; ++i)
            app.ranges.get(i).hardware.testDeviceMode = true
    }

    // A large font makes the page taller (or wider) than the window: it scrolls then.
    contentItem: Flickable {
        id: pageView
        // The content's size is taken on the next turn of the event loop, once its layouts have
        // settled, and never through a binding: a layout works out its implicit size when it is
        // read, and the change then arrives in the middle of the binding that read it (a binding
        // loop at every change of the font).
        function fitContent() {
            contentWidth = Math.max(width, Math.ceil(viewLoader.implicitWidth))
            contentHeight = Math.max(height, Math.ceil(viewLoader.implicitHeight))
        }
        onWidthChanged: Qt.callLater(fitContent)
        onHeightChanged: Qt.callLater(fitContent)
        Component.onCompleted: fitContent()
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width + 0.5 || contentHeight > height + 0.5
        clip: interactive

        ScrollIndicator.vertical: ScrollIndicator {
        }
        ScrollIndicator.horizontal: ScrollIndicator {
        }

        Loader {
            id: viewLoader
            objectName: "viewLoader"
            width: pageView.contentWidth
            height: pageView.contentHeight
            sourceComponent: app.diagnosticMode ? diagnosticComponent : aboutComponent
            onImplicitWidthChanged: Qt.callLater(pageView.fitContent)
            onImplicitHeightChanged: Qt.callLater(pageView.fitContent)
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: "Save LOG as"
        fileMode: FileDialog.SaveFile
        nameFilters: ["KAVRI files (*.%1)".arg(app.diagnostics.fileExtension)]
        defaultSuffix: app.diagnostics.fileExtension
        acceptLabel: "Save"
        onAccepted: page.saveRecording(saveDialog.file)
    }

    Component {
        id: identityComponent

        ColumnLayout {
            property bool diagnosticView: false

            spacing: app.style.smallSpacing
            Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter

            Icon {
                objectName: "programIcon"
                source: app.iconSource
                imageHeight: app.style.gridUnit * 10
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter

                MouseArea {
                    objectName: "iconMouseArea"
                    // Ten clicks, however slow, start a recording; the count starts again whenever
                    // the diagnostics view is built.
                    property int counter: 10

                    anchors.fill: parent
                    enabled: diagnosticView
                    onClicked: {
                        counter -= 1
                        if (counter !== 0)
                            return
                        app.diagnostics.start()
                        counter = 10
                    }
                }
            }

            LargeLabel {
                objectName: "versionLabel"
                text: qsTr("%1 version %2").arg(app.applicationDisplayName).arg(app.applicationVersion)
                color: app.style.colors.windowText
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            }

            SmallLabel {
                objectName: "buildLabel"
                text: "%1 (%2)".arg(app.gitDateTime).arg(app.gitCommit)
                color: app.style.colors.windowText
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            }

            SmallLabel {
                objectName: "supportLabel"
                text: qsTr("Check for support and updates <a href=\"%1\">%2</a>").arg(app.applicationSupportUrl).arg(
                          app.applicationSupportHost)
                color: app.style.colors.windowText
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                onLinkActivated: Qt.openUrlExternally(link)
            }

            Item {
                visible: !diagnosticView
                implicitWidth: button1.implicitWidth
                implicitHeight: button1.implicitHeight
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter

                Button {
                    id: button1
                    objectName: "diagnosticsButton"
                    text: qsTr("Diagnostics")
                    onClicked: app.diagnosticMode = true
                }
            }

            Item {
                visible: diagnosticView
                implicitWidth: button2.implicitWidth
                implicitHeight: button2.implicitHeight
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter

                Button {
                    id: button2
                    objectName: "closeDiagnosticsButton"
                    text: qsTr("Close Diagnostics")
                    onClicked: app.diagnosticMode = false
                }
            }

            Item {
                objectName: "stopLogItem"
                visible: diagnosticView && app.diagnostics.active
                implicitWidth: button3.implicitWidth
                implicitHeight: button3.implicitHeight
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter

                Button {
                    id: button3
                    objectName: "stopLogButton"
                    text: "STOP LOG"
                    onClicked: saveDialog.open()
                }
            }

            Item {
                objectName: "throughputItem"
                visible: diagnosticView && app.diagnostics.active
                implicitWidth: button4.implicitWidth
                implicitHeight: button4.implicitHeight
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter

                Button {
                    id: button4
                    objectName: "throughputButton"
                    text: "TEST THROUGHPUT"
                    onClicked: page.throughputTest()
                }
            }

            Label {
                objectName: "saveErrorLabel"
                visible: diagnosticView && page.saveErrorText !== ""
                text: page.saveErrorText
                color: "red"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.maximumWidth: app.style.gridUnit * 20
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            }
        }
    }

    Component {
        id: aboutComponent

        ColumnLayout {
            objectName: "aboutView"
            spacing: app.style.spacing

            Item {
                Layout.fillHeight: true
            }

            Loader {
                sourceComponent: identityComponent
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            }

            Item {
                Layout.fillHeight: true
            }

            Label {
                objectName: "noticeLabel"
                text: qsTr("Copyright © 2012-%1 KAVRI Electronics. All rights reserved.").arg(app.gitYear)
                color: app.style.colors.windowText
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            }
        }
    }

    Component {
        id: diagnosticComponent

        ColumnLayout {
            id: diagnosticView
            objectName: "diagnosticView"
            spacing: app.style.spacing

            // The panel stands beside the identity column while the page is wide enough for both;
            // in a narrower page (a large font) it comes first, with the page's whole width, and the
            // identity column follows under it. Either way it keeps within what the page shows, so
            // that its lists never need the page scrolled sideways as well as their own scrolling.
            readonly property bool panelBeside: identity.implicitWidth + bar.width + 2 * diagnosticRow.columnSpacing
                                                + panel.implicitWidth <= pageView.width

            Item {
                Layout.fillHeight: true
            }

            GridLayout {
                id: diagnosticRow
                columns: diagnosticView.panelBeside ? 3 : 1
                rowSpacing: app.style.spacing
                columnSpacing: app.style.spacing
                Layout.fillWidth: true

                Loader {
                    id: identity
                    sourceComponent: identityComponent
                    Layout.row: diagnosticView.panelBeside ? 0 : 1
                    Layout.column: 0
                    Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                    onLoaded: item.diagnosticView = true
                }

                VerticalBar {
                    id: bar
                    visible: diagnosticView.panelBeside
                    Layout.row: 0
                    Layout.column: 1
                    Layout.fillHeight: true
                }

                ColumnLayout {
                    Layout.row: 0
                    Layout.column: diagnosticView.panelBeside ? 2 : 0
                    spacing: app.style.spacing
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.maximumWidth: diagnosticView.panelBeside ? Number.POSITIVE_INFINITY : pageView.width

                    Diagnostics {
                        id: panel
                        objectName: "diagnosticsPanel"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }

            Item {
                Layout.fillHeight: true
            }

            Label {
                objectName: "noticeLabel"
                text: qsTr("Copyright © 2012-%1 KAVRI Electronics. All rights reserved.").arg(app.gitYear)
                color: app.style.colors.windowText
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            }
        }
    }
}
