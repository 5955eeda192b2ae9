import QtQuick
import Pelnari.Core
import Pelnari.Chat

// What waits above the composer for the next reply: a quick reply's picture, or the staged
// products or orders, each removable; nothing while none of them is the pending attachment.
Column {
    id: attached
    objectName: "attachmentAttached"

    StagedItems { id: staged }
    readonly property var stagedImage: MessageActivityCubit.state.attachment === 2
                                       ? MessageActivityCubit.state.image : null

    ImageMessageAttached {
        visible: typeof attached.stagedImage === "string" && attached.stagedImage !== ""
        width: parent.width
        image: visible ? attached.stagedImage : ""
    }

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
