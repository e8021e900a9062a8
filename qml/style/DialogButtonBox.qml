import QtQuick 2.9
import QtQuick.Templates 2.2 as T

T.DialogButtonBox {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    spacing: app.style.tinySpacing
    padding: app.style.smallSpacing
    // A lone button sits at the right, half as wide as the box; more buttons use the template's layout.
    alignment: count === 1 ? Qt.AlignRight : undefined

    delegate: Button {
        width: control.count === 1 ? control.availableWidth / 2 : undefined
    }

    contentItem: ListView {
        implicitWidth: contentWidth
        implicitHeight: app.style.gridUnit

        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    background: Rectangle {
        implicitHeight: app.style.gridUnit
        x: app.style.tinySpacing
        y: app.style.tinySpacing
        width: parent.width - 2 * app.style.tinySpacing
        height: parent.height - 2 * app.style.tinySpacing
    }
}
