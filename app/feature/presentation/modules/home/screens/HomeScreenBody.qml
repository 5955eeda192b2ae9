import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Chat
import Pelnari.Home

// The rail (chat with its unread badge, features) and its two pages, made once: the inbox and
// the feature menu page. The shown page follows the chosen area, whoever chose it.
Item {
    id: body
    objectName: "homeScreenBody"

    readonly property bool chat: MenuUserCubit.state.chat
    // An activated desktop notification opens its conversation in the inbox.
    readonly property notificationState notification: NotificationCubit.state
    onNotificationChanged: if (notification.selected) inbox.openNotification(notification)
    Component.onCompleted: {
        if (notification.selected) {
            inbox.openNotification(notification)
            NotificationCubit.reset()
        }
    }

    Column {
        id: rail
        width: Scaled.w(50)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(10)

        UnreadMessageBadge {
            objectName: "railChatBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            RailEntry {
                objectName: "railChat"
                icon: ImagesPath.url("assets/images/bx_message-detail_selected.svg")
                chosen: body.chat
                onTapped: MenuUserCubit.selectMenu(MenuUserCubit.Chat)
            }
        }
        RailEntry {
            objectName: "railFeatures"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: ImagesPath.url("assets/images/management-outlined_selected.svg")
            chosen: !body.chat
            onTapped: MenuUserCubit.selectMenu(MenuUserCubit.Features)
        }
    }
    Rectangle {
        id: divider
        x: rail.width
        width: 1
        height: parent.height
        color: AppTheme.colors.dividerColor
    }
    StackLayout {
        objectName: "homeBodyPages"
        anchors.left: divider.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        currentIndex: body.chat ? 0 : 1

        ChatPage {
            id: inbox
            unreadPresent: UnreadCountCubit.state.badgeVisible
            // The total is read again rather than counted down, so a failed read never shows.
            onConversationRead: UnreadCountCubit.getUnreadCountMessage()
            onChatsRead: UnreadCountCubit.getUnreadCountMessage()
            onConversationMarkedUnread: UnreadCountCubit.countMarkedUnread()
        }
        MenuFeaturePage {}
    }
}
