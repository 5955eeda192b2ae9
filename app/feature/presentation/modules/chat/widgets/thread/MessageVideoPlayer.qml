import QtQuick
import QtQuick.Templates as T
import QtMultimedia
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The player of a video message. In the thread it shows the first look with a play symbol and
// the length; it plays only full screen: a tap opens full screen and plays, leaving it pauses.
// Full screen has the video controls with a download that saves the video where the user says.
Item {
    id: view

    required property string videoUrl
    property string senderName: ""
    property bool phone: false

    readonly property bool failed: player.error !== MediaPlayer.NoError
                                   || player.mediaStatus === MediaPlayer.InvalidMedia
    // Opened: its length is known, or it has a picture to show.
    readonly property bool ready: !failed && (durationLabel !== ""
                                              || player.mediaStatus === MediaPlayer.LoadedMedia
                                              || player.mediaStatus === MediaPlayer.BufferedMedia)
    property string durationLabel: ""
    property bool fullScreen: false
    readonly property alias player: player

    function enterFullScreen() {
        fullScreen = true
        screen.open()
        player.play()
    }
    function leaveFullScreen() {
        fullScreen = false
        screen.close()
        player.pause()
    }

    MediaPlayer {
        id: player
        source: VideoAddress.playable(view.videoUrl)
        videoOutput: view.fullScreen ? fullOutput : inlineOutput
        audioOutput: AudioOutput { id: audio }
        // Videos are watched full screen: outside it, playback stops at once.
        onPlaybackStateChanged: if (!view.fullScreen && playbackState === MediaPlayer.PlayingState) pause()
        onDurationChanged: if (view.durationLabel === "") view.durationLabel = AttachmentRules.durationLabelOf(player)
    }

    VideoOutput {
        id: inlineOutput
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Rectangle {
        objectName: "messageVideoPlay"
        anchors.centerIn: parent
        visible: view.durationLabel !== ""
        width: Scaled.r(40)
        height: width
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.5)
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u25B6"
            color: AppTheme.palette.onFill
            font.pixelSize: Scaled.r(18)
        }
    }
    CustomText {
        objectName: "messageVideoDuration"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(8)
        visible: text !== ""
        text: view.durationLabel
        fontSize: Scaled.sp(11)
        color: AppTheme.palette.onFill
    }
    TapHandler {
        objectName: "messageVideoTap"
        enabled: view.ready
        onTapped: view.enterFullScreen()
    }

    FullWindowLayer {
        id: screen
        objectName: "messageVideoFullScreen"
        focus: true
        onClosed: if (view.fullScreen) view.leaveFullScreen()
        background: Rectangle { color: AppTheme.palette.mediaBackdrop }

        VideoOutput {
            id: fullOutput
            anchors.centerIn: parent
            width: view.phone ? parent.width : parent.height * 16 / 9
            height: view.phone ? parent.width * 9 / 16 : parent.height
            fillMode: VideoOutput.PreserveAspectFit
        }
        PortraitControlsVideo {
            objectName: "messageVideoControls"
            anchors.fill: parent
            player: player
            audio: audio
            fullScreen: true
            onFullScreenToggled: view.leaveFullScreen()
            onDownload: {
                view.leaveFullScreen()
                saving.pending = true
                AttachmentRules.pickVideoSaveLocation(view.senderName)
            }
        }
    }

    Connections {
        target: AttachmentRules
        function onVideoSaveLocationPicked(path: string, name: string) {
            // The dialog is the one of every video: only the bubble that asked answers.
            if (saving.pending)
                saving.show(view.videoUrl, path, name)
            saving.pending = false
        }
    }
    DialogDownloadVideo {
        id: saving
        objectName: "messageVideoSave"
        property bool pending: false
        parent: T.Overlay.overlay
    }
}
