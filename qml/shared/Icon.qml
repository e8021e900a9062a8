import QtQuick 2.9

Item {
    id: control

    property real imageHeight: app.style.iconSize
    property alias source: image.source

    implicitWidth: image.implicitWidth
    implicitHeight: imageHeight

    Image {
        id: image
        height: control.imageHeight
        // Vector icons are rendered at the screen's physical resolution.
        sourceSize.height: control.imageHeight * app.style.devicePixelRatio
        fillMode: Image.PreserveAspectFit
    }
}
