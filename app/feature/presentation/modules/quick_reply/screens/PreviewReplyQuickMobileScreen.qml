import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The phone preview of a reply before it is saved: the bubble on the seller's side and Save,
// which closes this page first and then runs the caller's save.
Rectangle {
    id: page
    objectName: "previewReplyQuickMobileScreen"

    property string content: ""
    property string imagePath: ""

    signal backRequested()
    // Save: the page closes first, then the form saves.
    signal saveRequested()

    color: AppTheme.colors.scaffoldBackgroundColor

    ReplyFormMobileBar {
        id: titleBar
        width: parent.width
        name: "quickReplyPreview"
        title: qsTrId("quick_reply_preview")
        previewVisible: false
        onBack: page.backRequested()
    }
    Flickable {
        anchors.top: titleBar.bottom
        anchors.bottom: saveButton.top
        anchors.margins: Scaled.r(16)
        width: parent.width - 2 * Scaled.r(16)
        x: Scaled.r(16)
        contentHeight: bubble.height
        clip: true
        QuickReplyPreview {
            id: bubble
            anchors.right: parent.right
            width: parent.width * 0.8
            height: implicitHeight
            narrow: true
            content: page.content
            imagePath: page.imagePath
        }
    }
    PageFootButton {
        id: saveButton
        objectName: "quickReplyPreviewSave"
        inset: Scaled.r(16)
        title: qsTrId("quick_reply_save")
        onTap: {
            page.backRequested()
            page.saveRequested()
        }
    }
}
