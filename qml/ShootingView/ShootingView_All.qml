import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// Every window in a grid of equal cells, filled row by row in the order of creation.
Pane {
    id: root

    // Columns by window count; beyond the table the grid keeps four.
    readonly property var columnTable: [1, 1, 2, 3, 2, 3, 3, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4]

    function columnsFor(count) {
        return count >= 0 && count < columnTable.length ? columnTable[count] : 4
    }

    function viewOf(range) {
        for (var i = 0; i < views.count; ++i) {
            if (views.itemAt(i).range === range)
                return views.itemAt(i)
        }
        return null
    }

    padding: 0

    contentItem: GridLayout {
        objectName: "rangeGrid"
        rowSpacing: app.style.smallSpacing
        columnSpacing: app.style.smallSpacing
        columns: root.columnsFor(app.ranges.count)

        Repeater {
            id: views
            model: app.ranges

            RangeView {
                range: model.qtObject
                implicitWidth: 100
                implicitHeight: 100
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
