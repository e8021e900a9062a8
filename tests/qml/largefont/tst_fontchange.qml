import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Languages
import "../imports/KavriTest/ranges.js" as Ranges

// A font chosen while the program's window is open: the header and the page follow it without a
// warning on the way. (Each change printed a binding loop on the tool bar's height; a start with
// the large font stored did not. A start with the attention mark shown printed one on the bar's row.)
KqTestCase {
    id: testCase
    name: "FontChange"
    width: 100
    height: 100
    visible: true

    property var windowComponent: Qt.createComponent("qrc:/qml/MainWindow.qml")
    property font startFont
    property var mainWindow: null

    function initTestCase() {
        compare(windowComponent.status, Component.Ready, windowComponent.errorString())
        app.translations.currentIndex = Languages.languageIndex(app.translations, "en")
        app.confirmQuit = false
        startFont = app.style.font
    }

    function cleanup() {
        if (mainWindow) {
            mainWindow.destroy()
            mainWindow = null
            // gone before the mode and font change back
            wait(20)
        }
        // the diagnostics panel, once shown, clears the attention mark
        app.mode = 2
        app.diagnosticMode = true
        app.diagnosticMode = false
        app.mode = 0
        app.style.font = startFont
        app.translations.currentIndex = Languages.languageIndex(app.translations, "en")
        wait(20)
        verifyNoWarnings()
    }

    function setPointSize(size) {
        var font = app.style.font
        font.pointSize = size
        app.style.font = font
        compare(app.style.font.pointSize, size)
    }

    function test_noWarning_data() {
        return [
            { tag: "preferences 9 to 24 pt", mode: 1, from: 9, to: 24, width: 1280, height: 800 },
            { tag: "preferences 9 to largest", mode: 1, from: 9, to: app.style.maximumFontSize, width: 1920, height: 1080 },
            { tag: "preferences largest to 9", mode: 1, from: app.style.maximumFontSize, to: 9, width: 1920, height: 1080 },
            { tag: "shooting 9 to 24 pt", mode: 0, from: 9, to: 24, width: 1280, height: 800 },
            { tag: "about 9 to largest", mode: 2, from: 9, to: app.style.maximumFontSize, width: 1920, height: 1080 },
            { tag: "diagnostics 9 to 24 pt", mode: 2, diagnostics: true, from: 9, to: 24, width: 1280, height: 800 },
            // The attention mark in the top bar from the start on, as on training files that cannot
            // be written.
            { tag: "attention 12 to largest en", mode: 0, attention: true, from: 12, to: app.style.maximumFontSize,
              width: 1920, height: 1080, language: "en" },
            { tag: "attention largest to 12 en", mode: 0, attention: true, from: app.style.maximumFontSize, to: 12,
              width: 1920, height: 1080, language: "en" },
            { tag: "attention 12 to largest ja", mode: 1, attention: true, from: 12, to: app.style.maximumFontSize,
              width: 1920, height: 1080, language: "ja" },
            { tag: "attention largest to 12 ja", mode: 0, attention: true, from: app.style.maximumFontSize, to: 12,
              width: 1280, height: 800, language: "ja" }
        ]
    }

    function test_noWarning(data) {
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        Ranges.setRangeCount(testCase, 1)
        if (data.language)
            app.translations.currentIndex = Languages.languageIndex(app.translations, data.language)
        setPointSize(data.from)
        app.mode = data.mode
        app.diagnosticMode = !!data.diagnostics
        mainWindow = windowComponent.createObject(null)
        verify(mainWindow)
        // before the top bar was first laid out
        if (data.attention) {
            app.log.warning("The training files cannot be written.")
            verify(app.attentionNeeded)
        }
        mainWindow.visibility = Window.Windowed
        mainWindow.width = data.width
        mainWindow.height = data.height
        tryCompare(mainWindow, "width", data.width)
        waitForRendering(mainWindow.contentItem)
        verifyNoWarnings()

        setPointSize(data.to)
        waitForRendering(mainWindow.contentItem)
        wait(20)
        verifyNoWarnings()
        // the header took the new font's height
        var header = mainWindow.header.item
        verify(header)
        verify(header.height + 0.5 >= header.implicitHeight, header.height + " of " + header.implicitHeight)
        if (data.attention)
            verify(findChild(header, "attentionButton").visible)
    }
}
