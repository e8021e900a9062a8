import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"
import "../hardwarestep/steps.js" as Steps

KqTestCase {
    id: testCase
    name: "PrintTargetPopup"
    width: 1000
    height: 800
    visible: true

    Component {
        id: popupComponent
        PrintTargetPopup {
        }
    }

    // Stands in for the printout's dialogs, which would wait for a person.
    function printerDouble() {
        return {
            prints: 0,
            previews: 0,
            print: function() { ++this.prints },
            preview: function() { ++this.previews }
        }
    }

    property var range: null

    function init() {
        if (app.ranges.count === 0)
            app.newRange()
        range = app.ranges.get(0)
    }

    function openPopup(target) {
        range.session.targetDescriptor = target
        var popup = createTemporaryObject(popupComponent, testCase, { "range": range, "target": target })
        verify(popup)
        popup.printer = printerDouble()
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function multiDistanceTarget() {
        var all = app.targetManager.allTargets
        for (var i = 0; i < all.count; ++i) {
            var t = all.get(i)
            if (t.distances.length > 1)
                return t
        }
        return null
    }

    function test_title() {
        var airRifle = Steps.targetNamed(app, "10m Air Rifle Target")
        var popup = openPopup(airRifle)
        compare(popup.printout.title, "10m Air Rifle Target. To be placed at 10m from shooter")
        compare(Steps.findOne(popup.contentItem, "popupTitle").text, "Print target - " + airRifle.displayName)
        compare(Steps.findOne(popup.contentItem, "simulatedDistance").displayText, range.session.distance.display)
        compare(popup.printout.simulatedDistance.display, range.session.distance.display)
    }

    function test_titleWithDistance() {
        var target = multiDistanceTarget()
        verify(target)
        var popup = openPopup(target)
        var fifty = null
        for (var i = 0; i < target.distances.length; ++i) {
            if (target.distances[i].display === "50m")
                fifty = target.distances[i]
        }
        if (fifty)
            range.session.distance = fifty
        var shown = range.session.distance.display
        compare(popup.printout.title, target.name + ", " + shown + ". To be placed at "
                + Number(popup.printout.realDistance.toPrecision(6)) + "m from shooter")
        if (fifty)
            verify(popup.printout.title.indexOf(", 50m. ") > 0)
    }

    function test_startDistance() {
        var all = app.targetManager.allTargets
        var popup = null
        var checked = 0
        for (var i = 0; i < all.count && checked < 12; ++i) {
            var t = all.get(i)
            if (t.defaultDistance.isNaN)
                continue
            if (!popup)
                popup = openPopup(t)
            else
                popup.target = t
            var expected = Math.max(2.5, Math.min(10, t.defaultDistance.meters))
            compare(popup.printout.realDistance, Math.round(expected * 10) / 10, t.name)
            ++checked
        }
        verify(checked > 0)
    }

    function test_distanceLimits_data() {
        return [
            { tag: "below", typed: "1", value: 2.5 },
            { tag: "above", typed: "500", value: 100 },
            { tag: "inside", typed: "7.5", value: 7.5 }
        ]
    }

    function test_distanceLimits(data) {
        var popup = openPopup(Steps.targetNamed(app, "10m Air Rifle Target"))
        var box = Steps.findOne(popup.contentItem, "realDistance")
        box.value = Number(data.typed) * box.factor
        compare(popup.printout.realDistance, data.value)
        box.value = 50 * box.factor
        box.increase()
        compare(popup.printout.realDistance, 50.1)
        box.decrease()
        box.decrease()
        compare(popup.printout.realDistance, 49.9)
    }

    function test_buttons() {
        var popup = openPopup(Steps.targetNamed(app, "10m Air Rifle Target"))
        mouseClick(Steps.findOne(popup.contentItem, "previewButton"))
        compare(popup.printer.previews, 1)
        compare(popup.opened, true)
        mouseClick(Steps.findOne(popup.contentItem, "printButton"))
        compare(popup.printer.prints, 1)
        tryCompare(popup, "visible", false)
    }

    function test_optionsKept() {
        var airRifle = Steps.targetNamed(app, "10m Air Rifle Target")
        var popup = openPopup(airRifle)
        var printout = popup.printout
        compare([printout.printTitle, printout.printBorder, printout.printScoreRings, printout.printScoreMarks,
                 printout.printKavriLogo, printout.printBlack], [true, false, false, false, true, true])
        var names = ["printTitle", "printBorder", "printScoreRings", "printScoreMarks", "printKavriLogo"]
        for (var i = 0; i < names.length; ++i)
            mouseClick(Steps.findOne(popup.contentItem, names[i]))
        var box = Steps.findOne(popup.contentItem, "realDistance")
        box.value = 5 * box.factor
        mouseClick(Steps.findOne(popup.contentItem, "cancelButton"))
        tryCompare(popup, "visible", false)
        popup.target = airRifle
        popup.open()
        tryCompare(popup, "opened", true)
        compare([printout.printTitle, printout.printBorder, printout.printScoreRings, printout.printScoreMarks,
                 printout.printKavriLogo], [false, true, true, true, false])
        compare(printout.realDistance, 5)
        compare(printout.title, "10m Air Rifle Target. To be placed at 5m from shooter")
    }
}
