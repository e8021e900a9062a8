import QtQuick 2.9
import QtQuick.Controls 2.2
import Kavri 1.0

// Stand-in for the shot list until it is built: it takes its width and the keyboard focus.
FocusScope {
    id: root

    property var range
    property bool showSeries: true

    implicitWidth: app.style.gridUnit * 12
}
