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
    // A window too low for its screen's title bar, footer and some room between them (a large font
    // in a small window) scrolls the screen up and down rather than cutting off its footer.
    contentItem: Flickable {
        id: view

        // The screen's bars, looked for once it is loaded: a search bound to the children of every
        // item would walk the whole screen again whenever any list in it changes, as the shot list
        // and the target's shot marks do at every shot.
        property Item titleBar: null
        property Item footer: null
        property Item homeChoices: null
        function findBars() {
            var item = loader.item
            titleBar = item ? findNamed(item, "rangeTitle") : null
            footer = item ? findNamed(item, "rangeFooter") : null
            homeChoices = item ? findNamed(item, "homeChoices") : null
        }

        // What the screen needs at least: its bars and a few icons' height for its work, or on the
        // home screen the title and the two choices.
        readonly property real neededHeight: {
            if (!titleBar)
                return 0
            if (footer)
                return titleBar.implicitHeight + footer.implicitHeight + 3 * app.style.spacing + app.style.lineWidth
                        + 4 * app.style.iconSize
            return homeChoices ? titleBar.implicitHeight + 2 * app.style.spacing + homeChoices.implicitHeight : 0
        }

        function findNamed(item, name) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.objectName === name)
                    return child
                var found = findNamed(child, name)
                if (found)
                    return found
            }
            return null
        }

        // Taken from the screen after its layout settles: the footer's height follows the width the
        // screen is given, and a bound height would lay the screen out again while it is measured.
        // The work areas have minimum heights of their own: where the footer still ends below the
        // screen, the screen grows by what is missing.
        readonly property real footerBottom: footer ? footer.y + footer.height : 0
        property real minimumHeight: 0
        onNeededHeightChanged: Qt.callLater(takeNeededHeight)
        onFooterBottomChanged: Qt.callLater(takeNeededHeight)
        function takeNeededHeight() {
            var missing = footer ? footer.mapToItem(loader, 0, footer.height).y - loader.height : 0
            minimumHeight = Math.ceil(Math.max(neededHeight, missing > 0.5 ? contentHeight + missing : 0))
        }

        contentWidth: width
        contentHeight: Math.max(height, minimumHeight)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + 0.5

        ScrollIndicator.vertical: ScrollIndicator {
        }

        Loader {
            id: loader
            objectName: "screenLoader"
            width: view.contentWidth
            height: view.contentHeight
            focus: true
            onItemChanged: view.findBars()
            // each screen starts at its top
            onLoaded: {
                view.contentY = 0
                item.focus = true
            }
        }
    }

    // A change of the catalogue's step that comes while the screen awaits the answer to a question
    // of its own (a long session opened in steps finishes loading under the deletion's confirmation)
    // waits for the answer: replacing the screen would take the question with it.
    property bool reloadDeferred: false

    function awaitsAnswer() {
        return !!loader.item && !!loader.item.awaitsAnswer
    }
    function reloadUnlessAwaited() {
        if (awaitsAnswer())
            reloadDeferred = true
        else
            reload()
    }
    function reloadDeferredScreen() {
        if (reloadDeferred && !awaitsAnswer())
            reload()
    }

    function reload() {
        reloadDeferred = false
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
        function onCatalogStepChanged() { root.reloadUnlessAwaited() }
    }
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        // once the answer's own handlers have run
        function onAwaitsAnswerChanged() { Qt.callLater(root.reloadDeferredScreen) }
    }
}
