import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges

// A window loads the screen of its range's mode and step, a fresh one at every notification, and
// its footer's Home leads back to the home screen.
KqTestCase {
    id: testCase
    name: "RangeView"
    width: 1000
    height: 700
    visible: true

    Component {
        id: viewComponent
        RangeView {
            anchors.fill: parent
        }
    }

    property var range

    function init() {
        Ranges.setRangeCount(testCase, 1)
        range = app.ranges.get(0)
    }

    function cleanup() {
        range.gotoHome()
        Ranges.verifyNoOwnWarnings(testCase)
    }

    function screenName(view) {
        var loader = findChild(view, "screenLoader")
        var source = String(loader.source)
        return source.substring(source.lastIndexOf("/") + 1)
    }

    function test_screen_data() {
        return [
            { tag: "home", mode: RangeData.UndefinedMode, practice: 0, catalog: 0, screen: "RangeView_UndefinedMode.qml" },
            { tag: "home whatever the steps", mode: RangeData.UndefinedMode, practice: RangeData.ShootingStep,
              catalog: RangeData.SessionViewStep, screen: "RangeView_UndefinedMode.qml" },
            { tag: "shooter", mode: RangeData.PracticeMode, practice: RangeData.SelectShooterStep, catalog: 0,
              screen: "RangeView_PracticeMode_SelectShooterStep.qml" },
            { tag: "hardware", mode: RangeData.PracticeMode, practice: RangeData.ConfigureHardwareStep, catalog: 0,
              screen: "RangeView_PracticeMode_ConfigureHardwareStep.qml" },
            { tag: "target", mode: RangeData.PracticeMode, practice: RangeData.SelectTargetStep, catalog: 0,
              screen: "RangeView_PracticeMode_SelectTargetStep.qml" },
            { tag: "calibration", mode: RangeData.PracticeMode, practice: RangeData.CalibrationStep, catalog: 0,
              screen: "RangeView_PracticeMode_CalibrationStep.qml" },
            { tag: "shooting", mode: RangeData.PracticeMode, practice: RangeData.ShootingStep,
              catalog: RangeData.SessionViewStep, screen: "RangeView_PracticeMode_ShootingStep.qml" },
            { tag: "session list", mode: RangeData.CatalogMode, practice: RangeData.ShootingStep,
              catalog: RangeData.SelectSessionStep, screen: "RangeView_CatalogMode_SelectSessionStep.qml" },
            { tag: "session view", mode: RangeData.CatalogMode, practice: 0, catalog: RangeData.SessionViewStep,
              screen: "RangeView_CatalogMode_SessionViewStep.qml" }
        ]
    }

    function test_screen(data) {
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        verify(view)
        compare(screenName(view), "RangeView_UndefinedMode.qml")
        range.practiceStep = data.practice
        range.catalogStep = data.catalog
        range.mode = data.mode
        compare(screenName(view), data.screen)
        var screen = findChild(view, "screenLoader").item
        verify(screen)
        compare(screen.range, range)
        // a window that is created later shows the same screen at once
        var other = createTemporaryObject(viewComponent, testCase, { range: range })
        compare(screenName(other), data.screen)
    }

    // A notification of a step of another mode still gives a fresh screen of the same name.
    function test_foreignStepRebuilds_data() {
        return [
            { tag: "catalogue step in practice", mode: RangeData.PracticeMode, property: "catalogStep",
              value: RangeData.SessionViewStep, screen: "RangeView_PracticeMode_SelectShooterStep.qml" },
            { tag: "practice step in the catalogue", mode: RangeData.CatalogMode, property: "practiceStep",
              value: RangeData.CalibrationStep, screen: "RangeView_CatalogMode_SelectSessionStep.qml" },
            { tag: "practice step at home", mode: RangeData.UndefinedMode, property: "practiceStep",
              value: RangeData.ShootingStep, screen: "RangeView_UndefinedMode.qml" }
        ]
    }

    function test_foreignStepRebuilds(data) {
        range.mode = data.mode
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        var before = findChild(view, "screenLoader").item
        verify(before)
        range[data.property] = data.value
        compare(screenName(view), data.screen)
        var after = findChild(view, "screenLoader").item
        verify(after)
        verify(after !== before, "the screen was built anew")
    }

    function test_homeButton_data() {
        return [
            { tag: "hardware step", mode: RangeData.PracticeMode, step: "practiceStep", value: RangeData.ConfigureHardwareStep },
            { tag: "shooting step", mode: RangeData.PracticeMode, step: "practiceStep", value: RangeData.ShootingStep },
            { tag: "session view", mode: RangeData.CatalogMode, step: "catalogStep", value: RangeData.SessionViewStep },
            { tag: "session list", mode: RangeData.CatalogMode, step: "catalogStep", value: RangeData.SelectSessionStep }
        ]
    }

    function test_homeButton(data) {
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        range.mode = data.mode
        range[data.step] = data.value
        waitForRendering(view)
        var home = findChild(findChild(view, "screenLoader").item, "homeButton")
        verify(home)
        verify(home.enabled)
        compare(home.focusPolicy, Qt.NoFocus)
        mouseClick(home)
        compare(range.mode, RangeData.UndefinedMode)
        compare(range.practiceStep, RangeData.SelectShooterStep)
        compare(range.catalogStep, RangeData.SelectSessionStep)
        compare(screenName(view), "RangeView_UndefinedMode.qml")
    }

    Component {
        id: footerComponent
        RangeView_Footer {
            width: 600
        }
    }

    function test_footerHomeDisabledAtHome() {
        var footer = createTemporaryObject(footerComponent, testCase, { range: range })
        var home = findChild(footer, "homeButton")
        compare(range.mode, RangeData.UndefinedMode)
        compare(home.enabled, false)
        range.mode = RangeData.CatalogMode
        compare(home.enabled, true)
        range.gotoHome()
        compare(home.enabled, false)
        // nothing declared inside: only Home, at the left
        compare(home.x, 0)
    }

    Component {
        id: footerWithButtons
        RangeView_Footer {
            property alias firstText: first.text
            Button { id: first; objectName: "first"; text: "Back" }
            Button { objectName: "second"; text: "Clear target" }
            Button { objectName: "third"; text: "Continue" }
        }
    }

    // The step's buttons keep their texts whole while there is room, also when a text grows after
    // the footer is built ("Back" turns into "Back to Shooting"); in a narrow footer they shrink
    // and elide, and none ends past the footer's edge.
    function test_footerButtonsFit_data() {
        return [
            { tag: "wide", width: 1200, whole: true },
            { tag: "narrow", width: 250, whole: false }
        ]
    }

    function test_footerButtonsFit(data) {
        var footer = createTemporaryObject(footerWithButtons, testCase, { range: range, width: data.width })
        waitForRendering(footer)
        footer.firstText = "Back to Shooting"
        waitForRendering(footer)
        var names = ["first", "second", "third"]
        var truncated = false
        for (var i = 0; i < names.length; ++i) {
            var button = findChild(footer, names[i])
            truncated = truncated || button.contentItem.truncated
            verify(button.mapToItem(footer, button.width, 0).x <= footer.width + 0.5, names[i])
            if (data.whole)
                verify(!button.contentItem.truncated, button.text + " in " + button.width)
        }
        compare(truncated, !data.whole)
    }

    // Only the two pictures act; their captions are plain labels.
    function test_homeScreen_data() {
        return [
            { tag: "new practice", part: "newPracticeButton", mode: RangeData.PracticeMode,
              screen: "RangeView_PracticeMode_SelectShooterStep.qml" },
            { tag: "catalogue", part: "catalogButton", mode: RangeData.CatalogMode,
              screen: "RangeView_CatalogMode_SelectSessionStep.qml" },
            { tag: "new practice caption", part: "newPracticeLabel", mode: RangeData.UndefinedMode,
              screen: "RangeView_UndefinedMode.qml" },
            { tag: "catalogue caption", part: "catalogLabel", mode: RangeData.UndefinedMode,
              screen: "RangeView_UndefinedMode.qml" }
        ]
    }

    function test_homeScreen(data) {
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        waitForRendering(view)
        var home = findChild(view, "screenLoader").item
        compare(findChild(home, "newPracticeLabel").text, "Start new practice")
        compare(findChild(home, "catalogLabel").text, "Open recent sessions")
        compare(findChild(home, "newPracticeButton").text, "")
        mouseClick(findChild(home, data.part))
        compare(range.mode, data.mode)
        compare(screenName(view), data.screen)
    }
}
