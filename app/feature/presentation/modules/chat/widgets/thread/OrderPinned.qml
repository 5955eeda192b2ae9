import QtQuick
import Pelnari.Chat

// The order the buyer asks about; Tokopedia's own orders go by their omni number.
PinnedBannerFrame {
    id: banner
    objectName: "orderPinned"

    required property var order

    title: qsTrId("thread_pinned_order_title")

    PinnedItemBody {
        width: parent.width
        picture: banner.order.orderImgUrl ?? null
        firstLine: qsTrId("thread_pinned_order_number") + " "
                   + ((banner.order.isOriginalTokopedia ? banner.order.orderIdOmni
                                                        : banner.order.orderId) ?? "")
    }
}
