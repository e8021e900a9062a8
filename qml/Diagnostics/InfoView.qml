import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared/firmware.js" as Firmware

// A wired sensor's row in the diagnostics panel: model, serial number, versions and update status, with
// the firmware update button.
// Its texts stay in the panel's translation context, where the catalogues hold them.
GridLayout {
    objectName: "infoView"

    // the device's row in the list: its driver (`device`), its status text and which view it shows
    property Item row

    function versionText(d) {
        var stub = Firmware.isNumberedStub(d.firmwareStubVersion) ? d.firmwareStubVersion + "." : "0."
        return stub + d.firmwareVersion + (d.firmwareMinorVersion !== 0 ? "." + d.firmwareMinorVersion : "")
    }

    width: row.availableWidth
    columns: 2
    rowSpacing: app.style.smallSpacing
    columnSpacing: app.style.largeSpacing

    Label {
        text: qsTranslate("Diagnostics", "Device model")
    }
    Label {
        objectName: "nameValue"
        text: row.device.name
        Layout.fillWidth: true
    }

    Label {
        text: qsTranslate("Diagnostics", "Serial number")
    }
    Label {
        objectName: "serialValue"
        text: row.device.serialNumber
        Layout.fillWidth: true
    }

    Label {
        text: qsTranslate("Diagnostics", "Hardware version")
    }
    Label {
        objectName: "hardwareValue"
        text: row.device.hardwareVersion
        Layout.fillWidth: true
    }

    Label {
        text: qsTranslate("Diagnostics", "Firmware version")
    }
    Label {
        objectName: "firmwareValue"
        text: versionText(row.device)
        Layout.fillWidth: true
    }

    Label {
        text: qsTranslate("Diagnostics", "Status")
    }
    Label {
        objectName: "statusValue"
        text: row.statusText
        Layout.fillWidth: true
    }

    RowLayout {
        objectName: "buttonRow"
        spacing: app.style.smallSpacing
        Layout.columnSpan: 2

        Button {
            objectName: "updateButton"
            text: qsTranslate("Diagnostics", "Update")
            highlighted: true
            visible: (row.device.firmwareStubUpdateAvailable
                      || row.device.firmwareUpdateAvailable)
                     && !row.device.unsupportedHardware
            onClicked: row.device.updateFirmware()
        }

        Button {
            objectName: "forceUpdateButton"
            text: "D:UPDATE"
            highlighted: true
            visible: app.debugBuild && !row.device.unsupportedHardware
                     && !row.device.firmwareUpdateAvailable
            onClicked: row.device.forceFirmwareUpdateAvailable()
        }
    }
}
