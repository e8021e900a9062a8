import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"
import "../shared/texts.js" as Texts

// The window's title bar: what the window does, the sensor's state and the window buttons.
Rectangle {
    id: root
    objectName: "rangeTitle"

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

        // The title takes what the buttons and the power-off warning leave; it keeps at least its
        // first words.
        Item {
            id: titleItem
            Layout.fillWidth: true
            Layout.leftMargin: app.style.spacing
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            Layout.preferredWidth: sensorSleepBox.visible ? Math.ceil(label.implicitWidth) : 0
            Layout.minimumWidth: sensorSleepBox.visible ? Math.min(Math.ceil(label.implicitWidth), app.style.gridUnit * 3) : 0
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
                     && !searchIndicator.visible && !sensorSleepBox.visible
        }
        // The countdown is the point of the warning. The sentence is shown whole while it leaves the
        // title at least half of their room (or all the title needs); otherwise its words could not be
        // read, and the countdown stands alone with its unit, so that it never reads as a bare number.
        // (The room is taken from the other items' widths, never from this one's: its text, made
        // from the room, must not lay the row out again.)
        Item {
            id: sensorSleepBox
            readonly property int seconds: root.range && root.range.hardware ? root.range.hardware.devicePowerOffTimerSec
                                                                             : -1
            readonly property real room: {
                var taken = titleItem.Layout.leftMargin
                var shown = 0
                for (var i = 0; i < layout.children.length; ++i) {
                    var child = layout.children[i]
                    if (!child.visible)
                        continue
                    ++shown
                    if (child !== titleItem && child !== sensorSleepBox)
                        taken += child.implicitWidth
                }
                return layout.width - taken - Math.max(0, shown - 1) * layout.spacing
            }
            readonly property real fullWidth: Math.ceil(sleepFull.advanceWidth)
            readonly property bool whole: fullWidth + Math.min(Math.ceil(label.implicitWidth), room / 2) <= room
            readonly property real shownWidth: whole ? fullWidth : Math.ceil(sleepShort.advanceWidth)
            implicitHeight: sensorSleep.implicitHeight
            Layout.preferredWidth: shownWidth
            Layout.minimumWidth: shownWidth
            Layout.maximumWidth: shownWidth
            visible: seconds >= 0 && seconds <= 60 && !!root.range
                     && (root.range.mode === RangeData.PracticeMode || (!!root.range.hardware && !!root.range.hardware.device))

            Label {
                id: sensorSleep
                objectName: "sensorSleep"
                readonly property string fullText: qsTr("Sensor will shutdown due to inactivity in %1 sec")
                                                   .arg(sensorSleepBox.seconds)
                readonly property string shortText: qsTr("%1 sec").arg(sensorSleepBox.seconds)

                width: parent.width
                font.weight: Font.DemiBold
                text: sensorSleepBox.whole ? fullText : shortText
            }
            TextMetrics {
                id: sleepFull
                font: sensorSleep.font
                text: sensorSleep.fullText
            }
            TextMetrics {
                id: sleepShort
                font: sensorSleep.font
                text: sensorSleep.shortText
            }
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
            Layout.minimumWidth: implicitWidth
            visible: app.ranges.count < app.maxRanges
            onClicked: app.newRange()
        }
        ImageToolButton {
            id: maximizeButton
            objectName: "maximizeButton"
            property bool isMaximized: root.range === app.maximizedRange
            visible: app.ranges.count > 1
            autoRepeat: false
            Layout.minimumWidth: implicitWidth
            source: isMaximized ? "qrc:/images/ic_fullscreen_exit_48px.svg" : "qrc:/images/ic_fullscreen_48px.svg"
            text: isMaximized ? qsTr("Leave the full screen mode") : qsTr("Display the window in full screen")
            onClicked: app.maximizedRange = isMaximized ? null : root.range
        }
        ImageToolButton {
            id: closeButton
            objectName: "closeButton"
            source: "qrc:/images/ic_close_48px.svg"
            text: qsTr("Close")
            Layout.minimumWidth: implicitWidth
            visible: app.ranges.count > 1
            onClicked: {
                if (app.ranges.count > 1)
                    app.ranges.remove(root.range)
            }
        }
    }
}
