import QtQuick 2.8
import QtQuick.Controls 2.1
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"
import "../shared/firmware.js" as Firmware
import "../shared/texts.js" as Texts

// The practice's sensor: the sensors reachable over USB or found on the network, with their state;
// the chosen one is attached to this window on "Continue".
Pane {
    id: root

    property var range
    readonly property var deviceList: connectionUsb.checked ? app.devices : app.ipDeviceMonitor.devices
    // Reading the count follows rows that come and go under an unchanged current index.
    property var device: deviceList && deviceList.count > 0 ? deviceList.get(listDevices.currentIndex) : null
    property bool deviceInUse: isDeviceInUse(device)

    padding: 0

    // Whether another window holds the sensor or remembers it to take it back. This window's own
    // serial number is cleared on entering this step, so a match is always another window. A
    // sensor whose serial number is not known yet matches nothing.
    function isDeviceInUse(d) {
        if (!d)
            return false
        if (connectionUsb.checked && !d.initialized)
            return false
        if (!d.serialNumber)
            return false
        for (var i = 0; i < app.ranges.count; ++i) {
            var r = app.ranges.get(i)
            if (r && r.hardware && r.hardware.serialNumber === d.serialNumber)
                return true
        }
        return false
    }

    // The first problem of a sensor driver that applies, empty when there is none.
    function statusText(d) {
        if (d.unsupportedHardware)
            return qsTr("The device is not supported by this version of software")
        if (d.updating)
            return d.updateStatusText
        if (d.hardwareServiceRequired)
            return qsTr("Service required. Please contact KAVRI tech support")
        if (d.firmwareStubUpgradeRequired || d.firmwareUpgradeRequired || d.firmwareWiFiUpgradeRequired)
            return qsTr("The device firmware is outdated. Please update to latest version")
        if (isDeviceInUse(d))
            return qsTr("This device is already used in another window")
        if (d.firmwareStubUpdateAvailable || d.firmwareUpdateAvailable)
            return qsTr("Update is available to firmware version %1").arg(Firmware.updateVersionText(d))
        return ""
    }

    // The row's text in width px: when the whole text does not fit, the status is shortened first,
    // then the serial number from its start down to its last characters (two sensors of one model
    // differ only in their serial numbers, mostly at their ends), then the name, and the serial
    // number again last: the row names the model and tells the sensors apart as long as it can.
    function rowText(d, usb, width) {
        if (!d)
            return ""
        var status = usb ? statusText(d) : ""
        var pattern = status !== "" ? qsTr("%1 - %2 (s/n: %3)") : qsTr("%1 (s/n: %2)")
        var whole = status !== "" ? [d.name, status, d.serialNumber] : [d.name, d.serialNumber]
        var values = whole.slice()
        var text = Texts.fill(pattern, values)
        if (width === undefined || rowMetrics.advanceWidth(text) <= width)
            return text
        var serial = values.length - 1
        // each step: the value shortened, and how many of its last characters it keeps at least
        var steps = [[serial, 4], [0, 0], [serial, 0]]
        if (status !== "")
            steps.unshift([1, 0])
        for (var i = 0; i < steps.length; ++i) {
            var index = steps[i][0]
            var shortened = values.slice()
            shortened[index] = ""
            var room = width - rowMetrics.advanceWidth(Texts.fill(pattern, shortened))
            var least = steps[i][1] > 0 && whole[index].length > steps[i][1]
                    ? "\u2026" + whole[index].slice(-steps[i][1]) : ""
            var value = room > 0 ? rowMetrics.elidedText(whole[index], index === serial ? Qt.ElideLeft : Qt.ElideRight,
                                                         room) : ""
            shortened[index] = rowMetrics.advanceWidth(value) < rowMetrics.advanceWidth(least) ? least : value
            values = shortened
            text = Texts.fill(pattern, values)
            if (rowMetrics.advanceWidth(text) <= width)
                break
        }
        return text
    }

    FontMetrics {
        id: rowMetrics
        font: app.style.font
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                range: root.range
                Layout.fillWidth: true
            }

            // In a narrow window the choices go under the question rather than widen the window.
            Flow {
                id: connectionRow
                objectName: "connectionRow"
                spacing: app.style.spacing
                visible: app.enableUSB && app.enableNetwork
                Layout.fillWidth: true

                MyLabel {
                    width: Math.min(implicitWidth, connectionRow.width)
                    height: connectionUsb.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: qsTr("Connect the sensor via:")
                }
                RadioButton {
                    id: connectionUsb
                    objectName: "connectionUsb"
                    text: qsTr("USB")
                    autoExclusive: true
                    visible: app.enableUSB
                    checked: app.enableUSB
                }
                RadioButton {
                    id: connectionWiFi
                    objectName: "connectionWiFi"
                    text: qsTr("Wi-Fi")
                    autoExclusive: true
                    visible: app.enableNetwork && app.enableQZW
                    checked: app.enableNetwork && app.enableQZW && !app.enableUSB
                }
            }

            ListView {
                id: listDevices
                objectName: "listDevices"
                model: root.deviceList
                clip: true
                focus: true
                highlightFollowsCurrentItem: false
                Layout.fillWidth: true
                Layout.fillHeight: true
                // room for "No devices" on a line of its own
                Layout.minimumHeight: noDevicesLabel.visible ? Math.ceil(noDevicesMetrics.height) : 0

                // Stands in the list's own area, under the choice of USB or Wi-Fi however many lines
                // that takes: its words wrap within the list's width, and a word wider than the list
                // makes the letters smaller rather than run past the window's edges.
                LargeLabel {
                    id: noDevicesLabel
                    objectName: "noDevicesLabel"
                    parent: listDevices
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.round(app.style.gridUnit * 0.5)
                    elide: Text.ElideRight
                    text: qsTr("No devices")
                    visible: !root.deviceList || root.deviceList.count === 0
                }
                FontMetrics {
                    id: noDevicesMetrics
                    font: noDevicesLabel.font
                }

                highlight: Item {
                    x: listDevices.currentItem ? listDevices.currentItem.x : 0
                    y: listDevices.currentItem ? listDevices.currentItem.y : 0
                    width: listDevices.currentItem ? listDevices.currentItem.width : 0
                    height: listDevices.currentItem ? listDevices.currentItem.height : 0
                }

                ScrollIndicator.vertical: ScrollIndicator {
                }

                Keys.onPressed: {
                    if (event.key === Qt.Key_Home) {
                        event.accepted = true
                        currentIndex = 0
                    } else if (event.key === Qt.Key_End) {
                        event.accepted = true
                        currentIndex = model.count - 1
                    }
                }

                delegate: ItemDelegate {
                    id: delegate

                    property var device: model.qtObject

                    width: listDevices.width
                    padding: app.style.smallSpacing
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.ClickFocus
                    onClicked: listDevices.currentIndex = index

                    contentItem: RowLayout {
                        id: row
                        spacing: app.style.smallSpacing

                        Item {
                            implicitWidth: image.height
                            implicitHeight: image.height

                            Image {
                                id: image
                                source: app.enableUSB && connectionUsb.checked ? "qrc:/images/ic_usb_48px.svg"
                                                                                : "qrc:/images/ic_signal_wifi_4_bar_48px.svg"
                                height: app.style.gridUnit
                                sourceSize.height: app.style.gridUnit * app.style.devicePixelRatio
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        BatteryIndicator {
                            device: delegate.device
                            visible: connectionWiFi.checked
                        }
                        // The row layout gives the text what the pictures leave; a width of
                        // its own would overlook the battery picture and run past the row. The
                        // text, shortened to that width, sits in a box of no width of its own, so
                        // that its length never lays out the row again.
                        Item {
                            implicitHeight: rowLabel.implicitHeight
                            Layout.fillWidth: true

                            Text {
                                id: rowLabel
                                objectName: "rowText"
                                width: parent.width
                                font: app.style.font
                                elide: Text.ElideRight
                                // a pixel to spare, so that rounding never lets the text's own
                                // elision cut the serial number's end
                                text: root.rowText(delegate.device, connectionUsb.checked, Math.max(0, width - 1))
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
                    onClicked: root.range.gotoSelectShooterStep()
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: !!root.device && !root.deviceInUse
                    onClicked: {
                        app.connectDevice(root.range, root.device)
                        root.range.gotoSelectTargetStep()
                    }
                }
            }
        }
    }
}
