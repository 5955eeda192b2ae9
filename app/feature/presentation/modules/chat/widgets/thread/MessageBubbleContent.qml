pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Chat

// What a thread message's bubble holds above its footer: the attachment, when it has one,
// over the text.
Column {
    id: bubbleContent

    // The thread row (ThreadRow).
    required property var row
    required property real channelId
    required property real maxWidth

    spacing: Scaled.h(4)

    // Parts most messages do not show are made only in the rows that do (a Repeater of one: a
    // Loader cannot make a component bound to this file in Qt 6.4).
    Repeater {
        model: bubbleContent.row.attachment.kind !== 0 ? 1 : 0
        delegate: MessageAttachmentView {
            row: bubbleContent.row
            channelId: bubbleContent.channelId
            maxWidth: bubbleContent.maxWidth
        }
    }
    MessageText {
        text: bubbleContent.row.content
        maxWidth: bubbleContent.maxWidth
    }
}
