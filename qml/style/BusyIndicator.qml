import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.BusyIndicator {
    id: control

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    padding: app.style.spacing

    contentItem: BusyIndicatorImpl {
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit

        opacity: control.running ? 1 : 0
        // Kept visible until the fade-out ends; a stopped spinner is then not rendered at all.
        visible: control.running || animator.running
        Behavior on opacity {
            OpacityAnimator {
                id: animator
                duration: 250
            }
        }
    }
}
