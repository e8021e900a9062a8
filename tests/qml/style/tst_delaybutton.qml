import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0
import "tokens.js" as Tokens

// The delay button's fill animation and the two clipped windows of its text.
KqTestCase {
    id: testCase
    name: "DelayButton"
    width: 600
    height: 400
    visible: true

    Component {
        id: delayButton
        DelayButton { text: "Hold" }
    }

    function cleanup() {
        Tokens.apply(app.style, Tokens.byTag("M 16"))
        verifyNoWarnings()
    }

    function same(actual, expected, what) {
        compare(String(actual), String(expected), what)
    }

    function duration(control) {
        return control.transition.animations[0].duration
    }

    function test_durations_data() {
        return [
            { tag: "press at 0", delay: 300, progress: 0, press: true, duration: 300 },
            { tag: "press at 0.4", delay: 300, progress: 0.4, press: true, duration: 180 },
            { tag: "release at 0.5", delay: 300, progress: 0.5, press: false, duration: 45 },
            { tag: "release at 1", delay: 300, progress: 1, press: false, duration: 90 },
            { tag: "press without delay", delay: 0, progress: 0.4, press: true, duration: 0 },
            { tag: "release without delay", delay: 0, progress: 0.5, press: false, duration: 0 }
        ]
    }

    function test_durations(data) {
        var control = createTemporaryObject(delayButton, testCase, { delay: data.delay, x: 10, y: 10 })
        control.progress = data.progress
        mousePress(control)
        if (data.press) {
            fuzzyCompare(duration(control), data.duration, 1e-9)
            mouseRelease(control)
        } else {
            // Whatever the press did to the progress, the release starts from the row's value.
            control.progress = data.progress
            mouseRelease(control)
            fuzzyCompare(duration(control), data.duration, 1e-9)
        }
    }

    function test_windowsAtHalf() {
        Tokens.apply(app.style, Tokens.byTag("M 13"))
        var control = createTemporaryObject(delayButton, testCase, { width: 100, progress: 0.5 })
        compare(control.leftPadding, 6)
        var unfilled = control.contentItem.children[0]
        var filled = control.contentItem.children[1]
        var label = unfilled.children[0]
        var lightText = filled.children[0]
        compare([unfilled.x, unfilled.width], [44, 50])
        compare([filled.x, filled.width], [-6, 50])
        compare(label.x, -44)
        compare(lightText.x, 6)
        // Both texts start 6 px from the button's left edge, so the halves line up exactly.
        compare(label.mapToItem(control, 0, 0).x, 6)
        compare(lightText.mapToItem(control, 0, 0).x, 6)
        verify(unfilled.clip && filled.clip)
        verify(unfilled.visible && filled.visible)
        compare(control.background.children[0].width, 50)
    }

    function test_ends_data() {
        return [
            { tag: "empty", progress: 0, unfilled: true, filled: false, clip: false },
            { tag: "full", progress: 1, unfilled: false, filled: true, clip: true }
        ]
    }

    function test_ends(data) {
        var control = createTemporaryObject(delayButton, testCase, { progress: data.progress })
        compare(control.contentItem.children[0].visible, data.unfilled)
        compare(control.contentItem.children[1].visible, data.filled)
        compare(control.contentItem.children[0].clip, data.clip)
        compare(control.background.children[0].width, data.progress * control.background.width)
    }

    function test_colours_data() {
        return [
            { tag: "idle", background: Default.buttonColor, fill: Default.textColor, text: Default.textColor },
            { tag: "pressed", down: true, background: Default.buttonPressedColor, fill: Default.buttonCheckedPressedColor, text: Default.textDarkColor },
            { tag: "focus", focus: true, background: Default.focusLightColor, fill: Default.focusColor, text: Default.focusColor },
            { tag: "focus pressed", focus: true, down: true, background: Default.focusPressedColor, fill: Default.buttonCheckedFocusColor, text: Default.focusColor },
            // Disabled: both texts fade, the colours still follow focus and pressing.
            { tag: "disabled pressed", disabled: true, down: true, background: Default.buttonPressedColor, fill: Default.buttonCheckedPressedColor, text: Default.textDarkColor, faded: true }
        ]
    }

    function test_colours(data) {
        var control = createTemporaryObject(delayButton, testCase, { progress: 0.5 })
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.disabled)
            control.enabled = false
        if (data.down)
            control.down = true
        var label = control.contentItem.children[0].children[0]
        var lightText = control.contentItem.children[1].children[0]
        same(control.background.color, data.background, "background")
        same(control.background.children[0].color, data.fill, "fill")
        same(label.color, data.text, "text")
        same(lightText.color, Default.textLightColor, "text over the fill")
        compare(control.background.border.width, data.focus ? 2 : 0)
        compare(label.opacity, data.faded ? 0.3 : 1)
        compare(lightText.opacity, data.faded ? 0.3 : 1)
    }
}
