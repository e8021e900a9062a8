import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../targetview/view.js" as View

// The side pane: comments edited while live and shown read-only otherwise, the target with all
// shots, the F slider that re-scores the session, and the pins that move charts onto the target.
KqTestCase {
    id: testCase
    name: "SidePane"
    width: 1400
    height: 900
    visible: true

    TargetViewFixture {
        id: fixture
    }

    Component {
        id: paneComponent
        RangeView_TargetView_SidePane {
            width: 300
        }
    }

    // Something after the editor in the focus chain.
    Button {
        id: otherControl
        x: 1000
        text: "other"
    }

    Component {
        id: listComponent
        ShotList {
            x: 400
            width: 400
            height: 800
        }
    }

    Component {
        id: viewComponent
        RangeView_TargetView {
            width: 1000
            height: 800
        }
    }

    function cleanup() {
        app.pinDistance = false
        app.pinCoordination = false
        app.pinTimeShift = false
        app.pinSpeed = false
        app.displayAverageShotPoint = true
        verifyNoWarnings()
    }

    function createPane(range) {
        var pane = createTemporaryObject(paneComponent, testCase, { range: range })
        verify(pane)
        waitForRendering(pane)
        return pane
    }

    // A range in practice mode on a new session, which is live.
    function liveRange() {
        var range = View.freshRange(testCase)
        // A session an earlier test showed is not one this window records into: practice would
        // leave it as it is. A new session of the window's own takes its place.
        if (range.hardware.session !== range.session)
            range.deleteAllShots()
        range.gotoPracticeMode()
        tryVerify(function() { return range.session && range.session.live }, 5000, "the practice session is live")
        range.session.comments = ""
        return range
    }

    function test_liveEditor() {
        var range = liveRange()
        var pane = createPane(range)
        var editor = findChild(pane, "commentsEditor")
        verify(editor.visible)
        compare(editor.placeholderText, "Comments")
        verify(!findChild(pane, "commentsView").visible)
        editor.forceActiveFocus()
        keyClick(Qt.Key_A)
        // every keystroke reaches the session
        compare(range.session.comments, "a")
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_B)
        compare(range.session.comments, "a  b")
        keyClick(Qt.Key_Tab)
        // Tab moves on and inserts nothing; leaving normalises the text
        verify(!editor.activeFocus)
        compare(range.session.comments, "a b")
        compare(editor.text, "a b")
    }

    function test_normalisedOnLeaving_data() {
        return [
            { tag: "double space", text: "a  b", stored: "a b" },
            { tag: "many spaces", text: "a     b", stored: "a b" },
            { tag: "blank lines", text: "a\n\n\nb", stored: "a\nb" },
            { tag: "leading and trailing white space", text: "  a b \n", stored: "a b" },
            { tag: "already clean", text: "a b\nc", stored: "a b\nc" }
        ]
    }

    function test_normalisedOnLeaving(data) {
        var range = liveRange()
        var pane = createPane(range)
        var editor = findChild(pane, "commentsEditor")
        editor.forceActiveFocus()
        editor.text = data.text
        compare(range.session.comments, data.text)
        otherControl.forceActiveFocus()
        compare(range.session.comments, data.stored)
    }

    function test_readOnlyComments_data() {
        return [
            { tag: "with comments", comments: "windy", shown: true, text: "Comments: windy" },
            { tag: "without comments", comments: "", shown: false }
        ]
    }

    function test_readOnlyComments(data) {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten]])
        verify(!session.live)
        session.comments = data.comments
        var pane = createPane(range)
        verify(!findChild(pane, "commentsEditor").visible)
        var view = findChild(pane, "commentsView")
        compare(view.visible, data.shown)
        if (data.shown)
            compare(findChild(pane, "labelComments").text, data.text)
    }

    function test_allShotsTarget() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(1, 1)], [Qt.point(-2, 1), Qt.point(0, -3)]])
        var pane = createPane(range)
        var target = findChild(pane, "allShotsTarget")
        compare(target.height, app.style.gridUnit * 10)
        compare(target.interactive, false)
        var marks = findChild(target, "shotMarks")
        compare(marks.count, 3)
        compare(marks.mark(2).text, "3")
        // the disc is the calibre wide and centred on the breach
        fuzzyCompare(marks.mark(0).width, session.caliber.mms * target.targetScaleX, 1e-9)
        verify(Math.abs(marks.mark(0).x + marks.mark(0).width / 2 - (target.centerPxX + target.targetScaleX)) <= 0.5)
        range.selectedShot = session.shots.get(1)
        verify(marks.mark(1).selected)
        verify(!marks.mark(0).selected)
        verify(!marks.mark(2).selected)
        // the chosen mark is drawn last, over the others, and not see-through
        compare(marks.paintOrder(), [0, 2, 1])
        compare(marks.selectedOpacity, 1)
        compare(marks.markOpacity, 0.8)
        // a shot added to the session gets its mark
        var trace = fixture.addLiveTrace(range, Qt.point(2, 2), 100)
        fixture.appendShot(trace, 1)
        fixture.finishTrace(trace)
        compare(marks.count, 4)
        compare(marks.mark(3).text, "4")
        var cross = findChild(target, "averageShotPoint")
        verify(cross.visible)
        app.displayAverageShotPoint = false
        verify(!cross.visible)
    }

    // Closing the pane lets its marks go with it (and the picture they hold); opening it again
    // draws them anew.
    function test_closingReleasesMarks() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[Qt.point(1, 1), Qt.point(-2, 1)]])
        var view = createTemporaryObject(viewComponent, testCase, { range: range, x: 350 })
        range.displayPanel = true
        tryVerify(function() { return findChild(view, "shotMarks") !== null })
        var marks = findChild(view, "shotMarks")
        compare(marks.count, 2)
        range.displayPanel = false
        // a deleted object's properties read as undefined
        tryVerify(function() { return marks.count === undefined }, 5000, "the marks were deleted")
        verify(findChild(view, "shotMarks") === null)
        range.displayPanel = true
        tryVerify(function() { return findChild(view, "shotMarks") !== null })
        compare(findChild(view, "shotMarks").count, 2)
        range.displayPanel = false
    }

    // A trace that still moves at the shot, so that the extrapolation (F) moves its breach.
    function movingShot(range) {
        var trace = fixture.addLiveTrace(range, Qt.point(0, 0), 100)
        for (var i = 0; i < 100; ++i)
            fixture.appendSamples(trace, Qt.point(i * 0.05, i * 0.04), 1)
        var shot = fixture.appendShot(trace, 0)
        fixture.finishTrace(trace)
        return shot
    }

    // The slider writes F, the session re-scores and the shot list's row follows.
    function test_fSlider() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten]])
        var shot = movingShot(range)
        var pane = createPane(range)
        var list = createTemporaryObject(listComponent, testCase, { range: range })
        tryCompare(list, "count", 7)
        var slider = findChild(pane, "slider")
        compare(slider.from, 0)
        compare(slider.to, app.maxShotF)
        compare(slider.stepSize, 1)
        compare(slider.value, session.F)
        var before = shot.result
        var row = list.itemAtIndex(4)
        var cell = findChild(row, "value_result")
        compare(cell.text, before.toFixed(1))
        mouseClick(slider, slider.width - slider.rightPadding - 1, slider.height / 2)
        verify(session.F > app.maxShotF * 0.9, "the slider's far end gives a high F")
        compare(session.F, slider.value)
        compare(Math.round(slider.value), slider.value)
        verify(shot.result !== before, "F moved the breach and so the score")
        compare(cell.text, shot.result.toFixed(1))
        verify(cell.text !== before.toFixed(1))
        session.F = 0
        compare(slider.value, 0)
    }

    function chartsOf(item) {
        return {
            distance: findChild(item, "chartDistance"),
            coordination: findChild(item, "chartCoordination"),
            timeShift: findChild(item, "chartTimeShift"),
            speed: findChild(item, "chartSpeed")
        }
    }

    function test_pins_data() {
        return [
            { tag: "distance", key: "distance", pin: "pinDistance", button: "pinDistance", title: "Distance" },
            { tag: "coordination", key: "coordination", pin: "pinCoordination", button: "pinCoordination",
              title: "Coordination" },
            { tag: "time shift", key: "timeShift", pin: "pinTimeShift", button: "pinTimeShift", title: "Time shift" },
            { tag: "speed", key: "speed", pin: "pinSpeed", button: "pinSpeed", title: "Average trace speed" }
        ]
    }

    // A pin moves its chart out of the pane of every window onto every target view's chart row, and
    // back; the title and the pin button stay.
    function test_pins(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        var pane = createPane(range)
        var view = createTemporaryObject(viewComponent, testCase, { range: range, x: 350 })
        range.displayPanel = true
        tryVerify(function() { return findChild(view, "sidePane") !== null })
        var otherPane = findChild(view, "sidePane")
        var mine = chartsOf(pane)[data.key], other = chartsOf(otherPane)[data.key]
        verify(mine.visible && mine.item)
        verify(other.visible && other.item)
        compare(findChild(pane, "title" + data.key.charAt(0).toUpperCase() + data.key.slice(1)).text, data.title)
        var chartRow = findChild(view, "chartRow")
        verify(!chartRow.visible)
        var button = findChild(pane, data.button)
        compare(button.source, "qrc:/images/ic_attach_file_48px.svg")
        mouseClick(button)
        compare(app[data.pin], true)
        verify(!mine.visible && !mine.item)
        verify(!other.visible && !other.item)
        verify(findChild(otherPane, data.button).checked)
        verify(button.visible)
        tryVerify(function() { return chartRow.visible && chartRow.item !== null })
        mouseClick(button)
        compare(app[data.pin], false)
        verify(mine.visible && mine.item)
        verify(other.visible && other.item)
        verify(!chartRow.visible)
    }

    function test_noDebugRows() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        var pane = createPane(range)
        verify(findChild(pane, "fRow").visible)
        compare(app.debugBuild, false)
        verify(!findChild(pane, "cutoffRow"))
        verify(!findChild(pane, "resampleRateRow"))
    }
}
