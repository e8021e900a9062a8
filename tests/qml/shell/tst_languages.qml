import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Shell
import "../imports/KavriTest/find.js" as Find
import "../imports/KavriTest/ranges.js" as Ranges

// A language picked in the selector reaches the whole window: the mode tabs, a window's home
// screen, the preferences page and its counted texts read in that language.
KqTestCase {
    id: testCase
    name: "Languages"
    width: 100
    height: 100
    visible: true

    property var mainWindow: Qt.createComponent("qrc:/qml/MainWindow.qml")

    function initTestCase() {
        compare(mainWindow.status, Component.Ready, mainWindow.errorString())
    }

    property var savedSeconds: []

    function init() {
        savedSeconds = [app.maxSecondsBeforeShot, app.aimingTraceDisplaySecondsAfterShot]
    }

    function cleanup() {
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        app.mode = 0
        app.maxSecondsBeforeShot = savedSeconds[0]
        app.aimingTraceDisplaySecondsAfterShot = savedSeconds[1]
        verifyNoWarnings()
    }

    function test_windowReads_data() {
        return [
            { tag: "German", locale: "de", tabs: ["Schießen", "Einstellungen", "Info"], home: "Startseite",
              newPractice: "Neues Training beginnen", catalog: "Letzte Trainings öffnen",
              preferences: ["Allgemein", "Sprache", "Netzfrequenz", "Schussliste", "Farben"],
              seconds: "15 Sekunden", second: "1 Sekunde" },
            { tag: "Japanese", locale: "ja", tabs: ["射撃", "設定", "情報"], home: "ホーム",
              newPractice: "新しい練習を開始", catalog: "最近のセッションを開く",
              preferences: ["全般", "言語", "電源周波数", "ショット一覧", "色"],
              seconds: "15 秒", second: "1 秒" }
        ]
    }

    function test_windowReads(data) {
        Ranges.setRangeCount(testCase, 1)
        var index = Shell.languageIndex(app.translations, data.locale)
        verify(index >= 0, data.locale)
        app.translations.currentIndex = index
        app.maxSecondsBeforeShot = 15
        app.aimingTraceDisplaySecondsAfterShot = 1
        app.mode = 0
        var w = createTemporaryObject(mainWindow, testCase)
        w.visibility = Window.Windowed
        w.requestActivate()
        tryCompare(w, "active", true)

        var tabs = []
        for (var m = 0; m < 3; ++m)
            tabs.push(findChild(w.header.item, "modeTab" + m).text)
        compare(tabs, data.tabs)

        var stack = findChild(w.contentItem, "stack")
        tryVerify(function() { return Find.findOne(stack.currentItem, "newPracticeLabel") !== null })
        // the word joiners that keep a Japanese phrase on one line are not seen
        function seen(text) {
            return text.replace(/\u2060/g, "")
        }
        compare(seen(Find.findOne(stack.currentItem, "newPracticeLabel").text), data.newPractice)
        compare(seen(Find.findOne(stack.currentItem, "catalogLabel").text), data.catalog)
        verify(Find.findText(stack.currentItem, data.home) !== null, data.home)

        app.mode = 1
        var page = stack.currentItem
        for (var i = 0; i < data.preferences.length; ++i)
            verify(Find.findText(page, data.preferences[i]) !== null, data.preferences[i])
        compare(findChild(page, "maxSecondsBeforeShot").displayText, data.seconds)
        compare(findChild(page, "aimingTraceDisplaySecondsAfterShot").displayText, data.second)
    }
}
