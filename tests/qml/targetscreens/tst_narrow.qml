import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../targetview/view.js" as View

// The two screens with the target view in small windows (eight windows share 1280 x 800) and with
// every shot-list column on: nothing of a row may end past the window.
KqTestCase {
    id: testCase
    name: "NarrowScreens"
    width: 1200
    height: 800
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
        for (var s = 0; s < sizes.length; ++s) {
            rows.push({ tag: "shooting step " + sizes[s][0] + "x" + sizes[s][1], width: sizes[s][0], height: sizes[s][1],
                        mode: RangeData.PracticeMode, step: RangeData.ShootingStep, component: shootingComponent,
                        footer: ["stopPracticeButton", "correctionButton", "calibrationButton", "newSessionButton"] })
            rows.push({ tag: "session view " + sizes[s][0] + "x" + sizes[s][1], width: sizes[s][0], height: sizes[s][1],
                        mode: RangeData.CatalogMode, step: RangeData.SessionViewStep, component: sessionViewComponent,
                        footer: ["backButton", "previousSessionButton", "nextSessionButton"] })
        }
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
        for (var i = 0; i < flags.length; ++i)
            app[flags[i]] = true
        var range = View.freshRange(testCase)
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
        cell.width = data.width
        cell.height = data.height
        var screen = createTemporaryObject(data.component, cell, { range: range })
        verify(screen)
        waitForRendering(screen)

        var buttons = ["newRangeButton", "maximizeButton", "closeButton"]
        for (i = 0; i < buttons.length; ++i) {
            var button = findChild(screen, buttons[i])
            verify(button.visible, buttons[i])
            var left = button.mapToItem(cell, 0, 0).x
            verify(left >= 0 && rightEdge(button) <= cell.width + 0.5,
                   buttons[i] + " spans " + left + " to " + rightEdge(button) + " in " + cell.width)
        }
        var view = findChild(screen, "mainTarget")
        var target = findChild(view, "mainTarget")
        // the list gives way: the target keeps a third of the row
        verify(target.width > 0 && target.width >= (view.width - app.style.spacing) / 3 - 1,
               "target width " + target.width + " of " + view.width)
        verify(rightEdge(view) <= cell.width + 0.5, "the target view ends at " + rightEdge(view))
        var footer = data.footer.concat(["homeButton"])
        for (i = 0; i < footer.length; ++i) {
            var b = findChild(screen, footer[i])
            verify(rightEdge(b) <= cell.width + 0.5, footer[i] + " ends at " + rightEdge(b) + " in " + cell.width)
        }
        // the result and the timer over the target lie within it, whole and apart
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
        }
        verify(boxes.length > 0, "no overlay text shown")
        if (boxes.length === 2) {
            var a = boxes[0]
            var b = boxes[1]
            verify(a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5
                   || b.y + b.height <= a.y + 0.5, "the result and the timer overlap")
        }
    }
}
