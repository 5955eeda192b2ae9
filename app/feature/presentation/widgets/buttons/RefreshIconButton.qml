import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Refresh: a 36-unit square in the input look holding the refresh icon.
SquareIconButton {
    width: Scaled.r(36)
    height: width
    radius: 8
    color: AppTheme.components.inputFill
    border.color: AppTheme.components.inputBorder.a > 0 ? AppTheme.components.inputBorder : AppTheme.palette.plainGrey
    border.width: AppTheme.dark ? 0.3 : 1
    icon: ImagesPath.url("assets/images/ic_refresh.svg")
    tint: AppTheme.colors.iconColor
    iconSize: Scaled.r(20)
}
