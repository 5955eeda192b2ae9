import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Stands on the seller's side instead of a message that needs an admin's attention: the
// notice and the reason, both selectable.
Item {
    id: warning
    objectName: "messageWarning"

    required property var row
    readonly property real maxWidth: LayoutScale.isMobile
        ? LayoutScale.windowWidth * 0.75
        : Scaled.w(LayoutScale.windowWidth > 1700 ? 800 : 600)
    readonly property color red: AppTheme.palette.errorOnLight

    implicitHeight: box.height + Scaled.h(4)

    BubbleShape {
        id: box
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        width: Math.min(warning.maxWidth, line.implicitWidth + 2 * Scaled.w(12))
        height: line.implicitHeight + 2 * Scaled.h(10)
        color: AppTheme.palette.warningFill
        sharpLeft: false

        Row {
            id: line
            x: Scaled.w(12)
            y: Scaled.h(10)
            spacing: Scaled.w(8)

            AssetIcon {
                size: Scaled.r(18)
                asset: "assets/svg/fe_warning.svg"
                tint: warning.red
            }
            Column {
                spacing: Scaled.h(2)
                TextEdit {
                    objectName: "messageWarningTitle"
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    text: qsTrId("thread_admin_attention")
                    color: warning.red
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(12)
                    font.bold: true
                }
                TextEdit {
                    objectName: "messageWarningReason"
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    width: Math.min(implicitWidth, warning.maxWidth - Scaled.w(60))
                    wrapMode: TextEdit.Wrap
                    text: qsTrId("thread_reason") + ": " + warning.row.warningReason
                    color: warning.red
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(12)
                }
            }
        }
    }
}
