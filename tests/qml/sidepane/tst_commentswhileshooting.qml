import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Shooting 1.0
import "qrc:/qml/ShootingView"
import "../targetview/view.js" as View

// Comments typed into the side pane while shots arrive: the session is written after every shot,
// and neither the text being typed nor its cursor may move; the stored row gets the cleaned text,
// and the session's own text is cleaned when editing ends.
KqTestCase {
    id: testCase
    name: "CommentsWhileShooting"
    width: 1400
    height: 900
    visible: true

    ShootingFixture {
        id: shooting
    }

    Component {
        id: paneComponent
        RangeView_TargetView_SidePane {
            width: 300
        }
    }

    // Something after the editor in the focus chain, to end the editing.
    Button {
        id: otherControl
        x: 1000
        text: "other"
    }

    property bool soundWas: true

    function init() {
        soundWas = app.shotSoundEnabled
        app.shotSoundEnabled = false
    }

    function cleanup() {
        shooting.endAiming()
        shooting.stop()
        if (app.ranges.count > 0)
            app.ranges.get(0).gotoHome()
        app.shotSoundEnabled = soundWas
        verifyNoWarnings()
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i)
            if (c === "\n")
                keyClick(Qt.Key_Return)
            else if (c === " ")
                keyClick(Qt.Key_Space)
            else
                keyClick(c)
        }
    }

    // Each step types some text, then one shot arrives and is written; `stored` is what the row
    // holds after that write. `edited` is the session's text once editing has ended.
    function test_typedWhileShotsArrive_data() {
        return [
            { tag: "trailing blank", steps: [
                    { typed: "abc ", stored: "abc" },
                    { typed: "xyz", stored: "abc xyz" } ],
              edited: "abc xyz" },
            { tag: "blank line at the end", steps: [
                    { typed: "abc\n\n", stored: "abc" },
                    { typed: "def", stored: "abc\ndef" } ],
              edited: "abc\ndef" },
            { tag: "two lines with doubled blanks", steps: [
                    { typed: "wind from left,\n\n", stored: "wind from left," },
                    { typed: "gusty  ", stored: "wind from left,\ngusty" },
                    { typed: "today.\n", stored: "wind from left,\ngusty today." } ],
              edited: "wind from left,\ngusty today." }
        ]
    }

    function test_typedWhileShotsArrive(data) {
        if (!shooting.sqliteAvailable())
            skip("needs the sqlite3 command-line program")
        var range = View.freshRange(testCase)
        shooting.start(range)
        var session = range.session
        verify(session && session.live, "the practice session is live")
        session.comments = ""
        var pane = createTemporaryObject(paneComponent, testCase, { range: range })
        verify(pane)
        waitForRendering(pane)
        var editor = findChild(pane, "commentsEditor")
        verify(editor.visible)
        editor.forceActiveFocus()

        var typed = ""
        for (var i = 0; i < data.steps.length; ++i) {
            var step = data.steps[i]
            type(step.typed)
            typed += step.typed
            compare(editor.text, typed)
            shooting.fireShot()
            compare(session.shots.count, i + 1)
            tryVerify(function() { return shooting.storedComments(session) === step.stored }, 5000,
                      "the write after shot " + (i + 1) + " stores the cleaned text")
            compare(editor.text, typed, "the text after shot " + (i + 1))
            compare(editor.cursorPosition, typed.length, "the cursor after shot " + (i + 1))
            compare(session.comments, typed)
            verify(editor.activeFocus)
        }

        otherControl.forceActiveFocus()
        compare(session.comments, data.edited)
        compare(editor.text, data.edited)
        // the end of the aiming writes the session again
        shooting.endAiming()
        tryVerify(function() { return shooting.storedComments(session) === data.edited }, 5000,
                  "the edited text is stored")
    }
}
