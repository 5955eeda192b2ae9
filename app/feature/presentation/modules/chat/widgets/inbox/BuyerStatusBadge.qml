import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The one status badge of a row: completed, the unread count, the admin warning or the
// reply prompt.
Item {
    id: badge

    required property buyerItemView view

    objectName: "buyerItemBadge"
    implicitWidth: completed.visible ? completed.implicitWidth
                 : unread.visible ? unread.width
                 : warning.visible ? warning.width
                 : reply.visible ? reply.implicitWidth : 0
    implicitHeight: Scaled.r(18)

    CustomText {
        id: completed
        objectName: "buyerBadgeCompleted"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.view.badge === InboxMarks.CompletedBadge
        text: qsTrId("inbox_completed")
        fontSize: Scaled.sp(10)
        font.weight: Font.Bold
        color: AppTheme.colors.hintColor
    }
    Rectangle {
        id: unread
        objectName: "buyerBadgeUnread"
        readonly property bool wide: badge.view.unreadText.length > 2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.view.badge === InboxMarks.UnreadBadge
        height: Scaled.r(wide ? 20 : 18)
        width: Math.max(height, count.implicitWidth + Scaled.w(8))
        radius: height / 2
        color: AppTheme.palette.accent
        CustomText {
            id: count
            objectName: "buyerBadgeUnreadText"
            anchors.centerIn: parent
            text: badge.view.unreadText
            fontSize: Scaled.sp(unread.wide ? 8 : 10)
            font.weight: Font.Bold
            color: AppTheme.colors.scaffoldBackgroundColor
        }
    }
    // Glyphs are dear to make: only the rows that wait for an admin make theirs.
    Loader {
        id: warning
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: badge.view.badge === InboxMarks.NeedsAdminBadge
        visible: active
        sourceComponent: KitGlyph {
            objectName: "buyerBadgeWarning"
            kind: KitGlyph.Warning
            size: Scaled.r(16)
            color: AppTheme.colors.error
        }
    }
    CustomText {
        id: reply
        objectName: "buyerBadgeReply"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.view.badge === InboxMarks.ReplyBadge
        text: qsTrId("inbox_reply") + "?"
        fontSize: Scaled.sp(10)
        font.weight: Font.Bold
        color: AppTheme.palette.accent
    }
}
