import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Devices 1.0
import "qrc:/qml"
import "panel.js" as Panel

// Runs twice: in qml_diagnostics with the setting "enableForceFirmwareUpdate" off, and in
// qml_diagnosticsforced with it on from the application's start.
KqTestCase {
    id: testCase
    name: "FirmwareUpdate"
    width: 1400
    height: 900
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    DeviceFixture {
        id: sensors
    }

    Component {
        id: panelComponent
        Diagnostics {
            width: testCase.width
            height: testCase.height
        }
    }

    property var panel: null
    readonly property bool forced: app.enableForceFirmwareUpdate

    function openPanel() {
        panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        return panel
    }

    function rowOf(device) {
        var list = Panel.findOne(panel, "deviceList")
        var row = list.itemAtIndex(app.devices.indexOf(device))
        verify(row)
        return row
    }

    function setAll(device, properties) {
        for (var key in properties)
            verify(sensors.set(device, key, properties[key]), key)
    }

    function currentWireless() {
        var device = sensors.addWireless()
        setAll(device, { firmwareStubVersion: 10, firmwareVersion: 22, firmwareWiFiVersion: 4,
                   firmwareStubUpdateVersion: 10, firmwareUpdateVersion: 22, firmwareWiFiUpdateVersion: 4 })
        return device
    }

    function cleanup() {
        sensors.clear()
        panel = null
        verifyNoWarnings()
    }

    function test_settingReadAtStart() {
        compare(app.enableForceFirmwareUpdate, sensors.forceFirmwareUpdateRun)
        verify(!app.debugBuild)
    }

    // A release build shows no service button but "U:FW", and that only with the setting on.
    function test_serviceButtons_data() {
        var wifi = ["deviceSettingsButton", "profilesButton", "wifiModeButton"]
        return [
            { tag: "wired current", wired: true, set: {}, off: [], on: [] },
            { tag: "wired update offered", wired: true, set: { firmwareUpdateAvailable: true },
              off: ["updateButton"], on: ["updateButton"] },
            { tag: "wireless current", wired: false, set: {}, off: wifi, on: wifi.concat(["forceUpdateButton"]) },
            { tag: "wireless main update offered", wired: false, set: { firmwareUpdateAvailable: true },
              off: ["updateButton"].concat(wifi), on: ["updateButton"].concat(wifi) },
            { tag: "wireless stub update offered", wired: false, set: { firmwareStubUpdateAvailable: true },
              off: ["updateButton"].concat(wifi), on: ["updateButton"].concat(wifi).concat(["forceUpdateButton"]) },
            { tag: "wireless unsupported", wired: false, set: { unsupportedHardware: true }, off: [], on: [] },
        ]
    }

    function test_serviceButtons(data) {
        var device = data.wired ? sensors.addWired() : currentWireless()
        setAll(device, data.set)
        openPanel()
        compare(Panel.visibleButtons(rowOf(device)), forced ? data.on : data.off)
    }

    function test_forcedOffer() {
        var device = currentWireless()
        openPanel()
        var row = rowOf(device)
        compare(row.statusText, "Firmware is up to date")
        if (!forced) {
            verify(Panel.visibleButtons(row).indexOf("forceUpdateButton") < 0)
            return
        }
        mouseClick(Panel.findOne(row, "forceUpdateButton"))
        verify(device.firmwareUpdateAvailable)
        var buttons = Panel.visibleButtons(row)
        verify(buttons.indexOf("forceUpdateButton") < 0)
        compare(buttons[0], "updateButton")
        compare(row.statusText, "Update is available to firmware version 10.22.4")
        compare(Panel.findOne(row, "statusValue").text, row.statusText)
    }

    function test_updateView_data() {
        return [
            { tag: "wired", wired: true },
            { tag: "wireless", wired: false },
        ]
    }

    function test_updateView(data) {
        var device = data.wired ? sensors.addWired() : currentWireless()
        sensors.set(device, "firmwareUpdateAvailable", true)
        openPanel()
        var row = rowOf(device)
        mouseClick(Panel.findOne(row, "updateButton"))
        compare(sensors.updateCalls(device), 1)
        var view = Panel.findOne(row, "updateView")
        verify(view)
        compare(Panel.findOne(view, "updateStatusLabel").text, "Starting the firmware update")
        var bar = Panel.findOne(view, "updateProgressBar")
        var filler = Panel.findOne(view, "updateProgressFiller")
        // Progress not known yet: no bar, and the filler keeps the row's extent.
        verify(!bar.visible)
        verify(filler.visible)
        compare(view.width, row.availableWidth)
        verify(filler.width > 0)
        var fillerWidth = filler.width

        sensors.set(device, "updateProgress", 0)
        verify(bar.visible)
        verify(!filler.visible)
        compare(bar.value, 0)
        compare(bar.position, 0)
        tryCompare(bar, "width", fillerWidth)

        sensors.set(device, "updateStatusText", "Writing the firmware to the device")
        sensors.set(device, "updateProgress", 0.5)
        compare(Panel.findOne(view, "updateStatusLabel").text, "Writing the firmware to the device")
        compare(bar.value, 0.5)

        sensors.set(device, "updateProgress", -1)
        verify(!bar.visible)
        verify(filler.visible)
        compare(view.width, row.availableWidth)

        sensors.set(device, "updateStatusText", "Firmware update has failed")
        compare(Panel.findOne(view, "updateStatusLabel").text, "Firmware update has failed")
    }

    // The built-in images are placeholders: the real driver never offers to write one.
    function test_realDriverPlaceholder() {
        verify(sensors.startSimulator(), "the simulator could not bind 127.0.0.2")
        var device = sensors.connectSimulator()
        tryCompare(device, "initialized", true, 10000)
        tryVerify(function() { return sensors.synchronised(device) }, 10000)
        openPanel()
        var row = rowOf(device)
        compare(row.statusText, "Firmware is up to date")
        var buttons = Panel.visibleButtons(row)
        verify(buttons.indexOf("updateButton") < 0)
        compare(buttons.indexOf("forceUpdateButton") >= 0, forced)
        if (!forced)
            return
        var logged = app.log.items.count
        mouseClick(Panel.findOne(row, "forceUpdateButton"))
        verify(!device.firmwareUpdateAvailable)
        verify(Panel.visibleButtons(row).indexOf("updateButton") < 0)
        verify(Panel.visibleButtons(row).indexOf("forceUpdateButton") >= 0)
        compare(app.log.items.count, logged + 1)
        var entry = app.log.items.get(logged)
        compare(entry.message, "No firmware image for this sensor is built into the program")
        compare(entry.levelName, "Warning")
    }
}
