pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// One order in full: number, date, items, totals, payment, courier, tracking number and note,
// the cancelled status where it applies, the status history and the item lines. It asks for
// the order once when shown; the layout follows the window's width.
Item {
    id: view
    objectName: "orderDetailView"

    required property real buyerId
    required property string orderId
    required property real storeId
    property bool sheet: false

    readonly property bool phone: LayoutScale.isMobile
    property bool itemsShown: false

    signal closeRequested()

    implicitHeight: header.height + (presenter.hasData ? (phone ? phoneBody.contentHeight
                                                                : wideBody.implicitHeight)
                                                       : LayoutScale.windowHeight * 0.4)

    OrderDetailPresenter { id: presenter }
    Component.onCompleted: presenter.load(buyerId, orderId, storeId)

    DialogHeader {
        id: header
        objectName: "orderDetailHeader"
        width: parent.width
        title: qsTrId("commerce_order_detail")
        onCloseClicked: view.closeRequested()
    }

    OrderReadingSpinner {
        objectName: "orderDetailLoading"
        header: header
        visible: presenter.loading
    }
    Column {
        objectName: "orderDetailFailure"
        anchors.centerIn: parent
        width: parent.width - Scaled.w(32)
        visible: presenter.failed
        spacing: Scaled.h(4)
        TintedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Scaled.r(50); height: width
            picture: ImagesPath.url("assets/svg/ic_order.svg")
            tint: AppTheme.palette.plainGrey
        }
        CustomText {
            objectName: "orderDetailFailureText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: presenter.message
            color: AppTheme.palette.plainGrey
        }
    }

    // A labelled value of the info block: `info[modelData.key]`.
    component InfoField: OrderDetailField {
        required property var modelData
        property var info: ({})
        objectName: modelData.name ?? ""
        label: modelData.label
        value: info[modelData.key] ?? ""
    }

    component InfoBlock: Column {
        id: block
        property var info: ({})
        spacing: Scaled.h(6)
        Repeater {
            model: [
                { name: "orderDetailNumber", label: qsTrId("commerce_order_number"), key: "number" },
                { label: qsTrId("commerce_detail_order_date"), key: "date" },
                { label: qsTrId("commerce_total_item"), key: "quantity" }
            ]
            InfoField { width: block.width; info: block.info }
        }
        Row {
            objectName: "orderDetailTotal"
            width: parent.width
            spacing: Scaled.w(8)
            CustomText {
                width: LayoutScale.isMobile ? Scaled.w(80) : Scaled.w(120)
                text: qsTrId("commerce_total")
                fontSize: Scaled.sp(13)
            }
            CustomText { text: ":"; fontSize: Scaled.sp(13) }
            CustomText {
                objectName: "orderDetailGrandTotal"
                text: block.info.total ?? ""
                maxLines: 3
                fontSize: Scaled.sp(13)
                font.weight: Font.Bold
                color: AppTheme.colors.primary
            }
            CustomText {
                objectName: "orderDetailStruckTotal"
                visible: text !== ""
                text: block.info.struck ?? ""
                maxLines: 1
                fontSize: Scaled.sp(12)
                font.strikeout: true
                color: AppTheme.palette.plainGrey
            }
        }
        Repeater {
            model: [
                { label: qsTrId("commerce_payment"), key: "payment" },
                { label: qsTrId("commerce_courier"), key: "courier" },
                { label: qsTrId("commerce_resi"), key: "tracking" },
                { label: qsTrId("commerce_note"), key: "note" }
            ]
            InfoField { width: block.width; info: block.info }
        }
        OrderDetailField {
            objectName: "orderDetailCancelled"
            visible: block.info.cancelled ?? false
            width: parent.width
            label: qsTrId("view_form_status")
            value: qsTrId("order_status_cancelled")
            bold: true
            valueColor: AppTheme.colors.error
        }
    }

    // Wide: picture beside the info block, the history, and the items behind their toggle.
    Column {
        id: wideBody
        objectName: "orderDetailWide"
        anchors.top: header.bottom
        width: parent.width
        visible: presenter.hasData && !view.phone
        padding: Scaled.w(16)
        spacing: Scaled.h(12)

        Row {
            width: parent.width - 2 * parent.padding
            spacing: Scaled.w(16)
            Item {
                width: Scaled.r(100); height: width
                CustomImage {
                    anchors.fill: parent
                    visible: presenter.image !== ""
                    source: presenter.image !== "" ? presenter.image : null
                }
                Image {
                    anchors.fill: parent
                    visible: presenter.image === ""
                    fillMode: Image.PreserveAspectFit
                    source: ImagesPath.url("assets/images/icon_pelnari_bow.png")
                }
            }
            InfoBlock {
                width: parent.width - Scaled.r(100) - Scaled.w(16)
                info: presenter.info
            }
        }
        OrderHistoryList {
            width: parent.width - 2 * parent.padding
            steps: presenter.steps
        }
        Item {
            objectName: "orderDetailItemsToggle"
            width: parent.width - 2 * parent.padding
            height: Scaled.h(28)
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("commerce_detail_item")
                font.weight: Font.Bold
            }
            KitGlyph {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                kind: KitGlyph.ChevronRight
                size: Scaled.r(16)
                color: AppTheme.colors.iconColor
                rotation: view.itemsShown ? -90 : 90
            }
            TapHandler { onTapped: view.itemsShown = !view.itemsShown }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Flickable {
            objectName: "orderDetailItemArea"
            width: parent.width - 2 * parent.padding
            height: view.itemsShown ? LayoutScale.windowHeight * 0.3 : 0
            Behavior on height { NumberAnimation { duration: 300 } }
            clip: true
            contentHeight: wideItems.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: CustomScrollbar {}
            OrderProductItems {
                id: wideItems
                width: parent.width
                height: implicitHeight
                rows: presenter.items
            }
        }
    }

    // Phone: one column that scrolls, the items always shown.
    Flickable {
        id: phoneBody
        objectName: "orderDetailPhone"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: presenter.hasData && view.phone
        contentHeight: phoneColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CustomScrollbar {}
        Column {
            id: phoneColumn
            width: parent.width
            padding: Scaled.w(16)
            spacing: 0
            InfoBlock {
                width: phoneColumn.width - 2 * phoneColumn.padding
                info: presenter.info
            }
            Item { width: 1; height: Scaled.h(12) }
            OrderHistoryList {
                width: phoneColumn.width - 2 * phoneColumn.padding
                steps: presenter.steps
            }
            Item { width: 1; height: Scaled.h(8) }
            CustomText {
                text: qsTrId("commerce_detail_item")
                font.weight: Font.Bold
            }
            Item { width: 1; height: Scaled.h(12) }
            OrderProductItems {
                width: phoneColumn.width - 2 * phoneColumn.padding
                height: implicitHeight
                rows: presenter.items
            }
            Item { width: 1; height: Scaled.h(24) }
        }
    }
}
