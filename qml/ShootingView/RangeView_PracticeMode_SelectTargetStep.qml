import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// Stand-in for this step's screen until it is built: the title bar and the footer with Home.
Pane {
    id: root

    property var range

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                range: root.range
                Layout.fillWidth: true
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            HorizontalBar {
                Layout.fillWidth: true
            }
            RangeView_Footer {
                range: root.range
                Layout.fillWidth: true
            }
        }
    }
}
