import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/ShootingView"
import "../hardwarestep/steps.js" as Steps
import "../imports/KavriTest/languages.js" as Languages

KqTestCase {
    id: testCase
    name: "TargetChoosers"
    width: 1000
    height: 700
    visible: true

    Component {
        id: gridComponent
        TargetGridSelector {
            width: 800
            height: 600
        }
    }
    Component {
        id: listComponent
        TargetListSelector {
            width: 800
            height: 600
        }
    }

    property var range: null

    // Every write of the session's target, also one that a later write undoes: each stores the
    // shooter's default target and may replace the distance and calibre.
    SignalSpy {
        id: targetWrites
        signalName: "targetDescriptorChanged"
    }

    function init() {
        app.filteredTargets.tags1 = []
        app.filteredTargets.tags2 = []
        app.style.targetGridCellWidth = 10
        if (app.ranges.count === 0)
            app.newRange()
        range = app.ranges.get(0)
        verify(range.session)
        targetWrites.target = range.session
    }

    function cleanup() {
        app.translations.currentIndex = Languages.languageIndex(app.translations, "en")
        app.filteredTargets.tags1 = []
        app.filteredTargets.tags2 = []
        verifyNoWarnings()
    }

    function open(kind) {
        var view = createTemporaryObject(kind === "grid" ? gridComponent : listComponent, testCase, { "range": range })
        verify(view)
        view.forceActiveFocus()
        // The delayed binding writes after the current event.
        wait(0)
        waitForRendering(view)
        return view
    }

    // A listed target that is not in the first row: opening a view makes its first row current.
    function targetAtRow(row) {
        verify(app.filteredTargets.count > row)
        return app.filteredTargets.get(row)
    }

    function test_cellSize_data() {
        var g = app.style.gridUnit
        var desired = g * 10
        return [
            { tag: "six columns", width: desired * 6.2, cell: desired * 6.2 / 6 },
            { tag: "half rounds up", width: desired * 2.5, cell: desired * 2.5 / 3 },
            { tag: "one column", width: desired * 1.4, cell: desired * 1.4 },
            { tag: "not below seven units", width: g * 8, cell: g * 8 },
            { tag: "narrower than seven units", width: g * 5, cell: g * 7 }
        ]
    }

    function test_cellSize(data) {
        var view = open("grid")
        view.width = data.width
        compare(view.cellSize, data.cell)
        compare(view.cellWidth, data.cell)
        compare(view.cellHeight, data.cell)
        tryVerify(function() { return view.itemAtIndex(0) !== null })
        compare(view.itemAtIndex(0).width, data.cell)
        compare(view.itemAtIndex(0).height, data.cell)
        if (data.width < app.style.gridUnit * 7 && view.count > 1) {
            tryVerify(function() { return view.itemAtIndex(1) !== null })
            tryCompare(view.itemAtIndex(1), "x", 0)
            compare(view.itemAtIndex(1).y, data.cell)
        }
    }

    function test_homeEndOnEmptyList_data() {
        return [ { tag: "grid", kind: "grid" }, { tag: "list", kind: "list" } ]
    }

    function test_homeEndOnEmptyList(data) {
        var kept = targetAtRow(2)
        range.session.targetDescriptor = kept
        app.filteredTargets.tags1 = ["no such tag"]
        compare(app.filteredTargets.count, 0)
        var view = open(data.kind)
        targetWrites.clear()
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Down)
        wait(0)
        compare(view.currentIndex, -1)
        compare(range.session.targetDescriptor, kept)
        compare(targetWrites.count, 0)
    }

    // A view makes its first row current when the model fills; the session's target stays.
    function test_openingKeepsTarget_data() {
        return [
            { tag: "grid, row 3", kind: "grid", row: 3 },
            { tag: "list, row 3", kind: "list", row: 3 },
            { tag: "grid, last row", kind: "grid", row: -1 },
            { tag: "list, last row", kind: "list", row: -1 }
        ]
    }

    function test_openingKeepsTarget(data) {
        var row = data.row < 0 ? app.filteredTargets.count - 1 : data.row
        var kept = targetAtRow(row)
        range.session.targetDescriptor = kept
        targetWrites.clear()
        var view = open(data.kind)
        tryCompare(view, "currentIndex", row)
        wait(50)
        compare(range.session.targetDescriptor, kept)
        compare(targetWrites.count, 0)
        compare(view.currentItem.highlighted, true)
    }

    // A view makes its first row current when its model fills after it was empty.
    function test_fillingListKeepsTarget_data() {
        return [ { tag: "grid", kind: "grid" }, { tag: "list", kind: "list" } ]
    }

    function test_fillingListKeepsTarget(data) {
        var kept = targetAtRow(4)
        range.session.targetDescriptor = kept
        app.filteredTargets.tags1 = ["no such tag"]
        targetWrites.clear()
        var view = open(data.kind)
        compare(view.count, 0)
        app.filteredTargets.tags1 = []
        tryCompare(view, "currentIndex", 4)
        wait(50)
        compare(range.session.targetDescriptor, kept)
        compare(targetWrites.count, 0)
        compare(view.currentItem.highlighted, true)
    }

    // Two filters of one group with the same row count: the view re-filters without a change of
    // count, and the rows under the current index change.
    function sameCountFilters() {
        var groups = [ { name: "tags1", tags: app.targetManager.tags1 }, { name: "tags2", tags: app.targetManager.tags2 } ]
        for (var g = 0; g < groups.length; ++g) {
            var counts = {}
            for (var i = 0; i < groups[g].tags.length; ++i) {
                var tag = groups[g].tags[i]
                app.filteredTargets[groups[g].name] = [tag]
                var n = app.filteredTargets.count
                if (n > 1 && counts[n] !== undefined) {
                    app.filteredTargets[groups[g].name] = []
                    return { group: groups[g].name, first: counts[n], second: tag }
                }
                counts[n] = tag
            }
            app.filteredTargets[groups[g].name] = []
        }
        return null
    }

    function test_filterKeepingCount_data() {
        return [ { tag: "grid", kind: "grid" }, { tag: "list", kind: "list" } ]
    }

    function test_filterKeepingCount(data) {
        var pair = sameCountFilters()
        if (!pair)
            skip("no two tags with the same count of targets")
        app.filteredTargets[pair.group] = [pair.first]
        var kept = app.filteredTargets.get(app.filteredTargets.count - 1)
        range.session.targetDescriptor = kept
        var view = open(data.kind)
        tryCompare(view, "currentIndex", app.filteredTargets.count - 1)
        targetWrites.clear()
        app.filteredTargets[pair.group] = [pair.second]
        wait(0)
        wait(50)
        compare(range.session.targetDescriptor, kept)
        compare(targetWrites.count, 0)
        compare(view.currentIndex, app.filteredTargets.indexOf(kept))
    }

    function test_filteredOutTarget_data() {
        return [ { tag: "grid", kind: "grid" }, { tag: "list", kind: "list" } ]
    }

    function test_filteredOutTarget(data) {
        var kept = Steps.targetNamed(app, "10m Air Rifle Target")
        verify(kept)
        range.session.targetDescriptor = kept
        var view = open(data.kind)
        tryCompare(view, "currentIndex", app.filteredTargets.indexOf(kept))
        targetWrites.clear()
        app.filteredTargets.tags2 = ["pistol"]
        verify(app.filteredTargets.count > 0)
        compare(app.filteredTargets.indexOf(kept), -1)
        tryCompare(view, "currentIndex", -1)
        wait(50)
        compare(range.session.targetDescriptor, kept)
        compare(targetWrites.count, 0)
        for (var i = 0; i < view.count; ++i) {
            var item = view.itemAtIndex(i)
            if (item)
                compare(item.highlighted, false)
        }
        // A click chooses and makes current.
        tryVerify(function() { return view.itemAtIndex(1) !== null })
        mouseClick(view.itemAtIndex(1))
        compare(range.session.targetDescriptor, app.filteredTargets.get(1))
        compare(view.currentIndex, 1)
    }

    function test_keyMoves_data() {
        return [
            { tag: "list down", kind: "list", key: Qt.Key_Down, step: 1 },
            { tag: "list up", kind: "list", key: Qt.Key_Up, step: -1 },
            { tag: "grid right", kind: "grid", key: Qt.Key_Right, step: 1 },
            { tag: "grid left", kind: "grid", key: Qt.Key_Left, step: -1 },
            { tag: "list end", kind: "list", key: Qt.Key_End, step: "end" },
            { tag: "grid home", kind: "grid", key: Qt.Key_Home, step: "home" }
        ]
    }

    function test_keyMoves(data) {
        range.session.targetDescriptor = targetAtRow(2)
        var view = open(data.kind)
        tryCompare(view, "currentIndex", 2)
        keyClick(data.key)
        var row = data.step === "end" ? app.filteredTargets.count - 1 : data.step === "home" ? 0 : 2 + data.step
        compare(view.currentIndex, row)
        compare(range.session.targetDescriptor, app.filteredTargets.get(row))
    }

    // A name takes at most 3 lines, and up to 10 on the current cell.
    function test_nameLines() {
        range.session.targetDescriptor = targetAtRow(1)
        var view = open("grid")
        tryCompare(view, "currentIndex", 1)
        compare(Steps.findOne(view.itemAtIndex(0), "cellName").maximumLineCount, 3)
        compare(Steps.findOne(view.itemAtIndex(0), "cellName").elide, Text.ElideRight)
        compare(Steps.findOne(view.itemAtIndex(1), "cellName").maximumLineCount, 10)
    }

    function test_printoutFace() {
        var single = null
        var all = app.targetManager.allTargets
        for (var i = 0; i < all.count; ++i) {
            if (all.get(i).printoutUuid !== "" && all.get(i).visible) {
                single = all.get(i)
                break
            }
        }
        verify(single)
        var view = open("grid")
        var row = app.filteredTargets.indexOf(single)
        view.positionViewAtIndex(row, GridView.Beginning)
        tryVerify(function() { return view.itemAtIndex(row) !== null })
        var cell = view.itemAtIndex(row)
        compare(Steps.findOne(cell, "cellTarget").descriptor, app.targetManager.findByUuid(single.printoutUuid))
        compare(Steps.findOne(cell, "cellName").text, single.displayName)
    }

    // What is wrong with the grid's cells: every cell the grid holds (also one kept out of sight)
    // must show its row at the place and size of that row, and no two may lie over each other.
    function gridFaults(view) {
        var faults = []
        var columns = Math.max(1, Math.floor(view.width / view.cellWidth + 1e-6))
        var cells = []
        var children = view.contentItem.children
        for (var i = 0; i < children.length; ++i) {
            var cell = children[i]
            if (cell.descriptor === undefined || !cell.visible)
                continue
            var row = app.filteredTargets.indexOf(cell.descriptor)
            // a grid may move its origin (keeping its first shown cell in place when its columns
            // change); every cell moves with it
            var x = view.originX + (row % columns) * view.cellWidth
            var y = view.originY + Math.floor(row / columns) * view.cellHeight
            var name = cell.descriptor ? cell.descriptor.displayName : "no target"
            if (row < 0)
                faults.push(name + " is not listed")
            else if (Math.abs(cell.x - x) > 0.5 || Math.abs(cell.y - y) > 0.5)
                faults.push(name + " (row " + row + ") is at " + cell.x + "," + cell.y + " instead of " + x + "," + y)
            if (Math.abs(cell.width - view.cellWidth) > 0.5 || Math.abs(cell.height - view.cellHeight) > 0.5)
                faults.push(name + " is " + cell.width + "x" + cell.height + " in cells of " + view.cellWidth)
            for (var j = 0; j < cells.length; ++j) {
                var other = cells[j]
                var w = Math.min(cell.x + cell.width, other.x + other.width) - Math.max(cell.x, other.x)
                var h = Math.min(cell.y + cell.height, other.y + other.height) - Math.max(cell.y, other.y)
                if (w > 1 && h > 1)
                    faults.push(name + " lies over " + (other.descriptor ? other.descriptor.displayName : "no target"))
            }
            cells.push(cell)
        }
        return faults
    }

    function settledGridFaults(view) {
        wait(0)
        waitForRendering(view)
        return gridFaults(view)
    }

    // A language that sorts a target to another end of the list (in Japanese only a few names are
    // translated, and they sort after the Latin ones), while the grid shows it as the chosen target,
    // then a resize: every cell stays at the place of its row.
    function test_gridAfterLanguageSwitch_data() {
        var g = app.style.gridUnit
        return [
            { tag: "one column, ja", width: g * 8, language: "ja", target: "10m Air Pistol Target" },
            { tag: "one column narrower than a cell, ja", width: g * 5, language: "ja", target: "10m Air Pistol Target" },
            { tag: "one column, zh_TW", width: g * 8, language: "zh_TW", target: "10m Air Pistol Target" },
            { tag: "three columns, ja", width: g * 30, language: "ja", target: "10m Air Pistol Target" }
        ]
    }

    function test_gridAfterLanguageSwitch(data) {
        var chosen = Steps.targetNamed(app, data.target)
        verify(chosen)
        range.session.targetDescriptor = chosen
        var view = open("grid")
        view.width = data.width
        view.height = app.style.gridUnit * 20
        tryCompare(view, "currentIndex", app.filteredTargets.indexOf(chosen))
        var faults = settledGridFaults(view)
        verify(faults.length === 0, "before: " + faults.join("\n"))

        var language = Languages.languageIndex(app.translations, data.language)
        verify(language >= 0, data.language)
        app.translations.currentIndex = language
        tryCompare(view, "currentIndex", app.filteredTargets.indexOf(chosen))
        faults = settledGridFaults(view)
        verify(faults.length === 0, data.language + ": " + faults.join("\n"))

        // scrolled to the start and back to the chosen target
        view.positionViewAtBeginning()
        faults = settledGridFaults(view)
        verify(faults.length === 0, "scrolled: " + faults.join("\n"))
        view.positionViewAtIndex(view.currentIndex, GridView.Contain)

        // wider and back, as a window that is maximised and restored, also while the chosen
        // target is out of sight
        view.width = app.style.gridUnit * 40
        faults = settledGridFaults(view)
        verify(faults.length === 0, "wide: " + faults.join("\n"))
        view.positionViewAtBeginning()
        view.width = data.width
        faults = settledGridFaults(view)
        verify(faults.length === 0, "restored out of sight: " + faults.join("\n"))
        view.positionViewAtBeginning()
        view.width = app.style.gridUnit * 40
        faults = settledGridFaults(view)
        verify(faults.length === 0, "wide: " + faults.join("\n"))
        view.width = data.width
        faults = settledGridFaults(view)
        verify(faults.length === 0, "restored: " + faults.join("\n"))
        compare(range.session.targetDescriptor, chosen)
    }
}
