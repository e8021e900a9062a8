import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Devices 1.0
import KavriTest.Catalog 1.0
import Kavri 1.0
import "qrc:/qml/ShootingView"
import "../hardwarestep/steps.js" as Steps

KqTestCase {
    id: testCase
    name: "SelectTargetStep"
    width: 1200
    height: 800
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    DeviceFixture {
        id: sensors
    }
    CatalogFixture {
        id: catalog
    }

    Component {
        id: stepComponent
        RangeView_PracticeMode_SelectTargetStep {
            width: testCase.width
            height: testCase.height
        }
    }

    property var range: null
    property var airRifle: null

    function init() {
        app.filteredTargets.tags1 = []
        app.filteredTargets.tags2 = []
        app.style.targetListAsGrid = true
        if (app.ranges.count === 0)
            app.newRange()
        range = app.ranges.get(0)
        airRifle = Steps.targetNamed(app, "10m Air Rifle Target")
        verify(airRifle)
        range.session.targetDescriptor = airRifle
        range.session.distance = airRifle.defaultDistance
        range.session.caliber = airRifle.defaultCaliber
    }

    function cleanup() {
        app.filteredTargets.tags1 = []
        app.filteredTargets.tags2 = []
        sensors.clear()
        if (range.mode !== RangeData.UndefinedMode) {
            range.gotoHome()
            catalog.clear(app.storage)
        }
        verifyNoWarnings()
    }

    function openStep() {
        var step = createTemporaryObject(stepComponent, testCase, { "range": range })
        verify(step)
        waitForRendering(step)
        return step
    }

    function attachSensor() {
        var d = sensors.addWired()
        sensors.set(d, "serialNumber", "SN-T")
        sensors.set(d, "initialized", true)
        app.connectDevice(range, d)
        compare(range.hardware.device, d)
        return d
    }

    Component {
        id: windowComponent
        RangeView {
        }
    }

    function test_reopeningShowsTarget_data() {
        var rows = []
        // the default window, and windows of a grid of two and of six
        var sizes = [[1200, 800], [900, 600], [420, 400]]
        var kinds = ["grid", "list"]
        var places = [["first", 0], ["middle", 0.5], ["last", 1]]
        for (var s = 0; s < sizes.length; ++s) {
            for (var k = 0; k < kinds.length; ++k) {
                for (var p = 0; p < places.length; ++p) {
                    rows.push({ tag: kinds[k] + " " + places[p][0] + " " + sizes[s][0] + "x" + sizes[s][1],
                                grid: kinds[k] === "grid", at: places[p][1], width: sizes[s][0], height: sizes[s][1] })
                }
            }
        }
        return rows
    }

    // Back to the hardware step and on to this one again: the window opens the step with the
    // session's target wholly in view.
    function test_reopeningShowsTarget(data) {
        app.style.targetListAsGrid = data.grid
        var targets = app.filteredTargets
        var target = targets.get(Math.round(data.at * (targets.count - 1)))
        range.gotoPracticeMode()
        range.session.shooter = catalog.addShooter(app.storage, "Alice")
        range.gotoConfigureHardwareStep()
        var window = createTemporaryObject(windowComponent, testCase,
                                           { width: data.width, height: data.height, range: range })
        range.gotoSelectTargetStep()
        compare(range.practiceStep, RangeData.SelectTargetStep)
        range.session.targetDescriptor = target
        range.gotoConfigureHardwareStep()
        range.gotoSelectTargetStep()
        compare(range.session.targetDescriptor, target)
        var view = findChild(window, data.grid ? "targetGridSelector" : "targetListSelector")
        verify(view)
        tryCompare(view, "currentIndex", targets.indexOf(target))
        waitForRendering(window)
        // the chooser scrolls once it has its size: wait for that rather than for a fixed time
        var top = NaN
        tryVerify(function() {
            var item = view.currentItem
            if (!item)
                return false
            top = item.y - view.contentY
            return top >= -0.5 && top + item.height <= view.height + 0.5
        }, 2000, "the current target is not wholly in view (its top at " + top + " of " + view.height + ")")
    }

    // Everything in place, then one condition broken at a time.
    function test_continue_data() {
        return [
            { tag: "all set", breaks: "", enabled: true },
            { tag: "no target", breaks: "target", enabled: false },
            { tag: "no distance", breaks: "distance", enabled: false },
            { tag: "no calibre", breaks: "caliber", enabled: false },
            { tag: "no sensor", breaks: "sensor", enabled: false },
            { tag: "sensor refuses target", breaks: "sensorTarget", enabled: false },
            { tag: "empty list", breaks: "emptyList", enabled: false },
            { tag: "target filtered out", breaks: "filteredOut", enabled: false }
        ]
    }

    function test_continue(data) {
        var d = data.breaks === "sensor" ? null : attachSensor()
        var step = openStep()
        var button = Steps.findOne(step, "continueButton")
        verify(!range.session.distance.isNaN)
        verify(!range.session.caliber.isNaN)
        compare(range.hardware.unsupportedTarget, false)
        switch (data.breaks) {
        case "target": range.session.targetDescriptor = null; break
        case "distance": range.session.distance = app.newRealValue(NaN, range.session.distance.units); break
        case "caliber": range.session.caliber = app.newRealValue(NaN, range.session.caliber.units); break
        case "sensorTarget": sensors.set(d, "unsupportedTarget", true); break
        case "emptyList": app.filteredTargets.tags1 = ["no such tag"]; break
        case "filteredOut": app.filteredTargets.tags2 = ["pistol"]; break
        }
        if (data.breaks === "distance")
            verify(range.session.distance.isNaN)
        if (data.breaks === "filteredOut")
            verify(app.filteredTargets.count > 0)
        compare(button.enabled, data.enabled)
    }

    // In the target step the hardware session judges the target for an attached wired sensor; it
    // cannot build the sensor's template for an archery face.
    function test_continueWithHardwareJudgement_data() {
        return [
            { tag: "served target", target: "10m Air Rifle Target", refused: false },
            { tag: "refused target", target: "18m FITA 40cm Target", refused: true }
        ]
    }

    function test_continueWithHardwareJudgement(data) {
        range.gotoHome()
        range.gotoPracticeMode()
        range.session.shooter = app.storage.addShooter("Carol")
        range.gotoConfigureHardwareStep()
        attachSensor()
        range.gotoSelectTargetStep()
        compare(range.practiceStep, RangeData.SelectTargetStep)
        var target = Steps.targetNamed(app, data.target)
        verify(target)
        range.session.targetDescriptor = target
        var step = openStep()
        compare(range.hardware.unsupportedTarget, data.refused)
        compare(range.hardware.device.unsupportedTarget, false)
        verify(!range.session.distance.isNaN && !range.session.caliber.isNaN)
        verify(app.filteredTargets.indexOf(target) >= 0)
        compare(Steps.findOne(step, "continueButton").enabled, !data.refused)
        range.gotoHome()
    }

    function test_noTarget() {
        range.session.targetDescriptor = null
        var step = openStep()
        compare(Steps.findOne(step, "targetTitle").visible, false)
        compare(Steps.findOne(step, "distanceFlow").visible, false)
        compare(Steps.findOne(step, "caliberFlow").visible, false)
        compare(Steps.findOne(step, "distanceLabel").visible, false)
        compare(Steps.findOne(step, "caliberLabel").visible, false)
        compare(Steps.findOne(step, "description").text, "")
        compare(Steps.findOne(step, "printButton").enabled, false)
        compare(Steps.findOne(step, "continueButton").enabled, false)
    }

    function test_distanceButtons() {
        var step = openStep()
        compare(Steps.findOne(step, "targetTitle").text, airRifle.displayName)
        var flow = Steps.findOne(step, "distanceFlow")
        var checked = []
        for (var i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].checked)
                checked.push(flow.children[i].text)
        }
        compare(checked, [range.session.distance.display])
    }

    function tagButton(step, group, tag) {
        var button = Steps.findOne(step, group + "_" + tag)
        verify(button, group + " " + tag)
        return button
    }

    function test_tags() {
        var step = openStep()
        mouseClick(tagButton(step, "tag2", "pistol"))
        mouseClick(tagButton(step, "tag1", "issf"))
        compare(app.filteredTargets.tags2, ["pistol"])
        compare(app.filteredTargets.tags1, ["issf"])
        verify(app.filteredTargets.count > 0)
        for (var i = 0; i < app.filteredTargets.count; ++i) {
            var t = app.filteredTargets.get(i)
            verify(t.tags2.indexOf("pistol") >= 0 && t.tags1.indexOf("issf") >= 0, t.name)
        }
        // Order of checking, and unchecking removes exactly that tag.
        var others = app.targetManager.tags1.filter(function(tag) { return tag !== "issf" })
        verify(others.length > 0)
        mouseClick(tagButton(step, "tag1", others[0]))
        compare(app.filteredTargets.tags1, ["issf", others[0]])
        mouseClick(tagButton(step, "tag1", "issf"))
        compare(app.filteredTargets.tags1, [others[0]])
        compare(tagButton(step, "tag1", "issf").checked, false)
        compare(tagButton(step, "tag1", others[0]).checked, true)
    }

    function test_cellSlider_data() {
        return [ { tag: "7", end: 0, value: 7 }, { tag: "30", end: 1, value: 30 } ]
    }

    function test_cellSlider(data) {
        var step = openStep()
        var slider = Steps.findOne(step, "cellSizeSlider")
        compare(slider.visible, true)
        var x = data.end === 0 ? -50 : slider.width + 50
        mousePress(slider, slider.width / 2, slider.height / 2)
        mouseMove(slider, x, slider.height / 2)
        mouseRelease(slider, x, slider.height / 2)
        compare(app.style.targetGridCellWidth, data.value)
        mouseClick(Steps.findOne(step, "listViewButton"))
        compare(app.style.targetListAsGrid, false)
        compare(slider.visible, false)
        tryVerify(function() { return Steps.findOne(step, "targetListSelector") !== null })
        mouseClick(Steps.findOne(step, "gridViewButton"))
        compare(app.style.targetListAsGrid, true)
        compare(slider.visible, true)
        app.style.targetGridCellWidth = 10
    }

    function biathlonSingle() {
        var all = app.targetManager.allTargets
        for (var i = 0; i < all.count; ++i) {
            var t = all.get(i)
            if (t.printoutUuid !== "" && app.targetManager.findByUuid(t.printoutUuid))
                return t
        }
        return null
    }

    function test_print_data() {
        return [
            { tag: "board of a biathlon single", target: "single", printed: "board" },
            { tag: "unknown printout uuid", target: "unknown", printed: "own" },
            { tag: "plain target", target: "plain", printed: "own" }
        ]
    }

    function test_print(data) {
        var target = airRifle
        var savedUuid = null
        if (data.target === "single") {
            target = biathlonSingle()
            verify(target)
        }
        if (data.target === "unknown") {
            savedUuid = target.printoutUuid
            target.printoutUuid = "00000000-0000-0000-0000-000000000000"
        }
        range.session.targetDescriptor = target
        var step = openStep()
        mouseClick(Steps.findOne(step, "printButton"))
        var popup = step.printTargetPopup
        verify(popup)
        tryCompare(popup, "opened", true)
        compare(popup.parent, testCase)
        compare(popup.range, range)
        compare(popup.target, data.printed === "board" ? app.targetManager.findByUuid(target.printoutUuid) : target)
        compare(popup.printout.targetDescriptor, popup.target)
        if (savedUuid !== null)
            target.printoutUuid = savedUuid
    }

    // One popup per screen, given the then current target; it goes with the screen.
    function test_popupReused() {
        var step = openStep()
        var button = Steps.findOne(step, "printButton")
        mouseClick(button)
        var popup = step.printTargetPopup
        tryCompare(popup, "opened", true)
        popup.close()
        tryCompare(popup, "visible", false)
        var other = app.filteredTargets.get(0) === airRifle ? app.filteredTargets.get(1) : app.filteredTargets.get(0)
        range.session.targetDescriptor = other
        mouseClick(button)
        compare(step.printTargetPopup, popup)
        compare(popup.target.printoutUuid === "" ? popup.target : other, other)
        popup.close()
        var destroyedPopup = false
        popup.Component.destruction.connect(function() { destroyedPopup = true })
        step.destroy()
        tryVerify(function() { return destroyedPopup })
    }
}
