import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.ToolSeparator {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    padding: vertical ? app.style.smallSpacing : app.style.tinySpacing
    topPadding: vertical ? app.style.tinySpacing : app.style.smallSpacing
    bottomPadding: vertical ? app.style.tinySpacing : app.style.smallSpacing

    contentItem: Rectangle {
        implicitWidth: control.vertical ? app.style.tinySpacing : app.style.gridUnit
        implicitHeight: control.vertical ? app.style.gridUnit : app.style.tinySpacing
        color: Default.separatorColor
    }
}
