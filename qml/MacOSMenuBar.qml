import QtQuick 2.9
import Qt.labs.platform 1.0
import Kavri 1.0

// The application menu of macOS places these items by their texts.
MenuBar {
    Menu {
        MenuItem {
            text: "about.*"
            onTriggered: app.gotoAbout()
        }
        MenuItem {
            text: "preferences"
            onTriggered: app.gotoSettings()
        }
        MenuItem {
            text: "quit"
            onTriggered: appWindow.close()
        }
    }
}
