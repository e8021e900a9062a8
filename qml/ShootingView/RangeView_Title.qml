import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"
import "../shared/texts.js" as Texts

// The window's title bar: what the window does, the sensor's state and the window buttons.
Rectangle {
    id: root

    property var range

    readonly property var session: range ? range.session : null
    readonly property string shooterText: session && session.shooter ? session.shooter.name : ""
    readonly property string targetText: session && session.targetDescriptor ? session.targetDescriptor.displayName : ""
    readonly property string distanceText: !session || !session.targetDescriptor
                                           || session.distance.isEqual(session.targetDescriptor.defaultDistance)
                                           ? "" : session.distance.display + " "
    readonly property string caliberText: session ? session.caliber.display : ""
    readonly property string dateText: session ? Qt.formatDateTime(session.dateTime, "dd.MM.yyyy hh:mm") : ""
    readonly property alias text: label.text

    function titleText() {
        if (!range)
            return "-"
        switch (range.mode) {
        case RangeData.UndefinedMode:
            return qsTr("Home")
        case RangeData.PracticeMode:
            switch (range.practiceStep) {
            case RangeData.SelectShooterStep:
                return qsTr("Select shooter")
            case RangeData.ConfigureHardwareStep:
                return qsTr("Configure hardware | %1").arg(shooterText)
            case RangeData.SelectTargetStep:
                return qsTr("Select target | %1").arg(shooterText)
            case RangeData.CalibrationStep:
                return Texts.fill(qsTr("Calibration | %1 | %2 | %3%4"),
                                  [shooterText, targetText, distanceText, caliberText])
            case RangeData.ShootingStep:
                if (!session || session.timer === -1)
                    return Texts.fill(qsTr("Practice | %1 | %2 | %3%4"),
                                      [shooterText, targetText, distanceText, caliberText])
                return Texts.fill(qsTr("Practice | %1 | %2 | %3 | %4%5"),
                                  [shooterText, dateText, targetText, distanceText, caliberText])
            }
            return "-"
        case RangeData.CatalogMode:
            switch (range.catalogStep) {
            case RangeData.SelectSessionStep:
                var storage = app.storage
                if (storage.checkedSessionCount !== 0)
                    return qsTr("Catalog") + " (%1/%2)".arg(storage.checkedSessionCount)
                            .arg(storage.checkableSessionCount)
                if (storage.checkableSessionCount !== 0)
                    return qsTr("Catalog") + " (%1)".arg(storage.checkableSessionCount)
                return qsTr("Catalog")
            case RangeData.SessionViewStep:
                return Texts.fill(qsTr("Catalog | %1 | %2 | %3 | %4%5"),
                                  [shooterText, dateText, targetText, distanceText, caliberText])
            }
            return "-"
        }
        return "-"
    }

    color: "lightgrey"
    height: layout.implicitHeight
    implicitHeight: layout.implicitHeight

    RowLayout {
        id: layout
        width: parent.width
        spacing: app.style.smallSpacing

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: app.style.spacing
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            implicitHeight: label.implicitHeight

            Label {
                id: label
                objectName: "titleLabel"
                width: parent.width
                elide: Text.ElideRight
                font.weight: Font.DemiBold
                text: root.titleText()
            }
        }
        BusyIndicator {
            id: searchIndicator
            objectName: "searchIndicator"
            running: app.enableNetwork && app.ipDeviceMonitor.searching
            visible: running
            padding: app.style.tinySpacing
            contentItem.implicitWidth: app.style.gridUnit
            contentItem.implicitHeight: app.style.gridUnit
        }
        Icon {
            objectName: "targetVisibility"
            source: root.range && root.range.hardware && root.range.hardware.targetVisible
                    ? "qrc:/images/ic_visibility_48px.svg" : "qrc:/images/ic_visibility_off_48px.svg"
            visible: !!root.range && root.range.mode === RangeData.PracticeMode
                     && (root.range.practiceStep === RangeData.CalibrationStep
                         || root.range.practiceStep === RangeData.ShootingStep)
                     && !searchIndicator.visible && !sensorSleep.visible
        }
        Label {
            id: sensorSleep
            objectName: "sensorSleep"
            readonly property int seconds: root.range && root.range.hardware ? root.range.hardware.devicePowerOffTimerSec
                                                                             : -1
            font.weight: Font.DemiBold
            text: qsTr("Sensor will shutdown due to inactivity in %1 sec").arg(seconds)
            // In a narrow window the warning gives way before the window buttons do.
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            visible: seconds >= 0 && seconds <= 60 && !!root.range
                     && (root.range.mode === RangeData.PracticeMode || (!!root.range.hardware && !!root.range.hardware.device))
        }
        BatteryIndicator {
            id: batteryIndicator
            objectName: "batteryIndicator"
            device: root.range && root.range.hardware ? root.range.hardware.device : null
            visible: (!!root.range && root.range.mode === RangeData.PracticeMode) || !!device
        }
        ImageToolButton {
            id: newRangeButton
            objectName: "newRangeButton"
            source: "qrc:/images/ic_add_48px.svg"
            text: qsTr("New window")
            visible: app.ranges.count < app.maxRanges
            onClicked: app.newRange()
        }
        ImageToolButton {
            id: maximizeButton
            objectName: "maximizeButton"
            property bool isMaximized: root.range === app.maximizedRange
            visible: app.ranges.count > 1
            autoRepeat: false
            source: isMaximized ? "qrc:/images/ic_fullscreen_exit_48px.svg" : "qrc:/images/ic_fullscreen_48px.svg"
            text: isMaximized ? qsTr("Leave the full screen mode") : qsTr("Display the window in full screen")
            onClicked: app.maximizedRange = isMaximized ? null : root.range
        }
        ImageToolButton {
            id: closeButton
            objectName: "closeButton"
            source: "qrc:/images/ic_close_48px.svg"
            text: qsTr("Close")
            visible: app.ranges.count > 1
            onClicked: {
                if (app.ranges.count > 1)
                    app.ranges.remove(root.range)
            }
        }
    }
}
