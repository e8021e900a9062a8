import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0

// Scroll bars and indicators, scroll and stack views and the page indicator.
KqTestCase {
    id: testCase
    name: "Views"
    width: 600
    height: 400
    visible: true

    Component {
        id: scrollBar
        ScrollBar {
            height: 100
        }
    }
    Component {
        id: scrollIndicator
        ScrollIndicator {
            height: 100
        }
    }
    Component {
        id: scrollViewOne
        ScrollView {
            width: 100
            height: 100
            Item {
                implicitWidth: 300
                implicitHeight: 400
            }
        }
    }
    Component {
        id: scrollViewTwo
        ScrollView {
            width: 100
            height: 100
            Item {}
            Item {}
        }
    }
    Component {
        id: stackView
        StackView {
            width: 200
            height: 100
        }
    }
    Component {
        id: page
        Item {}
    }
    Component {
        id: pageIndicator
        PageIndicator {
            count: 4
            currentIndex: 1
        }
    }

    function test_scrollBarHandle_data() {
        return [
            { tag: "always on, inactive, content fits", policy: ScrollBar.AlwaysOn, active: false, size: 1, opacity: 0.75, visible: true },
            { tag: "as needed, active, content too long", policy: ScrollBar.AsNeeded, active: true, size: 0.5, opacity: 0.75, visible: true },
            { tag: "as needed, active, content fits", policy: ScrollBar.AsNeeded, active: true, size: 1, opacity: 0, visible: true },
            { tag: "as needed, inactive", policy: ScrollBar.AsNeeded, active: false, size: 0.5, opacity: 0, visible: true },
            { tag: "always off", policy: ScrollBar.AlwaysOff, active: true, size: 0.5, opacity: 0.75, visible: false }
        ]
    }

    function test_scrollBarHandle(data) {
        var bar = createTemporaryObject(scrollBar, testCase, { policy: data.policy, size: data.size, active: data.active })
        compare(bar.visible, data.visible)
        compare(bar.contentItem.opacity, data.opacity)
        compare(bar.padding, 2)
    }

    function test_scrollBarFadesAfterAPause() {
        var bar = createTemporaryObject(scrollBar, testCase, { size: 0.5, active: true })
        compare(bar.contentItem.opacity, 0.75)
        bar.active = false
        wait(300)
        compare(bar.contentItem.opacity, 0.75)
        tryCompare(bar.contentItem, "opacity", 0, 2000)
        // Coming back is immediate.
        bar.active = true
        compare(bar.contentItem.opacity, 0.75)
    }

    function test_scrollBarPressedColour() {
        var bar = createTemporaryObject(scrollBar, testCase, { size: 0.5, active: true, x: 10, y: 10 })
        compare(String(bar.contentItem.color), String(Default.scrollBarColor))
        mousePress(bar, bar.width / 2, 10)
        compare(String(bar.contentItem.color), String(Default.scrollBarPressedColor))
        mouseRelease(bar, bar.width / 2, 10)
        compare(String(bar.contentItem.color), String(Default.scrollBarColor))
    }

    function test_scrollIndicator_data() {
        return [
            { tag: "active, content too long", active: true, size: 0.5, visible: true, opacity: 0.75 },
            { tag: "active, content fits", active: true, size: 1, visible: false, opacity: 0.75 },
            { tag: "inactive", active: false, size: 0.5, visible: true, opacity: 0 }
        ]
    }

    function test_scrollIndicator(data) {
        var indicator = createTemporaryObject(scrollIndicator, testCase, { size: data.size, active: data.active })
        compare(indicator.contentItem.visible, data.visible)
        compare(indicator.contentItem.opacity, data.opacity)
    }

    function test_scrollView_data() {
        return [
            { tag: "one child", component: scrollViewOne, mirrored: false, contentWidth: 300, contentHeight: 400 },
            { tag: "one child mirrored", component: scrollViewOne, mirrored: true, contentWidth: 300, contentHeight: 400 },
            { tag: "two children", component: scrollViewTwo, mirrored: false, contentWidth: -1, contentHeight: -1 }
        ]
    }

    function test_scrollView(data) {
        var view = createTemporaryObject(data.component, testCase)
        view.LayoutMirroring.enabled = data.mirrored
        compare(view.contentWidth, data.contentWidth)
        compare(view.contentHeight, data.contentHeight)
        var vertical = view.ScrollBar.vertical
        var horizontal = view.ScrollBar.horizontal
        compare(vertical.x, data.mirrored ? 0 : view.width - vertical.width)
        compare(horizontal.x, view.leftPadding)
        compare(horizontal.y, view.height - horizontal.height)
        // Each bar is active while the other is.
        vertical.active = true
        compare(horizontal.active, true)
    }

    function test_stackViewTransitions_data() {
        return [
            { tag: "left to right", mirrored: false, sign: 1 },
            { tag: "mirrored", mirrored: true, sign: -1 }
        ]
    }

    function test_stackViewTransitions(data) {
        var view = createTemporaryObject(stackView, testCase)
        view.LayoutMirroring.enabled = data.mirrored
        var first = page.createObject(view)
        var second = page.createObject(view)
        view.push(first, StackView.Immediate)
        // A push moves the old page out on the near side, a pop moves the popped page out on the
        // far side; a mirrored view swaps the sides.
        view.push(second)
        verify(view.busy)
        tryCompare(view, "busy", false)
        compare(second.x, 0)
        compare(first.x, -data.sign * view.width)
        view.pop()
        verify(view.busy)
        tryCompare(view, "busy", false)
        compare(first.x, 0)
        compare(second.x, data.sign * view.width)
    }

    function test_pageIndicator() {
        var indicator = createTemporaryObject(pageIndicator, testCase)
        var row = indicator.contentItem
        compare(indicator.padding, app.style.smallSpacing)
        tryCompare(row.children[1], "opacity", 0.95)
        tryCompare(row.children[0], "opacity", 0.45)
        compare(row.children[0].width, app.style.smallSpacing)
        compare(String(row.children[0].color), String(Default.pageIndicatorColor))
    }
}
