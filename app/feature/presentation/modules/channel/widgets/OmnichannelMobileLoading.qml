import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Two back-office stores to come: the icon, the name and the chip at the right end.
ChannelCardsLoading {
    objectName: "omnichannelMobileLoading"
    cardHeight: Scaled.h(64)
    card: Item {
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Scaled.w(10)
            CustomShimmer { width: Scaled.r(28); height: width }
            CustomShimmer {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.w(140)
                height: Scaled.h(14)
            }
        }
        CustomShimmer {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.w(80)
            height: Scaled.h(22)
            radius: height / 2
        }
    }
}
