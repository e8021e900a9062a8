import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0

// Implicit sizes of the containers from their content, and the plain text and bar controls.
KqTestCase {
    id: testCase
    name: "Containers"
    width: 600
    height: 400
    visible: true

    Component {
        id: box
        Item {
            implicitWidth: 100
            implicitHeight: 30
        }
    }
    Component {
        id: pane
        Pane {}
    }
    Component {
        id: frame
        Frame {}
    }
    Component {
        id: toolBar
        ToolBar {}
    }
    Component {
        id: page
        Page {}
    }
    Component {
        id: control
        Control {}
    }
    Component {
        id: container
        Container {}
    }
    Component {
        id: label
        Label { text: "Text" }
    }
    Component {
        id: groupBox
        GroupBox {
            width: 100
            title: "A title much too long for its box"
        }
    }
    Component {
        id: tabBar
        TabBar {
            width: 200
            TabButton { text: "One" }
            TabButton { text: "Two" }
        }
    }

    function same(actual, expected, what) {
        compare(String(actual), String(expected), what)
    }

    function test_contentRule_data() {
        return [
            { tag: "pane, one child", component: pane, children: 1, width: 100, height: 30 },
            { tag: "frame, one child", component: frame, children: 1, width: 100, height: 30 },
            { tag: "tool bar, one child", component: toolBar, children: 1, width: 100, height: 30 },
            // Two children and no content size: only the paddings remain.
            { tag: "pane, two children", component: pane, children: 2, width: 0, height: 0 },
            { tag: "frame, two children", component: frame, children: 2, width: 0, height: 0 },
            { tag: "pane, empty", component: pane, children: 0, width: 0, height: 0 }
        ]
    }

    function test_contentRule(data) {
        var c = createTemporaryObject(data.component, testCase)
        for (var i = 0; i < data.children; ++i)
            box.createObject(c.contentItem)
        compare(c.contentWidth, data.width)
        compare(c.contentHeight, data.height)
        var pad = data.component === toolBar ? 0 : 2 * app.style.spacing
        compare(c.implicitWidth, data.width + pad)
        compare(c.implicitHeight, Math.max(data.component === toolBar ? app.style.gridUnit : 0, data.height + pad))
    }

    function test_contentItemSizeWins() {
        // A content item that reports a width is not second-guessed by its single child.
        var c = createTemporaryObject(pane, testCase)
        box.createObject(c.contentItem)
        c.contentItem.implicitWidth = 40
        compare(c.contentWidth, 40)
        compare(c.contentHeight, 30)
    }

    function test_frameAndPaneLooks() {
        var f = createTemporaryObject(frame, testCase)
        var p = createTemporaryObject(pane, testCase)
        same(f.background.color, "#00000000", "frame fill")
        same(f.background.border.color, Default.frameLightColor, "frame border")
        compare(f.background.border.width, 1)
        same(p.background.color, Default.backgroundColor, "pane fill")
    }

    function test_toolBarGrowsWithContent_data() {
        return [
            { tag: "low content", height: 4, expected: -1 },
            { tag: "tall content", height: 100, expected: 100 }
        ]
    }

    function test_toolBarGrowsWithContent(data) {
        var bar = createTemporaryObject(toolBar, testCase)
        var child = box.createObject(bar.contentItem, { implicitHeight: data.height })
        compare(bar.implicitHeight, data.expected < 0 ? app.style.gridUnit : data.expected)
        same(bar.background.color, Default.delegateColor, "bar")
    }

    function test_page_data() {
        return [
            { tag: "no header", header: false, footer: false, spacing: 5 },
            { tag: "hidden header", header: true, headerVisible: false, footer: false, spacing: 5 },
            { tag: "header and footer", header: true, headerVisible: true, footer: true, spacing: 0 },
            { tag: "header with spacing", header: true, headerVisible: true, footer: false, spacing: 5 }
        ]
    }

    function test_page(data) {
        var p = createTemporaryObject(page, testCase, { spacing: data.spacing })
        box.createObject(p.contentItem)
        if (data.header)
            p.header = box.createObject(p, { implicitHeight: 20, implicitWidth: 150, visible: data.headerVisible })
        if (data.footer)
            p.footer = box.createObject(p, { implicitHeight: 10 })
        var h = data.header && data.headerVisible ? 20 + data.spacing : 0
        var f = data.footer ? 10 + data.spacing : 0
        compare(p.implicitHeight, 30 + h + f)
        compare(p.implicitWidth, data.header && data.headerVisible ? 150 : 100)
    }

    function test_baseControls_data() {
        return [
            { tag: "Control", component: control },
            { tag: "Container", component: container }
        ]
    }

    function test_baseControls(data) {
        var c = createTemporaryObject(data.component, testCase, { leftPadding: 3, rightPadding: 4, topPadding: 5, bottomPadding: 6 })
        if (c.contentItem)
            c.contentItem.implicitWidth = 0
        compare(c.implicitWidth, 7)
        compare(c.implicitHeight, 11)
    }

    function test_label() {
        var l = createTemporaryObject(label, testCase)
        compare(l.font, app.style.font)
        same(l.color, Default.textDarkColor, "text")
        same(l.linkColor, Default.textLinkColor, "link")
        // A screen's own font replaces the style's.
        var own = createTemporaryObject(label, testCase, { "font.pixelSize": 31 })
        compare(own.font.pixelSize, 31)
    }

    function test_tabBar() {
        var bar = createTemporaryObject(tabBar, testCase)
        compare(bar.spacing, app.style.tinySpacing)
        compare(bar.contentHeight, app.style.gridUnit)
        compare(bar.contentItem.preferredHighlightBegin, 40)
        compare(bar.contentItem.preferredHighlightEnd, 160)
        compare(bar.contentItem.boundsBehavior, Flickable.StopAtBounds)
        compare(bar.contentItem.snapMode, ListView.SnapToItem)
        compare(bar.contentItem.highlightMoveDuration, 0)
    }

    function test_groupBoxTitle_data() {
        return [
            { tag: "enabled", enabled: true, title: Default.textColor },
            // A disabled group box greys its title; its frame keeps its colour.
            { tag: "disabled", enabled: false, title: Default.textDisabledColor }
        ]
    }

    function test_groupBoxTitle(data) {
        var g = createTemporaryObject(groupBox, testCase, { enabled: data.enabled })
        same(g.label.color, data.title, "title")
        same(g.background.border.color, Default.frameLightColor, "frame")
        same(g.background.color, "#00000000", "fill")
        verify(g.label.truncated)
        compare(g.label.x, g.leftPadding)
        compare(g.label.width, g.availableWidth)
    }
}
