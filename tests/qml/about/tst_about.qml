import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Devices 1.0
import "qrc:/qml"

KqTestCase {
    id: testCase
    name: "AboutPage"
    width: 1400
    height: 900
    visible: true

    // The confirming buttons open their popups over the main window's content item.
    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    DeviceFixture {
        id: sensors
    }

    Component {
        id: pageComponent
        AboutMode {
            width: testCase.width
            height: testCase.height
        }
    }

    SignalSpy {
        id: activeSpy
        target: app.diagnostics
        signalName: "activeChanged"
    }

    property var page: null

    function openPage(diagnosticView) {
        app.diagnosticMode = diagnosticView
        page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        return page
    }

    function find(name) {
        return findChild(page, name)
    }

    function clickIcon(times) {
        var icon = find("programIcon")
        verify(icon)
        for (var i = 0; i < times; ++i)
            mouseClick(icon)
    }

    function stopRecording() {
        if (app.diagnostics.active)
            app.diagnostics.stop()
    }

    function init() {
        stopRecording()
        activeSpy.clear()
    }

    function cleanup() {
        var dialog = page ? find("saveDialog") : null
        if (dialog && dialog.visible)
            dialog.close()
        stopRecording()
        for (var i = 0; i < app.ranges.count; ++i)
            app.ranges.get(i).hardware.testDeviceMode = false
        sensors.clear()
        app.diagnosticMode = false
        page = null
        verifyNoWarnings()
    }

    function test_identity() {
        openPage(false)
        compare(find("versionLabel").text, "KAVRI Quorix version 19.03.9")
        compare(find("buildLabel").text, "2019-03-12 23:17:47 +0300 (g97e3183)")
        verify(find("supportLabel").text.indexOf("<a href=\"" + app.applicationSupportUrl + "\">"
                                                 + app.applicationSupportHost + "</a>") > 0)
        verify(find("noticeLabel").text.indexOf("2019") >= 0)
    }

    function test_viewChoice_data() {
        return [
            { tag: "about view", diagnostic: false },
            { tag: "diagnostics view", diagnostic: true },
        ]
    }

    function test_viewChoice(data) {
        openPage(data.diagnostic)
        compare(find("aboutView") !== null, !data.diagnostic)
        compare(find("diagnosticsPanel") !== null, data.diagnostic)
        compare(find("closeDiagnosticsButton") !== null && find("closeDiagnosticsButton").visible, data.diagnostic)
        // The view buttons switch the flag, and the page follows at once.
        mouseClick(find(data.diagnostic ? "closeDiagnosticsButton" : "diagnosticsButton"))
        compare(app.diagnosticMode, !data.diagnostic)
        // The loader lets the old view go on the next turn of the event loop.
        tryVerify(function() { return (find("aboutView") !== null) === data.diagnostic })
        tryVerify(function() { return (find("diagnosticsPanel") !== null) === !data.diagnostic })
    }

    // The hidden gesture: clicks on the program icon in the diagnostics view only.
    function test_iconClicks_data() {
        return [
            { tag: "ten in the about view", diagnostic: false, before: 10, rebuild: false, after: 0, active: false },
            { tag: "nine, rebuild, one", diagnostic: true, before: 9, rebuild: true, after: 1, active: false },
            { tag: "nine, rebuild, ten", diagnostic: true, before: 9, rebuild: true, after: 10, active: true },
            { tag: "nine", diagnostic: true, before: 9, rebuild: false, after: 0, active: false },
            { tag: "ten", diagnostic: true, before: 10, rebuild: false, after: 0, active: true },
            { tag: "twenty", diagnostic: true, before: 20, rebuild: false, after: 0, active: true },
        ]
    }

    function test_iconClicks(data) {
        openPage(data.diagnostic)
        clickIcon(data.before)
        var file = app.diagnostics.file
        if (data.rebuild) {
            mouseClick(find("closeDiagnosticsButton"))
            tryVerify(function() { return find("diagnosticView") === null })
            mouseClick(find("diagnosticsButton"))
            tryVerify(function() { return find("aboutView") === null })
        }
        clickIcon(data.after)
        compare(app.diagnostics.active, data.active)
        // One recording however many tens: a second start() while one runs keeps its file.
        compare(activeSpy.count, data.active ? 1 : 0)
        if (data.tag === "twenty")
            verify(app.diagnostics.file === file)
    }

    function test_serviceButtons() {
        openPage(true)
        var column = find("stopLogItem").parent
        var heightWithout = column.implicitHeight
        verify(!find("stopLogItem").visible)
        verify(!find("throughputItem").visible)
        clickIcon(10)
        verify(app.diagnostics.active)
        verify(find("stopLogItem").visible)
        verify(find("throughputItem").visible)
        compare(find("stopLogButton").text, "STOP LOG")
        compare(find("throughputButton").text, "TEST THROUGHPUT")
        // Hidden, they take no room: the column grows by exactly their rows.
        var grown = find("stopLogItem").implicitHeight + find("throughputItem").implicitHeight
                + 2 * app.style.smallSpacing
        compare(column.implicitHeight, heightWithout + grown)
        app.diagnostics.stop()
        verify(!find("stopLogItem").visible)
        compare(column.implicitHeight, heightWithout)
    }

    function test_throughputAndSave() {
        for (var n = 0; n < 2 && app.ranges.count < 2; ++n)
            app.newRange()
        verify(app.ranges.count >= 2)
        openPage(true)
        clickIcon(10)
        mouseClick(find("throughputButton"))
        for (var i = 0; i < app.ranges.count; ++i)
            verify(app.ranges.get(i).hardware.testDeviceMode, "range " + i)
        var folder = sensors.folder()
        verify(page.saveRecording("file://" + folder + "/throughput"))
        for (i = 0; i < app.ranges.count; ++i)
            verify(!app.ranges.get(i).hardware.testDeviceMode, "range " + i)
        verify(sensors.fileExists(folder + "/throughput.kavri-diag"))
        verify(!find("stopLogItem").visible)
    }

    function test_saveNames_data() {
        return [
            { tag: "no extension", name: "traffic", saved: "traffic.kavri-diag" },
            { tag: "own extension", name: "traffic.kavri-diag", saved: "traffic.kavri-diag" },
            { tag: "other extension", name: "traffic.txt", saved: "traffic.txt.kavri-diag" },
            { tag: "other case", name: "traffic.KAVRI-DIAG", saved: "traffic.KAVRI-DIAG.kavri-diag" },
        ]
    }

    function test_saveNames(data) {
        openPage(true)
        clickIcon(10)
        var folder = sensors.folder()
        verify(page.saveRecording("file://" + folder + "/" + data.name))
        verify(sensors.fileExists(folder + "/" + data.saved))
        verify(!app.diagnostics.active)
        verify(!find("saveErrorLabel").visible)
    }

    // A save that fails used to look like one that worked: the buttons went and nothing was said.
    function test_failedSave_data() {
        return [
            { tag: "read-only folder", readOnly: true, below: "" },
            { tag: "missing folder", readOnly: false, below: "/missing" },
        ]
    }

    function test_failedSave(data) {
        openPage(true)
        clickIcon(10)
        var folder = (data.readOnly ? sensors.readOnlyFolder() : sensors.folder()) + data.below
        var target = folder + "/traffic.kavri-diag"
        verify(!page.saveRecording("file://" + target))
        verify(!sensors.fileExists(target))
        var label = find("saveErrorLabel")
        verify(label.visible)
        verify(label.text.indexOf(target) >= 0, label.text)
        // The recording goes on and the page asks for another place; cancelled, the recording
        // can still be stopped.
        verify(app.diagnostics.file !== null)
        verify(app.diagnostics.active)
        tryCompare(find("saveDialog"), "visible", true)
        find("saveDialog").close()
        verify(find("stopLogItem").visible)
        var good = sensors.folder()
        verify(page.saveRecording("file://" + good + "/again"))
        verify(sensors.fileExists(good + "/again.kavri-diag"))
        verify(!label.visible)
        verify(!find("stopLogItem").visible)
    }

    // The error of a failed save does not stay under the buttons of the next recording.
    function test_newRecordingClearsSaveError() {
        openPage(true)
        clickIcon(10)
        verify(!page.saveRecording("file://" + sensors.folder() + "/missing/traffic"))
        tryCompare(find("saveDialog"), "visible", true)
        find("saveDialog").close()
        verify(find("saveErrorLabel").visible)
        // the recording ends (a failed write stops it), and ten clicks start the next one
        app.diagnostics.stop()
        clickIcon(10)
        verify(app.diagnostics.active)
        verify(!find("saveErrorLabel").visible)
    }
}
