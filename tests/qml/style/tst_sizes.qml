import QtQuick 2.9
import QtQuick.Controls 2.2
import KavriTest 1.0
import "tokens.js" as Tokens

// Sizes and paddings of the controls under each token set. Every control is created before its
// token set is put in place, so each row also shows that a token change resizes live controls.
KqTestCase {
    id: testCase
    name: "Sizes"
    width: 600
    height: 600
    visible: true

    Component {
        id: button
        Button { text: "Go" }
    }
    Component {
        id: delayButton
        DelayButton { text: "Go" }
    }
    Component {
        id: paneWithChild
        Pane {
            Item {
                implicitWidth: 100
                implicitHeight: 30
            }
        }
    }
    Component {
        id: comboBox
        ComboBox { model: ["a", "b"] }
    }
    Component {
        id: spinBox
        SpinBox {}
    }
    Component {
        id: textField
        TextField {}
    }
    Component {
        id: textArea
        TextArea {}
    }
    Component {
        id: menuSeparator
        MenuSeparator {}
    }
    Component {
        id: toolSeparator
        ToolSeparator {}
    }
    Component {
        id: groupBox
        GroupBox {
            Item {
                implicitWidth: 10
                implicitHeight: 10
            }
        }
    }
    Component {
        id: scrollBar
        ScrollBar {}
    }
    Component {
        id: scrollIndicator
        ScrollIndicator {}
    }
    Component {
        id: slider
        Slider {}
    }
    Component {
        id: busyIndicator
        BusyIndicator {}
    }
    Component {
        id: progressBar
        ProgressBar {}
    }
    Component {
        id: toolBar
        ToolBar {}
    }
    Component {
        id: itemDelegate
        ItemDelegate {}
    }
    Component {
        id: dial
        Dial {}
    }
    Component {
        id: tumbler
        Tumbler {}
    }
    Component {
        id: parentWithToolTip
        Item {
            width: 200
            height: 40
            property alias tip: tip
            ToolTip {
                id: tip
                implicitWidth: 100
                text: "hint"
            }
        }
    }

    function cleanup() {
        Tokens.apply(app.style, Tokens.byTag("M 16"))
        verifyNoWarnings()
    }

    function create(component) {
        var control = createTemporaryObject(component, testCase)
        verify(control)
        return control
    }

    function test_pushButtons_data() {
        return Tokens.crossed([{ tag: "Button", component: button }, { tag: "DelayButton", component: delayButton }])
    }

    function test_pushButtons(data) {
        var control = create(data.component)
        var t = data.tokens
        Tokens.apply(app.style, t)
        compare(control.leftPadding, 2 * t.smallSpacing)
        compare(control.rightPadding, 2 * t.smallSpacing)
        compare(control.topPadding, t.smallSpacing)
        compare(control.bottomPadding, t.smallSpacing)
        verify(control.implicitWidth >= 5 * t.gridUnit)
        verify(control.implicitHeight >= t.gridUnit)
        compare(control.background.implicitWidth, 5 * t.gridUnit)
        compare(control.background.implicitHeight, t.gridUnit)
        compare(control.implicitHeight, Math.max(t.gridUnit, control.contentItem.implicitHeight + 2 * t.smallSpacing))
        compare(control.contentItem.x, 2 * t.smallSpacing)
        compare(control.contentItem.y, t.smallSpacing)
    }

    function test_buttonPaddingOverride() {
        // A screen's own padding replaces the style's; the sides still add smallSpacing to it.
        var control = createTemporaryObject(button, testCase, { padding: 10 })
        compare(control.leftPadding, 10 + app.style.smallSpacing)
        compare(control.topPadding, 10)
    }

    function test_pane_data() {
        return Tokens.crossed([{ tag: "Pane" }])
    }

    function test_pane(data) {
        var control = create(paneWithChild)
        Tokens.apply(app.style, data.tokens)
        compare(control.implicitWidth, 100 + 2 * data.tokens.spacing)
        compare(control.implicitHeight, 30 + 2 * data.tokens.spacing)
    }

    function test_inputs_data() {
        return Tokens.crossed([{ tag: "inputs" }])
    }

    function test_inputs(data) {
        var t = data.tokens
        var combo = create(comboBox)
        var spin = create(spinBox)
        var field = create(textField)
        var area = create(textArea)
        Tokens.apply(app.style, t)

        // The combo box is one row high whatever its font or content.
        compare(combo.implicitHeight, t.gridUnit + 2 * t.smallSpacing)
        verify(combo.implicitWidth >= 5 * t.gridUnit)
        // The arrow keeps its picture's shape (40 x 28) and stays within the box's height.
        fuzzyCompare(combo.indicator.width, combo.indicator.height * 40 / 28, 1e-6)
        verify(combo.indicator.height <= combo.implicitHeight)
        compare(combo.rightPadding, combo.indicator.width)
        compare(combo.leftPadding, 0)

        compare(spin.up.indicator.implicitWidth, 1.5 * t.gridUnit)
        compare(spin.down.indicator.implicitWidth, 1.5 * t.gridUnit)
        verify(spin.implicitWidth >= 5 * t.gridUnit)
        verify(spin.implicitWidth >= spin.contentItem.implicitWidth + 2 * t.smallSpacing + 3 * t.gridUnit)
        verify(spin.implicitHeight >= 1.5 * t.gridUnit)
        compare(spin.leftPadding, t.smallSpacing + spin.down.indicator.width)
        compare(spin.rightPadding, t.smallSpacing + spin.up.indicator.width)

        compare(field.padding, t.smallSpacing)
        verify(field.implicitWidth >= 8 * t.gridUnit)
        verify(field.implicitHeight >= t.gridUnit)
        verify(area.implicitWidth >= 8 * t.gridUnit)
        verify(area.implicitHeight >= t.gridUnit + 2 * t.smallSpacing)
    }

    function test_separators_data() {
        return Tokens.crossed([{ tag: "separators" }])
    }

    function test_separators(data) {
        var t = data.tokens
        var menu = create(menuSeparator)
        var vertical = create(toolSeparator)
        var horizontal = createTemporaryObject(toolSeparator, testCase, { orientation: Qt.Horizontal })
        Tokens.apply(app.style, t)
        compare(menu.implicitWidth, 5 * t.gridUnit + 4 * t.tinySpacing)
        compare(menu.implicitHeight, t.tinySpacing + 12 * t.tinySpacing)
        compare(vertical.implicitWidth, t.tinySpacing + 2 * t.smallSpacing)
        compare(vertical.implicitHeight, t.gridUnit + 2 * t.tinySpacing)
        compare(horizontal.implicitWidth, t.gridUnit + 2 * t.tinySpacing)
        compare(horizontal.implicitHeight, t.tinySpacing + 2 * t.smallSpacing)
    }

    function test_separatorsAtSixteen() {
        // The worked figures at grid unit 16.
        var menu = create(menuSeparator)
        var vertical = create(toolSeparator)
        var horizontal = createTemporaryObject(toolSeparator, testCase, { orientation: Qt.Horizontal })
        compare([menu.implicitWidth, menu.implicitHeight], [84, 13])
        compare([vertical.implicitWidth, vertical.implicitHeight], [9, 18])
        compare([horizontal.implicitWidth, horizontal.implicitHeight], [18, 9])
    }

    function test_groupBox_data() {
        return Tokens.crossed([{ tag: "titled", title: "Title" }, { tag: "untitled", title: "" }])
    }

    function test_groupBox(data) {
        var t = data.tokens
        var control = createTemporaryObject(groupBox, testCase, { title: data.title })
        Tokens.apply(app.style, t)
        // The title stands above the frame: one title height and one spacing below the top.
        var titleBlock = data.title ? control.label.implicitHeight + t.spacing : 0
        compare(control.topPadding, t.spacing + titleBlock)
        compare(control.background.y, titleBlock)
        compare(control.background.height, control.height - titleBlock)
        compare(control.contentItem.y, titleBlock + t.spacing)
        compare(control.implicitHeight, 10 + 2 * t.spacing + titleBlock)
        verify(control.implicitWidth >= control.label.implicitWidth + 2 * t.spacing)
    }

    function test_thinLines_data() {
        return Tokens.crossed([{ tag: "lines" }])
    }

    function test_thinLines(data) {
        var t = data.tokens
        var bar = create(scrollBar)
        var passiveBar = createTemporaryObject(scrollBar, testCase, { interactive: false })
        var indicator = create(scrollIndicator)
        Tokens.apply(app.style, t)
        compare(bar.implicitWidth, t.smallSpacing + 4)
        compare(passiveBar.implicitWidth, t.lineWidth + 4)
        compare(indicator.implicitWidth, t.lineWidth + 4)
        compare(indicator.implicitHeight, t.lineWidth + 4)
    }

    function test_sliderAndIndicators_data() {
        return Tokens.crossed([{ tag: "ranges" }])
    }

    function test_sliderAndIndicators(data) {
        var t = data.tokens
        var horizontal = create(slider)
        var vertical = createTemporaryObject(slider, testCase, { orientation: Qt.Vertical })
        var busy = create(busyIndicator)
        var progress = create(progressBar)
        var bar = create(toolBar)
        var row = create(itemDelegate)
        var ring = create(dial)
        var drum = create(tumbler)
        Tokens.apply(app.style, t)
        // The track's length is not padded; the handle's thickness is.
        compare([horizontal.implicitWidth, horizontal.implicitHeight], [10 * t.gridUnit, t.gridUnit + 2 * t.smallSpacing])
        compare([vertical.implicitWidth, vertical.implicitHeight], [t.gridUnit + 2 * t.smallSpacing, 10 * t.gridUnit])
        compare([busy.implicitWidth, busy.implicitHeight], [t.gridUnit + 2 * t.spacing, t.gridUnit + 2 * t.spacing])
        compare([progress.implicitWidth, progress.implicitHeight], [5 * t.gridUnit, t.spacing])
        compare(bar.implicitHeight, t.gridUnit)
        compare([row.implicitWidth, row.implicitHeight], [5 * t.gridUnit, Math.max(t.gridUnit, row.contentItem.implicitHeight + 2 * t.smallSpacing)])
        compare([ring.implicitWidth, ring.implicitHeight], [5 * t.gridUnit, 5 * t.gridUnit])
        compare([ring.handle.width, ring.handle.height], [t.gridUnit * 0.5, t.gridUnit / 3])
        compare([drum.implicitWidth, drum.implicitHeight], [2 * t.gridUnit, 5 * t.gridUnit])
    }

    function test_toolTip_data() {
        return Tokens.crossed([{ tag: "tip" }])
    }

    function test_toolTip(data) {
        // Far enough from the window's edges that the tip needs no moving to fit.
        var host = createTemporaryObject(parentWithToolTip, testCase, { x: 100, y: 200 })
        Tokens.apply(app.style, data.tokens)
        host.tip.open()
        tryCompare(host.tip, "opened", true)
        // Centred over the parent, its bottom edge half a small spacing above the parent's top.
        compare(host.tip.x, 50)
        compare(host.tip.y + host.tip.height, -data.tokens.smallSpacing / 2)
        compare(host.tip.margins, data.tokens.smallSpacing)
        host.tip.close()
    }

    function test_fontOfSameHeightResizesNothing() {
        // A new font that leaves every token as it was: the controls sized by tokens alone keep
        // their sizes, while the controls that bind the font take it.
        var combo = create(comboBox)
        var horizontal = create(slider)
        var bar = create(toolBar)
        var sizes = [combo.implicitHeight, horizontal.implicitWidth, horizontal.implicitHeight, bar.implicitHeight]
        var font = Qt.font({ family: app.style.font.family, pointSize: app.style.font.pointSize, italic: true })
        var oldFont = app.style.font
        app.style.font = font
        compare(combo.font.italic, true)
        compare([combo.implicitHeight, horizontal.implicitWidth, horizontal.implicitHeight, bar.implicitHeight], sizes)
        app.style.font = oldFont
    }
}
