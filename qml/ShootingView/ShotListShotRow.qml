import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "shotcolumns.js" as ShotColumns

// One shot's values in the shown columns. A click selects the shot for the whole window, a double
// click selects it and starts, pauses or resumes the replay of its trace.
ItemDelegate {
    id: control

    property var list
    property var range
    property var shot

    readonly property var descriptor: range && range.session ? range.session.targetDescriptor : null
    readonly property bool decimals: descriptor && descriptor.scoreCalculator ? descriptor.scoreCalculator.decimals
                                                                             : false
    readonly property bool archery: descriptor ? descriptor.archery : false
    // read once for the row's thirteen cells
    readonly property var columns: list.columns
    property Item directionCell: null

    function valueText(key) {
        if (!shot)
            return ""
        if (key === "indexInSession")
            return (shot.indexInSession + 1).toString()
        return ShotColumns.valueText(key, shot[key], decimals, archery)
    }

    function valueColor(key) {
        return shot && ShotColumns.fullHold(key, shot[key]) ? "red" : "black"
    }

    leftPadding: list.cellLeftRightPadding
    rightPadding: list.cellLeftRightPadding
    topPadding: list.cellTopBottomPadding
    bottomPadding: list.cellTopBottomPadding
    // The cells' sum, known to the list: read from the row's layout, it would be worked out again
    // in the middle of the read whenever the font changes, and the size would loop.
    implicitWidth: Math.max(background ? background.implicitWidth : 0, list.itemsWidth)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             list.shotRowCellHeight + topPadding + bottomPadding)
    focusPolicy: Qt.ClickFocus

    onClicked: range.selectedShot = shot
    onDoubleClicked: {
        range.selectedShot = shot
        range.traceSelection.toggleReplay()
    }

    contentItem: RowLayout {
        spacing: 0

        Repeater {
            // By index: a JavaScript array as a model hands every cell its column as a variant map,
            // converted into a new JavaScript object at each read of modelData.
            model: control.columns.length
            onItemAdded: {
                if (item.direction)
                    control.directionCell = item
            }

            // A new row is made in every window at each shot, so a cell is only its box and its text:
            // the text stands where a box of the column's width centred in the cell would put it.
            Item {
                id: cell

                readonly property var column: control.columns[index]
                readonly property real columnWidth: control.list[column.width]
                readonly property bool direction: column.key === "breachDirection"

                objectName: "cell_" + column.key
                visible: index < control.list.fittingColumns && app[column.flag]
                implicitWidth: columnWidth
                implicitHeight: control.list.shotRowCellHeight
                Layout.minimumWidth: columnWidth
                Layout.fillWidth: true

                Text {
                    objectName: "value_" + cell.column.key
                    x: ShotColumns.centred(cell.width, cell.columnWidth)
                    visible: !cell.direction
                    font: app.style.font
                    text: cell.direction ? "" : control.valueText(cell.column.key)
                    color: control.valueColor(cell.column.key)
                    horizontalAlignment: cell.column.alignment
                    width: cell.column.alignment === Text.AlignLeft ? implicitWidth : cell.columnWidth
                }
            }
        }
    }

    // One icon for the row over the direction's cell, rather than one place for it in every cell.
    Image {
        readonly property real size: control.list.shotRowDirectionWidth
        readonly property var cell: control.directionCell

        objectName: "directionIcon"
        visible: cell ? cell.visible : false
        x: cell ? control.contentItem.x + cell.x + ShotColumns.centred(cell.width, size) : 0
        y: cell ? control.contentItem.y + cell.y + ShotColumns.centred(cell.height, size) : 0
        source: control.shot ? "qrc:/images/kavri_shot_position_" + control.shot.breachDirection + "_48px.svg" : ""
        width: size
        height: size
        sourceSize.height: size
        fillMode: Image.PreserveAspectFit
    }
}
