import QtQuick 2.9

// One overlay text of the target view: large white letters outlined in black on a translucent grey
// box, readable over every colour of a target face. The box is as large as its text and a spacing
// around it; where the view gives it less room (a narrow window, a low one), the letters shrink to
// fit it.
Item {
    id: root

    property alias text: label.text
    // the text item, for the box that names or wraps it
    property alias label: label

    implicitWidth: label.implicitWidth + 2 * app.style.spacing
    implicitHeight: label.implicitHeight + 2 * app.style.spacing
    // as high as the box gets with its letters at their smallest size
    readonly property real minimumHeight: Math.ceil(label.implicitHeight * label.minimumPixelSize / label.font.pixelSize)
                                          + 2 * app.style.spacing

    Rectangle {
        anchors.fill: parent
        color: "grey"
        opacity: 0.5
    }
    Text {
        id: label
        x: app.style.spacing
        y: app.style.spacing
        width: Math.max(0, root.width - 2 * app.style.spacing)
        height: Math.max(0, root.height - 2 * app.style.spacing)
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.round(app.style.gridUnit * 0.5)
        font: Qt.font({ family: app.style.font.family, pixelSize: app.style.gridUnit * 1.5 })
        color: app.style.colors.targetWhite
        style: Text.Outline
        styleColor: app.style.colors.targetBlack
    }
}
