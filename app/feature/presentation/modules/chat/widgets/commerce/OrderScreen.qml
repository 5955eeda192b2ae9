import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The order picker: the order search over the active buyer's orders.
Item {
    id: screen
    objectName: "orderScreen"

    // A phone card staged its order.
    signal orderStaged()

    CommerceSearchField {
        id: searchField
        objectName: "searchOrderField"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(12)
        kind: 0
        hint: qsTrId("commerce_search_orders")
    }
    OrderList {
        anchors.top: searchField.bottom
        anchors.topMargin: Scaled.h(12)
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(12)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(4)
        anchors.bottom: parent.bottom
        onOrderStaged: screen.orderStaged()
    }
}
