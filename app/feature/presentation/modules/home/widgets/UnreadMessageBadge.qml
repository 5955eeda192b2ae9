import QtQuick
import Pelnari.Core
import Pelnari.Home

// The chat icon with the unread total in a red circle at its upper right corner, hidden below
// one. Each badge asks for the total when it starts and every 60 s while a user is signed in.
Item {
    id: badge

    default property alias icon: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item { id: holder; anchors.fill: parent }

    UnreadRefresh { objectName: "unreadRefresh" }

    Rectangle {
        objectName: "unreadBadge"
        visible: UnreadCountCubit.state.badgeVisible
        anchors.horizontalCenter: parent.right
        anchors.verticalCenter: parent.top
        width: Math.max(height, badgeText.implicitWidth + Scaled.w(6))
        height: Scaled.r(16)
        radius: height / 2
        color: AppTheme.palette.badge
        Text {
            id: badgeText
            objectName: "unreadBadgeText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: UnreadCountCubit.state.badgeText
            color: AppTheme.palette.onFill
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(UnreadCountCubit.state.badgeFontSize)
        }
    }
}
