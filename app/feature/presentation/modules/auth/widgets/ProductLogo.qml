import QtQuick
import Pelnari.Core

// The product logo of the current theme, 4:1.
Image {
    width: Scaled.w(240)
    height: width / 4
    fillMode: Image.PreserveAspectFit
    sourceSize.width: width
    source: ImagesPath.url(ImagesPath.imagePelnariChat)
}
