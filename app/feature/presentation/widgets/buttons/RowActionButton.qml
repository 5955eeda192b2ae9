import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A row's small action: a round icon on a light disc in the phone layout, the icon in a small
// box otherwise. The body of the delete and edit buttons.
SquareIconButton {
    readonly property bool mobile: LayoutScale.isMobile
    property real mobileIconSize: Scaled.r(14)

    width: mobile ? Scaled.r(32) : Scaled.r(30)
    height: width
    radius: mobile ? width / 2 : Scaled.r(6)
    color: mobile ? AppTheme.colors.onPrimary : "transparent"
    iconSize: mobile ? mobileIconSize : width - 2 * Scaled.r(6)
}
