import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Shimmering rows while the first page of tags loads.
Column {
    topPadding: Scaled.h(10)
    spacing: Scaled.h(14)

    Repeater {
        model: 6
        Row {
            x: Scaled.w(16)
            spacing: Scaled.w(10)
            CustomShimmer { width: Scaled.r(18); height: width; radius: width / 2 }
            CustomShimmer { width: Scaled.w(36); height: Scaled.h(16) }
            CustomShimmer { width: Scaled.w(120); height: Scaled.h(16) }
        }
    }
}
