import QtQuick
import Pelnari.Core

// The product's logo over a greeting or an introduction, centred in its column.
Image {
    anchors.horizontalCenter: parent.horizontalCenter
    width: Scaled.w(176)
    height: Scaled.h(58)
    fillMode: Image.PreserveAspectFit
    sourceSize.width: width * 2
    source: ImagesPath.url(ImagesPath.imagePelnariChat)
}
