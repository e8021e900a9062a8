import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../targetview/view.js" as View
import "fits.js" as Fits

// The two screens with the target view in small windows (eight windows share 1280 x 800) and in the
// longer languages, with every shot-list column on: nothing of a row may end past the window, no
// text is elided to nothing, and the instruction over the target and the side pane keep inside.
KqTestCase {
    id: testCase
    name: "NarrowScreens"
    width: 1280
    height: 1000
    visible: true

    TargetViewFixture {
        id: fixture
    }
    CatalogFixture {
        id: catalog
    }

    readonly property var flags: ["displayShotListIndex", "displayShotListDirection", "displayShotListResult",
        "displayShotListAimingTime", "displayShotListHoldInside6aap", "displayShotListHoldInside9aap",
        "displayShotListHoldInside10", "displayShotListHoldInside10p5", "displayShotListHoldInside10aap",
        "displayShotListHoldInside10p5aap", "displayShotListTraceSpeed", "displayShotListTraceSpeed250ms",
        "displayShotListBreachFromAAP"]
    readonly property var defaults: [true, true, true, true, false, false, true, false, true, false, true, true, true]

    // The window's cell; it clips as a range view does.
    Item {
        id: cell
        clip: true
        property Item contentItem: cell
    }

    Component {
        id: shootingComponent
        RangeView_PracticeMode_ShootingStep {
            anchors.fill: parent
        }
    }
    Component {
        id: sessionViewComponent
        RangeView_CatalogMode_SessionViewStep {
            anchors.fill: parent
        }
    }

    function cleanup() {
        Fits.setLanguage(app.translations, "en")
        for (var i = 0; i < flags.length; ++i)
            app[flags[i]] = defaults[i]
        var range = app.ranges.get(0)
        if (range)
            range.gotoHome()
        while (app.ranges.count > 1)
            app.ranges.remove(app.ranges.get(app.ranges.count - 1))
        catalog.clear(app.storage)
        verifyNoWarnings()
    }

    function test_fits_data() {
        var rows = []
        var sizes = [[313, 380], [640, 480]]
        var shooting = ["stopPracticeButton", "correctionButton", "calibrationButton", "newSessionButton"]
        for (var s = 0; s < sizes.length; ++s) {
            var size = " " + sizes[s][0] + "x" + sizes[s][1]
            // with the instruction of a session that starts on the calibration it had before
            rows.push({ tag: "shooting step with instruction" + size, width: sizes[s][0], height: sizes[s][1],
                        mode: RangeData.PracticeMode, step: RangeData.ShootingStep, component: shootingComponent,
                        footer: shooting, message: true })
            rows.push({ tag: "session view" + size, width: sizes[s][0], height: sizes[s][1],
                        mode: RangeData.CatalogMode, step: RangeData.SessionViewStep, component: sessionViewComponent,
                        footer: ["backButton", "previousSessionButton", "nextSessionButton"] })
        }
        // the main window at its smallest: the side pane beside the target
        rows.push({ tag: "shooting step with side pane 640x480", width: 640, height: 480, mode: RangeData.PracticeMode,
                    step: RangeData.ShootingStep, component: shootingComponent, footer: shooting, panel: true })
        rows = Fits.inEveryLanguage(rows)
        // the replay bar shows numbers and pictures only
        for (s = 0; s < sizes.length; ++s)
            rows.push({ tag: "session view replaying " + sizes[s][0] + "x" + sizes[s][1] + " en", width: sizes[s][0],
                        height: sizes[s][1], mode: RangeData.CatalogMode, step: RangeData.SessionViewStep,
                        component: sessionViewComponent, footer: ["backButton", "previousSessionButton",
                                                                  "nextSessionButton"], replay: true, language: "en" })
        return rows
    }

    // The side panel open while the window shrinks to the cells of three, four and eight windows
    // and grows again: no polish loop (the warning fails the test), and the target keeps its place.
    function test_panelWhileResizing() {
        var range = View.freshRange(testCase)
        fixture.setStep(range, RangeData.PracticeMode, RangeData.ShootingStep)
        for (var i = 0; i < 12; ++i) {
            var trace = fixture.addLiveTrace(range, View.ten, 100)
            fixture.appendShot(trace, 0)
            fixture.finishTrace(trace)
        }
        range.displayPanel = true
        cell.width = 1264
        cell.height = 700
        var screen = createTemporaryObject(shootingComponent, cell, { range: range })
        verify(screen)
        waitForRendering(screen)
        var widths = [1264, 629, 419, 313, 200, 419, 1264]
        for (i = 0; i < widths.length; ++i) {
            cell.width = widths[i]
            waitForRendering(screen)
            var view = findChild(screen, "mainTarget")
            verify(findChild(view, "sidePanel"))
            verify(rightEdge(view) <= cell.width + 0.5, "the target view ends at " + rightEdge(view) + " in " + cell.width)
        }
    }

    function rightEdge(item) {
        return item.mapToItem(cell, item.width, 0).x
    }

    function test_fits(data) {
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        for (var i = 0; i < flags.length; ++i)
            app[flags[i]] = true
        var range = View.freshRange(testCase)
        range.displayPanel = !!data.panel
        // a second window shows the maximize and close buttons
        app.newRange()
        fixture.setStep(range, data.mode, data.step)
        var p = View.ten
        if (data.mode === RangeData.PracticeMode) {
            // the live session's own shots
            for (i = 0; i < 5; ++i) {
                var trace = fixture.addLiveTrace(range, p, 100)
                fixture.appendShot(trace, i < 3 ? 0 : 1)
                fixture.finishTrace(trace)
            }
        } else {
            fixture.showSession(range, [[p, p, p], [p, p]])
        }
        range.selectedShot = range.session.shots.get(4)
        if (data.message)
            range.message = qsTranslate("RangeData", "Previous calibration settings are in use. You must recalibrate "
                                        + "if the sensor mount was adjusted or displaced.")
        cell.width = data.width
        cell.height = data.height
        var screen = createTemporaryObject(data.component, cell, { range: range })
        verify(screen)
        waitForRendering(screen)

        if (data.replay) {
            // held at a position before the shot: the longest position text
            range.traceSelection.toggleReplay()
            range.traceSelection.pauseReplay()
            range.traceSelection.position = range.traceSelection.startPosition
            verify(range.traceSelection.replayActive)
            waitForRendering(screen)
            var slider = findChild(screen, "replaySlider")
            verify(slider.visible && slider.width >= app.style.gridUnit * 3, "the slider is " + slider.width + " wide")
        }
        // The shot list's columns are checked by test_columnsWhole (a translated label may run past
        // its narrow column), and the marks of shots at one point lie over each other: neither
        // counts here.
        var shotList = findChild(screen, "list")
        var faults = []
        var fits = function() {
            faults = Fits.faults(screen, data.width, data.height, function(item) {
                return item === shotList || String(item).indexOf("SolidBreach") === 0
            }).concat(Fits.windowButtonFaults(screen, data.width, data.height))
            return faults.length === 0
        }
        // The time since the first shot appears on one of the range's ticks, whenever its sensor
        // shoots: the layout that makes room for it follows on the next polish.
        for (var settle = 0; settle < 20 && !fits(); ++settle)
            wait(100)
        verify(faults.length === 0, faults.join("\n"))
        var view = findChild(screen, "mainTarget")
        var target = findChild(view, "mainTarget")
        // the list gives way: the target keeps a third of the row, a quarter beside the open panel
        verify(target.width > 0 && target.width >= (view.width - app.style.spacing) / (data.panel ? 4 : 3) - 1,
               "target width " + target.width + " of " + view.width)
        verify(rightEdge(view) <= cell.width + 0.5, "the target view ends at " + rightEdge(view))
        var footer = data.footer.concat(["homeButton"])
        for (i = 0; i < footer.length; ++i) {
            var b = findChild(screen, footer[i])
            verify(rightEdge(b) <= cell.width + 0.5, footer[i] + " ends at " + rightEdge(b) + " in " + cell.width)
        }
        // the result and the timer over the target lie within it, whole and apart, and keep clear
        // of its centre, where the aim is watched
        var centre = target.mapToItem(cell, target.centerPxX - app.style.gridUnit / 2,
                                      target.centerPxY - app.style.gridUnit / 2, app.style.gridUnit,
                                      app.style.gridUnit)
        var boxes = []
        var texts = ["resultText", "timerLabel"]
        for (i = 0; i < texts.length; ++i) {
            var label = findChild(view, texts[i])
            if (!label || !label.parent.visible)
                continue
            var box = label.parent
            var boxLeft = box.mapToItem(cell, 0, 0).x
            verify(boxLeft >= target.mapToItem(cell, 0, 0).x - 0.5 && rightEdge(box) <= rightEdge(target) + 0.5,
                   texts[i] + " spans " + boxLeft + " to " + rightEdge(box) + " over a target ending at " + rightEdge(target))
            verify(label.contentWidth <= label.width + 0.5, texts[i] + " is cut: " + label.contentWidth + " in " + label.width)
            boxes.push(box.mapToItem(cell, 0, 0, box.width, box.height))
            var overCentre = Fits.intersection(boxes[boxes.length - 1], centre)
            verify(overCentre.width < 0.5 || overCentre.height < 0.5, texts[i] + " lies over the target's centre")
        }
        verify(boxes.length > 0, "no overlay text shown")
        if (data.message) {
            // inside the target under its top bar, lines broken between words only, and whole
            var message = findChild(view, "messageLabel")
            verify(message.visible)
            var frame = message.parent.mapToItem(target, 0, 0, message.parent.width, message.parent.height)
            var bar = findChild(view, "replayLayout2")
            var barBottom = bar.mapToItem(target, 0, bar.height).y
            verify(frame.x >= -0.5 && frame.x + frame.width <= target.width + 0.5 && frame.y >= barBottom - 0.5
                   && frame.y + frame.height <= target.height + 0.5,
                   "the instruction spans " + JSON.stringify(frame) + " in a target of " + target.width + "x"
                   + target.height + " under a bar ending at " + barBottom)
            compare(message.wrapMode, Text.WordWrap)
            verify(message.contentWidth <= message.width + 0.5 && message.contentHeight <= message.height + 0.5,
                   "the instruction needs " + message.contentWidth + "x" + message.contentHeight + " and has "
                   + message.width + "x" + message.height)
        }
        if (data.panel) {
            // the pane keeps to its panel: the titles give way to the pins
            var scroll = findChild(view, "scroll")
            var pane = findChild(view, "sidePane")
            verify(pane.width <= scroll.width + 0.5, "the pane is " + pane.width + " wide in " + scroll.width)
            var charts = ["Distance", "Coordination", "TimeShift", "Speed"]
            for (i = 0; i < charts.length; ++i) {
                var pin = findChild(pane, "pin" + charts[i])
                verify(pin.visible)
                verify(rightEdge(pin) <= rightEdge(scroll) + 0.5,
                       "pin" + charts[i] + " ends at " + rightEdge(pin) + " in a panel ending at " + rightEdge(scroll))
                var title = findChild(pane, "title" + charts[i])
                verify(title.contentWidth <= title.width + 0.5 && rightEdge(title) <= pin.mapToItem(cell, 0, 0).x + 0.5,
                       "title" + charts[i] + " needs " + title.contentWidth + " and has " + title.width)
            }
        }
        if (boxes.length === 2) {
            var a = boxes[0]
            var b = boxes[1]
            verify(a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5
                   || b.y + b.height <= a.y + 0.5, "the result and the timer overlap")
        }
    }

    // The window's screen in a cell of width x height: a practice session with shots of its own in
    // two series (the shooting step), or the same shots of a stored session (the session view).
    function narrowScreen(data) {
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        var range = View.freshRange(testCase)
        range.displayPanel = !!data.panel
        fixture.setStep(range, data.mode, data.step)
        var p = View.ten
        if (data.mode === RangeData.PracticeMode) {
            for (var i = 0; i < 5; ++i) {
                var trace = fixture.addLiveTrace(range, p, 100)
                fixture.appendShot(trace, i < 3 ? 0 : 1)
                fixture.finishTrace(trace)
            }
        } else {
            fixture.showSession(range, [[p, p, p], [p, p]])
        }
        range.selectedShot = range.session.shots.get(4)
        cell.width = data.width
        cell.height = data.height
        var screen = createTemporaryObject(data.mode === RangeData.PracticeMode ? shootingComponent
                                                                                : sessionViewComponent,
                                           cell, { range: range })
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    // The rows of a data table in the languages whose texts are longest or of another script.
    function inLanguages(rows) {
        var languages = ["en", "es", "ru", "ja"]
        var all = []
        for (var l = 0; l < languages.length; ++l) {
            for (var i = 0; i < rows.length; ++i) {
                var row = JSON.parse(JSON.stringify(rows[i]))
                row.language = languages[l]
                row.tag = rows[i].tag + " " + languages[l]
                all.push(row)
            }
        }
        return all
    }

    function setFontSize(size) {
        var font = app.style.font
        font.pointSize = size
        app.style.font = font
    }

    function boxOf(item) {
        return item.mapToItem(cell, 0, 0, item.width, item.height)
    }

    function overlap(a, b) {
        var i = Fits.intersection(a, b)
        return i.width > 0.5 && i.height > 0.5
    }

    // A large font leaves the target low: the result and the timer along its bottom edge give way
    // to the replay and menu buttons along its top edge (and to the replay bar while it is open),
    // which stay seen and take the clicks.
    function test_buttonsOverTexts_data() {
        var rows = []
        // (at 72 pt a window of 1280 x 800 leaves the target no height beside the timeline)
        // (texts: whether the result and the timer have room for their smallest letters; at 72 pt the
        // buttons alone are higher than the target)
        var windows = [{ tag: "one window at 72 pt", width: 1264, height: 1000, fontSize: 72, texts: false },
                       { tag: "two windows side by side at 24 pt", width: 629, height: 700, fontSize: 24, texts: true },
                       { tag: "two windows one above the other at 24 pt", width: 1264, height: 345, fontSize: 24,
                         texts: false }]
        for (var w = 0; w < windows.length; ++w) {
            var row = windows[w]
            rows.push({ tag: row.tag + ", shooting", width: row.width, height: row.height, fontSize: row.fontSize,
                        texts: row.texts, mode: RangeData.PracticeMode, step: RangeData.ShootingStep, language: "en" })
            rows.push({ tag: row.tag + ", session view", width: row.width, height: row.height, fontSize: row.fontSize,
                        texts: row.texts, mode: RangeData.CatalogMode, step: RangeData.SessionViewStep, language: "en" })
            rows.push({ tag: row.tag + ", replaying", width: row.width, height: row.height, fontSize: row.fontSize,
                        texts: row.texts, mode: RangeData.CatalogMode, step: RangeData.SessionViewStep, language: "en", replay: true })
        }
        return rows
    }

    function test_buttonsOverTexts(data) {
        var startSize = app.style.font.pointSize
        setFontSize(data.fontSize)
        try {
            var screen = narrowScreen(data)
            var range = screen.range
            var selection = range.traceSelection
            if (data.replay) {
                selection.toggleReplay()
                selection.pauseReplay()
                verify(selection.replayActive)
                waitForRendering(screen)
            }
            var view = findChild(screen, "mainTarget")
            var target = findChild(view, "mainTarget")
            var bar = findChild(view, "replayLayout2")
            var buttons = [findChild(view, "replayButton")]
            if (data.replay)
                buttons.push(findChild(view, "stopReplayButton"))
            else
                buttons.push(findChild(view, "buttonMenu"))
            var texts = []
            var names = ["resultBox", "timerBox"]
            var fits = function() {
                texts = []
                for (var n = 0; n < names.length; ++n) {
                    var box = findChild(view, names[n])
                    if (box.visible)
                        texts.push(box)
                }
                for (var b = 0; b < buttons.length; ++b) {
                    for (var t = 0; t < texts.length; ++t) {
                        if (overlap(boxOf(buttons[b]), boxOf(texts[t])))
                            return false
                        // the open bar's backing covers its whole width
                        if (data.replay && overlap(boxOf(bar), boxOf(texts[t])))
                            return false
                    }
                }
                return true
            }
            // the timer appears on one of the range's ticks; its room follows on the next polish
            for (var settle = 0; settle < 20 && !fits(); ++settle)
                wait(100)
            verify(target.height > 0, "the target is " + target.height + " high")
            for (var b = 0; b < buttons.length; ++b) {
                verify(buttons[b].visible && buttons[b].width > 0, buttons[b].objectName + " is shown")
                for (var t = 0; t < texts.length; ++t) {
                    var label = texts[t].label
                    verify(!overlap(boxOf(buttons[b]), boxOf(texts[t])), texts[t].objectName + " at "
                           + JSON.stringify(boxOf(texts[t])) + " lies over " + buttons[b].objectName + " at "
                           + JSON.stringify(boxOf(buttons[b])))
                    if (data.replay)
                        verify(!overlap(boxOf(bar), boxOf(texts[t])), texts[t].objectName + " lies under the replay bar")
                    // the letters shrink with their box and are not cut
                    verify(label.contentHeight <= label.height + 0.5 && label.contentWidth <= label.width + 0.5,
                           texts[t].objectName + " needs " + label.contentWidth + "x" + label.contentHeight
                           + " and has " + label.width + "x" + label.height)
                }
            }
            compare(texts.length > 0, data.texts, "overlay texts shown")
            // the buttons take the clicks, in the part of them that the target shows (at 72 pt they
            // are higher than the target)
            var click = function(button) {
                var shown = Fits.intersection(boxOf(button), boxOf(target))
                verify(shown.width > 0 && shown.height > 0, button.objectName + " is not seen")
                var at = cell.mapToItem(button, shown.x + shown.width / 2, shown.y + shown.height / 2)
                mouseClick(button, at.x, at.y)
            }
            if (data.replay) {
                click(buttons[1])
                verify(!selection.replayActive, "the stop button stopped the replay")
            } else {
                click(buttons[0])
                verify(selection.replayActive, "the replay button started a replay")
                selection.stopReplay()
                waitForRendering(screen)
                click(buttons[1])
                verify(range.displayPanel, "the menu button opened the side pane")
            }
        } finally {
            if (app.ranges.get(0).traceSelection.replayActive)
                app.ranges.get(0).traceSelection.stopReplay()
            setFontSize(startSize)
        }
    }

    // A comment typed into the side pane of a narrow window: the comment wraps inside what the panel
    // shows, and following the cursor never scrolls the pane sideways, so no line of it loses its
    // first letters.
    function test_commentInNarrowPanel_data() {
        // eight windows at 1280x800, at the default and at the smallest font
        return inLanguages([{ tag: "313x380", width: 313, height: 380, fontSize: 0 },
                            { tag: "313x380 at 6 pt", width: 313, height: 380, fontSize: 6 }])
    }

    function test_commentInNarrowPanel(data) {
        var startSize = app.style.font.pointSize
        if (data.fontSize)
            setFontSize(data.fontSize)
        try {
            var screen = narrowScreen({ language: data.language, panel: true, mode: RangeData.PracticeMode,
                                        step: RangeData.ShootingStep, width: data.width, height: data.height })
            var range = screen.range
            var scroll = findChild(screen, "scroll")
            var flickable = findChild(scroll, "flickableItem")
            var editor = findChild(scroll, "commentsEditor")
            verify(editor && editor.visible)
            range.session.comments = ""
            editor.forceActiveFocus()
            verify(editor.activeFocus)
            var comment = "Postura estable, respiracion correcta; el disparo sale limpio y sin tirones del gatillo."
            for (var i = 0; i < comment.length; ++i) {
                keyClick(comment.charAt(i))
                compare(flickable.contentX, 0, "the pane scrolled sideways at character " + i)
            }
            waitForRendering(screen)
            compare(range.session.comments, comment)
            compare(flickable.contentX, 0)
            verify(editor.width <= scroll.width + 0.5, "the comment field is " + editor.width + " wide in a panel of "
                   + scroll.width)
            verify(editor.mapToItem(scroll, 0, 0).x >= -0.5, "the comment field starts left of its panel")
            verify(editor.contentWidth <= editor.width + 0.5, "the comment needs " + editor.contentWidth + " in "
                   + editor.width)
            // the pane scrolls up and down in so low a window: its bar stands beside the comment's
            // lines, not over their last letters
            var bar = scroll.verticalScrollBar
            verify(bar.size < 1, "the pane scrolls")
            var barLeft = bar.mapToItem(scroll, 0, 0).x
            var textRight = editor.mapToItem(scroll, editor.leftPadding + editor.contentWidth, 0).x
            verify(textRight <= barLeft + 0.5, "the comment's lines end at " + textRight + ", under the scroll bar from "
                   + barLeft)
        } finally {
            setFontSize(startSize)
        }
    }

    // Where the shot list is narrower than its columns, a column shows whole or not at all, in the
    // header, shot and summary rows alike: the first columns that fit, in their order.
    function test_columnsWhole_data() {
        var rows = [
            { tag: "session view 313x380", width: 313, height: 380, mode: RangeData.CatalogMode,
              step: RangeData.SessionViewStep, all: false },
            { tag: "session view 313x380 every column", width: 313, height: 380, mode: RangeData.CatalogMode,
              step: RangeData.SessionViewStep, all: true },
            { tag: "shooting step with side pane 960x600 every column", width: 960, height: 600,
              mode: RangeData.PracticeMode, step: RangeData.ShootingStep, all: true, panel: true }
        ]
        return inLanguages(rows)
    }

    function test_columnsWhole(data) {
        if (data.all) {
            for (var i = 0; i < flags.length; ++i)
                app[flags[i]] = true
        }
        var screen = narrowScreen(data)
        var list = findChild(screen, "list")
        verify(list.width < list.implicitWidth, "the list shows all its columns in " + list.width)
        // the cells of every row, by row
        var rows = []
        var walk = function(item) {
            for (var c = 0; c < item.children.length; ++c) {
                var child = item.children[c]
                if (child.objectName.indexOf("cell_") === 0) {
                    if (rows.indexOf(item) < 0)
                        rows.push(item)
                } else {
                    walk(child)
                }
            }
        }
        walk(list.contentItem)
        verify(rows.length >= 7, rows.length + " rows with cells")
        var shownInFirst = null
        for (var r = 0; r < rows.length; ++r) {
            var shown = []
            var used = 2 * list.cellLeftRightPadding
            for (var c = 0; c < rows[r].children.length; ++c) {
                var cell = rows[r].children[c]
                if (cell.objectName.indexOf("cell_") !== 0 || !cell.visible)
                    continue
                shown.push(cell.objectName)
                var box = cell.mapToItem(list, 0, 0, cell.width, cell.height)
                verify(box.x >= -0.5 && box.x + box.width <= list.width + 0.5,
                       cell.objectName + " spans " + box.x + ".." + (box.x + box.width) + " in a list of " + list.width)
            }
            if (shownInFirst === null)
                shownInFirst = shown
            compare(shown.join(" "), shownInFirst.join(" "), "the rows show the same columns")
        }
        // the first columns in their order, as many as fit
        var expected = []
        var room = list.width - 2 * list.cellLeftRightPadding
        for (i = 0; i < list.columns.length; ++i) {
            var column = list.columns[i]
            if (!app[column.flag])
                continue
            room -= list[column.width]
            if (room < -0.5)
                break
            expected.push("cell_" + column.key)
        }
        verify(expected.length > 0)
        compare(shownInFirst.join(" "), expected.join(" "))
    }
}
