pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth
import Pelnari.SubMenu
import Pelnari.Home
import Pelnari.Chat

// The desktop frame's top bar: the product logo, the sync-all badge, the store-problem
// button, the light/dark switch and the avatar menu (profile, editor, guide, settings,
// sign-out, version). It shows the cached user until the backend confirms one, and checks
// again whenever the menu opens.
Rectangle {
    id: header
    objectName: "homeScreenHeader"

    // The menu's entries run here: inside the popup no holder is found.
    function choose(area) { MenuUserCubit.selectMenu(area) }
    function signOut() { LogoutCubit.logout() }
    // An avatar menu entry, by its part.
    function run(part: string) {
        if (part === "EditProfile")
            choose(MenuUserCubit.EditProfile)
        else if (part === "Guide")
            HomeNavigation.openGuide()
        else if (part === "Settings")
            choose(MenuUserCubit.Settings)
        else
            signOut()
    }
    function openMenu() {
        VerifyUserCubit.verifyUser()
        avatarMenu.open()
    }

    implicitHeight: Scaled.h(60)
    color: AppTheme.colors.cardColor

    ShownUser { id: user; verifier: VerifyUserCubit }

    WelcomeLogo {
        objectName: "headerLogo"
        centred: false
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(140)
        height: Scaled.h(36)
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(16)

        MonitorSyncButton {
            anchors.verticalCenter: parent.verticalCenter
            badgeWidth: Scaled.r(40)
            badgeHeight: Scaled.r(40)
        }
        ReauthorizationStoreButton {
            anchors.verticalCenter: parent.verticalCenter
            buttonHeight: Scaled.h(26)
            buttonWidth: Scaled.w(150)
        }
        ThemeButton { anchors.verticalCenter: parent.verticalCenter }

        Row {
            id: avatarButton
            objectName: "avatarMenuButton"
            spacing: Scaled.w(6)
            UserAvatar { picture: user.picture }
            KitGlyph {
                anchors.verticalCenter: parent.verticalCenter
                kind: KitGlyph.ChevronRight
                rotation: 90
                size: Scaled.r(14)
                color: AppTheme.colors.iconColor
            }
            TapHandler { onTapped: header.openMenu() }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }

    Popup {
        id: avatarMenu
        objectName: "avatarMenu"
        parent: avatarButton
        x: avatarButton.width - width
        y: avatarButton.height + Scaled.h(8)
        width: LayoutScale.windowWidth * 0.2
        padding: Scaled.r(8)
        background: Rectangle {
            radius: Scaled.r(8)
            color: AppTheme.components.dialogBackground
            border.color: AppTheme.colors.dividerColor
        }

        Column {
            width: avatarMenu.availableWidth
            spacing: Scaled.h(2)

            ProfileCard { width: parent.width; user: user }
            UserMenuEntries {
                prefix: "avatarMenu"
                first: ({ part: "EditProfile", text: qsTrId("home_edit_profile"),
                          icon: "assets/svg/ic_edit_black.svg" })
                rowWidth: avatarMenu.availableWidth
                onChosen: part => {
                    avatarMenu.close()
                    header.run(part)
                }
            }
            CustomText {
                objectName: "avatarMenuVersion"
                width: parent.width
                height: Scaled.h(24)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: VersionLabel.current(qsTrId("home_version"))
                fontSize: Scaled.sp(12)
                color: AppTheme.colors.hintColor
            }
        }
    }
}
