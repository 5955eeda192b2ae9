import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitGallery

// Content states: empty, error with reload, loading, the list footers and the skeletons.
GalleryPage {
    id: page
    property int reloads: 0
    readonly property int perRow: LayoutScale.isMobile ? 2 : 4
    readonly property real cell: (width - (perRow - 1) * Scaled.w(16) - 2 * Scaled.w(24)) / perRow
    readonly property real cellHeight: (height - 2 * Scaled.w(24)) / (4 / perRow) - Scaled.h(16)

    Flow {
        spacing: Scaled.w(16)
        width: parent.width

        AppContentEmpty {
            objectName: "contentEmpty"
            width: page.cell; height: page.cellHeight
            image: ImagesPath.url("assets/svg/empty_chat.svg")
            imageWidth: Scaled.r(120); imageHeight: Scaled.r(120)
            text: qsTrId("conversation_list_empty")
        }
        AppContentError {
            objectName: "contentError"
            width: page.cell; height: page.cellHeight
            image: ImagesPath.url("assets/svg/no_product.svg")
            imageWidth: Scaled.r(120); imageHeight: Scaled.r(120)
            enableReload: true
            onReload: page.reloads++
        }
        Column {
            width: page.cell
            spacing: Scaled.h(12)
            AppLoading { width: parent.width; height: Scaled.h(80) }
            FooterLoading { objectName: "footerUnknown"; width: parent.width }
            FooterLoading { objectName: "footerNoMore"; width: parent.width
                            footerState: FooterLoading.NoMore }
            CustomFooterLoading { width: parent.width }
            CustomShimmer { width: parent.width; height: Scaled.h(20) }
            CustomShimmer { width: parent.width * 0.6; height: Scaled.h(20) }
        }
        Rectangle {
            width: page.cell; height: page.cellHeight
            color: AppTheme.components.dialogBackground
            MessageShimmer { anchors.fill: parent }
        }
    }
}
