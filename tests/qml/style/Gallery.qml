import QtQuick 2.9
import QtQuick.Window 2.3
import QtQuick.Controls 2.2

// Every control of the style in its states, for looking at the style and for checking that all
// of it loads without a QML warning. Popups open by themselves shortly after start.
ApplicationWindow {
    id: window
    width: 1600
    height: 1000
    visible: true
    title: "Style gallery"
    font: app.style.font

    property alias comboBox: openCombo
    property alias menu: menu
    property alias dialog: dialog
    property alias drawer: drawer
    property alias toolTipButton: toolTipButton
    property alias focusedButton: focusedButton
    readonly property bool ready: opener.ran

    header: ToolBar {
        Row {
            spacing: app.style.spacing
            ToolButton { text: "Tool" }
            ToolButton { text: "Checked"; checkable: true; checked: true }
            ToolButton { text: "Pressed"; down: true }
            ToolButton { text: "Disabled"; enabled: false }
            ToolSeparator {}
            ToolButton { text: "Highlighted"; highlighted: true }
        }
    }

    footer: TabBar {
        currentIndex: 1
        TabButton { text: "First" }
        TabButton { text: "Current" }
        TabButton { text: "Pressed"; down: true }
        TabButton { text: "Disabled"; enabled: false }
    }

    Flow {
        anchors.fill: parent
        anchors.margins: app.style.spacing
        anchors.rightMargin: drawer.width + app.style.spacing
        spacing: app.style.spacing

        GroupBox {
            title: "Buttons"
            Column {
                spacing: app.style.smallSpacing
                Button { text: "Button" }
                Button { text: "Pressed"; down: true }
                Button { text: "Checked"; checkable: true; checked: true }
                Button { text: "Highlighted"; highlighted: true }
                Button { text: "Flat"; flat: true }
                Button { text: "Disabled"; enabled: false }
                Button { text: "Disabled checked"; enabled: false; checkable: true; checked: true }
                Button { id: focusedButton; text: "Focused" }
                Button { id: toolTipButton; text: "Tool tip"; ToolTip.text: "A hint"; ToolTip.visible: opener.ran }
            }
        }

        GroupBox {
            title: "Round and delay"
            Column {
                spacing: app.style.smallSpacing
                Row {
                    spacing: app.style.smallSpacing
                    RoundButton { text: "R"; radius: width / 2 }
                    RoundButton { text: "C"; checkable: true; checked: true }
                    RoundButton { text: "D"; enabled: false }
                    RoundButton { text: "F"; flat: true }
                }
                DelayButton { text: "Delay button"; progress: 0.5 }
                DelayButton { text: "Delay at 0"; progress: 0 }
                DelayButton { text: "Disabled"; progress: 0.5; enabled: false }
                AbstractButton { width: 40; height: 10 }
            }
        }

        GroupBox {
            title: "Check, radio, switch"
            Column {
                spacing: app.style.tinySpacing
                CheckBox { text: "Unchecked" }
                CheckBox { text: "Checked"; checked: true }
                CheckBox { text: "Partially"; tristate: true; checkState: Qt.PartiallyChecked }
                CheckBox { text: "Pressed"; down: true }
                CheckBox { text: "Disabled checked"; checked: true; enabled: false }
                RadioButton { text: "Radio" }
                RadioButton { text: "Radio checked"; checked: true }
                RadioButton { text: "Disabled"; checked: true; enabled: false }
                Switch { text: "Switch" }
                Switch { text: "Switch on"; checked: true }
                Switch { text: "Disabled"; checked: true; enabled: false }
                Row {
                    LayoutMirroring.enabled: true
                    LayoutMirroring.childrenInherit: true
                    CheckBox { text: "Mirrored"; checked: true }
                    Switch { text: "Mirrored" }
                }
            }
        }

        GroupBox {
            title: "Delegates"
            Column {
                width: app.style.gridUnit * 12
                ItemDelegate { width: parent.width; text: "Item delegate" }
                ItemDelegate { width: parent.width; text: "Highlighted"; highlighted: true }
                ItemDelegate { width: parent.width; text: "Pressed"; down: true }
                ItemDelegate { width: parent.width; text: "Disabled"; enabled: false }
                SwipeDelegate { width: parent.width; text: "Swipe delegate" }
                CheckDelegate { width: parent.width; text: "Check delegate"; checked: true }
                CheckDelegate { width: parent.width; text: "Partially"; tristate: true; checkState: Qt.PartiallyChecked }
                RadioDelegate { width: parent.width; text: "Radio delegate"; checked: true }
                SwitchDelegate { width: parent.width; text: "Switch delegate"; checked: true }
                SwitchDelegate { width: parent.width; text: "Disabled"; enabled: false }
                MenuSeparator { width: parent.width }
                MenuItem { width: parent.width; text: "Menu item"; checkable: true; checked: true }
                CheckDelegate {
                    width: parent.width
                    text: "Mirrored"
                    checked: true
                    LayoutMirroring.enabled: true
                }
            }
        }

        GroupBox {
            title: "Sliders and ranges"
            Column {
                spacing: app.style.smallSpacing
                Slider { value: 0.3 }
                Slider { value: 0.7; enabled: false }
                RangeSlider { first.value: 0.2; second.value: 0.8 }
                Row {
                    spacing: app.style.spacing
                    Slider { orientation: Qt.Vertical; value: 0.4 }
                    RangeSlider { orientation: Qt.Vertical; first.value: 0.2; second.value: 0.7 }
                    Dial { value: 0.6 }
                    Dial { value: 0.3; enabled: false }
                    Tumbler { model: 10 }
                }
                ProgressBar { value: 0.4 }
                ProgressBar { indeterminate: true }
                ProgressBar { value: 0.4; LayoutMirroring.enabled: true }
                Row {
                    spacing: app.style.spacing
                    BusyIndicator { running: true }
                    PageIndicator { count: 5; currentIndex: 2 }
                }
            }
        }

        GroupBox {
            title: "Inputs"
            Column {
                spacing: app.style.smallSpacing
                TextField { placeholderText: "Placeholder" }
                TextField { text: "Text field" }
                TextField { text: "Disabled"; enabled: false }
                TextArea { text: "Text area\nsecond line" }
                TextArea { text: "Disabled area"; enabled: false }
                SpinBox { value: 42 }
                SpinBox { value: 7; enabled: false }
                ComboBox { model: ["Editable", "Two"]; editable: true }
                ComboBox { model: ["Disabled"]; enabled: false }
                ComboBox { id: openCombo; model: ["First", "Second", "Third"]; currentIndex: 1 }
            }
        }

        Column {
            spacing: app.style.spacing
            Frame {
                Label { text: "Label in a frame" }
            }
            Pane {
                Label { text: "Label in a pane" }
            }
            Page {
                width: app.style.gridUnit * 10
                height: app.style.gridUnit * 5
                header: Label { text: "Page header" }
                Label { text: "Page content" }
            }
            Control {
                width: 20
                height: 20
            }
            Container {
                width: 20
                height: 20
            }
            ScrollView {
                width: app.style.gridUnit * 8
                height: app.style.gridUnit * 4
                clip: true
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                Label { text: "Scroll view\n2\n3\n4\n5\n6\n7\n8" }
            }
            ListView {
                width: app.style.gridUnit * 8
                height: app.style.gridUnit * 3
                clip: true
                model: 20
                delegate: Label { text: "Row " + index }
                ScrollIndicator.vertical: ScrollIndicator { active: true }
            }
            StackView {
                width: app.style.gridUnit * 8
                height: app.style.gridUnit * 2
                initialItem: Label { text: "Stack view" }
            }
            SwipeView {
                clip: true
                width: app.style.gridUnit * 8
                height: app.style.gridUnit * 2
                Label { text: "Swipe view" }
                Label { text: "Second page" }
            }
            ButtonGroup { buttons: [] }
        }
    }

    Menu {
        id: menu
        x: 300
        y: 640
        MenuItem { text: "Menu item" }
        MenuItem { text: "Checkable"; checkable: true; checked: true }
        MenuSeparator {}
        MenuItem { text: "Disabled"; enabled: false }
    }

    Dialog {
        id: dialog
        x: 700
        y: 640
        modal: false
        closePolicy: Popup.NoAutoClose
        title: "Dialog title"
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label { text: "Dialog content" }
    }

    Popup {
        x: 1000
        y: 640
        closePolicy: Popup.NoAutoClose
        visible: opener.ran
        Label { text: "Plain popup" }
    }

    Drawer {
        id: drawer
        edge: Qt.RightEdge
        width: app.style.gridUnit * 10
        height: window.height
        modal: false
        interactive: false
        Label { text: "Drawer" }
    }

    Timer {
        id: opener
        property bool ran: false
        interval: 100
        running: true
        onTriggered: {
            openCombo.popup.open()
            menu.open()
            dialog.open()
            drawer.open()
            // Menus take the focus when they open; the focused button gets it back afterwards.
            focusedButton.forceActiveFocus(Qt.TabFocusReason)
            ran = true
        }
    }
}
