import QtQuick 2.9
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/shared"
import "../hardwarestep/steps.js" as Steps

KqTestCase {
    id: testCase
    name: "TargetComboBoxSelector"
    width: 1000
    height: 800
    visible: true

    Component {
        id: comboComponent
        TargetComboBoxSelector {
        }
    }

    function boardTarget() {
        var all = app.targetManager.allTargets
        for (var i = 0; i < all.count; ++i) {
            if (!all.get(i).visible)
                return all.get(i)
        }
        return null
    }

    function test_showInvisible_data() {
        return [
            { tag: "visible only", showInvisible: false, listed: false },
            { tag: "all targets", showInvisible: true, listed: true }
        ]
    }

    function test_showInvisible(data) {
        var board = boardTarget()
        verify(board)
        var combo = createTemporaryObject(comboComponent, testCase, { "showInvisible": data.showInvisible })
        compare(combo.model, data.showInvisible ? app.targetManager.allTargets : app.targetManager.targets)
        combo.selection = board
        compare(combo.currentIndex, data.listed ? combo.model.indexOf(board) : -1)
        var airRifle = Steps.targetNamed(app, "10m Air Rifle Target")
        combo.selection = airRifle
        compare(combo.currentIndex, combo.model.indexOf(airRifle))
        compare(combo.displayText, airRifle.displayName)
        // Swapping the list keeps the selection.
        combo.showInvisible = !data.showInvisible
        compare(combo.selection, airRifle)
        compare(combo.currentIndex, combo.model.indexOf(airRifle))
        combo.currentIndex = 0
        compare(combo.selection, combo.model.get(0))
    }

    function test_popupWidth_data() {
        return [
            { tag: "narrow box", width: 80 },
            { tag: "box wider than every name", width: 900 }
        ]
    }

    function test_popupWidth(data) {
        var combo = createTemporaryObject(comboComponent, testCase, { "width": data.width })
        var widest = 0
        var hints = Steps.findOne(combo, "hintLayout")
        widest = hints.widest()
        verify(widest > 80)
        verify(widest < 900)
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(combo.popup.width, Math.max(widest, data.width))
        combo.popup.close()
    }
}
