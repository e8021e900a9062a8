import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import "qrc:/qml/ShootingView"

// The strip of pinned charts along the bottom of the target.
KqTestCase {
    id: testCase
    name: "TargetViewCharts"
    width: 1200
    height: 800
    visible: true

    Component {
        id: viewComponent
        RangeView_TargetView {
            width: testCase.width
            height: testCase.height
        }
    }

    Component {
        id: standInComponent
        RangeStandIn {
        }
    }

    function setPins(distance, coordination, timeShift, speed) {
        app.pinDistance = distance
        app.pinCoordination = coordination
        app.pinTimeShift = timeShift
        app.pinSpeed = speed
    }

    function cleanup() {
        setPins(false, false, false, false)
        verifyNoWarnings()
    }

    function createView(range) {
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        verify(view)
        waitForRendering(view)
        return view
    }

    function test_visibility_data() {
        return [
            { tag: "nothing pinned", pinned: false, replay: false, inView: false, correction: false, shown: false },
            { tag: "pinned at rest", pinned: true, replay: false, inView: false, correction: false, shown: true },
            { tag: "pinned in replay", pinned: true, replay: true, inView: false, correction: false, shown: false },
            { tag: "pinned, target in view", pinned: true, replay: false, inView: true, correction: false, shown: false },
            { tag: "pinned in correction", pinned: true, replay: false, inView: false, correction: true, shown: false },
            { tag: "nothing pinned in replay", pinned: false, replay: true, inView: false, correction: false, shown: false }
        ]
    }

    function test_visibility(data) {
        setPins(false, data.pinned, false, false)
        var range = createTemporaryObject(standInComponent, testCase)
        range.traceSelection.replayActive = data.replay
        range.hardware.targetVisible = data.inView
        range.hardware.correctionMode = data.correction
        var view = createView(range)
        var row = findChild(view, "chartRow")
        compare(row.visible, data.shown)
        compare(row.item !== null, data.shown)
        // all three at rest again: the row comes back
        range.traceSelection.replayActive = false
        range.hardware.targetVisible = false
        range.hardware.correctionMode = false
        compare(row.visible, data.pinned)
    }

    function test_widths_data() {
        return [
            { tag: "distance only", pins: [true, false, false, false], shown: 1, width: 1200 },
            { tag: "speed only", pins: [false, false, false, true], shown: 1, width: 1200 },
            { tag: "all four", pins: [true, true, true, true], shown: 4, width: 1200 },
            { tag: "all four in a narrow window", pins: [true, true, true, true], shown: 4, width: 500 }
        ]
    }

    function test_widths(data) {
        setPins(data.pins[0], data.pins[1], data.pins[2], data.pins[3])
        var range = createTemporaryObject(standInComponent, testCase)
        var view = createView(range)
        view.width = data.width
        waitForRendering(view)
        var t = findChild(view, "mainTarget")
        var row = findChild(view, "chartRow")
        verify(row.item)
        compare(row.width, t.width)
        var names = ["distanceCell", "coordinationCell", "timeShiftCell", "speedCell"]
        var expected = (t.width - (data.shown - 1) * app.style.spacing) / data.shown
        for (var i = 0; i < names.length; ++i) {
            var cell = findChild(row.item, names[i])
            compare(cell.visible, data.pins[i])
            compare(cell.item !== null, data.pins[i])
            if (data.pins[i]) {
                fuzzyCompare(cell.width, expected, 1)
                compare(cell.height, row.height)
                // the caption stays within its own cell
                var title = findChild(cell.item, "chartTitle")
                var left = title.mapToItem(cell, 0, 0).x
                verify(left >= -0.5 && left + title.width <= cell.width + 0.5, title.text + " at " + left)
            }
        }
    }

    function test_height_data() {
        return [
            { tag: "short target", height: 300 },
            { tag: "tall target", height: 1000 }
        ]
    }

    function test_height(data) {
        setPins(true, false, false, false)
        var range = createTemporaryObject(standInComponent, testCase)
        range.displayTimeline = false
        var view = createView(range)
        view.height = data.height
        waitForRendering(view)
        var t = findChild(view, "mainTarget")
        compare(t.height, data.height)
        var row = findChild(view, "chartRow")
        fuzzyCompare(row.height, Math.min(app.style.gridUnit * 10, t.height / 3), 1e-6)
        // the row lies along the bottom edge of the target
        fuzzyCompare(row.mapToItem(t, 0, row.height).y, t.height, 1)
    }
}
