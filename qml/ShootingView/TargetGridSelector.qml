import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import Kavri 1.0

// The filtered targets as a grid of their pictures. The session's target is the selection: the
// grid only mirrors it, and only a click or a key move by the user changes it (an item view
// makes a cell current by itself when its model fills or re-filters).
GridView {
    id: root
    objectName: "targetGridSelector"

    property var range
    property real desiredCellWidth: app.style.gridUnit * app.style.targetGridCellWidth
    property real minCellSize: app.style.gridUnit * 7
    // Square cells that fill the width with the column count nearest to the desired width, never
    // below the minimum (a narrower view clips the single column).
    property real cellSize: {
        var columns = Math.max(1, Math.floor(width / desiredCellWidth + 0.5))
        return Math.max(minCellSize, width / columns)
    }

    implicitWidth: app.style.gridUnit * 20
    implicitHeight: app.style.gridUnit * 20
    cellWidth: cellSize
    cellHeight: cellSize
    model: app.filteredTargets
    clip: true
    highlightFollowsCurrentItem: false
    // The empty highlight copies the current cell so that the view keeps that cell in sight. It
    // follows after the current event: the view scrolls to it, which may move the cells, the
    // current one too, while the copy is still being written.
    highlight: Item {
        id: mark
        Binding {
            target: mark
            property: "x"
            value: root.currentItem ? root.currentItem.x : 0
            delayed: true
        }
        Binding {
            target: mark
            property: "y"
            value: root.currentItem ? root.currentItem.y : 0
            delayed: true
        }
        Binding {
            target: mark
            property: "width"
            value: root.currentItem ? root.currentItem.width : 0
            delayed: true
        }
        Binding {
            target: mark
            property: "height"
            value: root.currentItem ? root.currentItem.height : 0
            delayed: true
        }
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
        var before = currentIndex
        switch (event.key) {
        case Qt.Key_Home:
            event.accepted = true
            selection.choose(0)
            return
        case Qt.Key_End:
            event.accepted = true
            selection.choose(model.count - 1)
            return
        case Qt.Key_Left:
            if (before < 0) { selection.choose(0); event.accepted = true; return }
            moveCurrentIndexLeft()
            break
        case Qt.Key_Right:
            if (before < 0) { selection.choose(0); event.accepted = true; return }
            moveCurrentIndexRight()
            break
        case Qt.Key_Up:
            if (before < 0) { selection.choose(0); event.accepted = true; return }
            moveCurrentIndexUp()
            break
        case Qt.Key_Down:
            if (before < 0) { selection.choose(0); event.accepted = true; return }
            moveCurrentIndexDown()
            break
        default:
            return
        }
        event.accepted = true
        if (currentIndex !== before)
            selection.chooseCurrent()
    }

    delegate: ItemDelegate {
        id: delegate

        property var descriptor: model.qtObject
        readonly property var face: descriptor && descriptor.printoutUuid !== ""
                                    ? app.targetManager.findByUuid(descriptor.printoutUuid) : null

        width: GridView.view.cellWidth
        height: GridView.view.cellHeight
        padding: 0
        highlighted: GridView.isCurrentItem
        focusPolicy: Qt.ClickFocus
        onClicked: selection.choose(index)

        background: Rectangle {
            visible: delegate.down || delegate.highlighted || delegate.visualFocus
            color: delegate.visualFocus ? (delegate.pressed ? Default.focusPressedColor : Default.delegateFocusColor)
                                        : (delegate.down ? Default.delegatePressedColor : Default.delegateColor)
        }

        contentItem: Item {
            Target {
                objectName: "cellTarget"
                anchors.fill: parent
                interactive: false
                descriptor: delegate.face ? delegate.face : delegate.descriptor
            }
            Text {
                objectName: "cellName"
                anchors.fill: parent
                anchors.margins: app.style.spacing
                text: delegate.descriptor ? delegate.descriptor.displayName : ""
                font: app.style.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: delegate.hovered || delegate.highlighted ? 10 : 3
                color: app.style.colors.targetWhite
                style: Text.Outline
                styleColor: app.style.colors.targetBlack
            }
        }
    }
}
