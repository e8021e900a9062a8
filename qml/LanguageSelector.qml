import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// The interface language; the popup is as wide as the longest title drawn as the current entry.
ComboBox {
    id: control

    model: app.translations.titles
    currentIndex: app.translations.currentIndex
    onCurrentIndexChanged: app.translations.currentIndex = currentIndex

    Column {
        id: hintLayout
        objectName: "hintLayout"
        visible: false

        Repeater {
            model: control.model
            ItemDelegate {
                text: modelData
                font.weight: Font.DemiBold
            }
        }
    }

    Connections {
        target: control.popup
        function onOpened() {
            control.popup.width = Math.max(hintLayout.width, control.width)
        }
    }
}
