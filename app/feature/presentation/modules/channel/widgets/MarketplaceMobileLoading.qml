import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets

// Three channel cards to come: the logo at the left, Add New and the arrow at the right.
ChannelCardsLoading {
    objectName: "marketplaceMobileLoading"
    count: 3
    cardHeight: Scaled.h(60)
    card: RowLayout {
        spacing: Scaled.w(12)
        CustomShimmer { Layout.preferredWidth: Scaled.w(160); Layout.preferredHeight: Scaled.h(20) }
        Item { Layout.fillWidth: true }
        CustomShimmer {
            Layout.preferredWidth: Scaled.r(32)
            Layout.preferredHeight: Scaled.r(32)
            radius: Scaled.r(6)
        }
        CustomShimmer { Layout.preferredWidth: Scaled.r(16); Layout.preferredHeight: Scaled.r(16) }
    }
}
