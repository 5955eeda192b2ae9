import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Why a video message does not play, with a link to the installation's page about video
// codecs. Only its close cross closes it.
Popup {
    id: dialog
    objectName: "videoErrorDialog"

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    width: parent ? parent.width * 0.42 : 0
    height: parent ? parent.height * 0.5 : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 0
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.dialogBackground
    }

    Item {
        anchors.fill: parent
        DialogHeader {
            id: header
            width: parent.width
            title: qsTrId("thread_video_failed_title")
            dialog: dialog
        }
        Column {
            anchors.top: header.bottom
            anchors.bottom: footer.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.w(16)
            spacing: Scaled.h(12)
            Item { width: 1; height: Scaled.h(4) }
            AssetIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Scaled.r(56)
                asset: "assets/svg/ic_camera.svg"
                tint: AppTheme.palette.mutedGrey
            }
            Text {
                objectName: "videoErrorExplanation"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(14)
                font.weight: Font.DemiBold
                color: AppTheme.textTheme.bodyMedium.color
                linkColor: AppTheme.palette.accent
                // Only our own texts: nothing outside reaches this markup.
                text: qsTrId("thread_video_failed_line1") + "<br>" + qsTrId("thread_video_failed_line2")
                      + " <a href=\"codec\">" + qsTrId("thread_video_failed_link") + "</a>"
                onLinkActivated: AttachmentRules.openCodecHelp()
                HoverHandler {
                    cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
        Rectangle {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Scaled.h(24)
            color: "transparent"
            Rectangle {
                width: parent.width
                height: 1
                color: AppTheme.palette.pendingGrey
            }
        }
    }
}
