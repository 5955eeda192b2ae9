import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Stands for a message's attachment until attachments are drawn.
CustomText {
    objectName: "messageAttachmentPlaceholder"
    text: qsTrId("thread_attachment")
    fontSize: Scaled.sp(12)
    font.italic: true
    color: AppTheme.colors.hintColor
}
