import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// A question with an accept and a reject button; every way of closing it other than the accept
// button counts as a rejection, so each opening ends in exactly one signal.
//
// The question keeps inside its window at any font: a message higher than the window leaves it
// scrolls above the buttons, the buttons stand under each other where side by side they would be
// wider than the window, the padding gives way where the window is small, and where even that
// does not do, the whole question scrolls. Every size
// is worked out from those of the message and the buttons themselves, and the parts are placed
// without layouts: a layout works its sizes out again when it is resized, and the text, which
// wraps at the width it is given, would change the height being worked out in the middle of it.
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

    readonly property real acceptWidth: Math.ceil(acceptButton.implicitWidth)
    readonly property real rejectWidth: Math.ceil(rejectButton.implicitWidth)
    readonly property bool buttonsSideBySide: !parent || acceptWidth + app.style.spacing + rejectWidth
                                                         <= parent.width - 2 * app.style.largeSpacing
    readonly property real buttonsWidth: buttonsSideBySide ? acceptWidth + app.style.spacing + rejectWidth
                                                           : Math.max(acceptWidth, rejectWidth)
    readonly property real buttonsHeight: buttonsSideBySide
                                          ? Math.max(Math.ceil(acceptButton.implicitHeight),
                                                     Math.ceil(rejectButton.implicitHeight))
                                          : Math.ceil(acceptButton.implicitHeight) + app.style.spacing
                                            + Math.ceil(rejectButton.implicitHeight)
    // The width the message needs to break its lines only where they may break (a long name, a word
    // at a large font), as far as the window has it: with the scroll bar that may stand beside it.
    readonly property real wordsWidth: Math.min(messageWidths.widestWordWidth
                                                + messageView.verticalScrollBar.width,
                                                parent ? parent.width : Infinity)
    // The padding at the sides gives way to the buttons and the message's widest word where the
    // window is narrower than they are with it.
    readonly property real sidePadding: parent ? Math.max(0, Math.min(app.style.largeSpacing,
                                                                      Math.floor((parent.width
                                                                                  - Math.max(buttonsWidth, wordsWidth))
                                                                                 / 2)))
                                               : app.style.largeSpacing
    // The message's width: as wide as its longest line up to the maximum, or as the buttons, and
    // never narrower than its widest word.
    readonly property real textWidth: Math.max(Math.min(maximumTextWidth, messageWidths.naturalWidth),
                                               buttonsWidth, wordsWidth)
    // A few lines of the message at least: the padding above and below gives way to them where the
    // window is low, and where even that leaves too little, the whole question scrolls.
    readonly property real fewLines: Math.min(Math.ceil(messageText.implicitHeight), 3 * Math.ceil(lineMetrics.height))
    readonly property real endPadding: parent ? Math.max(0, Math.min(app.style.largeSpacing,
                                                                     Math.floor((parent.height - app.style.spacing
                                                                                 - buttonsHeight - fewLines) / 2)))
                                              : app.style.largeSpacing
    // The height the window leaves the message beside the buttons: a longer message scrolls above
    // them.
    readonly property real roomForText: parent ? parent.height - topPadding - bottomPadding - app.style.spacing
                                                 - buttonsHeight
                                               : 0
    readonly property real textHeight: Math.max(Math.min(maximumTextHeight, roomForText,
                                                         Math.ceil(messageText.implicitHeight)),
                                                fewLines)

    signal accepted()
    signal rejected()

    modal: true
    focus: true
    padding: app.style.largeSpacing
    leftPadding: sidePadding
    rightPadding: sidePadding
    topPadding: endPadding
    bottomPadding: endPadding
    x: parent ? Math.max(0, (parent.width - width) / 2) : 0
    y: parent ? Math.max(0, (parent.height - height) / 2) : 0

    onAboutToShow: buttonClicked = false
    // A popup reopened after a mouse answer finds no focus left in the window to inherit; the
    // accept (or, where asked, the reject) button takes it, so that the keyboard answers every
    // opening.
    onOpened: (rejectFocused ? rejectButton : acceptButton).forceActiveFocus()
    onClosed: {
        if (!buttonClicked)
            rejected()
    }

    FontMetrics {
        id: lineMetrics
        font: messageText.font
    }

    TextWidths {
        id: messageWidths
        text: messageText.text
        font: messageText.font
    }

    contentItem: ControlScrollView {
        id: questionView
        objectName: "questionView"
        // the bar beside a question that scrolls takes none of the message's width
        implicitWidth: Math.min(content.implicitWidth + verticalBarWidth,
                                popup.parent ? popup.parent.width - popup.leftPadding - popup.rightPadding
                                             : content.implicitWidth)
        implicitHeight: Math.min(content.implicitHeight,
                                 popup.parent ? popup.parent.height - popup.topPadding - popup.bottomPadding
                                              : content.implicitHeight)

        contentItem: Control {
            id: content
            // the text keeps to the window where only the buttons scroll sideways
            width: Math.max(Math.min(popup.textWidth, questionView.availableContentWidth), popup.buttonsWidth)
            height: implicitHeight
            implicitWidth: popup.textWidth
            implicitHeight: popup.textHeight + app.style.spacing + popup.buttonsHeight
            padding: 0

            // The message, which scrolls where it is long.
            ControlScrollView {
                id: messageView
                objectName: "messageView"
                width: Math.min(popup.textWidth, questionView.availableContentWidth)
                height: popup.textHeight

                contentItem: Control {
                    width: messageView.availableContentWidth
                    height: implicitHeight
                    // as wide as it is given: its text wraps
                    implicitWidth: 0
                    padding: 0

                    contentItem: Label {
                        id: messageText
                        objectName: "messageText"
                        wrapMode: Text.Wrap
                    }
                }
            }

            Button {
                id: acceptButton
                objectName: "acceptButton"
                text: qsTr("Ok")
                focus: true
                activeFocusOnTab: true
                x: Math.max(0, Math.floor((content.width - popup.buttonsWidth) / 2))
                y: popup.textHeight + app.style.spacing
                width: popup.buttonsSideBySide ? popup.acceptWidth : popup.buttonsWidth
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
                x: popup.buttonsSideBySide ? acceptButton.x + popup.acceptWidth + app.style.spacing : acceptButton.x
                y: popup.buttonsSideBySide ? acceptButton.y
                                           : acceptButton.y + Math.ceil(acceptButton.implicitHeight) + app.style.spacing
                width: popup.buttonsSideBySide ? popup.rejectWidth : popup.buttonsWidth
                onClicked: {
                    popup.buttonClicked = true
                    popup.rejected()
                    popup.close()
                }
            }
        }
    }
}
