import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "shotcolumns.js" as ShotColumns

// Totals and means of a series, or of the whole session (drawn in red), in the shown columns.
Control {
    id: control

    property var list
    property var range
    property var stat
    property bool sessionSummary: false

    readonly property var descriptor: range && range.session ? range.session.targetDescriptor : null
    readonly property bool decimals: descriptor && descriptor.scoreCalculator ? descriptor.scoreCalculator.decimals
                                                                             : false
    readonly property bool archery: descriptor ? descriptor.archery : false
    readonly property color rowColor: sessionSummary ? "red" : "black"
    // read once for the row's thirteen cells
    readonly property var columns: list.columns

    // The statistic behind each column; "D" has no total.
    readonly property var statKeys: ({
        "indexInSession": "resultInt",
        "result": "result",
        "aimingTime": "averageAimingTimeMs",
        "holdInside6aap": "averageHoldInside6aap",
        "holdInside9aap": "averageHoldInside9aap",
        "holdInside10": "averageHoldInside10",
        "holdInside10p5": "averageHoldInside10p5",
        "holdInside10aap": "averageHoldInside10aap",
        "holdInside10p5aap": "averageHoldInside10p5aap",
        "speed": "averageSpeed",
        "speed250ms": "averageSpeed250ms",
        "distanceBreachFromAAP": "averageDistanceBreachFromAAP"
    })

    function valueText(key) {
        var name = statKeys[key]
        if (!stat || !name)
            return ""
        if (key === "indexInSession")
            return stat[name].toString()
        return ShotColumns.valueText(key, stat[name], decimals, archery)
    }

    function valueColor(key) {
        return stat && ShotColumns.fullHold(key, stat[statKeys[key]]) ? "red" : rowColor
    }

    leftPadding: list.cellLeftRightPadding
    rightPadding: list.cellLeftRightPadding
    topPadding: list.cellTopBottomPadding
    bottomPadding: list.cellTopBottomPadding
    // The cells' sum, known to the list (see ShotListShotRow).
    implicitWidth: list.itemsWidth
    implicitHeight: list.summaryRowCellHeight + topPadding + bottomPadding

    contentItem: RowLayout {
        spacing: 0

        Repeater {
            // By index: a JavaScript array as a model hands every cell its column as a variant map,
            // converted into a new JavaScript object at each read of modelData.
            model: control.columns.length

            // Only its box and its text, placed as a box of the column's width centred in the cell.
            Item {
                id: cell

                readonly property var column: control.columns[index]
                readonly property real columnWidth: control.list[column.width]

                objectName: "cell_" + column.key
                visible: index < control.list.fittingColumns && app[column.flag]
                implicitWidth: columnWidth
                implicitHeight: control.list.summaryRowCellHeight
                Layout.minimumWidth: columnWidth
                Layout.fillWidth: true

                Text {
                    objectName: "value_" + cell.column.key
                    x: ShotColumns.centred(cell.width, cell.columnWidth)
                    visible: cell.column.key !== "breachDirection"
                    font: app.style.boldFont
                    text: visible ? control.valueText(cell.column.key) : ""
                    color: control.valueColor(cell.column.key)
                    horizontalAlignment: cell.column.alignment
                    width: cell.columnWidth
                }
            }
        }
    }
}
