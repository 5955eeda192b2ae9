import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Delete: a round tinted icon in the phone layout, the red icon in a small box otherwise.
RowActionButton {
    icon: ImagesPath.url(mobile ? "assets/svg/ic_delete_acion.svg" : "assets/svg/ic_delete_red.svg")
    tint: mobile ? AppTheme.colors.iconColor : "transparent"
}
