import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// The wireless sensor's own access point: its password, channel and address. Only what the user changed
// is written to the sensor.
// Its texts stay in the panel's translation context, where the catalogues hold them.
GridLayout {
    objectName: "accessPointView"

    // the device's row in the list: its driver (`device`), its status text and which view it shows
    property Item row

    property string prevPassword: row.device.getPasswordText()
    property string password: prevPassword
    property int prevChannel: row.device.getAccessPointChannel()
    property int channel: prevChannel
    // A reported channel outside 1..11 shows at the nearer bound; that
    // clamp is not the user's change and is never written back.
    readonly property int shownChannel: Math.max(1, Math.min(11, prevChannel))
    property string prevIP: row.device.getAccessPointIP()
    property string ip: prevIP
    property bool isChanged: password !== prevPassword || channel !== shownChannel
                             || ip !== prevIP
    property bool isValid: (password.length === 0 || password.length >= 8)
                           && password.length <= 64 && isAccessPointAddress(ip)

    // The sensor's access point takes four decimal groups, the last one 1. The driver parses the
    // text as a host address, which reads "10.1" as 10.0.0.1 and "010.10.10.1" as octal 8.10.10.1,
    // so anything else would set an address the user never typed.
    function isAccessPointAddress(text) {
        return /^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3}1$/.test(text)
    }

    width: row.availableWidth
    columns: 2
    rowSpacing: app.style.smallSpacing
    columnSpacing: app.style.largeSpacing

    Label {
        text: qsTranslate("Diagnostics", "Device Settings")
        font.weight: Font.DemiBold
        Layout.columnSpan: 2
    }

    Label {
        text: qsTranslate("Diagnostics", "Default SSID")
    }
    Label {
        objectName: "defaultSsidValue"
        text: row.device.accessPointSSIDText
              + (row.device.accessPointSSIDText === row.device.SSIDText
                 ? " - Connected" : "")
        Layout.fillWidth: true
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
        validator: RegExpValidator {
            regExp: /^[a-zA-Z0-9]{8,64}$/
        }
        Layout.fillWidth: true
        onTextEdited: password = text
    }

    Label {
        text: qsTranslate("Diagnostics", "Channel")
    }
    SpinBox {
        objectName: "channelSpinBox"
        from: 1
        to: 11
        value: channel
        onValueChanged: channel = value
    }

    Label {
        text: qsTranslate("Diagnostics", "IP Address")
    }
    TextField {
        objectName: "addressField"
        text: ip
        validator: RegExpValidator {
            regExp: /^((?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\.){0,3}(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])$/
        }
        Layout.fillWidth: true
        onTextEdited: ip = text
    }

    RowLayout {
        spacing: app.style.smallSpacing
        Layout.columnSpan: 2

        Button {
            objectName: "okButton"
            text: qsTranslate("Diagnostics", "Ok")
            enabled: isChanged && isValid
            onClicked: {
                if (password !== prevPassword)
                    row.device.setPassword(password)
                if (channel !== shownChannel)
                    row.device.setAccessPointChannel(channel)
                if (ip !== prevIP)
                    row.device.setAccessPointIP(ip)
                row.configureMode = ""
            }
        }

        Button {
            objectName: "cancelButton"
            text: qsTranslate("Diagnostics", "Cancel")
            onClicked: row.configureMode = ""
        }
    }
}
