import QtQuick 2.9
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/shared"

// Breach markers at true scale on a Target: size and place follow zoom and pan, colours follow the
// selection and the preferences, the label fits the disc.
KqTestCase {
    id: testCase
    name: "BreachMarkers"
    width: 800
    height: 800
    visible: true

    TargetViewFixture {
        id: fixture
    }

    // An 80 mm face in an 800 pixel square: 10 pixels per millimetre at zoom 1.
    Component {
        id: targetComponent
        Target {
            width: 800
            height: 800
            SolidBreach {
                objectName: "plain"
                target: parent
                caliber: 4.5
            }
            SolidBreachWithText {
                objectName: "numbered"
                target: parent
                caliber: 4.5
                text: "12"
            }
        }
    }

    function createTarget() {
        var t = createTemporaryObject(targetComponent, testCase, { descriptor: fixture.plainTarget() })
        verify(t)
        // the viewport lays itself out when it is polished
        tryVerify(function() { return Math.abs(t.targetScale.x - 10) < 1e-9 }, 2000, "10 px/mm")
        return t
    }

    function cleanup() {
        app.style.colors.breach = "#ffffff"
        verifyNoWarnings()
    }

    function test_geometry_data() {
        return [
            { tag: "plain at centre", name: "plain", center: Qt.point(0, 0), zoom: 1 },
            { tag: "plain off centre", name: "plain", center: Qt.point(3, -2), zoom: 1 },
            { tag: "plain zoomed", name: "plain", center: Qt.point(3, -2), zoom: 2 },
            { tag: "numbered at centre", name: "numbered", center: Qt.point(0, 0), zoom: 1 },
            { tag: "numbered zoomed", name: "numbered", center: Qt.point(-5, 4), zoom: 2 }
        ]
    }

    function test_geometry(data) {
        var t = createTarget()
        var mark = findChild(t, data.name)
        mark.center = data.center
        t.zoomLevel = data.zoom
        var s = 10 * data.zoom
        tryVerify(function() { return Math.abs(t.targetScale.x - s) < 1e-9 }, 2000)
        fuzzyCompare(mark.width, 45 * data.zoom, 1e-6)
        fuzzyCompare(mark.height, 45 * data.zoom, 1e-6)
        fuzzyCompare(mark.radius, mark.width / 2, 1e-6)
        fuzzyCompare(mark.x + mark.width / 2, t.centerPx.x + data.center.x * s, 1e-6)
        fuzzyCompare(mark.y + mark.height / 2, t.centerPx.y + data.center.y * s, 1e-6)
        // panning moves it with the face
        t.center = Qt.point(5, 5)
        tryVerify(function() { return Math.abs(t.centerPx.x - 400 + 5 * s) < 1e-6 }, 2000)
        fuzzyCompare(mark.x + mark.width / 2, t.centerPx.x + data.center.x * s, 1e-6)
        verify(Math.abs(mark.x + mark.width / 2 - 400 - (data.center.x - 5) * s) < 1e-6)
    }

    function test_zeroCaliber() {
        var t = createTarget()
        var mark = findChild(t, "numbered")
        mark.caliber = 0
        compare(mark.width, 0)
        compare(mark.height, 0)
    }

    function test_selected_data() {
        return [
            { tag: "plain", name: "plain" },
            { tag: "numbered", name: "numbered" }
        ]
    }

    function test_selected(data) {
        var t = createTarget()
        var mark = findChild(t, data.name)
        mark.center = Qt.point(2, 2)
        var x = mark.x
        var label = findChild(mark, "label")
        verify(Qt.colorEqual(mark.color, app.style.colors.breach))
        verify(Qt.colorEqual(mark.border.color, app.style.colors.breachBorder))
        compare(mark.border.width, 1)
        if (label)
            verify(Qt.colorEqual(label.color, app.style.colors.targetBlack))
        mark.selected = true
        verify(Qt.colorEqual(mark.color, app.style.colors.activeBreach))
        verify(Qt.colorEqual(mark.border.color, app.style.colors.activeBreachBorder))
        if (label)
            verify(Qt.colorEqual(label.color, app.style.colors.targetWhite))
        compare(mark.x, x)
        // a colour preference recolours the mark at once
        mark.selected = false
        app.style.colors.breach = "#123456"
        verify(Qt.colorEqual(mark.color, "#123456"))
    }

    // A label too wide for the disc is drawn smaller, down to the minimum size.
    function test_labelFits() {
        var t = createTarget()
        var mark = findChild(t, "numbered")
        var label = findChild(mark, "label")
        compare(label.font.pixelSize, Math.round(mark.height))
        compare(label.anchors.margins, mark.height * 0.125)
        mark.text = "888"
        waitForRendering(t)
        verify(label.contentWidth <= label.width + 1, label.contentWidth + " fits " + label.width)
        verify(label.contentHeight < mark.height, "drawn smaller")
    }
}
