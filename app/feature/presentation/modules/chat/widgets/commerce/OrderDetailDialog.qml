import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The order detail over the window: a dialog 52 % of the window wide, or on phones a sheet
// that opens at 60 % of the height and drags up to 90 %.
OrderPopup {
    id: dialog
    objectName: "orderDetailDialog"

    dialogWidth: LayoutScale.windowWidth * 0.52
    sheetStart: 0.6
    sheetMost: 0.9

    OrderDetailView {
        width: parent.width
        height: dialog.sheet ? parent.height : implicitHeight
        buyerId: dialog.buyerId
        orderId: dialog.orderId
        storeId: dialog.storeId
        sheet: dialog.sheet
        onCloseRequested: dialog.close()
    }
}
