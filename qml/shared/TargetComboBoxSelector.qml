import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQml 2.14

// A compact target chooser whose drop-down list is as wide as the longest target name.
ComboBox {
    id: control

    property bool showInvisible: false
    property var selection: null
    // A new list makes the combo box pick its own first row; the selection must not follow that.
    property bool swapping: false

    function listFor(all) {
        return all ? app.targetManager.allTargets : app.targetManager.targets
    }

    function swapList() {
        if (model === listFor(showInvisible))
            return
        swapping = true
        model = listFor(showInvisible)
        swapping = false
    }

    model: listFor(false)
    onShowInvisibleChanged: swapList()
    Component.onCompleted: swapList()
    textRole: "displayName"

    Binding {
        target: control
        property: "currentIndex"
        value: control.model.indexOf(control.selection)
    }
    Binding {
        target: control
        property: "selection"
        when: !control.swapping
        value: control.model.get(control.currentIndex)
        restoreMode: Binding.RestoreNone
    }

    // Never shown: only measures the widest entry (an invisible positioner would lay out nothing).
    Item {
        id: hintLayout
        objectName: "hintLayout"
        visible: false

        function widest() {
            var w = 0
            for (var i = 0; i < hints.count; ++i) {
                var item = hints.itemAt(i)
                if (item)
                    w = Math.max(w, item.implicitWidth)
            }
            return w
        }

        Repeater {
            id: hints
            model: control.model
            ItemDelegate {
                text: model.displayName
                font.weight: Font.DemiBold
            }
        }
    }

    Connections {
        target: control.popup
        function onAboutToShow() {
            control.popup.width = Math.max(hintLayout.widest(), control.width)
        }
    }
}
