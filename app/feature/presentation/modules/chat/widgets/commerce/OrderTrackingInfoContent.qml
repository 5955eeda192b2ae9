pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Where one order's shipment is: its number and tracking number (both copyable), the courier,
// and the marketplace's events grouped by day, as received. It asks for the order once.
Item {
    id: content
    objectName: "orderTrackingInfoContent"

    required property real buyerId
    required property string orderId
    required property real storeId

    readonly property bool phone: LayoutScale.isMobile

    signal closeRequested()

    OrderDetailPresenter { id: presenter }
    EffectToasts { target: presenter }
    Component.onCompleted: presenter.load(buyerId, orderId, storeId)

    DialogHeader {
        id: header
        width: parent.width
        title: qsTrId("commerce_tracking_title")
        onCloseClicked: content.closeRequested()
    }
    OrderReadingSpinner {
        objectName: "trackingLoading"
        header: header
        visible: presenter.loading
    }
    AppContentError {
        objectName: "trackingFailure"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: presenter.failed
        image: ImagesPath.url("assets/svg/ic_order.svg")
        imageColor: AppTheme.palette.plainGrey
        imageWidth: Scaled.r(80)
        imageHeight: Scaled.r(80)
        fontSize: Scaled.sp(14)
        message: presenter.message
    }

    component HeadValue: Column {
        id: value
        property string label: ""
        property string text: ""
        property bool copyable: false
        signal copy()
        spacing: Scaled.h(4)
        CustomText { text: value.label; font.weight: Font.Bold; fontSize: Scaled.sp(13) }
        Row {
            spacing: Scaled.w(6)
            CustomText {
                objectName: "trackingHeadValue"
                text: value.text !== "" ? value.text : "-"
                fontSize: Scaled.sp(13)
            }
            TintedImage {
                visible: value.copyable
                width: Scaled.r(16); height: width
                picture: ImagesPath.url("assets/svg/ic_copy.svg")
                tint: AppTheme.colors.iconColor
                TapHandler { onTapped: value.copy() }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }

    Column {
        id: body
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(16)
        visible: presenter.hasData
        spacing: Scaled.h(12)

        Grid {
            id: head
            width: parent.width
            columns: content.phone ? 2 : 3
            rowSpacing: Scaled.h(8)
            readonly property real cell: width / columns
            HeadValue {
                objectName: "trackingOrderNumber"
                width: head.cell
                label: qsTrId("commerce_order_number")
                text: presenter.detailNumber
                copyable: true
                onCopy: presenter.copyOrderNumber()
            }
            HeadValue {
                objectName: "trackingNumber"
                width: head.cell
                label: qsTrId("commerce_tracking_number")
                text: presenter.trackingNumber
                copyable: true
                onCopy: presenter.copyTracking()
            }
            HeadValue {
                width: head.cell
                label: qsTrId("commerce_courier")
                text: presenter.courier
            }
        }
        CustomDivider { width: parent.width }
        CustomText {
            objectName: "trackingEmpty"
            visible: presenter.tracking.length === 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("commerce_data_not_found")
        }
        ListView {
            objectName: "trackingEvents"
            visible: presenter.tracking.length > 0
            width: parent.width
            height: body.height - head.height - Scaled.h(40)
            clip: true
            model: presenter.tracking
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: CustomScrollbar {}
            delegate: TrackingOrderItem { width: ListView.view.width }
        }
    }
}
