import QtQuick 2.15
import QtQuick.Controls 2.2
import Qt.labs.qmlmodels 1.0
import Kavri 1.0

// The session's shots by series: per series a title, a small target (while showSeries), the column
// headers, one row per shot and the series totals; the session's totals at the end. The current row
// follows the range's selected shot and the keys drive the range's shot navigation and replay.
ListView {
    id: root

    property var range
    property alias showSeries: shotListModel.showSeries

    readonly property real cellLeftRightPadding: app.style.smallSpacing
    readonly property real cellTopBottomPadding: app.style.lineWidth
    // Whole pixels: the rows' layouts round every cell up, and fractional widths would add up to
    // more than the list's width and push the last column out of the list.
    readonly property real shotRowIndexWidth: Math.ceil(sizeHintShotRowIndex.width)
    readonly property real shotRowDirectionWidth: app.style.gridUnit
    readonly property real shotRowResultWidth: Math.ceil(sizeHintShotRowResult.width)
    readonly property real shotRowAimingTimeWidth: Math.ceil(sizeHintShotRowTime.width)
    readonly property real shotRowHoldWidth: Math.ceil(sizeHintShotRowHold.width)
    readonly property real shotRowSpeedWidth: Math.ceil(sizeHintShotRowSpeed.width)
    readonly property real shotRowBreachFromAAP: Math.ceil(sizeHintShotRowBreachFromAAP.width)
    readonly property real serieTitleRowHeight: sizeHintSerieTitleRow.height
    readonly property real minTargetSize: app.style.gridUnit * 12
    readonly property real maxTargetHeight: minTargetSize
    readonly property real targetHeight: Math.min(width, maxTargetHeight)
    // The column header row lays its labels out in cells as tall as a shot row's, so it is as high
    // as a shot row; counting it any lower cuts the series title when the view scrolls to it.
    readonly property real descriptorRowHeight: shotRowHeight
    // A row is its cells and its top and bottom padding; the cells are as tall as the tallest
    // content of their kind: a value (or the direction icon), or a total.
    readonly property real shotRowCellHeight: Math.max(sizeHintShotRowValue.implicitHeight, shotRowDirectionWidth)
    readonly property real shotRowHeight: shotRowCellHeight + 2 * cellTopBottomPadding
    readonly property real summaryRowCellHeight: Math.max(sizeHintSummaryRowValue.implicitHeight, 1)
    readonly property real summaryRowHeight: summaryRowCellHeight + 2 * cellTopBottomPadding

    // The thirteen columns in their order. Every row lays out the same cells with the same widths and
    // switches, so a column's label, values and totals stand in one line.
    readonly property var columns: [
        { key: "indexInSession", label: qsTr("#"), toolTip: qsTr("Shot index"),
          flag: "displayShotListIndex", width: "shotRowIndexWidth", alignment: Text.AlignLeft },
        { key: "breachDirection", label: qsTr("D"), toolTip: qsTr("Shot orientation relative to center"),
          flag: "displayShotListDirection", width: "shotRowDirectionWidth", alignment: Text.AlignHCenter },
        { key: "result", label: qsTr("R"), toolTip: qsTr("Score"),
          flag: "displayShotListResult", width: "shotRowResultWidth", alignment: Text.AlignRight },
        { key: "aimingTime", label: qsTr("T"), toolTip: qsTr("Aiming time"),
          flag: "displayShotListAimingTime", width: "shotRowAimingTimeWidth", alignment: Text.AlignRight },
        { key: "holdInside6aap", label: qsTr("6a0"),
          toolTip: qsTr("Ratio of hold inside 6 ring diameter centered on average aimpoint"),
          flag: "displayShotListHoldInside6aap", width: "shotRowHoldWidth", alignment: Text.AlignRight },
        { key: "holdInside9aap", label: qsTr("9a0"),
          toolTip: qsTr("Ratio of hold inside 9 ring diameter centered on average aimpoint"),
          flag: "displayShotListHoldInside9aap", width: "shotRowHoldWidth", alignment: Text.AlignRight },
        { key: "holdInside10", label: qsTr("10.0"), toolTip: qsTr("Ratio of hold inside 10 ring"),
          flag: "displayShotListHoldInside10", width: "shotRowHoldWidth", alignment: Text.AlignRight },
        { key: "holdInside10p5", label: qsTr("10.5"), toolTip: qsTr("Ratio of hold inside 10.5 ring"),
          flag: "displayShotListHoldInside10p5", width: "shotRowHoldWidth", alignment: Text.AlignRight },
        { key: "holdInside10aap", label: qsTr("10a0"),
          toolTip: qsTr("Ratio of hold inside 10 ring diameter centered on average aimpoint"),
          flag: "displayShotListHoldInside10aap", width: "shotRowHoldWidth", alignment: Text.AlignRight },
        { key: "holdInside10p5aap", label: qsTr("10a5"),
          toolTip: qsTr("Ratio of hold inside 10.5 ring diameter centered on average aimpoint"),
          flag: "displayShotListHoldInside10p5aap", width: "shotRowHoldWidth", alignment: Text.AlignRight },
        { key: "speed", label: qsTr("S1"), toolTip: qsTr("Aiming trace speed (control interval) (mm/s)"),
          flag: "displayShotListTraceSpeed", width: "shotRowSpeedWidth", alignment: Text.AlignRight },
        { key: "speed250ms", label: qsTr("S2"), toolTip: qsTr("Aiming trace speed (250 ms) (mm/s)"),
          flag: "displayShotListTraceSpeed250ms", width: "shotRowSpeedWidth", alignment: Text.AlignRight },
        { key: "distanceBreachFromAAP", label: qsTr("DA"), toolTip: qsTr("Distance between average aimpoint and breach"),
          flag: "displayShotListBreachFromAAP", width: "shotRowBreachFromAAP", alignment: Text.AlignRight }
    ]

    property real itemsWidth: {
        var sum = 2 * cellLeftRightPadding
        for (var i = 0; i < columns.length; ++i) {
            if (app[columns[i].flag])
                sum += root[columns[i].width]
        }
        return sum
    }

    // How many of the columns, counted in their order, the list's width holds whole. A narrowed list
    // leaves the rest out of every row, so that no value is cut through (a cut "100%" reads "10", a
    // score); worked out here once for the list, the rows only compare their column's place with it.
    readonly property int fittingColumns: {
        var room = width - 2 * cellLeftRightPadding
        for (var i = 0; i < columns.length; ++i) {
            if (!app[columns[i].flag])
                continue
            room -= root[columns[i].width]
            if (room < -0.5)
                return i
        }
        return columns.length
    }

    // Safe paths into the range: a list without a range or session has no rows and no selection.
    QtObject {
        id: d
        readonly property var session: root.range ? root.range.session : null
        readonly property var descriptor: session ? session.targetDescriptor : null
        readonly property int shotCount: session ? session.shots.count : 0
        readonly property bool decimals: descriptor && descriptor.scoreCalculator ? descriptor.scoreCalculator.decimals
                                                                                 : false
        readonly property int shotsPerSerie: descriptor ? descriptor.defaultShotsPerSerie : 10
        readonly property var selectedShot: root.range ? root.range.selectedShot : null
        readonly property var selection: root.range ? root.range.traceSelection : null
    }

    implicitWidth: Math.max(minTargetSize, itemsWidth)
    model: shotListModel.objects
    spacing: 0
    pixelAligned: true
    highlightRangeMode: ListView.ApplyRange
    highlightMoveDuration: -1
    highlightMoveVelocity: -1
    displayMarginBeginning: serieTitleRowHeight + targetHeight + descriptorRowHeight + shotRowHeight * d.shotsPerSerie
    displayMarginEnd: shotRowHeight * d.shotsPerSerie + summaryRowHeight

    // Read again whenever the rows change (`objects` announces each finished update).
    currentIndex: {
        var shot = d.selectedShot
        if (!shot || !shotListModel.objects)
            return -1
        var index = shotListModel.indexOfShot(shot)
        if (index >= 0)
            positionViewAtCurrentShot()
        return index
    }

    // The view moves by itself only when the current row changes: a new height (a window maximized
    // or restored, a resized window) must bring the selected shot and its series back into view.
    onHeightChanged: {
        positionViewAtCurrentShot()
        showCurrentRowInRange()
    }
    // A new width (the side pane opened, the window's cell laid out) resizes the series' targets
    // above the selected shot and moves its row with them, out of view where they shrink. The rows
    // take their new heights on the next layout: the view places itself after that.
    onTargetHeightChanged: Qt.callLater(showCurrentShotAfterLayout)

    function showCurrentShotAfterLayout() {
        forceLayout()
        positionViewAtCurrentShot()
        showCurrentRowInRange()
    }

    ScrollIndicator.vertical: ScrollIndicator {
        active: true
    }

    // Keeps the selected shot's series in view: as much of it as fits, and when it does not fit,
    // the rows after the shot win over the rows before it; the shot's own row never leaves the top.
    function positionViewAtCurrentShot() {
        var shot = d.selectedShot
        if (!shot || !shot.serie)
            return
        var index = shot.indexInSerie
        var count = shot.serie.shots.count
        var top = serieTitleRowHeight + descriptorRowHeight + index * shotRowHeight
        if (showSeries)
            top += targetHeight
        var below = summaryRowHeight + shotRowHeight * (count - index - 1)
        if (!shot.serie.next())
            below += summaryRowHeight
        var excess = top + shotRowHeight + below - root.height
        var begin = top
        if (excess > 0)
            begin = top - Math.min(excess, top)
        preferredHighlightBegin = begin
        preferredHighlightEnd = Math.max(0, root.height - below)
    }

    // Scrolls as the highlight range rule would for a new current row: the row's bottom no lower than
    // the range's end, then its top no higher than the range's beginning, within the list's extent.
    function showCurrentRowInRange() {
        var item = currentItem
        if (!item)
            return
        var y = contentY
        if (item.y + item.height - y > preferredHighlightEnd)
            y = item.y + item.height - preferredHighlightEnd
        if (item.y - y < preferredHighlightBegin)
            y = item.y - preferredHighlightBegin
        var last = originY + Math.max(0, contentHeight - height)
        contentY = Math.max(originY, Math.min(y, last))
    }

    Keys.onPressed: {
        if (!root.range)
            return
        switch (event.key) {
        case Qt.Key_Up:
            event.accepted = true
            root.range.selectPreviousShot()
            break
        case Qt.Key_Down:
            event.accepted = true
            root.range.selectNextShot()
            break
        case Qt.Key_PageUp:
            event.accepted = true
            root.range.selectPreviousShotPage()
            break
        case Qt.Key_PageDown:
            event.accepted = true
            root.range.selectNextShotPage()
            break
        case Qt.Key_Home:
            event.accepted = true
            root.range.selectFirstShot()
            break
        case Qt.Key_End:
            event.accepted = true
            root.range.selectLastShot()
            break
        case Qt.Key_Return:
            // left unaccepted: the target view's own handler sees Return as well
            if (d.selection)
                d.selection.startReplay()
            break
        case Qt.Key_Space:
            event.accepted = true
            if (d.selection)
                d.selection.toggleReplay()
            break
        case Qt.Key_Escape:
            if (d.selection && d.selection.replayActive) {
                event.accepted = true
                d.selection.stopReplay()
            }
            break
        }
    }

    ShotListModel {
        id: shotListModel
        session: d.session
    }

    // One delegate per kind of row, and rows that leave the view are kept for new rows of their kind:
    // in a long session every shot scrolls a row out and brings one in, in every window at once.
    // Every row stacks by its place in the model (z), so that a row taken from the kept ones is drawn
    // after the rows above it wherever it was made: otherwise it keeps the stacking place it was made
    // in, among the rows above, and the scene graph takes up every row drawn after it again. z counts
    // from 1, as the view's own rows do.
    reuseItems: true
    delegate: DelegateChooser {
        role: "rowType"

        DelegateChoice {
            roleValue: SerieListItem.SerieTitleRow
            ShotListSerieTitleRow {
                z: index + 1
                // numbered by the series' place in the session, from 1, not by the row
                text: qsTr("Serie %1").arg(model.object ? (model.object.indexInSession + 1).toString() : "")
                width: root.width
            }
        }

        DelegateChoice {
            roleValue: SerieListItem.SerieTargetRow
            ShotListSerieTargetRow {
                z: index + 1
                serie: model.object
                range: root.range
                width: root.width
                height: root.targetHeight
            }
        }

        DelegateChoice {
            roleValue: SerieListItem.ShotDescriptionRow
            ShotListHeaderRow {
                z: index + 1
                list: root
                width: root.width
            }
        }

        DelegateChoice {
            roleValue: SerieListItem.ShotRow
            // The view gives its current row the focus: a plain item takes it, so that the list's own
            // keys (Space toggles the replay) are not taken by the row's button.
            Item {
                id: shotRowItem
                z: index + 1

                objectName: "shotRowHolder"
                width: root.width
                height: shotRow.height

                ShotListShotRow {
                    id: shotRow

                    list: root
                    range: root.range
                    shot: model.object
                    highlighted: shotRowItem.ListView.isCurrentItem
                    width: root.width
                }
            }
        }

        // The series' and the session's totals share one row, and so their rows are reused for each other.
        DelegateChoice {
            roleValue: SerieListItem.SerieSummaryRow
            delegate: summaryRowDelegate
        }

        DelegateChoice {
            roleValue: SerieListItem.SessionSummaryRow
            delegate: summaryRowDelegate
        }
    }

    Component {
        id: summaryRowDelegate
        ShotListSummaryRow {
            z: index + 1
            list: root
            range: root.range
            stat: model.object ? model.object.stat : null
            sessionSummary: model.rowType === SerieListItem.SessionSummaryRow
            width: root.width
        }
    }

    // Measured once here and shared by every row, so the rows never measure themselves.
    Item {
        id: hints
        visible: false

        Item {
            id: sizeHintSerieTitleRow
            width: sizeHintSerieTitleRowText.width
            height: sizeHintSerieTitleRowText.height + 2 * app.style.smallSpacing

            Text {
                id: sizeHintSerieTitleRowText
                font: app.style.boldFont
                text: qsTr("Serie %1").arg(999)
            }
        }

        Text {
            id: sizeHintShotRowIndex
            objectName: "sizeHintShotRowIndex"
            font: app.style.boldFont
            text: Math.max(100, 10 * d.shotCount).toFixed(0)
        }

        Text {
            id: sizeHintShotRowResult
            objectName: "sizeHintShotRowResult"
            font: app.style.boldFont
            text: (Math.max(10, d.shotCount) * 10.9).toFixed(d.decimals ? 1 : 0)
        }

        Text {
            id: sizeHintShotRowTime
            font: app.style.boldFont
            text: "999.9"
        }

        Text {
            id: sizeHintShotRowHold
            font: app.style.boldFont
            text: " 999%"
        }

        Text {
            id: sizeHintShotRowSpeed
            font: app.style.boldFont
            text: "9999.9"
        }

        Text {
            id: sizeHintShotRowBreachFromAAP
            font: app.style.boldFont
            text: "999.9"
        }

        Text {
            id: sizeHintShotRowValue
            font: app.style.font
            text: "999"
        }

        Text {
            id: sizeHintSummaryRowValue
            font: app.style.boldFont
        }
    }
}
