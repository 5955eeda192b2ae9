import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The staged products or orders above the composer, each removable; nothing while neither is
// the pending attachment.
Column {
    id: attached
    objectName: "attachmentAttached"

    StagedItems { id: staged }

    StagedStrip {
        objectName: "productSelected"
        width: parent.width
        kind: 0
        cards: staged.products
        picture: Scaled.r(46)
        cardWidth: staged.productCardWidth(LayoutScale.windowWidth, LayoutScale.isMobile)
        onRemoved: (index) => staged.removeProduct(index)
    }
    StagedStrip {
        objectName: "orderSelected"
        width: parent.width
        kind: 1
        cards: staged.orders
        picture: Scaled.r(42)
        cardWidth: staged.orderCardWidth(LayoutScale.windowWidth, LayoutScale.isMobile)
        onRemoved: (index) => staged.removeOrder(index)
    }
}
