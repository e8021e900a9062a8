import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.TextArea {
    id: control

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            background ? background.implicitWidth : 0,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             background ? background.implicitHeight : 0,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: app.style.smallSpacing

    color: enabled ? Default.textColor : Default.textDisabledLightColor
    selectionColor: Default.textSelectionColor
    selectedTextColor: color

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
        // Twice the padding, read through its two sides: reading padding itself here makes the
        // template report a binding loop on the area's implicit height.
        implicitHeight: app.style.gridUnit + control.topPadding + control.bottomPadding
        color: control.enabled ? Default.backgroundColor : Default.indicatorFrameDisabledColor
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Default.focusColor
                    : control.enabled ? Default.disabledLightColor : "transparent"
    }
}
