import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "shared"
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

    function wiredVersionText(d) {
        var stub = Firmware.isNumberedStub(d.firmwareStubVersion) ? d.firmwareStubVersion + "." : "0."
        return stub + d.firmwareVersion + (d.firmwareMinorVersion !== 0 ? "." + d.firmwareMinorVersion : "")
    }

    function wirelessVersionText(d) {
        var stub = Firmware.isNumberedStub(d.firmwareStubVersion) ? "" + d.firmwareStubVersion : "0"
        return stub + "." + d.firmwareVersion + "." + d.firmwareWiFiVersion
                + (d.firmwareMinorVersion !== 0 ? " (" + d.firmwareMinorVersion + ")" : "")
    }

    // The sensor's access point takes four decimal groups, the last one 1. The driver parses the
    // text as a host address, which reads "10.1" as 10.0.0.1 and "010.10.10.1" as octal 8.10.10.1,
    // so anything else would set an address the user never typed.
    function isAccessPointAddress(text) {
        return /^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3}1$/.test(text)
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
            clip: true
            focus: true
            activeFocusOnTab: true
            highlightFollowsCurrentItem: false
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollIndicator.vertical: ScrollIndicator {
                active: true
            }

            highlight: Item {
                x: listview.currentItem ? listview.currentItem.x : 0
                y: listview.currentItem ? listview.currentItem.y : 0
                width: listview.currentItem ? listview.currentItem.width : 0
                height: listview.currentItem ? listview.currentItem.height : 0
            }

            Label {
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
                width: listview.width
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.ClickFocus
                onClicked: listview.currentIndex = index

                contentItem: Loader {
                    objectName: "deviceView"

                    property Component componentStub: Component {
                        RowLayout {
                            objectName: "updateView"
                            width: deviceItem.availableWidth
                            spacing: app.style.largeSpacing

                            Label {
                                text: qsTr("Update status")
                            }

                            Label {
                                objectName: "updateStatusLabel"
                                text: deviceItem.statusText
                            }

                            ProgressBar {
                                objectName: "updateProgressBar"
                                value: deviceItem.device.updateProgress
                                visible: deviceItem.device.updateProgress >= 0
                                Layout.fillWidth: true
                            }

                            Item {
                                objectName: "updateProgressFiller"
                                height: 1
                                visible: deviceItem.device.updateProgress < 0
                                Layout.fillWidth: true
                            }
                        }
                    }

                    property Component componentInfo: Component {
                        GridLayout {
                            objectName: "infoView"
                            width: deviceItem.availableWidth
                            columns: 2
                            rowSpacing: app.style.smallSpacing
                            columnSpacing: app.style.largeSpacing

                            Label {
                                text: qsTr("Device model")
                            }
                            Label {
                                objectName: "nameValue"
                                text: deviceItem.device.name
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Serial number")
                            }
                            Label {
                                objectName: "serialValue"
                                text: deviceItem.device.serialNumber
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Hardware version")
                            }
                            Label {
                                objectName: "hardwareValue"
                                text: deviceItem.device.hardwareVersion
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Firmware version")
                            }
                            Label {
                                objectName: "firmwareValue"
                                text: panel.wiredVersionText(deviceItem.device)
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Status")
                            }
                            Label {
                                objectName: "statusValue"
                                text: deviceItem.statusText
                                Layout.fillWidth: true
                            }

                            RowLayout {
                                objectName: "buttonRow"
                                spacing: app.style.smallSpacing
                                Layout.columnSpan: 2

                                Button {
                                    objectName: "updateButton"
                                    text: qsTr("Update")
                                    highlighted: true
                                    visible: (deviceItem.device.firmwareStubUpdateAvailable
                                              || deviceItem.device.firmwareUpdateAvailable)
                                             && !deviceItem.device.unsupportedHardware
                                    onClicked: deviceItem.device.updateFirmware()
                                }

                                Button {
                                    objectName: "forceUpdateButton"
                                    text: "D:UPDATE"
                                    highlighted: true
                                    visible: app.debugBuild && !deviceItem.device.unsupportedHardware
                                             && !deviceItem.device.firmwareUpdateAvailable
                                    onClicked: deviceItem.device.forceFirmwareUpdateAvailable()
                                }
                            }
                        }
                    }

                    property Component componentInfoQZW: Component {
                        GridLayout {
                            objectName: "infoViewQZW"
                            width: deviceItem.availableWidth
                            columns: 2
                            rowSpacing: app.style.smallSpacing
                            columnSpacing: app.style.largeSpacing

                            Label {
                                text: qsTr("Device model")
                            }
                            Label {
                                objectName: "nameValue"
                                text: deviceItem.device.name
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Serial number")
                            }
                            Label {
                                objectName: "serialValue"
                                text: deviceItem.device.serialNumber
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Hardware version")
                            }
                            Label {
                                objectName: "hardwareValue"
                                text: deviceItem.device.hardwareVersion
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Firmware version")
                            }
                            Label {
                                objectName: "firmwareValue"
                                text: panel.wirelessVersionText(deviceItem.device)
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("MAC address")
                            }
                            Label {
                                objectName: "macValue"
                                text: deviceItem.device.macAddress
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Status")
                            }
                            Label {
                                objectName: "statusValue"
                                text: deviceItem.statusText
                                Layout.fillWidth: true
                            }

                            RowLayout {
                                objectName: "buttonRow"
                                spacing: app.style.smallSpacing
                                Layout.columnSpan: 2

                                Button {
                                    objectName: "updateButton"
                                    text: qsTr("Update")
                                    highlighted: true
                                    visible: (deviceItem.device.firmwareStubUpdateAvailable
                                              || deviceItem.device.firmwareUpdateAvailable
                                              || deviceItem.device.firmwareWiFiUpdateAvailable)
                                             && !deviceItem.device.unsupportedHardware
                                    onClicked: deviceItem.device.updateFirmware()
                                }

                                Button {
                                    objectName: "deviceSettingsButton"
                                    text: qsTr("Device Settings")
                                    visible: !deviceItem.device.unsupportedHardware && !deviceItem.device.firmwareUpgradeRequired
                                    onClicked: deviceItem.configureMode = "ap"
                                }

                                Button {
                                    objectName: "profilesButton"
                                    text: qsTr("Wi-Fi Profiles")
                                    visible: !deviceItem.device.unsupportedHardware && !deviceItem.device.firmwareUpgradeRequired
                                    onClicked: deviceItem.configureMode = "profiles"
                                }

                                Button {
                                    objectName: "wifiModeButton"
                                    text: qsTr("Wi-Fi Mode")
                                    visible: !deviceItem.device.unsupportedHardware && !deviceItem.device.firmwareUpgradeRequired
                                    onClicked: deviceItem.configureMode = "wifiMode"
                                }

                                Button {
                                    objectName: "forceUpdateButton"
                                    text: "U:FW"
                                    highlighted: true
                                    visible: (app.debugBuild || app.enableForceFirmwareUpdate)
                                             && !deviceItem.device.unsupportedHardware
                                             && !deviceItem.device.firmwareUpdateAvailable
                                    onClicked: deviceItem.device.forceFirmwareUpdateAvailable()
                                }

                                Button {
                                    objectName: "rebootButton"
                                    text: "REBOOT"
                                    highlighted: true
                                    visible: app.debugBuild && !deviceItem.device.unsupportedHardware
                                    onClicked: deviceItem.device.reboot()
                                }

                                Button {
                                    objectName: "powerOffButton"
                                    text: "POWER OFF"
                                    highlighted: true
                                    visible: app.debugBuild && !deviceItem.device.unsupportedHardware
                                    onClicked: deviceItem.device.powerOff()
                                }
                            }
                        }
                    }

                    property Component componentConfigureAP: Component {
                        GridLayout {
                            objectName: "accessPointView"

                            property string prevPassword: deviceItem.device.getPasswordText()
                            property string password: prevPassword
                            property int prevChannel: deviceItem.device.getAccessPointChannel()
                            property int channel: prevChannel
                            // A reported channel outside 1..11 shows at the nearer bound; that
                            // clamp is not the user's change and is never written back.
                            readonly property int shownChannel: Math.max(1, Math.min(11, prevChannel))
                            property string prevIP: deviceItem.device.getAccessPointIP()
                            property string ip: prevIP
                            property bool isChanged: password !== prevPassword || channel !== shownChannel
                                                     || ip !== prevIP
                            property bool isValid: (password.length === 0 || password.length >= 8)
                                                   && password.length <= 64 && panel.isAccessPointAddress(ip)

                            width: deviceItem.availableWidth
                            columns: 2
                            rowSpacing: app.style.smallSpacing
                            columnSpacing: app.style.largeSpacing

                            Label {
                                text: qsTr("Device Settings")
                                font.weight: Font.DemiBold
                                Layout.columnSpan: 2
                            }

                            Label {
                                text: qsTr("Default SSID")
                            }
                            Label {
                                objectName: "defaultSsidValue"
                                text: deviceItem.device.accessPointSSIDText
                                      + (deviceItem.device.accessPointSSIDText === deviceItem.device.SSIDText
                                         ? " - Connected" : "")
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Password")
                            }
                            TextField {
                                objectName: "passwordField"
                                text: password
                                echoMode: TextInput.Password
                                passwordMaskDelay: 250
                                maximumLength: 64
                                validator: RegExpValidator {
                                    regExp: /^[a-zA-Z0-9]{8,64}$/
                                }
                                Layout.fillWidth: true
                                onTextEdited: password = text
                            }

                            Label {
                                text: qsTr("Channel")
                            }
                            SpinBox {
                                objectName: "channelSpinBox"
                                from: 1
                                to: 11
                                value: channel
                                onValueChanged: channel = value
                            }

                            Label {
                                text: qsTr("IP Address")
                            }
                            TextField {
                                objectName: "addressField"
                                text: ip
                                validator: RegExpValidator {
                                    regExp: /^((?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\.){0,3}(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])$/
                                }
                                Layout.fillWidth: true
                                onTextEdited: ip = text
                            }

                            RowLayout {
                                spacing: app.style.smallSpacing
                                Layout.columnSpan: 2

                                Button {
                                    objectName: "okButton"
                                    text: qsTr("Ok")
                                    enabled: isChanged && isValid
                                    onClicked: {
                                        if (password !== prevPassword)
                                            deviceItem.device.setPassword(password)
                                        if (channel !== shownChannel)
                                            deviceItem.device.setAccessPointChannel(channel)
                                        if (ip !== prevIP)
                                            deviceItem.device.setAccessPointIP(ip)
                                        deviceItem.configureMode = ""
                                    }
                                }

                                Button {
                                    objectName: "cancelButton"
                                    text: qsTr("Cancel")
                                    onClicked: deviceItem.configureMode = ""
                                }
                            }
                        }
                    }

                    property Component componentConfigureWlanProfiles: Component {
                        ColumnLayout {
                            objectName: "profilesView"
                            width: deviceItem.availableWidth
                            spacing: app.style.smallSpacing

                            Label {
                                text: qsTr("Wi-Fi Profiles")
                                font.weight: Font.DemiBold
                            }

                            Repeater {
                                model: deviceItem.device.wlanProfiles

                                RowLayout {
                                    objectName: "profileRow"

                                    readonly property string profileName: model.ssidText

                                    spacing: app.style.smallSpacing

                                    Label {
                                        objectName: "profileName"
                                        text: profileName
                                        font.bold: profileName === deviceItem.device.SSIDText
                                        Layout.minimumWidth: app.style.gridUnit * 20
                                    }

                                    Item {
                                        implicitWidth: image.height
                                        implicitHeight: image.height

                                        Image {
                                            id: image
                                            objectName: "lockImage"
                                            source: "qrc:/images/ic_lock_48px.svg"
                                            height: app.style.gridUnit
                                            fillMode: Image.PreserveAspectFit
                                            sourceSize.height: app.style.gridUnit * app.style.devicePixelRatio
                                            visible: model.secure
                                        }
                                    }

                                    // Deleting cannot be undone from here (the password is gone
                                    // with the profile), so it asks first.
                                    ButtonWithConfirmPopup {
                                        objectName: "deleteButton"
                                        text: qsTr("Delete")
                                        message: qsTr("Delete the Wi-Fi profile \"%1\"?").arg(profileName)
                                        onAccepted: deviceItem.device.deleteWlanProfile(model.ssid)
                                    }
                                }
                            }

                            RowLayout {
                                spacing: app.style.smallSpacing

                                Button {
                                    objectName: "closeButton"
                                    text: qsTr("Close")
                                    onClicked: deviceItem.configureMode = ""
                                }

                                Button {
                                    objectName: "addButton"
                                    text: qsTr("Add")
                                    onClicked: deviceItem.configureMode = "addProfile"
                                }
                            }
                        }
                    }

                    property Component componentConfigureAddWlanProfile: Component {
                        GridLayout {
                            objectName: "addProfileView"

                            property string ssid: ""
                            property string password: ""
                            property int ssidLength: app.countUtf8Bytes(ssid)
                            property int passwordLength: app.countUtf8Bytes(password)
                            property bool isValid: ssidLength > 0 && ssidLength <= 32
                                                   && (passwordLength === 0 || passwordLength >= 8)
                                                   && passwordLength <= 64

                            width: deviceItem.availableWidth
                            columns: 2
                            rowSpacing: app.style.smallSpacing
                            columnSpacing: app.style.largeSpacing

                            Label {
                                text: qsTr("New Wi-Fi Profile")
                                font.weight: Font.DemiBold
                                Layout.columnSpan: 2
                            }

                            Label {
                                text: qsTr("SSID")
                            }
                            TextField {
                                objectName: "ssidField"
                                text: ssid
                                Layout.fillWidth: true
                                onTextEdited: ssid = text
                            }

                            Label {
                                text: qsTr("Password")
                            }
                            TextField {
                                objectName: "passwordField"
                                text: password
                                echoMode: TextInput.Password
                                passwordMaskDelay: 250
                                maximumLength: 64
                                Layout.fillWidth: true
                                onTextEdited: password = text
                            }

                            RowLayout {
                                spacing: app.style.smallSpacing
                                Layout.columnSpan: 2

                                Button {
                                    objectName: "okButton"
                                    text: qsTr("Ok")
                                    enabled: isValid
                                    onClicked: {
                                        deviceItem.device.addWlanProfile(ssid, password)
                                        deviceItem.configureMode = "profiles"
                                    }
                                }

                                Button {
                                    objectName: "cancelButton"
                                    text: qsTr("Cancel")
                                    onClicked: deviceItem.configureMode = "profiles"
                                }
                            }
                        }
                    }

                    property Component componentConfigureWifiMode: Component {
                        ColumnLayout {
                            objectName: "wifiModeView"

                            property int prevWifiMode: deviceItem.device.wifiMode
                            property int wifiMode: prevWifiMode
                            property bool isChanged: wifiMode !== prevWifiMode
                            property bool isValid: wifiMode === 1 || wifiMode === 2

                            width: deviceItem.availableWidth
                            spacing: app.style.smallSpacing

                            Label {
                                text: qsTr("Device Wi-Fi Mode")
                                font.bold: true
                            }

                            RadioButton {
                                objectName: "routerModeButton"
                                text: qsTr("Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)")
                                checked: wifiMode === 1
                                Layout.fillWidth: true
                                onClicked: wifiMode = 1
                            }

                            RadioButton {
                                objectName: "directModeButton"
                                text: qsTr("Enable direct Wi-Fi connection to '%1' wireless network").arg(
                                          deviceItem.device.accessPointSSIDText)
                                checked: wifiMode === 2
                                Layout.fillWidth: true
                                onClicked: wifiMode = 2
                            }

                            RowLayout {
                                spacing: app.style.smallSpacing

                                Button {
                                    objectName: "okButton"
                                    text: qsTr("Ok")
                                    enabled: isChanged && isValid
                                    onClicked: {
                                        deviceItem.device.setWifiMode(wifiMode)
                                        deviceItem.configureMode = ""
                                    }
                                }

                                Button {
                                    objectName: "cancelButton"
                                    text: qsTr("Cancel")
                                    onClicked: deviceItem.configureMode = ""
                                }
                            }
                        }
                    }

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
            clip: true
            focus: true
            activeFocusOnTab: true
            highlightFollowsCurrentItem: false
            Layout.fillWidth: true
            Layout.fillHeight: true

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

                contentItem: RowLayout {
                    id: layout
                    width: item2.availableWidth
                    spacing: app.style.largeSpacing

                    Label {
                        id: timeLabel
                        objectName: "timeLabel"
                        text: Qt.formatTime(item2.logitem.dateTime, "hh:mm:ss")
                    }

                    Label {
                        objectName: "messageLabel"
                        text: item2.logitem.message
                        wrapMode: Text.WordWrap
                        color: item2.logitem.level === EventLogItem.Info
                               ? "black" : item2.logitem.level === EventLogItem.Warning ? "blue" : "red"
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
