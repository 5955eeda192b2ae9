import QtQuick
import Pelnari.Chat

// The page's one close dialog and one assign dialog of a conversation, opened on the asks of
// `asks` for whichever row, header or overlay asked, and telling that asker when they end.
// Each is made on its first ask (most sessions never ask), then opened again and again.
Item {
    id: host

    required property ConversationAsks asks
    // Held here: inside a dialog no holder is found.
    readonly property CloseChatCubit closeChat: CloseChatCubit
    // Who asked for the dialog that is open.
    property QtObject closeAsker: null
    property QtObject assignAsker: null

    // Made on the first ask, with the inputs they require; untyped, since the release build's
    // QML compiler cannot cast a loaded item to these types.
    property var closeDialog: null
    property var assignDialog: null
    Loader { id: closeLoader }
    Loader { id: assignLoader }

    Connections {
        target: host.asks
        function onCloseAsked(asker, buyerId, buyerName, conversationClosed) {
            if (!host.closeDialog) {
                closeLoader.setSource(Qt.resolvedUrl("CloseChatDialog.qml"), { closeChat: host.closeChat })
                host.closeDialog = closeLoader.item
                host.closeDialog.finished.connect(() => host.asks.endClose(host.closeAsker))
            }
            host.closeAsker = asker
            host.closeDialog.buyerId = buyerId
            host.closeDialog.buyerName = buyerName
            host.closeDialog.conversationClosed = conversationClosed
            host.closeDialog.open()
        }
        function onAssignAsked(asker, buyerId, agentId, groupId, tagId) {
            if (!host.assignDialog) {
                assignLoader.setSource(Qt.resolvedUrl("AssignChatDialog.qml"))
                host.assignDialog = assignLoader.item
                host.assignDialog.finished.connect(() => host.asks.endAssign(host.assignAsker))
            }
            host.assignAsker = asker
            host.assignDialog.buyerId = buyerId
            host.assignDialog.agentId = agentId
            host.assignDialog.groupId = groupId
            host.assignDialog.tagId = tagId
            host.assignDialog.open()
        }
    }
}
