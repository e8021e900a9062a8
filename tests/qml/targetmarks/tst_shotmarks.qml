import QtQuick 2.9
import QtTest 1.2
import Kavri 1.0
import Kavri.Items 1.0
import KavriTest 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/shared"
import "../targetview/view.js" as View

// The marks of a whole shot list drawn by one item look as one breach marker per shot did: the same
// discs in the same places, the same numbers, and the chosen shot over the others.
KqTestCase {
    id: testCase
    name: "ShotMarks"
    width: 900
    height: 500
    visible: true

    TargetViewFixture {
        id: fixture
    }

    // One marker per shot, as the screens placed them before: see-through unless chosen, the chosen
    // one raised.
    Component {
        id: markersComponent
        Target {
            id: face
            property var session
            property int chosen: -1
            width: 400
            height: 400
            fillColor: "#808080"
            Repeater {
                model: face.session.shots
                SolidBreachWithText {
                    property var shot: model.qtObject
                    target: face
                    center: shot.breach
                    caliber: face.session.caliber.mms
                    selected: shot.indexInSession === face.chosen
                    text: shot.indexInSession + 1
                    opacity: selected ? 1 : 0.8
                    z: selected ? 1 : 0
                }
            }
        }
    }

    Component {
        id: marksComponent
        Target {
            id: face
            property var session
            property int chosen: -1
            x: 450
            width: 400
            height: 400
            fillColor: "#808080"
            ShotMarks {
                objectName: "marks"
                target: face
                width: face.width
                height: face.height
                shots: face.session.shots
                selectedIndex: face.chosen
                caliber: face.session.caliber.mms
                color: app.style.colors.breach
                borderColor: app.style.colors.breachBorder
                selectedColor: app.style.colors.activeBreach
                selectedBorderColor: app.style.colors.activeBreachBorder
                labelColor: app.style.colors.targetBlack
                selectedLabelColor: app.style.colors.targetWhite
                markOpacity: 0.8
                selectedOpacity: 1
            }
        }
    }

    function cleanup() {
        verifyNoWarnings()
    }

    function colorDistance(a, b) {
        return Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b)) * 255
    }

    // Three shots, the second overlapping the first two; shown side by side, old and new, at the
    // same zoom.
    function test_sameMarks_data() {
        return [
            { tag: "none chosen", chosen: -1, zoom: 4, share: 0.03 },
            { tag: "middle chosen, under its neighbours", chosen: 1, zoom: 4, share: 0.03 },
            { tag: "first chosen", chosen: 0, zoom: 4, share: 0.03 },
            { tag: "small discs, numbers overflow", chosen: 2, zoom: 1, share: 0.08 }
        ]
    }

    function test_sameMarks(data) {
        var range = View.freshRange(testCase)
        var session = fixture.showSession(range, [[Qt.point(-3, 0), Qt.point(0, 1)], [Qt.point(2.5, 0)]],
                                          fixture.plainTarget())
        var old = createTemporaryObject(markersComponent, testCase,
                                        { descriptor: session.targetDescriptor, session: session, chosen: data.chosen })
        var fresh = createTemporaryObject(marksComponent, testCase,
                                          { descriptor: session.targetDescriptor, session: session, chosen: data.chosen })
        old.zoomLevel = data.zoom
        fresh.zoomLevel = data.zoom
        tryVerify(function() { return old.targetScaleX > 0 && old.targetScaleX === fresh.targetScaleX })
        var marks = findChild(fresh, "marks")
        compare(marks.count, 3)
        for (var i = 0; i < 3; ++i) {
            var before = null
            for (var c = 0; c < old.children.length; ++c) {
                if (old.children[c].text === String(i + 1))
                    before = old.children[c]
            }
            verify(before, "the marker of " + (i + 1))
            var mark = marks.mark(i)
            verify(Math.abs(mark.x - before.x) <= 0.5, "x of " + i)
            verify(Math.abs(mark.y - before.y) <= 0.5, "y of " + i)
            fuzzyCompare(mark.width, before.width, 1e-9)
            fuzzyCompare(mark.height, before.height, 1e-9)
            compare(mark.text, before.text)
            compare(mark.selected, before.selected)
            compare(mark.shown, true)
        }
        var order = marks.paintOrder()
        compare(order.length, 3)
        if (data.chosen >= 0)
            compare(order[2], data.chosen)

        // The pictures agree but for the edges of the glyphs (the scene graph draws text its own
        // way) and of the discs, which may lie up to half a pixel apart: a pixel counts as different
        // only when no pixel next to it in the other picture matches it. The glyphs' edges are the
        // larger share of small marks.
        waitForRendering(fresh)
        var a = grabImage(old)
        var b = grabImage(fresh)
        var background = Qt.rgba(0.5, 0.5, 0.5, 1)
        var differing = 0
        var marked = 0
        for (var y = 80; y < 320; ++y) {
            for (var x = 80; x < 320; ++x) {
                var pa = a.pixel(x, y)
                if (colorDistance(pa, background) > 8 || colorDistance(b.pixel(x, y), background) > 8)
                    ++marked
                if (colorDistance(pa, b.pixel(x, y)) <= 48)
                    continue
                var near = false
                for (var dy = -1; dy <= 1 && !near; ++dy) {
                    for (var dx = -1; dx <= 1 && !near; ++dx)
                        near = colorDistance(pa, b.pixel(x + dx, y + dy)) <= 48
                }
                if (!near)
                    ++differing
            }
        }
        verify(marked > 500, "the marks show")
        verify(differing <= marked * data.share, differing + " of " + marked + " marked pixels differ")
    }
}
