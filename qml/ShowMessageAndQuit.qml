import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "shared"

// Shown for the rest of the run when the application cannot use its data.
Pane {
    id: root
    padding: app.style.largeSpacing
    // In a small window the sides' padding gives way to the message's widest word, so that its lines
    // break only where they may, as far as the window allows (with the scroll bar that may stand
    // beside them).
    leftPadding: Math.max(0, Math.min(app.style.largeSpacing,
                                      Math.floor((width - messageWidths.widestWordWidth
                                                  - view.verticalScrollBar.width) / 2)))
    rightPadding: leftPadding

    // At a large font the message and "Quit" can be higher than the window: the page then scrolls.
    // While they fit, they stand together in the middle of the page. (A column of plain items, not
    // a layout: a layout of a wrapping text works its height out anew whenever it is resized, and the
    // content's height, which follows that height, would resize it in the middle of its binding.)
    ControlScrollView {
        id: view
        objectName: "messageView"
        anchors.fill: parent
        // The page fills the window whatever its content: the content's height follows the view's,
        // which would otherwise follow the content's again through the page's own size.
        implicitWidth: 0
        implicitHeight: 0
        contentItem: content

        Control {
            id: content
            // "Quit" may be wider than a narrow window at the largest font: the page then scrolls
            // sideways too, while the message keeps to the window's width.
            width: Math.max(view.availableContentWidth, Math.ceil(quitButton.implicitWidth))
            height: Math.max(view.height, column.height)
            padding: 0

            TextWidths {
                id: messageWidths
                text: app.message
                font: app.style.largeFont
            }

            Column {
                id: column
                width: view.availableContentWidth
                y: Math.max(0, Math.floor((content.height - height) / 2))
                spacing: app.style.spacing

                LargeLabel {
                    objectName: "messageLabel"
                    text: app.message
                    color: app.style.colors.windowText
                    // a path without spaces breaks where it must
                    wrapMode: Text.Wrap
                    width: Math.min(messageWidths.naturalWidth, column.width)
                    x: Math.floor((column.width - width) / 2)
                }

                Button {
                    id: quitButton
                    objectName: "quitButton"
                    text: qsTr("Quit")
                    x: Math.max(0, Math.floor((column.width - width) / 2))
                    onClicked: qApp.quit()
                }
            }
        }
    }
}
