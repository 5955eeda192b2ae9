import QtQuick
import Pelnari.Chat

// The product the buyer asks about.
PinnedBannerFrame {
    id: banner
    objectName: "productPinned"

    required property var product

    title: qsTrId("thread_pinned_product_title")

    PinnedItemBody {
        width: parent.width
        picture: banner.product.productImgUrl ?? null
        firstLine: banner.product.productName || "-"
    }
}
