import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.ScrollView {
    id: control

    contentWidth: (contentItem ? contentItem.implicitWidth : 0)
                  || (contentChildren.length === 1 ? contentChildren[0].implicitWidth : -1)
    contentHeight: (contentItem ? contentItem.implicitHeight : 0)
                   || (contentChildren.length === 1 ? contentChildren[0].implicitHeight : -1)

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentHeight + topPadding + bottomPadding)

    // Each bar shows while the other does.
    ScrollBar.vertical: ScrollBar {
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: control.ScrollBar.horizontal.active
    }

    ScrollBar.horizontal: ScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: control.ScrollBar.vertical.active
    }
}
