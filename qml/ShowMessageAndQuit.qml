import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "shared"

// Shown for the rest of the run when the application cannot use its data.
Pane {
    id: root
    padding: app.style.largeSpacing

    ColumnLayout {
        anchors.fill: parent
        spacing: app.style.spacing

        Item {
            Layout.fillHeight: true
        }

        LargeLabel {
            objectName: "messageLabel"
            text: app.message
            color: app.style.colors.windowText
            wrapMode: Text.WordWrap
            Layout.maximumWidth: root.availableWidth
            Layout.alignment: Qt.AlignHCenter
        }

        Button {
            objectName: "quitButton"
            text: qsTr("Quit")
            Layout.alignment: Qt.AlignHCenter
            onClicked: qApp.quit()
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
