import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.TextField {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            placeholderText ? placeholder.implicitWidth + leftPadding + rightPadding : 0)
                   || contentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             background ? background.implicitHeight : 0,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: app.style.smallSpacing

    color: enabled ? Default.textColor : Default.textDisabledColor
    selectionColor: Default.textSelectionColor
    selectedTextColor: color
    verticalAlignment: TextInput.AlignVCenter

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: enabled ? Default.textPlaceholderColor : Default.textDisabledColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        // A centred text puts the cursor where the hint would be, so focus hides it there.
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit * 8
        implicitHeight: app.style.gridUnit
        color: control.enabled ? Default.backgroundColor : Default.indicatorFrameDisabledColor
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Default.focusColor
                    : control.enabled ? Default.disabledLightColor : "transparent"
    }
}
