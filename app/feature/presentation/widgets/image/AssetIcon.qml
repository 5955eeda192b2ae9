import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One of the app's picture assets as a square icon `size` wide, tinted when `tint` is given.
TintedImage {
    id: icon

    // The asset's path, e.g. "assets/svg/ic_close.svg".
    required property string asset
    property real size: Scaled.r(16)

    width: icon.size
    height: icon.size
    picture: ImagesPath.url(icon.asset)
}
