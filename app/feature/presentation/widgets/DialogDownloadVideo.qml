import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// Saves a chat video into the file the user already chose, through a save holder of its own,
// and shows how it goes: a spinner, then success or the failure text. A tap outside does not close it; closing
// while it runs leaves the download to finish on its own. A dialog at most 300 wide; a
// bottom sheet on phones.
Popup {
    id: dialog

    property string videoAddress: ""
    property string savePath: ""
    property string fileName: ""

    readonly property bool mobile: LayoutScale.isMobile
    readonly property color textColor: AppTheme.palette.strongText

    function show(address: string, path: string, name: string) {
        videoAddress = address
        savePath = path
        fileName = name
        open()
        saver.save(path, address)
    }

    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    width: mobile ? parent.width - 2 * Scaled.w(16) : Math.min(Scaled.w(300), parent.width)
    x: (parent.width - width) / 2
    y: mobile ? parent.height - height - Scaled.h(16) : (parent.height - height) / 2
    padding: Scaled.r(16)
    background: Rectangle {
        radius: Scaled.r(16)
        color: dialog.mobile ? AppTheme.components.bottomSheetBackground
                             : AppTheme.components.dialogBackground
    }

    SaveVideoCubit {
        id: saver
        objectName: "saveVideoHolder"
    }

    contentItem: Column {
        spacing: Scaled.h(16)

        Item {
            width: parent.width
            height: Scaled.h(36)
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("video_save_title")
                font.pixelSize: Scaled.sp(14)
                font.bold: true
                color: dialog.textColor
            }
            ToolButton {
                objectName: "videoDialogClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                background: Item {}
                text: "\u2715"
                palette.buttonText: dialog.textColor
                onClicked: dialog.close()
            }
        }

        BusyIndicator {
            objectName: "videoDownloading"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: saver.state.loading
            running: visible
            width: Scaled.r(30)
            height: Scaled.r(30)
        }
        Text {
            objectName: "videoOutcomeIcon"
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            visible: saver.state.success || saver.state.failed
            text: saver.state.success ? "\u2714" : "\u26A0"
            color: saver.state.success ? AppTheme.palette.successBright : AppTheme.colors.error
            font.pixelSize: Scaled.r(34)
        }
        Text {
            objectName: "videoStatusText"
            textFormat: Text.PlainText
            width: parent.width
            visible: saver.state.loading || saver.state.success || saver.state.failed
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: Scaled.sp(14)
            color: dialog.textColor
            text: saver.state.loading ? qsTrId("video_downloading")
                  : saver.state.success ? qsTrId("video_downloaded")
                  : saver.state.message
        }
    }
}
