import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.TargetView 1.0
import "../imports/KavriTest/languages.js" as Languages
import "../imports/KavriTest/ranges.js" as Ranges
import "reach.js" as Reach

// The program's window at the largest font the picker offers, at 24 points in a small screen and at
// the default font: every control of every page lies inside the window or in a view that scrolls it
// into sight. (At 48 points the footers, the window tabs and the title bar's buttons ran off the
// window with no way to them.)
KqTestCase {
    id: testCase
    name: "LargeFont"
    width: 100
    height: 100
    visible: true

    property var windowComponent: Qt.createComponent("qrc:/qml/MainWindow.qml")
    property font startFont
    property var mainWindow: null

    TargetViewFixture {
        id: fixture
    }
    CatalogFixture {
        id: catalog
    }

    function initTestCase() {
        compare(windowComponent.status, Component.Ready, windowComponent.errorString())
        app.translations.currentIndex = Languages.languageIndex(app.translations, "en")
        app.confirmQuit = false
        startFont = app.style.font
    }

    function cleanup() {
        if (mainWindow) {
            mainWindow.destroy()
            mainWindow = null
        }
        var range = app.ranges.get(0)
        if (range)
            fixture.abortCorrection(range)
        Ranges.setRangeCount(testCase, 1)
        catalog.clear(app.storage)
        app.mode = 0
        app.style.font = startFont
        wait(20)
        verifyNoWarnings()
    }

    function setPointSize(size) {
        var font = app.style.font
        font.pointSize = size
        app.style.font = font
        compare(app.style.font.pointSize, size)
    }

    // The page of each case, made ready in the first window; returns what to open over it, if anything.
    function prepare(page) {
        var range = app.ranges.get(0)
        var shooter = catalog.addShooter(app.storage, "Alexandra Maximiliane Gutenberg-Hohenstein")
        switch (page) {
        case "home":
            break
        case "shooter":
            range.gotoPracticeMode()
            range.session.shooter = shooter
            break
        case "hardware":
            fixture.setStep(range, RangeData.PracticeMode, RangeData.ConfigureHardwareStep)
            break
        case "target":
            range.session.shooter = shooter
            fixture.setStep(range, RangeData.PracticeMode, RangeData.SelectTargetStep)
            break
        case "calibration":
            range.session.shooter = shooter
            fixture.setStep(range, RangeData.PracticeMode, RangeData.CalibrationStep)
            break
        case "shooting":
        case "window tabs":
            fixture.setStep(range, RangeData.PracticeMode, RangeData.ShootingStep)
            // a shot, so that every footer button is enabled
            var trace = fixture.addLiveTrace(range, Qt.point(1, 1), 100)
            fixture.appendShot(trace, 0)
            fixture.finishTrace(trace)
            if (page === "window tabs") {
                Ranges.setRangeCount(testCase, 8)
                fixture.setStep(range, RangeData.PracticeMode, RangeData.ShootingStep)
                app.maximizedRange = range
            }
            break
        case "catalogue":
        case "session view":
            for (var i = 0; i < 4; ++i)
                catalog.addSession(app.storage, shooter, 10 * i, 2 + i, "windy afternoon on the outdoor range")
            range.gotoCatalogMode()
            range.catalogSelectedShooter = shooter
            tryVerify(function() { return range.catalogSessions && range.catalogSessions.count === 4 }, 5000)
            range.catalogSelectedSession = range.catalogSessions.get(1)
            if (page === "session view") {
                fixture.setStep(range, RangeData.CatalogMode, RangeData.SessionViewStep)
                range.gotoSession(range.catalogSessions.get(1))
            }
            break
        case "preferences":
        case "font picker":
            app.mode = 1
            break
        case "about":
            app.mode = 2
            break
        }
    }

    function test_everyControlReachable_data() {
        var sizes = [
            { name: "largest", points: app.style.maximumFontSize, width: 1920, height: 1080 },
            { name: "24 pt", points: 24, width: 1280, height: 800 },
            { name: "default", points: 0, width: 1920, height: 1080 }
        ]
        var pages = ["home", "shooter", "hardware", "target", "calibration", "shooting", "window tabs", "catalogue",
                     "session view", "preferences", "font picker", "about"]
        var rows = []
        for (var s = 0; s < sizes.length; ++s) {
            for (var p = 0; p < pages.length; ++p)
                rows.push({ tag: pages[p] + " " + sizes[s].name + " " + sizes[s].width + "x" + sizes[s].height,
                            page: pages[p], points: sizes[s].points, width: sizes[s].width, height: sizes[s].height })
        }
        return rows
    }

    function test_everyControlReachable(data) {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        Ranges.setRangeCount(testCase, 1)
        if (data.points > 0)
            setPointSize(data.points)
        prepare(data.page)
        mainWindow = windowComponent.createObject(null)
        verify(mainWindow)
        mainWindow.visibility = Window.Windowed
        mainWindow.width = data.width
        mainWindow.height = data.height
        tryCompare(mainWindow, "width", data.width)
        tryCompare(mainWindow, "height", data.height)
        waitForRendering(mainWindow.contentItem)
        if (data.page === "font picker") {
            var button = findChild(mainWindow.contentItem, "fontButton")
            verify(button)
            button.popup.open()
            tryCompare(button.popup, "opened", true)
        }
        wait(50)
        waitForRendering(mainWindow.contentItem)
        var root = mainWindow.contentItem.parent
        var faults = Reach.unreachable(root, data.width, data.height)
        verify(faults.length === 0, faults.join("\n"))
    }
}
