pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The store's products; ticked ones are staged for the composer, five at most. A small ring
// stands below the last row while more pages may come.
CommerceListFrame {
    id: list
    objectName: "productList"

    readonly property ProductListDriver products: driver as ProductListDriver

    driver: ProductListDriver { objectName: "productListDriver" }
    icon: ImagesPath.url("assets/svg/ic_product.svg")
    emptyText: qsTrId("commerce_no_products")
    kind: 1
    delegate: Component {
        ProductItem {
            objectName: "productItem" + index
            width: list.view.width - Scaled.w(8)
            selectable: list.products.selectable
            onTicked: (value) => list.products.tick(index, value)
        }
    }
    footerLoading: !list.driver.lastPage
}
