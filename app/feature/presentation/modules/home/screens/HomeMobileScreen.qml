pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth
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
    onSignOutChanged: if (signOut.ended) HomeNavigation.toSignIn()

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

        MobileInboxPlaceholder { onMenuRequested: drawer.open() }
        Repeater {
            model: 6
            ModulePage {
                id: modulePage
                required property int index
                phone: true
                entry: index + 1
                current: pages.currentIndex === modulePage.entry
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
    Component.onCompleted: startUp.start()
}
