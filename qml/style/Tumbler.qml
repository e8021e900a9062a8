import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.Tumbler {
    id: control

    implicitWidth: app.style.gridUnit * 2
    implicitHeight: app.style.gridUnit * 5

    delegate: Text {
        id: label
        text: modelData
        color: control.visualFocus ? Default.focusColor : Default.textDarkColor
        font: control.font
        opacity: (1.0 - Math.abs(Tumbler.displacement) / (control.visibleItemCount / 2)) * (control.enabled ? 1 : 0.6)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // The path holds one row more than is visible, half a row beyond each edge, so the rows
    // fill the available height exactly.
    contentItem: TumblerView {
        id: tumblerView
        property real delegateHeight: control.availableHeight / control.visibleItemCount

        model: control.model
        delegate: control.delegate
        path: Path {
            startX: tumblerView.width / 2
            startY: -tumblerView.delegateHeight / 2
            PathLine {
                x: tumblerView.width / 2
                y: (control.visibleItemCount + 1) * tumblerView.delegateHeight - tumblerView.delegateHeight / 2
            }
        }
    }
}
