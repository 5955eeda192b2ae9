import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A product message: picture, name, price (or range) and, on the agent's own messages, the
// stock. A tap opens the product's web page, or says that it has none.
MessageAttachmentCard {
    id: card
    objectName: "messageAttachmentProduct"

    // The row's attachment (AttachmentContent).
    required property var content
    property real maxWidth: Scaled.w(300)

    implicitWidth: Math.min(maxWidth, Scaled.w(280))
    implicitHeight: Scaled.h(102)
    picture: card.content.productImage !== "" ? card.content.productImage : null
    pictureName: "messageProductPicture"
    found: card.content.productFound
    notFoundText: qsTrId("thread_product_not_found")
    notFoundName: "messageProductNotFound"
    centred: true
    spacing: Scaled.h(4)
    tapName: "messageProductTap"
    onTapped: MessageLinks.openProduct(card.content.productUrl)

    CustomText {
        objectName: "messageProductName"
        visible: card.content.productFound
        width: parent.width
        text: card.content.productName
        maxLines: 2
        wrapMode: Text.Wrap
        fontSize: Scaled.sp(12)
    }
    CustomText {
        objectName: "messageProductPrice"
        visible: card.content.productFound && text !== ""
        width: parent.width
        text: card.content.priceText
        maxLines: 1
        fontSize: Scaled.sp(12)
        font.weight: Font.DemiBold
        color: AppTheme.colors.primary
    }
    CustomText {
        objectName: "messageProductStock"
        visible: card.content.productFound && card.content.showStock
        width: parent.width
        maxLines: 1
        fontSize: Scaled.sp(11)
        font.weight: card.content.outOfStock ? Font.DemiBold : Font.Normal
        color: card.content.outOfStock ? AppTheme.colors.error : AppTheme.colors.hintColor
        text: card.content.outOfStock ? qsTrId("thread_product_out_of_stock")
                                      : qsTrId("thread_product_stock") + ": " + card.content.stockText
    }
}
