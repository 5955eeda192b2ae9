import QtQuick
import Pelnari.Widgets

// A picture, recoloured to one colour (source-in) when a tint is given. Tints apply to our
// assets and local files; a network picture is drawn as it is.
Image {
    property url picture
    property color tint: "transparent"

    source: ImageKind.tinted(picture, tint)
    fillMode: Image.PreserveAspectFit
    sourceSize.width: Math.max(1, Math.ceil(width * Screen.devicePixelRatio))
    sourceSize.height: Math.max(1, Math.ceil(height * Screen.devicePixelRatio))
    smooth: true
}
