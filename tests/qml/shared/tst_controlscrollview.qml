import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"

// The view scrolls by the least amount that shows a rectangle, aligns one that does not fit at its
// leading edge, and follows the keyboard focus only inside its own content.
KqTestCase {
    id: testCase
    name: "ControlScrollView"
    width: 200
    height: 200
    visible: true

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 500
            height: 300
            visible: true
            property alias first: first
            property alias second: second

            Row {
                ControlScrollView {
                    id: first
                    width: 200
                    height: 100
                    contentItem: Pane {
                        width: 400
                        height: 600
                        padding: 0
                        Column {
                            Repeater {
                                model: 15
                                Button {
                                    objectName: "first" + index
                                    height: 40
                                    width: 120
                                    text: "B" + index
                                    focusPolicy: Qt.StrongFocus
                                }
                            }
                        }
                    }
                }
                ControlScrollView {
                    id: second
                    width: 200
                    height: 100
                    contentItem: Pane {
                        width: 300
                        height: 300
                        padding: 0
                        Column {
                            Repeater {
                                model: 6
                                Button {
                                    objectName: "second" + index
                                    height: 40
                                    width: 120
                                    text: "C" + index
                                    focusPolicy: Qt.StrongFocus
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: fieldWindowComponent
        ApplicationWindow {
            width: 300
            height: 200
            visible: true
            property alias view: view
            property alias field: field

            ControlScrollView {
                id: view
                width: 200
                height: 100
                contentItem: Pane {
                    width: 1000
                    height: 100
                    padding: 0
                    TextField {
                        id: field
                        objectName: "field"
                        width: 1000
                        text: new Array(25).join("wide ")
                    }
                }
            }
        }
    }

    Component {
        id: wrappingWindowComponent
        ApplicationWindow {
            width: 300
            height: 200
            visible: true
            property alias view: view
            property alias area: area

            ControlScrollView {
                id: view
                width: 200
                height: 100
                contentItem: Pane {
                    width: 400
                    height: 400
                    padding: 0
                    TextArea {
                        id: area
                        objectName: "area"
                        width: 300
                        wrapMode: TextEdit.Wrap
                        text: new Array(40).join("wrapping words ")
                    }
                }
            }
        }
    }

    function flickable(view) {
        return findChild(view, "flickableItem")
    }

    function test_forceRectVisible_data() {
        return [
            { tag: "in view", start: [0, 0], rect: [10, 10, 50, 20], end: [0, 0], result: true },
            { tag: "below", start: [0, 0], rect: [10, 300, 50, 20], end: [0, 220], result: true },
            { tag: "above", start: [0, 200], rect: [10, 50, 50, 20], end: [0, 50], result: true },
            { tag: "right", start: [0, 0], rect: [300, 10, 50, 20], end: [150, 0], result: true },
            { tag: "too tall", start: [0, 0], rect: [10, 300, 50, 150], end: [0, 300], result: false },
            { tag: "too wide", start: [0, 0], rect: [10, 10, 250, 20], end: [10, 0], result: false },
            { tag: "negative left", start: [100, 0], rect: [-30, 10, 50, 20], end: [0, 0], result: true },
            { tag: "past the end", start: [0, 0], rect: [10, 580, 50, 60], end: [0, 500], result: true }
        ]
    }

    function test_forceRectVisible(data) {
        var w = createTemporaryObject(windowComponent, testCase)
        waitForRendering(w.contentItem)
        var f = flickable(w.first)
        f.contentX = data.start[0]
        f.contentY = data.start[1]
        var r = data.rect
        compare(w.first.forceRectVisible(Qt.rect(r[0], r[1], r[2], r[3])), data.result)
        compare([f.contentX, f.contentY], data.end)
    }

    function test_sizeOfContent() {
        var w = createTemporaryObject(windowComponent, testCase)
        compare(w.first.implicitWidth, 400)
        compare(w.first.implicitHeight, 600)
        compare(w.first.contentItem.font, app.style.font)
        verify(w.first.verticalScrollBar.active)
        verify(w.first.horizontalScrollBar.active)
    }

    function focus(w, view, name) {
        var item = findChild(view, name)
        item.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(w, "activeFocusItem", item)
    }

    function test_focusFollowing() {
        var w = createTemporaryObject(windowComponent, testCase)
        w.requestActivate()
        tryCompare(w, "active", true)
        var f = flickable(w.first)
        var m = app.style.smallSpacing

        // Below the view: its bottom edge plus the margin comes to the bottom.
        focus(w, w.first, "first5")
        compare(f.contentY, 6 * 40 + m - 100)
        // Back above: its top minus the margin comes to the top.
        focus(w, w.first, "first1")
        compare(f.contentY, 40 - m)
        compare(w.first.focusedTextItem, null)

        // Focus in the other view leaves this one where it is.
        var before = f.contentY
        focus(w, w.second, "second4")
        compare(f.contentY, before)
        compare(flickable(w.second).contentY, 5 * 40 + m - 100)
    }

    function test_textCursorFollowing() {
        var w = createTemporaryObject(fieldWindowComponent, testCase)
        w.requestActivate()
        tryCompare(w, "active", true)
        var f = flickable(w.view)
        focus(w, w.view, "field")
        compare(w.view.focusedTextItem, w.field)
        w.field.cursorPosition = w.field.length
        // The cursor, with the spacing to spare, is in view at the right edge.
        var r = w.field.mapToItem(w.view.contentItem, w.field.cursorRectangle.x, 0, 0, 0)
        var right = Math.min(r.x + w.field.cursorRectangle.width + app.style.spacing, 1000)
        verify(right > 200)
        tryCompare(f, "contentX", right - 200)
        w.field.cursorPosition = 0
        tryCompare(f, "contentX", 0)
    }

    // A field that wraps its text is not followed sideways, which would cut the start off its lines:
    // its start comes into view, while its cursor is still followed up and down.
    function test_wrappingTextCursorFollowing() {
        var w = createTemporaryObject(wrappingWindowComponent, testCase)
        w.requestActivate()
        tryCompare(w, "active", true)
        var f = flickable(w.view)
        focus(w, w.view, "area")
        compare(w.view.focusedTextItem, w.area)
        // the end of the first line lies beyond the view's right edge
        var lineEnd = w.area.positionAt(w.area.width - w.area.rightPadding - 1, w.area.topPadding + 1)
        w.area.cursorPosition = lineEnd
        verify(w.area.cursorRectangle.x > 200)
        compare(f.contentX, 0)
        // scrolled sideways by the user, the view brings the field's start back as the cursor moves
        f.contentX = 80
        w.area.cursorPosition = lineEnd - 1
        compare(f.contentX, 0)
        w.area.cursorPosition = w.area.length
        verify(f.contentY > 0, "the cursor below the view is followed down")
        compare(f.contentX, 0)
    }
}
