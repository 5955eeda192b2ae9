import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The cross that closes a panel, a sheet or a page: a bare icon button, 32 px square unless
// sized otherwise; `tint` colours the cross (its own colours by default).
SquareIconButton {
    width: Scaled.r(32)
    height: width
    radius: Scaled.r(8)
    color: "transparent"
    iconSize: Scaled.r(18)
    icon: ImagesPath.url("assets/svg/ic_close.svg")
}
