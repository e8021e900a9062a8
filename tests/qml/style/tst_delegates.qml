import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0

// Row backgrounds, text colours and layout of the list-row controls.
KqTestCase {
    id: testCase
    name: "Delegates"
    width: 600
    height: 400
    visible: true

    Component {
        id: itemDelegate
        ItemDelegate { text: "Row"; width: 200 }
    }
    Component {
        id: swipeDelegate
        SwipeDelegate { text: "Row"; width: 200 }
    }
    Component {
        id: checkDelegate
        CheckDelegate { text: "Row"; width: 200 }
    }
    Component {
        id: radioDelegate
        RadioDelegate { text: "Row"; width: 200 }
    }
    Component {
        id: switchDelegate
        SwitchDelegate { text: "Row"; width: 200 }
    }

    function same(actual, expected, what) {
        compare(String(actual), String(expected), what)
    }

    function setState(control, row) {
        if (row.highlighted)
            control.highlighted = true
        if (row.focus) {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        }
        if (row.pressed) {
            // With visual focus a user presses by keyboard, which keeps the focus visible.
            if (row.focus)
                keyPress(Qt.Key_Space)
            else
                control.down = true
        }
    }

    function test_itemAndSwipe_data() {
        return [
            { tag: "item at rest", component: itemDelegate, visible: false },
            { tag: "item highlighted", component: itemDelegate, highlighted: true, visible: true, color: Default.delegateColor },
            { tag: "item pressed", component: itemDelegate, pressed: true, visible: true, color: Default.delegatePressedColor },
            { tag: "item highlighted pressed", component: itemDelegate, highlighted: true, pressed: true, visible: true, color: Default.delegatePressedColor },
            { tag: "item focus", component: itemDelegate, focus: true, visible: true, color: Default.delegateFocusColor },
            { tag: "item highlighted focus pressed", component: itemDelegate, highlighted: true, focus: true, pressed: true, visible: true, color: Default.focusPressedColor },
            { tag: "swipe at rest", component: swipeDelegate, visible: true, color: Default.backgroundColor },
            { tag: "swipe pressed", component: swipeDelegate, pressed: true, visible: true, color: Default.delegatePressedColor },
            { tag: "swipe focus", component: swipeDelegate, focus: true, visible: true, color: Default.delegateFocusColor },
            { tag: "swipe focus pressed", component: swipeDelegate, focus: true, pressed: true, visible: true, color: Default.focusPressedColor }
        ]
    }

    function test_itemAndSwipe(data) {
        var control = createTemporaryObject(data.component, testCase)
        setState(control, data)
        compare(control.background.visible, data.visible)
        if (data.visible)
            same(control.background.color, data.color, "background")
        if (data.pressed && data.focus)
            keyRelease(Qt.Key_Space)
    }

    function test_itemDelegateFontAndSizes_data() {
        return [
            { tag: "item", component: itemDelegate, spacing: "spacing", minimumWidth: 5 },
            { tag: "swipe", component: swipeDelegate, spacing: "smallSpacing", minimumWidth: 0 }
        ]
    }

    function test_itemDelegateFontAndSizes(data) {
        var control = createTemporaryObject(data.component, testCase, { text: "" })
        compare(control.contentItem.visible, false)
        compare(control.spacing, app.style[data.spacing])
        compare(control.padding, app.style.smallSpacing)
        // No indicator: the trailing side keeps exactly the spacing free.
        compare(control.contentItem.rightPadding, control.spacing)
        control.LayoutMirroring.enabled = true
        compare(control.contentItem.leftPadding, control.spacing)
        compare(control.contentItem.rightPadding, 0)
        compare(control.implicitWidth >= data.minimumWidth * app.style.gridUnit, true)
        if (data.component === swipeDelegate)
            compare(control.implicitHeight, control.contentItem.implicitHeight + 2 * app.style.smallSpacing)
        else
            compare(control.font, app.style.font)
    }

    function test_buttonRows_data() {
        var rows = []
        var kinds = [
            { name: "check", component: checkDelegate },
            { name: "radio", component: radioDelegate },
            { name: "switch", component: switchDelegate }
        ]
        for (var i = 0; i < kinds.length; ++i) {
            var k = kinds[i]
            rows.push({ tag: k.name + " at rest", component: k.component, visible: false })
            rows.push({ tag: k.name + " highlighted", component: k.component, highlighted: true, visible: true, color: Default.delegateColor })
            rows.push({ tag: k.name + " pressed", component: k.component, pressed: true, visible: true, color: Default.delegatePressedColor })
            rows.push({ tag: k.name + " highlighted pressed", component: k.component, highlighted: true, pressed: true, visible: true, color: Default.delegatePressedColor })
            rows.push({ tag: k.name + " disabled", component: k.component, disabled: true, visible: false })
        }
        return rows
    }

    function test_buttonRows(data) {
        var control = createTemporaryObject(data.component, testCase)
        setState(control, data)
        if (data.disabled)
            control.enabled = false
        compare(control.background.visible, data.visible)
        if (data.visible)
            same(control.background.color, data.color, "background")
        same(control.contentItem.color, data.disabled ? Default.textDisabledColor : Default.textDarkColor, "text")
        compare(control.contentItem.opacity, 1)
        compare(control.background.implicitWidth, 5 * app.style.gridUnit)
        compare(control.background.implicitHeight, app.style.gridUnit)
    }

    function test_buttonRowLayout_data() {
        var rows = []
        var kinds = [
            { name: "check", component: checkDelegate, centresWithoutText: false },
            { name: "radio", component: radioDelegate, centresWithoutText: false },
            { name: "switch", component: switchDelegate, centresWithoutText: true }
        ]
        for (var i = 0; i < kinds.length; ++i) {
            rows.push({ tag: kinds[i].name, kind: kinds[i], text: "Row", mirrored: false })
            rows.push({ tag: kinds[i].name + " mirrored", kind: kinds[i], text: "Row", mirrored: true })
            rows.push({ tag: kinds[i].name + " empty", kind: kinds[i], text: "", mirrored: false })
        }
        return rows
    }

    function test_buttonRowLayout(data) {
        var control = createTemporaryObject(data.kind.component, testCase, { text: data.text })
        control.LayoutMirroring.enabled = data.mirrored
        var indicator = control.indicator
        var room = indicator.width + app.style.spacing
        if (data.text === "" && data.kind.centresWithoutText)
            compare(indicator.x, control.leftPadding + (control.availableWidth - indicator.width) * 0.5)
        else if (data.mirrored)
            compare(indicator.x, control.leftPadding)
        else
            compare(indicator.x, control.width - indicator.width - control.rightPadding)
        compare(control.contentItem.leftPadding, data.mirrored ? room : 0)
        compare(control.contentItem.rightPadding, data.mirrored ? 0 : room)
        compare(indicator.y, control.topPadding + (control.availableHeight - indicator.height) * 0.5)
    }
}
