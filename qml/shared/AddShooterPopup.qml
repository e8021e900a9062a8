import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0

// Asks for the name of a new shooter; the database cleans the name, refuses an empty or existing
// one and stores the shooter, which the signal hands on (null when storing failed).
Popup {
    id: popup

    signal shooterAdded(var shooter)

    readonly property bool nameExists: app.storage.shooterExists(nameLabel.text)
    readonly property bool nameUsable: app.storage.escapedNameString(nameLabel.text).length !== 0 && !nameExists

    modal: true
    focus: true
    padding: app.style.largeSpacing
    // half the window, or more where its content needs it, never past the window
    width: parent ? Math.min(parent.width, Math.max(parent.width * 0.5, implicitWidth)) : implicitWidth
    x: parent ? (parent.width - width) * 0.5 : 0
    y: parent ? (parent.height - height) * 0.5 : 0

    onOpened: nameLabel.text = ""
    Component.onCompleted: nameLabel.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: app.style.spacing

        GridLayout {
            columns: 2
            Layout.fillWidth: true

            // the warning goes under the heading in a narrow window
            Flow {
                spacing: app.style.smallSpacing
                Layout.columnSpan: 2
                Layout.fillWidth: true

                Label {
                    text: qsTr("Add shooter")
                    font.weight: Font.DemiBold
                }
                Label {
                    text: "-"
                    visible: warningLabel.visible
                }
                Label {
                    id: warningLabel
                    objectName: "warningLabel"
                    text: qsTr("Name already exists")
                    color: "red"
                    visible: popup.nameExists
                }
            }
            Label {
                text: qsTr("Name")
            }
            TextField {
                id: nameLabel
                objectName: "nameField"
                Layout.fillWidth: true
                // The name is confirmed with "Add" only.
                Keys.onReturnPressed: event.accepted = true
                Keys.onEnterPressed: event.accepted = true
            }
        }
        RowLayout {
            spacing: app.style.spacing
            Layout.alignment: Qt.AlignHCenter

            Button {
                objectName: "addButton"
                text: qsTr("Add")
                enabled: popup.nameUsable
                activeFocusOnTab: true
                focus: true
                onClicked: {
                    var shooter = app.storage.addShooter(nameLabel.text)
                    popup.shooterAdded(shooter)
                    popup.close()
                }
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                onClicked: popup.close()
            }
        }
    }
}
