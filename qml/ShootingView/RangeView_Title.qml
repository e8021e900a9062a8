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

    // Whether the title has a line of its own above the buttons: when the buttons and the power-off
    // warning leave it no room for its first part, what the window does ("Practice…"). (Taken from
    // the bar's width and the other items' widths, never from the title's; and once the bar is laid
    // out, since the title's place lays out the row that decides it.)
    property bool titleAbove: false
    Binding on titleAbove {
        value: app.style.spacing + titleItem.firstWords + layout.besideTitle
               + (sensorSleepBox.visible ? sensorSleepBox.shownWidth : 0) > root.width + 0.5
        delayed: true
    }

    color: "lightgrey"
    height: implicitHeight
    implicitHeight: titleLine.height + layout.implicitHeight

    Item {
        id: titleLine
        width: parent.width
        height: root.titleAbove ? label.implicitHeight + app.style.tinySpacing : 0
        visible: root.titleAbove
    }

    // At a large font in a small window even the buttons alone may need more than the bar's width:
    // the row then scrolls sideways, as the main window's header does, rather than squeezing them or
    // pushing the last of them out of the window.
    Flickable {
        id: view
        objectName: "rangeTitleView"
        y: titleLine.height
        width: parent.width
        height: layout.implicitHeight
        contentWidth: layout.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width + 0.5
        clip: interactive

        // shown from the start, so that a row that scrolls tells so before it is touched
        ScrollIndicator.horizontal: ScrollIndicator {
            Component.onCompleted: active = true
        }

        // the wheel of a mouse without a sideways wheel scrolls the row too; a row that fits leaves
        // the wheel to the window's screen
        MouseArea {
            width: view.contentWidth
            height: view.height
            acceptedButtons: Qt.NoButton
            enabled: view.interactive
            onWheel: {
                var delta = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y
                view.contentX = Math.max(0, Math.min(view.contentWidth - view.width, view.contentX - delta))
            }
        }

        RowLayout {
            id: layout
            // What the shown items beside the title and the power-off warning take, with the gaps
            // between all shown items. (Summed here rather than read from the row's implicit width,
            // which the row would change while it is laid out.)
            readonly property real besideTitle: {
                var taken = 0
                var shown = 0
                for (var i = 0; i < children.length; ++i) {
                    var child = children[i]
                    if (!child.visible)
                        continue
                    ++shown
                    if (child !== titleItem && child !== sensorSleepBox)
                        taken += child.implicitWidth
                }
                return taken + Math.max(0, shown - 1) * spacing
            }

            // every item but the title has its whole width, the title in the row its first part
            width: Math.max(view.width, (root.titleAbove ? 0 : app.style.spacing + titleItem.firstWords)
                                        + besideTitle + (sensorSleepBox.visible ? sensorSleepBox.shownWidth : 0))
            spacing: app.style.smallSpacing

            // The title takes what the buttons and the power-off warning leave, and elides the rest;
            // above them, the whole line. In the row it keeps at least its first part; with the
            // title above, this box only pushes the buttons to the right.
            Item {
                id: titleItem
                readonly property real firstWords: Math.min(Math.ceil(label.implicitWidth),
                                                            Math.ceil(firstPart.advanceWidth))
                Layout.fillWidth: true
                Layout.leftMargin: root.titleAbove ? 0 : app.style.spacing
                Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
                Layout.preferredWidth: root.titleAbove ? 0 : firstWords
                Layout.minimumWidth: root.titleAbove ? 0 : firstWords
                implicitHeight: root.titleAbove ? 0 : label.implicitHeight

                Label {
                    id: label
                    objectName: "titleLabel"
                    parent: root.titleAbove ? titleLine : titleItem
                    x: root.titleAbove ? app.style.spacing : 0
                    width: parent.width - x - (root.titleAbove ? app.style.smallSpacing : 0)
                    elide: Text.ElideRight
                    font.weight: Font.DemiBold
                    text: root.titleText()
                }
                TextMetrics {
                    id: firstPart
                    font: label.font
                    text: label.text.split(" | ")[0] + "\u2026"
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
            // title at least half of their room (or all the title needs); otherwise its words could not
            // be read, and the countdown stands alone with its unit, so that it never reads as a bare
            // number. (The room is taken from the bar's shown width and the other items' widths, never
            // from this one's nor from the row's: its text, made from the room, must not lay the row
            // out again.)
            Item {
                id: sensorSleepBox
                readonly property int seconds: root.range && root.range.hardware
                                               ? root.range.hardware.devicePowerOffTimerSec : -1
                readonly property real room: view.width - app.style.spacing - layout.besideTitle
                readonly property real fullWidth: Math.ceil(sleepFull.advanceWidth)
                readonly property bool whole: fullWidth + Math.min(Math.ceil(label.implicitWidth), room / 2) <= room
                readonly property real shownWidth: whole ? fullWidth : Math.ceil(sleepShort.advanceWidth)
                implicitHeight: sensorSleep.implicitHeight
                Layout.preferredWidth: shownWidth
                Layout.minimumWidth: shownWidth
                Layout.maximumWidth: shownWidth
                visible: seconds >= 0 && seconds <= 60 && !!root.range
                         && (root.range.mode === RangeData.PracticeMode
                             || (!!root.range.hardware && !!root.range.hardware.device))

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
}
