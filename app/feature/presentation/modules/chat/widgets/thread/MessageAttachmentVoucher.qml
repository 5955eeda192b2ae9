pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A voucher message as a coupon: the marketplace's icon on the stub, then the discount, title,
// code and validity. An incomplete voucher puts "Voucher Code" before whatever code it has.
Item {
    id: coupon
    objectName: "messageAttachmentVoucher"

    // The row's attachment (AttachmentContent).
    required property var content
    property real maxWidth: Scaled.w(300)
    // The open conversation's marketplace (-1 without one).
    property real channelId: -1

    readonly property string icon: ImageKind.channelIcon(channelId)
    readonly property string discount: content.voucherAmount !== "" ? content.voucherAmount
        : content.voucherPercentage !== ""
          ? qsTrId("voucher_discount_percentage_off").arg(content.voucherPercentage) : ""
    readonly property real stubWidth: Scaled.w(64)
    readonly property real notch: Scaled.r(7)
    readonly property color fill: AppTheme.colors.cardColor

    implicitWidth: Math.min(maxWidth, Scaled.w(280))
    implicitHeight: LayoutScale.isMobile ? Scaled.h(76) : Scaled.h(90)

    Rectangle {
        anchors.fill: parent
        radius: Scaled.r(8)
        color: coupon.fill
        border.color: AppTheme.colors.dividerColor
    }
    // The notches where stub and body meet.
    Repeater {
        model: 2
        delegate: Rectangle {
            required property int index
            x: coupon.stubWidth - coupon.notch
            y: index === 0 ? -coupon.notch : coupon.height - coupon.notch
            width: 2 * coupon.notch
            height: 2 * coupon.notch
            radius: coupon.notch
            color: ColorConstants.bubbleUserMessage
        }
    }
    Image {
        objectName: "messageVoucherIcon"
        visible: coupon.icon !== ""
        x: (coupon.stubWidth - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(32)
        height: Scaled.r(32)
        fillMode: Image.PreserveAspectFit
        source: coupon.icon !== "" ? ImagesPath.url(coupon.icon) : ""
    }
    // The dotted line on the stub's body side.
    Column {
        x: coupon.stubWidth
        y: coupon.notch + Scaled.h(2)
        spacing: Scaled.h(3)
        Repeater {
            model: Math.max(0, Math.floor((coupon.height - 2 * coupon.notch) / Scaled.h(6)))
            delegate: Rectangle {
                width: 1
                height: Scaled.h(3)
                color: AppTheme.colors.dividerColor
            }
        }
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: coupon.stubWidth + Scaled.w(10)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(10)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(1)

        CustomText {
            objectName: "messageVoucherDiscount"
            visible: text !== ""
            width: parent.width
            maxLines: 1
            text: coupon.discount
            fontSize: Scaled.sp(13)
            font.bold: true
            color: AppTheme.colors.primary
        }
        CustomText {
            objectName: "messageVoucherTitle"
            visible: text !== ""
            width: parent.width
            maxLines: 1
            text: coupon.content.voucherTitle
            fontSize: Scaled.sp(11)
        }
        CustomText {
            objectName: "messageVoucherCaption"
            visible: !coupon.content.voucherComplete
            width: parent.width
            maxLines: 1
            text: qsTrId("thread_voucher_code")
            fontSize: Scaled.sp(11)
        }
        TextEdit {
            objectName: "messageVoucherCode"
            visible: text !== ""
            width: parent.width
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: coupon.content.voucherCode
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
            font.bold: true
            color: AppTheme.textTheme.bodyMedium.color
        }
        CustomText {
            objectName: "messageVoucherValidity"
            visible: coupon.content.validFrom !== ""
            width: parent.width
            maxLines: 2
            wrapMode: Text.Wrap
            fontSize: Scaled.sp(10)
            color: AppTheme.palette.mutedGrey
            text: qsTrId("voucher_valid_from") + " " + coupon.content.validFrom + " "
                  + qsTrId("voucher_valid_until") + " " + coupon.content.validUntil
        }
    }
}
