import QtQuick
import QtMultimedia
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The controls over the chat's video player: a tap shows them, a double tap on either half
// seeks 10 s; a play/pause toggle in the centre (a spinner while buffering); at the bottom the
// progress bar and a row of play/pause, mute, position / duration, full screen and download.
// They hide again after 3 s without a tap.
Item {
    id: controls

    required property MediaPlayer player
    property AudioOutput audio: null
    property real iconSize: Scaled.r(20)
    property real fontSize: Scaled.sp(12)
    property color progressColor: AppTheme.colors.primary
    property color progressBackground: Qt.rgba(1, 1, 1, 0.3)
    property bool shown: true
    property bool fullScreen: false

    signal download()
    signal fullScreenToggled()

    readonly property bool buffering: player.mediaStatus === MediaPlayer.LoadingMedia
                                      || player.mediaStatus === MediaPlayer.BufferingMedia
                                      || player.mediaStatus === MediaPlayer.StalledMedia

    VideoProgress {
        id: progress
        player: controls.player
    }

    Timer {
        id: hideTimer
        interval: 3000
        running: controls.shown && controls.player.playbackState === MediaPlayer.PlayingState
        onTriggered: controls.shown = false
    }

    TapHandler {
        onTapped: { controls.shown = true; hideTimer.restart() }
        onDoubleTapped: eventPoint => progress.seekBy(eventPoint.position.x > controls.width / 2 ? 10000 : -10000)
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: controls.buffering
    }

    Rectangle {
        objectName: "videoCentreToggle"
        anchors.centerIn: parent
        visible: controls.shown && !controls.buffering
        width: Scaled.r(48); height: width; radius: Scaled.r(40)
        color: Qt.rgba(1, 1, 1, 0.7)
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: controls.player.playbackState === MediaPlayer.PlayingState ? "\u23F8" : "\u25B6"
            font.pixelSize: Scaled.r(30) * 0.8
            color: AppTheme.palette.mediaBackdrop
        }
        TapHandler {
            onTapped: controls.player.playbackState === MediaPlayer.PlayingState
                      ? controls.player.pause() : controls.player.play()
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(8)
        visible: controls.shown
        spacing: Scaled.h(4)

        Rectangle {
            objectName: "videoProgressBar"
            width: parent.width
            height: Scaled.h(4)
            radius: height / 2
            color: controls.progressBackground
            Rectangle {
                width: parent.width * progress.fraction
                height: parent.height
                radius: parent.radius
                color: controls.progressColor
            }
        }
        Row {
            width: parent.width
            spacing: controls.iconSize / 2
            VideoControlIcon {
                objectName: "videoPlayPause"
                glyph: controls.player.playbackState === MediaPlayer.PlayingState ? "\u23F8" : "\u25B6"
                size: controls.iconSize
                onActivated: controls.player.playbackState === MediaPlayer.PlayingState
                             ? controls.player.pause() : controls.player.play()
            }
            VideoControlIcon {
                objectName: "videoMute"
                glyph: controls.audio && controls.audio.muted ? "\u{1F507}" : "\u{1F50A}"
                size: controls.iconSize
                onActivated: if (controls.audio) controls.audio.muted = !controls.audio.muted
            }
            Text {
                objectName: "videoTime"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: progress.positionText + " / " + progress.durationText
                color: AppTheme.palette.onFill
                font.pixelSize: controls.fontSize
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(8)
        visible: controls.shown
        spacing: controls.iconSize / 3
        VideoControlIcon {
            objectName: "videoDownloadButton"
            glyph: "\u2B73"
            size: controls.iconSize
            onActivated: controls.download()
        }
        VideoControlIcon {
            objectName: "videoFullScreen"
            glyph: controls.fullScreen ? "\u2922" : "\u26F6"
            size: controls.iconSize + Scaled.r(4)
            onActivated: controls.fullScreenToggled()
        }
    }
}
