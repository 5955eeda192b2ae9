import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Edit: a round icon in the phone layout, a small box otherwise; tinted for the theme.
RowActionButton {
    mobileIconSize: Scaled.r(16)
    icon: ImagesPath.url("assets/svg/ic_edit_black.svg")
    tint: AppTheme.colors.iconColor
}
