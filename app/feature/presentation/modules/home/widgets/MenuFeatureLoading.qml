import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The module page's skeleton: two header bars, a divider and a table of four rows.
Item {
    Column {
        anchors.fill: parent
        anchors.margins: Scaled.r(16)
        spacing: Scaled.h(12)
        Item {
            width: parent.width
            height: Scaled.h(40)
            CustomShimmer { width: Scaled.w(200); height: Scaled.h(30); anchors.verticalCenter: parent.verticalCenter }
            CustomShimmer { anchors.right: parent.right; width: Scaled.w(100); height: Scaled.h(40) }
        }
        CustomDivider { width: parent.width }
        Repeater {
            model: 4
            Row {
                width: parent ? parent.width : 0
                spacing: Scaled.w(12)
                Repeater {
                    model: 7
                    CustomShimmer {
                        required property int index
                        width: (Scaled.w(140) - index * Scaled.w(12))
                        height: Scaled.h(20)
                    }
                }
            }
        }
    }
}
