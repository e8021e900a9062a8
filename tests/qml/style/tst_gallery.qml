import QtQuick 2.9
import QtQuick.Controls 2.2
import KavriTest 1.0

// The gallery shows every control of the style in its states, popups open; all of it must load
// and draw without a single QML warning (binding errors, missing pictures).
KqTestCase {
    id: testCase
    name: "Gallery"

    function test_loadsWithoutWarnings() {
        var component = Qt.createComponent("Gallery.qml")
        compare(component.status, Component.Ready, component.errorString())
        var gallery = createTemporaryObject(component, testCase)
        verify(gallery)
        tryCompare(gallery, "ready", true)
        tryCompare(gallery.comboBox.popup, "opened", true)
        tryCompare(gallery.menu, "opened", true)
        tryCompare(gallery.dialog, "opened", true)
        tryCompare(gallery.drawer, "position", 1)
        tryCompare(gallery.toolTipButton.ToolTip.toolTip, "opened", true)
        // Let a few frames render: the pictures load asynchronously only once shown.
        wait(200)
        verifyNoWarnings()
        gallery.close()
    }
}
