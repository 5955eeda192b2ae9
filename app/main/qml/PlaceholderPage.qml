import QtQuick
import Pelnari.Core

// The first page until the splash screen takes its place: the product logo, centred.
Item {
    objectName: "placeholderPage"

    Image {
        objectName: "productLogo"
        anchors.centerIn: parent
        width: Scaled.w(240)
        height: width / 4
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        source: ImagesPath.url(ImagesPath.imagePelnariChat)
    }
}
