import QtQuick 2.9

// The title of a series: "Serie" and its number in the session, counted from 1.
Rectangle {
    id: control

    property var serie

    color: "white"
    border.color: "lightgrey"
    border.width: 1
    height: title.height + 2 * app.style.smallSpacing

    Text {
        id: title
        objectName: "title"
        text: qsTr("Serie %1").arg(control.serie ? (control.serie.indexInSession + 1).toString() : "")
        font: app.style.boldFont
        y: app.style.smallSpacing
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
