import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Devices 1.0
import KavriTest.Steps 1.0
import "qrc:/qml/ShootingView"
import "steps.js" as Steps
import "../imports/KavriTest/languages.js" as Languages

KqTestCase {
    id: testCase
    name: "ConfigureHardwareStep"
    width: 1000
    height: 700
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    DeviceFixture {
        id: sensors
    }
    StepFixture {
        id: steps
    }

    Component {
        id: stepComponent
        RangeView_PracticeMode_ConfigureHardwareStep {
            width: testCase.width
            height: testCase.height
        }
    }

    property var range: null
    property var other: null

    function init() {
        while (app.ranges.count < 2)
            app.newRange()
        range = app.ranges.get(0)
        other = app.ranges.get(1)
        steps.setHeldSerial(range.hardware, "")
        steps.setHeldSerial(other.hardware, "")
    }

    function cleanup() {
        steps.setHeldSerial(other.hardware, "")
        sensors.clear()
        app.translations.currentIndex = Languages.languageIndex(app.translations, "en")
        verifyNoWarnings()
    }

    function openStep() {
        var step = createTemporaryObject(stepComponent, testCase, { "range": range })
        verify(step)
        return step
    }

    function wired(properties) {
        var d = sensors.addWired()
        verify(sensors.set(d, "name", "KAVRI QZ"))
        verify(sensors.set(d, "serialNumber", "SN1"))
        verify(sensors.set(d, "initialized", true))
        for (var key in properties)
            verify(sensors.set(d, key, properties[key]), key)
        return d
    }

    function rowText(step, index) {
        var list = Steps.findOne(step, "listDevices")
        tryVerify(function() { return list.itemAtIndex(index) !== null }, 2000)
        return Steps.findOne(list.itemAtIndex(index), "rowText").text
    }

    // First match wins: each row sets its own flag and every flag of a later row.
    function test_status_data() {
        var later = {
            "firmwareStubUpdateAvailable": true, "firmwareStubUpdateVersion": 10,
            "firmwareUpdateVersion": 22, "firmwareWiFiUpdateVersion": 4
        }
        function withLater(flags, inUse) {
            var all = {}
            for (var k in later)
                all[k] = later[k]
            for (var f in flags)
                all[f] = flags[f]
            return { "flags": all, "inUse": inUse }
        }
        return [
            { tag: "unsupported", d: withLater({ "unsupportedHardware": true, "updating": true, "hardwareServiceRequired": true, "firmwareUpgradeRequired": true }, true),
              status: "The device is not supported by this version of software" },
            { tag: "updating", d: withLater({ "updating": true, "updateStatusText": "Writing the firmware to the device", "hardwareServiceRequired": true, "firmwareUpgradeRequired": true }, true),
              status: "Writing the firmware to the device" },
            { tag: "service", d: withLater({ "hardwareServiceRequired": true, "firmwareStubUpgradeRequired": true }, true),
              status: "Service required. Please contact KAVRI tech support" },
            { tag: "stub outdated", d: withLater({ "firmwareStubUpgradeRequired": true }, true),
              status: "The device firmware is outdated. Please update to latest version" },
            { tag: "main outdated", d: withLater({ "firmwareUpgradeRequired": true }, true),
              status: "The device firmware is outdated. Please update to latest version" },
            { tag: "wifi outdated", d: withLater({ "firmwareWiFiUpgradeRequired": true }, true),
              status: "The device firmware is outdated. Please update to latest version" },
            { tag: "in use", d: withLater({}, true), status: "This device is already used in another window" },
            { tag: "stub and wifi update", d: withLater({}, false), status: "Update is available to firmware version 10.22.4" },
            { tag: "main update, stub 65535", d: { "flags": { "firmwareUpdateAvailable": true, "firmwareStubUpdateVersion": 65535, "firmwareStubVersion": 3, "firmwareUpdateVersion": 40 }, "inUse": false },
              status: "Update is available to firmware version 3.40" },
            { tag: "main update, stub 0", d: { "flags": { "firmwareUpdateAvailable": true, "firmwareStubUpdateVersion": 0, "firmwareStubVersion": 3, "firmwareUpdateVersion": 40 }, "inUse": false },
              status: "Update is available to firmware version 3.40" },
            { tag: "nothing", d: { "flags": {}, "inUse": false }, status: "" }
        ]
    }

    function test_status(data) {
        var d = wired(data.d.flags)
        if (data.d.inUse)
            steps.setHeldSerial(other.hardware, "SN1")
        var step = openStep()
        compare(rowText(step, 0), data.status === "" ? "KAVRI QZ (s/n: SN1)" : "KAVRI QZ - " + data.status + " (s/n: SN1)")
    }

    // A sensor's name is shown as it is: a "%1" in it is no placeholder of the row.
    function test_placeholdersInName_data() {
        return [
            { tag: "with a status", name: "QZ %1 %2", flags: { "firmwareUpgradeRequired": true },
              text: "QZ %1 %2 - The device firmware is outdated. Please update to latest version (s/n: SN1)" },
            { tag: "without a status", name: "QZ %1", flags: {}, text: "QZ %1 (s/n: SN1)" }
        ]
    }

    function test_placeholdersInName(data) {
        var d = wired(data.flags)
        verify(sensors.set(d, "name", data.name))
        compare(rowText(openStep(), 0), data.text)
    }

    function test_inUse_data() {
        return [
            { tag: "held elsewhere", initialized: true, held: "SN1", inUse: true },
            { tag: "not started", initialized: false, held: "SN1", inUse: false },
            { tag: "other serial", initialized: true, held: "SN2", inUse: false },
            { tag: "nobody", initialized: true, held: "", inUse: false }
        ]
    }

    function test_inUse(data) {
        var d = wired({ "initialized": data.initialized })
        steps.setHeldSerial(other.hardware, data.held)
        var step = openStep()
        var list = Steps.findOne(step, "listDevices")
        tryCompare(list, "currentIndex", 0)
        compare(step.device, d)
        compare(step.isDeviceInUse(d), data.inUse)
        compare(step.deviceInUse, data.inUse)
        compare(Steps.findOne(step, "continueButton").enabled, !data.inUse)
        compare(rowText(step, 0).indexOf("already used") >= 0, data.inUse)
    }

    function test_noDevices() {
        var step = openStep()
        var label = Steps.findOne(step, "noDevicesLabel")
        compare(label.visible, true)
        compare(label.text, "No devices")
        compare(Steps.findOne(step, "continueButton").enabled, false)
        var d = wired({})
        tryCompare(label, "visible", false)
        var list = Steps.findOne(step, "listDevices")
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        mouseClick(list.itemAtIndex(0))
        compare(step.device, d)
        compare(Steps.findOne(step, "continueButton").enabled, true)
    }

    function test_wifiListIsTheNetworkSearch() {
        wired({})
        var step = openStep()
        mouseClick(Steps.findOne(step, "connectionWiFi"))
        compare(step.deviceList, app.ipDeviceMonitor.devices)
        compare(Steps.findOne(step, "noDevicesLabel").visible, app.ipDeviceMonitor.devices.count === 0)
        mouseClick(Steps.findOne(step, "connectionUsb"))
        compare(step.deviceList, app.devices)
    }

    function test_homeEnd() {
        var first = wired({})
        var second = wired({})
        var third = wired({})
        verify(sensors.set(third, "serialNumber", "SN3"))
        var step = openStep()
        var list = Steps.findOne(step, "listDevices")
        list.forceActiveFocus()
        tryCompare(list, "currentIndex", 0)
        keyClick(Qt.Key_End)
        compare(list.currentIndex, app.devices.count - 1)
        compare(step.device, third)
        keyClick(Qt.Key_Home)
        compare(list.currentIndex, 0)
        compare(step.device, app.devices.get(0))
    }

    // Two sensors of one model whose serial numbers differ only at their ends, in a row too narrow
    // for the whole text (a window of eight at 1280x800, less the Wi-Fi list's battery picture): each
    // row keeps the model's name and the end of its serial number, shortening the status and the
    // serial number's start instead, so the two can be told apart and for what they are.
    function test_serialEndsStayVisible_data() {
        return [
            { tag: "es, a window of eight", language: "es", width: 270, inUse: false },
            { tag: "es, a window of eight, in use", language: "es", width: 316, inUse: true },
            { tag: "en, narrower still", language: "en", width: 200, inUse: false },
            { tag: "en, in use, narrower still", language: "en", width: 200, inUse: true }
        ]
    }

    function test_serialEndsStayVisible(data) {
        app.translations.currentIndex = Languages.languageIndex(app.translations, data.language)
        var serials = ["1a2b3c4d5e6f7a81", "1a2b3c4d5e6f7a92"]
        for (var i = 0; i < serials.length; ++i) {
            var d = sensors.addWireless()
            verify(sensors.set(d, "name", "QZ-W2"))
            verify(sensors.set(d, "serialNumber", serials[i]))
            verify(sensors.set(d, "initialized", true))
        }
        if (data.inUse)
            steps.setHeldSerial(other.hardware, serials[0])
        var step = createTemporaryObject(stepComponent, testCase, { "range": range, "width": data.width })
        verify(step)
        var list = Steps.findOne(step, "listDevices")
        var shown = []
        for (var r = 0; r < serials.length; ++r) {
            tryVerify(function() { return list.itemAtIndex(r) !== null }, 2000)
            var label = Steps.findOne(list.itemAtIndex(r), "rowText")
            waitForRendering(label)
            // the text itself is short enough: the label's own elision, which would cut the end, is not used
            verify(!label.truncated, label.text)
            verify(label.contentWidth <= label.width + 0.5, label.text)
            var end = serials[r].slice(-4)
            verify(label.text.indexOf(end) >= 0, label.text + " keeps " + end)
            verify(label.text.indexOf("QZ-W2 ") === 0, label.text + " keeps the model's name")
            shown.push(label.text)
        }
        verify(shown[0] !== shown[1], shown.join(" | "))
    }
}
