import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The voucher picker: the voucher search (not on Shopee), the status chips and the vouchers.
CommercePicker {
    id: screen
    objectName: "voucherScreen"

    // A phone coupon staged its voucher.
    signal voucherStaged()

    searchName: "searchVoucherField"
    kind: 2
    hint: qsTrId("commerce_search_vouchers")
    bodyTopMargin: screen.searchShown ? Scaled.h(8) : 0

    QuickFilterVoucherField {
        id: chips
        anchors.top: parent.top
        anchors.left: parent.left
        search: screen.search
    }
    VoucherList {
        anchors.top: chips.bottom
        anchors.topMargin: Scaled.h(12)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onVoucherStaged: screen.voucherStaged()
    }
}
