import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The square picture of a product or an order message, framed by a thin line.
CustomImage {
    width: Scaled.r(64)
    height: Scaled.r(64)

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: AppTheme.colors.dividerColor
    }
}
