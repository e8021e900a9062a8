import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"

// The picture buttons and the flat tab button: their look by state, the tooltip rule, and the
// drop-downs that build their content afresh at each opening.
KqTestCase {
    id: testCase
    name: "SharedButtons"
    width: 600
    height: 400
    visible: true

    Component {
        id: imageButton
        ImageToolButton {
            x: 20
            y: 20
            source: "qrc:/images/ic_report_48px.svg"
        }
    }
    Component {
        id: tabButton
        MyTabButton {
            x: 20
            y: 20
            text: "Tab"
        }
    }
    Component {
        id: colorButton
        ColorButton {
            x: 20
            y: 20
            text: "Trace 0.3 sec before shot"
            color: "#0000ff"
        }
    }
    Component {
        id: counted
        Rectangle {
            implicitWidth: 80
            implicitHeight: 40
            Component.onCompleted: testCase.built++
        }
    }
    Component {
        id: popupButton
        ButtonWithPopup {
            x: 20
            y: 20
            text: "Choose"
            popupComponent: counted
        }
    }
    Component {
        id: imagePopupButton
        ImageToolButtonWithPopup {
            x: 20
            y: 20
            source: "qrc:/images/ic_report_48px.svg"
            popupComponent: counted
        }
    }
    Component {
        id: iconComponent
        Icon {
        }
    }
    Component {
        id: enumBox
        EnumComboBox {
        }
    }
    Component {
        id: focusWindow
        ApplicationWindow {
            width: 300
            height: 200
            visible: true
            property alias first: first
            property alias second: second
            property alias spy: spy
            Column {
                Button {
                    id: first
                    text: "First"
                }
                Button {
                    id: second
                    text: "Second, wider"
                }
            }
            FocusSpy {
                id: spy
            }
        }
    }
    ListModel {
        id: modes
        ListElement { key: "ShootingViewMode"; value: 0 }
        ListElement { key: "SettingsEditorMode"; value: 1 }
        ListElement { key: "AboutMode"; value: 2 }
    }

    property int built: 0

    function test_imageButtonLook_data() {
        return [
            { tag: "enabled", enabled: true, checked: false, image: 1.0, background: false },
            { tag: "disabled", enabled: false, checked: false, image: 0.3, background: false },
            { tag: "disabled but checked", enabled: false, checked: true, image: 1.0, background: false },
            { tag: "checked", enabled: true, checked: true, image: 1.0, background: true, opacity: 0.5,
              color: Qt.darker("#33333333", 1.5) }
        ]
    }

    function test_imageButtonLook(data) {
        var b = createTemporaryObject(imageButton, testCase, { enabled: data.enabled, checkable: true,
                                                               checked: data.checked })
        compare(b.contentItem.children[0].opacity, data.image)
        compare(b.background.visible, data.background)
        if (data.background) {
            compare(b.background.opacity, data.opacity)
            verify(Qt.colorEqual(b.background.color, data.color))
        }
        compare(b.implicitWidth, app.style.iconSize)
        compare(b.implicitHeight, app.style.iconSize)
    }

    function test_imageButtonPressedAndFocused() {
        var b = createTemporaryObject(imageButton, testCase, { checkable: true, checked: true })
        mousePress(b)
        compare(b.background.opacity, 1.0)
        verify(Qt.colorEqual(b.background.color, Qt.darker("#33333333", 1.5)))
        mouseRelease(b)
        var w = testCase.Window.window
        w.requestActivate()
        tryCompare(w, "active", true)
        var f = createTemporaryObject(imageButton, testCase, { x: 100 })
        f.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(f, "visualFocus", true)
        verify(Qt.colorEqual(f.background.color, "#f0f6ff"))
        compare(f.background.opacity, 1.0)
        compare(f.background.visible, true)
        keyPress(Qt.Key_Space)
        verify(Qt.colorEqual(f.background.color, "#cce0ff"))
        keyRelease(Qt.Key_Space)
    }

    function test_tooltipNeedsText() {
        var b = createTemporaryObject(imageButton, testCase)
        compare(b.hoverEnabled, false)
        b.text = "Hint"
        compare(b.hoverEnabled, true)
        compare(b.ToolTip.text, "Hint")
        compare(b.ToolTip.timeout, app.style.tooltipTimeout)
    }

    function test_tabButtonLook_data() {
        return [
            { tag: "unchecked", enabled: true, checked: false, opacity: 0, text: "#26282a" },
            { tag: "checked", enabled: true, checked: true, opacity: 0.5, text: "#26282a" },
            { tag: "disabled and checked", enabled: false, checked: true, opacity: 0, text: "#c2c2c2" }
        ]
    }

    function test_tabButtonLook(data) {
        var b = createTemporaryObject(tabButton, testCase, { enabled: data.enabled, checked: data.checked })
        compare(b.background.opacity, data.opacity)
        verify(Qt.colorEqual(b.contentItem.color, data.text))
        compare(b.background.implicitHeight, 40)
    }

    function test_dropDown_data() {
        return [
            { tag: "button", component: popupButton },
            { tag: "picture button", component: imagePopupButton }
        ]
    }

    function test_dropDown(data) {
        built = 0
        var b = createTemporaryObject(data.component, testCase)
        compare(b.popup.visible, false)
        mouseClick(b)
        tryCompare(b.popup, "opened", true)
        compare(built, 1)
        compare(b.popup.y, b.height - 1)
        mouseClick(b)
        tryCompare(b.popup, "visible", false)
        compare(b.popup.contentItem.item, null)
        mouseClick(b)
        tryCompare(b.popup, "opened", true)
        compare(built, 2)
        // Escape closes; so does a press outside the button and the popup.
        keyClick(Qt.Key_Escape)
        tryCompare(b.popup, "visible", false)
        mouseClick(b)
        tryCompare(b.popup, "opened", true)
        mouseClick(testCase, testCase.width - 5, testCase.height - 5)
        tryCompare(b.popup, "visible", false)
        compare(built, 3)
    }

    function test_popupButtonLook() {
        var b = createTemporaryObject(popupButton, testCase)
        compare(b.implicitHeight, app.style.gridUnit + 2 * app.style.smallSpacing)
        compare(b.rightPadding, b.indicator.width)
        compare(b.leftPadding, 0)
        compare(b.indicator.x, b.width - b.indicator.width)
        verify(Qt.colorEqual(b.background.color, "#e0e0e0"))
        mouseClick(b)
        tryCompare(b.popup, "opened", true)
        verify(Qt.colorEqual(b.background.color, "#d0d0d0"))
        b.popup.close()
        b.enabled = false
        compare(b.contentItem.opacity, 0.3)
        compare(b.indicator.opacity, 0.3)
    }

    // The caption elides only when the swatch leaves it too little room; the swatch keeps its size.
    function test_colorButtonCaption_data() {
        return [
            { tag: "own width", extra: 0, truncated: false },
            { tag: "wider", extra: 100, truncated: false },
            { tag: "narrower", extra: -60, truncated: true }
        ]
    }

    function test_colorButtonCaption(data) {
        var button = createTemporaryObject(colorButton, testCase)
        button.width = button.implicitWidth + data.extra
        waitForRendering(button)
        var caption = findChild(button, "caption")
        var swatch = findChild(button, "swatch")
        compare(caption.truncated, data.truncated)
        compare(swatch.width, 2 * caption.implicitHeight)
        fuzzyCompare(swatch.mapToItem(button, swatch.width, 0).x, button.width - button.rightPadding, 1)
    }

    function test_icon() {
        var icon = createTemporaryObject(iconComponent, testCase)
        compare(icon.implicitWidth, 0)
        compare(icon.implicitHeight, app.style.iconSize)
        icon.imageHeight = 24
        icon.source = "qrc:/images/ic_fullscreen_48px.svg"
        compare(icon.children[0].sourceSize.height, 24 * app.style.devicePixelRatio)
        compare(icon.implicitHeight, 24)
        tryCompare(icon, "implicitWidth", 24)
    }

    function test_enumComboBox_data() {
        return [
            { tag: "keys", translations: undefined, value: 1, index: 1, texts: ["ShootingViewMode", "SettingsEditorMode", "AboutMode"] },
            { tag: "translations with gaps", translations: { ShootingViewMode: "Shooting", AboutMode: "" }, value: 2,
              index: 2, texts: ["Shooting", "SettingsEditorMode", "AboutMode"] },
            { tag: "value not in the model", translations: undefined, value: 7, index: -1,
              texts: ["ShootingViewMode", "SettingsEditorMode", "AboutMode"] }
        ]
    }

    function test_enumComboBox(data) {
        var box = createTemporaryObject(enumBox, testCase, { enumModel: modes, enumTranslations: data.translations,
                                                             currentEnumValue: data.value })
        compare(box.model, data.texts)
        compare(box.currentIndex, data.index)
        compare(box.currentEnumValue, data.value)
        box.currentIndex = 0
        compare(box.currentEnumValue, 0)
        compare(box.currentIndex, 0)
    }

    function test_focusSpyFollowsTheFocus() {
        var w = createTemporaryObject(focusWindow, testCase)
        w.requestActivate()
        tryCompare(w, "active", true)
        w.first.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(w.spy, "focusedItem", w.first)
        var frame = findChild(w.first, "focusFrame")
        verify(frame)
        compare(frame.parent, w.first)
        compare([frame.width, frame.height], [w.first.width, w.first.height])
        compare(frame.visible, true)
        verify(Qt.colorEqual(frame.border.color, "red"))
        keyClick(Qt.Key_Tab)
        tryCompare(w.spy, "focusedItem", w.second)
        compare(frame.parent, w.second)
        compare(frame.width, w.second.width)
    }
}
