import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "shared"
import "Diagnostics"
import "shared/firmware.js" as Firmware

Pane {
    id: panel
    objectName: "diagnostics"
    padding: 0

    function statusTextOf(d) {
        if (d.unsupportedHardware)
            return qsTr("The device is not supported by this version of software")
        if (d.hardwareServiceRequired)
            return qsTr("Service required. Please contact KAVRI tech support")
        if (d.updating)
            return d.updateStatusText
        if (d.firmwareStubUpdateAvailable || d.firmwareUpdateAvailable || d.firmwareWiFiUpdateAvailable)
            return qsTr("Update is available to firmware version %1").arg(Firmware.updateVersionText(d))
        return qsTr("Firmware is up to date")
    }

    // The width at which the log reads well, a time and a few words a line; the page gives the
    // panel this much wherever it can, whatever the device list holds.
    readonly property real readableWidth: app.style.gridUnit * 20

    FontMetrics {
        id: lineMetrics
        font: app.style.font
    }

    contentItem: ColumnLayout {
        spacing: app.style.spacing

        LargeLabel {
            text: qsTr("Connected devices")
        }

        ListView {
            id: listview
            objectName: "deviceList"

            model: app.devices
            // The rows are as wide as the widest of them asks (and at least as the list): where the
            // panel is narrower, the list scrolls them sideways itself, so that neither its width nor
            // the log's follows what a sensor shows, and each value and button is one scroll away.
            // A row's own width does not change what it asks for.
            readonly property var rowSize: {
                var widest = 0
                var highest = 0
                var rows = contentItem.children
                for (var i = 0; i < rows.length; ++i) {
                    if (rows[i].objectName === "deviceRow") {
                        widest = Math.max(widest, rows[i].implicitWidth)
                        highest = Math.max(highest, rows[i].height)
                    }
                }
                return { width: Math.ceil(widest), height: Math.ceil(highest) }
            }
            implicitWidth: panel.readableWidth
            contentWidth: Math.max(width, rowSize.width)
            flickableDirection: Flickable.AutoFlickDirection
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            focus: true
            activeFocusOnTab: true
            highlightFollowsCurrentItem: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            // a whole sensor in sight at every font: the page scrolls up and down to a card higher
            // than its share
            Layout.minimumHeight: Math.max(rowSize.height, noDevicesLabel.visible ? noDevicesLabel.implicitHeight : 0)

            ScrollIndicator.vertical: ScrollIndicator {
                active: true
            }
            ScrollIndicator.horizontal: ScrollIndicator {
                active: true
            }

            highlight: Item {
                x: listview.currentItem ? listview.currentItem.x : 0
                y: listview.currentItem ? listview.currentItem.y : 0
                width: listview.currentItem ? listview.currentItem.width : 0
                height: listview.currentItem ? listview.currentItem.height : 0
            }

            Label {
                id: noDevicesLabel
                objectName: "noDevicesLabel"
                parent: listview
                anchors.centerIn: parent
                text: qsTr("No devices connected")
                font: app.style.font
                visible: app.devices.count === 0
            }

            delegate: ItemDelegate {
                id: deviceItem
                objectName: "deviceRow"

                property var device: model.qtObject
                property string configureMode: ""
                property string statusText: device ? panel.statusTextOf(device) : ""

                padding: app.style.spacing
                width: listview.contentWidth
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.ClickFocus
                onClicked: listview.currentIndex = index

                contentItem: Loader {
                    objectName: "deviceView"

                    // The views a row can show, one at a time; each is a file of its own under Diagnostics/.
                    property Component componentStub: Component { UpdateView { row: deviceItem } }
                    property Component componentInfo: Component { InfoView { row: deviceItem } }
                    property Component componentInfoQZW: Component { InfoViewQZW { row: deviceItem } }
                    property Component componentConfigureAP: Component { AccessPointView { row: deviceItem } }
                    property Component componentConfigureWlanProfiles: Component { ProfilesView { row: deviceItem } }
                    property Component componentConfigureAddWlanProfile: Component { AddProfileView { row: deviceItem } }
                    property Component componentConfigureWifiMode: Component { WifiModeView { row: deviceItem } }

                    sourceComponent: {
                        // The row outlives its driver briefly when the sensor goes away.
                        if (!deviceItem.device)
                            return null
                        if (deviceItem.device.updating === true)
                            return componentStub
                        if (deviceItem.configureMode === "ap")
                            return componentConfigureAP
                        if (deviceItem.configureMode === "profiles")
                            return componentConfigureWlanProfiles
                        if (deviceItem.configureMode === "addProfile")
                            return componentConfigureAddWlanProfile
                        if (deviceItem.configureMode === "wifiMode")
                            return componentConfigureWifiMode
                        if (deviceItem.device.hardwareProduct === 0x2017)
                            return componentInfoQZW
                        return componentInfo
                    }
                }
            }
        }

        LargeLabel {
            text: qsTr("Log")
        }

        ListView {
            id: listview2
            objectName: "logList"

            model: app.log.items
            // The view's own count, not the model's: the log's list announces its new count before
            // the new row, so an index taken from it would be pushed one past the end when the row
            // arrives, and no entry would be current.
            currentIndex: count - 1
            // The plain highlight alone does not move this view: its position follows the current
            // row one layout pass late, after the view has stopped tracking the index change.
            onCurrentIndexChanged: Qt.callLater(listview2.showCurrent)

            function showCurrent() {
                if (currentIndex >= 0)
                    positionViewAtIndex(currentIndex, ListView.Contain)
            }
            implicitWidth: panel.readableWidth
            clip: true
            focus: true
            activeFocusOnTab: true
            highlightFollowsCurrentItem: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            // a few entries of one line in sight at every font
            Layout.minimumHeight: 4 * (Math.ceil(lineMetrics.height) + 2 * app.style.spacing)

            ScrollIndicator.vertical: ScrollIndicator {
                active: true
            }

            highlight: Item {
                x: listview2.currentItem ? listview2.currentItem.x : 0
                y: listview2.currentItem ? listview2.currentItem.y : 0
                width: listview2.currentItem ? listview2.currentItem.width : 0
                height: listview2.currentItem ? listview2.currentItem.height : 0
            }

            section.property: "date"
            section.criteria: ViewSection.FullString
            section.delegate: LargeLabel {
                objectName: "logSection"
                width: listview2.width
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: section.toUpperCase()
            }

            delegate: ItemDelegate {
                id: item2
                objectName: "logRow"

                property var logitem: model.qtObject

                padding: app.style.spacing
                width: listview2.width
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.ClickFocus
                onClicked: listview2.currentIndex = index

                // Placed by hand rather than by a row layout: the message wraps, so its height
                // follows the width it is given, and a layout works that out when its own size is
                // read, in the middle of the row's size bindings (a binding loop at every change of
                // the font). The row has no width of its own to offer: the list gives it its width.
                implicitWidth: listview2.width
                contentItem: Item {
                    id: layout
                    // from the start, so that a new row is not first laid out a letter wide
                    width: item2.availableWidth
                    implicitHeight: Math.max(timeLabel.implicitHeight, messageLabel.implicitHeight)

                    Label {
                        id: timeLabel
                        objectName: "timeLabel"
                        y: Math.round((layout.height - height) / 2)
                        text: Qt.formatTime(item2.logitem.dateTime, "hh:mm:ss")
                    }

                    Label {
                        id: messageLabel
                        objectName: "messageLabel"
                        x: timeLabel.width + app.style.largeSpacing
                        y: Math.round((layout.height - height) / 2)
                        width: Math.max(0, layout.width - x)
                        text: item2.logitem.message
                        // a word wider than the log (a path, a long name) breaks rather than runs
                        // past the list's edge
                        wrapMode: Text.Wrap
                        color: item2.logitem.level === EventLogItem.Info
                               ? "black" : item2.logitem.level === EventLogItem.Warning ? "blue" : "red"
                    }
                }
            }
        }
    }
}
