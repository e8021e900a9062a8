import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Shell

// The main window: its tabs follow the mode, the shortcuts cycle through the modes, the page of
// the mode is built once per mode, and a language change builds header and page anew.
KqTestCase {
    id: testCase
    name: "MainWindow"
    width: 100
    height: 100
    visible: true

    property var mainWindow: Qt.createComponent("qrc:/qml/MainWindow.qml")
    readonly property var pages: ["ShootingViewMode", "SettingsEditorMode", "AboutMode"]

    Component {
        id: guardComponent
        QtObject {
            property QtObject target
        }
    }

    function initTestCase() {
        compare(mainWindow.status, Component.Ready, mainWindow.errorString())
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        verify(app.translations.currentIndex >= 0)
    }

    function init() {
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        app.mode = 0
        app.confirmQuit = true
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

    function tab(w, mode) {
        return findChild(w.header.item, "modeTab" + mode)
    }

    function stack(w) {
        return findChild(w.contentItem, "stack")
    }

    function test_tabsFollowTheMode_data() {
        return [
            { tag: "shooting", mode: 0 },
            { tag: "preferences", mode: 1 },
            { tag: "about", mode: 2 }
        ]
    }

    function test_tabsFollowTheMode(data) {
        var w = openWindow()
        compare(app.window, w)
        compare([tab(w, 0).text, tab(w, 1).text, tab(w, 2).text], ["Shooting", "Preferences", "About"])
        app.mode = data.mode
        for (var m = 0; m < 3; ++m)
            compare(tab(w, m).checked, m === data.mode, "tab " + m)
        verify(Shell.isPage(stack(w).currentItem, pages[data.mode]), String(stack(w).currentItem))
        compare(stack(w).depth, 1)

        // A click on another tab changes the mode.
        var other = (data.mode + 1) % 3
        mouseClick(tab(w, other))
        compare(app.mode, other)
        verify(Shell.isPage(stack(w).currentItem, pages[other]))
        compare(tab(w, data.mode).checked, false)
    }

    function test_shortcutsCycle_data() {
        return [
            { tag: "Ctrl+Tab from shooting", from: 0, keys: "Ctrl+Tab", to: 1 },
            { tag: "Ctrl+Tab from about", from: 2, keys: "Ctrl+Tab", to: 0 },
            { tag: "Ctrl+Shift+Tab from shooting", from: 0, keys: "Ctrl+Shift+Tab", to: 2 },
            { tag: "Ctrl+Shift+Tab from preferences", from: 1, keys: "Ctrl+Shift+Tab", to: 0 }
        ]
    }

    function test_shortcutsCycle(data) {
        app.mode = data.from
        var w = openWindow()
        keySequence(data.keys)
        compare(app.mode, data.to)
        verify(Shell.isPage(stack(w).currentItem, pages[data.to]))
        compare(tab(w, data.to).checked, true)
    }

    function test_checkedTabKeepsItsPage() {
        app.mode = 1
        var w = openWindow()
        var page = stack(w).currentItem
        var guard = createTemporaryObject(guardComponent, testCase, { target: page })
        mouseClick(tab(w, 1))
        compare(app.mode, 1)
        compare(stack(w).currentItem, page)
        compare(tab(w, 1).checked, true)
        wait(20)
        compare(guard.target, page)
    }

    function test_fullScreenButton_data() {
        return [
            { tag: "from a window", start: Window.Windowed },
            { tag: "from a maximized window", start: Window.Maximized }
        ]
    }

    function test_fullScreenButton(data) {
        var w = openWindow()
        var button = findChild(w.header.item, "fullScreenButton")
        w.visibility = data.start
        compare(button.source, "qrc:/images/ic_fullscreen_48px.svg")
        compare(button.text, "Display the window in full screen")
        mouseClick(button)
        tryCompare(w, "visibility", Window.FullScreen)
        compare(button.source, "qrc:/images/ic_fullscreen_exit_48px.svg")
        compare(button.text, "Leave the full screen mode")
        mouseClick(button)
        // Leaving full screen always gives a normal window.
        tryCompare(w, "visibility", Window.Windowed)
        compare(button.source, "qrc:/images/ic_fullscreen_48px.svg")
    }

    function test_attentionButton() {
        var w = openWindow()
        var button = findChild(w.header.item, "attentionButton")
        app.mode = 0
        compare(button.visible, app.attentionNeeded)
        app.log.warning("A warning for the attention button")
        compare(app.attentionNeeded, true)
        compare(button.visible, true)
        compare(button.text, "Your attention needed")
        // It blinks: the opacity leaves 1 within half a second.
        tryVerify(function() { return button.opacity < 0.5 }, 1000)
        mouseClick(button)
        compare(app.mode, 2)
        compare(app.diagnosticMode, true)
        compare(app.attentionNeeded, false)
        compare(button.visible, false)
        tryCompare(button, "opacity", 1.0)
        app.diagnosticMode = false
    }

    function test_languageChangeRebuilds_data() {
        return [
            { tag: "shooting", mode: 0 },
            { tag: "preferences", mode: 1 },
            { tag: "about", mode: 2 }
        ]
    }

    function test_languageChangeRebuilds(data) {
        var german = Shell.languageIndex(app.translations, "de")
        verify(german >= 0)
        app.mode = data.mode
        var w = openWindow()
        var header = w.header.item
        var page = stack(w).currentItem
        var headerGuard = createTemporaryObject(guardComponent, testCase, { target: header })
        var pageGuard = createTemporaryObject(guardComponent, testCase, { target: page })

        app.translations.currentIndex = german
        verify(w.header.item !== header)
        verify(stack(w).currentItem !== page)
        verify(Shell.isPage(stack(w).currentItem, pages[data.mode]))
        compare(tab(w, data.mode).checked, true)
        compare(w.locale.name, Qt.locale().name)
        tryCompare(headerGuard, "target", null)
        tryCompare(pageGuard, "target", null)

        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        compare([tab(w, 0).text, tab(w, 1).text, tab(w, 2).text], ["Shooting", "Preferences", "About"])
        compare(tab(w, data.mode).checked, true)
    }

    function test_minimumSize() {
        var w = openWindow()
        compare(w.minimumWidth, 640)
        compare(w.minimumHeight, 480)
        compare(w.title, app.applicationDisplayName)
    }
}
