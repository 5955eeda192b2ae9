import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitGallery

// Content states: empty, error with reload, loading, the list footers and the skeletons.
GalleryPage {
    id: page
    property int reloads: 0
    readonly property real cell: (width - 3 * Scaled.w(16) - 2 * Scaled.w(24)) / 4

    Row {
        spacing: Scaled.w(16)
        height: parent.height

        AppContentEmpty {
            objectName: "contentEmpty"
            width: page.cell; height: parent.height
            image: ImagesPath.url("assets/svg/empty_chat.svg")
            imageWidth: Scaled.r(120); imageHeight: Scaled.r(120)
            text: qsTrId("conversation_list_empty")
        }
        AppContentError {
            objectName: "contentError"
            width: page.cell; height: parent.height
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
            width: page.cell; height: parent.height
            color: AppTheme.components.dialogBackground
            MessageShimmer { anchors.fill: parent }
        }
    }
}
