import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A number in violet, centred in its row's height, that lists `items` ({image, text}) in a
// tooltip.
CustomToolTip {
    property alias text: count.text
    property alias countName: count.objectName

    anchors.verticalCenter: parent.verticalCenter

    CustomText {
        id: count
        color: AppTheme.palette.accent
        fontSize: Scaled.sp(13)
    }
}
