import QtQuick 2.9
import QtQuick.Controls 2.2
import Kavri 1.0

// Stand-in for the side pane until it is built.
Control {
    id: root

    property var range

    implicitWidth: app.style.gridUnit * 15
    implicitHeight: app.style.gridUnit * 10
}
