import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.ProgressBar {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    contentItem: ProgressBarImpl {
        implicitWidth: app.style.gridUnit * 5
        implicitHeight: app.style.spacing
        progress: control.position
        // A hidden bar runs no indeterminate animation.
        indeterminate: control.visible && control.indeterminate
        scale: control.mirrored ? -1 : 1
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit * 5
        implicitHeight: app.style.spacing
        x: control.leftPadding
        // The available height spelled out from the control's height: that changes before the
        // template stretches a background lying at y 0 to the full height, so the track stays
        // one spacing high in a taller bar.
        y: control.topPadding + (control.height - control.topPadding - control.bottomPadding - height) / 2
        width: control.availableWidth
        height: app.style.spacing
        color: Default.progressBarColor
    }
}
