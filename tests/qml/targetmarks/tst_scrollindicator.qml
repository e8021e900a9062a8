import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"

// The target's scroll indicators, on a stand-in parent with the Target's scroll properties.
KqTestCase {
    id: testCase
    name: "TargetScrollIndicator"
    width: 600
    height: 600
    visible: true

    property font savedFont

    Component {
        id: parentComponent
        Item {
            property point scrollPosition: Qt.point(0, 0)
            property point scrollRatio: Qt.point(1, 1)
            property bool movingHorizontally: false
            property bool movingVertically: false
            property bool zooming: false
            width: 400
            height: 300
            TargetScrollIndicator {
                objectName: "horizontal"
                orientation: Qt.Horizontal
            }
            TargetScrollIndicator {
                objectName: "vertical"
                orientation: Qt.Vertical
            }
        }
    }

    // The cases are stated for a small spacing of 4 pixels: pick a font size that gives it.
    function initTestCase() {
        savedFont = app.style.font
        for (var px = 12; px < 60 && app.style.smallSpacing !== 4; ++px)
            app.style.font = Qt.font({ family: savedFont.family, pixelSize: px })
        compare(app.style.smallSpacing, 4)
    }

    function cleanupTestCase() {
        app.style.font = savedFont
    }

    function createParent() {
        var p = createTemporaryObject(parentComponent, testCase)
        verify(p)
        return p
    }

    function test_horizontal_data() {
        return [
            { tag: "whole width", position: 0, ratio: 1, x: 0, length: 396 },
            { tag: "middle half", position: 0.25, ratio: 0.5, x: 98, length: 200 },
            { tag: "centred on left edge", position: -0.25, ratio: 0.5, x: 0, length: 102 },
            { tag: "centred on right edge", position: 0.75, ratio: 0.5, x: 294, length: 102 },
            { tag: "twice the width", position: -0.5, ratio: 2, x: 0, length: 396 },
            { tag: "wholly left", position: -1, ratio: 0.5, x: 0, length: 4 },
            { tag: "wholly right", position: 1.2, ratio: 0.5, x: 470.4, length: -74.4 }
        ]
    }

    function test_horizontal(data) {
        var p = createParent()
        p.scrollPosition = Qt.point(data.position, 0)
        p.scrollRatio = Qt.point(data.ratio, 1)
        var bar = findChild(p, "horizontal")
        fuzzyCompare(bar.x, data.x, 1e-6)
        fuzzyCompare(bar.barSize, data.length, 1e-6)
        fuzzyCompare(bar.width, data.length, 1e-6)
        compare(bar.height, 4)
        compare(bar.y, p.height - 4)
        // the vertical one reads the other axis of the same parent
        p.scrollPosition = Qt.point(0, data.position)
        p.scrollRatio = Qt.point(1, data.ratio)
        var vbar = findChild(p, "vertical")
        var track = 300 - 8
        fuzzyCompare(vbar.y, Math.max(0, data.position * track), 1e-6)
        compare(vbar.x, p.width - 4)
        compare(vbar.width, 4)
    }

    function test_narrowViewport() {
        var p = createParent()
        p.width = 6
        var bar = findChild(p, "horizontal")
        compare(bar.availableSize, 0)
        compare(bar.x, 0)
        compare(bar.width, 4)
    }

    function test_fade_data() {
        return [
            { tag: "horizontal move", flag: "movingHorizontally", name: "horizontal", other: "vertical" },
            { tag: "vertical move", flag: "movingVertically", name: "vertical", other: "horizontal" },
            { tag: "zoom", flag: "zooming", name: "horizontal", other: "" }
        ]
    }

    // Shown at once while moving; after the move it holds for 450 ms, then fades over 200 ms. The
    // times are checked as least times: a busy machine draws the fade later, never sooner.
    function test_fade(data) {
        var p = createParent()
        var bar = findChild(p, data.name)
        compare(bar.opacity, 0)
        verify(!bar.visible)
        p[data.flag] = true
        compare(bar.opacity, 0.75)
        verify(bar.visible)
        if (data.other)
            compare(findChild(p, data.other).opacity, 0)
        wait(100)
        compare(bar.opacity, 0.75)
        var ended = 0
        var fadeStart = -1
        var gone = -1
        var watch = function() {
            var since = Date.now() - ended
            if (fadeStart < 0 && bar.opacity < 0.75)
                fadeStart = since
            if (gone < 0 && bar.opacity === 0)
                gone = since
        }
        bar.opacityChanged.connect(watch)
        ended = Date.now()
        p[data.flag] = false
        compare(bar.opacity, 0.75)
        tryCompare(bar, "opacity", 0, 5000)
        bar.opacityChanged.disconnect(watch)
        verify(fadeStart >= 430, "holds for 450 ms: " + fadeStart)
        verify(gone >= 630, "gone after 650 ms: " + gone)
        verify(!bar.visible)
        // moving again once it fades shows it at once
        p[data.flag] = true
        p[data.flag] = false
        tryVerify(function() { return bar.opacity < 0.75 }, 5000)
        p[data.flag] = true
        compare(bar.opacity, 0.75)
    }

    Component {
        id: wrongComponent
        Item {
            property point scrollPosition: Qt.point(0, 0)
            property point scrollRatio: Qt.point(1, 1)
            property bool movingHorizontally: false
            property bool movingVertically: false
            property bool zooming: false
            width: 100
            height: 100
            TargetScrollIndicator {
                objectName: "wrong"
                orientation: 7
            }
        }
    }

    // Any other orientation only logs the failed assertion; the bar then acts as a vertical one.
    function test_wrongOrientation() {
        var p = createTemporaryObject(wrongComponent, testCase)
        verify(p)
        var bar = findChild(p, "wrong")
        compare(bar.width, 4)
        compare(bar.x, p.width - 4)
        p.movingVertically = true
        compare(bar.opacity, 0.75)
    }
}
