import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Asks before a conversation is marked complete, or a completed one started again, and sends
// the change on the chat page's holder, whose outcome the chat screens report. Only Cancel
// and the end of the request close it (neither Back nor a tap beside it); it then ends with
// `finished()`. Made for one conversation: `buyerId`, `buyerName`, `conversationClosed`.
Popup {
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
    readonly property bool mobile: LayoutScale.isMobile
    property bool sent: false

    signal finished()

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: mobile ? LayoutScale.windowWidth - 2 * Scaled.w(16)
                  : Math.min(Scaled.w(400), LayoutScale.windowWidth - 2 * Scaled.w(16))
    height: content.implicitHeight
    x: (LayoutScale.windowWidth - width) / 2
    y: mobile ? LayoutScale.windowHeight - height - Scaled.h(16)
              : (LayoutScale.windowHeight - height) / 2
    background: Item {}
    T.Overlay.modal: ModalSurround {}
    onClosed: finished()

    Connections {
        target: dialog.closeChat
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
