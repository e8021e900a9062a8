import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

// The Wi-Fi networks the wireless sensor knows, the one it is connected to in bold; a profile can be
// deleted or a new one added.
// Its texts stay in the panel's translation context, where the catalogues hold them.
ColumnLayout {
    objectName: "profilesView"

    // the device's row in the list: its driver (`device`), its status text and which view it shows
    property Item row

    width: row.availableWidth
    spacing: app.style.smallSpacing

    Label {
        text: qsTranslate("Diagnostics", "Wi-Fi Profiles")
        font.weight: Font.DemiBold
    }

    Repeater {
        model: row.device.wlanProfiles

        RowLayout {
            objectName: "profileRow"

            readonly property string profileName: model.ssidText

            spacing: app.style.smallSpacing

            Label {
                objectName: "profileName"
                text: profileName
                font.bold: profileName === row.device.SSIDText
                Layout.minimumWidth: app.style.gridUnit * 20
            }

            Item {
                implicitWidth: image.height
                implicitHeight: image.height

                Image {
                    id: image
                    objectName: "lockImage"
                    source: "qrc:/images/ic_lock_48px.svg"
                    height: app.style.gridUnit
                    fillMode: Image.PreserveAspectFit
                    sourceSize.height: app.style.gridUnit * app.style.devicePixelRatio
                    visible: model.secure
                }
            }

            // Deleting cannot be undone from here (the password is gone
            // with the profile), so it asks first.
            ButtonWithConfirmPopup {
                objectName: "deleteButton"
                text: qsTranslate("Diagnostics", "Delete")
                message: qsTranslate("Diagnostics", "Delete the Wi-Fi profile \"%1\"?").arg(profileName)
                onAccepted: row.device.deleteWlanProfile(model.ssid)
            }
        }
    }

    RowLayout {
        spacing: app.style.smallSpacing

        Button {
            objectName: "closeButton"
            text: qsTranslate("Diagnostics", "Close")
            onClicked: row.configureMode = ""
        }

        Button {
            objectName: "addButton"
            text: qsTranslate("Diagnostics", "Add")
            onClicked: row.configureMode = "addProfile"
        }
    }
}
