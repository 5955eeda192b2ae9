import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The commerce panel in the desktop inbox's right column. Its order, product and voucher
// holders are made when first used and shared by every page of the panel, across changes of
// the active conversation; they go with the panel. Nothing shows below 600 pixels.
Item {
    id: page
    objectName: "attachmentPageContent"

    LazyHolder { type: "OrdersCubit"; OrdersCubit { objectName: "ordersHolder" } }
    LazyHolder { type: "ProductsCubit"; ProductsCubit { objectName: "productsHolder" } }
    LazyHolder { type: "VouchersCubit"; VouchersCubit { objectName: "vouchersHolder" } }

    Responsive {
        anchors.fill: parent
        tablet: Component { AttachmentScreen {} }
    }
}
