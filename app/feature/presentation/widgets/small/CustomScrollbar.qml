import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// The kit's thin scrollbar for a list: attach it with `ScrollBar.vertical: CustomScrollbar {}`.
ScrollBar {
    id: bar

    rightPadding: Scaled.w(2)
    policy: ScrollBar.AsNeeded
    contentItem: Rectangle {
        implicitWidth: Scaled.r(4)
        radius: Scaled.r(8)
        color: AppTheme.components.inputHint.color
        opacity: bar.active || bar.size < 1 ? 1 : 0
    }
    background: Item {}
}
