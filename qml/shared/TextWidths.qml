import QtQuick 2.9

// The widths a wrapping text asks for, measured on two unseen copies of it: `natural`, its longest
// line without wrapping (a text that wraps reports the width it was given), and `widestWord`, the
// widest piece between the places where its lines may break.
Item {
    property alias text: natural.text
    property alias font: natural.font
    readonly property real naturalWidth: Math.ceil(natural.implicitWidth)
    readonly property real widestWordWidth: Math.ceil(broken.contentWidth)

    visible: false

    Text {
        id: natural
    }
    Text {
        id: broken
        text: natural.text
        font: natural.font
        wrapMode: Text.WordWrap
        width: 1
    }
}
