pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth
import Pelnari.Home
import Pelnari.SubMenu

// The phone user drawer: logo, the user's card, password, guide, settings, sign-out (off
// while a sign-out runs) and the version. Each opening starts from the cached user and checks
// it again with the backend.
Drawer {
    id: drawer
    objectName: "mobileDrawer"

    property bool signingOut: false
    // Handed in by the frame: inside the drawer no holder is found.
    property VerifyUserCubit verifier: null

    signal signOutRequested()

    edge: Qt.LeftEdge
    width: Math.min(LayoutScale.windowWidth * 0.8, Scaled.w(320))
    height: LayoutScale.windowHeight
    background: Rectangle { color: AppTheme.components.dialogBackground }

    ShownUser { id: user; verifier: drawer.verifier }
    // The profile form; its true result saved the profile.
    function openEditProfile() {
        const page = Pages.open("qrc:/qt/qml/Pelnari/SubMenu/account/EditProfilePage.qml", {})
        if (page)
            page.closed.connect((result) => {
                if (result)
                    user.resetToCached()
            })
    }
    function openChangePassword() {
        Pages.open("qrc:/qt/qml/Pelnari/SubMenu/account/ChangePasswordPage.qml", {})
    }

    // A menu entry, by its part.
    function run(part: string) {
        if (part === "ChangePassword") {
            drawer.close()
            drawer.openChangePassword()
        } else if (part === "Guide") {
            HomeNavigation.openGuide()
        } else if (part === "Settings") {
            drawer.close()
            Pages.open(SettingsNavigation.settingsRoute(),
                       { settings: SettingsNavigation.settingsFor(drawer) })
        } else {
            drawer.signOutRequested()
        }
    }

    onAboutToShow: {
        user.resetToCached()
        if (verifier)
            verifier.verifyUser()
    }

    Item {
        anchors.fill: parent
        anchors.margins: Scaled.r(16)

        Column {
            id: drawerColumn
            width: parent.width
            spacing: Scaled.h(12)

            WelcomeLogo {
                width: Scaled.w(170)
                height: Scaled.h(44)
            }
            Rectangle {
                objectName: "drawerUserCard"
                width: parent.width
                height: card.implicitHeight + 2 * Scaled.r(12)
                radius: Scaled.r(12)
                color: AppTheme.colors.cardColor
                border.color: AppTheme.colors.dividerColor
                Column {
                    id: card
                    anchors.fill: parent
                    anchors.margins: Scaled.r(12)
                    spacing: Scaled.h(6)
                    Row {
                        width: parent.width
                        spacing: Scaled.w(10)
                        UserAvatar { id: avatar; picture: user.picture }
                        // A long name ends in an ellipsis inside the card.
                        Column {
                            width: parent.width - avatar.width - parent.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            CustomText {
                                objectName: "drawerName"
                                width: parent.width
                                text: user.name !== "" ? user.name : "-"
                                font.weight: Font.DemiBold
                            }
                            CustomText {
                                objectName: "drawerEditProfile"
                                text: qsTrId("home_edit_profile")
                                color: AppTheme.colors.primary
                                TapHandler {
                                    onTapped: { drawer.close(); drawer.openEditProfile() }
                                }
                            }
                        }
                    }
                    CustomDivider { width: parent.width }
                    IconText {
                        spacing: Scaled.w(6)
                        icon: ImagesPath.url("assets/images/mdi_face-agent.svg")
                        text: user.roleName
                    }
                    ProfileGroupList { width: parent.width; groups: user.groupNames }
                }
            }
            UserMenuEntries {
                prefix: "drawer"
                first: ({ part: "ChangePassword", text: qsTrId("home_change_password"),
                          icon: "assets/svg/menu_password.svg" })
                rowWidth: drawerColumn.width
                rowHeight: Scaled.h(50)
                signOutEnabled: !drawer.signingOut
                onChosen: part => drawer.run(part)
            }
        }
        CustomText {
            objectName: "drawerVersion"
            anchors.bottom: parent.bottom
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: VersionLabel.current(qsTrId("home_version"))
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.hintColor
        }
    }
}
