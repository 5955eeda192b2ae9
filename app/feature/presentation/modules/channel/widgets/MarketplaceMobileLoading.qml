import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Three channel cards to come: the logo at the left, Add New and the arrow at the right.
ChannelCardsLoading {
    objectName: "marketplaceMobileLoading"
    count: 3
    cardHeight: Scaled.h(60)
    card: Item {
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
