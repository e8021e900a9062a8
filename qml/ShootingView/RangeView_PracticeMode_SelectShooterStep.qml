import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// Practice starts here: pick the session's shooter from the stored ones, or add one.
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
            SelectionList {
                id: listShooters
                objectName: "listShooters"
                model: app.storage.sortedShooters
                selection: root.range && root.range.session ? root.range.session.shooter : null
                onChosen: root.range.session.shooter = item
                Layout.fillWidth: true
                Layout.fillHeight: true

                delegate: ItemDelegate {
                    id: delegate
                    width: listShooters.width
                    padding: app.style.smallSpacing
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.ClickFocus
                    onClicked: listShooters.choose(index)

                    contentItem: RowLayout {
                        spacing: app.style.smallSpacing

                        Item {
                            implicitWidth: image.height
                            implicitHeight: image.height

                            Image {
                                id: image
                                source: "qrc:/images/kavri_ic_person_48px.svg"
                                height: app.style.gridUnit
                                sourceSize.height: app.style.gridUnit * app.style.devicePixelRatio
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            width: delegate.availableWidth - image.width - parent.spacing
                            font: app.style.font
                            elide: Text.ElideRight
                            text: model.name
                        }
                    }
                }
            }
            HorizontalBar {
                Layout.fillWidth: true
            }
            RangeView_Footer {
                range: root.range
                Layout.fillWidth: true

                Button {
                    objectName: "backButton"
                    text: qsTr("Back")
                    onClicked: root.range.gotoHome()
                }
                Button {
                    objectName: "addButton"
                    text: qsTr("Add")
                    onClicked: addShooterPopup.open()
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: !!root.range && !!root.range.session && !!root.range.session.shooter
                    onClicked: root.range.gotoConfigureHardwareStep()
                }
            }
        }
        LargeLabel {
            objectName: "noShooterLabel"
            anchors.centerIn: parent
            text: qsTr("No shooter")
            visible: app.storage.sortedShooters.count === 0
        }
    }

    AddShooterPopup {
        id: addShooterPopup
        objectName: "addShooterPopup"
        onShooterAdded: root.range.session.shooter = shooter
    }
}
