pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One voucher as a coupon: the marketplace's picture on a stub, a dotted line, and the body
// with the discount, title, code and validity, and Send at the right. Send is disabled for a
// voucher that cannot be sent and absent in a closed conversation.
Item {
    id: item

    required property int index
    required property var card
    property bool closed: false

    readonly property bool phone: LayoutScale.isMobile

    signal sendTapped()

    implicitHeight: phone ? Scaled.h(86) : Scaled.h(100)

    Rectangle {
        id: coupon
        anchors.fill: parent
        radius: Scaled.r(8)
        color: AppTheme.colors.cardColor
        border.color: AppTheme.colors.dividerColor
    }
    // The notches where stub and body part.
    Repeater {
        model: 2
        Rectangle {
            required property int index
            x: stub.width - width / 2
            y: index === 0 ? -height / 2 : item.height - height / 2
            width: Scaled.r(12); height: width
            radius: width / 2
            color: AppTheme.colors.scaffoldBackgroundColor
            border.color: AppTheme.colors.dividerColor
        }
    }
    Item {
        id: stub
        width: item.phone ? Scaled.w(80) : Scaled.w(84)
        height: parent.height
        Image {
            objectName: "voucherChannelIcon"
            anchors.centerIn: parent
            visible: item.card.icon !== ""
            width: Scaled.r(22); height: width
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            source: item.card.icon !== "" ? ImagesPath.url(item.card.icon) : ""
        }
    }
    Column {
        anchors.left: stub.right
        anchors.leftMargin: 1
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(6)
        Repeater {
            // None until the card has its height.
            model: Math.max(0, Math.floor(item.height / Scaled.h(10)) - 1)
            Rectangle { width: 1; height: Scaled.h(4); color: AppTheme.colors.dividerColor }
        }
    }
    Column {
        id: body
        anchors.left: stub.right
        anchors.leftMargin: Scaled.w(12)
        anchors.right: send.left
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(2)
        CustomText {
            objectName: "voucherDiscount"
            width: parent.width
            text: item.card.discount
            maxLines: 1
            fontSize: Scaled.sp(13)
            font.weight: Font.Bold
            color: AppTheme.colors.primaryColor
        }
        CustomText {
            objectName: "voucherTitle"
            width: parent.width
            text: item.card.title
            wrapMode: item.phone ? Text.Wrap : Text.NoWrap
            maxLines: item.phone ? 0 : 1
            fontSize: Scaled.sp(12)
        }
        TextEdit {
            objectName: "voucherCode"
            visible: item.card.code !== ""
            width: parent.width
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: item.card.code
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
            font.weight: Font.Bold
            selectionColor: AppTheme.components.selectionColor
        }
        CustomText {
            objectName: "voucherValidity"
            width: parent.width
            text: item.card.validity
            wrapMode: Text.Wrap
            maxLines: item.phone ? 0 : 2
            fontSize: Scaled.sp(10)
            color: AppTheme.colors.hintColor
        }
    }
    CustomButton {
        id: send
        objectName: "voucherSend"
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(10)
        anchors.verticalCenter: parent.verticalCenter
        visible: !item.closed
        width: item.closed ? 0 : Scaled.w(58)
        height: item.phone ? Scaled.h(22) : Scaled.h(24)
        fontSize: Scaled.sp(11)
        title: qsTrId("composer_send")
        isEnabled: item.card.enable
        ToolTip.visible: !item.card.enable && sendHover.hovered
        ToolTip.text: qsTrId("commerce_voucher_not_supported")
        HoverHandler { id: sendHover }
        onTap: if (item.card.enable) item.sendTapped()
    }
}
