import QtQuick.Controls 2.2

ToolTip {
    parent: null
    text: "alone"
}
