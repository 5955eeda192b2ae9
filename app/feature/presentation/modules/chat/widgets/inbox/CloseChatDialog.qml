import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Asks before a conversation is marked complete, or a completed one started again, and sends
// the change on the chat page's holder, whose outcome the chat screens report. Only Cancel
// and the end of the request close it (neither Back nor a tap beside it); it then ends with
// `finished()`. Each opening is for the conversation set before it: `buyerId`, `buyerName`,
// `conversationClosed`.
ModalPopup {
    id: dialog
    objectName: "closeChatDialog"

    required property CloseChatCubit closeChat
    property double buyerId: -1
    property string buyerName: ""
    property bool conversationClosed: false
    // CloseChatState's kinds as QML reads them.
    readonly property int loadingKind: 1
    readonly property int successKind: 2
    readonly property int failedKind: 3
    property bool sent: false

    signal finished()

    height: content.implicitHeight
    onAboutToShow: sent = false
    onClosed: finished()

    Connections {
        target: dialog.closeChat
        enabled: dialog.visible
        function onStateChanged() {
            const kind = dialog.closeChat.state.kind
            if (dialog.sent && (kind === dialog.successKind || kind === dialog.failedKind))
                dialog.close()
        }
    }

    ChatQuestionContent {
        id: content
        anchors.fill: parent
        namePrefix: "closeChat"
        iconSize: Scaled.r(30)
        readonly property string verb: dialog.conversationClosed ? qsTrId("close_chat_verb_start")
                                                     : qsTrId("close_chat_verb_complete")
        title: dialog.conversationClosed ? qsTrId("actions_start_chat") : qsTrId("actions_mark_complete")
        question: qsTrId("close_chat_question").arg(verb).arg(dialog.buyerName)
        confirmTitle: verb
        loading: dialog.closeChat.state.kind === dialog.loadingKind
        onCancel: dialog.close()
        onSubmit: {
            dialog.sent = true
            dialog.closeChat.closeChat(dialog.buyerId, dialog.buyerName, !dialog.conversationClosed)
        }
    }
}
