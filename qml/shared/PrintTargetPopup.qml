import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// Prints a target scaled for a shorter real distance, so that the sheet looks like the full-size
// target at the session's distance. The popup outlives its openings: the options stay as the user
// left them, and only a target with another start distance resets the real distance.
Popup {
    id: root

    property var range
    property var target
    // What "Print" and "Preview" act on; the printout itself unless a test puts a double here.
    property var printer: printout
    readonly property alias printout: printout
    readonly property real initialRealDistance: target ? Math.min(10, target.defaultDistance.meters) : 10

    modal: true
    focus: true
    padding: app.style.largeSpacing
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    function titleText() {
        if (!printout.valid || !target)
            return ""
        var title = target.name
        if (target.distances.length > 1 && range && range.session)
            title += ", %1".arg(range.session.distance.display)
        title += ". " + qsTr("To be placed at %1m from shooter").arg(Number(realDistanceBox.realValue.toPrecision(6)))
        return title
    }

    TargetPrintout {
        id: printout
        targetDescriptor: root.target ? root.target : null
        title: root.titleText()
        simulatedDistance: root.range && root.range.session ? root.range.session.distance : app.newRealValue(NaN, 0)
        realDistance: realDistanceBox.realValue
        printTitle: printTitleBox.checked
        printBorder: printBorderBox.checked
        printScoreRings: printScoreRingsBox.checked
        printScoreMarks: printScoreMarksBox.checked
        printKavriLogo: printKavriLogoBox.checked
    }

    ColumnLayout {
        spacing: app.style.spacing

        GridLayout {
            columns: 2
            Layout.fillWidth: true

            MyLabel {
                objectName: "popupTitle"
                text: qsTr("Print target - %1").arg(root.target ? root.target.displayName : "")
                font.weight: Font.DemiBold
                Layout.columnSpan: 2
            }

            MyLabel {
                text: qsTr("Simulated distance to the target")
                Layout.fillWidth: true
            }
            SpinBox {
                objectName: "simulatedDistance"
                enabled: false
                textFromValue: function(value, locale) {
                    return root.range && root.range.session ? root.range.session.distance.display : ""
                }
                Layout.fillWidth: true
            }

            MyLabel {
                text: qsTr("Real distance to the printed target in meters")
                Layout.fillWidth: true
            }
            DoubleSpinBox {
                id: realDistanceBox
                objectName: "realDistance"
                decimals: 1
                realFrom: 2.5
                realTo: 100
                initRealValue: root.initialRealDistance
                Layout.fillWidth: true
            }

            CheckBox {
                id: printTitleBox
                objectName: "printTitle"
                text: qsTr("Print title")
                checked: true
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printBorderBox
                objectName: "printBorder"
                text: qsTr("Print border")
                checked: false
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printScoreRingsBox
                objectName: "printScoreRings"
                text: qsTr("Print score rings")
                checked: false
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printScoreMarksBox
                objectName: "printScoreMarks"
                text: qsTr("Print score marks")
                checked: false
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printKavriLogoBox
                objectName: "printKavriLogo"
                text: qsTr("Print KAVRI logo")
                checked: true
                Layout.columnSpan: 2
            }
        }

        RowLayout {
            spacing: app.style.spacing
            Layout.alignment: Qt.AlignHCenter

            Button {
                objectName: "printButton"
                text: qsTr("Print")
                activeFocusOnTab: true
                focus: true
                onClicked: {
                    root.printer.print()
                    root.close()
                }
            }
            Button {
                objectName: "previewButton"
                text: qsTr("Preview")
                activeFocusOnTab: true
                focus: true
                onClicked: root.printer.preview()
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                onClicked: root.close()
            }
        }
    }
}
