import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One picture: an http(s) address or one of our assets from `source`, or a local file that
// our own pickers set as `localFile`. A source text is never read from disk. Vector pictures
// take `tintColor`; nothing to show, or a network picture on its way, draws the placeholder.
// With `tapEnabled`, a tap opens the photo viewer (save offered for network pictures when
// `saveToGallery` is set).
Item {
    id: image

    property var source: null
    property string localFile: ""
    property int fillMode: Image.PreserveAspectCrop
    property color tintColor: "transparent"
    property bool tapEnabled: false
    property bool saveToGallery: false
    property string photoName: ""

    readonly property int sourceKind: ImageKind.source(source, localFile)
    readonly property int imageType: ImageKind.type(source, localFile)
    readonly property url pictureUrl: ImageKind.url(source, localFile)
    readonly property bool ready: picture.status === Image.Ready
    readonly property bool failed: picture.status === Image.Error

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    TintedImage {
        id: picture
        objectName: "customImagePicture"
        anchors.fill: parent
        picture: image.pictureUrl
        fillMode: image.fillMode
        asynchronous: image.sourceKind === ImageKind.Network
        tint: image.imageType === ImageKind.Svg ? image.tintColor : "transparent"
        visible: image.ready
    }

    ImageStandIn {
        objectName: "customImageStandIn"
        anchors.fill: parent
        visible: image.imageType === ImageKind.NoImage
                 || (!image.ready && !image.failed)
    }

    // A network photo that failed: a red box; an asset or file that failed: the glyph alone.
    Rectangle {
        id: failure
        objectName: "customImageError"
        readonly property bool redBox: image.sourceKind === ImageKind.Network
                                       && image.imageType === ImageKind.Image
        anchors.fill: parent
        visible: image.failed
        color: redBox ? AppTheme.colors.error : "transparent"
        KitGlyph {
            anchors.centerIn: parent
            kind: KitGlyph.Warning
            size: Math.min(Scaled.r(24), parent.width * 0.6, parent.height * 0.6)
            color: failure.redBox ? AppTheme.palette.onFill : AppTheme.colors.error
        }
    }

    // A disabled item takes no pointer events at all: a picture inside a button (an avatar
    // that opens a menu) must leave the press to the button.
    Item {
        anchors.fill: parent
        enabled: image.tapEnabled
        TapHandler {
            onTapped: if (ImageKind.viewable(image.source, image.localFile)) image.openViewer()
        }
    }

    Component {
        id: viewerPage
        CustomPhotoPage {
            objectName: "customPhotoPage"
            onClosed: destroy()
            Component.onCompleted: open()
        }
    }

    // Opens the photo viewer on this picture; saving is offered for network pictures only.
    function openViewer() {
        const network = sourceKind === ImageKind.Network
        viewerPage.createObject(image, {
            pictureUrl: pictureUrl,
            saveToGallery: saveToGallery && network,
            downloadUrl: network ? String(source) : "",
            photoName: photoName
        })
    }
}
