import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "view.js" as View

// The target view's frame: zoom and centre memory, the press handler in correction mode, the keys,
// the side panel and the timeline.
KqTestCase {
    id: testCase
    name: "TargetViewFrame"
    width: 1200
    height: 800
    visible: true

    TargetViewFixture {
        id: fixture
    }

    Component {
        id: viewComponent
        RangeView_TargetView {
            width: testCase.width
            height: testCase.height
            focus: true
        }
    }

    function createView(range) {
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        verify(view)
        view.forceActiveFocus()
        waitForRendering(view)
        return view
    }

    function target(view) {
        return findChild(view, "mainTarget")
    }

    function fuzzyPoint(actual, x, y) {
        fuzzyCompare(actual.x, x, 1e-6)
        fuzzyCompare(actual.y, y, 1e-6)
    }

    function test_noRange() {
        var view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        var t = target(view)
        t.zoomLevel = 2
        t.restore()
        compare(t.zoomLevel, 2)
        compare(t.enableAnimation, false)
        verify(!findChild(view, "sidePanel"))
    }

    function test_restore_data() {
        return [
            { tag: "nothing saved", zoom: undefined, center: undefined, expectZoom: 1.0, x: 0, y: 0 },
            { tag: "zoom and centre saved", zoom: 2.5, center: Qt.point(5, -3), expectZoom: 2.5, x: 5, y: -3 },
            { tag: "zoom saved only", zoom: 3, center: undefined, expectZoom: 3, x: 0, y: 0 },
            { tag: "zoom beyond the view's bounds", zoom: 1e300, center: Qt.point(5, -3), expectZoom: 15, x: 5, y: -3 },
            { tag: "zoom below the view's bounds", zoom: 0.5, center: undefined, expectZoom: 1, x: 0, y: 0 }
        ]
    }

    // A restored view shows the saved values at once, not through the 200 ms animation.
    function test_restore(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        range.savedTargetZoomLevel = data.zoom
        range.savedTargetCenter = data.center
        var view = createView(range)
        var t = target(view)
        compare(t.zoomLevel, data.expectZoom)
        fuzzyPoint(t.center, data.x, data.y)
        verify(t.enableAnimation)
    }

    // Switching from a zoomed range to one with nothing saved shows the whole target, not the old zoom.
    function test_switchRange() {
        var a = View.freshRange(testCase)
        fixture.showSession(a, [[View.ten]])
        app.newRange()
        compare(app.ranges.count, 2)
        var b = app.ranges.get(1)
        fixture.showSession(b, [[View.ten]])
        b.savedTargetZoomLevel = undefined
        b.savedTargetCenter = undefined
        a.savedTargetZoomLevel = 2.5
        a.savedTargetCenter = Qt.point(5, -3)
        var view = createView(a)
        var t = target(view)
        compare(t.zoomLevel, 2.5)
        view.range = b
        compare(t.zoomLevel, 1.0)
        fuzzyPoint(t.center, 0, 0)
        // and back: the first range kept its own values
        view.range = a
        compare(t.zoomLevel, 2.5)
        fuzzyPoint(t.center, 5, -3)
    }

    // Every value the zoom animation sets reaches the range as it is set, however many steps the
    // machine draws of it: the range is compared with the view at each change.
    function test_animationWrittenBack() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        var view = createView(range)
        var t = target(view)
        var steps = 0
        var behind = []
        var spy = function() {
            ++steps
            if (range.savedTargetZoomLevel !== t.zoomLevel)
                behind.push(range.savedTargetZoomLevel + " for " + t.zoomLevel)
        }
        t.zoomLevelChanged.connect(spy)
        // the zoom glides: the call starts from where the view stands and changes nothing yet
        t.zoomIn(true)
        compare(t.zoomLevel, 1)
        compare(steps, 0)
        tryCompare(t, "zoomLevel", 1.2, 2000)
        t.zoomLevelChanged.disconnect(spy)
        verify(steps > 0)
        compare(behind, [], "the range lagged behind the view")
        compare(range.savedTargetZoomLevel, 1.2)
    }

    function test_press_data() {
        return [
            { tag: "left in correction", button: Qt.LeftButton, correction: true, moves: true },
            { tag: "right in correction", button: Qt.RightButton, correction: true, moves: false },
            { tag: "left outside correction", button: Qt.LeftButton, correction: false, moves: false },
            { tag: "right outside correction", button: Qt.RightButton, correction: false, moves: false }
        ]
    }

    function test_press(data) {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(3, 2)]])
        var shot = session.shots.get(0)
        range.selectedShot = shot
        var view = createView(range)
        var t = target(view)
        var mark = findChild(view, "correctionBreach")
        if (data.correction)
            fixture.startCorrection(range, shot)
        compare(range.hardware.correctionMode, data.correction)
        var before = range.hardware.correctionPoint
        // a point left of and above the centre, away from the overlays
        var px = t.centerPx.x - 10 * t.targetScale.x
        var py = t.centerPx.y - 10 * t.targetScale.y
        if (data.correction) {
            // wait for the blinking mark's hidden phase, so a press must show it again
            tryCompare(mark, "pulse", false, 2000)
        }
        var pressed = Date.now()
        mousePress(t, px, py, data.button)
        mouseRelease(t, px, py, data.button)
        var after = range.hardware.correctionPoint
        if (data.moves) {
            fuzzyCompare(after.x, -10, 0.2)
            fuzzyCompare(after.y, -10, 0.2)
            verify(mark.visible)
            // shown for a full interval before it blinks off: never sooner (a coarse timer may fire
            // up to 5 % early), however much later a busy machine lets it come
            tryCompare(mark, "visible", false, 3000)
            var shown = Date.now() - pressed
            verify(shown >= 475, "blinked off after " + shown + " ms")
        } else {
            compare(after.x, before.x)
            compare(after.y, before.y)
        }
        fixture.abortCorrection(range)
    }

    function test_keys_data() {
        return [
            { tag: "plus", key: Qt.Key_Plus, start: 1, zoom: 1.2, accepted: true },
            { tag: "equal", key: Qt.Key_Equal, start: 1, zoom: 1.2, accepted: true },
            { tag: "minus at 1", key: Qt.Key_Minus, start: 1, zoom: 1, accepted: true },
            { tag: "minus at 2", key: Qt.Key_Minus, start: 2, zoom: 2 / 1.2, accepted: true },
            { tag: "ring 1", key: Qt.Key_1, start: 1, zoom: 80 / 45.5, accepted: true },
            { tag: "ring 9", key: Qt.Key_9, start: 1, zoom: 80 / 5.5, accepted: true },
            { tag: "0 fits", key: Qt.Key_0, start: 3, zoom: 1, accepted: true },
            { tag: "A", key: Qt.Key_A, start: 1, zoom: 1, accepted: false }
        ]
    }

    function test_keys(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        range.savedTargetZoomLevel = data.start
        range.savedTargetCenter = Qt.point(2, 2)
        var view = createView(range)
        var t = target(view)
        compare(t.zoomLevel, data.start)
        var accepted = null
        view.Keys.onPressed.connect(function(event) { accepted = event.accepted })
        keyClick(data.key)
        compare(accepted, data.accepted)
        tryVerify(function() { return Math.abs(t.zoomLevel - data.zoom) < 1e-6 }, 1000,
                  "zoom " + t.zoomLevel + " becomes " + data.zoom)
        if (data.key === Qt.Key_0 || data.key === Qt.Key_1 || data.key === Qt.Key_9)
            tryVerify(function() { return Math.abs(t.center.x) < 1e-6 && Math.abs(t.center.y) < 1e-6 }, 1000)
    }

    function test_digitWithoutRings_data() {
        return [
            { tag: "no elements", target: "plain", key: Qt.Key_5, zoom: 1 },
            { tag: "element scoring the digit", target: "element", key: Qt.Key_5, zoom: 80 / 22 },
            { tag: "no element scoring the digit", target: "element", key: Qt.Key_3, zoom: 1 }
        ]
    }

    // A face without a ring table: a digit zooms to the first element scoring it (grown by its pen
    // width), or else fits the whole target.
    function test_digitWithoutRings(data) {
        var range = View.freshRange(testCase)
        var face = data.target === "plain" ? fixture.plainTarget() : fixture.elementTarget()
        fixture.showSession(range, [[View.ten]], face)
        range.savedTargetZoomLevel = 2
        range.savedTargetCenter = Qt.point(4, 4)
        var view = createView(range)
        var t = target(view)
        compare(t.zoomLevel, 2)
        var accepted = null
        view.Keys.onPressed.connect(function(event) { accepted = event.accepted })
        keyClick(data.key)
        compare(accepted, true)
        tryVerify(function() { return Math.abs(t.zoomLevel - data.zoom) < 1e-6 }, 1000, "zoom " + t.zoomLevel)
        tryVerify(function() { return Math.abs(t.center.x) < 1e-6 && Math.abs(t.center.y) < 1e-6 }, 1000)
    }

    function test_sidePanelWidth_data() {
        return [
            { tag: "wide row", width: 1200, shotList: true },
            { tag: "narrow row with list", width: 500, shotList: true },
            { tag: "window of eight with list", width: 313, shotList: true },
            { tag: "narrow row without list", width: 500, shotList: false }
        ]
    }

    function test_sidePanelWidth(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        range.displayShotlist = data.shotList
        range.displayPanel = true
        var view = createView(range)
        view.width = data.width
        waitForRendering(view)
        var panel = findChild(view, "sidePanel")
        verify(panel)
        var row = findChild(view, "rowLayout")
        var list = findChild(view, "list")
        // half of what the list and the spacing leave, so that the target keeps the other half
        var room = row.width - row.spacing * (data.shotList ? 2 : 1)
        var expected = Math.min(app.style.gridUnit * 15, (room - (data.shotList ? list.width : 0)) * 0.5)
        fuzzyCompare(panel.implicitWidth, expected, 1)
        fuzzyCompare(panel.width, expected, 1)
        // and the target at least a third of the row
        verify(target(view).width >= room / 3 - 2, "target " + target(view).width)
        var pane = findChild(view, "sidePane")
        compare(pane.width, Math.max(panel.width, pane.implicitWidth))
    }

    function test_closeButton() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        var view = createView(range)
        verify(!findChild(view, "sidePanel"))
        var menu = findChild(view, "buttonMenu")
        mouseClick(menu)
        compare(range.displayPanel, true)
        tryVerify(function() { return findChild(view, "sidePanel") !== null })
        verify(!findChild(view, "menuBox").visible)
        var pane = findChild(view, "sidePane")
        var destroyed = false
        pane.Component.destruction.connect(function() { destroyed = true })
        mouseClick(findChild(view, "button"))
        compare(range.displayPanel, false)
        tryVerify(function() { return destroyed })
        verify(findChild(view, "menuBox").visible)
        // the menu button comes back unchecked and opens the panel again with one click
        compare(menu.checked, false)
        mouseClick(menu)
        compare(range.displayPanel, true)
    }

    function test_timeline() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        var view = createView(range)
        var loader = findChild(view, "timelineLoader")
        verify(loader.item)
        // inset at each end by its own height
        verify(loader.height > 0)
        fuzzyCompare(loader.x, loader.height, 1e-6)
        fuzzyCompare(loader.width, view.width - 2 * loader.height, 1e-6)
        range.displayTimeline = false
        verify(!loader.item)
        range.displayTimeline = true
        verify(loader.item)
    }
}
