import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu
import Pelnari.Home

// The user at the top of the avatar menu: picture, name, e-mail, role and groups.
Item {
    id: card

    required property ShownUser user

    implicitHeight: Math.max(avatar.height, details.implicitHeight) + Scaled.h(12)

    UserAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.top: parent.top
        picture: card.user.picture
    }
    Column {
        id: details
        anchors.left: avatar.right
        anchors.leftMargin: Scaled.w(10)
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: Scaled.h(2)

        CustomText {
            objectName: "profileCardName"
            width: parent.width
            text: card.user.name
            font.weight: Font.DemiBold
        }
        CustomText {
            objectName: "profileCardEmail"
            width: parent.width
            text: card.user.email
            fontSize: Scaled.sp(10)
            color: AppTheme.colors.hintColor
        }
        IconText {
            spacing: Scaled.w(4)
            icon: ImagesPath.url("assets/images/mdi_face-agent.svg")
            iconSize: Scaled.r(10)
            textName: "profileCardRole"
            text: card.user.roleName
            fontSize: Scaled.sp(10)
        }
        ProfileGroupList {
            width: parent.width
            groups: card.user.groupNames
        }
    }
    CustomDivider { anchors.bottom: parent.bottom; width: parent.width; topMargin: 0; bottomMargin: 0 }
}
