import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.Label {
    id: control

    font: app.style.font
    color: Default.textDarkColor
    linkColor: Default.textLinkColor
}
