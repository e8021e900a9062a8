import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.Menu {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem ? contentItem.implicitWidth + leftPadding + rightPadding : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem ? contentItem.implicitHeight : 0) + topPadding + bottomPadding

    margins: 0

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        // Flickable only when the entries are taller than the whole window.
        interactive: T.ApplicationWindow.window ? contentHeight > T.ApplicationWindow.window.height : false
        clip: true
        keyNavigationWraps: false
        currentIndex: -1

        ScrollIndicator.vertical: ScrollIndicator {
        }
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit * 5
        implicitHeight: app.style.gridUnit
        color: Default.backgroundColor
        border.color: Default.frameDarkColor
    }
}
