import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2

// A button with its caption at the left and a swatch of its colour at the right; a click opens
// a colour dialog, and only an accepted colour changes anything.
Button {
    id: button

    property alias color: dialog.color

    signal accepted()

    // From the caption and the swatch themselves: read from the row, whose layout updates its own
    // implicit size while it is being read, the size looped once for every button whenever the
    // font changed. Two spacings: the filler between caption and swatch counts as an item.
    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            Math.ceil(label.implicitWidth) + 2 * row.spacing + swatch.implicitWidth
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             Math.max(label.implicitHeight, swatch.implicitHeight) + topPadding + bottomPadding)

    contentItem: RowLayout {
        id: row

        Text {
            id: label
            objectName: "caption"
            text: button.text
            font: button.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // Whole pixels: the layout rounds a fractional width down, which would elide every
            // caption that has room; the caption shrinks only when the swatch leaves less.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            opacity: enabled || button.highlighted || button.checked ? 1 : 0.3
            color: button.checked || button.highlighted ? "#ffffff"
                 : button.visualFocus ? "#0066ff"
                 : button.down ? "#26282a" : "#353637"
        }

        Item {
            Layout.fillWidth: true
        }

        Rectangle {
            id: swatch
            objectName: "swatch"
            implicitHeight: label.implicitHeight
            implicitWidth: 2 * label.implicitHeight
            color: button.color
            border.color: "#0066ff"
            border.width: button.visualFocus ? 1 : 0
        }
    }

    ColorDialog {
        id: dialog
        objectName: "colorDialog"
        title: button.text
        modality: Qt.WindowModal
        showAlphaChannel: false
        onAccepted: button.accepted()
    }

    onClicked: dialog.open()
}
