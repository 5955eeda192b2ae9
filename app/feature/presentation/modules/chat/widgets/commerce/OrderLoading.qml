pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Three shimmering order rows while the first page loads.
Column {
    objectName: "orderLoading"
    spacing: Scaled.h(8)

    Repeater {
        model: 3
        Item {
            width: parent.width
            height: Scaled.h(76)
            CustomShimmer {
                id: mark
                width: Scaled.r(24); height: width
                radius: Scaled.r(8)
            }
            CustomShimmer {
                id: picture
                anchors.left: mark.right
                anchors.leftMargin: Scaled.w(8)
                width: Scaled.r(46); height: width
                radius: Scaled.r(8)
            }
            Column {
                anchors.left: picture.right
                anchors.leftMargin: Scaled.w(8)
                anchors.right: parent.right
                spacing: Scaled.h(8)
                CustomShimmer { width: Scaled.w(90); height: Scaled.h(12); radius: Scaled.r(8) }
                CustomShimmer { width: parent.width; height: Scaled.h(10); radius: Scaled.r(8) }
                CustomShimmer { width: Scaled.w(120); height: Scaled.h(12); radius: Scaled.r(8) }
            }
        }
    }
}
