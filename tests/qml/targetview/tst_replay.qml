import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "view.js" as View

// The replay bar over the target: its button cycle, stop, and scrubbing with the slider.
KqTestCase {
    id: testCase
    name: "TargetViewReplay"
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
        var range = app.ranges.get(0)
        if (range && range.traceSelection)
            range.traceSelection.stopReplay()
        verifyNoWarnings()
    }

    function selectedRange() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(2, 2)]])
        range.selectedShot = session.shots.get(0)
        // slow enough that a click lands on a running replay
        range.traceSelection.replaySpeed = 10
        return range
    }

    function test_withoutShot() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [])
        var view = createView(range)
        var button = findChild(view, "replayButton")
        verify(button.visible)
        verify(!button.enabled)
        mouseClick(button)
        verify(!range.traceSelection.replayActive)
        verify(!findChild(view, "stopReplayButton").visible)
    }

    function test_buttonCycle_data() {
        return [
            { tag: "start", clicks: 1, text: "Pause replay", icon: "ic_pause", active: true, paused: false },
            { tag: "pause", clicks: 2, text: "Resume replay", icon: "ic_play_arrow", active: true, paused: true },
            { tag: "resume", clicks: 3, text: "Pause replay", icon: "ic_pause", active: true, paused: false }
        ]
    }

    function test_buttonCycle(data) {
        var range = selectedRange()
        var view = createView(range)
        var button = findChild(view, "replayButton")
        compare(button.text, "Start replay")
        verify(String(button.source).indexOf("ic_play_arrow") >= 0)
        for (var i = 0; i < data.clicks; ++i) {
            // apart, so that no two clicks make a double click
            if (i > 0)
                wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(button)
        }
        compare(range.traceSelection.replayActive, data.active)
        compare(range.traceSelection.replayPaused, data.paused)
        compare(button.text, data.text)
        verify(String(button.source).indexOf(data.icon) >= 0, button.source)
        verify(findChild(view, "stopReplayButton").visible)
        verify(findChild(view, "replayLabel").visible)
        verify(findChild(view, "replaySlider").visible)
        compare(findChild(view, "replayBacking").width, findChild(view, "replayLayout2").width)
    }

    function test_stop() {
        var range = selectedRange()
        var view = createView(range)
        var sel = range.traceSelection
        mouseClick(findChild(view, "replayButton"))
        verify(sel.replayActive)
        var label = findChild(view, "replayLabel")
        compare(label.text, sel.shotPositionString)
        var hint = findChild(view, "hintReplayLabel")
        verify(hint.implicitWidth > 0)
        tryVerify(function() { return label.width >= hint.implicitWidth }, 1000,
                  "the label keeps the width of the widest position: " + label.width + " " + hint.implicitWidth)
        mouseClick(findChild(view, "stopReplayButton"))
        verify(!sel.replayActive)
        compare(sel.position, sel.endPosition)
        verify(!findChild(view, "stopReplayButton").visible)
        verify(!label.visible)
        verify(!findChild(view, "replaySlider").visible)
        compare(findChild(view, "replayBacking").width, findChild(view, "replayButton").width)
        compare(findChild(view, "replayButton").text, "Start replay")
    }

    // A hand on the handle pauses the replay and moves the selection; a replay moving the
    // slider never pauses itself.
    function test_scrub() {
        var range = selectedRange()
        var view = createView(range)
        var sel = range.traceSelection
        sel.replaySpeed = 100
        mouseClick(findChild(view, "replayButton"))
        var slider = findChild(view, "replaySlider")
        var start = sel.position
        tryVerify(function() { return sel.position > start + 5 }, 3000, "the replay runs")
        verify(!sel.replayPaused)
        verify(Math.abs(slider.value - sel.position) <= 1)
        // drag the handle to the middle of the groove
        var y = slider.height / 2
        var handle = slider.handle
        mousePress(slider, handle.x + handle.width / 2, y)
        mouseMove(slider, slider.width / 2, y)
        verify(sel.replayPaused)
        var expected = Number((sel.startPosition + slider.position * (sel.endPosition - sel.startPosition)).toFixed(0))
        compare(sel.position, expected)
        mouseRelease(slider, slider.width / 2, y)
        verify(sel.replayPaused)
        compare(findChild(view, "replayButton").text, "Resume replay")
    }
}
