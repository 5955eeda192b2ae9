import QtQuick
import Pelnari.Core
import Pelnari.Update

// The self-update of a screen, for its lower right corner: the floating button and the update
// dialog over its own holder. `version` is the published version record (AppVersionEntity's
// fields); left unset, the prompt asks the backend for the latest itself. With no record
// nothing is shown.
Item {
    id: prompt
    objectName: "selfUpdatePrompt"

    property var version: undefined

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    visible: updater.state.placed

    SelfUpdateCubit { id: updater; objectName: "selfUpdateHolder" }
    property bool started: false
    Component.onCompleted: {
        started = true
        prompt.version === undefined ? updater.startWithLatest() : updater.start(prompt.version ?? {})
    }
    // A record that arrives later (the application-wide version becomes known) checks again.
    onVersionChanged: if (started && version !== undefined) updater.start(version ?? {})
    Connections {
        target: updater
        // The one dialog effect: open it once the current frame is drawn.
        function onEffect(effect) { if (effect.kind === Effect.Dialog) Qt.callLater(prompt.openDialog) }
    }

    // The dialog, and with it the controls style, is made only when it opens.
    function openDialog() {
        dialog.setSource(Qt.resolvedUrl("UpdateAppDialog.qml"), {
            latestVersion: updater.state.latestVersion,
            changelog: updater.state.changelog,
            showChangelog: updater.state.showChangelog,
            forceUpdateDialog: updater.state.forceUpdate
        })
    }

    // The button draws its symbols as shapes: it is made, by address, only while there is
    // something to offer, so a screen whose version is current loads none of it.
    Loader {
        id: button
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: updater.state.button !== SelfUpdateCubit.NoButton
        onActiveChanged: if (active && !item) setSource(Qt.resolvedUrl("UpdateAppButton.qml"), {
            kind: updater.state.button,
            latestVersion: updater.state.latestVersion
        })
        onLoaded: {
            const made = button.item
            made.kind = Qt.binding(() => updater.state.button)
            made.latestVersion = Qt.binding(() => updater.state.latestVersion)
        }
    }
    Connections {
        target: button.item
        ignoreUnknownSignals: true
        function onOpenDialog() { updater.openDialog() }
        function onStartUpdate() { updater.startUpdate() }
        function onLaunchInstaller() { updater.launchInstaller() }
    }

    Loader {
        id: dialog
        onLoaded: {
            const shown = dialog.item
            shown.latestVersion = Qt.binding(() => updater.state.latestVersion)
            shown.changelog = Qt.binding(() => updater.state.changelog)
            shown.showChangelog = Qt.binding(() => updater.state.showChangelog)
            shown.forceUpdateDialog = Qt.binding(() => updater.state.forceUpdate)
            shown.startUpdate.connect(updater.startUpdate)
            shown.open()
        }
    }
}
