import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The product picker: the product search over the store's products.
Item {
    id: screen
    objectName: "productScreen"

    CommerceSearchField {
        id: searchField
        objectName: "searchProductField"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(12)
        kind: 1
        hint: qsTrId("commerce_search_products")
    }
    ProductList {
        anchors.top: searchField.bottom
        anchors.topMargin: Scaled.h(12)
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(12)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(4)
        anchors.bottom: parent.bottom
    }
}
