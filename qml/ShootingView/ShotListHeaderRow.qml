import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// The column headers of a series: one short grey label per shown column, its meaning as a tool tip.
Control {
    id: control

    property var list
    // read once for the row's thirteen cells
    readonly property var columns: list.columns

    leftPadding: list.cellLeftRightPadding
    rightPadding: list.cellLeftRightPadding
    topPadding: list.cellTopBottomPadding
    bottomPadding: list.cellTopBottomPadding
    // The cells' sum, known to the list (see ShotListShotRow).
    implicitWidth: list.itemsWidth
    implicitHeight: list.shotRowCellHeight + topPadding + bottomPadding

    contentItem: RowLayout {
        spacing: 0

        Repeater {
            // By index: a JavaScript array as a model hands every cell its column as a variant map,
            // converted into a new JavaScript object at each read of modelData.
            model: control.columns.length

            Item {
                id: cell

                readonly property var column: control.columns[index]
                readonly property real columnWidth: control.list[column.width]

                objectName: "cell_" + column.key
                visible: index < control.list.fittingColumns && app[column.flag]
                implicitWidth: columnWidth
                implicitHeight: control.list.shotRowCellHeight
                Layout.minimumWidth: columnWidth
                Layout.fillWidth: true

                Control {
                    objectName: "labelBox_" + cell.column.key
                    hoverEnabled: true
                    width: cell.columnWidth
                    // Anchored rather than placed by bindings: so placed, a right-aligned label was
                    // laid out a pixel shorter at some font sizes and its glyphs moved.
                    anchors.centerIn: parent
                    padding: 0

                    contentItem: Text {
                        objectName: "label_" + cell.column.key
                        font: app.style.smallBoldFont
                        color: "grey"
                        text: cell.column.label
                        horizontalAlignment: cell.column.alignment
                    }

                    ToolTip.text: cell.column.toolTip
                    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
                    ToolTip.timeout: app.style.tooltipTimeout
                    ToolTip.visible: hovered
                }
            }
        }
    }
}
