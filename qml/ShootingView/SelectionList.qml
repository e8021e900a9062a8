import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// A list whose selection lives in a program object, not in the list. A view moves its own current
// row while its model fills (to -1, then to 0), so after every change that was not the user's the
// row is put back from `selection`; only a click or a key reports a new choice through chosen().
ListView {
    id: list

    property var selection: null
    property string emptyText
    property bool choosing: false

    signal chosen(var item)

    function showSelection() {
        var row = model ? model.indexOf(selection) : -1
        if (currentIndex !== row)
            currentIndex = row
    }
    function choose(row) {
        choosing = true
        currentIndex = row
        choosing = false
        chosen(model ? model.get(currentIndex) : null)
        showSelection()
    }

    clip: true
    focus: true
    highlightFollowsCurrentItem: false
    // Copies the current row's geometry, so that the view keeps the row in sight without drawing.
    highlight: Item {
        x: list.currentItem ? list.currentItem.x : 0
        y: list.currentItem ? list.currentItem.y : 0
        width: list.currentItem ? list.currentItem.width : 0
        height: list.currentItem ? list.currentItem.height : 0
    }
    ScrollIndicator.vertical: ScrollIndicator {
        active: true
    }

    onSelectionChanged: showSelection()
    onCurrentIndexChanged: {
        if (!choosing)
            showSelection()
    }
    onCountChanged: showSelection()
    onModelChanged: showSelection()
    Component.onCompleted: showSelection()

    Connections {
        target: list.model
        ignoreUnknownSignals: true
        function onRowsInserted() { list.showSelection() }
        function onRowsRemoved() { list.showSelection() }
        function onRowsMoved() { list.showSelection() }
        function onModelReset() { list.showSelection() }
        function onLayoutChanged() { list.showSelection() }
    }

    Keys.onPressed: {
        var count = model ? model.count : 0
        switch (event.key) {
        case Qt.Key_Home:
            event.accepted = true
            choose(0)
            break
        case Qt.Key_End:
            event.accepted = true
            choose(count - 1)
            break
        case Qt.Key_Up:
            event.accepted = true
            if (currentIndex > 0)
                choose(currentIndex - 1)
            else if (currentIndex < 0 && count > 0)
                choose(0)
            break
        case Qt.Key_Down:
            event.accepted = true
            if (currentIndex < count - 1)
                choose(currentIndex + 1)
            break
        }
    }

    LargeLabel {
        objectName: "emptyLabel"
        anchors.centerIn: parent
        color: "#bdbebf"
        text: list.emptyText
        visible: list.emptyText.length > 0 && (!list.model || list.model.count === 0)
    }
}
