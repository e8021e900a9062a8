import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Steps 1.0
import Kavri 1.0
import "qrc:/qml/ShootingView"
import "../hardwarestep/steps.js" as Steps

// A practice from the sensor list to three scored shots, clicked through the screens against a
// simulated wireless sensor on 127.0.0.2 that aims near its optical centre and shoots every 2 s.
KqTestCase {
    id: testCase
    name: "PracticeWalk"
    width: 1400
    height: 900
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    StepFixture {
        id: steps
    }

    Component {
        id: viewComponent
        RangeView {
            width: testCase.width
            height: testCase.height
        }
    }

    function cleanup() {
        steps.stopSensor()
        verifyNoWarnings()
    }

    function screen(view, name) {
        var loader = Steps.findOne(view, "screenLoader")
        tryVerify(function() { return loader.item !== null && String(loader.source).indexOf(name + ".qml") > 0 },
                  10000, name)
        waitForRendering(loader.item)
        return loader.item
    }

    function clickEnabled(item, name) {
        var button = Steps.findOne(item, name)
        verify(button, name)
        tryCompare(button, "enabled", true, 20000, name)
        mouseClick(button)
    }

    function test_walk() {
        if (app.ranges.count === 0)
            app.newRange()
        var range = app.ranges.get(0)
        if (typeof range.gotoCalibrationStep !== "function" || typeof range.acceptCalibration !== "function")
            skip("the range has no practice workflow")
        verify(steps.startShootingSensor(), "simulator on 127.0.0.2")
        range.gotoHome()
        var view = createTemporaryObject(viewComponent, testCase, { "range": range })
        range.gotoPracticeMode()
        range.session.shooter = app.storage.addShooter("Alice")
        range.gotoConfigureHardwareStep()

        var step = screen(view, "RangeView_PracticeMode_ConfigureHardwareStep")
        mouseClick(Steps.findOne(step, "connectionWiFi"))
        var list = Steps.findOne(step, "listDevices")
        // Other sensors on the network may be listed too: the simulator is the row of its serial number.
        var serial = steps.sensorSerial()
        var row = -1
        tryVerify(function() {
            for (var i = 0; i < list.count; ++i) {
                var device = list.model.get(i)
                if (device && device.serialNumber === serial) {
                    row = i
                    return true
                }
            }
            return false
        }, 20000, "the simulated sensor is found " + steps.discoveryPortConflict())
        list.positionViewAtIndex(row, ListView.Contain)
        tryVerify(function() { return list.itemAtIndex(row) !== null })
        compare(Steps.findOne(list.itemAtIndex(row), "rowText").text.indexOf("(s/n: " + serial + ")") > 0, true)
        mouseClick(list.itemAtIndex(row))
        clickEnabled(step, "continueButton")

        step = screen(view, "RangeView_PracticeMode_SelectTargetStep")
        var airRifle = Steps.targetNamed(app, "10m Air Rifle Target")
        var grid = Steps.findOne(step, "targetGridSelector")
        verify(grid)
        var row = app.filteredTargets.indexOf(airRifle)
        verify(row >= 0)
        grid.positionViewAtIndex(row, GridView.Beginning)
        tryVerify(function() { return grid.itemAtIndex(row) !== null })
        waitForRendering(grid)
        mouseClick(grid.itemAtIndex(row))
        compare(range.session.targetDescriptor, airRifle)
        clickEnabled(step, "continueButton")

        step = screen(view, "RangeView_PracticeMode_CalibrationStep")
        tryVerify(function() { return range.hardware.calibrationAimings.count >= 3 }, 30000, "three calibration shots")
        compare(Steps.findAll(step, "calibrationShot").length >= 3, true)
        clickEnabled(step, "continueButton")

        screen(view, "RangeView_PracticeMode_ShootingStep")
        var session = range.session

        tryVerify(function() { return session.summaryShotCount >= 3 }, 30000, "three shots")
        var shots = session.summaryShotCount
        range.gotoHome()
        if (!steps.sqliteAvailable())
            skip("no sqlite3 program")
        tryVerify(function() {
            var rows = steps.sqlite(steps.storageFile(), "SELECT count(*) FROM shots;")
            return rows.length === 1 && Number(rows[0]) >= 3
        }, 10000, "the shots are in the storage file")
        verify(shots >= 3)
    }
}
