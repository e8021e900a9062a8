import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Devices 1.0
import "qrc:/qml"
import "panel.js" as Panel

KqTestCase {
    id: testCase
    name: "DeviceList"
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

    function openPanel() {
        panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        return panel
    }

    function rowOf(device) {
        var list = Panel.findOne(panel, "deviceList")
        var index = app.devices.indexOf(device)
        verify(index >= 0)
        tryVerify(function() { return list.itemAtIndex(index) !== null }, 2000, "row " + index)
        return list.itemAtIndex(index)
    }

    function setAll(device, properties) {
        for (var key in properties)
            verify(sensors.set(device, key, properties[key]), key)
    }

    function cleanup() {
        sensors.clear()
        panel = null
        verifyNoWarnings()
    }

    function test_noDevices() {
        openPanel()
        compare(app.devices.count, 0)
        var label = Panel.findOne(panel, "noDevicesLabel")
        var list = Panel.findOne(panel, "deviceList")
        verify(label.visible)
        compare(label.text, "No devices connected")
        // Centred in the list area, not in the list's content.
        compare(label.parent, list)
        fuzzyCompare(label.x + label.width / 2, list.width / 2, 1)
        fuzzyCompare(label.y + label.height / 2, list.height / 2, 1)
        var device = sensors.addWired()
        verify(!label.visible)
        sensors.clear()
        verify(label.visible)
    }

    // First match wins: a running update, an open configuration view, the wireless product.
    function test_viewChoice_data() {
        return [
            { tag: "product unknown", product: 0, updating: false, mode: "", view: "infoView" },
            { tag: "wired 0x1F01", product: 0x1F01, updating: false, mode: "", view: "infoView" },
            { tag: "wired 0x00FF", product: 0x00FF, updating: false, mode: "", view: "infoView" },
            { tag: "wireless", product: 0x2017, updating: false, mode: "", view: "infoViewQZW" },
            { tag: "wireless updating", product: 0x2017, updating: true, mode: "", view: "updateView" },
            { tag: "access point", product: 0x2017, updating: false, mode: "ap", view: "accessPointView" },
            { tag: "profiles", product: 0x2017, updating: false, mode: "profiles", view: "profilesView" },
            { tag: "new profile", product: 0x2017, updating: false, mode: "addProfile", view: "addProfileView" },
            { tag: "wifi mode", product: 0x2017, updating: false, mode: "wifiMode", view: "wifiModeView" },
            { tag: "update over a view", product: 0x2017, updating: true, mode: "ap", view: "updateView" },
        ]
    }

    function test_viewChoice(data) {
        var device = sensors.addWireless()
        setAll(device, { hardwareProduct: data.product, updating: data.updating })
        openPanel()
        var row = rowOf(device)
        row.configureMode = data.mode
        verify(Panel.findOne(row, data.view), data.view)
        if (!data.updating)
            return
        // The configuration view comes back, built anew, when the update ends.
        sensors.set(device, "updating", false)
        verify(!Panel.findOne(row, "updateView"))
        compare(row.configureMode, data.mode)
        verify(Panel.findOne(row, data.mode === "ap" ? "accessPointView" : "infoViewQZW"))
    }

    function test_switchToWireless() {
        var device = sensors.addWireless()
        sensors.set(device, "hardwareProduct", 0)
        openPanel()
        var row = rowOf(device)
        verify(Panel.findOne(row, "infoView"))
        sensors.set(device, "hardwareProduct", 0x2017)
        verify(!Panel.findOne(row, "infoView"))
        verify(Panel.findOne(row, "infoViewQZW"))
    }

    function test_statusLine_data() {
        var unsupported = "The device is not supported by this version of software"
        var service = "Service required. Please contact KAVRI tech support"
        return [
            { tag: "unsupported first", wired: false,
              set: { unsupportedHardware: true, hardwareServiceRequired: true, firmwareUpdateAvailable: true },
              status: unsupported },
            { tag: "service before update", wired: false,
              set: { hardwareServiceRequired: true, updating: true, updateStatusText: "Erasing the flash memory" },
              status: service },
            { tag: "running update", wired: true,
              set: { updating: true, updateStatusText: "Erasing the flash memory", firmwareUpdateAvailable: true },
              status: "Erasing the flash memory" },
            { tag: "wireless 10.22.4", wired: false,
              set: { firmwareUpdateAvailable: true, firmwareStubUpdateVersion: 10, firmwareUpdateVersion: 22,
                     firmwareWiFiUpdateVersion: 4, firmwareStubVersion: 9 },
              status: "Update is available to firmware version 10.22.4" },
            { tag: "wireless Wi-Fi flag only", wired: false,
              set: { firmwareWiFiUpdateAvailable: true, firmwareStubUpdateVersion: 10, firmwareUpdateVersion: 22,
                     firmwareWiFiUpdateVersion: 5 },
              status: "Update is available to firmware version 10.22.5" },
            { tag: "stub image unknown", wired: false,
              set: { firmwareStubUpdateAvailable: true, firmwareStubUpdateVersion: 65535, firmwareStubVersion: 9,
                     firmwareUpdateVersion: 22, firmwareWiFiUpdateVersion: 4 },
              status: "Update is available to firmware version 9.22.4" },
            { tag: "wired 3.37", wired: true,
              set: { firmwareUpdateAvailable: true, firmwareStubVersion: 3, firmwareUpdateVersion: 37 },
              status: "Update is available to firmware version 3.37" },
            { tag: "up to date", wired: false, set: { firmwareVersion: 22 }, status: "Firmware is up to date" },
        ]
    }

    function test_statusLine(data) {
        var device = data.wired ? sensors.addWired() : sensors.addWireless()
        setAll(device, data.set)
        openPanel()
        var row = rowOf(device)
        compare(row.statusText, data.status)
        // A running update replaces the information view whatever the status line says.
        var label = Panel.findOne(row, data.set.updating ? "updateStatusLabel" : "statusValue")
        verify(label)
        compare(label.text, data.status)
    }

    function test_versionText_data() {
        return [
            { tag: "wired 3.36", wired: true, stub: 3, main: 36, wifi: 0, minor: 0, text: "3.36" },
            { tag: "wired stub 0", wired: true, stub: 0, main: 36, wifi: 0, minor: 0, text: "0.36" },
            { tag: "wired minor 2", wired: true, stub: 3, main: 36, wifi: 0, minor: 2, text: "3.36.2" },
            { tag: "wired stub unread", wired: true, stub: 65535, main: 36, wifi: 0, minor: 0, text: "0.36" },
            { tag: "wired stub negative", wired: true, stub: -4, main: 36, wifi: 0, minor: 0, text: "0.36" },
            { tag: "wireless 10.22.4", wired: false, stub: 10, main: 22, wifi: 4, minor: 0, text: "10.22.4" },
            { tag: "wireless minor 7", wired: false, stub: 10, main: 22, wifi: 4, minor: 7, text: "10.22.4 (7)" },
            { tag: "wireless stub unread", wired: false, stub: 65535, main: 22, wifi: 4, minor: 0, text: "0.22.4" },
            { tag: "wireless stub above", wired: false, stub: 70000, main: 22, wifi: 4, minor: 0, text: "0.22.4" },
        ]
    }

    function test_versionText(data) {
        var device = data.wired ? sensors.addWired() : sensors.addWireless()
        setAll(device, { firmwareStubVersion: data.stub, firmwareVersion: data.main, firmwareWiFiVersion: data.wifi,
                   firmwareMinorVersion: data.minor })
        openPanel()
        compare(Panel.findOne(rowOf(device), "firmwareValue").text, data.text)
    }

    function test_identityRows_data() {
        return [ { tag: "wired", wired: true }, { tag: "wireless", wired: false } ]
    }

    function test_identityRows(data) {
        var device = data.wired ? sensors.addWired() : sensors.addWireless()
        setAll(device, { name: "QZ model", serialNumber: "0011223344556677", hardwareVersion: 4 })
        openPanel()
        var row = rowOf(device)
        compare(Panel.findOne(row, "nameValue").text, "QZ model")
        compare(Panel.findOne(row, "serialValue").text, "0011223344556677")
        compare(Panel.findOne(row, "hardwareValue").text, "4")
        // Fields follow the driver without a rebuild.
        sensors.set(device, "name", "QZ other")
        compare(Panel.findOne(row, "nameValue").text, "QZ other")
    }

    // Every action button requires a supported sensor, whatever else the driver offers.
    function test_unsupportedShowsNoButton_data() {
        return [ { tag: "wired", wired: true }, { tag: "wireless", wired: false } ]
    }

    function test_unsupportedShowsNoButton(data) {
        var device = data.wired ? sensors.addWired() : sensors.addWireless()
        setAll(device, { firmwareUpdateAvailable: true, firmwareStubUpdateAvailable: true,
                   firmwareWiFiUpdateAvailable: true })
        openPanel()
        var row = rowOf(device)
        verify(Panel.visibleButtons(row).indexOf("updateButton") >= 0)
        sensors.set(device, "unsupportedHardware", true)
        compare(Panel.visibleButtons(row), [])
        compare(Panel.findOne(row, "statusValue").text, "The device is not supported by this version of software")
    }

    // The Wi-Fi buttons need a firmware the driver can talk Wi-Fi with.
    function test_wifiButtonsNeedCurrentFirmware() {
        var device = sensors.addWireless()
        openPanel()
        var row = rowOf(device)
        var wifi = ["deviceSettingsButton", "profilesButton", "wifiModeButton"]
        for (var i = 0; i < wifi.length; ++i)
            verify(Panel.visibleButtons(row).indexOf(wifi[i]) >= 0, wifi[i])
        sensors.set(device, "firmwareUpgradeRequired", true)
        for (i = 0; i < wifi.length; ++i)
            verify(Panel.visibleButtons(row).indexOf(wifi[i]) < 0, wifi[i])
    }

    // Network names arrive from the sensor as UTF-8 bytes and show as text, also beyond ASCII.
    function test_networkNames_data() {
        return [
            { tag: "own network", ap: "QZW-4E5F", ssid: "QZW-4E5F", suffix: " - Connected", bold: [false, false] },
            { tag: "two-byte names", ap: "Café", ssid: "Cafe", suffix: "", bold: [false, false] },
            { tag: "three-byte names", ap: "Sensor \u20ac", ssid: "Sensor \u20ac", suffix: " - Connected",
              bold: [false, false] },
            { tag: "four-byte profile", ap: "QZW-4E5F", ssid: "Net \ud83d\udce1", suffix: "", bold: [true, false] },
            { tag: "profile with accent", ap: "QZW-4E5F", ssid: "R\u00e9seau", suffix: "", bold: [false, true] },
        ]
    }

    function test_networkNames(data) {
        var device = sensors.addWireless()
        setAll(device, { accessPointSSID: data.ap, SSID: data.ssid })
        sensors.addProfile(device, 1, "Net \ud83d\udce1", true)
        sensors.addProfile(device, 2, "R\u00e9seau", false)
        openPanel()
        var row = rowOf(device)
        row.configureMode = "ap"
        compare(Panel.findOne(row, "defaultSsidValue").text, data.ap + data.suffix)
        row.configureMode = "profiles"
        var rows = Panel.findAll(Panel.findOne(row, "profilesView"), "profileRow")
        compare(rows.length, 2)
        compare(Panel.findOne(rows[0], "profileName").text, "Net \ud83d\udce1")
        compare(Panel.findOne(rows[1], "profileName").text, "R\u00e9seau")
        for (var i = 0; i < 2; ++i) {
            compare(Panel.findOne(rows[i], "profileName").font.bold, data.bold[i], "profile " + i)
            compare(Panel.findOne(rows[i], "lockImage").visible, i === 0)
        }
    }

    function test_selection() {
        var first = sensors.addWired()
        var second = sensors.addWireless()
        openPanel()
        var list = Panel.findOne(panel, "deviceList")
        mouseClick(rowOf(second))
        compare(list.currentIndex, app.devices.indexOf(second))
        verify(rowOf(second).highlighted)
        verify(!rowOf(first).highlighted)
    }
}
