import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The inbox page of the home frame. It owns the holders that live as long as the inbox page
// and chooses the layout: the desktop inbox from 600 logical pixels of window width. The
// frame hands it the unread total and activated notifications, and hears when a conversation
// was read on the server.
Item {
    id: page
    objectName: "chatPage"

    // Whether the frame's unread total is above 0: the read-all selection needs unread chats.
    property bool unreadPresent: false

    // Reading this conversation on the server succeeded: the unread total is stale.
    signal conversationRead(var buyerId)
    // Conversations were marked read together: the unread total is stale.
    signal chatsRead()
    signal conversationMarkedUnread()

    // Opens the conversation of an activated desktop notification (a notification state)
    // once the list holds it; both its buyer and its store must match.
    function openNotification(notification) {
        driver.setPendingNotification(notification.buyerId, notification.storeId)
    }

    SetAssignCubit { objectName: "setAssignHolder" }
    // At every width: a window widened later finds it too.
    BuyerProfileCubit { id: profile; objectName: "buyerProfileHolder" }
    ChatActionCubit { objectName: "chatActionHolder" }
    MessagesCubit { objectName: "messagesHolder" }
    ChatChannelsCubit { objectName: "chatChannelsHolder" }
    TagsBuyerCubit { objectName: "tagsBuyerHolder" }
    MessageActivityCubit { objectName: "messageActivityHolder" }
    MenuAttachmentCubit { objectName: "menuAttachmentHolder" }
    SentimentCountCubit { objectName: "sentimentCountHolder" }
    TagCubit { objectName: "tagHolder" }
    TagsCubit { objectName: "tagsHolder" }
    TagActionCubit { objectName: "tagActionHolder" }
    CloseChatCubit { objectName: "closeChatHolder" }
    AISettingCubit { objectName: "aiSettingHolder" }
    AIAssistCubit { objectName: "aiAssistHolder" }
    NeedAdminCubit { objectName: "needAdminHolder" }

    BuyerListDriver {
        id: driver
        objectName: "buyerListDriver"
        unreadPresent: page.unreadPresent
        onConversationRead: (buyerId) => page.conversationRead(buyerId)
        onChatsRead: page.chatsRead()
        onConversationMarkedUnread: page.conversationMarkedUnread()
        onProfileRequested: (buyerId) => profile.loadProfile(buyerId)
    }

    Responsive {
        anchors.fill: parent
        tablet: Component { ChatScreen {} }
    }
}
