import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.Popup {
    id: control

    contentWidth: (contentItem ? contentItem.implicitWidth : 0)
                  || (contentChildren.length === 1 ? contentChildren[0].implicitWidth : 0)
    contentHeight: (contentItem ? contentItem.implicitHeight : 0)
                   || (contentChildren.length === 1 ? contentChildren[0].implicitHeight : 0)

    // An empty popup takes the background's size and ignores its paddings.
    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentWidth > 0 ? contentWidth + leftPadding + rightPadding : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentHeight > 0 ? contentHeight + topPadding + bottomPadding : 0)

    padding: app.style.spacing

    background: Rectangle {
        border.color: Default.frameDarkColor
    }
}
