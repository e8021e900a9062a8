import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// One recorded session of the catalogue in the target view; the user pages through the listed
// sessions.
RangeView_TargetViewStep {
    id: root

    property var range

    targetView: mainTarget

    contentItem: Item {
        focus: true

        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing
            focus: true

            RangeView_Title {
                range: root.range
                Layout.fillWidth: true
            }
            RangeView_TargetView {
                id: mainTarget
                objectName: "mainTarget"
                range: root.range
                focus: true
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            HorizontalBar {
                Layout.fillWidth: true
            }
            RangeView_Footer {
                range: root.range
                Layout.fillWidth: true

                Button {
                    objectName: "backButton"
                    text: qsTr("Back")
                    focusPolicy: Qt.NoFocus
                    onClicked: root.range.gotoSelectSessionStep()
                }
                Button {
                    objectName: "previousSessionButton"
                    text: qsTr("Previous session")
                    focusPolicy: Qt.NoFocus
                    enabled: root.range ? root.range.previousSessionAvailable : false
                    onClicked: root.range.gotoPreviousSession()
                }
                Button {
                    objectName: "nextSessionButton"
                    text: qsTr("Next session")
                    focusPolicy: Qt.NoFocus
                    enabled: root.range ? root.range.nextSessionAvailable : false
                    onClicked: root.range.gotoNextSession()
                }
            }
        }
    }
}
