import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Shell

// The language selector: its popup shows the longest title whole, and only another language
// rebuilds the window's header and page.
KqTestCase {
    id: testCase
    name: "LanguageSelector"
    width: 100
    height: 100
    visible: true

    property var mainWindow: Qt.createComponent("qrc:/qml/MainWindow.qml")
    property var selectorComponent: Qt.createComponent("qrc:/qml/LanguageSelector.qml")

    ApplicationWindow {
        id: host
        width: 800
        height: 600
        visible: true
    }

    function initTestCase() {
        compare(mainWindow.status, Component.Ready, mainWindow.errorString())
        compare(selectorComponent.status, Component.Ready, selectorComponent.errorString())
    }

    function init() {
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
    }

    function test_popupWidth_data() {
        return [
            { tag: "narrow box", width: 40 },
            { tag: "wide box", width: 700 }
        ]
    }

    function test_popupWidth(data) {
        host.requestActivate()
        tryCompare(host, "active", true)
        var box = createTemporaryObject(selectorComponent, host.contentItem, { width: data.width })
        compare(box.count, app.translations.titles.length)
        compare(box.currentIndex, app.translations.currentIndex)
        var hint = findChild(box, "hintLayout")
        verify(hint.width > 40)
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        compare(box.popup.width, Math.max(hint.width, data.width))
        // The widest title, drawn demi-bold as the current entry, fits.
        var widest = 0
        for (var i = 0; i < hint.children.length; ++i)
            widest = Math.max(widest, hint.children[i].implicitWidth)
        verify(box.popup.width >= widest)
        box.popup.close()
    }

    function pick(w, box, index) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        var list = box.popup.contentItem
        list.positionViewAtIndex(index, ListView.Center)
        tryVerify(function() { return list.itemAtIndex(index) !== null }, 2000, "row " + index)
        var row = list.itemAtIndex(index)
        mouseClick(row)
        tryCompare(box.popup, "visible", false)
    }

    function test_choosing() {
        app.mode = 1
        var w = createTemporaryObject(mainWindow, testCase)
        w.visibility = Window.Windowed
        w.requestActivate()
        tryCompare(w, "active", true)
        var stack = findChild(w.contentItem, "stack")
        var page = stack.currentItem
        var header = w.header.item
        var box = findChild(page, "languageSelector")
        var english = app.translations.currentIndex

        pick(w, box, english)
        compare(app.translations.currentIndex, english)
        compare(stack.currentItem, page)
        compare(w.header.item, header)

        var german = Shell.languageIndex(app.translations, "de")
        pick(w, box, german)
        compare(app.translations.currentIndex, german)
        verify(stack.currentItem !== page)
        verify(w.header.item !== header)
        compare(findChild(stack.currentItem, "languageSelector").currentIndex, german)
        app.translations.currentIndex = english
        app.mode = 0
    }

    // Neither the stored locale nor its language has a translation: the box shows no entry, and a
    // choice makes that language current.
    function test_noCurrentLanguage() {
        host.requestActivate()
        tryCompare(host, "active", true)
        app.translations.currentIndex = -1
        var box = createTemporaryObject(selectorComponent, host.contentItem, { width: 300 })
        compare(box.currentIndex, -1)
        compare(box.displayText, "")
        var english = Shell.languageIndex(app.translations, "en")
        pick(host, box, english)
        compare(app.translations.currentIndex, english)
        compare(box.currentIndex, english)
    }
}
