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
        function onEffect(effect) { if (effect.kind === Effect.Dialog) Qt.callLater(dialog.open) }
    }

    UpdateAppButton {
        id: button
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: implicitWidth
        height: implicitHeight
        kind: updater.state.button
        latestVersion: updater.state.latestVersion
        onOpenDialog: updater.openDialog()
        onStartUpdate: updater.startUpdate()
        onLaunchInstaller: updater.launchInstaller()
    }

    UpdateAppDialog {
        id: dialog
        latestVersion: updater.state.latestVersion
        changelog: updater.state.changelog
        showChangelog: updater.state.showChangelog
        forceUpdateDialog: updater.state.forceUpdate
        onStartUpdate: updater.startUpdate()
    }
}
