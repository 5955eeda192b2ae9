import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A picture centred on a rounded square (round with `radius: width / 2`): a small button's
// face or a logo's frame. A tap is the user's to add (a TapHandler or a MouseArea inside).
Rectangle {
    id: tile

    required property url picture
    property color tint: "transparent"
    property real pictureSize: Scaled.r(16)

    width: Scaled.r(32)
    height: width
    radius: Scaled.r(8)

    TintedImage {
        anchors.centerIn: parent
        width: tile.pictureSize
        height: width
        picture: tile.picture
        tint: tile.tint
    }
}
