pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The order's status steps side by side between two dividers, scrolling sideways; nothing at
// all without steps.
Item {
    id: history
    objectName: "orderHistoryList"

    property var steps: []

    readonly property bool phone: LayoutScale.isMobile

    implicitHeight: steps.length === 0 ? 0 : phone ? row.height + 2 * Scaled.h(9) : Scaled.h(120)
    visible: steps.length > 0

    CustomDivider { id: top; width: parent.width; topMargin: 0 }
    ListView {
        id: row
        anchors.top: top.bottom
        anchors.bottom: history.phone ? undefined : bottom.top
        width: parent.width
        height: history.phone ? Scaled.h(90) : undefined
        orientation: ListView.Horizontal
        clip: true
        model: history.steps
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: CustomScrollbar {}
        delegate: OrderHistoryItem { y: Scaled.h(8) }
    }
    CustomDivider { id: bottom; anchors.bottom: parent.bottom; width: parent.width; bottomMargin: 0 }
}
