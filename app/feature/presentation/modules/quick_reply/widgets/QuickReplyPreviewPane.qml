import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The right part of a wide reply form: a line at its left, then `title` over a framed, scrolled
// preview of the reply as it will be sent.
Item {
    id: pane

    property string title: ""
    property string content: ""
    property string imagePath: ""
    property string previewName: "quickReplyPreviewBubble"

    Rectangle {
        id: divider
        width: 1
        height: parent.height
        color: AppTheme.colors.primaryColorLight
    }
    Item {
        anchors.fill: parent
        anchors.margins: Scaled.r(20)
        anchors.leftMargin: divider.width + Scaled.r(20)
        CustomText {
            id: previewTitle
            text: pane.title
            font.weight: Font.Bold
        }
        Rectangle {
            anchors.top: previewTitle.bottom
            anchors.topMargin: Scaled.h(12)
            anchors.bottom: parent.bottom
            width: parent.width
            radius: Scaled.r(8)
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.primaryColorLight
            Flickable {
                anchors.fill: parent
                anchors.margins: Scaled.r(10)
                contentHeight: preview.implicitHeight
                clip: true
                QuickReplyPreview {
                    id: preview
                    objectName: pane.previewName
                    width: parent.width
                    height: implicitHeight
                    content: pane.content
                    imagePath: pane.imagePath
                }
            }
        }
    }
}
