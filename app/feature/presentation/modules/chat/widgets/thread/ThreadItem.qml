pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Chat

// One row of the thread: its day title when it opens a day, then the bubble of its kind.
Column {
    id: item

    required property var row
    required property MessageThread thread
    property bool actionActive: false

    signal editRequested(var message)

    MessageDateTitle {
        visible: item.row.showDayTitle
        width: item.width
        dateText: item.row.dayDate
        label: item.row.dayLabel
    }
    Loader {
        width: item.width
        sourceComponent: item.row.bubble === 0 ? opposite
                       : item.row.bubble === 1 ? warning : user
    }

    Component {
        id: opposite
        MessageOpposite { row: item.row }
    }
    Component {
        id: warning
        MessageWarning { row: item.row }
    }
    Component {
        id: user
        MessageUser {
            row: item.row
            actionActive: item.actionActive
            onResendRequested: item.thread.resend(item.row.key)
            onRemoveRequested: item.thread.remove(item.row.key)
            onEditRequested: item.editRequested(item.thread.messageOf(item.row.key))
        }
    }
}
