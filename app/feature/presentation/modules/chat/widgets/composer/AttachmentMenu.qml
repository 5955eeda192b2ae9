import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The phone composer's attachment menu over the bottom of the thread: a card titled "Add"
// with a picture, the marketplace's stickers, the quick replies and the product, order and
// voucher pickers. Everything but the quick replies steps aside while a message is acted on
// or edited; quick replies while items are staged. Lazada stores have no vouchers.
Rectangle {
    id: menu
    objectName: "attachmentMenu"

    property real channelId: -1
    readonly property bool messageSelected: MessageActivityCubit.state.activity !== 0
    readonly property bool staged: MessageActivityCubit.state.isAttached

    // The picture entry; the page asks for the picture and sends it, the menu stays open.
    signal imageRequested()
    // A picker entry (0 orders, 1 products, 2 vouchers); the page opens that picker.
    signal pickerRequested(int kind)

    function openPicker(kind: int, menuValue: int) {
        menu.forceActiveFocus()
        // Asked first: the new menu value takes this menu off the screen.
        menu.pickerRequested(kind)
        MenuAttachmentCubit.showMenu(menuValue)
    }

    implicitHeight: content.implicitHeight + 2 * Scaled.r(16)
    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    StickerSending { id: stickers }

    component Entry: Item {
        id: entry
        property url icon
        property string label
        property bool tiled: true
        signal tap()
        width: parent ? parent.width / 3 : 0
        height: Math.max(Scaled.h(76), tile.height + Scaled.h(10) + label.implicitHeight + Scaled.h(4))
        Rectangle {
            id: tile
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Scaled.h(4)
            width: Scaled.r(40)
            height: width
            radius: width / 2
            // The dark commerce icons need the light tile on a dark card too.
            color: entry.tiled || AppTheme.dark ? AppTheme.palette.tileFill : "transparent"
            TintedImage {
                anchors.centerIn: parent
                width: entry.tiled ? Scaled.r(20) : Scaled.r(40)
                height: width
                picture: entry.icon
            }
        }
        CustomText {
            id: label
            anchors.top: tile.bottom
            anchors.topMargin: Scaled.h(6)
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, entry.width - Scaled.w(8))
            text: entry.label
            fontSize: Scaled.sp(12)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: entry.tap()
        }
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(16)
        spacing: Scaled.h(12)

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, Scaled.r(24))
            CustomText {
                id: title
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("add")
                fontSize: Scaled.sp(16)
            }
            TintedImage {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(20)
                height: width
                picture: ImagesPath.url("assets/svg/ic_close.svg")
                tint: AppTheme.colors.iconColor
                MouseArea {
                    objectName: "attachmentMenuClose"
                    anchors.fill: parent
                    anchors.margins: -Scaled.r(8)
                    onClicked: MenuAttachmentCubit.closeMenu()
                }
            }
        }
        Flow {
            id: grid
            width: parent.width

            Entry {
                objectName: "attachmentMenuImage"
                visible: !menu.messageSelected
                icon: ImagesPath.url("assets/svg/add_image_mobile.svg")
                label: qsTrId("composer_attachment_image")
                onTap: menu.imageRequested()
            }
            Entry {
                objectName: "attachmentMenuSticker"
                visible: stickers.offered(menu.channelId, menu.messageSelected)
                icon: ImagesPath.url("assets/svg/ic_sticker.svg")
                label: qsTrId("composer_sticker")
                onTap: {
                    menu.forceActiveFocus()
                    MenuAttachmentCubit.showMenu(7)
                }
            }
            Entry {
                objectName: "attachmentMenuShortcut"
                visible: !menu.staged
                icon: ImagesPath.url("assets/svg/add_shortcut_mobile.svg")
                label: qsTrId("composer_attachment_shortcut")
                onTap: {
                    menu.forceActiveFocus()
                    MenuAttachmentCubit.showMenu(2)
                }
            }
            Entry {
                objectName: "attachmentMenuProduct"
                visible: !menu.messageSelected
                tiled: false
                icon: ImagesPath.url("assets/svg/ic_product_rounded.svg")
                label: qsTrId("commerce_tab_product")
                onTap: menu.openPicker(1, 3)
            }
            Entry {
                objectName: "attachmentMenuOrder"
                visible: !menu.messageSelected
                tiled: false
                icon: ImagesPath.url("assets/svg/ic_order_rounded.svg")
                label: qsTrId("commerce_tab_orders")
                onTap: menu.openPicker(0, 4)
            }
            Entry {
                objectName: "attachmentMenuVoucher"
                visible: !menu.messageSelected && menu.channelId !== 4
                tiled: false
                icon: ImagesPath.url("assets/svg/ic_voucher_rounded.svg")
                label: qsTrId("commerce_tab_voucher")
                onTap: menu.openPicker(2, 5)
            }
        }
    }
}
