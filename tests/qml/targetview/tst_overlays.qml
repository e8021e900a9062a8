import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "view.js" as View

// The marks over the main target: aiming zone, average aiming point, numbered shots and their
// outlines, the trace segments and the correction mark.
KqTestCase {
    id: testCase
    name: "TargetViewOverlays"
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
        }
    }

    function createView(range) {
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        verify(view)
        waitForRendering(view)
        return view
    }

    function cleanup() {
        app.displayAimingZoneType = 0
        var range = app.ranges.get(0)
        if (range && range.hardware) {
            range.hardware.set_currentTrace(null)
            fixture.abortCorrection(range)
        }
        verifyNoWarnings()
    }

    function test_aimingZone_data() {
        return [
            { tag: "rectangle", type: 0 },
            { tag: "circle", type: 1 }
        ]
    }

    // The zone covers the trace's bounds grown by half the trace thickness on every side.
    function test_aimingZone(data) {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(2, 1)]])
        app.displayAimingZoneType = data.type
        range.selectedShot = session.shots.get(0)
        var view = createView(range)
        var t = findChild(view, "mainTarget")
        var zone = findChild(view, "aimingZone")
        var sel = range.traceSelection
        var b = data.type ? sel.boundsCircle : sel.bounds
        verify(b.width > 1.5 && b.height > 1.5, "the wandering aim has a size: " + b)
        var tt = session.targetDescriptor.defaultTraceThickness
        verify(tt > 0)
        var s = t.targetScale.x
        verify(zone.visible)
        fuzzyCompare(zone.x, t.centerPx.x + s * (b.x - tt * 0.5), 1e-3)
        fuzzyCompare(zone.y, t.centerPx.y + s * (b.y - tt * 0.5), 1e-3)
        fuzzyCompare(zone.width, (b.width + tt) * s, 1e-3)
        fuzzyCompare(zone.height, (b.height + tt) * s, 1e-3)
        fuzzyCompare(zone.radius, data.type ? zone.height * 0.5 : app.style.spacing, 1e-6)
        // the cross sits on the average aiming point
        var cross = findChild(view, "averageAimingPoint")
        verify(cross.visible)
        fuzzyCompare(cross.centerX, t.centerPx.x + sel.averageAimingPoint.x * s, 1e-3)
        fuzzyCompare(cross.centerY, t.centerPx.y + sel.averageAimingPoint.y * s, 1e-3)
        // zooming moves and scales the zone with the target
        t.zoomLevel = 2
        fuzzyCompare(zone.width, (b.width + tt) * t.targetScale.x, 1e-3)
    }

    function test_noSamples_data() {
        return [
            { tag: "trace without samples", samples: 0, zone: false, cross: false },
            { tag: "aim held still", samples: 50, zone: false, cross: true }
        ]
    }

    // Zero bounds hide the zone; a NaN average aiming point hides the cross.
    function test_noSamples(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[Qt.point(2, 1)]])
        var view = createView(range)
        var live = fixture.addLiveTrace(range, Qt.point(1, 1), data.samples)
        range.hardware.set_currentTrace(live)
        compare(findChild(view, "aimingZone").visible, data.zone)
        compare(findChild(view, "averageAimingPoint").visible, data.cross)
    }

    // Shots are numbered from 1 through the session, whatever their series; only the selected
    // one shows the active colours, in the numbered layer and in the outlines.
    function test_numbersAndSelection() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(0, 0), Qt.point(3, 0)], [Qt.point(-3, 2)]])
        range.selectedShot = session.shots.get(2)
        var view = createView(range)
        // the selection shows the trace of the selected shot with its shot
        var numbered = findChild(view, "shotMarkers")
        var outlines = findChild(view, "shotOutlines")
        compare(numbered.count, range.traceSelection.shots.count)
        compare(outlines.count, range.traceSelection.shots.count)
        verify(numbered.count >= 1)
        for (var i = 0; i < numbered.count; ++i) {
            var item = range.traceSelection.shots.get(i)
            compare(numbered.mark(i).text, String(item.shot.indexInSession + 1))
            var selected = item.shot === range.selectedShot
            compare(numbered.mark(i).selected, selected)
            compare(outlines.mark(i).selected, selected)
            compare(outlines.mark(i).text, "")
        }
        compare(Qt.colorEqual(numbered.color, app.style.colors.breach), true)
        compare(Qt.colorEqual(numbered.selectedColor, app.style.colors.activeBreach), true)
        compare(Qt.colorEqual(outlines.borderColor, app.style.colors.breachBorder), true)
        compare(Qt.colorEqual(outlines.selectedBorderColor, app.style.colors.activeBreachBorder), true)
        compare(Qt.colorEqual(outlines.color, "transparent"), true)
        compare(Qt.colorEqual(outlines.selectedColor, "transparent"), true)
        compare(numbered.markOpacity, 0.8)
        compare(numbered.selectedOpacity, 0.8)
        var last = numbered.mark(numbered.count - 1)
        compare(last.text, "3")
        // the disc is the calibre wide and centred on the breach
        var t = findChild(view, "mainTarget")
        fuzzyCompare(last.width, 4.5 * t.targetScale.x, 1e-3)
        verify(Math.abs(last.x + last.width / 2 - (t.centerPx.x - 3 * t.targetScale.x)) <= 0.55)
        verify(Math.abs(last.y + last.height / 2 - (t.centerPx.y + 2 * t.targetScale.y)) <= 0.55)
        // another shot selected: the colours follow
        range.selectedShot = session.shots.get(0)
        compare(numbered.mark(0).text, "1")
        compare(numbered.mark(0).selected, true)
    }

    // During a replay a shot not yet reached is hidden in both layers.
    function test_replayHidesShots() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(2, 2)]])
        range.selectedShot = session.shots.get(0)
        var view = createView(range)
        var sel = range.traceSelection
        sel.startReplay()
        sel.pauseReplay()
        sel.position = sel.startPosition
        var numbered = findChild(view, "shotMarkers")
        var outlines = findChild(view, "shotOutlines")
        compare(numbered.mark(0).shown, false)
        compare(outlines.mark(0).shown, false)
        var dot = findChild(view, "aimingPoint")
        var t = findChild(view, "mainTarget")
        // the dot sits on the selection's aiming point and moves with it
        var onAim = function() {
            fuzzyCompare(dot.x + dot.width / 2, t.centerPx.x + sel.aimingPoint.x * t.targetScale.x, 1e-3)
            fuzzyCompare(dot.y + dot.height / 2, t.centerPx.y + sel.aimingPoint.y * t.targetScale.y, 1e-3)
        }
        verify(dot.visible, "the aiming point follows the replay")
        sel.position = sel.startPosition + 10
        onAim()
        var wandering = Qt.point(dot.x, dot.y)
        sel.position = sel.endPosition
        onAim()
        verify(dot.x !== wandering.x || dot.y !== wandering.y, "the dot moved")
        compare(numbered.mark(0).shown, true)
        compare(outlines.mark(0).shown, true)
        sel.stopReplay()
        verify(!findChild(view, "aimingPoint").visible)
    }

    // The correction mark blinks at 500 ms and hides at once when the correction ends.
    function test_correctionMark() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(2, 2)]])
        var shot = session.shots.get(0)
        range.selectedShot = shot
        var view = createView(range)
        var mark = findChild(view, "correctionBreach")
        var timer = findChild(view, "correctionPulseTimer")
        verify(!mark.visible)
        verify(!timer.running)
        fixture.startCorrection(range, shot)
        verify(timer.running)
        var t = findChild(view, "mainTarget")
        fuzzyCompare(mark.x + mark.width / 2, t.centerPx.x + 2 * t.targetScale.x, 0.05)
        // it blinks: each tick of its half-second timer shows or hides it in turn
        compare(timer.interval, 500)
        verify(timer.repeat)
        var shown = []
        var tick = function() { shown.push(mark.visible) }
        timer.triggered.connect(tick)
        var before = mark.visible
        tryVerify(function() { return shown.length >= 3 }, 5000, "the timer ticks")
        timer.triggered.disconnect(tick)
        compare(shown.slice(0, 3), [!before, before, !before])
        fixture.abortCorrection(range)
        compare(mark.visible, false)
        verify(!timer.running)
    }

    // A growing live trace keeps its Trace items; a new segment adds one.
    function test_liveTrace() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[Qt.point(2, 2)]])
        var view = createView(range)
        var live = fixture.addLiveTrace(range, Qt.point(1, 1), 20)
        range.hardware.set_currentTrace(live)
        var repeater = findChild(view, "traceSegments")
        var before = repeater.count
        verify(before >= 1)
        var added = 0
        var removed = 0
        var onAdded = function() { ++added }
        var onRemoved = function() { ++removed }
        repeater.itemAdded.connect(onAdded)
        repeater.itemRemoved.connect(onRemoved)
        var item = repeater.itemAt(0)
        for (var i = 0; i < 10; ++i) {
            fixture.appendSamples(live, Qt.point(1 + i * 0.1, 1), 5)
            wait(0)
        }
        compare(added, 0)
        compare(removed, 0)
        compare(repeater.itemAt(0), item)
        tryCompare(item, "lastIndex", live.count - 1)
        // the shot splits the trace into one segment more
        fixture.appendShot(live, 0)
        fixture.appendSamples(live, Qt.point(1, 1), 5)
        tryVerify(function() { return repeater.count > before })
        verify(added >= 1)
        repeater.itemAdded.disconnect(onAdded)
        repeater.itemRemoved.disconnect(onRemoved)
    }
}
