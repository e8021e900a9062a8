import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.Drawer {
    id: control

    parent: T.ApplicationWindow.overlay

    contentWidth: (contentItem ? contentItem.implicitWidth : 0)
                  || (contentChildren.length === 1 ? contentChildren[0].implicitWidth : 0)
    contentHeight: (contentItem ? contentItem.implicitHeight : 0)
                   || (contentChildren.length === 1 ? contentChildren[0].implicitHeight : 0)

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentHeight + topPadding + bottomPadding)

    // One pixel on the side that faces the window, whatever the edge line's thickness.
    topPadding: control.edge === Qt.BottomEdge ? 1 : 0
    leftPadding: control.edge === Qt.RightEdge ? 1 : 0
    rightPadding: control.edge === Qt.LeftEdge ? 1 : 0
    bottomPadding: control.edge === Qt.TopEdge ? 1 : 0

    enter: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }

    exit: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }

    background: Rectangle {
        Rectangle {
            readonly property bool horizontal: control.edge === Qt.LeftEdge || control.edge === Qt.RightEdge

            width: horizontal ? app.style.tinySpacing : parent.width
            height: horizontal ? parent.height : app.style.tinySpacing
            color: Default.frameDarkColor
            x: control.edge === Qt.LeftEdge ? parent.width - app.style.tinySpacing : 0
            y: control.edge === Qt.TopEdge ? parent.height - app.style.tinySpacing : 0
        }
    }
}
