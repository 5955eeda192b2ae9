import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The open conversation in the desktop's middle column: its header over its thread, with the
// sync notice over the thread while the buyer's chat is being synchronised. It loads a
// conversation once it is selected and shows nothing while another is being selected.
Item {
    id: column
    objectName: "conversationColumn"

    // The composer under the thread, given by the conversation screen that has one.
    property Component composer: null
    readonly property bool selected: conversation.selected

    // A newly selected conversation loads from its first page.
    ConversationHeader {
        id: conversation
        onConversationSelected: (buyerId) => MessagesCubit.getMessages(buyerId, true)
    }

    ChatDetailHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(8)
    }
    MessageList {
        id: thread
        objectName: "conversationThread"
        visible: column.selected
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(4)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composerSlot.top
        buyerId: column.selected ? conversation.buyerId : -1
        storeId: conversation.storeId
        channelId: conversation.channelId
        followReplies: column.composer === null
        // Failure banners step aside while a message is under action or being edited.
        actionActive: MessageActivityCubit.state.activity !== 0
        onEditRequested: (message) => MessageActivityCubit.updateMessageActivity(2, message)
        onActionTaken: MessageActivityCubit.reset()
    }
    SyncBuyerNotification {
        anchors.top: thread.top
        anchors.topMargin: Scaled.h(8)
        anchors.horizontalCenter: thread.horizontalCenter
        visible: column.selected
                 && conversation.isSyncing(MonitorSyncBuyerCubit.state)
    }
    Loader {
        id: composerSlot
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: item ? (item as Item).implicitHeight : 0
        sourceComponent: column.composer
    }
}
