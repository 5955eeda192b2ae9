import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A product's name (two lines at most), its price line in orange and its stock. A card
// without them (an order card in a shared strip) shows nothing.
Column {
    id: texts

    required property var card

    spacing: Scaled.h(2)

    CustomText {
        objectName: "productName"
        width: parent.width
        text: texts.card.name ?? ""
        wrapMode: Text.Wrap
        maxLines: 2
        fontSize: Scaled.sp(12)
        font.weight: Font.DemiBold
    }
    Row {
        objectName: "productPrice"
        width: parent.width
        CustomText {
            id: minPrice
            objectName: "productMinPrice"
            visible: text !== ""
            text: texts.card.minPrice ?? ""
            maxLines: 1
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.primary
        }
        CustomText {
            objectName: "productMaxPrice"
            width: Math.min(implicitWidth, parent.width - (minPrice.visible ? minPrice.width : 0))
            text: texts.card.maxPrice ?? ""
            maxLines: 1
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.primary
        }
    }
    CustomText {
        objectName: "productStock"
        width: parent.width
        text: texts.card.stock ?? ""
        maxLines: 1
        fontSize: Scaled.sp(11)
        font.weight: (texts.card.outOfStock ?? false) ? Font.DemiBold : Font.Normal
        color: (texts.card.outOfStock ?? false) ? AppTheme.colors.error : AppTheme.textTheme.bodyMedium.color
    }
}
