pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Three shimmering agent cards while the first page loads.
Column {
    id: loading
    objectName: "agentsLoading"
    spacing: Scaled.h(12)

    Repeater {
        model: 3
        Rectangle {
            width: loading.width
            height: Scaled.h(96)
            radius: Scaled.r(12)
            color: AppTheme.colors.cardColor
            Row {
                x: Scaled.w(12); y: Scaled.h(12)
                spacing: Scaled.w(10)
                CustomShimmer { width: Scaled.r(33); height: width; radius: width / 2 }
                Column {
                    spacing: Scaled.h(6)
                    CustomShimmer { width: loading.width * 0.3; height: Scaled.h(14) }
                    CustomShimmer { width: loading.width * 0.5; height: Scaled.h(12) }
                }
            }
            CustomShimmer { x: Scaled.w(12); y: Scaled.h(62); width: Scaled.w(100); height: Scaled.h(20) }
            Row {
                anchors.right: parent.right; anchors.rightMargin: Scaled.w(12)
                y: Scaled.h(56)
                spacing: Scaled.w(8)
                CustomShimmer { width: Scaled.r(30); height: width; radius: width / 2 }
                CustomShimmer { width: Scaled.r(30); height: width; radius: width / 2 }
            }
        }
    }
}
