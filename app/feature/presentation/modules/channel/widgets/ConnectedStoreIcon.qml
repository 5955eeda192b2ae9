import QtQuick
import Pelnari.Core

// The marketplace icon of a store's connected store, `size` square and drawn sharp; it takes
// no room without an icon.
Image {
    id: icon

    property string asset: ""
    property real size: Scaled.r(24)

    anchors.verticalCenter: parent.verticalCenter
    width: icon.asset !== "" ? icon.size : 0
    height: icon.size
    fillMode: Image.PreserveAspectFit
    sourceSize.width: 2 * icon.size
    source: icon.asset !== "" ? ImagesPath.url(icon.asset) : ""
}
