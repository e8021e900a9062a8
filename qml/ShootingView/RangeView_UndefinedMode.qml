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
                id: room
                Layout.fillWidth: true
                Layout.fillHeight: true

                // Each choice has half the room less the space between them: in a narrow window
                // its text wraps rather than running past the window's edges. Where even the two
                // pictures do not fit side by side (a large font in a small window), the choices
                // stand one above the other, each with the whole width, and a picture wider than
                // the window shrinks to it; the window then scrolls up and down. (Positioners, not a
                // layout: a wrapped text's height follows its width, which a layout would rearrange
                // again and again. The text's natural width comes from its metrics, as a wrapped
                // text's implicit width follows the width it is given.)
                readonly property real pictureSize: 3 * app.style.iconSize
                readonly property bool sideBySide: 2 * pictureSize + choices.columnSpacing <= width
                readonly property real choiceWidth: {
                    var share = sideBySide ? (width - choices.columnSpacing) / 2 : width
                    return Math.max(0, Math.floor(share))
                }
                // A caption breaks between its words only; a word wider than its choice makes the
                // caption's letters smaller instead (the limit of lines lets them shrink to fit the
                // width while the caption takes the lines it needs).
                readonly property int captionLines: 6
                readonly property int captionMinimumPixelSize: Math.round(app.style.gridUnit * 0.5)

                Grid {
                    id: choices
                    objectName: "homeChoices"
                    anchors.centerIn: parent
                    columns: room.sideBySide ? 2 : 1
                    columnSpacing: 2 * app.style.gridUnit
                    rowSpacing: app.style.largeSpacing
                    horizontalItemAlignment: Grid.AlignHCenter

                    Column {
                        spacing: app.style.spacing

                        ImageToolButton {
                            id: newPracticeButton
                            objectName: "newPracticeButton"
                            source: "qrc:/images/kavri_start_new_practice_hc_96px.svg"
                            imageHeight: Math.min(room.pictureSize, room.choiceWidth)
                            anchors.horizontalCenter: parent.horizontalCenter
                            onClicked: root.range.gotoPracticeMode()
                        }
                        Label {
                            id: newPracticeText
                            objectName: "newPracticeLabel"
                            text: qsTr("Start new practice")
                            width: Math.min(Math.ceil(newPracticeMetrics.advanceWidth), room.choiceWidth)
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.Fit
                            maximumLineCount: room.captionLines
                            minimumPixelSize: room.captionMinimumPixelSize
                            horizontalAlignment: Text.AlignHCenter
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        TextMetrics {
                            id: newPracticeMetrics
                            font: newPracticeText.font
                            text: newPracticeText.text
                        }
                    }
                    Column {
                        spacing: app.style.spacing

                        ImageToolButton {
                            id: catalogButton
                            objectName: "catalogButton"
                            source: "qrc:/images/kavri_open_file_hc_96px.svg"
                            imageHeight: Math.min(room.pictureSize, room.choiceWidth)
                            anchors.horizontalCenter: parent.horizontalCenter
                            onClicked: root.range.gotoCatalogMode()
                        }
                        Label {
                            id: catalogText
                            objectName: "catalogLabel"
                            text: qsTr("Open recent sessions")
                            width: Math.min(Math.ceil(catalogMetrics.advanceWidth), room.choiceWidth)
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.Fit
                            maximumLineCount: room.captionLines
                            minimumPixelSize: room.captionMinimumPixelSize
                            horizontalAlignment: Text.AlignHCenter
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        TextMetrics {
                            id: catalogMetrics
                            font: catalogText.font
                            text: catalogText.text
                        }
                    }
                }
            }
        }
    }
}
