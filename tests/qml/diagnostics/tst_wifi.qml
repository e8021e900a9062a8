import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Devices 1.0
import "qrc:/qml"
import "panel.js" as Panel

// The Wi-Fi set-up against a real wireless driver on a network link to the sensor simulator: what
// the views send is read back from the simulated sensor.
KqTestCase {
    id: testCase
    name: "WifiSetup"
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
    property var device: null
    property var row: null

    // Starts the simulator (prepare(sensors) may change its Wi-Fi first), links a real driver to
    // it, waits for its first synchronisation and shows the panel.
    function connect(prepare) {
        verify(sensors.startSimulator(), "the simulator could not bind 127.0.0.2")
        if (prepare)
            prepare()
        device = sensors.connectSimulator()
        tryCompare(device, "initialized", true, 10000)
        waitSynchronised()
        sensors.clearRequests()
        panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        row = Panel.findOne(panel, "deviceList").itemAtIndex(app.devices.indexOf(device))
        verify(row)
    }

    function waitSynchronised() {
        tryVerify(function() { return sensors.synchronised(device) }, 10000, "synchronisation")
    }

    function view(name) {
        return Panel.findOne(row, name)
    }

    function open(button, viewName) {
        mouseClick(view(button))
        var v = view(viewName)
        verify(v, viewName)
        return v
    }

    // What a user's edit does to a field: its text, then the edit signal the view listens to.
    function edit(field, text) {
        field.text = text
        field.textEdited()
    }

    function repeat(text, times) {
        var out = ""
        for (var i = 0; i < times; ++i)
            out += text
        return out
    }

    function cleanup() {
        sensors.clear()
        panel = null
        device = null
        row = null
        verifyNoWarnings()
    }

    function test_information() {
        connect()
        compare(Panel.findOne(row, "infoViewQZW") !== null, true)
        compare(view("macValue").text, "a0:b1:c2:d3:e4:f5")
        // Stub 10, main 22, the module's own number, minor 3 in parentheses.
        verify(/^10\.22\.\d+ \(3\)$/.test(view("firmwareValue").text), view("firmwareValue").text)
        compare(view("serialValue").text, "0a1b2c3d4e5f6071")
    }

    function test_accessPointAtOpening() {
        connect()
        var ap = open("deviceSettingsButton", "accessPointView")
        verify(!Panel.findOne(ap, "okButton").enabled)
        compare(Panel.findOne(ap, "channelSpinBox").value, 6)
        compare(Panel.findOne(ap, "addressField").text, "192.168.4.1")
        var password = Panel.findOne(ap, "passwordField")
        compare(password.echoMode, TextInput.Password)
        compare(password.text, "aiming-sensor-pw")
        verify(password.displayText.indexOf("aiming") < 0)
        compare(view("defaultSsidValue").text, "QZW-4E5F")
        mouseClick(Panel.findOne(ap, "cancelButton"))
        verify(view("infoViewQZW"))
        compare(sensors.writtenRequests(), [])
    }

    function test_channelAlone() {
        connect()
        var ap = open("deviceSettingsButton", "accessPointView")
        var spin = Panel.findOne(ap, "channelSpinBox")
        spin.increase()
        compare(spin.value, 7)
        verify(Panel.findOne(ap, "okButton").enabled)
        mouseClick(Panel.findOne(ap, "okButton"))
        verify(view("infoViewQZW"))
        tryVerify(function() { return sensors.simulatorChannel() === 7 }, 10000)
        waitSynchronised()
        compare(sensors.writtenRequests(), [0x59])
        compare(sensors.simulatorPassword(), "aiming-sensor-pw")
        compare(sensors.simulatorAddress(), "192.168.4.1")
    }

    function test_password_data() {
        return [
            { tag: "empty", password: "", valid: true },
            { tag: "7 characters", password: "abc1234", valid: false },
            { tag: "8 characters", password: "abcd1234", valid: true },
            { tag: "64 characters", password: repeat("a1B2", 16), valid: true },
        ]
    }

    function test_password(data) {
        connect()
        var ap = open("deviceSettingsButton", "accessPointView")
        edit(Panel.findOne(ap, "passwordField"), data.password)
        var ok = Panel.findOne(ap, "okButton")
        compare(ok.enabled, data.valid)
        if (!data.valid)
            return
        mouseClick(ok)
        tryVerify(function() { return sensors.simulatorPassword() === data.password }, 10000)
        waitSynchronised()
        compare(sensors.writtenRequests(), [0x58])
    }

    // The driver parses the address as a host address: only four plain decimal groups ending in 1
    // mean what the user typed ("10.1" would be 10.0.0.1, "010.10.10.1" octal 8.10.10.1).
    function test_address_data() {
        return [
            { tag: "10.10.10.1", address: "10.10.10.1", valid: true },
            { tag: "10.10.10.11", address: "10.10.10.11", valid: false },
            { tag: "10.10.10.10", address: "10.10.10.10", valid: false },
            { tag: "10.1", address: "10.1", valid: false },
            { tag: "010.10.10.1", address: "010.10.10.1", valid: false },
            { tag: "10.10.010.1", address: "10.10.010.1", valid: false },
            { tag: "255.255.255.1", address: "255.255.255.1", valid: true },
        ]
    }

    function test_address(data) {
        connect()
        var ap = open("deviceSettingsButton", "accessPointView")
        var field = Panel.findOne(ap, "addressField")
        // Each of them can be typed: the field's own validator lets them through.
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < data.address.length; ++i)
            keyClick(data.address.charAt(i))
        compare(field.text, data.address)
        var ok = Panel.findOne(ap, "okButton")
        compare(ok.enabled, data.valid)
        if (!data.valid)
            return
        mouseClick(ok)
        tryVerify(function() { return sensors.simulatorAddress() === data.address }, 10000)
        waitSynchronised()
        compare(sensors.writtenRequests(), [0x5A])
    }

    // A channel outside 1..11 shows clamped; that alone is no change, and a change of something
    // else leaves the sensor's channel as it is.
    function test_reportedChannelOutOfRange() {
        connect(function() { sensors.setSimulatorChannel(13) })
        var ap = open("deviceSettingsButton", "accessPointView")
        compare(Panel.findOne(ap, "channelSpinBox").value, 11)
        var ok = Panel.findOne(ap, "okButton")
        verify(!ok.enabled)
        edit(Panel.findOne(ap, "passwordField"), "changed99")
        verify(ok.enabled)
        mouseClick(ok)
        tryVerify(function() { return sensors.simulatorPassword() === "changed99" }, 10000)
        waitSynchronised()
        compare(sensors.writtenRequests(), [0x58])
        compare(sensors.simulatorChannel(), 13)
    }

    // Lengths count UTF-8 bytes, as the sensor stores them.
    function test_newProfileLimits_data() {
        return [
            { tag: "SSID of 11 three-byte characters", ssid: repeat("\u20ac", 11), password: "", valid: false },
            { tag: "SSID of 32 bytes", ssid: repeat("s", 32), password: "", valid: true },
            { tag: "SSID of 33 bytes", ssid: repeat("s", 33), password: "", valid: false },
            { tag: "empty SSID", ssid: "", password: "password", valid: false },
            { tag: "password of 64 two-byte characters", ssid: "home", password: repeat("\u00e9", 64), valid: false },
            { tag: "password of 32 two-byte characters", ssid: "home", password: repeat("\u00e9", 32), valid: true },
            { tag: "password of 7 bytes", ssid: "home", password: "1234567", valid: false },
            { tag: "open network", ssid: "home", password: "", valid: true },
        ]
    }

    function test_newProfileLimits(data) {
        connect()
        open("profilesButton", "profilesView")
        var add = open("addButton", "addProfileView")
        edit(Panel.findOne(add, "ssidField"), data.ssid)
        edit(Panel.findOne(add, "passwordField"), data.password)
        compare(Panel.findOne(add, "okButton").enabled, data.valid)
    }

    function test_addProfile_data() {
        return [
            { tag: "open", ssid: "cafe", password: "", listed: "cafe", lock: false },
            { tag: "secured", ssid: "home net", password: "homepass1", listed: "home net*", lock: true },
        ]
    }

    function test_addProfile(data) {
        connect()
        open("profilesButton", "profilesView")
        var add = open("addButton", "addProfileView")
        edit(Panel.findOne(add, "ssidField"), data.ssid)
        edit(Panel.findOne(add, "passwordField"), data.password)
        mouseClick(Panel.findOne(add, "okButton"))
        var profiles = view("profilesView")
        verify(profiles)
        tryCompare(device.wlanProfiles, "count", 1, 10000)
        compare(sensors.simulatorProfiles(), [data.listed])
        var rows = Panel.findAll(profiles, "profileRow")
        compare(rows.length, 1)
        compare(Panel.findOne(rows[0], "profileName").text, data.ssid)
        compare(Panel.findOne(rows[0], "lockImage").visible, data.lock)
    }

    // "Delete" asks first; only the accept button deletes.
    function test_deleteProfile_data() {
        return [
            { tag: "cancel", answer: "Cancel", left: ["home*", "office"] },
            { tag: "escape", answer: "", left: ["home*", "office"] },
            { tag: "delete", answer: "Delete", left: ["office"] },
        ]
    }

    function test_deleteProfile(data) {
        connect(function() {
            sensors.addSimulatorProfile("home", "homepass1")
            sensors.addSimulatorProfile("office", "")
        })
        var profiles = open("profilesButton", "profilesView")
        var rows = Panel.findAll(profiles, "profileRow")
        compare(rows.length, 2)
        var button = Panel.findOne(rows[0], "deleteButton")
        mouseClick(button)
        var popup = button.popup
        verify(popup)
        tryCompare(popup, "opened", true)
        verify(popup.message.indexOf("home") >= 0)
        compare(device.wlanProfiles.count, 2)
        if (data.answer === "")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(Panel.findText(popup.contentItem, data.answer))
        tryCompare(popup, "visible", false)
        tryVerify(function() { return sensors.synchronised(device) }, 10000)
        tryCompare(device.wlanProfiles, "count", data.left.length, 10000)
        compare(sensors.simulatorProfiles(), data.left)
        compare(Panel.findAll(view("profilesView"), "profileRow").length, data.left.length)
    }

    function test_wifiMode_data() {
        return [
            { tag: "router", pick: "routerModeButton", mode: 1, changed: true },
            { tag: "same mode", pick: "directModeButton", mode: 2, changed: false },
        ]
    }

    function test_wifiMode(data) {
        connect()
        var modeView = open("wifiModeButton", "wifiModeView")
        var direct = Panel.findOne(modeView, "directModeButton")
        verify(direct.checked)
        compare(direct.text, "Enable direct Wi-Fi connection to 'QZW-4E5F' wireless network")
        var ok = Panel.findOne(modeView, "okButton")
        verify(!ok.enabled)
        mouseClick(Panel.findOne(modeView, data.pick))
        compare(ok.enabled, data.changed)
        if (!data.changed)
            return
        mouseClick(ok)
        verify(view("infoViewQZW"))
        tryVerify(function() { return sensors.simulatorMode() === data.mode }, 10000)
        compare(device.wifiMode, data.mode)
    }

    // The network the sensor uses is marked: its own access point, or one of its profiles.
    function test_connectedMarks_data() {
        return [
            { tag: "own network", mode: 2, joined: "", connected: true, bold: [false, false] },
            { tag: "router home", mode: 1, joined: "home", connected: false, bold: [true, false] },
            { tag: "router elsewhere", mode: 1, joined: "elsewhere", connected: false, bold: [false, false] },
        ]
    }

    function test_connectedMarks(data) {
        connect(function() {
            sensors.setSimulatorMode(data.mode, data.joined)
            sensors.addSimulatorProfile("home", "homepass1")
            sensors.addSimulatorProfile("office", "")
        })
        // The driver reads no network name in the sensor's own mode: set it as a sensor would report it.
        if (data.connected)
            sensors.set(device, "SSID", "QZW-4E5F")
        var ap = open("deviceSettingsButton", "accessPointView")
        compare(Panel.findOne(ap, "defaultSsidValue").text, data.connected ? "QZW-4E5F - Connected" : "QZW-4E5F")
        mouseClick(Panel.findOne(ap, "cancelButton"))
        var profiles = open("profilesButton", "profilesView")
        var rows = Panel.findAll(profiles, "profileRow")
        compare(rows.length, 2)
        for (var i = 0; i < rows.length; ++i) {
            compare(Panel.findOne(rows[i], "profileName").font.bold, data.bold[i], "profile " + i)
            compare(Panel.findOne(rows[i], "lockImage").visible, i === 0)
        }
    }

    // Wi-Fi passwords stay out of the log view and the event log, and their fields stay masked.
    function test_passwordsStayPrivate() {
        connect()
        var ap = open("deviceSettingsButton", "accessPointView")
        var field = Panel.findOne(ap, "passwordField")
        edit(field, "Apsecret42")
        verify(field.displayText.indexOf("Apsecret42") < 0)
        mouseClick(Panel.findOne(ap, "okButton"))
        open("profilesButton", "profilesView")
        var add = open("addButton", "addProfileView")
        edit(Panel.findOne(add, "ssidField"), "secured")
        var profilePassword = Panel.findOne(add, "passwordField")
        edit(profilePassword, "Profilesecret7")
        compare(profilePassword.echoMode, TextInput.Password)
        verify(profilePassword.displayText.indexOf("Profilesecret7") < 0)
        mouseClick(Panel.findOne(add, "okButton"))
        tryCompare(device.wlanProfiles, "count", 1, 10000)
        waitSynchronised()
        compare(sensors.simulatorPassword(), "Apsecret42")
        // Something logged after the writes, so the log view holds every entry up to them.
        app.log.info("after the Wi-Fi writes")
        for (var i = 0; i < app.log.items.count; ++i) {
            var message = app.log.items.get(i).message
            verify(message.indexOf("Apsecret42") < 0, message)
            verify(message.indexOf("Profilesecret7") < 0, message)
        }
        var log = Panel.findOne(panel, "logList")
        for (i = 0; i < log.count; ++i) {
            var logRow = log.itemAtIndex(i)
            if (!logRow)
                continue
            var text = Panel.findOne(logRow, "messageLabel").text
            verify(text.indexOf("Apsecret42") < 0 && text.indexOf("Profilesecret7") < 0, text)
        }
    }
}
