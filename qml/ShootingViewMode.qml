import QtQuick 2.9
import QtQuick.Controls 2.2

// The shooting page; its windows come with the range views.
Pane {
    padding: 0
}
