import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A row's or a bar's bare icon button: an 18 px icon on a clear 32 px square.
SquareIconButton {
    width: Scaled.r(32)
    height: Scaled.r(32)
    radius: Scaled.r(8)
    color: "transparent"
    iconSize: Scaled.r(18)
}
