import QtQuick 2.9
import Kavri 1.0

// Stand-in for the timeline until it is built.
Item {
    id: root

    property var range

    implicitWidth: app.style.gridUnit * 10
    implicitHeight: app.style.gridUnit * 2
}
