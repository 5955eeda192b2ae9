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
    // An avatar menu entry, by its name.
    function run(entry: string) {
        if (entry === "avatarMenuEditProfile")
            choose(MenuUserCubit.EditProfile)
        else if (entry === "avatarMenuGuide")
            HomeNavigation.openGuide()
        else if (entry === "avatarMenuSettings")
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

    Image {
        objectName: "headerLogo"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(140)
        height: Scaled.h(36)
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width * 2
        source: ImagesPath.url(ImagesPath.imagePelnariChat)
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
            Repeater {
                model: [
                    { name: "avatarMenuEditProfile", text: qsTrId("home_edit_profile"),
                      icon: "assets/svg/ic_edit_black.svg" },
                    { name: "avatarMenuGuide", text: qsTrId("home_guide"),
                      icon: "assets/svg/menu_tutorial_chat.svg" },
                    { name: "avatarMenuSettings", text: qsTrId("home_settings"),
                      icon: "assets/images/management-outlined_uselected.svg" },
                    { name: "avatarMenuLogout", text: qsTrId("home_logout"),
                      icon: "assets/svg/menu_logout.svg" }
                ]
                delegate: AvatarMenuEntry {
                    id: menuEntry
                    required property var modelData
                    objectName: menuEntry.modelData.name
                    width: avatarMenu.availableWidth
                    text: menuEntry.modelData.text
                    icon: ImagesPath.url(menuEntry.modelData.icon)
                    onChosen: {
                        avatarMenu.close()
                        header.run(menuEntry.modelData.name)
                    }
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
