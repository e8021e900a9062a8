import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "shared"

ApplicationWindow {
    id: appWindow

    property var confirmQuitPopup
    readonly property Component confirmQuitPopupComponent: ConfirmPopup {
        message: qsTr("Are you sure you want to quit application?")
        onAccepted: appWindow.quitUnlessUnsaved()
    }
    // Shots that could not be stored are lost when the program ends: the user is told whose and
    // how many, and may stay to make room or to mend the folder.
    property var unsavedQuitPopup
    readonly property Component unsavedQuitPopupComponent: ConfirmPopup {
        objectName: "unsavedQuitPopup"
        acceptText: qsTr("Quit anyway")
        rejectFocused: true
        onAccepted: Qt.quit()
    }
    readonly property Component headerComponent: ToolBar {
        objectName: "header"
        // At a large font the tabs and buttons may be wider than the window: the bar then scrolls
        // sideways instead of pushing its last buttons out of the window.
        contentItem: Flickable {
            id: headerView
            // As high as the highest item of the row. Not the row's own implicit height: a layout
            // works that out when it is read, and its change then arrives in the middle of the
            // bar's height binding (a binding loop at every change of the font).
            implicitHeight: {
                var highest = 0
                for (var i = 0; i < headerRow.children.length; ++i) {
                    var item = headerRow.children[i]
                    if (item.visible)
                        highest = Math.max(highest, item.implicitHeight)
                }
                return highest
            }
            // As wide as the items of the row side by side, for the same reason: the row's own
            // implicit width, read in the row's width binding, is worked out anew when an item shows
            // or hides before the row was laid out (the attention mark at start) and arrives in the
            // middle of that binding. The layout gives each item whole pixels.
            readonly property real rowWidth: {
                var sum = 0
                for (var i = 0; i < headerRow.children.length; ++i) {
                    var item = headerRow.children[i]
                    if (item.visible)
                        sum += Math.ceil(item.implicitWidth)
                }
                return sum
            }

            contentWidth: headerRow.width + app.style.smallSpacing
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width + 0.5
            clip: interactive

            ScrollIndicator.horizontal: ScrollIndicator {
            }

            // the wheel of a mouse without a sideways wheel scrolls the bar too
            MouseArea {
                width: headerView.contentWidth
                height: headerView.height
                acceptedButtons: Qt.NoButton
                onWheel: {
                    var delta = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y
                    headerView.contentX = Math.max(0, Math.min(headerView.contentWidth - headerView.width,
                                                               headerView.contentX - delta))
                }
            }

            RowLayout {
                id: headerRow
                spacing: 0
                x: app.style.smallSpacing
                width: Math.max(headerView.width - app.style.smallSpacing, headerView.rowWidth)
                height: headerView.height

                Icon {
                    source: "qrc:/images/kavri_logo_48px.svg"
                }

                Item {
                    implicitWidth: app.style.smallSpacing
                    height: 1
                }

                Repeater {
                    model: app.enumAppDataMode
                    ToolButton {
                        objectName: "modeTab" + modelData.value
                        text: appWindow.modeTitle(modelData.value)
                        checkable: true
                        autoExclusive: true
                        checked: app.mode === modelData.value
                        onClicked: app.mode = modelData.value
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                ImageToolButton {
                    id: attentionButton
                    objectName: "attentionButton"
                    source: "qrc:/images/ic_report_48px.svg"
                    text: qsTr("Your attention needed")
                    visible: app.attentionNeeded
                    onClicked: app.gotoDiagnistics()

                    SequentialAnimation {
                        running: attentionButton.visible
                        loops: Animation.Infinite
                        // Leaves the button fully shown when it stops.
                        onStopped: attentionButton.opacity = 1.0

                        NumberAnimation {
                            target: attentionButton
                            property: "opacity"
                            from: 1.0
                            to: 0.0
                            duration: 500
                            easing.type: Easing.InOutQuad
                        }
                        NumberAnimation {
                            target: attentionButton
                            property: "opacity"
                            from: 0.0
                            to: 1.0
                            duration: 500
                            easing.type: Easing.InOutQuad
                        }
                    }
                }

                ImageToolButton {
                    id: fullScreenButton
                    objectName: "fullScreenButton"

                    property bool isFullScreen: appWindow.visibility === Window.FullScreen

                    autoRepeat: false
                    source: isFullScreen ? "qrc:/images/ic_fullscreen_exit_48px.svg" : "qrc:/images/ic_fullscreen_48px.svg"
                    text: isFullScreen ? qsTr("Leave the full screen mode") : qsTr("Display the window in full screen")
                    onClicked: appWindow.visibility = appWindow.visibility === Window.FullScreen ? Window.Windowed
                                                                                                 : Window.FullScreen
                }
            }
        }
    }

    function modeTitle(mode) {
        if (typeof App.ShootingViewMode !== "undefined" && mode === App.ShootingViewMode)
            return qsTr("Shooting")
        if (typeof App.SettingsEditorMode !== "undefined" && mode === App.SettingsEditorMode)
            return qsTr("Preferences")
        if (typeof App.AboutMode !== "undefined" && mode === App.AboutMode)
            return qsTr("About")
        console.assert(false, "unknown mode " + mode)
        return mode
    }

    function pageUrl(mode) {
        return "qrc:/qml/" + app.enumAppDataMode.get(mode).key + ".qml"
    }

    // The quit popups sit under the content item, which outlives them: they are closed and
    // destroyed before they are dropped.
    function dropConfirmQuitPopup() {
        for (var popup of [confirmQuitPopup, unsavedQuitPopup]) {
            if (popup) {
                popup.close()
                popup.destroy()
            }
        }
        confirmQuitPopup = undefined
        unsavedQuitPopup = undefined
    }

    // The writes that failed are tried once more; what still is not stored is named, and the user
    // decides. True when nothing is left unsaved.
    function checkUnsavedBeforeQuit() {
        if (!app.storage || app.storage.writeUnsavedSessions())
            return true
        if (!unsavedQuitPopup)
            unsavedQuitPopup = unsavedQuitPopupComponent.createObject(appWindow.contentItem)
        showUnsavedShots()
        unsavedQuitPopup.open()
        return false
    }

    // The question names what quitting would drop as it stands: shots go on arriving, and failing to
    // be stored, while it is open. Once all of them are stored after all, nothing is left to ask.
    function showUnsavedShots() {
        if (!unsavedQuitPopup || !app.storage)
            return
        var unsaved = app.storage.unsavedShots()
        if (unsaved.length === 0) {
            unsavedQuitPopup.close()
            return
        }
        var lines = []
        for (var i = 0; i < unsaved.length; ++i)
            lines.push(qsTr("%1: %n shot(s)", "", unsaved[i].shots).arg(unsaved[i].shooter))
        unsavedQuitPopup.message = qsTr("These shots could not be saved to the training files and are lost if the program quits now:") + "\n" + lines.join("\n")
    }

    function quitUnlessUnsaved() {
        if (checkUnsavedBeforeQuit())
            Qt.quit()
    }

    visible: true
    minimumWidth: 640
    minimumHeight: 480
    title: app.applicationDisplayName
    color: app.style.colors.windowBackground
    font: app.style.font

    onClosing: {
        if (app.showMessageAndQuit)
            return
        if (!checkUnsavedBeforeQuit()) {
            close.accepted = false
            return
        }
        if (app.confirmQuit) {
            close.accepted = false
            if (!confirmQuitPopup)
                confirmQuitPopup = confirmQuitPopupComponent.createObject(appWindow.contentItem)
            confirmQuitPopup.open()
        }
    }

    onVisibilityChanged: timerUpdate.start()
    onWidthChanged: timerUpdate.start()
    onHeightChanged: timerUpdate.start()

    Component.onCompleted: app.window = appWindow

    Timer {
        id: timerUpdate
        interval: 0
        repeat: false
        onTriggered: appWindow.update()
    }

    Connections {
        target: app.translations
        function onCurrentIndexChanged() {
            appWindow.locale = Qt.locale()
            appWindow.dropConfirmQuitPopup()
        }
    }

    // Once per turn of the event loop: the windows that shot together write one after the other.
    Connections {
        target: app.storage
        enabled: appWindow.unsavedQuitPopup ? appWindow.unsavedQuitPopup.visible : false
        function onWriteEnded() {
            Qt.callLater(appWindow.showUnsavedShots)
        }
    }
    Connections {
        target: app.storage ? app.storage.sessions : null
        enabled: appWindow.unsavedQuitPopup ? appWindow.unsavedQuitPopup.visible : false
        function onCountChanged() {
            Qt.callLater(appWindow.showUnsavedShots)
        }
    }

    Loader {
        active: app.MAC
        source: app.MAC ? "qrc:/qml/MacOSMenuBar.qml" : ""
    }

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: appWindow.close()
    }
    Shortcut {
        sequence: "Ctrl+Tab"
        onActivated: app.nextMode()
    }
    Shortcut {
        sequence: "Ctrl+Shift+Tab"
        onActivated: app.prevMode()
    }

    header: Loader {
        id: loader
        sourceComponent: app.showMessageAndQuit ? undefined : appWindow.headerComponent

        Connections {
            target: app.translations
            function onCurrentIndexChanged() {
                loader.sourceComponent = undefined
                if (!app.showMessageAndQuit)
                    loader.sourceComponent = appWindow.headerComponent
            }
        }
        Connections {
            target: app
            function onShowMessageAndQuitChanged() {
                loader.sourceComponent = undefined
                loader.active = false
                loader.height = 0
            }
        }
    }

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        padding: 0
        initialItem: app.showMessageAndQuit ? "qrc:/qml/ShowMessageAndQuit.qml" : appWindow.pageUrl(app.mode)
        replaceEnter: null
        replaceExit: null

        Connections {
            target: app
            function onModeChanged(mode) {
                if (!app.showMessageAndQuit)
                    stack.replace(appWindow.pageUrl(mode))
            }
            function onShowMessageAndQuitChanged() {
                stack.replace("qrc:/qml/ShowMessageAndQuit.qml")
            }
        }
        Connections {
            target: app.translations
            function onCurrentIndexChanged() {
                if (!app.showMessageAndQuit)
                    stack.replace(appWindow.pageUrl(app.mode))
            }
        }
    }

    Popup {
        objectName: "jobProgressPopup"
        visible: app.storage.jobInProgress
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        padding: app.style.largeSpacing
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0

        onClosed: {
            if (app.storage.jobInProgress)
                app.storage.jobCancel()
        }

        ColumnLayout {
            spacing: app.style.spacing

            Label {
                objectName: "jobProgressLabel"
                Layout.minimumWidth: app.style.gridUnit * 15
                text: app.storage.jobDeletionInProgress ? qsTr("Deleting...")
                    : app.storage.jobImportInProgress ? qsTr("Importing %1").arg(app.storage.jobPath)
                    : app.storage.jobExportInProgress ? qsTr("Exporting to %1").arg(app.storage.jobPath)
                    : app.storage.jobPath
            }
            ProgressBar {
                objectName: "jobProgressBar"
                value: app.storage.jobProgress
                Layout.fillWidth: true
            }
            Button {
                objectName: "jobCancelButton"
                text: qsTr("Cancel")
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                onClicked: app.storage.jobCancel()
            }
        }
    }

    Popup {
        id: jobConfirmPopup
        objectName: "jobConfirmPopup"

        property alias text: jobLabel.text
        property int maximumLabelWidth: parent ? parent.width - 2 * padding : 0

        modal: true
        focus: true
        padding: app.style.largeSpacing
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0

        ColumnLayout {
            spacing: app.style.spacing

            Label {
                id: jobLabel
                wrapMode: Text.WordWrap
                Layout.minimumWidth: app.style.gridUnit * 15
                Layout.maximumWidth: jobConfirmPopup.maximumLabelWidth
            }
            Button {
                objectName: "jobConfirmOkButton"
                text: qsTr("Ok")
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                onClicked: jobConfirmPopup.close()
            }
        }

        Connections {
            target: app.storage
            function onConfirm(message) {
                jobConfirmPopup.text = message
                jobConfirmPopup.open()
            }
        }
    }
}
