import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A picker as a page of the phone conversation screen: a title bar with a way back over the
// order, product or voucher picker (`kind` 0, 1 or 2); from 600 pixels the desktop picker
// alone. The caller makes it a child of its conversation screen, whose conversation, composer
// activity and sender it uses, and pushes it; `finished(true)` once items were staged (an
// order or a voucher by its card, products by Send), `finished(false)` after the back arrow,
// which drops what was staged. The list holder is the page's own.
Item {
    id: page
    objectName: "commercePage"

    property int kind: 0
    property bool done: false

    signal finished(bool staged)

    function finish(staged) {
        if (done)
            return
        done = true
        if (!staged)
            MessageActivityCubit.reset()
        finished(staged)
    }

    LazyHolder { type: "OrdersCubit"; OrdersCubit { objectName: "pageOrdersHolder" } }
    LazyHolder { type: "ProductsCubit"; ProductsCubit { objectName: "pageProductsHolder" } }
    LazyHolder { type: "VouchersCubit"; VouchersCubit { objectName: "pageVouchersHolder" } }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.scaffoldBackgroundColor
    }
    Item {
        id: bar
        objectName: "commercePageBar"
        width: parent.width
        height: LayoutScale.isMobile ? Scaled.h(52) : 0
        visible: LayoutScale.isMobile

        KitGlyph {
            id: back
            objectName: "commercePageBack"
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            kind: KitGlyph.Back
            size: Scaled.r(24)
            color: AppTheme.colors.iconColor
            TapHandler { onTapped: page.finish(false) }
        }
        CustomText {
            objectName: "commercePageTitle"
            anchors.left: back.right
            anchors.leftMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: page.kind === 0 ? qsTrId("commerce_send_orders")
                : page.kind === 1 ? qsTrId("commerce_send_products") : qsTrId("commerce_send_vouchers")
            fontSize: Scaled.sp(16)
            font.weight: Font.DemiBold
        }
        CustomDivider { anchors.bottom: parent.bottom; width: parent.width; bottomMargin: 0 }
    }
    Loader {
        id: picker
        anchors.top: bar.bottom
        anchors.topMargin: Scaled.h(8)
        anchors.bottom: sendBar.top
        width: parent.width
        sourceComponent: page.kind === 0 ? orders : page.kind === 1 ? products : vouchers
    }
    // Products go back with Send once at least one is staged.
    Item {
        id: sendBar
        objectName: "commercePageSendBar"
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property bool shown: LayoutScale.isMobile && page.kind === 1
                                      && MessageActivityCubit.state.products.length > 0
        height: shown ? Scaled.h(64) : 0
        visible: shown
        CustomButton {
            objectName: "commercePageSend"
            anchors.fill: parent
            anchors.margins: Scaled.w(12)
            title: qsTrId("composer_send")
            onTap: page.finish(true)
        }
    }
    Connections {
        target: picker.item
        ignoreUnknownSignals: true
        function onOrderStaged() { page.finish(true) }
        function onVoucherStaged() { page.finish(true) }
    }
    Component { id: orders; OrderScreen {} }
    Component { id: products; ProductScreen {} }
    Component { id: vouchers; VoucherScreen {} }
}
