import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// A question with an accept and a reject button; every way of closing it other than the accept
// button counts as a rejection, so each opening ends in exactly one signal.
Popup {
    id: popup

    property alias message: messageText.text
    property alias acceptText: acceptButton.text
    property alias rejectText: rejectButton.text
    property real maximumTextWidth: parent ? parent.width / 2 : 0
    property real maximumTextHeight: parent ? parent.height / 2 : 0
    property bool buttonClicked: false
    // Where accepting cannot be undone (quitting with unsaved shots), the key that presses the
    // focused button answers with the reject button instead.
    property bool rejectFocused: false

    signal accepted()
    signal rejected()

    modal: true
    focus: true
    padding: app.style.largeSpacing
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    onAboutToShow: buttonClicked = false
    // A popup reopened after a mouse answer finds no focus left in the window to inherit; the
    // accept (or, where asked, the reject) button takes it, so that the keyboard answers every
    // opening.
    onOpened: (rejectFocused ? rejectButton : acceptButton).forceActiveFocus()
    onClosed: {
        if (!buttonClicked)
            rejected()
    }

    ColumnLayout {
        id: layout
        spacing: app.style.spacing

        Item {
            implicitWidth: Math.min(popup.maximumTextWidth, Math.ceil(naturalText.implicitWidth))
            implicitHeight: Math.min(popup.maximumTextHeight, messageText.implicitHeight)
            Layout.fillWidth: true

            Label {
                id: messageText
                objectName: "messageText"
                width: parent.width
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }

            // The message as one block without wrapping, as wide as its longest line: a label that
            // wraps and elides reports the summed width of its lines instead.
            Label {
                id: naturalText
                visible: false
                text: messageText.text
                font: messageText.font
            }
        }

        RowLayout {
            spacing: app.style.spacing
            Layout.alignment: Qt.AlignHCenter

            Button {
                id: acceptButton
                objectName: "acceptButton"
                text: qsTr("Ok")
                focus: true
                activeFocusOnTab: true
                onClicked: {
                    popup.buttonClicked = true
                    popup.accepted()
                    popup.close()
                }
            }

            Button {
                id: rejectButton
                objectName: "rejectButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                onClicked: {
                    popup.buttonClicked = true
                    popup.rejected()
                    popup.close()
                }
            }
        }
    }
}
