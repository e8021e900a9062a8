import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0

// Sizes, parts and placement of popups, dialogs, button boxes, drawers and tool tips.
KqTestCase {
    id: testCase
    name: "Popups"
    width: 600
    height: 500
    visible: true

    Component {
        id: box
        Item {
            implicitWidth: 100
            implicitHeight: 30
        }
    }
    Component {
        id: popupOne
        Popup {
            Item {
                implicitWidth: 100
                implicitHeight: 30
            }
        }
    }
    Component {
        id: popupTwo
        Popup {
            Item {
                implicitWidth: 100
                implicitHeight: 30
            }
            Item {
                implicitWidth: 100
                implicitHeight: 30
            }
        }
    }
    Component {
        id: dialog
        Dialog {
            Item {
                implicitWidth: 100
                implicitHeight: 30
            }
        }
    }
    Component {
        id: buttonBox
        DialogButtonBox {
            width: 300
        }
    }
    Component {
        id: drawer
        Drawer {}
    }
    Component {
        id: tipHost
        Rectangle {
            x: 100
            y: 200
            width: 200
            height: 40
            property alias tip: tip
            ToolTip {
                id: tip
                text: "hint"
            }
        }
    }

    function test_popupContent_data() {
        return [
            { tag: "one child", component: popupOne, width: 100 + 2 * app.style.spacing, height: 30 + 2 * app.style.spacing },
            // Without a content size the paddings are not counted either.
            { tag: "two children", component: popupTwo, width: 0, height: 0 }
        ]
    }

    function test_popupContent(data) {
        var p = createTemporaryObject(data.component, testCase)
        compare(p.implicitWidth, data.width)
        compare(p.implicitHeight, data.height)
        compare(String(p.background.border.color), String(Default.frameDarkColor))
    }

    function test_dialogParts_data() {
        return [
            { tag: "title and buttons", title: "Title", buttons: Dialog.Ok },
            { tag: "no title", title: "", buttons: Dialog.Ok },
            { tag: "no buttons", title: "Title", buttons: Dialog.NoButton },
            { tag: "bare", title: "", buttons: Dialog.NoButton }
        ]
    }

    function test_dialogParts(data) {
        var d = createTemporaryObject(dialog, testCase, { title: data.title, standardButtons: data.buttons })
        d.open()
        tryCompare(d, "opened", true)
        compare(d.header.visible, data.title !== "")
        compare(d.footer.visible, data.buttons !== Dialog.NoButton)
        compare(d.header.font.bold, true)
        var h = d.header.visible ? d.header.implicitHeight + d.spacing : 0
        var f = d.footer.visible ? d.footer.implicitHeight + d.spacing : 0
        compare(d.implicitHeight, h + f + 30 + 2 * app.style.smallSpacing)
        compare(d.padding, app.style.smallSpacing)
        d.close()
    }

    function test_buttonBox_data() {
        return [
            { tag: "one button", buttons: DialogButtonBox.Ok, count: 1 },
            { tag: "two buttons", buttons: DialogButtonBox.Ok | DialogButtonBox.Cancel, count: 2 }
        ]
    }

    function test_buttonBox(data) {
        var b = createTemporaryObject(buttonBox, testCase, { standardButtons: data.buttons })
        compare(b.count, data.count)
        compare(b.spacing, app.style.tinySpacing)
        compare(b.padding, app.style.smallSpacing)
        compare(b.contentItem.implicitHeight, app.style.gridUnit)
        if (data.count === 1) {
            // A lone button sits at the right at half the available width.
            compare(b.alignment, Qt.AlignRight)
            var button = b.itemAt(0)
            compare(button.width, b.availableWidth / 2)
        } else {
            compare(b.alignment, 0)
        }
    }

    function test_drawerEdges_data() {
        return [
            { tag: "left", edge: Qt.LeftEdge, paddings: [0, 0, 1, 0], horizontal: true },
            { tag: "right", edge: Qt.RightEdge, paddings: [0, 1, 0, 0], horizontal: true },
            { tag: "top", edge: Qt.TopEdge, paddings: [0, 0, 0, 1], horizontal: false },
            { tag: "bottom", edge: Qt.BottomEdge, paddings: [1, 0, 0, 0], horizontal: false }
        ]
    }

    function test_drawerEdges(data) {
        var d = createTemporaryObject(drawer, testCase, { edge: data.edge, width: 100, height: 80 })
        compare([d.topPadding, d.leftPadding, d.rightPadding, d.bottomPadding], data.paddings)
        var line = d.background.children[0]
        compare(line.horizontal, data.horizontal)
        d.background.width = 100
        d.background.height = 80
        var t = app.style.tinySpacing
        compare([line.width, line.height], data.horizontal ? [t, 80] : [100, t])
        compare(line.x, data.edge === Qt.LeftEdge ? 100 - t : 0)
        compare(line.y, data.edge === Qt.TopEdge ? 80 - t : 0)
        compare(String(line.color), String(Default.frameDarkColor))
    }

    function test_toolTipClosePolicy_data() {
        return [
            { tag: "escape", action: "escape", open: false },
            { tag: "press outside", action: "outside", open: false },
            { tag: "press on the parent", action: "parent", open: true }
        ]
    }

    function test_toolTipClosePolicy(data) {
        var host = createTemporaryObject(tipHost, testCase)
        host.tip.open()
        tryCompare(host.tip, "opened", true)
        compare(host.tip.x, (200 - host.tip.implicitWidth) / 2)
        compare(host.tip.y, -host.tip.implicitHeight - app.style.smallSpacing / 2)
        if (data.action === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.action === "outside")
            mouseClick(testCase, 550, 450)
        else
            mouseClick(host, 5, 5)
        if (data.open)
            compare(host.tip.visible, true)
        else
            tryCompare(host.tip, "visible", false)
        host.tip.close()
    }

    function test_toolTipWithoutParent() {
        var tip = createTemporaryObject(Qt.createComponent("ToolTipAlone.qml"), testCase)
        compare(tip.x, 0)
    }
}
