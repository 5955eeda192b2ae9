import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An image message: a square cropped to fill. A buyer's opens full screen with saving; an own
// one opens without, and while it is being sent it is blurred under a turning ring.
Item {
    id: image
    objectName: "messageAttachmentImage"

    // The row's attachment (AttachmentContent).
    required property var content

    readonly property real side: !LayoutScale.isMobile ? Scaled.r(150)
                               : (!content.opposite && content.hasText) ? Scaled.w(100)
                               : LayoutScale.windowWidth * 0.45
    // A buyer's image without an address shows our own placeholder picture, not tappable.
    readonly property bool placeholder: content.opposite && content.imageUrl === ""

    implicitWidth: side
    implicitHeight: side

    BlurFilter {
        anchors.fill: parent
        isBlur: image.content.sending
        CustomImage {
            objectName: "messageImagePicture"
            width: image.width
            height: image.height
            source: image.placeholder ? ImagesPath.url("assets/svg/akar-icons_image.svg")
                                      : (image.content.imageUrl !== "" ? image.content.imageUrl : null)
            localFile: image.content.localFile
            fillMode: image.placeholder ? Image.PreserveAspectFit : Image.PreserveAspectCrop
            tintColor: AppTheme.colors.hintColor
            tapEnabled: !image.placeholder
            saveToGallery: image.content.opposite
            photoName: image.content.senderName
        }
    }
    ProgressRing {
        objectName: "messageImageSending"
        anchors.centerIn: parent
        visible: image.content.sending
        width: Scaled.r(30)
        height: Scaled.r(30)
        strokeWidth: Scaled.r(3)
        trackColor: Qt.rgba(0.894, 0.455, 0.145, 0.5)
    }
}
