import QtQuick 2.9

Rectangle {
    height: app.style.lineWidth
    color: "lightgrey"
}
