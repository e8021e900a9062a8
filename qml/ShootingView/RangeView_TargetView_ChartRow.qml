import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0

// The pinned charts of the range in a translucent strip along the bottom of the target view's
// target: at most ten grid units high and at most a third of the target, the shown charts side by
// side in equal shares of the width.
Item {
    id: root

    property var range
    // the target's height, which the strip may take a third of
    property real targetHeight: 0

    objectName: "graphs"
    opacity: 0.8
    implicitHeight: Math.min(app.style.gridUnit * 10, targetHeight / 3)

    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: 0.5
    }

    RowLayout {
        anchors.fill: parent
        spacing: app.style.spacing

        // The pinned charts in their order; a cell is built only while it is shown.
        Repeater {
            // The captions stay in the view's translation context, where the catalogues hold them.
            model: [
                { name: "distance", title: qsTranslate("RangeView_TargetView", "Distance"),
                  enabled: "enableDistance", pinned: "pinDistance", state: "distanceChartState" },
                { name: "coordination", title: qsTranslate("RangeView_TargetView", "Coordination"),
                  enabled: "enableCoordination", pinned: "pinCoordination", state: "coordinationChartState" },
                { name: "timeShift", title: qsTranslate("RangeView_TargetView", "Time shift"),
                  enabled: "enableTimeShift", pinned: "pinTimeShift", state: "timeShiftChartState" },
                { name: "speed", title: qsTranslate("RangeView_TargetView", "Average trace speed"),
                  enabled: "enableSpeed", pinned: "pinSpeed", state: "speedChartState" }
            ]

            Loader {
                objectName: modelData.name + "Cell"
                visible: app[modelData.enabled] && app[modelData.pinned]
                active: visible
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1

                sourceComponent: ColumnLayout {
                    Item {
                        Layout.fillWidth: true
                        height: title.implicitHeight
                        // a caption longer than its narrow cell is elided, not
                        // written over its neighbours'
                        Label {
                            id: title
                            objectName: "chartTitle"
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width)
                            elide: Text.ElideRight
                            text: modelData.title
                        }
                    }
                    Chart {
                        state: root.range[modelData.state]
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
}
