import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import KavriTest 1.0
import KavriTest.Catalog 1.0
import "../imports/KavriTest/languages.js" as Shell

// Closing the window while shots exist only in memory: the writes are tried once more, and what
// still cannot be stored is named before the program may end, whether or not the user asked to
// confirm quitting. The writes fail as on a read-only file (the connection may only read).
KqTestCase {
    id: testCase
    name: "QuitWithUnsavedShots"
    width: 100
    height: 100
    visible: true

    property var mainWindow: Qt.createComponent("qrc:/qml/MainWindow.qml")

    CatalogFixture {
        id: fixture
    }

    function initTestCase() {
        compare(mainWindow.status, Component.Ready, mainWindow.errorString())
    }

    function init() {
        app.translations.currentIndex = Shell.languageIndex(app.translations, "en")
        app.mode = 1
        app.confirmQuit = true
        verify(fixture.setReadOnly(app.storage, false))
        fixture.clear(app.storage)
    }

    function cleanup() {
        verify(fixture.setReadOnly(app.storage, false))
        verify(app.storage.writeUnsavedSessions())
        fixture.clear(app.storage)
        app.confirmQuit = true
        verifyNoWarnings()
    }

    function openWindow() {
        var w = createTemporaryObject(mainWindow, testCase)
        verify(w)
        w.visibility = Window.Windowed
        w.requestActivate()
        tryCompare(w, "active", true)
        tryVerify(function() { return w.activeFocusItem !== null })
        return w
    }

    function buttonIn(item, text) {
        var found = null
        function walk(i) {
            for (var k = 0; k < i.children.length && !found; ++k) {
                var child = i.children[k]
                if (child.text === text && child.clicked !== undefined)
                    found = child
                else
                    walk(child)
            }
        }
        walk(item)
        return found
    }

    // Sessions whose writes failed: they stay listed with their shots.
    function unsavedSessions() {
        var ann = fixture.addShooter(app.storage, "Ann")
        var bob = fixture.addShooter(app.storage, "Bob")
        verify(ann && bob)
        verify(fixture.setReadOnly(app.storage, true))
        compare(fixture.addSession(app.storage, ann, 0, 3), null)
        compare(fixture.addSession(app.storage, bob, 1, 1), null)
        compare(fixture.addSession(app.storage, ann, 2, 2), null)
        return { ann: ann, bob: bob }
    }

    function test_unsavedShotsAsk_data() {
        return [
            { tag: "confirmation on, close()", confirm: true, how: "close" },
            { tag: "confirmation off, close()", confirm: false, how: "close" },
            { tag: "confirmation off, Ctrl+Q", confirm: false, how: "keys" }
        ]
    }

    function test_unsavedShotsAsk(data) {
        app.confirmQuit = data.confirm
        unsavedSessions()
        var w = openWindow()
        if (data.how === "close")
            w.close()
        else
            keySequence("Ctrl+Q")
        compare(w.visible, true)
        compare(w.confirmQuitPopup, undefined)
        var p = w.unsavedQuitPopup
        verify(p)
        tryCompare(p, "opened", true)
        compare(p.message, "These shots could not be saved to the training files and are lost if the program "
                + "quits now:\nAnn: 5 shots\nBob: 1 shot")
        verify(buttonIn(p.contentItem, "Quit anyway"))

        // Cancel keeps the program with its shots.
        mouseClick(buttonIn(p.contentItem, "Cancel"))
        tryCompare(p, "visible", false)
        compare(w.visible, true)
        compare(app.storage.unsavedShots().length, 2)

        // The key that presses the focused button does not drop them either.
        w.close()
        tryCompare(p, "opened", true)
        keyClick(Qt.Key_Space)
        tryCompare(p, "visible", false)
        compare(w.visible, true)
        compare(app.storage.unsavedShots().length, 2)

        // Once the files can be written, the next close stores the shots and asks nothing more
        // than the user wants asked.
        verify(fixture.setReadOnly(app.storage, false))
        w.close()
        compare(app.storage.unsavedShots(), [])
        compare(p.opened, false)
        if (!data.confirm) {
            compare(w.visible, false)
            compare(w.confirmQuitPopup, undefined)
            return
        }
        compare(w.visible, true)
        tryCompare(w.confirmQuitPopup, "opened", true)
        w.confirmQuitPopup.close()
    }

    // The question names what quitting would drop at each moment: shots that fail to be stored
    // while it is open, of a shooter named or of another, are counted in at once; once all of them
    // are stored after all, the question goes. (It kept the count of its opening.)
    function test_countFollowsFailures() {
        var cid = fixture.addShooter(app.storage, "Cid")
        var shooters = unsavedSessions()
        var w = openWindow()
        w.close()
        var p = w.unsavedQuitPopup
        tryCompare(p, "opened", true)
        var question = "These shots could not be saved to the training files and are lost if the program quits now:\n"
        compare(p.message, question + "Ann: 5 shots\nBob: 1 shot")

        compare(fixture.addSession(app.storage, shooters.ann, 3, 4), null)
        tryCompare(p, "message", question + "Ann: 9 shots\nBob: 1 shot")
        compare(fixture.addSession(app.storage, cid, 4, 1), null)
        tryCompare(p, "message", question + "Ann: 9 shots\nBob: 1 shot\nCid: 1 shot")
        compare(p.opened, true)

        verify(fixture.setReadOnly(app.storage, false))
        verify(app.storage.writeUnsavedSessions())
        tryCompare(p, "visible", false)
        compare(w.visible, true)
    }

    // Shots that fail to be stored while the quit question is open are asked about when the user
    // answers it, instead of being dropped.
    function test_failureWhileAsked() {
        var w = openWindow()
        w.close()
        var confirm = w.confirmQuitPopup
        tryCompare(confirm, "opened", true)
        unsavedSessions()
        mouseClick(buttonIn(confirm.contentItem, "Ok"))
        tryCompare(confirm, "visible", false)
        compare(w.visible, true)
        tryCompare(w.unsavedQuitPopup, "opened", true)
        w.unsavedQuitPopup.close()
        compare(w.visible, true)
    }
}
