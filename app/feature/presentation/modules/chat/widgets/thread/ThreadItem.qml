pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Chat

// One row of the thread: its day title when it opens a day, then the bubble of its kind.
Column {
    id: item

    required property var row
    required property MessageThread owner
    property bool actionActive: false
    property real channelId: -1

    signal editRequested(var message)
    signal actionTaken()

    readonly property string bubbleSource: row.bubble === 0 ? "MessageOpposite.qml"
                                         : row.bubble === 1 ? "MessageWarning.qml"
                                         : "MessageUser.qml"

    // Parts most rows do not show are made only in the rows that do (a Repeater of one: a
    // Loader cannot make a component bound to this file in Qt 6.4).
    Repeater {
        model: item.row.showDayTitle && item.row.dayDate !== "" ? 1 : 0
        delegate: MessageDateTitle {
            width: item.width
            dateText: item.row.dayDate
            label: item.row.dayLabel
        }
    }
    Loader {
        id: bubble
        width: item.width
        // Made at its width, so its text is laid out once, at the width it keeps.
        Component.onCompleted: setSource(item.bubbleSource, { row: item.row, width: item.width })
    }
    onBubbleSourceChanged: bubble.setSource(bubbleSource, { row: row, width: width })

    Binding {
        target: bubble.item
        property: "row"
        value: item.row
    }
    Binding {
        target: bubble.item
        property: "channelId"
        value: item.channelId
        when: item.row.bubble !== 1
    }
    Binding {
        target: bubble.item
        property: "actionActive"
        value: item.actionActive
        when: item.row.bubble === 2
    }
    Connections {
        target: bubble.item
        ignoreUnknownSignals: true
        function onResendRequested() { item.owner.resend(item.row.key); item.actionTaken() }
        function onRemoveRequested() { item.owner.remove(item.row.key); item.actionTaken() }
        function onEditRequested() { item.editRequested(item.owner.messageOf(item.row.key)) }
    }
}
