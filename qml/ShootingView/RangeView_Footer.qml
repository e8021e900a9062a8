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
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth

            Component.onCompleted: {
                for (var i = 0; i < children.length; ++i)
                    shrinkable(children[i])
            }

            function shrinkable(button) {
                button.Layout.fillWidth = true
                button.Layout.maximumWidth = Qt.binding(function() { return button.implicitWidth })
            }
        }
        Item {
            height: 1
            Layout.fillWidth: true
        }
    }
}
