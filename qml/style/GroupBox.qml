import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.GroupBox {
    id: control

    contentWidth: (contentItem ? contentItem.implicitWidth : 0)
                  || (contentChildren.length === 1 ? contentChildren[0].implicitWidth : 0)
    contentHeight: (contentItem ? contentItem.implicitHeight : 0)
                   || (contentChildren.length === 1 ? contentChildren[0].implicitHeight : 0)

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            label ? label.implicitWidth + leftPadding + rightPadding : 0,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentHeight + topPadding + bottomPadding)

    spacing: app.style.spacing
    padding: app.style.spacing
    // An empty title counts as absent by its width, so the frame then covers the whole box.
    topPadding: padding + (label && label.implicitWidth > 0 ? label.implicitHeight + spacing : 0)

    label: Text {
        x: control.leftPadding
        width: control.availableWidth

        text: control.title
        font: control.font
        color: control.enabled ? Default.textColor : Default.textDisabledColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    // The frame starts below the title line, so the title stands above it.
    background: Rectangle {
        y: control.topPadding - control.padding
        width: parent.width
        height: parent.height - control.topPadding + control.padding

        color: "transparent"
        border.color: Default.frameLightColor
    }
}
