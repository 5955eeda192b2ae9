import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A sticker, shown whole without a bubble; our placeholder picture when it has no web address.
CustomImage {
    id: sticker
    objectName: "messageAttachmentSticker"

    // The row's attachment (AttachmentContent).
    required property var content

    implicitWidth: LayoutScale.isMobile ? Scaled.r(100) : Scaled.r(120)
    implicitHeight: implicitWidth
    fillMode: Image.PreserveAspectFit
    source: content.stickerUrl !== "" ? content.stickerUrl
                                      : ImagesPath.url("assets/svg/akar-icons_image.svg")
    tintColor: AppTheme.colors.hintColor
}
