import QtQuick

// One message of a test chat: the assistant's answer on the left, or the seller's question on
// the right.
Item {
    id: entry

    required property var message
    required property real maxBubbleWidth
    // Long-pressable (phone list), or drawn selected with its copy chip (phone overlay).
    property bool selectable: false
    property bool selected: false
    readonly property bool answer: message.answer ?? false

    signal longPressed()
    signal copyRequested()

    implicitHeight: answer ? answerBubble.implicitHeight : questionBubble.implicitHeight

    MessageOppositeBubble {
        id: answerBubble
        visible: entry.answer
        width: entry.width
        message: entry.message
        maxBubbleWidth: entry.maxBubbleWidth
        selectable: entry.selectable
        selected: entry.selected
        onLongPressed: entry.longPressed()
        onCopyRequested: entry.copyRequested()
    }
    MessageUserBubble {
        id: questionBubble
        visible: !entry.answer
        width: entry.width
        message: entry.message
        maxBubbleWidth: entry.maxBubbleWidth
        selectable: entry.selectable
        selected: entry.selected
        onLongPressed: entry.longPressed()
        onCopyRequested: entry.copyRequested()
    }
}
