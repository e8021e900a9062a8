import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.Devices 1.0
import KavriTest.TargetView 1.0
import "../imports/KavriTest/languages.js" as Languages
import "../imports/KavriTest/ranges.js" as Ranges
import "../targetscreens/fits.js" as Fits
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
    DeviceFixture {
        id: sensors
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
        // the unsaved shots of the quit question
        verify(catalog.setReadOnly(app.storage, false))
        verify(app.storage.writeUnsavedSessions())
        var range = app.ranges.get(0)
        if (range)
            fixture.abortCorrection(range)
        Ranges.setRangeCount(testCase, 1)
        catalog.clear(app.storage)
        sensors.clear()
        app.mode = 0
        app.diagnosticMode = false
        app.style.font = startFont
        app.translations.currentIndex = Languages.languageIndex(app.translations, "en")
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
        case "window grid":
            Ranges.setRangeCount(testCase, 8)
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
        var pages = ["home", "shooter", "hardware", "target", "calibration", "shooting", "window tabs", "window grid",
                     "catalogue", "session view", "preferences", "font picker", "about"]
        var rows = []
        for (var s = 0; s < sizes.length; ++s) {
            for (var p = 0; p < pages.length; ++p)
                rows.push({ tag: pages[p] + " " + sizes[s].name + " " + sizes[s].width + "x" + sizes[s].height,
                            page: pages[p], points: sizes[s].points, width: sizes[s].width, height: sizes[s].height })
        }
        return rows
    }

    function openMainWindow(data) {
        mainWindow = windowComponent.createObject(null)
        verify(mainWindow)
        mainWindow.visibility = Window.Windowed
        mainWindow.width = data.width
        mainWindow.height = data.height
        tryCompare(mainWindow, "width", data.width)
        tryCompare(mainWindow, "height", data.height)
        waitForRendering(mainWindow.contentItem)
    }

    function test_everyControlReachable(data) {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        Ranges.setRangeCount(testCase, 1)
        if (data.points > 0)
            setPointSize(data.points)
        prepare(data.page)
        openMainWindow(data)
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

    // What lies over the title text of a window's title bar, or leaves it no meaning, and what
    // cannot be got at: the box of its painted text must keep clear of every other picture, text and
    // control of the bar, the text must keep its first letters, and every control of the bar must
    // keep its whole width and be reachable in the window of width x height under root.
    function titleFaults(title, root, width, height) {
        var found = []
        var label = findChild(title, "titleLabel")
        var painted = label.mapToItem(title, label.leftPadding, label.topPadding, label.contentWidth,
                                      label.contentHeight)
        if (Fits.elidedToNothing(label, title))
            found.push("the title is elided to nothing in " + Math.floor(label.width) + " px")
        function walk(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child === label || !child.visible || child.opacity === 0 || Fits.overlaysItsView(child))
                    continue
                var control = Fits.isControl(child)
                var picture = child.sourceSize !== undefined && child.fillMode !== undefined
                if (control || picture || (Fits.isText(child) && child.text !== "")) {
                    var box = child.mapToItem(title, 0, 0, child.width, child.height)
                    var both = Fits.intersection(painted, box)
                    if (both.width > 0.5 && both.height > 0.5)
                        found.push("the title \"" + label.text + "\" is painted over " + Fits.describe(child)
                                   + " by " + Math.round(both.width) + " px")
                }
                if (control && child.width + 0.5 < child.implicitWidth)
                    found.push(Fits.describe(child) + " is " + Math.round(child.width) + " px of "
                               + Math.round(child.implicitWidth))
                var why = control && child.enabled ? Reach.whyUnreachable(child, root, width, height) : ""
                if (why !== "")
                    found.push(Fits.describe(child) + " " + why)
                // a control's own picture is part of it
                if (!control)
                    walk(child)
            }
        }
        walk(title)
        return found
    }

    function test_windowTitles_data() {
        var cases = [
            { name: "largest", points: app.style.maximumFontSize, width: 1920, height: 1080, windows: 8 },
            { name: "largest", points: app.style.maximumFontSize, width: 1920, height: 1080, windows: 1 },
            { name: "24 pt", points: 24, width: 1280, height: 800, windows: 8 },
            { name: "default", points: 0, width: 1280, height: 800, windows: 8 }
        ]
        var rows = []
        var languages = ["en", "ru", "es"]
        var pages = ["home", "shooting"]
        for (var l = 0; l < languages.length; ++l) {
            for (var c = 0; c < cases.length; ++c) {
                for (var p = 0; p < pages.length; ++p) {
                    var row = { tag: cases[c].windows + " windows " + pages[p] + " " + cases[c].name + " " + cases[c].width
                                     + "x" + cases[c].height + " " + languages[l],
                                language: languages[l], page: pages[p] }
                    for (var key in cases[c])
                        row[key] = cases[c][key]
                    rows.push(row)
                }
            }
        }
        return rows
    }

    // The windows of the grid, each with its title bar: the title takes only the room that the
    // bar's buttons and pictures leave and never runs under them, and the buttons stay whole and
    // within reach. (At the largest font the titles of eight windows were drawn over their buttons.)
    function test_windowTitles(data) {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        Ranges.setRangeCount(testCase, data.windows)
        if (data.points > 0)
            setPointSize(data.points)
        var shooter = catalog.addShooter(app.storage, "Alexandra Maximiliane Gutenberg-Hohenstein")
        if (data.page === "shooting") {
            for (var i = 0; i < app.ranges.count; ++i) {
                app.ranges.get(i).session.shooter = shooter
                fixture.setStep(app.ranges.get(i), RangeData.PracticeMode, RangeData.ShootingStep)
            }
        }
        openMainWindow(data)
        var root = mainWindow.contentItem.parent
        var grid = findChild(mainWindow.contentItem, "rangeGrid")
        verify(grid)
        var titles = []
        function collect(item) {
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].objectName === "rangeTitle")
                    titles.push(item.children[i])
                else
                    collect(item.children[i])
            }
        }
        collect(grid)
        compare(titles.length, data.windows)
        var faults = []
        for (var t = 0; t < titles.length; ++t) {
            var own = titleFaults(titles[t], root, data.width, data.height)
            for (var f = 0; f < own.length; ++f)
                faults.push("window " + (t + 1) + ": " + own[f])
        }
        verify(faults.length === 0, faults.join("\n"))
    }

    // The screens of every window, the one of each case made ready in all of them.
    function prepareWindows(page, shooter) {
        for (var i = 0; i < app.ranges.count; ++i) {
            var range = app.ranges.get(i)
            range.session.shooter = shooter
            if (page === "hardware") {
                fixture.setStep(range, RangeData.PracticeMode, RangeData.ConfigureHardwareStep)
            } else if (page === "shooting" || page === "side pane") {
                fixture.setStep(range, RangeData.PracticeMode, RangeData.ShootingStep)
                // three shots in a row, the middle one chosen
                for (var s = 0; s < 3; ++s) {
                    var trace = fixture.addLiveTrace(range, Qt.point(3 * s, 2), 100)
                    fixture.appendShot(trace, 0)
                    fixture.finishTrace(trace)
                }
                range.selectedShot = range.session.shots.get(1)
                range.displayPanel = page === "side pane"
            }
        }
    }

    // The screens that are shown in the window's grid, or its one screen.
    function shownScreens() {
        var screens = []
        function collect(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.objectName === "screenLoader" && child.item)
                    screens.push(child.item)
                else
                    collect(child)
            }
        }
        collect(mainWindow.contentItem)
        return screens
    }

    function boxIn(item, root) {
        return item.mapToItem(root, 0, 0, item.width, item.height)
    }

    // What a screen of the target view shows over its main target besides the general faults: the
    // result and the timer keep clear of the target's centre, and the zoom buttons, where they
    // show, of the buttons along its top edge and of the texts along its bottom edge, all within
    // the target.
    function targetFaults(screen) {
        var found = []
        var view = findChild(screen, "mainTarget")
        var target = findChild(view, "mainTarget")
        var centre = { x: target.centerPxX - app.style.gridUnit / 2, y: target.centerPxY - app.style.gridUnit / 2,
                       width: app.style.gridUnit, height: app.style.gridUnit }
        var names = ["resultBox", "timerBox"]
        for (var n = 0; n < names.length; ++n) {
            var box = findChild(target, names[n])
            var both = Fits.intersection(boxIn(box, target), centre)
            if (box.visible && both.width > 0.5 && both.height > 0.5)
                found.push(names[n] + " \"" + box.text + "\" lies over the target's centre")
        }
        mouseMove(target, target.width / 2, target.height / 2)
        var zoom = findChild(target, "zoomBox")
        tryVerify(function() { return target.hovered }, 1000, "the pointer is over the target")
        wait(300)
        if (zoom.visible) {
            var zoomBox = boxIn(zoom, target)
            if (zoomBox.y < -0.5 || zoomBox.y + zoomBox.height > target.height + 0.5)
                found.push("the zoom buttons span " + Math.round(zoomBox.y) + ".." + Math.round(zoomBox.y + zoomBox.height)
                           + " in a target " + Math.round(target.height) + " high")
            var apart = ["buttonMenu", "replayButton", "resultBox", "timerBox", "messageBox"]
            for (var a = 0; a < apart.length; ++a) {
                var other = findChild(target, apart[a])
                var over = Fits.intersection(zoomBox, boxIn(other, target))
                if (other.visible && over.width > 0.5 && over.height > 0.5)
                    found.push("the zoom buttons lie over " + apart[a])
            }
        }
        mouseMove(screen, 0, 0)
        return found
    }

    // The side pane keeps within what its panel shows, left of its scroll bar: the target with
    // the chosen shot's whole mark, and each chart's title and pin.
    function paneFaults(screen) {
        var found = []
        var scroll = findChild(screen, "scroll")
        var shown = scroll.availableContentWidth
        var target = findChild(scroll, "allShotsTarget")
        var right = boxIn(target, scroll).x + target.width
        if (right > shown + 0.5)
            found.push("the pane's target ends at " + Math.round(right) + " in " + Math.round(shown))
        var range = screen.range
        var breach = range.selectedShot.breach
        var size = { x: range.session.caliber.mms * target.targetScaleX, y: range.session.caliber.mms * target.targetScaleY }
        var mark = { x: target.centerPxX + breach.x * target.targetScaleX - Math.abs(size.x) / 2,
                     y: target.centerPxY + breach.y * target.targetScaleY - Math.abs(size.y) / 2,
                     width: Math.abs(size.x), height: Math.abs(size.y) }
        var inView = Fits.intersection(mark, { x: 0, y: 0, width: Math.min(target.width, shown - boxIn(target, scroll).x),
                                               height: target.height })
        if (inView.width + 0.5 < mark.width || inView.height + 0.5 < mark.height)
            found.push("the chosen shot's mark shows " + Math.round(inView.width) + "x" + Math.round(inView.height)
                       + " of " + Math.round(mark.width) + "x" + Math.round(mark.height))
        var charts = ["Distance", "Coordination", "TimeShift", "Speed"]
        for (var c = 0; c < charts.length; ++c) {
            var parts = [findChild(scroll, "title" + charts[c]), findChild(scroll, "pin" + charts[c])]
            for (var p = 0; p < parts.length; ++p) {
                var end = boxIn(parts[p], scroll).x + parts[p].width
                if (parts[p].visible && end > shown + 0.5)
                    found.push(parts[p].objectName + " ends at " + Math.round(end) + ", under the scroll bar from "
                               + Math.round(shown))
            }
        }
        return found
    }

    function test_windowScreens_data() {
        return [
            { tag: "hardware 8 windows 24 pt 1280x800 es", page: "hardware", windows: 8, points: 24, width: 1280,
              height: 800, language: "es" },
            { tag: "hardware 1 window 72 pt 1920x1080 ja", page: "hardware", windows: 1, points: 72, width: 1920,
              height: 1080, language: "ja" },
            { tag: "hardware with a sensor 1 window 72 pt 1920x1080 ja", page: "hardware", sensor: true, windows: 1,
              points: 72, width: 1920, height: 1080, language: "ja" },
            { tag: "home 8 windows 24 pt 1280x800 es", page: "home", windows: 8, points: 24, width: 1280, height: 800,
              language: "es" },
            { tag: "home 8 windows 24 pt 1920x1080 es", page: "home", windows: 8, points: 24, width: 1920,
              height: 1080, language: "es" },
            { tag: "shooting 2 windows 24 pt 1280x800 ru", page: "shooting", windows: 2, points: 24, width: 1280,
              height: 800, language: "ru" },
            { tag: "shooting 8 windows 24 pt 1280x800 ja", page: "shooting", windows: 8, points: 24, width: 1280,
              height: 800, language: "ja" },
            { tag: "shooting 8 windows 24 pt 1920x1080 ja", page: "shooting", windows: 8, points: 24, width: 1920,
              height: 1080, language: "ja" },
            { tag: "side pane 8 windows 12 pt 1280x800 ru", page: "side pane", windows: 8, points: 12, width: 1280,
              height: 800, language: "ru" },
            { tag: "side pane 8 windows 12 pt 1280x800 ja", page: "side pane", windows: 8, points: 12, width: 1280,
              height: 800, language: "ja" }
        ]
    }

    // The windows' screens in the real window at a font, a language and a number of windows where
    // they came apart: nothing runs past its window or lies over another control or text, no word of
    // a wrapped text is broken, and what the page shows keeps its whole meaning. (In Spanish at
    // eight windows "No hay dispositivos" lay over the choice of USB or Wi-Fi and past the window's
    // edges, and "entrenamiento" broke in two; in Japanese at 72 points the sensor's row kept only
    // "QZ…" of its model; in Russian at two windows the result lay over the bull; at eight windows
    // the menu button lay under the replay and zoom buttons, the zoom buttons over a result that
    // the open side pane left wide, and the side pane's target and chart titles ran under its
    // scroll bar.)
    function test_windowScreens(data) {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        Ranges.setRangeCount(testCase, data.windows)
        setPointSize(data.points)
        var sensor = null
        if (data.sensor) {
            sensor = sensors.addWireless()
            verify(sensors.set(sensor, "name", "KAVRI QZ-W2"))
            verify(sensors.set(sensor, "serialNumber", "1a2b3c4d5e6f7a8b"))
            verify(sensors.set(sensor, "initialized", true))
        }
        prepareWindows(data.page, catalog.addShooter(app.storage, "Alexandra Maximiliane Gutenberg-Hohenstein"))
        openMainWindow(data)
        var screens = shownScreens()
        compare(screens.length, data.windows)
        var faults = []
        var skip = function(item) {
            return item.objectName === "list" || String(item).indexOf("SolidBreach") === 0
        }
        // the time since the first shot comes on one of the range's ticks, and its room on the polish after
        wait(200)
        waitForRendering(mainWindow.contentItem)
        for (var w = 0; w < screens.length; ++w) {
            var screen = screens[w]
            var own = Fits.faults(screen, screen.width, screen.height, skip)
            var texts = Fits.shownParts(screen, skip)
            for (var t = 0; t < texts.length; ++t) {
                var broken = Fits.isText(texts[t].item) ? Reach.brokenWords(texts[t].item, data.width) : []
                if (broken.length > 0)
                    own.push(Fits.describe(texts[t].item) + " breaks \"" + broken.join("\", \"") + "\"")
            }
            if (data.page === "shooting" || data.page === "side pane")
                own = own.concat(targetFaults(screen))
            if (data.page === "side pane")
                own = own.concat(paneFaults(screen))
            if (sensor) {
                var row = findChild(screen, "rowText")
                verify(row, "the sensor's row")
                if (row.text.indexOf(sensor.name + " ") !== 0 || row.text.indexOf(sensor.serialNumber.slice(-4)) < 0)
                    own.push("the sensor's row reads \"" + row.text + "\"")
            }
            for (var f = 0; f < own.length; ++f)
                faults.push("window " + (w + 1) + ": " + own[f])
        }
        verify(faults.length === 0, faults.join("\n"))
    }

    function test_diagnosticsPanel_data() {
        var cases = [
            { name: "24 pt", points: 24, width: 1280, height: 800, languages: ["en", "ru"], sensor: true },
            { name: "24 pt", points: 24, width: 1280, height: 800, languages: ["en", "de"], sensor: false },
            { name: "largest", points: app.style.maximumFontSize, width: 1920, height: 1080,
              languages: ["en", "ru", "ja"], sensor: true }
        ]
        var rows = []
        for (var c = 0; c < cases.length; ++c) {
            for (var l = 0; l < cases[c].languages.length; ++l) {
                var data = cases[c]
                rows.push({ tag: data.name + " " + data.width + "x" + data.height + " " + data.languages[l]
                                 + (data.sensor ? "" : " no sensor"),
                            language: data.languages[l], points: data.points, width: data.width,
                            height: data.height, sensor: data.sensor })
            }
        }
        return rows
    }

    // The About page with its diagnostics panel: every value and button of a wireless sensor's card
    // and every log entry is shown whole and can be scrolled to, each in one way; the log keeps a
    // width of its own, so that its lines break between words, and each list shows at least a
    // whole card or a few entries. (At 24 points the page scrolled sideways only as far as its left
    // column: the card's values showed their first letters, the buttons after "Device Settings" a
    // "W", the log "Applicatio". Without a sensor the log was as narrow as "No devices connected"
    // and broke its words; at the largest size the card's last values and buttons needed the page
    // and the list scrolled sideways, and each list showed one and a half of its lines.)
    function test_diagnosticsPanel(data) {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        Ranges.setRangeCount(testCase, 1)
        setPointSize(data.points)
        var sensor = null
        if (data.sensor) {
            // the simulated sensor on the network, with its MAC address and firmware versions
            verify(sensors.startSimulator(), "the simulator could not bind 127.0.0.2")
            sensor = sensors.connectSimulator()
            tryCompare(sensor, "initialized", true, 10000)
        }
        app.mode = 2
        app.diagnosticMode = true
        openMainWindow(data)
        var panel = findChild(mainWindow.contentItem, "diagnosticsPanel")
        verify(panel)
        var devices = findChild(panel, "deviceList")
        var card = findChild(panel, "infoViewQZW")
        if (data.sensor) {
            verify(card, "the wireless sensor's card")
            compare(findChild(card, "serialValue").text, sensor.serialNumber)
            compare(findChild(card, "macValue").text, sensor.macAddress)
            verify(sensor.macAddress !== "")
            verify(findChild(card, "deviceSettingsButton").visible)
        } else {
            verify(!card)
            verify(findChild(panel, "noDevicesLabel").visible)
        }
        tryVerify(function() { return findChild(panel, "messageLabel") !== null }, 2000, "a log entry")
        wait(50)
        waitForRendering(mainWindow.contentItem)
        var root = mainWindow.contentItem.parent
        var faults = Reach.notWhole(panel, root, data.width, data.height)
        if (card) {
            var row = card.parent.parent
            if (devices.height + 0.5 < row.height)
                faults.push("the device list is " + Math.round(devices.height) + " px high, its card "
                            + Math.round(row.height))
        }
        var log = findChild(panel, "logList")
        // an entry of one line
        var entry = findChild(log, "logRow")
        var line = entry.topPadding + entry.bottomPadding + findChild(entry, "timeLabel").height
        if (log.height + 0.5 < 3 * line)
            faults.push("the log is " + Math.round(log.height) + " px high, a line of it " + Math.round(line))
        verify(faults.length === 0, faults.join("\n"))
    }

    function test_quitQuestion_data() {
        var sizes = [
            { name: "largest", points: app.style.maximumFontSize, width: 1920, height: 1080 },
            { name: "largest", points: app.style.maximumFontSize, width: 1280, height: 800 },
            { name: "24 pt", points: 24, width: 1280, height: 800 },
            { name: "smallest", points: app.style.minimumFontSize, width: 1280, height: 800 }
        ]
        var rows = []
        var languages = ["en", "ja", "ru", "es"]
        for (var l = 0; l < languages.length; ++l) {
            for (var s = 0; s < sizes.length; ++s) {
                rows.push({ tag: sizes[s].name + " " + sizes[s].width + "x" + sizes[s].height + " " + languages[l],
                            language: languages[l], points: sizes[s].points, width: sizes[s].width,
                            height: sizes[s].height })
            }
        }
        return rows
    }

    // The question at the close of the window while shots could not be stored: the whole text can
    // be read (scrolling where it is long), no line of it lies under the buttons, no word of it
    // breaks that the window has room for, and the question stays inside the window. (In Japanese at
    // the largest font the shooters' lines were drawn behind the buttons and the question ran past
    // the window's bottom edge; at the largest font in a small window it kept to the width of its
    // buttons and broke a shooter's name.)
    function test_quitQuestion(data) {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        Ranges.setRangeCount(testCase, 1)
        setPointSize(data.points)
        var names = ["Alexandra Maximiliane Gutenberg-Hohenstein", "Ann", "Bartholomäus Zacharias Oberhuber"]
        var shooters = []
        for (var n = 0; n < names.length; ++n)
            shooters.push(catalog.addShooter(app.storage, names[n]))
        verify(catalog.setReadOnly(app.storage, true))
        for (var i = 0; i < shooters.length; ++i)
            compare(catalog.addSession(app.storage, shooters[i], i, 11 + i), null)
        openMainWindow(data)
        mainWindow.close()
        var popup = mainWindow.unsavedQuitPopup
        verify(popup)
        tryCompare(popup, "opened", true)
        wait(50)
        waitForRendering(mainWindow.contentItem)

        var faults = []
        var root = mainWindow.contentItem.parent
        var box = popup.contentItem.mapToItem(root, -popup.leftPadding, -popup.topPadding, popup.width, popup.height)
        if (box.x < -0.5 || box.y < -0.5 || box.x + box.width > data.width + 0.5
                || box.y + box.height > data.height + 0.5)
            faults.push("the question lies at " + Math.round(box.x) + "," + Math.round(box.y) + " "
                        + Math.round(box.width) + "x" + Math.round(box.height) + " in a window of " + data.width
                        + "x" + data.height)
        faults = faults.concat(Reach.notWhole(popup.contentItem, root, data.width, data.height))
        // what of the text shows lies clear of the buttons
        var frame = popup.contentItem.parent
        faults = faults.concat(Fits.faults(frame, frame.width, frame.height))
        var message = findChild(popup.contentItem, "messageText")
        verify(message.text.indexOf(names[0]) >= 0, message.text)
        verify(faults.length === 0, faults.join("\n"))
        popup.close()
    }
}
