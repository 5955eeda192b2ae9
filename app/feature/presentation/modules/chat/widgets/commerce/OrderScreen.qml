import QtQuick
import Pelnari.Chat

// The order picker: the order search over the active buyer's orders.
CommercePicker {
    id: screen
    objectName: "orderScreen"

    // A phone card staged its order.
    signal orderStaged()

    searchName: "searchOrderField"
    kind: 0
    hint: qsTrId("commerce_search_orders")

    OrderList {
        anchors.fill: parent
        onOrderStaged: screen.orderStaged()
    }
}
