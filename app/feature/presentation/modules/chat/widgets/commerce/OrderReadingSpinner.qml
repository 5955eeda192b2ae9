import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The spinner that fills an order's dialog below its header while the order is read.
AppLoading {
    required property Item header

    anchors.top: header.bottom
    anchors.bottom: parent.bottom
    width: parent.width
    ringWidth: Scaled.r(40)
    ringHeight: Scaled.r(40)
}
