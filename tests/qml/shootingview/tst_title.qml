import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges
import "../targetscreens/fits.js" as Fits

// The window's title bar: the title of every mode and step, the sensor's battery picture, the
// power-off warning and the window buttons. Where a state needs a sensor or a recorded session,
// stand-ins with the same property names take the range's place.
KqTestCase {
    id: testCase
    name: "RangeTitle"
    width: 1400
    height: 300
    visible: true

    // A range as the title bar reads it.
    Component {
        id: rangeStandIn
        QtObject {
            property int mode: RangeData.UndefinedMode
            property int practiceStep: RangeData.SelectShooterStep
            property int catalogStep: RangeData.SelectSessionStep
            property var session: ({
                shooter: { name: "Alice" },
                targetDescriptor: { displayName: "10m Air Rifle Target", defaultDistance: "10m" },
                distance: { display: "10m", isEqual: function(other) { return other === "10m" } },
                caliber: { display: "4.5mm" },
                timer: -1,
                dateTime: new Date(2019, 2, 5, 14, 7)
            })
            property var hardware: ({ targetVisible: false, devicePowerOffTimerSec: -1, device: null })
        }
    }
    Component {
        id: titleComponent
        RangeView_Title {
            width: testCase.width
        }
    }
    Component {
        id: batteryComponent
        BatteryIndicator {
        }
    }

    function cleanup() {
        Fits.setLanguage(app.translations, "en")
        Ranges.setRangeCount(testCase, 1)
        verifyNoWarnings()
    }

    function titleOf(title) {
        return findChild(title, "titleLabel").text
    }

    function session(distance, timer, shooter) {
        return {
            shooter: { name: shooter === undefined ? "Alice" : shooter },
            targetDescriptor: { displayName: "10m Air Rifle Target", defaultDistance: "10m" },
            distance: { display: distance, isEqual: function(other) { return other === distance } },
            caliber: { display: "4.5mm" },
            timer: timer,
            dateTime: new Date(2019, 2, 5, 14, 7)
        }
    }

    function test_title_data() {
        var at10 = session("10m", -1)
        var at25 = session("25m", -1)
        var begun = session("10m", 1551791220000)
        var begun25 = session("25m", 1551791220000)
        // Names are shown as typed: a "%2" in one is no placeholder of the title.
        var marked = session("10m", -1, "Bob %2 Smith")
        var markedBegun = session("25m", 1551791220000, "Bob %2 %1 Smith")
        return [
            { tag: "home", mode: RangeData.UndefinedMode, practice: 3, catalog: 1, session: at10, text: "Home" },
            { tag: "shooter step", mode: RangeData.PracticeMode, practice: RangeData.SelectShooterStep, catalog: 0,
              session: at10, text: "Select shooter" },
            { tag: "hardware step", mode: RangeData.PracticeMode, practice: RangeData.ConfigureHardwareStep,
              catalog: 0, session: at10, text: "Configure hardware | Alice" },
            { tag: "hardware step, no shooter", mode: RangeData.PracticeMode,
              practice: RangeData.ConfigureHardwareStep, catalog: 0,
              session: { shooter: null, targetDescriptor: null, distance: at10.distance, caliber: at10.caliber,
                         timer: -1, dateTime: at10.dateTime }, text: "Configure hardware | " },
            { tag: "target step", mode: RangeData.PracticeMode, practice: RangeData.SelectTargetStep, catalog: 0,
              session: at10, text: "Select target | Alice" },
            { tag: "calibration, default distance", mode: RangeData.PracticeMode,
              practice: RangeData.CalibrationStep, catalog: 0, session: at10,
              text: "Calibration | Alice | 10m Air Rifle Target | 4.5mm" },
            { tag: "calibration, other distance", mode: RangeData.PracticeMode,
              practice: RangeData.CalibrationStep, catalog: 0, session: at25,
              text: "Calibration | Alice | 10m Air Rifle Target | 25m 4.5mm" },
            { tag: "shooting before the first trace", mode: RangeData.PracticeMode,
              practice: RangeData.ShootingStep, catalog: 0, session: at25,
              text: "Practice | Alice | 10m Air Rifle Target | 25m 4.5mm" },
            { tag: "shooting after the first trace", mode: RangeData.PracticeMode,
              practice: RangeData.ShootingStep, catalog: 0, session: begun,
              text: "Practice | Alice | 05.03.2019 14:07 | 10m Air Rifle Target | 4.5mm" },
            { tag: "session view", mode: RangeData.CatalogMode, practice: 0, catalog: RangeData.SessionViewStep,
              session: begun25, text: "Catalog | Alice | 05.03.2019 14:07 | 10m Air Rifle Target | 25m 4.5mm" },
            { tag: "calibration, placeholder in the name", mode: RangeData.PracticeMode,
              practice: RangeData.CalibrationStep, catalog: 0, session: marked,
              text: "Calibration | Bob %2 Smith | 10m Air Rifle Target | 4.5mm" },
            { tag: "session view, placeholders in the name", mode: RangeData.CatalogMode, practice: 0,
              catalog: RangeData.SessionViewStep, session: markedBegun,
              text: "Catalog | Bob %2 %1 Smith | 05.03.2019 14:07 | 10m Air Rifle Target | 25m 4.5mm" },
            { tag: "unknown practice step", mode: RangeData.PracticeMode, practice: 7, catalog: 0, session: at10,
              text: "-" },
            { tag: "unknown catalogue step", mode: RangeData.CatalogMode, practice: 0, catalog: 5, session: at10,
              text: "-" },
            { tag: "unknown mode", mode: 9, practice: 0, catalog: 0, session: at10, text: "-" }
        ]
    }

    function test_title(data) {
        var range = createTemporaryObject(rangeStandIn, testCase, { mode: data.mode, practiceStep: data.practice,
                                                                    catalogStep: data.catalog, session: data.session })
        var title = createTemporaryObject(titleComponent, testCase, { range: range })
        compare(titleOf(title), data.text)
    }

    // The date appears once the session's first trace begins.
    function test_titleGainsDate() {
        var range = createTemporaryObject(rangeStandIn, testCase, { mode: RangeData.PracticeMode,
                                                                    practiceStep: RangeData.ShootingStep })
        var title = createTemporaryObject(titleComponent, testCase, { range: range })
        compare(titleOf(title), "Practice | Alice | 10m Air Rifle Target | 4.5mm")
        range.session = session("10m", 1551791220000)
        compare(titleOf(title), "Practice | Alice | 05.03.2019 14:07 | 10m Air Rifle Target | 4.5mm")
    }

    function test_catalogTitle_data() {
        return [
            { tag: "3 of 12 checked", checked: 3, sessions: 12, text: "Catalog (3/12)" },
            { tag: "none checked", checked: 0, sessions: 12, text: "Catalog (12)" },
            { tag: "nothing checkable", checked: 0, sessions: 0, text: "Catalog" }
        ]
    }

    // The counts come from the real storage: sessions of one shot each.
    function test_catalogTitle(data) {
        var fixture = createTemporaryObject(catalogFixture, testCase)
        fixture.clear(app.storage)
        var shooter = fixture.addShooter(app.storage, "Cleo")
        var sessions = []
        for (var i = 0; i < data.sessions; ++i)
            sessions.push(fixture.addSession(app.storage, shooter, i, 1))
        for (i = 0; i < data.checked; ++i)
            sessions[i].checked = true
        var range = app.ranges.get(0)
        range.mode = RangeData.CatalogMode
        var title = createTemporaryObject(titleComponent, testCase, { range: range })
        tryCompare(findChild(title, "titleLabel"), "text", data.text)
        range.gotoHome()
        fixture.clear(app.storage)
    }

    Component {
        id: catalogFixture
        CatalogFixture {
        }
    }

    function test_battery_data() {
        var link = {}
        var connected = function() {}
        return [
            { tag: "no device", device: null, picture: "kavri_device_disconnected_48.svg" },
            { tag: "not connected", device: { connected: false, charging: false, charge: 50, ipDevice: link },
              picture: "kavri_device_disconnected_48.svg" },
            { tag: "wired", device: { connected: true, charging: false, charge: -1 },
              picture: "kavri_device_connected_48.svg" },
            { tag: "wireless on USB", device: { connected: true, charging: false, charge: 80, ipDevice: null },
              picture: "kavri_device_connected_48.svg" },
            { tag: "100", device: { connected: true, charging: false, charge: 100, ipDevice: link },
              picture: "ic_battery_full_48px.svg" },
            { tag: "95", device: { connected: true, charging: false, charge: 95, ipDevice: link },
              picture: "ic_battery_90_48px.svg" },
            { tag: "91", device: { connected: true, charging: false, charge: 91, ipDevice: link },
              picture: "ic_battery_90_48px.svg" },
            { tag: "90", device: { connected: true, charging: false, charge: 90, ipDevice: link },
              picture: "ic_battery_80_48px.svg" },
            { tag: "61", device: { connected: true, charging: false, charge: 61, ipDevice: link },
              picture: "ic_battery_60_48px.svg" },
            { tag: "51", device: { connected: true, charging: false, charge: 51, ipDevice: link },
              picture: "ic_battery_50_48px.svg" },
            { tag: "31", device: { connected: true, charging: false, charge: 31, ipDevice: link },
              picture: "ic_battery_30_48px.svg" },
            { tag: "30", device: { connected: true, charging: false, charge: 30, ipDevice: link },
              picture: "ic_battery_20_48px.svg" },
            { tag: "1", device: { connected: true, charging: false, charge: 1, ipDevice: link },
              picture: "ic_battery_20_48px.svg" },
            { tag: "0", device: { connected: true, charging: false, charge: 0, ipDevice: link },
              picture: "ic_battery_alert_48px.svg" },
            { tag: "-1", device: { connected: true, charging: false, charge: -1, ipDevice: link },
              picture: "kavri_device_connected_48.svg" },
            { tag: "charging", device: { connected: true, charging: true, charge: -1, ipDevice: link },
              picture: "ic_battery_charging_20_48px.svg" },
            { tag: "discovered sensor", device: { connected: connected, charging: false, charge: 70 },
              picture: "kavri_device_connected_48.svg" },
            { tag: "discovered sensor charging", device: { connected: connected, charging: true, charge: -1 },
              picture: "ic_battery_charging_20_48px.svg" }
        ]
    }

    function test_battery(data) {
        var battery = createTemporaryObject(batteryComponent, testCase, { device: data.device })
        var source = String(battery.source)
        compare(source, "qrc:/images/" + data.picture)
        compare(battery.text, "")
    }

    // While the sensor charges the five charging pictures follow each other every 500 ms.
    function test_chargingAnimation() {
        var sensor = createTemporaryObject(sensorComponent, testCase)
        var battery = createTemporaryObject(batteryComponent, testCase, { device: sensor })
        var timer = findChild(battery, "chargeTimer")
        compare(timer.running, true)
        compare(timer.interval, 500)
        var expected = ["20", "30", "60", "80", "full", "20"]
        for (var i = 0; i < expected.length; ++i) {
            compare(String(battery.source), "qrc:/images/ic_battery_charging_" + expected[i] + "_48px.svg")
            var before = battery.chargeIcon
            timer.triggered()
            compare(battery.chargeIcon, before === 4 ? 0 : before + 1)
        }
        // the frame stays when charging stops and the animation goes on from it
        sensor.charging = false
        compare(timer.running, false)
        var frame = battery.chargeIcon
        sensor.charging = true
        compare(battery.chargeIcon, frame)
        tryCompare(battery, "chargeIcon", (frame + 1) % 5, 1500)
    }

    Component {
        id: sensorComponent
        QtObject {
            property bool connected: true
            property bool charging: true
            property int charge: -1
            property var ipDevice: ({})
        }
    }

    function test_powerOffWarning_data() {
        return [
            { tag: "practice 60", mode: RangeData.PracticeMode, seconds: 60, device: false, shown: true },
            { tag: "practice 61", mode: RangeData.PracticeMode, seconds: 61, device: false, shown: false },
            { tag: "practice 0", mode: RangeData.PracticeMode, seconds: 0, device: false, shown: true },
            { tag: "practice -1", mode: RangeData.PracticeMode, seconds: -1, device: false, shown: false },
            { tag: "catalogue without device", mode: RangeData.CatalogMode, seconds: 30, device: false, shown: false },
            { tag: "catalogue with device", mode: RangeData.CatalogMode, seconds: 30, device: true, shown: true }
        ]
    }

    function test_powerOffWarning(data) {
        var range = createTemporaryObject(rangeStandIn, testCase, { mode: data.mode,
                                                                    practiceStep: RangeData.ConfigureHardwareStep })
        range.hardware = { targetVisible: false, devicePowerOffTimerSec: data.seconds,
                           device: data.device ? { connected: true, charging: false, charge: -1 } : null }
        var title = createTemporaryObject(titleComponent, testCase, { range: range })
        var label = findChild(title, "sensorSleep")
        compare(label.visible, data.shown)
        if (data.shown)
            compare(label.text, "Sensor will shutdown due to inactivity in " + data.seconds + " sec")
    }

    function test_narrowKeepsCountdown_data() {
        // the number at the end of the sentence, in the middle and after a comma
        return [
            { tag: "en", language: "en" },
            { tag: "ru", language: "ru" },
            { tag: "sv", language: "sv" },
            { tag: "ja", language: "ja" }
        ]
    }

    // A window of an eight-window grid: the warning and the title give way, the countdown with its
    // unit and the buttons stay whole.
    function test_narrowKeepsCountdown(data) {
        verify(Fits.setLanguage(app.translations, data.language))
        Ranges.setRangeCount(testCase, 2)
        var range = createTemporaryObject(rangeStandIn, testCase, { mode: RangeData.PracticeMode,
                                                                    practiceStep: RangeData.ShootingStep })
        range.hardware = { targetVisible: false, devicePowerOffTimerSec: 37, device: null }
        var title = createTemporaryObject(titleComponent, testCase, { range: range, width: 313 })
        waitForRendering(title)
        var label = findChild(title, "sensorSleep")
        verify(label.visible)
        verify(label.width < 250, "the warning takes " + label.width)
        // too narrow for the sentence's words: the countdown with its unit
        compare(label.text, qsTranslate("RangeView_Title", "%1 sec").arg(37))
        verify(label.contentWidth <= label.width + 0.5, label.text + " needs " + label.contentWidth + " in " + label.width)
        var titleLabel = findChild(title, "titleLabel")
        verify(titleLabel.width > 0 && !Fits.elidedToNothing(titleLabel, title),
               "the title has " + titleLabel.width + " px")
        var names = ["batteryIndicator", "newRangeButton", "maximizeButton", "closeButton"]
        for (var i = 0; i < names.length; ++i) {
            var button = findChild(title, names[i])
            verify(button.visible, names[i])
            var left = button.mapToItem(title, 0, 0).x
            verify(left >= 0 && left + button.width <= title.width + 0.5, names[i] + " at " + left)
            verify(button.width >= button.implicitWidth - 0.5, names[i] + " is " + button.width + " wide")
        }
        // with room again the sentence is whole
        title.width = 1400
        compare(label.text, qsTranslate("RangeView_Title", "Sensor will shutdown due to inactivity in %1 sec").arg(37))
    }

    function test_windowButtons_data() {
        return [
            { tag: "one window", windows: 1, add: true, maximize: false, close: false },
            { tag: "two windows", windows: 2, add: true, maximize: true, close: true },
            { tag: "seven windows", windows: 7, add: true, maximize: true, close: true },
            { tag: "eight windows", windows: 8, add: false, maximize: true, close: true }
        ]
    }

    function test_windowButtons(data) {
        Ranges.setRangeCount(testCase, data.windows)
        var range = app.ranges.get(data.windows - 1)
        var title = createTemporaryObject(titleComponent, testCase, { range: range })
        var add = findChild(title, "newRangeButton")
        var maximize = findChild(title, "maximizeButton")
        var close = findChild(title, "closeButton")
        compare(add.visible, data.add)
        compare(maximize.visible, data.maximize)
        compare(close.visible, data.close)
        compare(add.text, "New window")
        if (!data.maximize)
            return
        compare(maximize.text, "Display the window in full screen")
        mouseClick(maximize)
        compare(app.maximizedRange, range)
        compare(maximize.text, "Leave the full screen mode")
        compare(String(maximize.source), "qrc:/images/ic_fullscreen_exit_48px.svg")
        mouseClick(maximize)
        compare(app.maximizedRange, null)
        mouseClick(close)
        compare(app.ranges.count, data.windows - 1)
        compare(app.ranges.indexOf(range), -1)
    }

    function test_newWindowButton() {
        Ranges.setRangeCount(testCase, 2)
        var title = createTemporaryObject(titleComponent, testCase, { range: app.ranges.get(0) })
        mouseClick(findChild(title, "newRangeButton"))
        compare(app.ranges.count, 3)
    }
}
