import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Prefs

// The preferences page edits the application's properties in place: each control follows its
// property and writes it back, some controls depend on others, and the page corrects stored values
// that its controls cannot show.
KqTestCase {
    id: testCase
    name: "Preferences"
    width: 100
    height: 100
    visible: true

    property var pageComponent: Qt.createComponent("qrc:/qml/SettingsEditorMode.qml")

    // The confirming button of the page creates its popup under the main window's content item.
    ApplicationWindow {
        id: appWindow
        width: 900
        height: 700
        visible: true
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    // A spy that outlives its connection to an object of the whole run would be called after it
    // is gone: cleanup() cuts every spy loose first.
    property var spies: []

    function spyOn(target, signalName) {
        var spy = createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        spies.push(spy)
        return spy
    }

    function releaseSpies() {
        for (var i = 0; i < spies.length; ++i) {
            if (spies[i])
                spies[i].target = null
        }
        spies = []
    }

    readonly property var colorDefaults: ({
        targetBackground: "#c0c0c0", targetWhite: "#ffffff", targetBlack: "#000000", breach: "#ffffff",
        breachBorder: "#aaaa7f", activeBreach: "#ff00ff", activeBreachBorder: "#ffaa00", aimingPoint: "#ff0000",
        averagePoint: "#ccb720", trace: "#00ff00", traceBeforeShot: "#ffff00", traceJustBeforeShot: "#0000ff",
        traceAfterShot: "#ff0000", distanceGraph: "#FBFFE7", coordinationGraph: "#D1F6FA", timeShiftGraph: "#93e1b2",
        speedGraph: "#DEFFD6" })

    readonly property var checkBoxes: [
        "confirmQuit", "limitAimingTraceDisplay", "autoReplayEnabled", "displayAverageAimingPoint",
        "displayAverageShotPoint", "displayAimingZone", "shotSoundEnabled", "displayShotListIndex",
        "displayShotListDirection", "displayShotListResult", "displayShotListAimingTime",
        "displayShotListHoldInside6aap", "displayShotListHoldInside9aap", "displayShotListHoldInside10",
        "displayShotListHoldInside10p5", "displayShotListHoldInside10aap", "displayShotListHoldInside10p5aap",
        "displayShotListTraceSpeed", "displayShotListTraceSpeed250ms", "displayShotListBreachFromAAP"
    ]

    function initTestCase() {
        compare(pageComponent.status, Component.Ready, pageComponent.errorString())
        app.translations.currentIndex = Prefs.languageIndex(app.translations, "en")
        appWindow.requestActivate()
        tryCompare(appWindow, "active", true)
    }

    // The defaults of every preference that the tests change.
    readonly property var defaults: ({
        confirmQuit: true, limitAimingTraceDisplay: true, autoReplayEnabled: true, displayAverageAimingPoint: true,
        displayAverageShotPoint: true, displayAimingZone: true, shotSoundEnabled: true, displayShotListIndex: true,
        displayShotListDirection: true, displayShotListResult: true, displayShotListAimingTime: true,
        displayShotListHoldInside6aap: false, displayShotListHoldInside9aap: false, displayShotListHoldInside10: true,
        displayShotListHoldInside10p5: false, displayShotListHoldInside10aap: true,
        displayShotListHoldInside10p5aap: false, displayShotListTraceSpeed: true,
        displayShotListTraceSpeed250ms: true, displayShotListBreachFromAAP: true, maxSecondsBeforeShot: 15,
        maxSecondsAfterShot: 1, aimingTraceDisplaySecondsBeforeShot: 5, aimingTraceDisplaySecondsAfterShot: 1,
        controlInterval1Sec: 1.0, controlInterval2Sec: 1, autoReplayDelay: 0, displayAimingZoneType: 0,
        powerSupplyFrequencyMode: 0 })

    function resetAll() {
        var names = Object.keys(defaults)
        for (var i = 0; i < names.length; ++i)
            app[names[i]] = defaults[names[i]]
        app.style.colors.resetToDefaults()
    }

    function init() {
        resetAll()
    }

    function cleanup() {
        releaseSpies()
        closePages()
        resetAll()
        app.translations.currentIndex = Prefs.languageIndex(app.translations, "en")
        verifyNoWarnings()
    }

    property var pages: []

    function openPage() {
        var page = pageComponent.createObject(appWindow.contentItem, { width: 900, height: 700 })
        verify(page)
        pages.push(page)
        return page
    }

    // The pages go before the preferences are reset, or their controls would correct the reset
    // values on the way.
    function closePages() {
        for (var i = 0; i < pages.length; ++i)
            pages[i].destroy()
        pages = []
        wait(20)
    }

    // The page scrolls a control that takes the keyboard focus into view; then it can be clicked.
    function clickInView(item) {
        item.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(appWindow, "activeFocusItem", item)
        mouseClick(item)
    }

    function control(page, name) {
        var c = findChild(page, name)
        verify(c, name)
        return c
    }

    function test_checkBoxBothWays_data() {
        var rows = []
        for (var i = 0; i < checkBoxes.length; ++i)
            rows.push({ tag: checkBoxes[i], property: checkBoxes[i] })
        return rows
    }

    function test_checkBoxBothWays(data) {
        var page = openPage()
        var box = control(page, data.property)
        compare(box.checked, app[data.property])
        var start = app[data.property]
        app[data.property] = !start
        compare(box.checked, !start)
        if (!box.enabled || !box.visible)
            return
        clickInView(box)
        compare(app[data.property], start)
        compare(box.checked, start)
        clickInView(box)
        compare(app[data.property], !start)
        // The click did not cut the control loose from its property.
        app[data.property] = start
        compare(box.checked, start)
    }

    function test_spinBoxBothWays_data() {
        return [
            { tag: "maxSecondsBeforeShot", property: "maxSecondsBeforeShot", from: 15, to: 60, set: 30 },
            { tag: "maxSecondsAfterShot", property: "maxSecondsAfterShot", from: 2, to: 5, set: 4 },
            { tag: "aimingTraceDisplaySecondsBeforeShot", property: "aimingTraceDisplaySecondsBeforeShot", from: 5, to: 60, set: 9 },
            { tag: "aimingTraceDisplaySecondsAfterShot", property: "aimingTraceDisplaySecondsAfterShot", from: 1, to: 5, set: 3 },
            { tag: "controlInterval2Sec", property: "controlInterval2Sec", from: 1, to: 5, set: 3 },
            { tag: "autoReplayDelay", property: "autoReplayDelay", from: 0, to: 10, set: 6 }
        ]
    }

    function test_spinBoxBothWays(data) {
        var page = openPage()
        var box = control(page, data.property)
        compare([box.from, box.to, box.stepSize, box.editable], [data.from, data.to, 1, false])
        app[data.property] = data.set
        compare(box.value, data.set)
        compare(box.displayText, data.set + " seconds")
        box.increase()
        compare(app[data.property], data.set + 1)
        box.decrease()
        box.decrease()
        compare(app[data.property], data.set - 1)
        app[data.property] = data.set
        compare(box.value, data.set)
        box.value = data.from
        compare(box.displayText, data.from === 1 ? "1 second" : data.from + " seconds")
    }

    function test_tracesInterval_data() {
        return [
            { tag: "0.25", value: 0.25, text: "0.25 seconds" },
            { tag: "1", value: 1, text: "1 second" },
            { tag: "1.25", value: 1.25, text: "1.25 second" },
            { tag: "1.5", value: 1.5, text: "1.5 second" },
            { tag: "2", value: 2, text: "2 seconds" },
            { tag: "4.75", value: 4.75, text: "4.75 seconds" },
            { tag: "5", value: 5, text: "5 seconds" }
        ]
    }

    function test_tracesInterval(data) {
        var page = openPage()
        var box = control(page, "controlInterval1Sec")
        app.controlInterval1Sec = data.value
        compare(box.realValue, data.value)
        compare(box.displayText, data.text)
    }

    function test_tracesIntervalSteps() {
        var page = openPage()
        var box = control(page, "controlInterval1Sec")
        compare(box.editable, false)
        app.controlInterval1Sec = 0.25
        box.decrease()
        compare(app.controlInterval1Sec, 0.25)
        var seen = [app.controlInterval1Sec]
        for (var i = 0; i < 25; ++i) {
            box.increase()
            if (seen[seen.length - 1] !== app.controlInterval1Sec)
                seen.push(app.controlInterval1Sec)
        }
        compare(seen.length, 20)
        for (var k = 0; k < seen.length; ++k)
            fuzzyCompare(seen[k], 0.25 * (k + 1), 1e-9)
        compare(app.controlInterval1Sec, 5)
    }

    function test_radioButtons_data() {
        return [
            { tag: "Auto", name: "frequencyAuto", property: "powerSupplyFrequencyMode", value: 0, other: 2 },
            { tag: "50 Hz", name: "frequency50", property: "powerSupplyFrequencyMode", value: 1, other: 0 },
            { tag: "60 Hz", name: "frequency60", property: "powerSupplyFrequencyMode", value: 2, other: 0 },
            { tag: "Rectangle", name: "zoneRectangle", property: "displayAimingZoneType", value: 0, other: 1 },
            { tag: "Circle", name: "zoneCircle", property: "displayAimingZoneType", value: 1, other: 0 }
        ]
    }

    function test_radioButtons(data) {
        var page = openPage()
        var button = control(page, data.name)
        app[data.property] = data.other
        compare(button.checked, false)
        clickInView(button)
        compare(app[data.property], data.value)
        compare(button.checked, true)
        app[data.property] = data.other
        compare(button.checked, false)
    }

    function test_enablingRules_data() {
        return [
            { tag: "limit display", switch: "limitAimingTraceDisplay",
              dependents: ["aimingTraceDisplaySecondsBeforeShot", "aimingTraceDisplaySecondsAfterShot"] },
            { tag: "auto replay", switch: "autoReplayEnabled", dependents: ["autoReplayDelay"] },
            { tag: "aiming zone", switch: "displayAimingZone", dependents: ["zoneRectangle", "zoneCircle"] }
        ]
    }

    function test_enablingRules(data) {
        var page = openPage()
        app.aimingTraceDisplaySecondsBeforeShot = 7
        app.autoReplayDelay = 3
        app.displayAimingZoneType = 1
        clickInView(control(page, data.switch))
        compare(app[data.switch], false)
        for (var i = 0; i < data.dependents.length; ++i)
            compare(control(page, data.dependents[i]).enabled, false, data.dependents[i])
        // The values stay.
        compare([app.aimingTraceDisplaySecondsBeforeShot, app.autoReplayDelay, app.displayAimingZoneType], [7, 3, 1])
        compare(control(page, "zoneCircle").checked, true)
        clickInView(control(page, data.switch))
        for (var k = 0; k < data.dependents.length; ++k)
            compare(control(page, data.dependents[k]).enabled, true, data.dependents[k])
    }

    function test_generalGroup() {
        var page = openPage()
        // This edition offers replay and sound in the shooting group only.
        compare(control(page, "generalAutoReplay").visible, false)
        compare(control(page, "generalShotSound").visible, false)
        compare(control(page, "confirmQuit").visible, true)
        compare(control(page, "fontButton").selectedFont, app.style.font)
        compare(control(page, "languageSelector").currentIndex, app.translations.currentIndex)
        app.shotSoundEnabled = false
        compare(control(page, "generalShotSound").checked, false)
        clickInView(control(page, "shotSoundEnabled"))
        compare(app.shotSoundEnabled, true)
        compare(control(page, "generalShotSound").checked, true)
    }

    function test_correctsOutOfRangeValues_data() {
        return [
            { tag: "after the shot at its stored default", property: "maxSecondsAfterShot", stored: 1, shown: 2 },
            { tag: "after the shot above", property: "maxSecondsAfterShot", stored: 9, shown: 5 },
            { tag: "before the shot below", property: "maxSecondsBeforeShot", stored: 3, shown: 15 },
            { tag: "display before below", property: "aimingTraceDisplaySecondsBeforeShot", stored: 2, shown: 5 },
            { tag: "replay delay above", property: "autoReplayDelay", stored: 30, shown: 10 },
            { tag: "charts interval above", property: "controlInterval2Sec", stored: 8, shown: 5 },
            { tag: "traces interval below", property: "controlInterval1Sec", stored: 0.1, shown: 0.25 },
            { tag: "traces interval above", property: "controlInterval1Sec", stored: 7.5, shown: 5 },
            { tag: "in range stays", property: "maxSecondsBeforeShot", stored: 20, shown: 20 },
            { tag: "traces interval in range stays", property: "controlInterval1Sec", stored: 1.5, shown: 1.5 }
        ]
    }

    function test_correctsOutOfRangeValues(data) {
        app[data.property] = data.stored
        compare(app[data.property], data.stored)
        var spy = spyOn(app, data.property + "Changed")
        var page = openPage()
        compare(app[data.property], data.shown)
        // One write at most, and straight to the limit.
        compare(spy.count, data.stored === data.shown ? 0 : 1)
        var box = control(page, data.property)
        compare(box.realValue !== undefined ? box.realValue : box.value, data.shown)
    }

    // The line under "Auto" names the system's country, or no country where the system has none
    // (the C locale, which the second run of this test has): never an empty name in a sentence made
    // for one ("Netzfrequenz (): 50 Hz").
    function test_frequencyLines_data() {
        return [{ tag: "en", language: "en" }, { tag: "de", language: "de" }, { tag: "ja", language: "ja" }]
    }

    function test_frequencyLines(data) {
        app.translations.currentIndex = Prefs.languageIndex(app.translations, data.language)
        var page = openPage()
        var detected = control(page, "frequencyDetected")
        var dual = control(page, "frequencyDual")
        var country = app.translations.systemNativeCountryName
        app.powerSupplyFrequencyMode = 0
        if (app.powerSupplyFrequencyDual) {
            compare(detected.visible, false)
            compare(dual.visible, true)
            if (data.language === "en")
                compare(dual.text, "Both 50 and 60 Hz power supply frequencies are used in " + country
                        + ". Please select the right frequency manually.")
            verify(Qt.colorEqual(dual.color, "red"))
        } else {
            compare(dual.visible, false)
            compare(detected.visible, true)
            var frequency = app.powerSupplyFrequency
            if (data.language === "en")
                compare(detected.text, country !== ""
                        ? "Auto-detected power supply frequency for " + country + " is " + frequency + " Hz."
                        : "Auto-detected power supply frequency is " + frequency + " Hz.")
            verify(detected.text.indexOf(String(frequency)) >= 0, detected.text)
            if (country !== "") {
                verify(detected.text.indexOf(country) >= 0, detected.text)
            } else {
                var withCountry = qsTranslate("SettingsEditorMode", "Auto-detected power supply frequency for %1 is %2 Hz.")
                verify(detected.text !== withCountry.arg("").arg(frequency), detected.text)
            }
            if (data.language !== "en")
                verify(detected.text.indexOf("Auto-detected") < 0, "untranslated: " + detected.text)
        }
        var detectedFrequency = app.powerSupplyFrequency
        clickInView(control(page, "frequency60"))
        compare(app.powerSupplyFrequency, 60)
        compare(detected.visible, false)
        compare(dual.visible, false)
        clickInView(control(page, "frequency50"))
        compare(app.powerSupplyFrequency, 50)
        compare(detected.visible || dual.visible, false)
        clickInView(control(page, "frequencyAuto"))
        compare(app.powerSupplyFrequency, detectedFrequency)
        compare(detected.visible || dual.visible, true)
    }

    function test_colorDefaults() {
        var page = openPage()
        var names = Object.keys(colorDefaults)
        for (var i = 0; i < names.length; ++i)
            app.style.colors[names[i]] = "#123456"
        for (var k = 0; k < names.length; ++k) {
            var button = control(page, names[k])
            verify(button.visible, names[k])
            verify(Qt.colorEqual(button.color, "#123456"), names[k])
        }
        clickInView(control(page, "colorDefaults"))
        for (var j = 0; j < names.length; ++j) {
            verify(Qt.colorEqual(app.style.colors[names[j]], colorDefaults[names[j]]), names[j])
            verify(Qt.colorEqual(control(page, names[j]).color, colorDefaults[names[j]]), names[j])
        }
    }

    // The buttons fill the group's width: no caption is cut while there is room beside its swatch.
    function test_colorCaptionsWhole() {
        var page = openPage()
        page.width = 1280
        page.height = 800
        waitForRendering(page)
        var names = Object.keys(colorDefaults)
        for (var i = 0; i < names.length; ++i) {
            var caption = findChild(control(page, names[i]), "caption")
            verify(caption, names[i])
            verify(!caption.truncated, names[i] + ": " + caption.text + " in " + caption.width)
        }
    }

    function test_colorDialog_data() {
        return [
            { tag: "accepted", accept: true },
            { tag: "cancelled", accept: false }
        ]
    }

    function test_colorDialog(data) {
        var page = openPage()
        var button = control(page, "averagePoint")
        var dialog = findChild(button, "colorDialog")
        verify(dialog)
        var spy = spyOn(app.style.colors, "averagePointChanged")
        dialog.color = "#204060"
        if (data.accept)
            dialog.accept()
        else
            dialog.reject()
        compare(spy.count, data.accept ? 1 : 0)
        verify(Qt.colorEqual(app.style.colors.averagePoint, data.accept ? "#204060" : colorDefaults.averagePoint))
    }
}
