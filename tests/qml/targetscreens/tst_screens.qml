import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"

// The shooting step and the session view step: their footer buttons follow the range.
KqTestCase {
    id: testCase
    name: "TargetScreens"
    width: 1200
    height: 800
    visible: true

    // where the confirmation popups open
    Item {
        id: appWindow
        anchors.fill: parent
        property Item contentItem: appWindow
    }

    TargetViewFixture {
        id: fixture
    }
    CatalogFixture {
        id: catalog
    }

    Component {
        id: shootingComponent
        RangeView_PracticeMode_ShootingStep {
            anchors.fill: parent
        }
    }
    Component {
        id: sessionViewComponent
        RangeView_CatalogMode_SessionViewStep {
            anchors.fill: parent
        }
    }

    function freshRange() {
        tryVerify(function() { return app.ranges.count > 0 }, 10000)
        tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000)
        app.maximizedRange = null
        while (app.ranges.count > 1)
            app.ranges.remove(app.ranges.get(app.ranges.count - 1))
        var range = app.ranges.get(0)
        range.gotoHome()
        return range
    }

    function cleanup() {
        var range = app.ranges.get(0)
        if (range) {
            fixture.abortCorrection(range)
            range.gotoHome()
        }
        catalog.clear(app.storage)
        verifyNoWarnings()
    }

    function shootingScreen() {
        var range = freshRange()
        fixture.setStep(range, RangeData.PracticeMode, RangeData.ShootingStep)
        compare(range.mode, RangeData.PracticeMode)
        compare(range.practiceStep, RangeData.ShootingStep)
        verify(range.session)
        var screen = createTemporaryObject(shootingComponent, appWindow, { range: range })
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    // The keys reach the target view: its shot list holds the focus and passes zoom keys on.
    function zoomsByKey(screen) {
        var view = findChild(screen, "mainTarget")
        var list = findChild(view, "list")
        tryVerify(function() { return list.activeFocus }, 1000, "the shot list holds the focus")
        var target = findChild(view, "mainTarget")
        var before = target.zoomLevel
        keyClick(Qt.Key_Plus)
        tryVerify(function() { return Math.abs(target.zoomLevel - before * 1.2) < 1e-6 }, 1000)
    }

    function test_shootingButtons() {
        var screen = shootingScreen()
        var range = screen.range
        verify(range.session.isEmpty)
        verify(findChild(screen, "stopPracticeButton").enabled)
        verify(findChild(screen, "calibrationButton").enabled)
        verify(!findChild(screen, "newSessionButton").enabled)
        verify(!findChild(screen, "correctionButton").enabled)
        compare(findChild(screen, "newSessionButton").text, "New session")
        // the first shot
        var trace = fixture.addLiveTrace(range, Qt.point(1, 1), 100)
        fixture.appendShot(trace, 0)
        verify(!range.session.isEmpty)
        verify(findChild(screen, "newSessionButton").enabled)
        // the target view takes the keyboard focus given to the screen
        screen.forceActiveFocus()
        zoomsByKey(screen)
    }

    function test_rejectNewSession_data() {
        return [
            { tag: "reject button", how: "button" },
            { tag: "escape", how: "escape" },
            { tag: "click outside", how: "outside" }
        ]
    }

    function test_rejectNewSession(data) {
        var screen = shootingScreen()
        var range = screen.range
        var trace = fixture.addLiveTrace(range, Qt.point(1, 1), 100)
        fixture.appendShot(trace, 0)
        fixture.finishTrace(trace)
        var session = range.session
        var button = findChild(screen, "newSessionButton")
        mouseClick(button)
        var popup = button.popup
        verify(popup)
        tryCompare(popup, "opened", true)
        compare(findChild(popup.contentItem, "messageText").text, "Are you sure you want to restart session?")
        if (data.how === "button")
            mouseClick(findChild(popup.contentItem, "rejectButton"))
        else if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(appWindow, 5, 5)
        tryCompare(popup, "visible", false)
        compare(range.session, session)
        verify(!range.session.isEmpty)
        // accepting starts a new, empty session
        mouseClick(button)
        tryCompare(popup, "opened", true)
        mouseClick(findChild(popup.contentItem, "acceptButton"))
        tryVerify(function() { return range.session !== session })
        verify(range.session.isEmpty)
        verify(!button.enabled)
    }

    function test_correctionChecked() {
        var screen = shootingScreen()
        var range = screen.range
        var trace = fixture.addLiveTrace(range, Qt.point(1, 1), 100)
        var shot = fixture.appendShot(trace, 0)
        var button = findChild(screen, "correctionButton")
        verify(!button.checked)
        fixture.startCorrection(range, shot)
        verify(button.checked)
        fixture.abortCorrection(range)
        verify(!button.checked)
        fixture.startCorrection(range, shot)
        verify(button.checked)
        // a newly selected shot ends the correction the range's way
        range.selectedShot = null
        range.selectedShot = shot
        verify(!range.hardware.correctionMode)
        verify(!button.checked)
    }

    function test_sessionNavigation() {
        var range = freshRange()
        var shooter = catalog.addShooter(app.storage, "Alice")
        verify(shooter)
        verify(catalog.addSession(app.storage, shooter, 0, 3))
        verify(catalog.addSession(app.storage, shooter, 10, 2))
        verify(catalog.addSession(app.storage, shooter, 20, 4))
        range.gotoCatalogMode()
        range.catalogSelectedShooter = shooter
        tryVerify(function() { return range.catalogSessions && range.catalogSessions.count === 3 }, 5000)
        fixture.setStep(range, RangeData.CatalogMode, RangeData.SessionViewStep)
        range.gotoSession(range.catalogSessions.get(1))
        var screen = createTemporaryObject(sessionViewComponent, appWindow, { range: range })
        verify(screen)
        waitForRendering(screen)
        var previous = findChild(screen, "previousSessionButton")
        var next = findChild(screen, "nextSessionButton")
        verify(previous.enabled)
        verify(next.enabled)
        mouseClick(previous)
        verify(!range.previousSessionAvailable)
        verify(!previous.enabled)
        verify(next.enabled)
        mouseClick(next)
        mouseClick(next)
        verify(!range.nextSessionAvailable)
        verify(!next.enabled)
        verify(previous.enabled)
        screen.forceActiveFocus()
        zoomsByKey(screen)
        mouseClick(findChild(screen, "backButton"))
        compare(range.catalogStep, RangeData.SelectSessionStep)
    }
}
