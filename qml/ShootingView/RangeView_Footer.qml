import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// The window footer: Home at the left, the screen's own buttons centred in the rest.
Item {
    id: root

    property var range
    default property alias contents: placeholder.children

    height: layout.implicitHeight
    implicitHeight: layout.implicitHeight

    RowLayout {
        id: layout
        width: parent.width

        ImageToolButton {
            id: homeButton
            objectName: "homeButton"
            source: "qrc:/images/ic_home_48px.svg"
            text: qsTr("Home")
            focusPolicy: Qt.NoFocus
            enabled: root.range ? root.range.mode !== RangeData.UndefinedMode : false
            onClicked: root.range.gotoHome()
        }
        Item {
            height: 1
            Layout.fillWidth: true
        }
        // The screen's buttons keep their own widths while they fit; in a narrow window they
        // shrink and elide their texts instead of running past the window's edge.
        RowLayout {
            id: placeholder
            spacing: app.style.spacing
            Layout.alignment: Qt.AlignCenter
            // what the Home button and the spacing leave, at most its own width
            Layout.preferredWidth: Math.min(implicitWidth,
                                            Math.max(0, root.width - homeButton.width - 3 * layout.spacing))

            Component.onCompleted: {
                for (var i = 0; i < children.length; ++i)
                    shrinkable(children[i])
            }

            // Whole pixels: the layout rounds a fractional width down, which would elide a text
            // that has room.
            function shrinkable(button) {
                button.Layout.fillWidth = true
                button.Layout.preferredWidth = Qt.binding(function() { return Math.ceil(button.implicitWidth) })
                button.Layout.maximumWidth = Qt.binding(function() { return Math.ceil(button.implicitWidth) })
            }
        }
        Item {
            height: 1
            Layout.fillWidth: true
        }
    }
}
