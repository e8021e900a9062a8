import QtQuick 2.9

// The selection of a target chooser (TargetListSelector, TargetGridSelector): the session's target.
// The view only mirrors it, and only a click or a key move by the user changes it. An item view
// makes a row current by itself when its model fills or re-filters, so a handler on the delegate's
// highlight would write that row's target over the session's.
QtObject {
    id: selection

    // The list or grid view of the filtered targets.
    property Item view
    property var range
    // Raised on every change of the rows, so that the current row follows the session's target
    // also after a re-filter that keeps the row count.
    property int modelRevision: 0

    function selectedTarget() {
        return range && range.session ? range.session.targetDescriptor : null
    }

    // The arguments only make the binding below follow the rows.
    function rowOfSelection(revision, count) {
        return view.model.indexOf(selectedTarget())
    }

    // Makes the current row's target the session's target (user actions only).
    function chooseCurrent() {
        if (!range || !range.session)
            return
        var target = view.model.get(view.currentIndex)
        if (target)
            range.session.targetDescriptor = target
    }

    function choose(index) {
        if (index < 0 || index >= view.model.count)
            return
        view.currentIndex = index
        chooseCurrent()
    }

    property Binding currentRow: Binding {
        target: selection.view
        property: "currentIndex"
        delayed: true
        value: selection.rowOfSelection(selection.modelRevision, selection.view.model.count)
    }

    // The view scrolls to a new current row by itself, but the rows move under it afterwards: the
    // chooser gets its size from the step's layout after the step has opened, and the grid its cell
    // size after that. Once the view has its size, the current row is brought wholly into view.
    function showCurrent() {
        if (!view || view.currentIndex < 0)
            return
        view.forceLayout()
        view.positionViewAtIndex(view.currentIndex, ListView.Contain)
    }

    // An item view places its current item when the item becomes current, and later moves only
    // the items in sight: after the grid's columns or cell size changed, a current item out of
    // sight kept its old place, over another row (and the empty highlight that copies it pulled
    // the view there). Making the row current anew places it at the new place of its row.
    function placeCurrent() {
        if (!view || view.currentIndex < 0)
            return
        var row = view.currentIndex
        view.forceLayout()
        view.currentIndex = -1
        view.currentIndex = row
        showCurrent()
    }

    property Connections geometry: Connections {
        target: selection.view
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() { Qt.callLater(selection.showCurrent) }
        function onWidthChanged() { Qt.callLater(selection.placeCurrent) }
        function onHeightChanged() { Qt.callLater(selection.showCurrent) }
        function onCellWidthChanged() { Qt.callLater(selection.placeCurrent) }
    }

    property Connections rows: Connections {
        target: selection.view.model
        function onRowsInserted() { ++selection.modelRevision }
        function onRowsRemoved() { ++selection.modelRevision }
        function onRowsMoved() { ++selection.modelRevision }
        function onModelReset() { ++selection.modelRevision }
        function onLayoutChanged() { ++selection.modelRevision }
    }
}
