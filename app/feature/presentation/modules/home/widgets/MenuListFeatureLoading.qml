import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets

// The module list's skeleton: four rows of a square and a bar, centred on the row's height.
Column {
    spacing: Scaled.h(12)
    Repeater {
        model: 4
        RowLayout {
            width: parent ? parent.width : 0
            height: Scaled.h(50)
            spacing: Scaled.w(20)
            CustomShimmer {
                Layout.preferredWidth: Scaled.r(26)
                Layout.preferredHeight: Scaled.r(26)
                radius: Scaled.r(8)
            }
            CustomShimmer {
                Layout.fillWidth: true
                Layout.preferredHeight: Scaled.h(24)
            }
        }
    }
}
