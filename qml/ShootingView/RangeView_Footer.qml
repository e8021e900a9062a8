import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// The window footer: Home at the left, the screen's own buttons centred in the rest.
Item {
    id: root
    objectName: "rangeFooter"

    property var range
    default property alias contents: placeholder.children

    height: layout.implicitHeight
    implicitHeight: layout.implicitHeight

    FontMetrics {
        id: metrics
        font: app.style.font
    }

    // A long stored session being opened: it is shown once loaded.
    ProgressBar {
        objectName: "sessionLoadProgress"
        visible: !!root.range && root.range.sessionLoading
        value: root.range ? root.range.sessionLoadProgress : 0
        width: parent.width
        y: -height
    }

    RowLayout {
        id: layout
        width: parent.width

        ImageToolButton {
            id: homeButton
            objectName: "homeButton"
            source: "qrc:/images/ic_home_48px.svg"
            text: qsTr("Home")
            focusPolicy: Qt.NoFocus
            enabled: root.range ? root.range.mode !== RangeData.UndefinedMode : false
            onClicked: root.range.gotoHome()
        }
        Item {
            height: 1
            Layout.fillWidth: true
        }
        // The screen's buttons keep their own widths while they fit in one row. In a narrow window
        // they narrow to their texts, then go to a second row before any text is elided; where even
        // two rows are too narrow they shrink alike, each to no less than its first characters.
        // The widths are worked out here in whole pixels from the footer's own width: a layout
        // sharing out fractions elided one text and not another of the same width.
        GridLayout {
            id: placeholder
            objectName: "footerButtons"
            rowSpacing: app.style.smallSpacing
            columnSpacing: app.style.spacing
            columns: Math.max(1, arrangement.columns)
            Layout.alignment: Qt.AlignCenter

            // what the Home button and the spacing leave
            readonly property real room: Math.max(0, root.width - homeButton.width - 3 * layout.spacing)
            readonly property var arrangement: arrange(shownButtons(), room)

            Component.onCompleted: {
                for (var i = 0; i < children.length; ++i)
                    sized(children[i])
            }

            function shownButtons() {
                var shown = []
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        shown.push(children[i])
                }
                return shown
            }

            function naturalWidth(button) {
                return Math.ceil(button.implicitWidth)
            }

            function textWidth(button, text) {
                return Math.min(naturalWidth(button), Math.ceil(metrics.advanceWidth(text) + button.leftPadding
                                                                + button.rightPadding) + 1)
            }

            function labelOf(button) {
                var label = button.contentItem
                return label && typeof label.text === "string" && label.elide !== undefined
                        && label.elide !== Text.ElideNone ? label : null
            }

            // The narrowest a button is with its whole text (a button may be wider than its text).
            function wholeWidth(button) {
                var label = labelOf(button)
                return label ? textWidth(button, label.text) : naturalWidth(button)
            }

            // A button is still recognised by its first two characters and the ellipsis.
            function smallestWidth(button) {
                var label = labelOf(button)
                if (!label)
                    return naturalWidth(button)
                var chars = Array.from(label.text)
                return textWidth(button, chars.length <= 2 ? label.text : chars.slice(0, 2).join("") + "\u2026")
            }

            // { columns, cap, whole }: the buttons in rows of `columns`, each as wide as it is, but not
            // wider than `cap` nor narrower than its whole text (`whole`) or its first characters.
            function arrange(buttons, room) {
                var n = buttons.length
                if (n === 0)
                    return { columns: 1, cap: 0, whole: true }
                var natural = buttons.map(naturalWidth)
                var whole = buttons.map(wholeWidth)
                var smallest = buttons.map(smallestWidth)
                function total(columns, cap, lower) {
                    var widths = []
                    for (var i = 0; i < n; ++i) {
                        var c = i % columns
                        widths[c] = Math.max(widths[c] || 0, Math.max(lower[i], Math.min(natural[i], cap)))
                    }
                    return widths.reduce(function(a, b) { return a + b }, 0) + (columns - 1) * columnSpacing
                }
                function widestCap(columns, lower) {
                    var low = 0
                    var high = Math.max.apply(null, natural)
                    while (low < high) {
                        var mid = Math.ceil((low + high) / 2)
                        if (total(columns, mid, lower) <= room)
                            low = mid
                        else
                            high = mid - 1
                    }
                    return low
                }
                // one row, else two, with every text whole
                for (var rows = 1; rows <= Math.min(2, n); ++rows) {
                    var columns = Math.ceil(n / rows)
                    if (total(columns, 0, whole) <= room)
                        return { columns: columns, cap: widestCap(columns, whole), whole: true }
                }
                // the fewest rows, from two, in which the shortened texts fit
                rows = Math.min(2, n)
                while (rows < n && total(Math.ceil(n / rows), 0, smallest) > room)
                    ++rows
                columns = Math.ceil(n / rows)
                return { columns: columns, cap: widestCap(columns, smallest), whole: false }
            }

            function sized(button) {
                var width = function() {
                    var lower = arrangement.whole ? wholeWidth(button) : smallestWidth(button)
                    return Math.max(lower, Math.min(naturalWidth(button), arrangement.cap))
                }
                button.Layout.preferredWidth = Qt.binding(width)
                button.Layout.minimumWidth = Qt.binding(width)
                button.Layout.maximumWidth = Qt.binding(width)
                button.Layout.alignment = Qt.AlignCenter
            }
        }
        Item {
            height: 1
            Layout.fillWidth: true
        }
    }
}
