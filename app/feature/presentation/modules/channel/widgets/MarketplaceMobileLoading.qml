import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Three channel cards to come: the logo at the left, Add New and the arrow at the right.
Column {
    objectName: "marketplaceMobileLoading"
    spacing: Scaled.h(12)

    Repeater {
        model: 3
        ChannelCard {
            width: parent.width
            height: Scaled.h(60)
            CustomShimmer {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.w(160)
                height: Scaled.h(20)
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(12)
                CustomShimmer {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Scaled.r(32)
                    height: width
                    radius: Scaled.r(6)
                }
                CustomShimmer {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Scaled.r(16)
                    height: width
                }
            }
        }
    }
}
