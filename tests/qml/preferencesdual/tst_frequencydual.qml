import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import KavriTest 1.0
import "../imports/KavriTest/languages.js" as Prefs

// Run with the system locale of a country that uses both mains frequencies (the test's
// environment sets it): "Auto" cannot tell, and the page says so in red instead of a frequency.
KqTestCase {
    id: testCase
    name: "FrequencyDual"
    width: 100
    height: 100
    visible: true

    property var pageComponent: Qt.createComponent("qrc:/qml/SettingsEditorMode.qml")

    ApplicationWindow {
        id: appWindow
        width: 900
        height: 700
        visible: true
    }

    function initTestCase() {
        compare(pageComponent.status, Component.Ready, pageComponent.errorString())
        app.translations.currentIndex = Prefs.languageIndex(app.translations, "en")
    }

    function test_dualCountry_data() {
        return [
            { tag: "Auto", mode: 0, dual: true },
            { tag: "50 Hz", mode: 1, dual: false },
            { tag: "60 Hz", mode: 2, dual: false }
        ]
    }

    function test_dualCountry(data) {
        verify(app.powerSupplyFrequencyDual, "the system locale is not one of a dual-frequency country")
        app.powerSupplyFrequencyMode = data.mode
        var page = createTemporaryObject(pageComponent, appWindow.contentItem)
        var detected = findChild(page, "frequencyDetected")
        var dual = findChild(page, "frequencyDual")
        compare(detected.visible, false)
        compare(dual.visible, data.dual)
        compare(dual.text, "Both 50 and 60 Hz power supply frequencies are used in "
                + app.translations.systemNativeCountryName + ". Please select the right frequency manually.")
        verify(app.translations.systemNativeCountryName.length > 0)
        verify(Qt.colorEqual(dual.color, "red"))
        app.powerSupplyFrequencyMode = 0
    }

    // The red line of a dual-frequency country stays in its group while the font goes to the ends
    // of the picker's range and back: a binding loop on the way is a warning, which fails the test.
    function test_fontChangeWithDualLine() {
        app.powerSupplyFrequencyMode = 0
        var page = createTemporaryObject(pageComponent, appWindow.contentItem)
        verify(findChild(page, "frequencyDual").visible)
        var button = findChild(page, "fontButton")
        var start = app.style.font
        var sizes = [button.minimumPointSize, button.maximumPointSize, start.pointSize]
        for (var i = 0; i < sizes.length; ++i) {
            var font = app.style.font
            font.pointSize = sizes[i]
            app.style.font = font
            waitForRendering(page)
        }
        app.style.font = start
    }
}
