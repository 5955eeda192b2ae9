import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The product the buyer asks about: its name and price line; a tap opens its web page.
PinnedBannerFrame {
    id: banner
    objectName: "productPinned"

    required property var product

    title: qsTrId("thread_pinned_product_title")

    PinnedItemBody {
        objectName: "productPinnedBody"
        width: parent.width
        picture: (shown.product.image ?? "") !== "" ? shown.product.image : null
        firstLine: shown.product.name ?? "-"
        firstLineMaxLines: LayoutScale.isMobile ? 1 : 2
        onTapped: shown.openProduct()

        PinnedItem { id: shown }
        EffectToasts { target: shown }

        Row {
            objectName: "productPinnedPrice"
            width: parent.width
            CustomText {
                visible: text !== ""
                text: (shown.product.minPrice ?? "") + (shown.product.maxPrice ?? "")
                      + (shown.product.price ?? "")
                maxLines: 1
                fontSize: Scaled.sp(11)
                color: AppTheme.colors.primaryColor
            }
        }
    }
}
