pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The order's item lines as the backend gives them: product (picture, name and code,
// variant), quantity, price, discount and line total; nothing is computed here. On phones the
// table scrolls sideways.
Flickable {
    id: table
    objectName: "orderProductItems"

    property var rows: []

    readonly property bool phone: LayoutScale.isMobile
    // Wide: the product cell takes 300 to 400 units and the numbers share what is left, at
    // most 100 units each, so the table fits the detail without scrolling.
    readonly property real productWidth: phone ? Scaled.w(150) : Math.max(Scaled.w(300),
                                         Math.min(Scaled.w(400), width - 4 * numberWidth))
    readonly property real numberWidth: phone ? Scaled.w(100)
                                              : Math.min(Scaled.w(100), Math.max(Scaled.w(56),
                                                         (width - Scaled.w(300)) / 4))
    readonly property real picture: phone ? Scaled.r(30) : Scaled.r(36)

    implicitHeight: column.implicitHeight
    contentWidth: column.width
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    interactive: phone
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.horizontal: CustomScrollbar { visible: table.phone }

    Column {
        id: column
        width: table.productWidth + 4 * table.numberWidth

        Row {
            objectName: "orderItemsHeader"
            height: Scaled.h(32)
            Repeater {
                model: [qsTrId("commerce_item_product"), qsTrId("commerce_item_qty"),
                        qsTrId("commerce_item_price"), qsTrId("commerce_item_discount"),
                        qsTrId("commerce_total")]
                CustomText {
                    required property string modelData
                    required property int index
                    width: index === 0 ? table.productWidth : table.numberWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    fontSize: Scaled.sp(12)
                    font.weight: Font.Bold
                }
            }
        }
        Repeater {
            model: table.rows
            Item {
                id: line
                required property var modelData
                required property int index
                objectName: "orderItemLine" + index
                width: column.width
                height: Math.max(product.implicitHeight, table.picture) + Scaled.h(12)

                Row {
                    id: product
                    width: table.productWidth
                    y: Scaled.h(6)
                    spacing: Scaled.w(8)
                    readonly property real implicitHeight: Math.max(table.picture, texts.implicitHeight)
                    FramedPicture {
                        width: table.picture
                        height: width
                        radius: Scaled.r(4)
                        picture: line.modelData.thumbnail
                    }
                    Column {
                        id: texts
                        width: table.productWidth - table.picture - Scaled.w(16)
                        Text {
                            objectName: "orderItemName"
                            width: parent.width
                            textFormat: Text.PlainText
                            text: line.modelData.name
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: table.phone ? 3 : 2147483647
                            color: AppTheme.textTheme.bodyMedium.color
                            font.family: AppTheme.fontFamily
                            font.pixelSize: Scaled.sp(12)
                        }
                        Text {
                            objectName: "orderItemVariant"
                            visible: line.modelData.variant !== ""
                            width: parent.width
                            textFormat: Text.StyledText
                            text: qsTrId("commerce_item_variant") + " : <b>"
                                  + CommerceView.escaped(line.modelData.variant) + "</b>"
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: table.phone ? 2 : 2147483647
                            color: AppTheme.colors.hintColor
                            font.family: AppTheme.fontFamily
                            font.pixelSize: Scaled.sp(11)
                        }
                    }
                }
                Repeater {
                    model: [line.modelData.quantity, line.modelData.price, line.modelData.discount,
                            line.modelData.total]
                    CustomText {
                        required property string modelData
                        required property int index
                        objectName: "orderItemCell" + index
                        x: table.productWidth + index * table.numberWidth
                        y: Scaled.h(6)
                        width: table.numberWidth - Scaled.w(4)
                        text: modelData
                        wrapMode: Text.WrapAnywhere
                        maxLines: 2
                        fontSize: Scaled.sp(12)
                    }
                }
            }
        }
    }
}
