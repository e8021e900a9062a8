import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges
import "../targetview/view.js" as View

// The keyboard belongs to the shot list of the window that was just maximized, restored to the grid
// or made current: the keys work at once, without a click on a row first.
KqTestCase {
    id: testCase
    name: "ShootingViewFocus"
    width: 1200
    height: 800
    visible: true

    TargetViewFixture {
        id: fixture
    }
    CatalogFixture {
        id: catalog
    }

    // Stands in for the header's "Shooting" tab: a button outside the shooting view that takes the
    // focus when clicked.
    ToolButton {
        id: headerTab
        text: "Shooting"
    }

    // where the title bar's confirmation popups would open
    Item {
        id: appWindow
        property Item contentItem: appWindow
    }

    Component {
        id: viewComponent
        ShootingView {
            anchors.fill: parent
        }
    }

    Component {
        id: viewBelowHeaderComponent
        ShootingView {
            y: headerTab.height
            width: testCase.width
            height: testCase.height - y
        }
    }

    function cleanup() {
        Ranges.setRangeCount(testCase, 1)
        catalog.clear(app.storage)
        verifyNoWarnings()
    }

    // Two windows, each in the session view with four shots of its own, the first shot selected.
    function showSessions() {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        Ranges.setRangeCount(testCase, 2)
        var p = View.ten
        for (var i = 0; i < 2; ++i) {
            var range = app.ranges.get(i)
            fixture.setStep(range, RangeData.CatalogMode, RangeData.SessionViewStep)
            fixture.showSession(range, [[p, p, p, p]])
            range.selectedShot = range.session.shots.get(0)
        }
    }

    function rangeView(view, range) {
        var found = null
        function walk(item) {
            for (var i = 0; i < item.children.length && !found; ++i) {
                var child = item.children[i]
                if (child.objectName !== "screenLoader" && child.range === range && child.reload !== undefined)
                    found = child
                else
                    walk(child)
            }
        }
        walk(view)
        return found
    }

    function tab(view, number) {
        var row = findChild(view, "windowTabs")
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].text === "Window " + number)
                return row.children[i]
        }
        return null
    }

    // before: the window maximized at the start (-1 for the grid); way: what the user does;
    // maximized: whether the first window is maximized afterwards (else the grid shows).
    function test_keysAfterLayoutChange_data() {
        return [
            { tag: "Ctrl+1 maximizes", before: -1, way: "ctrl1", maximized: true },
            { tag: "Ctrl+1 restores the grid", before: 0, way: "ctrl1", maximized: false },
            { tag: "tab click", before: 1, way: "tab", maximized: true },
            { tag: "maximize button", before: -1, way: "button", maximized: true },
            { tag: "restore button", before: 0, way: "button", maximized: false },
            { tag: "Ctrl+T", before: 0, way: "ctrlT", maximized: false }
        ]
    }

    function test_keysAfterLayoutChange(data) {
        showSessions()
        var range = app.ranges.get(0)
        var other = app.ranges.get(1)
        app.maximizedRange = data.before < 0 ? null : app.ranges.get(data.before)
        var view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        view.forceActiveFocus()
        waitForRendering(view)

        if (data.way === "ctrl1") {
            keyClick(Qt.Key_1, Qt.ControlModifier)
        } else if (data.way === "tab") {
            mouseClick(tab(view, 1))
        } else if (data.way === "button") {
            mouseClick(findChild(rangeView(view, range), "maximizeButton"))
        } else {
            keyClick(Qt.Key_T, Qt.ControlModifier)
            compare(app.ranges.count, 3)
        }
        compare(app.maximizedRange, data.maximized ? range : null)
        waitForRendering(view)
        tryVerify(function() {
            // the list's current row, or the list itself
            for (var item = testCase.Window.activeFocusItem; item; item = item.parent) {
                if (item.objectName === "list")
                    return item.range === range
            }
            return false
        }, 2000, "the window's shot list has the keyboard focus")

        var shots = range.session.shots
        keyClick(Qt.Key_Down)
        compare(range.selectedShot, shots.get(1))
        keyClick(Qt.Key_End)
        compare(range.selectedShot, shots.get(3))
        compare(other.selectedShot, other.session.shots.get(0))
    }

    // The first window practises with its side pane open, the second shows a stored session.
    function showPracticeWithPane() {
        showSessions()
        var range = app.ranges.get(0)
        range.gotoHome()
        fixture.setStep(range, RangeData.PracticeMode, RangeData.ShootingStep)
        var trace = fixture.addLiveTrace(range, View.ten, 100)
        fixture.appendShot(trace, 0)
        fixture.finishTrace(trace)
        verify(range.session.live)
        range.session.comments = ""
        range.displayPanel = true
        return range
    }

    function test_firstClickIntoComments_data() {
        return [
            { tag: "from the header tab", from: "header" },
            { tag: "from another window", from: "window" }
        ]
    }

    // The focus comes from outside the screen; the one click into the comment field keeps it there.
    function test_firstClickIntoComments(data) {
        var range = showPracticeWithPane()
        var other = app.ranges.get(1)
        var view = createTemporaryObject(viewBelowHeaderComponent, testCase)
        verify(view)
        view.forceActiveFocus()
        waitForRendering(view)
        var screen = rangeView(view, range)
        var editor = findChild(screen, "commentsEditor")
        verify(editor && editor.visible)
        var target = findChild(findChild(screen, "mainTarget"), "mainTarget")
        var zoom = target.zoomLevel

        if (data.from === "header") {
            mouseClick(headerTab)
            verify(headerTab.activeFocus)
        } else {
            mouseClick(findChild(rangeView(view, other), "list"))
            tryVerify(function() {
                for (var item = testCase.Window.activeFocusItem; item; item = item.parent) {
                    if (item.objectName === "list")
                        return item.range === other
                }
                return false
            }, 2000, "the other window's shot list has the focus")
        }
        waitForRendering(view)

        mouseClick(editor)
        // the hand-over to the target view is called later: let it run before the keys
        wait(50)
        verify(editor.activeFocus, "the comment field keeps the focus of the first click")
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_5)
        compare(editor.text, "ab5")
        compare(range.session.comments, "ab5")
        compare(target.zoomLevel, zoom)
    }
}
