import QtQuick
import QtQuick.Layouts
import Pelnari.Widgets
import Pelnari.Auth
import Pelnari.SubMenu
import Pelnari.Chat
import Pelnari.Home

// The phone frame: seven module pages that change only through the bottom bar (chat) and the
// management sheet, the user drawer, the same start-up as the desktop frame, sign-out to the
// sign-in page, and exit only on a second back within a second.
Item {
    id: screen
    objectName: "homeMobileScreen"

    // Followed through a binding: the frame is made before it joins the page that holds the
    // holders.
    readonly property logoutState signOut: LogoutCubit.state
    onSignOutChanged: if (signOut.ended) Pages.replaceAll(HomeNavigation.signInRoute())

    // An activated notification closes whatever is above the frame and opens its
    // conversation once; a frame made later does not open it again.
    readonly property notificationState notification: NotificationCubit.state
    onNotificationChanged: if (notification.selected) Qt.callLater(screen.openNotification)
    function openNotification() {
        if (!screen.notification.selected)
            return
        HomeNavigation.closeAboveHome(screen)
        pages.currentIndex = 0
        bar.selected = 0
        inbox.openNotification(screen.notification)
        NotificationCubit.reset()
    }

    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true; backHint.request() }

    BackHint { id: backHint }
    ShownUser { id: user }

    TapHandler { onTapped: screen.forceActiveFocus() }

    StackLayout {
        id: pages
        objectName: "mobilePages"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        currentIndex: 0

        ChatPage {
            id: inbox
            unreadPresent: UnreadCountCubit.state.badgeVisible
            appBar: Component { HomeAppBar {} }
            onMenuRequested: drawer.open()
            // The total is read again rather than counted down, so a failed read never shows.
            onConversationRead: UnreadCountCubit.getUnreadCountMessage()
            onChatsRead: UnreadCountCubit.getUnreadCountMessage()
            onConversationMarkedUnread: UnreadCountCubit.countMarkedUnread()
        }
        Repeater {
            model: 6
            ModulePage {
                required property int index
                phone: true
                entry: index + 1
                current: StackLayout.isCurrentItem
            }
        }
    }

    BottomNavigationCustom {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onChatChosen: pages.currentIndex = 0
        onManagementChosen: if (user.present) sheet.open()
    }

    MenuMainSheet {
        id: sheet
        flags: FeaturesFlagCubit.state
        roleId: user.roleId
        onReload: FeaturesFlagCubit.getFeaturesFlag()
        onChosen: (entry) => { pages.currentIndex = entry; bar.selected = entry }
    }

    MenuUserMobileDrawer {
        id: drawer
        signingOut: LogoutCubit.state.loading
        verifier: VerifyUserCubit
        onSignOutRequested: LogoutCubit.logout()
    }

    WelcomeDialog { id: welcome }

    HomeStartUp {
        id: startUp
        onGreet: welcome.open()
    }
    Component.onCompleted: {
        startUp.start()
        screen.openNotification()
    }
}
