import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The inbox page of the home frame. It owns the holders that live as long as the inbox page
// and chooses the layout: the desktop inbox from 600 logical pixels of window width, the
// phone inbox below. The frame hands it the unread total, activated notifications and the
// phone app bar, and hears when a conversation was read on the server.
Item {
    id: page
    objectName: "chatPage"

    // Whether the frame's unread total is above 0: the read-all selection needs unread chats.
    property bool unreadPresent: false
    // The phone frame's app bar, shown atop the phone inbox.
    property Component appBar: null
    // The phone inbox while the window is phone-sized.
    readonly property ChatMobileScreen phoneScreen: layout.item as ChatMobileScreen
    onPhoneScreenChanged: if (phoneScreen) phoneScreen.appBar = page.appBar
    onAppBarChanged: if (phoneScreen) phoneScreen.appBar = page.appBar

    // Reading this conversation on the server succeeded: the unread total is stale.
    signal conversationRead(var buyerId)
    // Conversations were marked read together: the unread total is stale.
    signal chatsRead()
    signal conversationMarkedUnread()
    // The phone app bar asks for the frame's drawer.
    signal menuRequested()

    // Opens the conversation of an activated notification (a notification state): on a
    // phone as its page at once, on desktop once the list holds it (both its buyer and its
    // store must match).
    function openNotification(notification) {
        if (page.phoneScreen)
            page.phoneScreen.openNotification(notification.buyerId, notification.storeId)
        else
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
    // A conversation's close and assign dialogs, one pair for every row, header and overlay.
    ConversationAsks { id: asks; objectName: "conversationAsks" }
    ConversationDialogs { asks: asks }
    AISettingCubit { objectName: "aiSettingHolder" }
    AIAssistCubit { objectName: "aiAssistHolder" }
    NeedAdminCubit { objectName: "needAdminHolder" }

    Connections {
        target: page.phoneScreen
        function onMenuRequested() { page.menuRequested() }
    }

    BuyerListDriver {
        id: driver
        objectName: "buyerListDriver"
        unreadPresent: page.unreadPresent
        onConversationRead: (buyerId) => page.conversationRead(buyerId)
        onChatsRead: page.chatsRead()
        onConversationMarkedUnread: page.conversationMarkedUnread()
        onProfileRequested: (buyerId) => profile.loadProfile(buyerId)
    }
    EffectToasts { target: driver }

    Responsive {
        id: layout
        anchors.fill: parent
        tablet: Component { ChatScreen {} }
        mobile: Component { ChatMobileScreen {} }
    }
}
