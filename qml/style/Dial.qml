import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.3

T.Dial {
    id: control

    implicitWidth: app.style.gridUnit * 5
    implicitHeight: app.style.gridUnit * 5

    background: DialImpl {
        width: control.availableWidth
        height: control.availableHeight
        color: control.visualFocus ? Default.focusColor : Default.frameDarkColor
        progress: control.position
        opacity: control.enabled ? 1 : 0.3
    }

    // Qt's own indicator picture, tinted, travelling round the ring with the dial's angle.
    handle: ColorImage {
        id: handleItem

        x: control.background.x + control.background.width * 0.5 - handleItem.width * 0.5
        y: control.background.y + control.background.height * 0.5 - handleItem.height * 0.5
        width: app.style.gridUnit * 0.5
        height: app.style.gridUnit / 3
        sourceSize.width: width
        sourceSize.height: height
        defaultColor: "#353637"
        color: control.visualFocus ? Default.focusColor : Default.textColor
        source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/dial-indicator.png"
        antialiasing: true
        opacity: control.enabled ? 1 : 0.3

        transform: [
            Translate {
                y: -Math.min(control.background.width, control.background.height) * 0.4 + handleItem.height * 0.5
            },
            Rotation {
                angle: control.angle
                origin.x: handleItem.width * 0.5
                origin.y: handleItem.height * 0.5
            }
        ]
    }
}
