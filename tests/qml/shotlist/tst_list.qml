import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../targetview/view.js" as View

// The shot list on real sessions: its rows, columns, sizes, current row and scrolling, keys and the
// series rows.
KqTestCase {
    id: testCase
    name: "ShotList"
    width: 900
    height: 900
    visible: true

    TargetViewFixture {
        id: fixture
    }

    readonly property var flags: ["displayShotListIndex", "displayShotListDirection", "displayShotListResult",
        "displayShotListAimingTime", "displayShotListHoldInside6aap", "displayShotListHoldInside9aap",
        "displayShotListHoldInside10", "displayShotListHoldInside10p5", "displayShotListHoldInside10aap",
        "displayShotListHoldInside10p5aap", "displayShotListTraceSpeed", "displayShotListTraceSpeed250ms",
        "displayShotListBreachFromAAP"]

    // Keys the list leaves unaccepted arrive here, as at the target view's root.
    FocusScope {
        id: parentScope
        width: testCase.width
        height: testCase.height
        property int returns: 0
        property int escapes: 0
        Keys.onReturnPressed: returns += 1
        Keys.onEscapePressed: escapes += 1
    }

    Component {
        id: listComponent
        ShotList {
            width: 400
            height: 800
            focus: true
        }
    }

    function init() {
        parentScope.returns = 0
        parentScope.escapes = 0
    }

    function cleanup() {
        var defaults = [true, true, true, true, false, false, true, false, true, false, true, true, true]
        for (var i = 0; i < flags.length; ++i)
            app[flags[i]] = defaults[i]
        app.displayAverageShotPoint = true
        verifyNoWarnings()
    }

    function createList(range, properties) {
        var props = properties || {}
        props.range = range
        var list = createTemporaryObject(listComponent, parentScope, props)
        verify(list)
        list.forceActiveFocus()
        waitForRendering(list)
        return list
    }

    function rowTypes(list) {
        var types = []
        var rows = list.model
        for (var i = 0; i < rows.count; ++i)
            types.push(rows.get(i).rowType)
        return types
    }

    // The row a delegate shows: each kind of row is its own delegate, a shot's row in the item that
    // takes the view's focus.
    function shownRow(item) {
        return item.objectName === "shotRowHolder" ? item.children[0] : item
    }

    // The shown row of a model row.
    function rowItem(list, index) {
        list.positionViewAtIndex(index, ListView.Contain)
        var item = list.itemAtIndex(index)
        verify(item, "row " + index + " has a delegate")
        return shownRow(item)
    }

    function firstRowOfType(list, type) {
        var rows = list.model
        for (var i = 0; i < rows.count; ++i) {
            if (rows.get(i).rowType === type)
                return i
        }
        return -1
    }

    function test_rows_data() {
        var p = View.ten
        var T = SerieListItem.SerieTitleRow, G = SerieListItem.SerieTargetRow, H = SerieListItem.ShotDescriptionRow,
            S = SerieListItem.ShotRow, U = SerieListItem.SerieSummaryRow, E = SerieListItem.SessionSummaryRow
        return [
            { tag: "one series of three", series: [[p, p, p]], showSeries: true, types: [T, G, H, S, S, S, U, E] },
            { tag: "without series targets", series: [[p, p, p]], showSeries: false, types: [T, H, S, S, S, U, E] },
            { tag: "two series", series: [[p], [p, p]], showSeries: true,
              types: [T, G, H, S, U, T, G, H, S, S, U, E] },
            { tag: "one shot", series: [[p]], showSeries: true, types: [T, G, H, S, U, E] }
        ]
    }

    function test_rows(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, data.series)
        var list = createList(range, { showSeries: data.showSeries })
        compare(rowTypes(list), data.types)
        // every row finds its component and has a height
        for (var i = 0; i < data.types.length; ++i)
            verify(rowItem(list, i), "row " + i + " is drawn")
    }

    function test_noSession() {
        var list = createList(null)
        compare(list.count, 0)
        compare(list.currentIndex, -1)
    }

    function visibleLabels(row) {
        var labels = []
        for (var i = 0; i < testCase.flags.length; ++i) {
            var key = row.list.columns[i].key
            var cell = findChild(row, "cell_" + key)
            if (cell.visible)
                labels.push(findChild(row, "label_" + key).text)
        }
        return labels.join(" ")
    }

    function test_headerLabels_data() {
        return [
            { tag: "default flags", off: [], labels: "# D R T 10.0 10a0 S1 S2 DA" },
            { tag: "index off", off: ["displayShotListIndex"], labels: "D R T 10.0 10a0 S1 S2 DA" },
            { tag: "direction and 10a0 off", off: ["displayShotListDirection", "displayShotListHoldInside10aap"],
              labels: "# R T 10.0 S1 S2 DA" },
            { tag: "hidden holds on", on: ["displayShotListHoldInside6aap", "displayShotListHoldInside9aap",
                                          "displayShotListHoldInside10p5", "displayShotListHoldInside10p5aap"],
              off: [], labels: "# D R T 6a0 9a0 10.0 10.5 10a0 10a5 S1 S2 DA" }
        ]
    }

    // A flag switches its column in the header, every shot row and both summary rows alike, and the
    // list's width requirement follows.
    function test_headerLabels(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten, View.ten]])
        var list = createList(range)
        var i
        for (i = 0; i < data.off.length; ++i)
            app[data.off[i]] = false
        for (i = 0; data.on && i < data.on.length; ++i)
            app[data.on[i]] = true
        // wide enough for every shown column: a narrower list leaves out the last ones
        list.width = Math.max(list.width, list.implicitWidth)
        var header = rowItem(list, firstRowOfType(list, SerieListItem.ShotDescriptionRow))
        compare(visibleLabels(header), data.labels)
        var expectedWidth = 2 * list.cellLeftRightPadding
        for (i = 0; i < list.columns.length; ++i) {
            var column = list.columns[i]
            var shown = app[column.flag]
            if (shown)
                expectedWidth += list[column.width]
            var rows = [firstRowOfType(list, SerieListItem.ShotRow), firstRowOfType(list, SerieListItem.SerieSummaryRow),
                        firstRowOfType(list, SerieListItem.SessionSummaryRow)]
            for (var r = 0; r < rows.length; ++r)
                compare(findChild(rowItem(list, rows[r]), "cell_" + column.key).visible, shown,
                        column.key + " in row " + rows[r])
        }
        fuzzyCompare(list.itemsWidth, expectedWidth, 1e-6)
        compare(list.implicitWidth, Math.max(app.style.gridUnit * 12, expectedWidth))
    }

    Component {
        id: viewComponent
        RangeView_TargetView {
            width: 1200
            height: 800
        }
    }

    function test_columnsFit_data() {
        return [
            { tag: "default columns", on: [] },
            { tag: "every column", on: ["displayShotListHoldInside6aap", "displayShotListHoldInside9aap",
                                        "displayShotListHoldInside10p5", "displayShotListHoldInside10p5aap"] },
            { tag: "57 shots", on: [], shots: 57 }
        ]
    }

    // At its own width in the target view every row holds all its shown columns: the last one is not
    // pushed past the list's edge (and cut by its clip).
    function test_columnsFit(data) {
        for (var f = 0; f < data.on.length; ++f)
            app[data.on[f]] = true
        var range = View.freshRange(testCase)
        fixture.showSession(range, [seriesOf(data.shots || 2)])
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        waitForRendering(view)
        var list = findChild(view, "list")
        fuzzyCompare(list.width, list.implicitWidth, 1)
        var types = [SerieListItem.ShotDescriptionRow, SerieListItem.ShotRow, SerieListItem.SerieSummaryRow,
                     SerieListItem.SessionSummaryRow]
        for (var t = 0; t < types.length; ++t) {
            var row = rowItem(list, firstRowOfType(list, types[t]))
            var last = findChild(row, "cell_distanceBreachFromAAP")
            verify(last.mapToItem(list, last.width, 0).x <= list.width - list.cellLeftRightPadding + 0.5,
                   "the last column of row type " + types[t] + " ends inside the list")
        }
    }

    function test_leavesOutWhatDoesNotFit_data() {
        // the list's width, less its own: every column with default flags holds 9 shown columns
        return [
            { tag: "its own width", less: 0, shown: 9 },
            { tag: "a pixel short", less: 1, shown: 8 },
            { tag: "short of the last column and a pixel", less: "last+1", shown: 7 },
            { tag: "room for the index only", width: "index", shown: 1 },
            { tag: "no room for a column", width: "padding", shown: 0 }
        ]
    }

    // A list narrower than its columns shows the first ones that fit, whole, and leaves the rest out
    // of the header, shot and summary rows alike.
    function test_leavesOutWhatDoesNotFit(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten, View.ten]])
        var list = createList(range)
        var width = list.itemsWidth - (data.less === "last+1" ? list.shotRowBreachFromAAP + 1 : data.less || 0)
        if (data.width === "index")
            width = 2 * list.cellLeftRightPadding + list.shotRowIndexWidth
        else if (data.width === "padding")
            width = 2 * list.cellLeftRightPadding + list.shotRowIndexWidth - 1
        list.width = width
        waitForRendering(list)
        var expected = []
        for (var i = 0; i < list.columns.length && expected.length < data.shown; ++i) {
            if (app[list.columns[i].flag])
                expected.push("cell_" + list.columns[i].key)
        }
        var types = [SerieListItem.ShotDescriptionRow, SerieListItem.ShotRow, SerieListItem.SerieSummaryRow,
                     SerieListItem.SessionSummaryRow]
        for (var t = 0; t < types.length; ++t) {
            var row = rowItem(list, firstRowOfType(list, types[t]))
            var shown = []
            for (i = 0; i < list.columns.length; ++i) {
                var cell = findChild(row, "cell_" + list.columns[i].key)
                if (!cell.visible)
                    continue
                shown.push(cell.objectName)
                verify(cell.mapToItem(list, 0, 0).x >= -0.5 && rightEdge(cell, list) <= list.width + 0.5,
                       cell.objectName + " of row type " + types[t] + " ends at " + rightEdge(cell, list)
                       + " in a list of " + list.width)
            }
            compare(shown.join(" "), expected.join(" "), "row type " + types[t])
        }
        // a shot row's direction icon goes with its column
        var shotRow = rowItem(list, firstRowOfType(list, SerieListItem.ShotRow))
        compare(findChild(shotRow, "directionIcon").visible, data.shown >= 2)
    }

    function rightEdge(item, list) {
        return item.mapToItem(list, item.width, 0).x
    }

    // Each label stands over its values and totals: right edges in line, "#" on the left, "D" centred.
    function test_columnsLineUp() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten, View.ten]])
        var list = createList(range)
        list.width = 600
        waitForRendering(list)
        var header = rowItem(list, firstRowOfType(list, SerieListItem.ShotDescriptionRow))
        var shot = rowItem(list, firstRowOfType(list, SerieListItem.ShotRow))
        var serieSummary = rowItem(list, firstRowOfType(list, SerieListItem.SerieSummaryRow))
        var sessionSummary = rowItem(list, firstRowOfType(list, SerieListItem.SessionSummaryRow))
        for (var i = 0; i < list.columns.length; ++i) {
            var key = list.columns[i].key
            if (!app[list.columns[i].flag])
                continue
            var label = findChild(header, "label_" + key)
            if (key === "breachDirection") {
                compare(label.horizontalAlignment, Text.AlignHCenter)
                var icon = findChild(shot, "directionIcon")
                fuzzyCompare(label.mapToItem(list, label.width / 2, 0).x, icon.mapToItem(list, icon.width / 2, 0).x, 0.5)
                continue
            }
            var texts = [findChild(shot, "value_" + key), findChild(serieSummary, "value_" + key),
                         findChild(sessionSummary, "value_" + key)]
            for (var t = 0; t < texts.length; ++t) {
                compare(texts[t].horizontalAlignment, label.horizontalAlignment, key)
                if (key === "indexInSession")
                    fuzzyCompare(texts[t].mapToItem(list, 0, 0).x, label.mapToItem(list, 0, 0).x, 0.5)
                else
                    fuzzyCompare(rightEdge(texts[t], list), rightEdge(label, list), 0.5)
            }
            compare(label.horizontalAlignment, key === "indexInSession" ? Text.AlignLeft : Text.AlignRight)
        }
    }

    function test_toolTip_data() {
        return [
            { tag: "#", key: "indexInSession", text: "Shot index" },
            { tag: "D", key: "breachDirection", text: "Shot orientation relative to center" },
            { tag: "R", key: "result", text: "Score" },
            { tag: "T", key: "aimingTime", text: "Aiming time" },
            { tag: "10.0", key: "holdInside10", text: "Ratio of hold inside 10 ring" },
            { tag: "10a0", key: "holdInside10aap", text: "Ratio of hold inside 10 ring diameter centered on average aimpoint" },
            { tag: "S1", key: "speed", text: "Aiming trace speed (control interval) (mm/s)" },
            { tag: "S2", key: "speed250ms", text: "Aiming trace speed (250 ms) (mm/s)" },
            { tag: "DA", key: "distanceBreachFromAAP", text: "Distance between average aimpoint and breach" }
        ]
    }

    function test_toolTip(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        var list = createList(range)
        var header = rowItem(list, firstRowOfType(list, SerieListItem.ShotDescriptionRow))
        var box = findChild(header, "labelBox_" + data.key)
        compare(box.ToolTip.text, data.text)
        compare(box.ToolTip.delay, Qt.styleHints.mousePressAndHoldInterval)
        compare(box.ToolTip.timeout, app.style.tooltipTimeout)
        mouseMove(box, box.width / 2, box.height / 2)
        tryCompare(box, "hovered", true)
        tryVerify(function() { return box.ToolTip.toolTip.visible && box.ToolTip.toolTip.text === data.text })
        mouseMove(list, list.width / 2, list.height - 2)
        tryVerify(function() { return !box.ToolTip.toolTip.visible })
    }

    function seriesOf(count) {
        var shots = []
        for (var i = 0; i < count; ++i)
            shots.push(View.ten)
        return shots
    }

    function test_sizeHints_data() {
        return [
            { tag: "ten shots, tenths", shots: 10, target: null, index: "100", result: "109.0" },
            { tag: "one shot, tenths", shots: 1, target: null, index: "100", result: "109.0" },
            { tag: "57 shots, tenths", shots: 57, target: null, index: "570", result: "621.3" },
            { tag: "ten shots, whole numbers", shots: 10, target: "plain", index: "100", result: "109" },
            { tag: "57 shots, whole numbers", shots: 57, target: "plain", index: "570", result: "621" }
        ]
    }

    function test_sizeHints(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [seriesOf(data.shots)], data.target === "plain" ? fixture.plainTarget() : null)
        var list = createList(range)
        var index = findChild(list, "sizeHintShotRowIndex")
        var result = findChild(list, "sizeHintShotRowResult")
        compare(index.text, data.index)
        compare(result.text, data.result)
        compare(list.shotRowIndexWidth, Math.ceil(index.width))
        compare(list.shotRowResultWidth, Math.ceil(result.width))
    }

    // A new font size reaches a list that shows rows: the rows and their measures follow it, and
    // nothing loops on the way (any warning fails the test).
    function test_fontSizeChange_data() {
        return [{ tag: "smallest", size: 6 }, { tag: "large", size: 20 }, { tag: "largest", size: 48 }]
    }

    function test_fontSizeChange(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [seriesOf(10), seriesOf(3)])
        var list = createList(range)
        // a font read from a property stays bound to it: the size to go back to is kept apart
        var startSize = app.style.font.pointSize
        var font = app.style.font
        font.pointSize = data.size
        app.style.font = font
        waitForRendering(list)
        var row = rowItem(list, firstRowOfType(list, SerieListItem.ShotRow))
        var summary = rowItem(list, firstRowOfType(list, SerieListItem.SerieSummaryRow))
        var text = findChild(row, "value_result")
        var total = findChild(summary, "value_result")
        compare(text.font.pointSize, data.size)
        compare(row.height, list.shotRowHeight)
        verify(list.shotRowCellHeight >= text.implicitHeight)
        compare(list.shotRowHeight, list.shotRowCellHeight + 2 * list.cellTopBottomPadding)
        compare(summary.height, list.summaryRowHeight)
        verify(list.summaryRowCellHeight >= total.implicitHeight)
        font = app.style.font
        font.pointSize = startSize
        app.style.font = font
        waitForRendering(list)
        compare(app.style.font.pointSize, startSize)
        compare(row.height, list.shotRowHeight)
    }

    function test_targetHeight_data() {
        return [
            { tag: "narrow list", units: 8, height: 8 },
            { tag: "wide list", units: 30, height: 12 }
        ]
    }

    function test_targetHeight(data) {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten]])
        var list = createList(range)
        list.width = app.style.gridUnit * data.units
        waitForRendering(list)
        compare(list.targetHeight, app.style.gridUnit * data.height)
        var target = rowItem(list, firstRowOfType(list, SerieListItem.SerieTargetRow))
        compare(target.height, app.style.gridUnit * data.height)
        compare(target.width, list.width)
    }

    // The current row follows the selection; a shot the rows do not hold yet gives -1 until the
    // deferred rebuild.
    function test_currentRow() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten, View.ten], [View.ten]])
        var list = createList(range)
        range.selectedShot = null
        compare(list.currentIndex, -1)
        range.selectedShot = session.shots.get(1)
        compare(list.currentIndex, 4)
        verify(rowItem(list, 4).highlighted)
        range.selectedShot = session.shots.get(2)
        compare(list.currentIndex, 9)
        verify(!rowItem(list, 4).highlighted)
        var trace = fixture.addLiveTrace(range, View.ten, 60)
        var shot = fixture.appendShot(trace, 1)
        range.selectedShot = shot
        compare(list.currentIndex, -1)
        tryCompare(list, "currentIndex", 10)
    }

    // A new shot adds its rows to the view: the rows shown before keep their delegates, and the
    // selection moves to the new shot's row.
    function test_shotKeepsRows() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten, View.ten]])
        var list = createList(range)
        range.selectedShot = session.shots.get(1)
        compare(list.currentIndex, 4)
        var before = []
        for (var i = 0; i < list.count; ++i)
            before.push(list.itemAtIndex(i))
        var trace = fixture.addLiveTrace(range, View.ten, 60)
        var shot = fixture.appendShot(trace, 0)
        range.selectedShot = shot
        tryCompare(list, "count", before.length + 1)
        compare(list.currentIndex, 5)
        for (i = 0; i < 5; ++i)
            verify(list.itemAtIndex(i) === before[i], "row " + i + " kept its delegate")
        verify(list.itemAtIndex(6) === before[5], "the series summary kept its delegate")
        verify(list.itemAtIndex(7) === before[6], "the session summary kept its delegate")
        verify(rowItem(list, 5).highlighted)
        verify(!rowItem(list, 4).highlighted)
    }

    // Every row the view holds shows its own model row: rows that left the view are handed to new
    // rows of their kind, and must not keep anything of the row they showed before.
    function verifyRowsShowTheirModelRows(list, session) {
        var rows = list.model
        var held = 0
        for (var i = 0; i < rows.count; ++i) {
            var item = list.itemAtIndex(i)
            if (!item)
                continue
            ++held
            var type = rows.get(i).rowType
            var object = rows.get(i).object
            var where = "row " + i
            if (type === SerieListItem.SerieTitleRow) {
                compare(findChild(item, "title").text, "Serie " + (object.indexInSession + 1), where)
            } else if (type === SerieListItem.SerieTargetRow) {
                var texts = markers(item).map(function(m) { return m.text }).sort()
                var expected = []
                for (var s = 0; s < object.shots.count; ++s)
                    expected.push(String(object.shots.get(s).indexInSession + 1))
                compare(texts, expected.sort(), where)
            } else if (type === SerieListItem.ShotRow) {
                var row = shownRow(item)
                compare(row.shot, object, where)
                compare(findChild(row, "value_indexInSession").text, String(object.indexInSession + 1), where)
                compare(row.highlighted, i === list.currentIndex, where)
            } else if (type === SerieListItem.SerieSummaryRow || type === SerieListItem.SessionSummaryRow) {
                compare(item.stat, object.stat, where)
                compare(item.sessionSummary, type === SerieListItem.SessionSummaryRow, where)
            }
        }
        verify(held > 0)
        return held < rows.count
    }

    function test_rowsLeavingTheViewAreReusedFaithfully_data() {
        return [
            { tag: "stored session, down and back up", live: false },
            { tag: "shots arriving", live: true }
        ]
    }

    function test_rowsLeavingTheViewAreReusedFaithfully(data) {
        var range = View.freshRange(testCase)
        var series = []
        for (var s = 0; s < 5; ++s)
            series.push([View.ten, View.ten, View.ten, View.ten, View.ten, View.ten, View.ten])
        var session = fixture.showSession(range, data.live ? [[View.ten]] : series)
        var list = createList(range, { height: 160 })
        var order = []
        if (data.live) {
            for (var k = 1; k < 30; ++k) {
                var trace = fixture.addLiveTrace(range, View.ten, 60)
                var shot = fixture.appendShot(trace, Math.floor(k / 7))
                fixture.finishTrace(trace)
                range.selectedShot = shot
                tryVerify(function() {
                    return list.currentIndex >= 0 && list.model.get(list.currentIndex).object === shot
                })
                waitForRendering(list)
                var someLeft = verifyRowsShowTheirModelRows(list, session)
            }
            verify(someLeft, "the list is long enough that rows leave the view")
            return
        }
        for (var i = 0; i < session.shots.count; ++i)
            order.push(i)
        order = order.concat(order.slice().reverse())
        for (var j = 0; j < order.length; ++j) {
            range.selectedShot = session.shots.get(order[j])
            waitForRendering(list)
            verify(verifyRowsShowTheirModelRows(list, session), "the list is long enough that rows leave the view")
        }
    }

    function test_scrolling_data() {
        return [
            { tag: "series that fits, first shot", shots: 3, index: 0, height: 800, showSeries: true },
            { tag: "series that fits, last shot", shots: 3, index: 2, height: 800, showSeries: true },
            { tag: "tall series, first shot", shots: 30, index: 0, height: 300, showSeries: false },
            { tag: "tall series, last shot", shots: 30, index: 29, height: 300, showSeries: false },
            { tag: "tall series, middle shot", shots: 30, index: 15, height: 300, showSeries: true }
        ]
    }

    // The preferred range keeps the whole series in view while it fits; otherwise the rows after the
    // shot win, and the shot itself never leaves the top edge.
    function test_scrolling(data) {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [seriesOf(data.shots)])
        var list = createList(range, { showSeries: data.showSeries })
        list.height = data.height
        range.selectedShot = session.shots.get(data.index)
        var top = list.serieTitleRowHeight + list.descriptorRowHeight + data.index * list.shotRowHeight
                + (data.showSeries ? list.targetHeight : 0)
        var below = 2 * list.summaryRowHeight + list.shotRowHeight * (data.shots - data.index - 1)
        var excess = top + list.shotRowHeight + below - data.height
        var begin = excess > 0 ? top - Math.min(excess, top) : top
        fuzzyCompare(list.preferredHighlightBegin, begin, 1e-6)
        fuzzyCompare(list.preferredHighlightEnd, Math.max(0, data.height - below), 1e-6)
        verify(list.preferredHighlightBegin >= 0)
        // the shot's row comes into view
        var row = firstRowOfType(list, SerieListItem.ShotRow) + data.index
        tryVerify(function() {
            var item = list.itemAtIndex(row)
            return item && item.y - list.contentY >= -0.5 && item.y + item.height - list.contentY <= list.height + 0.5
        }, 3000, "the selected row is in view")
        if (data.index === data.shots - 1) {
            // the last shot's summaries end at the bottom edge
            var session_summary = list.itemAtIndex(row + 2)
            tryVerify(function() { return session_summary && session_summary.y + session_summary.height - list.contentY <= list.height + 0.5 })
        }
    }

    function inView(list, index) {
        var item = list.itemAtIndex(index)
        return item !== null && item.y - list.contentY >= -0.5
                && item.y + item.height - list.contentY <= list.height + 0.5
    }

    // Rows of the second of the ten-shot series: its title and its shot at indexInSerie.
    function secondSeriesRows(list, index) {
        var title = firstRowOfType(list, SerieListItem.SerieTitleRow)
        var rows = list.model
        for (var i = title + 1; i < rows.count; ++i) {
            if (rows.get(i).rowType === SerieListItem.SerieTitleRow)
                break
        }
        return { title: i, shot: i + (list.showSeries ? 3 : 2) + index }
    }

    function test_heightChangeReapplies_data() {
        return [
            { tag: "without series targets", showSeries: false },
            { tag: "with series targets", showSeries: true }
        ]
    }

    // A list built before its window has its size (a window just maximized), then restored to a
    // small cell and maximized again: the selected shot comes back into view at each new height, and
    // its series title with it where the whole series fits.
    function test_heightChangeReapplies(data) {
        var range = View.freshRange(testCase)
        // the second of five series: rows below it keep the view from settling back by itself
        var session = fixture.showSession(range, [seriesOf(10), seriesOf(10), seriesOf(10), seriesOf(10), seriesOf(10)])
        range.selectedShot = session.shots.get(19)
        var list = createList(range, { showSeries: data.showSeries, height: 0 })
        var rows = secondSeriesRows(list, 9)
        var steps = [800, 120, 800]
        for (var i = 0; i < steps.length; ++i) {
            list.height = steps[i]
            var fits = steps[i] > 500
            tryVerify(function() { return inView(list, rows.shot) && (!fits || inView(list, rows.title)) }, 3000,
                      "the selected row " + (fits ? "and its series title are" : "is") + " in view at " + steps[i])
        }
    }

    // A window's cell; it clips as a range view does.
    Item {
        id: cell
        clip: true
    }

    Component {
        id: sessionViewComponent
        RangeView_CatalogMode_SessionViewStep {
            anchors.fill: parent
        }
    }

    function setFontSize(size) {
        var font = app.style.font
        font.pointSize = size
        app.style.font = font
    }

    // Where the row lies in the list's shown area: "" when whole within it. The list places itself
    // after its rows' next layout: a few turns of the event loop are given to it.
    function selectedRowFault(list) {
        for (var i = 0; i < 40 && rowShown(list, list.currentIndex) !== ""; ++i)
            wait(50)
        return rowShown(list, list.currentIndex)
    }

    function rowShown(list, index) {
        var item = list.itemAtIndex(index)
        if (!item)
            return "no row"
        var top = item.mapToItem(list, 0, 0).y
        var bottom = top + item.height
        return top >= -0.5 && bottom <= list.height + 0.5 ? "" : "spans " + top + ".." + bottom + " in " + list.height
    }

    // The series' targets are as high as the list is wide, up to a bound: a list that narrows (the
    // side pane opened, the window's cell laid out after the list was made) shrinks the rows above
    // the selected shot, and the shot's row must stay in view all the same.
    function test_selectedRowStaysInViewAsWidthChanges_data() {
        // (eight windows at 24 pt leave the list lower than a row)
        var cells = [{ name: "one window", width: 1264, height: 700, fonts: [0, 24] },
                     { name: "two windows", width: 629, height: 700, fonts: [0, 24] },
                     { name: "eight windows", width: 313, height: 380, fonts: [0] }]
        var shots = [0, 9]
        var rows = []
        for (var c = 0; c < cells.length; ++c) {
            var fonts = cells[c].fonts
            for (var f = 0; f < fonts.length; ++f) {
                for (var s = 0; s < shots.length; ++s) {
                    rows.push({ tag: cells[c].name + (fonts[f] ? " at " + fonts[f] + " pt" : "") + ", shot "
                                     + (shots[s] + 1),
                                width: cells[c].width, height: cells[c].height, fontSize: fonts[f], shot: shots[s] })
                }
            }
        }
        return rows
    }

    function test_selectedRowStaysInViewAsWidthChanges(data) {
        var startSize = app.style.font.pointSize
        if (data.fontSize)
            setFontSize(data.fontSize)
        try {
            var range = View.freshRange(testCase)
            fixture.setStep(range, RangeData.CatalogMode, RangeData.SessionViewStep)
            var session = fixture.showSession(range, [seriesOf(10), seriesOf(10), seriesOf(10)])
            range.selectedShot = session.shots.get(data.shot)
            cell.width = data.width
            cell.height = data.height
            var screen = createTemporaryObject(sessionViewComponent, cell, { range: range })
            verify(screen)
            waitForRendering(screen)
            var list = findChild(screen, "list")
            verify(list.currentIndex >= 0)
            compare(selectedRowFault(list), "", "the selected row before the side pane opens")
            range.displayPanel = true
            waitForRendering(screen)
            compare(selectedRowFault(list), "", "the selected row with the side pane open")
            range.displayPanel = false
            waitForRendering(screen)
            compare(selectedRowFault(list), "", "the selected row with the side pane closed again")
        } finally {
            setFontSize(startSize)
        }
    }

    // Jumping to a series' first shot shows the series' title whole: the header row is counted at
    // its real height.
    function test_firstShotShowsSeriesTitle_data() {
        // heights that hold one whole series but not two
        return [
            { tag: "without series targets", showSeries: false, height: 400 },
            { tag: "with series targets", showSeries: true, height: 600 }
        ]
    }

    function test_firstShotShowsSeriesTitle(data) {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [seriesOf(10), seriesOf(10), seriesOf(10)])
        var list = createList(range, { showSeries: data.showSeries })
        list.height = data.height
        // from the end of the session up to the second series: its title comes to the top edge
        range.selectedShot = session.shots.get(29)
        range.selectedShot = session.shots.get(10)
        var rows = secondSeriesRows(list, 0)
        tryVerify(function() { return inView(list, rows.title) && inView(list, rows.shot) }, 3000,
                  "the series title and its first shot are in view")
        var header = list.itemAtIndex(rows.title + (data.showSeries ? 2 : 1))
        compare(list.descriptorRowHeight, header.height)
    }

    function test_navigationKeys_data() {
        // two series of three shots; "from" and "to" are session indices, -1 no selection
        return [
            { tag: "Down without selection", key: Qt.Key_Down, from: -1, to: 0 },
            { tag: "Up without selection", key: Qt.Key_Up, from: -1, to: 0 },
            { tag: "Page Up without selection", key: Qt.Key_PageUp, from: -1, to: 0 },
            { tag: "Page Down without selection", key: Qt.Key_PageDown, from: -1, to: 0 },
            { tag: "Down across series", key: Qt.Key_Down, from: 2, to: 3 },
            { tag: "Up across series", key: Qt.Key_Up, from: 3, to: 2 },
            { tag: "Page Down to end of series", key: Qt.Key_PageDown, from: 0, to: 2 },
            { tag: "Page Down to end of next series", key: Qt.Key_PageDown, from: 2, to: 5 },
            { tag: "Page Up to start of series", key: Qt.Key_PageUp, from: 5, to: 3 },
            { tag: "Page Up to start of previous series", key: Qt.Key_PageUp, from: 3, to: 0 },
            { tag: "Home", key: Qt.Key_Home, from: 4, to: 0 },
            { tag: "End", key: Qt.Key_End, from: 1, to: 5 }
        ]
    }

    function test_navigationKeys(data) {
        var range = View.freshRange(testCase)
        var p = View.ten
        var session = fixture.showSession(range, [[p, p, p], [p, p, p]])
        var list = createList(range)
        range.selectedShot = data.from < 0 ? null : session.shots.get(data.from)
        keyClick(data.key)
        compare(range.selectedShot, session.shots.get(data.to))
        compare(list.currentIndex >= 0, true)
        compare(list.model.get(list.currentIndex).object, session.shots.get(data.to))
        compare(parentScope.returns, 0)
    }

    // Return starts the replay and travels on; Space toggles it; Escape stops it and is taken only then.
    function test_replayKeys() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten, View.ten]])
        var list = createList(range)
        range.selectedShot = session.shots.get(0)
        var selection = range.traceSelection
        keyClick(Qt.Key_Escape)
        compare(parentScope.escapes, 1)
        keyClick(Qt.Key_Return)
        compare(parentScope.returns, 1)
        verify(selection.replayActive)
        verify(!selection.replayPaused)
        keyClick(Qt.Key_Space)
        verify(selection.replayPaused)
        keyClick(Qt.Key_Space)
        verify(!selection.replayPaused)
        verify(selection.replayActive)
        keyClick(Qt.Key_Escape)
        verify(!selection.replayActive)
        compare(parentScope.escapes, 1)
    }

    function test_clickAndDoubleClick() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten, View.ten]])
        var list = createList(range)
        range.selectedShot = null
        var row = rowItem(list, firstRowOfType(list, SerieListItem.ShotRow) + 1)
        mouseClick(row)
        compare(range.selectedShot, session.shots.get(1))
        tryVerify(function() { return row.highlighted })
        verify(!range.traceSelection.replayActive)
        mouseDoubleClickSequence(row)
        verify(range.traceSelection.replayActive)
        range.traceSelection.stopReplay()
    }

    // The rows on the program's own shots: numbers run through the session, a shot in the middle of
    // the ten shows the centre icon, and a one-shot series sums up to that shot's values.
    function test_realShotRows() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[View.ten], [Qt.point(3, 0)]])
        var list = createList(range)
        var first = rowItem(list, 3)
        var second = rowItem(list, 8)
        compare(findChild(first, "value_indexInSession").text, "1")
        compare(findChild(second, "value_indexInSession").text, "2")
        compare(session.shots.get(0).result, 10.9)
        compare(findChild(first, "directionIcon").source, "qrc:/images/kavri_shot_position_0_48px.svg")
        verify(findChild(second, "directionIcon").source !== "qrc:/images/kavri_shot_position_0_48px.svg")
        var summary = rowItem(list, 9)
        var shot = session.shots.get(1)
        compare(findChild(summary, "value_indexInSession").text, Math.floor(shot.result).toString())
        var keys = ["result", "aimingTime", "holdInside10", "holdInside10aap", "speed", "speed250ms",
                    "distanceBreachFromAAP"]
        for (var i = 0; i < keys.length; ++i)
            compare(findChild(summary, "value_" + keys[i]).text, findChild(second, "value_" + keys[i]).text, keys[i])
        compare(findChild(summary, "value_breachDirection").text, "")
    }

    function test_serieTitles() {
        var range = View.freshRange(testCase)
        fixture.showSession(range, [[View.ten], [View.ten], [View.ten]])
        var list = createList(range)
        var titles = []
        var rows = list.model
        for (var i = 0; i < rows.count; ++i) {
            if (rows.get(i).rowType === SerieListItem.SerieTitleRow) {
                var item = rowItem(list, i)
                titles.push(findChild(item, "title").text)
                compare(item.height, list.serieTitleRowHeight)
            }
        }
        compare(titles, ["Serie 1", "Serie 2", "Serie 3"])
    }

    function markers(target) {
        var found = []
        for (var i = 0; i < target.children.length; ++i) {
            if (target.children[i].objectName === "shotMarker")
                found.push(target.children[i])
        }
        return found
    }

    // Each series target shows its own shots on the session's common area; the selected one on top.
    function test_serieTargets() {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(0.2, 0.2), Qt.point(-0.2, 0.1)], [Qt.point(8, -6)]])
        var list = createList(range)
        var first = rowItem(list, 1)
        var second = rowItem(list, 7)
        // the tight first series is not zoomed in further than the second one
        fuzzyCompare(first.zoomLevel, second.zoomLevel, 1e-9)
        fuzzyCompare(first.center.x, second.center.x, 1e-9)
        fuzzyCompare(first.center.y, second.center.y, 1e-9)
        verify(first.zoomLevel > 1)
        compare(first.interactive, false)
        var a = markers(first), b = markers(second)
        compare(a.length, 2)
        compare(b.length, 1)
        compare(b[0].text, "3")
        range.selectedShot = session.shots.get(1)
        verify(a[1].selected)
        compare(a[1].z, 1)
        compare(String(a[1].color), String(app.style.colors.activeBreach))
        verify(!a[0].selected)
        compare(a[0].z, 0)
        verify(!b[0].selected)
        range.selectedShot = session.shots.get(2)
        verify(!a[1].selected)
        verify(b[0].selected)
    }

    function test_averageShotPointCross_data() {
        return [
            { tag: "shown", display: true, visible: true },
            { tag: "switched off", display: false, visible: false }
        ]
    }

    function test_averageShotPointCross(data) {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(1, 1), Qt.point(3, 1)]])
        app.displayAverageShotPoint = data.display
        var list = createList(range)
        var target = rowItem(list, 1)
        var cross = findChild(target, "averageShotPoint")
        compare(cross.visible, data.visible)
        var asp = session.series.get(0).stat.averageShotPoint
        fuzzyCompare(cross.centerX, target.centerPx.x + asp.x * target.targetScale.x, 1e-6)
        fuzzyCompare(cross.centerY, target.centerPx.y + asp.y * target.targetScale.y, 1e-6)
    }
}
