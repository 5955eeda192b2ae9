pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The active buyer's orders in the conversation's store, one card each.
CommerceListFrame {
    id: list
    objectName: "orderList"

    // A phone card staged its order.
    signal orderStaged()

    driver: OrderListDriver { objectName: "orderListDriver" }
    icon: ImagesPath.url("assets/svg/ic_order.svg")
    emptyText: qsTrId("commerce_no_orders")
    kind: 0
    delegate: Component {
        OrderItem {
            objectName: "orderItem" + index
            width: list.view.width - Scaled.w(8)
            driver: list.driver as OrderListDriver
            onStaged: list.orderStaged()
        }
    }
}
