import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import KavriTest 1.0

// Sliders, the range slider's fill, the dial, and the progress and busy indicators.
KqTestCase {
    id: testCase
    name: "Ranges"
    width: 600
    height: 500
    visible: true

    Component {
        id: slider
        Slider {
            x: 10
            y: 10
        }
    }
    Component {
        id: rangeSlider
        RangeSlider {
            x: 10
            y: 100
            width: 200
        }
    }
    Component {
        id: dial
        Dial {}
    }
    Component {
        id: progressBar
        ProgressBar {}
    }
    Component {
        id: busyIndicator
        BusyIndicator {}
    }

    function same(actual, expected, what) {
        compare(String(actual), String(expected), what)
    }

    function test_sliderHandleEnds_data() {
        return [
            { tag: "horizontal at 0", orientation: Qt.Horizontal, value: 0 },
            { tag: "horizontal at 1", orientation: Qt.Horizontal, value: 1 },
            { tag: "vertical at 0", orientation: Qt.Vertical, value: 0 },
            { tag: "vertical at 1", orientation: Qt.Vertical, value: 1 }
        ]
    }

    function test_sliderHandleEnds(data) {
        var s = createTemporaryObject(slider, testCase, { orientation: data.orientation, value: data.value })
        var h = s.handle
        if (data.orientation === Qt.Horizontal) {
            compare(h.x, s.leftPadding + s.visualPosition * (s.availableWidth - h.width))
            compare(h.y, s.topPadding + (s.availableHeight - h.height) * 0.5)
            compare(s.background.width, s.availableWidth)
            compare(s.background.height, app.style.smallSpacing)
        } else {
            compare(h.y, s.topPadding + s.visualPosition * (s.availableHeight - h.height))
            compare(s.background.width, app.style.smallSpacing)
            compare(s.background.height, s.availableHeight)
        }
        compare(s.background.radius, app.style.smallSpacing * 0.5)
    }

    function test_sliderMirrored() {
        var s = createTemporaryObject(slider, testCase)
        s.LayoutMirroring.enabled = true
        compare(s.background.scale, -1)
        s.orientation = Qt.Vertical
        compare(s.background.scale, 1)
    }

    function test_sliderHandleStates_data() {
        return [
            { tag: "idle", fill: Default.backgroundColor, frame: Default.indicatorFrameColor, border: 1 },
            { tag: "pressed", pressed: true, fill: Default.indicatorPressedColor, frame: Default.indicatorFramePressedColor, border: 1 },
            { tag: "focus", focus: true, fill: Default.focusLightColor, frame: Default.focusColor, border: 2 },
            { tag: "focus pressed", focus: true, pressed: true, fill: Default.focusPressedColor, frame: Default.focusColor, border: 2 },
            { tag: "disabled", disabled: true, fill: Default.indicatorDisabledColor, frame: Default.indicatorFrameDisabledColor, border: 1 }
        ]
    }

    function test_sliderHandleStates(data) {
        var s = createTemporaryObject(slider, testCase, { value: 0.5 })
        if (data.focus) {
            s.forceActiveFocus(Qt.TabFocusReason)
            verify(s.visualFocus)
        }
        if (data.disabled)
            s.enabled = false
        if (data.pressed)
            mousePress(s.handle, s.handle.width / 2, s.handle.height / 2)
        same(s.handle.color, data.fill, "handle")
        same(s.handle.border.color, data.frame, "handle frame")
        compare(s.handle.border.width, data.border)
        same(s.background.color, Default.buttonColor, "track")
        if (data.pressed)
            mouseRelease(s.handle, s.handle.width / 2, s.handle.height / 2)
    }

    function test_rangeSliderFill_data() {
        return [
            { tag: "whole range", first: 0, second: 1 },
            { tag: "middle", first: 0.25, second: 0.75 }
        ]
    }

    function test_rangeSliderFill(data) {
        var r = createTemporaryObject(rangeSlider, testCase)
        r.setValues(data.first, data.second)
        var track = r.background
        var fill = track.children[0]
        // A fixed 6 px strip, 3 px clear of each handle's position, against the track's top edge.
        compare(fill.x, data.first * track.width + 3)
        compare(fill.width, (data.second - data.first) * track.width - 6)
        compare(fill.height, 6)
        compare(fill.y, 0)
        same(fill.color, Default.textColor, "fill")
        compare(r.implicitHeight, app.style.gridUnit + 2 * app.style.smallSpacing)
    }

    function test_rangeSliderHandleFocus() {
        // Each handle shows focus whenever it has active focus, however it got it.
        var r = createTemporaryObject(rangeSlider, testCase)
        r.second.handle.forceActiveFocus()
        compare(r.second.handle.border.width, 2)
        same(r.second.handle.border.color, Default.focusColor, "focused handle")
        compare(r.first.handle.border.width, 1)
    }

    function test_dial_data() {
        return [
            { tag: "plain", focus: false, disabled: false, ring: Default.frameDarkColor, handle: Default.textColor, opacity: 1 },
            { tag: "focus", focus: true, disabled: false, ring: Default.focusColor, handle: Default.focusColor, opacity: 1 },
            { tag: "disabled", focus: false, disabled: true, ring: Default.frameDarkColor, handle: Default.textColor, opacity: 0.3 }
        ]
    }

    function test_dial(data) {
        var d = createTemporaryObject(dial, testCase, { value: 0.5 })
        if (data.focus) {
            d.forceActiveFocus(Qt.TabFocusReason)
            verify(d.visualFocus)
        }
        if (data.disabled)
            d.enabled = false
        same(d.background.color, data.ring, "ring")
        same(d.handle.color, data.handle, "indicator")
        compare(d.background.opacity, data.opacity)
        compare(d.handle.opacity, data.opacity)
        compare(d.background.progress, d.position)
        // Qt's own indicator picture, loaded.
        compare(d.handle.status, Image.Ready)
    }

    function test_dialIndicatorOffsetFollowsShortSide() {
        var d = createTemporaryObject(dial, testCase, { width: 300, height: 100 })
        var lift = d.handle.transform[0]
        compare(lift.y, -100 * 0.4 + d.handle.height * 0.5)
        compare(d.handle.transform[1].angle, d.angle)
    }

    function test_progressBar_data() {
        return [
            { tag: "plain", mirrored: false, indeterminate: false, visible: true, height: 0 },
            { tag: "mirrored", mirrored: true, indeterminate: false, visible: true, height: 0 },
            { tag: "tall", mirrored: false, indeterminate: false, visible: true, height: 60 },
            { tag: "indeterminate", mirrored: false, indeterminate: true, visible: true, height: 0 },
            // A hidden bar runs no indeterminate animation.
            { tag: "indeterminate hidden", mirrored: false, indeterminate: true, visible: false, height: 0 }
        ]
    }

    function test_progressBar(data) {
        var p = createTemporaryObject(progressBar, testCase, { value: 0.4, indeterminate: data.indeterminate, visible: data.visible })
        p.LayoutMirroring.enabled = data.mirrored
        if (data.height)
            p.height = data.height
        compare(p.contentItem.scale, data.mirrored ? -1 : 1)
        compare(p.contentItem.indeterminate, data.indeterminate && data.visible)
        compare(p.contentItem.progress, 0.4)
        // The track stays one spacing high, centred, however tall the bar is made.
        compare(p.background.height, app.style.spacing)
        compare(p.background.y, (p.height - app.style.spacing) / 2)
        same(p.background.color, Default.progressBarColor, "track")
    }

    function test_busyIndicatorFades() {
        var b = createTemporaryObject(busyIndicator, testCase, { running: false })
        compare(b.contentItem.visible, false)
        b.running = true
        compare(b.contentItem.visible, true)
        tryCompare(b.contentItem, "opacity", 1)
        b.running = false
        // Kept visible while it fades out, hidden once the fade has ended.
        compare(b.contentItem.visible, true)
        tryCompare(b.contentItem, "visible", false)
        compare(b.contentItem.opacity, 0)
    }

    function test_busyIndicatorRestartsWhileFading() {
        var b = createTemporaryObject(busyIndicator, testCase, { running: true })
        tryCompare(b.contentItem, "opacity", 1)
        b.running = false
        b.running = true
        compare(b.contentItem.visible, true)
        tryCompare(b.contentItem, "opacity", 1)
        compare(b.contentItem.visible, true)
    }
}
