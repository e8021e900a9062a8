import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.Devices 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges
import "../hardwarestep/steps.js" as Steps
import "fits.js" as Fits

// The practice steps before shooting and the catalogue's session list in small windows (eight
// windows share 1280 x 800, and 640 x 480) and in the longer languages: every control and text lies
// inside its window, none is cut at the side, elided to nothing or lies over another, and the title
// bar keeps its window buttons whole.
KqTestCase {
    id: testCase
    name: "NarrowSteps"
    width: 1200
    height: 800
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    TargetViewFixture {
        id: fixture
    }
    CatalogFixture {
        id: catalog
    }
    DeviceFixture {
        id: sensors
    }

    Item {
        id: cell
        clip: true
    }

    Component {
        id: windowComponent
        RangeView {
            anchors.fill: parent
        }
    }

    property var range: null

    function init() {
        Ranges.setRangeCount(testCase, 2)
        range = app.ranges.get(0)
        app.style.targetListAsGrid = true
        app.filteredTargets.tags1 = []
        app.filteredTargets.tags2 = []
    }

    function cleanup() {
        Fits.setLanguage(app.translations, "en")
        range.calibrationPreviewMode = false
        range.gotoHome()
        app.style.targetListAsGrid = true
        sensors.clear()
        catalog.clear(app.storage)
        Ranges.setRangeCount(testCase, 1)
        verifyNoWarnings()
    }

    // What each screen shows at its fullest: selections made, rows of long texts, a sensor with a status.
    function prepare(screen) {
        var shooter = catalog.addShooter(app.storage, "Alexandra Maximiliane Gutenberg-Hohenstein")
        catalog.addShooter(app.storage, "Bob")
        var airRifle = Steps.targetNamed(app, "10m Air Rifle Target")
        switch (screen) {
        case "home":
            break
        case "shooter":
        case "add shooter":
            range.gotoPracticeMode()
            range.session.shooter = shooter
            break
        case "hardware":
            var d = sensors.addWired()
            sensors.set(d, "name", "KAVRI QZ")
            sensors.set(d, "serialNumber", "SN-0123456789")
            sensors.set(d, "initialized", true)
            sensors.set(d, "firmwareUpdateAvailable", true)
            sensors.set(d, "firmwareUpdateVersion", 22)
            fixture.setStep(range, RangeData.PracticeMode, RangeData.ConfigureHardwareStep)
            break
        case "target grid":
        case "target list":
            app.style.targetListAsGrid = screen === "target grid"
            range.session.shooter = shooter
            range.session.targetDescriptor = airRifle
            range.session.distance = airRifle.defaultDistance
            range.session.caliber = airRifle.defaultCaliber
            fixture.setStep(range, RangeData.PracticeMode, RangeData.SelectTargetStep)
            break
        case "calibration":
        case "calibration preview":
            range.session.shooter = shooter
            range.session.targetDescriptor = airRifle
            range.calibrationPreviewMode = screen === "calibration preview"
            fixture.setStep(range, RangeData.PracticeMode, RangeData.CalibrationStep)
            break
        case "catalogue":
            for (var i = 0; i < 4; ++i)
                catalog.addSession(app.storage, shooter, 10 * i, 2 + i, "windy afternoon on the outdoor range")
            fixture.setStep(range, RangeData.CatalogMode, RangeData.SelectSessionStep)
            range.catalogSelectedShooter = shooter
            break
        }
    }

    // The home screen while its window narrows as windows are added and widens again: its texts
    // wrap and unwrap without a binding loop (the warning fails the test).
    function test_homeWhileResizing() {
        cell.width = 1264
        cell.height = 700
        var window = createTemporaryObject(windowComponent, cell, { range: range })
        verify(window)
        var widths = [629, 419, 313, 250, 313, 1264]
        for (var i = 0; i < widths.length; ++i) {
            cell.width = widths[i]
            waitForRendering(window)
            var faults = Fits.faults(findChild(window, "screenLoader").item, cell.width, cell.height)
            verify(faults.length === 0, widths[i] + ": " + faults.join("\n"))
        }
    }

    function test_fits_data() {
        var rows = []
        var sizes = [[313, 380], [640, 480]]
        var screens = ["home", "shooter", "add shooter", "hardware", "target grid", "target list", "calibration", "calibration preview",
                       "catalogue"]
        for (var s = 0; s < sizes.length; ++s) {
            for (var k = 0; k < screens.length; ++k)
                rows.push({ tag: screens[k] + " " + sizes[s][0] + "x" + sizes[s][1], screen: screens[k],
                            width: sizes[s][0], height: sizes[s][1] })
        }
        rows = Fits.inEveryLanguage(rows)
        // eight windows on a 1024 px screen; a longer language needs as much room at 313 px
        rows.push({ tag: "home 250x380 en", screen: "home", width: 250, height: 380, language: "en" })
        return rows
    }

    function test_fits(data) {
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        prepare(data.screen)
        cell.width = data.width
        cell.height = data.height
        var window = createTemporaryObject(windowComponent, cell, { range: range })
        verify(window)
        var screen = findChild(window, "screenLoader").item
        verify(screen)
        waitForRendering(screen)
        // A scroll view takes up whether its bar shows on the turn after its content followed the
        // new width, and its content is laid out again on the frame after that: the screen is
        // judged once it has settled.
        function faultsNow() {
            return Fits.faults(screen, data.width, data.height).concat(
                        Fits.windowButtonFaults(screen, data.width, data.height))
        }
        var faults = faultsNow()
        for (var waited = 0; faults.length > 0 && waited < 3000; waited += 50) {
            wait(50)
            faults = faultsNow()
        }
        verify(faults.length === 0, faults.join("\n"))
        if (data.screen !== "home")
            verify(findChild(screen, "homeButton").visible, "homeButton")
        if (data.screen === "add shooter") {
            // the popup holds its content and stays within the window
            var popup = findChild(screen, "addShooterPopup")
            popup.open()
            tryCompare(popup, "opened", true)
            var frame = popup.contentItem.parent
            var box = frame.mapToItem(cell, 0, 0, frame.width, frame.height)
            verify(box.x >= -0.5 && box.x + box.width <= data.width + 0.5,
                   "the popup spans " + box.x + ".." + (box.x + box.width) + " in " + data.width)
            faults = Fits.faults(frame, frame.width, frame.height)
            popup.close()
            verify(faults.length === 0, faults.join("\n"))
        }
        if (data.screen.indexOf("target") === 0) {
            // the side pane yields: the chooser keeps half of the row
            var chooser = findChild(screen, "chooserLoader")
            verify(chooser.width >= (data.width - app.style.spacing) / 2 - 1,
                   "the chooser is " + chooser.width + " wide in " + data.width)
        }
        if (data.screen.indexOf("calibration") === 0) {
            // the boxes stack before their options are cut short
            var options = ["checkboxPreviewMode", "ultraSensitiveCheckBox", "filterForeignShotsCheckBox"]
            for (var i = 0; i < options.length; ++i)
                verify(!findChild(screen, options[i]).contentItem.truncated, options[i] + " is elided")
        }
    }
}
