import QtQuick
import Pelnari.Core
import Pelnari.Chat

// An order's tracking over the window: a dialog of 800 by 700 units, or on phones a sheet that
// opens at 70 % of the height and drags up to 95 %.
OrderPopup {
    id: dialog
    objectName: "orderTrackingInfoDialog"

    dialogWidth: Scaled.w(800)
    dialogHeight: Scaled.h(700)
    sheetStart: 0.7
    sheetMost: 0.95

    OrderTrackingInfoContent {
        width: parent.width
        height: parent.height
        buyerId: dialog.buyerId
        orderId: dialog.orderId
        storeId: dialog.storeId
        onCloseRequested: dialog.close()
    }
}
