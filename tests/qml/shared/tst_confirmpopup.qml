import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"

// The confirmation popup answers each opening with exactly one signal, and the confirming buttons
// pass on only an acceptance and leave no popup behind when they go.
KqTestCase {
    id: testCase
    name: "ConfirmPopup"
    width: 800
    height: 600
    visible: true

    // The confirming buttons create their popups under the main window's content item.
    Item {
        id: appWindow
        anchors.fill: parent
        property Item contentItem: host

        Item {
            id: host
            anchors.fill: parent
        }
    }

    Component {
        id: popupComponent
        ConfirmPopup {
        }
    }
    Component {
        id: buttonComponent
        ButtonWithConfirmPopup {
            x: 10
            y: 10
        }
    }
    Component {
        id: imageButtonComponent
        ImageToolButtonWithConfirmPopup {
            x: 10
            y: 10
            source: "qrc:/images/ic_report_48px.svg"
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    // Its object property turns null when the object is deleted.
    Component {
        id: guardComponent
        QtObject {
            property QtObject target
        }
    }
    Component {
        id: loaderComponent
        Loader {
            active: false
            sourceComponent: buttonComponent
        }
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function finish(p, how) {
        if (how === "accept")
            mouseClick(findChild(p.contentItem, "acceptButton"))
        else if (how === "reject")
            mouseClick(findChild(p.contentItem, "rejectButton"))
        else if (how === "escape")
            keyClick(Qt.Key_Escape)
        else if (how === "outside")
            mouseClick(testCase, 5, testCase.height - 5)
        else
            p.close()
        tryCompare(p, "visible", false)
    }

    function test_oneSignalPerOpening_data() {
        return [
            { tag: "Ok", how: "accept", accepted: 1, rejected: 0 },
            { tag: "Cancel", how: "reject", accepted: 0, rejected: 1 },
            { tag: "Escape", how: "escape", accepted: 0, rejected: 1 },
            { tag: "press outside", how: "outside", accepted: 0, rejected: 1 },
            { tag: "close()", how: "close", accepted: 0, rejected: 1 }
        ]
    }

    function test_oneSignalPerOpening(data) {
        var p = createTemporaryObject(popupComponent, host, { message: "Sure?" })
        var accepted = spyOn(p, "accepted")
        var rejected = spyOn(p, "rejected")
        for (var opening = 1; opening <= 2; ++opening) {
            p.open()
            tryCompare(p, "opened", true)
            compare(p.buttonClicked, false)
            finish(p, data.how)
            wait(20)
            compare(accepted.count, data.accepted * opening, "accepted after opening " + opening)
            compare(rejected.count, data.rejected * opening, "rejected after opening " + opening)
        }
    }

    function test_defaultsAndCentre() {
        var p = createTemporaryObject(popupComponent, host, { message: "Sure?" })
        p.open()
        tryCompare(p, "opened", true)
        compare(findChild(p.contentItem, "acceptButton").text, "Ok")
        compare(findChild(p.contentItem, "rejectButton").text, "Cancel")
        compare(p.padding, app.style.largeSpacing)
        compare(p.x, (800 - p.width) / 2)
        compare(p.y, (600 - p.height) / 2)
        // The accept button holds the keyboard focus: Return accepts.
        var accepted = spyOn(p, "accepted")
        keyClick(Qt.Key_Space)
        tryCompare(accepted, "count", 1)
    }

    TextMetrics {
        id: metrics
    }

    function test_longMessageWraps_data() {
        return [
            { tag: "short", message: "Sure?", lines: ["Sure?"] },
            { tag: "long", message: new Array(60).join("delete everything "), lines: [] },
            { tag: "two lines", message: "Delete all data?\nOpen windows will return home.",
              lines: ["Delete all data?", "Open windows will return home."] }
        ]
    }

    // A long message wraps at half the parent's width, and where it is higher than half the
    // parent it scrolls, whole, above the buttons; a shorter one, of one or more lines, makes the
    // popup as wide as its longest line (or its buttons).
    function test_longMessageWraps(data) {
        var p = createTemporaryObject(popupComponent, host, { message: data.message })
        p.open()
        tryCompare(p, "opened", true)
        var label = findChild(p.contentItem, "messageText")
        var view = findChild(p.contentItem, "messageView")
        if (data.lines.length === 0) {
            compare(view.width, 400)
            compare(view.height, 300)
            // the scroll bar keeps clear of the ends of the lines
            verify(label.width <= 400 - view.verticalScrollBar.width, label.width)
            verify(label.lineCount > 1)
            verify(label.height > view.height)
            verify(!label.truncated)
            var button = findChild(p.contentItem, "acceptButton")
            verify(button.mapToItem(view, 0, 0).y >= view.height)
        } else {
            metrics.font = label.font
            var longest = 0
            for (var i = 0; i < data.lines.length; ++i) {
                metrics.text = data.lines[i]
                longest = Math.max(longest, metrics.advanceWidth)
            }
            verify(longest < 400)
            // the buttons' row may be the wider one
            var expected = Math.max(longest, findChild(p.contentItem, "acceptButton").parent.implicitWidth)
            verify(Math.abs(label.width - expected) <= 2, "message " + label.width + " wide for a line of " + longest)
            compare(label.lineCount, data.lines.length)
            verify(!label.truncated)
        }
        p.close()
    }

    function test_confirmingButton_data() {
        return [
            { tag: "text button, own accept text", component: buttonComponent, text: "Reset", acceptText: "Yes",
              expectedAccept: "Yes" },
            { tag: "text button, accept text of the button", component: buttonComponent, text: "Delete",
              acceptText: undefined, expectedAccept: "Delete" },
            { tag: "picture button", component: imageButtonComponent, text: "Delete", acceptText: undefined,
              expectedAccept: "Delete" }
        ]
    }

    function test_confirmingButton(data) {
        var properties = { text: data.text, message: "Delete it?" }
        if (data.acceptText !== undefined)
            properties.acceptText = data.acceptText
        var button = createTemporaryObject(data.component, testCase, properties)
        var accepted = spyOn(button, "accepted")
        compare(button.popup, undefined)

        mouseClick(button)
        var p = button.popup
        verify(p)
        tryCompare(p, "opened", true)
        compare(p.parent, host)
        compare(findChild(p.contentItem, "acceptButton").text, data.expectedAccept)
        compare(findChild(p.contentItem, "rejectButton").text, "Cancel")
        compare(findChild(p.contentItem, "messageText").text, "Delete it?")

        finish(p, "reject")
        compare(accepted.count, 0)

        mouseClick(button)
        compare(button.popup, p)
        tryCompare(p, "opened", true)
        finish(p, "accept")
        compare(accepted.count, 1)

        // A later opening does not repeat the signals of an earlier one.
        mouseClick(button)
        tryCompare(p, "opened", true)
        finish(p, "escape")
        compare(accepted.count, 1)
    }

    function test_popupGoesWithItsButton() {
        var loader = createTemporaryObject(loaderComponent, testCase)
        var before = host.data.length
        var popups = []
        for (var i = 0; i < 20; ++i) {
            loader.active = true
            var button = loader.item
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            popups.push(createTemporaryObject(guardComponent, testCase, { target: button.popup }))
            loader.active = false
        }
        wait(50)
        gc()
        for (var k = 0; k < popups.length; ++k)
            compare(popups[k].target, null, "popup " + k + " still exists")
        compare(host.data.length, before)
    }
}
