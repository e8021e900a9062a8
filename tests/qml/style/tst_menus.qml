import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0

// Menus and menu items.
KqTestCase {
    id: testCase
    name: "Menus"
    width: 600
    height: 400
    visible: true

    Component {
        id: menuItem
        MenuItem {
            text: "Entry"
            width: 200
        }
    }
    Component {
        id: emptyMenu
        Menu {}
    }
    Component {
        id: menu
        Menu {
            MenuItem { text: "One" }
            MenuItem { text: "Two" }
        }
    }

    function test_menuItem_data() {
        return [
            { tag: "plain", checkable: false, checked: false, mirrored: false },
            { tag: "checkable", checkable: true, checked: false, mirrored: false },
            { tag: "checked", checkable: true, checked: true, mirrored: false },
            { tag: "checked mirrored", checkable: true, checked: true, mirrored: true }
        ]
    }

    function test_menuItem(data) {
        var item = createTemporaryObject(menuItem, testCase, { checkable: data.checkable, checked: data.checked })
        item.LayoutMirroring.enabled = data.mirrored
        var mark = item.indicator
        compare(mark.visible, data.checked)
        compare(mark.source.toString() !== "", data.checkable)
        if (data.checkable)
            compare(mark.status, Image.Ready)
        var room = data.checkable ? mark.width + item.spacing : 0
        compare(item.contentItem.leftPadding, data.mirrored ? 0 : room)
        compare(item.contentItem.rightPadding, data.mirrored ? room : 0)
        compare(mark.x, data.mirrored ? item.width - mark.width - item.rightPadding : item.leftPadding)
        // The background is inset by the tiny spacing on every side.
        compare(item.background.x, app.style.tinySpacing)
        compare(item.background.width, item.width - 2 * app.style.tinySpacing)
    }

    function test_menuItemBackground_data() {
        return [
            { tag: "at rest", down: false, focus: false, color: "#00000000" },
            { tag: "pressed", down: true, focus: false, color: Default.delegateColor },
            { tag: "focus", down: false, focus: true, color: Default.delegateColor }
        ]
    }

    function test_menuItemBackground(data) {
        var item = createTemporaryObject(menuItem, testCase, { down: data.down })
        if (data.focus)
            item.forceActiveFocus(Qt.TabFocusReason)
        compare(String(item.background.color), String(data.color))
    }

    function test_emptyMenu() {
        var m = createTemporaryObject(emptyMenu, testCase)
        compare(m.implicitWidth, 5 * app.style.gridUnit)
        compare(m.implicitHeight, app.style.gridUnit + m.topPadding + m.bottomPadding)
        compare(m.margins, 0)
    }

    function test_menuFlicksOnlyWhenTallerThanWindow() {
        var m = createTemporaryObject(menu, testCase)
        m.open()
        tryCompare(m, "opened", true)
        compare(m.contentItem.interactive, false)
        compare(m.contentItem.clip, true)
        m.close()
    }
}
