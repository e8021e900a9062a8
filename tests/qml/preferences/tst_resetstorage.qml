import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Prefs

// "Reset storage" empties the database after a confirmation: never while a storage job runs, and
// with windows in practice sent home first, so that no screen keeps a deleted session.
KqTestCase {
    id: testCase
    name: "ResetStorage"
    width: 100
    height: 100
    visible: true

    property var pageComponent: Qt.createComponent("qrc:/qml/SettingsEditorMode.qml")

    ApplicationWindow {
        id: appWindow
        width: 900
        height: 700
        visible: true
    }

    function initTestCase() {
        compare(pageComponent.status, Component.Ready, pageComponent.errorString())
        app.translations.currentIndex = Prefs.languageIndex(app.translations, "en")
        appWindow.requestActivate()
        tryCompare(appWindow, "active", true)
    }

    function cleanup() {
        if (app.storage.jobInProgress)
            app.storage.jobCancel()
        for (var i = 0; i < app.ranges.count; ++i)
            app.ranges.get(i).gotoHome()
        verifyNoWarnings()
    }

    function buttonIn(item, text) {
        var found = null
        function walk(i) {
            for (var k = 0; k < i.children.length && !found; ++k) {
                var child = i.children[k]
                if (child.text === text && child.clicked !== undefined)
                    found = child
                else
                    walk(child)
            }
        }
        walk(item)
        return found
    }

    function range() {
        if (app.ranges.count === 0)
            app.newRange()
        return app.ranges.get(0)
    }

    function openResetButton() {
        var page = createTemporaryObject(pageComponent, appWindow.contentItem, { width: 900, height: 700 })
        var button = findChild(page, "resetStorage")
        verify(button)
        return button
    }

    function test_reset_data() {
        return [
            { tag: "nothing else going on, Reset", practising: false, answer: "Reset", emptied: true },
            { tag: "nothing else going on, Cancel", practising: false, answer: "Cancel", emptied: false },
            { tag: "a window practising, Reset", practising: true, answer: "Reset", emptied: true },
            { tag: "a window practising, Cancel", practising: true, answer: "Cancel", emptied: false }
        ]
    }

    function test_reset(data) {
        verify(app.storage.addShooter("Anna"))
        verify(app.storage.addShooter("Bo"))
        var r = range()
        if (data.practising) {
            r.gotoPracticeMode()
            compare(r.modeName, "PracticeMode")
        }
        var button = openResetButton()
        compare(button.enabled, true)
        button.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(appWindow, "activeFocusItem", button)
        mouseClick(button)
        tryCompare(button.popup, "opened", true)
        var expected = "Are you sure you want to permanently delete all data?"
        if (data.practising)
            expected += "\nWindows in practice will return to their home screen."
        compare(button.popup.message, expected)
        compare(buttonIn(button.popup.contentItem, "Reset") !== null, true)

        mouseClick(buttonIn(button.popup.contentItem, data.answer))
        tryCompare(button.popup, "visible", false)
        compare(app.storage.shooterExists("Anna"), !data.emptied)
        compare(app.storage.shooters.count === 0, data.emptied)
        compare(r.modeName, data.practising && !data.emptied ? "PracticeMode" : "UndefinedMode")
    }

    function test_disabledWhileAJobRuns() {
        var button = openResetButton()
        for (var i = 0; i < 50; ++i)
            verify(app.storage.importFile("file:///nonexistent-kavri-test-folder/f" + i + ".kavri-quorix"))
        compare(app.storage.jobInProgress, true)
        compare(button.enabled, false)
        app.storage.jobCancel()
        compare(button.enabled, true)
    }
}
