import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Steps 1.0
import Kavri 1.0
import "qrc:/qml/ShootingView"
import "../hardwarestep/steps.js" as Steps

// The calibration screen only reads and writes its range and hardware session, so a double of both
// sets every state the screen must show; the aimings are real ones in a list of the session's kind.
KqTestCase {
    id: testCase
    name: "CalibrationStep"
    width: 1000
    height: 800
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    StepFixture {
        id: steps
    }

    Component {
        id: hardwareComponent
        QtObject {
            property var calibrationAimings: null
            property point calibrationAveragePoint: Qt.point(0, 0)
            property var calibrationCurrentAiming: null
            property int calibrationSensitiveDiameterInPixels: 150
            property bool calibrationPreviewWithinTarget: false
            property bool calibrationPreviewShotHit: false
            property var calibrationPreviewImage
            property var calibrationPreviewShotImage
            property real angle: 0
            property real calibrationPreviewShotAngle: 0
            property int microphoneThreshold: 200
            property int microphoneSlow: 0
            property bool ultraSensitiveTriggerMode: false
            property bool filterForeignShots: false
            property bool targetVisible: false
            property int devicePowerOffTimerSec: -1
            property var device: null
        }
    }

    Component {
        id: rangeComponent
        QtObject {
            property int mode: RangeData.PracticeMode
            property int practiceStep: RangeData.CalibrationStep
            property int catalogStep: 0
            property var session: null
            property var hardware: null
            property bool calibrationPreviewMode: false
            property bool calibrationReturnToShooting: false
            property bool sessionLoading: false
            property real sessionLoadProgress: 0
            property int cancelCalls: 0
            property int acceptCalls: 0
            function cancelCalibration() { ++cancelCalls }
            function acceptCalibration() { ++acceptCalls }
            function gotoHome() {}
        }
    }

    Component {
        id: stepComponent
        RangeView_PracticeMode_CalibrationStep {
        }
    }

    property var range: null
    property var hardware: null

    function init() {
        hardware = createTemporaryObject(hardwareComponent, testCase, { "calibrationAimings": steps.newAimingList() })
        range = createTemporaryObject(rangeComponent, testCase, { "hardware": hardware })
    }

    function openStep(width, height) {
        var step = createTemporaryObject(stepComponent, testCase, { "range": range, "width": width || testCase.width,
                                             "height": height || testCase.height })
        verify(step)
        return step
    }

    function disc(step) {
        var target = Steps.findOne(step, "calibrationTarget")
        verify(target)
        return target
    }

    // A box of 600 × 400 gives a square loader of 400, centred, and a disc of 300; with a sensitive
    // diameter of 150 one sensor pixel is two units.
    function test_geometry() {
        var step = openStep(600, 800)
        // the controls below the picture wrap to the screen's width: their height is settled once laid out
        waitForRendering(step)
        var box = Steps.findOne(step, "pictureBox")
        var loader = Steps.findOne(step, "pictureLoader")
        // Everything but the picture box keeps its height: size the screen for a box of 600 × 400.
        step.height = 400 + step.height - box.height
        tryCompare(box, "height", 400)
        compare(box.width, 600)
        compare(loader.width, 400)
        compare(loader.height, 400)
        compare(loader.x, 100)
        var target = disc(step)
        compare(target.width, 300)
        compare(target.radius, 150)
        steps.addAiming(hardware.calibrationAimings, 0, 0)
        var shot = Steps.findOne(step, "calibrationShot")
        verify(shot)
        var corner = shot.mapToItem(target, 0, 0)
        var far = shot.mapToItem(target, shot.width, shot.height)
        compare(far.x - corner.x, 20)
        compare(corner.x, 150 - 10)
        compare(corner.y, 150 - 10)
    }

    function test_threeShots() {
        var step = openStep()
        var clear = Steps.findOne(step, "clearButton")
        var accept = Steps.findOne(step, "continueButton")
        compare(clear.enabled, false)
        compare(accept.enabled, false)
        compare(Steps.findOne(step, "averageCross").visible, false)
        steps.addAiming(hardware.calibrationAimings, -20, 0)
        steps.addAiming(hardware.calibrationAimings, 20, 10)
        steps.addAiming(hardware.calibrationAimings, 30, -40)
        hardware.calibrationAveragePoint = Qt.point(10, -10)
        var shots = Steps.findAll(step, "calibrationShot")
        compare(shots.length, 3)
        compare(String(shots[0].color), String(app.style.colors.breach))
        compare(String(shots[1].color), String(app.style.colors.breach))
        compare(String(shots[2].color), String(app.style.colors.activeBreach))
        compare(shots[2].x, 30 - 5)
        compare(shots[2].y, -40 - 5)
        var cross = Steps.findOne(step, "averageCross")
        compare(cross.visible, true)
        compare(cross.x, 10)
        compare(cross.y, -10)
        compare(clear.enabled, true)
        compare(accept.enabled, true)

        mouseClick(clear)
        compare(hardware.calibrationAimings.count, 0)
        compare(Steps.findAll(step, "calibrationShot").length, 0)
        compare(cross.visible, false)
        compare(accept.enabled, false)

        steps.addAiming(hardware.calibrationAimings, 0, 0)
        mouseClick(accept)
        compare(range.acceptCalls, 1)
    }

    function test_cursor() {
        var step = openStep()
        var cursor = Steps.findOne(step, "calibrationCursor")
        compare(cursor.visible, false)
        compare(cursor.point, Qt.point(0, 0))
        hardware.calibrationCurrentAiming = steps.newAiming(12, -8)
        compare(cursor.visible, true)
        compare(cursor.x, 12 - 5)
        compare(cursor.y, -8 - 5)
    }

    // Until the sensor reports its sensitive area there is no scale: an empty black disc.
    function test_noSensitiveDiameter() {
        hardware.calibrationSensitiveDiameterInPixels = 0
        steps.addAiming(hardware.calibrationAimings, 5, 5)
        hardware.calibrationCurrentAiming = steps.newAiming(1, 1)
        var step = openStep()
        var target = disc(step)
        verify(target.width > 0)
        compare(String(target.color), String(app.style.colors.targetBlack))
        var area = Steps.findOne(step, "sensorArea")
        compare(area.visible, false)
        for (var i = 0; i < area.transform.length; ++i) {
            if (area.transform[i].xScale !== undefined) {
                verify(isFinite(area.transform[i].xScale))
                verify(isFinite(area.transform[i].yScale))
            }
        }
        hardware.calibrationSensitiveDiameterInPixels = 150
        compare(area.visible, true)
        compare(Steps.findOne(step, "calibrationCursor").visible, true)
    }

    function test_sliderEnds_data() {
        return [
            { tag: "left end", x: 0, threshold: 15 },
            { tag: "right end", x: 1, threshold: 4095 }
        ]
    }

    function test_sliderEnds(data) {
        var step = openStep()
        var slider = Steps.findOne(step, "thresholdSlider")
        compare(slider.value, 200)
        var y = slider.height / 2
        mousePress(slider, slider.width / 2, y)
        mouseMove(slider, data.x === 0 ? -50 : slider.width + 50, y)
        mouseRelease(slider, data.x === 0 ? -50 : slider.width + 50, y)
        compare(hardware.microphoneThreshold, data.threshold)
        slider.value = 1000.4
        compare(hardware.microphoneThreshold % 1, 0)
    }

    function test_options() {
        var step = openStep()
        var ultra = Steps.findOne(step, "ultraSensitiveCheckBox")
        var foreign = Steps.findOne(step, "filterForeignShotsCheckBox")
        mouseClick(ultra)
        compare(hardware.ultraSensitiveTriggerMode, true)
        mouseClick(foreign)
        compare(hardware.filterForeignShots, true)
        hardware.ultraSensitiveTriggerMode = false
        compare(ultra.checked, false)
        mouseClick(Steps.findOne(step, "checkboxPreviewMode"))
        compare(range.calibrationPreviewMode, true)
    }

    function test_loader_data() {
        return [
            { tag: "disc", preview: false, within: true, hit: true, shown: "calibrationTargetBox" },
            { tag: "hint", preview: true, within: false, hit: false, shown: "previewHint" },
            { tag: "live picture", preview: true, within: true, hit: false, shown: "previewImage" },
            { tag: "live before shot picture", preview: true, within: true, hit: true, shown: "previewImage" },
            { tag: "shot picture", preview: true, within: false, hit: true, shown: "previewShotImage" }
        ]
    }

    function test_loader(data) {
        var step = openStep()
        var loader = Steps.findOne(step, "pictureLoader")
        range.calibrationPreviewMode = data.preview
        hardware.calibrationPreviewWithinTarget = data.within
        hardware.calibrationPreviewShotHit = data.hit
        tryVerify(function() { return loader.item !== null })
        compare(loader.item.objectName, data.shown)
    }

    function test_backButton_data() {
        return [
            { tag: "from target selection", returnToShooting: false, text: "Back" },
            { tag: "from shooting", returnToShooting: true, text: "Back to Shooting" }
        ]
    }

    function test_backButton(data) {
        range.calibrationReturnToShooting = data.returnToShooting
        var step = openStep()
        var back = Steps.findOne(step, "backButton")
        compare(back.text, data.text)
        mouseClick(back)
        compare(range.cancelCalls, 1)
    }
}
