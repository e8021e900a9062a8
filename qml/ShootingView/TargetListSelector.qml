import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0

// The plain list of the filtered targets. The session's target is the selection: the list only
// mirrors it, and only a click or a key move by the user changes it. An item view makes a row
// current by itself when its model fills or re-filters, so a handler on the delegate's highlight
// would write that row's target over the session's.
ListView {
    id: root
    objectName: "targetListSelector"

    property var range
    // Raised on every change of the rows, so that the current row follows the session's target
    // also after a re-filter that keeps the row count.
    property int modelRevision: 0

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

    function selectedTarget() {
        return root.range && root.range.session ? root.range.session.targetDescriptor : null
    }

    // The arguments only make the binding below follow the rows.
    function rowOfSelection(revision, count) {
        return model.indexOf(selectedTarget())
    }

    // Makes the current row's target the session's target (user actions only).
    function chooseCurrent() {
        if (!root.range || !root.range.session)
            return
        var target = model.get(currentIndex)
        if (target)
            root.range.session.targetDescriptor = target
    }

    function choose(index) {
        if (index < 0 || index >= model.count)
            return
        currentIndex = index
        chooseCurrent()
    }

    Binding {
        target: root
        property: "currentIndex"
        delayed: true
        value: root.rowOfSelection(root.modelRevision, root.model.count)
    }

    Connections {
        target: root.model
        function onRowsInserted() { ++root.modelRevision }
        function onRowsRemoved() { ++root.modelRevision }
        function onRowsMoved() { ++root.modelRevision }
        function onModelReset() { ++root.modelRevision }
        function onLayoutChanged() { ++root.modelRevision }
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Home:
            event.accepted = true
            choose(0)
            break
        case Qt.Key_End:
            event.accepted = true
            choose(model.count - 1)
            break
        case Qt.Key_Up:
            event.accepted = true
            choose(currentIndex < 0 ? 0 : currentIndex - 1)
            break
        case Qt.Key_Down:
            event.accepted = true
            choose(currentIndex < 0 ? 0 : currentIndex + 1)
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
        onClicked: root.choose(index)
    }
}
