import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges

// The shooter step: the sorted list, the selection kept in the session (also when the remembered
// shooter is not the first row), the keys, the empty database and adding a shooter.
KqTestCase {
    id: testCase
    name: "SelectShooterStep"
    width: 1000
    height: 700
    visible: true

    Item {
        id: appWindow
        anchors.fill: parent
        property Item contentItem: appWindow
    }

    Component {
        id: fixtureComponent
        CatalogFixture {
        }
    }
    Component {
        id: viewComponent
        RangeView {
            anchors.fill: parent
        }
    }

    property var fixture
    property var range

    function init() {
        Ranges.setRangeCount(testCase, 1)
        fixture = createTemporaryObject(fixtureComponent, testCase)
        fixture.clear(app.storage)
        range = app.ranges.get(0)
        range.session.shooter = null
    }

    function cleanup() {
        range.gotoHome()
        fixture.clear(app.storage)
        verifyNoWarnings()
    }

    function addShooters(names) {
        var shooters = {}
        for (var i = 0; i < names.length; ++i)
            shooters[names[i]] = fixture.addShooter(app.storage, names[i])
        return shooters
    }

    function openScreen() {
        range.mode = RangeData.PracticeMode
        range.practiceStep = RangeData.SelectShooterStep
        var view = createTemporaryObject(viewComponent, appWindow, { range: range })
        verify(view)
        var screen = findChild(view, "screenLoader").item
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function rowNames(list) {
        var names = []
        for (var i = 0; i < list.model.count; ++i)
            names.push(list.model.get(i).name)
        return names
    }

    function highlightedRows(list) {
        var rows = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var row = list.contentItem.children[i]
            if (row.highlighted)
                rows.push(row)
        }
        return rows
    }

    function verifySelection(list, row, shooter) {
        compare(list.currentIndex, row)
        compare(range.session.shooter, shooter)
        var rows = highlightedRows(list)
        compare(rows.length, row < 0 ? 0 : 1)
        if (row >= 0)
            compare(rows[0], list.currentItem)
    }

    function test_sortedRows() {
        addShooters(["bob", "Alice", "carol"])
        var screen = openScreen()
        var list = findChild(screen, "listShooters")
        compare(rowNames(list), ["Alice", "bob", "carol"])
        compare(findChild(screen, "noShooterLabel").visible, false)
    }

    // The list's own current row moves as it fills; the stored shooter must win, on opening and
    // after a later change of the list.
    function test_rememberedShooter_data() {
        return [
            { tag: "first row", shooter: "Alice", row: 0 },
            { tag: "second row", shooter: "bob", row: 1 },
            { tag: "third row", shooter: "carol", row: 2 }
        ]
    }

    function test_rememberedShooter(data) {
        var shooters = addShooters(["bob", "Alice", "carol"])
        range.session.shooter = shooters[data.shooter]
        var screen = openScreen()
        var list = findChild(screen, "listShooters")
        verifySelection(list, data.row, shooters[data.shooter])
        wait(100)
        verifySelection(list, data.row, shooters[data.shooter])
        verify(findChild(screen, "continueButton").enabled)

        // a new first row moves the remembered row down with its shooter
        fixture.addShooter(app.storage, "Aaron")
        tryCompare(list, "currentIndex", data.row + 1)
        waitForRendering(list)
        verifySelection(list, data.row + 1, shooters[data.shooter])

        // back from the next step the screen opens on the same shooter again
        range.practiceStep = RangeData.ConfigureHardwareStep
        range.practiceStep = RangeData.SelectShooterStep
        wait(50)
        screen = findChild(findChild(appWindow, "screenLoader"), "listShooters")
        verifySelection(screen, data.row + 1, shooters[data.shooter])
    }

    function test_nothingRemembered() {
        addShooters(["bob", "Alice", "carol"])
        var screen = openScreen()
        var list = findChild(screen, "listShooters")
        wait(100)
        verifySelection(list, -1, null)
        compare(findChild(screen, "continueButton").enabled, false)
    }

    function test_clickAndKeys_data() {
        return [
            { tag: "click second", action: "click", row: 1, expected: 1 },
            { tag: "Home", action: Qt.Key_Home, row: 2, expected: 0 },
            { tag: "End", action: Qt.Key_End, row: 0, expected: 2 },
            { tag: "Down", action: Qt.Key_Down, row: 0, expected: 1 },
            { tag: "Up", action: Qt.Key_Up, row: 2, expected: 1 },
            { tag: "Up at the top", action: Qt.Key_Up, row: 0, expected: 0 },
            { tag: "Down at the bottom", action: Qt.Key_Down, row: 2, expected: 2 }
        ]
    }

    function test_clickAndKeys(data) {
        addShooters(["bob", "Alice", "carol"])
        range.session.shooter = app.storage.sortedShooters.get(data.row)
        var screen = openScreen()
        var list = findChild(screen, "listShooters")
        compare(list.currentIndex, data.row)
        if (data.action === "click") {
            mouseClick(list, list.width / 2, list.currentItem.height * 1.5)
        } else {
            list.forceActiveFocus()
            keyClick(data.action)
        }
        verifySelection(list, data.expected, app.storage.sortedShooters.get(data.expected))
        wait(50)
        verifySelection(list, data.expected, app.storage.sortedShooters.get(data.expected))
        compare(findChild(screen, "continueButton").enabled, true)
    }

    function test_emptyDatabase() {
        var screen = openScreen()
        var list = findChild(screen, "listShooters")
        var label = findChild(screen, "noShooterLabel")
        compare(label.visible, true)
        compare(label.text, "No shooter")
        compare(findChild(screen, "continueButton").enabled, false)
        list.forceActiveFocus()
        keyClick(Qt.Key_End)
        compare(list.currentIndex, -1)
        compare(range.session.shooter, null)
        keyClick(Qt.Key_Home)
        compare(list.currentIndex, -1)
        compare(range.session.shooter, null)
    }

    function test_addSelectsNewRow() {
        addShooters(["bob", "Alice", "carol"])
        range.session.shooter = app.storage.sortedShooters.get(2)
        var screen = openScreen()
        mouseClick(findChild(screen, "addButton"))
        var popup = findChild(screen, "addShooterPopup")
        tryCompare(popup, "opened", true)
        var field = findChild(popup.contentItem, "nameField")
        field.forceActiveFocus()
        keyClick("b")
        keyClick("e")
        keyClick("n")
        mouseClick(findChild(popup.contentItem, "addButton"))
        tryCompare(popup, "visible", false)
        var list = findChild(screen, "listShooters")
        compare(rowNames(list), ["Alice", "ben", "bob", "carol"])
        compare(range.session.shooter.name, "ben")
        tryCompare(list, "currentIndex", 1)
        verifySelection(list, 1, app.storage.sortedShooters.get(1))
        verify(findChild(screen, "continueButton").enabled)
    }

    function test_footer() {
        addShooters(["Alice"])
        var screen = openScreen()
        var list = findChild(screen, "listShooters")
        mouseClick(list, list.width / 2, 5)
        compare(range.session.shooter.name, "Alice")
        mouseClick(findChild(screen, "backButton"))
        compare(range.mode, RangeData.UndefinedMode)
    }

    // The way a user meets the remembered shooter: the last shooter that went on to the target
    // step is the session's shooter when the next practice starts from the home screen.
    function test_lastShooterOnNewPractice_data() {
        return [
            { tag: "second row", shooter: "bob", row: 1 },
            { tag: "third row", shooter: "carol", row: 2 }
        ]
    }

    function test_lastShooterOnNewPractice(data) {
        var shooters = addShooters(["bob", "Alice", "carol"])
        var view = createTemporaryObject(viewComponent, appWindow, { range: range })
        range.gotoPracticeMode()
        range.session.shooter = shooters[data.shooter]
        range.gotoConfigureHardwareStep()
        range.gotoSelectTargetStep()
        compare(app.lastShooterName, data.shooter)
        range.gotoHome()
        waitForRendering(view)
        var home = findChild(view, "screenLoader").item
        mouseClick(findChild(home, "newPracticeButton"))
        compare(range.mode, RangeData.PracticeMode)
        compare(range.session.shooter, shooters[data.shooter])
        var list = findChild(findChild(view, "screenLoader").item, "listShooters")
        waitForRendering(list)
        verifySelection(list, data.row, shooters[data.shooter])
        wait(100)
        verifySelection(list, data.row, shooters[data.shooter])

        // Continue goes on to the hardware step with that shooter
        mouseClick(findChild(findChild(view, "screenLoader").item, "continueButton"))
        compare(range.practiceStep, RangeData.ConfigureHardwareStep)
        compare(range.session.shooter, shooters[data.shooter])
    }
}
