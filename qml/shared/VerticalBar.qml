import QtQuick 2.9

Rectangle {
    width: app.style.lineWidth
    color: "lightgrey"
}
