import QtQuick 2.9

// The title of a series; the list words it, so that it is translated with the list's texts.
Rectangle {
    id: control

    property alias text: title.text

    color: "white"
    border.color: "lightgrey"
    border.width: 1
    height: title.height + 2 * app.style.smallSpacing

    Text {
        id: title
        objectName: "title"
        font: app.style.boldFont
        y: app.style.smallSpacing
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
