import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges

// The shooting page: the grid's columns by window count, the window shortcuts and the tabs of the
// maximized page.
KqTestCase {
    id: testCase
    name: "ShootingView"
    width: 1200
    height: 800
    visible: true

    Component {
        id: viewComponent
        ShootingView {
            anchors.fill: parent
        }
    }

    function createView() {
        var view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        view.forceActiveFocus()
        return view
    }

    function grid(view) {
        return findChild(view, "rangeGrid")
    }

    function visibleTabs(view) {
        var row = findChild(view, "windowTabs")
        if (!row || !row.visible)
            return []
        var tabs = []
        for (var i = 0; i < row.children.length; ++i) {
            var child = row.children[i]
            if (child.text !== undefined && child.checkable)
                tabs.push(child)
        }
        return tabs
    }

    function cleanup() {
        Ranges.setRangeCount(testCase, 1)
        verifyNoWarnings()
    }

    function test_columns_data() {
        return [
            { tag: "1 window", windows: 1, columns: 1, rows: 1 },
            { tag: "2 windows", windows: 2, columns: 2, rows: 1 },
            { tag: "3 windows", windows: 3, columns: 3, rows: 1 },
            { tag: "4 windows", windows: 4, columns: 2, rows: 2 },
            { tag: "5 windows", windows: 5, columns: 3, rows: 2 },
            { tag: "6 windows", windows: 6, columns: 3, rows: 2 },
            { tag: "7 windows", windows: 7, columns: 4, rows: 2 },
            { tag: "8 windows", windows: 8, columns: 4, rows: 2 }
        ]
    }

    function test_columns(data) {
        Ranges.setRangeCount(testCase, data.windows)
        var view = createView()
        var g = grid(view)
        verify(g)
        compare(g.columns, data.columns)
        // one range view per window, all cells the same size
        var views = []
        for (var i = 0; i < g.children.length; ++i)
            if (g.children[i].range !== undefined)
                views.push(g.children[i])
        compare(views.length, data.windows)
        waitForRendering(view)
        var rowsSeen = {}
        for (i = 0; i < views.length; ++i) {
            compare(views[i].range, app.ranges.get(i))
            fuzzyCompare(views[i].width, views[0].width, 1)
            fuzzyCompare(views[i].height, views[0].height, 1)
            rowsSeen[Math.round(views[i].y)] = true
        }
        compare(Object.keys(rowsSeen).length, data.rows)
    }

    // keys: the shortcuts pressed in turn; maximized: the window (from 0) maximized afterwards, -1
    // for the grid.
    function test_shortcuts_data() {
        return [
            { tag: "Ctrl+2 maximizes the second", windows: 3, keys: [Qt.Key_2], maximized: 1, count: 3 },
            { tag: "Ctrl+5 with three windows", windows: 3, keys: [Qt.Key_5], maximized: -1, count: 3 },
            { tag: "same number restores the grid", windows: 3, keys: [Qt.Key_3, Qt.Key_3], maximized: -1, count: 3 },
            { tag: "other number switches directly", windows: 3, keys: [Qt.Key_1, Qt.Key_3], maximized: 2, count: 3 },
            { tag: "Ctrl+8 with eight windows", windows: 8, keys: [Qt.Key_8], maximized: 7, count: 8 },
            { tag: "one window maximizes", windows: 1, keys: [Qt.Key_1], maximized: 0, count: 1 },
            { tag: "one window back to the grid", windows: 1, keys: [Qt.Key_1, Qt.Key_1], maximized: -1, count: 1 },
            { tag: "Ctrl+T adds a window", windows: 2, keys: [Qt.Key_T], maximized: -1, count: 3 },
            { tag: "Ctrl+T at eight windows", windows: 8, keys: [Qt.Key_T], maximized: -1, count: 8 },
            { tag: "Ctrl+T while maximized", windows: 2, keys: [Qt.Key_2, Qt.Key_T], maximized: -1, count: 3 }
        ]
    }

    function test_shortcuts(data) {
        Ranges.setRangeCount(testCase, data.windows)
        var view = createView()
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i], Qt.ControlModifier)
        compare(app.ranges.count, data.count)
        if (data.maximized < 0) {
            compare(app.maximizedRange, null)
            verify(grid(view))
            compare(findChild(view, "maximizedRangeView"), null)
        } else {
            compare(app.maximizedRange, app.ranges.get(data.maximized))
            var maximized = findChild(view, "maximizedRangeView")
            verify(maximized)
            compare(maximized.range, app.ranges.get(data.maximized))
            compare(grid(view), null)
        }
    }

    function test_tabs_data() {
        return [
            { tag: "one window, no tabs", windows: 1, maximized: 0 },
            { tag: "two windows", windows: 2, maximized: 1 },
            { tag: "five windows", windows: 5, maximized: 3 }
        ]
    }

    function test_tabs(data) {
        Ranges.setRangeCount(testCase, data.windows)
        var view = createView()
        app.maximizedRange = app.ranges.get(data.maximized)
        waitForRendering(view)
        var tabs = visibleTabs(view)
        compare(tabs.length, data.windows > 1 ? data.windows : 0)
        for (var i = 0; i < tabs.length; ++i) {
            compare(tabs[i].text, "Window " + (i + 1))
            compare(tabs[i].checked, i === data.maximized)
        }
        if (tabs.length === 0)
            return
        // the checked tab stays checked and maximized; another tab switches directly
        mouseClick(tabs[data.maximized])
        compare(app.maximizedRange, app.ranges.get(data.maximized))
        compare(tabs[data.maximized].checked, true)
        var other = data.maximized === 0 ? 1 : 0
        mouseClick(tabs[other])
        compare(app.maximizedRange, app.ranges.get(other))
        compare(findChild(view, "maximizedRangeView").range, app.ranges.get(other))
        compare(tabs[other].checked, true)
        compare(tabs[data.maximized].checked, false)
    }

    function test_closingMaximizedReturnsToGrid() {
        Ranges.setRangeCount(testCase, 3)
        var view = createView()
        app.maximizedRange = app.ranges.get(1)
        app.ranges.remove(app.ranges.get(1))
        tryCompare(app, "maximizedRange", null)
        tryVerify(function() { return grid(view) !== null })
        compare(app.ranges.count, 2)
    }
}
