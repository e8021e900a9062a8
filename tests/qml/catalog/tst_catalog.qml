import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges

// The catalogue screen on the real storage: counts and row texts, check boxes, the buttons'
// enabling, import, export and deletion, and the selection kept by the range.
KqTestCase {
    id: testCase
    name: "SelectSessionStep"
    width: 1200
    height: 800
    visible: true

    Item {
        id: appWindow
        anchors.fill: parent
        property Item contentItem: appWindow
    }

    Component {
        id: fixtureComponent
        CatalogFixture {
        }
    }
    Component {
        id: viewComponent
        RangeView {
            anchors.fill: parent
        }
    }

    property var fixture
    property var range
    property var view

    function english() {
        var locales = app.translations.locales
        for (var i = 0; i < locales.length; ++i)
            if (locales[i] === "en" || locales[i].indexOf("en_") === 0)
                return i
        return -1
    }

    function initTestCase() {
        app.translations.currentIndex = english()
    }

    function init() {
        Ranges.setRangeCount(testCase, 1)
        fixture = createTemporaryObject(fixtureComponent, testCase)
        fixture.clear(app.storage)
        range = app.ranges.get(0)
    }

    function cleanup() {
        if (app.storage.jobInProgress)
            app.storage.jobCancel()
        range.gotoHome()
        fixture.clear(app.storage)
        verifyNoWarnings()
    }

    function openScreen() {
        range.mode = RangeData.CatalogMode
        range.catalogStep = RangeData.SelectSessionStep
        view = createTemporaryObject(viewComponent, appWindow, { range: range })
        verify(view)
        return currentScreen()
    }

    function currentScreen() {
        var screen = findChild(view, "screenLoader").item
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function part(screen, name) {
        var found = findChild(screen, name)
        verify(found, name)
        return found
    }

    function rows(list) {
        var result = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var row = list.contentItem.children[i]
            if (row.highlighted !== undefined && row.visible)
                result.push(row)
        }
        result.sort(function(a, b) { return a.y - b.y })
        return result
    }

    function rowTexts(list) {
        return rows(list).map(function(row) { return row.contentItem.children[1].text })
    }

    function rowBox(list, index) {
        return rows(list)[index].contentItem.children[0]
    }

    // Alice with five sessions, Bob with none, Cleo with two: shooter rows Alice, Bob, Cleo.
    function seed() {
        var alice = fixture.addShooter(app.storage, "Alice")
        var bob = fixture.addShooter(app.storage, "Bob")
        var cleo = fixture.addShooter(app.storage, "Cleo")
        var sessions = []
        for (var i = 0; i < 5; ++i)
            sessions.push(fixture.addSession(app.storage, alice, 10 * i, 3, "note " + i))
        var cleos = [fixture.addSession(app.storage, cleo, 100, 1, ""), fixture.addSession(app.storage, cleo, 200, 2, "")]
        // the range picked the first shooter while it had no session yet; choosing it again selects
        // its oldest session
        range.catalogSelectedShooter = bob
        range.catalogSelectedShooter = alice
        return { alice: alice, bob: bob, cleo: cleo, sessions: sessions, cleos: cleos }
    }

    function test_empty() {
        var screen = openScreen()
        var lists = [part(screen, "listShooters"), part(screen, "listSessions")]
        for (var i = 0; i < lists.length; ++i) {
            var label = findChild(lists[i], "emptyLabel")
            compare(label.visible, true)
            compare(label.text, "No items")
        }
        compare(part(screen, "shootersCount").text, "")
        compare(part(screen, "practicesCount").text, "")
        compare(part(screen, "checkboxAllSessions").enabled, false)
        compare(part(screen, "checkboxShooterSessions").enabled, false)
        compare(part(screen, "deleteButton").enabled, false)
        compare(part(screen, "exportButton").enabled, false)
        compare(part(screen, "openButton").enabled, false)
        compare(part(screen, "importButton").enabled, true)
    }

    function test_countsAndRows() {
        var data = seed()
        var screen = openScreen()
        var shooters = part(screen, "listShooters")
        var sessions = part(screen, "listSessions")
        tryCompare(range, "catalogSelectedShooter", data.alice)
        compare(rowTexts(shooters), ["Alice (5)", "Bob (0)", "Cleo (2)"])
        compare(part(screen, "shootersCount").text, "(3)")
        compare(part(screen, "practicesCount").text, "(5)")
        var texts = rowTexts(sessions)
        compare(texts.length, 5)
        for (var i = 0; i < 5; ++i)
            compare(texts[i], Qt.formatDateTime(data.sessions[i].dateTime, "dd.MM.yyyy hh:mm")
                    + " 10m Air Rifle Target 3 shots note " + i)

        // two of Alice's five sessions checked
        mouseClick(rowBox(sessions, 1))
        mouseClick(rowBox(sessions, 3))
        compare(data.sessions[1].checked, true)
        compare(data.sessions[3].checked, true)
        tryCompare(part(screen, "practicesCount"), "text", "(2/5)")
        compare(rowTexts(shooters)[0], "Alice (2/5)")
        compare(rowBox(shooters, 0).checkState, Qt.PartiallyChecked)
        compare(part(screen, "shootersCount").text, "(1/3)")
        tryCompare(part(screen, "exportButton"), "enabled", true)
        compare(part(screen, "deleteButton").enabled, true)

        // the shooter without sessions: (0), an empty practice list, no practice box, no Open
        mouseClick(rows(shooters)[1])
        compare(range.catalogSelectedShooter, data.bob)
        compare(findChild(sessions, "emptyLabel").visible, true)
        compare(part(screen, "practicesCount").text, "")
        compare(part(screen, "checkboxShooterSessions").enabled, false)
        compare(part(screen, "openButton").enabled, false)
    }

    function test_singularAndUnsupported() {
        var cleo = fixture.addShooter(app.storage, "Cleo")
        var one = fixture.addSession(app.storage, cleo, 0, 1, "windy")
        fixture.addUnknownTargetSession(app.storage, cleo, 30, 2)
        range.catalogSelectedShooter = null
        range.catalogSelectedShooter = cleo
        var screen = openScreen()
        var texts = rowTexts(part(screen, "listSessions"))
        compare(texts, [Qt.formatDateTime(one.dateTime, "dd.MM.yyyy hh:mm") + " 10m Air Rifle Target 1 shot windy",
                        "Unsupported target"])
    }

    function test_headerBoxes() {
        var data = seed()
        var screen = openScreen()
        var all = part(screen, "checkboxAllSessions")
        var practices = part(screen, "checkboxShooterSessions")
        tryCompare(range, "catalogSelectedShooter", data.alice)
        data.sessions[0].checked = true
        tryCompare(all, "checkState", Qt.PartiallyChecked)
        compare(practices.checkState, Qt.PartiallyChecked)

        mouseClick(all)
        tryCompare(all, "checkState", Qt.Checked)
        for (var i = 0; i < 5; ++i)
            compare(data.sessions[i].checked, true)
        compare(data.cleos[1].checked, true)
        compare(data.bob.checkState, Qt.Checked)
        compare(practices.checkState, Qt.Checked)
        // the rows' boxes follow a change made elsewhere
        var sessions = part(screen, "listSessions")
        compare(rowBox(sessions, 4).checked, true)

        mouseClick(all)
        tryCompare(all, "checkState", Qt.Unchecked)
        compare(data.sessions[2].checked, false)
        compare(data.bob.checkState, Qt.Unchecked)
        compare(rowBox(sessions, 4).checked, false)

        // the practice box checks and unchecks the selected shooter's sessions only
        mouseClick(practices)
        tryCompare(practices, "checkState", Qt.Checked)
        compare(data.cleos[0].checked, false)
        compare(rowBox(sessions, 0).checked, true)
        mouseClick(practices)
        tryCompare(practices, "checkState", Qt.Unchecked)
        compare(data.sessions[0].checked, false)
    }

    function test_openEnabling() {
        var data = seed()
        var screen = openScreen()
        tryCompare(range, "catalogSelectedSession", data.sessions[0])
        compare(part(screen, "openButton").enabled, true)
        range.catalogSelectedSession = null
        compare(part(screen, "openButton").enabled, false)
    }

    // The remembered shooter and session show as the current rows, on opening and back from the
    // session view, also when they are not the first rows.
    function test_rememberedSelection_data() {
        return [
            { tag: "first shooter, third session", shooter: "alice", shooterRow: 0, session: 2 },
            { tag: "first shooter, second session", shooter: "alice", shooterRow: 0, session: 1 },
            { tag: "third shooter, second session", shooter: "cleo", shooterRow: 2, session: 1 },
            { tag: "second shooter, no session", shooter: "bob", shooterRow: 1, session: -1 }
        ]
    }

    function test_rememberedSelection(data) {
        var seeded = seed()
        var shooter = seeded[data.shooter]
        var list = data.shooter === "cleo" ? seeded.cleos : seeded.sessions
        var session = data.session < 0 ? null : list[data.session]
        range.catalogSelectedShooter = shooter
        range.catalogSelectedSession = session
        var screen = openScreen()
        for (var pass = 0; pass < 2; ++pass) {
            var shooters = part(screen, "listShooters")
            var sessions = part(screen, "listSessions")
            wait(100)
            compare(range.catalogSelectedShooter, shooter)
            compare(range.catalogSelectedSession, session)
            compare(shooters.currentIndex, data.shooterRow)
            compare(sessions.currentIndex, data.session)
            var highlighted = rows(shooters).filter(function(row) { return row.highlighted })
            compare(highlighted.length, 1)
            compare(highlighted[0], shooters.currentItem)
            highlighted = rows(sessions).filter(function(row) { return row.highlighted })
            compare(highlighted.length, data.session < 0 ? 0 : 1)
            if (data.session < 0)
                break
            // to the session view and back
            range.gotoSessionViewStep()
            compare(range.catalogStep, RangeData.SessionViewStep)
            range.gotoSelectSessionStep()
            screen = currentScreen()
            Ranges.verifyNoOwnWarnings(testCase)
        }
    }

    function test_keysAndClicks() {
        var data = seed()
        var screen = openScreen()
        var shooters = part(screen, "listShooters")
        var sessions = part(screen, "listSessions")
        tryCompare(range, "catalogSelectedSession", data.sessions[0])
        sessions.forceActiveFocus()
        keyClick(Qt.Key_End)
        compare(range.catalogSelectedSession, data.sessions[4])
        compare(sessions.currentIndex, 4)
        keyClick(Qt.Key_Up)
        compare(range.catalogSelectedSession, data.sessions[3])
        keyClick(Qt.Key_Home)
        compare(range.catalogSelectedSession, data.sessions[0])
        // another shooter: its oldest session becomes the selection
        mouseClick(rows(shooters)[2])
        compare(range.catalogSelectedShooter, data.cleo)
        tryCompare(range, "catalogSelectedSession", data.cleos[0])
        tryCompare(sessions, "currentIndex", 0)
        shooters.forceActiveFocus()
        keyClick(Qt.Key_Home)
        compare(range.catalogSelectedShooter, data.alice)
    }

    function test_importDialog() {
        var screen = openScreen()
        var dialog = part(screen, "importDialog")
        compare(dialog.title, "Select file(s) to import from")
        compare(dialog.nameFilters, ["Kavri files (*.kavri-quorix *.kavri)"])
        compare(dialog.acceptLabel, "Import")
        var exportDialog = part(screen, "exportDialog")
        compare(exportDialog.title, "Select file to export to")
        compare(exportDialog.nameFilters, ["Kavri files (*.kavri-quorix)"])
        compare(exportDialog.defaultSuffix, "kavri-quorix")
        compare(exportDialog.acceptLabel, "Export")
    }

    // Three chosen files, one of them with another ending: one import job that takes two.
    function test_importThreeFiles() {
        var screen = openScreen()
        var files = [fixture.makeFile("one.kavri-quorix"), fixture.makeFile("two.txt"), fixture.makeFile("three.kavri")]
        screen.importFiles(files)
        compare(app.storage.jobImportInProgress, true)
        compare(app.storage.jobTotal, 2)
        app.storage.jobCancel()
    }

    function test_importOtherEndingOnly() {
        var screen = openScreen()
        screen.importFiles([fixture.makeFile("notes.txt")])
        compare(app.storage.jobInProgress, false)
        compare(app.storage.jobTotal, 0)
    }

    function test_exportGainsExtension() {
        var data = seed()
        var screen = openScreen()
        data.sessions[1].checked = true
        tryCompare(part(screen, "exportButton"), "enabled", true)
        screen.exportTo(fixture.fileUrl("practice"))
        verify(app.storage.jobExportInProgress)
        tryCompare(app.storage, "jobInProgress", false, 10000)
        verify(fixture.fileExists("practice.kavri-quorix"))
        verify(!fixture.fileExists("practice"))
    }

    function confirmDelete(screen) {
        var button = part(screen, "deleteButton")
        verify(button.enabled)
        mouseClick(button)
        tryCompare(button.popup, "opened", true)
        mouseClick(findChild(button.popup.contentItem, "acceptButton"))
        tryCompare(button.popup, "visible", false)
    }

    function test_deleteShooterWithoutSessions() {
        var data = seed()
        var screen = openScreen()
        app.storage.toggleShooterCheckState(data.bob)
        tryCompare(part(screen, "deleteButton"), "enabled", true)
        compare(part(screen, "exportButton").enabled, false)
        confirmDelete(screen)
        tryCompare(app.storage, "jobInProgress", false, 10000)
        tryCompare(app.storage.shooters, "count", 2)
        compare(app.storage.shooterExists("Bob"), false)
        compare(app.storage.checkableSessionCount, 7)
    }

    function test_deleteCheckedSessionOnly() {
        var data = seed()
        var screen = openScreen()
        app.storage.toggleShooterCheckState(data.bob)
        data.cleos[1].checked = true
        tryCompare(part(screen, "deleteButton"), "enabled", true)
        confirmDelete(screen)
        tryCompare(app.storage, "jobInProgress", false, 10000)
        tryCompare(app.storage, "checkableSessionCount", 6)
        compare(app.storage.shooterExists("Bob"), true)
        compare(app.storage.shooters.count, 3)
        compare(data.cleo.sessionCount, 1)
    }

    // A reference to a deleted object cannot even be turned into text.
    function isDeleted(object) {
        try {
            String(object)
            return false
        } catch (error) {
            return true
        }
    }

    // Each rebuild of the screen takes its confirmation popup with it, also an open one.
    function test_noPopupLeftAfterRebuilds() {
        var data = seed()
        data.sessions[0].checked = true
        var screen = openScreen()
        var popups = []
        for (var i = 0; i < 10; ++i) {
            var button = part(screen, "deleteButton")
            tryCompare(button, "enabled", true)
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            popups.push(button.popup)
            verify(!isDeleted(button.popup))
            range.practiceStep = i % 2 ? RangeData.SelectShooterStep : RangeData.ShootingStep
            screen = currentScreen()
        }
        wait(50)
        for (i = 0; i < popups.length; ++i)
            verify(isDeleted(popups[i]), "popup " + i + " went with its screen")
        // nothing was deleted on the way
        compare(data.sessions[0].checked, true)
        compare(app.storage.checkableSessionCount, 7)
    }

    // A long session opened in steps finishes loading while a question of the catalogue is open:
    // the catalogue stays under it until it is answered, the answer acts, and then the session
    // view shows. (The question is asked in the same turn as the open, so that the load cannot end
    // before it. The file dialog is cancelled: the name it would return is the system's to give.)
    function test_questionOutlastsAnOpenInSteps_data() {
        return [
            { tag: "deletion's confirmation accepted", question: "deleteButton" },
            { tag: "export's file dialog cancelled", question: "exportDialog" }
        ]
    }

    function test_questionOutlastsAnOpenInSteps(data) {
        var alice = fixture.addShooter(app.storage, "Alice")
        var longOne = fixture.addLongSession(app.storage, alice, 0, 30)
        var other = fixture.addSession(app.storage, alice, 60, 2, "")
        verify(longOne && other)
        range.catalogSelectedShooter = null
        range.catalogSelectedShooter = alice
        var screen = openScreen()
        range.catalogSelectedSession = longOne
        other.checked = true
        var deleteButton = part(screen, "deleteButton")
        tryCompare(deleteButton, "enabled", true)
        tryCompare(part(screen, "exportButton"), "enabled", true)

        mouseClick(part(screen, "openButton"))
        verify(range.sessionLoading)
        compare(range.catalogStep, RangeData.SelectSessionStep)
        var question
        if (data.question === "deleteButton") {
            deleteButton.clicked()
            question = deleteButton.popup
        } else {
            question = part(screen, "exportDialog")
            question.open()
        }
        verify(question.visible)
        tryCompare(range, "sessionLoading", false, 20000)
        compare(range.catalogStep, RangeData.SessionViewStep)
        compare(range.session, longOne)
        wait(50)
        compare(findChild(view, "screenLoader").item, screen)
        verify(question.visible)

        if (data.question === "deleteButton") {
            tryCompare(question, "opened", true)
            mouseClick(findChild(question.contentItem, "acceptButton"))
            tryCompare(app.storage, "jobInProgress", false, 10000)
            tryCompare(app.storage, "checkableSessionCount", 1)
        } else {
            question.reject()
            compare(app.storage.jobInProgress, false)
        }
        tryVerify(function() { return findChild(view, "screenLoader").item !== screen }, 5000)
        currentScreen()
        compare(String(findChild(view, "screenLoader").source),
                "qrc:/qml/ShootingView/RangeView_CatalogMode_SessionViewStep.qml")
        compare(range.catalogStep, RangeData.SessionViewStep)
        compare(range.session, longOne)
        Ranges.verifyNoOwnWarnings(testCase)
    }

    function test_open() {
        var data = seed()
        var screen = openScreen()
        mouseClick(rows(part(screen, "listSessions"))[3])
        compare(range.catalogSelectedSession, data.sessions[3])
        mouseClick(part(screen, "openButton"))
        compare(range.catalogStep, RangeData.SessionViewStep)
        Ranges.verifyNoOwnWarnings(testCase)
    }

    // The current session of a window in practice is listed in blue, and black again once it is not.
    function test_liveSessionInBlue() {
        var data = seed()
        fixture.setLive(data.sessions[2], true)
        var screen = openScreen()
        var labels = rows(part(screen, "listSessions")).map(function(row) { return row.contentItem.children[1] })
        for (var i = 0; i < labels.length; ++i)
            compare(String(labels[i].color), i === 2 ? "#0000ff" : "#000000")
        fixture.setLive(data.sessions[2], false)
        compare(String(labels[2].color), "#000000")
    }
}
