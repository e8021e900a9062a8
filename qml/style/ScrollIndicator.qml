import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.ScrollIndicator {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    padding: 2

    contentItem: Rectangle {
        id: indicator

        implicitWidth: app.style.lineWidth
        implicitHeight: app.style.lineWidth

        color: Default.scrollBarColor
        visible: control.size < 1.0
        opacity: 0.0

        states: State {
            name: "active"
            when: control.active
            PropertyChanges {
                target: indicator
                opacity: 0.75
            }
        }

        // Shown at once; it lingers before it fades out.
        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation {
                    duration: 450
                }
                NumberAnimation {
                    target: indicator
                    property: "opacity"
                    to: 0.0
                    duration: 200
                }
            }
        }
    }
}
