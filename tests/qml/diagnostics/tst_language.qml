import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Devices 1.0
import "qrc:/qml"
import "panel.js" as Panel
import "../imports/KavriTest/languages.js" as Shell

// Every view of a sensor's row reads in the chosen language.
KqTestCase {
    id: testCase
    name: "DiagnosticsLanguage"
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

    function cleanup() {
        // no language at all cannot be chosen again: English reads as the sources do
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        sensors.clear()
        verifyNoWarnings()
    }

    function test_german_data() {
        return [
            { tag: "update", wired: true, updating: true, mode: "", view: "updateView", text: "Update-Status" },
            { tag: "wired", wired: true, updating: false, mode: "", view: "infoView", text: "Firmwareversion" },
            { tag: "wireless", wired: false, updating: false, mode: "", view: "infoViewQZW", text: "MAC-Adresse" },
            { tag: "access point", wired: false, updating: false, mode: "ap", view: "accessPointView",
              text: "Geräteeinstellungen" },
            { tag: "profiles", wired: false, updating: false, mode: "profiles", view: "profilesView",
              text: "WLAN-Profile" },
            { tag: "new profile", wired: false, updating: false, mode: "addProfile", view: "addProfileView",
              text: "Neues WLAN-Profil" },
            { tag: "wifi mode", wired: false, updating: false, mode: "wifiMode", view: "wifiModeView",
              text: "WLAN-Modus des Geräts" }
        ]
    }

    function test_german(data) {
        var index = Shell.languageIndex(app.translations, "de")
        verify(index >= 0)
        app.translations.currentIndex = index
        var device = data.wired ? sensors.addWired() : sensors.addWireless()
        verify(sensors.set(device, "updating", data.updating))
        var panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        var list = Panel.findOne(panel, "deviceList")
        tryVerify(function() { return list.itemAtIndex(0) !== null }, 2000, "row")
        var row = list.itemAtIndex(0)
        row.configureMode = data.mode
        var view = Panel.findOne(row, data.view)
        verify(view, data.view)
        verify(Panel.findText(view, data.text), data.text)
    }
}
