import QtQuick
import Pelnari.Core

// The card under an inbox actions menu: the theme's menu colour, or the dialogs' where the
// theme has none.
Rectangle {
    radius: Scaled.r(8)
    color: AppTheme.components.popupMenuColor.a > 0 ? AppTheme.components.popupMenuColor
                                                    : AppTheme.components.dialogBackground
    border.color: AppTheme.colors.dividerColor
}
