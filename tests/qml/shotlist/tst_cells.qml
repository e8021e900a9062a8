import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import "qrc:/qml/ShootingView"

// What a shot row and a summary row write in their cells: number formats by target, hold colours,
// the direction icon, and the selection and replay by mouse.
KqTestCase {
    id: testCase
    name: "ShotListCells"
    width: 800
    height: 400
    visible: true

    // Only the column widths and row heights of the list are used; without a range it has no rows.
    ShotList {
        id: shotList
        width: 600
        height: 100
    }

    StandInRange {
        id: standInRange
    }

    Component {
        id: shotComponent
        StandInShot {}
    }

    Component {
        id: shotRowComponent
        ShotListShotRow {
            list: shotList
            range: standInRange
            width: shotList.width
        }
    }

    Component {
        id: summaryRowComponent
        ShotListSummaryRow {
            list: shotList
            range: standInRange
            width: shotList.width
        }
    }

    // A series' or a session's statistics, every value settable.
    Component {
        id: statComponent
        QtObject {
            property real result: 20.2
            property int resultInt: 19
            property var averageAimingTimeMs: 4000
            property int averageHoldInside6aap: 10
            property int averageHoldInside9aap: 20
            property int averageHoldInside10: 99
            property int averageHoldInside10p5: 30
            property int averageHoldInside10aap: 100
            property int averageHoldInside10p5aap: 40
            property real averageSpeed: 23.46
            property real averageSpeed250ms: 5
            property real averageDistanceBreachFromAAP: 0.75
        }
    }

    function init() {
        standInRange.decimals = true
        standInRange.archery = false
        standInRange.selectedShot = null
        standInRange.toggles = 0
    }

    function value(row, key) {
        var text = findChild(row, "value_" + key)
        verify(text, "a text in column " + key)
        return text
    }

    function shotRow(values) {
        var shot = createTemporaryObject(shotComponent, testCase, values)
        var row = createTemporaryObject(shotRowComponent, testCase, { shot: shot })
        verify(row)
        return row
    }

    function test_shotValue_data() {
        return [
            { tag: "first shot of the session", key: "indexInSession", values: { indexInSession: 0 }, text: "1" },
            { tag: "numbered through the session", key: "indexInSession", values: { indexInSession: 12 }, text: "13" },
            { tag: "decimal score", key: "result", values: { result: 10.4 }, text: "10.4" },
            { tag: "whole-number score", key: "result", decimals: false, values: { result: 10.4 }, text: "10" },
            { tag: "miss", key: "result", values: { result: 0 }, text: "0.0" },
            { tag: "score that cannot be computed", key: "result", values: { result: NaN }, text: "NaN" },
            { tag: "4000 ms", key: "aimingTime", values: { aimingTime: 4000 }, text: "4.0" },
            { tag: "12345 ms", key: "aimingTime", values: { aimingTime: 12345 }, text: "12.3" },
            { tag: "speed, rifle", key: "speed", values: { speed: 23.46 }, text: "23.5" },
            { tag: "speed, archery", key: "speed", archery: true, values: { speed: 23.46 }, text: "23" },
            { tag: "250 ms speed, archery", key: "speed250ms", archery: true, values: { speed250ms: 23.46 }, text: "23" },
            { tag: "distance from the aim", key: "distanceBreachFromAAP", values: { distanceBreachFromAAP: 1.26 }, text: "1.3" },
            { tag: "full hold is red", key: "holdInside10", values: { holdInside10: 100 }, text: "100%", color: "#ff0000" },
            { tag: "hold 99 is black", key: "holdInside10", values: { holdInside10: 99 }, text: "99%", color: "#000000" },
            { tag: "hold 0", key: "holdInside10aap", values: { holdInside10aap: 0 }, text: "0%", color: "#000000" },
            { tag: "6a0 full", key: "holdInside6aap", values: { holdInside6aap: 100 }, text: "100%", color: "#ff0000" },
            { tag: "10a5 full", key: "holdInside10p5aap", values: { holdInside10p5aap: 100 }, text: "100%", color: "#ff0000" }
        ]
    }

    function test_shotValue(data) {
        standInRange.decimals = data.decimals !== undefined ? data.decimals : true
        standInRange.archery = !!data.archery
        var row = shotRow(data.values)
        var text = value(row, data.key)
        compare(text.text, data.text)
        compare(text.font, app.style.font)
        compare(String(text.color), data.color || "#000000")
    }

    // The cells follow the shot: a re-scored shot shows its new value at once.
    function test_shotValueFollows() {
        var row = shotRow({ result: 9.8 })
        compare(value(row, "result").text, "9.8")
        row.shot.result = 10.1
        compare(value(row, "result").text, "10.1")
    }

    function test_directionIcon_data() {
        var rows = []
        for (var i = 0; i <= 8; ++i)
            rows.push({ tag: "direction " + i, direction: i })
        return rows
    }

    function test_directionIcon(data) {
        var row = shotRow({ breachDirection: data.direction })
        var icon = findChild(row, "directionIcon")
        compare(icon.source, "qrc:/images/kavri_shot_position_" + data.direction + "_48px.svg")
        compare(icon.status, Image.Ready)
        compare(icon.width, shotList.shotRowDirectionWidth)
        compare(icon.height, shotList.shotRowDirectionWidth)
    }

    function test_directionIconPlace_data() {
        return [
            { tag: "list at its own width", extra: 0, off: [] },
            { tag: "room to spare", extra: 37, off: [] },
            { tag: "index column off", extra: 11, off: ["displayShotListIndex"] },
            { tag: "direction column off", extra: 0, off: ["displayShotListDirection"] }
        ]
    }

    // The icon stands centred on the direction's cell, wherever the row's other columns and the spare
    // width put that cell, and goes with it.
    function test_directionIconPlace(data) {
        flagsOff = data.off
        for (var i = 0; i < data.off.length; ++i)
            app[data.off[i]] = false
        shotList.width = shotList.implicitWidth + data.extra
        var row = createTemporaryObject(shotRowComponent, testCase, { shot: createTemporaryObject(shotComponent, testCase),
                                                                     width: shotList.width })
        waitForRendering(row)
        var cell = findChild(row, "cell_breachDirection")
        var icon = findChild(row, "directionIcon")
        compare(icon.visible, cell.visible)
        if (cell.visible) {
            var cellCentre = cell.mapToItem(row, cell.width / 2, cell.height / 2)
            var iconCentre = icon.mapToItem(row, icon.width / 2, icon.height / 2)
            fuzzyCompare(iconCentre.x, cellCentre.x, 0.5)
            fuzzyCompare(iconCentre.y, cellCentre.y, 0.5)
            // whole pixels, as the anchored icon had them
            compare(icon.mapToItem(row, 0, 0).x % 1, 0)
        }
    }

    // What a case switched off or resized, put back even when it failed.
    property var flagsOff: []

    function cleanup() {
        for (var i = 0; i < flagsOff.length; ++i)
            app[flagsOff[i]] = true
        flagsOff = []
        shotList.width = 600
        verifyNoWarnings()
    }

    function test_clicks() {
        var row = shotRow({})
        waitForRendering(row)
        mouseClick(row)
        compare(standInRange.selectedShot, row.shot)
        compare(standInRange.toggles, 0)
        standInRange.selectedShot = null
        mouseDoubleClickSequence(row)
        compare(standInRange.selectedShot, row.shot)
        compare(standInRange.toggles, 1)
        mouseDoubleClickSequence(row)
        compare(standInRange.toggles, 2)
    }

    Component {
        id: headerRowComponent
        ShotListHeaderRow {
            list: shotList
            width: shotList.width
        }
    }

    // The header is as tall as a shot row, and the scrolling counts it so.
    function test_rowHeight() {
        var row = shotRow({})
        compare(row.height, shotList.shotRowHeight)
        var header = createTemporaryObject(headerRowComponent, testCase)
        compare(header.height, shotList.shotRowHeight)
        compare(shotList.descriptorRowHeight, header.height)
        var summary = createTemporaryObject(summaryRowComponent, testCase,
                                            { stat: createTemporaryObject(statComponent, testCase) })
        compare(summary.height, shotList.summaryRowHeight)
    }

    Component {
        id: serieTargetComponent
        ShotListSerieTargetRow {
            width: 200
            height: 200
        }
    }

    Component {
        id: serieComponent
        QtObject {
            property int indexInSession: 0
            property var session: null
            property var shots: null
            property var stat: QtObject {
                property point averageShotPoint: Qt.point(NaN, NaN)
            }
        }
    }

    function test_averageShotPointWithoutPoint_data() {
        return [
            { tag: "no point", point: Qt.point(NaN, NaN), visible: false },
            { tag: "x not a number", point: Qt.point(NaN, 2), visible: false },
            { tag: "y not a number", point: Qt.point(2, NaN), visible: false },
            { tag: "a point", point: Qt.point(1, 2), visible: true }
        ]
    }

    // A series without an average shot point shows no cross and gives its bars no place that is
    // not a number.
    function test_averageShotPointWithoutPoint(data) {
        var serie = createTemporaryObject(serieComponent, testCase)
        serie.stat.averageShotPoint = data.point
        var row = createTemporaryObject(serieTargetComponent, testCase, { serie: serie, range: standInRange })
        var cross = findChild(row, "averageShotPoint")
        compare(cross.visible, data.visible)
        for (var i = 0; i < cross.children.length; ++i) {
            verify(isFinite(cross.children[i].x))
            verify(isFinite(cross.children[i].y))
            compare(cross.children[i].color, app.style.colors.averagePoint)
        }
    }

    function test_summaryValue_data() {
        return [
            { tag: "integer total", key: "indexInSession", values: { resultInt: 19 }, text: "19" },
            { tag: "decimal total", key: "result", values: { result: 20.2 }, text: "20.2" },
            { tag: "whole-number total", key: "result", decimals: false, values: { result: 19 }, text: "19" },
            { tag: "mean aiming time", key: "aimingTime", values: { averageAimingTimeMs: 4000 }, text: "4.0" },
            { tag: "mean hold 99 is black", key: "holdInside10", values: { averageHoldInside10: 99 }, text: "99%",
              color: "#000000" },
            { tag: "mean hold 100 is red", key: "holdInside10", values: { averageHoldInside10: 100 }, text: "100%",
              color: "#ff0000" },
            { tag: "speed, rifle", key: "speed", values: { averageSpeed: 23.46 }, text: "23.5" },
            { tag: "speed, archery", key: "speed", archery: true, values: { averageSpeed: 23.46 }, text: "23" },
            { tag: "distance", key: "distanceBreachFromAAP", values: { averageDistanceBreachFromAAP: 0.75 }, text: "0.8" },
            { tag: "session total is red", key: "result", session: true, values: { result: 20.2 }, text: "20.2",
              color: "#ff0000" },
            { tag: "session integer total is red", key: "indexInSession", session: true, values: { resultInt: 19 },
              text: "19", color: "#ff0000" },
            { tag: "session hold is red", key: "holdInside10", session: true, values: { averageHoldInside10: 50 },
              text: "50%", color: "#ff0000" },
            { tag: "session speed is red", key: "speed250ms", session: true, values: { averageSpeed250ms: 5 },
              text: "5.0", color: "#ff0000" }
        ]
    }

    function test_summaryValue(data) {
        standInRange.decimals = data.decimals !== undefined ? data.decimals : true
        standInRange.archery = !!data.archery
        var stat = createTemporaryObject(statComponent, testCase, data.values)
        var row = createTemporaryObject(summaryRowComponent, testCase, { stat: stat, sessionSummary: !!data.session })
        var text = value(row, data.key)
        compare(text.text, data.text)
        compare(text.font, app.style.boldFont)
        compare(String(text.color), data.color || "#000000")
    }

    // "D" has no total, but keeps its width so that the columns after it stay in line.
    function test_summaryDirectionEmpty() {
        var row = createTemporaryObject(summaryRowComponent, testCase,
                                        { stat: createTemporaryObject(statComponent, testCase) })
        waitForRendering(row)
        var cell = findChild(row, "cell_breachDirection")
        verify(cell.visible)
        verify(cell.width >= shotList.shotRowDirectionWidth)
        var text = findChild(row, "value_breachDirection")
        verify(!text.visible)
        compare(text.text, "")
        verify(!findChild(row, "directionIcon"))
    }
}
