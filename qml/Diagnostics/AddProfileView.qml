import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// A new Wi-Fi profile for the wireless sensor. The sensor takes a network name of 1 to 32 bytes and a
// password of none or 8 to 64 bytes, counted in UTF-8.
// Its texts stay in the panel's translation context, where the catalogues hold them.
GridLayout {
    objectName: "addProfileView"

    // the device's row in the list: its driver (`device`), its status text and which view it shows
    property Item row

    property string ssid: ""
    property string password: ""
    property int ssidLength: app.countUtf8Bytes(ssid)
    property int passwordLength: app.countUtf8Bytes(password)
    property bool isValid: ssidLength > 0 && ssidLength <= 32
                           && (passwordLength === 0 || passwordLength >= 8)
                           && passwordLength <= 64

    width: row.availableWidth
    columns: 2
    rowSpacing: app.style.smallSpacing
    columnSpacing: app.style.largeSpacing

    Label {
        text: qsTranslate("Diagnostics", "New Wi-Fi Profile")
        font.weight: Font.DemiBold
        Layout.columnSpan: 2
    }

    Label {
        text: qsTranslate("Diagnostics", "SSID")
    }
    TextField {
        objectName: "ssidField"
        text: ssid
        Layout.fillWidth: true
        onTextEdited: ssid = text
    }

    Label {
        text: qsTranslate("Diagnostics", "Password")
    }
    TextField {
        objectName: "passwordField"
        text: password
        echoMode: TextInput.Password
        passwordMaskDelay: 250
        maximumLength: 64
        Layout.fillWidth: true
        onTextEdited: password = text
    }

    RowLayout {
        spacing: app.style.smallSpacing
        Layout.columnSpan: 2

        Button {
            objectName: "okButton"
            text: qsTranslate("Diagnostics", "Ok")
            enabled: isValid
            onClicked: {
                row.device.addWlanProfile(ssid, password)
                row.configureMode = "profiles"
            }
        }

        Button {
            objectName: "cancelButton"
            text: qsTranslate("Diagnostics", "Cancel")
            onClicked: row.configureMode = "profiles"
        }
    }
}
