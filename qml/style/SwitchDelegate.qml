import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.SwitchDelegate {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             Math.max(contentItem.implicitHeight, indicator ? indicator.implicitHeight : 0)
                             + topPadding + bottomPadding)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    padding: app.style.smallSpacing
    spacing: app.style.spacing

    indicator: SwitchIndicator {
        control: control
        x: control.text ? (control.mirrored ? control.leftPadding : control.width - width - control.rightPadding)
                        : control.leftPadding + (control.availableWidth - width) * 0.5
        y: control.topPadding + (control.availableHeight - height) * 0.5
    }

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? 0
                                                            : (control.indicator ? control.indicator.width : 0) + control.spacing
        rightPadding: control.indicator && control.mirrored ? 0
                                                            : (control.indicator ? control.indicator.width : 0) + control.spacing

        text: control.text
        font: control.font
        color: control.enabled ? Default.textDarkColor : Default.textDisabledColor
        elide: Text.ElideRight
        visible: control.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit * 5
        implicitHeight: app.style.gridUnit
        visible: control.down || control.highlighted
        color: control.down ? Default.delegatePressedColor : Default.delegateColor
    }
}
