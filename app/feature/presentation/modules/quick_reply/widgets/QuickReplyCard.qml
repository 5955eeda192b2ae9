import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// One template on the wide grid: its name, up to three lines of its message, the shortcut
// chip, the author, the edit icon and, where allowed, the delete icon. A tap on the card
// itself does nothing. The image is not shown.
TemplateCardFrame {
    id: card

    TemplateSummary {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(14)
        quickReply: card.quickReply
        contentLines: 3
        contentName: "quickReplyCardContent"
    }
    Item {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(14)
        height: Scaled.h(36)
        Rectangle {
            id: chip
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(shortcut.implicitWidth + Scaled.w(36), parent.width * 0.4)
            height: Scaled.h(28)
            radius: Scaled.r(6)
            color: ColorConstants.bubbleUserMessage
            TintedImage {
                id: shortcutIcon
                anchors.left: parent.left
                anchors.leftMargin: Scaled.w(8)
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(14)
                height: Scaled.r(14)
                picture: ImagesPath.url("assets/svg/ic_shortcut.svg")
            }
            CustomText {
                id: shortcut
                anchors.left: shortcutIcon.right
                anchors.leftMargin: Scaled.w(6)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                maxLines: 1
                text: "/" + String(card.quickReply.shortcutCode).replace(/^\//, "")
                fontSize: Scaled.sp(12)
                color: AppTheme.palette.strongText
            }
        }
        Column {
            anchors.left: chip.right
            anchors.leftMargin: Scaled.w(10)
            anchors.right: actions.left
            anchors.rightMargin: Scaled.w(6)
            anchors.verticalCenter: parent.verticalCenter
            CustomText {
                text: qsTrId("quick_reply_created_by")
                fontSize: Scaled.sp(11)
                color: ColorConstants.colorPrimaryGreyText
            }
            CustomText {
                objectName: "quickReplyCardAuthor"
                width: parent.width
                maxLines: 2
                text: card.author
                fontSize: Scaled.sp(11)
            }
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Scaled.w(4)
            FlatIconButton {
                objectName: "quickReplyCardEdit"
                icon: ImagesPath.url("assets/svg/ic_edit_black.svg")
                tint: AppTheme.colors.iconColor
                onTap: card.editRequested()
            }
            FlatIconButton {
                objectName: "quickReplyCardDelete"
                visible: card.deletable
                icon: ImagesPath.url("assets/svg/ic_delete_red.svg")
                onTap: card.deleteRequested()
            }
        }
    }
}
