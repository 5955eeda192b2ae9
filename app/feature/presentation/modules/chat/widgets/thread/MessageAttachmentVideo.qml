import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A video message. Lazada conversations get a notice instead of a player; without an address
// "Video not found"; a video that cannot be played a dark tile that explains why when tapped;
// otherwise the player, made only when such a message is shown (it loads the media library).
Item {
    id: video
    objectName: "messageAttachmentVideo"

    // The row's attachment (AttachmentContent).
    required property var content
    // An http(s) address; empty when the message's address may not be played.
    readonly property string videoUrl: content.videoUrl
    readonly property bool videoMissing: content.videoMissing
    readonly property string senderName: content.senderName
    property real channelId: -1
    property real maxWidth: Scaled.w(300)

    // Read once, when the bubble is first shown.
    readonly property bool phone: phoneAtStart
    property bool phoneAtStart: false
    Component.onCompleted: phoneAtStart = LayoutScale.isMobile

    readonly property bool lazada: channelId === 4
    // The player once made (MessageVideoPlayer), untyped: it is loaded by name.
    readonly property var playerView: player.item
    readonly property bool failed: !lazada && !videoMissing
                                   && (videoUrl === "" || (playerView !== null && playerView.failed))
    readonly property bool ready: playerView !== null && playerView.ready
    readonly property real boxWidth: phone ? LayoutScale.windowWidth * 0.45 : Scaled.w(180)
    readonly property real boxHeight: Scaled.h(250)
    readonly property bool boxed: !lazada && !videoMissing

    implicitWidth: boxed ? boxWidth : Math.min(maxWidth, Scaled.w(260))
    implicitHeight: boxed ? boxHeight : notice.implicitHeight

    Row {
        id: notice
        visible: !video.boxed
        width: parent.width
        spacing: Scaled.w(8)
        Rectangle {
            id: noticeTile
            width: Scaled.r(48)
            height: Scaled.r(48)
            radius: Scaled.r(6)
            color: video.lazada ? AppTheme.palette.tileFill : "transparent"
            border.color: AppTheme.colors.dividerColor
            AssetIcon {
                visible: video.lazada
                anchors.centerIn: parent
                size: Scaled.r(24)
                asset: "assets/svg/ic_camera.svg"
                tint: AppTheme.palette.mutedGrey
            }
        }
        CustomText {
            objectName: "messageVideoNotice"
            anchors.verticalCenter: parent.verticalCenter
            width: notice.width - noticeTile.width - notice.spacing
            maxLines: video.lazada ? 5 : 1
            wrapMode: Text.Wrap
            fontSize: Scaled.sp(12)
            text: video.lazada ? qsTrId("thread_video_lazada") : qsTrId("thread_video_not_found")
        }
    }

    Rectangle {
        id: box
        visible: video.boxed
        anchors.fill: parent
        radius: Scaled.r(10)
        color: AppTheme.palette.mediaBackdrop
        clip: true

        Loader {
            id: player
            objectName: "messageVideoPlayer"
            anchors.fill: parent
            active: video.boxed && video.videoUrl !== ""
            Component.onCompleted: setSource("MessageVideoPlayer.qml",
                                             { videoUrl: video.videoUrl,
                                               senderName: video.senderName,
                                               phone: video.phone })
        }
        BusyIndicator {
            objectName: "messageVideoLoading"
            anchors.centerIn: parent
            visible: !video.failed && !video.ready
        }
        Column {
            objectName: "messageVideoFailed"
            anchors.centerIn: parent
            width: parent.width - 2 * Scaled.w(12)
            visible: video.failed
            spacing: Scaled.h(8)
            AssetIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Scaled.r(32)
                asset: "assets/svg/ic_camera.svg"
                tint: AppTheme.palette.onFill
            }
            CustomText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maxLines: 3
                fontSize: Scaled.sp(12)
                color: AppTheme.palette.onFill
                text: qsTrId("thread_video_fails")
            }
        }
        TapHandler {
            objectName: "messageVideoFailedTap"
            enabled: video.failed
            onTapped: errorDialog.open()
        }
    }

    VideoErrorDialog {
        id: errorDialog
    }
}
