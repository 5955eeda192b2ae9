import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Update

// The floating update button: its symbol, label and tooltip follow the update's status; a
// press asks for the dialog, installs a ready installer or tries a failed update again; on a
// system that starts no installer it says so and a press does nothing. Nothing is shown in
// the statuses without a button. The tooltip is drawn here rather than
// taken from the controls style, which a sign-in page showing the button does without.
Rectangle {
    id: button
    objectName: "updateAppButton"

    required property int kind
    required property string latestVersion
    signal openDialog()
    signal startUpdate()
    signal launchInstaller()

    readonly property string label: [
        "",
        qsTrId("update_available_button"),
        qsTrId("update_downloading") + "...",
        qsTrId("update_ready_button"),
        qsTrId("update_error_button"),
        qsTrId("update_unsupported_button")
    ][kind] ?? ""
    readonly property string tooltip: [
        "",
        qsTrId("update_available_tooltip") + " " + latestVersion,
        qsTrId("update_waiting") + "...",
        qsTrId("update_ready_tooltip") + " " + latestVersion,
        qsTrId("update_error_tooltip"),
        qsTrId("update_unsupported_tooltip")
    ][kind] ?? ""

    visible: kind !== SelfUpdateCubit.NoButton
    implicitWidth: row.implicitWidth + Scaled.w(32)
    implicitHeight: Scaled.h(36)
    radius: height / 2
    color: tapper.pressed ? Qt.darker(AppTheme.colors.primary, 1.15) : AppTheme.colors.primary

    Rectangle {
        // The raised look: a soft shadow below the button.
        z: -1
        anchors.fill: parent
        anchors.topMargin: Scaled.h(3)
        anchors.bottomMargin: -Scaled.h(3)
        radius: parent.radius
        color: AppTheme.palette.shade
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Scaled.w(8)
        UpdateGlyph {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.kind !== SelfUpdateCubit.Downloading
            size: Scaled.r(18)
            kind: button.kind === SelfUpdateCubit.ReadyToInstall ? UpdateGlyph.CheckCircle
                : button.kind === SelfUpdateCubit.Failed
                    || button.kind === SelfUpdateCubit.InstallUnsupported ? UpdateGlyph.Warning
                : UpdateGlyph.Update
        }
        ProgressRing {
            objectName: "updateAppProgress"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.kind === SelfUpdateCubit.Downloading
            width: Scaled.r(18)
            height: Scaled.r(18)
            color: AppTheme.palette.onFill
        }
        Text {
            objectName: "updateAppLabel"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: AppTheme.palette.onFill
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
            font.weight: Font.Medium
        }
    }

    HoverHandler { id: hover }
    Timer {
        id: tipDelay
        interval: 400
        running: hover.hovered && button.tooltip !== ""
    }
    Rectangle {
        objectName: "updateAppTooltip"
        // Right-aligned above the button, which sits in the window's lower right corner.
        anchors.right: parent.right
        anchors.bottom: parent.top
        anchors.bottomMargin: Scaled.h(6)
        width: tipText.implicitWidth + 2 * Scaled.w(8)
        height: tipText.implicitHeight + 2 * Scaled.h(4)
        visible: hover.hovered && button.tooltip !== "" && !tipDelay.running
        radius: Scaled.r(4)
        color: AppTheme.palette.raisedButton
        border.width: 1
        border.color: AppTheme.palette.raisedButtonBorder
        Text {
            id: tipText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: button.tooltip
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }

    TapHandler {
        id: tapper
        onTapped: {
            if (button.kind === SelfUpdateCubit.UpdateAvailable) button.openDialog()
            else if (button.kind === SelfUpdateCubit.ReadyToInstall) button.launchInstaller()
            else if (button.kind === SelfUpdateCubit.Failed) button.startUpdate()
        }
    }
}
