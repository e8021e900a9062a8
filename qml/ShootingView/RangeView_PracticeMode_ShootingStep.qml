import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// The last screen of a practice: the live session's target view, with the practice buttons.
RangeView_TargetViewStep {
    id: root

    property var range

    targetView: mainTarget

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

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
                    objectName: "stopPracticeButton"
                    text: qsTr("Stop practice")
                    focusPolicy: Qt.NoFocus
                    onClicked: root.range.gotoHome()
                }
                Button {
                    objectName: "correctionButton"
                    text: qsTr("Make correction")
                    focusPolicy: Qt.NoFocus
                    checkable: true
                    enabled: root.range && root.range.hardware ? root.range.hardware.correctionAllowed : false
                    checked: root.range && root.range.hardware ? root.range.hardware.correctionMode : false
                    onClicked: root.range.toogleCorrection()
                }
                Button {
                    objectName: "calibrationButton"
                    text: qsTr("Calibration")
                    focusPolicy: Qt.NoFocus
                    onClicked: root.range.gotoCalibrationStep()
                }
                ButtonWithConfirmPopup {
                    objectName: "newSessionButton"
                    text: qsTr("New session")
                    focusPolicy: Qt.NoFocus
                    message: qsTr("Are you sure you want to restart session?")
                    enabled: root.range && root.range.session ? !root.range.session.isEmpty : false
                    onAccepted: root.range.restartSession()
                }
            }
        }
    }
}
