import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Six placeholder rows while the first page of the list loads.
Column {
    topPadding: Scaled.h(6)
    spacing: Scaled.h(8)

    Repeater {
        model: 6
        Row {
            x: Scaled.w(12)
            spacing: Scaled.w(10)
            CustomShimmer { width: Scaled.r(46); height: width; radius: width / 2 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.h(6)
                CustomShimmer { width: Scaled.w(180); height: Scaled.h(12) }
                CustomShimmer { width: Scaled.w(240); height: Scaled.h(10) }
                CustomShimmer { width: Scaled.w(120); height: Scaled.h(10) }
            }
        }
    }
}
