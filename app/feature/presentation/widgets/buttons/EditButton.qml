import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Edit: a round icon in the phone layout, a small box otherwise; tinted for the theme.
SquareIconButton {
    readonly property bool mobile: LayoutScale.isMobile

    width: mobile ? Scaled.r(32) : Scaled.r(30)
    height: width
    radius: mobile ? width / 2 : Scaled.r(6)
    color: mobile ? AppTheme.colors.onPrimary : "transparent"
    icon: ImagesPath.url("assets/svg/ic_edit_black.svg")
    tint: AppTheme.colors.iconColor
    iconSize: mobile ? Scaled.r(16) : width - 2 * Scaled.r(6)
}
