import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import "qrc:/qml/shared"

// The add-shooter popup checks the typed name against the database (cleaned, without regard to
// case) and stores the cleaned name; only "Add" confirms.
KqTestCase {
    id: testCase
    name: "AddShooterPopup"
    width: 800
    height: 600
    visible: true

    Component {
        id: fixtureComponent
        CatalogFixture {
        }
    }
    Component {
        id: popupComponent
        AddShooterPopup {
            property var added: []
            onShooterAdded: added.push(shooter)
        }
    }

    property var fixture
    property var popup

    function init() {
        fixture = createTemporaryObject(fixtureComponent, testCase)
        fixture.clear(app.storage)
        fixture.addShooter(app.storage, "Bob")
        popup = createTemporaryObject(popupComponent, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
    }

    function cleanup() {
        fixture.clear(app.storage)
        verifyNoWarnings()
    }

    function part(name) {
        return findChild(popup.contentItem, name)
    }

    function type(text) {
        var field = part("nameField")
        field.forceActiveFocus()
        for (var i = 0; i < text.length; ++i) {
            var c = text[i]
            if (c === " ")
                keyClick(Qt.Key_Space)
            else if (c !== c.toLowerCase())
                keyClick(c, Qt.ShiftModifier)
            else
                keyClick(c)
        }
        compare(field.text, text)
    }

    function test_validation_data() {
        return [
            { tag: "lower case", text: "bob", warning: true, add: false },
            { tag: "upper case", text: "BOB", warning: true, add: false },
            { tag: "leading blank", text: " Bob", warning: true, add: false },
            { tag: "nothing", text: "", warning: false, add: false },
            { tag: "only removed characters", text: "///", warning: false, add: false },
            { tag: "only blanks", text: "   ", warning: false, add: false },
            { tag: "new name", text: "Bobby", warning: false, add: true }
        ]
    }

    function test_validation(data) {
        if (data.text.length)
            type(data.text)
        compare(part("warningLabel").visible, data.warning)
        compare(part("addButton").enabled, data.add)
    }

    function test_storedName_data() {
        return [
            { tag: "slash and colon removed", text: "a/b:c", stored: "abc" },
            { tag: "inner blanks simplified", text: "two   words", stored: "two words" }
        ]
    }

    function test_storedName(data) {
        type(data.text)
        verify(part("addButton").enabled)
        mouseClick(part("addButton"))
        tryCompare(popup, "visible", false)
        compare(popup.added.length, 1)
        compare(popup.added[0].name, data.stored)
        verify(app.storage.shooterExists(data.stored))
        compare(app.storage.shooters.count, 2)
    }

    function test_emptyAfterCancel() {
        type("bob")
        mouseClick(part("cancelButton"))
        tryCompare(popup, "visible", false)
        popup.open()
        tryCompare(popup, "opened", true)
        compare(part("nameField").text, "")
        compare(part("warningLabel").visible, false)
        compare(part("addButton").enabled, false)
        compare(popup.added.length, 0)
    }

    function test_returnAddsNothing_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter }
        ]
    }

    function test_returnAddsNothing(data) {
        type("Carl")
        keyClick(data.key)
        wait(50)
        compare(popup.visible, true)
        compare(popup.added.length, 0)
        compare(app.storage.shooterExists("Carl"), false)
    }
}
