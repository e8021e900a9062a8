import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12

ApplicationWindow {
    id: mainWindow

    visible: true
    width: 1280
    height: 800
    minimumWidth: 640
    minimumHeight: 480
    title: app.applicationDisplayName

    // The application object restores the geometry, sets the icon and reads the renderer once
    // the window is complete.
    Component.onCompleted: app.window = mainWindow

    Loader {
        anchors.fill: parent
        sourceComponent: app.showMessageAndQuit ? messagePage : null
    }

    Component {
        id: messagePage

        Page {
            Label {
                objectName: "messageText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 40)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: app.message
            }
        }
    }
}
