pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Three shimmering product rows while the first page loads.
Column {
    objectName: "productLoading"
    spacing: Scaled.h(8)

    Repeater {
        model: 3
        Item {
            width: parent.width
            height: Scaled.h(78)
            CustomShimmer {
                id: tick
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(24); height: width
            }
            CustomShimmer {
                id: picture
                anchors.left: tick.right
                anchors.leftMargin: Scaled.w(8)
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(40); height: width
            }
            Column {
                anchors.left: picture.right
                anchors.leftMargin: Scaled.w(8)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.h(8)
                CustomShimmer { width: parent.width; height: Scaled.h(12) }
                CustomShimmer { width: Scaled.w(100); height: Scaled.h(10) }
                CustomShimmer { width: Scaled.w(120); height: Scaled.h(10) }
            }
        }
    }
}
