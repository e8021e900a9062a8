import QtQuick 2.9

// A shot's hole on a Target with a label (the shot's number) fitted inside the disc.
SolidBreach {
    id: control

    property alias text: label.text

    Text {
        id: label
        objectName: "label"
        anchors.fill: parent
        anchors.margins: control.height * 0.125
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // a zero-sized disc would ask for a pixel size of 0, which Qt refuses with a warning
        font.pixelSize: Math.max(1, control.height)
        fontSizeMode: Text.Fit
        minimumPointSize: 10
        color: control.selected ? app.style.colors.targetWhite : app.style.colors.targetBlack
    }
}
