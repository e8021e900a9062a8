import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"

// The font picker: the button's text, the panel's buttons and keys, and the point sizes that
// reach the selected font.
KqTestCase {
    id: testCase
    name: "FontButton"
    width: 900
    height: 700
    visible: true

    Component {
        id: buttonComponent
        FontButton {
            x: 10
            y: 10
            width: 300
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
            signalName: "accepted"
        }
    }

    function family() {
        return app.style.defaultFont.family
    }

    function openPanel(button) {
        mouseClick(button)
        tryCompare(button.popup, "opened", true)
        var panel = button.popup.contentItem.item
        verify(panel)
        return panel
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function buttonOf(panel, text) {
        var found = null
        function walk(item) {
            for (var i = 0; i < item.children.length && !found; ++i) {
                var child = item.children[i]
                if (child.text === text && child.clicked !== undefined)
                    found = child
                else
                    walk(child)
            }
        }
        walk(panel)
        return found
    }

    function test_text_data() {
        return [
            { tag: "family, style and size", font: { family: "Sans", styleName: "Bold", pointSize: 12 },
              text: "Sans Bold 12" },
            { tag: "no style", font: { family: "Sans", pointSize: 12 }, text: "Sans 12" },
            { tag: "fractional size", font: { family: "Sans", pointSize: 12 }, size: 11.5, text: "Sans 11.5" },
            { tag: "no family", font: { family: "", styleName: "Bold", pointSize: 9 }, text: "Bold 9" }
        ]
    }

    function test_text(data) {
        var button = createTemporaryObject(buttonComponent, testCase, { selectedFont: Qt.font(data.font) })
        // Qt.font() takes whole points only.
        if (data.size !== undefined)
            button.selectedFont.pointSize = data.size
        compare(button.text, data.text)
    }

    function test_defaultsThenCancelKeepsTheFont() {
        var chosen = Qt.font({ family: family(), pointSize: 17 })
        var button = createTemporaryObject(buttonComponent, testCase, { selectedFont: chosen })
        var spy = createTemporaryObject(spyComponent, testCase, { target: button })
        var panel = openPanel(button)
        compare(button.currentFont.pointSize, 17)
        mouseClick(buttonOf(panel, "Defaults"))
        compare(button.currentFont, app.style.defaultFont)
        compare(findChild(panel, "sizeField").text, String(app.style.defaultFont.pointSize))
        mouseClick(buttonOf(panel, "Cancel"))
        tryCompare(button.popup, "visible", false)
        compare(button.selectedFont.pointSize, 17)
        compare(spy.count, 0)
        // The next opening starts again from the selected font.
        openPanel(button)
        compare(button.currentFont.pointSize, 17)
        button.popup.close()
    }

    function test_returnInSizeFieldSelects_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter }
        ]
    }

    function test_returnInSizeFieldSelects(data) {
        var button = createTemporaryObject(buttonComponent, testCase, {
            selectedFont: Qt.font({ family: family(), pointSize: 12 }) })
        var spy = createTemporaryObject(spyComponent, testCase, { target: button })
        var panel = openPanel(button)
        typeInto(findChild(panel, "sizeField"), "14")
        keyClick(data.key)
        compare(spy.count, 1)
        compare(button.selectedFont.pointSize, 14)
        tryCompare(button.popup, "visible", false)
    }

    function test_typedSizes_data() {
        return [
            { tag: "zero", typed: "0", field: "0", size: 6 },
            { tag: "negative", typed: "-3", field: "3", size: 6 },
            { tag: "not a number", typed: "abc", field: "", size: 12 },
            { tag: "huge", typed: "1000", field: "1000", size: "largest" },
            { tag: "fractional", typed: "11.5", field: "11.5", size: 11.5 },
            { tag: "too many digits", typed: "123456", field: "1234", size: "largest" },
            { tag: "in range", typed: "20", field: "20", size: 20 }
        ]
    }

    function test_typedSizes(data) {
        var button = createTemporaryObject(buttonComponent, testCase, {
            selectedFont: Qt.font({ family: family(), pointSize: 12 }) })
        var spy = createTemporaryObject(spyComponent, testCase, { target: button })
        var panel = openPanel(button)
        var field = findChild(panel, "sizeField")
        typeInto(field, data.typed)
        compare(field.text, data.field)
        mouseClick(buttonOf(panel, "Select"))
        compare(spy.count, 1)
        compare(button.selectedFont.pointSize, data.size === "largest" ? button.maximumPointSize : data.size)
        tryCompare(button.popup, "visible", false)
    }

    // The size list offers what the picker accepts: its ends are the accepted ends, and each end,
    // chosen in the list, is selected as it reads. (72 was listed and 48 selected.)
    function test_listedSizesAreAccepted_data() {
        return [
            { tag: "largest", last: true },
            { tag: "smallest", last: false }
        ]
    }

    function test_listedSizesAreAccepted(data) {
        var button = createTemporaryObject(buttonComponent, testCase, {
            selectedFont: Qt.font({ family: family(), pointSize: 12 }) })
        var spy = createTemporaryObject(spyComponent, testCase, { target: button })
        var panel = openPanel(button)
        var list = findChild(panel, "sizesList")
        var sizes = list.model
        verify(sizes.length > 1, "the default family lists its sizes")
        for (var i = 0; i < sizes.length; ++i) {
            verify(sizes[i] >= button.minimumPointSize && sizes[i] <= button.maximumPointSize,
                   sizes[i] + " outside " + button.minimumPointSize + ".." + button.maximumPointSize)
        }
        var row = data.last ? sizes.length - 1 : 0
        compare(sizes[row], data.last ? button.maximumPointSize : button.minimumPointSize)
        list.positionViewAtIndex(row, ListView.Contain)
        waitForRendering(list)
        var delegate = list.itemAtIndex(row)
        verify(delegate, "row " + row + " is shown")
        mouseClick(delegate)
        compare(findChild(panel, "sizeField").text, String(sizes[row]))
        mouseClick(buttonOf(panel, "Select"))
        compare(spy.count, 1)
        compare(button.selectedFont.pointSize, sizes[row])
        tryCompare(button.popup, "visible", false)
    }

    function test_familyListFollowsTheField() {
        var families = app.style.fontFamilies
        if (families.length < 1)
            skip("no font families installed")
        var button = createTemporaryObject(buttonComponent, testCase, {
            selectedFont: Qt.font({ family: families[0], pointSize: 12 }) })
        var panel = openPanel(button)
        var list = findChild(panel, "familiesList")
        compare(list.currentIndex, 0)
        typeInto(findChild(panel, "familyField"), "No Such Family")
        compare(button.currentFont.family, "No Such Family")
        compare(list.currentIndex, -1)
        compare(findChild(panel, "familyField").text, "No Such Family")
        button.popup.close()
        // Nothing was selected.
        compare(button.selectedFont.family, families[0])
    }
}
