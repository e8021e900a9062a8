import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"

// A real value held as an integer of its last decimal: shown, stepped, typed and limited in the
// control's locale.
KqTestCase {
    id: testCase
    name: "DoubleSpinBox"
    width: 400
    height: 200
    visible: true

    Component {
        id: boxComponent
        DoubleSpinBox {
        }
    }

    function typeText(box, text) {
        box.forceActiveFocus()
        box.contentItem.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        keyClick(Qt.Key_Return)
    }

    function test_roundTrip_data() {
        return [
            { tag: "decimal point", locale: "en_US", separator: "." },
            { tag: "decimal comma", locale: "de_DE", separator: "," }
        ]
    }

    function test_roundTrip(data) {
        var box = createTemporaryObject(boxComponent, testCase, {
            locale: Qt.locale(data.locale), decimals: 1, realFrom: 2.5, realTo: 100, initRealValue: 10 })
        var s = data.separator
        compare(box.factor, 10)
        compare(box.from, 25)
        compare(box.to, 1000)
        compare(box.value, 100)
        compare(box.displayText, "10" + s + "0")
        compare(box.realValue, 10)

        box.increase()
        compare(box.value, 101)
        compare(box.displayText, "10" + s + "1")
        fuzzyCompare(box.realValue, 10.1, 1e-9)

        typeText(box, "12" + s + "3")
        compare(box.value, 123)
        compare(box.displayText, "12" + s + "3")
        fuzzyCompare(box.realValue, 12.3, 1e-9)

        // Only one digit fits after the separator.
        typeText(box, "45" + s + "67")
        compare(box.value, 456)
        compare(box.displayText, "45" + s + "6")

        // The text read back is the value.
        compare(Number.fromLocaleString(box.locale, box.displayText), box.realValue)
    }

    function test_limits_data() {
        return [
            { tag: "default starts at the lower bound", init: undefined, value: 25 },
            { tag: "inside", init: 42.5, value: 425 },
            { tag: "above", init: 1000, value: 1000 },
            { tag: "below", init: 1, value: 25 },
            { tag: "finer than a decimal", init: 7.25, value: 72 }
        ]
    }

    function test_limits(data) {
        var properties = { decimals: 1, realFrom: 2.5, realTo: 100 }
        if (data.init !== undefined)
            properties.initRealValue = data.init
        var box = createTemporaryObject(boxComponent, testCase, properties)
        compare(box.value, data.value)
    }

    function test_initialValueOverwritesEdits() {
        var box = createTemporaryObject(boxComponent, testCase, {
            locale: Qt.locale("en_US"), decimals: 1, realFrom: 2.5, realTo: 100, initRealValue: 10 })
        box.increase()
        box.increase()
        compare(box.value, 102)
        // The same value again is no change: the edit stays.
        box.initRealValue = 10
        compare(box.value, 102)
        box.initRealValue = 20
        compare(box.value, 200)
    }

    function test_threeDecimals() {
        var box = createTemporaryObject(boxComponent, testCase, {
            locale: Qt.locale("en_US"), decimals: 3, realFrom: 0.001, realTo: 0.5, initRealValue: 0.15 })
        compare(box.value, 150)
        compare(box.displayText, "0.150")
        box.decrease()
        compare(box.displayText, "0.149")
        fuzzyCompare(box.realValue, 0.149, 1e-9)
    }
}
