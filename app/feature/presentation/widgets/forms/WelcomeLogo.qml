import QtQuick
import Pelnari.Core

// The product's logo over a greeting or an introduction, centred in its column unless
// `centred` is off (a bar places it itself).
Image {
    property bool centred: true

    anchors.horizontalCenter: centred ? parent.horizontalCenter : undefined
    width: Scaled.w(176)
    height: Scaled.h(58)
    fillMode: Image.PreserveAspectFit
    sourceSize.width: width * 2
    source: ImagesPath.url(ImagesPath.imagePelnariChat)
}
