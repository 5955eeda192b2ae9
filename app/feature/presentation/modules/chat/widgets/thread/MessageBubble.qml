import QtQuick
import Pelnari.Core
import Pelnari.Chat

// A message's bubble: its attachment and text over the footer line it is given, as wide as
// the wider of the two (at most `maxWidth`). A sticker has no fill. On a phone a long press
// selects the message for actions while `pressEnabled`.
BubbleShape {
    id: bubble

    // The thread row (ThreadRow).
    required property var row
    property real channelId: -1
    required property real maxWidth
    required property color fill
    // The footer's width, which the bubble's width follows too.
    property real footerWidth: 0
    property bool contentOnLeft: true
    property bool pressEnabled: false
    property alias pressName: press.objectName
    readonly property real padding: Scaled.w(12)
    default property alias footer: column.data

    width: Math.min(bubble.maxWidth, Math.max(content.implicitWidth, bubble.footerWidth) + 2 * bubble.padding)
    height: column.implicitHeight + 2 * Scaled.h(8)
    color: bubble.row.isSticker ? "transparent" : bubble.fill

    // A handler, not an item: the text and previews inside keep their own presses.
    TapHandler {
        id: press
        enabled: bubble.pressEnabled
        onLongPressed: MessageActivityCubit.updateMessageActivity(1, bubble.row.message)
    }
    Column {
        id: column
        x: bubble.padding
        y: Scaled.h(8)
        width: bubble.width - 2 * bubble.padding
        spacing: Scaled.h(2)

        MessageBubbleContent {
            id: content
            x: bubble.contentOnLeft ? 0 : column.width - width
            row: bubble.row
            channelId: bubble.channelId
            maxWidth: bubble.maxWidth - 2 * bubble.padding
        }
    }
}
