import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The product logo of the current theme, 4:1. Read through the kit's picture provider, which
// loads only the SVG image plugin: it is the first picture of every start.
Image {
    width: Scaled.w(240)
    height: width / 4
    fillMode: Image.PreserveAspectFit
    sourceSize.width: width
    source: ImageKind.untinted(ImagesPath.url(ImagesPath.imagePelnariChat))
}
