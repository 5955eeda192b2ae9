import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The voucher picker: the voucher search (not on Shopee), the status chips and the vouchers.
Item {
    id: screen
    objectName: "voucherScreen"

    // A phone coupon staged its voucher.
    signal voucherStaged()

    CommerceSearchField {
        id: searchField
        objectName: "searchVoucherField"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(12)
        kind: 2
        hint: qsTrId("commerce_search_vouchers")
    }
    QuickFilterVoucherField {
        id: chips
        anchors.top: searchField.bottom
        anchors.topMargin: searchField.visible ? Scaled.h(8) : 0
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(12)
        search: searchField.search
    }
    VoucherList {
        anchors.top: chips.bottom
        anchors.topMargin: Scaled.h(12)
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(12)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(4)
        anchors.bottom: parent.bottom
        onVoucherStaged: screen.voucherStaged()
    }
}
