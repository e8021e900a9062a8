import QtQuick 2.9
import QtQuick.Window 2.3
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.3

T.ComboBox {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    // One row high whatever the font, so combo boxes line up with the other one-line controls.
    implicitHeight: app.style.gridUnit + 2 * app.style.smallSpacing
    baselineOffset: contentItem.y + contentItem.baselineOffset

    leftPadding: control.mirrored && indicator && indicator.visible ? indicator.width : 0
    rightPadding: !control.mirrored && indicator && indicator.visible ? indicator.width : 0

    font: app.style.font

    delegate: ItemDelegate {
        width: parent ? parent.width : 0
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                               : modelData
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    // Qt's own two-way arrow picture, tinted. The picture is 40 x 28 with the arrows 19 high in its
    // middle: squeezed into a grid-unit square its strokes thinned to a grey hairline. It keeps its
    // shape and is drawn so that the arrows stand a grid unit high, but never taller than the combo
    // box: at a small font, kept at its own size, it stuck out of the box and crossed the arrows of
    // the box below.
    indicator: ColorImage {
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding + (control.availableHeight - height) / 2
        height: Math.min(control.availableHeight, app.style.gridUnit * 1.5)
        width: height * 40 / 28
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        defaultColor: "#353637"
        color: !control.editable && control.visualFocus ? Default.focusColor : Default.textColor
        source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/double-arrow.png"
        opacity: enabled ? 1 : 0.3
    }

    contentItem: T.TextField {
        leftPadding: app.style.smallSpacing
        rightPadding: app.style.smallSpacing

        text: control.editable ? control.editText : control.displayText

        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.popup ? control.popup.visible : false
        inputMethodHints: control.inputMethodHints
        validator: control.validator

        font: control.font
        color: !control.editable && control.visualFocus ? Default.focusColor : Default.textColor
        selectionColor: Default.focusColor
        selectedTextColor: Default.textLightColor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1 : 0.3

        background: Rectangle {
            visible: control.editable && !control.flat
            border.width: parent && parent.activeFocus ? 2 : 1
            border.color: parent && parent.activeFocus ? Default.focusColor : Default.indicatorFrameColor
        }
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit * 5

        color: !control.editable && control.visualFocus
               ? (control.pressed ? Default.focusPressedColor : Default.focusLightColor)
               : (control.down || (control.popup && control.popup.visible) ? Default.buttonPressedColor
                                                                             : Default.buttonColor)
        border.color: Default.focusColor
        border.width: !control.editable && control.visualFocus ? 2 : 0
        visible: !control.flat || control.down
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        topMargin: app.style.smallSpacing
        bottomMargin: app.style.smallSpacing

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // Rows exist only while the list is open.
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightRangeMode: ListView.ApplyRange
            highlightMoveDuration: 0

            Rectangle {
                z: 10
                width: parent.width
                height: parent.height
                color: "transparent"
                border.color: Default.frameLightColor
            }

            T.ScrollIndicator.vertical: ScrollIndicator {
            }
        }

        background: Rectangle {
        }
    }
}
