import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml"
import "panel.js" as Panel

KqTestCase {
    id: testCase
    name: "EventLogView"
    width: 1000
    height: 700
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    Component {
        id: panelComponent
        Diagnostics {
            width: testCase.width
            height: testCase.height
        }
    }

    property var panel: null
    property var log: null

    function openPanel() {
        panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        log = Panel.findOne(panel, "logList")
        verify(log)
        return panel
    }

    function messageLabel(index) {
        log.positionViewAtIndex(index, ListView.Contain)
        var row = log.itemAtIndex(index)
        verify(row, "row " + index)
        return Panel.findOne(row, "messageLabel")
    }

    function inView(index) {
        var row = log.itemAtIndex(index)
        return row !== null && row.y >= log.contentY - 0.5 && row.y + row.height <= log.contentY + log.height + 0.5
    }

    function cleanup() {
        panel = null
        log = null
        app.diagnosticMode = false
        verifyNoWarnings()
    }

    function test_firstEntry() {
        openPanel()
        var first = app.log.items.get(0)
        compare(first.message, "Application started")
        compare(first.levelName, "Info")
        compare(messageLabel(0).text, "Application started")
        verify(Qt.colorEqual(messageLabel(0).color, "black"))
        // Its heading is the UTC calendar date in ISO form.
        var sections = Panel.findAll(log.contentItem, "logSection")
        verify(sections.length > 0)
        var utcDate = first.dateTime.toISOString().substring(0, 10)
        compare(sections[0].text, utcDate.toUpperCase())
        compare(sections[0].text, utcDate)
        compare(sections[0].width, log.width)
    }

    // Times of day are local (the tests run in Europe/Berlin, never at UTC).
    function test_localTime() {
        openPanel()
        app.log.info("time check")
        var index = app.log.items.count - 1
        var entry = app.log.items.get(index)
        messageLabel(index)
        var text = Panel.findOne(log.itemAtIndex(index), "timeLabel").text
        verify(/^\d\d:\d\d:\d\d$/.test(text), text)
        var local = entry.dateTime
        var pad = function(n) { return (n < 10 ? "0" : "") + n }
        compare(text, pad(local.getHours()) + ":" + pad(local.getMinutes()) + ":" + pad(local.getSeconds()))
        verify(local.getHours() !== local.getUTCHours())
    }

    function test_levelColours_data() {
        return [
            { tag: "information", level: "info", colour: "black" },
            { tag: "warning", level: "warning", colour: "blue" },
            { tag: "error", level: "error", colour: "red" },
        ]
    }

    function test_levelColours(data) {
        openPanel()
        app.log[data.level]("a " + data.tag)
        var label = messageLabel(app.log.items.count - 1)
        compare(label.text, "a " + data.tag)
        verify(Qt.colorEqual(label.color, data.colour), "" + label.color)
    }

    function test_newEntryBecomesCurrent() {
        app.gotoDiagnistics()
        openPanel()
        for (var i = 0; i < 40; ++i)
            app.log.info("filler " + i)
        var warning = "a warning while the panel is shown"
        app.log.warning(warning)
        var last = app.log.items.count - 1
        tryCompare(log, "currentIndex", last)
        tryVerify(function() { return inView(last) }, 2000, "the newest entry is in view")
        var row = log.itemAtIndex(last)
        verify(row.highlighted)
        compare(Panel.findOne(row, "messageLabel").text, warning)
        verify(Qt.colorEqual(Panel.findOne(row, "messageLabel").color, "blue"))
        verify(!app.attentionNeeded)
    }

    function test_clickedRowStaysCurrent() {
        openPanel()
        for (var i = 0; i < 40; ++i)
            app.log.info("filler " + i)
        var last = app.log.items.count - 1
        tryVerify(function() { return inView(last) }, 2000)
        var picked = last - 3
        mouseClick(log.itemAtIndex(picked))
        compare(log.currentIndex, picked)
        var contentY = log.contentY
        app.log.info("after the click")
        app.log.error("another after the click")
        wait(50)
        compare(log.currentIndex, picked)
        compare(log.contentY, contentY)
        verify(log.itemAtIndex(picked).highlighted)
    }

    function test_longMessageWraps() {
        openPanel()
        var words = []
        for (var i = 0; i < 80; ++i)
            words.push("word" + i)
        app.log.info(words.join(" "))
        var index = app.log.items.count - 1
        var label = messageLabel(index)
        verify(label.lineCount > 1, "" + label.lineCount)
        var time = Panel.findOne(log.itemAtIndex(index), "timeLabel")
        // The time keeps its own width (the layout rounds it to whole pixels).
        fuzzyCompare(time.width, time.implicitWidth, 1)
        compare(label.x, time.x + time.width + app.style.largeSpacing)
        verify(label.x + label.width <= log.itemAtIndex(index).availableWidth + 0.5)
    }
}
