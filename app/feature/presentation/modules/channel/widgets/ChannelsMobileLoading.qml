import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Two store cards to come: two lines of text, then two short blocks and a wider one at the
// right end.
ChannelCardsLoading {
    objectName: "channelsMobileLoading"
    cardHeight: Scaled.h(110)
    card: Item {
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Scaled.h(10)
            CustomShimmer { width: parent.width * 0.8; height: Scaled.h(14) }
            CustomShimmer { width: parent.width * 0.5; height: Scaled.h(14) }
            Item {
                width: parent.width
                height: Scaled.h(20)
                Row {
                    spacing: Scaled.w(10)
                    CustomShimmer { width: Scaled.w(60); height: Scaled.h(14) }
                    CustomShimmer { width: Scaled.w(50); height: Scaled.h(14) }
                }
                CustomShimmer {
                    anchors.right: parent.right
                    width: Scaled.w(90)
                    height: Scaled.h(20)
                    radius: height / 2
                }
            }
        }
    }
}
