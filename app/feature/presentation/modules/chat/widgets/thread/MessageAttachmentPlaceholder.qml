import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A message's attachment slot: the FAQ notice for a marketplace FAQ message, otherwise a word
// standing for the attachment until attachments are drawn.
Item {
    id: slot

    // The thread row (ThreadRow).
    required property var row
    property real maxWidth: Scaled.w(300)

    visible: row.hasAttachment || row.faqNotice
    implicitWidth: row.faqNotice ? faq.implicitWidth : word.implicitWidth
    implicitHeight: row.faqNotice ? faq.implicitHeight : word.implicitHeight
    width: implicitWidth
    height: implicitHeight

    MessageFaq {
        id: faq
        visible: slot.row.faqNotice
        width: implicitWidth
        height: implicitHeight
        maxWidth: slot.maxWidth
    }
    CustomText {
        id: word
        objectName: "messageAttachmentPlaceholder"
        visible: !slot.row.faqNotice
        text: qsTrId("thread_attachment")
        fontSize: Scaled.sp(12)
        font.italic: true
        color: AppTheme.colors.hintColor
    }
}
