import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The open conversation's thread with what lies over it: the round AI button at its corner,
// the selected message with its actions, and the sync notice. The desktop column and the phone
// page both show it; an edit goes to the layout, which knows how its composer takes one.
Item {
    id: area

    // The composer's controller; null on a page that only reads.
    required property CenterChatController controller
    required property real buyerId
    required property real storeId
    required property real channelId
    // The buyer's chat is being synchronised.
    required property bool syncing
    // False while the conversation is being chosen: the thread and its parts wait.
    property bool ready: true
    property alias followReplies: thread.followReplies

    // Edit on an own message, from the thread or from the selected message.
    signal editRequested(var message)
    // A tap beside the edited message: the composer is emptied; the layout takes the focus.
    signal editCancelled()

    MessageList {
        id: thread
        anchors.fill: parent
        visible: area.ready
        buyerId: area.ready ? area.buyerId : -1
        storeId: area.storeId
        channelId: area.channelId
        // Failure banners step aside while a message is under action or being edited.
        actionActive: MessageActivityCubit.state.activity !== 0
        onEditRequested: (message) => area.editRequested(message)
        onActionTaken: MessageActivityCubit.reset()
    }
    AiChatAssistButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        margin: Scaled.w(12)
        visible: area.ready
        buyerId: thread.buyerId
        open: area.controller ? area.controller.aiOpen : false
        onOpened: if (area.controller) area.controller.aiOpen = true
    }
    MessageSelected {
        anchors.fill: thread
        buyerId: thread.buyerId
        storeId: thread.storeId
        channelId: thread.channelId
        source: thread
        owner: thread.owner
        onEditRequested: (message) => area.editRequested(message)
        onEditCancelled: {
            if (area.controller)
                area.controller.composerText = ""
            area.editCancelled()
        }
    }
    SyncBuyerNotification {
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(8)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: area.ready && area.syncing
    }
    Connections {
        target: area.controller
        function onScrollToNewest() { thread.showNewest() }
    }
}
