import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Prefs

// The interface font the preferences page sets, at the ends of the range its font picker allows:
// the page follows it without binding loops, and the marks of the controls stay inside them.
KqTestCase {
    id: testCase
    name: "FontSizes"
    width: 200
    height: 200
    visible: true

    property var pageComponent: Qt.createComponent("qrc:/qml/SettingsEditorMode.qml")
    property font startFont

    ApplicationWindow {
        id: appWindow
        width: 900
        height: 700
        visible: true
    }

    Component {
        id: checkBoxComponent
        // White behind, so that the mark is told from the box by its pixels alone.
        Rectangle {
            property alias box: box
            width: testCase.width
            height: testCase.height
            color: "white"
            CheckBox {
                id: box
                x: 10
                y: 10
                checked: true
            }
        }
    }

    function initTestCase() {
        compare(pageComponent.status, Component.Ready, pageComponent.errorString())
        app.translations.currentIndex = Prefs.languageIndex(app.translations, "en")
        startFont = app.style.font
    }

    function cleanup() {
        app.style.font = startFont
        wait(20)
        verifyNoWarnings()
    }

    function setPointSize(size) {
        var font = app.style.font
        font.pointSize = size
        app.style.font = font
        compare(app.style.font.pointSize, size)
    }

    function openPage() {
        var page = createTemporaryObject(pageComponent, appWindow.contentItem, { width: 900, height: 700 })
        verify(page)
        waitForRendering(page)
        return page
    }

    // The ends of the range the font picker lets the user choose.
    function limit(page, name) {
        var size = findChild(page, "fontButton")[name]
        verify(size > 0, name)
        return size
    }

    function test_fontChangeOnThePage_data() {
        return [
            { tag: "smallest", limit: "minimumPointSize" },
            { tag: "largest", limit: "maximumPointSize" }
        ]
    }

    // Every colour button, group box and layout of the page follows the new font and back; a
    // binding loop on the way is a warning, which fails the test.
    function test_fontChangeOnThePage(data) {
        var page = openPage()
        var start = app.style.font.pointSize
        setPointSize(limit(page, data.limit))
        waitForRendering(page)
        setPointSize(start > 0 ? start : 10)
        waitForRendering(page)
    }

    function test_marksInsideTheirControls_data() {
        return test_fontChangeOnThePage_data()
    }

    function inside(inner, outer, what) {
        var at = inner.mapToItem(outer, 0, 0)
        verify(at.x >= 0 && at.y >= 0 && at.x + inner.width <= outer.width && at.y + inner.height <= outer.height,
               what + " at " + at.x + "," + at.y + " " + inner.width + "x" + inner.height
               + " in " + outer.width + "x" + outer.height)
    }

    // The arrows of the language and font boxes stand inside their boxes (above one another they
    // crossed), in the picture's own shape; the check mark stays off its box's frame.
    function test_marksInsideTheirControls(data) {
        var page = openPage()
        setPointSize(limit(page, data.limit))
        waitForRendering(page)
        var combos = [findChild(page, "languageSelector"), findChild(page, "fontButton")]
        for (var i = 0; i < combos.length; ++i) {
            var combo = combos[i]
            verify(combo, "combo " + i)
            var arrow = combo.indicator
            inside(arrow, combo, combo.objectName + " arrow")
            fuzzyCompare(arrow.width / arrow.height, 40 / 28, 0.01, combo.objectName + " arrow shape")
            verify(arrow.height >= app.style.gridUnit, combo.objectName + " arrow as high as the text")
        }

        var holderItem = createTemporaryObject(checkBoxComponent, testCase)
        var box = holderItem.box.indicator
        var glyph = box.children[0]
        compare(glyph.width, glyph.height)
        waitForRendering(holderItem)
        var checked = grabImage(holderItem)
        holderItem.box.checked = false
        waitForRendering(holderItem)
        var unchecked = grabImage(holderItem)
        // The mark is what the check changes; none of it lies on the frame or outside it.
        var at = box.mapToItem(holderItem, 0, 0)
        var left = holderItem.width, top = holderItem.height, right = -1, bottom = -1
        for (var y = 0; y < holderItem.height; ++y) {
            for (var x = 0; x < holderItem.width; ++x) {
                if (checked.pixel(x, y) === unchecked.pixel(x, y))
                    continue
                left = Math.min(left, x)
                right = Math.max(right, x)
                top = Math.min(top, y)
                bottom = Math.max(bottom, y)
            }
        }
        verify(right >= 0, "no check mark drawn")
        var frame = box.border.width
        var within = "mark " + left + "," + top + " to " + right + "," + bottom + " in the box at " + at.x + ","
                + at.y + " " + box.width + "x" + box.height
        verify(left >= at.x + frame && top >= at.y + frame, within)
        verify(right + 1 <= at.x + box.width - frame && bottom + 1 <= at.y + box.height - frame, within)
        // Still a mark to see: at least half the box wide.
        verify(right - left + 1 >= box.width / 2, within)
    }
}
