pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The store's vouchers on its marketplace, as coupons. On wide windows Send sends a voucher at
// once; on phones it stages it for the conversation screen.
CommerceListFrame {
    id: list
    objectName: "voucherList"

    readonly property VoucherListDriver vouchers: driver as VoucherListDriver

    // A phone coupon staged its voucher.
    signal voucherStaged()

    driver: VoucherListDriver { objectName: "voucherListDriver" }
    icon: ImagesPath.url("assets/svg/ic_voucher.svg")
    emptyText: qsTrId("commerce_no_vouchers")
    kind: 2
    delegate: Component {
        VoucherItem {
            objectName: "voucherItem" + index
            width: list.view.width - Scaled.w(8)
            closed: list.driver.closed
            onSendTapped: {
                if (!LayoutScale.isMobile)
                    list.vouchers.send(index)
                else if (list.vouchers.stage(index))
                    list.voucherStaged()
            }
        }
    }
}
