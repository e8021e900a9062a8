import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// Calibration: the shots on a disc that stands for the sensor's sensitive area, their average and
// the live aiming point, or the sensor's camera picture in preview mode; the shot threshold and
// the trigger options. The procedure itself runs in the hardware session.
Pane {
    id: root

    property var range
    // Null while the range or its hardware session is going away with the window.
    readonly property var hardware: range ? range.hardware : null
    readonly property var aimings: hardware ? hardware.calibrationAimings : null
    readonly property int shotCount: aimings ? aimings.count : 0

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                range: root.range
                Layout.fillWidth: true
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: pictureBox
                    objectName: "pictureBox"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Loader {
                        id: loader
                        objectName: "pictureLoader"

                        property Component componentPreviewHint: Item {
                            objectName: "previewHint"
                            LargeLabel {
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, loader.width)
                                wrapMode: Text.Wrap
                                text: qsTr("Aim at the target to see the optical sensor's field of view. Take a shot and then move the gun off target to see the preview image.")
                            }
                        }

                        property Component componentPreviewImage: PreviewImage {
                            objectName: "previewImage"
                            image: root.hardware ? root.hardware.calibrationPreviewImage : undefined
                            angle: root.hardware ? root.hardware.angle : 0
                            rotate: true
                            clipCircle: true
                            Icon {
                                source: "qrc:/images/ic_videocam_black_48px.svg"
                            }
                        }

                        property Component componentPreviewShotImage: PreviewImage {
                            objectName: "previewShotImage"
                            image: root.hardware ? root.hardware.calibrationPreviewShotImage : undefined
                            angle: root.hardware ? root.hardware.calibrationPreviewShotAngle : 0
                            rotate: true
                            clipCircle: true
                            Icon {
                                source: "qrc:/images/ic_photo_camera_black_48px.svg"
                            }
                        }

                        property Component componentCalibrationTarget: Item {
                            objectName: "calibrationTargetBox"

                            Rectangle {
                                id: calibrationTarget
                                objectName: "calibrationTarget"

                                property int diameter: Math.floor(0.75 * Math.min(parent.width, parent.height))
                                property real sensitiveDiameter: root.hardware ? root.hardware.calibrationSensitiveDiameterInPixels : 0
                                // Until the sensor reports its sensitive diameter there is no scale:
                                // the disc stays empty.
                                readonly property bool scaled: sensitiveDiameter > 0

                                anchors.centerIn: parent
                                width: diameter
                                height: diameter
                                radius: diameter * 0.5
                                color: app.style.colors.targetBlack
                                clip: true

                                Item {
                                    id: sensorArea
                                    objectName: "sensorArea"
                                    anchors.fill: parent
                                    visible: calibrationTarget.scaled
                                    transform: [
                                        Scale {
                                            xScale: calibrationTarget.scaled ? calibrationTarget.width / calibrationTarget.sensitiveDiameter : 1
                                            yScale: calibrationTarget.scaled ? calibrationTarget.height / calibrationTarget.sensitiveDiameter : 1
                                        },
                                        Translate {
                                            x: calibrationTarget.width * 0.5
                                            y: calibrationTarget.height * 0.5
                                        }
                                    ]

                                    Repeater {
                                        id: calibrationShots
                                        objectName: "calibrationShots"
                                        model: root.aimings

                                        Rectangle {
                                            objectName: "calibrationShot"
                                            readonly property real caliber: 10
                                            x: model.shotPoint.x - caliber * 0.5
                                            y: model.shotPoint.y - caliber * 0.5
                                            width: caliber
                                            height: caliber
                                            radius: caliber * 0.5
                                            color: index === calibrationShots.count - 1 ? app.style.colors.activeBreach
                                                                                         : app.style.colors.breach
                                            border.width: 1
                                            border.color: app.style.colors.targetBlack
                                        }
                                    }

                                    Item {
                                        objectName: "averageCross"
                                        readonly property point point: root.hardware ? root.hardware.calibrationAveragePoint : Qt.point(0, 0)
                                        x: point.x
                                        y: point.y
                                        visible: root.shotCount !== 0

                                        Rectangle {
                                            x: -10
                                            y: -0.5
                                            width: 20
                                            height: 1
                                            color: app.style.colors.activeBreach
                                        }
                                        Rectangle {
                                            x: -0.5
                                            y: -10
                                            width: 1
                                            height: 20
                                            color: app.style.colors.activeBreach
                                        }
                                    }

                                    Rectangle {
                                        id: calibrationCursor
                                        objectName: "calibrationCursor"
                                        readonly property var aiming: root.hardware ? root.hardware.calibrationCurrentAiming : null
                                        readonly property point point: aiming ? aiming.aimingPoint : Qt.point(0, 0)
                                        radius: 5
                                        width: radius * 2
                                        height: radius * 2
                                        x: point.x - radius
                                        y: point.y - radius
                                        color: app.style.colors.aimingPoint
                                        opacity: 0.8
                                        visible: !!aiming && aiming.targetVisible
                                    }
                                }
                            }
                        }

                        height: pictureBox.height
                        width: height
                        x: pictureBox.width * 0.5 - width * 0.5
                        sourceComponent: {
                            var hardware = root.hardware
                            if (hardware && root.range.calibrationPreviewMode) {
                                if (hardware.calibrationPreviewWithinTarget)
                                    return componentPreviewImage
                                if (hardware.calibrationPreviewShotHit)
                                    return componentPreviewShotImage
                                return componentPreviewHint
                            }
                            return componentCalibrationTarget
                        }
                    }
                }

                // In a low window the controls take at most a third of its height and scroll, so
                // that the picture keeps the most of it. (The window's height, not the work area's:
                // that is known only once the layout has run, and the picture would change twice.)
                ControlScrollView {
                    id: stripView
                    objectName: "controlsStripView"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(strip.implicitHeight, Math.floor(root.height / 3))

                    contentItem: Control {
                        id: strip
                        objectName: "controlsStrip"
                        width: stripView.width
                        height: implicitHeight
                        padding: 0
                        implicitHeight: layout.implicitHeight

                        // The boxes stand side by side while the strip has room for the vision box and
                        // the sensitivity box with its two options under each other; the options stand
                        // side by side while their box has room for both. Worked out from the strip's
                        // width and the controls' own widths only: a choice read from widths that the
                        // layouts hand out would change those widths again.
                        readonly property real sensitivityPadding: sensitivityBox.leftPadding + sensitivityBox.rightPadding
                        readonly property bool boxesSideBySide: width >= Math.ceil(visionBox.implicitWidth) + layout.columnSpacing
                                                                + Math.max(Math.ceil(ultraSensitiveCheckBox.implicitWidth),
                                                                           Math.ceil(filterForeignShotsCheckBox.implicitWidth))
                                                                + sensitivityPadding
                        readonly property real sensitivityWidth: boxesSideBySide
                                                                 ? width - Math.ceil(visionBox.implicitWidth) - layout.columnSpacing
                                                                 : width
                        readonly property bool optionsSideBySide: sensitivityWidth >= Math.ceil(ultraSensitiveCheckBox.implicitWidth)
                                                                  + options.columnSpacing
                                                                  + Math.ceil(filterForeignShotsCheckBox.implicitWidth)
                                                                  + sensitivityPadding

                        contentItem: GridLayout {
                            id: layout
                            columns: strip.boxesSideBySide ? 2 : 1

                            GroupBox {
                                id: visionBox
                                objectName: "visionBox"
                                title: qsTr("Vision")
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.minimumWidth: strip.boxesSideBySide ? Math.ceil(implicitWidth) : 0

                                ColumnLayout {
                                    anchors.fill: parent
                                    CheckBox {
                                        id: checkboxPreviewMode
                                        objectName: "checkboxPreviewMode"
                                        text: qsTr("Preview mode")
                                        checked: root.range ? root.range.calibrationPreviewMode : false
                                        onClicked: root.range.calibrationPreviewMode = checked
                                        // Whole pixels, as the layout rounds a fractional width down and would elide a text that
                                        // has room; it shrinks and elides only where the box is narrower.
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: Math.ceil(implicitWidth)
                                        Layout.maximumWidth: Math.ceil(implicitWidth)
                                    }
                                    Item {
                                        width: 1
                                        Layout.fillHeight: true
                                    }
                                }
                            }

                            GroupBox {
                                id: sensitivityBox
                                objectName: "sensitivityBox"
                                title: qsTr("Shot sensitivity")
                                Layout.fillWidth: true
                                Layout.fillHeight: true

                                ColumnLayout {
                                    anchors.fill: parent
                                    // The two ends of the scale share the row; a narrow box wraps them.
                                    RowLayout {
                                        Layout.fillWidth: true
                                        MyLabel {
                                            text: qsTr("Max sensitivity")
                                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                            Layout.fillWidth: true
                                            Layout.alignment: Qt.AlignTop
                                        }
                                        MyLabel {
                                            text: qsTr("Min sensitivity")
                                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                            horizontalAlignment: Text.AlignRight
                                            Layout.fillWidth: true
                                            Layout.alignment: Qt.AlignTop
                                        }
                                    }
                                    Slider {
                                        id: thresholdSlider
                                        objectName: "thresholdSlider"
                                        from: 15
                                        to: 4095
                                        stepSize: 1
                                        snapMode: Slider.SnapAlways
                                        value: root.hardware ? root.hardware.microphoneThreshold : from
                                        onValueChanged: {
                                            if (root.hardware)
                                                root.hardware.microphoneThreshold = value
                                        }
                                        Layout.fillWidth: true

                                        // The recent peak level behind the handle, on the threshold's scale.
                                        background: ProgressBar {
                                            objectName: "microphoneLevel"
                                            x: thresholdSlider.leftPadding
                                            y: thresholdSlider.topPadding + thresholdSlider.availableHeight / 2 - height / 2
                                            width: thresholdSlider.availableWidth
                                            from: thresholdSlider.from
                                            to: thresholdSlider.to
                                            padding: thresholdSlider.padding
                                            value: root.hardware ? root.hardware.microphoneSlow : 0
                                        }
                                    }
                                    GridLayout {
                                        id: options
                                        columns: strip.optionsSideBySide ? 2 : 1
                                        Layout.fillWidth: true
                                        CheckBox {
                                            id: ultraSensitiveCheckBox
                                            objectName: "ultraSensitiveCheckBox"
                                            text: qsTr("Ultra sensitive mode")
                                            checked: root.hardware ? root.hardware.ultraSensitiveTriggerMode : false
                                            onCheckedChanged: {
                                                if (root.hardware)
                                                    root.hardware.ultraSensitiveTriggerMode = checked
                                            }
                                            // Whole pixels, as the layout rounds a fractional width down and would elide a text that
                                            // has room; it shrinks and elides only where the box is narrower.
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: Math.ceil(implicitWidth)
                                            Layout.maximumWidth: Math.ceil(implicitWidth)
                                        }
                                        CheckBox {
                                            id: filterForeignShotsCheckBox
                                            objectName: "filterForeignShotsCheckBox"
                                            text: qsTr("Filter foreign shots")
                                            checked: root.hardware ? root.hardware.filterForeignShots : false
                                            onCheckedChanged: {
                                                if (root.hardware)
                                                    root.hardware.filterForeignShots = checked
                                            }
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: Math.ceil(implicitWidth)
                                            Layout.maximumWidth: Math.ceil(implicitWidth)
                                        }
                                    }
                                    Item {
                                        width: 1
                                        Layout.fillHeight: true
                                    }
                                }
                            }
                        }
                    }
                }
            }

            HorizontalBar {
                Layout.fillWidth: true
            }

            RangeView_Footer {
                range: root.range
                Layout.fillWidth: true

                Button {
                    objectName: "backButton"
                    text: root.range && root.range.calibrationReturnToShooting ? qsTr("Back to Shooting") : qsTr("Back")
                    onClicked: root.range.cancelCalibration()
                }
                Button {
                    objectName: "clearButton"
                    text: qsTr("Clear target")
                    enabled: root.shotCount !== 0
                    onClicked: root.aimings.clear()
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: root.shotCount !== 0
                    onClicked: root.range.acceptCalibration()
                }
            }
        }
    }
}
