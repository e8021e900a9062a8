import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

// The font picker: shows the chosen font and opens a panel to pick a family, a style and a
// point size with a live preview.
ButtonWithPopup {
    id: control

    // The ends of the sizes the lists offer; a typed size beyond them is brought to the nearer one.
    readonly property real minimumPointSize: app.style.minimumFontSize
    readonly property real maximumPointSize: app.style.maximumFontSize

    property font currentFont: app.style.defaultFont
    property font selectedFont: app.style.defaultFont

    signal accepted()

    function clampedPointSize(size) {
        return Math.min(maximumPointSize, Math.max(minimumPointSize, size))
    }

    text: {
        var parts = [selectedFont.family, selectedFont.styleName, selectedFont.pointSize]
        return parts.filter(function(part) {
            if (typeof part === "number")
                return part > 0
            return part !== undefined && part !== null && part !== ""
        }).join(" ")
    }

    popupComponent: ControlScrollView {
        id: scrollView
        focus: true
        contentItem: pane

        Rectangle {
            z: 10
            anchors.fill: parent
            color: "transparent"
            border.color: "#bdbebf"
            border.width: 1
        }

        Pane {
            id: pane

            property bool updating: true
            property var families: []
            property var styles: []
            property var sizes: []

            padding: app.style.spacing
            focus: true

            function updateControls() {
                updating = true
                var font = control.currentFont
                families = app.style.fontFamilies
                familiesList.model = families
                familiesList.currentIndex = families.indexOf(font.family)
                styles = app.style.fontStyles(font.family)
                stylesList.model = styles
                stylesList.currentIndex = styles.indexOf(font.styleName)
                sizes = app.style.fontSizes(font.family, font.styleName)
                sizesList.model = sizes
                var sizeIndex = -1
                for (var i = 0; i < sizes.length; ++i) {
                    if (Number(sizes[i]) === font.pointSize) {
                        sizeIndex = i
                        break
                    }
                }
                sizesList.currentIndex = sizeIndex
                // A field the user is typing in keeps its text (and cursor) when it already says
                // the same.
                if (family.text !== font.family)
                    family.text = font.family
                style.text = font.styleName
                if (Number(size.text) !== font.pointSize || size.text === "")
                    size.text = font.pointSize > 0 ? String(font.pointSize) : ""
                updating = false
            }

            function select() {
                // An empty field keeps the size the font has.
                var typed = Number(size.text)
                var chosen = size.text !== "" && isFinite(typed) ? typed : control.currentFont.pointSize
                control.currentFont.pointSize = control.clampedPointSize(chosen)
                control.selectedFont = control.currentFont
                control.accepted()
                control.popup.close()
            }

            Component.onCompleted: {
                control.currentFont = app.style.chosenFont(control.selectedFont)
                updateControls()
                familiesList.forceActiveFocus()
            }

            Keys.onReturnPressed: select()
            Keys.onEnterPressed: select()

            Connections {
                target: control
                function onCurrentFontChanged() {
                    if (!pane.updating)
                        pane.updateControls()
                }
            }

            ColumnLayout {
                spacing: app.style.smallSpacing

                RowLayout {
                    spacing: app.style.smallSpacing
                    Layout.fillWidth: true

                    Button {
                        text: qsTr("Cancel")
                        onClicked: control.popup.close()
                    }
                    Button {
                        text: qsTr("Defaults")
                        onClicked: control.currentFont = app.style.defaultFont
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "selectButton"
                        text: qsTr("Select")
                        onClicked: pane.select()
                    }
                }

                GridLayout {
                    id: grid
                    columns: 3
                    rowSpacing: app.style.smallSpacing
                    columnSpacing: app.style.smallSpacing
                    Layout.fillWidth: true

                    Item {
                        id: hints
                        visible: false

                        Column {
                            id: hintFamiliesWidth
                            Repeater {
                                model: app.style.fontFamilies
                                ItemDelegate {
                                    text: modelData
                                }
                            }
                        }
                        ItemDelegate {
                            id: hintFamiliesHeight
                            text: app.style.fontFamilies.length > 0 ? app.style.fontFamilies[0] : ""
                        }
                        Column {
                            id: hintStylesWidth
                            Repeater {
                                model: app.style.possibleFontStyles
                                ItemDelegate {
                                    text: modelData
                                }
                            }
                        }
                        ItemDelegate {
                            id: hintSizesWidth
                            text: "9999.9"
                        }
                    }

                    Label {
                        text: qsTr("Font")
                        font.bold: true
                    }
                    Label {
                        text: qsTr("Font style")
                        font.bold: true
                    }
                    Label {
                        text: qsTr("Size")
                        font.bold: true
                    }

                    TextField {
                        id: family
                        objectName: "familyField"
                        Layout.fillWidth: true
                        onTextChanged: {
                            if (!pane.updating)
                                control.currentFont.family = text
                        }
                    }
                    TextField {
                        id: style
                        objectName: "styleField"
                        readOnly: true
                        Layout.fillWidth: true
                    }
                    TextField {
                        id: size
                        objectName: "sizeField"
                        Layout.fillWidth: true
                        background.implicitWidth: 0
                        // Numbers only; the size is brought into range when it is selected.
                        validator: RegExpValidator {
                            regExp: /^[0-9]{0,4}(\.[0-9]?)?$/
                        }
                        onTextChanged: {
                            if (pane.updating)
                                return
                            var value = Number(text)
                            // QFont refuses a size that is not positive; the preview keeps the
                            // last usable one until the user selects.
                            if (isFinite(value) && value > 0)
                                control.currentFont.pointSize = value
                        }
                    }

                    ListView {
                        id: familiesList
                        objectName: "familiesList"
                        implicitWidth: hintFamiliesWidth.width
                        implicitHeight: 7 * hintFamiliesHeight.height
                        clip: true
                        activeFocusOnTab: true
                        focus: true
                        highlightFollowsCurrentItem: false
                        highlight: Item {
                            x: familiesList.currentItem ? familiesList.currentItem.x : 0
                            y: familiesList.currentItem ? familiesList.currentItem.y : 0
                            width: familiesList.currentItem ? familiesList.currentItem.width : 0
                            height: familiesList.currentItem ? familiesList.currentItem.height : 0
                        }
                        ScrollIndicator.vertical: ScrollIndicator {
                            active: true
                        }
                        delegate: ItemDelegate {
                            width: familiesList.width
                            text: modelData
                            highlighted: ListView.isCurrentItem
                            focusPolicy: Qt.ClickFocus
                            onClicked: familiesList.currentIndex = index
                        }
                        onCurrentIndexChanged: {
                            if (!pane.updating && currentIndex >= 0)
                                control.currentFont.family = pane.families[currentIndex]
                        }
                    }
                    ListView {
                        id: stylesList
                        objectName: "stylesList"
                        implicitWidth: hintStylesWidth.width
                        Layout.fillHeight: true
                        clip: true
                        activeFocusOnTab: true
                        highlightFollowsCurrentItem: false
                        highlight: Item {
                            x: stylesList.currentItem ? stylesList.currentItem.x : 0
                            y: stylesList.currentItem ? stylesList.currentItem.y : 0
                            width: stylesList.currentItem ? stylesList.currentItem.width : 0
                            height: stylesList.currentItem ? stylesList.currentItem.height : 0
                        }
                        ScrollIndicator.vertical: ScrollIndicator {
                            active: true
                        }
                        delegate: ItemDelegate {
                            width: stylesList.width
                            text: modelData
                            highlighted: ListView.isCurrentItem
                            focusPolicy: Qt.ClickFocus
                            onClicked: stylesList.currentIndex = index
                        }
                        onCurrentIndexChanged: {
                            if (!pane.updating && currentIndex >= 0)
                                control.currentFont.styleName = pane.styles[currentIndex]
                        }
                    }
                    ListView {
                        id: sizesList
                        objectName: "sizesList"
                        implicitWidth: hintSizesWidth.width
                        Layout.fillHeight: true
                        clip: true
                        activeFocusOnTab: true
                        highlightFollowsCurrentItem: false
                        highlight: Item {
                            x: sizesList.currentItem ? sizesList.currentItem.x : 0
                            y: sizesList.currentItem ? sizesList.currentItem.y : 0
                            width: sizesList.currentItem ? sizesList.currentItem.width : 0
                            height: sizesList.currentItem ? sizesList.currentItem.height : 0
                        }
                        ScrollIndicator.vertical: ScrollIndicator {
                            active: true
                        }
                        delegate: ItemDelegate {
                            width: sizesList.width
                            text: modelData
                            highlighted: ListView.isCurrentItem
                            focusPolicy: Qt.ClickFocus
                            onClicked: sizesList.currentIndex = index
                        }
                        onCurrentIndexChanged: {
                            if (!pane.updating && currentIndex >= 0)
                                control.currentFont.pointSize = Number(pane.sizes[currentIndex])
                        }
                    }
                }

                Label {
                    text: qsTr("Preview")
                    font.bold: true
                }

                Frame {
                    id: frame
                    clip: true
                    implicitWidth: 100
                    implicitHeight: 100
                    Layout.fillWidth: true
                    Layout.minimumHeight: 3 * app.style.iconSize

                    Text {
                        width: frame.availableWidth
                        text: qsTr("The Quick Brown Fox Jumps Over The Lazy Dog")
                        font: control.currentFont
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
