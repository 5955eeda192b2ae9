import QtQuick
import Pelnari.Chat

// The product picker: the product search over the store's products.
CommercePicker {
    id: screen
    objectName: "productScreen"

    searchName: "searchProductField"
    kind: 1
    hint: qsTrId("commerce_search_products")

    ProductList { anchors.fill: parent }
}
