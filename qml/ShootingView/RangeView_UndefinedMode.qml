import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// The window's home screen: start a practice or open the catalogue.
Pane {
    id: root

    property var range

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                range: root.range
                Layout.fillWidth: true
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                GridLayout {
                    anchors.centerIn: parent
                    rows: 2
                    flow: GridLayout.TopToBottom
                    rowSpacing: app.style.spacing
                    columnSpacing: 2 * app.style.gridUnit

                    ImageToolButton {
                        id: newPracticeButton
                        objectName: "newPracticeButton"
                        source: "qrc:/images/kavri_start_new_practice_hc_96px.svg"
                        imageHeight: 3 * app.style.iconSize
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                        onClicked: root.range.gotoPracticeMode()
                    }
                    Label {
                        objectName: "newPracticeLabel"
                        text: qsTr("Start new practice")
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                    }
                    ImageToolButton {
                        id: catalogButton
                        objectName: "catalogButton"
                        source: "qrc:/images/kavri_open_file_hc_96px.svg"
                        imageHeight: 3 * app.style.iconSize
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                        onClicked: root.range.gotoCatalogMode()
                    }
                    Label {
                        objectName: "catalogLabel"
                        text: qsTr("Open recent sessions")
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                    }
                }
            }
        }
    }
}
