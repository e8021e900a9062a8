import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Shell

// The popups of the main window: the quit confirmation, the progress and the final message of
// storage jobs, and popups that must not outlive the screen or language that made them.
KqTestCase {
    id: testCase
    name: "MainWindowPopups"
    width: 100
    height: 100
    visible: true

    property var mainWindow: Qt.createComponent("qrc:/qml/MainWindow.qml")

    Component {
        id: guardComponent
        QtObject {
            property QtObject target
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    // A spy that outlives its connection to an object of the whole run would be called after it
    // is gone: cleanup() cuts every spy loose first.
    property var spies: []

    function spyOn(target, signalName) {
        var spy = createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        spies.push(spy)
        return spy
    }

    function releaseSpies() {
        for (var i = 0; i < spies.length; ++i) {
            if (spies[i])
                spies[i].target = null
        }
        spies = []
    }

    function initTestCase() {
        compare(mainWindow.status, Component.Ready, mainWindow.errorString())
    }

    function init() {
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        app.mode = 0
        app.confirmQuit = true
    }

    function cleanup() {
        releaseSpies()
        if (app.storage.jobInProgress)
            app.storage.jobCancel()
        verifyNoWarnings()
    }

    function openWindow() {
        var w = createTemporaryObject(mainWindow, testCase)
        verify(w)
        w.visibility = Window.Windowed
        w.requestActivate()
        tryCompare(w, "active", true)
        // The window takes the keyboard focus a moment after it becomes active.
        tryVerify(function() { return w.activeFocusItem !== null })
        return w
    }

    function popupNamed(w, name) {
        var found = findChild(w.contentItem, name)
        if (!found)
            found = findChild(w, name)
        verify(found, name)
        return found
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

    function brokenFile(name) {
        return "file:///nonexistent-kavri-test-folder/" + name + ".kavri-quorix"
    }

    function test_closeRequest_data() {
        return [
            { tag: "confirmation on, close()", confirm: true, how: "close" },
            { tag: "confirmation on, Ctrl+Q", confirm: true, how: "keys" },
            { tag: "confirmation off, close()", confirm: false, how: "close" },
            { tag: "confirmation off, Ctrl+Q", confirm: false, how: "keys" }
        ]
    }

    function test_closeRequest(data) {
        app.confirmQuit = data.confirm
        var w = openWindow()
        if (data.how === "close")
            w.close()
        else
            keySequence("Ctrl+Q")
        if (!data.confirm) {
            compare(w.visible, false)
            compare(w.confirmQuitPopup, undefined)
            return
        }
        compare(w.visible, true)
        var p = w.confirmQuitPopup
        verify(p)
        tryCompare(p, "opened", true)
        compare(p.message, "Are you sure you want to quit application?")
        compare(buttonIn(p.contentItem, "Ok") !== null, true)

        // Cancel keeps the window; the next request reuses the one popup.
        mouseClick(buttonIn(p.contentItem, "Cancel"))
        tryCompare(p, "visible", false)
        compare(w.visible, true)
        w.close()
        compare(w.confirmQuitPopup, p)
        tryCompare(p, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(p, "visible", false)
        compare(w.visible, true)
    }

    function test_quitPopupAfterLanguageChanges() {
        var german = Shell.languageIndex(app.translations, "de")
        var w = openWindow()
        var before = w.contentItem.data.length
        var guards = []
        for (var i = 0; i < 3; ++i) {
            w.close()
            var p = w.confirmQuitPopup
            tryCompare(p, "opened", true)
            guards.push(createTemporaryObject(guardComponent, testCase, { target: p }))
            app.translations.currentIndex = (i % 2 === 0) ? german : Shell.languageIndex(app.translations, "en")
            // The open popup of the old language goes; the next close makes a new one.
            compare(w.confirmQuitPopup, undefined)
        }
        wait(20)
        for (var k = 0; k < guards.length; ++k)
            compare(guards[k].target, null, "quit popup " + k)
        compare(w.contentItem.data.length, before)
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        w.close()
        tryCompare(w.confirmQuitPopup, "opened", true)
        compare(w.confirmQuitPopup.message, "Are you sure you want to quit application?")
        w.confirmQuitPopup.close()
    }

    function test_confirmingButtonGoesWithItsPage() {
        app.mode = 1
        var w = openWindow()
        var before = w.contentItem.data.length
        var guards = []
        for (var i = 0; i < 20; ++i) {
            var page = findChild(w.contentItem, "stack").currentItem
            var reset = findChild(page, "resetStorage")
            verify(reset)
            // The page scrolls the focused button into view.
            reset.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(reset)
            tryCompare(reset.popup, "opened", true)
            guards.push(createTemporaryObject(guardComponent, testCase, { target: reset.popup }))
            // Another mode replaces the page under the open popup.
            app.mode = 0
            app.mode = 1
        }
        wait(20)
        for (var k = 0; k < guards.length; ++k)
            compare(guards[k].target, null, "popup " + k)
        compare(w.contentItem.data.length, before)
        // Nothing modal is left over the window: a tab still takes a click.
        mouseClick(findChild(w.header.item, "modeTab2"))
        compare(app.mode, 2)
    }

    function test_importProgressAndMessage() {
        var w = openWindow()
        var progress = popupNamed(w, "jobProgressPopup")
        var message = popupNamed(w, "jobConfirmPopup")
        var label = findChild(progress.contentItem, "jobProgressLabel")
        var paths = []
        var spy = spyOn(app.storage, "jobPathChanged")
        var seen = []
        var watcher = function() {
            if (app.storage.jobPath !== "")
                seen.push(label.text)
        }
        app.storage.jobPathChanged.connect(watcher)

        verify(app.storage.importFile(brokenFile("first")))
        verify(app.storage.importFile(brokenFile("second")))
        compare(app.storage.jobImportInProgress, true)
        compare(progress.visible, true)
        tryCompare(app.storage, "jobInProgress", false, 5000)
        app.storage.jobPathChanged.disconnect(watcher)

        // The label named each file in turn.
        compare(seen, ["Importing /nonexistent-kavri-test-folder/first.kavri-quorix",
                       "Importing /nonexistent-kavri-test-folder/second.kavri-quorix"])
        tryCompare(progress, "visible", false)
        tryCompare(message, "opened", true)
        compare(message.text, qsTranslate("Storage", "Unable to import %n file(s).", "", 2))

        // A second message replaces the text of the open one.
        verify(app.storage.importFile(brokenFile("third")))
        tryCompare(app.storage, "jobInProgress", false, 5000)
        compare(message.visible, true)
        compare(message.text, qsTranslate("Storage", "Unable to import %n file(s).", "", 1))
        mouseClick(buttonIn(message.contentItem, "Ok"))
        tryCompare(message, "visible", false)
    }

    function test_progressPopupClosing_data() {
        return [
            { tag: "Escape cancels", how: "escape", cancelled: true },
            { tag: "Cancel button cancels", how: "button", cancelled: true },
            { tag: "a press outside does not", how: "outside", cancelled: false }
        ]
    }

    function test_progressPopupClosing(data) {
        var w = openWindow()
        var progress = popupNamed(w, "jobProgressPopup")
        var message = popupNamed(w, "jobConfirmPopup")
        var cancelled = spyOn(app.storage, "confirm")
        // Enough files that the job, at one file per tick, outlasts the test's own steps.
        for (var i = 0; i < 300; ++i)
            verify(app.storage.importFile(brokenFile("many" + i)))
        tryCompare(progress, "opened", true)
        if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.how === "button")
            mouseClick(findChild(progress.contentItem, "jobCancelButton"))
        else
            mouseClick(w.contentItem, 3, 3)
        if (data.cancelled) {
            compare(app.storage.jobInProgress, false)
            tryCompare(progress, "visible", false)
            // Files taken before the cancel were counted: their summary shows.
            if (cancelled.count > 0) {
                tryCompare(message, "opened", true)
                message.close()
            }
        } else {
            compare(app.storage.jobInProgress, true)
            compare(progress.visible, true)
            app.storage.jobCancel()
            tryCompare(progress, "visible", false)
            message.close()
        }
    }

    function test_deletionProgress() {
        var w = openWindow()
        var progress = popupNamed(w, "jobProgressPopup")
        var label = findChild(progress.contentItem, "jobProgressLabel")
        var bar = findChild(progress.contentItem, "jobProgressBar")
        for (var i = 0; i < 4; ++i)
            verify(app.storage.addShooter("Deleted shooter " + i))
        if (app.ranges.count === 0)
            app.newRange()
        var range = app.ranges.get(0)
        verify(range)
        if (app.storage.sessionsCheckState !== Qt.Checked)
            app.storage.toggleCheckState()
        var values = []
        var watcher = function() { values.push(bar.value) }
        app.storage.jobProgressChanged.connect(watcher)
        range.catalogDeleteSelection()
        compare(app.storage.jobDeletionInProgress, true)
        compare(progress.visible, true)
        compare(label.text, "Deleting...")
        tryCompare(app.storage, "jobInProgress", false, 5000)
        app.storage.jobProgressChanged.disconnect(watcher)
        tryCompare(progress, "visible", false)
        // The bar counted the shooters one by one, then went back to 0.
        verify(values.length >= 3, JSON.stringify(values))
        for (var k = 1; k < values.length - 1; ++k)
            verify(values[k] > values[k - 1], JSON.stringify(values))
        compare(values[values.length - 1], 0)
        compare(app.storage.shooterExists("Deleted shooter 0"), false)
    }
}
