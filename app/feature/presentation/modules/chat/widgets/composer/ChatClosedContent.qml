import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Stands in the composer's place while the active conversation is closed: who closed it and
// when, and "Start Chat", which asks before starting it again on the inbox's holder (the
// inbox applies the outcome, so the composer returns on success and the note stays on a
// failure). On a phone it is a full-width band.
Item {
    id: content
    objectName: "chatClosedContent"

    // The conversation its screen shows; the link restarts only that one, and only while it
    // is the active conversation the note speaks of.
    property double buyerId: -1
    readonly property bool mobile: LayoutScale.isMobile
    readonly property bool hasNote: conversation.closedBy !== "" && conversation.closedAt !== ""
    readonly property CloseChatCubit closeChat: CloseChatCubit
    // CloseChatState's loading kind as QML reads it.
    readonly property bool restarting: closeChat !== null && closeChat.state.kind === 1

    implicitHeight: column.implicitHeight

    ConversationHeader { id: conversation }

    function startChat() {
        if (!closeChat || restarting || !conversation.hasConversation || !conversation.closed
                || conversation.buyerId !== buyerId || buyerId <= 0)
            return
        restartDialog.buyerId = content.buyerId
        restartDialog.buyerName = conversation.buyerName
        restartDialog.open()
    }

    CloseChatDialog {
        id: restartDialog
        closeChat: content.closeChat
        conversationClosed: true
    }

    Rectangle {
        anchors.fill: parent
        visible: content.mobile
        color: AppTheme.colors.primaryContainer.a > 0 ? AppTheme.colors.primaryContainer
                                                      : AppTheme.colors.primaryColor
    }
    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        bottomPadding: Scaled.h(8)
        spacing: Scaled.h(4)

        CustomDivider { width: parent.width }
        CustomText {
            objectName: "chatClosedNote"
            visible: content.hasNote
            x: content.mobile ? Scaled.w(16) : 0
            width: parent.width - 2 * x
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSize: content.mobile ? Scaled.sp(12) : Scaled.sp(14)
            color: AppTheme.palette.mutedGrey
            text: conversation.fillClosedNote(qsTrId("chat_closed_note").replace("\\n", "\n"),
                                              conversation.closedBy, conversation.closedAt)
        }
        CustomText {
            id: link
            objectName: "chatClosedStart"
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: content.mobile ? Scaled.sp(12) : Scaled.sp(14)
            font.weight: Font.DemiBold
            color: content.restarting ? AppTheme.colors.disabledColor : AppTheme.colors.primaryColor
            text: qsTrId("actions_start_chat")

            MouseArea {
                anchors.fill: parent
                anchors.margins: -Scaled.h(4)
                cursorShape: Qt.PointingHandCursor
                onClicked: content.startChat()
            }
        }
    }
}
