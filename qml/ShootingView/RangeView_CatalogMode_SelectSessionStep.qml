import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0
import Kavri 1.0
import "../shared"

// The catalogue: stored shooters and the practices of the selected one; check, import, export,
// delete and open sessions.
Pane {
    id: root

    property var range
    // A question of this screen waits for its answer (the deletion's confirmation, a file dialog):
    // the window keeps the screen until it is answered, also when a session opened in steps
    // finishes loading meanwhile.
    readonly property bool awaitsAnswer: (!!deleteButton.popup && deleteButton.popup.visible) || importDialog.visible
                                         || exportDialog.visible

    // A shooter's counts are recounted by the storage when first read after a change, and the recount
    // notifies them again: read inside a binding that depends on them, that is a binding loop. So the
    // storage recounts here as soon as it reports a change, and the practice header takes the selected
    // shooter's counts here too, instead of from a binding.
    property var selectedCounts: shooterCounts(null)

    function shooterCounts(shooter) {
        return shooter ? { sessions: shooter.sessionCount, checked: shooter.checkedSessionCount,
                           state: shooter.checkState } : { sessions: 0, checked: 0, state: Qt.Unchecked }
    }
    function takeSelectedCounts() {
        var recounted = app.storage.checkableSessionCount
        selectedCounts = shooterCounts(range ? range.catalogSelectedShooter : null)
    }
    Connections {
        target: app.storage
        function onCountsChanged() { root.takeSelectedCounts() }
    }
    Connections {
        target: root.range
        function onCatalogSelectedShooterChanged() { root.takeSelectedCounts() }
    }
    Connections {
        target: root.range ? root.range.catalogSelectedShooter : null
        function onCountsChanged() { root.takeSelectedCounts() }
    }
    Component.onCompleted: takeSelectedCounts()

    // Texts of the lists and headers; the counts are not translated.
    function shootersCountText() {
        var storage = app.storage
        if (storage.checkedShooterCount !== 0)
            return "(%1/%2)".arg(storage.checkedShooterCount).arg(storage.shooters.count)
        if (storage.shooters.count !== 0)
            return "(%1)".arg(storage.shooters.count)
        return ""
    }
    function practicesCountText(counts) {
        if (counts.checked !== 0)
            return "(%1/%2)".arg(counts.checked).arg(counts.sessions)
        if (counts.sessions !== 0)
            return "(%1)".arg(counts.sessions)
        return ""
    }
    function shooterRowText(name, shooter) {
        var counts = shooterCounts(shooter)
        return name + " (" + (counts.checked !== 0 ? counts.checked + "/" : "") + counts.sessions + ")"
    }
    function sessionDateText(session) {
        return Qt.formatDateTime(session.dateTime, "dd.MM.yyyy hh:mm")
    }

    // The target's name may be given shortened (targetName).
    function sessionRowText(session, targetName) {
        if (!session.targetDescriptor)
            return qsTr("Unsupported target")
        return sessionDateText(session) + " " + (targetName === undefined ? session.targetDescriptor.displayName : targetName)
                + " " + qsTr("%n shot(s)", "", session.summaryShotCount) + " " + session.comments
    }

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                range: root.range
                Layout.fillWidth: true
            }
            GridLayout {
                rows: 3
                flow: GridLayout.TopToBottom
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true

                    CheckBox {
                        id: checkboxAllSessions
                        objectName: "checkboxAllSessions"
                        Layout.minimumWidth: implicitWidth
                        tristate: true
                        Layout.leftMargin: app.style.smallSpacing
                        checkState: app.storage.sessionsCheckState
                        enabled: app.storage.checkableSessionCount !== 0 || app.storage.shooters.count !== 0
                        // The box shows the storage's state; a click only asks the storage.
                        onClicked: {
                            app.storage.toggleCheckState()
                            checkState = Qt.binding(function() { return app.storage.sessionsCheckState })
                        }
                    }
                    // the heading gives way to its count in a narrow window
                    Label {
                        text: qsTr("Shooters")
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                    }
                    Label {
                        objectName: "shootersCount"
                        Layout.minimumWidth: Math.ceil(implicitWidth)
                        text: root.shootersCountText()
                    }
                }
                HorizontalBar {
                    Layout.fillWidth: true
                }
                SelectionList {
                    id: listShooters
                    objectName: "listShooters"
                    emptyText: qsTr("No items")
                    activeFocusOnTab: true
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: app.storage.sortedShooters
                    selection: root.range ? root.range.catalogSelectedShooter : null
                    onChosen: root.range.catalogSelectedShooter = item

                    delegate: ItemDelegate {
                        id: delegate
                        width: listShooters.width
                        padding: app.style.smallSpacing
                        highlighted: ListView.isCurrentItem
                        focusPolicy: Qt.ClickFocus
                        onClicked: listShooters.choose(index)

                        contentItem: RowLayout {
                            spacing: app.style.smallSpacing

                            CheckBox {
                                id: checkbox1
                                tristate: true
                                focusPolicy: Qt.NoFocus
                                checkState: root.shooterCounts(model.qtObject).state
                                onClicked: {
                                    app.storage.toggleShooterCheckState(model.qtObject)
                                    checkState = Qt.binding(function() { return root.shooterCounts(model.qtObject).state })
                                }
                            }
                            Text {
                                Layout.fillWidth: true
                                width: delegate.availableWidth - checkbox1.width - parent.spacing
                                font: app.style.font
                                elide: Text.ElideRight
                                text: root.shooterRowText(model.name, model.qtObject)
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true

                    CheckBox {
                        id: checkboxShooterSessions
                        objectName: "checkboxShooterSessions"
                        Layout.minimumWidth: implicitWidth
                        readonly property var shooter: root.range ? root.range.catalogSelectedShooter : null
                        tristate: true
                        Layout.leftMargin: app.style.smallSpacing
                        checkState: root.selectedCounts.state
                        enabled: !!shooter && root.selectedCounts.sessions !== 0
                        onClicked: {
                            if (shooter)
                                app.storage.toggleShooterCheckState(shooter)
                            checkState = Qt.binding(function() { return root.selectedCounts.state })
                        }
                    }
                    // the heading gives way to its count in a narrow window
                    Label {
                        text: qsTr("Practices")
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                    }
                    Label {
                        objectName: "practicesCount"
                        Layout.minimumWidth: Math.ceil(implicitWidth)
                        text: root.practicesCountText(root.selectedCounts)
                    }
                }
                HorizontalBar {
                    Layout.fillWidth: true
                }
                SelectionList {
                    id: listSessions
                    objectName: "listSessions"
                    emptyText: qsTr("No items")
                    activeFocusOnTab: true
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: root.range ? root.range.catalogSessions : null
                    selection: root.range ? root.range.catalogSelectedSession : null
                    onChosen: root.range.catalogSelectedSession = item

                    delegate: ItemDelegate {
                        id: item
                        width: listSessions.width
                        padding: app.style.smallSpacing
                        highlighted: ListView.isCurrentItem
                        focusPolicy: Qt.ClickFocus
                        onClicked: listSessions.choose(index)

                        contentItem: RowLayout {
                            id: layout
                            spacing: app.style.smallSpacing

                            CheckBox {
                                id: checkbox
                                focusPolicy: Qt.NoFocus
                                checked: model.qtObject.checked
                                onCheckedChanged: {
                                    if (model.qtObject.checked !== checked)
                                        model.qtObject.checked = checked
                                }
                                // A click replaces the binding; put it back so that the header boxes move this box.
                                onClicked: checked = Qt.binding(function() { return model.qtObject.checked })
                            }
                            // The shot count and the comment tell a shooter's sessions apart: when
                            // the row cannot hold all, the target's name gives way, shortened to
                            // what the date's line leaves. A row too narrow for the date on one
                            // line gives the date two lines and the rest the usual three.
                            Label {
                                id: rowLabel
                                objectName: "sessionRowText"
                                readonly property var session: model.qtObject
                                readonly property bool dateWraps: dateMetrics.advanceWidth > width
                                Layout.fillWidth: true
                                width: layout.width - checkbox.width - layout.spacing
                                textFormat: TextEdit.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: dateWraps ? 4 : 3
                                elide: Text.ElideRight
                                color: session && session.live ? "blue" : "black"
                                text: wholeRow.truncated && session && session.targetDescriptor
                                      ? root.sessionRowText(session, shortTarget.elidedText) : wholeRow.text

                                // the whole text laid out as the row would show it, never shown
                                Text {
                                    id: wholeRow
                                    visible: false
                                    width: rowLabel.width
                                    font: rowLabel.font
                                    textFormat: rowLabel.textFormat
                                    wrapMode: rowLabel.wrapMode
                                    maximumLineCount: rowLabel.maximumLineCount
                                    elide: rowLabel.elide
                                    text: rowLabel.session ? root.sessionRowText(rowLabel.session) : ""
                                }
                                TextMetrics {
                                    id: dateMetrics
                                    font: rowLabel.font
                                    text: rowLabel.session ? root.sessionDateText(rowLabel.session) : ""
                                }
                                TextMetrics {
                                    id: dateLineMetrics
                                    font: rowLabel.font
                                    text: dateMetrics.text + " "
                                }
                                // the time, which begins the date's second line when the date wraps
                                TextMetrics {
                                    id: timeMetrics
                                    font: rowLabel.font
                                    text: dateMetrics.text.substring(dateMetrics.text.lastIndexOf(" ") + 1) + " "
                                }
                                TextMetrics {
                                    id: shortTarget
                                    font: rowLabel.font
                                    text: rowLabel.session && rowLabel.session.targetDescriptor
                                          ? rowLabel.session.targetDescriptor.displayName : ""
                                    elide: Text.ElideRight
                                    elideWidth: Math.max(0, Math.floor(rowLabel.width - (rowLabel.dateWraps ? timeMetrics.advanceWidth
                                                                                                             : dateLineMetrics.advanceWidth)) - 1)
                                }
                            }
                        }
                    }
                }
            }
            HorizontalBar {
                Layout.fillWidth: true
            }
            RangeView_Footer {
                range: root.range
                Layout.fillWidth: true

                Button {
                    objectName: "backButton"
                    text: qsTr("Back")
                    onClicked: root.range.gotoHome()
                }
                ButtonWithConfirmPopup {
                    id: deleteButton
                    objectName: "deleteButton"
                    text: qsTr("Delete")
                    message: qsTr("Are you sure you want to permanently delete selected item(s)?")
                    acceptText: qsTr("Delete")
                    enabled: !!root.range && root.range.catalogDeleteEnabled
                    onAccepted: root.range.catalogDeleteSelection()
                }
                Button {
                    objectName: "importButton"
                    text: qsTr("Import")
                    onClicked: importDialog.open()
                }
                Button {
                    objectName: "exportButton"
                    text: qsTr("Export")
                    enabled: !!root.range && root.range.catalogExportEnabled
                    onClicked: exportDialog.open()
                }
                Button {
                    objectName: "openButton"
                    text: qsTr("Open")
                    enabled: !!root.range && !!root.range.catalogSelectedSession
                             && root.range.catalogSelectedSession.summaryShotCount !== 0
                    onClicked: root.range.gotoSessionViewStep()
                }
            }
        }
    }

    // Hands every chosen file to the storage in the dialog's order; it takes the ones it can read.
    function importFiles(files) {
        for (var i = 0; i < files.length; ++i)
            app.storage.importFile(files[i])
    }
    function exportTo(file) {
        root.range.exportSessions(file)
    }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        title: qsTr("Select file(s) to import from")
        fileMode: FileDialog.OpenFiles
        nameFilters: [app.QuorixBuild ? qsTr("Kavri files (*.%1 *.kavri)").arg(app.storage.exportFileExtension)
                                      : qsTr("Kavri files (*.%1)").arg(app.storage.exportFileExtension)]
        acceptLabel: qsTr("Import")
        onAccepted: root.importFiles(importDialog.files)
    }
    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Select file to export to")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Kavri files (*.%1)").arg(app.storage.exportFileExtension)]
        defaultSuffix: app.storage.exportFileExtension
        acceptLabel: qsTr("Export")
        onAccepted: root.exportTo(exportDialog.file)
    }
}
