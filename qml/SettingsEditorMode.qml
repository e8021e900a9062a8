import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "shared"

// The preferences page: every control shows an application property through a binding and
// writes it back as soon as it changes; the setters ignore unchanged values, which ends the echo.
Pane {
    id: page
    padding: 0

    ControlScrollView {
        id: scrollView
        objectName: "scrollView"
        anchors.fill: parent
        clip: true
        contentItem: content

        Pane {
            id: content
            padding: app.style.spacing

            ColumnLayout {
                spacing: app.style.spacing

                GroupBox {
                    title: qsTr("General")
                    padding: app.style.spacing
                    Layout.fillWidth: true

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: app.style.smallSpacing

                        GridLayout {
                            columns: 3
                            columnSpacing: app.style.largeSpacing
                            rowSpacing: app.style.smallSpacing
                            Layout.fillWidth: true

                            Label {
                                text: qsTr("Language")
                            }
                            LanguageSelector {
                                objectName: "languageSelector"
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                            }

                            Label {
                                text: qsTr("Font")
                            }
                            FontButton {
                                objectName: "fontButton"
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                selectedFont: app.style.font
                                onAccepted: app.style.font = selectedFont
                            }
                        }

                        CheckBox {
                            objectName: "generalAutoReplay"
                            text: qsTr("Auto replay aiming trace after the shot")
                            visible: app.DovraBuild
                            Layout.fillWidth: true
                            checked: app.autoReplayEnabled
                            onCheckedChanged: app.autoReplayEnabled = checked
                        }
                        CheckBox {
                            objectName: "generalShotSound"
                            text: qsTr("Play shot sound")
                            visible: app.DovraBuild
                            Layout.fillWidth: true
                            checked: app.shotSoundEnabled
                            onCheckedChanged: app.shotSoundEnabled = checked
                        }
                        CheckBox {
                            objectName: "confirmQuit"
                            text: qsTr("Ask for confirmation when closing the program")
                            Layout.fillWidth: true
                            checked: app.confirmQuit
                            onCheckedChanged: app.confirmQuit = checked
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Power supply frequency")
                    padding: app.style.spacing
                    Layout.fillWidth: true

                    // At its own size, as the shot list's column below: its lines keep their
                    // widths, and sized by the group the column looped with the group's height
                    // while the font changed.
                    ColumnLayout {
                        spacing: app.style.smallSpacing

                        SmallLabel {
                            text: qsTr("Some types of lamps may cause excessive flickering.\nTo improve sensor performance please select the power frequency corresponding to your region.\nYou need to restart practice session(s) to apply the change.")
                        }

                        Row {
                            spacing: app.style.smallSpacing

                            RadioButton {
                                objectName: "frequencyAuto"
                                text: qsTr("Auto")
                                checked: app.powerSupplyFrequencyMode === 0
                                onClicked: app.powerSupplyFrequencyMode = 0
                            }
                            RadioButton {
                                objectName: "frequency50"
                                text: qsTr("50 Hz")
                                checked: app.powerSupplyFrequencyMode === 1
                                onClicked: app.powerSupplyFrequencyMode = 1
                            }
                            RadioButton {
                                objectName: "frequency60"
                                text: qsTr("60 Hz")
                                checked: app.powerSupplyFrequencyMode === 2
                                onClicked: app.powerSupplyFrequencyMode = 2
                            }
                        }

                        SmallLabel {
                            objectName: "frequencyDetected"
                            visible: app.powerSupplyFrequencyMode === 0 && !app.powerSupplyFrequencyDual
                            // a system without a country (the C locale) names none
                            text: app.translations.systemNativeCountryName !== ""
                                  ? qsTr("Auto-detected power supply frequency for %1 is %2 Hz.")
                                    .arg(app.translations.systemNativeCountryName).arg(app.powerSupplyFrequency)
                                  : qsTr("Auto-detected power supply frequency is %1 Hz.").arg(app.powerSupplyFrequency)
                        }
                        SmallLabel {
                            objectName: "frequencyDual"
                            visible: app.powerSupplyFrequencyMode === 0 && app.powerSupplyFrequencyDual
                            color: "red"
                            text: qsTr("Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.")
                                .arg(app.translations.systemNativeCountryName)
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Shooting")
                    visible: app.QuorixBuild
                    padding: app.style.spacing
                    Layout.fillWidth: true

                    GridLayout {
                        anchors.fill: parent
                        columns: 2
                        columnSpacing: app.style.largeSpacing
                        rowSpacing: app.style.smallSpacing

                        Label {
                            text: qsTr("How many seconds of the aiming trace to record")
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                        }

                        Label {
                            text: qsTr("before the shot")
                            horizontalAlignment: Text.AlignRight
                            Layout.fillWidth: true
                        }
                        SpinBox {
                            objectName: "maxSecondsBeforeShot"
                            from: 15
                            to: 60
                            textFromValue: function(value, locale) { return page.secondsText(value) }
                            Layout.fillWidth: true
                            value: app.maxSecondsBeforeShot
                            onValueChanged: if (app.QuorixBuild) app.maxSecondsBeforeShot = value
                        }

                        Label {
                            text: qsTr("after the shot")
                            horizontalAlignment: Text.AlignRight
                            Layout.fillWidth: true
                        }
                        SpinBox {
                            objectName: "maxSecondsAfterShot"
                            from: 2
                            to: 5
                            textFromValue: function(value, locale) { return page.secondsText(value) }
                            Layout.fillWidth: true
                            value: app.maxSecondsAfterShot
                            onValueChanged: if (app.QuorixBuild) app.maxSecondsAfterShot = value
                        }

                        CheckBox {
                            objectName: "limitAimingTraceDisplay"
                            text: qsTr("Limit display of aiming trace")
                            Layout.columnSpan: 2
                            checked: app.limitAimingTraceDisplay
                            onCheckedChanged: if (app.QuorixBuild) app.limitAimingTraceDisplay = checked
                        }

                        Label {
                            text: qsTr("before the shot")
                            horizontalAlignment: Text.AlignRight
                            Layout.fillWidth: true
                        }
                        SpinBox {
                            objectName: "aimingTraceDisplaySecondsBeforeShot"
                            from: 5
                            to: 60
                            textFromValue: function(value, locale) { return page.secondsText(value) }
                            enabled: app.limitAimingTraceDisplay
                            Layout.fillWidth: true
                            value: app.aimingTraceDisplaySecondsBeforeShot
                            onValueChanged: if (app.QuorixBuild) app.aimingTraceDisplaySecondsBeforeShot = value
                        }

                        Label {
                            text: qsTr("after the shot")
                            horizontalAlignment: Text.AlignRight
                            Layout.fillWidth: true
                        }
                        SpinBox {
                            objectName: "aimingTraceDisplaySecondsAfterShot"
                            from: 1
                            to: 5
                            textFromValue: function(value, locale) { return page.secondsText(value) }
                            enabled: app.limitAimingTraceDisplay
                            Layout.fillWidth: true
                            value: app.aimingTraceDisplaySecondsAfterShot
                            onValueChanged: if (app.QuorixBuild) app.aimingTraceDisplaySecondsAfterShot = value
                        }

                        Label {
                            text: qsTr("Calculations interval before shot")
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                        }

                        Label {
                            text: qsTr("traces")
                            horizontalAlignment: Text.AlignRight
                            Layout.fillWidth: true
                        }
                        DoubleSpinBox {
                            id: controlInterval1
                            objectName: "controlInterval1Sec"
                            realFrom: app.minControlInterval1Sec
                            realTo: app.maxControlInterval1Sec
                            decimals: 2
                            stepSize: 25
                            editable: false
                            Layout.fillWidth: true
                            initRealValue: app.controlInterval1Sec
                            textFromValue: function(value, locale) {
                                return page.intervalText(value, controlInterval1.decimals)
                            }
                            onRealValueChanged: if (app.QuorixBuild) app.controlInterval1Sec = realValue
                        }

                        Label {
                            text: qsTr("charts")
                            horizontalAlignment: Text.AlignRight
                            Layout.fillWidth: true
                        }
                        SpinBox {
                            objectName: "controlInterval2Sec"
                            from: app.minControlInterval2Sec
                            to: app.maxControlInterval2Sec
                            textFromValue: function(value, locale) { return page.secondsText(value) }
                            Layout.fillWidth: true
                            value: app.controlInterval2Sec
                            onValueChanged: if (app.QuorixBuild) app.controlInterval2Sec = value
                        }

                        CheckBox {
                            objectName: "autoReplayEnabled"
                            text: qsTr("Enable auto replay")
                            Layout.columnSpan: 2
                            checked: app.autoReplayEnabled
                            onCheckedChanged: app.autoReplayEnabled = checked
                        }

                        Label {
                            text: qsTr("Auto replay delay")
                            horizontalAlignment: Text.AlignRight
                            Layout.fillWidth: true
                        }
                        SpinBox {
                            objectName: "autoReplayDelay"
                            from: 0
                            to: 10
                            textFromValue: function(value, locale) { return page.secondsText(value) }
                            enabled: app.autoReplayEnabled
                            Layout.fillWidth: true
                            value: app.autoReplayDelay
                            onValueChanged: if (app.QuorixBuild) app.autoReplayDelay = value
                        }

                        Label {
                            text: qsTr("Aiming zone")
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                        }

                        CheckBox {
                            objectName: "displayAverageAimingPoint"
                            text: qsTr("Display average aimpoint")
                            Layout.columnSpan: 2
                            checked: app.displayAverageAimingPoint
                            onCheckedChanged: app.displayAverageAimingPoint = checked
                        }
                        CheckBox {
                            objectName: "displayAverageShotPoint"
                            text: qsTr("Display average shot coordinate")
                            Layout.columnSpan: 2
                            checked: app.displayAverageShotPoint
                            onCheckedChanged: app.displayAverageShotPoint = checked
                        }

                        CheckBox {
                            objectName: "displayAimingZone"
                            text: qsTr("Display aiming zone")
                            checked: app.displayAimingZone
                            onCheckedChanged: app.displayAimingZone = checked
                        }
                        Row {
                            spacing: app.style.smallSpacing

                            RadioButton {
                                objectName: "zoneRectangle"
                                text: qsTr("Rectangle")
                                enabled: app.displayAimingZone
                                checked: app.displayAimingZoneType === 0
                                onClicked: app.displayAimingZoneType = 0
                            }
                            RadioButton {
                                objectName: "zoneCircle"
                                text: qsTr("Circle")
                                enabled: app.displayAimingZone
                                checked: app.displayAimingZoneType === 1
                                onClicked: app.displayAimingZoneType = 1
                            }
                        }

                        CheckBox {
                            objectName: "shotSoundEnabled"
                            text: qsTr("Play shot sound")
                            Layout.columnSpan: 2
                            checked: app.shotSoundEnabled
                            onCheckedChanged: app.shotSoundEnabled = checked
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Shot list")
                    visible: app.QuorixBuild
                    padding: app.style.spacing
                    Layout.fillWidth: true

                    // At its own size: the boxes keep theirs, so the group's width gives them
                    // nothing. Sized by the group, the column rearranged on the spot while the font
                    // changed and changed the group's height, taken from the column's, in a loop.
                    ColumnLayout {
                        spacing: app.style.smallSpacing

                        Repeater {
                            model: [
                                { property: "displayShotListIndex", text: qsTr("Shot index"), guarded: true },
                                { property: "displayShotListDirection", text: qsTr("Shot orientation relative to center"), guarded: true },
                                { property: "displayShotListResult", text: qsTr("Shot score"), guarded: true },
                                { property: "displayShotListAimingTime", text: qsTr("Aiming time"), guarded: true },
                                { property: "displayShotListHoldInside6aap", text: qsTr("Ratio of hold inside 6 ring diameter centered on average aimpoint"), guarded: false },
                                { property: "displayShotListHoldInside9aap", text: qsTr("Ratio of hold inside 9 ring diameter centered on average aimpoint"), guarded: false },
                                { property: "displayShotListHoldInside10", text: qsTr("Ratio of hold inside 10 ring"), guarded: false },
                                { property: "displayShotListHoldInside10p5", text: qsTr("Ratio of hold inside 10.5 ring"), guarded: false },
                                { property: "displayShotListHoldInside10aap", text: qsTr("Ratio of hold inside 10 ring diameter centered on average aimpoint"), guarded: false },
                                { property: "displayShotListHoldInside10p5aap", text: qsTr("Ratio of hold inside 10.5 ring diameter centered on average aimpoint"), guarded: false },
                                { property: "displayShotListTraceSpeed", text: qsTr("Aiming trace speed (calculations interval for traces)"), guarded: true },
                                { property: "displayShotListTraceSpeed250ms", text: qsTr("Aiming trace speed (250 ms)"), guarded: false },
                                { property: "displayShotListBreachFromAAP", text: qsTr("Distance between average aimpoint and breach"), guarded: false }
                            ]

                            CheckBox {
                                objectName: modelData.property
                                text: modelData.text
                                checked: app[modelData.property]
                                onCheckedChanged: {
                                    if (!modelData.guarded || app.QuorixBuild)
                                        app[modelData.property] = checked
                                }
                            }
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Colors")
                    spacing: app.style.smallSpacing
                    padding: app.style.spacing
                    Layout.fillWidth: true

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: app.style.smallSpacing

                        Repeater {
                            model: [
                                { property: "targetBackground", text: qsTr("Target background"), live: true },
                                { property: "targetWhite", text: qsTr("Target 'White'"), live: true },
                                { property: "targetBlack", text: qsTr("Target 'Black'"), live: true },
                                { property: "breach", text: qsTr("Shot"), live: true },
                                { property: "breachBorder", text: qsTr("Shot border"), live: true },
                                { property: "activeBreach", text: qsTr("Selected shot"), live: true },
                                { property: "activeBreachBorder", text: qsTr("Selected shot border"), live: true },
                                { property: "aimingPoint", text: qsTr("Aimpoint"), live: true },
                                { property: "trace", text: qsTr("Trace"), live: true },
                                { property: "traceBeforeShot", text: qsTr("Trace 1 sec before shot"), live: true },
                                { property: "traceJustBeforeShot", text: qsTr("Trace 0.3 sec before shot"), live: app.QuorixBuild },
                                { property: "traceAfterShot", text: qsTr("Follow through trace"), live: true },
                                { property: "averagePoint", text: qsTr("Average point"), live: app.QuorixBuild },
                                { property: "distanceGraph", text: qsTr("Distance"), live: app.enableDistance },
                                { property: "coordinationGraph", text: qsTr("Coordination"), live: app.enableCoordination },
                                { property: "timeShiftGraph", text: qsTr("Time shift"), live: app.enableTimeShift },
                                { property: "speedGraph", text: qsTr("Average trace speed"), live: app.enableSpeed }
                            ]

                            ColorButton {
                                objectName: modelData.property
                                text: modelData.text
                                visible: modelData.live
                                Layout.fillWidth: true
                                color: modelData.live ? app.style.colors[modelData.property] : "red"
                                onAccepted: {
                                    if (modelData.live)
                                        app.style.colors[modelData.property] = color
                                }
                            }
                        }

                        RowLayout {
                            Layout.fillWidth: true

                            Item {
                                Layout.fillWidth: true
                            }
                            Button {
                                objectName: "colorDefaults"
                                text: qsTr("Defaults")
                                onClicked: app.style.colors.resetToDefaults()
                            }
                        }
                    }
                }

                ButtonWithConfirmPopup {
                    id: resetStorage
                    objectName: "resetStorage"

                    // A window in practice holds a live session, which the storage will not
                    // delete; every window goes home first.
                    readonly property bool practising: {
                        for (var i = 0; i < app.ranges.count; ++i) {
                            var range = app.ranges.get(i)
                            if (range && range.modeName === "PracticeMode")
                                return true
                        }
                        return false
                    }

                    text: qsTr("Reset storage")
                    acceptText: qsTr("Reset")
                    message: practising
                             ? qsTr("Are you sure you want to permanently delete all data?") + "\n"
                               + qsTr("Windows in practice will return to their home screen.")
                             : qsTr("Are you sure you want to permanently delete all data?")
                    // The storage refuses to empty itself while a job runs.
                    enabled: !app.storage.jobInProgress
                    onAccepted: {
                        for (var i = 0; i < app.ranges.count; ++i) {
                            var range = app.ranges.get(i)
                            if (range)
                                range.gotoHome()
                        }
                        app.storage.deleteAll()
                    }
                }
            }
        }
    }

    function secondsText(value) {
        return qsTr("%n second(s)", "", value)
    }

    // The grammatical number follows the whole seconds while the full value is shown:
    // "0.25 seconds", "1.25 second".
    function intervalText(value, decimals) {
        var seconds = value / Math.pow(10, decimals)
        var whole = Math.floor(seconds)
        var text = qsTr("%n second(s)", "", whole)
        return text.replace(String(whole), "%1").arg(String(seconds))
    }
}
