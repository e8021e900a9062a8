import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// How the wireless sensor connects: through a local router or directly to its own access point.
// Its texts stay in the panel's translation context, where the catalogues hold them.
ColumnLayout {
    objectName: "wifiModeView"

    // the device's row in the list: its driver (`device`), its status text and which view it shows
    property Item row

    property int prevWifiMode: row.device.wifiMode
    property int wifiMode: prevWifiMode
    property bool isChanged: wifiMode !== prevWifiMode
    property bool isValid: wifiMode === 1 || wifiMode === 2

    width: row.availableWidth
    spacing: app.style.smallSpacing

    Label {
        text: qsTranslate("Diagnostics", "Device Wi-Fi Mode")
        font.bold: true
    }

    RadioButton {
        objectName: "routerModeButton"
        text: qsTranslate("Diagnostics", "Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)")
        checked: wifiMode === 1
        Layout.fillWidth: true
        onClicked: wifiMode = 1
    }

    RadioButton {
        objectName: "directModeButton"
        text: qsTranslate("Diagnostics", "Enable direct Wi-Fi connection to '%1' wireless network").arg(
                  row.device.accessPointSSIDText)
        checked: wifiMode === 2
        Layout.fillWidth: true
        onClicked: wifiMode = 2
    }

    RowLayout {
        spacing: app.style.smallSpacing

        Button {
            objectName: "okButton"
            text: qsTranslate("Diagnostics", "Ok")
            enabled: isChanged && isValid
            onClicked: {
                row.device.setWifiMode(wifiMode)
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
