import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/languages.js" as Shell

// The view's own texts read in the chosen language, whichever of its parts shows them.
KqTestCase {
    id: testCase
    name: "TargetViewLanguage"
    width: 1200
    height: 800
    visible: true

    Component {
        id: viewComponent
        RangeView_TargetView {
            width: testCase.width
            height: testCase.height
        }
    }

    Component {
        id: standInComponent
        RangeStandIn {
        }
    }

    function setPins(pinned) {
        app.pinDistance = pinned
        app.pinCoordination = pinned
        app.pinTimeShift = pinned
        app.pinSpeed = pinned
    }

    function cleanup() {
        // no language at all cannot be chosen again: English reads as the sources do
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        setPins(false)
        verifyNoWarnings()
    }

    function test_german_data() {
        return [
            { tag: "start replay", replay: false, paused: false, path: ["replayButton"], text: "Wiedergabe starten" },
            { tag: "pause replay", replay: true, paused: false, path: ["replayButton"], text: "Wiedergabe anhalten" },
            { tag: "resume replay", replay: true, paused: true, path: ["replayButton"],
              text: "Wiedergabe fortsetzen" },
            { tag: "stop replay", replay: true, paused: false, path: ["stopReplayButton"], text: "Wiedergabe beenden" },
            { tag: "distance chart", replay: false, paused: false, path: ["distanceCell", "chartTitle"],
              text: "Abstand" },
            { tag: "coordination chart", replay: false, paused: false, path: ["coordinationCell", "chartTitle"],
              text: "Koordination" },
            { tag: "time shift chart", replay: false, paused: false, path: ["timeShiftCell", "chartTitle"],
              text: "Zeitversatz" },
            { tag: "speed chart", replay: false, paused: false, path: ["speedCell", "chartTitle"],
              text: "Mittlere Spurgeschwindigkeit" },
            { tag: "zoom out", replay: false, paused: false, path: ["zoomOutButton"], text: "Verkleinern" },
            { tag: "zoom to fit", replay: false, paused: false, path: ["zoomFitButton"], text: "Einpassen" },
            { tag: "zoom in", replay: false, paused: false, path: ["zoomInButton"], text: "Vergrößern" }
        ]
    }

    function test_german(data) {
        var index = Shell.languageIndex(app.translations, "de")
        verify(index >= 0)
        app.translations.currentIndex = index
        setPins(true)
        var range = createTemporaryObject(standInComponent, testCase)
        range.traceSelection.replayActive = data.replay
        range.traceSelection.replayPaused = data.paused
        var view = createTemporaryObject(viewComponent, testCase, { range: range })
        verify(view)
        waitForRendering(view)
        var item = view
        for (var i = 0; i < data.path.length; ++i) {
            item = findChild(item, data.path[i])
            verify(item, data.path[i])
        }
        compare(item.text, data.text)
    }
}
