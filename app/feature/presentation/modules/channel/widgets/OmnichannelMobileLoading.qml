import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets

// Two back-office stores to come: the icon, the name and the chip at the right end.
ChannelCardsLoading {
    objectName: "omnichannelMobileLoading"
    cardHeight: Scaled.h(64)
    card: RowLayout {
        spacing: Scaled.w(10)
        CustomShimmer { Layout.preferredWidth: Scaled.r(28); Layout.preferredHeight: Scaled.r(28) }
        CustomShimmer { Layout.preferredWidth: Scaled.w(140); Layout.preferredHeight: Scaled.h(14) }
        Item { Layout.fillWidth: true }
        CustomShimmer {
            Layout.preferredWidth: Scaled.w(80)
            Layout.preferredHeight: Scaled.h(22)
            radius: height / 2
        }
    }
}
