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
            model: control.list.columns.length

            Item {
                id: cell

                readonly property var column: control.list.columns[index]
                readonly property real columnWidth: control.list[cell.column.width]
                readonly property bool direction: cell.column.key === "breachDirection"

                objectName: "cell_" + cell.column.key
                visible: app[cell.column.flag]
                implicitWidth: columnWidth
                implicitHeight: control.list.shotRowCellHeight
                Layout.minimumWidth: columnWidth
                Layout.fillWidth: true

                Item {
                    visible: !cell.direction
                    width: cell.columnWidth
                    height: cell.height
                    anchors.centerIn: parent

                    Text {
                        objectName: "value_" + cell.column.key
                        font: app.style.font
                        text: cell.direction ? "" : control.valueText(cell.column.key)
                        color: control.valueColor(cell.column.key)
                        horizontalAlignment: cell.column.alignment
                        width: cell.column.alignment === Text.AlignLeft ? implicitWidth : cell.columnWidth
                    }
                }

                // Only the direction's cell makes its icon: every new row would make twelve unused ones.
                Loader {
                    active: cell.direction
                    anchors.centerIn: parent

                    sourceComponent: Image {
                        objectName: "directionIcon"
                        source: control.shot
                                ? "qrc:/images/kavri_shot_position_" + control.shot.breachDirection + "_48px.svg" : ""
                        width: control.list.shotRowDirectionWidth
                        height: control.list.shotRowDirectionWidth
                        sourceSize.height: control.list.shotRowDirectionWidth
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
        }
    }
}
