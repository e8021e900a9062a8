import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0

// State colours of the button family: push and round buttons by checked or highlighted, visual
// focus and pressed; tool and tab buttons by their own rules.
KqTestCase {
    id: testCase
    name: "Buttons"
    width: 600
    height: 400
    visible: true

    Component {
        id: button
        Button { text: "Push" }
    }
    Component {
        id: roundButton
        RoundButton { text: "R" }
    }
    Component {
        id: toolButton
        ToolButton { text: "Tool" }
    }
    Component {
        id: tabButton
        TabButton { text: "Tab" }
    }

    function same(actual, expected, what) {
        compare(String(actual), String(expected), what)
    }

    // Puts a control in a state: visual focus comes from the keyboard, and a pressed state with
    // visual focus from the space key, as a user gets them.
    function setState(control, row) {
        control.checkable = !!row.checked
        control.checked = !!row.checked
        if (row.highlighted)
            control.highlighted = true
        if (row.disabled)
            control.enabled = false
        if (row.focus) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        if (row.pressed) {
            if (row.focus)
                keyPress(Qt.Key_Space)
            else
                control.down = true
            verify(control.down)
        }
    }

    function release(control, row) {
        if (row.pressed && row.focus)
            keyRelease(Qt.Key_Space)
    }

    function test_pushAndRound_data() {
        var states = [
            { tag: "checked focus pressed", checked: true, focus: true, pressed: true, button: "buttonCheckedFocusColor", round: "buttonCheckedFocusColor" },
            { tag: "highlighted focus", highlighted: true, focus: true, button: "focusColor", round: "focusColor" },
            { tag: "checked pressed", checked: true, pressed: true, button: "buttonCheckedPressedColor", round: "buttonCheckedPressedColor" },
            { tag: "checked", checked: true, button: "textColor", round: "buttonCheckedColor" },
            { tag: "highlighted", highlighted: true, button: "textColor", round: "buttonCheckedColor" },
            { tag: "focus pressed", focus: true, pressed: true, button: "focusPressedColor", round: "focusPressedColor" },
            { tag: "focus", focus: true, button: "focusLightColor", round: "focusLightColor" },
            { tag: "pressed", pressed: true, button: "buttonPressedColor", round: "buttonPressedColor" },
            { tag: "idle", button: "buttonColor", round: "buttonColor" },
            { tag: "flat idle", flat: true, button: "buttonColor", round: "buttonColor", hidden: true },
            { tag: "flat pressed", flat: true, pressed: true, button: "buttonPressedColor", round: "buttonPressedColor" },
            { tag: "flat checked", flat: true, checked: true, button: "textColor", round: "buttonCheckedColor" },
            { tag: "disabled", disabled: true, button: "buttonColor", round: "buttonColor", faded: true },
            { tag: "disabled checked", disabled: true, checked: true, button: "textColor", round: "buttonCheckedColor" },
            { tag: "disabled highlighted", disabled: true, highlighted: true, button: "textColor", round: "buttonCheckedColor" }
        ]
        var rows = []
        for (var i = 0; i < states.length; ++i) {
            var s = states[i]
            var lit = s.checked || s.highlighted
            // First match wins: checked or highlighted, then focus, then pressed.
            var text = lit ? "textLightColor" : s.focus ? "focusColor" : s.pressed ? "textDarkColor" : "textColor"
            rows.push({ tag: "Button " + s.tag, component: button, state: s, background: s.button, text: text })
            rows.push({ tag: "RoundButton " + s.tag, component: roundButton, state: s, background: s.round, text: text })
        }
        return rows
    }

    function test_pushAndRound(data) {
        var control = createTemporaryObject(data.component, testCase, { flat: !!data.state.flat })
        setState(control, data.state)
        same(control.background.color, Default[data.background], "background")
        same(control.contentItem.color, Default[data.text], "text")
        compare(control.background.visible, !data.state.hidden)
        compare(control.background.border.width, data.state.focus ? 2 : 0)
        same(control.background.border.color, Default.focusColor)
        compare(control.contentItem.opacity, data.state.faded ? 0.3 : 1)
        if (data.component === roundButton)
            compare(control.background.opacity, data.state.disabled ? 0.3 : 1)
        release(control, data.state)
    }

    function test_roundButtonRadius() {
        var control = createTemporaryObject(roundButton, testCase, { radius: 7 })
        compare(control.background.radius, 7)
        compare(control.leftPadding, app.style.smallSpacing)
        compare(control.topPadding, app.style.smallSpacing)
    }

    function test_toolButton_data() {
        var darker = Qt.darker(Default.toolButtonColor, 1.5)
        var plain = Qt.darker(Default.toolButtonColor, 1.0)
        return [
            { tag: "idle", visible: false, opacity: 0, color: plain, text: Default.textDarkColor },
            { tag: "checked", checked: true, visible: true, opacity: 0.5, color: darker, text: Default.textDarkColor },
            { tag: "highlighted", highlighted: true, visible: true, opacity: 0.5, color: darker, text: Default.textDarkColor },
            { tag: "pressed", pressed: true, visible: true, opacity: 1, color: plain, text: Default.textDarkColor },
            { tag: "checked pressed", checked: true, pressed: true, visible: true, opacity: 1, color: darker, text: Default.textDarkColor },
            { tag: "focus", focus: true, visible: false, opacity: 0, color: plain, text: Default.focusColor },
            { tag: "disabled checked", disabled: true, checked: true, visible: false, opacity: 0, color: plain, text: Default.textDisabledLightColor },
            { tag: "disabled checked pressed", disabled: true, checked: true, pressed: true, visible: true, opacity: 1, color: plain, text: Default.textDisabledLightColor }
        ]
    }

    function test_toolButton(data) {
        var control = createTemporaryObject(toolButton, testCase)
        setState(control, data)
        compare(control.background.visible, data.visible)
        compare(control.background.opacity, data.opacity)
        same(control.background.color, data.color, "background")
        same(control.contentItem.color, data.text, "text")
        compare(control.contentItem.opacity, 1)
        compare(control.padding, app.style.spacing)
        release(control, data)
    }

    function test_tabButton_data() {
        return [
            { tag: "checked", checked: true, color: "#00000000", text: Default.textColor },
            { tag: "checked pressed", checked: true, pressed: true, color: Default.tabButtonCheckedPressedColor, text: Default.textDarkColor },
            { tag: "unchecked", color: Default.tabButtonColor, text: Default.textLightColor },
            { tag: "unchecked pressed", pressed: true, color: Default.tabButtonPressedColor, text: Default.textLightColor },
            { tag: "disabled", disabled: true, color: Default.tabButtonColor, text: Default.textLightColor, faded: true }
        ]
    }

    function test_tabButton(data) {
        var control = createTemporaryObject(tabButton, testCase)
        setState(control, data)
        same(control.background.color, data.color, "background")
        same(control.contentItem.color, data.text, "text")
        compare(control.contentItem.opacity, data.faded ? 0.3 : 1)
        release(control, data)
    }
}
