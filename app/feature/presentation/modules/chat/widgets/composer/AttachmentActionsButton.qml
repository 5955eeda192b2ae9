import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The wide composer's attachment row: send a picture, the quick replies, the emoji panel and
// the sticker panel. Quick replies and emoji step aside while products, orders or vouchers are
// staged; stickers follow the conversation's channel and step aside while a message is acted
// on or edited.
Row {
    id: row
    objectName: "attachmentActions"

    // Given by the conversation column once the row is made.
    property CenterChatController controller: null
    readonly property bool staged: MessageActivityCubit.state.isAttached
    readonly property bool messageSelected: MessageActivityCubit.state.activity !== 0

    // The picture button; the conversation column asks for the picture and sends it.
    signal imageRequested()

    spacing: Scaled.w(4)

    StickerSending { id: stickers }

    component ActionIcon: Item {
        id: action
        property url icon
        property string tip
        signal tap()
        width: Scaled.r(32)
        height: width
        TintedImage {
            anchors.centerIn: parent
            width: Scaled.r(20)
            height: width
            picture: action.icon
            tint: AppTheme.colors.iconColor
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: action.tap()
        }
        ToolTip.visible: area.containsMouse
        ToolTip.text: action.tip
        ToolTip.delay: 300
    }

    ActionIcon {
        objectName: "attachmentImage"
        icon: ImagesPath.url("assets/svg/akar-icons_image.svg")
        tip: qsTrId("composer_send_image")
        onTap: row.imageRequested()
    }
    ActionIcon {
        objectName: "attachmentQuickReply"
        visible: !row.staged
        icon: ImagesPath.url("assets/svg/akar-icons_short_cut.svg")
        tip: qsTrId("composer_quick_reply")
        onTap: {
            if (row.controller && row.controller.composerText === "/")
                row.controller.composerText = ""
            MenuAttachmentCubit.showMenu(2)
            row.forceActiveFocus()
        }
    }
    ActionIcon {
        objectName: "attachmentEmoji"
        visible: !row.staged
        icon: ImagesPath.url("assets/svg/add_sticker_mobile.svg")
        tip: qsTrId("emoji_tooltip")
        onTap: MenuAttachmentCubit.showMenu(1)
    }
    ActionIcon {
        objectName: "attachmentSticker"
        visible: row.controller !== null
                 && stickers.offered(row.controller.channelId, row.messageSelected)
        icon: ImagesPath.url("assets/svg/ic_sticker.svg")
        tip: qsTrId("composer_sticker")
        onTap: MenuAttachmentCubit.showMenu(7)
    }
}
