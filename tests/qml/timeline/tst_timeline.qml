import QtQuick 2.9
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../targetview/view.js" as View

// The timeline: the axis from the first trace's entry to the end of the last finished one, a bar per
// shot coloured by score, the disc over the selection, and nothing drawn off the strip or without an
// axis.
KqTestCase {
    id: testCase
    name: "Timeline"
    width: 600
    height: 200
    visible: true

    TargetViewFixture {
        id: fixture
    }

    Component {
        id: traceComponent
        QtObject {
            property bool readOnly: true
            property var timerStart: 0
            property var timerEnter: -1
            property var timerEnd: 0
        }
    }

    // A range whose session holds the given traces and shots, as the timeline reads them.
    Component {
        id: rangeComponent
        QtObject {
            id: range
            property var selectedShot: null
            property var session: QtObject {
                property var segments: QtObject {
                    property var list: []
                    readonly property int count: list.length
                    function getFirst() {
                        return list[0]
                    }
                    function get(index) {
                        return list[index]
                    }
                }
                property ListModel shots: ListModel {}
            }
        }
    }

    Component {
        id: timelineComponent
        RangeView_Timeline {
            width: 400
            height: 8
        }
    }

    // How the strip was drawn before its bars had an item of their own: a canvas filling each bar
    // of the list in its colour.
    Component {
        id: canvasComponent
        Rectangle {
            property var list: []
            width: 400
            color: "white"
            border.color: "lightgrey"
            Canvas {
                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    for (var i = 0; i < parent.list.length; ++i) {
                        var bar = parent.list[i]
                        if (!bar.visible)
                            continue
                        ctx.fillStyle = bar.color
                        ctx.fillRect(bar.x, bar.y, bar.width, bar.height)
                    }
                }
            }
        }
    }

    function makeRange(traces, shots) {
        var range = createTemporaryObject(rangeComponent, testCase)
        var list = []
        for (var i = 0; i < traces.length; ++i)
            list.push(createTemporaryObject(traceComponent, testCase, traces[i]))
        range.session.segments.list = list
        for (var s = 0; s < shots.length; ++s)
            range.session.shots.append(shots[s])
        return range
    }

    // The bars as the timeline draws them, read again after every change.
    function bars(timeline) {
        return timeline.shotBars()
    }

    function disc(timeline) {
        return findChild(timeline, "selectionDisc")
    }

    function createTimeline(range) {
        var timeline = createTemporaryObject(timelineComponent, testCase, { range: range })
        verify(timeline)
        return timeline
    }

    // Every item keeps a finite place, whatever the axis.
    function verifyFinite(timeline) {
        var items = bars(timeline).concat([disc(timeline)])
        for (var i = 0; i < items.length; ++i) {
            verify(isFinite(items[i].x), "x of item " + i + " is finite")
            verify(isFinite(items[i].y), "y of item " + i + " is finite")
        }
    }

    function test_axis_data() {
        var three = [{ timerStart: 1000, timerEnter: 1500, timerEnd: 3000 },
                     { timerStart: 4000, timerEnter: 4100, timerEnd: 6000 },
                     { timerStart: 7000, timerEnter: 7200, timerEnd: 9500 }]
        return [
            { tag: "three traces from the first entry", traces: three, offset: 1500, duration: 8000,
              shot: 5500, x: 200 },
            { tag: "first trace never entered", traces: [{ timerStart: 1000, timerEnter: -1, timerEnd: 3000 },
                                                         { timerStart: 4000, timerEnter: 4100, timerEnd: 9000 }],
              offset: 1000, duration: 8000, shot: 3000, x: 100 },
            { tag: "entry time 0 counts as never", traces: [{ timerStart: 1000, timerEnter: 0, timerEnd: 5000 }],
              offset: 1000, duration: 4000, shot: 5000, x: 400 },
            { tag: "one trace", traces: [{ timerStart: 1000, timerEnter: 2000, timerEnd: 6000 }],
              offset: 2000, duration: 4000, shot: 3000, x: 100 },
            { tag: "last trace running", traces: [three[0], three[1],
                                                  { timerStart: 7000, timerEnter: 7200, timerEnd: 9500, readOnly: false }],
              offset: 1500, duration: 4500, shot: 3750, x: 200 }
        ]
    }

    function test_axis(data) {
        var range = makeRange(data.traces, [{ timer: data.shot, result: 10.2 }])
        var timeline = createTimeline(range)
        compare(timeline.offset, data.offset)
        compare(timeline.duration, data.duration)
        var bar = bars(timeline)[0]
        verify(bar.visible)
        fuzzyCompare(bar.x + bar.width / 2, data.x, 1e-6)
        range.selectedShot = { timer: data.shot }
        verify(disc(timeline).visible)
        fuzzyCompare(disc(timeline).x + disc(timeline).width / 2, data.x, 1e-6)
    }

    function test_colour_data() {
        return [
            { tag: "10.0", result: 10.0, color: "lightcoral" },
            { tag: "10.9", result: 10.9, color: "lightcoral" },
            { tag: "10 whole", result: 10, color: "lightcoral" },
            { tag: "9.9", result: 9.9, color: "skyblue" },
            { tag: "miss", result: 0, color: "skyblue" },
            { tag: "not scored", result: NaN, color: "skyblue" }
        ]
    }

    function test_colour(data) {
        var range = makeRange([{ timerStart: 0, timerEnter: 100, timerEnd: 1100 }], [{ timer: 600, result: data.result }])
        var timeline = createTimeline(range)
        verify(Qt.colorEqual(bars(timeline)[0].color, data.color))
    }

    // What is drawn: a bar in its colour where a shot lies on the strip, the strip's own colour
    // elsewhere.
    function test_drawn_data() {
        return [
            { tag: "ten", result: 10.3, color: "lightcoral" },
            { tag: "nine", result: 9.1, color: "skyblue" }
        ]
    }

    function test_drawn(data) {
        var range = makeRange([{ timerStart: 0, timerEnter: 0, timerEnd: 1000 }], [{ timer: 500, result: data.result }])
        var timeline = createTimeline(range)
        timeline.height = 20
        waitForRendering(timeline)
        tryVerify(function() { return Qt.colorEqual(grabImage(timeline).pixel(200, 10), data.color) })
        verify(Qt.colorEqual(grabImage(timeline).pixel(100, 10), "white"))
    }

    // The bars look as the canvas drew them, pixel for pixel: edges smoothed at the same fractional
    // places, a later bar over an earlier one; and so do bars added one by one to a drawn strip.
    function test_drawnAsCanvas() {
        var shots = []
        for (var i = 0; i < 30; ++i)
            shots.push({ timer: 120 + i * 31.7 + (i % 3 === 0 ? 3.3 : 0), result: i % 4 === 0 ? 9.4 : 10.2 })
        shots.push({ timer: 50, result: 10 })
        var range = makeRange([{ timerStart: 100, timerEnter: 100, timerEnd: 1400 }], shots)
        var timeline = createTimeline(range)
        timeline.height = 12
        var reference = createTemporaryObject(canvasComponent, testCase, { y: 40, height: 12 })

        function compareWithCanvas() {
            reference.list = bars(timeline)
            reference.children[0].requestPaint()
            waitForRendering(reference)
            waitForRendering(timeline)
            tryVerify(function() { return Qt.colorEqual(grabImage(reference).pixel(200, 6),
                                                         grabImage(timeline).pixel(200, 6)) })
            var drawn = grabImage(timeline)
            var canvas = grabImage(reference)
            for (var x = 0; x < timeline.width; ++x) {
                for (var y = 0; y < timeline.height; ++y) {
                    if (!Qt.colorEqual(drawn.pixel(x, y), canvas.pixel(x, y)))
                        fail("pixel " + x + "," + y + ": " + drawn.pixel(x, y) + " drawn, " + canvas.pixel(x, y)
                             + " on the canvas")
                }
            }
        }

        compareWithCanvas()
        range.session.shots.append({ timer: 700.4, result: 10.5 })
        range.session.shots.append({ timer: 702.9, result: 8 })
        compareWithCanvas()
    }

    function test_sizes_data() {
        return [
            { tag: "8 px strip", height: 8, bar: 6, disc: 16 },
            { tag: "20 px strip", height: 20, bar: 18, disc: 40 }
        ]
    }

    function test_sizes(data) {
        var range = makeRange([{ timerStart: 0, timerEnter: 100, timerEnd: 1100 }], [{ timer: 600, result: 9 }])
        var timeline = createTimeline(range)
        timeline.height = data.height
        range.selectedShot = { timer: 600 }
        var bar = bars(timeline)[0]
        compare(bar.height, data.bar)
        compare(bar.width, app.style.lineWidth)
        compare(bar.y, 1)
        compare(disc(timeline).width, data.disc)
        compare(disc(timeline).height, data.disc)
        compare(disc(timeline).y, -data.height / 2)
        compare(disc(timeline).opacity, 0.5)
        verify(Qt.colorEqual(disc(timeline).color, app.style.colors.activeBreach))
    }

    function test_implicitSize() {
        var timeline = createTimeline(null)
        compare(timeline.implicitWidth, app.style.gridUnit * 10)
        compare(timeline.implicitHeight, app.style.gridUnit * 0.5)
        compare(timeline.offset, 0)
        compare(timeline.duration, -1)
        verify(!disc(timeline).visible)
    }

    function test_discFollowsSelection() {
        var range = makeRange([{ timerStart: 0, timerEnter: 0, timerEnd: 1000 }],
                              [{ timer: 250, result: 9 }, { timer: 750, result: 10 }])
        var timeline = createTimeline(range)
        verify(!disc(timeline).visible)
        range.selectedShot = { timer: 250 }
        fuzzyCompare(disc(timeline).x + disc(timeline).width / 2, 100, 1e-6)
        range.selectedShot = { timer: 750 }
        fuzzyCompare(disc(timeline).x + disc(timeline).width / 2, 300, 1e-6)
        range.selectedShot = null
        verify(!disc(timeline).visible)
    }

    function test_noAxis_data() {
        return [
            { tag: "first trace still recording",
              traces: [{ timerStart: 1000, timerEnter: 1000, timerEnd: 3000, readOnly: false }], duration: -1 },
            { tag: "no trace at all", traces: [], duration: -1 },
            { tag: "finished trace without length", traces: [{ timerStart: 1000, timerEnter: 1000, timerEnd: 1000 }],
              duration: 0 },
            { tag: "last finished trace ends before the first entry",
              traces: [{ timerStart: 1000, timerEnter: 5000, timerEnd: 3000 }], duration: -2000 }
        ]
    }

    // Without an axis nothing is placed: no bar, no disc, and no position that is not a number.
    function test_noAxis(data) {
        var range = makeRange(data.traces, [{ timer: 1000, result: 10.5 }, { timer: 2000, result: 8 }])
        var timeline = createTimeline(range)
        compare(timeline.duration, data.duration)
        range.selectedShot = { timer: 1000 }
        var all = bars(timeline)
        compare(all.length, 2)
        for (var i = 0; i < all.length; ++i)
            verify(!all[i].visible, "bar " + i + " is hidden")
        verify(!disc(timeline).visible)
        verifyFinite(timeline)
    }

    // A shot of the trace still being recorded lies past the axis' end: it is not drawn until the
    // trace is finished, nor is a shot before the axis' start.
    function test_offStrip() {
        var range = makeRange([{ timerStart: 1000, timerEnter: 1000, timerEnd: 2000 },
                               { timerStart: 3000, timerEnter: 3000, timerEnd: 4000, readOnly: false }],
                              [{ timer: 1500, result: 9 }, { timer: 3500, result: 10 }, { timer: 500, result: 10 }])
        var timeline = createTimeline(range)
        var all = bars(timeline)
        verify(all[0].visible)
        verify(!all[1].visible)
        verify(!all[2].visible)
        range.selectedShot = { timer: 3500 }
        verify(!disc(timeline).visible)
        verifyFinite(timeline)
        range.session.segments.list[1].readOnly = true
        all = bars(timeline)
        verify(all[1].visible)
        fuzzyCompare(all[1].x + all[1].width / 2, 400 * 2500 / 3000, 1e-6)
        verify(disc(timeline).visible)
    }

    // On the program's own sessions: three finished traces, then a live one whose shot shows once
    // it is finished.
    function test_realSession() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten, View.ten], [View.ten]])
        var timeline = createTimeline(range)
        var first = session.segments.get(0), last = session.segments.get(2)
        compare(timeline.offset, first.timerEnter)
        compare(timeline.duration, last.timerEnd - first.timerEnter)
        var all = bars(timeline)
        compare(all.length, 3)
        for (var i = 0; i < 3; ++i) {
            var shot = session.shots.get(i)
            verify(all[i].visible)
            fuzzyCompare(all[i].x + all[i].width / 2, 400 * (shot.timer - first.timerEnter) / timeline.duration, 1e-6)
            verify(Qt.colorEqual(all[i].color, shot.result >= 10 ? "lightcoral" : "skyblue"))
        }
        range.selectedShot = session.shots.get(1)
        verify(disc(timeline).visible)
        var trace = fixture.addLiveTrace(range, View.ten, 60)
        fixture.appendShot(trace, 1)
        tryCompare(session.shots, "count", 4)
        all = bars(timeline)
        compare(all.length, 4)
        verify(!all[3].visible)
        verifyFinite(timeline)
        fixture.finishTrace(trace)
        all = bars(timeline)
        verify(all[3].visible)
        fuzzyCompare(all[3].x + all[3].width / 2, 400 * (session.shots.get(3).timer - first.timerEnter) / timeline.duration, 1e-6)
    }

    // A live session's first trace: nothing drawn until it is finished.
    function test_liveFirstTrace() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [])
        var trace = fixture.addLiveTrace(range, View.ten, 60)
        var shot = fixture.appendShot(trace, 0)
        range.selectedShot = shot
        var timeline = createTimeline(range)
        compare(timeline.duration, -1)
        var all = bars(timeline)
        compare(all.length, 1)
        verify(!all[0].visible)
        verify(!disc(timeline).visible)
        verifyFinite(timeline)
        fixture.finishTrace(trace)
        verify(timeline.duration > 0)
        all = bars(timeline)
        verify(all[0].visible)
        verify(disc(timeline).visible)
    }
}
