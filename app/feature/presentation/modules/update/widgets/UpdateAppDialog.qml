import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Update

// "Update available": the new version and its release notes, with "Update Now" and, unless
// the update is forced, "Later". Neither a tap outside nor Escape closes it. Half the window
// wide; it scrolls when taller than the window. Phones get no content.
Popup {
    id: dialog
    objectName: "updateAppDialog"

    required property string latestVersion
    required property string changelog
    required property bool showChangelog
    required property bool forceUpdateDialog
    signal startUpdate()

    readonly property bool wide: !LayoutScale.isMobile

    // "Later" and "Update Now": flat texts in the primary colour.
    component TextAction: Button {
        flat: true
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
        palette.windowText: AppTheme.colors.primary
        palette.buttonText: AppTheme.colors.primary
    }

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    width: LayoutScale.windowWidth / 2
    height: Math.min(column.implicitHeight + 2 * padding, LayoutScale.windowHeight - Scaled.h(48))
    x: (LayoutScale.windowWidth - width) / 2
    y: (LayoutScale.windowHeight - height) / 2
    padding: Scaled.r(24)
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.dialogBackground
    }
    T.Overlay.modal: ModalSurround {}

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            width: parent.width
            spacing: Scaled.h(12)
            visible: dialog.wide

            Row {
                spacing: Scaled.w(8)
                UpdateGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    size: Scaled.r(20)
                    color: AppTheme.textTheme.titleMedium.color
                }
                WrappedText {
                    objectName: "updateDialogTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("update_dialog_title")
                    heading: true
                    fontSize: Scaled.sp(16)
                }
            }
            WrappedText {
                width: parent.width
                text: qsTrId("update_dialog_text")
            }
            WrappedText {
                objectName: "updateDialogVersion"
                width: parent.width
                text: qsTrId("update_dialog_version") + ": " + dialog.latestVersion
            }
            WrappedText {
                objectName: "updateDialogChangelogTitle"
                visible: dialog.showChangelog
                text: qsTrId("update_dialog_changelog") + ":"
                font.bold: true
            }
            WrappedText {
                objectName: "updateDialogChangelog"
                visible: dialog.showChangelog
                width: parent.width
                textFormat: Text.RichText
                text: ChangelogText.html(dialog.changelog, Scaled.sp(18), Scaled.sp(16),
                                         Scaled.sp(14), AppTheme.textTheme.bodyMedium.color,
                                         AppTheme.palette.raisedFill)
            }
            Row {
                anchors.right: parent.right
                spacing: Scaled.w(8)
                TextAction {
                    objectName: "updateLater"
                    visible: !dialog.forceUpdateDialog
                    text: qsTrId("update_later")
                    onClicked: dialog.close()
                }
                TextAction {
                    objectName: "updateNow"
                    text: qsTrId("update_now")
                    onClicked: { dialog.close(); dialog.startUpdate() }
                }
            }
        }
    }
}
