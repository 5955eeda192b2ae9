import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Delete: a round tinted icon in the phone layout, the red icon in a small box otherwise.
SquareIconButton {
    readonly property bool mobile: LayoutScale.isMobile

    width: mobile ? Scaled.r(32) : Scaled.r(30)
    height: width
    radius: mobile ? width / 2 : Scaled.r(6)
    color: mobile ? AppTheme.colors.onPrimary : "transparent"
    icon: ImagesPath.url(mobile ? "assets/svg/ic_delete_acion.svg" : "assets/svg/ic_delete_red.svg")
    tint: mobile ? AppTheme.colors.iconColor : "transparent"
    iconSize: mobile ? Scaled.r(14) : width - 2 * Scaled.r(6)
}
