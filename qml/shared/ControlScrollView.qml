import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Templates 2.2 as T

// A clipped, flickable view of one content control that gives it the interface font and keeps
// the control with the keyboard focus, and the cursor of a focused text field, in view.
FocusScope {
    id: control

    property T.Control contentItem
    readonly property Item focusedItem: ApplicationWindow.activeFocusControl
    property Item focusedTextItem: null
    property var focusedTextItemCursorRectangle: focusedTextItem ? focusedTextItem.cursorRectangle : null
    property alias verticalScrollBar: vscrollbar
    property alias horizontalScrollBar: hscrollbar
    // The width a content that follows the view's width may take: the vertical bar, while there is
    // something to scroll, lies over the content's right edge and would cover the ends of its lines.
    readonly property real availableContentWidth: Math.max(0, width - verticalBarWidth)
    // what the vertical bar takes of the view's width: a view as wide as its content adds it
    readonly property real verticalBarWidth: d.verticalBarShown ? vscrollbar.width : 0

    // Whether the bar shows is taken up after the content has followed a new width: a content
    // that wraps grows as it narrows, and a binding would read its own result.
    QtObject {
        id: d
        property bool verticalBarShown: false

        function updateVerticalBar() {
            verticalBarShown = flickableItem.contentHeight > flickableItem.height
        }
    }

    clip: true
    implicitWidth: flickableItem.contentWidth
    implicitHeight: flickableItem.contentHeight

    function isVisualChild(c) {
        if (!c)
            return false
        for (var p = c.parent; p; p = p.parent) {
            if (p === flickableItem)
                return true
        }
        return false
    }

    function forceRectVisible(p) {
        var result = true
        var x1 = flickableItem.contentX
        var x2 = flickableItem.contentX + flickableItem.width
        var left = Math.max(p.x, 0)
        var right = Math.min(p.x + p.width, contentItem.width)
        if (p.width > flickableItem.width) {
            flickableItem.contentX = left
            result = false
        } else if (left < x1) {
            flickableItem.contentX = left
        } else if (right > x2) {
            flickableItem.contentX = right - flickableItem.width
        }

        var y1 = flickableItem.contentY
        var y2 = flickableItem.contentY + flickableItem.height
        var top = Math.max(p.y, 0)
        var bottom = Math.min(p.y + p.height, contentItem.height)
        if (p.height > flickableItem.height) {
            flickableItem.contentY = top
            return false
        } else if (top < y1) {
            flickableItem.contentY = top
        } else if (bottom > y2) {
            flickableItem.contentY = bottom - flickableItem.height
        }
        return result
    }

    function forceChildVisible(c, margin) {
        return forceRectVisible(c.mapToItem(contentItem, -margin, -margin, c.width + 2 * margin,
                                            c.height + 2 * margin))
    }

    function qmltypeof(obj, className) {
        var str = obj.toString()
        return str.indexOf(className + "(") === 0 || str.indexOf(className + "_QML") === 0
    }

    function adoptContent() {
        if (contentItem) {
            contentItem.parent = flickableItem.contentItem
            contentItem.font = app.style.font
        }
    }

    onContentItemChanged: adoptContent()
    Component.onCompleted: {
        adoptContent()
        d.updateVerticalBar()
    }

    onFocusedItemChanged: {
        if (!isVisualChild(focusedItem)) {
            focusedTextItem = null
            return
        }
        if (!forceChildVisible(focusedItem, app.style.smallSpacing))
            forceChildVisible(focusedItem, 0)
        // The control style defines its own text fields, which name themselves after the style's
        // types rather than the toolkit classes.
        if (qmltypeof(focusedItem, "QQuickTextField") || qmltypeof(focusedItem, "QQuickTextArea")
                || qmltypeof(focusedItem, "TextField") || qmltypeof(focusedItem, "TextArea"))
            focusedTextItem = focusedItem
        else
            focusedTextItem = null
    }

    onFocusedTextItemCursorRectangleChanged: {
        var r = focusedTextItemCursorRectangle
        if (!focusedTextItem || !r)
            return
        var around = focusedTextItem.mapToItem(contentItem, r.x - app.style.spacing, r.y - app.style.smallSpacing,
                                               r.width + 2 * app.style.spacing, r.height + 2 * app.style.smallSpacing)
        // A field that wraps its text keeps its lines inside its own width: following its cursor
        // sideways only cuts the start off every line. Its start is kept in view instead; its cursor
        // is still followed up and down.
        if (focusedTextItem.wrapMode !== undefined && focusedTextItem.wrapMode !== TextEdit.NoWrap) {
            var start = focusedTextItem.mapToItem(contentItem, 0, 0)
            around = Qt.rect(start.x, around.y, Math.min(focusedTextItem.width, flickableItem.width), around.height)
        }
        forceRectVisible(around)
    }

    Flickable {
        id: flickableItem
        objectName: "flickableItem"
        anchors.fill: parent
        contentWidth: control.contentItem ? control.contentItem.width : 0
        contentHeight: control.contentItem ? control.contentItem.height : 0

        onContentHeightChanged: Qt.callLater(d.updateVerticalBar)
        onHeightChanged: Qt.callLater(d.updateVerticalBar)

        ScrollIndicator.vertical: ScrollIndicator {
            id: vscrollbar
            Component.onCompleted: active = true
        }
        ScrollIndicator.horizontal: ScrollIndicator {
            id: hscrollbar
            Component.onCompleted: active = true
        }
    }

    Binding {
        target: control.contentItem
        property: "font"
        value: app.style.font
        when: control.contentItem !== null
    }
}
