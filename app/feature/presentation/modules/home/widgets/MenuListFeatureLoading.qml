import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The module list's skeleton: four rows of a square and a bar.
Column {
    spacing: Scaled.h(12)
    Repeater {
        model: 4
        Row {
            width: parent ? parent.width : 0
            height: Scaled.h(50)
            spacing: Scaled.w(20)
            CustomShimmer {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(26)
                height: width
                radius: Scaled.r(8)
            }
            CustomShimmer {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Scaled.r(26) - Scaled.w(20)
                height: Scaled.h(24)
            }
        }
    }
}
