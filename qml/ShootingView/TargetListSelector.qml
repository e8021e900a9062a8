import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0

// The plain list of the filtered targets. The session's target is the selection: the list only
// mirrors it, and only a click or a key move by the user changes it (see TargetSelection).
ListView {
    id: root
    objectName: "targetListSelector"

    property var range

    implicitWidth: app.style.gridUnit * 20
    implicitHeight: app.style.gridUnit * 20
    model: app.filteredTargets
    clip: true
    highlightFollowsCurrentItem: false
    // An empty item on the current row keeps that row in sight.
    highlight: Item {
        x: root.currentItem ? root.currentItem.x : 0
        y: root.currentItem ? root.currentItem.y : 0
        width: root.currentItem ? root.currentItem.width : 0
        height: root.currentItem ? root.currentItem.height : 0
    }

    ScrollIndicator.vertical: ScrollIndicator {
        active: true
    }

    TargetSelection {
        id: selection
        view: root
        range: root.range
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Home:
            event.accepted = true
            selection.choose(0)
            break
        case Qt.Key_End:
            event.accepted = true
            selection.choose(model.count - 1)
            break
        case Qt.Key_Up:
            event.accepted = true
            selection.choose(currentIndex < 0 ? 0 : currentIndex - 1)
            break
        case Qt.Key_Down:
            event.accepted = true
            selection.choose(currentIndex < 0 ? 0 : currentIndex + 1)
            break
        default:
            break
        }
    }

    delegate: ItemDelegate {
        id: delegate

        property var descriptor: model.qtObject

        width: root.width
        padding: app.style.smallSpacing
        text: descriptor ? descriptor.displayName : ""
        highlighted: ListView.isCurrentItem
        focusPolicy: Qt.ClickFocus
        onClicked: selection.choose(index)
    }
}
