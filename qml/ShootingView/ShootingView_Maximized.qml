import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// One window over the whole page, with a tab per window above it while there are several.
Pane {
    id: root

    function viewOf(range) {
        return rangeView.range === range ? rangeView : null
    }

    padding: 0

    contentItem: ColumnLayout {
        spacing: app.style.smallSpacing

        // The tabs keep one row, which scrolls sideways when they do not fit in it.
        Flickable {
            id: tabsView
            objectName: "windowTabsView"
            Layout.fillWidth: true
            implicitHeight: tabsRow.implicitHeight
            contentWidth: tabsRow.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width + 0.5
            clip: interactive
            visible: app.ranges.count > 1

            ScrollIndicator.horizontal: ScrollIndicator {
            }

            // the wheel of a mouse without a sideways wheel scrolls the row too
            MouseArea {
                width: tabsView.contentWidth
                height: tabsView.height
                acceptedButtons: Qt.NoButton
                onWheel: {
                    var delta = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y
                    tabsView.contentX = Math.max(0, Math.min(tabsView.contentWidth - tabsView.width,
                                                             tabsView.contentX - delta))
                }
            }

            Row {
                id: tabsRow
                objectName: "windowTabs"
                spacing: app.style.smallSpacing

                Repeater {
                    model: app.ranges

                    ToolButton {
                        readonly property var range: model.qtObject

                        text: qsTr("Window %1").arg(index + 1)
                        checkable: true
                        autoExclusive: true
                        checked: range === app.maximizedRange
                        onClicked: app.maximizedRange = range
                    }
                }
            }
        }

        RangeView {
            id: rangeView
            objectName: "maximizedRangeView"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Binding {
        target: rangeView
        property: "range"
        when: app.ranges.count === 1 || app.maximizedRange
        value: app.maximizedRange ? app.maximizedRange : app.ranges.get(0)
    }
}
