import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An order message: picture, number with its status, order date and totals, or "Order not
// found". A tap on a found order asks for its detail; an order without a usable id asks
// nothing.
MessageAttachmentCard {
    id: card
    objectName: "messageAttachmentOrder"

    // The row's attachment (AttachmentContent).
    required property var content
    property real maxWidth: Scaled.w(300)

    // The detail of this order is wanted (the conversation screen opens it).
    signal detailRequested(string orderId)

    implicitWidth: Math.min(maxWidth, Scaled.w(300))
    implicitHeight: card.contentHeight + 2 * Scaled.h(10)
    picture: card.content.orderImage !== "" ? card.content.orderImage : null
    pictureName: "messageOrderPicture"
    found: card.content.orderFound
    notFoundText: qsTrId("thread_order_not_found")
    notFoundName: "messageOrderNotFound"
    spacing: Scaled.h(3)
    pointing: card.content.orderFound
    tapName: "messageOrderTap"
    onTapped: if (card.content.orderFound) card.detailRequested(card.content.orderId)

    Item {
        visible: card.content.orderFound
        width: parent.width
        height: Math.max(numberCaption.implicitHeight, status.height)
        CustomText {
            id: numberCaption
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("thread_pinned_order_number")
            fontSize: Scaled.sp(11)
            color: AppTheme.colors.hintColor
        }
        // The order's status as a small pill.
        Rectangle {
            id: status
            objectName: "messageOrderStatus"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: statusText.implicitWidth + 2 * Scaled.w(8)
            height: statusText.implicitHeight + 2 * Scaled.h(2)
            radius: height / 2
            color: AppTheme.palette.orderFill
            CustomText {
                id: statusText
                anchors.centerIn: parent
                fontSize: Scaled.sp(10)
                color: AppTheme.colors.primary
                text: card.content.orderStatus === "-" ? "-"
                    : qsTrId("order_status_" + card.content.orderStatus.toLowerCase())
            }
        }
    }
    CustomText {
        objectName: "messageOrderNumber"
        visible: card.content.orderFound
        width: parent.width
        text: card.content.orderNumber
        maxLines: 1
        fontSize: Scaled.sp(12)
        font.weight: Font.DemiBold
    }
    CustomText {
        objectName: "messageOrderDate"
        visible: card.content.orderFound
        width: parent.width
        text: qsTrId("thread_order_date") + ": " + card.content.orderDate
        maxLines: 1
        fontSize: Scaled.sp(11)
        color: AppTheme.colors.hintColor
    }
    Row {
        visible: card.content.orderFound && card.content.totalText !== ""
        spacing: Scaled.w(6)
        CustomText {
            objectName: "messageOrderTotal"
            text: qsTrId("thread_order_total") + " " + card.content.totalText
            fontSize: Scaled.sp(12)
            font.bold: true
        }
        CustomText {
            objectName: "messageOrderOriginalTotal"
            visible: card.content.originalTotalText !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: card.content.originalTotalText
            fontSize: Scaled.sp(11)
            font.strikeout: true
            color: AppTheme.palette.mutedGrey
        }
    }
}
