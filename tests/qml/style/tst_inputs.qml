import QtQuick 2.13
import QtQuick.Window 2.3
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0
import "tokens.js" as Tokens

// Combo box, spin box, text inputs and tumbler: layout, states and the drop-down list.
KqTestCase {
    id: testCase
    name: "Inputs"
    width: 600
    height: 400
    visible: true

    Component {
        id: comboBox
        ComboBox {
            x: 10
            y: 10
            width: 200
            model: ["first", "second", "third"]
        }
    }
    Component {
        id: spinBox
        SpinBox {
            width: 200
        }
    }
    Component {
        id: textField
        TextField {
            width: 200
        }
    }
    Component {
        id: textArea
        TextArea {
            width: 200
        }
    }
    Component {
        id: tumbler
        Tumbler {
            model: 10
            visibleItemCount: 5
        }
    }
    Component {
        id: listModel
        ListModel {
            ListElement { name: "alpha" }
            ListElement { name: "beta" }
        }
    }

    function cleanup() {
        Tokens.apply(app.style, Tokens.byTag("M 16"))
        verifyNoWarnings()
    }

    function items(list) {
        var out = []
        for (var i = 0; i < list.length; ++i)
            out.push(list[i])
        return out
    }

    function same(actual, expected, what) {
        compare(String(actual), String(expected), what)
    }

    function test_comboLayout_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "mirrored", mirrored: true }
        ]
    }

    function test_comboLayout(data) {
        var combo = createTemporaryObject(comboBox, testCase)
        combo.LayoutMirroring.enabled = data.mirrored
        var arrow = combo.indicator.width
        verify(arrow > 0)
        compare(combo.indicator.x, data.mirrored ? 0 : combo.width - arrow)
        compare(combo.leftPadding, data.mirrored ? arrow : 0)
        compare(combo.rightPadding, data.mirrored ? 0 : arrow)
        // Qt's own arrow picture, loaded and drawn at its displayed size.
        compare(combo.indicator.status, Image.Ready)
        compare(combo.indicator.sourceSize.height, combo.indicator.height)
        combo.indicator.visible = false
        compare(combo.leftPadding, 0)
        compare(combo.rightPadding, 0)
    }

    function test_comboArrowShape_data() {
        return Tokens.sets
    }

    // Qt's arrow picture is 40 x 28: it is painted in that shape (to the pixel the picture is
    // scaled to), its arrows a grid unit high, but never taller than the combo box.
    function test_comboArrowShape(data) {
        Tokens.apply(app.style, data)
        var combo = createTemporaryObject(comboBox, testCase)
        var arrow = combo.indicator
        fuzzyCompare(arrow.paintedWidth, arrow.paintedHeight * 40 / 28, 1)
        verify(arrow.paintedWidth <= arrow.width + 0.5 && arrow.paintedHeight <= arrow.height + 0.5)
        verify(arrow.y >= 0 && arrow.y + arrow.height <= combo.height, "arrow " + arrow.height + " high at " + arrow.y)
        var room = Math.min(combo.height, 1.5 * data.gridUnit)
        verify(arrow.paintedHeight >= room - 1, "painted " + arrow.paintedHeight + " high in " + room)
    }

    function test_comboStates_data() {
        return [
            { tag: "idle", background: Default.buttonColor, border: 0, text: Default.textColor, visible: true },
            { tag: "pressed", down: true, background: Default.buttonPressedColor, border: 0, text: Default.textColor, visible: true },
            { tag: "focus", focus: true, background: Default.focusLightColor, border: 2, text: Default.focusColor, visible: true },
            { tag: "editable focus", editable: true, focus: true, background: Default.buttonColor, border: 0, text: Default.textColor, visible: true },
            { tag: "flat", flat: true, background: Default.buttonColor, border: 0, text: Default.textColor, visible: false },
            { tag: "flat pressed", flat: true, down: true, background: Default.buttonPressedColor, border: 0, text: Default.textColor, visible: true },
            { tag: "disabled", disabled: true, background: Default.buttonColor, border: 0, text: Default.textColor, visible: true, faded: true }
        ]
    }

    function test_comboStates(data) {
        var combo = createTemporaryObject(comboBox, testCase, { editable: !!data.editable, flat: !!data.flat })
        if (data.focus) {
            combo.forceActiveFocus(Qt.TabFocusReason)
            verify(combo.visualFocus)
        }
        if (data.disabled)
            combo.enabled = false
        if (data.down)
            combo.down = true
        same(combo.background.color, data.background, "background")
        compare(combo.background.border.width, data.border)
        compare(combo.background.visible, data.visible)
        same(combo.contentItem.color, data.text, "text")
        same(combo.indicator.color, data.text, "arrow")
        compare(combo.contentItem.opacity, data.faded ? 0.3 : 1)
        compare(combo.indicator.opacity, data.faded ? 0.3 : 1)
    }

    function test_comboEditFrame_data() {
        return [
            { tag: "editable", editable: true, flat: false, visible: true },
            { tag: "editable flat", editable: true, flat: true, visible: false },
            { tag: "not editable", editable: false, flat: false, visible: false }
        ]
    }

    function test_comboEditFrame(data) {
        var combo = createTemporaryObject(comboBox, testCase, { editable: data.editable, flat: data.flat })
        var frame = combo.contentItem.background
        compare(frame.visible, data.visible)
        compare(frame.border.width, 1)
        same(frame.border.color, Default.indicatorFrameColor, "frame")
        if (data.editable) {
            combo.contentItem.forceActiveFocus()
            compare(frame.border.width, 2)
            same(frame.border.color, Default.focusColor, "focused frame")
        }
    }

    function test_comboList() {
        var combo = createTemporaryObject(comboBox, testCase, { currentIndex: 1 })
        var list = combo.popup.contentItem
        // No rows exist while the list is closed.
        compare(list.count, 0)
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(list.count, 3)
        list.forceLayout()
        compare(combo.popup.y, combo.height)
        compare(combo.popup.width, combo.width)
        compare(combo.contentItem.readOnly, true)
        same(combo.background.color, Default.buttonPressedColor, "open background")
        var rows = [list.itemAtIndex(0), list.itemAtIndex(1)]
        compare(rows[1].font.weight, Font.DemiBold)
        compare(rows[0].font.weight, Font.Normal)
        compare(rows[0].width, list.width)
        combo.popup.close()
        tryCompare(combo.popup, "visible", false)
        compare(list.count, 0)
    }

    function test_comboListBoundedByWindow() {
        var many = []
        for (var i = 0; i < 100; ++i)
            many.push("row " + i)
        var combo = createTemporaryObject(comboBox, testCase, { model: many })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(combo.popup.height, combo.Window.height - 2 * app.style.smallSpacing)
        verify(combo.popup.contentItem.contentHeight > combo.popup.height)
        combo.popup.close()
    }

    function test_comboText_data() {
        return [
            { tag: "array with role", model: [{ name: "alpha" }, { name: "beta" }], role: "name", text: "beta" },
            { tag: "list model with role", model: "listModel", role: "name", text: "beta" },
            { tag: "no role", model: ["alpha", "beta"], role: "", text: "beta" }
        ]
    }

    function test_comboText(data) {
        var model = data.model === "listModel" ? createTemporaryObject(listModel, testCase) : data.model
        var combo = createTemporaryObject(comboBox, testCase, { model: model, textRole: data.role })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        var list = combo.popup.contentItem
        list.forceLayout()
        compare(list.itemAtIndex(1).text, data.text)
        combo.popup.close()
    }

    function test_spinBoxLayout_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "mirrored", mirrored: true }
        ]
    }

    function test_spinBoxLayout(data) {
        var spin = createTemporaryObject(spinBox, testCase)
        spin.LayoutMirroring.enabled = data.mirrored
        var button = 1.5 * app.style.gridUnit
        compare(spin.down.indicator.x, data.mirrored ? spin.width - button : 0)
        compare(spin.up.indicator.x, data.mirrored ? 0 : spin.width - button)
        compare(spin.leftPadding, app.style.smallSpacing + button)
        compare(spin.rightPadding, app.style.smallSpacing + button)
        compare(spin.up.indicator.height, spin.height)
        // The plus is two bars, the minus one, each a third of the button wide.
        compare(spin.up.indicator.children.length, 2)
        compare(spin.down.indicator.children.length, 1)
        compare(spin.down.indicator.children[0].width, button / 3)
        compare(spin.up.indicator.children[1].height, button / 3)
    }

    function test_spinBoxFocusFrame() {
        var spin = createTemporaryObject(spinBox, testCase)
        var frame = spin.contentItem.children[0]
        compare(frame.visible, false)
        spin.forceActiveFocus()
        compare(frame.visible, true)
        var button = 1.5 * app.style.gridUnit
        compare(frame.x, -spin.padding - 1)
        compare(frame.width, spin.width - 2 * (button - 1))
        compare(frame.height, spin.height)
    }

    function test_spinBoxValidator_data() {
        return [
            { tag: "rising", from: 0, to: 10, inside: "7", outside: "11" },
            // A falling range still accepts everything between its ends.
            { tag: "falling", from: 10, to: 0, inside: "7", outside: "-1" }
        ]
    }

    function test_spinBoxValidator(data) {
        var spin = createTemporaryObject(spinBox, testCase, { from: data.from, to: data.to, editable: true })
        compare(spin.validator.bottom, 0)
        compare(spin.validator.top, 10)
        compare(spin.contentItem.readOnly, false)
        spin.contentItem.text = data.inside
        verify(spin.contentItem.acceptableInput)
        spin.contentItem.text = data.outside
        verify(!spin.contentItem.acceptableInput)
    }

    function test_spinBoxDisabled() {
        var spin = createTemporaryObject(spinBox, testCase, { enabled: false })
        compare(spin.contentItem.opacity, 0.3)
        same(spin.down.indicator.children[0].color, Default.textDisabledColor, "minus")
        same(spin.up.indicator.color, Default.buttonColor, "button")
        compare(spin.contentItem.readOnly, true)
    }

    function test_textStates_data() {
        return [
            { tag: "field", component: textField, fill: Default.backgroundColor, border: 1, frame: Default.disabledLightColor, text: Default.textColor },
            { tag: "field focused", component: textField, focus: true, fill: Default.backgroundColor, border: 2, frame: Default.focusColor, text: Default.textColor },
            { tag: "field disabled", component: textField, disabled: true, fill: Default.indicatorFrameDisabledColor, border: 1, frame: "#00000000", text: Default.textDisabledColor },
            { tag: "area", component: textArea, fill: Default.backgroundColor, border: 1, frame: Default.disabledLightColor, text: Default.textColor },
            { tag: "area disabled", component: textArea, disabled: true, fill: Default.indicatorFrameDisabledColor, border: 1, frame: "#00000000", text: Default.textDisabledLightColor }
        ]
    }

    function test_textStates(data) {
        var input = createTemporaryObject(data.component, testCase, { text: "abc" })
        if (data.focus)
            input.forceActiveFocus()
        if (data.disabled)
            input.enabled = false
        same(input.background.color, data.fill, "fill")
        compare(input.background.border.width, data.border)
        same(input.background.border.color, data.frame, "frame")
        same(input.color, data.text, "text")
        same(input.selectedTextColor, input.color, "selected text")
    }

    function test_placeholder_data() {
        return [
            { tag: "empty", text: "", focus: false, centred: false, visible: true },
            { tag: "focused", text: "", focus: true, centred: false, visible: true },
            { tag: "focused and centred", text: "", focus: true, centred: true, visible: false },
            { tag: "typed", text: "x", focus: false, centred: false, visible: false }
        ]
    }

    function test_placeholder(data) {
        var field = createTemporaryObject(textField, testCase, { placeholderText: "hint", text: data.text })
        if (data.centred)
            field.horizontalAlignment = Qt.AlignHCenter
        if (data.focus)
            field.forceActiveFocus()
        var placeholder = items(field.children).filter(function(c) { return c.text === "hint" })[0]
        compare(placeholder.visible, data.visible)
        compare(placeholder.elide, Text.ElideRight)
        compare(placeholder.x, field.leftPadding)
    }

    function test_textFieldWithoutBackground() {
        var field = createTemporaryObject(textField, testCase, { text: "abc" })
        field.background = null
        compare(field.implicitWidth, field.contentWidth + 2 * app.style.smallSpacing)
    }

    function test_tumbler_data() {
        return [
            { tag: "enabled", enabled: true, factor: 1 },
            { tag: "disabled", enabled: false, factor: 0.6 }
        ]
    }

    function test_tumbler(data) {
        var t = createTemporaryObject(tumbler, testCase, { enabled: data.enabled, currentIndex: 5 })
        compare(t.contentItem.delegateHeight, t.availableHeight / 5)
        // The view draws its rows through an inner path view.
        var rows = t.contentItem.children[0].children
        var byOpacity = {}
        for (var i = 0; i < rows.length; ++i) {
            var item = rows[i]
            if (item.text === undefined)
                continue
            var d = Math.round(Math.abs(item.y + item.height / 2 - t.contentItem.height / 2) / t.contentItem.delegateHeight)
            byOpacity[d] = item.opacity
        }
        // One row away 0.6, two rows away 0.2 of the centred row's full opacity.
        fuzzyCompare(byOpacity[0], 1 * data.factor, 1e-6)
        fuzzyCompare(byOpacity[1], 0.6 * data.factor, 1e-6)
        fuzzyCompare(byOpacity[2], 0.2 * data.factor, 1e-6)
    }
}
