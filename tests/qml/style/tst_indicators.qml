import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0
import "tokens.js" as Tokens

// Marks, colours and layout of check boxes, radio buttons and switches and their indicators.
KqTestCase {
    id: testCase
    name: "Indicators"
    width: 600
    height: 400
    visible: true

    Component {
        id: checkBox
        CheckBox { text: "Check" }
    }
    Component {
        id: radioButton
        RadioButton { text: "Radio" }
    }
    Component {
        id: switchControl
        Switch { text: "Switch" }
    }

    function cleanup() {
        Tokens.apply(app.style, Tokens.byTag("M 16"))
        verifyNoWarnings()
    }

    function same(actual, expected, what) {
        compare(String(actual), String(expected), what)
    }

    function glyph(control) {
        return control.indicator.children[0]
    }

    function bar(control) {
        return control.indicator.children[1]
    }

    function test_checkMarks_data() {
        return [
            { tag: "unchecked", state: Qt.Unchecked, glyph: false, bar: false },
            { tag: "checked", state: Qt.Checked, glyph: true, bar: false },
            { tag: "partially checked", state: Qt.PartiallyChecked, glyph: false, bar: true }
        ]
    }

    function test_checkMarks(data) {
        var control = createTemporaryObject(checkBox, testCase, { tristate: true, checkState: data.state })
        compare(glyph(control).visible, data.glyph)
        compare(bar(control).visible, data.bar)
        // Qt's own check picture, loaded: the tinted-icon provider of older versions is absent here.
        compare(glyph(control).status, Image.Ready)
        compare(glyph(control).sourceSize.width, glyph(control).width)
        compare(glyph(control).sourceSize.height, glyph(control).height)
        compare([bar(control).width, bar(control).height], [app.style.spacing, app.style.lineWidth])
        compare(bar(control).x, (control.indicator.width - bar(control).width) * 0.5)
        compare(bar(control).y, (control.indicator.height - bar(control).height) * 0.5)
    }

    Component {
        id: marks
        Rectangle {
            property alias check: check
            property alias combo: combo
            color: "white"
            width: 300
            height: 120
            Column {
                x: 10
                y: 10
                spacing: 10
                CheckBox { id: check; checked: true }
                ComboBox { id: combo; model: ["One"] }
            }
        }
    }

    // The darkest pixel of an item as painted over the white of its holder.
    function darkest(holder, item) {
        var image = grabImage(holder)
        var at = item.mapToItem(holder, 0, 0)
        var red = 1
        for (var y = Math.max(0, Math.floor(at.y)); y < Math.min(holder.height, at.y + item.height); ++y) {
            for (var x = Math.max(0, Math.floor(at.x)); x < Math.min(holder.width, at.x + item.width); ++x)
                red = Math.min(red, image.pixel(x, y).r)
        }
        return red
    }

    function test_marksAsDarkAsText_data() {
        return Tokens.sets
    }

    // Qt's check and arrow pictures shrunk far below their own size thin to grey hairlines. Both
    // must fit their boxes at the smallest font, so only a mark drawn at least at its picture's size
    // (the arrow: at half of it) is held to the text's darkness.
    function test_marksAsDarkAsText(data) {
        Tokens.apply(app.style, data)
        var holder = createTemporaryObject(marks, testCase)
        waitForRendering(holder)
        var text = Default.textColor.r
        if (glyph(holder.check).width >= 28) {
            var check = darkest(holder, glyph(holder.check))
            verify(check <= text + 0.06, "check mark " + check + " for " + text)
        }
        if (holder.combo.indicator.height >= 14)
            verify(darkest(holder, holder.combo.indicator) <= text + 0.06, "combo box arrow")
    }

    function test_checkMarkColour_data() {
        return [
            { tag: "plain", focus: false, glyph: Default.textColor, bar: Default.frameDarkColor },
            { tag: "visual focus", focus: true, glyph: Default.focusColor, bar: Default.focusColor }
        ]
    }

    function test_checkMarkColour(data) {
        var control = createTemporaryObject(checkBox, testCase, { checked: true })
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        same(glyph(control).color, data.glyph, "glyph")
        same(bar(control).color, data.bar, "bar")
        compare(control.indicator.border.width, data.focus ? 2 : 1)
    }

    function test_indicatorStates_data() {
        return [
            { tag: "check idle", component: checkBox, fill: Default.backgroundColor, frame: Default.indicatorFrameColor, opacity: 1 },
            { tag: "check pressed", component: checkBox, down: true, fill: Default.indicatorPressedColor, frame: Default.indicatorFramePressedColor, opacity: 1 },
            { tag: "check focus", component: checkBox, focus: true, fill: Default.backgroundColor, frame: Default.focusColor, opacity: 1 },
            // Disabled comes first: pressing a disabled check box changes nothing in its box.
            { tag: "check disabled", component: checkBox, disabled: true, fill: Default.disabledDarkColor, frame: "#00000000", opacity: 0.3 },
            { tag: "check disabled pressed", component: checkBox, disabled: true, down: true, fill: Default.disabledDarkColor, frame: "#00000000", opacity: 0.3 },
            { tag: "radio idle", component: radioButton, fill: Default.backgroundColor, frame: Default.indicatorFrameColor, opacity: 1 },
            { tag: "radio pressed", component: radioButton, down: true, fill: Default.indicatorPressedColor, frame: Default.indicatorFramePressedColor, opacity: 1 },
            { tag: "radio focus", component: radioButton, focus: true, fill: Default.focusLightColor, frame: Default.focusColor, opacity: 1 },
            // A disabled radio button keeps the colours of an enabled one and only fades.
            { tag: "radio disabled", component: radioButton, disabled: true, fill: Default.backgroundColor, frame: Default.indicatorFrameColor, opacity: 0.3 },
            { tag: "radio disabled pressed", component: radioButton, disabled: true, down: true, fill: Default.indicatorPressedColor, frame: Default.indicatorFramePressedColor, opacity: 0.3 }
        ]
    }

    function test_indicatorStates(data) {
        var control = createTemporaryObject(data.component, testCase)
        if (data.focus) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        if (data.disabled)
            control.enabled = false
        if (data.down)
            control.down = true
        same(control.indicator.color, data.fill, "fill")
        same(control.indicator.border.color, data.frame, "frame")
        compare(control.indicator.opacity, data.opacity)
        compare(control.contentItem.opacity, data.opacity)
        same(control.contentItem.color, data.down ? Default.textDarkColor : Default.textColor, "text")
    }

    function test_radioDot_data() {
        return [
            { tag: "unchecked", checked: false, down: false },
            { tag: "checked", checked: true, down: false, color: Default.buttonCheckedColor },
            { tag: "checked pressed", checked: true, down: true, color: Default.textDarkColor }
        ]
    }

    function test_radioDot(data) {
        var control = createTemporaryObject(radioButton, testCase, { checked: data.checked, down: data.down })
        var dot = control.indicator.children[0]
        compare(dot.visible, data.checked)
        compare(dot.width, app.style.gridUnit - app.style.smallSpacing)
        if (data.checked)
            same(dot.color, data.color, "dot")
    }

    function test_switchStates_data() {
        return [
            { tag: "off", track: Default.buttonColor, handle: Default.backgroundColor, frame: Default.indicatorFrameColor },
            { tag: "on", checked: true, track: Default.buttonCheckedColor, handle: Default.backgroundColor, frame: Default.indicatorFrameColor },
            // The track does not react to pressing, the handle does.
            { tag: "on pressed", checked: true, down: true, track: Default.buttonCheckedColor, handle: Default.indicatorPressedColor, frame: Default.indicatorFramePressedColor },
            { tag: "on focus", checked: true, focus: true, track: Default.focusColor, handle: Default.focusLightColor, frame: Default.focusColor },
            // A disabled switch keeps full opacity; only its handle and text show it.
            { tag: "on disabled", checked: true, disabled: true, track: Default.buttonCheckedColor, handle: Default.indicatorDisabledColor, frame: Default.indicatorFrameDisabledColor },
            { tag: "off disabled", disabled: true, track: Default.buttonColor, handle: Default.indicatorDisabledColor, frame: Default.indicatorFrameDisabledColor }
        ]
    }

    function test_switchStates(data) {
        var control = createTemporaryObject(switchControl, testCase, { checked: !!data.checked })
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.disabled)
            control.enabled = false
        if (data.down)
            control.down = true
        var track = control.indicator.children[0]
        var handle = control.indicator.children[1]
        same(track.color, data.track, "track")
        compare(track.border.width, data.focus ? 2 : 0)
        same(handle.color, data.handle, "handle")
        same(handle.border.color, data.frame, "handle frame")
        compare(handle.border.width, data.focus ? 2 : 1)
        compare(control.indicator.opacity, 1)
        compare(control.contentItem.opacity, 1)
        same(control.contentItem.color, data.disabled ? Default.textDisabledColor : Default.textDarkColor, "text")
    }

    function test_switchHandle_data() {
        return [
            { tag: "off", checked: false, mirrored: false, x: 0 },
            { tag: "on", checked: true, mirrored: false, x: 1 },
            { tag: "on mirrored", checked: true, mirrored: true, x: 0 },
            { tag: "off mirrored", checked: false, mirrored: true, x: 1 }
        ]
    }

    function test_switchHandle(data) {
        // Held down, the handle follows the position at once and stays inside the indicator.
        var control = createTemporaryObject(switchControl, testCase, { down: true })
        control.LayoutMirroring.enabled = data.mirrored
        control.checked = data.checked
        var handle = control.indicator.children[1]
        compare(handle.x, data.x * app.style.gridUnit)
        compare(control.indicator.width, 2 * app.style.gridUnit)
    }

    function test_switchHandleAnimatesWhenReleased() {
        var control = createTemporaryObject(switchControl, testCase)
        var handle = control.indicator.children[1]
        control.checked = true
        verify(handle.x < app.style.gridUnit)
        tryCompare(handle, "x", app.style.gridUnit)
    }

    function test_layout_data() {
        var rows = []
        var kinds = [
            { name: "CheckBox", component: checkBox, gap: "spacing" },
            { name: "RadioButton", component: radioButton, gap: "smallSpacing" },
            { name: "Switch", component: switchControl, gap: "smallSpacing" }
        ]
        for (var i = 0; i < kinds.length; ++i) {
            rows.push({ tag: kinds[i].name, kind: kinds[i], text: "Text", mirrored: false })
            rows.push({ tag: kinds[i].name + " mirrored", kind: kinds[i], text: "Text", mirrored: true })
            rows.push({ tag: kinds[i].name + " empty", kind: kinds[i], text: "", mirrored: false })
            rows.push({ tag: kinds[i].name + " empty mirrored", kind: kinds[i], text: "", mirrored: true })
        }
        return rows
    }

    function test_layout(data) {
        var control = createTemporaryObject(data.kind.component, testCase, { text: data.text, width: 200 })
        control.LayoutMirroring.enabled = data.mirrored
        var gap = app.style[data.kind.gap]
        var indicator = control.indicator
        compare(control.padding, app.style.smallSpacing)
        compare(control.spacing, gap)
        compare(control.contentItem.visible, data.text !== "")
        if (data.text === "") {
            compare(indicator.x, control.leftPadding + (control.availableWidth - indicator.width) * 0.5)
        } else if (data.mirrored) {
            compare(indicator.x, control.width - indicator.width - control.rightPadding)
            compare(control.contentItem.rightPadding, indicator.width + gap)
            compare(control.contentItem.leftPadding, 0)
        } else {
            compare(indicator.x, control.leftPadding)
            compare(control.contentItem.leftPadding, indicator.width + gap)
            compare(control.contentItem.rightPadding, 0)
        }
        compare(indicator.y, control.topPadding + (control.availableHeight - indicator.height) * 0.5)
        compare(control.implicitHeight,
                Math.max(control.contentItem.implicitHeight, indicator.implicitHeight) + 2 * app.style.smallSpacing)
    }

    function test_longTextElides() {
        var control = createTemporaryObject(checkBox, testCase, { text: "A text much too long for the box", width: 80 })
        compare(control.contentItem.elide, Text.ElideRight)
        verify(control.contentItem.truncated)
    }
}
