import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// One order of the active buyer: picture, number (copyable) and status, its date, total,
// payment, courier and tracking number, and Detail and Send. On wide windows Send sends the
// order at once and is hidden while the conversation is closed; on phones it stages the order
// for the conversation screen.
Rectangle {
    id: item

    required property int index
    required property var card
    required property OrderListDriver driver

    signal staged()

    implicitHeight: column.implicitHeight + 2 * Scaled.h(12)
    radius: Scaled.r(8)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.w(12)
        anchors.topMargin: Scaled.h(12)
        spacing: Scaled.h(6)

        Row {
            width: parent.width
            spacing: Scaled.w(10)

            Item {
                width: Scaled.r(50)
                height: width
                CustomImage {
                    anchors.fill: parent
                    visible: item.card.image !== ""
                    source: item.card.image !== "" ? item.card.image : null
                }
                TintedImage {
                    anchors.fill: parent
                    visible: item.card.image === ""
                    picture: ImagesPath.url("assets/svg/ic_order.svg")
                    tint: AppTheme.colors.iconColor
                }
            }
            Column {
                width: parent.width - Scaled.r(50) - Scaled.w(10)
                spacing: Scaled.h(4)
                Row {
                    width: parent.width
                    spacing: Scaled.w(4)
                    CustomText {
                        id: number
                        objectName: "orderItemNumber"
                        // Measured apart: a wrapped text's implicit width follows its width.
                        width: Math.min(Math.ceil(numberWidth.advanceWidth),
                                        parent.width - copy.width - Scaled.w(4))
                        text: item.card.number
                        maxLines: 2
                        wrapMode: Text.WrapAnywhere
                        fontSize: Scaled.sp(13)
                        font.weight: Font.Bold
                        TextMetrics {
                            id: numberWidth
                            font: number.font
                            text: number.text
                        }
                    }
                    AssetIcon {
                        id: copy
                        objectName: "orderItemCopy"
                        size: Scaled.r(16)
                        asset: "assets/svg/ic_copy.svg"
                        tint: AppTheme.colors.iconColor
                        TapHandler { onTapped: item.driver.copyNumber(item.index) }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
                OrderStatusClip {
                    objectName: "orderItemStatus"
                    status: item.card.status
                    cornerRadius: Scaled.r(6)
                    fontSize: Scaled.sp(12)
                }
            }
        }
        CustomDivider { width: parent.width }
        OrderField {
            objectName: "orderItemDate"
            width: parent.width
            label: qsTrId("commerce_order_date")
            value: item.card.date
        }
        OrderField {
            objectName: "orderItemTotal"
            width: parent.width
            label: qsTrId("commerce_total_shopping")
            value: item.card.total
        }
        OrderField {
            width: parent.width
            label: qsTrId("commerce_payment")
            value: item.card.payment
        }
        CustomDivider { width: parent.width }
        OrderField {
            width: parent.width
            label: qsTrId("commerce_courier")
            value: item.card.courier
        }
        OrderField {
            objectName: "orderItemTracking"
            width: parent.width
            label: qsTrId("commerce_tracking_number")
            value: item.card.tracking
            linked: item.card.trackingLink
            message: item.card.trackingNotice
            onActivated: item.driver.openTracking(item.index, item)
        }
        CustomDivider { width: parent.width }
        Row {
            id: buttons
            width: parent.width
            spacing: send.visible ? Scaled.w(24) : 0
            readonly property bool phone: LayoutScale.isMobile

            CustomButton {
                objectName: "orderItemDetail"
                width: send.visible ? (parent.width - parent.spacing) / 2 : parent.width
                height: Scaled.h(32)
                buttonType: CustomButton.Outline
                title: qsTrId("commerce_detail")
                fontSize: Scaled.sp(12)
                onTap: item.driver.openDetail(item.index, item)
            }
            CustomButton {
                id: send
                objectName: "orderItemSend"
                visible: buttons.phone || !item.driver.closed
                width: (parent.width - parent.spacing) / 2
                height: Scaled.h(32)
                title: qsTrId("composer_send")
                fontSize: Scaled.sp(12)
                onTap: {
                    if (!buttons.phone)
                        item.driver.send(item.index)
                    else if (item.driver.stage(item.index))
                        item.staged()
                }
            }
        }
    }
}
