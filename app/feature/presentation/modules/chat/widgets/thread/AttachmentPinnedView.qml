import QtQuick
import Pelnari.Chat

// The one asked-about banner of the open conversation: the product, else the order, else the
// reason it could not be loaded; nothing otherwise. A banner made anew starts open.
Item {
    id: view
    objectName: "attachmentPinnedView"

    readonly property attachmentPinnedState pinned: AttachmentPinnedCubit.state
    readonly property int kind: pinned.failed ? 3
                              : !pinned.hasData ? 0
                              : pinned.product !== null ? 1
                              : pinned.order !== null ? 2 : 0

    visible: kind !== 0
    implicitHeight: visible && banner.item ? (banner.item as Item).implicitHeight : 0

    Loader {
        id: banner
        anchors.fill: parent
        active: view.kind !== 0
        sourceComponent: view.kind === 1 ? productBanner : view.kind === 2 ? orderBanner : errorBanner
    }
    Component {
        id: productBanner
        ProductPinned { product: AttachmentPinnedCubit.state.product }
    }
    Component {
        id: orderBanner
        OrderPinned { order: AttachmentPinnedCubit.state.order }
    }
    Component {
        id: errorBanner
        AttachmentPinnedErrorContent { message: AttachmentPinnedCubit.state.message }
    }
}
