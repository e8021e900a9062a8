import QtQuick 2.9
import QtQuick.Controls 2.2
import Kavri 1.0

// One shooting window: loads the screen of its range's mode and step, afresh at every change.
Pane {
    id: root

    property var range

    padding: 0
    clip: true

    // The window's keyboard focus passes down to its screen, which hands it on to its list.
    contentItem: Item {
        Loader {
            id: loader
            objectName: "screenLoader"
            anchors.fill: parent
            focus: true
            onLoaded: item.focus = true
        }
    }

    function reload() {
        if (!range) {
            loader.source = ""
            return
        }
        var name = "RangeView_" + range.enumRangeDataMode.get(range.mode).key
        if (range.mode === RangeData.PracticeMode)
            name += "_" + range.enumRangeDataPracticeStep.get(range.practiceStep).key
        else if (range.mode === RangeData.CatalogMode)
            name += "_" + range.enumRangeDataCatalogStep.get(range.catalogStep).key
        loader.setSource("qrc:/qml/ShootingView/" + name + ".qml", { "range": range })
    }

    onRangeChanged: reload()

    Connections {
        target: root.range
        ignoreUnknownSignals: true
        function onModeChanged() { root.reload() }
        function onPracticeStepChanged() { root.reload() }
        function onCatalogStepChanged() { root.reload() }
    }
}
