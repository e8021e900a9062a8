import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// The column headers of a series: one short grey label per shown column, its meaning as a tool tip.
Control {
    id: control

    property var list

    leftPadding: list.cellLeftRightPadding
    rightPadding: list.cellLeftRightPadding
    topPadding: list.cellTopBottomPadding
    bottomPadding: list.cellTopBottomPadding

    contentItem: RowLayout {
        id: row
        spacing: 0

        Repeater {
            model: control.list.columns

            Item {
                readonly property real columnWidth: control.list[modelData.width]

                objectName: "cell_" + modelData.key
                visible: app[modelData.flag]
                implicitWidth: columnWidth
                implicitHeight: control.list.shotRowCellHeight
                Layout.minimumWidth: columnWidth
                Layout.fillWidth: true

                Control {
                    id: labelBox
                    objectName: "labelBox_" + modelData.key
                    hoverEnabled: true
                    width: parent.columnWidth
                    anchors.centerIn: parent
                    padding: 0

                    contentItem: Text {
                        objectName: "label_" + modelData.key
                        font: app.style.smallBoldFont
                        color: "grey"
                        text: modelData.label
                        horizontalAlignment: modelData.alignment
                    }

                    ToolTip.text: modelData.toolTip
                    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
                    ToolTip.timeout: app.style.tooltipTimeout
                    ToolTip.visible: hovered
                }
            }
        }
    }
}
