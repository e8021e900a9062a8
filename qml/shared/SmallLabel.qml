import QtQuick 2.9

Text {
    font: app.style.smallFont
}
