import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// A sensor's row in the diagnostics panel while its firmware is being written: the update's status and,
// while the driver reports one, its progress.
// Its texts stay in the panel's translation context, where the catalogues hold them.
RowLayout {
    objectName: "updateView"

    // the device's row in the list: its driver (`device`), its status text and which view it shows
    property Item row

    width: row.availableWidth
    spacing: app.style.largeSpacing

    Label {
        text: qsTranslate("Diagnostics", "Update status")
    }

    Label {
        objectName: "updateStatusLabel"
        text: row.statusText
    }

    ProgressBar {
        objectName: "updateProgressBar"
        value: row.device.updateProgress
        visible: row.device.updateProgress >= 0
        Layout.fillWidth: true
    }

    Item {
        objectName: "updateProgressFiller"
        height: 1
        visible: row.device.updateProgress < 0
        Layout.fillWidth: true
    }
}
