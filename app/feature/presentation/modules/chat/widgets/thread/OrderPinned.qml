import QtQuick
import Pelnari.Chat

// The order the buyer asks about: its number (Tokopedia's own orders go by their omni number),
// totals and status; a tap opens its detail for the open conversation.
PinnedBannerFrame {
    id: banner
    objectName: "orderPinned"

    required property var order

    title: qsTrId("thread_pinned_order_title")

    PinnedItemBody {
        objectName: "orderPinnedBody"
        width: parent.width
        picture: (shown.order.image ?? "") !== "" ? shown.order.image : null
        firstLine: qsTrId("thread_pinned_order_number") + " " + (shown.order.number ?? "")
        status: shown.order.status ?? "-"
        onTapped: shown.openOrder(banner)

        PinnedItem { id: shown }

        OrderTotals {
            objectName: "orderPinnedTotals"
            width: parent.width
            total: shown.order.hasTotal ? shown.order.total : ""
            struck: shown.order.struck ?? ""
        }
    }
}
