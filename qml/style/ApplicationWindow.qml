import QtQuick 2.9
import QtQuick.Window 2.3
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.ApplicationWindow {
    id: window

    color: Default.backgroundColor

    overlay.modal: Rectangle {
        color: Default.overlayModalColor
    }

    overlay.modeless: Rectangle {
        color: Default.overlayDimColor
    }
}
