import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "view.js" as View

// The large texts over the target (result, timer, message), the menu box and the zoom box.
KqTestCase {
    id: testCase
    name: "TargetViewTexts"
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

    Component {
        id: standInComponent
        RangeStandIn {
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
        if (range && range.hardware) {
            range.hardware.set_currentTrace(null)
            fixture.abortCorrection(range)
        }
        verifyNoWarnings()
    }

    function test_result_data() {
        return [
            { tag: "10.4 with tenths", point: Qt.point(1.4, 0), decimals: true, text: "10.4" },
            { tag: "9 whole", point: Qt.point(4, 0), decimals: false, text: "9" },
            { tag: "miss with tenths", point: Qt.point(30, 0), decimals: true, text: "0.0" },
            { tag: "miss whole", point: Qt.point(30, 0), decimals: false, text: "0" }
        ]
    }

    function test_result(data) {
        var range = View.freshRange(testCase)
        var calculator = null
        var session = fixture.showSession(range, [[data.point]])
        calculator = session.targetDescriptor.scoreCalculator
        calculator.decimals = data.decimals
        range.selectedShot = session.shots.get(0)
        var view = createView(range)
        var box = findChild(view, "resultBox")
        compare(findChild(view, "resultText").text, data.text)
        verify(box.visible)
        // hidden in correction mode, and without a selected shot
        fixture.startCorrection(range, session.shots.get(0))
        verify(!box.visible)
        fixture.abortCorrection(range)
        verify(box.visible)
        range.selectedShot = null
        compare(box.text, "")
        verify(!box.visible)
        calculator.decimals = true
    }

    // A face that cannot score the shot shows no result rather than "NaN".
    function test_unscoredResult() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(1, 1)]], fixture.plainTarget())
        var shot = session.shots.get(0)
        verify(isNaN(shot.result))
        range.selectedShot = shot
        var view = createView(range)
        compare(findChild(view, "resultText").text, "")
        verify(!findChild(view, "resultBox").visible)
    }

    // While an aim without a shot runs, the box counts the seconds since it entered the target.
    function test_runningAim() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(1.4, 0)]])
        range.selectedShot = session.shots.get(0)
        var view = createView(range)
        var live = fixture.addLiveTrace(range, Qt.point(1, 1), 350)
        range.hardware.set_currentTrace(live)
        compare(live.secondsSinceEnter, 3)
        compare(findChild(view, "resultText").text, ":03")
        verify(findChild(view, "resultBox").visible)
        // the shot ends the count: the box shows the selected shot's result
        var shot = fixture.appendShot(live, 0)
        range.selectedShot = shot
        compare(findChild(view, "resultText").text, shot.result.toFixed(1))
    }

    function test_timer_data() {
        return [
            { tag: "no shot", seconds: 0, text: ":00", visible: false },
            { tag: "5 s", seconds: 5, text: ":05", visible: true },
            { tag: "65 s", seconds: 65, text: "01:05", visible: true },
            { tag: "3725 s", seconds: 3725, text: "1:02:05", visible: true }
        ]
    }

    function test_timer(data) {
        var range = createTemporaryObject(standInComponent, testCase, { secondsSinceFirstShot: data.seconds })
        var view = createView(range)
        compare(findChild(view, "timerLabel").text, data.text)
        compare(findChild(view, "timerBox").visible, data.visible)
        range.hardware.correctionMode = true
        verify(!findChild(view, "timerBox").visible)
    }

    // A long message wraps within the target's width less two spacings; an empty one hides.
    function test_message() {
        var range = createTemporaryObject(standInComponent, testCase)
        var view = createView(range)
        var box = findChild(view, "messageBox")
        var label = findChild(view, "messageLabel")
        verify(!box.visible)
        range.message = "Click on the target where the shot really hit"
        verify(box.visible)
        compare(label.lineCount, 1)
        var single = box.height
        var words = []
        for (var i = 0; i < 60; ++i)
            words.push("correction")
        range.message = words.join(" ")
        waitForRendering(view)
        var t = findChild(view, "mainTarget")
        compare(box.width, t.width)
        compare(label.width, t.width - 2 * app.style.spacing)
        verify(label.lineCount > 1)
        verify(box.height > single)
        compare(box.height, label.implicitHeight + 2 * app.style.spacing)
    }

    function test_menuBox_data() {
        return [
            { tag: "at rest", panel: false, replay: false, visible: true },
            { tag: "panel open", panel: true, replay: false, visible: false },
            { tag: "replay", panel: false, replay: true, visible: false }
        ]
    }

    function test_menuBox(data) {
        var range = createTemporaryObject(standInComponent, testCase)
        range.displayPanel = data.panel
        range.traceSelection.replayActive = data.replay
        var view = createView(range)
        compare(findChild(view, "menuBox").visible, data.visible)
        compare(findChild(view, "buttonMenu").checked, data.panel)
        // the stand-in goes before the view: close the panel, which would read it on its way out
        range.displayPanel = false
    }

    // The zoom box fades in while the pointer is over the target and out when it leaves.
    function test_zoomBox() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[Qt.point(1, 1)]])
        var view = createView(range)
        var t = findChild(view, "mainTarget")
        var box = findChild(view, "zoomBox")
        mouseMove(view, 1, view.height - 1)
        tryCompare(box, "opacity", 0, 1000)
        verify(!box.visible)
        mouseMove(t, t.width / 2, t.height / 2)
        tryCompare(t, "hovered", true)
        wait(80)
        verify(box.opacity > 0 && box.opacity < 1, "fades in: " + box.opacity)
        tryCompare(box, "opacity", 1, 1000)
        mouseClick(findChild(view, "zoomInButton"))
        tryCompare(t, "zoomLevel", 1.2, 1000)
        mouseClick(findChild(view, "zoomFitButton"))
        tryCompare(t, "zoomLevel", 1, 1000)
        mouseClick(findChild(view, "zoomOutButton"))
        compare(t.zoomLevel, 1)
        mouseMove(view, 1, view.height - 1)
        tryCompare(t, "hovered", false)
        verify(box.visible, "still drawn while it fades out")
        tryCompare(box, "visible", false, 1000)
    }
}
