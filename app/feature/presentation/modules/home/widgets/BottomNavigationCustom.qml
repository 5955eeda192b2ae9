import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat
import Pelnari.Home

// The phone frame's bottom bar: chat (with the unread badge) and management, which opens the
// module sheet; while conversations are picked to be read, the read-all bar in their place.
// `selected` is the chosen MenuMobileEnum entry, chat at first.
Rectangle {
    id: bar
    objectName: "bottomNavigation"

    property int selected: 0
    readonly property bool chat: selected === 0

    signal chatChosen()
    signal managementChosen()

    implicitHeight: Scaled.h(60)
    color: chat ? AppTheme.colors.scaffoldBackgroundColor : AppTheme.colors.primaryContainer

    Rectangle {
        anchors.fill: parent
        radius: Scaled.r(20)
        color: AppTheme.components.bottomSheetBackground
        border.color: AppTheme.dark ? "transparent" : ColorConstants.colorPrimaryBorder
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        ReadAllContent {
            objectName: "bottomReadAll"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: implicitHeight
            onMarked: UnreadCountCubit.getUnreadCountMessage()
        }

        Row {
            anchors.fill: parent
            visible: !SelectionBuyerCubit.state.selecting
            Item {
                width: parent.width / 2
                height: parent.height
                UnreadMessageBadge {
                    objectName: "bottomChatBadge"
                    anchors.centerIn: parent
                    TintedImage {
                        objectName: "bottomNavChat"
                        width: Scaled.r(28)
                        height: width
                        picture: ImagesPath.url(bar.chat ? "assets/images/bx_message-detail_selected.svg"
                                                         : "assets/images/bx_message-detail_uselected.svg")
                        tint: bar.chat ? AppTheme.colors.primary : AppTheme.colors.iconColor
                    }
                }
                // Mouse areas, not tap handlers: a full-screen page over the bar must not pass
                // its taps (such as a bottom "Save") down to it.
                MouseArea { anchors.fill: parent; onClicked: { bar.selected = 0; bar.chatChosen() } }
            }
            Item {
                width: parent.width / 2
                height: parent.height
                TintedImage {
                    objectName: "bottomNavManagement"
                    anchors.centerIn: parent
                    width: Scaled.r(23)
                    height: width
                    picture: ImagesPath.url(bar.chat ? "assets/images/management-outlined_uselected.svg"
                                                     : "assets/images/management-outlined_selected.svg")
                    tint: bar.chat ? AppTheme.colors.iconColor : AppTheme.colors.primary
                }
                MouseArea { anchors.fill: parent; onClicked: bar.managementChosen() }
            }
        }
    }
}
