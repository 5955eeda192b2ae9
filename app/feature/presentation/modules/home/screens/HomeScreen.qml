import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth
import Pelnari.Home
import Pelnari.SubMenu
import Pelnari.Update

// The desktop frame: the header above the chosen area (the rail and its pages, the profile
// editor or the settings). It starts the signed-in work, raises a notification for every
// buyer message, returns to the inbox when one is activated and to the sign-in page after
// sign-out. A second back request within a second exits.
Item {
    id: screen
    objectName: "homeScreen"

    // Followed through bindings: the frame is made before it joins the page that holds its
    // holders, so attached signal handlers would find none yet.
    readonly property int area: MenuUserCubit.state.menu
    readonly property notificationState notification: NotificationCubit.state
    readonly property logoutState signOut: LogoutCubit.state
    onNotificationChanged: if (notification.selected) { HomeNavigation.closeAboveHome(screen); MenuUserCubit.selectMenu(MenuUserCubit.Chat) }
    onSignOutChanged: if (signOut.ended) Pages.replaceAll(HomeNavigation.signInRoute())

    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true; backHint.request() }

    BuyerMessageNotifier { objectName: "buyerMessageNotifier" }
    // The link itself is for the screens that wait for one (store authorisations).
    Connections {
        target: LinkSource
        function onLinkReceived() { HomeNavigation.bringToFront() }
    }
    ToastActivation { objectName: "toastActivation" }
    BackHint { id: backHint }

    HomeScreenHeader {
        id: header
        width: parent.width
    }

    Item {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        HomeScreenBody {
            anchors.fill: parent
            visible: screen.area === MenuUserCubit.Chat || screen.area === MenuUserCubit.Features
        }
        // Made when opened and dropped when left: it opens on its first entry again.
        Loader {
            id: editProfileArea
            objectName: "editProfileArea"
            anchors.fill: parent
            active: screen.area === MenuUserCubit.EditProfile
            source: "qrc:/qt/qml/Pelnari/SubMenu/account/EditProfileMenuScreen.qml"
        }
        Connections {
            target: editProfileArea.item
            ignoreUnknownSignals: true
            function onBack() { MenuUserCubit.selectMenu(MenuUserCubit.Chat) }
            function onProfileSaved() { VerifyUserCubit.verifyUser() }
        }
        // Made when opened and dropped when left: it opens on "Message" again.
        Loader {
            objectName: "settingsArea"
            anchors.fill: parent
            active: screen.area === MenuUserCubit.Settings
            sourceComponent: Component {
                SettingsPage {
                    settings: SettingsCubit
                    onReturnRequested: MenuUserCubit.selectMenu(MenuUserCubit.Chat)
                }
            }
        }
    }

    SelfUpdatePrompt { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: Scaled.r(16) }

    WelcomeDialog { id: welcome }

    HomeStartUp {
        id: startUp
        onGreet: welcome.open()
    }
    Component.onCompleted: startUp.start()
}
