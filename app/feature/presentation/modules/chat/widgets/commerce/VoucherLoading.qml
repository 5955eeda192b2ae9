pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Three shimmering coupons while the first page loads.
Column {
    objectName: "voucherLoading"
    spacing: Scaled.h(8)

    Repeater {
        model: 3
        Rectangle {
            width: parent.width
            height: LayoutScale.isMobile ? Scaled.h(86) : Scaled.h(100)
            radius: Scaled.r(8)
            color: "transparent"
            border.color: AppTheme.colors.dividerColor
            CustomShimmer {
                id: icon
                x: Scaled.w(30)
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(22); height: width
            }
            Column {
                x: Scaled.w(96)
                width: parent.width - x - Scaled.w(80)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.h(8)
                CustomShimmer { width: Scaled.w(80); height: Scaled.h(12) }
                CustomShimmer { width: parent.width; height: Scaled.h(10) }
                CustomShimmer { width: Scaled.w(120); height: Scaled.h(10) }
            }
            CustomShimmer {
                anchors.right: parent.right
                anchors.rightMargin: Scaled.w(10)
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.w(58); height: Scaled.h(24)
            }
        }
    }
}
